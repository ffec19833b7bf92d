// Text size: every window follows the desktop's font (nothing clipped, no
// control over another, nothing out of its window), keeps its described
// geometry at the usual font, and the texts zoom with Ctrl++, Ctrl+-,
// Ctrl+0 and Ctrl+wheel, remembered between runs. Also registered to run
// with QT_SCALE_FACTOR=2.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <QtTest>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "gui/common/text_zoom.h"
#include "gui/common/ui_scale.h"
#include "gui/common/user_settings.h"
#include "gui/dialogs/about_form.h"
#include "gui/dialogs/explain_form.h"
#include "gui/dialogs/help_form.h"
#include "gui/dialogs/msgdlg.h"
#include "gui/dialogs/netinfo_form.h"
#include "gui/main_form.h"
#include "gui/picture/network_picture.h"
#include "gui_test_support.h"
#include "main_window_fixture.h"

using namespace kovira;

namespace {

QString Name(const QWidget* w) {
  const QString name = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName();
  return w->window()->objectName() + "/" + name;
}

QString SizeText(QSize s) {
  return QString("%1x%2").arg(s.width()).arg(s.height());
}

// Controls whose text and place are checked; they are not looked into.
bool IsAtomicControl(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QTabBar*>(w) ||
         qobject_cast<const QMenuBar*>(w);
}

// Controls that are checked and also looked into.
bool IsCompositeControl(const QWidget* w) {
  return qobject_cast<const QTabWidget*>(w) || qobject_cast<const QStatusBar*>(w);
}

// Why a control's text does not fit in it ("" when it does).
QString TextMisfit(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) {
    if (!label->pixmap().isNull()) {
      const QSize picture = label->pixmap().deviceIndependentSize().toSize();
      return picture.boundedTo(label->size()) == picture ? QString() : "picture cut";
    }
    if (label->text().isEmpty()) return {};
    if (label->wordWrap()) {
      const int need = label->heightForWidth(label->width());
      return need <= label->height()
                 ? QString()
                 : QString("wraps to %1 high in %2").arg(need).arg(label->height());
    }
    const QSize need = label->sizeHint();
    return need.boundedTo(label->size()) == need
               ? QString()
               : "needs " + SizeText(need) + ", has " + SizeText(label->size());
  }
  if (auto* button = qobject_cast<QPushButton*>(w)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QSize need = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    return need.boundedTo(room.size()) == need
               ? QString()
               : "text " + SizeText(need) + " in " + SizeText(room.size());
  }
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    const QLineEdit* field = combo->lineEdit();
    if (field == nullptr) return {};
    const int need = field->fontMetrics().height();
    return field->height() >= need
               ? QString()
               : QString("field %1 high for a %2 line").arg(field->height()).arg(need);
  }
  if (auto* field = qobject_cast<QLineEdit*>(w)) {
    const int need = field->sizeHint().height();
    return field->height() >= need ? QString()
                                   : QString("%1 high, needs %2").arg(field->height()).arg(need);
  }
  if (auto* bar = qobject_cast<QTabBar*>(w)) {
    for (int i = 0; i < bar->count(); ++i) {
      const QSize need = bar->fontMetrics().size(Qt::TextShowMnemonic, bar->tabText(i));
      if (need.boundedTo(bar->tabRect(i).size()) != need) return "tab " + bar->tabText(i) + " cut";
    }
    return {};
  }
  if (auto* menu = qobject_cast<QMenuBar*>(w))
    return menu->height() >= menu->sizeHint().height() ? QString() : "menu bar cut";
  return {};
}

void CollectMisfits(QWidget* window, QWidget* parent, QStringList& problems) {
  std::vector<QWidget*> controls;
  for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow() || !child->isVisible()) continue;
    const bool atomic = IsAtomicControl(child);
    if (atomic || IsCompositeControl(child)) {
      controls.push_back(child);
      const QRect inWindow(child->mapTo(window, QPoint(0, 0)), child->size());
      if (!window->rect().contains(inWindow))
        problems << Name(child) + " reaches out of its window";
      const QString why = TextMisfit(child);
      if (!why.isEmpty()) problems << Name(child) + ": " + why;
    }
    if (!atomic) CollectMisfits(window, child, problems);
  }
  for (std::size_t i = 0; i < controls.size(); ++i)
    for (std::size_t j = i + 1; j < controls.size(); ++j)
      if (controls[i]->geometry().intersects(controls[j]->geometry()))
        problems << Name(controls[i]) + " overlaps " + Name(controls[j]);
}

// What a shown window does wrong: text larger than its control, a control
// out of the window, two controls of one parent over each other.
QStringList Misfits(QWidget* window) {
  QStringList problems;
  CollectMisfits(window, window, problems);
  if (problems.isEmpty() && window->findChildren<QAbstractButton*>().isEmpty() &&
      window->findChildren<QLabel*>().isEmpty())
    problems << Name(window) + " has no controls to check";
  return problems;
}

void SetDesktopPoints(double points) {
  QFont font = QApplication::font();
  font.setPointSizeF(points);
  QApplication::setFont(font);
}

int PixelsOf(const QWidget* w) {
  return QFontInfo(w->font()).pixelSize();
}

void CtrlWheel(QWidget* target, int delta) {
  const QPointF at(target->width() / 2.0, target->height() / 2.0);
  QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &wheel);
}

}  // namespace

class TextSizeTest : public QObject {
  Q_OBJECT
 private:
  test::TMainWindowFixture Main;
  QFont DesktopFont;

  TfmMainForm& F() { return *Main; }
  QLineEdit* CommandLine() { return Main.CommandBox()->lineEdit(); }
  int HistoryPixels() { return PixelsOf(Main.HistoryView()); }
  int WindowPixels() { return PixelsOf(&F()); }

  template <class TWindow>
  void ExpectFits(TWindow& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList problems = Misfits(&window);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
  }

 private slots:
  void initTestCase() {
    QApplication::setApplicationName("Kovira");
    DesktopFont = QApplication::font();
  }
  void cleanup() {
    Main.Close();
    QApplication::setFont(DesktopFont);
  }

  void scaleFollowsOnlyALargerDesktopFont_data() {
    QTest::addColumn<double>("desktopPixels");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<QRect>("okButton");  // designed at 505, 267, 30 x 21
    QTest::newRow("8 pt") << 10.67 << 11 << QRect(505, 267, 30, 21);
    QTest::newRow("10 pt, the usual at most") << 13.33 << 11 << QRect(505, 267, 30, 21);
    QTest::newRow("just above") << 13.4 << 13 << QRect(597, 316, 35, 24);
    QTest::newRow("16 pt") << 21.33 << 21 << QRect(964, 510, 57, 40);
    QTest::newRow("22 px") << 22.0 << 22 << QRect(1010, 534, 60, 42);
  }
  void scaleFollowsOnlyALargerDesktopFont() {
    QFETCH(double, desktopPixels);
    QFETCH(int, fontPixels);
    QFETCH(QRect, okButton);
    const TUiScale scale(desktopPixels);
    QCOMPARE(scale.FontPixels(), fontPixels);
    QCOMPARE(scale.Font().pixelSize(), fontPixels);
    QCOMPARE(scale.Rect(505, 267, 30, 21), okButton);
    // Neighbours designed edge to edge stay so after rounding.
    for (int left = 0; left < 60; ++left)
      QCOMPARE(scale.Rect(left, 0, 7, 7).right() + 1, scale.Rect(left + 7, 0, 7, 7).left());
  }

  // At the usual desktop fonts every window has its described size and
  // places, and the text is 11 pixels.
  void usualFontKeepsTheDescribedGeometry_data() {
    QTest::addColumn<double>("points");
    QTest::newRow("9 pt") << 9.0;
    QTest::newRow("10 pt") << 10.0;
  }
  void usualFontKeepsTheDescribedGeometry() {
    QFETCH(double, points);
    SetDesktopPoints(points);
    Main.Open(test::TMainWindowFixture::TShow::Exposed);
    QCOMPARE(WindowPixels(), 11);
    QCOMPARE(HistoryPixels(), 11);
    const QSize frame = F().size() - F().centralWidget()->size();
    F().resize(QSize(535, 307) + frame);
    QTRY_COMPARE(F().centralWidget()->size(), QSize(535, 307));
    QCOMPARE(Main.HistoryView()->geometry(), QRect(0, 0, 535, 247));
    QCOMPARE(Main.CommandLabel()->pos(), QPoint(0, 252));
    QCOMPARE(Main.CommandLabel()->height(), 13);
    QCOMPARE(Main.CommandBox()->geometry(), QRect(0, 267, 505, 21));
    QCOMPARE(Main.OkButton()->geometry(), QRect(505, 267, 30, 21));
    QCOMPARE(Main.StatusBar()->geometry(), QRect(0, 288, 535, 19));

    TfmHelpForm help;
    QCOMPARE(help.size(), QSize(401, 350));
    QCOMPARE(help.mmHelp->geometry(), QRect(0, 0, 401, 313));
    QCOMPARE(help.btOk->geometry(), QRect(320, 320, 75, 25));
    TfmAbout about(nullptr);
    QCOMPARE(about.size(), QSize(272, 269));
    QCOMPARE(about.Image1->pixmap().size(), QSize(272, 81));
    QCOMPARE(about.Label11->pos(), QPoint(8, 88));
    QCOMPARE(about.Label1->geometry(), QRect(160, 198, 97, 33));
    QCOMPARE(about.btOk->geometry(), QRect(192, 240, 75, 25));
    TfmExplainForm explain;
    explain.SetExplanation({"IS TOM A CAT?"});
    QCOMPARE(explain.size(), QSize(361, 201));
    QCOMPARE(explain.btOk->geometry(), QRect(282, 172, 75, 25));
    TfmNetInfoForm* info = F().fmNetInfoForm();
    info->show();
    QCOMPARE(info->size(), QSize(361, 333));
    QCOMPARE(info->btSave->geometry(), QRect(196, 304, 75, 25));
    QCOMPARE(info->btClose->geometry(), QRect(282, 304, 75, 25));
    QCOMPARE(PixelsOf(info->mmNetInfo), 11);
    info->done(0);
    // The dialogs measure their units on the font they show.
    TMsgDlgForm message("Text", mkError, {dbOK}, 0, -1, -1, nullptr);
    QCOMPARE(PixelsOf(&message), 11);
  }

  // Nothing is cut or covered in any window, at the usual font and at
  // larger ones (and again at a scale factor of 2 in the second run).
  void everyWindowFits_data() {
    QTest::addColumn<double>("points");
    QTest::newRow("9 pt") << 9.0;
    QTest::newRow("11 pt") << 11.0;
    QTest::newRow("16 pt") << 16.0;
    QTest::newRow("24 pt") << 24.0;
  }
  void everyWindowFits() {
    QFETCH(double, points);
    SetDesktopPoints(points);
    const TUiScale scale = WindowScale();
    Main.Open(test::TMainWindowFixture::TShow::Exposed);
    F().SetStatusText("Author: Teacher of the class");
    // As designed where the screen has room; else smaller, whole on the
    // screen where its least size lets it be.
    const QSize designed = scale.Size(535, 307);
    const QRect screen = F().screen()->availableGeometry();
    const QSize around = F().frameGeometry().size() - F().centralWidget()->size();
    const QSize room = screen.size() - around;
    const QSize least = F().centralWidget()->minimumSize();
    if (designed.boundedTo(room) == designed) {
      QTRY_COMPARE(F().centralWidget()->size(), designed);
    } else {
      const QSize client = F().centralWidget()->size();
      QVERIFY(client.boundedTo(designed) == client);
      if (least.boundedTo(room) == least) QVERIFY(screen.contains(F().frameGeometry()));
    }
    QCOMPARE(WindowPixels(), scale.FontPixels());
    // The text follows a desktop font larger than the usual.
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    QCOMPARE(WindowPixels(), points <= 10 ? 11 : qRound(points * dpi / 72));
    ExpectFits(F());

    TMsgDlgForm question("Network has changed\rSave before exit.", mkConfirmation,
                         {dbYes, dbNo, dbCancel}, 0, -1, -1, &F());
    ExpectFits(question);
    TMsgDlgForm custom("Kovira", mkCustom, {dbOK, dbAbort, dbRetry, dbIgnore}, 0, -1, -1, &F());
    ExpectFits(custom);
    TInputBoxForm one("Set title", {"Title:"}, {"Animals"}, &F());
    ExpectFits(one);
    TInputBoxForm two("File information", {"Title:", "Author:"}, {"Animals", "Teacher"}, &F());
    ExpectFits(two);

    TfmHelpForm help;
    ExpectFits(help);
    TfmAbout about(&F());
    ExpectFits(about);
    TfmExplainForm explain;
    explain.SetExplanation({"IS TOM A CAT?", "YES: TOM is an instance of CAT."});
    ExpectFits(explain);

    Main.Type("TOM IS A CAT.");
    TfmNetInfoForm& info = *F().fmNetInfoForm();
    ExpectFits(info);
    info.tcNetInfo->setCurrentWidget(info.pnPicture);
    QVERIFY2(Misfits(&info).isEmpty(), qPrintable(Misfits(&info).join("\n")));
    info.done(0);
  }

  // Ctrl++ and Ctrl+= typed in the command line make the history larger,
  // Ctrl+- smaller, Ctrl+0 normal; so does Ctrl+wheel over the history. The
  // command line keeps its text, and is back at its size with Ctrl+0.
  void zoomKeysAndWheelSizeTheHistory() {
    Main.Open(test::TMainWindowFixture::TShow::Active);
    const int normal = HistoryPixels();
    QCOMPARE(normal, WindowScale().FontPixels());
    QTest::keyClicks(CommandLine(), "TOM");
    QTest::keyClick(CommandLine(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(HistoryPixels(), qRound(normal * 1.1));
    QTest::keyClick(CommandLine(), Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(HistoryPixels(), qRound(normal * 1.25));
    QTest::keyClick(CommandLine(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(HistoryPixels(), qRound(normal * 1.1));
    QTest::keyClick(CommandLine(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(HistoryPixels(), normal);
    QCOMPARE(CommandLine()->text(), QString("TOM"));
    QCOMPARE(PixelsOf(CommandLine()), normal);

    CtrlWheel(Main.HistoryView()->viewport(), 120);
    QCOMPARE(HistoryPixels(), qRound(normal * 1.1));
    CtrlWheel(Main.HistoryView()->viewport(), 60);  // half a notch: not yet
    QCOMPARE(HistoryPixels(), qRound(normal * 1.1));
    CtrlWheel(Main.HistoryView()->viewport(), 60);
    QCOMPARE(HistoryPixels(), qRound(normal * 1.25));
    CtrlWheel(Main.HistoryView()->viewport(), -240);
    QCOMPARE(HistoryPixels(), normal);
    // The history itself may have the focus, and the keys work there too,
    // the keypad's plus among them.
    Main.HistoryView()->setFocus();
    QTest::keyClick(Main.HistoryView(), Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(HistoryPixels(), qRound(normal * 1.1));
  }

  // The command line (its field and the list of earlier commands) zooms
  // with the history, step for step, by the keys and the wheel alike; the
  // row grows so that nothing is clipped or covered, the OK button beside
  // it; and a new window starts as large as it was left.
  void zoomSizesTheCommandLineWithTheHistory() {
    Main.Open(test::TMainWindowFixture::TShow::Active);
    QComboBox* box = Main.CommandBox();
    const int normal = HistoryPixels();
    const int normalRow = box->height();
    QCOMPARE(PixelsOf(CommandLine()), normal);
    QTest::keyClicks(CommandLine(), "TOM");
    struct TStep {
      std::function<void()> Do;
      double Factor;
    };
    const std::vector<TStep> steps = {
        {[&] { QTest::keyClick(CommandLine(), Qt::Key_Plus, Qt::ControlModifier); }, 1.1},
        {[&] { CtrlWheel(Main.HistoryView()->viewport(), 120); }, 1.25},
        {[&] {
           for (int i = 0; i < 20; ++i)
             QTest::keyClick(CommandLine(), Qt::Key_Plus, Qt::ControlModifier);
         },
         4.0},
        {[&] { QTest::keyClick(CommandLine(), Qt::Key_Minus, Qt::ControlModifier); }, 3.0},
        {[&] { QTest::keyClick(CommandLine(), Qt::Key_0, Qt::ControlModifier); }, 1.0},
        {[&] {
           for (int i = 0; i < 7; ++i)
             QTest::keyClick(CommandLine(), Qt::Key_Plus, Qt::ControlModifier);
         },
         3.0},
    };
    for (const TStep& step : steps) {
      step.Do();
      const int pixels = qRound(normal * step.Factor);
      QCOMPARE(HistoryPixels(), pixels);
      QCOMPARE(PixelsOf(CommandLine()), pixels);
      QCOMPARE(PixelsOf(box), pixels);
      QCOMPARE(PixelsOf(box->view()), pixels);
      // The field is as high as a line of its letters: none is cut off.
      QVERIFY(CommandLine()->height() >= CommandLine()->fontMetrics().height());
      QCOMPARE(Main.OkButton()->height(), box->height());
      if (step.Factor > 1.5) QVERIFY(box->height() > normalRow);
      if (step.Factor == 1.0) QCOMPARE(box->height(), normalRow);
      QVERIFY2(Misfits(&F()).isEmpty(), qPrintable(Misfits(&F()).join("\n")));
      QCOMPARE(CommandLine()->text(), QString("TOM"));
    }
    // The list of earlier commands opens in the larger letters.
    box->showPopup();
    QTRY_VERIFY(box->view()->isVisible());
    QCOMPARE(PixelsOf(box->view()), qRound(normal * 3.0));
    box->hidePopup();
    Main.NewWindow(test::TMainWindowFixture::TShow::Active);
    QCOMPARE(PixelsOf(Main.CommandBox()), qRound(normal * 3.0));
    QCOMPARE(PixelsOf(Main.CommandBox()->view()), qRound(normal * 3.0));
    QVERIFY(Main.CommandBox()->height() > normalRow);
    QVERIFY2(Misfits(&F()).isEmpty(), qPrintable(Misfits(&F()).join("\n")));
  }

  // The newest answer stays in view when the history grows.
  void zoomKeepsTheNewestLineInView() {
    Main.Open(test::TMainWindowFixture::TShow::Active);
    for (int i = 0; i < 30; ++i) Main.Type("TOM IS A CAT.");
    QScrollBar* bar = Main.HistoryView()->verticalScrollBar();
    QCOMPARE(bar->value(), bar->maximum());
    const int before = bar->maximum();
    for (int i = 0; i < 3; ++i) QTest::keyClick(CommandLine(), Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(bar->maximum() > before);
    QCOMPARE(bar->value(), bar->maximum());
  }

  // The size is kept: a new window starts with it. Steps end at 70% and 400%
  // however often the keys are pressed or whatever the settings file holds.
  void zoomIsRememberedAndBounded() {
    Main.Open(test::TMainWindowFixture::TShow::Active);
    const int normal = HistoryPixels();
    for (int i = 0; i < 3; ++i) QTest::keyClick(CommandLine(), Qt::Key_Plus, Qt::ControlModifier);
    const int zoomed = HistoryPixels();
    QCOMPARE(zoomed, qRound(normal * 1.5));
    Main.NewWindow(test::TMainWindowFixture::TShow::Active);
    QCOMPARE(HistoryPixels(), zoomed);
    QCOMPARE(WindowPixels(), normal);

    for (int i = 0; i < 20; ++i) QTest::keyClick(CommandLine(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(HistoryPixels(), normal * 4);
    for (int i = 0; i < 30; ++i) CtrlWheel(Main.HistoryView()->viewport(), -120);
    QCOMPARE(HistoryPixels(), qRound(normal * 0.7));

    struct TKept {
      QVariant Stored;
      double Factor;
    };
    for (const TKept& kept :
         {TKept{100000, 4.0}, TKept{-5, 0.7}, TKept{std::numeric_limits<int>::min(), 0.7},
          TKept{"big", 1.0}, TKept{140, 1.5}}) {
      WriteSetting("Zoom/history", kept.Stored);
      Main.NewWindow(test::TMainWindowFixture::TShow::Hidden);
      QCOMPARE(HistoryPixels(), qRound(normal * kept.Factor));
    }
  }

  // Ctrl+Z and Ctrl+Shift+Z in the command line still take back typing, and
  // then the network, with the zoom keys in between.
  void zoomLeavesUndoToTheCommandLine() {
    Main.Open(test::TMainWindowFixture::TShow::Active);
    Main.Type("TOM IS A CAT.");
    QTest::keyClicks(CommandLine(), "T");
    QTest::keyClick(CommandLine(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(CommandLine(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(CommandLine()->text(), QString());
    QTest::keyClick(CommandLine(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(CommandLine(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(CommandLine()->text(), QString("T"));
    QCOMPARE(F().Session().Network().NodeCount(), 2);
    QTest::keyClick(CommandLine(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(CommandLine(), Qt::Key_0, Qt::ControlModifier);
    QTest::keyClick(CommandLine(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(F().Session().Network().NodeCount(), 0);
    QCOMPARE(HistoryPixels(), WindowPixels());
  }

  // The listing, the help text and the explanation zoom each on its own,
  // from wherever the focus is in their window; the listing's keys rest
  // while the picture is shown, whose own zoom they then drive.
  void eachTextZoomsOnItsOwn() {
    Main.Open(test::TMainWindowFixture::TShow::Active);
    const int normal = HistoryPixels();
    struct TText {
      QWidget* Window;
      QPlainTextEdit* Text;
    };
    TfmNetInfoForm& info = *F().fmNetInfoForm();
    TfmHelpForm help;
    TfmExplainForm explain;
    explain.SetExplanation({"IS TOM A CAT?"});
    for (const TText& text : {TText{&info, info.mmNetInfo}, TText{&help, help.mmHelp},
                              TText{&explain, explain.mmExplain}}) {
      text.Window->show();
      text.Window->activateWindow();
      QTRY_COMPARE(QApplication::activeWindow(), text.Window);
      QWidget* focus = test::FocusIn(text.Window);
      QTest::keyClick(focus, Qt::Key_Plus, Qt::ControlModifier);
      QCOMPARE(PixelsOf(text.Text), qRound(normal * 1.1));
      CtrlWheel(text.Text->viewport(), 120);
      QCOMPARE(PixelsOf(text.Text), qRound(normal * 1.25));
      QCOMPARE(HistoryPixels(), normal);
      text.Window->hide();
    }
    // Each was kept under its own name.
    TfmHelpForm again;
    QCOMPARE(PixelsOf(again.mmHelp), qRound(normal * 1.25));
    QCOMPARE(ReadSetting("Zoom/listing", 0).toInt(), 125);
    QCOMPARE(ReadSetting("Zoom/explain", 0).toInt(), 125);

    info.show();
    info.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &info);
    info.tcNetInfo->setCurrentWidget(info.pnPicture);
    const int listing = PixelsOf(info.mmNetInfo);
    QTest::keyClick(test::FocusIn(&info), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(PixelsOf(info.mmNetInfo), listing);
    info.done(0);
  }
};

QTEST_MAIN(TextSizeTest)
#include "text_size_test.moc"
