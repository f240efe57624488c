/*
 * Keeps the process's application object and the high-resolution display flag in function-local
 * statics, and gives the application its menu dispatch, event query and version storage. Menu
 * handlers are stored by item name and looked up by that name when a command is offered.
 * Registering a handler or the application object checks the main thread first.
 */
#include "ui/application.h"

#include "ui/exceptions.h"
#include "ui/runtime.h"

namespace ui {
namespace {
// A function-local static is created on its first call, so the slot exists before any
// registration, whatever order other statics are initialized in.
std::shared_ptr<Application>& RegisteredApp() {
  static std::shared_ptr<Application> app;
  return app;
}
bool& HiDPI() {
  static bool on = false;
  return on;
}
}  // namespace

Application::Application(std::string class_name) : class_name_(std::move(class_name)) {}
Application::~Application() = default;

void Application::_AddMenuHandler(std::string_view item_name, std::function<bool()> handler) {
  CheckMainThread();
  menu_handlers_[std::string(item_name)] = std::move(handler);
}

bool Application::OfferMenuCommand(std::string_view item_name) {
  auto found = menu_handlers_.find(item_name);
  // A name with no entry, or an entry holding an empty std::function, yields false; otherwise the
  // handler's own result is returned.
  return found != menu_handlers_.end() && found->second && found->second();
}

bool Application::Implements(std::string_view event) const {
  // The application's class name goes to the runtime with `this`, so the answer depends on the
  // registered class and not only on this object.
  return _RuntimeIsEventHandled(this, class_name_, event, true);
}

void Application::_x_SetVersionData(std::int64_t major, std::int64_t minor, std::int64_t bug,
                                    std::int64_t non_release, std::int64_t stage,
                                    std::string_view long_version, std::string_view short_version,
                                    std::string_view package_info) {
  major_ = major;
  minor_ = minor;
  bug_ = bug;
  non_release_ = non_release;
  stage_ = stage;
  long_version_ = long_version;
  short_version_ = short_version;
  package_info_ = package_info;
}

void Application::_SetSupportsHiDPI(bool on) { HiDPI() = on; }
bool Application::SupportsHiDPI() { return HiDPI(); }

void _RuntimeRegisterAppObject(std::shared_ptr<Application> application) {
  CheckMainThread();
  RegisteredApp() = std::move(application);
}

std::shared_ptr<Application> _GetAppObject() { return RegisteredApp(); }

}  // namespace ui
