// The settings file when it holds what the game cannot read whole: a line that is no setting, an
// unfinished section, garbage, NUL bytes. What can be read of it is used, the file is never
// written (writing it back would drop the rest), and standard error hears it once.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "session/session.h"
#include "shell/qt_ports.h"

namespace {

QStringList warnings;

void CaptureWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg) warnings << message;
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A setting as the store answers it; "-" when it has none.
QString Stored(zi::shell::QtSettingsStore& store, std::string_view key) {
  const auto value = store.Read("ZembaronINT", "Settings", key);
  return value ? QString::fromStdString(*value) : QStringLiteral("-");
}

}  // namespace

class SettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void unreadableFileIsUsedAndLeftAsItIs_data();
  void unreadableFileIsUsedAndLeftAsItIs();
};

void SettingsTest::unreadableFileIsUsedAndLeftAsItIs_data() {
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<QString>("language");  // LangM as read; "-" when unreadable
  QTest::addColumn<QString>("size");
  QTest::addColumn<int>("startsIn");  // the session's language: the stored one, else the system's (English)
  const QByteArray good = "[Settings]\nLangM=1\nSize=125\nGamesFolder=/tmp\n";
  QTest::newRow("a line with no equals sign") << good + "no equals sign here\n" << "1" << "125" << 1;
  QTest::newRow("the bad line first") << QByteArray("[Settings]\njunk\nLangM=1\nSize=125\n") << "1" << "125" << 1;
  QTest::newRow("no language, a bad line") << QByteArray("[Settings]\nSize=125\njunk\n") << "-" << "125" << 0;
  QTest::newRow("an unterminated section") << QByteArray("[Settings\nLangM=1\nSize=125\n") << "1" << "125" << 1;
  QByteArray garbage = good;
  for (int i = 0; garbage.size() < 200 * 1024; ++i) garbage += static_cast<char>("[]=\n;\\\"x\xff\x01"[i * 7 % 11]);
  QTest::newRow("200 KB of garbage after the settings") << garbage << "1" << "125" << 1;
  QTest::newRow("NUL bytes") << good + QByteArray("\0\0\0[\0=\n", 7) << "1" << "125" << 1;
  QTest::newRow("a lone bracket") << good + "[\n" << "1" << "125" << 1;
}

void SettingsTest::unreadableFileIsUsedAndLeftAsItIs() {
  QFETCH(QByteArray, contents);
  QFETCH(QString, language);
  QFETCH(QString, size);
  QFETCH(int, startsIn);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
  const QString conf = folder.path() + "/ZembaronINT.conf";
  {
    QFile file(conf);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
  }
  warnings.clear();
  const QtMessageHandler previous = qInstallMessageHandler(CaptureWarning);
  {
    zi::shell::QtSettingsStore store;
    QCOMPARE(Stored(store, "LangM"), language);
    QCOMPARE(Stored(store, "Size"), size);
    zi::FixedLocale locale("English");
    zi::SteadyCounter counter;
    zi::Session session(store, locale, counter);
    session.StartUp(1);
    QCOMPARE(static_cast<int>(session.State().language), startsIn);
    // A change is kept for the run, not written.
    store.Write("ZembaronINT", "Settings", "Size", "150");
    store.Write("ZembaronINT", "Settings", "LangM", "0");
    QCOMPARE(Stored(store, "Size"), QString("150"));
    QCOMPARE(Stored(store, "LangM"), QString("0"));
  }
  qInstallMessageHandler(previous);
  QCOMPARE(ReadAll(conf), contents);
  QCOMPARE(warnings.filter("cannot be read whole").size(), 1);
  QCOMPARE(warnings.size(), 1);
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "settings_test.moc"
