#pragma once
// A program called dot, written as a shell script into a scratch folder, and
// the search path pointed at such a folder for the length of one test.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace kovira::test {

// Writes FOLDER/dot, an executable with this shell text, and returns FOLDER
// (empty when it could not be written).
inline QString WriteFakeDot(const QString& folder, const QByteArray& script) {
  QDir().mkpath(folder);
  QFile dot(folder + "/dot");
  if (!dot.open(QIODevice::WriteOnly)) return {};
  dot.write("#!/bin/sh\n" + script + "\n");
  dot.close();
  dot.setPermissions(dot.permissions() | QFileDevice::ExeOwner);
  return folder;
}

class TPathOverride {
 public:
  explicit TPathOverride(const QByteArray& path) : Old(qgetenv("PATH")) { qputenv("PATH", path); }
  ~TPathOverride() { qputenv("PATH", Old); }
  TPathOverride(const TPathOverride&) = delete;
  TPathOverride& operator=(const TPathOverride&) = delete;

 private:
  QByteArray Old;
};

}  // namespace kovira::test
