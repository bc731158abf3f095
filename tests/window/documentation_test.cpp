// Which documentation the game's links open, from what lies on the disk around the program:
// the installed pages beside it, else its build tree's source folder's, else the home page.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "shell/documentation.h"

using zi::shell::DocumentationPage;
using zi::shell::DocumentationPlaces;

namespace {

const QString kHome = QStringLiteral("https://zembaron.org/");

bool Write(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

}  // namespace

class DocumentationTest : public QObject {
  Q_OBJECT
 private slots:
  void theLinkOpensDocumentationThatExists_data();
  void theLinkOpensDocumentationThatExists();
  void theRunningProgramsPlacesHoldNoBuildFolder();
};

// Each row lays out a tree: files (path, text; "@SRC" in a text is the source folder's path),
// a folder for the note instead of a file when `noteIsFolder`, and the program's folder.
void DocumentationTest::theLinkOpensDocumentationThatExists_data() {
  QTest::addColumn<QStringList>("files");
  QTest::addColumn<QString>("program");
  QTest::addColumn<QString>("expected");  // a path in the tree, or the home page
  const QString note = QString::fromLatin1(zi::shell::kSourceFolderNote);
  const QString index = QStringLiteral("usr/share/doc/zembaron/index.html");
  QTest::newRow("installed") << QStringList{index, QStringLiteral("usr/games/zembaron")}
                             << "usr/games" << index;
  QTest::newRow("installed, though built in a tree that names its source")
      << QStringList{index, "usr/" + note + "=@SRC", QStringLiteral("src/doc/index.html")} << "usr/games" << index;
  QTest::newRow("build tree: the source's doc/index.html")
      << QStringList{"build/default/" + note + "=@SRC", QStringLiteral("src/doc/index.html"), QStringLiteral("src/README.md")}
      << "build/default/tests/window" << "src/doc/index.html";
  QTest::newRow("build tree: the source's README when it has no doc")
      << QStringList{"build/default/" + note + "=@SRC", QStringLiteral("src/README.md")} << "build/default/src"
      << "src/README.md";
  QTest::newRow("build tree whose source has gone")
      << QStringList{"build/default/" + note + "=@SRC/gone"} << "build/default/src" << kHome;
  QTest::newRow("a note naming a relative folder")
      << QStringList{"build/" + note + "=src", QStringLiteral("build/src/doc/index.html")} << "build" << kHome;
  QTest::newRow("a note out of reach above the program")
      << QStringList{note + "=@SRC", QStringLiteral("src/doc/index.html")} << "a/b/c/d/e" << kHome;
  QTest::newRow("a note too long to be the build's")
      << QStringList{"build/" + note + "=@SRC" + QString(5000, QLatin1Char(' ')), QStringLiteral("src/doc/index.html")}
      << "build" << kHome;
  QTest::newRow("nothing on the disk") << QStringList{} << "usr/local/bin" << kHome;
}

void DocumentationTest::theLinkOpensDocumentationThatExists() {
  QFETCH(QStringList, files);
  QFETCH(QString, program);
  QFETCH(QString, expected);
  QTemporaryDir tree;
  QVERIFY(tree.isValid());
  const QDir root(tree.path());
  for (const QString& entry : files) {
    const QString path = entry.section(QLatin1Char('='), 0, 0);
    QString text = entry.section(QLatin1Char('='), 1);
    text.replace(QStringLiteral("@SRC"), root.filePath(QStringLiteral("src")));
    QVERIFY(Write(root.filePath(path), text.toUtf8()));
  }
  QVERIFY(root.mkpath(program));
  const DocumentationPlaces places{root.filePath(program), QStringLiteral("../share/doc/zembaron"), kHome};
  const QUrl page = DocumentationPage(places);
  if (expected == kHome) {
    QCOMPARE(page, QUrl(kHome));
  } else {
    QCOMPARE(page, QUrl::fromLocalFile(root.filePath(expected)));
  }
}

void DocumentationTest::theRunningProgramsPlacesHoldNoBuildFolder() {
  const DocumentationPlaces places = zi::shell::ThisProgramsDocumentation();
  QVERIFY(QDir::isRelativePath(places.installedFromProgram));
  QVERIFY(places.homePage.startsWith(QStringLiteral("https://")));
  // This test runs in a build tree: its links open the source tree's documentation.
  const QUrl page = DocumentationPage(places);
  QVERIFY2(page.isLocalFile() && QFileInfo(page.toLocalFile()).isFile(), qPrintable(page.toString()));
}

QTEST_GUILESS_MAIN(DocumentationTest)
#include "documentation_test.moc"
