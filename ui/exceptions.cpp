#include "ui/exceptions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <thread>

namespace ui {
namespace {
// Static initialisation runs on the thread that starts the program, before main.
const std::thread::id main_thread = std::this_thread::get_id();
}  // namespace

std::string TypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && readable ? readable.get() : type.name();
}

void CheckMainThread() {
  if (std::this_thread::get_id() != main_thread)
    throw ThreadAccessingUIException("user-interface operation outside the main thread");
}

}  // namespace ui
