#pragma once
// The program's start-up, from the static initialisers to the running event loop: it
// registers the file types, makes the application object and opens the About window, which
// brings up the main window later.

#include <span>

#include "ui/process.h"

namespace dolvane {

// The program's static initialisers (class tables and module globals), in the order the
// runtime runs them, after its own.
std::span<const ui::StaticInitializer> StaticInitializers();

// The main start-up routine: exception hook, runtime version, early start-up, framework
// initialisation calling _LateStartup back, then the event loop until the program quits. An
// exception that escapes a step skips the rest and goes to the framework's default report.
void _Main();

// Before the framework initialises itself, with no window yet: high-resolution support, the
// framework's classes and plug-ins, the file types, the application object and its handler.
void _EarlyStartup();
void _InitFileTypes();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();

// Called back by the framework once it is initialised: opens the About window, and nothing
// else.
void _LateStartup();
void _MakeDefaultView();

}  // namespace dolvane
