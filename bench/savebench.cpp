// Times File > Save as the program makes it: the shown project saved in place through the
// project life cycle (gathered, checked for a killed save, staged, written, synced and put
// in place), at one page and at ten pages of eight controls, KNX and RS485. Beside it, in
// the same run and taking turns with it, the floor: the least work that gives the same
// durability. That is SQLite's C API loading the same rows in one transaction into a new
// staging file and syncing it, custom.ini (KNX) and the header written under staging names
// and synced, a journal of the replacements written, synced and put in place, the old files
// moved aside and the new ones in with the folders synced after each, the journal removed
// and its removal synced, the old files removed and the header put in place and synced.
// Prints the medians of the CPU times (wall times in brackets) and of the pairwise ratios
// beside their goal.
//
//   bench_savebench [--runs N]

#include "benchsupport.h"
#include "keptmessages.h"
#include "largestproject.h"
#include "storedrows.h"

#include "model/busformat.h"
#include "model/processsettings.h"
#include "platform/platform.h"
#include "project/databasehandler.h"
#include "project/mydatabase.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <unistd.h>

using namespace BenchSupport;

namespace {

QByteArray path8(const QString &path)
{
    return QFile::encodeName(path);
}

bool writeFile(const QString &path, const QByteArray &bytes, bool sync)
{
    const int fd = ::open(path8(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    if (sync)
        ok = ::fsync(fd) == 0 && ok;
    return ::close(fd) == 0 && ok;
}

bool syncPath(const QString &path)
{
    const int fd = ::open(path8(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool renamed(const QString &from, const QString &to)
{
    return ::rename(path8(from).constData(), path8(to).constData()) == 0;
}

bool removed(const QString &path)
{
    return ::unlink(path8(path).constData()) == 0;
}

// The floor's save of a project folder that holds a saved project: the same files replaced
// with the same promise (every new file whole on the disk before the journal names it, the
// journal on the disk before anything is replaced, the old names aside on the disk before a
// new file takes them, the new names on the disk before the journal goes, the header on the
// disk before the save counts), with nothing else.
class FloorSave
{
public:
    FloorSave(const QString &projectDir, const StoredRows &rows) : m_dir(projectDir), m_rows(rows) {}

    // customTexts: the bytes of custom.ini, empty where the save writes none.
    Q_NEVER_INLINE bool run(const QByteArray &header, const QByteArray &customTexts) const
    {
        const QString database = m_dir + QStringLiteral("/panel.db");
        const QString images = m_dir + QStringLiteral("/images");
        const QString ini = images + QStringLiteral("/custom.ini");
        const QString headerFile = m_dir + QStringLiteral(".prj");
        const QString parent = QFileInfo(m_dir).path();
        const QString journalFile = m_dir + QStringLiteral("/save.journal");
        const bool texts = !customTexts.isEmpty();
        QByteArray journal = "replace\tpanel.db\n";
        if (texts)
            journal += "replace\timages/custom.ini\n";
        journal += "end\n";
        const auto syncFolders = [&] { return syncPath(m_dir) && (!texts || syncPath(images)); };
        return writeFile(headerFile + QStringLiteral(".saving"), header, true)
            && syncPath(parent)
            && m_rows.load(database + QStringLiteral(".saving"), true)
            && syncPath(database + QStringLiteral(".saving"))
            && (!texts || (writeFile(ini + QStringLiteral(".saving"), customTexts, true) && syncPath(images)))
            && writeFile(journalFile + QStringLiteral(".saving"), journal, true)
            && renamed(journalFile + QStringLiteral(".saving"), journalFile)
            && syncPath(m_dir)
            && renamed(database, database + QStringLiteral(".replaced"))
            && (!texts || renamed(ini, ini + QStringLiteral(".replaced")))
            && syncFolders()
            && renamed(database + QStringLiteral(".saving"), database)
            && (!texts || renamed(ini + QStringLiteral(".saving"), ini))
            && syncFolders()
            && removed(journalFile)
            && syncPath(m_dir)
            && removed(database + QStringLiteral(".replaced"))
            && (!texts || removed(ini + QStringLiteral(".replaced")))
            && renamed(headerFile + QStringLiteral(".saving"), headerFile)
            && syncPath(parent);
    }

private:
    QString m_dir;
    const StoredRows &m_rows;
};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The panel's custom texts of save number run: each save changes one, so that custom.ini
// is really replaced, as the floor replaces it.
QStringList customTexts(int run)
{
    QStringList texts;
    for (int i = 1; i <= 46; ++i)
        texts << QStringLiteral("Text %1 \u6587\u672c").arg(i);
    texts[0] += QString::number(run);
    return texts;
}

bool copyFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    return QFile::copy(from, to);
}

} // namespace

int main(int argc, char **argv)
{
    useOffscreenUnlessSet();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times File > Save against the least work of the same durability."));
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs per figure (default 21)."),
                                        QStringLiteral("n"), QStringLiteral("21"));
    parser.addOption(runsOption);
    parser.process(app);
    const int runs = qMax(1, parser.value(runsOption).toInt());
    if (!findCatalogue(app.applicationDirPath())) {
        std::printf("no setting.db found beside the program\n");
        return 1;
    }

    QTemporaryDir work;
    // The program saves the pictures of "screensaver_dir" in its working folder; here there
    // are none, as for most projects.
    QDir::setCurrent(work.path());
    QDir().mkdir(QStringLiteral("screensaver_dir"));
    KeptMessages messages;
    Platform::setMessages(&messages);

    QTextStream out(stdout);
    out << "File > Save in place against the floor of the same durability, median of " << runs
        << " runs, CPU ms (wall ms)\n";
    QHash<QString, double> ratios;
    for (const auto &[family, type] : {std::pair<const char *, int>{"knx", 3}, {"rs485", 51}}) {
        for (const int pages : {1, 10}) {
            const QString name = QStringLiteral("%1 %2 page%3").arg(QLatin1String(family)).arg(pages)
                                     .arg(pages == 1 ? "" : "s");
            // The controls take their default images from the catalogue of their model.
            PanelParameter::instance()->setPanel(Panel_S{type, QSize(480, 800)});
            const Parameter_S project = pagesOfControls(type, pages);
            const bool knx = BusFormat::isKnx(type);
            const QString tag = QStringLiteral("%1-%2").arg(QLatin1String(family)).arg(pages);
            const QString dir = work.filePath(tag);
            const QString floorDir = work.filePath(tag + QStringLiteral("-floor"));
            makeProjectFolders(dir);
            makeProjectFolders(floorDir);

            // The shown project, as the editor hands it to a save.
            MyDatabase life;
            life.databaseHandler()->setPanel(project.panel_s);
            life.databaseHandler()->setProjectPath(dir + QStringLiteral(".prj"));
            life.setGatherer([&project] { return project; });
            const auto save = [&](int run) {
                ProcessSettings::setCustomLanguageList(customTexts(run));
                life.sSaveProject();
                // A save that went well said "Saved" and nothing else.
                QString shown;
                if (messages.takeTitles(&shown) == QStringList{QStringLiteral("Saved")})
                    return true;
                std::fprintf(stderr, "save: %s\n", qPrintable(shown));
                return false;
            };
            // The first save makes the project's files; the timed ones replace them.
            if (!save(-1)) {
                std::printf("%s: the first save failed\n", qPrintable(name));
                return 1;
            }
            const StoredRows rows(dir + QStringLiteral("/panel.db"));
            // A floor of no rows would make every ratio look far too bad.
            if (rows.rowCount() == 0) {
                std::printf("%s: the saved panel.db could not be read back\n", qPrintable(name));
                return 1;
            }
            const FloorSave floor(floorDir, rows);
            const QString ini = QStringLiteral("/images/custom.ini");
            if (!copyFile(dir + QStringLiteral("/panel.db"), floorDir + QStringLiteral("/panel.db"))
                || (knx && !copyFile(dir + ini, floorDir + ini))
                || !copyFile(dir + QStringLiteral(".prj"), floorDir + QStringLiteral(".prj"))) {
                std::printf("%s: cannot prepare the floor's folder\n", qPrintable(name));
                return 1;
            }

            QList<double> saveCpu, floorCpu, saveWall, floorWall, pairRatios;
            for (int r = 0; r < runs; ++r) {
                QElapsedTimer wall;
                wall.start();
                double start = cpuMilliseconds();
                if (!save(r)) {
                    std::printf("%s: a save failed\n", qPrintable(name));
                    return 1;
                }
                const double oneSave = cpuMilliseconds() - start;
                saveWall << wall.nsecsElapsed() / 1e6;
                // The floor writes what this save wrote: the same custom texts and a header.
                const QByteArray texts = knx ? fileBytes(dir + ini) : QByteArray();
                const QByteArray header = DatabaseHandler::projectHeader(QDateTime::currentDateTime());
                wall.restart();
                start = cpuMilliseconds();
                if (!floor.run(header, texts)) {
                    std::printf("%s: the floor failed\n", qPrintable(name));
                    return 1;
                }
                const double oneFloor = cpuMilliseconds() - start;
                floorWall << wall.nsecsElapsed() / 1e6;
                saveCpu << oneSave;
                floorCpu << oneFloor;
                pairRatios << oneSave / oneFloor;
            }
            out << QStringLiteral("  %1: %2 (%3)\n").arg(name + QStringLiteral(", save"), -34)
                       .arg(median(saveCpu), 0, 'f', 2).arg(median(saveWall), 0, 'f', 2);
            out << QStringLiteral("  %1: %2 (%3)\n").arg(name + QStringLiteral(", floor, %1 rows").arg(rows.rowCount()), -34)
                       .arg(median(floorCpu), 0, 'f', 2).arg(median(floorWall), 0, 'f', 2);
            ratios.insert(tag, median(pairRatios));
            out << goalLine(name + QStringLiteral(", save / floor"), median(pairRatios), "x", 1.2, "<= 1.20x");
            out.flush();
        }
    }
    // The work above the floor stays a share of the floor: a larger project costs no more
    // per row than a small one.
    for (const char *family : {"knx", "rs485"}) {
        const double growth = ratios.value(QStringLiteral("%1-10").arg(QLatin1String(family)))
            / ratios.value(QStringLiteral("%1-1").arg(QLatin1String(family)));
        out << goalLine(QStringLiteral("%1 ratio, 10 pages / 1 page").arg(QLatin1String(family)), growth, "x",
                        1.05, "<= 1.05x");
    }
    Platform::setMessages(nullptr);
    return 0;
}
