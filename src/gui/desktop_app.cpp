#include "gui/desktop_app.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "core/session/session.h"
#include "core/storage/outside_file.h"
#include "gui/common/settings_file_check.h"
#include "gui/main_form.h"

namespace kovira {

int RunDesktop(int argc, char** argv, const TReadArguments& readArguments) {
  QApplication application(argc, argv);
  const TDesktopStart start = readArguments(argc, argv);
  if (!start.Valid) return 2;
  const std::optional<std::string>& fileName = start.FileName;
  // The name in the task bar and the caption of the error boxes. (A display
  // name would be appended to every window caption.)
  QApplication::setApplicationName(
      QString::fromUtf8(kProgramName.data(), static_cast<qsizetype>(kProgramName.size())));
  // The installed desktop entry's id: desktops find the icon through it.
  QGuiApplication::setDesktopFileName("org.kovira.Kovira");
  QApplication::setWindowIcon(QIcon::fromTheme("org.kovira.Kovira"));
  const TSettingsFileCheck settingsFileCheck;  // before anything reads a setting
  TfmMainForm fmMainForm;
  fmMainForm.show();
  if (fileName)
    QTimer::singleShot(0, &fmMainForm, [&fmMainForm, &fileName] {
      fmMainForm.Session().OpenFromOutside(OutsideFilePath(*fileName), false);
    });
  return QApplication::exec();
}

}  // namespace kovira
