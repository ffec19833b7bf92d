#pragma once
// The program's own modal dialogs: the message dialog with its icon and row
// of buttons, and the input boxes with one or two fields. Each is built anew
// at every call from the kind and button tables and laid out in dialog units
// of the font it shows, and destroyed before the call returns.

#include <QDialog>
#include <QString>
#include <cstdint>
#include <vector>

#include "core/console.h"
#include "core/views/dialog_layout.h"

class QLineEdit;
class QPushButton;
class QLabel;

namespace kovira {

struct TDialogSeam;

// seam: prepared answers (may be null); parent: the window the dialog blocks.
TMsgResult ShowMsgDlg(const QString& text, TMsgKind kind, TMsgButtons buttons,
                      std::int32_t helpContext, TDialogSeam* seam = nullptr,
                      QWidget* parent = nullptr);
// x or y negative: centred on the screen; otherwise the outer top-left corner.
TMsgResult ShowMsgDlgPos(const QString& text, TMsgKind kind, TMsgButtons buttons,
                         std::int32_t helpContext, int x, int y, TDialogSeam* seam = nullptr,
                         QWidget* parent = nullptr);
// True only when closed by OK; value is then the field's text. A field
// takes at most its limit of characters.
bool InputLine(const QString& caption, const QString& prompt, QString& value,
               TDialogSeam* seam = nullptr, QWidget* parent = nullptr,
               int limit = static_cast<int>(kTitleFieldLimit));
bool InputTwoLines(const QString& caption, const QString& prompt1, const QString& prompt2,
                   QString& value1, QString& value2, TDialogSeam* seam = nullptr,
                   QWidget* parent = nullptr, int limit1 = static_cast<int>(kTitleFieldLimit),
                   int limit2 = static_cast<int>(kTitleFieldLimit));

// Dialog units of a font, measured on the 52 letters.
TDialogUnits MeasureDialogUnits(const QFont& font);

// The message dialog window. Closing it by its close box gives drCancel;
// Escape presses Cancel, or else the left-most button with the cancel role
// (No), if any.
class TMsgDlgForm : public QDialog {
  Q_OBJECT
 public:
  TMsgDlgForm(const QString& text, TMsgKind kind, TMsgButtons buttons, std::int32_t helpContext,
              int x, int y, QWidget* parent);

  const TMsgDlgLayout& Layout() const { return Geometry; }
  const std::vector<QPushButton*>& Buttons() const { return ButtonList; }
  std::int32_t HelpContext() const { return HelpCtx; }

 public slots:
  void reject() override;  // the close box and the system's close command

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPushButton* EscapeButton() const;

  TMsgDlgLayout Geometry;
  std::vector<QPushButton*> ButtonList;
  std::vector<int> ButtonBits;
  std::int32_t HelpCtx;
};

// The input box with one or two fields.
class TInputBoxForm : public QDialog {
  Q_OBJECT
 public:
  // limits: each field's longest text (a field without one takes the title's).
  TInputBoxForm(const QString& caption, const QStringList& prompts, const QStringList& values,
                QWidget* parent, const QList<int>& limits = {});

  const TInputBoxLayout& Layout() const { return Geometry; }
  const std::vector<QLineEdit*>& Fields() const { return FieldList; }
  const std::vector<QLabel*>& Prompts() const { return PromptList; }
  QPushButton* OkButton() const { return BtOk; }
  QPushButton* CancelButton() const { return BtCancel; }
  // The dialog's result as the seam would have it: the fields take these
  // texts as if typed, then OK is pressed.
  void TypeAndAccept(const QStringList& texts);

 public slots:
  void reject() override;

 private:
  TInputBoxLayout Geometry;
  std::vector<QLabel*> PromptList;
  std::vector<QLineEdit*> FieldList;
  QPushButton* BtOk = nullptr;
  QPushButton* BtCancel = nullptr;
};

}  // namespace kovira
