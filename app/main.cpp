// The process entry: the runtime around the program's start-up. The finalisers and the exit
// step run however start-up ended.
#include <cstdio>
#include <exception>

#include "app/Startup.h"
#include "ui/process.h"

int main(int argc, char** argv) {
  ui::RuntimeInit(argc, argv);
  ui::RuntimePerformInitializers(dolvane::StaticInitializers());
  try {
    dolvane::_Main();
  } catch (const std::exception& error) {
    // Only the default report itself can fail here; standard error is what is left.
    std::fprintf(stderr, "Dolvane could not report an error: %s\n", error.what());
  }
  ui::RuntimePerformFinalizers();
  return ui::RuntimeExit();
}
