/*
 * Drives the icon picker from one table indexed by icon set number. Each row says where the set's
 * default images come from, how many state previews it shows, and the caption and file prefix of
 * each state. The constructor builds the default list and shows it. Choosing "custom" brings in a
 * folder tree, made on first use, and a clicked folder lists its PNG files. Each name chosen in
 * the list fills state_images with prefixed paths in the current folder and previews them. OK
 * hands over the first path only when every previewed state loads.
 */
#include "dialogs/iconbtnseldialog.h"
#include "ui_iconbtnseldialog.h"

#include "model/panelparameter.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "platform/windowplacement.h"

#include <QFileSystemModel>
#include <QIcon>
#include <QPixmap>

#include <iterator>

namespace {

// Where the default list of a set comes from.
enum class Source {
    None,      // a number no caller passes: nothing to offer
    Kind,      // the catalogue's images of a kind, numbered from `first`
    SmallPanel,// one fixed image of the 3.5 inch sub-page, on 320 x 240 panels only
    HomePage,  // the twelve KNX home page icons of the panel's size and orientation
};

struct Preview
{
    const char *caption;
    const char *prefix;  // of the state file beside the chosen one
};

struct IconSetRow
{
    Source source;
    const char *where;  // Kind: the catalogue kind; SmallPanel: the folder
    const char *file;   // SmallPanel: the one image
    int first;          // Kind: the number of the first image
    // How many entries of states are used and how many preview labels stay visible; 1 to 4 in
    // every row.
    int previews;
    // Entries past previews are left empty; only the first previews of them are read.
    Preview states[4];
};

// The captions of the previews.
const char *const On = QT_TRANSLATE_NOOP("IconBtnSelDialog", "on");
const char *const Off = QT_TRANSLATE_NOOP("IconBtnSelDialog", "off");
const char *const Icon = QT_TRANSLATE_NOOP("IconBtnSelDialog", "icon");
const char *const Open = QT_TRANSLATE_NOOP("IconBtnSelDialog", "open");
const char *const Close = QT_TRANSLATE_NOOP("IconBtnSelDialog", "close");
const char *const Stop = QT_TRANSLATE_NOOP("IconBtnSelDialog", "stop");
const char *const Active = QT_TRANSLATE_NOOP("IconBtnSelDialog", "active");
const char *const Inactive = QT_TRANSLATE_NOOP("IconBtnSelDialog", "inactive");
const char *const Background = QT_TRANSLATE_NOOP("IconBtnSelDialog", "background");

// Row n serves icon set n, so rows 8 to 10 only hold the places of numbers that IconSet does not
// name.
const IconSetRow IconSets[] = {
    {Source::Kind, "switch", nullptr, 0, 2, {{On, ""}, {Off, "s_"}}},
    {Source::Kind, "dimming", nullptr, 0, 2, {{On, ""}, {Off, "s_"}}},
    {Source::Kind, "curtain", nullptr, 0, 4, {{Icon, ""}, {Open, "o_"}, {Close, "c_"}, {Stop, "s_"}}},
    {Source::Kind, "scene", nullptr, 0, 2, {{Active, ""}, {Inactive, "s_"}}},
    {Source::Kind, "custom", nullptr, 0, 1, {{Icon, ""}}},
    {Source::Kind, "onekey", nullptr, 0, 2, {{Active, ""}, {Inactive, "s_"}}},
    {Source::Kind, "onekeyBg", nullptr, 0, 1, {{Background, ""}}},
    {Source::Kind, "mainBg", nullptr, 0, 1, {{Background, ""}}},
    {Source::None, nullptr, nullptr, 0, 1, {}},
    {Source::None, nullptr, nullptr, 0, 1, {}},
    {Source::None, nullptr, nullptr, 0, 1, {}},
    {Source::SmallPanel, ":/images/3.5_inch/curtain_back", "back.png", 0, 1, {{Icon, ""}}},
    {Source::SmallPanel, ":/images/3.5_inch/curtain", "o_0.png", 0, 1, {{Icon, ""}}},
    {Source::SmallPanel, ":/images/3.5_inch/curtain", "s_0.png", 0, 1, {{Icon, ""}}},
    {Source::SmallPanel, ":/images/3.5_inch/curtain", "c_0.png", 0, 1, {{Icon, ""}}},
    // The RS485 catalogue icons are 1.png to 7.png; 0 is no icon of the set.
    {Source::Kind, "catalogueIcon", nullptr, 1, 1, {{Icon, ""}}},
    {Source::HomePage, nullptr, nullptr, 0, 1, {{Icon, ""}}},
};
// Keeps the table as long as the last IconSet, KnxCatalogueIcon = 16, needs.
static_assert(std::size(IconSets) == 17, "icon sets 0 to 16");

const IconSetRow *rowOf(int iconSet)
{
    // Out-of-range numbers and None rows both give nullptr, which each caller checks before
    // touching the row.
    if (iconSet < 0 || iconSet >= int(std::size(IconSets)) || IconSets[iconSet].source == Source::None)
        return nullptr;
    return &IconSets[iconSet];
}

QString homePageFolder()
{
    const PanelParameter *catalogue = PanelParameter::instance();
    // Follows the panel model held by PanelParameter, not the dialog's Panel_S; e.g. an inch text
    // "7" and an empty suffix give ":/images/7_inch/catalog_ui/win8".
    return QStringLiteral(":/images/%1_inch%2/catalog_ui/win8")
        .arg(catalogue->panelInch(), catalogue->orientationSuffix());
}

// Joins a folder and a file name with exactly one "/".
QString inFolder(const QString &folder, const QString &file)
{
    // e.g. "a/" and "a", each with "b.png", both give "a/b.png".
    return folder.endsWith(QLatin1Char('/')) ? folder + file : folder + QLatin1Char('/') + file;
}

QPixmap preview(const QString &path)
{
    const QPixmap pixmap(path);
    // A null pixmap is returned as it is, so a path that does not load leaves its preview label
    // empty.
    return pixmap.isNull() ? pixmap : pixmap.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QString IconBtnSelDialog::knxCatalogueIconPath(int number)
{
    return inFolder(homePageFolder(), QStringLiteral("%1.png").arg(number));
}

int IconBtnSelDialog::knxCatalogueIconNumber(const QString &path)
{
    // Whole paths built the same way are compared, so the same file name in another folder, or
    // under another panel model, gives -1.
    for (int number = 0; number < KnxCatalogueIconCount; ++number) {
        if (path == knxCatalogueIconPath(number))
            return number;
    }
    return -1;
}

IconBtnSelDialog::IconBtnSelDialog(QWidget *parent, int iconSet, const Panel_S &panelRecord)
    : QDialog(parent)
    , ui(new Ui::IconBtnSelDialog)
    , icon_set(iconSet)
    , panel(panelRecord)
{
    ui->setupUi(this);
    setWindowTitle(tr("Select icon"));
    setWindowIcon(QIcon(QStringLiteral(":/images/icons/icon_select.png")));

    // Only custom folders need the tree; the combo box shows it when another entry is chosen.
    ui->tree_view_dir->hide();

    const QList<QLabel *> images = previewLabels();
    const QList<QLabel *> captions = {ui->label_text_first, ui->label_text_second, ui->label_text_third,
                                      ui->label_text_forth};
    const IconSetRow *row = rowOf(icon_set);
    // Labels past the set's preview count are hidden; a set with no row still keeps its first
    // label, since previewCount gives 1.
    for (int k = previewCount(); k < 4; ++k) {
        images.at(k)->hide();
        captions.at(k)->hide();
    }
    for (int k = 0; row && k < row->previews; ++k)
        captions.at(k)->setText(tr(row->states[k].caption));

    // Built once; switching back to the default entry shows this list again without asking the
    // catalogue.
    default_images = buildDefaultImages();
    qCDebug(lcDialogs) << "image_list_count = " << default_images.size();

    // Connected before the first emit, so the list receives the default images.
    connect(this, &IconBtnSelDialog::eDisplayFiles, ui->list_widget_icon, &MyIconListWidget::sShowIconFiles);
    // The text passed on is the item's bare file name, which sImageShow joins back onto a folder.
    connect(ui->list_widget_icon, &QListWidget::currentTextChanged, this, &IconBtnSelDialog::sImageShow);
    emit eDisplayFiles(default_images);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    name_filters = QStringList{QStringLiteral("*.png")};
    // Empty until a folder is clicked, when on_tree_view_dir_clicked sets its path.
    folder_dir = QDir(QString());
    // The dialog takes the size of what it shows: it grows with the folder tree.
    ui->gridLayout->setSizeConstraint(QLayout::SetFixedSize);
}

IconBtnSelDialog::~IconBtnSelDialog()
{
    delete ui;
}

int IconBtnSelDialog::previewCount() const
{
    const IconSetRow *row = rowOf(icon_set);
    return row ? row->previews : 1;
}

QString IconBtnSelDialog::defaultFolder() const
{
    const IconSetRow *row = rowOf(icon_set);
    if (!row)
        return QString();
    switch (row->source) {
    case Source::Kind:
        return PanelParameter::instance()->imageDir(QLatin1String(row->where));
    case Source::SmallPanel:
        return QLatin1String(row->where);
    case Source::HomePage:
        return homePageFolder();
    case Source::None:
        break;
    }
    return QString();
}

QStringList IconBtnSelDialog::buildDefaultImages() const
{
    QStringList images;
    const IconSetRow *row = rowOf(icon_set);
    if (!row)
        return images;
    switch (row->source) {
    case Source::Kind: {
        const QString kind = QLatin1String(row->where);
        const PanelParameter *catalogue = PanelParameter::instance();
        // Numbers run from the row's first for as many images as the kind has; e.g. catalogueIcon
        // with first 1 and seven images gives numbers 1 to 7.
        for (int i = row->first; i < row->first + catalogue->imageCount(kind); ++i)
            images << catalogue->imagePath(kind, i);
        break;
    }
    case Source::SmallPanel:
        // Any other panel size gets an empty list for these sets.
        if (panel.panel_size == QSize(320, 240))
            images << inFolder(QLatin1String(row->where), QLatin1String(row->file));
        break;
    case Source::HomePage:
        for (int i = 0; i < KnxCatalogueIconCount; ++i)
            images << knxCatalogueIconPath(i);
        break;
    case Source::None:
        break;
    }
    return images;
}

QList<QLabel *> IconBtnSelDialog::previewLabels() const
{
    return {ui->label_icon_first, ui->label_icon_second, ui->label_icon_third, ui->label_icon_forth};
}

void IconBtnSelDialog::clearPreviews()
{
    // With the paths empty, the first one cannot load, so OK refuses until a new name is chosen.
    state_images = StateImagePaths();
    for (QLabel *label : previewLabels())
        label->clear();
}

void IconBtnSelDialog::centreOverOwner()
{
    // The size follows the tree shown or hidden only once the layout has run.
    layout()->activate();
    Platform::centreOverOwner(this, parentWidget());
}

void IconBtnSelDialog::on_combobox_sel_currentIndexChanged(int index)
{
    clearPreviews();
    // Index 0 is the default list; any other index means custom folders, whose list stays empty
    // until a folder is clicked.
    if (index == 0) {
        ui->tree_view_dir->hide();
        emit eDisplayFiles(default_images);
    } else {
        showFolderTree();
        ui->list_widget_icon->clear();
    }
    // Recentred after every switch, because the tree changes the dialog's fixed size.
    centreOverOwner();
}

void IconBtnSelDialog::showFolderTree()
{
    // The folder model watches the disk from a thread of its own: made only when the
    // installer looks for folders.
    if (!dir_model) {
        dir_model = new QFileSystemModel(this);
        // Directories only: a folder's files come into the icon list, never into the tree.
        dir_model->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
        dir_model->setRootPath(QDir::rootPath());
        ui->tree_view_dir->setModel(dir_model);
        // Columns 1 to 3 of QFileSystemModel (size, type, date modified) are hidden, leaving only
        // the name.
        for (int column = 1; column <= 3; ++column)
            ui->tree_view_dir->hideColumn(column);
    }
    ui->tree_view_dir->show();
}

void IconBtnSelDialog::on_tree_view_dir_clicked(const QModelIndex &index)
{
    // dir_model is set here: the tree can only be clicked once showFolderTree has shown it with
    // its model.
    folder_path = dir_model->filePath(index);
    folder_dir.setPath(folder_path);
    folder_images.clear();
    // Only *.png files, unsorted, in the order the directory returns them.
    const QStringList entries = folder_dir.entryList(name_filters, QDir::Files, QDir::NoSort);
    for (const QString &entry : entries)
        folder_images << inFolder(folder_path, entry);
    clearPreviews();
    emit eDisplayFiles(folder_images);
}

void IconBtnSelDialog::sImageShow(const QString &name)
{
    qCDebug(lcDialogs) << "str" << name;
    const IconSetRow *row = rowOf(icon_set);
    if (!row || name.isEmpty()) {
        clearPreviews();
        return;
    }
    const bool custom = ui->combobox_sel->currentIndex() != 0;
    // The state files of a name are looked for in the clicked folder in custom mode and in the
    // set's folder in default mode.
    const QString folder = custom ? folder_path : defaultFolder();
    QString *paths[] = {&state_images.first_path, &state_images.second_path, &state_images.third_path,
                        &state_images.fourth_path};
    const QList<QLabel *> labels = previewLabels();
    for (int k = 0; k < 4; ++k) {
        *paths[k] = k < row->previews ? inFolder(folder, QLatin1String(row->states[k].prefix) + name) : QString();
        labels.at(k)->setPixmap(preview(*paths[k]));
    }
}

void IconBtnSelDialog::on_btn_ok_clicked()
{
    const QString paths[] = {state_images.first_path, state_images.second_path, state_images.third_path,
                             state_images.fourth_path};
    // Every state the set previews must load, not only the first; e.g. a switch image without its
    // s_ file is refused.
    for (int k = 0; k < previewCount(); ++k) {
        if (QPixmap(paths[k]).isNull()) {
            Platform::messages().information(this, tr("No image"), tr("No image was chosen."));
            return;
        }
    }
    // Emitted before accept closes the dialog.
    emit eSaveImage(state_images.first_path);
    accept();
}

void IconBtnSelDialog::on_btn_cancel_clicked()
{
    reject();
}
