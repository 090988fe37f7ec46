#pragma once

// The icon picker: the installer chooses the image of a control or of a page element. The
// caller names an icon set, the kind of image it takes; the picker offers either the set's
// images of the current panel model ("default") or the PNG files of any folder ("custom"),
// previews the one to four state images that belong together (a switch's "on" image and its
// "s_" "off" image, a curtain's icon and its "o_", "c_", "s_" images) and, on OK, hands the
// path of the chosen image to the caller through eSaveImage, once every state image is
// there.
//
// Every caller opens it the same way: new IconBtnSelDialog(itself, set, its Panel_S),
// Qt::WA_DeleteOnClose, eSaveImage(QString) connected to its own sIconSave(QString), show().
// The form makes it application-modal; show() does not block.

#include "model/panelrecord.h"

#include <QDialog>
#include <QDir>
#include <QModelIndex>
#include <QStringList>

class QFileSystemModel;
class QLabel;

namespace Ui {
class IconBtnSelDialog;
}

// The state images of the image last previewed; a set with fewer states leaves the rest empty.
struct StateImagePaths
{
    QString first_path;
    QString second_path;
    QString third_path;
    QString fourth_path;
};

class IconBtnSelDialog : public QDialog
{
    Q_OBJECT

public:
    // The icon sets the callers pass.
    enum IconSet {
        SwitchIcon = 0,
        DimmingIcon = 1,
        CurtainIcon = 2,
        SceneIcon = 3,
        CustomIcon = 4,
        OnekeyIcon = 5,
        OnekeyBackground = 6,   // drop-down page and quick-navigation page background
        PageBackground = 7,
        CurtainBackIcon = 11,   // 11 to 14: the curtain sub-page buttons, by part kind
        CurtainOpenIcon = 12,
        CurtainStopIcon = 13,
        CurtainCloseIcon = 14,
        Rs485CatalogueIcon = 15,
        KnxCatalogueIcon = 16,
    };

    // The KNX home page offers the icons 0.png to 11.png of its "win8" folder.
    static constexpr int KnxCatalogueIconCount = 12;
    // Icon n of the KNX home page of the current panel model's size and orientation.
    static QString knxCatalogueIconPath(int number);
    // The number of a path that is one of these icons, or -1: a picture of the installer's
    // own with a number for its name is none of them.
    static int knxCatalogueIconNumber(const QString &path);

    IconBtnSelDialog(QWidget *parent, int iconSet, const Panel_S &panel);
    ~IconBtnSelDialog() override;

    int iconSet() const { return icon_set; }
    QStringList defaultImages() const { return default_images; }
    StateImagePaths stateImages() const { return state_images; }

signals:
    void eDisplayFiles(QStringList files);
    // The chosen image itself (never one of its prefixed state files); at most once.
    void eSaveImage(QString path);

private slots:
    void on_combobox_sel_currentIndexChanged(int index);
    void on_btn_ok_clicked();
    void on_btn_cancel_clicked();
    void on_tree_view_dir_clicked(const QModelIndex &index);
    void sImageShow(const QString &name);

private:
    int previewCount() const;
    // Where the state images of a default image lie: the set's folder.
    QString defaultFolder() const;
    QStringList buildDefaultImages() const;
    QList<QLabel *> previewLabels() const;
    // Forgets the previewed image: once the list shows other files, OK can no longer hand
    // over an image that is not shown.
    void clearPreviews();
    void centreOverOwner();
    // Folders only: the files of a clicked folder come into the icon list.
    void showFolderTree();

    Ui::IconBtnSelDialog *ui;
    QFileSystemModel *dir_model = nullptr;
    QString folder_path;
    StateImagePaths state_images;
    QStringList default_images;
    QStringList folder_images;
    int icon_set;
    QStringList name_filters;
    QDir folder_dir;
    Panel_S panel;
};
