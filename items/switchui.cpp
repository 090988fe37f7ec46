/*
 * Holds the page item of a switch button: its Switch_S record keeps the KNX fields under knx and
 * the RS485 fields directly. The bus family is read from the record's own panel, which picks the
 * clipboard layout, whether ranges are repaired and what the hover tip shows. Pasted lists are
 * read into a copy and go through mSetParam, which repairs and shows a record; dialog saves and
 * clicks go through sEditSave, which stores and shows without repair.
 */
#include "items/switchui.h"

#include "dialogs/switchsetwid.h"
#include "items/copylist.h"
#include "model/busformat.h"
#include "model/panelparameter.h"
#include "model/recorddefaults.h"
#include "platform/logging.h"

namespace {

using R = Switch_S;

// Elements 1.. of the clipboard list (the page scene writes the type number in front).
const QList<CopyList::Field<R>> &knxFields()
{
    // After the shared head come length, priority, then the status address before the switch
    // address.
    static const QList<CopyList::Field<R>> fields = {
        COPY_BUTTON_HEAD,
        COPY_INT(knx.length), COPY_INT(knx.priority), COPY_TEXT(knx.addr_read), COPY_TEXT(knx.addr_write),
    };
    return fields;
}

const QList<CopyList::Field<R>> &rs485Fields()
{
    // The RS485 layout puts data before function, the reverse of the scene item's order.
    static const QList<CopyList::Field<R>> fields = {
        COPY_BUTTON_HEAD,
        COPY_TEXT(addr), COPY_INT(data), COPY_TEXT(function), COPY_INT(status),
    };
    return fields;
}

} // namespace

SwitchUI::SwitchUI(const Panel_S &panel)
    : NodeUI(panel, QStringLiteral("switch"))
{
    qCDebug(lcItems) << "switchUI Panel:" << panel.panel_size;
    // The fields of the other bus family keep the record's defined zeros and empty texts.
    m_parameter = RecordDefaults::newSwitch(panel);
    m_parameter.icon = PanelParameter::instance()->defaultSwitchIcon();
    m_parameter.pos = QPointF(0, 0);
    // Only the addresses of the panel's own bus family are set to empty text here.
    if (!BusFormat::isKnx(panel.panel_type)) {
        m_parameter.addr = QLatin1String("");
    } else {
        m_parameter.knx.addr_read = QLatin1String("");
        m_parameter.knx.addr_write = QLatin1String("");
    }
    // Defaults pass through the same repair and display as a pasted record.
    mSetParam(m_parameter);
}

void SwitchUI::mSetParam(Switch_S p)
{
    qCDebug(lcItems) << "length switch" << m_parameter.knx.length;
    repairBasics(p.panel, p.name, RecordDefaults::newSwitch(p.panel).name, p.icon,
                 PanelParameter::instance()->defaultSwitchIcon(), p.pos);
    // RS485 panels skip the range repair and keep their fields as given.
    if (BusFormat::isKnx(p.panel.panel_type)) {
        CopyList::repair<R>(p, {COPY_REPAIR(knx.length, 0, 8, 0), COPY_REPAIR(knx.priority, 0, 3, 3)});
        CopyList::makeNonNull(p.knx.addr_read);
        CopyList::makeNonNull(p.knx.addr_write);
    }
    m_parameter = p;
    showRecord(m_parameter.name, m_parameter.icon, m_parameter.pos);
}

QStringList SwitchUI::toStringList() const
{
    return CopyList::write(m_parameter, BusFormat::isKnx(m_parameter.panel.panel_type) ? knxFields() : rs485Fields());
}

bool SwitchUI::fromStringList(const QStringList &list)
{
    // The layout is that of the page the item stands on.
    Switch_S record = m_parameter;
    // A rejected list returns before anything is stored, so m_parameter stays as it was.
    if (!readCopyList(record, knxFields(), rs485Fields(), list))
        return false;
    record.icon = modelPicture(record.icon, PanelParameter::instance()->defaultSwitchIcon());
    mSetParam(record);
    return true;
}

void SwitchUI::sEditWidShow()
{
    qCDebug(lcItems) << "switch set dialog" << m_parameter.name;
    SwitchSetWid *dialog = SwitchSetWid::open(m_parameter);
    connect(dialog, &SwitchSetWid::eSaveSwitchParameter, this, &SwitchUI::sEditSave);
    connect(dialog, &MySettingWidget::eNeedUpdate, this, &NodeUI::sNeedUpdate);
}

void SwitchUI::sEditSave(Switch_S stru)
{
    qCDebug(lcItems) << "edit save SwitchUI::sEditSave" << stru.name << stru.icon;
    // The dialog's record is stored without mSetParam's repair.
    m_parameter = stru;
    showRecord(m_parameter.name, m_parameter.icon, m_parameter.pos);
    finishSave();
}

void SwitchUI::itemClickedUpdate()
{
    // A click re-saves the current record, running the same display and finishSave steps as a
    // dialog save.
    sEditSave(m_parameter);
}

void SwitchUI::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    controlPress(event);
}

void SwitchUI::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    controlRelease(event);
}

void SwitchUI::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    qCDebug(lcItems) << "over";
    QString tip = tr("type:switch") + QStringLiteral("<p>");
    if (!BusFormat::isKnx(m_parameter.panel.panel_type))
        tip += tr("Address:") + m_parameter.addr;
    else
        tip += tr("switch addr.:") + m_parameter.knx.addr_write + QStringLiteral("<p>") + tr("status addr.:")
               + m_parameter.knx.addr_read;
    setToolTip(tip);
    NodeUI::hoverEnterEvent(event);
}

void SwitchUI::keyPressEvent(QKeyEvent *event)
{
    controlKeyPress(event);
}
