/*
 * Builds and maintains the page item of a dimmable light. The constructor and paste end in
 * mSetParam, which repairs the basic and ranged fields, makes the KNX addresses non-null, fits the
 * four page buttons and sets the RS485 function from the mode. Only then does the record become
 * m_parameter. Paste reads either field list and swaps the icon for this model's. A list from
 * another model first has its buttons fitted with laidOutHere false. The dialog's save takes the
 * record whole, re-applies only the mode function and does not refit the buttons.
 */
#include "items/dimmingui.h"

#include "dialogs/dimmingsetwid.h"
#include "items/copylist.h"
#include "items/pagerequests.h"
#include "model/busformat.h"
#include "model/panelparameter.h"
#include "model/recorddefaults.h"
#include "platform/logging.h"

namespace {

using R = Dimming_S;

// A node's fields in the order name, x, y, picture, width, height. Unlike the curtain's nodes, the
// size travels with the node.
#define NODE_FIELDS(node)                                                                          \
    COPY_TEXT(node.name), COPY_INT(node.pos.rx()), COPY_INT(node.pos.ry()), COPY_TEXT(node.image), \
        COPY_INT(node.size.rwidth()), COPY_INT(node.size.rheight())

const QList<CopyList::Field<R>> &knxFields()
{
    // KNX lists carry no page buttons: only the three object lengths and addresses, and the
    // interval.
    static const QList<CopyList::Field<R>> fields = {
        COPY_BUTTON_HEAD,
        COPY_INT(knx.priority), COPY_INT(knx.switch_length), COPY_INT(knx.dimming_length),
        COPY_INT(knx.status_length), COPY_TEXT(knx.switch_addr), COPY_TEXT(knx.dimming_addr),
        COPY_TEXT(knx.status_addr), COPY_INT(interval_period),
    };
    return fields;
}

// The four sub-buttons of the panel's dimming page follow the RS485 fields, so a pasted
// control keeps the page the copied one had.
const QList<CopyList::Field<R>> &rs485Fields()
{
    static const QList<CopyList::Field<R>> fields = {
        COPY_BUTTON_HEAD,
        COPY_TEXT(addr), COPY_TEXT(function), COPY_INT(data), COPY_INT(status), COPY_INT(mode),
        NODE_FIELDS(up), NODE_FIELDS(down), NODE_FIELDS(absolute), NODE_FIELDS(back),
    };
    return fields;
}

// The buttons of the panel's dimming page.
constexpr DimmingNode_S Dimming_S::*PageButtons[] = {&Dimming_S::absolute, &Dimming_S::up, &Dimming_S::down,
                                                     &Dimming_S::back};

} // namespace

DimmingUI::DimmingUI(const Panel_S &panel)
    : NodeUI(panel, QStringLiteral("dimming"))
{
    qCDebug(lcItems) << "dimmingUI panel type" << panel.panel_type;
    m_parameter = RecordDefaults::newDimming(panel);
    m_parameter.icon = PanelParameter::instance()->defaultDimmingIcon();
    m_parameter.pos = QPointF(0, 0);
    m_parameter.knx.switch_addr = QLatin1String("");
    m_parameter.knx.status_addr = QLatin1String("");
    m_parameter.knx.dimming_addr = QLatin1String("");
    mSetParam(m_parameter);
}

void DimmingUI::connectPage(PageRequests *page)
{
    connect(this, &DimmingUI::eShowCurrentPage, page, &PageRequests::eShowCurrentPage);
    // Only the page and focus requests are connected, since a double-click opens nothing.
    connect(this, &DimmingUI::PressUI, page, &PageRequests::ePressFocusUI);
}

void DimmingUI::applyModeFunction(Dimming_S &record)
{
    const QString function = BusFormat::dimmingFunction(record.mode);
    // An empty code leaves the record's function as it was.
    if (!function.isEmpty())
        record.function = function;
}

void DimmingUI::mSetParam(Dimming_S p)
{
    repairBasics(p.panel, p.name, RecordDefaults::newDimming(p.panel).name, p.icon,
                 PanelParameter::instance()->defaultDimmingIcon(), p.pos);
    CopyList::repair<R>(p, {COPY_REPAIR(knx.priority, 0, 3, 3), COPY_REPAIR(knx.switch_length, 0, 8, 0),
                            COPY_REPAIR(knx.dimming_length, 0, 8, 0), COPY_REPAIR(knx.status_length, 0, 8, 0),
                            COPY_REPAIR(interval_period, 0, 10, 2)});
    CopyList::makeNonNull(p.knx.switch_addr);
    CopyList::makeNonNull(p.knx.status_addr);
    CopyList::makeNonNull(p.knx.dimming_addr);
    // laidOutHere is true: the places are judged as laid out on this panel.
    fitPageButtons(p, true);
    // This runs on every set, so a pasted RS485 list whose function disagrees with its mode gets
    // the mode's code.
    applyModeFunction(p);
    m_parameter = p;
    showRecord(m_parameter.name, m_parameter.icon, m_parameter.pos);
}

QStringList DimmingUI::toStringList() const
{
    return CopyList::write(m_parameter, BusFormat::isKnx(m_panel.panel_type) ? knxFields() : rs485Fields());
}

bool DimmingUI::fromStringList(const QStringList &list)
{
    // Work starts on a copy, so fields the list does not name keep their values, and a failed read
    // leaves the item untouched.
    Dimming_S record = m_parameter;
    if (!readCopyList(record, knxFields(), rs485Fields(), list))
        return false;
    record.icon = modelPicture(record.icon, PanelParameter::instance()->defaultDimmingIcon());
    // A list from another model is fitted with false here, and mSetParam then fits it again with
    // true.
    if (isCopiedOnOtherModel(list))
        fitPageButtons(record, false);
    mSetParam(record);
    return true;
}

void DimmingUI::fitPageButtons(Dimming_S &record, bool laidOutHere)
{
    // A button goes where a new dimming of the panel has it, held on the page below the
    // header: a place beyond the page once became 0, and the panel drew its header over the
    // button there.
    const QSize panel = record.panel.panel_size;
    const int header = PanelParameter::instance()->headerHeight();
    const Dimming_S fresh = RecordDefaults::newDimming(record.panel);
    // Member pointers let one loop handle absolute, up, down and back in both the fresh record and
    // the given one.
    for (DimmingNode_S Dimming_S::*button : PageButtons) {
        const DimmingNode_S &made = fresh.*button;
        // The fresh record's place for the button is kept below the header and passed to fitPlace.
        // The curtain passes none here.
        const QPoint newPlace = placeBelowHeader(made.pos, made.size, panel, header);
        DimmingNode_S &node = record.*button;
        fitPlace(node.pos, node.size, panel, newPlace, laidOutHere);
    }
}

void DimmingUI::sEditWidShow()
{
    qCDebug(lcItems) << "DimmingSetWid" << m_parameter.name;
    DimmingSetWid *dialog = DimmingSetWid::open(m_parameter);
    connect(dialog, &DimmingSetWid::eSaveSwitchParameter, this, &DimmingUI::sEditSave);
    connect(dialog, &MySettingWidget::eNeedUpdate, this, &NodeUI::sNeedUpdate);
}

void DimmingUI::sEditSave(Dimming_S stru)
{
    qCDebug(lcItems) << "edit save" << stru.name << stru.icon << stru.pos;
    m_parameter = stru;
    // The function code follows the mode also when the mode was changed in the property
    // tree, so the panel never receives an absolute code for active dimming.
    applyModeFunction(m_parameter);
    showRecord(m_parameter.name, m_parameter.icon, m_parameter.pos);
    finishSave();
}

void DimmingUI::itemClickedUpdate()
{
    sEditSave(m_parameter);
}

void DimmingUI::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    controlPress(event);
}

void DimmingUI::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    controlRelease(event);
}

void DimmingUI::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *)
{
    // The tool draws no dimming page: a double-click opens nothing and is not a second press.
}

void DimmingUI::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    QString tip = tr("type:dimming") + QStringLiteral("<p>");
    // The tooltip uses the record's panel type, where copy uses m_panel.
    if (!BusFormat::isKnx(m_parameter.panel.panel_type))
        tip += tr("Address:") + m_parameter.addr;
    else
        tip += tr("switch addr.:") + m_parameter.knx.switch_addr + QStringLiteral("<p>") + tr("dimming addr.:")
               + m_parameter.knx.dimming_addr + QStringLiteral("<p>") + tr("status addr.:")
               + m_parameter.knx.status_addr;
    setToolTip(tip);
    NodeUI::hoverEnterEvent(event);
}

void DimmingUI::keyPressEvent(QKeyEvent *event)
{
    controlKeyPress(event);
}
