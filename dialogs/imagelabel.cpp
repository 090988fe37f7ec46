/*
 * Shows a stored image in a fixed 64 x 64 label. A left click opens the icon picker for the
 * label's set and panel. The picked path comes back through sIconSave, which shows it and passes
 * it on with eImageChange.
 */
#include "dialogs/imagelabel.h"

#include "dialogs/iconbtnseldialog.h"

#include <QMouseEvent>
#include <QPixmap>

ImageLabel::ImageLabel(QWidget *parent, const QString &text, int iconSet, const Panel_S &panelRecord)
    : QLabel(parent)
    , label_text(text)
    , icon_set(iconSet)
    , panel(panelRecord)
{
    setFixedSize(64, 64);
}

void ImageLabel::setImagePath(const QString &path)
{
    image_path = path;
    const QPixmap image(image_path);
    if (image.isNull())
        clear();
    else
        setPixmap(image.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void ImageLabel::sIconSave(QString path)
{
    setImagePath(path);
    // Emits the path as given, even one that did not load.
    emit eImageChange(image_path);
}

void ImageLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Only the left button chooses an image; other buttons do nothing, not even QLabel's.
    if (event->button() != Qt::LeftButton)
        return;
    // Parented to the label and deleted on close, so each click makes a fresh picker.
    auto *picker = new IconBtnSelDialog(this, icon_set, panel);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &IconBtnSelDialog::eSaveImage, this, &ImageLabel::sIconSave);
    picker->show();
}
