// The life cycle with the shipped panel catalogue and the real panel database writer: a
// project of every model can be started from its New Project entry and saved.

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
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(database);
        if (db.open()) {
            QSqlQuery query(QStringLiteral("select type from panel_type"), db);
            if (query.next())
                type = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return type;
}

} // namespace

class TestLifecycleCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyModelCanBeCreatedAndSaved_data();
    void everyModelCanBeCreatedAndSaved();
};

void TestLifecycleCatalogue::initTestCase()
{
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
    QVERIFY(!PanelParameter::instance()->panelModels().names.isEmpty());
}

void TestLifecycleCatalogue::everyModelCanBeCreatedAndSaved_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("rs485Answer");

    const PanelModelList models = PanelParameter::instance()->panelModels();
    for (int i = 0; i < models.names.size(); ++i) {
        const QSize size = models.sizes.at(i);
        const QString entry = models.names.at(i)
                              + QStringLiteral(" Inch(%1*%2)").arg(size.width()).arg(size.height());
        // Where the family is asked, both answers are tried over the list.
        QTest::addRow("%d %s", i, qPrintable(entry)) << entry << size << (i % 2 == 1);
    }
}

void TestLifecycleCatalogue::everyModelCanBeCreatedAndSaved()
{
    QFETCH(QString, entry);
    QFETCH(QSize, size);
    QFETCH(bool, rs485Answer);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(dir.path());
    Testing::ScriptedMessages messages;
    Testing::ScriptedFileDialogs dialogs;
    Testing::FixedClock clock(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)));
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
        const int type = window.shown.panel_s.panel_type;
        QCOMPARE(PanelParameter::instance()->panel_s.panel_type, type);

        window.addPage(QStringLiteral("Living room"));
        dialogs.results.enqueue(dir.filePath(QStringLiteral("plan")));
        db.sSaveProject();

        QCOMPARE(messages.shown.size(), 1);
        QVERIFY2(messages.shown.first().title == QStringLiteral("Save ok"),
                 qPrintable(messages.shown.first().text));
        QVERIFY(db.isSaved());
        QCOMPARE(readBack(dir.filePath(QStringLiteral("plan/panel.db"))), type);
    }
    FamilyQuestion::setAsker({});
    QDir::setCurrent(oldCurrent);
}

QTEST_MAIN(TestLifecycleCatalogue)
#include "tst_lifecyclecatalogue.moc"
