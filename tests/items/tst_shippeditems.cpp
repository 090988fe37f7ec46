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
#include "model/busformat.h"

#include <QResource>
#include <QTemporaryDir>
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
    void pastedButtonShowsTheModelsPictures_data();
    void pastedButtonShowsTheModelsPictures();
    void pastedPictureWithoutNamesake_data();
    void pastedPictureWithoutNamesake();
    void dimmingPageButtonsLieBelowTheHeader_data();
    void dimmingPageButtonsLieBelowTheHeader();
};

namespace {

// Every model of the shipped catalogue, by its panel type.
QList<Panel_S> shippedModels()
{
    PanelParameter::instance()->setPanel(panel(0));
    const PanelModelList models = PanelParameter::instance()->panelModels();
    QList<Panel_S> shipped;
    for (int i = 0; i < models.types.size(); ++i)
        shipped << panel(models.types.at(i), models.sizes.at(i).width(), models.sizes.at(i).height());
    return shipped;
}

QString modelName(const Panel_S &p)
{
    return QStringLiteral("type %1 (%2x%3)").arg(p.panel_type).arg(p.panel_size.width()).arg(p.panel_size.height());
}

// The button kinds with the image set of their icons.
std::unique_ptr<NodeUI> makeButton(const QString &set, const Panel_S &p)
{
    if (set == QLatin1String("switch"))
        return std::make_unique<SwitchUI>(p);
    if (set == QLatin1String("dimming"))
        return std::make_unique<DimmingUI>(p);
    if (set == QLatin1String("curtain"))
        return std::make_unique<CurtainUI>(p);
    if (set == QLatin1String("scene"))
        return std::make_unique<SceneUI>(p);
    return std::make_unique<CustomUI>(p);
}

const QStringList buttonSets = {"switch", "dimming", "curtain", "scene", "customize"};

// Gives the control the icon as its setting dialog does; a curtain's sub-page buttons take
// the pictures of the icon's set with it.
void setIcon(NodeUI *item, const QString &icon)
{
    if (auto *curtain = qobject_cast<CurtainUI *>(item))
        curtain->m_parameter.base.icon = icon;
    else if (auto *dimming = qobject_cast<DimmingUI *>(item))
        dimming->m_parameter.icon = icon;
    else if (auto *custom = qobject_cast<CustomUI *>(item))
        custom->m_parameter.icon = icon;
    else if (auto *scene = qobject_cast<SceneUI *>(item))
        scene->m_parameter.icon = icon;
    else
        static_cast<SwitchUI *>(item)->m_parameter.icon = icon;
    item->itemClickedUpdate();
}

// The pictures a control shows: its icon, and a curtain's sub-page buttons.
QStringList pictures(NodeUI *item)
{
    QStringList shown = {item->imagePath()};
    if (auto *curtain = qobject_cast<CurtainUI *>(item)) {
        const CurtainPart_S &part = curtain->m_parameter.part;
        shown << part.open.image << part.close.image << part.stop.image << part.back.image;
    }
    return shown;
}

} // namespace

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

void tst_ShippedItems::pastedButtonShowsTheModelsPictures_data()
{
    QTest::addColumn<Panel_S>("copiedOn");
    QTest::addColumn<Panel_S>("pastedOn");
    const QList<Panel_S> models = shippedModels();
    for (const Panel_S &from : models) {
        for (const Panel_S &to : models) {
            if (from.panel_type != to.panel_type
                && BusFormat::isKnx(from.panel_type) == BusFormat::isKnx(to.panel_type))
                QTest::newRow(qPrintable(modelName(from) + " to " + modelName(to))) << from << to;
        }
    }
}

// A control copied on one model shows on another that model's pictures of the same number,
// at its size, as a control made there with the same icon does; the panel shows them so, and
// so does the project read back.
void tst_ShippedItems::pastedButtonShowsTheModelsPictures()
{
    QFETCH(Panel_S, copiedOn);
    QFETCH(Panel_S, pastedOn);
    PanelParameter *catalogue = PanelParameter::instance();
    for (const QString &set : buttonSets) {
        catalogue->setPanel(copiedOn);
        const std::unique_ptr<NodeUI> copied = makeButton(set, copiedOn);
        setIcon(copied.get(), catalogue->imagePath(set, 2));
        const QStringList list = copied->toStringList();

        catalogue->setPanel(pastedOn);
        const std::unique_ptr<NodeUI> made = makeButton(set, pastedOn);
        setIcon(made.get(), catalogue->imagePath(set, 2));
        const std::unique_ptr<NodeUI> pasted = makeButton(set, pastedOn);
        QVERIFY2(pasted->fromStringList(list), qPrintable(set));
        QCOMPARE(pictures(pasted.get()), pictures(made.get()));
        QCOMPARE(pasted->imagePath(), catalogue->imagePath(set, 2));
        QVERIFY2(!pasted->picture().isNull(), qPrintable(pasted->imagePath()));
        QCOMPARE(pasted->pictureSize(), pasted->picture().size());
        QCOMPARE(pasted->pictureSize(), made->pictureSize());
    }
}

void tst_ShippedItems::pastedPictureWithoutNamesake_data()
{
    QTest::addColumn<QString>("icon");
    // What the pasted switch shows on the 320 x 240 model: "default" for the model's own
    // default, "same" for the icon as it was copied.
    QTest::addColumn<QString>("shown");
    QTest::newRow("a number the model has no picture of") << ":/images/4.3_inch_v/icon/switch/97.png"
                                                          << "default";
    QTest::newRow("a picture of another kind's folder") << ":/images/4.3_inch_v/icon/scene/1.png"
                                                        << "default";
    QTest::newRow("a picture chosen from disk") << "chosen"
                                                << "same";
}

// Where the model has no picture of the name the copied one has, the pasted control shows the
// model's default, as reading its saved number back gives; the installer's own picture stays.
void tst_ShippedItems::pastedPictureWithoutNamesake()
{
    QFETCH(QString, icon);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (icon == QLatin1String("chosen"))
        icon = picture(dir, QSize(80, 80), Qt::blue);
    PanelParameter *catalogue = PanelParameter::instance();
    catalogue->setPanel(panel(1, 480, 800));
    SwitchUI copied(panel(1, 480, 800));
    copied.m_parameter.icon = icon;
    catalogue->setPanel(panel(0));
    SwitchUI pasted(panel(0));
    QVERIFY(pasted.fromStringList(copied.toStringList()));
    QCOMPARE(pasted.imagePath(), shown == QLatin1String("same") ? icon : catalogue->defaultSwitchIcon());
    QVERIFY(!pasted.picture().isNull());
}

void tst_ShippedItems::dimmingPageButtonsLieBelowTheHeader_data()
{
    QTest::addColumn<Panel_S>("model");
    for (const Panel_S &model : shippedModels())
        QTest::newRow(qPrintable(modelName(model))) << model;
}

// The buttons of the panel's dimming page of a new dimming, and of one pasted from every other
// model of the family, lie on the page below its header, at the sizes the panel draws them.
void tst_ShippedItems::dimmingPageButtonsLieBelowTheHeader()
{
    QFETCH(Panel_S, model);
    PanelParameter *catalogue = PanelParameter::instance();
    QList<Panel_S> copiedOn;
    for (const Panel_S &other : shippedModels()) {
        if (BusFormat::isKnx(other.panel_type) == BusFormat::isKnx(model.panel_type))
            copiedOn << other;
    }
    for (const Panel_S &from : std::as_const(copiedOn)) {
        catalogue->setPanel(from);
        DimmingUI copied(from);
        const QStringList list = copied.toStringList();
        catalogue->setPanel(model);
        DimmingUI item(model);
        if (from.panel_type != model.panel_type)
            QVERIFY(item.fromStringList(list));
        const QRect page(QPoint(0, catalogue->headerHeight()),
                         QPoint(model.panel_size.width() - 1, model.panel_size.height() - 1));
        const Dimming_S &r = item.m_parameter;
        // The slider is as large as a control of the model, the back button as the curtain's.
        const QList<std::pair<const char *, QRect>> buttons = {
            {"absolute", QRect(r.absolute.pos, catalogue->controlSize())},
            {"up", QRect(r.up.pos, r.up.size)},
            {"down", QRect(r.down.pos, r.down.size)},
            {"back", QRect(r.back.pos, catalogue->curtainBackSize())},
        };
        for (const auto &[name, rect] : buttons) {
            QVERIFY2(page.contains(rect),
                     qPrintable(QStringLiteral("%1 from %2 at %3,%4")
                                    .arg(QLatin1String(name), modelName(from))
                                    .arg(rect.x())
                                    .arg(rect.y())));
        }
    }
}

QTEST_MAIN(tst_ShippedItems)
#include "tst_shippeditems.moc"
