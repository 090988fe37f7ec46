// The main window's general-settings entry: the window of the project's bus family, what Ok
// hands to the project, the pages repainting however the window closes, and the custom
// panel texts that belong to the project open.

#include "inmemorylifecycle.h"
#include "openedwindows.h"
#include "scriptedseams.h"

#include "app/mainwindow.h"
#include "general/generalsettingwid_knx.h"
#include "general/generalsettingwid_rs485.h"
#include "general/generalwidget.h"
#include "model/datahandler.h"
#include "model/generalparameter.h"
#include "model/languagecode.h"
#include "model/panelparameter.h"
#include "model/processsettings.h"
#include "scene/graphicsscene.h"

#include <QDir>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

// Each test builds a MainWindow over an InMemoryLifeCycle, opens the general settings through
// sGeneralSet or changes the project, and then reads back the opened window, the project's
// GeneralParameter, the canvas title or the global scene refresh flag.
class TestGeneralMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void entryOpensTheWindowOfTheFamily_data();
    void entryOpensTheWindowOfTheFamily();
    void okReachesTheProject();
    void customTextsBelongToTheProject();

private:
    // A new temporary directory for each test is made current in init, so files written relative
    // to the working directory land there; cleanup removes it.
    QScopedPointer<QTemporaryDir> m_dir;
    // The working directory from before the run. cleanup restores it before m_dir is reset, so the
    // temporary directory is not current when it is removed.
    QString m_previousDir;
    // Created in init and deleted in cleanup, the reverse of their creation order;
    // m_messages->shown is read to see that no message came up.
    Testing::ScriptedDrives *m_drives = nullptr;
    Testing::ScriptedMessages *m_messages = nullptr;
};

void TestGeneralMenu::initTestCase()
{
    // Set once for the whole run; PANELCONFIG_BIN_DIR comes from the build.
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
    m_previousDir = QDir::currentPath();
}

void TestGeneralMenu::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(QDir::setCurrent(m_dir->path()));
    m_drives = new Testing::ScriptedDrives;
    m_messages = new Testing::ScriptedMessages;
    // languageCode is global, so it is set back to 0 before each test and a language left by an
    // earlier test does not carry over.
    languageCode = 0;
}

void TestGeneralMenu::cleanup()
{
    // Open windows are closed first, while the scripted seams still exist.
    Testing::closeAllWindows();
    delete m_messages;
    delete m_drives;
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
}

void TestGeneralMenu::entryOpensTheWindowOfTheFamily_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("knx");
    // Type 0 must open the KNX window and type 50 the RS485 one; knx picks which window class the
    // test looks for.
    QTest::newRow("KNX") << 0 << true;
    QTest::newRow("RS485") << 50 << false;
}

void TestGeneralMenu::entryOpensTheWindowOfTheFamily()
{
    QFETCH(int, type);
    QFETCH(bool, knx);
    // The lifecycle is handed to MainWindow and is not deleted here.
    auto *life = new InMemoryLifeCycle;
    MainWindow window(nullptr, life);
    life->eSetProtol(Panel_S{type, QSize(320, 240)});
    window.sGeneralSet();
    // While the settings window is open, the scene refresh flag stays off; it must be on again
    // after the window is gone (checked below).
    QVERIFY(!GraphicsScene::sceneRefreshFlag());
    // The cast only gives both window classes one GeneralConfig pointer; openedWindow gives null
    // when no window of that class is open, which the QVERIFY catches.
    GeneralConfig *general = knx ? static_cast<GeneralConfig *>(Testing::openedWindow<GeneralSettingWid_knx>())
                                 : Testing::openedWindow<GeneralSettingWid_rs485>();
    QVERIFY(general);
    QCOMPARE(general->windowModality(), Qt::ApplicationModal);
    QVERIFY(general->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(general->setting(), window.dataHandler()->generalParameter()->m_general_s);
    QVERIFY(m_messages->shown.isEmpty());
    // Closed by its title bar: the pages repaint again.
    general->close();
    // WA_DeleteOnClose makes close() schedule a deferred delete; sending the posted DeferredDelete
    // events runs it now, so the flag is checked after the window is destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(GraphicsScene::sceneRefreshFlag());
}

void TestGeneralMenu::okReachesTheProject()
{
    auto *life = new InMemoryLifeCycle;
    MainWindow window(nullptr, life);
    life->eSetProtol(Panel_S{0, QSize(320, 240)});
    window.sGeneralSet();
    auto *general = Testing::openedWindow<GeneralSettingWid_knx>();
    QVERIFY(general);
    // 27 lies inside the long-press range of 5 to 30, so the record takes it as set.
    general->generalWidget()->m_longPressSpin->setValue(27);
    general->okButton()->click();
    // Ok also leaves the window to a deferred delete; flushing it lets the next line see that no
    // KNX window is open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Testing::openedWindow<GeneralSettingWid_knx>());
    QCOMPARE(window.dataHandler()->generalParameter()->m_general_s.general.long_click_time, 27);
    // The trailing " *" on the canvas window's title marks the project as changed after Ok.
    QVERIFY(window.canvasWindow()->windowTitle().endsWith(QLatin1String(" *")));
}

void TestGeneralMenu::customTextsBelongToTheProject()
{
    auto *life = new InMemoryLifeCycle;
    MainWindow window(nullptr, life);
    // A list set before the project opens must be cleared by eSetProtol, and a list typed during
    // the project is cleared again by sClose, so custom texts do not pass from one project to the
    // next.
    ProcessSettings::setCustomLanguageList({QStringLiteral("from before")});
    life->eSetProtol(Panel_S{0, QSize(320, 240)});
    QVERIFY(ProcessSettings::customLanguageList().isEmpty());
    ProcessSettings::setCustomLanguageList({QStringLiteral("typed")});
    window.sClose();
    QVERIFY(ProcessSettings::customLanguageList().isEmpty());
}

QTEST_MAIN(TestGeneralMenu)
#include "tst_generalmenu.moc"
