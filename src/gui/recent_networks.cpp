/*
 * Keeps the list in the user settings alone, with no copy in the object: Files cleans what it
 * reads, and Add and Remove change that cleaned list and store it whole.
 */
#include "gui/recent_networks.h"

#include "gui/common/user_settings.h"

namespace kovira {

namespace {

constexpr const char* kKey = "RecentNetworks/files";

}  // namespace

QStringList TRecentNetworks::Files() const {
  TUserSettings settings;
  // A settings file edited by hand may hold anything: keep what makes sense.
  QStringList files;
  for (const QString& file : settings.value(kKey).toStringList())
    if (!file.isEmpty() && !files.contains(file) && files.size() < kLimit) files << file;
  return files;
}

void TRecentNetworks::Add(const QString& path) {
  QStringList files = Files();
  // Removed before it is put in front, so a listed file moves up instead of pushing another one
  // off the end.
  files.removeAll(path);
  files.prepend(path);
  Store(files.mid(0, kLimit));
}

void TRecentNetworks::Remove(const QString& path) {
  QStringList files = Files();
  if (files.removeAll(path) > 0) Store(files);
}

void TRecentNetworks::Clear() {
  Store({});
}

void TRecentNetworks::Store(const QStringList& files) const {
  TUserSettings settings;
  settings.setValue(kKey, files);
  settings.sync();
}

}  // namespace kovira
