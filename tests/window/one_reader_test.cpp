// The window and the text driver take and refuse the very same saved games, for the same
// reasons: each file of the table is opened in the window and run through the driver.
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>

#include "cli/driver.h"
#include "cli/script_reader.h"
#include "session/commands.h"
#include "window_game.h"

namespace {

const QByteArray kHeader = QByteArray(zi::kJournalHeader.data(), static_cast<qsizetype>(zi::kJournalHeader.size())) + "\n";
const QByteArray kMark = "\xEF\xBB\xBF";

// What the driver says of the file: empty when it plays it, else its error without "error: ".
QString DriverVerdict(const QString& path) {
  std::ostringstream out;
  std::ostringstream err;
  zi::cli::Driver driver(out, 7);
  const QByteArray name = path.toUtf8();
  zi::cli::InputFile file(name.constData());
  std::istream in(&file);
  const int status = driver.Run(in, err, false, /*savedGame=*/true);
  QString said = QString::fromStdString(err.str()).trimmed();
  if (said.startsWith("error: ")) said.remove(0, 7);
  return status == 0 ? QString() : said.isEmpty() ? QStringLiteral("(status %1)").arg(status) : said;
}

}  // namespace

class OneReaderTest : public QObject {
  Q_OBJECT

 private slots:
  void windowAndDriverGiveTheSameVerdict_data();
  void windowAndDriverGiveTheSameVerdict();
  void aNamePastedWithMarksIsKeptWithoutThem();
};

void OneReaderTest::windowAndDriverGiveTheSameVerdict_data() {
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<QString>("reason");  // empty: the file opens
  QTest::addColumn<QString>("croatian");
  const QByteArray game = "players 3\nname 2 Ivana\nstart\n";
  QTest::newRow("a saved game") << kHeader + game << "" << "";
  QTest::newRow("a byte-order mark first") << kMark + kHeader + game << "" << "";
  QTest::newRow("lines ended by CRLF") << kMark + QByteArray(kHeader + game).replace("\n", "\r\n") << "" << "";
  QTest::newRow("a last line cut short") << kHeader + game + "dice 1" << "" << "";
  QTest::newRow("empty") << QByteArray() << "the file is empty" << "datoteka je prazna";
  QTest::newRow("a byte-order mark alone") << kMark << "the file is empty" << "datoteka je prazna";
  QTest::newRow("garbage") << QByteArray("\x01\x02garbage\n\xff", 12) << "line 1: this is not a saved game of Zembaron INT"
                           << "redak 1: ovo nije spremljena igra";
  QTest::newRow("a script, not a saved game") << game << "line 1: this is not a saved game of Zembaron INT"
                                              << "redak 1: ovo nije spremljena igra";
  QTest::newRow("an undo line") << kHeader + game + "undo\n" << "line 5: undo and redo are not part of a saved game"
                                << "redak 5: naredbe undo i redo nisu dio spremljene igre";
  QTest::newRow("a show line") << kHeader + "show\n" << "" << "";
  QTest::newRow("an unknown command") << kHeader + "fly away\n" << "line 2: unknown command 'fly'"
                                      << "redak 2: nepoznata naredba 'fly'";
  QTest::newRow("a refused action") << kHeader + "start\nnext\n"
                                    << "line 3: it asks to pass the turn, which the game does not allow at that point"
                                    << "redak 3: traži: predati red";
  QTest::newRow("a name turned round") << kHeader + "name 1 A\u202E" "B\n"
                                       << "line 2: a name cannot hold marks that turn the direction of text"
                                       << "redak 2: ime ne smije";
  QTest::newRow("a newer format") << kMark + "# Zembaron INT game, format 9\n"
                                  << "line 1: the game was saved by a newer version (Zembaron INT game, format 9)"
                                  << "redak 1: igru je spremila novija inačica";
}

void OneReaderTest::windowAndDriverGiveTheSameVerdict() {
  QFETCH(QByteArray, contents);
  QFETCH(QString, reason);
  QFETCH(QString, croatian);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString path = folder.path() + "/game.zembaron";
  {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
  }
  QCOMPARE(DriverVerdict(path), reason);
  {
    window_test::Game english;
    const std::optional<QString> refused = english.w->OpenGame(path);
    QCOMPARE(refused.has_value(), !reason.isEmpty());
    if (refused) QVERIFY2(refused->contains(reason), qPrintable(*refused));
  }
  // The same reason in a Croatian game, with nothing of the English left.
  window_test::Game hr({}, "Croatian");
  const std::optional<QString> refused = hr.w->OpenGame(path);
  QCOMPARE(refused.has_value(), !reason.isEmpty());
  if (refused) {
    QVERIFY2(refused->contains(croatian), qPrintable(*refused));
    QVERIFY2(!refused->contains(reason.mid(reason.indexOf(':') + 2)), qPrintable(*refused));
  }
}

// The window's name box keeps what the driver's does: a name pasted with a mark that turns the
// text round, a line separator and an escape code shows and is recorded without them.
void OneReaderTest::aNamePastedWithMarksIsKeptWithoutThem() {
  window_test::Game g;
  auto* box = g.w->findChild<QLineEdit*>("Ime_ID(1)");
  QVERIFY(box != nullptr);
  box->clear();
  box->insert(QString::fromUtf8("A\u202E" "B\u2028C\x1b[1"));
  QCOMPARE(QString::fromStdString(g.s().State().nameBox[1]), QString("ABC[1"));
  QCOMPARE(box->text(), QString("ABC[1"));
  QVERIFY2(g.s().Script().find("\nname 1 ABC[1\n") != std::string::npos, g.s().Script().c_str());
}

QTEST_MAIN(OneReaderTest)
#include "one_reader_test.moc"
