/*
 * Defines the program's one global flag and its static initialiser.
 */
#include "app/Module1.h"

namespace dolvane::Module1 {

std::string dirty;

void InitDirty() { dirty = ""; }

}  // namespace dolvane::Module1
