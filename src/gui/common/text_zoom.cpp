#include "gui/common/text_zoom.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gui/common/user_settings.h"

namespace kovira {

namespace {

constexpr int kWheelStep = 120;  // one notch of an ordinary wheel
constexpr int kLeastPixels = 8;  // below this no letter can be read

}  // namespace

TTextZoom::TTextZoom(QPlainTextEdit* text, const char* settingKey)
    : QObject(text), Text(text), Key(settingKey), BasePixels(QFontInfo(text->font()).pixelSize()) {
  setObjectName("TextZoom");
  // On the text itself, for the whole window: a shortcut of a hidden widget
  // does not fire, so the keys zoom the text only while it is shown.
  AddAction("ZoomIn", &TTextZoom::ZoomIn)
      ->setShortcuts({QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  AddAction("ZoomOut", &TTextZoom::ZoomOut)->setShortcuts(QKeySequence::ZoomOut);
  AddAction("ZoomNormal", &TTextZoom::ZoomNormal)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  text->viewport()->installEventFilter(this);
  bool stored = false;
  const int percent = ReadSetting(Key, kNormal).toInt(&stored);
  Show(NearestStep(stored ? percent : kNormal));
}

QAction* TTextZoom::AddAction(const char* name, void (TTextZoom::*slot)()) {
  auto* action = new QAction(Text);
  action->setObjectName(name);
  action->setShortcutContext(Qt::WindowShortcut);
  connect(action, &QAction::triggered, this, slot);
  Text->addAction(action);
  return action;
}

int TTextZoom::NearestStep(int percent) {
  const int wanted = std::clamp(percent, kSteps.front(), kSteps.back());
  return *std::min_element(kSteps.begin(), kSteps.end(), [wanted](int a, int b) {
    return std::abs(a - wanted) < std::abs(b - wanted);
  });
}

void TTextZoom::ZoomIn() {
  const auto next = std::upper_bound(kSteps.begin(), kSteps.end(), Level);
  if (next != kSteps.end()) Keep(*next);
}

void TTextZoom::ZoomOut() {
  const auto here = std::lower_bound(kSteps.begin(), kSteps.end(), Level);
  if (here != kSteps.begin()) Keep(*(here - 1));
}

void TTextZoom::ZoomNormal() {
  Keep(kNormal);
}

void TTextZoom::Keep(int percent) {
  Show(percent);
  WriteSetting(Key, Level);
}

void TTextZoom::Follow(const QList<QWidget*>& widgets) {
  for (QWidget* widget : widgets)
    Followers.push_back({widget, QFontInfo(widget->font()).pixelSize()});
  Show(Level);
}

namespace {

int ZoomedPixels(int base, int percent) {
  return std::max(kLeastPixels, static_cast<int>(std::lround(base * percent / 100.0)));
}

void SetPixelSize(QWidget* widget, int pixels) {
  QFont font = widget->font();
  font.setPixelSize(pixels);
  if (font != widget->font()) widget->setFont(font);
}

}  // namespace

void TTextZoom::Show(int percent) {
  Level = percent;
  for (const TFollower& follower : Followers)
    if (follower.Widget) SetPixelSize(follower.Widget, ZoomedPixels(follower.BasePixels, Level));
  emit Zoomed(Level);
  QFont font = Text->font();
  font.setPixelSize(ZoomedPixels(BasePixels, Level));
  if (font == Text->font()) return;
  // A text read at its end (the newest answer) stays at its end.
  QScrollBar* bar = Text->verticalScrollBar();
  const bool atEnd = bar->value() == bar->maximum();
  Text->setFont(font);
  // The text works out its scroll range again when its size changes or lines
  // are added, not when its font does: tell it that its room is as it was.
  QWidget* room = Text->viewport();
  QResizeEvent sameRoom(room->size(), room->size());
  QCoreApplication::sendEvent(room, &sameRoom);
  if (atEnd) bar->setValue(bar->maximum());
}

bool TTextZoom::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
  auto* wheel = static_cast<QWheelEvent*>(event);
  if (!(wheel->modifiers() & Qt::ControlModifier)) return false;  // scrolls
  // A fine-grained wheel or touchpad sends parts of a notch.
  WheelRest += wheel->angleDelta().y();
  for (; WheelRest >= kWheelStep; WheelRest -= kWheelStep) ZoomIn();
  for (; WheelRest <= -kWheelStep; WheelRest += kWheelStep) ZoomOut();
  wheel->accept();
  return true;
}

}  // namespace kovira
