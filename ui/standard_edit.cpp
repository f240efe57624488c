#include "ui/standard_edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>

#include "ui/controls.h"

namespace ui::detail {
namespace {

enum class EditCommand { kUndo, kCut, kCopy, kPaste, kClear };

std::optional<EditCommand> EditCommandNamed(std::string_view name) {
  if (name == "EditUndo") return EditCommand::kUndo;
  if (name == "EditCut") return EditCommand::kCut;
  if (name == "EditCopy") return EditCommand::kCopy;
  if (name == "EditPaste") return EditCommand::kPaste;
  if (name == "EditClear") return EditCommand::kClear;
  return std::nullopt;
}

// Answered by the clipboard's list of formats, without moving its data: the clipboard may
// belong to another program and hold megabytes, and the enabling cycle runs at every key.
bool ClipboardHasText() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* offered = clipboard ? clipboard->mimeData() : nullptr;
  return offered && offered->hasText();
}

// Carries a command out on either kind of editor: both offer undo, cut, copy and paste.
template <class Editor, class Clear>
void CarryOut(Editor& editor, EditCommand command, Clear clear) {
  switch (command) {
    case EditCommand::kUndo:
      return editor.undo();
    case EditCommand::kCut:
      return editor.cut();
    case EditCommand::kCopy:
      return editor.copy();
    case EditCommand::kPaste:
      return editor.paste();
    case EditCommand::kClear:
      return clear();
  }
}

// What the Edit commands need to know of a text control, and how to carry each out on it.
struct Editor {
  bool editable = false;
  bool undo_available = false;
  bool selection = false;
  bool shows_text = true;  // a password field's text is neither cut nor copied
  std::function<void(EditCommand)> carry_out;

  bool CanCarryOut(EditCommand command) const {
    switch (command) {
      case EditCommand::kUndo:
        return editable && undo_available;
      case EditCommand::kCut:
        return editable && selection && shows_text;
      case EditCommand::kCopy:
        return selection && shows_text;
      case EditCommand::kPaste:
        return editable && ClipboardHasText();
      case EditCommand::kClear:
        return editable && selection;
    }
    return false;
  }
};

std::optional<Editor> EditorOf(Control* control) {
  auto* rect = dynamic_cast<RectControl*>(control);
  QWidget* widget = rect ? rect->Widget() : nullptr;
  if (!widget) return std::nullopt;
  if (auto* text_field = dynamic_cast<TextField*>(rect)) {
    auto* field = static_cast<QLineEdit*>(widget);
    return Editor{!field->isReadOnly(), field->isUndoAvailable(), field->hasSelectedText(),
                  field->echoMode() == QLineEdit::Normal, [field, text_field](EditCommand command) {
                    // The field's own paste cuts the text to fit before it goes in.
                    if (command == EditCommand::kPaste) return text_field->Paste();
                    CarryOut(*field, command, [field] { field->del(); });
                  }};
  }
  if (dynamic_cast<TextArea*>(rect)) {
    auto* area = static_cast<QPlainTextEdit*>(widget);
    return Editor{!area->isReadOnly(), area->document()->isUndoAvailable(),
                  area->textCursor().hasSelection(), true, [area](EditCommand command) {
                    CarryOut(*area, command, [area] { area->textCursor().removeSelectedText(); });
                  }};
  }
  return std::nullopt;
}

}  // namespace

std::optional<bool> StandardEditEnabled(Control* control, std::string_view item_name) {
  auto command = EditCommandNamed(item_name);
  if (!command) return std::nullopt;
  auto editor = EditorOf(control);
  return editor && editor->CanCarryOut(*command);
}

bool PerformStandardEdit(Control* control, std::string_view item_name) {
  auto command = EditCommandNamed(item_name);
  auto editor = EditorOf(control);
  if (!command || !editor || !editor->CanCarryOut(*command)) return false;
  editor->carry_out(*command);
  return true;
}

}  // namespace ui::detail
