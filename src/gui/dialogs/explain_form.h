#pragma once
// The window that tells how the last question was answered: the explanation
// in a read-only text that can be selected and copied, and an OK button.
// Modal; built at each showing from the text it is given.

#include <QDialog>
#include <QString>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

namespace kovira {

class TfmExplainForm : public QDialog {
  Q_OBJECT
 public:
  // lines: the explanation in the program's character set, one paragraph each.
  TfmExplainForm(const std::vector<std::string>& lines, QWidget* parent);

  QPlainTextEdit* mmExplain;
  QPushButton* btOk;

  QString Text() const;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace kovira
