/*
 * Applies layout property streams to a window or control, entry by entry, on the main thread.
 */
#include "ui/properties.h"

#include "ui/exceptions.h"

namespace ui {

void _SetProperties(PropertyTarget& target, PropertyStream stream) {
  CheckMainThread();
  for (const Property& entry : stream) target.SetProperty(entry.name, entry.value);
}

}  // namespace ui
