// The life cycle with the shipped panel catalogue and the real panel database writer and
// reader: a project of every model can be started from its New Project entry, saved,
// closed, reopened from the recent list, saved under another name and copied to a drive.

#include "project/mydatabase.h"

#include "lifecyclefixture.h"
#include "model/panelparameter.h"
#include "project/familyquestion.h"
#include "scriptedseams.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The panel type row of a written project database; -1 when there is none.
int readBack(const QString &database)
{
    int type = -1;
    {
        // The connection lives in its own block, so no QSqlDatabase handle is left when
        // removeDatabase runs below; otherwise Qt warns that the connection is still in use. It
        // has its own name, so the default connection is not touched.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(database);
        if (db.open()) {
            // Only the first row is read. A failed open or an empty table leaves type at -1.
            QSqlQuery query(QStringLiteral("select type from panel_type"), db);
            if (query.next())
                type = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return type;
}

} // namespace

// Runs one full file-menu round for each model of the real catalogue, one data row per model.
class TestLifecycleCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyModelLivesThroughTheFileMenu_data();
    void everyModelLivesThroughTheFileMenu();
};

// Stops the run at once when the catalogue lists no models, because the data function would then
// make no rows at all.
void TestLifecycleCatalogue::initTestCase()
{
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
    QVERIFY(!PanelParameter::instance()->panelModels().names.isEmpty());
}

void TestLifecycleCatalogue::everyModelLivesThroughTheFileMenu_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("rs485Answer");

    // Each entry is the model name followed by its size, so a model "X" of 480 by 272 gives "X
    // Inch(480*272)". rs485Answer alternates, so odd rows answer RS485.
    const PanelModelList models = PanelParameter::instance()->panelModels();
    for (int i = 0; i < models.names.size(); ++i) {
        const QSize size = models.sizes.at(i);
        const QString entry = models.names.at(i)
                              + QStringLiteral(" Inch(%1*%2)").arg(size.width()).arg(size.height());
        // Where the family is asked, both answers are tried over the list.
        QTest::addRow("%d %s", i, qPrintable(entry)) << entry << size << (i % 2 == 1);
    }
}

void TestLifecycleCatalogue::everyModelLivesThroughTheFileMenu()
{
    QFETCH(QString, entry);
    QFETCH(QSize, size);
    QFETCH(bool, rs485Answer);

    // The temporary folder becomes the current one, so anything written by a relative path stays
    // inside it. The old folder is restored at the end.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(dir.path());
    // "stick" is the folder the drive copy goes into.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("stick")));
    Testing::ScriptedMessages messages;
    Testing::ScriptedFileDialogs dialogs;
    Testing::FixedClock clock(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)));
    // Every question is accepted. With rs485Answer, a type of 49 or less moves up by 50, so 1
    // becomes 51; otherwise the type stays as it is.
    FamilyQuestion::setAsker([rs485Answer](Panel_S *panel) {
        if (rs485Answer && panel->panel_type <= 49)
            panel->panel_type += 50;
        return true;
    });
    QStringList events;
    {
        MyDatabase db;
        Testing::ScriptedWindow window(&db, &events);
        window.trigger(entry, &MyDatabase::sNewProject);
        QVERIFY(db.isProjectOpen());
        QCOMPARE(window.shown.panel_s.panel_size, size);
        // This is the panel as the family question settled it, compared again after the reopen.
        const Panel_S panel = window.shown.panel_s;
        QCOMPARE(PanelParameter::instance()->panel_s.panel_type, panel.panel_type);

        window.addPage(QStringLiteral("Living room"));
        window.addPage(QStringLiteral("Kitchen"));
        // Given without ".prj", the save still makes plan.prj beside the plan folder, which the
        // reopen below relies on.
        dialogs.results.enqueue(dir.filePath(QStringLiteral("plan")));
        db.sSaveProject();
        QVERIFY(db.isSaved());
        QCOMPARE(readBack(dir.filePath(QStringLiteral("plan/panel.db"))), panel.panel_type);

        db.sCloseProject();
        QVERIFY(!db.isProjectOpen());
        window.trigger(dir.filePath(QStringLiteral("plan.prj")), &MyDatabase::sOpenRecentProject);
        QVERIFY(db.isProjectOpen());
        QCOMPARE(window.shown.panel_s, panel);
        QCOMPARE(window.pageNames(), (QStringList{"Living room", "Kitchen"}));
        QCOMPARE(PanelParameter::instance()->panel_s.panel_type, panel.panel_type);

        dialogs.results.enqueue(dir.filePath(QStringLiteral("other.prj")));
        db.sSaveAsProject();
        QCOMPARE(readBack(dir.filePath(QStringLiteral("other/panel.db"))), panel.panel_type);
        // The drive path ends in a slash. The copy lands in stick/project, and the project's file
        // moves there.
        db.sSaveProjectToDisk(dir.filePath(QStringLiteral("stick")) + QLatin1Char('/'));
        QCOMPARE(readBack(dir.filePath(QStringLiteral("stick/project/panel.db"))), panel.panel_type);
        QCOMPARE(db.projectFilePath(), dir.filePath(QStringLiteral("stick/project.prj")));

        // Save, Save As and the drive copy each show the same single message.
        QStringList titles;
        for (const Testing::ShownMessage &message : messages.shown)
            titles << message.title + QStringLiteral(": ") + message.text;
        QCOMPARE(titles, QStringList(3, QStringLiteral("Saved: Database and project files have been saved.")));
    }
    FamilyQuestion::setAsker({});
    QDir::setCurrent(oldCurrent);
}

QTEST_MAIN(TestLifecycleCatalogue)
#include "tst_lifecyclecatalogue.moc"
