#include "app/startup.h"

#include <QApplication>
#include <QDir>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTranslator translator;
    Startup(QCoreApplication::applicationDirPath(), QDir::currentPath()).run(translator);
    // The main window is built and shown here once it exists; until then start-up alone runs.
    return 0;
}
