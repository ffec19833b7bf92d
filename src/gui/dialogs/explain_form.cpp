/*
 * Shows the lines of an explanation in a read-only text window that stays open beside the main
 * window. ShowExplanation replaces the text and brings the window forward; showEvent places it by
 * the anchor, and any change of height on the way comes back through resizeEvent to lay out the
 * controls.
 */
#include "gui/dialogs/explain_form.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "gui/common/text_bridge.h"
#include "gui/common/text_zoom.h"
#include "gui/common/window_frame.h"

namespace kovira {

namespace {

constexpr int kHeight = 201;       // the window's designed height
constexpr int kLeastHeight = 120;  // the lowest a low screen makes it

}  // namespace

TfmExplainForm::TfmExplainForm(TPlacementAnchor anchor)
    : QDialog(nullptr, kOwnWindowWithoutButtons), Anchor(std::move(anchor)), Scale(WindowScale()) {
  setObjectName("fmExplainForm");
  const TUiScale& scale = Scale;
  PrepareFixedWindow(this, "Explain answer", scale, 361, kHeight);
  // Has to follow PrepareFixedWindow, whose fixed size would raise the least height again. The
  // greatest height stays as designed, and PlaceBeside works between the two.
  setMinimumHeight(scale.Px(kLeastHeight));

  mmExplain = new QPlainTextEdit(this);
  mmExplain->setObjectName("mmExplain");
  mmExplain->setAccessibleName("Explanation");
  mmExplain->setGeometry(scale.Rect(0, 0, 361, 165));
  mmExplain->setReadOnly(true);
  // Comes after setReadOnly, which sets these flags itself.
  mmExplain->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  mmExplain->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  mmExplain->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mmExplain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  new TTextZoom(mmExplain, "Zoom/explain");

  btOk = new QPushButton("OK", this);
  btOk->setObjectName("btOk");
  btOk->setGeometry(scale.Rect(282, 172, 75, 25));
  btOk->setAutoDefault(true);
  btOk->setDefault(true);
  connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
  setTabOrder(mmExplain, btOk);
  PlaceControls();
}

// As designed at the designed height; lower, the text is lower and the
// button keeps its distance from the foot.
void TfmExplainForm::PlaceControls() {
  // Measured from the designed height, not the last one, so repeated calls do not add up. At scale
  // 1 and height 150 it is 51: the text ends at 114 and the button starts at 121.
  const int shortBy = Scale.Px(kHeight) - height();
  mmExplain->setGeometry(Scale.Rect(0, 0, 361, 165).adjusted(0, 0, 0, -shortBy));
  btOk->move(btOk->x(), Scale.Px(172) - shortBy);
}

void TfmExplainForm::resizeEvent(QResizeEvent* event) {
  PlaceControls();
  QDialog::resizeEvent(event);
}

void TfmExplainForm::SetExplanation(const std::vector<std::string>& lines) {
  TTextBridge bridge;
  QStringList paragraphs;
  for (const std::string& line : lines) paragraphs << bridge.ToQt(line);
  mmExplain->setPlainText(paragraphs.join('\n'));
  mmExplain->moveCursor(QTextCursor::Start);
}

void TfmExplainForm::ShowExplanation(const std::vector<std::string>& lines) {
  SetExplanation(lines);
  // A window already open is not shown again, so it stays where the user has moved it.
  if (!isVisible()) show();
  raise();
  activateWindow();
}

QString TfmExplainForm::Text() const {
  return mmExplain->toPlainText();
}

void TfmExplainForm::showEvent(QShowEvent* event) {
  PlaceBeside(this, Anchor);
  btOk->setFocus();
  QDialog::showEvent(event);
}

}  // namespace kovira
