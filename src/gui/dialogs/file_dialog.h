#pragma once
// A file dialog that keeps its settings between showings, as a component of
// the window that owns it: it starts in its initial folder, offers the name
// and file type chosen last, and adds an extension to a name typed without
// one: the chosen file type's own (".png" for "*.png"), or the default
// extension for a type that names none (such as "*.*"). A save dialog asks
// before replacing an existing file, also when a test answers it.

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

namespace kovira {

struct TDialogSeam;
struct TFileDialogInfo;

// The filters a Qt file dialog takes for file type labels such as
// "All files (*.*)": each label is shown as it stands, and "*.*" matches every
// file, also one whose name has no dot.
QStringList QtNameFilters(const QStringList& labels);

class TFileDialogComponent {
 public:
  TFileDialogComponent(const QString& title, bool isOpen, const QStringList& filters,
                       const QString& defaultExt, const QString& defaultName);
  explicit TFileDialogComponent(const TFileDialogInfo& info);

  // Shows the dialog modally; true with FileName() the chosen full path.
  bool Execute(TDialogSeam* seam, QWidget* parent);
  // Gives a dialog this component's title, mode, file types, extension,
  // folder and the name and type chosen last.
  void Prepare(QFileDialog& dialog) const;

  const QString& Title() const { return DialogTitle; }
  const QString& FileName() const { return Name; }
  int FilterIndex() const { return Filter; }
  // The file type offered first at the next showing.
  void SelectFilter(int index) { Filter = index; }
  // A save dialog asks before replacing an existing file unless told not to.
  void SetAskBeforeReplacing(bool ask) { AskBeforeReplacing = ask; }
  void SetInitialDir(const QString& dir) { InitialDir = dir; }
  const QString& InitialDirectory() const { return InitialDir; }

  // The full path of a name typed into the dialog.
  QString ResolveTypedName(const QString& typed) const;

 private:
  QString StartFolder() const;
  QString ExtensionOf(int filter) const;
  bool AsksToReplace(const QString& path) const;
  bool ConfirmReplacing(const QString& path, TDialogSeam* seam, QWidget* parent) const;

  QString DialogTitle;
  bool IsOpen;
  QStringList Filters;  // "Label (pattern)"
  QString DefaultExt;   // with its dot
  QString Name;         // the default name, then the full path chosen last
  int Filter = 0;
  QString InitialDir;
  bool AskBeforeReplacing = true;
};

}  // namespace kovira
