/*
 * Runs the program's start-up on top of the ui runtime. It sets the exception hook and runtime
 * version, builds the file types and the application object, then hands control to the framework
 * and its event loop.
 */
#include "app/Startup.h"

#include <exception>

#include "app/FileTypes.h"
#include "app/HandleAboutMenu.h"
#include "app/Module1.h"
#include "resources/texts.h"
#include "ui/application.h"
#include "ui/exceptions.h"
#include "ui/runtime.h"
#include "windows/about/AboutWnd.h"
#include "windows/description/DescriptionWnd.h"
#include "windows/description/MenuBar2.h"
#include "windows/main/ControlWnd.h"
#include "windows/main/Menu.h"

namespace dolvane {
namespace {

// The menu bars add no events to the framework's MenuBar.
void InitMenuClassTable() { ui::RegisterClassTable("Menu", {}); }
void InitMenuBar2ClassTable() { ui::RegisterClassTable("MenuBar2", {}); }

// Each entry pairs a name with a function that resets one global or registers one class table.
constexpr ui::StaticInitializer kStaticInitializers[] = {
    {"FileTypes.pText", FileTypes::InitPText},
    {"FileTypes.pUntitledType", FileTypes::InitPUntitledType},
    {"ControlWnd", ControlWnd::InitClassTable},
    {"Menu._implicitInstance", [] { Menu::_implicitInstance = nullptr; }},
    {"Menu", InitMenuClassTable},
    {"AboutWnd.Timer1", AboutWnd::InitTimerClassTable},
    {"AboutWnd", AboutWnd::InitClassTable},
    {"HandleAboutMenu", HandleAboutMenu::InitClassTable},
    {"DescriptionWnd", DescriptionWnd::InitClassTable},
    {"Module1.dirty", Module1::InitDirty},
    {"MenuBar2._implicitInstance", [] { MenuBar2::_implicitInstance = nullptr; }},
    {"MenuBar2", InitMenuBar2ClassTable},
};

}  // namespace

// The span views a static array, so it stays valid for the whole process.
std::span<const ui::StaticInitializer> StaticInitializers() { return kStaticInitializers; }

void _Main() {
  try {
    // The hook is set before any other step, so every later step runs with it in place.
    ui::_RuntimeSetExceptionHelper(ui::_CallFunctionWithExceptionHandling);
    ui::_RuntimeDeclareVersion(ui::kRuntimeVersion);
    _EarlyStartup();
    ui::_RunFrameworkInitialization(_LateStartup);
    ui::_RuntimeRun();
  } catch (const std::exception& error) {
    // Only std::exception and its subclasses are caught here; anything else thrown leaves _Main.
    ui::_UnhandledException(error);
  }
}

void _EarlyStartup() {
  ui::Application::_SetSupportsHiDPI(true);
  ui::_RuntimeInitExternalClasses();
  ui::_InitPluginEntrypoints();
  _InitFileTypes();
  // This must come before _ApplicationAddMenuHandlers, which fetches the object through App() and
  // would get nil otherwise.
  _NewAppInstance();
  _ApplicationAddMenuHandlers();
}

void _InitFileTypes() { FileTypes::_Initialize(); }

void _NewAppInstance() {
  auto app = std::make_shared<HandleAboutMenu>();
  // Constructor and the version data are applied before registration, so App() first finds a
  // complete object.
  ui::NotNil(app).Constructor();
  ui::NotNil(app)._x_SetVersionData(3, 0, 0, 0, 3, texts::kCopyrightLine, "3.0", "Dolvane");
  ui::_RuntimeRegisterAppObject(app);
}

void _ApplicationAddMenuHandlers() {
  // Both names refer to the same registered object: one receives the handler, the other is the raw
  // pointer the handler captures.
  HandleAboutMenu& receiver = ui::NotNil(App());
  HandleAboutMenu* target = &ui::NotNil(App());
  // The handler lives in the application object it calls, so it does not keep it alive.
  receiver._AddMenuHandler("AboutMenuItem", [target] { return target->_AboutMenuItem_Action(); });
}

void _LateStartup() { _MakeDefaultView(); }

// The returned pointer is dropped; only the accessor's call is wanted.
void _MakeDefaultView() { (void)shared::AboutWnd(); }

}  // namespace dolvane
