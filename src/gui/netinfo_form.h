#pragma once
// The network-information window: the listing of every slot in a read-only
// text, rebuilt each time the window is shown, and "Save to TXT".

#include <QDialog>
#include <string_view>

#include "gui/file_dialog.h"
#include "gui/text_bridge.h"

class QPlainTextEdit;
class QPushButton;

namespace kovira {

class TConsole;
class TKnowledgeBase;
struct TDialogSeam;

class TfmNetInfoForm : public QDialog {
  Q_OBJECT
 public:
  // console: the application's error box; seam: prepared answers.
  TfmNetInfoForm(const TKnowledgeBase& kb, TConsole& console, TDialogSeam& seam, QWidget* parent);

  QPlainTextEdit* mmNetInfo;
  QPushButton* btSave;
  QPushButton* btClose;
  TFileDialogComponent sdNetInfo;

  void AddNetInfoLine(std::string_view line);
  void FormCreate();
  void FormActivate();
  void btSaveClick();
  void btCloseClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const TKnowledgeBase& Kb;
  TConsole& Con;
  TDialogSeam& Seam;
  TTextBridge Bridge;
};

}  // namespace kovira
