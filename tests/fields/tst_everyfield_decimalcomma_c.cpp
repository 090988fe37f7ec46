// The decimal comma read in a process started in the C locale (decimalcomma.h).

#include "decimalcomma.h"

class tst_EveryFieldDecimalCommaC : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_test.initTestCase(); }
    void init() { EveryField::initRow(); }
    void cleanup() { m_test.cleanup(); }
    void decimalCommaIsReadWhateverTheLocale_data() { m_test.addRows("C.UTF-8"); }
    void decimalCommaIsReadWhateverTheLocale() { m_test.decimalCommaIsReadWhateverTheLocale(); }

private:
    EveryField::DecimalComma m_test;
};

QTEST_MAIN(tst_EveryFieldDecimalCommaC)
#include "tst_everyfield_decimalcomma_c.moc"
