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

private:
    static int runProgram(const QString &workingDir);
};

int tst_Main::runProgram(const QString &workingDir)
{
    QProcess program;
    program.setWorkingDirectory(workingDir);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(PANELCONFIG_BIN_DIR "/panelconfig", QStringList());
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return -1;
    }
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

QTEST_GUILESS_MAIN(tst_Main)
#include "tst_main.moc"
