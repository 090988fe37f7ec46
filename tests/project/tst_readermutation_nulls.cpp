// NULLs written into a column of a written project (readermutation.h): refused with a
// reason or opened with what a save then keeps.

#include "readermutation.h"

class tst_ReaderMutationNulls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_cases.initTestCase(); }
    void damagedFileIsRefusedOrOpensHonestly_data() { m_cases.addRows({ReaderMutation::Nulls}); }
    void damagedFileIsRefusedOrOpensHonestly() { m_cases.damagedFileIsRefusedOrOpensHonestly(); }
    void cleanupTestCase() { m_cases.cleanupTestCase(); }

private:
    ReaderMutation::Cases m_cases;
};

QTEST_GUILESS_MAIN(tst_ReaderMutationNulls)
#include "tst_readermutation_nulls.moc"
