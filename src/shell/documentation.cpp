#include "shell/documentation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zi::shell {
namespace {

// A build tree's program lies in a folder or two below the tree's top.
constexpr int kFoldersUp = 3;
constexpr qint64 kNoteLimit = 4096;

QUrl ExistingPage(const QString& path) {
  const QFileInfo page(path);
  return page.isFile() ? QUrl::fromLocalFile(page.absoluteFilePath()) : QUrl();
}

QUrl InstalledPage(const DocumentationPlaces& places) {
  if (places.programFolder.isEmpty() || places.installedFromProgram.isEmpty()) return {};
  return ExistingPage(QDir(places.programFolder).filePath(places.installedFromProgram + QStringLiteral("/index.html")));
}

// The source folder named by the build tree's note, when the program lies in that tree.
QString SourceFolder(const QString& programFolder) {
  if (programFolder.isEmpty()) return {};
  QDir folder(programFolder);
  for (int up = 0; up <= kFoldersUp; ++up) {
    const QFileInfo note(folder.filePath(QString::fromLatin1(kSourceFolderNote)));
    // Only a small plain file: anything else in its place is not the build's.
    if (note.isFile() && note.size() <= kNoteLimit) {
      QFile file(note.filePath());
      if (!file.open(QIODevice::ReadOnly)) return {};
      const QString named = QString::fromUtf8(file.read(kNoteLimit)).trimmed();
      return QDir::isAbsolutePath(named) ? named : QString();
    }
    if (!folder.cdUp()) break;
  }
  return {};
}

QUrl SourcePage(const DocumentationPlaces& places) {
  const QString source = SourceFolder(places.programFolder);
  if (source.isEmpty()) return {};
  const QUrl page = ExistingPage(QDir(source).filePath(QStringLiteral("doc/index.html")));
  return page.isEmpty() ? ExistingPage(QDir(source).filePath(QStringLiteral("README.md"))) : page;
}

}  // namespace

QUrl DocumentationPage(const DocumentationPlaces& places) {
  for (const QUrl& page : {InstalledPage(places), SourcePage(places)}) {
    if (!page.isEmpty()) return page;
  }
  return QUrl(places.homePage);
}

DocumentationPlaces ThisProgramsDocumentation() {
  return {QCoreApplication::applicationDirPath(), QStringLiteral(ZEMBARON_DOC_FROM_PROGRAM),
          QStringLiteral(ZEMBARON_HOME_PAGE)};
}

}  // namespace zi::shell
