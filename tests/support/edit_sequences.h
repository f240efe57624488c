#pragma once
// Editing a text control key by key, as a user might: typing, moving, selecting, undoing and
// redoing, and pasting. After each key the control must hold only characters that were typed or
// pasted, no more of them than its limit, and a cursor and a selection within its text.

#include <QString>
#include <Qt>
#include <cstdint>
#include <string>
#include <vector>

class QWidget;

namespace testing_support {

// One key of a sequence, or the paste of a text: the text goes on the clipboard, then Ctrl+V.
struct Stroke {
  Stroke(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
      : key(key), modifiers(modifiers) {}
  static Stroke Paste(const QString& text) {
    Stroke paste(Qt::Key_V, Qt::ControlModifier);
    paste.pasted = text.isNull() ? QString("") : text;
    return paste;
  }

  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  QString pasted;  // for a paste; null for a key
};

// The strokes as a user would read them: "1 Home End 2 Ctrl+Z Ctrl+Shift+Z Paste("3\t4")".
std::string Describe(const std::vector<Stroke>& strokes);

// `count` strokes drawn from digits, letters, Home, End, the arrows, Backspace, Delete, Ctrl+A,
// Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y and the paste of a short text, the same for the same seed. No
// stroke types or pastes a space, so that padding shows.
std::vector<Stroke> RandomStrokes(std::uint32_t seed, int count);

// Presses the strokes one by one into the control (a QLineEdit or a QPlainTextEdit), which must
// have the focus, and checks it after each. Returns what was first found wrong, with the strokes
// up to that point, or an empty text.
std::string EditChecked(QWidget& control, int limit, const std::vector<Stroke>& strokes);

}  // namespace testing_support
