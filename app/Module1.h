#pragma once
// The program's one global flag.

#include <string>

namespace dolvane::Module1 {

// While it equals "yes" the main window's Results item is enabled. Nothing in the program sets
// it, so it keeps the empty text its initialiser gives it.
extern std::string dirty;

// The flag's static initialiser.
void InitDirty();

}  // namespace dolvane::Module1
