#pragma once
// The main window of a window test, made anew for every test function in a
// scratch working folder of its own, its dialog seam attached.

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "gui/main_form.h"
#include "gui_test_support.h"

namespace kovira::test {

class TMainWindowFixture {
 public:
  enum class TShow { Hidden, Exposed, Active };

  // A new folder, then a new window in it.
  void Open(TShow show) {
    OpenFolder();
    NewWindow(show);
  }
  void OpenFolder() {
    Window.reset();
    Folder = std::make_unique<TScratchWorkingFolder>();
    QVERIFY(Folder->IsValid());
  }
  // Another window in the same folder, the one before destroyed first.
  void NewWindow(TShow show) {
    Window.reset();
    Window = std::make_unique<TfmMainForm>();
    Attach(Window->Seam);
    if (show == TShow::Hidden) return;
    Window->show();
    if (show == TShow::Active)
      QVERIFY(QTest::qWaitForWindowActive(Window.get()));
    else
      QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
  }
  // The window, then the folder.
  void Close() {
    Window.reset();
    Folder.reset();
  }

  TfmMainForm& operator*() const { return *Window; }
  TfmMainForm* operator->() const { return Window.get(); }
  QString Path(const QString& name) const { return Folder->Path(name); }

  // Types a line into the command line and presses Enter.
  void Type(const QString& line) const {
    QLineEdit* field = Window->cbCommand->lineEdit();
    TypeText(field, line);
    QTest::keyClick(field, Qt::Key_Return);
  }

 private:
  std::unique_ptr<TScratchWorkingFolder> Folder;
  std::unique_ptr<TfmMainForm> Window;
};

}  // namespace kovira::test
