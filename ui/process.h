#pragma once
// The process around the program: the platform's one application instance, the static
// initialisers, framework initialisation with its call back into the program, the event loop,
// the finalisers and the exit status.

#include <exception>
#include <functional>
#include <span>
#include <string_view>

namespace ui {

// Creates the platform's application instance, once per process, given the arguments as main
// received them. Arguments have no effect: the platform sees only the program's name, so it
// takes none of its own options (such as -platform or -stylesheet); its environment variables
// work as usual. Where the test harness already made an instance, it is reused.
// Without a graphical session the process ends here with a message that says so.
void RuntimeInit(int argc, char** argv);

// One static initialiser: a class table to build or a module global to set, with the name by
// which the table lists it.
struct StaticInitializer {
  std::string_view name;
  void (*run)();
};

// Runs the framework's own initialisers, then the program's, in table order.
void RuntimePerformInitializers(std::span<const StaticInitializer> program);

// Runs function(argument) and returns the RuntimeException that escaped it, or nil when none
// did; any other exception passes on.
std::exception_ptr _CallFunctionWithExceptionHandling(void (*function)(void*), void* argument);
using ExceptionHelper = std::exception_ptr (*)(void (*)(void*), void*);
// The helper through which the framework calls back into the program.
void _RuntimeSetExceptionHelper(ExceptionHelper helper);

// The version of this framework layer; a program declares the one it was built against.
inline constexpr double kRuntimeVersion = 1.0;
void _RuntimeDeclareVersion(double version);
double _RuntimeDeclaredVersion();

// Early start-up steps of the framework. Its classes are plain C++ and it has no plug-ins, so
// both have nothing to do; they keep their place in the start-up order.
void _RuntimeInitExternalClasses();
void _InitPluginEntrypoints();

// Initialises the framework (application name and version from the application object, the
// desktop entry's name and the window icon from the executable's resources) and calls
// `late_startup` back once, through the exception helper.
void _RunFrameworkInitialization(const std::function<void()>& late_startup);

// The event loop: returns when the program quits.
void _RuntimeRun();

// The framework's finalisers: the open windows and the application object go while the
// platform is still there, without running any of the program's events.
void RuntimePerformFinalizers();

// Ends the runtime and returns the process's exit status: the code of the program's Quit,
// or 1 when the event loop never ran because start-up failed.
int RuntimeExit();

namespace seams {
// Runs `loop` in place of the platform's event loop; it returns the loop's exit code. Tests
// run start-up to the loop this way and then drive the windows themselves. An empty function
// restores the real loop.
void SetEventLoop(std::function<int()> loop);
}  // namespace seams

}  // namespace ui
