#pragma once
// The application class: its one instance carries the version data and the application-wide
// handler of the About command.

#include <memory>
#include <string_view>

#include "ui/application.h"

namespace dolvane {

class HandleAboutMenu : public ui::Application {
 public:
  // The class name by which the class registry knows the application class.
  static constexpr std::string_view kClassName = "HandleAboutMenu";

  HandleAboutMenu() : ui::Application(std::string(kClassName)) {}

  // The class table's static initialiser: the class implements EnableMenuItems only, so no
  // document, appearance or unhandled-exception event runs any of the program's code.
  static void InitClassTable();
  bool IsEventImplemented(std::string_view event) const;

  // Changes no menu item: each window enables its own.
  void Event_EnableMenuItems() override;
  // Shows the About window, building a new one when none is open; returns false.
  virtual bool _AboutMenuItem_Action();
  virtual void Constructor();
};

// The registered application object, with a type test; nil before start-up has made it.
std::shared_ptr<HandleAboutMenu> App();

}  // namespace dolvane
