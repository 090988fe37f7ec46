#include "writerfixture.h"

#include "model/panelparameter.h"

#include <QCoreApplication>

#include <cstdio>

// Writes knx.db and rs485.db, the database of a project with every kind of control as this
// tool saves it, into the folder given: the fuzzer's starting points.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
    const QDir corpus(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(corpus.path());
    for (const auto &[type, name] : {std::pair{7, "knx.db"}, std::pair{57, "rs485.db"}}) {
        WriterFixture fixture;
        QString error;
        if (!fixture.write(fixture.placedProject(type), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        fixture.db().close();
        const QString target = corpus.filePath(QLatin1String(name));
        QFile::remove(target);
        if (!QFile::copy(fixture.projectDir + QStringLiteral("/panel.db"), target))
            return 1;
    }
    return 0;
}
