/*
 * Drives a QLineEdit or QPlainTextEdit with random strokes and checks it after each one.
 * RandomStrokes draws the strokes from a seeded mt19937, so a seed always reproduces the same
 * sequence. Name and Describe turn strokes into readable text for failure reports. EditChecked
 * puts a paste's text on the application clipboard before its Ctrl+V, and adds every typed or
 * pasted character to a set. Fault then checks the control's text against that set, the length
 * limit and the cursor and anchor bounds. The first fault ends the run and is reported with the
 * strokes that led to it.
 */
#include "tests/support/edit_sequences.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <random>

namespace testing_support {
namespace {

constexpr char kTyped[] = "0123456789abcxyz";
// Pasted texts may break lines and hold tabs, as a table from a spreadsheet does.
constexpr char kPasted[] = "0123456789.-eab\t\n";

// A paste shows its text with tab and newline escaped. A lone letter shows as itself, and any
// other key uses QKeySequence's text, such as "Ctrl+Z".
std::string Name(const Stroke& stroke) {
  if (!stroke.pasted.isNull()) {
    QString shown = stroke.pasted;
    shown.replace("\t", "\\t").replace("\n", "\\n");
    return "Paste(\"" + shown.toStdString() + "\")";
  }
  // A letter typed alone is shown as typed, in lower case.
  if (stroke.modifiers == Qt::NoModifier && stroke.key >= Qt::Key_A && stroke.key <= Qt::Key_Z)
    return std::string(1, char('a' + (stroke.key - Qt::Key_A)));
  return QKeySequence(stroke.key | stroke.modifiers).toString().toStdString();
}

// What is wrong with the control now, or an empty text.
std::string Fault(QWidget& control, int limit, const QSet<QChar>& put_in) {
  QString text;
  int cursor = 0, anchor = 0;
  if (auto* field = qobject_cast<QLineEdit*>(&control)) {
    text = field->text();
    cursor = field->cursorPosition();
    // Only the bounds are checked, so selectionEnd serves as the selection's far end whichever way
    // it runs.
    anchor = field->hasSelectedText() ? field->selectionEnd() : cursor;
  } else {
    auto* area = qobject_cast<QPlainTextEdit*>(&control);
    text = area->toPlainText();
    cursor = area->textCursor().position();
    anchor = area->textCursor().anchor();
  }
  // Reports the first stray character as four hex digits: a tab pasted and kept shows nothing, but
  // one that turned into a space reads U+0020.
  for (QChar c : text)
    if (!put_in.contains(c))
      return "holds U+" + QString::number(c.unicode(), 16).rightJustified(4, '0').toStdString() +
             ", which nobody typed or pasted, in \"" + text.toStdString() + "\"";
  // A limit of 0 or less means the control has no limit.
  if (limit > 0 && text.size() > limit)
    return "holds " + std::to_string(text.size()) + " characters, past its limit of " +
           std::to_string(limit);
  if (cursor < 0 || cursor > text.size() || anchor < 0 || anchor > text.size())
    return "has its cursor at " + std::to_string(cursor) + " and the selection's other end at " +
           std::to_string(anchor) + " in a text of " + std::to_string(text.size());
  return {};
}

}  // namespace

std::string Describe(const std::vector<Stroke>& strokes) {
  std::string described;
  for (const Stroke& stroke : strokes) described += (described.empty() ? "" : " ") + Name(stroke);
  return described;
}

// Each kind value comes from 0 to 19. Out of 20, typing takes 7, moves take 4, Backspace or Delete
// takes 2, Ctrl+A takes 1, undo takes 2, redo takes 2 and paste takes 2.
std::vector<Stroke> RandomStrokes(std::uint32_t seed, int count) {
  std::mt19937 random(seed);
  auto below = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  static const Qt::Key kMoves[] = {Qt::Key_Home,  Qt::Key_End, Qt::Key_Left,
                                   Qt::Key_Right, Qt::Key_Up,  Qt::Key_Down};
  std::vector<Stroke> strokes;
  while (int(strokes.size()) < count) {
    const std::size_t kind = below(20);
    if (kind < 7) {
      // sizeof - 1 leaves out the terminating NUL.
      const char c = kTyped[below(sizeof kTyped - 1)];
      // Qt's letter keys come after Key_A in alphabetical order, so 'c' maps to Key_A + 2.
      strokes.push_back(c <= '9' ? Qt::Key(Qt::Key_0 + (c - '0')) : Qt::Key(Qt::Key_A + (c - 'a')));
    } else if (kind < 11) {
      strokes.push_back(kMoves[below(std::size(kMoves))]);
    } else if (kind < 13) {
      strokes.push_back(below(2) ? Qt::Key_Backspace : Qt::Key_Delete);
    } else if (kind < 14) {
      strokes.emplace_back(Qt::Key_A, Qt::ControlModifier);
    } else if (kind < 16) {
      strokes.emplace_back(Qt::Key_Z, Qt::ControlModifier);
    } else if (kind < 18) {
      strokes.push_back(below(2) ? Stroke(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier)
                                 : Stroke(Qt::Key_Y, Qt::ControlModifier));
    } else {
      QString pasted;
      // A paste holds 0 to 5 characters. An empty one stays a paste, because Stroke::Paste turns
      // it into a non-null "".
      for (std::size_t n = below(6); n > 0; --n)
        pasted += QChar(kPasted[below(sizeof kPasted - 1)]);
      strokes.push_back(Stroke::Paste(pasted));
    }
  }
  return strokes;
}

std::string EditChecked(QWidget& control, int limit, const std::vector<Stroke>& strokes) {
  QSet<QChar> put_in;
  for (std::size_t done = 0; done < strokes.size(); ++done) {
    const Stroke& stroke = strokes[done];
    if (!stroke.pasted.isNull()) {
      QApplication::clipboard()->setText(stroke.pasted);
      for (QChar c : stroke.pasted) put_in.insert(c);
    } else if (stroke.modifiers == Qt::NoModifier && stroke.key >= Qt::Key_0 &&
               stroke.key <= Qt::Key_Z) {
      // A digit or unshifted letter key types its lower-case character. The set only grows, so a
      // deleted character that undo brings back is still allowed.
      put_in.insert(QChar(stroke.key).toLower());
    }
    QTest::keyClick(&control, stroke.key, stroke.modifiers);
    if (std::string fault = Fault(control, limit, put_in); !fault.empty())
      return "after " + Describe({strokes.begin(), strokes.begin() + done + 1}) + " it " + fault;
  }
  return {};
}

}  // namespace testing_support
