// The dialog of one catalogue page button, for the KNX home page and the RS485
// quick-navigation page: what it shows, which icon a choice stores, and that OK hands back
// everything else unchanged.

#include "dialogfixture.h"
#include "scriptedseams.h"
#include "translation.h"

#include "dialogs/cataloguesetwid.h"
#include "dialogs/iconbtnseldialog.h"
#include "model/panelparameter.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

using namespace DialogFixture;

class tst_CatalogueSetWid : public QObject
{
    Q_OBJECT

private slots:
    // The dialogs created with new and shown with showModal are closed here after every test
    // function and row.
    void cleanup();
    void knxPositionLimitTakesTheButtonSize_data();
    void knxPositionLimitTakesTheButtonSize();
    void knxShowsTheRecordsOwnIcon();
    void knxChoiceStoresTheIconNumber_data();
    void knxChoiceStoresTheIconNumber();
    void rs485ChoiceReplacesOnlyItsOwnIcon();
    void rs485ShortListsAreNeverReadPastTheirEnd();
    void iconButtonOpensTheFamilysIconSet_data();
    void iconButtonOpensTheFamilysIconSet();
};

namespace {

CatalogPageButton_KNX knxButton(const Panel_S &p)
{
    CatalogPageButton_KNX r;
    r.panel = p;
    r.name = QStringLiteral("Kitchen");
    r.icon = 5;
    r.page_index = 3;
    r.x = 66;
    r.y = 41;
    return r;
}

CataloguePage_485 rs485Page()
{
    CataloguePage_485 r;
    r.panel = panel(50);
    r.pageBg = QStringLiteral(":/images/bg.png");
    for (int i = 0; i < 10; ++i) {
        r.positions << QPointF(10.5 * i, 20.9);
        r.icons << QStringLiteral("icon%1.png").arg(i);
    }
    r.index = 3;
    return r;
}

} // namespace

void tst_CatalogueSetWid::cleanup()
{
    Testing::closeAllWindows();
}

void tst_CatalogueSetWid::knxPositionLimitTakesTheButtonSize_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("taken");
    // Panel type, screen size, and how much the button takes from each side of the position limit:
    // 80 on 3.5 inch and 120 on 7 inch. For 320x240 the limit is (240, 160).
    QTest::newRow("3.5 inch") << 0 << QSize(320, 240) << 80;
    QTest::newRow("7 inch") << 2 << QSize(800, 480) << 120;
}

void tst_CatalogueSetWid::knxPositionLimitTakesTheButtonSize()
{
    QFETCH(int, panelType);
    QFETCH(QSize, size);
    QFETCH(int, taken);
    const Panel_S p = panel(panelType, size.width(), size.height());
    useShippedModel(p);
    // The dialog is built on the stack without being shown, since only its ranges and editors are
    // read.
    cataloguesetwid dialog(knxButton(p));
    QCOMPARE(dialog.positionLimit(), QPoint(size.width() - taken, size.height() - taken));
    QCOMPARE(child<QSpinBox>(&dialog, "spinBox_x")->maximum(), size.width() - taken);
    QCOMPARE(child<QSpinBox>(&dialog, "spinBox_y")->maximum(), size.height() - taken);
    // Place and name are shown only.
    QVERIFY(!child<QSpinBox>(&dialog, "spinBox_x")->isEnabled());
    QVERIFY(!child<QSpinBox>(&dialog, "spinBox_y")->isEnabled());
    QVERIFY(!child<QLineEdit>(&dialog, "lineEdit_name")->isEnabled());
    QCOMPARE(child<QLineEdit>(&dialog, "lineEdit_name")->text(), QStringLiteral("Kitchen"));
    QCOMPARE(child<QSpinBox>(&dialog, "spinBox_x")->value(), 66);
}

void tst_CatalogueSetWid::knxShowsTheRecordsOwnIcon()
{
    useShippedModel(panel(0));
    Testing::ScriptedMessages messages;
    const CatalogPageButton_KNX record = knxButton(panel(0));
    auto *dialog = new cataloguesetwid(record);
    dialog->showModal();
    // Stored icon 5 on a 3.5 inch panel maps to number 5 in that size's win8 catalogue folder. A
    // non-null button icon confirms the file loaded.
    QCOMPARE(dialog->iconPath(), QStringLiteral(":/images/3.5_inch_h/catalog_ui/win8/5.png"));
    QVERIFY(!dialog->iconButton()->icon().isNull());
    // OK without a choice hands the record back as it came, without a message.
    QCOMPARE(okAndCatch<CatalogPageButton_KNX>(dialog, &cataloguesetwid::eSaveCataloguePagePara), record);
    QCOMPARE(messages.shown.size(), 0);
}

void tst_CatalogueSetWid::knxChoiceStoresTheIconNumber_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("icon");
    // Only an icon from the win8 folder of this panel's size stores its number. Every other file
    // is refused and the record keeps its icon 5.
    QTest::newRow("home page icon") << ":/images/3.5_inch_h/catalog_ui/win8/7.png" << 7;
    // Refused with a message: the record keeps its icon. A picture of the installer's own
    // stays their own, whatever its name: it never becomes the built-in icon of that number.
    QTest::newRow("numbered file of a folder") << "/home/me/icons/11.png" << 5;
    QTest::newRow("icon of another panel size") << ":/images/7_inch_h/catalog_ui/win8/7.png" << 5;
    QTest::newRow("not a number") << "/home/me/icons/a.png" << 5;
    QTest::newRow("no such home page icon") << "/home/me/icons/12.png" << 5;
}

void tst_CatalogueSetWid::knxChoiceStoresTheIconNumber()
{
    QFETCH(QString, file);
    QFETCH(int, icon);
    useShippedModel(panel(0));
    Testing::ScriptedMessages messages;
    auto *dialog = new cataloguesetwid(knxButton(panel(0)));
    dialog->showModal();
    // sIconSave is called directly, with the path a picker would hand over.
    dialog->sIconSave(file);
    // A refused choice is recognised by the record keeping its own icon 5. That path then stays in
    // the dialog.
    const bool refused = icon == 5;
    QCOMPARE(messages.shown.size(), refused ? 1 : 0);
    QCOMPARE(dialog->iconPath(), refused ? QStringLiteral(":/images/3.5_inch_h/catalog_ui/win8/5.png") : file);
    const CatalogPageButton_KNX saved =
        okAndCatch<CatalogPageButton_KNX>(dialog, &cataloguesetwid::eSaveCataloguePagePara);
    QCOMPARE(saved.icon, icon);
    // The page index and name come back untouched whether the choice was refused or not.
    QCOMPARE(saved.page_index, 3);
    QCOMPARE(saved.name, QStringLiteral("Kitchen"));
}

void tst_CatalogueSetWid::rs485ChoiceReplacesOnlyItsOwnIcon()
{
    useShippedModel(panel(50));
    const CataloguePage_485 record = rs485Page();
    auto *dialog = new cataloguesetwid(record);
    dialog->showModal();
    // Index 3 gives the name "Page 3". Position 3 is (31.5, 20.9) and shows as 31 and 20, so the
    // fractions are dropped, not rounded.
    QCOMPARE(child<QLineEdit>(dialog, "lineEdit_name")->text(), QStringLiteral("Page 3"));
    QCOMPARE(child<QSpinBox>(dialog, "spinBox_x")->value(), 31);
    QCOMPARE(child<QSpinBox>(dialog, "spinBox_y")->value(), 20);
    QCOMPARE(dialog->iconPath(), QStringLiteral("icon3.png"));
    const QString chosen = PanelParameter::instance()->catalogueIconPath(QStringLiteral("6"));
    dialog->sIconSave(chosen);
    // Only the icon at the page's own index changes. Every other icon, the positions and the
    // background come back as they were.
    CataloguePage_485 expected = record;
    expected.icons[3] = chosen;
    QCOMPARE(okAndCatch<CataloguePage_485>(dialog, &cataloguesetwid::eSaveCataloguePageParameter), expected);
    // The number in the name runs 0 to 9: 9 gives "Page 9" and 10 gives "Page 0".
    QCOMPARE(cataloguesetwid::pageName(9), QStringLiteral("Page 9"));
    QCOMPARE(cataloguesetwid::pageName(10), QStringLiteral("Page 0"));
    // In Chinese the field says what the page's preview says.
    const Testing::Translation chinese(QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_SC.qm"));
    QVERIFY(chinese.loaded());
    QCOMPARE(cataloguesetwid::pageName(0), QStringLiteral("页面 0"));
}

void tst_CatalogueSetWid::rs485ShortListsAreNeverReadPastTheirEnd()
{
    useShippedModel(panel(50));
    CataloguePage_485 record = rs485Page();
    // Both lists are cut to two while the index stays 3, so the page has no entry of its own to
    // read.
    record.positions = record.positions.mid(0, 2);
    record.icons = record.icons.mid(0, 2);
    auto *dialog = new cataloguesetwid(record);
    dialog->showModal();
    // With no entry at index 3, x shows 0 and the icon path is empty.
    QCOMPARE(child<QSpinBox>(dialog, "spinBox_x")->value(), 0);
    QCOMPARE(dialog->iconPath(), QString());
    dialog->sIconSave(QStringLiteral("chosen.png"));
    const CataloguePage_485 saved = okAndCatch<CataloguePage_485>(dialog, &cataloguesetwid::eSaveCataloguePageParameter);
    // Saving pads the icon list to four entries so the choice sits at index 3. The first two icons
    // are unchanged, and the positions are not padded.
    QCOMPARE(saved.icons.size(), 4);
    QCOMPARE(saved.icons.at(3), QStringLiteral("chosen.png"));
    QCOMPARE(saved.icons.mid(0, 2), record.icons);
    QCOMPARE(saved.positions, record.positions);
}

void tst_CatalogueSetWid::iconButtonOpensTheFamilysIconSet_data()
{
    QTest::addColumn<bool>("knx");
    QTest::addColumn<int>("iconSet");
    // The icon set the picker opens with: 16 for the KNX home page and 15 for the RS485 page.
    QTest::newRow("knx") << true << 16;
    QTest::newRow("rs485") << false << 15;
}

void tst_CatalogueSetWid::iconButtonOpensTheFamilysIconSet()
{
    QFETCH(bool, knx);
    QFETCH(int, iconSet);
    useShippedModel(panel(knx ? 0 : 50));
    cataloguesetwid *dialog = knx ? new cataloguesetwid(knxButton(panel(0))) : new cataloguesetwid(rs485Page());
    dialog->showModal();
    dialog->iconButton()->click();
    // The picker opens as a child of the dialog, and exactly one of them appears per click.
    const QList<IconBtnSelDialog *> pickers = dialog->findChildren<IconBtnSelDialog *>();
    QCOMPARE(pickers.size(), 1);
    QCOMPARE(pickers.first()->iconSet(), iconSet);
}

QTEST_MAIN(tst_CatalogueSetWid)
#include "tst_cataloguesetwid.moc"
