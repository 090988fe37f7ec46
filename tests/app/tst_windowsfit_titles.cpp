// Every window of the program says in its title what it is, in English and German, wide enough
// for its title bar to show it whole under any desktop locale, and opens centred over the
// window it belongs to (windowsfit.h holds the windows).

#include "windowsfit.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

using namespace WindowsFit;

namespace {

// The proportional Chinese font a Chinese desktop draws its titles in (the quick start
// installs one); empty when there is none.
QString chineseFamily()
{
    const QStringList families = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    for (const QString &family : families) {
        if (!QFontDatabase::isFixedPitch(family))
            return family;
    }
    return QString();
}

// The title bar a window manager under a Chinese desktop locale draws for the title, English
// and German ones too: the title in bold in the Chinese font at the desktop's title size,
// beside the icon and the three title buttons of about two lines each.
int chineseDesktopTitleBar(const QString &title)
{
    QFont font(chineseFamily());
    font.setPointSizeF(QFontInfo(QFontDatabase::systemFont(QFontDatabase::TitleFont)).pointSizeF());
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 4 * 2 * metrics.height();
}

} // namespace

class tst_WindowsFitTitles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db")); }
    void cleanupTestCase() { m_programs.reset(); }

    void windowSaysWhatItIs_data();
    void windowSaysWhatItIs();
    void windowOpensCentredOverItsOwner_data();
    void windowOpensCentredOverItsOwner();

private:
    Programs m_programs;
    QHash<QString, QString> m_englishTitles;
};

void tst_WindowsFitTitles::windowSaysWhatItIs_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("window");
    for (int language : {0, 2}) {
        for (int row : rowsByPanelType())
            QTest::addRow("%s, %s", windows().at(row).name, Languages[language].name) << language << row;
    }
}

// A title names the window in the interface language: never a class or form name, never a
// placeholder of the form designer, and in German not the English words.
void tst_WindowsFitTitles::windowSaysWhatItIs()
{
    QFETCH(int, language);
    QFETCH(int, window);
    const Seen seen = m_programs.run(language, window);
    QVERIFY2(seen.shown, "the window did not open");
    const QString title = seen.title.trimmed();
    QVERIFY2(!title.isEmpty(), qPrintable(seen.className));
    const QStringList placeholders = {seen.className, QStringLiteral("Dialog"), QStringLiteral("Form"),
                                      QStringLiteral("Widget"), QStringLiteral("MainWindow")};
    for (const QString &placeholder : placeholders)
        QVERIFY2(title.compare(placeholder, Qt::CaseInsensitive) != 0, qPrintable(title));
    QVERIFY2(!title.contains(QLatin1Char('_')), qPrintable(title));
    // The title bar shows the title whole ("Add … dress" says nothing), also under a Chinese
    // desktop locale, whose window manager draws the English or German title in its own font.
    if (windows().at(window).secondary) {
        QVERIFY2(seen.geometry.width() >= seen.titleWidth,
                 qPrintable(QStringLiteral("\"%1\" needs %2 px, the window is %3 px wide")
                                .arg(title)
                                .arg(seen.titleWidth)
                                .arg(seen.geometry.width())));
        QVERIFY(!chineseFamily().isEmpty());
        const int chinese = chineseDesktopTitleBar(seen.title);
        QVERIFY2(seen.titleWidth >= chinese && seen.geometry.width() >= chinese,
                 qPrintable(QStringLiteral("\"%1\" needs %2 px on a Chinese desktop, the window is %3 px wide")
                                .arg(title)
                                .arg(chinese)
                                .arg(seen.geometry.width())));
    }
    const QString name = QString::fromLatin1(windows().at(window).name);
    if (language == 0)
        m_englishTitles.insert(name, title);
    else if (m_englishTitles.contains(name))
        QVERIFY2(title != m_englishTitles.value(name), qPrintable(title));
}

void tst_WindowsFitTitles::windowOpensCentredOverItsOwner_data()
{
    QTest::addColumn<int>("window");
    for (int row : rowsByPanelType()) {
        if (windows().at(row).secondary)
            QTest::addRow("%s", windows().at(row).name) << row;
    }
}

// Centred over the window it was opened from, as far as the screen lets it: a window that
// would leave the screen is pushed back onto it.
void tst_WindowsFitTitles::windowOpensCentredOverItsOwner()
{
    QFETCH(int, window);
    const Seen seen = m_programs.run(0, window);
    QVERIFY2(seen.shown, "the window did not open");
    QVERIFY(seen.ownerGeometry.isValid());
    const QRect &w = seen.geometry;
    const QRect &screen = seen.screen;
    const QPoint wanted = seen.ownerGeometry.center();
    const auto axis = [](int centre, int wantedCentre, int start, int size, int screenStart, int screenSize) {
        if (size > screenSize)
            return start == screenStart;
        if (start == screenStart || start + size == screenStart + screenSize)
            return true;
        return qAbs(centre - wantedCentre) <= 2;
    };
    QVERIFY2(axis(w.center().x(), wanted.x(), w.x(), w.width(), screen.x(), screen.width()),
             qPrintable(QStringLiteral("window %1,%2 %3x%4, owner centre %5,%6")
                            .arg(w.x()).arg(w.y()).arg(w.width()).arg(w.height()).arg(wanted.x()).arg(wanted.y())));
    QVERIFY2(axis(w.center().y(), wanted.y(), w.y(), w.height(), screen.y(), screen.height()),
             qPrintable(QStringLiteral("window %1,%2 %3x%4, owner centre %5,%6")
                            .arg(w.x()).arg(w.y()).arg(w.width()).arg(w.height()).arg(wanted.x()).arg(wanted.y())));
}

QTEST_MAIN(tst_WindowsFitTitles)
#include "tst_windowsfit_titles.moc"
