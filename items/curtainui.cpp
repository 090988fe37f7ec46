/*
 * Builds and maintains the page item of a curtain. The constructor fills a record with the panel's
 * defaults and catalogue pictures. It then asks the installed factory for a sub-page that works on
 * that record through a pointer, and passes the sub-page's signals on. The constructor and paste
 * end in mSetParam, which repairs fields, refills empty button names and pictures, fits the placed
 * buttons to the panel and lets the sub-page re-read the record. The dialog's save takes the
 * record whole, derives the button pictures from the icon's file name and re-applies the curtain
 * type to the sub-page.
 */
#include "items/curtainui.h"

#include "dialogs/curtainsetwid.h"
#include "items/copylist.h"
#include "items/pagerequests.h"
#include "items/sharedpixmap.h"
#include "model/busformat.h"
#include "model/controlrules.h"
#include "model/panelparameter.h"
#include "model/recorddefaults.h"
#include "platform/logging.h"

#include <QFileInfo>
#include <QGraphicsScene>

#include <array>

namespace {

using R = Curtain_S;

// One factory is shared by all curtains and held in a function-local static, so it exists before
// any item is built. An empty function gives curtains no sub-page, because createSecondScene then
// returns null.
CurtainUI::SubPageFactory &subPageFactory()
{
    static CurtainUI::SubPageFactory factory;
    return factory;
}

// The x and y of one sub-page button, then its name and picture. It is used for the open, close,
// stop and back buttons in both lists.
#define NODE_FIELDS(node) \
    COPY_COORD(part.node.pos.rx()), COPY_COORD(part.node.pos.ry()), COPY_TEXT(part.node.name), COPY_TEXT(part.node.image)

// The slide addresses and the back button follow the fields the panel has always exchanged,
// so a pasted curtain carries its whole record.
const QList<CopyList::Field<R>> &knxFields()
{
    // The list is built once, on first use. The order of its entries is the order of the strings
    // in a copied list, so moving or inserting an entry changes what every pasted list means.
    static const QList<CopyList::Field<R>> fields = {
        COPY_BUTTON_HEAD_IN(base.),
        COPY_INT(base.priority),
        COPY_INT(base.length),
        COPY_TEXT(base.travel_addr),
        COPY_TEXT(base.stop_addr),
        COPY_INT(base.long_press),
        COPY_TEXT(part.name),
        COPY_INT(part.curtain_type),
        NODE_FIELDS(open),
        NODE_FIELDS(close),
        NODE_FIELDS(stop),
        COPY_TEXT(base.slide_addr1),
        COPY_TEXT(base.slide_addr2),
        COPY_TEXT(base.slide_addr3),
        COPY_TEXT(base.slide_addr4),
        NODE_FIELDS(back),
        COPY_INT(base.button_length),
    };
    return fields;
}

// On RS485 the device address, function, data and status replace the KNX objects. All four button
// nodes follow together after the part's name and type.
const QList<CopyList::Field<R>> &rs485Fields()
{
    static const QList<CopyList::Field<R>> fields = {
        COPY_BUTTON_HEAD_IN(base.),
        COPY_TEXT(base.addr), COPY_TEXT(base.function), COPY_INT(base.data), COPY_INT(base.status),
        COPY_TEXT(part.name), COPY_INT(part.curtain_type),
        NODE_FIELDS(open), NODE_FIELDS(close), NODE_FIELDS(stop), NODE_FIELDS(back),
    };
    return fields;
}

// Only empty values are filled, so a name or picture the record already holds is kept. A pasted
// node with no picture gets the catalogue one.
void fillNode(CurtainNode_S &node, const QString &name, const QString &image)
{
    if (node.name.isEmpty())
        node.name = name;
    if (node.image.isEmpty())
        node.image = image;
}

// The buttons of the sub-page that the installer places; the back button stands where the
// panel model has it.
std::array<CurtainNode_S *, 3> placedButtons(Curtain_S &record)
{
    // These are pointers into the record passed in, so callers change that record itself. They are
    // valid only while it lives.
    return {&record.part.open, &record.part.close, &record.part.stop};
}

} // namespace

// Replaces the shared factory. Curtains built afterwards use the new one; an item already built
// keeps the sub-page it has.
void CurtainUI::setSubPageFactory(SubPageFactory factory)
{
    subPageFactory() = std::move(factory);
}

CurtainUI::CurtainUI(const Panel_S &panel)
    : NodeUI(panel, QStringLiteral("curtain"))
{
    PanelParameter *catalogue = PanelParameter::instance();
    // The panel's new-curtain record comes first, and the assignments below override it.
    m_parameter = RecordDefaults::newCurtain(panel);
    m_parameter.base.icon = catalogue->defaultCurtainIcon();
    m_parameter.base.pos = QPointF(0, 0);
    m_parameter.base.travel_addr = QLatin1String("");
    m_parameter.base.stop_addr = QLatin1String("");
    // The RS485 data and status start defined; a curtain dropped from the palette takes its
    // own values (setPaletteDefaults).
    m_parameter.base.data = 0;
    m_parameter.base.status = 0;
    m_parameter.part.open.image = catalogue->defaultCurtainOpenIcon();
    m_parameter.part.close.image = catalogue->defaultCurtainCloseIcon();
    m_parameter.part.stop.image = catalogue->defaultCurtainStopIcon();
    m_parameter.part.back.image = catalogue->curtainBackImage();

    // The sub-page is built only after m_parameter is filled, so the pointer it gets leads to a
    // complete record. mSetParam then refreshes it with the repaired values.
    m_secondScene = createSecondScene();
    mSetParam(m_parameter);
    // The signals are connected only when the factory produced a sub-page.
    if (m_secondScene) {
        // The sub-page's requests travel on through the item to the page scene.
        connect(m_secondScene, &SubPage::eShowCurrentPage, this, &CurtainUI::eShowCurrentPage);
        connect(m_secondScene, &CurtainSubPage::ePartParameter, this, &CurtainUI::sPartParameter);
        connect(m_secondScene, &CurtainSubPage::ePressUI, this, &CurtainUI::ePressUI);
        connect(m_secondScene, &CurtainSubPage::eClearFocus, this, &CurtainUI::eClearFocus);
    }
}

CurtainUI::~CurtainUI()
{
    // The sub-page holds a pointer to the record, so it goes first.
    delete m_secondScene;
    m_secondScene = nullptr;
}

// A curtain dropped from the palette gets status 1 instead of the constructor's 0. Its data stays
// 0.
void CurtainUI::setPaletteDefaults()
{
    m_parameter.base.data = 0;
    m_parameter.base.status = 1;
}

// A double-click passes the sub-page scene to eShowSubPage. qOverload picks the ePressUI that
// carries an item, because NodeUI has an ePressUI without arguments.
void CurtainUI::connectPage(PageRequests *page)
{
    connect(this, &CurtainUI::eShowCurrentPage, page, &PageRequests::eShowCurrentPage);
    connect(this, &CurtainUI::eDoubleClick, page, &PageRequests::eShowSubPage);
    connect(this, qOverload<QGraphicsItem *>(&CurtainUI::ePressUI), page, &PageRequests::ePressFocusUI);
    connect(this, &CurtainUI::eClearFocus, page, &PageRequests::eClearFocus);
}

// Returns null when no factory is installed. Every user of m_secondScene in this file checks it
// for null first.
CurtainSubPage *CurtainUI::createSecondScene()
{
    const SubPageFactory &factory = subPageFactory();
    return factory ? factory(&m_parameter) : nullptr;
}

void CurtainUI::syncSecondScene(bool retype)
{
    if (!m_secondScene)
        return;
    // With retype, the type is applied before refreshNodes, so the re-read sees the button layout
    // of that type.
    if (retype)
        m_secondScene->setCurtainType(m_parameter.part.curtain_type);
    m_secondScene->refreshNodes();
}

void CurtainUI::mSetParam(Curtain_S p)
{
    qCDebug(lcItems) << "curtainui::m_parameter.panel.panel_size" << p.panel.panel_size;
    PanelParameter *catalogue = PanelParameter::instance();
    // A record made new for the incoming record's panel supplies the default names to fall back
    // on.
    const Curtain_S fresh = RecordDefaults::newCurtain(p.panel);
    repairBasics(p.panel, p.base.name, fresh.base.name, p.base.icon, catalogue->defaultCurtainIcon(), p.base.pos);
    CopyList::repair<R>(p,
                        {COPY_REPAIR(base.priority, 0, 3, 3), COPY_REPAIR(base.length, 0, 8, 0),
                         COPY_REPAIR(base.long_press, 0, 1, 0)});
    // Every button type the panel offers is kept, the slider with its own length.
    ControlRules::Curtain::settle(p);
    CopyList::makeNonNull(p.base.travel_addr);
    CopyList::makeNonNull(p.base.stop_addr);
    // The back button is not refilled here: the constructor and takeModelPictures set its picture.
    fillNode(p.part.open, fresh.part.open.name, catalogue->defaultCurtainOpenIcon());
    fillNode(p.part.close, fresh.part.close.name, catalogue->defaultCurtainCloseIcon());
    fillNode(p.part.stop, fresh.part.stop.name, catalogue->defaultCurtainStopIcon());
    // laidOutHere is true here. A list from another model was already fitted with false in
    // fromStringList, so such a record is fitted twice.
    fitButtonPlaces(p, true);
    // The record is assigned before setName, setImage and the sub-page refresh, which read
    // m_parameter and the record the sub-page points at.
    m_parameter = p;
    setName(m_parameter.base.name);
    setImage(m_parameter.base.icon);
    // The item is not moved here: every caller places it itself.
    syncSecondScene(false);
}

QStringList CurtainUI::toStringList() const
{
    // The item's own panel type m_panel picks the list, not the record's panel.
    return CopyList::write(m_parameter, BusFormat::isKnx(m_panel.panel_type) ? knxFields() : rs485Fields());
}

bool CurtainUI::fromStringList(const QStringList &list)
{
    qCDebug(lcItems) << "set curtain list" << list;
    // Work starts on a copy, so fields the list does not name keep their values, and a failed read
    // leaves the item untouched.
    Curtain_S record = m_parameter;
    if (!readCopyList(record, knxFields(), rs485Fields(), list))
        return false;
    // The order is pictures first, then the places for a list from another model, then mSetParam's
    // repair with its own fit.
    takeModelPictures(record);
    if (isCopiedOnOtherModel(list))
        fitButtonPlaces(record, false);
    mSetParam(record);
    return true;
}

void CurtainUI::takeModelPictures(Curtain_S &record)
{
    // Before the places are fitted, which measure the buttons by their pictures.
    const PanelParameter *catalogue = PanelParameter::instance();
    CurtainPart_S &part = record.part;
    // Each picture is matched against this model's, with the catalogue default as the fallback.
    record.base.icon = modelPicture(record.base.icon, catalogue->defaultCurtainIcon());
    part.open.image = modelPicture(part.open.image, catalogue->defaultCurtainOpenIcon());
    part.close.image = modelPicture(part.close.image, catalogue->defaultCurtainCloseIcon());
    part.stop.image = modelPicture(part.stop.image, catalogue->defaultCurtainStopIcon());
    part.back.image = modelPicture(part.back.image, catalogue->curtainBackImage());
}

void CurtainUI::fitButtonPlaces(Curtain_S &record, bool laidOutHere)
{
    // No place: the sub-page puts the button where a new curtain of the panel has it. A button
    // half off the page could not be dragged back, one beyond it not even be seen.
    for (CurtainNode_S *node : placedButtons(record))
        fitPlace(node->pos, SharedPixmap::size(node->image), record.panel.panel_size, QPointF(), laidOutHere);
}

void CurtainUI::sEditWidShow()
{
    qCDebug(lcItems) << "CurtainUI edit show" << m_parameter.part.curtain_type;
    // The item changes only when the dialog's save signal reaches sEditSave.
    CurtainSetWid *dialog = CurtainSetWid::open(m_parameter);
    connect(dialog, &CurtainSetWid::eSaveSwitchParameter, this, &CurtainUI::sEditSave);
    connect(dialog, &MySettingWidget::eNeedUpdate, this, &NodeUI::sNeedUpdate);
}

void CurtainUI::sEditSave(Curtain_S stru)
{
    qCDebug(lcItems) << "edit save" << stru.base.length << stru.base.travel_addr << stru.base.pos;
    // The record is taken whole, without mSetParam's repairs or refilling.
    m_parameter = stru;
    showRecord(m_parameter.base.name, m_parameter.base.icon, m_parameter.base.pos);
    refreshPos();
    // The button images belong to the icon: F/0.png gives F/o_0.png, F/c_0.png, F/s_0.png.
    const QFileInfo icon(m_parameter.base.icon);
    const QString folder = icon.absolutePath();
    m_parameter.part.open.image = folder + QStringLiteral("/o_") + icon.fileName();
    m_parameter.part.close.image = folder + QStringLiteral("/c_") + icon.fileName();
    m_parameter.part.stop.image = folder + QStringLiteral("/s_") + icon.fileName();
    // Runs after the new pictures are in the record, with retype, so the sub-page re-applies the
    // curtain type before it re-reads.
    syncSecondScene(true);
    // This is NodeUI's argument-free signal, not this class's ePressUI(QGraphicsItem*).
    emit NodeUI::ePressUI();
    emit eChange();
}

void CurtainUI::sPartParameter(CurtainPart_S stru)
{
    qCDebug(lcItems) << "spartParameter";
    // Takes the sub-page's edited part into the record without repair and without a change signal.
    m_parameter.part = stru;
}

void CurtainUI::itemClickedUpdate()
{
    // Re-saves the current record, which derives the button pictures from the icon again and
    // re-applies the type.
    sEditSave(m_parameter);
}

void CurtainUI::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    controlPress(event);
}

void CurtainUI::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // The flag is read and cleared by the next release.
    m_doubleClicked = true;
    NodeUI::mouseDoubleClickEvent(event);
}

void CurtainUI::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_doubleClicked) {
        // The release that ends a double-click opens the sub-page and is no move.
        m_doubleClicked = false;
        // eDoubleClick is emitted only when a sub-page exists.
        if (m_secondScene)
            emit eDoubleClick(m_secondScene);
        NodeUI::mouseReleaseEvent(event);
        return;
    }
    // Any other release goes through the shared control handling.
    controlRelease(event);
}

void CurtainUI::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    QString tip = tr("type:curtain") + QStringLiteral("<p>");
    // The tooltip uses the record's panel type, where copy uses m_panel.
    if (!BusFormat::isKnx(m_parameter.panel.panel_type))
        tip += tr("Address:") + m_parameter.base.addr;
    else
        tip += tr("travel addr.:") + m_parameter.base.travel_addr + QStringLiteral("<p>") + tr("stop addr.:")
               + m_parameter.base.stop_addr;
    setToolTip(tip);
    NodeUI::hoverEnterEvent(event);
}

void CurtainUI::keyPressEvent(QKeyEvent *event)
{
    controlKeyPress(event);
}
