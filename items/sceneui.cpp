#include "items/sceneui.h"

#include "items/copylist.h"
#include "model/busformat.h"
#include "model/panelparameter.h"
#include "model/recorddefaults.h"

#include <QDebug>

namespace {

using R = Scene_S;

const QList<CopyList::Field<R>> &knxFields()
{
    static const QList<CopyList::Field<R>> fields = {
        COPY_INT(panel.panel_type), COPY_INT(panel.panel_size.rwidth()), COPY_INT(panel.panel_size.rheight()),
        COPY_COORD(pos.rx()), COPY_COORD(pos.ry()), COPY_TEXT(name), COPY_TEXT(icon),
        COPY_INT(length), COPY_INT(priority), COPY_TEXT(group_add), COPY_INT(value1), COPY_INT(value2),
        COPY_INT(flag),
    };
    return fields;
}

const QList<CopyList::Field<R>> &rs485Fields()
{
    static const QList<CopyList::Field<R>> fields = {
        COPY_INT(panel.panel_type), COPY_INT(panel.panel_size.rwidth()), COPY_INT(panel.panel_size.rheight()),
        COPY_COORD(pos.rx()), COPY_COORD(pos.ry()), COPY_TEXT(name), COPY_TEXT(icon),
        COPY_TEXT(addr), COPY_TEXT(function), COPY_INT(data), COPY_INT(status),
    };
    return fields;
}

} // namespace

SceneUI::SceneUI(const Panel_S &panel)
    : NodeUI(panel)
{
    setFlag(QGraphicsItem::ItemIsMovable);
    setAcceptDrops(true);
    setObjectName(QStringLiteral("scene"));

    // The scene item keeps the defaults of both bus families on every panel.
    m_parameter = RecordDefaults::newScene(panel);
    m_parameter.icon = PanelParameter::instance()->defaultSceneIcon();
    m_parameter.pos = QPointF(0, 0);
    m_parameter.group_add = QLatin1String("");
    m_parameter.addr = QLatin1String("");
    mSetParam(m_parameter);
}

void SceneUI::mSetParam(Scene_S p)
{
    repairBasics(p.panel, p.name, tr("Scene"), p.icon, PanelParameter::instance()->defaultSceneIcon(), p.pos);
    // Repaired whatever the bus family, unlike the switch.
    CopyList::repair<R>(p, {REPAIR(length, 0, 8, 0), REPAIR(priority, 0, 3, 3), REPAIR(value1, 0, 63, 0),
                            REPAIR(value2, 0, 63, 0), REPAIR(flag, 0, 1, 0)});
    CopyList::makeNonNull(p.group_add);
    m_parameter = p;
    setName(m_parameter.name);
    setImage(m_parameter.icon);
    setPos(m_parameter.pos);
}

QStringList SceneUI::toStringList() const
{
    return CopyList::write(m_parameter, BusFormat::isKnx(m_panel.panel_type) ? knxFields() : rs485Fields());
}

bool SceneUI::fromStringList(const QStringList &list)
{
    const auto &fields = BusFormat::isKnx(m_panel.panel_type) ? knxFields() : rs485Fields();
    if (!acceptsCopyList(list, fields.size()))
        return false;
    Scene_S record = m_parameter;
    CopyList::read(record, fields, list);
    mSetParam(record);
    return true;
}

void SceneUI::sEditWidShow()
{
    qDebug() << "scene set dialog" << m_parameter.name;
    // SceneSetWid (one dialog for both bus families, given the record's panel), filled with
    // setParameter and a copy of the record; eSaveSwitchParameter reaches sEditSave.
}

void SceneUI::sEditSave(Scene_S stru)
{
    m_parameter = stru;
    qDebug() << "edit save" << m_parameter.name << m_parameter.icon << m_parameter.addr;
    setName(m_parameter.name);
    setImage(m_parameter.icon);
    setPos(m_parameter.pos);
    refreshPos();
    emit ePressUI();
    emit eChange();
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
