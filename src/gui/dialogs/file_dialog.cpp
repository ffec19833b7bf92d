#include "gui/dialogs/file_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "core/console.h"
#include "gui/common/text_bridge.h"
#include "gui/common/window_frame.h"
#include "gui/dialogs/dialog_seam.h"

namespace kovira {

namespace {

QStringList FiltersOf(const TFileDialogInfo& info) {
  QStringList filters;
  for (const TFileType& type : info.Types) filters << Utf8Text(type.Label);
  return filters;
}

// The patterns of a label such as "Text files (*.txt)"; "*" when it has none.
QString PatternsOf(const QString& label) {
  const qsizetype open = label.lastIndexOf('(');
  return open >= 0 && label.endsWith(')') ? label.mid(open + 1).chopped(1) : "*";
}

// The question Qt's own file dialog asks before replacing a file, in its
// words and so in its translations.
QString ReplaceQuestion(const QString& path) {
  return QCoreApplication::translate("QFileDialog",
                                     "%1 already exists.\nDo you want to replace it?")
      .arg(QFileInfo(path).fileName());
}

}  // namespace

QStringList QtNameFilters(const QStringList& labels) {
  QStringList filters;
  for (const QString& label : labels) {
    QString patterns = PatternsOf(label);
    if (patterns == QLatin1String("*.*")) patterns = "*";
    // The dialog shows what stands before the last parenthesis: the label.
    filters << label + " (" + patterns + ")";
  }
  return filters;
}

TFileDialogComponent::TFileDialogComponent(const QString& title, bool isOpen,
                                           const QStringList& filters, const QString& defaultExt,
                                           const QString& defaultName)
    : DialogTitle(title),
      IsOpen(isOpen),
      Filters(filters),
      DefaultExt(defaultExt),
      Name(defaultName) {}

TFileDialogComponent::TFileDialogComponent(const TFileDialogInfo& info)
    : TFileDialogComponent(Utf8Text(info.Title), info.IsOpen, FiltersOf(info),
                           Utf8Text(info.DefaultExt), Utf8Text(info.DefaultName)) {}

QString TFileDialogComponent::StartFolder() const {
  const QFileInfo last(Name);
  if (!Name.isEmpty() && last.isAbsolute()) return last.absolutePath();
  return InitialDir.isEmpty() ? QDir::currentPath() : InitialDir;
}

// ".svg" for "*.svg"; the default extension for "*.*", "*" or several patterns.
QString TFileDialogComponent::ExtensionOf(int filter) const {
  const QString patterns = PatternsOf(Filters.value(filter));
  const QString extension = patterns.startsWith("*.") ? patterns.mid(1) : QString();
  const bool single = extension.size() > 1 && !extension.contains('*') &&
                      !extension.contains('?') && !extension.contains(' ');
  return single ? extension : DefaultExt;
}

QString TFileDialogComponent::ResolveTypedName(const QString& typed) const {
  QString path = QFileInfo(typed).isAbsolute() ? typed : QDir(StartFolder()).filePath(typed);
  if (QFileInfo(path).suffix().isEmpty() && !path.endsWith('.')) path += ExtensionOf(Filter);
  return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool TFileDialogComponent::AsksToReplace(const QString& path) const {
  return !IsOpen && AskBeforeReplacing && QFileInfo::exists(path);
}

// The question of a name typed through the seam, answered there (Yes
// replaces) or shown as the dialog shows it: Yes or No, No the default.
bool TFileDialogComponent::ConfirmReplacing(const QString& path, TDialogSeam* seam,
                                            QWidget* parent) const {
  const QString question = ReplaceQuestion(path);
  return AnswerOrShow<TMsgResult>(
      seam, DialogTitle + ": " + question, [](TMsgResult answer) { return answer == drYes; },
      [&] {
        return QMessageBox::warning(parent, DialogTitle, question,
                                    QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::No) == QMessageBox::Yes;
      });
}

bool TFileDialogComponent::Execute(TDialogSeam* seam, QWidget* parent) {
  return AnswerOrShow<std::optional<QString>>(
      seam, "file: " + DialogTitle,
      [this, seam, parent](const std::optional<QString>& typed) {
        if (!typed || typed->isEmpty()) return false;
        const QString path = ResolveTypedName(*typed);
        // No to the question leaves the dialog open for another name.
        if (AsksToReplace(path) && !ConfirmReplacing(path, seam, parent))
          return Execute(seam, parent);
        Name = path;
        return true;
      },
      [this, parent] {
        QFileDialog dialog(parent);
        Prepare(dialog);
        FitSizeToScreen(&dialog);  // Qt places it on the screen, not its size
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
        Name = QDir::cleanPath(QFileInfo(dialog.selectedFiles().first()).absoluteFilePath());
        Filter = static_cast<int>(
            std::max<qsizetype>(0, QtNameFilters(Filters).indexOf(dialog.selectedNameFilter())));
        return true;
      });
}

void TFileDialogComponent::Prepare(QFileDialog& dialog) const {
  dialog.setWindowTitle(DialogTitle);
  dialog.setDirectory(StartFolder());
  dialog.setAcceptMode(IsOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(IsOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !AskBeforeReplacing);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  const QStringList filters = QtNameFilters(Filters);
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(filters.value(Filter));
  dialog.setDefaultSuffix(ExtensionOf(Filter).mid(1));
  // A name typed without an extension gets the one of the type chosen.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [this, &dialog, filters](const QString& filter) {
                     const auto index = static_cast<int>(filters.indexOf(filter));
                     dialog.setDefaultSuffix(ExtensionOf(index).mid(1));
                   });
  if (!Name.isEmpty()) dialog.selectFile(QFileInfo(Name).fileName());
}

}  // namespace kovira
