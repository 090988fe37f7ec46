// Every window of the program in Chinese shows its texts whole, and so does the main window
// of every panel model (windowsfit.h holds the windows).

#include "windowsfit.h"

class tst_WindowsFitChinese : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_checks.initTestCase(); }
    void cleanupTestCase() { m_checks.cleanupTestCase(); }

    void windowShowsItsTextsWhole_data() { m_checks.addWindowRows(1); }
    void windowShowsItsTextsWhole() { m_checks.windowShowsItsTextsWhole(); }
    void mainWindowOfEveryModelShowsItsTextsWhole_data() { m_checks.addMainWindowRows(1); }
    void mainWindowOfEveryModelShowsItsTextsWhole() { m_checks.mainWindowOfEveryModelShowsItsTextsWhole(); }
    void propertyTreeShowsItsTextsWhole_data() { m_checks.addPropertyTreeRows(1); }
    void propertyTreeShowsItsTextsWhole() { m_checks.propertyTreeShowsItsTextsWhole(); }

private:
    WindowsFit::FitChecks m_checks;
};

QTEST_MAIN(tst_WindowsFitChinese)
#include "tst_windowsfit_chinese.moc"
