#pragma once
// The desktop program's settings kept between runs: kovira/kovira.ini in the
// user's configuration folder, or wherever QSettings::setPath points the user
// scope, as tests do. Every value is read when needed and written at once, so
// that two programs running at once see each other's choices.

#include <QSettings>
#include <QVariant>

namespace kovira {

class TUserSettings : public QSettings {
 public:
  TUserSettings() : QSettings(QSettings::IniFormat, QSettings::UserScope, "kovira", "kovira") {}
};

// One value of the user's settings, written through at once.
inline QVariant ReadSetting(const char* key, const QVariant& otherwise) {
  return TUserSettings().value(key, otherwise);
}

inline void WriteSetting(const char* key, const QVariant& value) {
  TUserSettings settings;
  settings.setValue(key, value);
  settings.sync();
}

}  // namespace kovira
