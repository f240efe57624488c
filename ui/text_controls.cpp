// The text controls: the one-line TextField and the TextArea, their platform widgets, and
// the text helpers they share (line ends, counting characters, Qt's plain-text copy).
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringEncoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "ui/control_support.h"
#include "ui/controls.h"
#include "ui/keys.h"
#include "ui/runtime.h"

namespace ui {

namespace {

// A text control's line ends, CR, LF or CRLF, as the one line break Qt's editors take.
QString NormalizeLineEnds(std::string_view text) {
  QString normalized = FromUtf8(text);
  normalized.replace("\r\n", "\n");
  normalized.replace('\r', '\n');
  return normalized;
}

// Turns the line breaks left inside a text area's blocks into CR, in place: LF, and the line
// and paragraph separators U+2028 and U+2029 (E2 80 A8 and E2 80 A9 in UTF-8). The searches
// use memchr, which skips the megabytes of a pasted table that hold none of them at once.
void LineBreaksToCr(std::string& text) {
  char* const begin = text.data();
  const char* const end = begin + text.size();
  for (char* lf = begin; (lf = static_cast<char*>(std::memchr(lf, '\n', std::size_t(end - lf))));)
    *lf++ = '\r';
  char* out = static_cast<char*>(std::memchr(begin, '\xE2', text.size()));
  if (!out) return;
  const char* in = out;
  while (const auto* lead =
             static_cast<const char*>(std::memchr(in, '\xE2', std::size_t(end - in)))) {
    const bool separator =
        end - lead >= 3 && lead[1] == '\x80' && (lead[2] == '\xA8' || lead[2] == '\xA9');
    std::memmove(out, in, std::size_t(lead - in));
    out += lead - in;
    *out++ = separator ? '\r' : *lead;
    in = lead + (separator ? 3 : 1);
  }
  std::memmove(out, in, std::size_t(end - in));
  text.resize(std::size_t(out + (end - in) - begin));
}

// The selection as Qt's copy gives it in plain text: the paragraph and line separators and
// the frame marks become LF, and a no-break space a space.
QString PlainTextOf(const QTextCursor& selection) {
  QString text = selection.selectedText();
  for (QChar& c : text) {
    switch (c.unicode()) {
      case QChar::ParagraphSeparator:
      case QChar::LineSeparator:
      case 0xFDD0:  // beginning of a frame
      case 0xFDD1:  // end of a frame
        c = u'\n';
        break;
      case QChar::Nbsp:
        c = u' ';
        break;
    }
  }
  return text;
}

// Runs an edit that puts `text` into an area and may make the area's text taller than its
// view. The vertical scroll bar that comes up then narrows the view, and for the new width Qt
// gives every line of the document a layout object of its own: hundreds of bytes and about a
// microsecond each, gigabytes and seconds for millions of lines. For a text with more lines
// than the view shows, the bar comes up before the edit, while the document is as small as it
// was, and after the edit it stays up if the text needs it. A text with fewer lines leaves the
// bar alone: bringing it up and down again would lay a long line out twice more.
template <class Text, class Edit>
void EditBeneathScrollBar(QPlainTextEdit& area, const Text& text, const Edit& edit) {
  int lines = area.viewport()->height() / std::max(1, area.fontMetrics().lineSpacing()) + 1;
  bool tall = false;
  for (auto c : text)
    if ((c == u'\r' || c == u'\n') && --lines < 0) {
      tall = true;
      break;
    }
  const bool raise = tall && area.verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
                     !area.verticalScrollBar()->isVisible();
  if (raise) area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit();
  if (raise) area.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// Text lengths count characters as the user sees them: a character outside the Basic
// Multilingual Plane is one character, though it takes two UTF-16 units.
bool StartsPair(QStringView text, qsizetype at) {
  return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
}

qsizetype CharacterCount(QStringView text) {
  qsizetype count = 0;
  for (qsizetype at = 0; at < text.size(); ++at, ++count)
    if (StartsPair(text, at)) ++at;
  return count;
}

// Where the first line break of the text stands (CR, LF, or the line or paragraph separator),
// or -1.
qsizetype FirstLineBreak(QStringView text) {
  for (qsizetype at = 0; at < text.size(); ++at) switch (text[at].unicode()) {
      case u'\r':
      case u'\n':
      case QChar::LineSeparator:
      case QChar::ParagraphSeparator:
        return at;
    }
  return -1;
}

// The first `count` characters of the text; never half of one.
QStringView FirstCharacters(QStringView text, qsizetype count) {
  qsizetype at = 0;
  for (; at < text.size() && count > 0; ++at, --count)
    if (StartsPair(text, at)) ++at;
  return text.first(at);
}

// Whether a key types a printable character (a letter, a digit, an emoji), rather than a control
// character or nothing. As in Qt's editors, a key held with Ctrl types nothing: Ctrl+Z undoes,
// whatever text the key carries.
bool TypesCharacter(const QKeyEvent& key) {
  const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
  if (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier))
    return false;
  const QString& text = key.text();
  return !text.isEmpty() && QChar::isPrint(text.toUcs4().constFirst());
}

// Whether the source offers text. The areas and fields hold plain text only, so nothing else that
// is pasted or dropped (a picture, or a clipboard that nobody owns, whose list of formats is empty)
// goes in: Qt's own insertion reads such a source as rich text, and Qt 6.4's crashes on an empty
// list of formats.
bool OffersText(const QMimeData* source) { return source && source->hasText(); }

// How much of a dragged text a control takes: all of it, a part (cut at a line break, or at its
// character limit), or nothing.
enum class Fit { kWhole, kPart, kNothing };

// A drag whose text a control can take only in part must leave its source whole: answered as a
// move, it would make the source delete the whole of what was dragged, and the rest would be
// lost. It is answered as a copy, and refused where the source allows no copy or nothing fits.
// The answers to the pointer's moves count as much as the drop's: a program dragging from
// outside takes its action from them. `take` passes the event to Qt's own handler.
template <class Take>
void AnswerByFit(QDropEvent& event, Fit fit, const Take& take) {
  const bool copies = event.possibleActions() & Qt::CopyAction;
  if (fit == Fit::kNothing || (fit == Fit::kPart && !copies)) return event.ignore();
  take();
  if (fit == Fit::kPart && event.isAccepted()) event.setDropAction(Qt::CopyAction);
}

// A text control that gives the keyboard focus to its window's menu bar (the user pressed Alt or
// Escape, or slid from one menu to another) keeps its selection for the Edit commands. Once the
// focus goes on from the menu bar to anything else, the control has lost it: `lost` runs then.
void WhenFocusLeavesTheMenuBar(QWidget* control, std::function<void()> lost) {
  QObject::connect(
      qApp, &QApplication::focusChanged, control,
      [control, lost = std::move(lost)](QWidget* old, QWidget* now) {
        if (now != control && qobject_cast<QMenuBar*>(old) && old->window() == control->window())
          lost();
      });
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TextField

class TextField::Widget : public QLineEdit {
 public:
  Widget(TextField& owner, QWidget* parent) : QLineEdit(parent), owner_(WeakControl(owner)) {
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { Conform(text); });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { KeepCursorWithinText(); });
    connect(this, &QLineEdit::selectionChanged, this, [this] { KeepCursorWithinText(); });
    WhenFocusLeavesTheMenuBar(this, [this] { deselect(); });
  }

  // The most characters the field holds; 0 for no limit of its own.
  qsizetype limit = 0;

  // What the user puts in, typed, pasted, dropped or committed by an input method, is cut to fit
  // before it goes in, so that it stays one undo step. Whatever else reaches the field (a set
  // text) is made to fit here: one line, and no more characters than its limit. The text after
  // the cursor stood there before and is kept; the new text before the cursor gives way.
  void Conform(const QString& text) {
    KeepCursorWithinText();
    const qsizetype cursor = cursorPosition();
    QStringView before = QStringView(text).first(cursor);
    QStringView after = QStringView(text).sliced(cursor);
    if (const qsizetype cut = FirstLineBreak(text); cut >= 0) {
      before = QStringView(text).first(cut);
      after = QStringView(text).sliced(std::max(cursor, cut));
    }
    if (limit > 0) {
      after = FirstCharacters(after, limit);
      before = FirstCharacters(before, limit - CharacterCount(after));
    }
    if (before.size() + after.size() == text.size()) return;
    setText(before.toString().append(after));
    setCursorPosition(int(before.size()));
  }

  // Pastes the clipboard's text, or the selection's for a middle click, in place of the selected
  // text: one undo step of its own, as Qt's paste makes it.
  void Paste(QClipboard::Mode mode = QClipboard::Clipboard) {
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData(mode);
    if (isReadOnly() || !OffersText(offered)) return;
    const QString text = Fitting(offered->text(), Room());
    if (text.isEmpty() && !hasSelectedText()) return;
    // Qt's field makes an insertion one undo step with the typing beside it; moving the cursor
    // away and back ends a step, as Qt's paste ends one on either side.
    if (!hasSelectedText()) EndUndoStep();
    insert(text);
    EndUndoStep();
  }

 protected:
  // The handler is offered each key here rather than in keyPressEvent: Tab moves the focus
  // before keyPressEvent would see it.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto& key_event = *static_cast<QKeyEvent*>(event);
      if (auto key = detail::KeyText(key_event); key && Discards(*key))
        return event->accept(), true;
      // A character typed into a full field is not taken; what is there stays, undo included.
      if (const QString& typed = key_event.text(); TypesCharacter(key_event) && !isReadOnly()) {
        if (const QString fitting = Fitting(typed, Room()); fitting.size() < typed.size()) {
          if (!fitting.isEmpty()) insert(fitting);
          return event->accept(), true;
        }
      }
    }
    return QLineEdit::event(event);
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (!event->matches(QKeySequence::Paste) || isReadOnly())
      return QLineEdit::keyPressEvent(event);
    // As in Qt, Ctrl+Shift+Insert pastes the selection where the system keeps one.
    const bool selection = QGuiApplication::clipboard()->supportsSelection() &&
                           event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                           event->key() == Qt::Key_Insert;
    Paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
    event->accept();
  }

  // A middle click pastes the selection, where the system keeps one, as Qt's does.
  void mouseReleaseEvent(QMouseEvent* event) override {
    const bool paste = event->button() == Qt::MiddleButton && !isReadOnly() &&
                       QGuiApplication::clipboard()->supportsSelection();
    if (!paste) return QLineEdit::mouseReleaseEvent(event);
    // Qt's own handling of the release, without its paste.
    QMouseEvent release(event->type(), event->position(), event->globalPosition(), Qt::NoButton,
                        event->buttons(), event->modifiers());
    QLineEdit::mouseReleaseEvent(&release);
    deselect();
    Paste(QClipboard::Selection);
  }

  // The context menu's Paste pastes as Ctrl+V does. Qt's menu names its entries only by their
  // captions, "&Paste" in the user's language followed by the shortcut.
  void contextMenuEvent(QContextMenuEvent* event) override {
    QMenu* menu = createStandardContextMenu();
    for (QAction* entry : menu->actions()) {
      if (entry->text().section('\t', 0, 0) != QLineEdit::tr("&Paste")) continue;
      QObject::disconnect(entry, &QAction::triggered, nullptr, nullptr);
      connect(entry, &QAction::triggered, this, [this] { Paste(); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
  }

  // A drag from elsewhere is answered by how much of its text the field takes, which is read once
  // as it enters: a program dragging from outside hands its data over at every reading.
  void dragEnterEvent(QDragEnterEvent* event) override {
    const QMimeData* offered = event->mimeData();
    const bool foreign = event->source() != this && OffersText(offered);
    drag_fit_ = foreign ? FitOf(offered->text()) : Fit::kWhole;
    AnswerByFit(*event, drag_fit_, [&] { QLineEdit::dragEnterEvent(event); });
  }
  void dragMoveEvent(QDragMoveEvent* event) override {
    AnswerByFit(*event, drag_fit_, [&] { QLineEdit::dragMoveEvent(event); });
  }

  // Text dropped from elsewhere goes in as a paste does, at the drop point and cut to fit, and is
  // an undo step of its own. A drag within the field only moves what is there.
  void dropEvent(QDropEvent* event) override {
    const QMimeData* offered = event->mimeData();
    if (isReadOnly() || !OffersText(offered)) return event->ignore();
    if (event->source() == this) return QLineEdit::dropEvent(event);
    const QString text = offered->text();
    AnswerByFit(*event, FitOf(text), [&] {
      QMimeData fitted;
      fitted.setText(Fitting(text, DropRoom()));
      QDropEvent drop(event->position(), event->possibleActions(), &fitted, event->buttons(),
                      event->modifiers(), event->type());
      // Qt's field joins a drop at the cursor to the typing before it.
      EndUndoStep();
      QLineEdit::dropEvent(&drop);
      if (!drop.isAccepted()) return event->ignore();
      EndUndoStep();
      event->acceptProposedAction();
    });
  }

  // Qt drops the selection of a field that loses the focus, unless to a menu. The menu bar taking
  // the focus is the user reaching for the menus as well, so the selection stays then.
  void focusOutEvent(QFocusEvent* event) override {
    const int start = selectionStart(), end = selectionEnd(), cursor = cursorPosition();
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::MenuBarFocusReason || start < 0) return;
    if (cursor == start)
      setSelection(end, start - end);
    else
      setSelection(start, end - start);
  }

  // Text that an input method commits (after a dead key, a compose sequence, or from an IME) is
  // typed text: each of its characters is offered to the handler as a typed key is, and those
  // it discards are dropped.
  void inputMethodEvent(QInputMethodEvent* event) override {
    if (isReadOnly()) return event->ignore();
    const QString& commit = event->commitString();
    if (commit.isEmpty()) return QLineEdit::inputMethodEvent(event);
    QString taken;
    const std::shared_ptr<TextField> owner = owner_.lock();
    if (owner && owner->Handler<KeyDownHandler>("KeyDown")) {
      for (qsizetype at = 0; at < commit.size();) {
        const QStringView character = FirstCharacters(QStringView(commit).sliced(at), 1);
        if (!Discards(character.toString().toStdString())) taken += character;
        at += character.size();
      }
    } else {
      taken = commit;
    }
    taken = Fitting(taken, Room());
    if (taken == commit) return QLineEdit::inputMethodEvent(event);
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(taken, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
  }

  // Qt's field and area tell an input method that they take its text while they are read-only,
  // and then take it: a read-only control says it takes none, and ignores what comes all the same.
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
    if (query == Qt::ImEnabled && isReadOnly()) return false;
    return QLineEdit::inputMethodQuery(query);
  }

 private:
  // Offers the key to the field's KeyDown handler; true when the handler discards it.
  bool Discards(const std::string& key) {
    const std::shared_ptr<TextField> owner = owner_.lock();
    const auto* handler = owner ? owner->Handler<KeyDownHandler>("KeyDown") : nullptr;
    if (!handler) return false;
    bool discard = false;
    RunHandler([&] { discard = (*handler)(*owner, key); });
    return discard;
  }

  // How many characters can go in place of the selection; meaningful with a limit only.
  qsizetype Room() const { return limit - CharacterCount(text()) + CharacterCount(selectedText()); }
  // A drop goes in at the drop point and replaces no selection.
  qsizetype DropRoom() const { return limit - CharacterCount(text()); }
  Fit FitOf(const QString& dropped) const {
    const qsizetype taken = Fitting(dropped, DropRoom()).size();
    return taken == dropped.size() ? Fit::kWhole : taken > 0 ? Fit::kPart : Fit::kNothing;
  }

  // In Qt 6.4 a redo can leave the cursor past the end of the text (type 1, Home, End, 2, then
  // undo twice and redo once): Qt's field would put what is typed next behind a space that nobody
  // typed. The cursor, and a selection, are brought back within the text whenever they move or
  // the text changes, whichever way the undo or redo came (keys, Edit menu, context menu).
  void KeepCursorWithinText() {
    const int end = int(text().size());
    const int cursor = cursorPosition();
    if (cursor <= end && selectionEnd() <= end) return;
    setCursorPosition(std::min(cursor, end));
  }

  // What of `text` the field takes: up to its first line break, and where the field has a limit,
  // no more than `room` characters.
  QString Fitting(QStringView text, qsizetype room) const {
    if (const qsizetype cut = FirstLineBreak(text); cut >= 0) text = text.first(cut);
    if (limit > 0) text = FirstCharacters(text, std::max<qsizetype>(room, 0));
    return text.toString();
  }

  void EndUndoStep() {
    const int at = cursorPosition();
    setCursorPosition(at > 0 ? at - 1 : at + 1);
    setCursorPosition(at);
  }

  std::weak_ptr<TextField> owner_;
  Fit drag_fit_ = Fit::kWhole;  // of the drag over the field
};

TextField::TextField() = default;
TextField::~TextField() = default;

QWidget* TextField::CreateWidget(QWidget* parent) {
  auto* field = new Widget(*this, parent);
  field->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(field, &QLineEdit::returnPressed, field, [self = WeakControl(*this)] {
    if (auto control = self.lock(); control && control->on_return_) control->on_return_();
  });
  return field;
}

std::string TextField::Text() const {
  CheckMainThread();
  return static_cast<QLineEdit&>(NotNil(RectControl::Widget(), "TextField")).text().toStdString();
}

void TextField::Text(std::string_view text) {
  CheckMainThread();
  static_cast<QLineEdit&>(NotNil(RectControl::Widget(), "TextField")).setText(FromUtf8(text));
}

void TextField::Paste() {
  CheckMainThread();
  static_cast<Widget&>(NotNil(RectControl::Widget(), "TextField")).Paste();
}

std::span<const EventSpec> TextField::Events() const {
  static constexpr EventSpec events[] = {
      {"KeyDown", "( TextField, String ) as Boolean", &typeid(KeyDownHandler)}};
  return events;
}

bool TextField::Apply(std::string_view name, const PropertyValue& value) {
  auto& field = static_cast<QLineEdit&>(*RectControl::Widget());
  if (name == "Value") return field.setText(ExpectText(value, name)), true;
  if (name == "Hint") return field.setPlaceholderText(ExpectText(value, name)), true;
  if (name == "ReadOnly") return field.setReadOnly(Expect<bool>(value, name)), true;
  if (name == "HasBorder") return field.setFrame(Expect<bool>(value, name)), true;
  if (name == "Password")
    return field.setEchoMode(Expect<bool>(value, name) ? QLineEdit::Password : QLineEdit::Normal),
           true;
  if (name == "TextAlignment")
    return field.setAlignment(FieldAlignment(Expect<std::int64_t>(value, name)) | Qt::AlignVCenter),
           true;
  if (name == "MaximumCharactersAllowed") {
    const auto limit = Expect<std::int64_t>(value, name);
    auto& widget = static_cast<Widget&>(field);
    widget.limit = qsizetype(std::clamp<std::int64_t>(limit, 0, field.maxLength()));
    widget.Conform(field.text());
    return true;
  }
  if (Accept<bool>(name, value, {"AllowTabs", "AllowSpellChecking"})) return true;
  if (Accept<std::string_view>(name, value, {"Format", "ValidationMask"})) return true;
  return RectControl::Apply(name, value);
}

// ---------------------------------------------------------------------------------------------
// TextArea

class TextArea::Widget : public QPlainTextEdit {
 public:
  explicit Widget(QWidget* parent) : QPlainTextEdit(parent) {
    WhenFocusLeavesTheMenuBar(this, [this] { SetSelectionAside(); });
  }
  std::int64_t limit = 0;
  bool hide_selection = false;

 protected:
  // An area that hides its selection while it lacks the focus keeps it aside and gives it back
  // when the focus returns. The menu bar or a menu taking the focus keeps it in place, so that
  // the Edit commands still see it.
  void focusOutEvent(QFocusEvent* event) override {
    QPlainTextEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::MenuBarFocusReason)
      SetSelectionAside();
  }
  void focusInEvent(QFocusEvent* event) override {
    if (!kept_selection_.isNull()) setTextCursor(std::exchange(kept_selection_, QTextCursor()));
    QPlainTextEdit::focusInEvent(event);
  }
  // Pasted and dropped text goes in as plain text at the cursor, within the area's character
  // limit. Qt's own path would first build a second document of it and then copy that in. A
  // source without text puts nothing in, and leaves the undo history as it was.
  bool canInsertFromMimeData(const QMimeData* source) const override {
    return !isReadOnly() && OffersText(source);
  }
  void insertFromMimeData(const QMimeData* source) override {
    if (!canInsertFromMimeData(source)) return;
    QString text = source->text();
    if (limit > 0) text = FirstCharacters(text, Room()).toString();
    if (text.isEmpty()) return;
    // One undo step of its own, as Qt's paste makes it: never merged with the typing before.
    EditBeneathScrollBar(*this, text, [&] {
      QTextCursor edit = textCursor();
      edit.beginEditBlock();
      insertPlainText(text);
      edit.endEditBlock();
    });
    // Scrolled to the cursor once the bar has settled, so that the lines then in view are laid
    // out once.
    ensureCursorVisible();
  }
  // A drag is answered by how much of its text the character limit leaves room for, read once as
  // it enters, as in the field.
  void dragEnterEvent(QDragEnterEvent* event) override {
    drag_fit_ = FitOf(*event);
    AnswerByFit(*event, drag_fit_, [&] { QPlainTextEdit::dragEnterEvent(event); });
  }
  void dragMoveEvent(QDragMoveEvent* event) override {
    AnswerByFit(*event, drag_fit_, [&] { QPlainTextEdit::dragMoveEvent(event); });
  }
  void dropEvent(QDropEvent* event) override {
    AnswerByFit(*event, FitOf(*event), [&] { QPlainTextEdit::dropEvent(event); });
  }
  void inputMethodEvent(QInputMethodEvent* event) override {
    if (isReadOnly()) return event->ignore();
    if (limit <= 0 || event->commitString().isEmpty())
      return QPlainTextEdit::inputMethodEvent(event);
    QInputMethodEvent fitted(event->preeditString(), event->attributes());
    fitted.setCommitString(FirstCharacters(event->commitString(), Room()).toString(),
                           event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&fitted);
  }
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
    if (query == Qt::ImEnabled && isReadOnly()) return false;
    return QPlainTextEdit::inputMethodQuery(query);
  }
  // The areas hold no styles, so a copy or a drag offers the plain text alone; Qt's own would
  // also build HTML, Markdown and an OpenDocument file of the selection, seconds for a data
  // table. The text is what Qt's copy gives as plain text.
  QMimeData* createMimeDataFromSelection() const override {
    auto* data = new QMimeData;
    data->setText(PlainTextOf(textCursor()));
    return data;
  }
  void keyPressEvent(QKeyEvent* event) override {
    // A typed line break or tab is a character like any other.
    const QString text = event->text();
    const bool typing = TypesCharacter(*event) || text.startsWith('\r') || text.startsWith('\n') ||
                        text.startsWith('\t');
    if (limit > 0 && typing && Room() <= 0) return event->accept();
    QPlainTextEdit::keyPressEvent(event);
  }

 private:
  // How many characters can be put in place of the selection.
  qsizetype Room() const {
    return qsizetype(limit) - CharacterCount(toPlainText()) +
           CharacterCount(textCursor().selectedText());
  }
  // Only the limit cuts what an area takes. A drag that moves text within the area leaves as many
  // characters as there were; a drop goes in at the drop point and replaces no selection.
  Fit FitOf(const QDropEvent& event) const {
    const bool moved_within = (event.source() == this || event.source() == viewport()) &&
                              event.dropAction() == Qt::MoveAction;
    if (limit <= 0 || moved_within || !canInsertFromMimeData(event.mimeData())) return Fit::kWhole;
    const qsizetype room = qsizetype(limit) - CharacterCount(toPlainText());
    if (CharacterCount(event.mimeData()->text()) <= room) return Fit::kWhole;
    return room > 0 ? Fit::kPart : Fit::kNothing;
  }
  void SetSelectionAside() {
    if (!hide_selection || !textCursor().hasSelection()) return;
    kept_selection_ = textCursor();
    QTextCursor plain = kept_selection_;
    plain.clearSelection();
    setTextCursor(plain);
  }

  QTextCursor kept_selection_;
  Fit drag_fit_ = Fit::kWhole;  // of the drag over the area
};

TextArea::TextArea() = default;
TextArea::~TextArea() = default;

QWidget* TextArea::CreateWidget(QWidget* parent) {
  auto* area = new Widget(parent);
  area->setFocusPolicy(Qt::StrongFocus);
  area->setTabChangesFocus(true);
  area->setLineWrapMode(QPlainTextEdit::NoWrap);
  return area;
}

std::string TextArea::Text() const {
  CheckMainThread();
  const auto& area = static_cast<QPlainTextEdit&>(NotNil(RectControl::Widget(), "TextArea"));
  // Raw text keeps every character as typed; only the line breaks become CR. Built block by
  // block: a pasted data block runs to megabytes, and the whole raw text with three replaces
  // took twice as long. Each block goes through a scratch buffer sized for its longest UTF-8
  // form, so that an ASCII text fits the room reserved at the document's size: converting
  // straight into the result needed room for three bytes a character past its end, and at the
  // last block the whole text moved into twice the room.
  const QTextDocument& document = *area.document();
  std::string text;
  text.reserve(std::size_t(document.characterCount()));
  QStringEncoder to_utf8(QStringEncoder::Utf8);
  std::vector<char> scratch;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block != document.begin()) text += '\r';
    const QString line = block.text();
    const auto room = std::size_t(to_utf8.requiredSpace(line.size()));
    if (scratch.size() < room) scratch.resize(room);
    const char* const converted = to_utf8.appendToBuffer(scratch.data(), line);
    text.append(scratch.data(), std::size_t(converted - scratch.data()));
  }
  LineBreaksToCr(text);
  return text;
}

void TextArea::Text(std::string_view text) {
  CheckMainThread();
  auto& area = static_cast<QPlainTextEdit&>(NotNil(RectControl::Widget(), "TextArea"));
  EditBeneathScrollBar(area, text, [&] { area.setPlainText(NormalizeLineEnds(text)); });
}

void TextArea::AppendText(std::string_view text) {
  CheckMainThread();
  auto& area = static_cast<QPlainTextEdit&>(NotNil(RectControl::Widget(), "TextArea"));
  EditBeneathScrollBar(area, text, [&] {
    QTextCursor cursor(area.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(NormalizeLineEnds(text));
  });
}

// No window binds an event of a text area; the editing itself is the framework's.
std::span<const EventSpec> TextArea::Events() const { return {}; }

bool TextArea::Apply(std::string_view name, const PropertyValue& value) {
  auto& area = static_cast<Widget&>(*RectControl::Widget());
  if (name == "Value")
    return area.setPlainText(NormalizeLineEnds(Expect<std::string_view>(value, name))), true;
  if (name == "ReadOnly") return area.setReadOnly(Expect<bool>(value, name)), true;
  if (name == "AllowTabs") {
    area.setTabChangesFocus(!Expect<bool>(value, name));
    return true;
  }
  if (name == "HasBorder")
    return area.setFrameShape(Expect<bool>(value, name) ? QFrame::StyledPanel : QFrame::NoFrame),
           true;
  if (name == "HasVerticalScrollbar")
    return area.setVerticalScrollBarPolicy(Expect<bool>(value, name) ? Qt::ScrollBarAsNeeded
                                                                     : Qt::ScrollBarAlwaysOff),
           true;
  if (name == "HasHorizontalScrollbar") {
    // Without a horizontal scroll bar long lines wrap at the area's width.
    const bool scroll = Expect<bool>(value, name);
    area.setHorizontalScrollBarPolicy(scroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    area.setLineWrapMode(scroll ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    return true;
  }
  if (name == "MaximumCharactersAllowed")
    return area.limit = Expect<std::int64_t>(value, name), true;
  if (name == "TextAlignment") {
    QTextOption option = area.document()->defaultTextOption();
    option.setAlignment(FieldAlignment(Expect<std::int64_t>(value, name)));
    area.document()->setDefaultTextOption(option);
    return true;
  }
  if (name == "LineHeight" || name == "LineSpacing") {
    if (!IsNumber(value)) Expect<double>(value, name);
    return true;
  }
  if (name == "FontName" || name == "FontSize") {
    const bool applied = RectControl::Apply(name, value);
    // Tab stops that suit columns of numbers in the area's font.
    area.setTabStopDistance(area.fontMetrics().horizontalAdvance(QString(10, QChar(' '))));
    return applied;
  }
  if (name == "HideSelection") return area.hide_selection = Expect<bool>(value, name), true;
  if (Accept<bool>(name, value, {"Multiline", "AllowStyledText", "AllowSpellChecking"}))
    return true;
  if (Accept<std::string_view>(name, value, {"Format", "ValidationMask"})) return true;
  return RectControl::Apply(name, value);
}

}  // namespace ui
