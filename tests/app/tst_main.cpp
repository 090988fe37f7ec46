#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The built program, started as an installer would start it, in a working directory of
// its own; checks what start-up leaves there.
class tst_Main : public QObject
{
    Q_OBJECT

private slots:
    void firstStartPreparesWorkingDirectory();
    void laterStartKeepsChosenLanguage();
    void mainWindowComesUpInEachLanguage_data();
    void mainWindowComesUpInEachLanguage();
    void startPrintsOnlyTheShownWindow_data();
    void startPrintsOnlyTheShownWindow();

private:
    static int runProgram(const QString &workingDir, QByteArray *output = nullptr,
                          QByteArray *errors = nullptr);
};

int tst_Main::runProgram(const QString &workingDir, QByteArray *output, QByteArray *errors)
{
    QProcess program;
    program.setWorkingDirectory(workingDir);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // Makes the program report its shown window and quit, so the test can wait for it.
    environment.insert("PANELCONFIG_QUIT_WHEN_SHOWN", "1");
    // The default logging, not whatever the developer running the test switched on.
    environment.remove("QT_LOGGING_RULES");
    // A desktop session has its runtime folder; without one Qt warns before main runs.
    QTemporaryDir runtime;
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    program.setProcessEnvironment(environment);
    program.start(PANELCONFIG_BIN_DIR "/panelconfig", QStringList());
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return -1;
    }
    if (output)
        *output = program.readAllStandardOutput();
    if (errors)
        *errors = program.readAllStandardError();
    if (program.exitStatus() != QProcess::NormalExit)
        return -2;
    return program.exitCode();
}

void tst_Main::firstStartPreparesWorkingDirectory()
{
    QTemporaryDir working;
    QVERIFY(working.isValid());
    QCOMPARE(runProgram(working.path()), 0);

    QFile configure(working.filePath("configure.ini"));
    QVERIFY(configure.open(QIODevice::ReadOnly));
    QCOMPARE(configure.readAll(), QByteArray("0"));

    QDir screensaver(working.filePath("screensaver_dir"));
    QVERIFY(screensaver.exists());
    QVERIFY(screensaver.isEmpty());
}

void tst_Main::laterStartKeepsChosenLanguage()
{
    QTemporaryDir working;
    QVERIFY(working.isValid());
    {
        QFile configure(working.filePath("configure.ini"));
        QVERIFY(configure.open(QIODevice::WriteOnly));
        configure.write("2");
    }
    QCOMPARE(runProgram(working.path()), 0);

    QFile configure(working.filePath("configure.ini"));
    QVERIFY(configure.open(QIODevice::ReadOnly));
    QCOMPARE(configure.readAll(), QByteArray("2"));
}

void tst_Main::mainWindowComesUpInEachLanguage_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("titleStart");
    QTest::newRow("english") << QByteArray("0") << "Configuration Tool ";
    QTest::newRow("chinese") << QByteArray("1") << QString::fromUtf8("配置工具 ");
    QTest::newRow("german") << QByteArray("2") << "Konfigurationswerkzeug ";
}

void tst_Main::mainWindowComesUpInEachLanguage()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, titleStart);
    QTemporaryDir working;
    QVERIFY(working.isValid());
    {
        QFile configure(working.filePath("configure.ini"));
        QVERIFY(configure.open(QIODevice::WriteOnly));
        configure.write(code);
    }
    QByteArray output;
    QCOMPARE(runProgram(working.path(), &output), 0);
    const QString shown = QString::fromUtf8(output).trimmed();
    QVERIFY2(shown.startsWith(QStringLiteral("shown: ") + titleStart), qPrintable(shown));
    QVERIFY2(shown.endsWith(QStringLiteral(" 1000x600 visible")), qPrintable(shown));
    QVERIFY(QFile::exists(working.filePath("project.rcp")));
}

// An installer starting the tool sees no debug output: a first start, and a start in each
// language (which loads its translation), print the shown window and nothing else.
void tst_Main::startPrintsOnlyTheShownWindow_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::newRow("first start") << QByteArray();
    QTest::newRow("english") << QByteArray("0");
    QTest::newRow("chinese") << QByteArray("1");
    QTest::newRow("german") << QByteArray("2");
}

void tst_Main::startPrintsOnlyTheShownWindow()
{
    QFETCH(QByteArray, code);
    QTemporaryDir working;
    QVERIFY(working.isValid());
    if (!code.isEmpty()) {
        QFile configure(working.filePath("configure.ini"));
        QVERIFY(configure.open(QIODevice::WriteOnly));
        configure.write(code);
    }
    QByteArray output;
    QByteArray errors;
    QCOMPARE(runProgram(working.path(), &output, &errors), 0);
    // The offscreen platform of the test cannot pass a window's size limits on and says so
    // whenever a layout sets them; a desktop platform takes them silently.
    errors.replace("This plugin does not support propagateSizeHints()\n", QByteArray());
    QVERIFY2(errors.isEmpty(), errors.constData());
    const QList<QByteArray> lines = output.trimmed().split('\n');
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith("shown: "), output.constData());
}

QTEST_GUILESS_MAIN(tst_Main)
#include "tst_main.moc"
