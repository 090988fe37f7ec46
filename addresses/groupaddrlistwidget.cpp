/*
 * Shows the address records through GroupAddrListModel and keeps m_list, a parallel record list,
 * in step on every add, edit, delete, clear and import. Entry forms are parentless windows created
 * by newForm and tracked by QPointer, so the list can close or delete them. Their signals come
 * back to sAddGroupAddr or to a per-form edit lambda. Import runs through ImportAddrLeader into
 * sSetAddrDataList, export writes the row texts to an .addr file, and a left press followed by a
 * move drags the current row's text.
 */
#include "addresses/groupaddrlistwidget.h"

#include "addresses/addresslistfile.h"
#include "addresses/groupaddrlistaddwidget.h"
#include "addresses/groupaddrlistmodel.h"
#include "addresses/importaddrleader.h"
#include "model/busformat.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "platform/windowplacement.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QDrag>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPersistentModelIndex>

GroupAddrListWidget::GroupAddrListWidget(QWidget *parent, const Panel_S &panel)
    : QListView(parent)
    , m_rows(new GroupAddrListModel(this))
    , m_panel(panel)
{
    // Set before setModel, so the first rows already use the panel's format.
    m_rows->setPanelType(m_panel.panel_type);
    setModel(m_rows);
    // Every row is one line of 25 px: the view lays a row out without asking it, and
    // draws only the rows in sight.
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setStyleSheet(QStringLiteral(
        "QListView::item{height:25px}QListView{margin:0px;border:2px groove gray;border-radius:10px;"
        "padding:2px 4px;background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
        "stop:0 rgba(120, 120, 120, 255), stop:1 rgba(255, 255, 255, 255));}"));
}

GroupAddrListWidget::~GroupAddrListWidget()
{
    // Forms have no parent, so the list deletes those still alive. A QPointer emptied by
    // WA_DeleteOnClose gives null, and deleting null does nothing.
    for (const QPointer<GroupAddrListAddWidget> &form : std::as_const(m_forms))
        delete form.data();
}

void GroupAddrListWidget::setPanel(const Panel_S &panel)
{
    // A different panel drops records and rows. An equal panel keeps m_list: a hidden list holding
    // 4 records gets its 4 rows back here.
    if (panel != m_panel) {
        m_list.clear();
        m_rows->setRecords({});
    }
    m_panel = panel;
    m_rows->setPanelType(panel.panel_type);
    if (!m_list.isEmpty())
        fillRows(m_list);
    update();
}

void GroupAddrListWidget::clearRows()
{
    m_rows->setRecords({});
}

void GroupAddrListWidget::closeForms()
{
    // Closing deletes each form, since newForm set WA_DeleteOnClose. The pointers are then of no
    // further use.
    for (const QPointer<GroupAddrListAddWidget> &form : std::as_const(m_forms)) {
        if (form)
            form->close();
    }
    m_forms.clear();
}

QStringList GroupAddrListWidget::rowTexts() const
{
    return m_rows->rowTexts();
}

int GroupAddrListWidget::count() const
{
    return m_rows->rowCount();
}

QString GroupAddrListWidget::rowText(int row) const
{
    return m_rows->rowText(row);
}

int GroupAddrListWidget::currentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void GroupAddrListWidget::setCurrentRow(int row)
{
    // An out-of-range row gives an invalid index.
    setCurrentIndex(m_rows->index(row));
}

GroupAddrData GroupAddrListWidget::record(const QString &addr, const QString &length, const QString &name) const
{
    // RS485 rows have no length.
    return GroupAddrData{addr, name, BusFormat::isRs485(m_panel.panel_type) ? QString() : length};
}

void GroupAddrListWidget::fillRows(const QList<GroupAddrData> &list)
{
    // The rows share the records until one of them changes.
    m_list = list;
    m_rows->setRecords(list);
}

void GroupAddrListWidget::editRow(int row, const QString &addr, const QString &length, const QString &name)
{
    // The bound is the model's row count. m_list is written only if it holds that row too.
    if (row < 0 || row >= count())
        return;
    const GroupAddrData entry = record(addr, length, name);
    if (row < m_list.size())
        m_list[row] = entry;
    m_rows->setRecord(row, entry);
}

GroupAddrListAddWidget *GroupAddrListWidget::newForm()
{
    // No parent makes the form its own window. removeAll(nullptr) drops pointers to forms already
    // deleted, so m_forms does not grow with every form opened.
    auto *form = new GroupAddrListAddWidget(nullptr, m_panel);
    form->setAttribute(Qt::WA_DeleteOnClose);
    m_forms.removeAll(nullptr);
    m_forms.append(form);
    return form;
}

bool GroupAddrListWidget::holdsAddress(const QString &addr, int exceptRow) const
{
    // Scans the records, not the model. With exceptRow -1, every row counts.
    for (int row = 0; row < m_list.size(); ++row) {
        if (row != exceptRow && m_list.at(row).addr == addr)
            return true;
    }
    return false;
}

void GroupAddrListWidget::sAddItem()
{
    GroupAddrListAddWidget *form = newForm();
    // With no exceptRow, any existing row blocks the address.
    form->setListedCheck([this](const QString &addr) { return holdsAddress(addr); });
    connect(form, &GroupAddrListAddWidget::eAddGroupAddr, this, &GroupAddrListWidget::sAddGroupAddr);
    Platform::centreOverOwner(form, this);
    form->show();
}

void GroupAddrListWidget::sClearAll()
{
    // The list has no undo, and Import asks before it replaces the rows: Clear asks too.
    if (count() > 0) {
        Platform::Question question;
        question.title = tr("Clear the address list");
        question.text = tr("Clearing removes every address in the list, also those typed in by hand.\n\n"
                           "Addresses in the list: %1\n\nClear the list?")
                            .arg(count());
        question.buttonTexts = QStringList{tr("Clear the list"), tr("Keep the list")};
        question.warningIcon = true;
        if (Platform::messages().ask(this, question) != Platform::Answer::Yes)
            return;
    }
    // Unlike clearRows, this also empties m_list, so an equal panel brings nothing back.
    m_rows->setRecords({});
    m_list.clear();
}

void GroupAddrListWidget::sEditAddr()
{
    const QModelIndex row = currentIndex();
    if (!row.isValid())
        return;
    GroupAddrListAddWidget *form = newForm();
    form->setEditType(true);
    // The form is filled from the row's displayed text and splits it back into fields.
    form->setEditText(m_rows->rowText(row.row()));
    // The form rewrites the row it was opened for, wherever that row has moved; a row
    // deleted or cleared meanwhile takes nothing.
    const QPersistentModelIndex index(row);
    form->setListedCheck(
        [this, index](const QString &addr) { return holdsAddress(addr, index.isValid() ? index.row() : -1); });
    connect(form, &GroupAddrListAddWidget::eEditGroupAddr, this,
            [this, index](const QString &addr, const QString &length, const QString &name) {
                if (index.isValid())
                    editRow(index.row(), addr, length, name);
            });
    Platform::centreOverOwner(form, this);
    form->show();
}

void GroupAddrListWidget::sDeleteAddr()
{
    const int row = currentRow();
    if (row < 0)
        return;
    // Model and m_list lose the same position, which keeps them row for row.
    m_rows->removeRecord(row);
    if (row < m_list.size())
        m_list.removeAt(row);
}

void GroupAddrListWidget::sAddGroupAddr(QString addr, QString lenght, QString name)
{
    qCDebug(lcAddresses) << "m_list.isEmpty()" << m_list.isEmpty();
    // Empty and already held addresses are dropped without a message.
    if (addr.isEmpty())
        return;
    for (const GroupAddrData &entry : std::as_const(m_list)) {
        if (entry.addr == addr)
            return;
    }
    const GroupAddrData entry = record(addr, lenght, name);
    m_list.append(entry);
    m_rows->appendRecord(entry);
    // The new row becomes current, so Edit and Delete act on it next.
    setCurrentRow(count() - 1);
}

void GroupAddrListWidget::sEditGroupAddr(QString addr, QString lenght, QString name)
{
    // Acts on the row current when called. -1 does nothing through editRow's range check.
    editRow(currentRow(), addr, lenght, name);
}

void GroupAddrListWidget::sImportFromFile()
{
    // Both files hold KNX group addresses.
    if (!BusFormat::isKnx(m_panel.panel_type)) {
        qCDebug(lcAddresses) << "no address import on panel type" << m_panel.panel_type;
        return;
    }
    // No parent; the leader sets WA_DeleteOnClose itself, so closing frees it.
    auto *leader = new ImportAddrLeader(nullptr);
    // An import replaces every row, also those typed in and those the setting dialogs
    // added: the form asks first when there are any.
    leader->setListRows(count());
    connect(leader, &ImportAddrLeader::eSetGroupAddrData, this, &GroupAddrListWidget::sSetAddrDataList);
    Platform::centreOverOwner(leader, this);
    leader->show();
}

void GroupAddrListWidget::sExportToFile()
{
    QString path = Platform::fileDialogs().saveFileName(nullptr, tr("Export group addresses"), tr("untitled.addr"),
                                                        tr("Address lists (*.addr)"));
    if (path.isEmpty())
        return;
    // A name of another suffix is the installer's choice and kept.
    if (QFileInfo(path).suffix().isEmpty())
        path = Platform::withSuffixAsked(this, tr("Export group addresses"), path, QStringLiteral(".addr"));
    if (path.isEmpty())
        return;
    QString error;
    // Writes exactly the displayed row texts. On failure the returned error text is shown.
    if (!AddressListFile::writeAddr(path, rowTexts(), &error))
        Platform::messages().warning(this, tr("Export failed"), error);
}

void GroupAddrListWidget::sSetAddrDataList(QList<GroupAddrData> list)
{
    // Replaces records and rows. ImportAddrLeader has already asked before replacing a non-empty
    // list.
    fillRows(list);
}

QMenu *GroupAddrListWidget::createContextMenu(bool onRow)
{
    // Add and Clear are always offered, Edit and Delete only on a row, Import and Export only on
    // KNX panels.
    auto *menu = new QMenu(this);
    menu->addAction(tr("Add"), this, &GroupAddrListWidget::sAddItem);
    if (onRow) {
        menu->addAction(tr("Edit"), this, &GroupAddrListWidget::sEditAddr);
        menu->addAction(tr("Delete"), this, &GroupAddrListWidget::sDeleteAddr);
    }
    if (BusFormat::isKnx(m_panel.panel_type)) {
        menu->addAction(tr("Import"), this, &GroupAddrListWidget::sImportFromFile);
        menu->addAction(tr("Export"), this, &GroupAddrListWidget::sExportToFile);
    }
    menu->addAction(tr("Clear"), this, &GroupAddrListWidget::sClearAll);
    return menu;
}

void GroupAddrListWidget::contextMenuEvent(QContextMenuEvent *)
{
    // Also when asked for from the keyboard, the menu belongs to where the mouse is.
    const QPoint cursor = QCursor::pos();
    // indexAt takes viewport coordinates, hence mapFromGlobal on the viewport. The menu is deleted
    // once exec has run the chosen action.
    QMenu *menu = createContextMenu(indexAt(viewport()->mapFromGlobal(cursor)).isValid());
    menu->exec(cursor);
    delete menu;
}

void GroupAddrListWidget::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_N:
        sAddItem();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        sEditAddr();
        break;
    case Qt::Key_Delete:
        sDeleteAddr();
        break;
    default:
        break;
    }
    // Every key, the handled ones too, still reaches QListView, so arrow keys keep moving the
    // current row.
    QListView::keyPressEvent(event);
}

void GroupAddrListWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QListView::mousePressEvent(event);
}

void GroupAddrListWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressed = false;
    QListView::mouseReleaseEvent(event);
}

void GroupAddrListWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QListView::mouseDoubleClickEvent(event);
        return;
    }
    // A left double click on empty space does nothing and is not passed to QListView.
    if (indexAt(event->position().toPoint()).isValid())
        sEditAddr();
}

void GroupAddrListWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Drags the current row, which the press has just selected. Moves without an armed press do
    // nothing.
    const int row = currentRow();
    if (row < 0 || !m_pressed)
        return;
    const QString text = m_rows->rowText(row);
    auto *drag = new QDrag(this);
    drag->setMimeData(dragData(text));
    drag->setPixmap(dragPicture(text));
    // The hotspot sits at (80, 20) within the 175 x 34 picture.
    drag->setHotSpot(QPoint(80, 20));
    // The row stays whatever the target does with the drop.
    execDrag(drag);
    // The release that ends the drag reaches the drop target, not the list.
    m_pressed = false;
    QListView::mouseMoveEvent(event);
}

Qt::DropAction GroupAddrListWidget::execDrag(QDrag *drag)
{
    return drag->exec(Qt::MoveAction);
}

QMimeData *GroupAddrListWidget::dragData(const QString &rowText)
{
    auto *mime = new QMimeData;
    mime->setText(rowText);
    return mime;
}

QPixmap GroupAddrListWidget::dragPicture(const QString &rowText)
{
    QPixmap picture(175, 34);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Text wraps within 175 px. Lines below 34 px fall outside the picture.
    painter.drawText(QRect(0, 0, 175, 40), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, rowText);
    return picture;
}
