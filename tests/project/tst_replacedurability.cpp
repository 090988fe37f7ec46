#include "durabilityfixture.h"

#include <QtTest>

// A new project saved in the place of another survives a power cut at any moment as the
// old project or the new one, also where the disk does not confirm a step of it.

class TestReplaceDurability : public QObject, public Testing::DurabilityFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { startTests(); }
    void init() { startTest(); }
    void cleanup() { endTest(); }

    void powerCutLeavesTheOldOrTheNewProject_data();
    void powerCutLeavesTheOldOrTheNewProject();
};

void TestReplaceDurability::powerCutLeavesTheOldOrTheNewProject_data()
{
    QTest::addColumn<Kind>("kind");
    // A step after which the disk does not confirm what the save changed, so the save is
    // incomplete and says what a power cut can then do: "journal", the removal of the new
    // project's journal; "swap", the new project put in the place of the old one.
    QTest::addColumn<QString>("unconfirmed");
    QTest::newRow("new project onto another") << Kind::NewOntoProject << "";
    QTest::newRow("its journal's removal unconfirmed") << Kind::NewOntoProject << "journal";
    QTest::newRow("the swap unconfirmed") << Kind::NewOntoProject << "swap";
}

void TestReplaceDurability::powerCutLeavesTheOldOrTheNewProject()
{
    QFETCH(Kind, kind);
    QFETCH(QString, unconfirmed);
    checkPowerCut(kind, unconfirmed);
}

QTEST_MAIN(TestReplaceDurability)
#include "tst_replacedurability.moc"
