#pragma once
// The application object: one per process, registered with the framework. It carries the
// version data and application-wide menu handlers, offered a command after the window's own.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace ui {

class Application : public std::enable_shared_from_this<Application> {
 public:
  // `class_name` is the class name by which the class registry knows the application class.
  explicit Application(std::string class_name);
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  virtual void Event_EnableMenuItems() {}

  // Binds an application-wide menu handler to an item name.
  void _AddMenuHandler(std::string_view item_name, std::function<bool()> handler);
  // Offers a chosen command to the handler bound to its item name; its result, or false.
  bool OfferMenuCommand(std::string_view item_name);

  const std::string& ClassName() const { return class_name_; }
  bool Implements(std::string_view event) const;

  void _x_SetVersionData(std::int64_t major, std::int64_t minor, std::int64_t bug,
                         std::int64_t non_release, std::int64_t stage,
                         std::string_view long_version, std::string_view short_version,
                         std::string_view package_info);
  std::int64_t MajorVersion() const { return major_; }
  std::int64_t MinorVersion() const { return minor_; }
  std::int64_t BugVersion() const { return bug_; }
  std::int64_t NonReleaseVersion() const { return non_release_; }
  std::int64_t StageCode() const { return stage_; }
  const std::string& LongVersion() const { return long_version_; }
  const std::string& ShortVersion() const { return short_version_; }
  const std::string& PackageInfo() const { return package_info_; }
  // The version as the framework reads it: the short version.
  const std::string& Version() const { return short_version_; }
  // The copyright as the framework reads it: the long version.
  const std::string& Copyright() const { return long_version_; }

  // Switches high-resolution display support on or off; call before the framework starts.
  static void _SetSupportsHiDPI(bool on);
  static bool SupportsHiDPI();

 private:
  std::string class_name_;
  std::map<std::string, std::function<bool()>, std::less<>> menu_handlers_;
  std::int64_t major_ = 0, minor_ = 0, bug_ = 0, non_release_ = 0, stage_ = 0;
  std::string long_version_, short_version_, package_info_;
};

// Makes the object the framework's one application object.
void _RuntimeRegisterAppObject(std::shared_ptr<Application> application);
// The registered application object, or nil.
std::shared_ptr<Application> _GetAppObject();

}  // namespace ui
