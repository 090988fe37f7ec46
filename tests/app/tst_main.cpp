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

private:
    static int runProgram(const QString &workingDir, QByteArray *output = nullptr);
};

int tst_Main::runProgram(const QString &workingDir, QByteArray *output)
{
    QProcess program;
    program.setWorkingDirectory(workingDir);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // Makes the program report its shown window and quit, so the test can wait for it.
    environment.insert("PANELCONFIG_QUIT_WHEN_SHOWN", "1");
    program.setProcessEnvironment(environment);
    program.start(PANELCONFIG_BIN_DIR "/panelconfig", QStringList());
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return -1;
    }
    if (output)
        *output = program.readAllStandardOutput();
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
    QTest::newRow("english") << QByteArray("0") << "Configration Tool ";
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

QTEST_GUILESS_MAIN(tst_Main)
#include "tst_main.moc"
