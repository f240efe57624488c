#pragma once
// Reading typed values out of stream entries (internal to ui/).

#include <QColor>
#include <QString>
#include <string>
#include <string_view>
#include <variant>

#include "ui/exceptions.h"
#include "ui/properties.h"

namespace ui::detail {

template <class V>
const V& Expect(const PropertyValue& value, std::string_view name) {
  if (const auto* typed = std::get_if<V>(&value)) return *typed;
  throw InvalidArgumentException("property " + std::string(name) +
                                 " has a value of the wrong type");
}

inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

inline QString ExpectText(const PropertyValue& value, std::string_view name) {
  return FromUtf8(Expect<std::string_view>(value, name));
}

// Stored bytes read as red, green, blue, alpha; alpha 00 is opaque.
inline QColor ToQColor(const Color& color) {
  return QColor(color.red, color.green, color.blue, 255 - color.alpha);
}

[[noreturn]] inline void UnknownProperty(std::string_view target, std::string_view name) {
  throw InvalidArgumentException(std::string(target) + " has no property " + std::string(name));
}

}  // namespace ui::detail
