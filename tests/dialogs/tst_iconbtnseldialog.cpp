// The icon picker: the images each icon set offers, the state images OK insists on, the
// "custom" folder source, the icon list, and the image label that opens the picker.

#include "dialogfixture.h"
#include "scriptedseams.h"

#include "dialogs/iconbtnseldialog.h"
#include "dialogs/imagelabel.h"
#include "dialogs/myiconlistwidget.h"
#include "model/panelparameter.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTreeView>
#include <QtTest>

using namespace DialogFixture;

// Builds the icon picker for a set number and a panel model, reads what it offers through its
// list, its preview labels and defaultImages, then chooses items and presses OK or cancel while a
// QSignalSpy catches eSaveImage. The picker's paths come from the PanelParameter catalogue of the
// loaded model, so each test loads the right model first, and cleanup loads panel 0 again after
// closing every window. Testing::ScriptedMessages records the message boxes instead of letting
// them block, so the "No image was chosen." refusal can be compared as text. The icon list widget
// is also checked alone, for how it names and replaces its items. So is the image label, for which
// mouse buttons open the picker and for how it takes over the picker's choice.
class tst_IconBtnSelDialog : public QObject
{
    Q_OBJECT

private slots:
    // Loads the panel-0 model once before any test runs, since every expected path is read from
    // the catalogue of the loaded model.
    void initTestCase();
    void cleanup();

    void setsOfferTheirImages_data();
    void setsOfferTheirImages();
    void curtainSubPageSetsNeedTheSmallPanel_data();
    void curtainSubPageSetsNeedTheSmallPanel();
    void everyShippedImageCanBeChosen_data();
    void everyShippedImageCanBeChosen();
    void okNeedsEveryStateImage();
    void customFolderOffersItsPngFiles();
    void switchingTheSourceForgetsTheChoiceAndCentres();
    void cancelChoosesNothing();
    void iconListNamesItemsByFile_data();
    void iconListNamesItemsByFile();
    void iconListReplacesItsItems();

    void imageLabelOpensThePickerOnlyOnLeftClick_data();
    void imageLabelOpensThePickerOnlyOnLeftClick();
    void imageLabelShowsAndAnnouncesTheChoice();

private:
    // The picker with the item of the given text made current, as a click makes it.
    static void choose(IconBtnSelDialog *picker, const QString &text);
    static MyIconListWidget *list(IconBtnSelDialog *picker);
    // Returns the texts of all list items in list order. Tests either compare that order directly
    // or sort the texts first.
    static QStringList itemTexts(IconBtnSelDialog *picker);
};

void tst_IconBtnSelDialog::initTestCase()
{
    useShippedModel(panel(0));
}

void tst_IconBtnSelDialog::cleanup()
{
    // Some tests load panel 50 or 51, so panel 0 is loaded again here, and the next test starts
    // from the same model.
    Testing::closeAllWindows();
    useShippedModel(panel(0));
}

MyIconListWidget *tst_IconBtnSelDialog::list(IconBtnSelDialog *picker)
{
    return child<MyIconListWidget>(picker, "list_widget_icon");
}

QStringList tst_IconBtnSelDialog::itemTexts(IconBtnSelDialog *picker)
{
    QStringList texts;
    for (int i = 0; i < list(picker)->count(); ++i)
        texts << list(picker)->item(i)->text();
    return texts;
}

void tst_IconBtnSelDialog::choose(IconBtnSelDialog *picker, const QString &text)
{
    // A failing QVERIFY2 returns only from this helper, yet it still marks the test as failed.
    // Requiring exactly one match keeps a missing or repeated name from choosing the wrong item.
    const QList<QListWidgetItem *> items = list(picker)->findItems(text, Qt::MatchExactly);
    QVERIFY2(items.size() == 1, qPrintable(text));
    list(picker)->setCurrentItem(items.first());
}

void tst_IconBtnSelDialog::setsOfferTheirImages_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<int>("iconSet");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("images");

    // The data function runs before its test rows, so the model is loaded here to let the
    // catalogue answer for panel 0 while the expected paths are built.
    useShippedModel(panel(0));
    const PanelParameter *catalogue = PanelParameter::instance();
    // Builds dir/first.png through dir/(first+count-1).png. For example, ("d", 1, 7) gives d/1.png
    // up to d/7.png.
    auto numbered = [](const QString &dir, int first, int count) {
        QStringList paths;
        for (int i = first; i < first + count; ++i)
            paths << dir + QStringLiteral("/%1.png").arg(i);
        return paths;
    };
    QTest::newRow("switch") << 0 << 0 << QStringList({"on", "off"})
                            << numbered(catalogue->imageDir(QStringLiteral("switch")), 0,
                                        catalogue->imageCount(QStringLiteral("switch")));
    QTest::newRow("curtain") << 0 << 2 << QStringList({"icon", "open", "close", "stop"})
                             << numbered(catalogue->imageDir(QStringLiteral("curtain")), 0,
                                         catalogue->imageCount(QStringLiteral("curtain")));
    QTest::newRow("scene") << 0 << 3 << QStringList({"active", "inactive"})
                           << numbered(catalogue->imageDir(QStringLiteral("scene")), 0,
                                       catalogue->imageCount(QStringLiteral("scene")));
    QTest::newRow("custom") << 0 << 4 << QStringList({"icon"})
                            << numbered(catalogue->imageDir(QStringLiteral("customize")), 0,
                                        catalogue->imageCount(QStringLiteral("customize")));
    QTest::newRow("page background") << 0 << 7 << QStringList({"background"})
                                     << numbered(catalogue->mainBgDir(), 0,
                                                 catalogue->imageCount(QStringLiteral("mainBg")));
    // The KNX home-page set reads a fixed resource folder with twelve images, 0.png to 11.png,
    // rather than a catalogue lookup.
    QTest::newRow("knx home page") << 0 << 16 << QStringList({"icon"})
                                   << numbered(QStringLiteral(":/images/3.5_inch_h/catalog_ui/win8"), 0, 12);
    // Set 9 offers no images and no captions. The test then expects a single empty preview.
    QTest::newRow("not a set") << 0 << 9 << QStringList() << QStringList();

    // The RS485 row's folder is read after panel 50's model is loaded.
    useShippedModel(panel(50));
    // The RS485 catalogue icons count from 1: never 0.png.
    QTest::newRow("rs485 catalogue") << 50 << 15 << QStringList({"icon"})
                                     << numbered(catalogue->imageDir(QStringLiteral("catalogueIcon")), 1, 7);
}

void tst_IconBtnSelDialog::setsOfferTheirImages()
{
    QFETCH(int, panelType);
    QFETCH(int, iconSet);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, images);
    // The data function left panel 50 loaded, so each row loads its own panel's model before the
    // picker is built.
    useShippedModel(panel(panelType));
    IconBtnSelDialog picker(nullptr, iconSet, panel(panelType));
    QCOMPARE(picker.defaultImages(), images);
    QCOMPARE(list(&picker)->count(), images.size());
    QCOMPARE(picker.windowTitle(), QStringLiteral("Select icon"));
    QCOMPARE(picker.windowModality(), Qt::ApplicationModal);
    // The folder tree stays hidden while the picker shows a set's own images.
    QVERIFY(child<QTreeView>(&picker, "tree_view_dir")->isHidden());

    const QByteArray labels[] = {"first", "second", "third", "forth"};
    QStringList shownCaptions;
    // Each preview is a caption label paired with an image label, and the two must be shown or
    // hidden together. The shown captions, in order, must equal the row's captions; a curtain, for
    // example, gives icon, open, close, stop.
    for (const QByteArray &k : labels) {
        const bool visible = shown(&picker, "label_text_" + k);
        QCOMPARE(shown(&picker, "label_icon_" + k), visible);
        if (visible)
            shownCaptions << child<QLabel>(&picker, "label_text_" + k)->text();
    }
    // A set no caller passes still shows one empty preview.
    if (captions.isEmpty())
        QCOMPARE(shownCaptions, QStringList({"first"}));
    else
        QCOMPARE(shownCaptions, captions);
}

// Sets 11 to 14 each offer one fixed resource image under panel 50.
void tst_IconBtnSelDialog::curtainSubPageSetsNeedTheSmallPanel_data()
{
    QTest::addColumn<int>("iconSet");
    QTest::addColumn<QString>("image");
    QTest::newRow("back") << 11 << ":/images/3.5_inch/curtain_back/back.png";
    QTest::newRow("open") << 12 << ":/images/3.5_inch/curtain/o_0.png";
    QTest::newRow("stop") << 13 << ":/images/3.5_inch/curtain/s_0.png";
    QTest::newRow("close") << 14 << ":/images/3.5_inch/curtain/c_0.png";
}

void tst_IconBtnSelDialog::curtainSubPageSetsNeedTheSmallPanel()
{
    QFETCH(int, iconSet);
    QFETCH(QString, image);
    Testing::ScriptedMessages messages;
    IconBtnSelDialog small(nullptr, iconSet, panel(50));
    QCOMPARE(small.defaultImages(), QStringList({image}));
    // Items are named by file name only, so the text after the last '/' is chosen. For example,
    // ":/images/3.5_inch/curtain/o_0.png" gives "o_0.png".
    choose(&small, image.section(QLatin1Char('/'), -1));
    QSignalSpy saved(&small, &IconBtnSelDialog::eSaveImage);
    child<QPushButton>(&small, "btn_ok")->click();
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.first().first().toString(), image);

    // Under the 480x800 panel of type 51 the same set offers nothing. OK on the empty list then
    // shows the refusal instead of emitting.
    IconBtnSelDialog other(nullptr, iconSet, panel(51, 480, 800));
    QVERIFY(other.defaultImages().isEmpty());
    child<QPushButton>(&other, "btn_ok")->click();
    QCOMPARE(messages.lastText(), QStringLiteral("No image was chosen."));
}

void tst_IconBtnSelDialog::everyShippedImageCanBeChosen_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QSize>("size");
    // Each entry pairs a panel type with its screen size. Types up to 49 are KNX panels, and 50
    // and 51 are RS485 panels.
    const struct
    {
        const char *name;
        int type;
        QSize size;
    } models[] = {{"3.5 knx", 0, {320, 240}}, {"4.3 portrait knx", 1, {480, 800}}, {"7 knx", 2, {800, 480}},
                  {"10.1 knx", 3, {1024, 600}}, {"4.3 knx", 4, {480, 272}}, {"3.5 rs485", 50, {320, 240}},
                  {"4.3 portrait rs485", 51, {480, 800}}};
    for (const auto &model : models)
        QTest::newRow(model.name) << model.type << model.size;
}

// Whatever a shipped set offers has all its state images: no default image ends in
// "No image was chosen.".
void tst_IconBtnSelDialog::everyShippedImageCanBeChosen()
{
    QFETCH(int, panelType);
    QFETCH(QSize, size);
    const Panel_S p = panel(panelType, size.width(), size.height());
    useShippedModel(p);
    Testing::ScriptedMessages messages;
    const bool knx = panelType <= 49;
    // These are the sets every model is checked with. Set 16, the home page, is added for KNX, and
    // set 15, the catalogue, for RS485.
    QList<int> sets = {0, 1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14};
    sets << (knx ? 16 : 15);
    for (int set : sets) {
        // A throwaway picker lists the defaults. Each image is then tried on a picker of its own,
        // so one choice cannot carry into the next.
        for (const QString &image : IconBtnSelDialog(nullptr, set, p).defaultImages()) {
            IconBtnSelDialog picker(nullptr, set, p);
            choose(&picker, image.section(QLatin1Char('/'), -1));
            QSignalSpy saved(&picker, &IconBtnSelDialog::eSaveImage);
            child<QPushButton>(&picker, "btn_ok")->click();
            QVERIFY2(saved.count() == 1, qPrintable(QStringLiteral("set %1: %2").arg(set).arg(image)));
            QCOMPARE(saved.first().first().toString(), image);
        }
    }
    // Any missing state image would have raised the refusal, so zero messages over every set and
    // image is what proves the claim above.
    QCOMPARE(messages.shown.size(), 0);
}

void tst_IconBtnSelDialog::okNeedsEveryStateImage()
{
    Testing::ScriptedMessages messages;
    IconBtnSelDialog picker(nullptr, IconBtnSelDialog::SwitchIcon, panel(0));
    QSignalSpy saved(&picker, &IconBtnSelDialog::eSaveImage);
    auto *ok = child<QPushButton>(&picker, "btn_ok");

    // Nothing chosen yet.
    ok->click();
    // OK with nothing chosen shows exactly one Information box, titled "No image".
    QCOMPARE(messages.count(Testing::ShownMessage::Information), 1);
    QCOMPARE(messages.shown.last().title, QStringLiteral("No image"));
    QCOMPARE(messages.lastText(), QStringLiteral("No image was chosen."));

    // Choosing 3.png fills the previews: the first path is the image itself, and the second is its
    // "s_"-prefixed partner in the same folder (3.png gives s_3.png).
    choose(&picker, QStringLiteral("3.png"));
    const QString dir = PanelParameter::instance()->imageDir(QStringLiteral("switch"));
    QCOMPARE(picker.stateImages().first_path, dir + QStringLiteral("/3.png"));
    QCOMPARE(picker.stateImages().second_path, dir + QStringLiteral("/s_3.png"));
    QVERIFY(!child<QLabel>(&picker, "label_icon_second")->pixmap().isNull());
    ok->click();
    QCOMPARE(saved.count(), 1);
    // Only the first state image is emitted, though all previews must resolve.
    QCOMPARE(saved.first().first().toString(), dir + QStringLiteral("/3.png"));
}

void tst_IconBtnSelDialog::customFolderOffersItsPngFiles()
{
    // ImageFolder gives the test its own folder of image files to point the custom source at.
    ImageFolder folder;
    folder.add(QStringLiteral("lamp.png"));
    folder.add(QStringLiteral("s_lamp.png"));
    folder.add(QStringLiteral("LAMP.PNG"));
    folder.add(QStringLiteral("o_blind.png"));
    folder.add(QStringLiteral("c_blind.png"));
    folder.add(QStringLiteral("blind.png"));
    // An empty text file sits among the images and must not be offered.
    QFile(folder.file(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly);

    Testing::ScriptedMessages messages;
    auto *picker = new IconBtnSelDialog(nullptr, IconBtnSelDialog::SwitchIcon, panel(0));
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->show();
    // Index 1 of the source box switches to the custom folder. The tree appears, and the list
    // stays empty until a folder is picked.
    child<QComboBox>(picker, "combobox_sel")->setCurrentIndex(1);
    auto *tree = child<QTreeView>(picker, "tree_view_dir");
    QVERIFY(!tree->isHidden());
    QCOMPARE(list(picker)->count(), 0);
    auto *model = qobject_cast<QFileSystemModel *>(tree->model());
    QVERIFY(model);
    // Emitting clicked with the folder's model index stands for the user clicking that folder in
    // the tree.
    emit tree->clicked(model->index(folder.path()));

    QStringList texts = itemTexts(picker);
    // Only the set of offered files is checked, not their order. Both ".png" and ".PNG" are
    // listed, and the text file is not.
    texts.sort();
    QCOMPARE(texts, QStringList({"LAMP.PNG", "blind.png", "c_blind.png", "lamp.png", "o_blind.png", "s_lamp.png"}));

    choose(picker, QStringLiteral("lamp.png"));
    // lamp.png finds its partner s_lamp.png in the same folder.
    QCOMPARE(picker->stateImages().first_path, folder.file(QStringLiteral("lamp.png")));
    QCOMPARE(picker->stateImages().second_path, folder.file(QStringLiteral("s_lamp.png")));

    // Without its "off" image the upper-case file cannot be chosen for a switch.
    choose(picker, QStringLiteral("LAMP.PNG"));
    QSignalSpy saved(picker, &IconBtnSelDialog::eSaveImage);
    child<QPushButton>(picker, "btn_ok")->click();
    QCOMPARE(saved.count(), 0);
    QCOMPARE(messages.lastText(), QStringLiteral("No image was chosen."));

    choose(picker, QStringLiteral("lamp.png"));
    child<QPushButton>(picker, "btn_ok")->click();
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.first().first().toString(), folder.file(QStringLiteral("lamp.png")));
    // An accepted OK hides the picker.
    QVERIFY(!picker->isVisible());

    // A curtain needs all four of its state images.
    IconBtnSelDialog curtain(nullptr, IconBtnSelDialog::CurtainIcon, panel(0));
    child<QComboBox>(&curtain, "combobox_sel")->setCurrentIndex(1);
    auto *curtainTree = child<QTreeView>(&curtain, "tree_view_dir");
    emit curtainTree->clicked(qobject_cast<QFileSystemModel *>(curtainTree->model())->index(folder.path()));
    choose(&curtain, QStringLiteral("blind.png"));
    QCOMPARE(curtain.stateImages().fourth_path, folder.file(QStringLiteral("s_blind.png")));
    QSignalSpy curtainSaved(&curtain, &IconBtnSelDialog::eSaveImage);
    child<QPushButton>(&curtain, "btn_ok")->click();
    QCOMPARE(curtainSaved.count(), 0);
    // Once s_blind.png exists, the same choice passes OK without being made again, because the
    // files are checked when OK is clicked.
    folder.add(QStringLiteral("s_blind.png"));
    child<QPushButton>(&curtain, "btn_ok")->click();
    QCOMPARE(curtainSaved.count(), 1);
}

void tst_IconBtnSelDialog::switchingTheSourceForgetsTheChoiceAndCentres()
{
    Testing::ScriptedMessages messages;
    // The setting dialog the picker belongs to, somewhere on the screen.
    QWidget owner;
    owner.setGeometry(150, 100, 300, 200);
    owner.show();
    auto *picker = new IconBtnSelDialog(&owner, IconBtnSelDialog::SwitchIcon, panel(0));
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->show();
    // The default items are kept so that switching back can be shown to restore them exactly.
    const QStringList defaults = itemTexts(picker);
    choose(picker, QStringLiteral("2.png"));
    auto *source = child<QComboBox>(picker, "combobox_sel");

    // The picker changes its size with the folder tree shown: it stands centred over its
    // owner again, as far as the screen lets it.
    source->setCurrentIndex(1);
    const QRect desktop = picker->screen()->availableGeometry();
    // If the dialog is at least as large as the screen room, it goes to the room's start.
    // Otherwise its centre lines up with the owner's, clamped inside the room. For example, centre
    // 300, size 400, start 0 and room 1920 give 300-200=100, which lies within [0, 1520].
    const auto centred = [](int centre, int size, int start, int room) {
        return size >= room ? start : qBound(start, centre - size / 2, start + room - size);
    };
    QCOMPARE(picker->pos(), QPoint(centred(owner.frameGeometry().center().x(), picker->frameGeometry().width(), desktop.x(), desktop.width()),
                                   centred(owner.frameGeometry().center().y(), picker->frameGeometry().height(), desktop.y(), desktop.height())));
    // The list is empty now: OK cannot hand over the image chosen before.
    QSignalSpy saved(picker, &IconBtnSelDialog::eSaveImage);
    child<QPushButton>(picker, "btn_ok")->click();
    QCOMPARE(saved.count(), 0);
    QCOMPARE(messages.lastText(), QStringLiteral("No image was chosen."));
    // Switching the source also clears the first preview.
    QVERIFY(child<QLabel>(picker, "label_icon_first")->pixmap().isNull());
    // The width with the tree shown is kept, to prove the dialog shrinks once the tree is hidden
    // again.
    const int withTree = picker->width();

    source->setCurrentIndex(0);
    QCOMPARE(itemTexts(picker), defaults);
    QVERIFY(child<QTreeView>(picker, "tree_view_dir")->isHidden());
    // The dialog shrinks without the folder tree and is centred again.
    QVERIFY(picker->width() < withTree);
    QCOMPARE(picker->pos(), QPoint(centred(owner.frameGeometry().center().x(), picker->frameGeometry().width(), desktop.x(), desktop.width()),
                                   centred(owner.frameGeometry().center().y(), picker->frameGeometry().height(), desktop.y(), desktop.height())));
}

void tst_IconBtnSelDialog::cancelChoosesNothing()
{
    IconBtnSelDialog picker(nullptr, IconBtnSelDialog::SwitchIcon, panel(0));
    choose(&picker, QStringLiteral("1.png"));
    QSignalSpy saved(&picker, &IconBtnSelDialog::eSaveImage);
    // Cancel emits nothing and leaves the dialog's result as Rejected.
    child<QPushButton>(&picker, "btn_cancel")->click();
    QCOMPARE(saved.count(), 0);
    QCOMPARE(picker.result(), int(QDialog::Rejected));
}

void tst_IconBtnSelDialog::iconListNamesItemsByFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    QTest::newRow("resource") << ":/images/3.5_inch/curtain/o_0.png" << "o_0.png";
    QTest::newRow("folder") << "D:/icons/lamp.png" << "lamp.png";
    QTest::newRow("no folder") << "lamp.png" << "lamp.png";
    // A path ending in '/' still adds an item, but with empty text.
    QTest::newRow("folder only") << "D:/icons/" << "";
}

void tst_IconBtnSelDialog::iconListNamesItemsByFile()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    MyIconListWidget list;
    list.sShowIconFiles({path});
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.item(0)->text(), text);
    // Every item gets a 100x80 size hint, and filling the list makes no item current.
    QCOMPARE(list.item(0)->sizeHint(), QSize(100, 80));
    QCOMPARE(list.currentItem(), nullptr);
}

void tst_IconBtnSelDialog::iconListReplacesItsItems()
{
    MyIconListWidget list;
    list.sShowIconFiles({QStringLiteral(":/images/3.5_inch/curtain/o_0.png"), QStringLiteral("b.png")});
    // A second call replaces the earlier items instead of adding to them. "c.png" is not an
    // existing file, so its icon is null.
    list.sShowIconFiles({QStringLiteral("c.png")});
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.item(0)->text(), QStringLiteral("c.png"));
    QVERIFY(list.item(0)->icon().isNull());
    // An empty list of paths clears the widget, and the view stays in IconMode.
    list.sShowIconFiles({});
    QCOMPARE(list.count(), 0);
    QCOMPARE(list.viewMode(), QListView::IconMode);
}

void tst_IconBtnSelDialog::imageLabelOpensThePickerOnlyOnLeftClick_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("opens");
    QTest::newRow("left") << Qt::LeftButton << true;
    QTest::newRow("right") << Qt::RightButton << false;
    QTest::newRow("middle") << Qt::MiddleButton << false;
}

void tst_IconBtnSelDialog::imageLabelOpensThePickerOnlyOnLeftClick()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, opens);
    QWidget page;
    // The label is 64x64 and is built for the page-background set on panel 0.
    ImageLabel label(&page, QStringLiteral("background"), IconBtnSelDialog::PageBackground, panel(0));
    QCOMPARE(label.size(), QSize(64, 64));
    QTest::mouseClick(&label, button);
    // The picker is created as a child of the label. A right or middle click creates none.
    const QList<IconBtnSelDialog *> pickers = label.findChildren<IconBtnSelDialog *>();
    QCOMPARE(pickers.size(), opens ? 1 : 0);
    if (opens) {
        QCOMPARE(pickers.first()->iconSet(), int(IconBtnSelDialog::PageBackground));
        QVERIFY(pickers.first()->isVisible());
        QVERIFY(pickers.first()->testAttribute(Qt::WA_DeleteOnClose));
    }
}

void tst_IconBtnSelDialog::imageLabelShowsAndAnnouncesTheChoice()
{
    ImageFolder folder;
    // A 320x160 image, half as high as it is wide, shows how the label scales.
    const QString wide = folder.add(QStringLiteral("wide.png"), QSize(320, 160));
    const QString stored = folder.add(QStringLiteral("stored.png"));
    ImageLabel label(nullptr, QStringLiteral("background"), IconBtnSelDialog::PageBackground, panel(0));
    QSignalSpy changed(&label, &ImageLabel::eImageChange);

    // Setting a path directly does not emit eImageChange. Only the picker's choice does.
    label.setImagePath(stored);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(label.imagePath(), stored);

    QTest::mouseClick(&label, Qt::LeftButton);
    IconBtnSelDialog *picker = label.findChild<IconBtnSelDialog *>();
    QVERIFY(picker);
    // Emitting eSaveImage directly stands for OK in the picker. The label takes the path and
    // announces it once.
    emit picker->eSaveImage(wide);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toString(), wide);
    QCOMPARE(label.imagePath(), wide);
    // Scaled to the label's width, keeping its proportions.
    QCOMPARE(label.pixmap().size(), QSize(64, 32));

    // A path to a missing file leaves the pixmap null and emits nothing.
    label.setImagePath(folder.file(QStringLiteral("missing.png")));
    QVERIFY(label.pixmap().isNull());
    QCOMPARE(changed.count(), 1);
}

QTEST_MAIN(tst_IconBtnSelDialog)
#include "tst_iconbtnseldialog.moc"
