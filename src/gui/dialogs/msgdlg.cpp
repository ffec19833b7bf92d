/*
 * Builds the message dialog and the input boxes as fixed-size windows and returns the user's
 * choice as a TMsgResult or as edited text. Each constructor sets the window font, measures dialog
 * units from it, gets its rectangles from a layout function and places its widgets in them.
 * Closing goes through done() with a result code, whether by button or close box, and the calling
 * function reads that code. The Show and Input functions hand AnswerOrShow two ways to finish:
 * take a prepared answer from the seam, or run the window with exec().
 */
#include "gui/dialogs/msgdlg.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "gui/common/charset_validator.h"
#include "gui/common/text_bridge.h"
#include "gui/common/ui_font.h"
#include "gui/common/window_frame.h"
#include "gui/dialogs/dialog_seam.h"

namespace kovira {

namespace {

constexpr int kTextFlags = Qt::TextWordWrap | Qt::TextExpandTabs;
// CustomizeWindowHint drops the platform's default decorations, so the title and the close box
// have to be named here to appear.
constexpr Qt::WindowFlags kDialogFrame =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// A carriage return breaks the message into lines.
QString MessageLines(const QString& text) {
  QString lines = text;
  // The pair goes first: replacing a lone \r before it would turn "a\r\nb" into "a\n\nb", with an
  // empty line between.
  lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return lines;
}

QScreen* ScreenOf(QWidget* parent) {
  QScreen* screen = parent != nullptr ? parent->screen() : nullptr;
  // This can still be null when there is no screen at all, so the caller must test it.
  return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

QString KindCaptionText(TMsgKind kind) {
  if (kind == mkCustom) return QGuiApplication::applicationDisplayName();
  return Utf8Text(KindCaption(kind));
}

QStyle::StandardPixmap KindIcon(TMsgKind kind) {
  switch (kind) {
    case mkWarning:
      return QStyle::SP_MessageBoxWarning;
    case mkError:
      return QStyle::SP_MessageBoxCritical;
    case mkInformation:
      return QStyle::SP_MessageBoxInformation;
    // The kinds not named above get the question mark. mkCustom would land here too, but the
    // constructor asks for no icon for it.
    default:
      return QStyle::SP_MessageBoxQuestion;
  }
}

// A prompt with an access key that takes the keyboard to its field: its first
// letter that no button and no prompt above has taken. A "&" in the prompt
// is shown as it stands.
QString WithAccessKey(const QString& prompt, QString& taken) {
  QString text = prompt;
  // Doubling comes before the search, so the one single "&" in the result is the mark inserted
  // below.
  text.replace(QLatin1Char('&'), QLatin1String("&&"));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar letter = text[i].toUpper();
    if (text[i] == QLatin1Char('&')) {
      ++i;  // the second of a pair
    } else if (letter.isLetter() && !taken.contains(letter)) {
      // The letter is recorded for the prompts that follow. With "OC" taken, "Code" skips C and o,
      // becomes "Co&de" and leaves "OCD" taken.
      taken += letter;
      return text.insert(i, QLatin1Char('&'));
    }
  }
  // Each letter was taken, or there was none: the prompt stays without an access key.
  return text;
}

QRect ToQRect(const TRect& r) {
  return QRect(r.Left, r.Top, r.Width, r.Height);
}

// The message, drawn with exactly the flags it was measured with, so that it
// wraps where the measurement said it would.
class TMessageText : public QWidget {
 public:
  TMessageText(const QString& text, QWidget* parent) : QWidget(parent), Text(text) {
    setObjectName("Text");
    // The text is painted, not held by a label, so assistive tools can read it only through this
    // name.
    setAccessibleName(text);
  }
  const QString Text;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setFont(font());
    painter.drawText(rect(), kTextFlags, Text);
  }
};

}  // namespace

TDialogUnits MeasureDialogUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // The width passed is that of the whole string, not an average; FromLetters is left to derive
  // the units from it.
  return TDialogUnits::FromLetters(metrics.horizontalAdvance(letters), metrics.height());
}

TMsgDlgForm::TMsgDlgForm(const QString& text, TMsgKind kind, TMsgButtons buttons,
                         std::int32_t helpContext, int x, int y, QWidget* parent)
    : QDialog(parent, kDialogFrame), HelpCtx(helpContext) {
  setObjectName("MsgDlg");
  // The font must be set before anything is measured: the units and the wrapping come from it, and
  // the child widgets inherit it, including the one that paints the message.
  setFont(WindowFont());
  const TDialogUnits du = MeasureDialogUnits(font());

  const QString lines = MessageLines(text);
  const QFontMetrics metrics(font());
  const int wrapWidth =
      MessageWrapWidth(ScreenOf(parent) ? ScreenOf(parent)->geometry().width() : 0);
  // The zero height is no limit: the result grows downwards as lines wrap. Its width is that of
  // the text as laid out, so a short message needs less than wrapWidth.
  const QRect needed = metrics.boundingRect(QRect(0, 0, wrapWidth, 0), kTextFlags, lines);

  // The layout needs the number of buttons before any is made, hence a separate pass.
  int count = 0;
  for (int b = 0; b < kButtonCount; ++b)
    if (buttons.Has(b)) ++count;
  const bool hasIcon = kind != mkCustom;
  Geometry = LayoutMsgDlg(du, needed.width(), needed.height(), hasIcon, count);

  setWindowTitle(KindCaptionText(kind));
  setFixedSize(Geometry.ClientWidth, Geometry.ClientHeight);

  if (hasIcon) {
    auto* icon = new QLabel(this);
    icon->setObjectName("Image");
    icon->setPixmap(style()->standardIcon(KindIcon(kind)).pixmap(32, 32));
    icon->setGeometry(ToQRect(Geometry.Icon));
  }
  auto* message = new TMessageText(lines, this);
  message->setGeometry(ToQRect(Geometry.Text));

  // b runs over all button bits and i only over those present: with bits 0 and 3 set, they take
  // rectangles 0 and 1. ButtonList and ButtonBits grow together, so one index serves both.
  for (int b = 0, i = 0; b < kButtonCount; ++b) {
    if (!buttons.Has(b)) continue;
    const TButtonInfo& info = ButtonInfo(b);
    auto* button = new QPushButton(Utf8Text(info.Caption), this);
    button->setObjectName(Utf8Text(ButtonCaptionText(b)));
    button->setAutoDefault(true);  // Enter presses the button that has the focus
    button->setDefault(info.IsDefault);
    button->setGeometry(ToQRect(Geometry.Buttons[static_cast<std::size_t>(i++)]));
    // A button whose result is drNone is left unconnected, so pressing it does not close the
    // dialog.
    if (info.Result != drNone)
      connect(button, &QPushButton::clicked, this, [this, result = info.Result] { done(result); });
    ButtonList.push_back(button);
    ButtonBits.push_back(b);
  }
  if (!ButtonList.empty()) ButtonList.front()->setFocus();

  if (x < 0 || y < 0) {
    CentreOnScreen(this);
  } else {
    move(x, y);
    KeepOnScreen(this);
  }
}

void TMsgDlgForm::reject() {
  // QDialog's own reject() would give its Rejected code; callers expect a TMsgResult, even from a
  // dialog that has no Cancel button.
  done(drCancel);
}

// Cancel when the dialog has it, so that Escape never takes a step that a
// Cancel would have avoided (in "Save before exit", No ends the program);
// otherwise the left-most button with the cancel role (No).
QPushButton* TMsgDlgForm::EscapeButton() const {
  QPushButton* escape = nullptr;
  for (std::size_t i = 0; i < ButtonList.size(); ++i) {
    if (ButtonBits[i] == dbCancel) return ButtonList[i];
    // Only a fallback, so the search goes on: Yes, No, Cancel remembers No and then returns
    // Cancel, while Yes, No ends with No.
    if (escape == nullptr && ButtonInfo(ButtonBits[i]).IsCancel) escape = ButtonList[i];
  }
  return escape;
}

void TMsgDlgForm::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Caught before QDialog sees it, which would call reject() and close even a dialog without a
  // cancel button.
  if (key == Qt::Key_Escape) {
    if (QPushButton* button = EscapeButton()) button->click();
    return;  // without a cancel button Escape does nothing
  }
  if (key == Qt::Key_Left || key == Qt::Key_Up) {
    // The icon and the message take no focus, so the step goes from button to button and wraps
    // round at the ends.
    focusNextPrevChild(false);
    return;
  }
  if (key == Qt::Key_Right || key == Qt::Key_Down) {
    focusNextPrevChild(true);
    return;
  }
  // An access key typed without Alt (with Alt, the button's own shortcut
  // has already taken it).
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    // Qt gives the same key code with or without Shift, so "n" and "N" both become 'N' here.
    // ButtonAccessKey has to return capitals to match.
    const char letter = static_cast<char>('A' + (key - Qt::Key_A));
    for (std::size_t i = 0; i < ButtonList.size(); ++i)
      if (ButtonAccessKey(ButtonBits[i]) == letter) {
        ButtonList[i]->click();
        return;
      }
  }
  // Other keys, Enter among them, keep QDialog's handling.
  QDialog::keyPressEvent(event);
}

// There must be at least one prompt, since the first field is used unconditionally below. Values
// and limits may be shorter than the prompts.
TInputBoxForm::TInputBoxForm(const QString& caption, const QStringList& prompts,
                             const QStringList& values, QWidget* parent, const QList<int>& limits)
    : QDialog(parent, kDialogFrame) {
  setObjectName("InputBox");
  setFont(WindowFont());
  const TDialogUnits du = MeasureDialogUnits(font());
  Geometry = LayoutInputBox(du, static_cast<int>(prompts.size()));
  setWindowTitle(caption);
  setFixedSize(Geometry.ClientWidth, Geometry.ClientHeight);

  // Starting with the keys of OK and Cancel keeps the prompts from claiming them.
  QString taken =
      QString(QLatin1Char(ButtonAccessKey(dbOK))) + QLatin1Char(ButtonAccessKey(dbCancel));
  for (qsizetype i = 0; i < prompts.size(); ++i) {
    const TRect& p = Geometry.Prompts[static_cast<std::size_t>(i)];
    auto* prompt = new QLabel(WithAccessKey(prompts[i], taken), this);
    prompt->move(p.Left, p.Top);
    prompt->adjustSize();
    PromptList.push_back(prompt);
  }
  for (qsizetype i = 0; i < prompts.size(); ++i) {
    const TRect& f = Geometry.Fields[static_cast<std::size_t>(i)];
    auto* field = new QLineEdit(this);
    // An initial value longer than this is cut to it. With two prompts and limits {40}, the first
    // field takes 40 characters and the second kTitleFieldLimit.
    field->setMaxLength(i < limits.size() ? limits[i] : static_cast<int>(kTitleFieldLimit));
    field->setValidator(new TCharsetValidator(field));
    field->setText(i < values.size() ? values[i] : QString());
    // The layout gives the position and width; the height is what the widget style wants for a
    // line of text.
    field->setGeometry(f.Left, f.Top, f.Width, field->sizeHint().height());
    // Typing then replaces the old value at once.
    field->selectAll();
    // A label treats "&" as an access key mark only when it has a buddy.
    PromptList[static_cast<std::size_t>(i)]->setBuddy(field);  // names the field too
    FieldList.push_back(field);
  }
  BtOk = new QPushButton(Utf8Text(ButtonInfo(dbOK).Caption), this);
  BtOk->setObjectName("Ok");
  BtOk->setGeometry(ToQRect(Geometry.OkButton));
  BtOk->setAutoDefault(true);
  BtOk->setDefault(true);
  connect(BtOk, &QPushButton::clicked, this, [this] { done(drOK); });
  BtCancel = new QPushButton(Utf8Text(ButtonInfo(dbCancel).Caption), this);
  BtCancel->setObjectName("Cancel");
  BtCancel->setGeometry(ToQRect(Geometry.CancelButton));
  BtCancel->setAutoDefault(true);
  connect(BtCancel, &QPushButton::clicked, this, [this] { done(drCancel); });

  QWidget* previous = FieldList.front();
  // With two fields the order is first, second, OK, Cancel. With one, front and back are the same
  // widget, and the test skips linking it to itself.
  for (QWidget* next : {static_cast<QWidget*>(FieldList.back()), static_cast<QWidget*>(BtOk),
                        static_cast<QWidget*>(BtCancel)}) {
    if (next != previous) setTabOrder(previous, next);
    previous = next;
  }
  FieldList.front()->setFocus();
  CentreOnScreen(this);
}

void TInputBoxForm::reject() {
  // Escape as well as the close box comes here, as this form leaves its keys to QDialog.
  done(drCancel);
}

void TInputBoxForm::TypeAndAccept(const QStringList& texts) {
  // A field for which no text is given is emptied, not left at its initial value; surplus texts
  // are ignored.
  for (std::size_t i = 0; i < FieldList.size(); ++i)
    FieldList[i]->setText(
        static_cast<qsizetype>(i) < texts.size() ? texts[static_cast<qsizetype>(i)] : QString());
  BtOk->click();
}

TMsgResult ShowMsgDlgPos(const QString& text, TMsgKind kind, TMsgButtons buttons,
                         std::int32_t helpContext, int x, int y, TDialogSeam* seam,
                         QWidget* parent) {
  // The form is built even when the seam answers, because the text handed to the seam includes its
  // window title.
  TMsgDlgForm dialog(text, kind, buttons, helpContext, x, y, parent);
  return AnswerOrShow<TMsgResult>(
      seam, dialog.windowTitle() + ": " + MessageLines(text),
      [](TMsgResult answer) { return answer; },
      [&dialog] { return static_cast<TMsgResult>(dialog.exec()); });
}

TMsgResult ShowMsgDlg(const QString& text, TMsgKind kind, TMsgButtons buttons,
                      std::int32_t helpContext, TDialogSeam* seam, QWidget* parent) {
  return ShowMsgDlgPos(text, kind, buttons, helpContext, -1, -1, seam, parent);
}

namespace {

bool RunInputBox(const QString& caption, const QStringList& prompts, QStringList& values,
                 const QList<int>& limits, TDialogSeam* seam, QWidget* parent) {
  TInputBoxForm box(caption, prompts, values, parent, limits);
  const bool accepted = AnswerOrShow<std::optional<QStringList>>(
      seam, "input: " + caption,
      [&box](const std::optional<QStringList>& typed) {
        if (typed) box.TypeAndAccept(*typed);
        // When nothing was typed OK is not pressed, and the result remains QDialog's initial 0.
        return box.result() == drOK;
      },
      [&box] { return box.exec() == drOK; });
  if (!accepted) return false;
  // The fields still exist after the window closes, because box lives until this function returns.
  // There must be no more values than prompts.
  for (qsizetype i = 0; i < values.size(); ++i)
    values[i] = box.Fields()[static_cast<std::size_t>(i)]->text();
  return true;
}

}  // namespace

bool InputLine(const QString& caption, const QString& prompt, QString& value, TDialogSeam* seam,
               QWidget* parent, int limit) {
  QStringList values{value};
  // On any other ending than OK the caller's value is left as it was.
  if (!RunInputBox(caption, {prompt}, values, {limit}, seam, parent)) return false;
  value = values[0];
  return true;
}

bool InputTwoLines(const QString& caption, const QString& prompt1, const QString& prompt2,
                   QString& value1, QString& value2, TDialogSeam* seam, QWidget* parent, int limit1,
                   int limit2) {
  // Working on copies means both values change or neither does.
  QStringList values{value1, value2};
  if (!RunInputBox(caption, {prompt1, prompt2}, values, {limit1, limit2}, seam, parent))
    return false;
  value1 = values[0];
  value2 = values[1];
  return true;
}

}  // namespace kovira
