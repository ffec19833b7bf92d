/*
 * Builds the About dialog from fixed positions in designed pixels, which the window scale turns
 * into real ones, and paints its banner at run time. The constructor makes every control once, as
 * a child that the dialog owns; later showings only centre the window again. Label widths depend
 * on the font in use, so some labels are placed only after others have been measured.
 */
#include "gui/dialogs/about_form.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

#include "core/language/help_text.h"
#include "gui/common/text_bridge.h"
#include "gui/common/window_frame.h"

namespace kovira {

namespace {

constexpr int kWidth = 272;

// A separator whose line runs along its bottom edge.
class TBevel : public QWidget {
 public:
  TBevel(QWidget* parent, const QRect& place) : QWidget(parent) { setGeometry(place); }

 protected:
  // A dark row directly above a light one looks like an engraved groove. In a bevel 10 pixels high
  // these are rows 8 and 9, so the rows above stay unpainted and the label over it shows through.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, height() - 2, width() - 1, height() - 2);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
  }
};

// The label is sized to its text at once, because no layout does it and the constructor reads the
// width and right edge of some labels straight afterwards. The parent owns the label.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QPoint place) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->move(place);
  label->adjustSize();
  return label;
}

}  // namespace

QPixmap DrawBanner(const TUiScale& scale) {
  QPixmap banner(scale.Size(kWidth, 81));
  QPainter painter(&banner);
  painter.setRenderHint(QPainter::Antialiasing);
  // From here on coordinates are designed ones: with a factor of 2 the node at (200, 18) is
  // painted around (400, 36).
  painter.scale(scale.Factor(), scale.Factor());  // drawn in the designed pixels
  QLinearGradient sky(0, 0, kWidth, 81);
  sky.setColorAt(0, QColor(0, 40, 104));
  sky.setColorAt(1, QColor(0, 128, 128));
  // A new pixmap starts with undefined content, so this fill has to cover all of it before
  // anything else is drawn.
  painter.fillRect(QRect(0, 0, kWidth, 81), sky);

  // A small network: nodes joined by links, as the program keeps them.
  const QPointF nodes[] = {{200, 18}, {236, 40}, {212, 64}, {250, 70}, {176, 50}};
  // Each pair holds two indices into nodes: {0, 4} joins (200, 18) to (176, 50).
  const int links[][2] = {{0, 1}, {0, 4}, {1, 2}, {1, 3}, {4, 2}};
  painter.setPen(QPen(QColor(160, 220, 220), 1.5));
  // Links go first, so that the filled circles cover their ends.
  for (const auto& link : links) painter.drawLine(nodes[link[0]], nodes[link[1]]);
  painter.setBrush(QColor(255, 255, 160));
  painter.setPen(QPen(QColor(255, 255, 255), 1));
  for (const QPointF& node : nodes) painter.drawEllipse(node, 5, 5);

  QFont title("Sans Serif");
  // Set in pixels, not points, so that only the painter's scale enlarges the text and it keeps its
  // proportion to the banner.
  title.setPixelSize(34);
  title.setBold(true);
  painter.setFont(title);
  painter.setPen(Qt::white);
  painter.drawText(QRect(12, 6, 170, 44), Qt::AlignLeft | Qt::AlignVCenter, "Kovira");
  QFont subtitle("Sans Serif");
  subtitle.setPixelSize(11);
  painter.setFont(subtitle);
  painter.setPen(QColor(200, 235, 235));
  painter.drawText(QRect(14, 50, 170, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   "semantic networks in English");
  return banner;
}

TfmAbout::TfmAbout(QWidget* parent) : QDialog(parent, kFixedWindowWithoutButtons) {
  setObjectName("fmAbout");
  const TUiScale scale = WindowScale();
  PrepareFixedWindow(this, "About", scale, kWidth, 269);
  const auto at = [&scale](int left, int top) { return QPoint(scale.Px(left), scale.Px(top)); };
  const TAboutTexts& texts = AboutTexts();

  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setPixmap(DrawBanner(scale));
  Image1->setGeometry(scale.Rect(0, 0, kWidth, 81));

  Label11 = AddLabel(this, "Label11", Utf8Text(AboutVersionLine()), at(8, 88));
  // Centred at their rows, so that the two lines stand balanced under the
  // banner whatever their length.
  Label8 = AddLabel(this, "Label8", Utf8Text(texts.Line1), at(0, 115));
  // Uses the width that AddLabel has just measured and the client width set by PrepareFixedWindow:
  // in a window 272 wide, a line of 200 starts at 36.
  Label8->move((width() - Label8->width()) / 2, Label8->y());
  Label9 = AddLabel(this, "Label9", Utf8Text(texts.Line2), at(0, 132));
  Label9->move((width() - Label9->width()) / 2, Label9->y());
  new TBevel(this, scale.Rect(0, 144, kWidth, 10));
  Label3 = AddLabel(this, "Label3", "Authority:", at(8, 160));
  // At its column, or further right where the platform's face makes
  // "Authority:" wider, so that the two never overlap.
  const QPoint authority = at(56, 160);
  // At scale 1, a Label3 that is 60 wide from x = 8 has its right edge at 67, so this label starts
  // at 72 instead of 56.
  Label7 =
      AddLabel(this, "Label7", Utf8Text(texts.Authority),
               {std::max(authority.x(), Label3->geometry().right() + scale.Px(5)), authority.y()});
  Label4 = AddLabel(this, "Label4", "Programming:", at(8, 184));
  Label2 = AddLabel(this, "Label2", "Win32:", at(152, 184));
  Label5 = AddLabel(this, "Label5", Utf8Text(texts.Programming), at(16, 198));
  Label1 = new QLabel(Utf8Text(texts.Platform), this);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // This label keeps a set rectangle instead of fitting its text: word wrap needs a width to break
  // at, and 160 + 97 ends at 257, inside the window's 272.
  Label1->setGeometry(scale.Rect(160, 198, 97, 33));
  new TBevel(this, scale.Rect(0, 224, kWidth, 10));

  btOk = new QPushButton("Ok", this);
  btOk->setObjectName("btOk");
  btOk->setGeometry(scale.Rect(192, 240, 75, 25));
  btOk->setAutoDefault(true);
  btOk->setFocus();
  connect(btOk, &QPushButton::clicked, this, &TfmAbout::btOkClick);
  CentreOnScreen(this);
}

void TfmAbout::btOkClick() {
  done(QDialog::Accepted);
}

void TfmAbout::showEvent(QShowEvent* event) {
  CentreOnScreen(this);  // at every showing, wherever it was moved before
  QDialog::showEvent(event);
}

}  // namespace kovira
