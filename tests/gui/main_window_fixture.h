#pragma once
// The main window of a window test, made anew for every test function in a
// scratch working folder of its own, its dialog seam attached; its controls
// and menu items found by their object names.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>
#include <memory>

#include "gui/common/text_bridge.h"
#include "gui/history_view.h"
#include "gui/main_form.h"
#include "gui/recent_networks_menu.h"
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

  // The controls of the client area.
  THistoryView* HistoryView() const { return Control<THistoryView>("mmHistory"); }
  QComboBox* CommandBox() const { return Control<QComboBox>("cbCommand"); }
  QLabel* CommandLabel() const { return Control<QLabel>("lbCommand"); }
  QPushButton* OkButton() const { return Control<QPushButton>("btOk"); }
  QStatusBar* StatusBar() const { return Control<QStatusBar>("sbStatusBar"); }
  QString StatusText() const { return Control<QLabel>("StatusPanel")->text(); }
  // The menus and their items.
  QMenu* Menu(const char* name) const { return MenuPart<QMenu>(name); }
  QAction* Item(const char* name) const { return MenuPart<QAction>(name); }
  TRecentNetworksMenu& RecentNetworks() const {
    return *MenuPart<TRecentNetworksMenu>("RecentNetworks");
  }

  // The session's transcript as the history should show it.
  QStringList Transcript() const {
    TTextBridge bridge;
    QStringList lines;
    for (const std::string& line : Window->Session().Transcript()) lines << bridge.ToQt(line);
    return lines;
  }

  // Types a line into the command line and presses Enter.
  void Type(const QString& line) const {
    QLineEdit* field = CommandBox()->lineEdit();
    TypeText(field, line);
    QTest::keyClick(field, Qt::Key_Return);
  }

 private:
  template <class T>
  static T* Found(T* found, const char* name) {
    if (found == nullptr)
      qFatal("The main window has no %s named %s.", T::staticMetaObject.className(), name);
    return found;
  }
  template <class T>
  T* Control(const char* name) const {
    return Found(Window->centralWidget()->findChild<T*>(name), name);
  }
  template <class T>
  T* MenuPart(const char* name) const {
    return Found(Window->menuBar()->findChild<T*>(name), name);
  }

  std::unique_ptr<TScratchWorkingFolder> Folder;
  std::unique_ptr<TfmMainForm> Window;
};

}  // namespace kovira::test
