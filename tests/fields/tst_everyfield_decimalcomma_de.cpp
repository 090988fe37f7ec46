// The decimal comma read in a process started in a German locale (decimalcomma.h).

#include "decimalcomma.h"

class tst_EveryFieldDecimalCommaDe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_test.initTestCase(); }
    void init() { EveryField::initRow(); }
    void cleanup() { m_test.cleanup(); }
    void decimalCommaIsReadWhateverTheLocale_data() { m_test.addRows("de_DE.UTF-8"); }
    void decimalCommaIsReadWhateverTheLocale() { m_test.decimalCommaIsReadWhateverTheLocale(); }

private:
    EveryField::DecimalComma m_test;
};

QTEST_MAIN(tst_EveryFieldDecimalCommaDe)
#include "tst_everyfield_decimalcomma_de.moc"
