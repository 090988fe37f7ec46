/*
 * Fills the icon list with one item for each file, shown as a 50 x 50 icon above its bare file
 * name.
 */
#include "dialogs/myiconlistwidget.h"

#include "platform/logging.h"

#include <QPixmap>

MyIconListWidget::MyIconListWidget(QWidget *parent)
    : QListWidget(parent)
{
}

void MyIconListWidget::sShowIconFiles(QStringList files)
{
    // Old items go first, so each call replaces the list rather than adding to it.
    clear();
    setIconSize(QSize(50, 50));
    setResizeMode(QListView::Adjust);
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setSpacing(5);
    for (const QString &file : std::as_const(files)) {
        qCDebug(lcDialogs) << "file = " << file;
        const QPixmap pixmap(file);
        // The text is the part after the last '/', e.g. "3.png" for ":/images/x/3.png".
        const QString name = file.split(QLatin1Char('/')).constLast();
        // A file that does not load still gets an item, with an empty icon.
        const QIcon icon = pixmap.isNull()
            ? QIcon()
            : QIcon(pixmap.scaled(50, 50, Qt::KeepAspectRatio, Qt::FastTransformation));
        auto *item = new QListWidgetItem(icon, name);
        item->setSizeHint(QSize(100, 80));
        insertItem(count(), item);
    }
}
