#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

// The picture tool of the manual, run as the build runs it: on the shipped catalogue, images
// and translations, offscreen. Every picture asked for must come out as a picture of a real
// window, the same on every run, in the language asked for.
class tst_GrabWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPictureAskedForIsTaken();
    void onlyThePicturesAskedForAreTaken();
    void anUnknownPictureIsRefused();
    void picturesAreTheSameOnEveryRunAndFollowTheLanguage();

private:
    struct Run
    {
        int exitCode = -1;
        QString errors;
    };
    static Run grab(const QStringList &arguments);

    QStringList m_all;
};

tst_GrabWindows::Run tst_GrabWindows::grab(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(PANELCONFIG_GRABWINDOWS), arguments);
    Run run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        run.errors = QStringLiteral("the picture tool did not finish");
        return run;
    }
    run.exitCode = process.exitCode();
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

void tst_GrabWindows::initTestCase()
{
    QProcess list;
    list.start(QStringLiteral(PANELCONFIG_GRABWINDOWS), {QStringLiteral("--list")});
    QVERIFY(list.waitForFinished(60000));
    m_all = QString::fromLatin1(list.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The windows the manual must show at the least.
    for (const char *name : {"mainwindow", "propertytree", "switchdialog", "general", "addresslist"})
        QVERIFY2(m_all.contains(QLatin1String(name)), name);
}

void tst_GrabWindows::everyPictureAskedForIsTaken()
{
    QTemporaryDir out;
    const Run run = grab({QStringLiteral(PANELCONFIG_BIN_DIR), out.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors));
    QStringList taken = QDir(out.path()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    QStringList expected;
    for (const QString &name : std::as_const(m_all))
        expected << name + QStringLiteral(".png");
    expected.sort();
    QCOMPARE(taken, expected);
    for (const QString &file : std::as_const(taken)) {
        const QImage picture(QDir(out.path()).filePath(file));
        QVERIFY2(picture.width() >= 150 && picture.height() >= 80, qPrintable(file));
        // A window, not an empty frame: text, frames and icons give many shades.
        QSet<QRgb> shades;
        for (int y = 0; y < picture.height() && shades.size() < 32; y += 3) {
            for (int x = 0; x < picture.width(); x += 3)
                shades.insert(picture.pixel(x, y));
        }
        QVERIFY2(shades.size() >= 32, qPrintable(file));
    }
}

void tst_GrabWindows::onlyThePicturesAskedForAreTaken()
{
    QTemporaryDir out;
    const Run run = grab({QStringLiteral(PANELCONFIG_BIN_DIR), out.path(), QStringLiteral("rs485messages"),
                          QStringLiteral("addressdrop")});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QCOMPARE(QDir(out.path()).entryList(QDir::Files, QDir::Name),
             QStringList({QStringLiteral("addressdrop.png"), QStringLiteral("rs485messages.png")}));
}

void tst_GrabWindows::anUnknownPictureIsRefused()
{
    QTemporaryDir out;
    const Run run = grab({QStringLiteral(PANELCONFIG_BIN_DIR), out.path(), QStringLiteral("general"),
                          QStringLiteral("no-such-window")});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains(QLatin1String("no-such-window")), qPrintable(run.errors));
    QVERIFY(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

void tst_GrabWindows::picturesAreTheSameOnEveryRunAndFollowTheLanguage()
{
    // The main window shows the clock of the page header, the general settings a scroll
    // area: neither may depend on the moment or the order of the run.
    const QStringList names = {QStringLiteral("mainwindow"), QStringLiteral("general")};
    QTemporaryDir first;
    QTemporaryDir second;
    QTemporaryDir chinese;
    QCOMPARE(grab(QStringList{QStringLiteral(PANELCONFIG_BIN_DIR), first.path()} + names).exitCode, 0);
    QCOMPARE(grab(QStringList{QStringLiteral(PANELCONFIG_BIN_DIR), second.path()} + names).exitCode, 0);
    QCOMPARE(grab(QStringList{QStringLiteral("--language"), QStringLiteral("zh"),
                              QStringLiteral(PANELCONFIG_BIN_DIR), chinese.path()} + names).exitCode, 0);
    for (const QString &name : names) {
        const QString file = name + QStringLiteral(".png");
        const QImage once(QDir(first.path()).filePath(file));
        QVERIFY(!once.isNull());
        QCOMPARE(QImage(QDir(second.path()).filePath(file)), once);
        QVERIFY2(QImage(QDir(chinese.path()).filePath(file)) != once, qPrintable(file));
    }
}

QTEST_GUILESS_MAIN(tst_GrabWindows)
#include "tst_grabwindows.moc"
