#pragma once
// Which documentation the game's links open: the pages installed beside the program, else (run
// from its build tree) the source tree's, else the home page. Decided when a link is followed,
// from what lies on the disk, so that a build holds no folder it was built in.
#include <QString>
#include <QUrl>

namespace zi::shell {

struct DocumentationPlaces {
  QString programFolder;         // where the running program lies
  QString installedFromProgram;  // the installed documentation's folder, relative to the program's
  QString homePage;              // the address when no documentation lies on the disk
};

// The build tree names its source folder in a file of this name at its top, beside no
// installed program: the program looks for it in its own folder and the few above.
inline constexpr char kSourceFolderNote[] = "zembaron-source-folder";

// The page to open: an existing index.html (or README.md of a source tree), else the home page.
QUrl DocumentationPage(const DocumentationPlaces& places);

// The running program's places, from the build's settings.
DocumentationPlaces ThisProgramsDocumentation();

}  // namespace zi::shell
