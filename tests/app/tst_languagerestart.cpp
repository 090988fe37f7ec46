// The language change of the real main window ends the program and starts it again. The
// address list is kept only while the program runs: an installer with addresses in it is
// asked first, told that they go and how File > Export Group Addresses keeps them, in the
// language of the menus; with nothing to lose nothing is asked.

#include "addresses/groupaddrdockwidget.h"
#include "addresses/groupaddrlistwidget.h"
#include "app/mainwindow.h"
#include "app/pagedockwidget.h"
#include "app/pageeditwidget.h"
#include "inmemorylifecycle.h"
#include "model/languagecode.h"
#include "model/panelparameter.h"
#include "named.h"
#include "scriptedseams.h"
#include "translation.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Testing::named;

class tst_LanguageRestart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void restartQuestionNamesTheAddressList_data();
    void restartQuestionNamesTheAddressList();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousDir;
    std::unique_ptr<Testing::ScriptedDrives> m_drives;
    std::unique_ptr<Testing::ScriptedMessages> m_messages;
    std::unique_ptr<Testing::ScriptedDesktop> m_desktop;
};

namespace {

enum Project { NoProject = -1, Knx = 0, Rs485 = 50 };

QByteArray configure()
{
    QFile file(QStringLiteral("configure.ini"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void tst_LanguageRestart::initTestCase()
{
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
    m_previousDir = QDir::currentPath();
}

void tst_LanguageRestart::init()
{
    // The window reads and writes "configure.ini" in the working directory.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    m_drives = std::make_unique<Testing::ScriptedDrives>();
    m_messages = std::make_unique<Testing::ScriptedMessages>();
    m_desktop = std::make_unique<Testing::ScriptedDesktop>();
    languageCode = 0;
    PanelParameter::instance()->setPanel(Panel_S{0, QSize(320, 240)});
}

void tst_LanguageRestart::cleanup()
{
    m_desktop.reset();
    m_messages.reset();
    m_drives.reset();
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
}

void tst_LanguageRestart::restartQuestionNamesTheAddressList_data()
{
    QTest::addColumn<int>("project");
    QTest::addColumn<int>("addresses");
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<QString>("qm");
    QTest::addColumn<Platform::Answer>("answer");
    // Empty: the question names no menu entry.
    QTest::addColumn<QString>("exportEntry");

    const QString english = QStringLiteral("File > Export Group Addresses");
    QTest::newRow("imported list, restart") << int(Knx) << 2 << false << QString() << Platform::Answer::Yes << english;
    QTest::newRow("imported list, cancel") << int(Knx) << 2 << false << QString() << Platform::Answer::No << english;
    QTest::newRow("German menus") << int(Knx) << 1 << false << QStringLiteral("tr_de.qm") << Platform::Answer::No
                                  << QStringLiteral("Datei > Gruppenadressen exportieren");
    QTest::newRow("Chinese menus") << int(Knx) << 1 << false << QStringLiteral("tr_SC.qm") << Platform::Answer::No
                                   << QStringLiteral("文件 > 导出组地址");
    // RS485 has no export: the list is only said to go.
    QTest::newRow("RS485 list typed in") << int(Rs485) << 1 << false << QString() << Platform::Answer::Yes << QString();
    // Both questions, the list's first; each can still call the restart off.
    QTest::newRow("unsaved project too") << int(Knx) << 1 << true << QString() << Platform::Answer::Yes << english;
    QTest::newRow("empty list") << int(Knx) << 0 << false << QString() << Platform::Answer::Yes << QString();
    QTest::newRow("no project") << int(NoProject) << 0 << false << QString() << Platform::Answer::Yes << QString();
}

void tst_LanguageRestart::restartQuestionNamesTheAddressList()
{
    QFETCH(int, project);
    QFETCH(int, addresses);
    QFETCH(bool, unsaved);
    QFETCH(QString, qm);
    QFETCH(Platform::Answer, answer);
    QFETCH(QString, exportEntry);
    Testing::Translation translation(qm.isEmpty() ? QString()
                                                  : QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/") + qm);
    QVERIFY(translation.loaded());

    auto *life = new InMemoryLifeCycle;
    int quits = 0;
    life->setQuitFunction([&quits] { ++quits; });
    MainWindow window(nullptr, life);
    if (project != NoProject)
        life->eSetProtol(Panel_S{project, QSize(320, 240)});
    GroupAddrListWidget *list = window.groupAddrDock()->listWidget();
    for (int i = 1; i <= addresses; ++i)
        list->sAddGroupAddr(project == Knx ? QStringLiteral("1/2/%1").arg(i) : QStringLiteral("1/%1").arg(i),
                            QStringLiteral("1 Bit"), QStringLiteral("Light %1").arg(i));
    QCOMPARE(list->count(), addresses);
    if (unsaved)
        window.pageDock()->pageEditor()->sPageAdd();

    m_messages->answers << answer;
    if (unsaved)
        m_messages->answers << Platform::Answer::Yes; // lose the unsaved page
    named<QAction>(window, "action_german")->trigger();

    const bool asked = addresses > 0;
    const bool restarts = !asked || answer == Platform::Answer::Yes;
    QCOMPARE(m_messages->questions.size(), asked && unsaved ? 2 : asked ? 1 : 0);
    if (asked) {
        const Platform::Question &question = m_messages->questions.first();
        QVERIFY2(question.text.contains(QString::number(addresses)), qPrintable(question.text));
        if (qm.isEmpty()) {
            QCOMPARE(question.buttonTexts, QStringList({"Restart", "Cancel"}));
            QVERIFY(question.text.contains(QLatin1String("address list is not kept")));
            if (exportEntry.isEmpty())
                QVERIFY(!question.text.contains(QLatin1String("Export")));
        }
        if (!exportEntry.isEmpty())
            QVERIFY2(question.text.contains(exportEntry), qPrintable(question.text));
    }
    QCOMPARE(configure(), restarts ? QByteArray("2") : QByteArray("0"));
    QCOMPARE(m_desktop->started.size(), restarts ? 1 : 0);
    QCOMPARE(quits, restarts ? 1 : 0);
    if (!restarts) {
        // Called off, the program goes on as it was: the project and its list stay.
        QCOMPARE(list->count(), addresses);
        QVERIFY(!window.canvasWindow()->isHidden());
    }
}

QTEST_MAIN(tst_LanguageRestart)
#include "tst_languagerestart.moc"
