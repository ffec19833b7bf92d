#pragma once
// The lines the user has sent from the command line, walked with Up and Down
// as a shell walks its history: newest first, the half-typed line kept aside
// while walking and given back when the walk comes down past the newest line.
// A line equal to the one sent just before it is kept once (consecutive
// duplicates are dropped, as a shell's "ignoredups" does).

#include <QString>
#include <QStringList>
#include <optional>

namespace kovira {

class TCommandRecall {
 public:
  // A line sent; an empty one is not kept. Ends any walk.
  void Add(const QString& line);
  // Forgets every line and any walk.
  void Clear();

  // Up: the next older line. current is the command line's text, kept aside
  // when the walk starts from the bottom. Nothing when there is no older line.
  std::optional<QString> Older(const QString& current);
  // Down: the next newer line, or the kept-aside text when coming down past
  // the newest line. Nothing when not walking.
  std::optional<QString> Newer();

  const QStringList& Lines() const { return Sent; }  // oldest first
  bool Walking() const { return Position < Sent.size(); }

 private:
  QStringList Sent;
  qsizetype Position = 0;  // Sent.size() at the bottom, below the newest line
  QString Draft;           // the text the walk started from
};

}  // namespace kovira
