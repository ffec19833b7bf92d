#pragma once
// Zoom for one read-only text: Ctrl++ (or Ctrl+=) makes its letters larger,
// Ctrl+- smaller and Ctrl+0 brings back the normal size; so does the mouse
// wheel with Ctrl over the text. The keys work wherever the focus is in the
// text's window while the text is shown (in the main window, also from the
// command line). The size is one of a few steps between 70% and 400% of the
// window font, and is kept in the user's settings under the text's own key,
// so that each text opens as large as it was left. Other controls may follow
// the text's zoom (the main window's command line follows the history).

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>
#include <vector>

class QAction;
class QPlainTextEdit;

namespace kovira {

class TTextZoom : public QObject {
  Q_OBJECT
 public:
  // The steps, in percent of the window font; 100 is the normal size.
  static constexpr std::array<int, 12> kSteps = {70,  80,  90,  100, 110, 125,
                                                 150, 175, 200, 250, 300, 400};
  static constexpr int kNormal = 100;

  // Attaches to text (and is owned by it); settingKey names the kept size.
  TTextZoom(QPlainTextEdit* text, const char* settingKey);

  int Percent() const { return Level; }
  void ZoomIn();
  void ZoomOut();
  void ZoomNormal();
  // The nearest step to percent.
  static int NearestStep(int percent);
  // Makes the widgets' letters as large as the text's, each in proportion to
  // its own font now, from now on. Widgets whose fonts pass from one to the
  // other (a combo box and its list) are given together, so that each size
  // is taken before any changes.
  void Follow(const QList<QWidget*>& widgets);

 signals:
  // The size changed: controls that follow may need more room.
  void Zoomed(int percent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show(int percent);
  void Keep(int percent);
  QAction* AddAction(const char* name, void (TTextZoom::*slot)());

  QPlainTextEdit* Text;
  const char* Key;
  int BasePixels;  // the window font's size, which is 100%
  int Level = kNormal;
  int WheelRest = 0;  // the part of a wheel step not yet taken
  struct TFollower {
    QPointer<QWidget> Widget;
    int BasePixels;
  };
  std::vector<TFollower> Followers;
};

}  // namespace kovira
