#include "ui/process.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "ui/application.h"
#include "ui/desktop_entry.h"
#include "ui/exceptions.h"
#include "ui/runtime.h"
#include "ui/window.h"

namespace ui {
namespace {

struct Runtime {
  // The instance this runtime made; nil where the harness made its own.
  std::unique_ptr<QApplication> application;
  // QApplication keeps references to the count and the arguments for its whole life.
  int argc = 0;
  std::vector<char*> argv;
  ExceptionHelper exception_helper = nullptr;
  double declared_version = 0;
  // The exit code of the event loop, once it has run.
  std::optional<int> loop_result;
  std::function<int()> loop_substitute;
};

// Never destroyed: when the platform ends the process itself (the display went away), exit
// runs after Qt has torn down its own state, and the application instance cannot go then.
// The normal path releases it in RuntimeExit.
Runtime& State() {
  static auto* runtime = new Runtime;
  return *runtime;
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// Without a display Qt ends the process with an abort and a core file; say plainly what is
// missing instead.
void RequireGraphicalSession(const char* program) {
  if (std::getenv("QT_QPA_PLATFORM") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
    return;
  std::fprintf(stderr,
               "%s is a desktop program and needs a graphical session (no DISPLAY is set).\n"
               "Without one, xvfb-run (Debian package xvfb) provides a virtual display:\n"
               "  xvfb-run -a %s\n",
               program, program);
  std::exit(EXIT_FAILURE);
}
#else
void RequireGraphicalSession(const char*) {}
#endif

// The class tables of the framework's own base classes, which implement none of the events
// they offer to the program.
void InitWindowClassTable() { RegisterClassTable("Window", {}); }
void InitApplicationClassTable() { RegisterClassTable("Application", {}); }

constexpr StaticInitializer kFrameworkInitializers[] = {
    {"Window", InitWindowClassTable},
    {"Application", InitApplicationClassTable},
};

}  // namespace

void RuntimeInit(int argc, char** argv) {
  Runtime& runtime = State();
  runtime.loop_result.reset();
  seams::ClearQuitCode();
  if (!QCoreApplication::instance()) {
    // Qt sees the program's name alone: its own options (-platform, -style, -stylesheet,
    // -reverse, -qwindowtitle and the rest) would restyle, mirror or retitle the program, or
    // make it read a file. The environment keeps its usual effect.
    char* program = argc > 0 ? argv[0] : nullptr;
    RequireGraphicalSession(program ? program : "this program");
    runtime.argc = program ? 1 : 0;
    runtime.argv = {program, nullptr};
    runtime.application = std::make_unique<QApplication>(runtime.argc, runtime.argv.data());
  }
  // The windows decide when the program can no longer be reached and ends (ui/window.cpp): a
  // closed splash screen whose timer will bring the main window is not the last window.
  QApplication::setQuitOnLastWindowClosed(false);
}

void RuntimePerformInitializers(std::span<const StaticInitializer> program) {
  for (const StaticInitializer& initializer : kFrameworkInitializers) initializer.run();
  for (const StaticInitializer& initializer : program) initializer.run();
}

std::exception_ptr _CallFunctionWithExceptionHandling(void (*function)(void*), void* argument) {
  try {
    function(argument);
  } catch (const RuntimeException&) {
    return std::current_exception();
  }
  return nullptr;
}

void _RuntimeSetExceptionHelper(ExceptionHelper helper) { State().exception_helper = helper; }

void _RuntimeDeclareVersion(double version) { State().declared_version = version; }
double _RuntimeDeclaredVersion() { return State().declared_version; }

void _RuntimeInitExternalClasses() {}
void _InitPluginEntrypoints() {}

void _RunFrameworkInitialization(const std::function<void()>& late_startup) {
  CheckMainThread();
  if (auto app = _GetAppObject()) {
    if (!app->PackageInfo().empty())
      QCoreApplication::setApplicationName(QString::fromStdString(app->PackageInfo()));
    QCoreApplication::setApplicationVersion(QString::fromStdString(app->ShortVersion()));
  }
  _ApplyDesktopIdentity();
  auto call = [](void* callback) { (*static_cast<const std::function<void()>*>(callback))(); };
  void* argument = const_cast<std::function<void()>*>(&late_startup);
  ExceptionHelper helper = State().exception_helper;
  if (!helper) return call(argument);
  // What the helper caught goes on to the caller like any exception of the call back.
  if (std::exception_ptr error = helper(call, argument)) std::rethrow_exception(error);
}

void _RuntimeRun() {
  CheckMainThread();
  Runtime& runtime = State();
  // A Quit asked for before the loop starts would not end a loop started after it.
  if (!QuitCode()) {
    const int code = runtime.loop_substitute ? runtime.loop_substitute() : QApplication::exec();
    runtime.loop_result = QuitCode().value_or(code);
  } else {
    runtime.loop_result = *QuitCode();
  }
}

void RuntimePerformFinalizers() {
  CheckMainThread();
  _ReleaseOpenWindows();
  _RuntimeRegisterAppObject(nullptr);
}

int RuntimeExit() {
  Runtime& runtime = State();
  const int status = runtime.loop_result.value_or(EXIT_FAILURE);
  runtime.application.reset();
  return status;
}

namespace seams {
void SetEventLoop(std::function<int()> loop) { State().loop_substitute = std::move(loop); }
}  // namespace seams

}  // namespace ui
