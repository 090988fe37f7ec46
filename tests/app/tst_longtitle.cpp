// The main window's title holds the open project's path. On a laptop's screen of 1280 x 800
// (the test's screen configuration, see tests/CMakeLists.txt) a project saved under a long
// path, opened from the File menu, must neither push the window off the screen nor hold it
// wider than the screen, and once the project is closed the window narrows again and a new
// project opens at the model's size, in every interface language.

#include "app/mainwindow.h"
#include "app/pagedockwidget.h"
#include "app/pageeditwidget.h"
#include "model/languagecode.h"
#include "model/panelparameter.h"
#include "platform/windowplacement.h"
#include "project/mydatabase.h"
#include "named.h"
#include "programdesk.h"
#include "translation.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QtTest>

using Testing::named;

namespace {

// Where the window stands against the screen, for a failure's message.
QString spanText(const QWidget &window, const QRect &screen)
{
    const QRect frame = window.frameGeometry();
    return QStringLiteral("window %1..%2 (least width %3), screen %4..%5, title \"%6\"")
        .arg(frame.left())
        .arg(frame.right())
        .arg(window.minimumWidth())
        .arg(screen.left())
        .arg(screen.right())
        .arg(window.windowTitle());
}

bool standsOn(const QWidget &window, const QRect &screen)
{
    const QRect frame = window.frameGeometry();
    return frame.left() >= screen.left() && frame.right() <= screen.right();
}

} // namespace

class tst_LongTitle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db")); }

    void longProjectPathKeepsTheWindowOnTheScreen_data();
    void longProjectPathKeepsTheWindowOnTheScreen();
};

void tst_LongTitle::longProjectPathKeepsTheWindowOnTheScreen_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("qm");
    QTest::newRow("English") << 0 << QString();
    QTest::newRow("German") << 2 << QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_de.qm");
    QTest::newRow("Chinese") << 1 << QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_SC.qm");
}

void tst_LongTitle::longProjectPathKeepsTheWindowOnTheScreen()
{
    QFETCH(int, language);
    QFETCH(QString, qm);
    Testing::ProgramDesk desk;
    QVERIFY(desk.ready());
    const Testing::Translation translation(qm);
    QVERIFY(translation.loaded());
    languageCode = language;
    const QString folder = desk.path(QStringLiteral("Projekte/Bürogebäude Nord/Etage 3/Besprechungsraum Ost"));
    QVERIFY(QDir().mkpath(folder));
    const QString project = folder + QStringLiteral("/Panel am Eingang");
    QVERIFY2(project.size() >= 90, qPrintable(project));

    auto *life = new MyDatabase;
    MainWindow window(nullptr, life, QStringLiteral(PANELCONFIG_BIN_DIR));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Where the program puts it at start-up.
    window.move((screen.width() - window.width()) / 2, (screen.height() - window.height()) / 3);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction *newProject = named<QMenu>(window, "menu_new_project")->actions().value(0);
    QVERIFY(newProject);

    newProject->trigger();
    const QSize modelSize = PanelParameter::instance()->mainWindowSize();
    window.pageDock()->pageEditor()->sPageAdd();
    desk.dialogs.results.enqueue(project);
    named<QAction>(window, "action_save")->trigger();
    QVERIFY(QFileInfo(project + QStringLiteral("/panel.db")).isFile());
    named<QAction>(window, "action_close")->trigger();

    desk.dialogs.results.enqueue(project + QStringLiteral(".prj"));
    named<QAction>(window, "action_open")->trigger();
    QCoreApplication::processEvents();
    QVERIFY2(life->isProjectOpen() && window.windowTitle().contains(project), qPrintable(window.windowTitle()));
    // As wide as the title needs where the screen has room for that, and on the screen.
    const int frame = window.frameGeometry().width() - window.width();
    QVERIFY2(window.minimumWidth() <= screen.width() - frame, qPrintable(spanText(window, screen)));
    QVERIFY2(standsOn(window, screen), qPrintable(spanText(window, screen)));
    QCOMPARE(window.width(), qMax(modelSize.width(), Platform::titleWidthOnScreen(&window)));

    // The path leaves the title: what it took is given back.
    named<QAction>(window, "action_close")->trigger();
    QVERIFY2(!window.windowTitle().contains(project), qPrintable(window.windowTitle()));
    window.resize(100, window.height());
    QCoreApplication::processEvents();
    QCOMPARE(window.width(), qMax(window.minimumSizeHint().width(), Platform::titleWidthOnScreen(&window)));
    QVERIFY2(window.width() < modelSize.width(), qPrintable(spanText(window, screen)));

    newProject->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(window.size(), modelSize);
    QVERIFY2(standsOn(window, screen), qPrintable(spanText(window, screen)));
    languageCode = 0;
}

QTEST_MAIN(tst_LongTitle)
#include "tst_longtitle.moc"
