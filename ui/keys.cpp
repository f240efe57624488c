#include "ui/keys.h"

#include <QKeyEvent>

namespace ui::detail {

std::optional<std::string> KeyText(const QKeyEvent& event) {
  // Mapped from the key code, not the event's text: a test's synthetic Delete has no text and
  // its Ctrl+V has the text "v", while a real X server gives 127 and 22.
  switch (event.key()) {
    case Qt::Key_Backspace:
      return std::string("\x08");
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return std::string("\t");
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return std::string("\r");
    case Qt::Key_Escape:
      return std::string("\x1b");
    case Qt::Key_Left:
      return std::string("\x1c");
    case Qt::Key_Right:
      return std::string("\x1d");
    case Qt::Key_Up:
      return std::string("\x1e");
    case Qt::Key_Down:
      return std::string("\x1f");
    case Qt::Key_Delete:
      return std::string("\x7f");
    case Qt::Key_Home:
      return std::string("\x01");
    case Qt::Key_End:
      return std::string("\x04");
    case Qt::Key_PageUp:
      return std::string("\x0b");
    case Qt::Key_PageDown:
      return std::string("\x0c");
    default:
      break;
  }
  if (event.modifiers().testFlag(Qt::ControlModifier) && event.key() >= Qt::Key_A &&
      event.key() <= Qt::Key_Z)
    return std::string(1, static_cast<char>(event.key() - Qt::Key_A + 1));
  const QString text = event.text();
  if (text.isEmpty()) return std::nullopt;
  const char32_t first = text.toUcs4().value(0);
  if (first < 0x20 || first == 0x7f) {
    return std::string(1, static_cast<char>(first));
  }
  return text.toStdString();
}

}  // namespace ui::detail
