#include "app/mainwindow.h"
#include "app/startup.h"
#include "platform/qtdesktop.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Platform::installWidgetSeams();
    QTranslator translator;
    QTranslator qtTranslator;
    Startup(QCoreApplication::applicationDirPath(), QDir::currentPath()).run(translator, qtTranslator);

    int exitCode = 0;
    {
        // The window owns the life cycle and deletes it with itself.
        MainWindow window;
        // The window registered the resource file, so the icon can be read now.
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icons/app.png")));
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            const QSize desktop = screen->size();
            window.move((desktop.width() - window.width()) / 2,
                        (desktop.height() - window.height()) / 3);
        }
        window.show();
        // The end-to-end test starts the real program and needs it to stop by itself once
        // its window is up; nothing else sets this variable.
        if (qEnvironmentVariableIsSet("PANELCONFIG_QUIT_WHEN_SHOWN")) {
            QTimer::singleShot(0, &app, [&window] {
                std::printf("shown: %s %dx%d %s\n", qPrintable(window.windowTitle()), window.width(),
                            window.height(), window.isVisible() ? "visible" : "hidden");
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        exitCode = app.exec();
    }
    return exitCode;
}
