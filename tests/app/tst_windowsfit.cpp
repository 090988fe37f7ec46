// Every window of the program in English shows its texts whole, and so does the main window
// of every panel model (windowsfit.h holds the windows).

#include "windowsfit.h"

class tst_WindowsFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_checks.initTestCase(); }
    void cleanupTestCase() { m_checks.cleanupTestCase(); }

    void windowShowsItsTextsWhole_data() { m_checks.addWindowRows(0); }
    void windowShowsItsTextsWhole() { m_checks.windowShowsItsTextsWhole(); }
    void mainWindowOfEveryModelShowsItsTextsWhole_data() { m_checks.addMainWindowRows(0); }
    void mainWindowOfEveryModelShowsItsTextsWhole() { m_checks.mainWindowOfEveryModelShowsItsTextsWhole(); }
    void propertyTreeShowsItsTextsWhole_data() { m_checks.addPropertyTreeRows(0); }
    void propertyTreeShowsItsTextsWhole() { m_checks.propertyTreeShowsItsTextsWhole(); }

private:
    WindowsFit::FitChecks m_checks;
};

QTEST_MAIN(tst_WindowsFit)
#include "tst_windowsfit.moc"
