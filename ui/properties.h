#pragma once
// Layout property streams: the stored (name, value) lists that build a window and each of its
// controls. A stream is applied entry by entry, in order, to the properties of that name.

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

namespace ui {

// A colour as its four stored bytes: red, green, blue, alpha (alpha 00 is opaque).
struct Color {
  std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

// The value of `Index` for a control that is not a member of a control array.
struct NoIndex {
  friend bool operator==(NoIndex, NoIndex) = default;
};

// The font-unit code (0: the framework's default unit, pixels here).
struct FontUnit {
  std::uint8_t code = 0;
  friend bool operator==(FontUnit, FontUnit) = default;
};

// The value types of stream entries: Integer, Boolean, String, Color, Single (font sizes),
// Double, font unit, and the no-index value.
using PropertyValue =
    std::variant<std::int64_t, bool, std::string_view, Color, float, double, FontUnit, NoIndex>;

struct Property {
  std::string_view name;
  PropertyValue value;
};

using PropertyStream = std::span<const Property>;

// Something a stream can be applied to: a window or a control. SetProperty raises
// InvalidArgumentException for a name the target does not have or a value of the wrong type.
class PropertyTarget {
 public:
  virtual ~PropertyTarget() = default;
  virtual void SetProperty(std::string_view name, const PropertyValue& value) = 0;
};

// Applies every entry of the stream to the target, in stream order.
void _SetProperties(PropertyTarget& target, PropertyStream stream);

}  // namespace ui
