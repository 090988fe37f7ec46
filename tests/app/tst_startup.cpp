/*
 * Tests Startup against a temporary working folder that holds configure.ini and against the build
 * folder that holds the language_qm translations. Each test writes or leaves out the file, builds
 * a Startup from an executable folder and a working folder, and checks what loadTranslator, run,
 * ensureScreensaverDir or addPluginPath did. The global languageCode is shared state that
 * loadTranslator sets. Tests that install translators or change LC_MESSAGES undo that themselves,
 * so the next test starts untranslated and in the locale it found.
 */
#include "app/startup.h"
#include "model/languagecode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <clocale>

namespace {

// Gives "<missing>" for a file that cannot be opened, which no row's content equals, so a file
// that was never written fails the comparison instead of matching the empty content of the "empty
// English" row.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A failed QVERIFY here returns only from this helper and marks the test failed; the calling test
// goes on with the file unwritten.
void write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void languageFollowsConfigure_data();
    void languageFollowsConfigure();
    void missingConfigureIsCreatedHoldingZero();
    void endlessConfigureIsReadOnlyAtItsStart();
    void missingTranslationKeepsEnglish();
    void screensaverDirIsCreatedOnceAndKept();
    void pluginFolderBesideExecutableIsSearched();
    void qtOwnTextsFollowTheLanguage_data();
    void qtOwnTextsFollowTheLanguage();
    void systemErrorTextsFollowTheLanguage_data();
    void systemErrorTextsFollowTheLanguage();
};

void tst_Startup::init()
{
    // -1 matches no expected code (0, 1 or 2), so each check of languageCode shows that
    // loadTranslator set it in this test, not an earlier one.
    languageCode = -1;
}

void tst_Startup::languageFollowsConfigure_data()
{
    QTest::addColumn<QByteArray>("configure");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("loaded");

    QTest::newRow("1 Chinese") << QByteArray("1") << 1 << "/language_qm/tr_SC.qm";
    QTest::newRow("2 German") << QByteArray("2") << 2 << "/language_qm/tr_de.qm";
    QTest::newRow("2 with line end") << QByteArray("2\r\n") << 2 << "/language_qm/tr_de.qm";
    QTest::newRow("only the first line counts") << QByteArray("1\n2\n") << 1 << "/language_qm/tr_SC.qm";
    // The code followed by 1 << 22 = 4194304 spaces on one line; the code at its start must still
    // be found.
    QTest::newRow("code at the start of a very long line")
        << QByteArray("2") + QByteArray(1 << 22, ' ') << 2 << "/language_qm/tr_de.qm";
    QTest::newRow("0 English") << QByteArray("0") << 0 << "";
    // Code 3 names no shipped translation, so it gives 0 and loads nothing, as text or empty
    // content does.
    QTest::newRow("3 English") << QByteArray("3") << 0 << "";
    QTest::newRow("text English") << QByteArray("de") << 0 << "";
    QTest::newRow("empty English") << QByteArray("") << 0 << "";
}

void tst_Startup::languageFollowsConfigure()
{
    QFETCH(QByteArray, configure);
    QFETCH(int, code);
    QFETCH(QString, loaded);

    QTemporaryDir working;
    QVERIFY(working.isValid());
    const QString ini = working.filePath("configure.ini");
    write(ini, configure);

    QTranslator translator;
    Startup startup(PANELCONFIG_BIN_DIR, working.path());
    QCOMPARE(startup.loadTranslator(translator), code);
    QCOMPARE(languageCode, code);
    // The expected path is the build folder plus the row's path, e.g. PANELCONFIG_BIN_DIR +
    // "/language_qm/tr_de.qm" for code 2; English rows expect an empty path because nothing was
    // loaded.
    QCOMPARE(translator.filePath(), loaded.isEmpty() ? QString() : PANELCONFIG_BIN_DIR + loaded);
    QCOMPARE(translator.isEmpty(), loaded.isEmpty());
    // Reading the language never rewrites the user's file.
    QCOMPARE(readAll(ini), configure);
}

void tst_Startup::missingConfigureIsCreatedHoldingZero()
{
    QTemporaryDir working;
    QTranslator translator;
    QCOMPARE(Startup(PANELCONFIG_BIN_DIR, working.path()).loadTranslator(translator), 0);
    QCOMPARE(languageCode, 0);
    QVERIFY(translator.isEmpty());
    QCOMPARE(readAll(working.filePath("configure.ini")), QByteArray("0"));
}

void tst_Startup::endlessConfigureIsReadOnlyAtItsStart()
{
    // A damaged configure.ini of one line that never ends: the start reads a language
    // code's few characters, finds none, and shows English.
    QTemporaryDir working;
    // The link turns configure.ini into an endless run of zero bytes, so reading to the end of the
    // file or of the line would never return.
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), working.filePath("configure.ini")));
    QTranslator translator;
    QCOMPARE(Startup(PANELCONFIG_BIN_DIR, working.path()).loadTranslator(translator), 0);
    QVERIFY(translator.isEmpty());
}

void tst_Startup::missingTranslationKeepsEnglish()
{
    QTemporaryDir working;
    QTemporaryDir emptyExecutableDir;
    write(working.filePath("configure.ini"), "2");

    QTranslator translator;
    // The empty executable folder has no language_qm, so a German configure.ini still ends in code
    // 0, and languageCode follows the result, not the file.
    QCOMPARE(Startup(emptyExecutableDir.path(), working.path()).loadTranslator(translator), 0);
    QCOMPARE(languageCode, 0);
    QVERIFY(translator.isEmpty());
}

void tst_Startup::screensaverDirIsCreatedOnceAndKept()
{
    QTemporaryDir working;
    const Startup startup(PANELCONFIG_BIN_DIR, working.path());
    startup.ensureScreensaverDir();
    QVERIFY(QFileInfo(working.filePath("screensaver_dir")).isDir());

    // Pictures the user put there survive the next start.
    write(working.filePath("screensaver_dir/a.png"), "png");
    startup.ensureScreensaverDir();
    QVERIFY(QFile::exists(working.filePath("screensaver_dir/a.png")));
}

void tst_Startup::pluginFolderBesideExecutableIsSearched()
{
    QTemporaryDir executableDir;
    QVERIFY(QDir(executableDir.path()).mkdir("plugins"));
    // Here both folders are the same one, so only the executable folder's plugins subfolder can be
    // the path that gets added.
    Startup(executableDir.path(), executableDir.path()).addPluginPath();
    QVERIFY(QCoreApplication::libraryPaths().contains(executableDir.filePath("plugins")));
}

void tst_Startup::qtOwnTextsFollowTheLanguage_data()
{
    QTest::addColumn<QByteArray>("configure");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("open");
    // The buttons of the standard boxes and the file dialogs' titles are Qt's own texts.
    QTest::newRow("Chinese") << QByteArray("1") << QString::fromUtf8("取消") << QString::fromUtf8("打开");
    QTest::newRow("German") << QByteArray("2") << QStringLiteral("Abbrechen") << QStringLiteral("Öffnen");
    QTest::newRow("English") << QByteArray("0") << QStringLiteral("Cancel") << QStringLiteral("Open");
}

void tst_Startup::qtOwnTextsFollowTheLanguage()
{
    QFETCH(QByteArray, configure);
    QFETCH(QString, cancel);
    QFETCH(QString, open);
    QTemporaryDir working;
    write(working.filePath("configure.ini"), configure);

    QTranslator translator;
    QTranslator qtTranslator;
    // run installs both translators into the application, so the test removes them afterwards;
    // otherwise the next row would see the previous row's language.
    Startup(PANELCONFIG_BIN_DIR, working.path()).run(translator, qtTranslator);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Open"), open);
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::removeTranslator(&qtTranslator);
}

void tst_Startup::systemErrorTextsFollowTheLanguage_data()
{
    QTest::addColumn<QByteArray>("configure");
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("German") << QByteArray("2") << QByteArray("de_DE");
    QTest::newRow("Chinese") << QByteArray("1") << QByteArray("zh_CN");
    QTest::newRow("English") << QByteArray("0") << QByteArray("C");
}

// The C library's error texts ("Permission denied"), quoted in the program's messages,
// follow the interface language where the system has that language installed.
void tst_Startup::systemErrorTextsFollowTheLanguage()
{
    QFETCH(QByteArray, configure);
    QFETCH(QByteArray, locale);
    // A null locale queries without changing anything; the result is copied because the C library
    // may overwrite the returned text on the next setlocale call.
    const QByteArray before = std::setlocale(LC_MESSAGES, nullptr);
    // Probes whether the system has the locale, first as the .UTF-8 name and then as the bare
    // name, and restores the old one at once so the probe's setting cannot pass for run's.
    const bool installed = std::setlocale(LC_MESSAGES, (locale + ".UTF-8").constData())
                           || std::setlocale(LC_MESSAGES, locale.constData());
    std::setlocale(LC_MESSAGES, before.constData());
    QTemporaryDir working;
    write(working.filePath("configure.ini"), configure);
    QTranslator translator;
    QTranslator qtTranslator;
    Startup(PANELCONFIG_BIN_DIR, working.path()).run(translator, qtTranslator);
    // Read before restoring; the skip comes only after the cleanup, so a skipped row also leaves
    // the locale and translators as it found them.
    const QByteArray now = std::setlocale(LC_MESSAGES, nullptr);
    std::setlocale(LC_MESSAGES, before.constData());
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::removeTranslator(&qtTranslator);
    if (!installed)
        QSKIP("the system has no locale of this language");
    // startsWith lets "de_DE.UTF-8" match "de_DE", and lets "C.UTF-8" match "C" for English.
    QVERIFY2(now.startsWith(locale), now.constData());
}

QTEST_GUILESS_MAIN(tst_Startup)
#include "tst_startup.moc"
