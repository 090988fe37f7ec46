// A window's title shows whole: every window with a title bar is kept as wide as the bar
// needs, also once its layout gives it a new size or its title grows, and a message box with
// a short text under a long title is as wide as its title.

#include "platform/qtdesktop.h"
#include "platform/windowplacement.h"

#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QtTest>

namespace {

const QString LongTitle = QStringLiteral("Fehler in den Datenbankparametern des Projekts");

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
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("OK")));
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

QTEST_MAIN(tst_WindowPlacement)
#include "tst_windowplacement.moc"
