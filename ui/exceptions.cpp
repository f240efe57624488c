#include "ui/exceptions.h"

#include <thread>

namespace ui {
namespace {
// Static initialisation runs on the thread that starts the program, before main.
const std::thread::id main_thread = std::this_thread::get_id();
}  // namespace

void CheckMainThread() {
  if (std::this_thread::get_id() != main_thread)
    throw ThreadAccessingUIException("user-interface operation outside the main thread");
}

}  // namespace ui
