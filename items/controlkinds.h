#pragma once

// The table of control kinds: one row a kind, and the lookups over it. Dropping from the
// palette, pasting, collecting a project's pages, rebuilding them and showing a control's
// property rows find a kind here instead of switching over it. A kind's behaviour stays in
// its own class; a row holds only what the kinds differ in as data, the kind's factory and
// the lists its records travel in and the address forms its controls show. Adding a kind is
// one row here plus the kind's own files: its item class, its number in items/itemtype.h, its
// record lists in model/projectrecords.h, its address forms in addresses/addressforms.h (one
// for each bus family it is offered on; without one an address dropped on the control sets
// nothing) and its rows in the property tree, which ViewTree::showRecord finds by the
// record's type.

#include "addresses/addressforms.h"
#include "items/aircondictionui.h"
#include "items/airmeterui.h"
#include "items/bgmusicui.h"
#include "items/curtainui.h"
#include "items/customui.h"
#include "items/dimmingui.h"
#include "items/rgbui.h"
#include "items/sceneui.h"
#include "items/switchui.h"
#include "items/thermostatui.h"
#include "model/busformat.h"
#include "model/panelparameter.h"
#include "model/projectrecords.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <cstddef>
#include <tuple>
#include <type_traits>

// What a kind differs in from the others.
struct ControlKind
{
    // The item's type(); a copied control's list begins with it.
    int type;
    // The kind's key in the panel catalogue (the first word of its name there), by which the
    // palette finds the kind of a catalogue entry.
    const char *catalogueKey;
    // The palette's group and kind texts as a drop carries them, compared translated in the
    // GraphicsScene context. A group matched by word is recognised by containing its text.
    const char *group;
    const char *label;
    bool groupByWord;
    // Full-page kinds: their place on the page, from the panel model; null for the kinds that
    // share a page in the layout grid.
    QPointF (PanelParameter::*fixedPos)() const;
    // Where x stands in a copied list once the type number is removed; y follows it.
    int copyPosIndex;
    // The icon a drop gives the page on the RS485 quick-navigation page; null for none.
    const char *catalogueIcon;
    // Whether the RS485 panel database has a table for the kind. A kind without one would be
    // lost on save, so an RS485 page never takes it.
    bool storedOnRs485;
    NodeUI *(*create)(const Panel_S &panel);

    // A full-page kind stands alone on its page, at the place the panel model gives it.
    bool fillsPage() const { return fixedPos != nullptr; }
    // Whether a page of the panel type may hold the kind: its panel database must store it.
    bool storedFor(int panelType) const { return storedOnRs485 || !BusFormat::isRs485(panelType); }
    // The palette texts in the language of this run.
    QString translatedGroup() const;
    QString translatedLabel() const;
};

// A row of the table: the kind with its item class, its record's lists, in the project
// (Page_S) and in the records of one page handed to a page scene (PageItemLists), and its
// address forms.
template <class Item>
struct ControlKindRow : ControlKind
{
    using ItemClass = Item;
    using Record = decltype(Item::m_parameter);
    using AddressForm = AddrSlotWidget *(*)(Item *control, QWidget *parent);

    QList<PageEntry<Record>> Page_S::*pageList;
    QList<Record> PageItemLists::*pageItems;
    // The object list an address selection dialog shows when an address is dropped on a
    // control of the kind, on a KNX page and on an RS485 page; null where the kind is not
    // offered.
    AddressForm knxAddresses;
    AddressForm rs485Addresses;
};

namespace ControlKinds {

template <class Item>
NodeUI *createItem(const Panel_S &panel)
{
    return new Item(panel);
}

template <class Item>
ControlKindRow<Item> row(const char *catalogueKey, const char *group, const char *label, bool groupByWord,
                         QPointF (PanelParameter::*fixedPos)() const, int copyPosIndex,
                         const char *catalogueIcon, bool storedOnRs485,
                         QList<PageEntry<decltype(Item::m_parameter)>> Page_S::*pageList,
                         QList<decltype(Item::m_parameter)> PageItemLists::*pageItems,
                         typename ControlKindRow<Item>::AddressForm knxAddresses,
                         typename ControlKindRow<Item>::AddressForm rs485Addresses)
{
    return {{Item::Type, catalogueKey, group, label, groupByWord, fixedPos, copyPosIndex, catalogueIcon, storedOnRs485,
             &createItem<Item>},
            pageList, pageItems, knxAddresses, rs485Addresses};
}

constexpr bool ByText = false;
constexpr bool ByWord = true;
constexpr bool BothFamilies = true;
constexpr bool KnxOnly = false;
constexpr QPointF (PanelParameter::*InGrid)() const = nullptr;
constexpr std::nullptr_t NotOnRs485 = nullptr;

// The table, in the kind order of Page_S (the order a page is rebuilt in). The RGB kind's
// copied list carries the panel size before its name and place, hence its later x.
inline const auto &table()
{
    // clang-format off
    static const auto rows = std::make_tuple(
        row<SwitchUI>("switch", QT_TRANSLATE_NOOP("GraphicsScene", "switch function"), QT_TRANSLATE_NOOP("GraphicsScene", "switch"),
                      ByText, InGrid, 3, nullptr, BothFamilies, &Page_S::switch_l, &PageItemLists::switchList,
                      AddressForms::knxSwitch, AddressForms::rs485Switch),
        row<DimmingUI>("dimming", QT_TRANSLATE_NOOP("GraphicsScene", "dimming function"), QT_TRANSLATE_NOOP("GraphicsScene", "dimming"),
                       ByText, InGrid, 3, nullptr, BothFamilies, &Page_S::dimming_l, &PageItemLists::dimmingList,
                       AddressForms::knxDimming, AddressForms::rs485Dimming),
        row<CurtainUI>("curtain", QT_TRANSLATE_NOOP("GraphicsScene", "curtain function"), QT_TRANSLATE_NOOP("GraphicsScene", "curtain"),
                       ByText, InGrid, 3, nullptr, BothFamilies, &Page_S::curtain_l, &PageItemLists::curtainList,
                       AddressForms::knxCurtain, AddressForms::rs485Curtain),
        row<SceneUI>("scene", QT_TRANSLATE_NOOP("GraphicsScene", "scene function"), QT_TRANSLATE_NOOP("GraphicsScene", "scene"),
                     ByText, InGrid, 3, nullptr, BothFamilies, &Page_S::scene_l, &PageItemLists::sceneList,
                     AddressForms::knxScene, AddressForms::rs485Scene),
        row<CustomUI>("customize", QT_TRANSLATE_NOOP("GraphicsScene", "customize function"), QT_TRANSLATE_NOOP("GraphicsScene", "customize"),
                      ByText, InGrid, 3, nullptr, BothFamilies, &Page_S::custom_l, &PageItemLists::customList,
                      AddressForms::knxCustom, AddressForms::rs485Custom),
        row<ThermostatUI>("HVAC", QT_TRANSLATE_NOOP("GraphicsScene", "HVAC function"), QT_TRANSLATE_NOOP("GraphicsScene", "HVAC"),
                          ByText, &PanelParameter::hvacPos, 3, nullptr, KnxOnly, &Page_S::thermostat_l, &PageItemLists::thermostatList,
                          AddressForms::knxThermostat, NotOnRs485),
        row<AirCondictionUI>("aircondiction", QT_TRANSLATE_NOOP("GraphicsScene", "air condition function"), QT_TRANSLATE_NOOP("GraphicsScene", "air condition"),
                             ByText, &PanelParameter::airConditionPos, 2, "3", BothFamilies, &Page_S::aircondiction_l, &PageItemLists::aircondictionList,
                             AddressForms::knxAirCondition, AddressForms::rs485AirCondition),
        row<BgMusicUI>("bgMusic", QT_TRANSLATE_NOOP("GraphicsScene", "background music"), QT_TRANSLATE_NOOP("GraphicsScene", "background music"),
                       ByWord, &PanelParameter::bgMusicPos, 2, "7", BothFamilies, &Page_S::bgmusic_l, &PageItemLists::bgmusicList,
                       AddressForms::knxBgMusic, AddressForms::rs485BgMusic),
        row<AirMeterUi>("airMeter", QT_TRANSLATE_NOOP("GraphicsScene", "air meter function"), QT_TRANSLATE_NOOP("GraphicsScene", "air meter"),
                        ByText, &PanelParameter::airMeterPos, 2, nullptr, KnxOnly, &Page_S::airmeter_l, &PageItemLists::airmeterList,
                        AddressForms::knxAirMeter, NotOnRs485),
        row<RgbUI>("RGB", QT_TRANSLATE_NOOP("GraphicsScene", "RGB function"), QT_TRANSLATE_NOOP("GraphicsScene", "RGB"),
                   ByText, &PanelParameter::rgbPos, 4, nullptr, KnxOnly, &Page_S::rgb_l, &PageItemLists::rgbList,
                   AddressForms::knxRgb, NotOnRs485));
    // clang-format on
    return rows;
}

// Calls f with every row, in table order.
template <class F>
void forEach(F &&f)
{
    std::apply([&f](const auto &...rows) { (f(rows), ...); }, table());
}

// Calls f with the item as its kind's class and with the kind's row; false, and no call, for
// an item of no kind.
template <class F>
bool visit(QGraphicsItem *item, F &&f)
{
    bool found = false;
    forEach([&](const auto &kind) {
        using Item = typename std::decay_t<decltype(kind)>::ItemClass;
        if (!found && item && item->type() == Item::Type) {
            found = true;
            f(static_cast<Item *>(item), kind);
        }
    });
    return found;
}

// Every kind, in table order.
const QList<const ControlKind *> &all();
// The kind of a type number; null for a number of no kind.
const ControlKind *ofType(int type);
// The kind a palette drop's group text names; null for none.
const ControlKind *ofPaletteGroup(const QString &group);
// The kind of a panel catalogue entry, by the key its name starts with; null for none.
const ControlKind *ofCatalogueName(const QString &catalogueName);
bool fillsPage(int type);

// Where a kind's record keeps its page position; the curtain keeps it in its base part.
template <class Record>
QPointF recordPos(const Record &record)
{
    return record.pos;
}
inline QPointF recordPos(const Curtain_S &record)
{
    return record.base.pos;
}

} // namespace ControlKinds
