#include "tree/viewtree.h"

#include "fields/fieldmark.h"
#include "fields/fieldtexts.h"
#include "items/controlkinds.h"
#include "model/busformat.h"
#include "model/optiontexts.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "scene/graphicsscene.h"
#include "scene/secondui.h"
#include "tree/propertydelegate.h"
#include "tree/treelabels.h"
#include "tree/treewidgetitem.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QSet>
#include <QSignalBlocker>
#include <QToolTip>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace {

// The texts a stored choice shows, by value: the lists only the tree shows, translated in
// the ViewTree context; the others are the lists the dialogs show too (model/optiontexts.h).
using OptionSet = OptionTexts::List;

const OptionSet Options[] = {
    // Priorities; the lengths are the lists every window shares.
    {"priority",
     3,
     {QT_TRANSLATE_NOOP("ViewTree", "System"), QT_TRANSLATE_NOOP("ViewTree", "High"),
      QT_TRANSLATE_NOOP("ViewTree", "Alarm"), QT_TRANSLATE_NOOP("ViewTree", "Low")}},
};

// The texts and fallback of a key's list, into a choice editor; false for a key of no list.
bool fillChoices(RowEditor &editor, const QString &key)
{
    for (const OptionSet &set : Options) {
        if (key == QLatin1String(set.key)) {
            editor.choices = set.translated("ViewTree");
            editor.fallback = set.fallback;
            return true;
        }
    }
    const QByteArray latin = key.toLatin1();
    const OptionTexts::List *shared = OptionTexts::find(QLatin1StringView(latin));
    if (!shared)
        return false;
    editor.choices = shared->translated();
    editor.fallback = shared->fallback;
    return true;
}

// Set by a commit refused while something else ends the edit: the close that follows
// leaves the editor open.
const char KeepOpenProperty[] = "propertyKeepOpen";

constexpr Qt::ItemFlags EditableFlags = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
constexpr Qt::ItemFlags ReadOnlyFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
// The name row of the button-sized kinds.
constexpr Qt::ItemFlags NameFlags = EditableFlags | Qt::ItemIsUserCheckable;

// The row's place as child indexes from the top, to find it again after a rebuild.
QList<int> pathOf(QTreeWidgetItem *row, const QTreeWidget *tree)
{
    QList<int> path;
    for (; row; row = row->parent())
        path.prepend(row->parent() ? row->parent()->indexOfChild(row) : tree->indexOfTopLevelItem(row));
    return path;
}

QTreeWidgetItem *rowAt(const QList<int> &path, const QTreeWidget *tree)
{
    QTreeWidgetItem *row = nullptr;
    for (int i = 0; i < path.size(); ++i) {
        const int index = path.at(i);
        row = i == 0 ? tree->topLevelItem(index) : (index < row->childCount() ? row->child(index) : nullptr);
        if (!row)
            return nullptr;
    }
    return row;
}

// The rows below row, at any depth, that the view hides.
void hiddenBelow(const QTreeWidgetItem *row, QList<QTreeWidgetItem *> *hidden)
{
    for (int i = 0; i < row->childCount(); ++i) {
        QTreeWidgetItem *child = row->child(i);
        if (child->isHidden())
            *hidden << child;
        hiddenBelow(child, hidden);
    }
}

// The caption a control's record holds; the curtain keeps it in its base part.
template<class Record>
QString recordName(const Record &record)
{
    return record.name;
}

QString recordName(const Curtain_S &record)
{
    return record.base.name;
}

} // namespace

ViewTree::ViewTree(QWidget *parent, const Panel_S &panel)
    : MyTreeWidget(parent, panel)
{
    setColumnCount(2);
    setHeaderLabels({tr("properties"), tr("value")});
    setColumnWidth(0, 180);
    setStyleSheet(QStringLiteral(
        "QTreeWidget::item{height:25px}QTreeWidget{border:2px groove gray;border-radius:10px;"
        "padding:2px 4px;background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
        "stop:0 rgba(120, 120, 120, 255), stop:1 rgba(255, 255, 255, 255));}QPushButton{"
        "background-color: qconicalgradient(cx:0.5, cy:0.522909, angle:179.9, stop:0.494318 "
        "rgba(214, 214, 214, 255), stop:0.5 rgba(236, 236, 236, 255));border: 1px solid "
        "rgb(124, 124, 124);border-radius:2px;}QPushButton:hover{background-color: "
        "qconicalgradient(cx:0.5, cy:0.522909, angle:179.9, stop:0.494318 rgba(181, 225, 250, "
        "255), stop:0.5 rgba(222, 242, 251, 255));border-radius:2px;border: 1px solid #3C80B1;}"
        "QPushButton:pressed{background-color: qconicalgradient(cx:0.5, cy:0.522909, angle:179.9, "
        "stop:0.494318 rgba(134, 198, 233, 255), stop:0.5 rgba(206, 234, 248, 255));"
        "border-radius:2px;border: 1px solid #5F92B2;}"));
    header()->setStyleSheet(QStringLiteral(
        "QHeaderView::section{border:0px groove gray;border-radius:5px;"
        "background-color:rgba(120, 120, 120, 255);height:18px;}"));
    connect(this, &QTreeWidget::itemChanged, this, &ViewTree::ItemChanged);
}

// ---- Showing a record ----------------------------------------------------------------------

void ViewTree::sViewUI(QGraphicsItem *item)
{
    if (!item) {
        display(nullptr, nullptr, {});
        return;
    }
    // A control shows the rows of its record's type.
    if (ControlKinds::visit(item, [this, item](auto *control, const auto &) {
            showRecord(control, control->m_parameter, item);
        }))
        return;
    switch (item->type()) {
    case ItemType::CurtainOpen:
    case ItemType::CurtainClose:
    case ItemType::CurtainStop:
        // A sub-page button shows its node of the owning curtain's record; the button goes
        // with the sub-page before the record does.
        if (auto *button = dynamic_cast<SecondUI *>(item)) {
            showCurtainButton(button, *button->parameter(), item->type(), item);
            return;
        }
        break;
    default:
        break;
    }
    qCDebug(lcTree) << "ViewTree: no rows for item type" << item->type();
    display(nullptr, item, {});
}

template<class Record>
void ViewTree::showRows(QObject *owner, Record &record, QGraphicsItem *item, void (ViewTree::*build)(Record &))
{
    display(owner, item, [this, &record, build] {
        const int panelType = m_panel.panel_type;
        m_bound = [&record, panelType] { return FieldRanges::boundValues(std::as_const(record), panelType); };
        (this->*build)(record);
    });
}

void ViewTree::showRecord(QObject *owner, Switch_S &record, QGraphicsItem *item)
{
    showRows(owner, record, item, &ViewTree::buildSwitch);
}

void ViewTree::showRecord(QObject *owner, Dimming_S &record, QGraphicsItem *item)
{
    showRows(owner, record, item, &ViewTree::buildDimming);
}

void ViewTree::showRecord(QObject *owner, Curtain_S &record, QGraphicsItem *item)
{
    showRows(owner, record, item, &ViewTree::buildCurtain);
}

void ViewTree::showRecord(QObject *owner, Scene_S &record, QGraphicsItem *item)
{
    showRows(owner, record, item, &ViewTree::buildScene);
}

void ViewTree::showRecord(QObject *owner, Customize_S &record, QGraphicsItem *item)
{
    showRows(owner, record, item, &ViewTree::buildCustomize);
}

void ViewTree::showRecord(QObject *owner, Thermostat_S &record, QGraphicsItem *item)
{
    showRows(owner, record, item, &ViewTree::buildThermostat);
}

void ViewTree::showRecord(QObject *owner, Aircondiction &record, QGraphicsItem *item)
{
    showRows(owner, record, item, &ViewTree::buildAircondiction);
}

void ViewTree::showRecord(QObject *owner, Background_Music &record, QGraphicsItem *item)
{
    showRows(owner, record, item, &ViewTree::buildBackgroundMusic);
}

void ViewTree::showRecord(QObject *owner, AirMeter_S &record, QGraphicsItem *item)
{
    showRows(owner, record, item, &ViewTree::buildAirMeter);
}

void ViewTree::showRecord(QObject *owner, Rgb_knx &record, QGraphicsItem *item)
{
    showRows(owner, record, item, &ViewTree::buildRgb);
}

void ViewTree::showCurtainButton(QObject *owner, const Curtain_S &record, int type, QGraphicsItem *item)
{
    display(owner, item, [this, &record, type] {
        const CurtainNode_S &node = type == ItemType::CurtainOpen    ? record.part.open
                                    : type == ItemType::CurtainClose ? record.part.close
                                                                     : record.part.stop;
        addTopLevelItem(new QTreeWidgetItem(QStringList {tr("name"), node.name}));
        QTreeWidgetItem *coordinates = addTopGroup(tr("coordinates"));
        addRows(coordinates, {fixed(tr("x"), QString::number(node.pos.x(), 'g', 6)),
                              fixed(tr("y"), QString::number(node.pos.y(), 'g', 6))});
    });
}

void ViewTree::display(QObject *owner, QGraphicsItem *item, const std::function<void()> &build)
{
    if (m_writingBack) {
        // A rebuild asked for from inside a commit would delete the committing row: it runs
        // once the commit has returned, if the record's owner is still there.
        qCDebug(lcTree) << "ViewTree: rebuild inside a commit deferred";
        QPointer<QObject> guard = owner;
        QMetaObject::invokeMethod(
            this,
            [this, guard, hadOwner = owner != nullptr, item, build] {
                if (!hadOwner || guard)
                    display(guard, item, build);
            },
            Qt::QueuedConnection);
        return;
    }
    QPointer<QObject> asked = owner;
    if (waitForRefusedText([this, asked, hadOwner = owner != nullptr, item, build] {
            if (!hadOwner || asked)
                display(asked, item, build);
        }))
        return;
    const bool sameOwner = owner && owner == m_owner;
    const QList<int> current = sameOwner ? pathOf(currentItem(), this) : QList<int>();
    // The rows of the control shown are built anew after the shown ones and then taken over
    // by them where they stand for the same fields; see keepRows().
    const int shownRows = sameOwner && item == m_item ? topLevelItemCount() : 0;

    ++m_generation;
    m_building = true;
    if (shownRows == 0)
        clear();
    m_addressRows.clear();
    if (m_owner)
        disconnect(m_owner, &QObject::destroyed, this, &ViewTree::sOwnerGone);
    m_item = item;
    m_owner = owner;
    m_build = owner ? build : std::function<void()>();
    m_bound = {};
    if (m_owner) {
        connect(m_owner, &QObject::destroyed, this, &ViewTree::sOwnerGone);
        m_build();
        keepRows(shownRows);
        // Still building: a tooltip set is a change of the row, which writes nothing.
        for (QTreeWidgetItemIterator it(this); *it; ++it) {
            auto *row = dynamic_cast<TreeWidgetItem *>(*it);
            if (row && row->isRefused())
                row->setToolTip(1, unfitRule(row));
        }
    }
    m_building = false;

    if (m_owner)
        reportAddresses();
    expandAll();
    if (QTreeWidgetItem *row = rowAt(current, this); row && row != currentItem())
        setCurrentItem(row);
    TreeLabels::fitColumns(this);
    emit eLabelsWidth(TreeLabels::neededWidth(this));
}

void ViewTree::keepRows(int shownRows)
{
    if (shownRows == 0)
        return;
    QTreeWidgetItem *root = invisibleRootItem();
    QList<QTreeWidgetItem *> shown;
    QList<QTreeWidgetItem *> built;
    for (int i = 0; i < root->childCount(); ++i)
        (i < shownRows ? shown : built) << root->child(i);
    QHash<QTreeWidgetItem *, QTreeWidgetItem *> keptFor;
    keepChildren(root, shown, built, &keptFor);
    for (TreeWidgetItem *&row : m_addressRows)
        row = static_cast<TreeWidgetItem *>(keptFor.value(row, row));
}

bool ViewTree::sameRow(const QTreeWidgetItem *shown, const QTreeWidgetItem *built)
{
    const auto *shownRow = dynamic_cast<const TreeWidgetItem *>(shown);
    const auto *builtRow = dynamic_cast<const TreeWidgetItem *>(built);
    return shown->text(0) == built->text(0) && !shownRow == !builtRow
        && (!shownRow || shownRow->kind() == builtRow->kind());
}

void ViewTree::keepChildren(QTreeWidgetItem *parent, const QList<QTreeWidgetItem *> &shown,
                            const QList<QTreeWidgetItem *> &built, QHash<QTreeWidgetItem *, QTreeWidgetItem *> *keptFor)
{
    // The longest run of shown rows that stand, in order, for built ones: a count or a choice
    // that adds or takes away rows leaves the others under the pointer. A control has a few
    // dozen rows at most, so the table is small.
    const int shownCount = shown.size();
    const int builtCount = built.size();
    QList<QList<int>> run(shownCount + 1, QList<int>(builtCount + 1, 0));
    for (int i = shownCount - 1; i >= 0; --i) {
        for (int j = builtCount - 1; j >= 0; --j) {
            run[i][j] = sameRow(shown.at(i), built.at(j)) ? run[i + 1][j + 1] + 1 : qMax(run[i + 1][j], run[i][j + 1]);
        }
    }
    QHash<QTreeWidgetItem *, QTreeWidgetItem *> shownFor;
    QSet<QTreeWidgetItem *> kept;
    for (int i = 0, j = 0; i < shownCount && j < builtCount;) {
        if (sameRow(shown.at(i), built.at(j)) && run[i][j] == run[i + 1][j + 1] + 1) {
            shownFor.insert(built.at(j), shown.at(i));
            kept.insert(shown.at(i));
            ++i;
            ++j;
        } else if (run[i + 1][j] >= run[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    // The shown rows that stand for none go first, so the kept ones stand in the built order.
    for (QTreeWidgetItem *row : shown) {
        if (!kept.contains(row))
            delete row;
    }
    for (int at = 0; at < builtCount; ++at) {
        QTreeWidgetItem *row = built.at(at);
        if (QTreeWidgetItem *shownRow = shownFor.value(row)) {
            keepRow(shownRow, row, keptFor);
            continue;
        }
        // A row the set gained moves in at its place. A row taken out of the view forgets that
        // it was hidden.
        QList<QTreeWidgetItem *> hidden;
        if (row->isHidden())
            hidden << row;
        hiddenBelow(row, &hidden);
        QTreeWidgetItem *from = row->parent() ? row->parent() : invisibleRootItem();
        from->takeChild(from->indexOfChild(row));
        parent->insertChild(at, row);
        for (QTreeWidgetItem *hiddenRow : std::as_const(hidden))
            hiddenRow->setHidden(true);
    }
    // The built rows that shown ones took over are done with.
    for (auto it = shownFor.cbegin(); it != shownFor.cend(); ++it)
        delete it.key();
}

void ViewTree::keepRow(QTreeWidgetItem *shown, QTreeWidgetItem *built,
                       QHash<QTreeWidgetItem *, QTreeWidgetItem *> *keptFor)
{
    keptFor->insert(built, shown);
    if (auto *row = dynamic_cast<TreeWidgetItem *>(shown)) {
        row->takeOver(*static_cast<TreeWidgetItem *>(built));
    } else {
        for (int column = 0; column < columnCount(); ++column) {
            if (shown->text(column) != built->text(column))
                shown->setText(column, built->text(column));
        }
    }
    if (shown->isHidden() != built->isHidden())
        shown->setHidden(built->isHidden());

    QList<QTreeWidgetItem *> shownBelow;
    QList<QTreeWidgetItem *> builtBelow;
    for (int i = 0; i < shown->childCount(); ++i)
        shownBelow << shown->child(i);
    for (int i = 0; i < built->childCount(); ++i)
        builtBelow << built->child(i);
    keepChildren(shown, shownBelow, builtBelow, keptFor);
}

void ViewTree::sClear()
{
    qCDebug(lcTree) << "sClear!!!";
    if (waitForRefusedText([this] { sClear(); }))
        return;
    clearRows();
}

void ViewTree::clearRows()
{
    // An edit's pending rebuild must not bring the rows back, nor the control they showed:
    // the click that emptied the tree (on another page, on an empty place of the page) asked
    // for nothing, and an edit it committed only redraws its control.
    ++m_generation;
    m_building = true;
    clear();
    m_building = false;
    m_addressRows.clear();
    if (m_owner)
        disconnect(m_owner, &QObject::destroyed, this, &ViewTree::sOwnerGone);
    m_owner = nullptr;
    m_item = nullptr;
    m_build = {};
    m_bound = {};
}

void ViewTree::sOwnerGone()
{
    // The record went with its owner: no row may point into it any more, and a text refused
    // in one of them has nowhere to go.
    qCDebug(lcTree) << "ViewTree: shown item destroyed";
    clearRows();
    if (m_asked)
        QMetaObject::invokeMethod(this, &ViewTree::sShowAsked, Qt::QueuedConnection);
}

// ---- A refused text stays --------------------------------------------------------------------

Fields::Refusal ViewTree::refusalOf(QWidget *editor) const
{
    const QModelIndex index = PropertyDelegate::editedIndex(editor);
    if (!index.isValid() || indexWidget(index) != editor
        || !qobject_cast<PropertyDelegate *>(itemDelegateForIndex(index)))
        return {};
    return PropertyDelegate::refusal(editor, index);
}

QWidget *ViewTree::refusingEditor() const
{
    const QList<QWidget *> editors = viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *editor : editors) {
        if (!refusalOf(editor).text.isEmpty())
            return editor;
    }
    return nullptr;
}

void ViewTree::commitData(QWidget *editor)
{
    // A click elsewhere (another control, another page, another row) ends the edit by the
    // focus leaving or the current row changing, and the close that follows the commit
    // would take a refused text away with its message. The text stays in its editor.
    if (!refusalOf(editor).text.isEmpty()) {
        editor->setProperty(KeepOpenProperty, true);
        refuseLater(editor);
        return;
    }
    MyTreeWidget::commitData(editor);
}

void ViewTree::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (editor && editor->property(KeepOpenProperty).toBool()) {
        editor->setProperty(KeepOpenProperty, false);
        return;
    }
    MyTreeWidget::closeEditor(editor, hint);
    if (m_asked)
        QMetaObject::invokeMethod(this, &ViewTree::sShowAsked, Qt::QueuedConnection);
}

void ViewTree::refuseLater(QWidget *editor)
{
    FieldMark::set(editor, true);
    if (!PropertyDelegate::markRefusal(editor))
        return;
    // The click that ended the edit is still being handled (and a message box now would take
    // the activation from under it): the refusal waits for the event loop.
    QPointer<QWidget> open = editor;
    QMetaObject::invokeMethod(
        this,
        [this, open] {
            if (open)
                showRefusal(open);
        },
        Qt::QueuedConnection);
}

void ViewTree::showRefusal(QWidget *editor)
{
    editor->setProperty(KeepOpenProperty, false);
    // Shown meanwhile, by a command that commits the open editors.
    if (!PropertyDelegate::takeRefusalMark(editor))
        return;
    const Fields::Refusal refused = refusalOf(editor);
    const QModelIndex index = PropertyDelegate::editedIndex(editor);
    auto *delegate = index.isValid() ? qobject_cast<PropertyDelegate *>(itemDelegateForIndex(index)) : nullptr;
    if (refused.text.isEmpty() || !delegate)
        return;
    qCDebug(lcTree) << "refused on leaving the editor:" << refused.text;
    // The row holding the text is the current one again, whichever row the click chose.
    if (currentIndex() != index)
        setCurrentIndex(index);
    scrollTo(index);
    delegate->refuseInPlace(editor, window(), refused);
}

bool ViewTree::waitForRefusedText(std::function<void()> asked)
{
    QWidget *editor = refusingEditor();
    if (!editor)
        return false;
    qCDebug(lcTree) << "ViewTree: kept on the control whose row holds a refused text";
    m_asked = std::move(asked);
    refuseLater(editor);
    return true;
}

void ViewTree::sShowAsked()
{
    if (!m_asked || refusingEditor())
        return;
    const std::function<void()> asked = std::move(m_asked);
    m_asked = {};
    asked();
}

// ---- Values their length cannot carry -------------------------------------------------------

TreeWidgetItem *ViewTree::unfitRow() const
{
    for (QTreeWidgetItemIterator it(const_cast<ViewTree *>(this)); *it; ++it) {
        auto *row = dynamic_cast<TreeWidgetItem *>(*it);
        if (row && row->isRefused())
            return row;
    }
    return nullptr;
}

QString ViewTree::unfitRule(const TreeWidgetItem *row) const
{
    const int *value = row->intField();
    if (!value || !m_bound)
        return QString();
    for (const FieldRanges::BoundValue &bound : m_bound()) {
        if (bound.value != value)
            continue;
        // The length as its own row shows it.
        QString length = BusFormat::lengthText(*bound.length);
        for (QTreeWidgetItemIterator it(const_cast<ViewTree *>(this)); *it; ++it) {
            auto *lengthRow = dynamic_cast<TreeWidgetItem *>(*it);
            if (lengthRow && lengthRow->intField() == bound.length) {
                length = lengthRow->text(1);
                break;
            }
        }
        const FieldRanges::Range range = bound.range();
        const QString rule =
            FieldTexts::wholeNumberRule(QString::number(range.minimum), QString::number(range.maximum));
        //: %2 is the range the length carries: "Enter a whole number from 0 to 1."
        return tr("The length \"%1\" cannot carry this value. %2").arg(length, rule);
    }
    return QString();
}

Fields::Refusal ViewTree::unfitRefusal(const TreeWidgetItem *row) const
{
    QStringList surroundings;
    if (auto *page = m_item ? qobject_cast<GraphicsScene *>(m_item->scene()) : nullptr) {
        if (!page->pageName().isEmpty())
            surroundings << page->pageName();
    }
    QString name;
    const ControlKind *kind = nullptr;
    ControlKinds::visit(m_item, [&name, &kind](auto *control, const ControlKind &itsKind) {
        name = recordName(control->m_parameter);
        kind = &itsKind;
    });
    // A control that fills its page is the only one there; the others are told apart by
    // their captions.
    if (kind) {
        surroundings << (name.isEmpty() || kind->fillsPage()
                             ? kind->translatedLabel()
                             : tr("%1 \"%2\"", "A control in a message: its kind and its caption")
                                   .arg(kind->translatedLabel(), name));
    }
    QStringList groups;
    for (const QTreeWidgetItem *group = row->parent(); group; group = group->parent())
        groups.prepend(group->text(0));
    surroundings << groups;
    // Some labels close with a colon, which is no part of the name.
    static const QRegularExpression closingColon(QStringLiteral("[:\\x{FF1A}\\s]+$"));
    const QString label = row->text(0).remove(closingColon);
    const QString field = FieldTexts::fieldName(surroundings, label);
    return {FieldTexts::numberTitle(),
            FieldTexts::numberRefused(field, QString::number(*row->intField())) + QLatin1Char('\n') + unfitRule(row)};
}

bool ViewTree::refuseUnfitValue(QGraphicsItem *item, QWidget *window)
{
    if (!item)
        return false;
    if (shownItem() != item)
        sViewUI(item);
    if (shownItem() != item)
        return false;
    TreeWidgetItem *row = unfitRow();
    if (!row)
        return false;
    const Fields::Refusal refused = unfitRefusal(row);
    qCDebug(lcTree) << "value its length cannot carry:" << refused.text;
    setCurrentItem(row);
    scrollToItem(row);
    Platform::messages().information(window, refused.title, refused.text);
    return true;
}

void ViewTree::installDelegate(PropertyDelegate *delegate)
{
    // A rebuild of the rows shown keeps an open editor (the row Tab moved to while the edit
    // before it was taken), and the delegate that made the editor watches its keys and its
    // focus. Replaced, it would leave that editor unwatched: Return on a refused text there
    // showed the frame and no message. A delegate of the same class for the same panel edits
    // alike, so the one installed stays.
    if (m_delegate && m_delegate != delegate && m_delegate->metaObject() == delegate->metaObject()
        && m_delegate->panel() == delegate->panel()) {
        delete delegate;
        return;
    }
    if (m_delegate && m_delegate != delegate)
        m_delegate->deleteLater();
    m_delegate = delegate;
    setItemDelegateForColumn(1, delegate);
}

bool ViewTree::isKnxPanel() const
{
    return BusFormat::isKnx(m_panel.panel_type);
}

bool ViewTree::isPanelAddress(const QString &address) const
{
    if (BusFormat::isKnx(m_panel.panel_type))
        return BusFormat::checkTypedKnxAddress(address) != BusFormat::AddressCheck::BadFormat;
    return BusFormat::isRs485Address(address);
}

// ---- Write-back ----------------------------------------------------------------------------

void ViewTree::ItemChanged(QTreeWidgetItem *item, int)
{
    if (m_building || !m_owner)
        return;
    auto *row = dynamic_cast<TreeWidgetItem *>(item);
    if (!row)
        return;
    m_writingBack = true;
    bool written = false;
    if (row->kind() == QLatin1String("text")) {
        if (QString *field = row->textField()) {
            *field = row->text(1);
            written = true;
        }
    } else if (row->kind() == QLatin1String("int")) {
        if (int *field = row->intField()) {
            *field = lastEditorValue;
            written = true;
        }
    }
    if (written)
        row->afterWrite();
    m_writingBack = false;
    if (written)
        m_editedOwner = m_owner;
    if (written && !m_afterEditQueued) {
        m_afterEditQueued = true;
        QMetaObject::invokeMethod(this, &ViewTree::sAfterEdit, Qt::QueuedConnection);
    }
}

void ViewTree::sAfterEdit()
{
    m_afterEditQueued = false;
    QObject *edited = m_editedOwner;
    m_editedOwner = nullptr;
    if (!edited)
        return;
    if (edited != m_owner || m_asked) {
        // The edit was committed by the focus moving to another item, which is shown now or
        // is to be shown once the tree leaves the control it stayed on for a refused text:
        // the edited item redraws from its record without taking the selection back, and
        // the project still learns of the change.
        if (auto *node = qobject_cast<NodeUI *>(edited)) {
            {
                const QSignalBlocker blocker(node);
                node->itemClickedUpdate();
            }
            emit node->eChange();
        }
        return;
    }
    const int generation = m_generation;
    // The page view makes the item refresh from its record; the item then asks to be shown
    // again, which rebuilds the rows. Without that round trip the rows are rebuilt here, so
    // rows that follow the edited field (hidden groups, choices, ranges) are current.
    emit sChangeItem();
    if (generation == m_generation && m_owner && m_build)
        display(m_owner, m_item, m_build);
}

// ---- Cut texts -----------------------------------------------------------------------------

bool ViewTree::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        const QString tip = cutCellToolTip(index);
        if (!tip.isEmpty()) {
            QToolTip::showText(help->globalPos(), tip, viewport(), visualRect(index));
            return true;
        }
    }
    return MyTreeWidget::viewportEvent(event);
}

QString ViewTree::cutCellToolTip(const QModelIndex &index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    QAbstractItemDelegate *delegate = index.isValid() ? itemDelegateForIndex(index) : nullptr;
    if (text.isEmpty() || !delegate)
        return QString();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    if (delegate->sizeHint(option, index).width() <= visualRect(index).width())
        return QString();
    const QString own = index.data(Qt::ToolTipRole).toString();
    return own.isEmpty() ? text : text + QLatin1Char('\n') + own;
}

// ---- Address reports -----------------------------------------------------------------------

void ViewTree::reportAddresses()
{
    // A row hidden by the control's present configuration still holds an address of the
    // record, so it is reported like a shown one. A text that is no address of this panel's
    // family (a group address on an RS485 panel, a malformed stored text) is not reported.
    QSet<QString> reported;
    for (const TreeWidgetItem *row : std::as_const(m_addressRows)) {
        const QString address = row->text(1);
        if (address.isEmpty() || !isPanelAddress(address) || reported.contains(address))
            continue;
        reported.insert(address);
        emit sUpadteGroupAddrList(address, row->reportedLength(), QString());
    }
}

// ---- Text tables ---------------------------------------------------------------------------

QString ViewTree::lengthText(const int &code, const bool &extended)
{
    return optionText(code, extended ? QStringLiteral("length9") : QStringLiteral("length6"));
}

QString ViewTree::priorityText(const int &priority)
{
    return optionText(priority, QStringLiteral("priority"));
}

QString ViewTree::meterFunctionText(const int &function)
{
    return optionText(function, QStringLiteral("meter_function"));
}

QString ViewTree::optionText(const int &value, const QString &key)
{
    RowEditor editor;
    editor.kind = RowEditor::Choice;
    if (!fillChoices(editor, key))
        return QString();
    return editor.textOf(value);
}

// ---- Row makers ----------------------------------------------------------------------------

ViewTree::IntRef ViewTree::ref(int &field)
{
    return [&field] { return &field; };
}

ViewTree::TextRef ViewTree::ref(QString &field)
{
    return [&field] { return &field; };
}

ViewTree::Row ViewTree::Row::readOnly() const
{
    return editableIf(false);
}

ViewTree::Row ViewTree::Row::withoutEditor() const
{
    Row row = *this;
    row.opensEditor = false;
    return row;
}

ViewTree::Row ViewTree::Row::showing(const QString &text) const
{
    Row row = *this;
    row.shown = text;
    row.hasShown = true;
    return row;
}

ViewTree::Row ViewTree::Row::editableIf(bool flag) const
{
    Row row = *this;
    row.editable = row.editable && flag;
    return row;
}

ViewTree::Row ViewTree::Row::withLength(int code) const
{
    Row row = *this;
    row.reportsLength = true;
    row.length = code;
    return row;
}

ViewTree::Row ViewTree::Row::then(std::function<void()> hook) const
{
    Row row = *this;
    row.afterWrite = std::move(hook);
    return row;
}

ViewTree::Row ViewTree::text(const QString &label, TextRef field) const
{
    Row row;
    row.label = label;
    row.textField = std::move(field);
    row.editor.kind = RowEditor::Text;
    return row;
}

ViewTree::Row ViewTree::knxAddress(const QString &label, TextRef field) const
{
    Row row = text(label, std::move(field));
    row.editor.kind = RowEditor::KnxAddress;
    return row;
}

ViewTree::Row ViewTree::rs485Address(const QString &label, TextRef field) const
{
    Row row = text(label, std::move(field));
    row.editor.kind = RowEditor::Rs485Address;
    return row;
}

ViewTree::Row ViewTree::function(const QString &label, TextRef field) const
{
    Row row = text(label, std::move(field));
    row.editor.kind = RowEditor::Rs485Function;
    return row;
}

ViewTree::Row ViewTree::choice(const QString &label, IntRef field, const char *key, int offered) const
{
    Row row;
    row.label = label;
    row.intField = std::move(field);
    row.editor.kind = RowEditor::Choice;
    fillChoices(row.editor, QLatin1String(key));
    row.editor.offered = offered;
    return row;
}

ViewTree::Row ViewTree::number(const QString &label, IntRef field, FieldRanges::Range range,
                               const QString &suffix) const
{
    Row row;
    row.label = label;
    row.intField = std::move(field);
    row.editor.kind = RowEditor::Number;
    row.editor.range = range;
    row.editor.suffix = suffix;
    return row;
}

ViewTree::Row ViewTree::tenths(const QString &label, IntRef field, FieldRanges::Range range,
                               const QString &suffix) const
{
    Row row = number(label, std::move(field), range, suffix);
    row.editor.kind = RowEditor::Tenths;
    return row;
}

ViewTree::Row ViewTree::fixed(const QString &label, const QString &value) const
{
    Row row;
    row.label = label;
    row.editable = false;
    return row.showing(value);
}

// ---- The one loop --------------------------------------------------------------------------

TreeWidgetItem *ViewTree::addRow(QTreeWidgetItem *parent, const Row &row)
{
    QString value;
    if (row.hasShown)
        value = row.shown;
    else if (row.textField)
        value = *row.textField();
    else if (row.intField)
        value = row.editor.textOf(*row.intField());
    const QString kind = row.intField ? QStringLiteral("int")
                         : row.textField ? QStringLiteral("text") : QString();
    auto *item = new TreeWidgetItem({row.label, value}, nullptr, nullptr, kind);
    item->setIntResolver(row.intField);
    item->setTextResolver(row.textField);
    if (row.opensEditor)
        item->setEditor(row.editor);
    if (row.intField && m_bound) {
        // A value bound to its object's length takes its range from that length, as it
        // stands at each use. The field is reached first: reaching it may detach a list the
        // bound values then point into.
        const int *field = row.intField();
        const QList<FieldRanges::BoundValue> bound = m_bound();
        const bool isBound = std::any_of(bound.cbegin(), bound.cend(),
                                         [field](const FieldRanges::BoundValue &b) { return b.value == field; });
        if (isBound) {
            item->setRangeResolver([values = m_bound, reach = row.intField, fallback = row.editor.range] {
                const int *current = reach();
                for (const FieldRanges::BoundValue &b : values()) {
                    if (b.value == current)
                        return b.range();
                }
                return fallback;
            });
        }
    }
    item->setAfterWrite(row.afterWrite);
    const bool editable = row.editable && row.editor.kind != RowEditor::None;
    item->setFlags(editable ? EditableFlags : ReadOnlyFlags);
    if (row.editor.isAddress()) {
        item->setReportedLength(row.reportsLength ? BusFormat::lengthText(row.length) : QString());
        m_addressRows << item;
    }
    if (parent)
        parent->addChild(item);
    else
        addTopLevelItem(item);
    return item;
}

QList<TreeWidgetItem *> ViewTree::addRows(QTreeWidgetItem *parent, const QList<Row> &rows)
{
    QList<TreeWidgetItem *> items;
    for (const Row &row : rows)
        items << addRow(parent, row);
    return items;
}

QTreeWidgetItem *ViewTree::addGroup(QTreeWidgetItem *parent, const QString &label)
{
    auto *group = new QTreeWidgetItem(QStringList {label});
    parent->addChild(group);
    return group;
}

QTreeWidgetItem *ViewTree::addTopGroup(const QString &label)
{
    auto *group = new QTreeWidgetItem(QStringList {label});
    addTopLevelItem(group);
    return group;
}

void ViewTree::addHead(QString *name, const QString &shownName, const QPointF &pos)
{
    if (name) {
        // The caption of a button-sized control is edited here; full-page controls only
        // show theirs.
        auto *row = new TreeWidgetItem({tr("name"), *name}, nullptr, name, QStringLiteral("text"));
        RowEditor editor;
        editor.kind = RowEditor::Text;
        row->setEditor(editor);
        row->setFlags(NameFlags);
        addTopLevelItem(row);
    } else {
        addTopLevelItem(new QTreeWidgetItem(QStringList {tr("name"), shownName}));
    }
    QTreeWidgetItem *coordinates = addTopGroup(tr("coordinates"));
    addRows(coordinates, {fixed(tr("x"), QString::number(pos.x(), 'g', 6)),
                          fixed(tr("y"), QString::number(pos.y(), 'g', 6))});
}
