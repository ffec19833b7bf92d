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
  TBevel(QWidget* parent, int top) : QWidget(parent) { setGeometry(0, top, kWidth, 10); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, height() - 2, width() - 1, height() - 2);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
  }
};

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->move(left, top);
  label->adjustSize();
  return label;
}

}  // namespace

QPixmap DrawBanner() {
  QPixmap banner(kWidth, 81);
  QPainter painter(&banner);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, kWidth, 81);
  sky.setColorAt(0, QColor(0, 40, 104));
  sky.setColorAt(1, QColor(0, 128, 128));
  painter.fillRect(banner.rect(), sky);

  // A small network: nodes joined by links, as the program keeps them.
  const QPointF nodes[] = {{200, 18}, {236, 40}, {212, 64}, {250, 70}, {176, 50}};
  const int links[][2] = {{0, 1}, {0, 4}, {1, 2}, {1, 3}, {4, 2}};
  painter.setPen(QPen(QColor(160, 220, 220), 1.5));
  for (const auto& link : links) painter.drawLine(nodes[link[0]], nodes[link[1]]);
  painter.setBrush(QColor(255, 255, 160));
  painter.setPen(QPen(QColor(255, 255, 255), 1));
  for (const QPointF& node : nodes) painter.drawEllipse(node, 5, 5);

  QFont title("Sans Serif");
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
  PrepareFixedWindow(this, "About", kWidth, 269);
  const TAboutTexts& texts = AboutTexts();

  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setPixmap(DrawBanner());
  Image1->setGeometry(0, 0, kWidth, 81);

  Label11 = AddLabel(this, "Label11", Utf8Text(AboutVersionLine()), 8, 88);
  // Centred at their rows, so that the two lines stand balanced under the
  // banner whatever their length.
  Label8 = AddLabel(this, "Label8", Utf8Text(texts.Line1), 0, 115);
  Label8->move((kWidth - Label8->width()) / 2, 115);
  Label9 = AddLabel(this, "Label9", Utf8Text(texts.Line2), 0, 132);
  Label9->move((kWidth - Label9->width()) / 2, 132);
  new TBevel(this, 144);
  Label3 = AddLabel(this, "Label3", "Authority:", 8, 160);
  // At its column, or further right where the platform's face makes
  // "Authority:" wider, so that the two never overlap.
  Label7 = AddLabel(this, "Label7", Utf8Text(texts.Authority),
                    std::max(56, Label3->geometry().right() + 5), 160);
  Label4 = AddLabel(this, "Label4", "Programming:", 8, 184);
  Label2 = AddLabel(this, "Label2", "Win32:", 152, 184);
  Label5 = AddLabel(this, "Label5", Utf8Text(texts.Programming), 16, 198);
  Label1 = new QLabel(Utf8Text(texts.Platform), this);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->setGeometry(160, 198, 97, 33);
  new TBevel(this, 224);

  btOk = new QPushButton("Ok", this);
  btOk->setObjectName("btOk");
  btOk->setGeometry(192, 240, 75, 25);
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

void TfmAbout::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return;  // closed only by its button
  QDialog::keyPressEvent(event);
}

}  // namespace kovira
