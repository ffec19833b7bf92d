#include "gui/dialogs/help_form.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "gui/common/text_bridge.h"
#include "gui/common/text_zoom.h"
#include "gui/common/user_settings.h"
#include "gui/common/window_frame.h"

namespace kovira {

namespace {

constexpr const char* kLanguageKey = "Help/language";
constexpr int kHeight = 350;       // the window's designed height
constexpr int kLeastHeight = 150;  // the lowest a low screen makes it

QPushButton* LanguageButton(const QString& caption, const char* name, const TUiScale& scale,
                            int left, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(scale.Rect(left, 320, 75, 25));
  button->setCheckable(true);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

THelpLanguage HelpLanguageForLocale(const QLocale& locale) {
  QStringList languages = locale.uiLanguages();
  languages << QLocale::languageToCode(locale.language());
  for (const QString& language : languages) {
    const QString code = language.section('-', 0, 0).section('_', 0, 0).toLower();
    if (code == "hu") return THelpLanguage::Hungarian;
    if (code == "en") return THelpLanguage::English;
  }
  return THelpLanguage::English;
}

THelpLanguage ChosenHelpLanguage() {
  const QString code = ReadSetting(kLanguageKey, QString()).toString();
  const std::optional<THelpLanguage> chosen = HelpLanguageFromCode(code.toStdString());
  return chosen ? *chosen : HelpLanguageForLocale(QLocale::system());
}

TfmHelpForm::TfmHelpForm(TPlacementAnchor anchor)
    : QDialog(nullptr, kOwnWindowWithoutButtons), Anchor(std::move(anchor)), Scale(WindowScale()) {
  setObjectName("fmHelpForm");
  const TUiScale& scale = Scale;
  PrepareFixedWindow(this, "Help", scale, 401, kHeight);
  setMinimumHeight(scale.Px(kLeastHeight));

  btOk = new QPushButton("&Close", this);
  btOk->setObjectName("btOk");
  btOk->setGeometry(scale.Rect(320, 320, 75, 25));
  // Not a default button, not even one that becomes the default while it has
  // the focus (a dialog would keep it so): Enter from the help text does
  // nothing, and keyPressEvent lets Enter press the button that has the focus.
  btOk->setAutoDefault(false);
  btOk->setDefault(false);
  connect(btOk, &QPushButton::clicked, this, &TfmHelpForm::btOkClick);

  mmHelp = new QPlainTextEdit(this);
  mmHelp->setObjectName("mmHelp");
  mmHelp->setAccessibleName("Help text");
  mmHelp->setGeometry(scale.Rect(0, 0, 401, 313));
  mmHelp->setReadOnly(true);
  mmHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  mmHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette face = mmHelp->palette();
  face.setColor(QPalette::Base, face.color(QPalette::Button));
  mmHelp->setPalette(face);

  btHungarian = LanguageButton("&Magyar", "btHungarian", scale, 6, this);
  btEnglish = LanguageButton("&English", "btEnglish", scale, 86, this);
  auto* languages = new QButtonGroup(this);
  languages->addButton(btHungarian);
  languages->addButton(btEnglish);
  connect(btHungarian, &QPushButton::clicked, this,
          [this] { ChooseLanguage(THelpLanguage::Hungarian); });
  connect(btEnglish, &QPushButton::clicked, this,
          [this] { ChooseLanguage(THelpLanguage::English); });
  ShowLanguage(ChosenHelpLanguage());
  new TTextZoom(mmHelp, "Zoom/help");

  setTabOrder(btOk, mmHelp);
  setTabOrder(mmHelp, btHungarian);
  setTabOrder(btHungarian, btEnglish);
  PlaceControls();
}

// As designed at the designed height; lower, the text is lower and the
// buttons keep their distance from the foot.
void TfmHelpForm::PlaceControls() {
  const int shortBy = Scale.Px(kHeight) - height();
  mmHelp->setGeometry(Scale.Rect(0, 0, 401, 313).adjusted(0, 0, 0, -shortBy));
  for (QPushButton* button : {btOk, btHungarian, btEnglish})
    button->move(button->x(), Scale.Px(320) - shortBy);
}

void TfmHelpForm::resizeEvent(QResizeEvent* event) {
  PlaceControls();
  QDialog::resizeEvent(event);
}

void TfmHelpForm::ShowLanguage(THelpLanguage language) {
  (language == THelpLanguage::English ? btEnglish : btHungarian)->setChecked(true);
  if (language == Shown && !mmHelp->document()->isEmpty()) return;
  Shown = language;
  QStringList lines;
  for (std::string_view line : HelpTextLines(language)) lines << Utf8Text(line);
  mmHelp->setPlainText(lines.join('\n'));
}

void TfmHelpForm::ChooseLanguage(THelpLanguage language) {
  ShowLanguage(language);
  WriteSetting(kLanguageKey, QString::fromLatin1(HelpLanguageCode(language)));
}

void TfmHelpForm::ShowHelp(bool modal) {
  if (modal) {
    // HELP. while the window is open beside the main window: it is shown
    // again, modal this time, until it is closed.
    if (isVisible()) hide();
    setWindowModality(Qt::ApplicationModal);
    btOk->setFocus();
    exec();
    setWindowModality(Qt::NonModal);
    return;
  }
  if (!isVisible()) {
    setWindowModality(Qt::NonModal);
    btOk->setFocus();
    show();
  }
  raise();
  activateWindow();
}

void TfmHelpForm::btOkClick() {
  done(QDialog::Accepted);
}

void TfmHelpForm::showEvent(QShowEvent* event) {
  // At every showing: the language last chosen (perhaps in another run of
  // the program), and beside the main window wherever that is now.
  ShowLanguage(ChosenHelpLanguage());
  PlaceBeside(this, Anchor);
  QDialog::showEvent(event);
}

void TfmHelpForm::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The button that has the focus: Close, or a language.
      for (QPushButton* button : {btOk, btHungarian, btEnglish})
        if (button->hasFocus()) button->click();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

}  // namespace kovira
