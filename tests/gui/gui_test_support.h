#pragma once
// Helpers for the window tests: reading the history, and acting on a modal
// window once it is up (a modal window runs its own loop, so the test's next
// step has to be queued before the window is opened).

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextBlock>
#include <QTimer>
#include <functional>
#include <memory>

namespace kovira::test {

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
