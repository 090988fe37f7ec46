/*
 * Builds a palette of control kinds from PanelParameter's control UI settings and lets the person
 * drag a kind entry out of it. fill() adds one top-level group per configured kind, in list order,
 * so a group's top-level index equals its kind's index in that list. createDragData and
 * startItemDrag both use that index to look the kind up again. A left press records the drag start
 * and makes the pressed item current. A move past the start-drag distance then drags the current
 * item.
 */
#include "tree/controltree.h"

#include "items/controlkinds.h"
#include "model/languagecode.h"
#include "model/panelparameter.h"
#include "model/uipointsetclass.h"
#include "platform/logging.h"

#include <QApplication>
#include <QDataStream>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

// Format key under which createDragData stores the payload bytes.
const char *const ControlTree::MimeType = "application/x-dnditemdata";

ControlTree::ControlTree(QWidget *parent, const Panel_S &panel)
    : MyTreeWidget(parent, panel)
{
    // One headerless column: each row is only an icon and a name.
    setColumnCount(1);
    setAutoScroll(false);
    setHeaderHidden(true);
    setStyleSheet(QStringLiteral(
        "QTreeWidget::item{height:25px}QTreeWidget{border:2px groove gray;border-radius:10px;"
        "padding:2px 4px;background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
        "stop:0 rgba(120, 120, 120, 255), stop:1 rgba(255, 255, 255, 255));}"));
    // The groups are built before expandAll, so each one opens showing its single entry.
    fill();
    expandAll();
}

void ControlTree::setPanel(const Panel_S &panel)
{
    MyTreeWidget::setPanel(panel);
    // Clearing first makes fill() start again at top-level index 0, which keeps group indices
    // equal to kind indices.
    clear();
    fill();
    // Selects the first kind entry, if there is one, so a drag has a current item.
    QTreeWidgetItem *first = topLevelItem(0);
    if (first && first->childCount() > 0)
        setCurrentItem(first->child(0));
    expandAll();
}

// Picks one language's part of a '/'-separated catalogue name. For "Light/Lamp/Licht", index 1
// gives "Lamp", and an index out of range gives "Light". A name starting with '/' yields an empty
// string.
QString ControlTree::displayName(const QString &catalogueName, int languageIndex)
{
    if (catalogueName.startsWith(QLatin1Char('/')))
        return QString();
    const QStringList parts = catalogueName.split(QLatin1Char('/'));
    QString name = (languageIndex >= 0 && languageIndex < parts.size()) ? parts.at(languageIndex)
                                                                         : parts.first();
    // A backslash stands for a literal slash, since '/' separates the languages: "On\Off" shows
    // "On/Off".
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name;
}

void ControlTree::fill()
{
    // The language this run speaks, not the one "configure.ini" may already name for the
    // next start: the page compares the palette's texts with its own translations, which
    // change only with a restart.
    const int language = languageCode;
    // The order of this list fixes the top-level index each group gets.
    const QList<ControlKindSetting> kinds = PanelParameter::instance()->controlUiSetting().kinds;
    for (const ControlKindSetting &kind : kinds) {
        // A kind of the program shows the page's own word for it, in every language, so the
        // palette and the controls placed from it name a kind alike; the catalogue's words
        // stand in only for a kind the program does not know.
        const ControlKind *known = ControlKinds::ofCatalogueName(kind.name);
        const QString name = known ? known->translatedLabel() : displayName(kind.name, language);
        qCDebug(lcTree) << "palette kind" << name << language;
        // The group text wraps the name, e.g. "Light" becomes "Light function"; createDragData
        // sends this group text in the payload.
        auto *group = new QTreeWidgetItem(QStringList(tr("%1 function").arg(name)));
        addTopLevelItem(group);
        auto *entry = new QTreeWidgetItem(QStringList(name));
        entry->setIcon(0, QIcon(kind.text_8));
        group->addChild(entry);
        // A disabled kind is hidden rather than left out, so the groups after it keep indices that
        // match the kinds list.
        if (kind.enabled == 0) {
            group->setHidden(true);
            entry->setHidden(true);
        }
    }
}

QMimeData *ControlTree::createDragData(QTreeWidgetItem *kindItem) const
{
    // Only a child entry is a kind; a group entry has no parent and yields no payload.
    if (!kindItem || !kindItem->parent())
        return nullptr;
    QTreeWidgetItem *group = kindItem->parent();
    const int kindIndex = indexOfTopLevelItem(group);
    const QList<ControlKindSetting> kinds = PanelParameter::instance()->controlUiSetting().kinds;
    // Guards against a tree that no longer matches the current length of the kinds list.
    if (kindIndex < 0 || kindIndex >= kinds.size())
        return nullptr;

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The page reads the payload in the stream format of Qt 4.8; set it explicitly so the
    // bytes stay those whatever the Qt version that builds the tool.
    out.setVersion(QDataStream::Qt_4_8);
    // Payload order is the icon path (kind folder plus "/0.png"), the group text, the entry text
    // and the kind index as a 32-bit integer; a reader must read the fields in this order.
    out << kinds.at(kindIndex).dir + QStringLiteral("/0.png") << group->text(0) << kindItem->text(0)
        << qint32(kindIndex);

    auto *payload = new QMimeData;
    payload->setData(QString::fromLatin1(MimeType), bytes);
    return payload;
}

void ControlTree::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // Kept so that mouseMoveEvent can measure the drag distance from here.
        m_dragStartPosition = event->position().toPoint();
        // Made current before the base handler runs, since startItemDrag drags currentItem().
        if (QTreeWidgetItem *item = itemAt(m_dragStartPosition))
            setCurrentItem(item);
    }
    MyTreeWidget::mousePressEvent(event);
}

void ControlTree::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        event->ignore();
    } else if ((event->position().toPoint() - m_dragStartPosition).manhattanLength()
               >= QApplication::startDragDistance()) {
        startItemDrag();
    }
    MyTreeWidget::mouseMoveEvent(event);
}

void ControlTree::startItemDrag()
{
    QTreeWidgetItem *item = currentItem();
    // A group row or an empty selection starts no drag.
    if (!item || !item->parent())
        return;
    qCDebug(lcTree) << "ControlTree currentItem:" << item->text(0);
    const int kindIndex = indexOfTopLevelItem(item->parent());
    const QList<ControlKindSetting> kinds = PanelParameter::instance()->controlUiSetting().kinds;
    if (kindIndex < 0 || kindIndex >= kinds.size())
        return;
    const ControlKindSetting kind = kinds.at(kindIndex);
    const QString iconPath = kind.dir + QStringLiteral("/0.png");
    qCDebug(lcTree) << "drag icon" << iconPath;

    // Set on the shared instance before the drag runs: a palette_flag of 0 stores true, any other
    // value false.
    UiPointSetClass::instance()->m_location.m_standardSize = kind.palette_flag == 0;

    QPixmap pixmap(iconPath);
    // Divides the icon size by the scene scale: a 100x60 icon at scale 2 becomes 50x30. A null
    // pixmap or a scale of zero or below keeps the image as loaded.
    const double scale = PanelParameter::instance()->sceneScale();
    if (!pixmap.isNull() && scale > 0) {
        const int w = int(pixmap.width() / scale);
        const int h = int(pixmap.height() / scale);
        pixmap = pixmap.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    auto *drag = new QDrag(this);
    drag->setMimeData(createDragData(item));
    drag->setPixmap(pixmap);
    // The hot spot sits in the image centre, so the cursor holds the icon by its middle.
    drag->setHotSpot(QPoint(pixmap.width() / 2, pixmap.height() / 2));
    runDrag(drag);
}

void ControlTree::runDrag(QDrag *drag)
{
    // exec blocks in its own event loop until the drop or cancel.
    drag->exec(Qt::MoveAction);
    drag->deleteLater();
}

void ControlTree::dragEnterEvent(QDragEnterEvent *event)
{
    // Only a drag coming from another ControlTree is taken; one from this palette itself or from
    // any other widget is ignored.
    auto *source = qobject_cast<ControlTree *>(event->source());
    if (source && source != this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void ControlTree::dragMoveEvent(QDragMoveEvent *event)
{
    auto *source = qobject_cast<ControlTree *>(event->source());
    if (source && source != this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
    MyTreeWidget::dragMoveEvent(event);
}

void ControlTree::dropEvent(QDropEvent *event)
{
    auto *source = qobject_cast<ControlTree *>(event->source());
    if (source && source != this) {
        // A drop from another palette adds a top-level row named by the payload's plain text.
        addTopLevelItem(new QTreeWidgetItem(QStringList(event->mimeData()->text())));
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
    MyTreeWidget::dropEvent(event);
}
