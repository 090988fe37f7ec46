/*
 * Qt Test suite for the canvas controls built on NodeUI. It covers how an item is kept inside its
 * panel, its tint as drawn pixels, its caption, how it reloads a picture, which dropped address
 * texts reach its dialog for each bus family, which setting dialog Edit opens, and the order of
 * cut, press and release signals. initTestCase points the PanelParameter singleton at the built
 * catalogue and makes panel type 0 current, and every later test relies on that. Pictures are
 * written into m_dir through the fixture's picture() helper. Many checks render a QGraphicsScene
 * and inspect single pixels, so their coordinates come from each item's position and icon size.
 */
#include "itemfixture.h"

#include "items/copylist.h"
#include "items/nodeui.h"
#include "items/aircondictionui.h"
#include "items/airmeterui.h"
#include "items/bgmusicui.h"
#include "items/catalogueui.h"
#include "items/curtainui.h"
#include "items/customui.h"
#include "items/dimmingui.h"
#include "items/rgbui.h"
#include "items/sceneui.h"
#include "items/switchui.h"
#include "items/thermostatui.h"
#include "openedwindows.h"
#include "scriptedseams.h"

#include <QDialog>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using ItemMaker = std::function<NodeUI *(const Panel_S &)>;
// Registers the factory type so a QTest data column can hold it, letting each row carry the code
// that builds its item.
Q_DECLARE_METATYPE(ItemMaker)

using namespace ItemFixture;

namespace {

// A switch that records where the address dialog would open instead of opening it.
class RecordingSwitch : public SwitchUI
{
public:
    using SwitchUI::SwitchUI;
    // Every text handed to openAddressDialog, in order; the drop test compares the whole list, so
    // one drop must record at most once.
    QStringList opened;

protected:
    // Records instead of showing a dialog, so the drop test sees which drops reach the dialog
    // without a modal window.
    void openAddressDialog(const QString &text) override { opened << text; }
};

} // namespace

class tst_NodeUI : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void boundedPositionKeepsItemInsidePanel_data();
    void boundedPositionKeepsItemInsidePanel();
    void tintPriorityShowsInRenderedPixels_data();
    void tintPriorityShowsInRenderedPixels();
    void captionIsDrawnUnderTheIconOnlyWithAName();
    void iconReplacedUnderTheSameNameIsMeasuredAnew();
    void captionFontShowsChinese();
    void longCaptionShrinksToItsBox();
    void addressDropReachesDialogOnlyForOwnFamily_data();
    void addressDropReachesDialogOnlyForOwnFamily();
    void editEntryOpensTheKindsDialog_data();
    void editEntryOpensTheKindsDialog();
    void cutCopiesBeforeTheItemGoes();
    void releaseWithoutMoveStillReportsChange();
    void copyListCoordinatesKeepFractions_data();
    void copyListCoordinatesKeepFractions();

private:
    // Holds the generated test pictures for the whole run; initTestCase checks that it was
    // created.
    QTemporaryDir m_dir;
};

void tst_NodeUI::initTestCase()
{
    // The catalogue file is set before the singleton's panel is chosen, and type 0 stays current
    // for tests that do not set their own.
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
    PanelParameter::instance()->setPanel(panel(0));
    QVERIFY(m_dir.isValid());
}

void tst_NodeUI::boundedPositionKeepsItemInsidePanel_data()
{
    QTest::addColumn<QSize>("panelSize");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QPoint>("expected");

    // Full item height: a 60-high icon plus the caption strip. On a 320 x 240 panel the furthest
    // allowed y is 240 - h and the furthest x is 320 - 60 = 260.
    const int h = 60 + captionHeight(); // a 60 x 60 icon with its caption strip
    QTest::newRow("inside stays") << QSize(320, 240) << QPointF(100, 50) << QPoint(100, 50);
    QTest::newRow("left and below") << QSize(320, 240) << QPointF(-10, 500) << QPoint(0, 240 - h);
    QTest::newRow("right edge") << QSize(320, 240) << QPointF(300, 10) << QPoint(260, 10);
    QTest::newRow("exactly at far edge") << QSize(320, 240) << QPointF(260, 240 - h) << QPoint(260, 240 - h);
    // 12.7 and 30.9 give 12 and 30, so the fractions are cut off, not rounded.
    QTest::newRow("fractions truncate") << QSize(320, 240) << QPointF(12.7, 30.9) << QPoint(12, 30);
    // The panel is 50 wide and the item 60, so the result is 50 - 60 = -10: the far-edge limit
    // wins over the zero limit.
    QTest::newRow("larger than panel") << QSize(50, 240) << QPointF(5, 0) << QPoint(-10, 0);
}

void tst_NodeUI::boundedPositionKeepsItemInsidePanel()
{
    QFETCH(QSize, panelSize);
    QFETCH(QPointF, position);
    QFETCH(QPoint, expected);

    SwitchUI item(panel(0, panelSize.width(), panelSize.height()));
    item.setImage(picture(m_dir, QSize(60, 60)));
    item.setPos(position);
    QCOMPARE(item.boundedPos(), expected);
    // boundedPos only computes the result; updatePos applies it both to the scene position and to
    // the saved parameter.
    QCOMPARE(item.pos(), position); // asking does not move
    QCOMPARE(item.updatePos(), expected);
    QCOMPARE(item.pos(), QPointF(expected));
    QCOMPARE(item.m_parameter.pos, QPointF(expected));
}

void tst_NodeUI::tintPriorityShowsInRenderedPixels_data()
{
    QTest::addColumn<bool>("overlapping");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QColor>("tint");

    // Alone and unfocused, the tint is fully transparent, so the icon sits on plain white.
    QTest::newRow("alone") << false << false << QColor(255, 255, 255, 0);
    QTest::newRow("focused") << false << true << QColor(127, 127, 127, 128);
    QTest::newRow("overlapping") << true << false << QColor(255, 0, 0, 80);
    // An overlap takes priority over focus: the red tint, not the grey one.
    QTest::newRow("overlap wins over focus") << true << true << QColor(255, 0, 0, 80);
}

void tst_NodeUI::tintPriorityShowsInRenderedPixels()
{
    QFETCH(bool, overlapping);
    QFETCH(bool, focused);
    QFETCH(QColor, tint);

    QGraphicsScene scene(0, 0, 320, 240);
    activate(scene);
    auto *item = new SwitchUI(panel(0));
    // With no name, the caption strip is blank, so the white pixel checked at the end shows that
    // no tint reached it.
    item->setName(QString());
    item->setImage(picture(m_dir, QSize(40, 40)));
    item->setPos(10, 10);
    scene.addItem(item);
    if (overlapping) {
        // Any item counts, not only controls.
        QGraphicsRectItem *other = scene.addRect(0, 0, 5, 5);
        other->setPos(45, 45);
    }
    if (focused)
        item->setFocus();
    QCOMPARE(item->tintColor(), tint);

    // The tint lies under the transparent icon, over the white page.
    const QImage image = render(scene, QSize(320, 240));
    // The expected colour is the tint painted over white, done the same way the scene does it;
    // each channel may differ by 1 for rounding.
    QImage expected(1, 1, QImage::Format_ARGB32);
    expected.fill(Qt::white);
    QPainter(&expected).fillRect(0, 0, 1, 1, tint);
    // The point 20,20 lies inside the 40 x 40 icon placed at 10,10.
    const QColor shown = image.pixelColor(20, 20);
    QVERIFY2(qAbs(shown.red() - expected.pixelColor(0, 0).red()) <= 1
                 && qAbs(shown.green() - expected.pixelColor(0, 0).green()) <= 1
                 && qAbs(shown.blue() - expected.pixelColor(0, 0).blue()) <= 1,
             qPrintable(shown.name()));
    // The caption strip is not tinted.
    QCOMPARE(image.pixelColor(12, 52 + captionHeight() / 2 - 1).name(), QColor(Qt::white).name());
}

void tst_NodeUI::iconReplacedUnderTheSameNameIsMeasuredAnew()
{
    // An item takes its size from the file's header and decodes the picture only when
    // painted; neither may come from what the file held before.
    const QString path = m_dir.filePath(QStringLiteral("replaced.png"));
    QImage first(40, 40, QImage::Format_ARGB32);
    first.fill(Qt::red);
    QVERIFY(first.save(path));
    SwitchUI before(panel(0));
    before.setImage(path);
    QCOMPARE(before.pictureSize(), QSize(40, 40));
    QCOMPARE(before.picture().toImage().pixelColor(5, 5), QColor(Qt::red));

    QImage second(60, 30, QImage::Format_ARGB32);
    second.fill(Qt::blue);
    QVERIFY(second.save(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Pushes the modification time a minute ahead, so the second write shows a changed time even
    // if both saves land within the file system's time resolution.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();

    SwitchUI after(panel(0));
    after.setImage(path);
    QCOMPARE(after.pictureSize(), QSize(60, 30));
    // The bounding rect is the new picture size plus the caption strip, so the old 40 x 40 size
    // must not survive.
    QCOMPARE(after.boundingRect().size().toSize(), PanelParameter::instance()->sizeWithCaption(QSize(60, 30)));
    QCOMPARE(after.picture().toImage().pixelColor(5, 5), QColor(Qt::blue));
    // Setting the same path again reads the file as it is now.
    before.setImage(path);
    QCOMPARE(before.pictureSize(), QSize(60, 30));
    QCOMPARE(before.picture().toImage().pixelColor(5, 5), QColor(Qt::blue));
}

void tst_NodeUI::captionIsDrawnUnderTheIconOnlyWithAName()
{
    QGraphicsScene scene(0, 0, 320, 240);
    auto *item = new SwitchUI(panel(0));
    item->setImage(picture(m_dir, QSize(60, 60)));
    item->setPos(100, 20);
    item->setTextColor(QStringLiteral("#000000"));
    scene.addItem(item);

    auto darkPixelsInCaption = [&] {
        const QImage image = render(scene, QSize(320, 240));
        int dark = 0;
        // The icon spans y 20..80 and x 100..160; the caption box runs 35 pixels past each side,
        // so x 65..194, in the rows below the icon.
        for (int y = 81; y < 80 + captionHeight(); ++y)
            for (int x = 65; x < 195; ++x)
                dark += image.pixelColor(x, y).lightness() < 128;
        return dark;
    };
    // Mixed Chinese and Latin text; any dark pixel in the box counts as drawn.
    item->setName(QStringLiteral("开关 Living"));
    QVERIFY(darkPixelsInCaption() > 0);
    item->setName(QString());
    QCOMPARE(darkPixelsInCaption(), 0);
}

void tst_NodeUI::longCaptionShrinksToItsBox()
{
    QGraphicsScene scene(0, 0, 400, 240);
    auto *item = new SwitchUI(panel(0, 400, 240));
    item->setImage(picture(m_dir, QSize(60, 60)));
    item->setPos(150, 20);
    item->setTextColor(QStringLiteral("#000000"));
    scene.addItem(item);

    auto inkOf = [&](const QString &name) {
        item->setName(name);
        item->update();
        const QImage image = render(scene, QSize(400, 240));
        QRect ink;
        // Scans the full scene width to collect the bounding box of all dark pixels, so ink
        // outside the caption box would also be caught.
        for (int y = 81; y < 81 + captionHeight(); ++y)
            for (int x = 0; x < 400; ++x)
                if (image.pixelColor(x, y).lightness() < 128)
                    ink |= QRect(x, y, 1, 1);
        return ink;
    };
    const QRect shortInk = inkOf(QStringLiteral("Hall"));
    const QRect longInk = inkOf(QStringLiteral("Living room ceiling light, the one by the window"));
    QVERIFY(!shortInk.isEmpty() && !longInk.isEmpty());
    // The caption box reaches 35 pixels beyond the icon on each side, and no further.
    QVERIFY(longInk.left() >= 150 - 35);
    QVERIFY(longInk.right() < 150 + 60 + 35);
    // With the icon at x 150 the allowed ink is 115..244; the long name fits by being drawn
    // smaller, not by spilling out.
    QVERIFY(longInk.height() < shortInk.height());
}

void tst_NodeUI::captionFontShowsChinese()
{
    const QFont font = NodeUI::captionFont(12);
    // The family is checked by exact name, and each character must be in the font itself rather
    // than drawn by a fallback.
    QCOMPARE(font.family(), QStringLiteral("YaHei"));
    const QFontMetrics metrics(font);
    for (char32_t character : {U'开', U'关', U'窗', U'帘'})
        QVERIFY(metrics.inFontUcs4(character));
}

void tst_NodeUI::addressDropReachesDialogOnlyForOwnFamily_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<bool>("hasText");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("opens");

    // Types 0 and 3 take the three-part address with a length field, while 50, 99 and 200 take the
    // two-part form. Main group 15 passes but 16 does not, an all-zero address fails, 0/255
    // passes, and 300 fails.
    QTest::newRow("knx row on knx") << 0 << true << "1/2/3;1 Bit;Hall light" << true;
    QTest::newRow("knx row without name") << 0 << true << "1/2/3;1 Bit;" << true;
    QTest::newRow("knx largest address") << 0 << true << "15/7/255;1 Bit;x" << true;
    QTest::newRow("knx address and length only") << 3 << true << "15/7/255;2 Byte" << true;
    QTest::newRow("knx address without length") << 0 << true << "1/2/3" << false;
    QTest::newRow("knx all zero") << 0 << true << "0/0/0;1 Bit;x" << false;
    QTest::newRow("knx main out of range") << 0 << true << "16/0/1;1 Bit;x" << false;
    QTest::newRow("rs485 row on knx") << 0 << true << "12/34;Pump" << false;
    QTest::newRow("rs485 row on rs485") << 50 << true << "12/34;Pump" << true;
    QTest::newRow("rs485 bare address") << 99 << true << "0/255" << true;
    QTest::newRow("knx row on rs485") << 50 << true << "1/2/3;1 Bit;Hall" << false;
    QTest::newRow("rs485 out of range") << 50 << true << "300/1;x" << false;
    QTest::newRow("free text") << 50 << true << "hello" << false;
    QTest::newRow("knx row on type 200") << 200 << true << "1/2/3;1 Bit;x" << false;
    QTest::newRow("rs485 row on type 200") << 200 << true << "12/34;Pump" << true;
    // A drag without text, such as an item from the palette, is neither accepted on enter nor
    // passed to the dialog.
    QTest::newRow("palette payload without text") << 0 << false << QString() << false;
}

void tst_NodeUI::addressDropReachesDialogOnlyForOwnFamily()
{
    QFETCH(int, panelType);
    QFETCH(bool, hasText);
    QFETCH(QString, text);
    QFETCH(bool, opens);

    QGraphicsScene scene(0, 0, 320, 240);
    auto *item = new RecordingSwitch(panel(panelType));
    scene.addItem(item);

    QMimeData data;
    if (hasText)
        data.setText(text);
    else
        data.setData(QStringLiteral("application/x-dnditemdata"), QByteArray("palette"));
    QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
    enter.setMimeData(&data);
    scene.sendEvent(item, &enter);
    // Enter accepts any text, well-formed or not; the address check happens only on drop.
    QCOMPARE(enter.isAccepted(), hasText);

    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setMimeData(&data);
    scene.sendEvent(item, &drop);
    // A matching drop passes its text exactly once; any other drop passes nothing.
    QCOMPARE(item->opened, opens ? QStringList{text} : QStringList());
}



void tst_NodeUI::editEntryOpensTheKindsDialog_data()
{
    QTest::addColumn<ItemMaker>("make");
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QString>("dialogClass");
    // Pushes the values in the same order as the columns above: factory, panel type, dialog class.
    const auto row = [](const char *name, int type, const char *dialog, ItemMaker make) {
        QTest::newRow(name) << make << type << QString::fromLatin1(dialog);
    };
    const ItemMaker switchItem = [](const Panel_S &p) { return new SwitchUI(p); };
    const ItemMaker dimming = [](const Panel_S &p) { return new DimmingUI(p); };
    const ItemMaker curtain = [](const Panel_S &p) { return new CurtainUI(p); };
    const ItemMaker sceneItem = [](const Panel_S &p) { return new SceneUI(p); };
    const ItemMaker custom = [](const Panel_S &p) { return new CustomUI(p); };
    row("switch knx", 0, "SwitchSetWid_Knx", switchItem);
    row("switch rs485", 50, "SwitchSetWid_Rs485", switchItem);
    row("dimming knx", 0, "DimmingSetWid_Knx", dimming);
    row("dimming rs485", 50, "DimmingSetWid_Rs485", dimming);
    // Curtain and scene use one dialog class for both bus families, unlike switch, dimming and
    // custom.
    row("curtain knx", 0, "CurtainSetWid", curtain);
    row("curtain rs485", 50, "CurtainSetWid", curtain);
    row("scene knx", 0, "SceneSetWid", sceneItem);
    row("scene rs485", 50, "SceneSetWid", sceneItem);
    row("custom knx", 0, "CustomSettingDialog_Knx", custom);
    row("custom rs485", 50, "CustomSettingDialog_RS485", custom);
    row("catalogue", 50, "cataloguesetwid", [](const Panel_S &p) { return new CatalogueUi(p, 0); });
    const ItemMaker airCondition = [](const Panel_S &p) { return new AirCondictionUI(p); };
    const ItemMaker music = [](const Panel_S &p) { return new BgMusicUI(p); };
    row("air condition knx", 0, "AircondictionSettingDialog_knx", airCondition);
    row("air condition rs485", 50, "AircondictionSettingDialog_rs485", airCondition);
    row("music knx", 0, "bgMusicSettingDialog_Knx", music);
    row("music rs485", 50, "bgMusicSettingDialog_rs485", music);
    row("air meter", 0, "AirMeterSettingDialog", [](const Panel_S &p) { return new AirMeterUi(p); });
    row("rgb", 0, "RgbSettingDialog", [](const Panel_S &p) { return new RgbUI(p); });
}

// The Edit entry opens the kind's setting dialog of the page's bus family, application-modal
// and without blocking.
void tst_NodeUI::editEntryOpensTheKindsDialog()
{
    QFETCH(ItemMaker, make);
    QFETCH(int, panelType);
    QFETCH(QString, dialogClass);
    // Collects the message boxes that would appear; the test requires that none does.
    Testing::ScriptedMessages messages;
    QGraphicsScene scene(0, 0, 320, 240);
    NodeUI *item = make(panel(panelType));
    scene.addItem(item);

    // Called directly as the Edit entry's slot; it must return while its dialog is still open,
    // which is why the dialog is found among open windows.
    item->sEditWidShow();
    const QList<QDialog *> opened = Testing::openedWindows<QDialog>();
    QCOMPARE(opened.size(), 1);
    QCOMPARE(QString::fromLatin1(opened.first()->metaObject()->className()), dialogClass);
    QCOMPARE(opened.first()->windowModality(), Qt::ApplicationModal);
    QVERIFY(opened.first()->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(messages.shown.size(), 0);
    // Closing also deletes each dialog, as WA_DeleteOnClose is set, so no window carries over to
    // the next row.
    Testing::closeAllWindows();
}

void tst_NodeUI::cutCopiesBeforeTheItemGoes()
{
    QGraphicsScene scene(0, 0, 320, 240);
    // The guarded pointer becomes null once the item is deleted, which shows that the cut really
    // removes it.
    QPointer<SwitchUI> item = new SwitchUI(panel(0));
    scene.addItem(item);
    bool existedWhenCopied = false;
    // Runs while eCopyUI is being emitted: the item must still exist and still be in the scene, so
    // the copy must come before removal.
    connect(item, &NodeUI::eCopyUI, this, [&] { existedWhenCopied = !item.isNull() && item->scene() == &scene; });
    QSignalSpy update(item.data(), &NodeUI::eUpdate);

    item->sCut();
    QVERIFY(existedWhenCopied);
    QCOMPARE(update.count(), 1);
    // The item goes away through deferred deletion, so it is only gone after posted DeferredDelete
    // events are delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(item.isNull());
    QVERIFY(scene.items().isEmpty());
}

void tst_NodeUI::releaseWithoutMoveStillReportsChange()
{
    QGraphicsScene scene(0, 0, 320, 240);
    auto *item = new SwitchUI(panel(0));
    scene.addItem(item);
    QSignalSpy change(item, &NodeUI::eChange);
    QSignalSpy press(item, &NodeUI::ePressUI);
    mouse(scene, item, QEvent::GraphicsSceneMousePress);
    mouse(scene, item, QEvent::GraphicsSceneMouseRelease);
    QCOMPARE(change.count(), 1);
    // A press and release with no move in between still emits eChange once, and ePressUI fires on
    // both the press and the release.
    QCOMPARE(press.count(), 2);
}

void tst_NodeUI::copyListCoordinatesKeepFractions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("value");

    QTest::newRow("whole") << "12" << 12.0;
    QTest::newRow("fraction") << "12.5" << 12.5;
    QTest::newRow("negative") << "-3.25" << -3.25;
    // Exponent form is read as a number; text that is not a number, and empty text, read as 0.
    QTest::newRow("exponent form") << "1e+06" << 1e6;
    QTest::newRow("not a number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
}

void tst_NodeUI::copyListCoordinatesKeepFractions()
{
    QFETCH(QString, text);
    QFETCH(qreal, value);
    QCOMPARE(CopyList::readCoordinate(text), value);
    // A null string passed through makeNonNull must come back non-null; only that is checked, not
    // its content.
    QString empty = QString();
    CopyList::makeNonNull(empty);
    QVERIFY(!empty.isNull());
}

// Creates the application object that the scenes, fonts and dialogs above need, then runs every
// slot in order.
QTEST_MAIN(tst_NodeUI)
#include "tst_nodeui.moc"
