#include "gui/dialogs/explain_form.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "gui/common/text_bridge.h"
#include "gui/common/window_frame.h"

namespace kovira {

TfmExplainForm::TfmExplainForm(TPlacementAnchor anchor)
    : QDialog(nullptr, kOwnWindowWithoutButtons), Anchor(std::move(anchor)) {
  setObjectName("fmExplainForm");
  PrepareFixedWindow(this, "Explain answer", 361, 201);

  mmExplain = new QPlainTextEdit(this);
  mmExplain->setObjectName("mmExplain");
  mmExplain->setAccessibleName("Explanation");
  mmExplain->setGeometry(0, 0, 361, 165);
  mmExplain->setReadOnly(true);
  mmExplain->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  mmExplain->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  mmExplain->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mmExplain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  btOk = new QPushButton("OK", this);
  btOk->setObjectName("btOk");
  btOk->setGeometry(282, 172, 75, 25);
  btOk->setAutoDefault(true);
  btOk->setDefault(true);
  connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
  setTabOrder(mmExplain, btOk);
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
