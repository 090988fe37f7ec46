#include "addressfixture.h"

#include "addresses/groupaddrdockwidget.h"
#include "addresses/groupaddrlistaddwidget.h"
#include "addresses/groupaddrlistwidget.h"
#include "addresses/importaddrleader.h"
#include "scriptedseams.h"

#include <QComboBox>
#include <QDrag>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace AddressFixture;

namespace {

// A list whose drags end at once with the drop refused, recording what they carried.
class DraggingList : public GroupAddrListWidget
{
public:
    using GroupAddrListWidget::GroupAddrListWidget;
    QStringList dragged;
    QList<QPixmap> pictures;

protected:
    Qt::DropAction execDrag(QDrag *drag) override
    {
        dragged << drag->mimeData()->text();
        pictures << drag->pixmap();
        return Qt::IgnoreAction;
    }
};

QStringList recorded(const GroupAddrListWidget &list)
{
    QStringList rows;
    for (const GroupAddrData &data : list.addrDataList())
        rows << data.addr + QLatin1Char('|') + data.length + QLatin1Char('|') + data.name;
    return rows;
}

QPoint rowCentre(GroupAddrListWidget &list, int row)
{
    return list.visualItemRect(list.item(row)).center();
}

// The form just opened by the list, filled in and confirmed.
void confirmForm(const QString &addr, const QString &name)
{
    GroupAddrListAddWidget *form = openWindow<GroupAddrListAddWidget>();
    QVERIFY(form);
    form->findChild<QLineEdit *>(QStringLiteral("lineEdit_addr"))->setText(addr);
    form->findChild<QLineEdit *>(QStringLiteral("lineEdit_name"))->setText(name);
    form->findChild<QPushButton *>(QStringLiteral("pushButton_ok"))->click();
    flushDeletes();
}

} // namespace

class tst_GroupAddrListWidget : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void operationsKeepRowsAndRecordsInStep_data();
    void operationsKeepRowsAndRecordsInStep();
    void rs485RowsHaveNoLength();
    void menuEntriesFollowTheFamily_data();
    void menuEntriesFollowTheFamily();
    void dragCarriesTheRowTextOncePerPress();
    void dragPictureWrapsLongNamesAndCutsBelow34Pixels();
    void editFormRewritesTheRowItWasOpenedFor();
    void editKeepsALengthOutsideTheSix();
    void keysAndDoubleClickOpenTheForms();
    void entryFormsCloseWhenTheListHides();
    void importReplacesTheListOrLeavesItWithOneMessage();
    void exportWritesTheRowsOrNamesTheFailure();

private:
    QTemporaryDir m_dir;
};

void tst_GroupAddrListWidget::cleanup()
{
    closeAll();
}

void tst_GroupAddrListWidget::operationsKeepRowsAndRecordsInStep_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("records"); // addr|length|name

    QTest::newRow("accepted address")
        << "add 1/2/3" << QStringList{"1/2/3;1 Bit;n"} << 0 << QStringList{"1/2/3|1 Bit|n"};
    QTest::newRow("same address twice") << "add 1/2/3, add 1/2/3" << QStringList{"1/2/3;1 Bit;n"} << 0
                                        << QStringList{"1/2/3|1 Bit|n"};
    QTest::newRow("empty address") << "add -" << QStringList() << -1 << QStringList();
    QTest::newRow("leading zero counts as another address")
        << "add 1/2/3, add 1/2/03" << QStringList{"1/2/3;1 Bit;n", "1/2/03;1 Bit;n"} << 1
        << QStringList{"1/2/3|1 Bit|n", "1/2/03|1 Bit|n"};
    QTest::newRow("deleted address can be added again")
        << "add 1/2/3, delete, add 1/2/3" << QStringList{"1/2/3;1 Bit;n"} << 0 << QStringList{"1/2/3|1 Bit|n"};
    QTest::newRow("delete takes the current row and its record")
        << "add 1/2/3, add 1/2/4, add 1/2/5, select 1, delete" << QStringList{"1/2/3;1 Bit;n", "1/2/5;1 Bit;n"} << 1
        << QStringList{"1/2/3|1 Bit|n", "1/2/5|1 Bit|n"};
    QTest::newRow("edited address is recorded")
        << "add 1/2/3, edit 1/2/4, add 1/2/4, add 1/2/3" << QStringList{"1/2/4;2 Byte;e", "1/2/3;1 Bit;n"} << 1
        << QStringList{"1/2/4|2 Byte|e", "1/2/3|1 Bit|n"};
    QTest::newRow("edit without current row") << "add 1/2/3, select -1, edit 1/2/4" << QStringList{"1/2/3;1 Bit;n"}
                                              << -1 << QStringList{"1/2/3|1 Bit|n"};
    QTest::newRow("clear forgets the addresses")
        << "add 1/2/3, clear, same panel, add 1/2/3" << QStringList{"1/2/3;1 Bit;n"} << 0 << QStringList{"1/2/3|1 Bit|n"};
    QTest::newRow("hidden list keeps its addresses")
        << "add 1/2/3, add 1/2/4, hide, show" << QStringList() << -1 << QStringList{"1/2/3|1 Bit|n", "1/2/4|1 Bit|n"};
    QTest::newRow("same panel brings them back")
        << "add 1/2/3, add 1/2/4, hide, show, same panel" << QStringList{"1/2/3;1 Bit;n", "1/2/4;1 Bit;n"} << -1
        << QStringList{"1/2/3|1 Bit|n", "1/2/4|1 Bit|n"};
    QTest::newRow("other panel starts empty") << "add 1/2/3, other panel" << QStringList() << -1 << QStringList();
    QTest::newRow("other panel accepts old addresses")
        << "add 1/2/3, other panel, add 1/2/3" << QStringList{"1/2/3;1 Bit;n"} << 0 << QStringList{"1/2/3|1 Bit|n"};
    QTest::newRow("import replaces, duplicates kept")
        << "add 1/2/3, import" << QStringList{"4/5/6;1 Byte;a", "4/5/6;1 Byte;a"} << -1
        << QStringList{"4/5/6|1 Byte|a", "4/5/6|1 Byte|a"};
}

// Rows on screen and the recorded addresses change together; only hiding the list (a
// closed project) removes rows and keeps the records.
void tst_GroupAddrListWidget::operationsKeepRowsAndRecordsInStep()
{
    QFETCH(QString, script);
    QFETCH(QStringList, rows);
    QFETCH(int, current);
    QFETCH(QStringList, records);

    const Panel_S panel = knx();
    GroupAddrDockWidget dock(nullptr, &panel);
    dock.setPanel(panel);
    dock.setListVisible(true);
    GroupAddrListWidget *list = dock.listWidget();
    for (const QString &step : script.split(QStringLiteral(", "))) {
        const QString argument = step.section(QLatin1Char(' '), -1);
        if (step.startsWith(QLatin1String("add")))
            emit dock.eAddGroupAddr(argument == QLatin1String("-") ? QString() : argument, QStringLiteral("1 Bit"),
                                    QStringLiteral("n"));
        else if (step.startsWith(QLatin1String("edit")))
            list->sEditGroupAddr(argument, QStringLiteral("2 Byte"), QStringLiteral("e"));
        else if (step.startsWith(QLatin1String("select")))
            list->setCurrentRow(argument.toInt());
        else if (step == QLatin1String("delete"))
            list->sDeleteAddr();
        else if (step == QLatin1String("clear"))
            list->sClearAll();
        else if (step == QLatin1String("hide"))
            dock.setListVisible(false);
        else if (step == QLatin1String("show"))
            dock.setListVisible(true);
        else if (step == QLatin1String("same panel"))
            dock.setPanel(panel);
        else if (step == QLatin1String("other panel"))
            dock.setPanel(Panel_S{0, QSize(480, 800)});
        else if (step == QLatin1String("import"))
            list->sSetAddrDataList({{"4/5/6", "a", "1 Byte"}, {"4/5/6", "a", "1 Byte"}});
        else
            QFAIL(qPrintable(step));
    }
    QCOMPARE(list->rowTexts(), rows);
    QCOMPARE(list->currentRow(), current);
    QCOMPARE(recorded(*list), records);
}

void tst_GroupAddrListWidget::rs485RowsHaveNoLength()
{
    GroupAddrListWidget list(nullptr, rs485());
    list.sAddGroupAddr(QStringLiteral("12/7"), QStringLiteral("1 Bit"), QStringLiteral("Pump"));
    list.setCurrentRow(0);
    list.sEditGroupAddr(QStringLiteral("12/8"), QStringLiteral("1 Bit"), QStringLiteral("Fan"));
    list.sAddGroupAddr(QStringLiteral("12/9"), QStringLiteral("2 Byte"), QString());
    QCOMPARE(list.rowTexts(), QStringList({"12/8;Fan", "12/9;"}));
    QCOMPARE(list.addrDataList(), QList<GroupAddrData>({{"12/8", "Fan", QString()}, {"12/9", QString(), QString()}}));
}

void tst_GroupAddrListWidget::menuEntriesFollowTheFamily_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<bool>("onRow");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("knx row") << 0 << true << QStringList{"Add", "Edit", "Delete", "Import", "Export", "Clear"};
    QTest::newRow("knx space") << 49 << false << QStringList{"Add", "Import", "Export", "Clear"};
    QTest::newRow("rs485 row") << 50 << true << QStringList{"Add", "Edit", "Delete", "Clear"};
    QTest::newRow("rs485 space") << 99 << false << QStringList{"Add", "Clear"};
    QTest::newRow("type 200 like knx") << 200 << false << QStringList{"Add", "Import", "Export", "Clear"};
}

void tst_GroupAddrListWidget::menuEntriesFollowTheFamily()
{
    QFETCH(int, panelType);
    QFETCH(bool, onRow);
    QFETCH(QStringList, entries);
    GroupAddrListWidget list(nullptr, Panel_S{panelType, QSize(320, 240)});
    QScopedPointer<QMenu> menu(list.createContextMenu(onRow));
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text();
    QCOMPARE(texts, entries);
}

void tst_GroupAddrListWidget::dragCarriesTheRowTextOncePerPress()
{
    DraggingList list(nullptr, knx());
    list.resize(200, 200);
    list.show();
    list.sAddGroupAddr(QStringLiteral("1/2/3"), QStringLiteral("1 Bit"), QStringLiteral("Hall light"));
    list.setCurrentRow(-1);

    // Without a current row nothing is dragged.
    QTest::mouseMove(list.viewport(), QPoint(150, 150));
    QVERIFY(list.dragged.isEmpty());

    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, rowCentre(list, 0));
    const QPointF at(rowCentre(list, 0) + QPoint(3, 0));
    QMouseEvent move(QEvent::MouseMove, at, list.viewport()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &move);
    QCOMPARE(list.dragged, QStringList{"1/2/3;1 Bit;Hall light"});
    QCOMPARE(list.pictures.first().size(), QSize(175, 34));
    QCOMPARE(list.pictures.first().toImage(),
             GroupAddrListWidget::dragPicture(QStringLiteral("1/2/3;1 Bit;Hall light")).toImage());

    // The drop ended that press: a further move starts no second drag, the row stays.
    QApplication::sendEvent(list.viewport(), &move);
    QCOMPARE(list.dragged.size(), 1);
    QCOMPARE(list.count(), 1);

    QScopedPointer<QMimeData> data(GroupAddrListWidget::dragData(QStringLiteral("12/7;Pump")));
    QVERIFY(data->hasText());
    QCOMPARE(data->text(), QStringLiteral("12/7;Pump"));
}

void tst_GroupAddrListWidget::dragPictureWrapsLongNamesAndCutsBelow34Pixels()
{
    const auto inkRows = [](const QPixmap &picture) {
        const QImage image = picture.toImage();
        QList<int> rows;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 128) {
                    rows << y;
                    break;
                }
            }
        }
        return rows;
    };
    const QPixmap shortRow = GroupAddrListWidget::dragPicture(QStringLiteral("1/2/3;1 Bit;Hall"));
    const QPixmap longRow = GroupAddrListWidget::dragPicture(
        QStringLiteral("1/2/3;1 Bit;A name long enough to wrap over several lines of the drag picture"));
    QCOMPARE(longRow.size(), QSize(175, 34));
    const int lineHeight = QFontMetrics(QFont()).height();
    QVERIFY(!inkRows(shortRow).isEmpty());
    QVERIFY(inkRows(shortRow).last() < lineHeight);
    QVERIFY(inkRows(longRow).last() >= lineHeight);
}

void tst_GroupAddrListWidget::editFormRewritesTheRowItWasOpenedFor()
{
    GroupAddrListWidget list(nullptr, knx());
    for (const char *addr : {"1/2/3", "1/2/4", "1/2/5"})
        list.sAddGroupAddr(QString::fromLatin1(addr), QStringLiteral("1 Bit"), QStringLiteral("n"));

    list.setCurrentRow(1);
    list.sEditAddr();
    // Rows before it may go and another row may be current: the form keeps to its row.
    list.setCurrentRow(0);
    list.sDeleteAddr();
    list.setCurrentRow(1);
    confirmForm(QStringLiteral("7/7/7"), QStringLiteral("seven"));
    QCOMPARE(list.rowTexts(), QStringList({"7/7/7;1 Bit;seven", "1/2/5;1 Bit;n"}));
    QCOMPARE(list.addrDataList().first().addr, QStringLiteral("7/7/7"));

    // A row deleted while its form is open takes nothing, nor does any other row.
    list.setCurrentRow(0);
    list.sEditAddr();
    list.sDeleteAddr();
    confirmForm(QStringLiteral("8/8/8"), QStringLiteral("eight"));
    QCOMPARE(list.rowTexts(), QStringList{"1/2/5;1 Bit;n"});
}

void tst_GroupAddrListWidget::editKeepsALengthOutsideTheSix()
{
    GroupAddrListWidget list(nullptr, knx());
    list.sSetAddrDataList({{"1/2/3", "Temperature", "2 Byte(float)"}});
    list.setCurrentRow(0);
    list.sEditAddr();
    GroupAddrListAddWidget *form = openWindow<GroupAddrListAddWidget>();
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Edit group address"));
    QCOMPARE(form->findChild<QComboBox *>()->currentText(), QStringLiteral("2 Byte(float)"));
    confirmForm(QStringLiteral("1/2/3"), QStringLiteral("Outside"));
    QCOMPARE(list.rowTexts(), QStringList{"1/2/3;2 Byte(float);Outside"});
    QCOMPARE(list.addrDataList().first().length, QStringLiteral("2 Byte(float)"));
}

void tst_GroupAddrListWidget::keysAndDoubleClickOpenTheForms()
{
    GroupAddrListWidget list(nullptr, knx());
    list.resize(200, 200);
    list.show();
    list.sAddGroupAddr(QStringLiteral("1/2/3"), QStringLiteral("1 Bit"), QStringLiteral("a"));
    list.sAddGroupAddr(QStringLiteral("1/2/4"), QStringLiteral("1 Bit"), QStringLiteral("b"));

    QTest::keyClick(&list, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(openWindows<GroupAddrListAddWidget>().size(), 1);
    QCOMPARE(openWindow<GroupAddrListAddWidget>()->windowTitle(), QStringLiteral("Add group address"));
    closeAll();

    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, QPoint(150, 190));
    QVERIFY(openWindows<GroupAddrListAddWidget>().isEmpty());
    // A real double-click begins with a click, which makes the row current.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowCentre(list, 0));
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, rowCentre(list, 0));
    QCOMPARE(openWindows<GroupAddrListAddWidget>().size(), 1);
    QCOMPARE(openWindow<GroupAddrListAddWidget>()->findChild<QLineEdit *>(QStringLiteral("lineEdit_name"))->text(),
             QStringLiteral("a"));
    closeAll();

    list.setCurrentRow(1);
    QTest::keyClick(&list, Qt::Key_Return);
    QCOMPARE(openWindow<GroupAddrListAddWidget>()->findChild<QLineEdit *>(QStringLiteral("lineEdit_name"))->text(),
             QStringLiteral("b"));
    closeAll();

    list.setCurrentRow(0);
    QTest::keyClick(&list, Qt::Key_Delete);
    QCOMPARE(list.rowTexts(), QStringList{"1/2/4;1 Bit;b"});
}

void tst_GroupAddrListWidget::entryFormsCloseWhenTheListHides()
{
    const Panel_S panel = knx();
    GroupAddrDockWidget dock(nullptr, &panel);
    dock.setListVisible(true);
    dock.listWidget()->sAddItem();
    dock.listWidget()->sAddItem();
    QCOMPARE(openWindows<GroupAddrListAddWidget>().size(), 2);
    dock.setListVisible(false);
    flushDeletes();
    QVERIFY(openWindows<GroupAddrListAddWidget>().isEmpty());
}

void tst_GroupAddrListWidget::importReplacesTheListOrLeavesItWithOneMessage()
{
    Testing::ScriptedFileDialogs dialogs;
    Testing::ScriptedMessages messages;
    GroupAddrListWidget list(nullptr, knx());
    list.sAddGroupAddr(QStringLiteral("9/9/9"), QStringLiteral("1 Bit"), QStringLiteral("old"));

    const QString good = m_dir.filePath(QStringLiteral("good.esf"));
    QVERIFY(writeBytes(good, "header\r\nLighting.Ground floor.1/2/3\tHall light\tEIS 1 'Switching' (1 Bit)\tLow\t\r\n"));
    const QString bad = m_dir.filePath(QStringLiteral("bad.addr"));
    QVERIFY(writeBytes(bad, "1/2/4;1 Bit;fine\r\n1/2/5\r\n"));

    // Cancelled file dialog: the form closes, nothing else happens.
    list.sImportFromFile();
    ImportAddrLeader *leader = openWindow<ImportAddrLeader>();
    QVERIFY(leader);
    QCOMPARE(leader->windowModality(), Qt::ApplicationModal);
    leader->findChild<QPushButton *>(QStringLiteral("pushButton_import_esf"))->click();
    flushDeletes();
    QVERIFY(openWindows<ImportAddrLeader>().isEmpty());
    QCOMPARE(list.rowTexts(), QStringList{"9/9/9;1 Bit;old"});
    QVERIFY(messages.shown.isEmpty());

    // A malformed line: one message naming the file and the line, the list as it was.
    dialogs.results << bad;
    list.sImportFromFile();
    openWindow<ImportAddrLeader>()->findChild<QPushButton *>(QStringLiteral("pushButton_import_addr"))->click();
    flushDeletes();
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.first().kind, Testing::ShownMessage::Warning);
    QVERIFY(messages.lastText().contains(QDir::toNativeSeparators(bad)));
    QVERIFY(messages.lastText().contains(QStringLiteral("line 2")));
    QCOMPARE(list.rowTexts(), QStringList{"9/9/9;1 Bit;old"});
    QVERIFY(openWindows<ImportAddrLeader>().isEmpty());

    // A good file replaces everything.
    dialogs.results << good;
    list.sImportFromFile();
    openWindow<ImportAddrLeader>()->findChild<QPushButton *>(QStringLiteral("pushButton_import_esf"))->click();
    flushDeletes();
    QCOMPARE(list.rowTexts(), QStringList{"1/2/3;1 Bit;Hall light"});
    QCOMPARE(list.addrDataList(), QList<GroupAddrData>({{"1/2/3", "Hall light", "1 Bit"}}));
    QCOMPARE(dialogs.captions, QStringList({"Open file (.esf)", "Open file (.addr)", "Open file (.esf)"}));
    QCOMPARE(messages.shown.size(), 1);
}

void tst_GroupAddrListWidget::exportWritesTheRowsOrNamesTheFailure()
{
    Testing::ScriptedFileDialogs dialogs;
    Testing::ScriptedMessages messages;
    GroupAddrListWidget list(nullptr, knx());
    list.sAddGroupAddr(QStringLiteral("1/2/3"), QStringLiteral("1 Bit"), QStringLiteral("Hall light"));

    // A name typed without extension gets ".addr".
    dialogs.results << m_dir.filePath(QStringLiteral("list"));
    list.sExportToFile();
    QCOMPARE(bytesOf(m_dir.filePath(QStringLiteral("list.addr"))), QByteArray("1/2/3;1 Bit;Hall light\r\n"));
    QCOMPARE(dialogs.captions, QStringList{"Export group addresses"});

    list.sExportToFile(); // cancelled: nothing
    QVERIFY(messages.shown.isEmpty());

    const QString unwritable = m_dir.filePath(QStringLiteral("no such folder/list.addr"));
    dialogs.results << unwritable;
    list.sExportToFile();
    QCOMPARE(messages.count(Testing::ShownMessage::Warning), 1);
    QVERIFY(messages.lastText().contains(QDir::toNativeSeparators(unwritable)));
}

QTEST_MAIN(tst_GroupAddrListWidget)
#include "tst_groupaddrlistwidget.moc"
