// Bytes of a written project flipped, or the file cut short (readermutation.h): refused
// with a reason or opened with what a save then keeps.

#include "readermutation.h"

class tst_ReaderMutationBytes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_cases.initTestCase(); }
    void damagedFileIsRefusedOrOpensHonestly_data()
    {
        m_cases.addRows({ReaderMutation::FlippedBytes, ReaderMutation::CutShort});
    }
    void damagedFileIsRefusedOrOpensHonestly() { m_cases.damagedFileIsRefusedOrOpensHonestly(); }
    void cleanupTestCase() { m_cases.cleanupTestCase(); }

private:
    ReaderMutation::Cases m_cases;
};

QTEST_GUILESS_MAIN(tst_ReaderMutationBytes)
#include "tst_readermutation_bytes.moc"
