// Not a test: makes the README's picture of the network-information window on
// its Picture page. A short lesson is typed into the main window, the last
// line a question, so that its search is drawn in red beside the legend; the
// window is grabbed once Graphviz's layout (or ours) is drawn.
//
//   picture_screenshot OUTPUT.png
//
// Run it on a real display (Xvfb will do): the offscreen platform's screen is
// too small for the window's picture size.

#include <QApplication>
#include <QEventLoop>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

#include "core/session/session.h"
#include "gui/dialogs/netinfo_form.h"
#include "gui/main_form.h"
#include "gui/picture/network_picture.h"

using namespace kovira;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: picture_screenshot OUTPUT.png\n");
    return 2;
  }
  TfmMainForm main;
  main.Seam.ShowWhenNothingQueued = false;  // the search's message boxes answer themselves
  for (const char* line :
       {"TOM IS A CAT.", "A CAT IS AN ANIMAL.", "REX IS A DOG.", "A DOG IS AN ANIMAL.",
        "A CAT'S COLOUR IS GREY.", "TOM'S COLOUR IS BLACK.", "AN ANIMAL'S COVERING IS FUR.",
        "WHAT IS TOM'S COVERING?"}) {
    main.Session().LineSent(line);
  }
  TfmNetInfoForm& info = *main.fmNetInfoForm();
  TNetworkPicture& picture = *info.pnPicture;
  QEventLoop settled;
  QObject::connect(&picture, &TNetworkPicture::LayoutSettled, &settled, &QEventLoop::quit);
  QTimer::singleShot(picture.TimeLimit() + 2000, &settled, &QEventLoop::quit);
  // As F2 shows it, but not modal, so that this program goes on.
  info.show();
  info.tcNetInfo->setCurrentWidget(&picture);
  if (picture.LayoutPending()) settled.exec();
  QEventLoop paint;  // let the window draw itself at its new size
  QTimer::singleShot(300, &paint, &QEventLoop::quit);
  paint.exec();
  const bool saved = info.grab().save(QString::fromLocal8Bit(argv[1]), "PNG");
  info.done(0);
  return saved ? 0 : 1;
}
