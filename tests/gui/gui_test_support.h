#pragma once
// Helpers for the window tests: a scratch working folder, the dialog seam
// attached, reading the history, and acting on a modal window once it is up
// (a modal window runs its own loop, so the test's next step has to be queued
// before the window is opened).

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

#include "gui/dialogs/dialog_seam.h"

namespace kovira::test {

// A fresh temporary folder that is the working folder while it lives. The
// settings (the recent networks) are kept in it too, never in the user's.
class TScratchWorkingFolder {
 public:
  TScratchWorkingFolder() {
    QDir::setCurrent(Dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Path("config"));
  }
  ~TScratchWorkingFolder() { QDir::setCurrent(QDir::tempPath()); }
  TScratchWorkingFolder(const TScratchWorkingFolder&) = delete;
  TScratchWorkingFolder& operator=(const TScratchWorkingFolder&) = delete;

  bool IsValid() const { return Dir.isValid(); }
  QString Path(const QString& name) const { return Dir.filePath(name); }

 private:
  QTemporaryDir Dir;
};

// A test drives the dialogs: every dialog is logged, and one with nothing
// queued answers as its close box would instead of waiting for a person.
inline void Attach(TDialogSeam& seam) {
  seam.KeepLog = true;
  seam.ShowWhenNothingQueued = false;
}

// Every line of a text, one per paragraph.
inline QStringList Lines(const QPlainTextEdit* edit) {
  QStringList lines;
  for (QTextBlock block = edit->document()->firstBlock(); block.isValid(); block = block.next())
    lines << block.text();
  return lines;
}

inline QStringList Entries(const QComboBox* combo) {
  QStringList entries;
  for (int i = 0; i < combo->count(); ++i) entries << combo->itemText(i);
  return entries;
}

// Types text that may hold any letter (QTest::keyClicks takes Latin-1 only).
inline void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

// The control of a window that has (or will get) the keyboard focus.
inline QWidget* FocusIn(QWidget* window) {
  return window->focusWidget() != nullptr ? window->focusWidget() : window;
}

// A window of its own, which the main window can cover: no parent, not a
// dialog (a window manager keeps a dialog above the window it belongs to),
// no transient parent, not kept on top, and no buttons in its title bar.
inline bool IsAWindowOfItsOwn(const QWidget* window) {
  return window->parentWidget() == nullptr && window->windowType() == Qt::Window &&
         !(window->windowFlags() &
           (Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)) &&
         window->windowHandle() != nullptr && window->windowHandle()->transientParent() == nullptr;
}

// How many windows of a kind there are, shown or not.
template <class TWindow>
int WindowCount() {
  int count = 0;
  for (QWidget* window : QApplication::topLevelWidgets())
    count += qobject_cast<TWindow*>(window) != nullptr;
  return count;
}

// Runs action with the modal window as soon as one is shown and has become
// the active window (keyboard shortcuts such as Alt+C need that). The timer
// checks on the turns of the (nested) event loop; should activation never
// come, the action runs anyway after a few hundred turns.
inline void WhenModalShown(std::function<void(QWidget*)> action) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(1);
  auto turns = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, qApp, [timer, action, turns] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    if (QApplication::activeWindow() != modal && ++*turns < 500) return;
    timer->stop();
    timer->deleteLater();
    action(modal);
  });
  timer->start();
}

}  // namespace kovira::test
