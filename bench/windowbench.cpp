// Times the program with its largest project (largestproject.h) against a bare Qt main window,
// each in a process of its own so that one's memory never counts for the other:
// - start-up: the CPU time from the process start until the window is shown;
// - open: the largest project opened from the recent list, up to all pages built and the
//   shown page painted with its full-panel background, status bar and overlay (CPU and wall
//   time);
// - memory: the resident memory with the project open against a bare QMainWindow;
// - idle: how often the event loop wakes up with the project open and nothing to do;
// - general settings: the general-settings window of the open project, from the menu entry
//   until it is painted (CPU), against a bare QDialog of the same size shown in the bare
//   window's process.
// Prints the median of several runs of each beside its goal.
//
//   bench_windowbench [--runs N] [--idle SECONDS] [--family knx|rs485] [--images]
//
// --images opens the project whose images are user files instead of built-in ones.

#include "app/mainwindow.h"
#include "app/startup.h"
#include "benchsupport.h"
#include "general/generalconfig.h"
#include "keptmessages.h"
#include "largestproject.h"
#include "model/panelparameter.h"
#include "platform/platform.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

using namespace BenchSupport;

namespace {

// The resident memory of this process in KiB.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Lets the event loop finish what showing or opening queued (layouts, the first paint).
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void print(const char *name, double value)
{
    std::printf("%s %.3f\n", name, value);
}

// How often the event loop wakes up in the given time, per second, once what the open left
// behind settled (the scenes' item indexes are built a few seconds after their last change).
double wakeUpsPerSecond(int seconds)
{
    QTimer::singleShot(3000, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    int wakeUps = 0;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    const QMetaObject::Connection counting =
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [&wakeUps] { ++wakeUps; });
    QTimer::singleShot(seconds * 1000, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    QObject::disconnect(counting);
    // The wake-up that ends the measurement is the benchmark's own.
    return (wakeUps - 1) / double(seconds);
}

// The general-settings window as large as it opens; the bare dialog is given its size.
const QSize GeneralWindowSize(900, 640);

int bareChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1000, 600);
    window.show();
    settle();
    print("startup", cpuMilliseconds());
    print("rss", residentKiB());

    const double start = cpuMilliseconds();
    QDialog dialog(&window);
    dialog.resize(GeneralWindowSize);
    dialog.show();
    settle();
    print("dialog", cpuMilliseconds() - start);
    return 0;
}

// The general-settings window of the open project as the menu entry opens it, until it is
// painted; closed again afterwards.
bool openGeneralSettings(QMainWindow *window)
{
    auto *entry = window->findChild<QAction *>(QStringLiteral("action_general"));
    if (!entry)
        return false;
    const double start = cpuMilliseconds();
    entry->trigger();
    settle();
    const double spent = cpuMilliseconds() - start;
    GeneralConfig *general = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<GeneralConfig *>(top); found && found->isVisible())
            general = found;
    }
    if (!general)
        return false;
    print("general", spent);
    general->close();
    settle();
    return true;
}

int programChild(int argc, char **argv, const QString &binDir, int idleSeconds)
{
    QApplication app(argc, argv);
    KeptMessages messages;
    Platform::setMessages(&messages);
    QTranslator translator, qtTranslator;
    Startup(binDir, QDir::currentPath()).run(translator, qtTranslator);
    PanelParameter::setCatalogueFile(binDir + QStringLiteral("/setting.db"));
    MainWindow window(nullptr, nullptr, binDir);
    window.show();
    settle();
    print("startup", cpuMilliseconds());
    print("rssempty", residentKiB());

    const QMenu *recentMenu = window.findChild<QMenu *>(QStringLiteral("menu_recent"));
    const QList<QAction *> recent = recentMenu ? recentMenu->actions() : QList<QAction *>();
    if (recent.isEmpty()) {
        std::fprintf(stderr, "no recent project listed\n");
        return 1;
    }
    QElapsedTimer wall;
    wall.start();
    const double start = cpuMilliseconds();
    recent.first()->trigger();
    settle();
    print("open", cpuMilliseconds() - start);
    print("openwall", wall.nsecsElapsed() / 1e6);
    QString shown;
    if (!messages.takeTitles(&shown).isEmpty()) {
        std::fprintf(stderr, "message: %s\n", qPrintable(shown));
        return 1;
    }
    print("rss", residentKiB());
    print("wakeups", wakeUpsPerSecond(idleSeconds));
    if (!openGeneralSettings(&window)) {
        std::fprintf(stderr, "the general settings did not open\n");
        return 1;
    }
    return 0;
}

// Runs this program as a child in workDir and reads back its "name value" lines.
QHash<QString, double> runChild(const QStringList &arguments, const QString &workDir)
{
    QProcess child;
    child.setWorkingDirectory(workDir);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    QHash<QString, double> figures;
    if (!child.waitForFinished(600000) || child.exitCode() != 0) {
        // What Qt says along the way matters only when a run failed.
        std::fprintf(stderr, "%s", child.readAllStandardError().constData());
        return figures;
    }
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            figures.insert(QString::fromLatin1(parts.at(0)), parts.at(1).toDouble());
    }
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    useOffscreenUnlessSet();
    // The children: a bare window, or the program opening the project named in its
    // working folder's recent list.
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0) {
        if (qstrcmp(argv[2], "bare") == 0)
            return bareChild(argc, argv);
        if (argc >= 5)
            return programChild(argc, argv, QString::fromLocal8Bit(argv[3]), QByteArray(argv[4]).toInt());
        return 2;
    }

    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times start-up, opening, memory and idle wake-ups of the program."));
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs per figure (default 7)."),
                                        QStringLiteral("n"), QStringLiteral("7"));
    const QCommandLineOption idleOption(QStringLiteral("idle"), QStringLiteral("Seconds of idle time counted (default 10)."),
                                        QStringLiteral("seconds"), QStringLiteral("10"));
    const QCommandLineOption familyOption(QStringLiteral("family"), QStringLiteral("knx (default) or rs485."),
                                          QStringLiteral("family"), QStringLiteral("knx"));
    const QCommandLineOption imagesOption(QStringLiteral("images"), QStringLiteral("Open the project with user images."));
    parser.addOptions({runsOption, idleOption, familyOption, imagesOption});
    parser.process(app);
    const int runs = qMax(1, parser.value(runsOption).toInt());
    const int idleSeconds = qMax(1, parser.value(idleOption).toInt());
    const bool knx = parser.value(familyOption) != QLatin1String("rs485");

    QString binDir = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
    if (!QFile::exists(binDir + QStringLiteral("/setting.db")))
        binDir = QCoreApplication::applicationDirPath();
    binDir = QDir(binDir).absolutePath();
    PanelParameter::setCatalogueFile(binDir + QStringLiteral("/setting.db"));

    QTemporaryDir work;
    const QString pictures = work.filePath(QStringLiteral("pictures"));
    QDir().mkpath(pictures);
    const Parameter_S project = largestProject(knx ? 3 : 51, parser.isSet(imagesOption) ? pictures : QString());
    const QString projectDir = work.filePath(QStringLiteral("largest"));
    QString error;
    QStringList texts;
    for (int i = 1; i <= 46; ++i)
        texts << QStringLiteral("Text %1").arg(i);
    makeProjectFolders(projectDir);
    QFile header(projectDir + QStringLiteral(".prj"));
    QFile recent(work.filePath(QStringLiteral("project.rcp")));
    if (!saveOnce(projectDir, project, texts, &error) || !header.open(QIODevice::WriteOnly)
        || !recent.open(QIODevice::WriteOnly) || recent.write(header.fileName().toUtf8()) < 0) {
        std::printf("cannot write the project: %s\n", qPrintable(error));
        return 1;
    }
    recent.close();

    QHash<QString, QList<double>> bare, program, ratios;
    for (int r = 0; r < runs; ++r) {
        const QHash<QString, double> b = runChild({QStringLiteral("--child"), QStringLiteral("bare")}, work.path());
        const QHash<QString, double> p = runChild(
            {QStringLiteral("--child"), QStringLiteral("program"), binDir, QString::number(idleSeconds)}, work.path());
        if (b.size() < 3 || p.size() < 7) {
            std::printf("a run failed\n");
            return 1;
        }
        for (auto it = b.cbegin(); it != b.cend(); ++it)
            bare[it.key()] << it.value();
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            program[it.key()] << it.value();
        // Each run's program against the bare window run just before it: the pair met the
        // machine in about the same state.
        const double bareStartup = b.value(QStringLiteral("startup"));
        const double bareResident = b.value(QStringLiteral("rss"));
        ratios[QStringLiteral("startup")] << p.value(QStringLiteral("startup")) / bareStartup;
        ratios[QStringLiteral("open")] << p.value(QStringLiteral("open")) / bareStartup;
        ratios[QStringLiteral("rssempty")] << p.value(QStringLiteral("rssempty")) / bareResident;
        ratios[QStringLiteral("rss")] << p.value(QStringLiteral("rss")) / bareResident;
        ratios[QStringLiteral("general")] << p.value(QStringLiteral("general")) / b.value(QStringLiteral("dialog"));
    }

    const auto m = [](const QList<double> &values) { return median(values); };
    QTextStream out(stdout);
    out << "program with the largest " << (knx ? "KNX" : "RS485") << " project" << (parser.isSet(imagesOption) ? ", user images" : "")
        << ", median of " << runs << " runs (ratios: median of each run's pair)\n";
    out << QStringLiteral("  %1: %2 ms CPU\n").arg(QStringLiteral("start-up, bare QMainWindow"), -34).arg(m(bare[QStringLiteral("startup")]), 0, 'f', 2);
    out << QStringLiteral("  %1: %2 ms CPU\n").arg(QStringLiteral("start-up, program"), -34).arg(m(program[QStringLiteral("startup")]), 0, 'f', 2);
    out << goalLine(QStringLiteral("start-up program / bare"), m(ratios[QStringLiteral("startup")]), "x", 1.2, "<= 1.20x");
    out << goalLine(QStringLiteral("open from the recent list, CPU"), m(program[QStringLiteral("open")]), "ms", 50, "<= 50 ms");
    // The same figure against the bare window's start-up of the same run: on a machine others
    // load, milliseconds drift with the load, this ratio much less.
    out << QStringLiteral("  %1: %2 x\n").arg(QStringLiteral("open / start-up of the bare window"), -34).arg(m(ratios[QStringLiteral("open")]), 0, 'f', 2);
    out << QStringLiteral("  %1: %2 ms\n").arg(QStringLiteral("open from the recent list, wall"), -34).arg(m(program[QStringLiteral("openwall")]), 0, 'f', 2);
    out << QStringLiteral("  %1: %2 MiB\n").arg(QStringLiteral("resident, bare QMainWindow"), -34).arg(m(bare[QStringLiteral("rss")]) / 1024, 0, 'f', 2);
    out << QStringLiteral("  %1: %2 MiB\n").arg(QStringLiteral("resident, program without project"), -34).arg(m(program[QStringLiteral("rssempty")]) / 1024, 0, 'f', 2);
    out << goalLine(QStringLiteral("resident without project / bare"), m(ratios[QStringLiteral("rssempty")]), "x", 1.5, "<= 1.50x");
    out << QStringLiteral("  %1: %2 MiB\n").arg(QStringLiteral("resident, project open"), -34).arg(m(program[QStringLiteral("rss")]) / 1024, 0, 'f', 2);
    out << goalLine(QStringLiteral("resident project open / bare"), m(ratios[QStringLiteral("rss")]), "x", 1.5, "<= 1.50x");
    out << goalLine(QStringLiteral("idle wake-ups, project open"), m(program[QStringLiteral("wakeups")]), "/s", 1, "<= 1 /s");
    out << QStringLiteral("  %1: %2 ms CPU\n").arg(QStringLiteral("bare QDialog shown"), -34).arg(m(bare[QStringLiteral("dialog")]), 0, 'f', 2);
    out << goalLine(QStringLiteral("general settings opened, CPU"), m(program[QStringLiteral("general")]), "ms", 50, "<= 50 ms");
    out << QStringLiteral("  %1: %2 x\n").arg(QStringLiteral("general settings / bare QDialog"), -34).arg(m(ratios[QStringLiteral("general")]), 0, 'f', 2);
    return 0;
}
