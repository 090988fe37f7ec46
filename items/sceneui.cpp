/*
 * Holds the page item of a scene button whose Scene_S record carries both the KNX and the RS485
 * fields. The clipboard list has one layout per bus family, chosen from the item's panel type. A
 * paste is read into a copy, its icon checked, then passed to mSetParam, which repairs the basics
 * and ranges before storing and showing; a dialog save goes to sEditSave, which stores and shows
 * the record without that repair.
 */
#include "items/sceneui.h"

#include "dialogs/scenesetwid.h"
#include "items/copylist.h"
#include "model/busformat.h"
#include "model/panelparameter.h"
#include "model/recorddefaults.h"
#include "platform/logging.h"

namespace {

using R = Scene_S;

const QList<CopyList::Field<R>> &knxFields()
{
    // The shared button head comes first, then the KNX fields; entry order is element order in the
    // clipboard list.
    static const QList<CopyList::Field<R>> fields = {
        COPY_BUTTON_HEAD,
        COPY_INT(length), COPY_INT(priority), COPY_TEXT(group_add), COPY_INT(value1), COPY_INT(value2),
        COPY_INT(flag),
    };
    return fields;
}

const QList<CopyList::Field<R>> &rs485Fields()
{
    static const QList<CopyList::Field<R>> fields = {
        COPY_BUTTON_HEAD,
        COPY_TEXT(addr), COPY_TEXT(function), COPY_INT(data), COPY_INT(status),
    };
    return fields;
}

} // namespace

SceneUI::SceneUI(const Panel_S &panel)
    : NodeUI(panel, QStringLiteral("scene"))
{
    // The scene item keeps the defaults of both bus families on every panel.
    m_parameter = RecordDefaults::newScene(panel);
    m_parameter.icon = PanelParameter::instance()->defaultSceneIcon();
    m_parameter.pos = QPointF(0, 0);
    // Both bus families' addresses start as empty texts, not null ones, whatever the panel.
    m_parameter.group_add = QLatin1String("");
    m_parameter.addr = QLatin1String("");
    mSetParam(m_parameter);
}

void SceneUI::mSetParam(Scene_S p)
{
    // The fallbacks are the name of a fresh record for this panel and the default scene icon.
    repairBasics(p.panel, p.name, RecordDefaults::newScene(p.panel).name, p.icon,
                 PanelParameter::instance()->defaultSceneIcon(), p.pos);
    // Repaired whatever the bus family, unlike the switch.
    CopyList::repair<R>(p, {COPY_REPAIR(length, 0, 8, 0), COPY_REPAIR(priority, 0, 3, 3), COPY_REPAIR(value1, 0, 63, 0),
                            COPY_REPAIR(value2, 0, 63, 0), COPY_REPAIR(flag, 0, 1, 0)});
    // Only the group address is made non-null; addr is left as it came.
    CopyList::makeNonNull(p.group_add);
    m_parameter = p;
    showRecord(m_parameter.name, m_parameter.icon, m_parameter.pos);
}

QStringList SceneUI::toStringList() const
{
    // The family is taken from the item's own panel, m_panel, not from the record's panel.
    return CopyList::write(m_parameter, BusFormat::isKnx(m_panel.panel_type) ? knxFields() : rs485Fields());
}

bool SceneUI::fromStringList(const QStringList &list)
{
    // Working on a copy means a rejected list leaves m_parameter untouched.
    Scene_S record = m_parameter;
    if (!readCopyList(record, knxFields(), rs485Fields(), list))
        return false;
    record.icon = modelPicture(record.icon, PanelParameter::instance()->defaultSceneIcon());
    mSetParam(record);
    return true;
}

void SceneUI::sEditWidShow()
{
    qCDebug(lcItems) << "scene set dialog" << m_parameter.name;
    SceneSetWid *dialog = SceneSetWid::open(m_parameter.panel, m_parameter);
    connect(dialog, &SceneSetWid::eSaveSwitchParameter, this, &SceneUI::sEditSave);
    connect(dialog, &MySettingWidget::eNeedUpdate, this, &NodeUI::sNeedUpdate);
}

void SceneUI::sEditSave(Scene_S stru)
{
    m_parameter = stru;
    qCDebug(lcItems) << "edit save" << m_parameter.name << m_parameter.icon << m_parameter.addr;
    showRecord(m_parameter.name, m_parameter.icon, m_parameter.pos);
    finishSave();
}

void SceneUI::itemClickedUpdate()
{
    sEditSave(m_parameter);
}

void SceneUI::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    controlPress(event);
}

void SceneUI::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    controlRelease(event);
}

void SceneUI::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    QString tip = tr("type:scene") + QStringLiteral("<p>");
    // The tip names the RS485 address or the KNX group address, rebuilt on each hover enter.
    if (!BusFormat::isKnx(m_panel.panel_type))
        tip += tr("Address:") + m_parameter.addr;
    else
        tip += tr("group addr.:") + m_parameter.group_add;
    setToolTip(tip);
    NodeUI::hoverEnterEvent(event);
}

void SceneUI::keyPressEvent(QKeyEvent *event)
{
    controlKeyPress(event);
}
