// Rows of a written project copied far beyond what a panel holds (readermutation.h):
// refused with a reason or opened with what a save then keeps.

#include "readermutation.h"

class tst_ReaderMutationRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_cases.initTestCase(); }
    void damagedFileIsRefusedOrOpensHonestly_data() { m_cases.addRows({ReaderMutation::MultipliedRows}); }
    void damagedFileIsRefusedOrOpensHonestly() { m_cases.damagedFileIsRefusedOrOpensHonestly(); }
    void cleanupTestCase() { m_cases.cleanupTestCase(); }

private:
    ReaderMutation::Cases m_cases;
};

QTEST_GUILESS_MAIN(tst_ReaderMutationRows)
#include "tst_readermutation_rows.moc"
