/*
 * Builds and maintains the page item of a free-telegram button. The constructor and paste both end
 * in mSetParam, which calls keepCustomTelegrams and repairs name, icon, position and priority. On
 * KNX panels it also resets each telegram length outside 0..8 to 0, and only then does the record
 * become m_parameter. Copy writes the KNX or RS485 field list chosen by the item's panel type.
 * Saving from the dialog calls keepCustomTelegrams but skips mSetParam's other repairs.
 */
#include "items/customui.h"

#include "dialogs/customsetwid.h"
#include "items/copylist.h"
#include "model/busformat.h"
#include "model/panelparameter.h"
#include "model/recorddefaults.h"
#include "platform/logging.h"

namespace {

using R = Customize_S;

// The length, address and value of telegram k. Its period is written separately, at the end of the
// list.
#define TELEGRAM_FIELDS(k) \
    COPY_INT(telegram.list[k].length), COPY_TEXT(telegram.list[k].addr), COPY_INT(telegram.list[k].value)

// All six telegrams whatever num holds; their periods follow at the end, so a pasted button
// sends at the intervals the copied one had.
const QList<CopyList::Field<R>> &knxFields()
{
    // The list is built once; the order of its entries is the order of the strings in a copied
    // list.
    static const QList<CopyList::Field<R>> fields = {
        COPY_BUTTON_HEAD,
        COPY_INT(telegram.priority), COPY_INT(num),
        TELEGRAM_FIELDS(0), TELEGRAM_FIELDS(1), TELEGRAM_FIELDS(2),
        TELEGRAM_FIELDS(3), TELEGRAM_FIELDS(4), TELEGRAM_FIELDS(5),
        COPY_INT(telegram.list[0].period), COPY_INT(telegram.list[1].period), COPY_INT(telegram.list[2].period),
        COPY_INT(telegram.list[3].period), COPY_INT(telegram.list[4].period), COPY_INT(telegram.list[5].period),
    };
    return fields;
}

const QList<CopyList::Field<R>> &rs485Fields()
{
    // RS485 lists carry no telegrams, only the address, function, data and status.
    static const QList<CopyList::Field<R>> fields = {
        COPY_BUTTON_HEAD,
        COPY_TEXT(addr), COPY_TEXT(function), COPY_INT(data), COPY_INT(status),
    };
    return fields;
}

} // namespace

CustomUI::CustomUI(const Panel_S &panel)
    : NodeUI(panel, QStringLiteral("custom"))
{
    qCDebug(lcItems) << "customui::panel->panel_size" << panel.panel_size;

    // The panel's new record comes first, and the assignments below override its picture, place
    // and RS485 strings.
    m_parameter = RecordDefaults::newCustomize(panel);
    m_parameter.icon = PanelParameter::instance()->defaultCustomizeIcon();
    m_parameter.pos = QPointF(0, 0);
    m_parameter.addr = QLatin1String("");
    m_parameter.function = QLatin1String("");
    RecordDefaults::keepCustomTelegrams(m_parameter);
    mSetParam(m_parameter);
}

void CustomUI::mSetParam(Customize_S p)
{
    qCDebug(lcItems) << "void CustomUI::mSetParam(Customize_S stru)";
    qCDebug(lcItems) << "CustomUI::m_parameter.panel.panel_size" << m_parameter.panel.panel_size;
    RecordDefaults::keepCustomTelegrams(p);
    repairBasics(p.panel, p.name, RecordDefaults::newCustomize(p.panel).name, p.icon,
                 PanelParameter::instance()->defaultCustomizeIcon(), p.pos);
    CopyList::repair<R>(p, {COPY_REPAIR(telegram.priority, 0, 3, 3)});
    // Uses the item's panel type m_panel, not p.panel. A telegram with length 9 becomes 0 on a KNX
    // panel and stays 9 on RS485.
    if (BusFormat::isKnx(m_panel.panel_type)) {
        // The loop takes each telegram by reference, so the lengths change inside p itself.
        for (CustomTelegram &telegram : p.telegram.list) {
            if (telegram.length < 0 || telegram.length > 8)
                telegram.length = 0;
        }
    }
    m_parameter = p;
    showRecord(m_parameter.name, m_parameter.icon, m_parameter.pos);
}

QStringList CustomUI::toStringList() const
{
    return CopyList::write(m_parameter, BusFormat::isKnx(m_panel.panel_type) ? knxFields() : rs485Fields());
}

bool CustomUI::fromStringList(const QStringList &list)
{
    // Work starts on a copy, so fields the list does not name keep their values, and a failed read
    // leaves the item untouched.
    Customize_S record = m_parameter;
    RecordDefaults::keepCustomTelegrams(record);
    if (!readCopyList(record, knxFields(), rs485Fields(), list))
        return false;
    // The pasted icon is matched against this model's, with the catalogue default as the fallback.
    record.icon = modelPicture(record.icon, PanelParameter::instance()->defaultCustomizeIcon());
    mSetParam(record);
    return true;
}

void CustomUI::sEditWidShow()
{
    qCDebug(lcItems) << "custom set dialog" << m_parameter.name;
    CustomSetWid *dialog = CustomSetWid::open(m_parameter);
    connect(dialog, &CustomSetWid::eSaveSwitchParameter, this, &CustomUI::sEditSave);
    connect(dialog, &MySettingWidget::eNeedUpdate, this, &NodeUI::sNeedUpdate);
}

void CustomUI::sEditSave(Customize_S stru)
{
    m_parameter = stru;
    // The telegram count stays within the six telegrams that exist, whoever set it.
    RecordDefaults::keepCustomTelegrams(m_parameter);
    showRecord(m_parameter.name, m_parameter.icon, m_parameter.pos);
    finishSave();
}

void CustomUI::itemClickedUpdate()
{
    sEditSave(m_parameter);
}

void CustomUI::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    controlPress(event);
}

void CustomUI::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    controlRelease(event);
}

void CustomUI::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    QString tip = tr("type:customize") + QStringLiteral("<p>");
    if (!BusFormat::isKnx(m_panel.panel_type)) {
        tip += tr("Address:") + m_parameter.addr;
    } else {
        const QList<CustomTelegram> &telegrams = m_parameter.telegram.list;
        // value(0) gives a default telegram on an empty list, so the first address line is shown
        // in any case.
        tip += tr("telegram 1 addr.:") + telegrams.value(0).addr;
        for (int i = 1; i < telegrams.size(); ++i) {
            // Telegram i+1 is shown only when i < num. With num 3 the tooltip shows telegrams 1 to
            // 3; with num 0 or 1 it still shows telegram 1.
            if (i < m_parameter.num)
                tip += QStringLiteral("<p>") + tr("telegram %1 addr.:").arg(i + 1) + telegrams.at(i).addr;
        }
    }
    setToolTip(tip);
    NodeUI::hoverEnterEvent(event);
}

void CustomUI::keyPressEvent(QKeyEvent *event)
{
    controlKeyPress(event);
}
