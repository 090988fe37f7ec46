/*
 * Implements the background-music page item. It keeps a Background_Music record and the last
 * record a save accepted, and copies the record to and from clipboard string lists through one of
 * two field tables, chosen by the panel's bus family. The settings dialog sends its save through
 * the send-value check. At construction the item asks an installed factory for the music list
 * sub-page, which it then owns. A double-click while the pointer rests on hover region 0 asks the
 * page editor to show that sub-page. Hover regions are fixed rectangles for two panel sizes, and
 * each region's tooltip shows the addresses or states of its key.
 */
#include "items/bgmusicui.h"

#include "climate/bgmusicsettingdialog.h"
#include "items/copylist.h"
#include "items/pagerequests.h"
#include "model/busformat.h"
#include "model/optiontexts.h"
#include "model/panelparameter.h"
#include "model/recorddefaults.h"
#include "model/sendvaluerules.h"
#include "platform/logging.h"

#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QPainter>

namespace {

using R = Background_Music;

// Kept as a function-local static so it exists on first use regardless of static initialisation
// order; it stays empty until setSubPageFactory installs one.
BgMusicUI::SubPageFactory &subPageFactory()
{
    static BgMusicUI::SubPageFactory factory;
    return factory;
}

// Both tables begin with this head, so element 0 of a list is the panel type whichever bus family
// wrote it.
#define HEAD_FIELDS COPY_INT(panel.panel_type), COPY_TEXT(name), COPY_COORD(pos.rx()), COPY_COORD(pos.ry())

// Eleven fields of one KNX choice object: the two addresses, the setting value, then four set
// values and four status values.
#define CHOICE_FIELDS(object)                                                                               \
    COPY_TEXT(object.set_addr), COPY_TEXT(object.status_addr), COPY_INT(object.setting_value),              \
        COPY_INT(object.set_value[0]), COPY_INT(object.set_value[1]), COPY_INT(object.set_value[2]),        \
        COPY_INT(object.set_value[3]), COPY_INT(object.status_value[0]), COPY_INT(object.status_value[1]),  \
        COPY_INT(object.status_value[2]), COPY_INT(object.status_value[3])

// The KNX order: the head, the mode and music-format choices, then the play-stop, power,
// previous/next and volume objects. fromStringList reads in this same order, so reordering rows
// breaks reading of lists written before.
const QList<CopyList::Field<R>> &knxFields()
{
    static const QList<CopyList::Field<R>> fields = {
        HEAD_FIELDS,
        CHOICE_FIELDS(mode_obj), CHOICE_FIELDS(music_format_obj),
        COPY_TEXT(playstop.set_addr), COPY_TEXT(playstop.status_addr), COPY_INT(playstop.setting_value),
        COPY_INT(power.setting_value), COPY_TEXT(power.set_addr), COPY_TEXT(power.status_addr),
        COPY_INT(prenext.obj_prenext_setting_value), COPY_TEXT(prenext.obj_set_prenext_addr),
        COPY_INT(volume_obj.obj_volum_setting_value), COPY_TEXT(volume_obj.obj_set_volum_addr),
        COPY_TEXT(volume_obj.obj_status_volum_addr), COPY_INT(volume_obj.volum_init), COPY_INT(volume_obj.volum_type),
    };
    return fields;
}

// The RS485 order: the head, the five state numbers, then the six RS485 addresses.
const QList<CopyList::Field<R>> &rs485Fields()
{
    static const QList<CopyList::Field<R>> fields = {
        HEAD_FIELDS,
        COPY_INT(isOpen), COPY_INT(isPlay), COPY_INT(mode), COPY_INT(voice_source), COPY_INT(volume),
        COPY_TEXT(rs485_addr.mode_addr), COPY_TEXT(rs485_addr.music_former_next_addr),
        COPY_TEXT(rs485_addr.open_close_addr), COPY_TEXT(rs485_addr.play_stop_addr),
        COPY_TEXT(rs485_addr.source_addr), COPY_TEXT(rs485_addr.volume_addr),
    };
    return fields;
}

} // namespace

// Only items built afterwards use the new factory, because each item asks for its sub-page once,
// in its constructor.
void BgMusicUI::setSubPageFactory(SubPageFactory factory)
{
    subPageFactory() = std::move(factory);
}

// The first kind whose name before the first '/' is "bgMusic" decides. For example, "bgMusic/list"
// with has_items 2 gives true. A panel model with no such kind gives false.
bool BgMusicUI::panelHasListPage()
{
    const ControlUiSetting setting = PanelParameter::instance()->controlUiSetting();
    for (const ControlKindSetting &kind : setting.kinds) {
        if (kind.name.section(QLatin1Char('/'), 0, 0) == QLatin1String("bgMusic"))
            return kind.has_items != 0;
    }
    return false;
}

// The default record, placed at 0,0, is also marked as saved, so a refused first save has a record
// to return to.
BgMusicUI::BgMusicUI(const Panel_S &panel)
    : NodeUI(panel, QStringLiteral("bgmusic"))
{
    m_parameter = RecordDefaults::newBackgroundMusic(panel);
    m_parameter.pos = QPointF(0, 0);
    m_savedParameter = m_parameter;

    // This must follow the assignment of m_parameter, because the factory builds the sub-page from
    // the record. The connection relays the sub-page's request through this item's own signal,
    // which connectPage ties to the page.
    m_secondScene = createSecondScene();
    if (m_secondScene)
        connect(m_secondScene, &SubPage::eShowCurrentPage, this, &BgMusicUI::eShowCurrentPage);
    setImage(PanelParameter::instance()->defaultBgMusicIcon());
}

BgMusicUI::~BgMusicUI()
{
    // The item owns its sub-page; a view that shows it watches it with a guarded pointer.
    delete m_secondScene;
}

// Both requests go to the page editor: back to the current page, and showing the scene that
// DoubleClickListUI carries.
void BgMusicUI::connectPage(PageRequests *page)
{
    connect(this, &BgMusicUI::eShowCurrentPage, page, &PageRequests::eShowCurrentPage);
    connect(this, &BgMusicUI::DoubleClickListUI, page, &PageRequests::eShowSubPage);
}

SubPage *BgMusicUI::createSecondScene()
{
    const SubPageFactory &factory = subPageFactory();
    // Without a factory, or when the panel model's music kind has no sub-items, there is no
    // sub-page; secondScene then returns null and a double-click only reaches the base handler.
    if (!factory || !panelHasListPage())
        return nullptr;
    return factory(m_parameter);
}

QSize BgMusicUI::defaultSize() const
{
    return PanelParameter::instance()->bgMusicSize();
}

// The bounds follow the picture's size, not defaultSize.
QRectF BgMusicUI::boundingRect() const
{
    return QRectF(QPointF(0, 0), pictureSize());
}

// A loaded record also becomes the saved one, and the item moves to the position it stores.
void BgMusicUI::mSetParam(const Background_Music &record)
{
    m_parameter = record;
    m_savedParameter = record;
    setPos(m_parameter.pos);
}

QStringList BgMusicUI::toStringList() const
{
    // The table is chosen by the item's own panel type, not by the type stored in the record.
    return CopyList::write(m_parameter, BusFormat::isKnx(m_panel.panel_type) ? knxFields() : rs485Fields());
}

// readCopyList gets both tables and chooses between them; only a successful read replaces the
// saved record.
bool BgMusicUI::fromStringList(const QStringList &list)
{
    if (!readCopyList(m_parameter, knxFields(), rs485Fields(), list))
        return false;
    m_savedParameter = m_parameter;
    return true;
}

bool BgMusicUI::checkSendData(const Background_Music &record, QWidget *parent)
{
    return SendValueRules::checkBgMusic(record, parent);
}

void BgMusicUI::sEditWidShow()
{
    qCDebug(lcItems) << "background music set dialog";
    // The dialog opens on the item's panel and current record; its save signal arrives at
    // sEditSave.
    BgMusicSettingDialog *dialog = BgMusicSettingDialog::open(m_panel, m_parameter);
    connect(dialog, &BgMusicSettingDialog::eSaveSwitchParameter, this, &BgMusicUI::sEditSave);
    connect(dialog, &MySettingWidget::eNeedUpdate, this, &NodeUI::sNeedUpdate);
}

void BgMusicUI::sEditSave(Background_Music stru)
{
    // The check runs with no parent widget. finishCheckedSave gets the current record, the saved
    // record, the new record and the check's result.
    finishCheckedSave(m_parameter, m_savedParameter, stru, checkSendData(stru));
}

void BgMusicUI::itemClickedUpdate()
{
    // A click saves the current record again, so it passes the same send-value check as a dialog
    // save.
    sEditSave(m_parameter);
}

void BgMusicUI::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    controlPress(event);
}

void BgMusicUI::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // The release is handled as for full-page controls, given the place the panel model assigns to
    // background music.
    fullPageRelease(event, PanelParameter::instance()->bgMusicPos());
}

void BgMusicUI::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // Only a double-click on the list key with an existing sub-page emits the request; the base
    // handler runs in every case.
    if (m_listKeyHovered && m_secondScene)
        emit DoubleClickListUI(m_secondScene);
    NodeUI::mouseDoubleClickEvent(event);
}

// Region rectangles are in panel pixels and include both corners, so corners(12, 0, 58, 46) is 47
// by 47. Index 0 is the list key, 1 power, 2 and 3 previous and next, 4 play-stop, and 5 and 6
// volume.
QList<HoverRegion> BgMusicUI::regions(const QSize &panelSize)
{
    auto corners = [](int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); };
    static const QList<HoverRegion> small = {
        {0, corners(12, 0, 58, 46)},     {1, corners(262, 0, 308, 46)},  {2, corners(52, 64, 98, 111)},
        {3, corners(221, 64, 267, 110)}, {4, corners(125, 43, 194, 111)}, {5, corners(96, 128, 142, 174)},
        {6, corners(177, 128, 223, 174)},
    };
    static const QList<HoverRegion> tall = {
        {0, corners(123, 0, 202, 79)},    {1, corners(277, 0, 356, 79)},    {2, corners(34, 161, 113, 240)},
        {3, corners(366, 161, 445, 240)}, {4, corners(174, 136, 305, 265)}, {5, corners(123, 322, 202, 401)},
        {6, corners(277, 322, 356, 401)},
    };
    // Only an exact size matches; any other panel size gets no regions, so no hover outlines or
    // tooltips.
    if (panelSize == QSize(320, 240))
        return small;
    if (panelSize == QSize(480, 800))
        return tall;
    return {};
}

// As the dialog and the property tree name them; a value of no choice shows the first.
QString BgMusicUI::playModeText(int mode)
{
    const QStringList modes = OptionTexts::texts(OptionTexts::MusicMode);
    return modes.value(mode, modes.first());
}

QString BgMusicUI::audioSourceText(int source)
{
    const QStringList sources = OptionTexts::texts(OptionTexts::MusicSource);
    return sources.value(source, sources.first());
}

QString BgMusicUI::regionToolTip(int index) const
{
    const Background_Music &r = m_parameter;
    // On KNX, keys 2 and 3 share one previous/next address, and keys 5 and 6 share the volume set
    // and status addresses.
    if (BusFormat::isKnx(r.panel.panel_type)) {
        switch (index) {
        case 0:
            return tr("List key:\nmode status set addr:%1\nmode feedback status addr:%2\nmusic source status set "
                      "addr:%3\nmusic source feedback status addr:%4")
                .arg(r.mode_obj.set_addr, r.mode_obj.status_addr, r.music_format_obj.set_addr,
                     r.music_format_obj.status_addr);
        case 1:
            return tr("power setting:\nstatus set addr:%1\nfeedback status addr:%2")
                .arg(r.power.set_addr, r.power.status_addr);
        case 2:
        case 3:
            return tr("previous/next track setting:\nstatus set addr:%1").arg(r.prenext.obj_set_prenext_addr);
        case 4:
            return tr("play-stop setting:\nstatus set addr:%1\nfeedback status addr:%2")
                .arg(r.playstop.set_addr, r.playstop.status_addr);
        case 5:
        case 6:
            return tr("volume setting:\nstatus set addr:%1\nfeedback status addr:%2")
                .arg(r.volume_obj.obj_set_volum_addr, r.volume_obj.obj_status_volum_addr);
        default:
            return QString();
        }
    }
    // On RS485, key 0 shows the mode and source as texts, keys 1 and 4 pick their text by whether
    // isOpen or isPlay is zero, and the other keys show only their name.
    switch (index) {
    case 0:
        return tr("List key\nPlay mode:%1\nAudio source:%2\nPlay mode addr:%3\nAudio source addr:%4")
            .arg(playModeText(r.mode), audioSourceText(r.voice_source), r.rs485_addr.mode_addr,
                 r.rs485_addr.source_addr);
    case 1:
        return r.isOpen == 0 ? tr("Status:close\nAddr:%1").arg(r.rs485_addr.open_close_addr)
                             : tr("Status:open\nAddr:%1").arg(r.rs485_addr.open_close_addr);
    case 2: return tr("Previous track");
    case 3: return tr("Next track");
    case 4:
        return r.isPlay == 0 ? tr("Play status:stop\nAddr:%1").arg(r.rs485_addr.play_stop_addr)
                             : tr("Play status:play\nAddr:%1").arg(r.rs485_addr.play_stop_addr);
    case 5: return tr("Volume down");
    case 6: return tr("Volume up");
    default: return QString();
    }
}

void BgMusicUI::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    // Regions come from the panel's size, not from the item's.
    const QList<HoverRegion> keys = regions(m_panel.panel_size);
    trackHover(event->pos(), keys);
    // With no regions the flag keeps its last value. Otherwise it is true only while the hover
    // state left in m_paint_area says the pointer is inside region 0.
    if (!keys.isEmpty())
        m_listKeyHovered = m_paint_area.is_in_rect && m_paint_area.show_id == 0;
}

void BgMusicUI::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    leaveHover();
    NodeUI::hoverLeaveEvent(event);
}

void BgMusicUI::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // The picture is drawn first; paintHover then draws over it, taking each region's tooltip
    // through the callback by index.
    paintPicture(painter);
    painter->setRenderHint(QPainter::Antialiasing);
    paintHover(painter, regions(m_panel.panel_size), tr("Background Music"),
               [this](int index) { return regionToolTip(index); });
}
