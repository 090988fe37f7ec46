// Times the panel database writer on the largest project the tool allows (largestproject.h)
// against the floor SQLite itself sets: the same rows, read back from the written panel.db,
// inserted through the SQLite C API into a new file in one transaction, tables created
// first, as the writer does. Prints, for each bus family, the median CPU time of several
// saves and of the floor and their ratio beside the goal, the saves with user images to
// copy (into a new project and again over the same one), and the median time to read each
// saved project back with the project reader.
//
//   bench_writerbench [--runs N] [--out DIR]
//
// With --out, one written project of each family stays in DIR/knx and DIR/rs485, to compare
// "sqlite3 panel.db .dump" of two builds.

#include "benchsupport.h"
#include "largestproject.h"
#include "model/panelparameter.h"
#include "project/projectreader.h"
#include "storedrows.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

using namespace BenchSupport;

namespace {

// One open as the program makes it: the project database read into a project record.
bool readOnce(const QString &projectDir, const Panel_S &panel, QString *error)
{
    ProjectReader reader(projectDir, panel);
    Parameter_S project;
    const bool ok = reader.readFile(&project);
    *error = reader.errorText();
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    useOffscreenUnlessSet();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times the panel database writer against SQLite itself."));
    parser.addHelpOption();
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Leave one written project of each family in <dir>."),
                                       QStringLiteral("dir"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs per figure (default 15)."),
                                        QStringLiteral("n"), QStringLiteral("15"));
    parser.addOption(outOption);
    parser.addOption(runsOption);
    parser.process(app);
    const int runs = qMax(1, parser.value(runsOption).toInt());

    QTemporaryDir work;
    const QString pictures = work.filePath(QStringLiteral("pictures"));
    QDir().mkpath(pictures);
    QStringList texts;
    for (int i = 1; i <= 46; ++i)
        texts << QStringLiteral("Text %1 \u6587\u672c").arg(i);

    // Kept from save to save, as the program keeps it.
    ImageSizeCache sizes;
    QTextStream out(stdout);
    out << "panel database writer, median of " << runs << " runs, CPU ms (wall ms)\n";
    QStringList readFigures;
    const bool catalogueFound = findCatalogue(app.applicationDirPath());
    int counter = 0;
    // A new project folder, made before any timing starts, as the program makes it first.
    const auto newDir = [&] {
        const QString dir = work.filePath(QStringLiteral("p%1").arg(++counter));
        makeProjectFolders(dir);
        return dir;
    };
    const auto newFile = [&] { return work.filePath(QStringLiteral("f%1.db").arg(++counter)); };
    // Runs fn once; its CPU and wall times.
    const auto timedOnce = [](const std::function<bool()> &fn, double *cpu, double *wall) {
        QElapsedTimer timer;
        timer.start();
        const double start = cpuMilliseconds();
        const bool ok = fn();
        *cpu = cpuMilliseconds() - start;
        *wall = timer.nsecsElapsed() / 1e6;
        return ok;
    };
    // Runs fn(run) runs times; the medians of its CPU and wall times.
    const auto timed = [&](const std::function<bool(int)> &fn, double *cpu, double *wall) {
        QList<double> cpuTimes, wallTimes;
        for (int r = 0; r < runs; ++r) {
            double runCpu = 0, runWall = 0;
            if (!timedOnce([&] { return fn(r); }, &runCpu, &runWall))
                return false;
            cpuTimes << runCpu;
            wallTimes << runWall;
        }
        *cpu = median(cpuTimes);
        *wall = median(wallTimes);
        return true;
    };
    const auto figure = [&](const QString &what, double cpu, double wall) {
        out << QStringLiteral("  %1: %2 (%3)\n").arg(what, -34).arg(cpu, 0, 'f', 2).arg(wall, 0, 'f', 2);
    };

    for (const auto &[family, type] : {std::pair<const char *, int>{"knx", 3}, {"rs485", 51}}) {
        const QString name = QLatin1String(family);
        QString error;
        const auto save = [&](const Parameter_S &project, const QString &dir) {
            if (saveOnce(dir, project, texts, &error, &sizes))
                return true;
            out << family << ": save failed: " << error << "\n";
            return false;
        };
        const Parameter_S project = largestProject(type, QString());
        QStringList saved;
        saved << newDir();
        if (!save(project, saved.last()))
            return 1;
        const StoredRows rows(saved.first() + QStringLiteral("/panel.db"));
        if (rows.rowCount() == 0) {
            std::fprintf(stderr, "the written panel.db could not be read back\n");
            return 1;
        }
        // Saves and floor loads take turns, so that both meet the machine in the same state.
        QList<double> saveTimes, floorTimes, saveWalls, floorWalls, ratios;
        for (int r = 0; r < runs; ++r) {
            double saveCpu = 0, floorCpu = 0, saveWall = 0, floorWall = 0;
            saved << newDir();
            const QString floorFile = newFile();
            if (!timedOnce([&] { return save(project, saved.last()); }, &saveCpu, &saveWall)
                || !timedOnce([&] { return rows.load(floorFile); }, &floorCpu, &floorWall)) {
                out << family << ": the save or the floor failed\n";
                return 1;
            }
            saveTimes << saveCpu;
            floorTimes << floorCpu;
            saveWalls << saveWall;
            floorWalls << floorWall;
            ratios << saveCpu / floorCpu;
        }
        figure(QStringLiteral("%1 save, panel.db only").arg(name), median(saveTimes), median(saveWalls));
        figure(QStringLiteral("%1 SQLite floor, %2 rows").arg(name).arg(rows.rowCount()), median(floorTimes),
               median(floorWalls));
        out << goalLine(QStringLiteral("%1 save / floor (CPU)").arg(name), median(ratios), "x", 1.3, "<= 1.30x");

        const Parameter_S withImages = largestProject(type, pictures);
        const QString again = newDir();
        double cpu = 0, wall = 0;
        QStringList fresh;
        for (int r = 0; r < runs; ++r)
            fresh << newDir();
        if (!timed([&](int r) { return save(withImages, fresh.at(r)); }, &cpu, &wall))
            return 1;
        figure(QStringLiteral("%1 save with images, new project").arg(name), cpu, wall);
        if (!save(withImages, again) || !timed([&](int) { return save(withImages, again); }, &cpu, &wall))
            return 1;
        figure(QStringLiteral("%1 save with images, saved again").arg(name), cpu, wall);
        out.flush();

        if (!catalogueFound)
            continue;
        PanelParameter::instance()->setPanel(project.panel_s);
        if (!timed([&](int r) {
                if (readOnce(saved.at(r), project.panel_s, &error))
                    return true;
                out << family << ": read failed: " << error << "\n";
                return false;
            }, &cpu, &wall))
            return 1;
        readFigures << QStringLiteral("  %1: %2 (%3)\n").arg(name + QStringLiteral(" read, panel.db only"), -34)
                           .arg(cpu, 0, 'f', 2).arg(wall, 0, 'f', 2);
    }
    if (catalogueFound)
        out << "project reader, median of " << runs << " reads, CPU ms (wall ms)\n" << readFigures.join(QString());
    else
        out << "project reader: no setting.db found beside the program, reads not timed\n";
    out.flush();

    if (parser.isSet(outOption)) {
        const QString outDir = parser.value(outOption);
        for (const auto &[family, type] : {std::pair<const char *, int>{"knx", 3}, {"rs485", 51}}) {
            const QString dir = outDir + QLatin1Char('/') + QLatin1String(family);
            QDir(dir).removeRecursively();
            makeProjectFolders(dir);
            QString error;
            if (!saveOnce(dir, largestProject(type, pictures), texts, &error)) {
                out << family << ": save failed: " << error << "\n";
                return 1;
            }
            out << "written: " << QDir(dir).absolutePath() << "\n";
        }
    }
    return 0;
}
