#pragma once
// Registry records print as their five texts in failure messages.

#include <iomanip>
#include <ostream>

#include "ui/filetype.h"

namespace ui {
inline void PrintTo(const FileTypeRegistration& record, std::ostream* out) {
  *out << '{' << std::quoted(record.name) << ", " << std::quoted(record.creator_code) << ", "
       << std::quoted(record.type_code) << ", " << std::quoted(record.extensions) << ", "
       << std::quoted(record.uti) << '}';
}
}  // namespace ui
