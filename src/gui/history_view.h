#pragma once
// The history: a read-only transcript that the user can select and copy with
// the mouse or the keyboard but never edit. Text typed into it goes to the
// command line, which takes the focus, so that a click in the history loses
// no typing. A view that showed the newest line before a resize shows it
// after; one that the user had scrolled up keeps its place.

#include <QPlainTextEdit>

namespace kovira {

class THistoryView : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit THistoryView(QWidget* parent = nullptr);

  // The control that takes what is typed here: printable text, Enter and
  // Backspace. Selecting, copying and moving keys stay in the history.
  void SetTypingTarget(QWidget* target) { TypingTarget = target; }

  // Appends a line (which may be empty) and scrolls to it.
  void AddLine(const QString& line);
  // Removes every line.
  void Clear();

  // Scrolls to the newest line.
  void ShowNewest();
  bool ShowsNewest() const;

 protected:
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* TypingTarget = nullptr;
  int LineCount = 0;  // an empty document cannot tell no line from one empty line
};

}  // namespace kovira
