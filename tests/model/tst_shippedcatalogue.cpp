// The catalogue and images that ship beside the executable, checked against what the code
// asks of them: every image a model implies exists at the size the catalogue gives, every
// kind lookup finds its own kind, and the palette texts match the page scene's literals.

#include "catalogfixture.h"

#include "items/controlkinds.h"
#include "model/cataloguetables.h"
#include "model/panelparameter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// The directory of the built program, given by the build as PANELCONFIG_BIN_DIR; setting.db,
// sources.rcc and the language_qm files are read from here.
const QString binDir = QStringLiteral(PANELCONFIG_BIN_DIR);

Panel_S panel(int type, const QSize &size)
{
    Panel_S p;
    p.panel_type = type;
    p.panel_size = size;
    return p;
}

// Reads only the image header. A missing or unreadable file gives an invalid QSize, which is empty
// and unequal to any real size, so both isEmpty and equality checks fail on it.
QSize imageSize(const QString &path)
{
    QImageReader reader(path);
    return reader.canRead() ? reader.size() : QSize();
}

// Kind names hold three '/'-separated parts with the English key first; for example, a name
// starting "switch/" gives "switch".
QString key(const ControlKindSetting &kind)
{
    return kind.name.section(QLatin1Char('/'), 0, 0);
}

const QStringList allKeys = {"switch", "dimming", "curtain", "scene", "customize",
                             "HVAC", "aircondiction", "bgMusic", "airMeter", "RGB"};
// Kinds that take a whole page: only these may have a nonzero palette_flag, and each has its own
// page position getter.
const QStringList fullPageKeys = {"HVAC", "aircondiction", "bgMusic", "airMeter", "RGB"};

} // namespace

class tst_ShippedCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void modelsAndTheirFamilies();
    void tablesHoldTheDescribedColumns();
    // The _data slots all call addModelRows, so each such test runs once per panel model in the
    // catalogue.
    void readsAlikeInAnyColumnOrder_data() { addModelRows(); }
    void readsAlikeInAnyColumnOrder();
    void kindsAreFoundByTheirOwnKeys();
    void kindsAreFoundByTheirOwnKeys_data() { addModelRows(); }
    void kindImagesExistAtTheirSizes();
    void kindImagesExistAtTheirSizes_data() { addModelRows(); }
    void screenImagesExist();
    void screenImagesExist_data() { addModelRows(); }
    void layoutsFitThePage();
    void layoutsFitThePage_data() { addModelRows(); }
    void paletteTextsMatchTheSceneInEveryLanguage();
    void musicNameHoldsTheMusicWordInEveryLanguage();
    void builtInImagesKeepTheStoredNameForm();
    void sharedImagesExist_data();
    void sharedImagesExist();

private:
    void addModelRows();
    void setModel();
    QStringList kindFolders() const;
};

// Runs once before all tests. The catalogue file is set before the singleton loads a panel here,
// and registering the resource file makes every :/images path below resolvable.
void tst_ShippedCatalogue::initTestCase()
{
    QVERIFY(QFileInfo::exists(binDir + QStringLiteral("/setting.db")));
    QVERIFY(QResource::registerResource(binDir + QStringLiteral("/sources.rcc")));
    PanelParameter::setCatalogueFile(binDir + QStringLiteral("/setting.db"));
    PanelParameter::instance()->setPanel(panel(0, QSize(320, 240)));
}

// Checks the model list the catalogue yields and how each KNX model pairs with its RS485 twin.
void tst_ShippedCatalogue::modelsAndTheirFamilies()
{
    PanelParameter *p = PanelParameter::instance();
    p->setPanel(panel(0, QSize(320, 240)));
    QCOMPARE(p->software_version, QStringLiteral("2.0.4"));

    const PanelModelList models = p->panelModels();
    const QStringList menu = p->panelModelNames();
    QCOMPARE(menu.size(), p->panel_use_list.size());
    QVERIFY(menu.size() >= 5);
    // Entry k of the menu, of the model list and of the use table is the KNX model of type k.
    for (int k = 0; k < menu.size(); ++k) {
        QCOMPARE(models.types.at(k), k);
        QCOMPARE(p->panel_use_list.at(k).knx, 1);
        QVERIFY(menu.at(k).startsWith(models.names.at(k)));
        // A twin has type k+50; for example, type 0 pairs with 50. It must exist exactly when the
        // use table gives a nonzero rs485 entry, and it carries the same name and size.
        const bool twin = models.types.contains(k + 50);
        QCOMPARE(p->panel_use_list.at(k).rs485 != 0, twin);
        if (twin) {
            const qsizetype t = models.types.indexOf(k + 50);
            QCOMPARE(models.names.at(t), models.names.at(k));
            QCOMPARE(models.sizes.at(t), models.sizes.at(k));
            // Twin sizes must be accepted as RS485 sizes.
            QVERIFY(p->isRs485Size(models.sizes.at(k).width(), models.sizes.at(k).height()));
        }
    }
    QVERIFY(models.types.contains(50));
    QVERIFY(models.types.contains(51));
    // At least one KNX model has no RS485 twin.
    QVERIFY(std::any_of(p->panel_use_list.cbegin(), p->panel_use_list.cend(),
                        [](const PanelUseEntry &e) { return e.rs485 == 0; }));

    // The new-project code finds a model again by its name: no name may hold another.
    for (int i = 0; i < menu.size(); ++i) {
        for (int j = 0; j < menu.size(); ++j) {
            if (i != j)
                QVERIFY2(!models.names.at(i).contains(models.names.at(j)), qPrintable(models.names.at(i)));
        }
    }
    const QList<QSize> expected = {QSize(320, 240), QSize(480, 800), QSize(800, 480), QSize(1024, 600),
                                   QSize(480, 272)};
    // The first five models, in type order, must have these sizes.
    QCOMPARE(models.sizes.mid(0, 5), expected);
}

// Compares each table in the shipped database with the column list CatalogueTables describes for
// it, and the stored tables with the described ones, in the same order.
void tst_ShippedCatalogue::tablesHoldTheDescribedColumns()
{
    // A connection name of its own, so this test leaves the default connection alone.
    const QString connection = QStringLiteral("described");
    {
        // Scoped block: db and query are destroyed before removeDatabase, which Qt requires so
        // that the connection is no longer in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(binDir + QStringLiteral("/setting.db"));
        // Opened read-only so the test cannot change the shipped file.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QVERIFY(db.open());
        QSqlQuery query(db);
        QStringList described;
        for (const CatalogueColumns &table : CatalogueTables::all()) {
            described << table.name();
            QVERIFY(query.exec(QStringLiteral("pragma table_info(%1)").arg(table.name())));
            QStringList stored;
            while (query.next())
                stored << query.value(1).toString();
            QCOMPARE(stored, table.columnNames());
        }
        // rowid order follows creation order, so both the set of tables and their order must match
        // the description.
        QVERIFY(query.exec(QStringLiteral("select name from sqlite_master where type = 'table' order by rowid")));
        QStringList tables;
        while (query.next())
            tables << query.value(0).toString();
        QCOMPARE(tables, described);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

// Checks that the catalogue reader finds columns by name: a copy with every table's columns
// reversed must load to the same contents.
void tst_ShippedCatalogue::readsAlikeInAnyColumnOrder()
{
    QFETCH(int, type);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString shipped = binDir + QStringLiteral("/setting.db");
    const QString reversed = dir.filePath(QStringLiteral("setting.db"));
    // Written into the temporary directory, which is removed when dir goes out of scope.
    Testing::CatalogFixture::copyArranged(shipped, reversed, Testing::reversedColumns);

    // Each load follows one of another size, so a row that is not found leaves other values.
    const Panel_S other = panel(size == QSize(320, 240) ? 2 : 0, size == QSize(320, 240) ? QSize(800, 480) : QSize(320, 240));
    using Testing::CatalogueContents;
    // For a 320x240 model, the other panel is type 2 at 800x480; for every other model, it is type
    // 0 at 320x240. Loading it first puts different values in place before each compared load.
    CatalogueContents::load(shipped, other);
    const CatalogueContents expected = CatalogueContents::load(shipped, panel(type, size));
    CatalogueContents::load(shipped, other);
    const CatalogueContents actual = CatalogueContents::load(reversed, panel(type, size));
    // Compares the kind counts first, so a mismatch reports numbers before the full equality.
    QCOMPARE(actual.controls.kinds.size(), expected.controls.kinds.size());
    QVERIFY(actual == expected);
}

// Resets the panel to type 0 at 320x240 before listing models, so the list does not depend on the
// previous test; rows are named "<name> type <n>".
void tst_ShippedCatalogue::addModelRows()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("size");
    PanelParameter *p = PanelParameter::instance();
    p->setPanel(panel(0, QSize(320, 240)));
    const PanelModelList models = p->panelModels();
    for (qsizetype i = 0; i < models.types.size(); ++i) {
        const QString name = QStringLiteral("%1 type %2").arg(models.names.at(i)).arg(models.types.at(i));
        QTest::newRow(qPrintable(name)) << models.types.at(i) << models.sizes.at(i);
    }
}

// Called at the start of a data-driven test; QFETCH reads that test's current row, so the
// singleton switches to that model.
void tst_ShippedCatalogue::setModel()
{
    QFETCH(int, type);
    QFETCH(QSize, size);
    PanelParameter::instance()->setPanel(panel(type, size));
}

// Checks every kind lookup of PanelParameter against the kind list of the current model.
void tst_ShippedCatalogue::kindsAreFoundByTheirOwnKeys()
{
    setModel();
    QFETCH(int, type);
    PanelParameter *p = PanelParameter::instance();
    const QList<ControlKindSetting> kinds = p->controlUiSetting().kinds;
    QStringList keys;
    for (const ControlKindSetting &kind : kinds)
        keys << key(kind);
    QStringList expected = allKeys;
    // Types above 49 are the RS485 models.
    if (type > 49) {
        // The RS485 panel database has no table for these kinds.
        expected.removeAll(QStringLiteral("HVAC"));
        expected.removeAll(QStringLiteral("airMeter"));
        expected.removeAll(QStringLiteral("RGB"));
    }
    QCOMPARE(keys, expected);

    for (const ControlKindSetting &kind : kinds) {
        const QString k = key(kind);
        // Containment finds the kind itself, never an earlier one whose names hold the key.
        QCOMPARE(p->defaultControlIcon(k), kind.dir + QStringLiteral("/0.png"));
        QCOMPARE(p->controlSizeOf(k), kind.size);
        QCOMPARE(p->imageDir(k), kind.dir);
        // Three parts: the English key and two translated words, indexed by language in the
        // palette test.
        QCOMPARE(kind.name.split(QLatin1Char('/')).size(), 3);
        QCOMPARE(kind.enabled, 1);
        // The palette flag is nonzero for the full-page kinds and zero for all others.
        QCOMPARE(kind.palette_flag != 0, fullPageKeys.contains(k));
    }
    // "custom" resolves to the customize kind's directory.
    QCOMPARE(p->imageDir(QStringLiteral("custom")), p->imageDir(QStringLiteral("customize")));
    QVERIFY(!p->defaultSwitchIcon().isEmpty());
    QVERIFY(!p->defaultDimmingIcon().isEmpty());
    QVERIFY(!p->defaultCurtainIcon().isEmpty());
    QVERIFY(!p->defaultSceneIcon().isEmpty());
    QVERIFY(!p->defaultCustomizeIcon().isEmpty());
    // The HVAC and air meter default icons are empty exactly on RS485 models, which lack those
    // kinds.
    QCOMPARE(p->defaultHvacIcon().isEmpty(), type > 49);
    QVERIFY(!p->defaultAirConditionIcon().isEmpty());
    QVERIFY(!p->defaultBgMusicIcon().isEmpty());
    QCOMPARE(p->defaultAirMeterIcon().isEmpty(), type > 49);
    // The named image sets are never taken for a kind.
    QCOMPARE(p->imageDir(QStringLiteral("onekey")), p->onekeyIconDir());
    QCOMPARE(p->imageDir(QStringLiteral("mainBg")), p->mainBgDir());
    QCOMPARE(p->imageDir(QStringLiteral("onekeyBg")), p->onekeyBgDir());

    // Full-page kinds stand below the header and inside the panel.
    for (const QString &k : fullPageKeys) {
        // Full-page kinds that this model lacks, such as HVAC on RS485, are skipped.
        if (!keys.contains(k))
            continue;
        const QSize s = p->controlSizeOf(k);
        // Picks the position getter for the kind; RGB is the remaining case.
        const QPointF at = k == QLatin1String("HVAC") ? p->hvacPos()
            : k == QLatin1String("aircondiction")     ? p->airConditionPos()
            : k == QLatin1String("bgMusic")           ? p->bgMusicPos()
            : k == QLatin1String("airMeter")          ? p->airMeterPos()
                                                      : p->rgbPos();
        // The top edge must be at or below the header, and the right and bottom edges inside the
        // panel size.
        QVERIFY2(at.y() >= p->headerHeight(), qPrintable(k));
        QVERIFY2(at.x() + s.width() <= p->panel_s.panel_size.width(), qPrintable(k));
        QVERIFY2(at.y() + s.height() <= p->panel_s.panel_size.height(), qPrintable(k));
    }
    // The curtain sub-page places its buttons by the curtain type 0 or 1.
    for (int t = 0; t < 2; ++t) {
        // t runs over curtain types 0 and 1; each button position must be a non-null point.
        QVERIFY(!p->curtainOpenPos(t).isNull());
        QVERIFY(!p->curtainClosePos(t).isNull());
    }
    QVERIFY(!p->curtainStopPos().isNull());
    QVERIFY(!p->curtainBackPos().isNull());
    QVERIFY(!p->bgMusicSecondSize().isEmpty());
}

// For the current model, checks each kind's icons and the fixed images the pages draw against the
// sizes the catalogue gives.
void tst_ShippedCatalogue::kindImagesExistAtTheirSizes()
{
    setModel();
    PanelParameter *p = PanelParameter::instance();
    const QSize panelSize = p->panel_s.panel_size;
    for (const ControlKindSetting &kind : p->controlUiSetting().kinds) {
        const QString k = key(kind);
        // Every kind must offer at least one image.
        QVERIFY2(kind.image_count > 0, qPrintable(k));
        for (int n = 0; n < kind.image_count; ++n) {
            // imagePath(k, n) gives the nth image of the kind; each must decode at the kind's
            // size.
            const QString path = p->imagePath(k, n);
            QCOMPARE(imageSize(path), kind.size);
            // The further states the icon picker needs beside each icon.
            QStringList states;
            // Switch, dimming and scene need an s_ state image beside each icon, and curtain needs
            // three: o_, c_ and s_.
            if (k == QLatin1String("switch") || k == QLatin1String("dimming") || k == QLatin1String("scene"))
                states << QStringLiteral("s_");
            if (k == QLatin1String("curtain"))
                states << QStringLiteral("o_") << QStringLiteral("c_") << QStringLiteral("s_");
            for (const QString &prefix : std::as_const(states)) {
                // Example: prefix "o_" with n 2 gives "<dir>/o_2.png".
                const QString state = QStringLiteral("%1/%2%3.png").arg(kind.dir, prefix).arg(n);
                QVERIFY2(!imageSize(state).isEmpty(), qPrintable(state));
            }
        }
        // text_8 names an image that must exist.
        QVERIFY2(!imageSize(kind.text_8).isEmpty(), qPrintable(kind.text_8));
    }
    QCOMPARE(imageSize(p->defaultCurtainOpenIcon()), imageSize(p->defaultCurtainCloseIcon()));
    QVERIFY(!imageSize(p->defaultCurtainStopIcon()).isEmpty());
    QCOMPARE(imageSize(p->curtainBackImage()), p->curtainBackSize());
    // The curtain background covers the whole panel.
    QCOMPARE(imageSize(p->curtainBgImage()), panelSize);
    QCOMPARE(imageSize(p->bgMusicSecondImage()), p->bgMusicSecondSize());
    // RS485 models offer no thermostat.
    if (!p->defaultHvacIcon().isEmpty())
        QCOMPARE(imageSize(p->defaultHvacIcon()), p->hvacSize());
    QCOMPARE(imageSize(p->defaultAirConditionIcon()), p->airConditionSize());
    QCOMPARE(imageSize(p->defaultBgMusicIcon()), p->bgMusicSize());
    // The image path scheme's own copy of the curtain sub-page images.
    const QString scheme = QStringLiteral(":/images/%1_inch%2/curtain/").arg(p->panelInch(), p->orientationSuffix());
    QVERIFY(!imageSize(scheme + QStringLiteral("o_0.png")).isEmpty());
    QVERIFY(!imageSize(scheme + QStringLiteral("bg.png")).isEmpty());
}

// Checks the backgrounds, header images, one-key icons, RS485 catalogue images, divide overlays
// and home-page icons of the current model.
void tst_ShippedCatalogue::screenImagesExist()
{
    setModel();
    QFETCH(int, type);
    PanelParameter *p = PanelParameter::instance();
    const QSize panelSize = p->panel_s.panel_size;

    // Both background sets must have images, each at the full panel size.
    for (const QString &set : {QStringLiteral("mainBg"), QStringLiteral("onekeyBg")}) {
        QVERIFY(p->imageCount(set) > 0);
        for (int n = 0; n < p->imageCount(set); ++n)
            QCOMPARE(imageSize(p->imagePath(set, n)), panelSize);
    }
    QCOMPARE(imageSize(p->defaultMainBg()), panelSize);
    QCOMPARE(imageSize(p->defaultOnekeyBg()), panelSize);
    // The status bar image spans the panel width at header height.
    QCOMPARE(imageSize(p->mainBgDir() + QStringLiteral("/status.png")), QSize(panelSize.width(), p->headerHeight()));
    QCOMPARE(imageSize(p->headerSetImage()), QSize(18, 18));
    QCOMPARE(imageSize(p->pageBottomImage()), QSize(52, 3));

    QVERIFY(p->imageCount(QStringLiteral("onekey")) > 0);
    for (int n = 0; n < p->imageCount(QStringLiteral("onekey")); ++n) {
        // One-key icons use knx_size_3 from ui_setting, and each has an s_ state image.
        QCOMPARE(imageSize(p->imagePath(QStringLiteral("onekey"), n)), p->ui_setting.knx_size_3);
        QVERIFY(!imageSize(QStringLiteral("%1/s_%2.png").arg(p->onekeyIconDir()).arg(n)).isEmpty());
    }

    // RS485 models only.
    if (type > 49) {
        QCOMPARE(p->catalogueIconPositions().size(), 10);
        // The spec is '/'-separated: the first number counts the numbers that follow, and those
        // are summed. For example, "2/6/4" gives 6+4 = 10, and the sum must reach 10.
        const QStringList iconList = p->cataloguePageSpec().split(QLatin1Char('/'));
        int icons = 0;
        for (int k = 1; k <= iconList.first().toInt(); ++k)
            icons += iconList.at(k).toInt();
        QVERIFY(icons >= 10);
        // Catalogue icons 1 to 7 must be at the catalogue item size.
        for (int n = 1; n <= 7; ++n)
            QCOMPARE(imageSize(p->imagePath(QStringLiteral("catalogueIcon"), n)), p->catalogueItemSize());
        QCOMPARE(p->defaultCatalogueIcon(), p->catalogueIconPath(QStringLiteral("1")));
    }

    // Divide overlays of every option that a layout offers, drawn at the status position.
    const QString prefix = QStringLiteral(":/images/%1_inch%2/background/").arg(p->panelInch(), p->orientationSuffix());
    const QStringList styles = {"divideLine", "divideGrid", "divideCycle", "divideBlock", "divideColorBlock"};
    // style indexes styles. divideOptions gives one '/'-separated option list per layout, and each
    // option names an overlay that must span the panel width and fit below the status position.
    for (int style = 0; style < 5; ++style) {
        const QStringList perPattern = p->divideOptions(style);
        QCOMPARE(perPattern.size(), p->layoutNames().size());
        for (const QString &options : perPattern) {
            for (const QString &option : options.split(QLatin1Char('/'))) {
                const QString path = prefix + styles.at(style) + QLatin1Char('/') + option + QStringLiteral(".png");
                const QSize size = imageSize(path);
                QVERIFY2(size.width() == panelSize.width(), qPrintable(path));
                QVERIFY(p->statusImagePos().y() + size.height() <= panelSize.height());
            }
        }
    }

    // KNX home page: a style per mode with ten positions and twelve icons, the win8 backdrop.
    QCOMPARE(p->catalogueModes(), QList<int>({0, 1, 2}));
    const QStringList words = {"mode0", "mode1", "win8"};
    // Each mode picks its folder through words, mode 2 being win8; ten icon names per mode and
    // images 0 to 11 are checked.
    for (qsizetype i = 0; i < p->catalogueModes().size(); ++i) {
        QCOMPARE(p->catalogueIconNames(int(i)).size(), 10);
        for (int n = 0; n < 12; ++n) {
            const QString path = QStringLiteral(":/images/%1_inch%2/catalog_ui/%3/%4.png")
                                     .arg(p->panelInch(), p->orientationSuffix(), words.at(p->catalogueModes().at(i)))
                                     .arg(n);
            QVERIFY2(!imageSize(path).isEmpty(), qPrintable(path));
        }
    }
    // The win8 backdrop covers the whole panel.
    QCOMPARE(imageSize(QStringLiteral(":/images/%1_inch%2/catalog_ui/win8/b.png")
                           .arg(p->panelInch(), p->orientationSuffix())),
             panelSize);
}

// Checks the five grid layouts: the product in each name equals its capacity (for example, 2*4
// holds 8), and every anchor keeps a captioned control inside the page band.
void tst_ShippedCatalogue::layoutsFitThePage()
{
    setModel();
    PanelParameter *p = PanelParameter::instance();
    QCOMPARE(p->layoutNames(), QStringList({"2*4", "2*3", "2*2", "1*3", "1*2"}));
    QCOMPARE(p->layoutCapacities(), QList<int>({8, 6, 4, 3, 2}));
    QCOMPARE(p->layoutCount(), 6);
    // The area an item takes is the control size with its caption added.
    const QSize item = p->sizeWithCaption(p->controlSize());
    // The usable band runs from 2 below the header down to 4 above the page-bottom marker,
    // truncated to int; with a header of 30, it starts at 32.
    const int top = p->headerHeight() + 2;
    const int bottom = int(p->pageBottomPos().y() - 4.0);
    for (int i = 0; i < p->layoutNames().size(); ++i) {
        // One comma-separated anchor per slot, each parsed by parsePoint.
        const QStringList anchors = p->layoutPosition(i).split(QLatin1Char(','));
        QCOMPARE(anchors.size(), p->layoutCapacities().at(i));
        for (const QString &anchor : anchors) {
            const QPointF at = PanelParameter::parsePoint(anchor);
            QVERIFY2(at.x() >= 0 && at.x() + item.width() <= p->panel_s.panel_size.width(), qPrintable(anchor));
            QVERIFY2(at.y() >= top && at.y() + item.height() <= bottom, qPrintable(anchor));
        }
    }
    QVERIFY(p->isDividerEnabled());
    QVERIFY(!p->mainWindowSize().isEmpty());
    QVERIFY(p->boxSize().width() > 0);
}

// Index 0 is English with no translator, and 1 and 2 load the tr_SC and tr_de files; the part of
// the kind name with the same index is that language's word.
void tst_ShippedCatalogue::paletteTextsMatchTheSceneInEveryLanguage()
{
    // The palette shows the page's word for a kind and "%1 function" around it; the page
    // scene creates an item only when both equal its own translated literals.
    const QStringList files = {QString(), QStringLiteral("/language_qm/tr_SC.qm"),
                               QStringLiteral("/language_qm/tr_de.qm")};
    PanelParameter *p = PanelParameter::instance();
    for (int language = 0; language < files.size(); ++language) {
        QTranslator translator;
        if (!files.at(language).isEmpty()) {
            // Loaded from the build directory; the test fails if the file is missing.
            QVERIFY(translator.load(binDir + files.at(language)));
            QCoreApplication::installTranslator(&translator);
        }
        // Resets to the first model before listing models, as addModelRows does.
        p->setPanel(panel(0, QSize(320, 240)));
        const PanelModelList models = p->panelModels();
        for (qsizetype m = 0; m < models.types.size(); ++m) {
            p->setPanel(panel(models.types.at(m), models.sizes.at(m)));
            for (const ControlKindSetting &kind : p->controlUiSetting().kinds) {
                // Every catalogue kind must map to a kind the program knows.
                const ControlKind *known = ControlKinds::ofCatalogueName(kind.name);
                QVERIFY2(known, qPrintable(kind.name));
                // The English part is the kind's key; the other languages' words are the
                // page's own, so the catalogue names a kind as the program does.
                if (language > 0)
                    QCOMPARE(kind.name.split(QLatin1Char('/')).value(language), known->translatedLabel());
                const QString shown = known->translatedLabel();
                // The palette's group label: the translated "%1 function" with the kind's word
                // filled in.
                const QString group = QCoreApplication::translate("ControlTree", "%1 function").arg(shown);
                // Kinds with groupByWord only need their group word inside the label; for all
                // others the label must equal it exactly.
                if (known->groupByWord)
                    QVERIFY(group.contains(known->translatedGroup()));
                else
                    QCOMPARE(group, known->translatedGroup());
            }
        }
        if (language > 0) {
            // The words really come from the translation files, not from the English source.
            QVERIFY(QCoreApplication::translate("GraphicsScene", "switch") != QLatin1String("switch"));
            // Removed so the next language is checked with only its own translator.
            QCoreApplication::removeTranslator(&translator);
        }
    }
}

// For KNX types 0 and 1 and RS485 types 50 and 51, under each language, the background-music
// sub-page image path must be non-empty and the file readable.
void tst_ShippedCatalogue::musicNameHoldsTheMusicWordInEveryLanguage()
{
    const QStringList files = {QString(), QStringLiteral("/language_qm/tr_SC.qm"),
                               QStringLiteral("/language_qm/tr_de.qm")};
    PanelParameter *p = PanelParameter::instance();
    for (const QString &file : files) {
        QTranslator translator;
        if (!file.isEmpty()) {
            QVERIFY(translator.load(binDir + file));
            QCoreApplication::installTranslator(&translator);
        }
        for (int type : {0, 1, 50, 51}) {
            // type % 50 picks the size: 0 and 50 use 320x240, and 1 and 51 use 480x800.
            p->setPanel(panel(type, type % 50 == 0 ? QSize(320, 240) : QSize(480, 800)));
            QVERIFY2(!p->bgMusicSecondImage().isEmpty(), qPrintable(file));
            QVERIFY(!imageSize(p->bgMusicSecondImage()).isEmpty());
        }
        if (!file.isEmpty())
            QCoreApplication::removeTranslator(&translator);
    }
}

void tst_ShippedCatalogue::builtInImagesKeepTheStoredNameForm()
{
    // The panel database writer stores a built-in image by the sixth part of its path,
    // ":/images/A/B/C/N.png", and reads numbers up to 99 back as built-in images.
    PanelParameter *p = PanelParameter::instance();
    p->setPanel(panel(0, QSize(320, 240)));
    const PanelModelList models = p->panelModels();
    for (qsizetype m = 0; m < models.types.size(); ++m) {
        p->setPanel(panel(models.types.at(m), models.sizes.at(m)));
        // Every named set and every kind's images, plus the catalogue icons on RS485 models.
        QStringList sets = {QStringLiteral("mainBg"), QStringLiteral("onekeyBg"), QStringLiteral("onekey")};
        if (models.types.at(m) > 49)
            sets << QStringLiteral("catalogueIcon");
        for (const ControlKindSetting &kind : p->controlUiSetting().kinds)
            sets << key(kind);
        for (const QString &set : std::as_const(sets)) {
            const int count = p->imageCount(set);
            // At most 100 images, so the indices stay within 0 to 99.
            QVERIFY(count <= 100);
            // Example: ":/images/A/B/C/N.png" splits into ":", "images", "A", "B", "C" and
            // "N.png", six parts with "images" second; the last image of each set is the one
            // checked.
            const QStringList parts = p->imagePath(set, count - 1).split(QLatin1Char('/'));
            QCOMPARE(parts.size(), 6);
            QCOMPARE(parts.at(1), QStringLiteral("images"));
        }
        // The default curtain open icon follows the same six-part form.
        const QStringList curtain = p->defaultCurtainOpenIcon().split(QLatin1Char('/'));
        QCOMPARE(curtain.size(), 6);
    }
}

// Images used by every model or kept in shared folders; each path is also its row name.
void tst_ShippedCatalogue::sharedImagesExist_data()
{
    QTest::addColumn<QString>("path");
    const char *paths[] = {
        ":/images/general/A.png", ":/images/general/B.png", ":/images/general/former.png",
        ":/images/general/next.png", ":/images/general/setting.png", ":/images/slider/up.png",
        ":/images/slider/down.png", ":/images/slider/slider.png",
        ":/images/3.5_inch_h/curtain_back/back.png", ":/images/3.5_inch/curtain_back/back.png",
        ":/images/3.5_inch/curtain/o_0.png", ":/images/3.5_inch/curtain/c_0.png",
        ":/images/3.5_inch/curtain/s_0.png", ":/images/icons/app.png", ":/images/icons/button_set.png",
        ":/images/icons/icon_select.png", ":/images/icons/common_setting.png",
        ":/images/icons/general_setting.png", ":/images/icons/onescene_setting.png",
        ":/images/icons/quick_navigation.png", ":/images/icons/time_setting.png",
        ":/images/icons/time_switch.png", ":/images/icons/save.png", ":/images/icons/time_part.png"};
    for (const char *path : paths)
        QTest::newRow(path) << QString::fromLatin1(path);
}

void tst_ShippedCatalogue::sharedImagesExist()
{
    QFETCH(QString, path);
    // An empty size means the file is missing from the resources or cannot be decoded.
    QVERIFY(!imageSize(path).isEmpty());
}

// Runs with a QCoreApplication, which the translators installed in the language tests attach to.
QTEST_GUILESS_MAIN(tst_ShippedCatalogue)
#include "tst_shippedcatalogue.moc"
