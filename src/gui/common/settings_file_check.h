#pragma once
// The settings file must be a plain file: reading a FIFO would stop the
// program before its window comes, and a device or a folder holds no
// settings. When the user's (or the system's) settings file is something
// else, the program says so on standard error and keeps its settings for this
// run only, in a folder of its own that goes when the program ends.

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace kovira {

class TSettingsFileCheck {
 public:
  // Checks the settings files of both scopes and, where one is no plain
  // file, points that scope at a folder of this run.
  TSettingsFileCheck();
  TSettingsFileCheck(const TSettingsFileCheck&) = delete;
  TSettingsFileCheck& operator=(const TSettingsFileCheck&) = delete;

  // The settings files set aside, for the caller (and tests) to see.
  const QStringList& SetAside() const { return Unusable; }

 private:
  QStringList Unusable;
  std::unique_ptr<QTemporaryDir> RunOnly;
};

}  // namespace kovira
