#pragma once
// The network files opened or saved last, newest first, kept between runs in
// the user's settings. Every change reads the kept list first, so that two
// programs running at once do not drop each other's files.

#include <QString>
#include <QStringList>

namespace kovira {

class TRecentNetworks {
 public:
  static constexpr int kLimit = 8;

  // Newest first; each file once, at most kLimit.
  QStringList Files() const;
  // Puts the file first (moving it there when listed); the oldest drops off.
  void Add(const QString& path);
  void Remove(const QString& path);
  void Clear();

 private:
  void Store(const QStringList& files) const;
};

}  // namespace kovira
