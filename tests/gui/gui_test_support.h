#pragma once
// Helpers for the window tests: a scratch working folder, the dialog seam
// attached, reading the history, and acting on modal windows once they are up
// (WhenModalShown: a modal window runs its own loop, so the test's next step
// has to be queued before the window is opened).

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <type_traits>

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

// Which modal windows a watch of WhenModalShown acts on.
enum class TModals {
  First,  // the first one shown; then the watch ends by itself
  Every,  // each one shown, once, for as long as the watch lives
};

// Runs action with a modal window of class TWindow as soon as one is shown
// and has become the active window (keyboard shortcuts such as Alt+C need
// that). A modal window runs its own event loop, so the watch is set before
// the window is opened: a timer that looks on the turns of whichever loop
// runs, nested or not. Should activation never come, the action runs anyway
// after a few hundred turns. Deleting the returned watch ends it at any time
// (when no window came, say).
template <class TWindow = QWidget>
QPointer<QTimer> WhenModalShown(std::type_identity_t<std::function<void(TWindow*)>> action,
                                TModals which = TModals::First) {
  static constexpr const char* kActedOn = "kovira_test_acted_on";
  auto* timer = new QTimer(qApp);
  timer->setInterval(1);
  // The window waited for, and how many turns it has not been active.
  auto waited = std::make_shared<QPointer<QWidget>>();
  auto turns = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, qApp, [timer, action, which, waited, turns] {
    auto* modal = qobject_cast<TWindow*>(QApplication::activeModalWidget());
    if (modal == nullptr || !modal->isVisible() || modal->property(kActedOn).toBool()) return;
    if (*waited != modal) {
      *waited = modal;
      *turns = 0;
    }
    if (QApplication::activeWindow() != modal && ++*turns < 500) return;
    if (which == TModals::First) {
      timer->stop();
      timer->deleteLater();
    } else {
      // Marked on the window itself: the next one may be made where this one was.
      modal->setProperty(kActedOn, true);
    }
    action(modal);
  });
  timer->start();
  return timer;
}

}  // namespace kovira::test
