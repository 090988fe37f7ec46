// Takes the pictures of the manual from the program's own windows, offscreen:
//
//     grabwindows [--language en|zh|de] BINDIR OUTDIR [NAME...]
//
// BINDIR holds the shipped setting.db, sources.rcc and language_qm/; OUTDIR receives one
// NAME.png per picture asked for (every picture when no NAME is given). The program runs
// in the language asked for, on a fixed clock and a fixed project, so the same program
// always gives the same pictures. Exits non-zero, naming what failed, when a picture could
// not be taken; `--list` prints the names of all pictures.

#include "fixedseams.h"
#include "pictures.h"
#include "showcase.h"

#include "common/platformnotes.h"

#include "app/startup.h"
#include "model/panelparameter.h"
#include "platform/platform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>
#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: grabwindows [--language en|zh|de] BINDIR OUTDIR [NAME...]\n"
                         "       grabwindows --list\n");
    return 2;
}

void fail(const QString &text)
{
    std::fprintf(stderr, "grabwindows: %s\n", qPrintable(text));
}

} // namespace

int main(int argc, char *argv[])
{
    // Pictures never depend on the desktop the build runs on.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PlatformNotes::silence();
    QApplication app(argc, argv);
    QApplication::setCursorFlashTime(0);

    QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--list")) {
        for (const Picture &picture : pictures())
            std::printf("%s\n", picture.name);
        return 0;
    }
    QString language = QStringLiteral("en");
    if (args.value(0) == QLatin1String("--language")) {
        language = args.value(1);
        args = args.mid(2);
    }
    const QStringList codes = {QStringLiteral("en"), QStringLiteral("zh"), QStringLiteral("de")};
    if (args.size() < 2 || !codes.contains(language))
        return usage();
    const QString binDir = QDir(args.at(0)).absolutePath();
    const QString outDir = QDir(args.at(1)).absolutePath();
    const QStringList asked = args.mid(2);

    QList<Picture> chosen;
    for (const Picture &picture : pictures()) {
        if (asked.isEmpty() || asked.contains(QLatin1String(picture.name)))
            chosen << picture;
    }
    for (const QString &name : asked) {
        const bool known = std::any_of(pictures().begin(), pictures().end(), [&](const Picture &p) {
            return name == QLatin1String(p.name);
        });
        if (!known) {
            fail(QStringLiteral("no picture named %1 (see --list)").arg(name));
            return 2;
        }
    }
    if (!QDir().mkpath(outDir)) {
        fail(QStringLiteral("cannot create %1").arg(outDir));
        return 1;
    }

    // The program writes its settings files and saves the projects in a folder of its own.
    QTemporaryDir work;
    if (!work.isValid() || !QDir::setCurrent(work.path())) {
        fail(QStringLiteral("no working folder"));
        return 1;
    }
    {
        QFile configure(QStringLiteral("configure.ini"));
        // The manuals are English and Chinese; the German pictures are for looking at the
        // German interface.
        const QByteArray code = QByteArray::number(codes.indexOf(language));
        if (!configure.open(QIODevice::WriteOnly) || configure.write(code) != 1) {
            fail(QStringLiteral("cannot write configure.ini"));
            return 1;
        }
    }
    QTranslator translator;
    QTranslator qtTranslator;
    Startup(binDir, work.path()).run(translator, qtTranslator);

    FixedClock clock;
    NoDrives drives;
    ChosenFile files;
    ReportedMessages messages;
    Platform::setClock(&clock);
    Platform::setDriveWatcher(&drives);
    Platform::setFileDialogs(&files);
    Platform::setMessages(&messages);
    PanelParameter::setCatalogueFile(binDir + QStringLiteral("/setting.db"));

    int failed = 0;
    {
        Showcase showcase(binDir, work.path(), &files);
        for (const Picture &picture : chosen) {
            const QString name = QLatin1String(picture.name);
            QImage image;
            if (showcase.open(picture.family))
                image = picture.grab(showcase);
            else
                fail(name + QStringLiteral(": ") + showcase.error());
            if (!messages.shown.isEmpty()) {
                fail(name + QStringLiteral(": the program said ") + messages.shown.join(QStringLiteral("; ")));
                messages.shown.clear();
                image = QImage();
            }
            const QString file = QDir(outDir).filePath(name + QStringLiteral(".png"));
            if (image.isNull()) {
                fail(name + QStringLiteral(": the window was not shown"));
                ++failed;
            } else if (!image.save(file, "PNG")) {
                fail(QStringLiteral("cannot write %1").arg(file));
                ++failed;
            }
        }
    }
    Platform::setMessages(nullptr);
    Platform::setFileDialogs(nullptr);
    Platform::setDriveWatcher(nullptr);
    Platform::setClock(nullptr);
    return failed == 0 ? 0 : 1;
}
