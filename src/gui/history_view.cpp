#include "gui/history_view.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>

namespace kovira {

namespace {

// Keys that type into a line rather than move, select or copy: printable
// text (Shift and AltGr allowed), Enter and Backspace.
bool IsTyping(const QKeyEvent* event) {
  const Qt::KeyboardModifiers held =
      event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier);
  if (held != Qt::NoModifier) return false;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
      return true;
    default:
      break;
  }
  const QString text = event->text();
  return !text.isEmpty() &&
         std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

}  // namespace

THistoryView::THistoryView(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
}

// Made read-only, text is selectable by the mouse only: by the keyboard too.
void THistoryView::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::ReadOnlyChange && isReadOnly())
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void THistoryView::AddLine(const QString& line) {
  if (LineCount > 0 && document()->isEmpty()) {
    // The only line so far is empty: appending would write into it.
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(line);
  } else {
    appendPlainText(line);
  }
  ++LineCount;
  ShowNewest();
}

void THistoryView::Clear() {
  clear();
  LineCount = 0;
}

void THistoryView::ShowNewest() {
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(bar->maximum());
}

bool THistoryView::ShowsNewest() const {
  const QScrollBar* bar = verticalScrollBar();
  return bar->value() == bar->maximum();
}

// Reached by the keyboard, the caret starts after the last whole line in view
// (after the newest line, unless the user has scrolled up), so that the first
// move starts where the user looks; a selection made before is kept, and a
// click puts the caret where it clicks.
void THistoryView::focusInEvent(QFocusEvent* event) {
  if (event->reason() != Qt::MouseFocusReason && !textCursor().hasSelection()) {
    QTextCursor caret =
        cursorForPosition(QPoint(viewport()->width() - 1, viewport()->height() - 1));
    if (cursorRect(caret).bottom() > viewport()->rect().bottom()) {  // a row cut off
      caret.movePosition(QTextCursor::Up);
      caret.movePosition(QTextCursor::EndOfLine);
    }
    setTextCursor(caret);
  }
  QPlainTextEdit::focusInEvent(event);
}

void THistoryView::keyPressEvent(QKeyEvent* event) {
  if (TypingTarget == nullptr || !IsTyping(event)) {
    QPlainTextEdit::keyPressEvent(event);
    return;
  }
  TypingTarget->setFocus(Qt::OtherFocusReason);
  QKeyEvent typed(event->type(), event->key(), event->modifiers(), event->text(),
                  event->isAutoRepeat(), event->count());
  QApplication::sendEvent(TypingTarget, &typed);
  event->accept();
}

// Called for the viewport's new size, before the text is laid out anew.
void THistoryView::resizeEvent(QResizeEvent* event) {
  const bool newest = ShowsNewest();
  QPlainTextEdit::resizeEvent(event);
  if (newest) verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

}  // namespace kovira
