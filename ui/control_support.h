#pragma once
// What the control classes share (internal to ui/): the link from a platform widget back to its
// control, and the reading of stream entries that several classes take.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <variant>

#include "ui/properties.h"
#include "ui/property_values.h"

namespace ui::detail {

// A control's platform widget reaches its control through a weak reference only. A closed
// window's widgets are deleted once the event loop is back, and until then the window system
// and the queue may still deliver events to them (the pointer entering a canvas, a paint, a
// key) after their controls are gone: such events find no control. A handler call holds the
// control for as long as it runs.
template <class C>
std::weak_ptr<C> WeakControl(C& control) {
  return std::static_pointer_cast<C>(control.shared_from_this());
}

inline bool IsNumber(const PropertyValue& value) {
  return std::holds_alternative<std::int64_t>(value) || std::holds_alternative<float>(value) ||
         std::holds_alternative<double>(value);
}

// Properties that have no meaning on this platform: accepted, with their type checked, and
// kept among the applied values.
template <class V>
bool Accept(std::string_view name, const PropertyValue& value,
            std::initializer_list<std::string_view> names) {
  if (std::find(names.begin(), names.end(), name) == names.end()) return false;
  Expect<V>(value, name);
  return true;
}

inline Qt::Alignment FieldAlignment(std::int64_t code) {
  switch (code) {
    case 2:
      return Qt::AlignHCenter;
    case 3:
      return Qt::AlignRight;
    default:
      return Qt::AlignLeft;
  }
}

}  // namespace ui::detail

namespace ui {

// The control classes' own files name these plainly.
using detail::Accept;
using detail::Expect;
using detail::ExpectText;
using detail::FieldAlignment;
using detail::FromUtf8;
using detail::IsNumber;
using detail::WeakControl;

}  // namespace ui
