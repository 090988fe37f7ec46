#include "readerprobe.h"

#include "model/panelparameter.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

// Each input is the panel.db of a KNX project folder (the file's own panel type decides
// how it is read). The reader must neither crash (the sanitizers watch) nor be dishonest:
// a refusal names its reason, and a project that opens comes back as shown after a save.

namespace {

QTemporaryDir *projectFolder()
{
    static QTemporaryDir folder;
    return &folder;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Qt's SQL drivers are plugins, found through the application.
    static QCoreApplication app(*argc, *argv);
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
    PanelParameter::instance();
    QDir().mkpath(projectFolder()->filePath(QStringLiteral("images")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString dir = projectFolder()->path();
    {
        QFile file(dir + QStringLiteral("/panel.db"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const Testing::ReaderProbe probe = Testing::probeReader(dir, Panel_S{7, QSize(480, 800)});
    if (!probe.problem.isEmpty()) {
        std::fprintf(stderr, "dishonest outcome: %s\n", qPrintable(probe.problem));
        std::abort();
    }
    return 0;
}
