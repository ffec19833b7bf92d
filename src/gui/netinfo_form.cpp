/*
 * Fills a fixed-size dialog with the network listing and writes the shown text to a file. Each
 * showing clears the text, and ListNetwork refills it line by line through a callback. Saving
 * reads the lines back from the widget instead of listing again, so the file holds what is on
 * screen. Bridge converts the text both ways.
 */
#include "gui/netinfo_form.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

#include "core/errors.h"
#include "core/network_listing.h"
#include "core/text_file.h"
#include "gui/dialog_seam.h"
#include "gui/window_frame.h"

namespace kovira {

TfmNetInfoForm::TfmNetInfoForm(const TKnowledgeBase& kb, TConsole& console, TDialogSeam& seam,
                               QWidget* parent)
    : QDialog(parent, kFixedWindowWithoutButtons),
      sdNetInfo("Save network information", false, {"Text files (*.txt)", "All files (*.*)"},
                ".txt", "NetInfo"),
      Kb(kb),
      Con(console),
      Seam(seam) {
  setObjectName("fmNetInfoForm");
  PrepareFixedWindow(this, "Network information", 361, 333);

  mmNetInfo = new QPlainTextEdit(this);
  mmNetInfo->setObjectName("mmNetInfo");
  mmNetInfo->setGeometry(0, 0, 361, 297);
  mmNetInfo->setReadOnly(true);
  mmNetInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  mmNetInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  btSave = new QPushButton("Save to TXT", this);
  btSave->setObjectName("btSave");
  btSave->setGeometry(196, 304, 75, 25);
  btSave->setAutoDefault(true);
  btClose = new QPushButton("Close", this);
  btClose->setObjectName("btClose");
  btClose->setGeometry(282, 304, 75, 25);
  btClose->setAutoDefault(true);
  // Enter means Close, except while Save has the focus: autoDefault lets it take over.
  btClose->setDefault(true);
  setTabOrder(mmNetInfo, btSave);
  setTabOrder(btSave, btClose);

  connect(btSave, &QPushButton::clicked, this, &TfmNetInfoForm::btSaveClick);
  connect(btClose, &QPushButton::clicked, this, &TfmNetInfoForm::btCloseClick);
  FormCreate();
}

void TfmNetInfoForm::FormCreate() {
  sdNetInfo.SetInitialDir(QDir::currentPath());
}

void TfmNetInfoForm::showEvent(QShowEvent* event) {
  CentreOnScreen(this);  // at every showing, wherever it was moved before
  FormActivate();
  mmNetInfo->setFocus();
  QDialog::showEvent(event);
}

void TfmNetInfoForm::AddNetInfoLine(std::string_view line) {
  // Each call starts a new text block; btSaveClick relies on this to get the lines back.
  mmNetInfo->appendPlainText(Bridge.ToQt(line));
}

void TfmNetInfoForm::FormActivate() {
  mmNetInfo->clear();
  ListNetwork(Kb, [this](std::string_view line) { AddNetInfoLine(line); });
  // Appending can leave the view at the bottom; this scrolls back to the first line.
  mmNetInfo->moveCursor(QTextCursor::Start);
}

void TfmNetInfoForm::btSaveClick() {
  if (!sdNetInfo.Execute(&Seam, this)) return;
  std::vector<std::string> lines;
  // Even an empty document has one block, so an empty listing gives one empty line.
  for (QTextBlock block = mmNetInfo->document()->firstBlock(); block.isValid();
       block = block.next())
    lines.push_back(Bridge.FromQt(block.text()));
  try {
    WriteTextFile(Bridge.FromQt(sdNetInfo.FileName()), lines);
  } catch (const EKoviraError& error) {
    Con.ShowApplicationError(error.what());
  }
}

void TfmNetInfoForm::btCloseClick() {
  // Gives Accepted, whereas Escape ends the dialog with Rejected.
  done(QDialog::Accepted);
}

}  // namespace kovira
