/*
 * Implements the process-wide services over function-local statics that last until exit: a message
 * presenter and a beeper that tests may substitute, the requested quit code, and the class tables.
 * MsgBox and Beep defer to a substitute when one is set and otherwise use Qt. Quit records its
 * code before ending the loop, so QuitCode can report it afterwards, and ClearQuitCode forgets it.
 * _UnhandledException builds one report for both standard error and the message box, and
 * RunHandler routes each escaping std::exception to it. RegisterClassTable fills a set of events
 * per class, which _RuntimeIsEventHandled consults.
 */
#include "ui/runtime.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <map>
#include <set>

#include "ui/exceptions.h"

namespace ui {
namespace {
std::function<void(std::string_view)>& MessagePresenter() {
  static std::function<void(std::string_view)> presenter;
  return presenter;
}
std::function<void()>& Beeper() {
  static std::function<void()> beeper;
  return beeper;
}
std::optional<int>& RequestedExit() {
  static std::optional<int> code;
  return code;
}
// The transparent comparators let find and contains take a string_view without first building a
// std::string.
std::map<std::string, std::set<std::string, std::less<>>, std::less<>>& ClassTables() {
  static std::map<std::string, std::set<std::string, std::less<>>, std::less<>> tables;
  return tables;
}
}  // namespace

void MsgBox(std::string_view message) {
  CheckMainThread();
  if (MessagePresenter()) return MessagePresenter()(message);
  QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(),
                  QString::fromUtf8(message.data(), qsizetype(message.size())), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setObjectName("MsgBox");
  box.exec();
}

void Beep() {
  CheckMainThread();
  if (Beeper()) return Beeper()();
  QApplication::beep();
}

void Quit(int code) {
  CheckMainThread();
  // Recording the code before asking Qt to exit lets QuitCode report it even when no loop is
  // running yet to receive the exit.
  RequestedExit() = code;
  QCoreApplication::exit(code);
}

std::optional<int> QuitCode() { return RequestedExit(); }

void _UnhandledException(const std::exception& error) {
  // The user reads what failed and why; the exception's class, which tells the developers
  // where to look, follows as a detail. A fault of the program says no more to the user than
  // that it happened: its message is for the developers too.
  const auto* runtime_error = dynamic_cast<const RuntimeException*>(&error);
  // For example, Failure "Could not save" with Reason "disk full" gives "Could not save: disk
  // full.", then the Details line naming the class.
  const bool for_the_user = runtime_error && !runtime_error->Failure().empty();
  std::string report;
  if (for_the_user) {
    report = runtime_error->Failure();
    if (!runtime_error->Reason().empty()) report += ": " + runtime_error->Reason();
  } else {
    report = "The program could not finish what it was doing: an internal error occurred";
  }
  report += ".\n\nDetails: an exception of class ";
  report += runtime_error ? runtime_error->ClassName() : "std::exception";
  report += " was not handled";
  // Only the internal-error branch adds what(); the user-facing branch already carries its own
  // text.
  if (!for_the_user && *error.what()) report += std::string(" (") + error.what() + ")";
  report += ".";
  std::fprintf(stderr, "%s\n", report.c_str());
  // Flushing first puts the text on standard error before the modal box blocks.
  std::fflush(stderr);
  MsgBox(report);
}

void RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    _UnhandledException(error);
  }
}

void RegisterClassTable(std::string_view class_name,
                        std::initializer_list<std::string_view> events) {
  // operator[] creates the table on first use, so a class registered with no events still has an
  // empty table; later calls add to the same set, and duplicates collapse.
  auto& table = ClassTables()[std::string(class_name)];
  for (std::string_view event : events) table.emplace(event);
}

bool _RuntimeIsEventHandled(const void* object, std::string_view class_name, std::string_view event,
                            bool own_events) {
  if (!object || !own_events) return false;
  const auto& tables = ClassTables();
  auto found = tables.find(class_name);
  return found != tables.end() && found->second.contains(event);
}

namespace seams {
void SetMessagePresenter(std::function<void(std::string_view)> presenter) {
  MessagePresenter() = std::move(presenter);
}
void SetBeeper(std::function<void()> beeper) { Beeper() = std::move(beeper); }
void ClearQuitCode() { RequestedExit().reset(); }
}  // namespace seams

}  // namespace ui
