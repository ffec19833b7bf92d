#pragma once
// The About window: a banner with the program's name, the version line and
// the credit lines. Modal; closed only by its button.

#include <QDialog>
#include <QPixmap>

#include "gui/common/ui_scale.h"

class QLabel;
class QPushButton;

namespace kovira {

// The 272 x 81 banner, drawn rather than stored, at the windows' scale.
QPixmap DrawBanner(const TUiScale& scale = TUiScale());

class TfmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit TfmAbout(QWidget* parent);

  QLabel* Image1;
  QLabel* Label11;  // the version line
  QLabel* Label8;
  QLabel* Label9;
  QLabel* Label3;
  QLabel* Label7;
  QLabel* Label4;
  QLabel* Label2;
  QLabel* Label5;
  QLabel* Label1;
  QPushButton* btOk;

  void btOkClick();

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace kovira
