// Times what File > Open spends putting right a project folder that a cut-off save left, before
// it reads the project: the recovery of the folder and, where it asks, the project the user
// keeps put in place, as Open runs them. A project of 1,000 screen-saver photos, each replaced
// by the save, in two sizes of photo; the folders are made by the program's own save, ended
// in a process of its own at the step the case names.
//
//   - a torn journal: the save ended with every old file set aside and none of the new ones
//     in place, its journal then cut in half; the question answered with each project;
//   - leftovers: the save ended as it was to write its journal, every new file staged beside
//     its old one, no journal.
//
// Prints the medians of the CPU times (wall times in brackets).
//
//   bench_recoverybench [--runs N] [--pictures N]

#include "benchsupport.h"
#include "keptmessages.h"
#include "largestproject.h"

#include "export/savestaging.h"
#include "model/panelparameter.h"
#include "model/processsettings.h"
#include "platform/platform.h"
#include "platform/savefiles.h"
#include "project/databasehandler.h"
#include "project/mydatabase.h"
#include "project/projectsaver.h"

#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

using namespace BenchSupport;

namespace {

// A photo of about the given size in bytes: smooth colours with grain, as a camera's are,
// JPEG at quality 85. The width is found by halving the step until the size is near.
QByteArray photoOfAbout(qint64 bytes)
{
    const auto photo = [](int width) {
        const int height = width * 3 / 4;
        QImage image(width, height, QImage::Format_RGB32);
        QRandomGenerator grain(7);
        for (int y = 0; y < height; ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const int noise = int(grain.bounded(24));
                line[x] = qRgb((x * 255 / width + noise) & 0xff, (y * 255 / height + noise) & 0xff,
                               ((x + y) * 127 / (width + height) + noise) & 0xff);
            }
        }
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", 85);
        return out;
    };
    int low = 16;
    int high = 4096;
    QByteArray best = photo(low);
    while (high - low > 8) {
        const int width = (low + high) / 2;
        const QByteArray made = photo(width);
        if (made.size() < bytes)
            low = width;
        else
            high = width;
        best = made;
    }
    return best;
}

// photo with a comment segment after its start marker that tells it apart: real JPEG bytes
// that no two pictures share.
QByteArray tagged(const QByteArray &photo, const QByteArray &tag)
{
    QByteArray segment("\xff\xfe", 2);
    const int length = int(tag.size()) + 2;
    segment += char(length >> 8);
    segment += char(length & 0xff);
    segment += tag;
    return photo.left(2) + segment + photo.mid(2);
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The save's file calls without their syncs (the setting up needs no durability), ending the
// process at the first call that end names.
class EndingFiles : public Platform::SaveFiles
{
public:
    std::function<bool(const QString &path, const QString &to)> end;

    bool write(const QString &path, const QByteArray &bytes, QString *reason) override
    {
        if (end(path, QString()))
            _exit(0);
        return Platform::SaveFiles::write(path, bytes, reason);
    }
    bool sync(const QString &, QString *) override { return true; }
    bool rename(const QString &from, const QString &to, QString *reason) override
    {
        if (end(from, to))
            _exit(0);
        return Platform::SaveFiles::rename(from, to, reason);
    }
};

// The folder as kept once, and each run's copy of it: the photos linked (recovery renames and
// removes them, never writes into them), every other file copied.
bool copyTree(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(path);
        const QFileInfo info(path);
        if (info.isDir()) {
            if (!QDir().mkpath(target))
                return false;
            continue;
        }
        const bool photo = path.contains(QLatin1String("/images/screensaver/"));
        if (photo ? ::link(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0
                  : !QFile::copy(path, target))
            return false;
    }
    return true;
}

struct Figures
{
    QList<double> cpu;
    QList<double> wall;
};

} // namespace

int main(int argc, char **argv)
{
    useOffscreenUnlessSet();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times the recovery an Open runs over a cut-off save."));
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs per figure (default 5)."),
                                        QStringLiteral("n"), QStringLiteral("5"));
    const QCommandLineOption picturesOption(QStringLiteral("pictures"),
                                            QStringLiteral("Screen-saver photos of the project (default 1000)."),
                                            QStringLiteral("n"), QStringLiteral("1000"));
    parser.addOption(runsOption);
    parser.addOption(picturesOption);
    parser.process(app);
    const int runs = qMax(1, parser.value(runsOption).toInt());
    const int pictures = qMax(1, parser.value(picturesOption).toInt());
    if (!findCatalogue(app.applicationDirPath())) {
        std::printf("no setting.db found beside the program\n");
        return 1;
    }

    // What recovery logs of each copy would bury the figures.
    QLoggingCategory::setFilterRules(QStringLiteral("panelconfig.*=false"));
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    const QString screensaver = work.filePath(QStringLiteral("screensaver_dir"));
    KeptMessages messages;
    Platform::setMessages(&messages);

    QTextStream out(stdout);
    out << "The recovery an Open runs over a cut-off save of " << pictures << " screen-saver photos, median of "
        << runs << " runs, CPU ms (wall ms)\n";
    for (const qint64 size : {qint64(33) * 1024, qint64(498) * 1024}) {
        const QByteArray photo = photoOfAbout(size);
        const QString kb = QString::number(photo.size() / 1024);
        const auto photos = [&](const char *which) {
            DatabaseHandler::removeFolderRecursive(screensaver);
            QDir().mkpath(screensaver);
            for (int i = 0; i < pictures; ++i) {
                if (!writeBytes(screensaver + QStringLiteral("/photo%1.jpg").arg(i, 4, 10, QLatin1Char('0')),
                                tagged(photo, QByteArray(which) + ' ' + QByteArray::number(i))))
                    return false;
            }
            return true;
        };
        // The project saved with the photos before, then with their replacements, ended at the
        // step each case names; the folder it left is kept.
        const auto leftBy = [&](const QString &tag, const std::function<bool(const QString &, const QString &)> &end) {
            const QString dir = work.filePath(tag);
            const QString header = dir + QStringLiteral(".prj");
            PanelParameter::instance()->setPanel(Panel_S{3, QSize(480, 800)});
            const Parameter_S project = pagesOfControls(3, 1);
            makeProjectFolders(dir);
            ProcessSettings::setCustomLanguageList({QStringLiteral("before")});
            if (!photos("before"))
                return QString();
            {
                MyDatabase life;
                life.databaseHandler()->setPanel(project.panel_s);
                life.databaseHandler()->setProjectPath(header);
                life.setGatherer([&project] { return project; });
                life.sSaveProject();
                QString shown;
                if (messages.takeTitles(&shown) != QStringList{QStringLiteral("Saved")}) {
                    std::fprintf(stderr, "the first save: %s\n", qPrintable(shown));
                    return QString();
                }
                ProcessSettings::setCustomLanguageList({QStringLiteral("after")});
                if (!photos("after"))
                    return QString();
                const pid_t child = fork();
                if (child == 0) {
                    EndingFiles files;
                    files.end = end;
                    Platform::setSaveFiles(&files);
                    life.sSaveProject();
                    _exit(1);
                }
                int status = 0;
                if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                    std::fprintf(stderr, "%s: the save did not end where it was to\n", qPrintable(tag));
                    return QString();
                }
            }
            const QString kept = work.filePath(tag + QStringLiteral("-kept"));
            if (!QDir().rename(dir, kept) || !QFile::rename(header, kept + QStringLiteral(".prj"))) {
                std::fprintf(stderr, "%s: cannot keep the folder\n", qPrintable(tag));
                return QString();
            }
            return kept;
        };
        const QString torn = leftBy(QStringLiteral("torn-%1").arg(kb), [](const QString &from, const QString &to) {
            return !to.isEmpty() && from == SaveStaging::stagedName(to) && !to.endsWith(QLatin1String("save.journal"));
        });
        const QString leftovers =
            leftBy(QStringLiteral("leftovers-%1").arg(kb), [](const QString &path, const QString &to) {
                return to.isEmpty() && path.contains(QLatin1String("save.journal"));
            });
        if (torn.isEmpty() || leftovers.isEmpty())
            return 1;
        const QString journal = SaveStaging::journalPath(torn);
        QFile cut(journal);
        if (!cut.open(QIODevice::ReadWrite) || !cut.resize(cut.size() / 2)) {
            std::printf("cannot tear the journal\n");
            return 1;
        }
        cut.close();

        // One Open's recovery of a run's copy of kept, the question answered with choice.
        const auto timed = [&](const QString &kept, const char *choice, Figures *figures) {
            const QString dir = work.filePath(QStringLiteral("run"));
            DatabaseHandler::removeFolderRecursive(dir);
            QFile::remove(dir + QStringLiteral(".prj"));
            if (!copyTree(kept, dir) || !QFile::copy(kept + QStringLiteral(".prj"), dir + QStringLiteral(".prj")))
                return false;
            QElapsedTimer wall;
            wall.start();
            const double start = cpuMilliseconds();
            SaveRecovery::Verdict verdict = ProjectSaver::recover(dir);
            bool asked = false;
            while (verdict.outcome == SaveRecovery::Outcome::Kept && !asked) {
                asked = true;
                const bool before = qstrcmp(choice, "before") == 0;
                if (before ? !verdict.beforeOffered : !verdict.writtenOffered)
                    break;
                verdict = ProjectSaver::keep(dir, verdict,
                                             before ? SaveRecovery::Choice::Before : SaveRecovery::Choice::Written);
            }
            figures->cpu << cpuMilliseconds() - start;
            figures->wall << wall.nsecsElapsed() / 1e6;
            if (verdict.outcome != SaveRecovery::Outcome::Settled) {
                std::fprintf(stderr, "%s: not settled: %s\n", choice, qPrintable(verdict.told.left(400)));
                return false;
            }
            return true;
        };
        const auto report = [&](const QString &what, const QString &kept, const char *choice) {
            Figures figures;
            for (int r = 0; r < runs; ++r) {
                if (!timed(kept, choice, &figures)) {
                    out << QStringLiteral("  %1: failed\n").arg(what, -52);
                    out.flush();
                    return;
                }
            }
            out << QStringLiteral("  %1: %2 (%3)\n")
                       .arg(what, -52)
                       .arg(median(figures.cpu), 0, 'f', 1)
                       .arg(median(figures.wall), 0, 'f', 1);
            out.flush();
        };
        report(QStringLiteral("torn journal, %1 KB photos, before kept").arg(kb), torn, "before");
        report(QStringLiteral("torn journal, %1 KB photos, written kept").arg(kb), torn, "written");
        report(QStringLiteral("leftovers beside %1 KB photos").arg(kb), leftovers, "none");
    }
    Platform::setMessages(nullptr);
    return 0;
}
