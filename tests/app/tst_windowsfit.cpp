// Every window of the program in English, Chinese and German shows its texts whole, and so
// does the main window of every panel model (windowsfit.h holds the windows).

#include "windowsfit.h"

using namespace WindowsFit;

class tst_WindowsFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db")); }
    void cleanupTestCase() { m_programs.reset(); }

    void windowShowsItsTextsWhole_data();
    void windowShowsItsTextsWhole();
    void mainWindowOfEveryModelShowsItsTextsWhole_data();
    void mainWindowOfEveryModelShowsItsTextsWhole();

private:
    Programs m_programs;
};

void tst_WindowsFit::windowShowsItsTextsWhole_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("window");
    for (int language = 0; language < int(std::size(Languages)); ++language) {
        for (int row : rowsByPanelType()) {
            QTest::addRow("%s, %s", windows().at(row).name, Languages[language].name) << language << row;
        }
    }
}

void tst_WindowsFit::windowShowsItsTextsWhole()
{
    QFETCH(int, language);
    QFETCH(int, window);
    const Seen seen = m_programs.run(language, window);
    QVERIFY2(seen.shown, "the window did not open");
    QVERIFY2(seen.problems.isEmpty(), qPrintable(QLatin1Char('\n') + seen.problems.join(QLatin1Char('\n'))));
    QCOMPARE(m_programs.current().messages().shown.size(), 0);
}

void tst_WindowsFit::mainWindowOfEveryModelShowsItsTextsWhole_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<Panel_S>("panel");
    const PanelModelList models = PanelParameter::instance()->panelModels();
    const QList<PanelUseEntry> uses = PanelParameter::instance()->panel_use_list;
    QList<Panel_S> panels;
    for (int i = 0; i < models.types.size() && i < models.sizes.size(); ++i) {
        const int type = models.types.at(i);
        const auto use = std::find_if(uses.begin(), uses.end(), [type](const PanelUseEntry &e) { return e.type == type; });
        if (use == uses.end())
            continue;
        if (use->knx)
            panels << Panel_S{type, models.sizes.at(i)};
        if (use->rs485)
            panels << Panel_S{BusFormat::rs485TypeOf(type), models.sizes.at(i)};
    }
    QVERIFY(!panels.isEmpty());
    for (int language = 0; language < int(std::size(Languages)); ++language) {
        for (const Panel_S &panel : panels) {
            QTest::addRow("%dx%d type %d, %s", panel.panel_size.width(), panel.panel_size.height(),
                          panel.panel_type, Languages[language].name)
                << language << panel;
        }
    }
}

// After New Project the window takes the model's size; its docks and their buttons fit in it.
void tst_WindowsFit::mainWindowOfEveryModelShowsItsTextsWhole()
{
    QFETCH(int, language);
    QFETCH(Panel_S, panel);
    Program &p = m_programs.program(language, panel);
    const QStringList problems = Testing::fitProblems(&p.window());
    QVERIFY2(problems.isEmpty(), qPrintable(QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_WindowsFit)
#include "tst_windowsfit.moc"
