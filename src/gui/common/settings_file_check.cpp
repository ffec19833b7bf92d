#include "gui/common/settings_file_check.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <cstdio>

namespace kovira {

namespace {

// Where a scope keeps kovira/kovira.ini, found through a name that has no
// file, so that nothing is opened on the way (QSettings reads its file as
// soon as it is made).
QString SettingsFileOf(QSettings::Scope scope) {
  const QString probe =
      QSettings(QSettings::IniFormat, scope, "kovira", "kovira-where-are-settings").fileName();
  return QFileInfo(probe).dir().filePath("kovira.ini");
}

// True when path names something that is there and is no plain file (a
// symbolic link counts as what it leads to).
bool IsThereButNoPlainFile(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

}  // namespace

TSettingsFileCheck::TSettingsFileCheck() {
  for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
    const QString file = SettingsFileOf(scope);
    if (!IsThereButNoPlainFile(file)) continue;
    Unusable << file;
    std::fprintf(stderr,
                 "kovira: the settings file %s is not a regular file; settings are kept for "
                 "this run only\n",
                 QFile::encodeName(file).constData());
    if (!RunOnly) RunOnly = std::make_unique<QTemporaryDir>();
    const QString folder = RunOnly->filePath(scope == QSettings::UserScope ? "user" : "system");
    QSettings::setPath(QSettings::IniFormat, scope, folder);
  }
}

}  // namespace kovira
