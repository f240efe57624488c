#pragma once
// Process-wide services of the framework: message box, beep, quit, the default report of
// unhandled exceptions, and the class registry that tells which events a class implements.

#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// Shows a modal message box with one OK button; returns when the user has dismissed it.
void MsgBox(std::string_view message);
// Sounds the system alert.
void Beep();
// Ends the event loop; the process then exits with `code`.
void Quit(int code);
// The exit code of the last Quit, if any was asked for.
std::optional<int> QuitCode();

// The default report of an exception that nothing handled: a modal message that leads with
// what failed, in the user's words where the exception carries them, and gives its class as a
// detail; the same text goes to standard error. The program goes on running afterwards.
void _UnhandledException(const std::exception& error);

// Runs an event handler of the program; whatever it throws goes to the default report, so
// that no exception crosses Qt's event loop and the user's typed data is not lost.
void RunHandler(const std::function<void()>& handler);

// The class registry: each class of the program records the events it implements when its
// class table is built, and the framework asks before it delivers an event.
void RegisterClassTable(std::string_view class_name,
                        std::initializer_list<std::string_view> events);
bool _RuntimeIsEventHandled(const void* object, std::string_view class_name, std::string_view event,
                            bool own_events);

// Substitutes for the places where the framework meets the person at the machine, so that
// tests can record messages and beeps instead of blocking on them. Passing an empty function
// restores the real one.
namespace seams {
void SetMessagePresenter(std::function<void(std::string_view)> presenter);
void SetBeeper(std::function<void()> beeper);
void ClearQuitCode();
}  // namespace seams

}  // namespace ui
