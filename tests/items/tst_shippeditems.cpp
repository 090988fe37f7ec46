#include "itemfixture.h"

#include "items/aircondictionui.h"
#include "items/airmeterui.h"
#include "items/bgmusicui.h"
#include "items/curtainui.h"
#include "items/customui.h"
#include "items/dimmingui.h"
#include "items/rgbui.h"
#include "items/sceneui.h"
#include "items/switchui.h"
#include "items/thermostatui.h"

#include <QResource>
#include <QtTest>

#include <memory>

using namespace ItemFixture;

// Every kind on every model of the shipped catalogue, with the shipped pictures.
class tst_ShippedItems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyKindShowsItsPicture_data();
    void everyKindShowsItsPicture();
};

void tst_ShippedItems::initTestCase()
{
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
    QVERIFY(QResource::registerResource(QStringLiteral(PANELCONFIG_BIN_DIR "/sources.rcc")));
}

void tst_ShippedItems::everyKindShowsItsPicture_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QSize>("size");
    PanelParameter::instance()->setPanel(panel(0));
    const PanelModelList models = PanelParameter::instance()->panelModels();
    QVERIFY(!models.types.isEmpty());
    for (int i = 0; i < models.types.size(); ++i)
        QTest::newRow(qPrintable(QStringLiteral("type %1").arg(models.types.at(i)))) << models.types.at(i)
                                                                                     << models.sizes.at(i);
}

void tst_ShippedItems::everyKindShowsItsPicture()
{
    QFETCH(int, panelType);
    QFETCH(QSize, size);

    PanelParameter *catalogue = PanelParameter::instance();
    const Panel_S p = panel(panelType, size.width(), size.height());
    catalogue->setPanel(p);

    // Button kinds: the default icon loads and fits the control size.
    const std::unique_ptr<NodeUI> buttons[] = {
        std::make_unique<SwitchUI>(p), std::make_unique<DimmingUI>(p), std::make_unique<CurtainUI>(p),
        std::make_unique<SceneUI>(p), std::make_unique<CustomUI>(p)};
    for (const auto &item : buttons) {
        QVERIFY2(!item->picture().isNull(), qPrintable(item->objectName() + " " + item->imagePath()));
        QCOMPARE(item->defaultSize(), catalogue->controlSize());
        QCOMPARE(item->pictureSize(), item->picture().size());
        QCOMPARE(item->boundingRect().size().toSize(), catalogue->sizeWithCaption(item->picture().size()));
    }

    // Full-page kinds the model offers: the page picture at the catalogue's page size, and the
    // whole picture inside the panel at the fixed place.
    std::vector<std::pair<std::unique_ptr<NodeUI>, QPointF>> pages;
    pages.emplace_back(std::make_unique<ThermostatUI>(p), catalogue->hvacPos());
    pages.emplace_back(std::make_unique<AirCondictionUI>(p), catalogue->airConditionPos());
    pages.emplace_back(std::make_unique<BgMusicUI>(p), catalogue->bgMusicPos());
    if (catalogue->airMeterSize() != QSize(0, 0))
        pages.emplace_back(std::make_unique<AirMeterUi>(p), catalogue->airMeterPos());
    if (catalogue->controlSizeOf(QStringLiteral("RGB")) != QSize(0, 0))
        pages.emplace_back(std::make_unique<RgbUI>(p), catalogue->rgbPos());
    for (const auto &[item, fixedPos] : pages) {
        if (item->defaultSize() == QSize(0, 0))
            continue;
        QVERIFY2(!item->picture().isNull(), qPrintable(item->objectName() + " " + item->imagePath()));
        QCOMPARE(item->picture().size(), item->defaultSize());
        QCOMPARE(item->boundingRect().size(), QSizeF(item->picture().size()));
        item->setPos(fixedPos);
        QCOMPARE(item->boundedPos(), fixedPos.toPoint());
    }
}

QTEST_MAIN(tst_ShippedItems)
#include "tst_shippeditems.moc"
