// A window's title shows whole: every window with a title bar is kept as wide as the bar
// needs, also once its layout gives it a new size or its title grows, and a message box with
// a short text under a long title is as wide as its title. What a title takes it gives back
// when it gets shorter, and no title holds a window wider than its screen or off its edge
// (the test runs on a laptop's screen with a monitor beside it, see tests/CMakeLists.txt).

#include "platform/qtdesktop.h"
#include "platform/windowplacement.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

namespace {

const QString LongTitle = QStringLiteral("Fehler in den Datenbankparametern des Projekts");
const QString ShortTitle = QStringLiteral("Setting");

// What the title bar needs for the title, measured on a window of its own.
int barFor(const QString &title)
{
    QWidget window;
    window.setWindowTitle(title);
    return Platform::titleBarWidth(&window);
}

// A project's path as the main window's title holds it, made as long as it must be for its
// title bar to need more than `width` pixels.
QString pathTitleWiderThan(int width)
{
    QString title = QStringLiteral("Konfigurationswerkzeug - [/home/installer/Projekte");
    while (barFor(title + QLatin1Char(']')) <= width)
        title += QStringLiteral("/Bürogebäude Nord");
    return title + QLatin1Char(']');
}

// The dialog's layout with one short line, narrower than any title here.
QVBoxLayout *shortLayout(QDialog &dialog)
{
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("OK")));
    return layout;
}

QString spanText(const QRect &frame, const QRect &screen)
{
    return QStringLiteral("window %1..%2, screen %3..%4")
        .arg(frame.left())
        .arg(frame.right())
        .arg(screen.left())
        .arg(screen.right());
}

} // namespace

class tst_WindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Platform::keepTitlesWhole(); }

    void windowIsKeptWideEnoughForItsTitle_data();
    void windowIsKeptWideEnoughForItsTitle();
    void wideWindowNarrowsToWhatItsTitleNeeds_data();
    void wideWindowNarrowsToWhatItsTitleNeeds();
    void messageBoxIsAsWideAsItsTitle();
    void shorterTitleGivesBackWhatALongerOneTook_data();
    void shorterTitleGivesBackWhatALongerOneTook();
    void grownWindowStaysOnItsScreen_data();
    void grownWindowStaysOnItsScreen();
    void windowMovedToAnotherScreenKeepsToThatScreensWidth();
    void messageBoxWithATitleWiderThanTheScreenFitsOnIt();
};

void tst_WindowPlacement::windowIsKeptWideEnoughForItsTitle_data()
{
    QTest::addColumn<int>("constraint");
    QTest::newRow("fixed size") << int(QLayout::SetFixedSize);
    QTest::newRow("free size") << int(QLayout::SetDefaultConstraint);
}

void tst_WindowPlacement::windowIsKeptWideEnoughForItsTitle()
{
    QFETCH(int, constraint);
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    layout->setSizeConstraint(QLayout::SizeConstraint(constraint));
    auto *shown = new QLabel(QStringLiteral("OK"));
    auto *longer = new QLabel(QStringLiteral("A line a little longer"));
    layout->addWidget(shown);
    layout->addWidget(longer);
    dialog.setWindowTitle(QStringLiteral("Add device address"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.width() >= Platform::titleBarWidth(&dialog));

    // The layout gives the window the size of what it shows now.
    longer->hide();
    QCoreApplication::processEvents();
    QVERIFY(dialog.width() >= Platform::titleBarWidth(&dialog));

    dialog.setWindowTitle(LongTitle);
    QCoreApplication::processEvents();
    QVERIFY2(dialog.width() >= Platform::titleBarWidth(&dialog),
             qPrintable(QStringLiteral("%1 < %2").arg(dialog.width()).arg(Platform::titleBarWidth(&dialog))));
}

void tst_WindowPlacement::wideWindowNarrowsToWhatItsTitleNeeds_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("titledWhileWide");
    const QString chinese = QStringLiteral("项目数据库参数错误，无法打开该项目");
    QTest::newRow("German") << LongTitle << false;
    QTest::newRow("German, titled while wide") << LongTitle << true;
    QTest::newRow("Chinese") << chinese << false;
    QTest::newRow("Chinese, titled while wide") << chinese << true;
}

// A window shown wider than its title needs in any font is spared measuring the title in
// each Chinese font. Made narrow afterwards (by the installer's hand or its layout), it keeps
// room for the title in every one of them, and no more: the bound it was spared at runs
// far wider than the title, most of all a Latin one.
void tst_WindowPlacement::wideWindowNarrowsToWhatItsTitleNeeds()
{
    QFETCH(QString, title);
    QFETCH(bool, titledWhileWide);
    QDialog dialog;
    QVBoxLayout *layout = shortLayout(dialog);
    if (!titledWhileWide)
        dialog.setWindowTitle(title);
    dialog.resize(1600, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (titledWhileWide) {
        dialog.setWindowTitle(title);
        QCoreApplication::processEvents();
    }
    QCOMPARE(dialog.width(), 1600);

    dialog.resize(100, 200);
    QCoreApplication::processEvents();
    QCOMPARE(dialog.width(), qMax(Platform::titleBarWidth(&dialog), layout->totalMinimumSize().width()));
}

// The box sizes itself by its text when it is shown; its title gets its room all the same.
void tst_WindowPlacement::messageBoxIsAsWideAsItsTitle()
{
    QMessageBox box(QMessageBox::Information, LongTitle, QStringLiteral("No panel."), QMessageBox::Ok);
    Platform::fitTitle(box);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY2(box.width() >= Platform::titleBarWidth(&box),
             qPrintable(QStringLiteral("%1 < %2").arg(box.width()).arg(Platform::titleBarWidth(&box))));
}

void tst_WindowPlacement::shorterTitleGivesBackWhatALongerOneTook_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<bool>("fixed");
    QTest::newRow("its layout") << "layout" << false;
    QTest::newRow("its layout, grown while the long title stood") << "grown layout" << false;
    QTest::newRow("a least width its code set") << "least width" << false;
    QTest::newRow("a fixed width its code set") << "fixed width" << true;
    QTest::newRow("a layout that fixes its size") << "fixed layout" << true;
}

// A long title takes its least width while it stands; once the title is short again, the
// window narrows to what the short title needs, but never below what holds it for other
// reasons: its layout (also one that grew meanwhile) or a width its code set, which a fixed
// window is fixed at again.
void tst_WindowPlacement::shorterTitleGivesBackWhatALongerOneTook()
{
    QFETCH(QString, holder);
    QFETCH(bool, fixed);
    const int shortNeed = barFor(ShortTitle);
    const int longNeed = barFor(LongTitle);
    QVERIFY2(shortNeed + 100 < longNeed, qPrintable(QStringLiteral("%1, %2").arg(shortNeed).arg(longNeed)));
    const int between = (shortNeed + longNeed) / 2;

    QDialog dialog;
    QVBoxLayout *layout = shortLayout(dialog);
    auto *wide = new QLabel(QStringLiteral("A line"));
    wide->setMinimumWidth(between);
    wide->hide();
    layout->addWidget(wide);
    if (holder == QLatin1String("least width"))
        dialog.setMinimumWidth(between);
    else if (holder == QLatin1String("fixed width"))
        dialog.setFixedWidth(between);
    else if (holder == QLatin1String("fixed layout"))
        layout->setSizeConstraint(QLayout::SetFixedSize);
    dialog.setWindowTitle(LongTitle);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.width(), longNeed);
    if (holder == QLatin1String("grown layout")) {
        wide->show();
        QCoreApplication::processEvents();
    }

    dialog.setWindowTitle(ShortTitle);
    QCoreApplication::processEvents();
    dialog.resize(100, dialog.height());
    QCoreApplication::processEvents();
    int held = layout->totalMinimumSize().width();
    if (holder == QLatin1String("least width") || holder == QLatin1String("fixed width"))
        held = between;
    else if (holder == QLatin1String("fixed layout"))
        held = layout->totalSizeHint().width();
    const int narrowest = qMax(shortNeed, held);
    QVERIFY(narrowest < longNeed);
    QCOMPARE(dialog.width(), narrowest);
    QCOMPARE(dialog.minimumWidth(), narrowest);

    // A fixed window is fixed at that width again; the others widen as far as asked.
    dialog.resize(longNeed + 100, dialog.height());
    QCoreApplication::processEvents();
    QCOMPARE(dialog.width(), fixed ? narrowest : longNeed + 100);
}

void tst_WindowPlacement::grownWindowStaysOnItsScreen_data()
{
    QTest::addColumn<bool>("widerThanTheScreen");
    QTest::addColumn<bool>("titledWhileShown");
    QTest::addColumn<bool>("fixedLayout");
    QTest::newRow("title narrower than the screen, placed at the right, then shown") << false << false << false;
    QTest::newRow("title narrower than the screen, shown at the right, then titled") << false << true << false;
    QTest::newRow("title wider than the screen, placed at the right, then shown") << true << false << false;
    QTest::newRow("title wider than the screen, shown at the right, then titled") << true << true << false;
    QTest::newRow("title wider than the screen, fixed size, shown, then titled") << true << true << true;
}

// A window grown for its title stays on its screen, moved left as far as it must, with every
// control of its own in view. A title wider than the screen is shortened by the window manager
// however wide the window: the window takes no more than the screen's width for it.
void tst_WindowPlacement::grownWindowStaysOnItsScreen()
{
    QFETCH(bool, widerThanTheScreen);
    QFETCH(bool, titledWhileShown);
    QFETCH(bool, fixedLayout);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QString title = pathTitleWiderThan(widerThanTheScreen ? screen.width() : screen.width() / 2);
    const int need = barFor(title);
    QVERIFY2(widerThanTheScreen || need < screen.width() - 100, qPrintable(QString::number(need)));

    QDialog dialog;
    QVBoxLayout *layout = shortLayout(dialog);
    if (fixedLayout)
        layout->setSizeConstraint(QLayout::SetFixedSize);
    if (!titledWhileShown)
        dialog.setWindowTitle(title);
    dialog.move(screen.right() - 300, screen.top() + 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (titledWhileShown) {
        dialog.setWindowTitle(title);
        QCoreApplication::processEvents();
    }

    const QRect frame = dialog.frameGeometry();
    const int room = screen.width() - (frame.width() - dialog.width());
    QCOMPARE(dialog.minimumWidth(), widerThanTheScreen ? room : need);
    QCOMPARE(dialog.width(), dialog.minimumWidth());
    QVERIFY2(frame.left() >= screen.left() && frame.right() <= screen.right(), qPrintable(spanText(frame, screen)));
    QCOMPARE(Platform::titleWidthOnScreen(&dialog), dialog.minimumWidth());
}

// Moved to a wider screen, a window whose title its first screen had no room for takes what
// the title needs; moved back, it may narrow to the first screen's width again.
void tst_WindowPlacement::windowMovedToAnotherScreenKeepsToThatScreensWidth()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    const QRect laptop = screens.at(0)->availableGeometry();
    const QRect monitor = screens.at(1)->availableGeometry();
    QVERIFY(laptop.width() < monitor.width());
    const QString title = pathTitleWiderThan(laptop.width());
    const int need = barFor(title);
    QVERIFY2(need < monitor.width() - 100, qPrintable(QString::number(need)));

    QDialog dialog;
    shortLayout(dialog);
    dialog.setWindowTitle(title);
    dialog.move(laptop.topLeft());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const int frame = dialog.frameGeometry().width() - dialog.width();
    QCOMPARE(dialog.width(), laptop.width() - frame);

    dialog.move(monitor.topLeft());
    QTRY_COMPARE(dialog.screen(), screens.at(1));
    QCOMPARE(dialog.minimumWidth(), need);
    QCOMPARE(dialog.width(), need);
    QVERIFY2(monitor.contains(dialog.frameGeometry()), qPrintable(spanText(dialog.frameGeometry(), monitor)));

    dialog.move(laptop.topLeft());
    QTRY_COMPARE(dialog.screen(), screens.at(0));
    dialog.resize(100, dialog.height());
    QCoreApplication::processEvents();
    QCOMPARE(dialog.width(), laptop.width() - frame);
}

// The box's own row that holds it open for its title takes no more than the screen.
void tst_WindowPlacement::messageBoxWithATitleWiderThanTheScreenFitsOnIt()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QMessageBox box(QMessageBox::Information, pathTitleWiderThan(screen.width()), QStringLiteral("No panel."),
                    QMessageBox::Ok);
    Platform::fitTitle(box);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QRect frame = box.frameGeometry();
    QVERIFY2(frame.width() <= screen.width(), qPrintable(spanText(frame, screen)));
    QVERIFY2(frame.width() >= screen.width() - 20, qPrintable(spanText(frame, screen)));
}

QTEST_MAIN(tst_WindowPlacement)
#include "tst_windowplacement.moc"
