// File > Export messages of the real main window on an RS485 project: the file follows
// the project's own verify mode from the menu to the disk.

#include "app/mainwindow.h"
#include "model/datahandler.h"
#include "model/generalparameter.h"
#include "model/languagecode.h"
#include "model/panelparameter.h"
#include "model/processsettings.h"
#include "project/familyquestion.h"
#include "project/mydatabase.h"
#include "named.h"
#include "scriptedseams.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Testing::named;

class TestExportMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exportFollowsTheVerifyModeOfTheShownProject();

private:
    // Every file name used here is resolved inside the per-test temporary directory.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QByteArray exported(MainWindow &window, const QString &name);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousDir;
    // The scripted seams stand in for the drives, the message boxes and the file dialogs. They are
    // made fresh in init and dropped in cleanup.
    std::unique_ptr<Testing::ScriptedDrives> m_drives;
    std::unique_ptr<Testing::ScriptedMessages> m_messages;
    std::unique_ptr<Testing::ScriptedFileDialogs> m_dialogs;
};

void TestExportMenu::initTestCase()
{
    // The panel catalogue is set once, before any test slot runs.
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
    m_previousDir = QDir::currentPath();
}

void TestExportMenu::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The temporary directory becomes the current directory, so relative writes land there.
    // cleanup switches back before the directory is removed.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    m_drives = std::make_unique<Testing::ScriptedDrives>();
    m_messages = std::make_unique<Testing::ScriptedMessages>();
    m_dialogs = std::make_unique<Testing::ScriptedFileDialogs>();
    languageCode = 0;
    // Each test starts from panel type 0 with a 320x240 size.
    PanelParameter::instance()->setPanel(Panel_S{0, QSize(320, 240)});
    // RS485 wherever both families are offered.
    FamilyQuestion::setAsker([](Panel_S *panel) {
        if (panel->panel_type <= 49)
            panel->panel_type += 50;
        return true;
    });
}

void TestExportMenu::cleanup()
{
    // The asker is cleared before the seams go, undoing init in reverse order.
    FamilyQuestion::setAsker({});
    m_dialogs.reset();
    m_messages.reset();
    m_drives.reset();
    // The old current directory is restored before m_dir is reset, so the directory being deleted
    // is no longer current.
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
}

QByteArray TestExportMenu::exported(MainWindow &window, const QString &name)
{
    // The queued path is the save dialog's answer. The export writes that name plus ".mes", and a
    // missing file reads as empty bytes so the compare fails.
    m_dialogs->results.enqueue(path(name));
    named<QAction>(window, "action_export_messages")->trigger();
    QFile file(path(name + ".mes"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestExportMenu::exportFollowsTheVerifyModeOfTheShownProject()
{
    MainWindow window(nullptr, new MyDatabase, QStringLiteral(PANELCONFIG_BIN_DIR));
    named<QMenu>(window, "menu_new_project")->actions().first()->trigger();
    QCOMPARE(window.panel().panel_type, 50);
    QVERIFY(named<QAction>(window, "action_export_messages")->isVisible());
    QCOMPARE(exported(window, "first"), QByteArray("\t\t\tVerify mode of message: CRC\r\n"));

    // OK in the general settings with "Modbus RTU CRC": the dialogs' message windows and
    // the export both follow.
    General_S general = window.dataHandler()->generalParameter()->m_general_s;
    general.general.general_485.verfy = ProcessSettings::ModbusRtuCrc;
    // Saving the edited copy both stores the mode in the project and sets the process-wide check
    // mode checked next.
    window.sEditGeneralSave(general);
    QCOMPARE(ProcessSettings::rs485CheckMode(), int(ProcessSettings::ModbusRtuCrc));
    QCOMPARE(exported(window, "modbus"),
             QByteArray("\t\t\tVerify mode of message: Modbus RTU CRC\r\n"));

    // The next new project starts at "CRC" again.
    m_messages->defaultAnswer = Platform::Answer::No;  // do not save the changed project
    // Closing asks whether to save; the default answer No lets the project go unsaved.
    named<QAction>(window, "action_close")->trigger();
    named<QMenu>(window, "menu_new_project")->actions().first()->trigger();
    QCOMPARE(ProcessSettings::rs485CheckMode(), int(ProcessSettings::Crc));
    QCOMPARE(exported(window, "second"), QByteArray("\t\t\tVerify mode of message: CRC\r\n"));
    // No warning was shown anywhere in the sequence.
    QCOMPARE(m_messages->count(Testing::ShownMessage::Warning), 0);
}

QTEST_MAIN(TestExportMenu)
#include "tst_exportmenu.moc"
