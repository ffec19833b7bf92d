#include "gui/dialogs/questions_form.h"

#include <QApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "gui/common/text_zoom.h"
#include "gui/common/window_frame.h"

namespace kovira {

namespace {

constexpr int kWidth = 401;
constexpr int kHeight = 351;       // the window's designed height
constexpr int kLeastHeight = 120;  // the lowest a low screen makes it

}  // namespace

TfmQuestionsForm::TfmQuestionsForm(TPlacementAnchor anchor)
    : QDialog(nullptr, kOwnWindowWithoutButtons), Anchor(std::move(anchor)), Scale(WindowScale()) {
  setObjectName("fmQuestionsForm");
  PrepareFixedWindow(this, "Questions", Scale, kWidth, kHeight);
  setMinimumHeight(Scale.Px(kLeastHeight));
  // Shown beside the main window, it leaves the keyboard where it was.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_QuitOnClose, false);

  mmQuestions = new QPlainTextEdit(this);
  mmQuestions->setObjectName("mmQuestions");
  mmQuestions->setAccessibleName("Questions");
  mmQuestions->setReadOnly(true);
  mmQuestions->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  mmQuestions->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  mmQuestions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  new TTextZoom(mmQuestions, "Zoom/questions");

  btClose = new QPushButton("&Close", this);
  btClose->setObjectName("btClose");
  btClose->setAutoDefault(true);
  connect(btClose, &QPushButton::clicked, this, &QDialog::reject);
  setTabOrder(mmQuestions, btClose);
  PlaceControls();

  if (Anchor.MainWindow != nullptr) Anchor.MainWindow->installEventFilter(this);
}

// The text fills the window above the button, which keeps to the foot.
void TfmQuestionsForm::PlaceControls() {
  const int shortBy = Scale.Px(kHeight) - height();
  mmQuestions->setGeometry(Scale.Rect(0, 0, kWidth, kHeight - 38).adjusted(0, 0, 0, -shortBy));
  btClose->setGeometry(Scale.Rect(kWidth - 81, kHeight - 31, 75, 25).translated(0, -shortBy));
}

void TfmQuestionsForm::resizeEvent(QResizeEvent* event) {
  PlaceControls();
  QDialog::resizeEvent(event);
}

void TfmQuestionsForm::ShowQuestions(const QString& title, const QString& text) {
  setWindowTitle(QString("Questions: %1").arg(title));
  mmQuestions->setPlainText(text);
  mmQuestions->moveCursor(QTextCursor::Start);
  if (!isVisible()) {
    const QPointer<QWidget> active = QApplication::activeWindow();
    show();
    // A window system that activates a window shown all the same gives the
    // keyboard back to the window that had it.
    if (active != nullptr && active != this) active->activateWindow();
  }
  raise();
}

QString TfmQuestionsForm::Text() const {
  return mmQuestions->toPlainText();
}

void TfmQuestionsForm::showEvent(QShowEvent* event) {
  PlaceBeside(this, Anchor);
  QDialog::showEvent(event);
}

bool TfmQuestionsForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Anchor.MainWindow && event->type() == QEvent::Hide && !event->spontaneous())
    hide();
  return QDialog::eventFilter(watched, event);
}

}  // namespace kovira
