// Every window of the program in German shows its texts whole, and so does the main window
// of every panel model (windowsfit.h holds the windows).

#include "windowsfit.h"

class tst_WindowsFitGerman : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_checks.initTestCase(); }
    void cleanupTestCase() { m_checks.cleanupTestCase(); }

    void windowShowsItsTextsWhole_data() { m_checks.addWindowRows(2); }
    void windowShowsItsTextsWhole() { m_checks.windowShowsItsTextsWhole(); }
    void mainWindowOfEveryModelShowsItsTextsWhole_data() { m_checks.addMainWindowRows(2); }
    void mainWindowOfEveryModelShowsItsTextsWhole() { m_checks.mainWindowOfEveryModelShowsItsTextsWhole(); }
    void propertyTreeShowsItsTextsWhole_data() { m_checks.addPropertyTreeRows(2); }
    void propertyTreeShowsItsTextsWhole() { m_checks.propertyTreeShowsItsTextsWhole(); }

private:
    WindowsFit::FitChecks m_checks;
};

QTEST_MAIN(tst_WindowsFitGerman)
#include "tst_windowsfit_german.moc"
