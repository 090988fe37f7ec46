/*
 * Checks, kind by kind and for each bus family, the rows the property tree builds for a control:
 * the full outline, rows hidden or shown by the record's state, single value texts, child counts,
 * the editors offered and the group addresses the tree signals. Each test builds a ProbeTree and
 * an item for the same panel type, lets a Setup callable write the item's record, then calls
 * sViewUI and reads the tree back through the fixture's row, shown and outline helpers. Panel type
 * 3 is the one the row tags call KNX and 53 the one they call RS485. Data functions only build
 * tables; QTest runs each matching test once per table row, after initTestCase has loaded the
 * shipped catalogue.
 */
#include "kinditems.h"
#include "treefixture.h"
#include "items/controlkinds.h"
#include "model/fieldranges.h"
#include "scene/curtainopen.h"
#include "scene/curtainstop.h"
#include "tree/treewidgetitem.h"

#include <QSignalSpy>
#include <QTranslator>
#include <QTreeWidgetItemIterator>
#include <QtTest>

using namespace KindItems;
using namespace TreeFixture;

// The rows the property tree shows for each kind and bus family: labels, order, values,
// which rows edit in place, the rows hidden by the record's state, and the addresses the
// tree reports to the project's address list.
class tst_ViewTreeRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // QTest pairs each slot with the slot of the same name plus _data, runs that one first to
    // build a table, then runs the test once per table row, and QFETCH reads each column by its
    // name and type.
    void rowsOfEachKind_data();
    void rowsOfEachKind();
    void thermostatHidesWhatItsSystemDoesNotUse_data();
    void thermostatHidesWhatItsSystemDoesNotUse();
    void curtainRowsFollowTheButtonType_data();
    void curtainRowsFollowTheButtonType();
    void valueTexts_data();
    void valueTexts();
    void rowCounts_data();
    void rowCounts();
    void typeAboveNinetyNineGetsTheRs485Rows();
    void curtainButtonShowsItsNodeReadOnly();
    void reportedAddresses_data();
    void reportedAddresses();
    void nullItemEmptiesTreeAndReportsNothing();
    void everyValueBesideALengthFollowsIt_data();
    void everyValueBesideALengthFollowsIt();
    void tenthsShowTheLanguagesDecimalSign();
};

namespace {

// Finds a row by labels joined with '/' and gives null both when no row has that path and when the
// row exists but is hidden, so one call serves for "must be shown" and "must not be shown".
// Because the path is split on every '/', a label that itself holds one, such as "Cooling/Heating
// state", can't be reached through here.
QTreeWidgetItem *shownRow(const QTreeWidget &tree, const QString &path)
{
    QTreeWidgetItem *found = row(tree, path.split(QLatin1Char('/')));
    return found && shown(found) ? found : nullptr;
}

// A row's labels from the top, joined by "/".
QString pathOf(const QTreeWidgetItem *row)
{
    QStringList labels;
    // Walks up through parent(), which is null above a top-level row, prepending each label so the
    // result reads from the top; for labels without '/' this is the same string shownRow splits.
    for (; row; row = row->parent())
        labels.prepend(row->text(0));
    return labels.join(QLatin1Char('/'));
}

// A row counts as a length row by its editor alone: a choice editor whose first choice is the text
// "1 Bit", whatever the row's label says. QList::value gives an empty string when the list is
// empty, so a choice editor with no choices is simply not a length row.
bool isLengthRow(const TreeWidgetItem *row)
{
    return row->editor().kind == RowEditor::Choice && row->editor().choices.value(0) == QLatin1String("1 Bit");
}

} // namespace

void tst_ViewTreeRows::initTestCase()
{
    // Runs once before any test function; every tree in this file is built from the catalogue
    // loaded here, so this has to come before the first ProbeTree is made.
    useShippedCatalogue();
}

// Each row pairs a control type and a panel type with the whole expected outline, one string per
// tree row, indented two spaces per level and written "label = value" where the row has a value. A
// table fixes labels, order and default values at once, so adding, renaming or moving a row in the
// tree breaks exactly the kinds that show it.
void tst_ViewTreeRows::rowsOfEachKind_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("panelType");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("switch knx") << int(SwitchUI::Type) << 3 << QStringList {
        QStringLiteral("name = Switch *"),
        QStringLiteral("coordinates"),
        QStringLiteral("  x = 0"),
        QStringLiteral("  y = 0"),
        QStringLiteral("telegram setting"),
        QStringLiteral("  length = 1 Bit *"),
        QStringLiteral("  priority = Low *"),
        QStringLiteral("  switch addr. *"),
        QStringLiteral("  status addr. *"),
    };
    // Unlike the switch, which has one length for both its addresses, dimming shows a length row
    // beside each of its three addresses, and the interval time row in that group is a number in
    // tenths of a second by its label.
    QTest::newRow("dimming knx") << int(DimmingUI::Type) << 3 << QStringList {
        QStringLiteral("name = Dimming *"),
        QStringLiteral("coordinates"),
        QStringLiteral("  x = 0"),
        QStringLiteral("  y = 0"),
        QStringLiteral("telegram setting"),
        QStringLiteral("  priority = Low"),
        QStringLiteral("  switch addr. *"),
        QStringLiteral("  switch length = 1 Bit *"),
        QStringLiteral("  dimming addr. *"),
        QStringLiteral("  dimming length = 1 Byte"),
        QStringLiteral("  status addr. *"),
        QStringLiteral("  status length = 1 Byte"),
        QStringLiteral("  interval time(*0.1s) = 2 *"),
    };
    QTest::newRow("curtain knx") << int(CurtainUI::Type) << 3 << QStringList {
        QStringLiteral("name = Curtain *"),
        QStringLiteral("coordinates"),
        QStringLiteral("  x = 0"),
        QStringLiteral("  y = 0"),
        QStringLiteral("telegram setting"),
        QStringLiteral("  length = 1 Bit *"),
        QStringLiteral("  priority = Low"),
        QStringLiteral("  travel addr. *"),
        QStringLiteral("  stop(adjust) addr. *"),
        QStringLiteral("  long press function = disable *"),
        QStringLiteral("  button type = 3 buttons *"),
    };
    QTest::newRow("scene knx") << int(SceneUI::Type) << 3 << QStringList {
        QStringLiteral("name = Scene *"),
        QStringLiteral("coordinates"),
        QStringLiteral("  x = 0"),
        QStringLiteral("  y = 0"),
        QStringLiteral("telegram setting"),
        QStringLiteral("  length = 1 Byte *"),
        QStringLiteral("  priority = Low"),
        QStringLiteral("  group address *"),
        QStringLiteral("  value = 0 *"),
        QStringLiteral("  save scene = disable *"),
    };
    // The test below sets num to 2 before showing a custom item, which is why exactly two telegram
    // groups appear, each with its own address, length and value.
    QTest::newRow("custom knx") << int(CustomUI::Type) << 3 << QStringList {
        QStringLiteral("name = Customize *"),
        QStringLiteral("coordinates"),
        QStringLiteral("  x = 0"),
        QStringLiteral("  y = 0"),
        QStringLiteral("telegram setting"),
        QStringLiteral("  telegram 1"),
        QStringLiteral("    group addr. 1 *"),
        QStringLiteral("    length 1 = 1 Bit *"),
        QStringLiteral("    value 1 = 0 *"),
        QStringLiteral("  telegram 2"),
        QStringLiteral("    group addr. 2 *"),
        QStringLiteral("    length 2 = 1 Bit *"),
        QStringLiteral("    value 2 = 0 *"),
        QStringLiteral("parameter setting"),
        QStringLiteral("  number of telegrams = 2 *"),
        QStringLiteral("  priority = Low"),
    };
    // The thermostat has no name row and capitalised labels; with its fresh record it shows the
    // cooling system only, so there are cooling setpoints alone, a Cooling button group with a
    // Setting but no Status, the two fan mode groups and the PI control switches.
    QTest::newRow("thermostat knx") << int(ThermostatUI::Type) << 3 << QStringList {
        QStringLiteral("Coordinates"),
        QStringLiteral("  X = 0"),
        QStringLiteral("  Y = 0"),
        QStringLiteral("Control system"),
        QStringLiteral("  System type = Cooling *"),
        QStringLiteral("Initial"),
        QStringLiteral("  Unit = Celsius(℃) *"),
        QStringLiteral("  Auto switching = Enable *"),
        QStringLiteral("  Interval time = 10(s) *"),
        QStringLiteral("  Type to show = Indoor *"),
        QStringLiteral("  Cooling/Heating state = Cooling"),
        QStringLiteral("  Mode state = Comfort *"),
        QStringLiteral("Object sensor"),
        QStringLiteral("  Humidity"),
        QStringLiteral("    Addr. *"),
        QStringLiteral("    Length = 2 Byte"),
        QStringLiteral("  Indoor temperature"),
        QStringLiteral("    Addr. *"),
        QStringLiteral("    Length = 2 Byte"),
        QStringLiteral("  Outdoor temperature"),
        QStringLiteral("    Addr. *"),
        QStringLiteral("    Length = 2 Byte"),
        QStringLiteral("Setpoint temperature"),
        QStringLiteral("  Cooling comfort = 28(℃) *"),
        QStringLiteral("  Cooling standby = 31(℃) *"),
        QStringLiteral("  Cooling night = 32(℃) *"),
        QStringLiteral("  Cooling protection = 35(℃) *"),
        QStringLiteral("Object button setting"),
        QStringLiteral("  Cooling"),
        QStringLiteral("    Setting"),
        QStringLiteral("      Addr. *"),
        QStringLiteral("      Length = 1 Bit *"),
        QStringLiteral("      Value = 0 *"),
        QStringLiteral("  Comfort"),
        QStringLiteral("    Setting"),
        QStringLiteral("      Addr. *"),
        QStringLiteral("      Length = 1 Byte *"),
        QStringLiteral("      Value = 1 *"),
        QStringLiteral("    Status"),
        QStringLiteral("      Addr. *"),
        QStringLiteral("      Length = 1 Byte *"),
        QStringLiteral("      Value = 1 *"),
        QStringLiteral("  Standby"),
        QStringLiteral("    Setting"),
        QStringLiteral("      Addr. *"),
        QStringLiteral("      Length = 1 Byte *"),
        QStringLiteral("      Value = 2 *"),
        QStringLiteral("    Status"),
        QStringLiteral("      Addr. *"),
        QStringLiteral("      Length = 1 Byte *"),
        QStringLiteral("      Value = 2 *"),
        QStringLiteral("  Night"),
        QStringLiteral("    Setting"),
        QStringLiteral("      Addr. *"),
        QStringLiteral("      Length = 1 Byte *"),
        QStringLiteral("      Value = 3 *"),
        QStringLiteral("    Status"),
        QStringLiteral("      Addr. *"),
        QStringLiteral("      Length = 1 Byte *"),
        QStringLiteral("      Value = 3 *"),
        QStringLiteral("  Protection"),
        QStringLiteral("    Setting"),
        QStringLiteral("      Addr. *"),
        QStringLiteral("      Length = 1 Byte *"),
        QStringLiteral("      Value = 4 *"),
        QStringLiteral("    Status"),
        QStringLiteral("      Addr. *"),
        QStringLiteral("      Length = 1 Byte *"),
        QStringLiteral("      Value = 4 *"),
        QStringLiteral("  Fan speed"),
        QStringLiteral("    Setting"),
        QStringLiteral("      Addr. *"),
        QStringLiteral("      Length = 1 Byte"),
        QStringLiteral("    Status"),
        QStringLiteral("      Addr. *"),
        QStringLiteral("      Length = 1 Byte"),
        QStringLiteral("  Fan mode auto"),
        QStringLiteral("    Setting"),
        QStringLiteral("      Addr. *"),
        QStringLiteral("      Length = 1 Bit *"),
        QStringLiteral("      Value = 0 *"),
        QStringLiteral("    Status"),
        QStringLiteral("      Addr. *"),
        QStringLiteral("      Length = 1 Bit *"),
        QStringLiteral("      Value = 0 *"),
        QStringLiteral("  Fan mode manual"),
        QStringLiteral("    Setting"),
        QStringLiteral("      Addr. *"),
        QStringLiteral("      Length = 1 Bit *"),
        QStringLiteral("      Value = 1 *"),
        QStringLiteral("    Status"),
        QStringLiteral("      Addr. *"),
        QStringLiteral("      Length = 1 Bit *"),
        QStringLiteral("      Value = 1 *"),
        QStringLiteral("Object temperature setting"),
        QStringLiteral("  Cooling setpoint(setting)"),
        QStringLiteral("    Addr. *"),
        QStringLiteral("    Length = 2 Byte"),
        QStringLiteral("  Cooling comfort setpoint(status)"),
        QStringLiteral("    Addr. *"),
        QStringLiteral("    Length = 2 Byte"),
        QStringLiteral("  Cooling standby setpoint(status)"),
        QStringLiteral("    Addr. *"),
        QStringLiteral("    Length = 2 Byte"),
        QStringLiteral("  Cooling night setpoint(status)"),
        QStringLiteral("    Addr. *"),
        QStringLiteral("    Length = 2 Byte"),
        QStringLiteral("  Cooling protection setpoint(status)"),
        QStringLiteral("    Addr. *"),
        QStringLiteral("    Length = 2 Byte"),
        QStringLiteral("Object PI control"),
        QStringLiteral("  Cooling continuous"),
        QStringLiteral("    Addr. *"),
        QStringLiteral("    Length = 1 Byte"),
        QStringLiteral("  PI control enable"),
        QStringLiteral("    Setting"),
        QStringLiteral("      Addr. *"),
        QStringLiteral("      Length = 1 Bit *"),
        QStringLiteral("      Value = 1 *"),
        QStringLiteral("    Status"),
        QStringLiteral("      Addr. *"),
        QStringLiteral("      Length = 1 Bit *"),
        QStringLiteral("      Value = 1 *"),
        QStringLiteral("  PI control disable"),
        QStringLiteral("    Setting"),
        QStringLiteral("      Addr. *"),
        QStringLiteral("      Length = 1 Bit *"),
        QStringLiteral("      Value = 0 *"),
        QStringLiteral("    Status"),
        QStringLiteral("      Addr. *"),
        QStringLiteral("      Length = 1 Bit *"),
        QStringLiteral("      Value = 0 *"),
    };
    // The air condition's name row lacks the trailing " *" the other kinds' names have, and its
    // labels keep their colons, so paths to its rows elsewhere in this file must include the
    // colon.
    QTest::newRow("ac knx") << int(AirCondictionUI::Type) << 3 << QStringList {
        QStringLiteral("name = Aircondiction"),
        QStringLiteral("coordinates"),
        QStringLiteral("  x = 0"),
        QStringLiteral("  y = 0"),
        QStringLiteral("Temperature setting"),
        QStringLiteral("  unit: = Centigrade(℃) *"),
        QStringLiteral("  auto switching: = Yes *"),
        QStringLiteral("  interval time: = 30s *"),
        QStringLiteral("  temperature source: = KNX bus *"),
        QStringLiteral("  correction: = 0*0.1°C *"),
        QStringLiteral("  mode: = mode 1 *"),
        QStringLiteral("  setting group addr. *"),
        QStringLiteral("  indoor-temperature group addr. *"),
        QStringLiteral("Power setting"),
        QStringLiteral("  send value setting: = on/off=1/0 *"),
        QStringLiteral("  setting group addr. *"),
        QStringLiteral("  feedback group addr. *"),
        QStringLiteral("Fan speed setting"),
        QStringLiteral("  send value setting: = Fixed value *"),
        QStringLiteral("  setting group addr. *"),
        QStringLiteral("  fan speed 1 value: = 0"),
        QStringLiteral("  fan speed 2 value: = 1"),
        QStringLiteral("  fan speed 3 value: = 2"),
        QStringLiteral("  fan speed 4 value: = 3"),
        QStringLiteral("  feedback group addr: *"),
        QStringLiteral("  fan speed 1 feedback value: = 0"),
        QStringLiteral("  fan speed 2 feedback value: = 1"),
        QStringLiteral("  fan speed 3 feedback value: = 2"),
        QStringLiteral("  fan speed 4 feedback value: = 3"),
        QStringLiteral("Mode setting"),
        QStringLiteral("  send value setting: = default(1 byte) *"),
        QStringLiteral("  setting group addr. *"),
        QStringLiteral("  mode 1 value: = 0"),
        QStringLiteral("  mode 2 value: = 1"),
        QStringLiteral("  mode 3 value: = 2"),
        QStringLiteral("  mode 4 value: = 3"),
        QStringLiteral("  feedback group addr: *"),
        QStringLiteral("  mode 1 feedback value: = 0"),
        QStringLiteral("  mode 2 feedback value: = 1"),
        QStringLiteral("  mode 3 feedback value: = 2"),
        QStringLiteral("  mode 4 feedback value: = 3"),
    };
    QTest::newRow("bg knx") << int(BgMusicUI::Type) << 3 << QStringList {
        QStringLiteral("name = background music"),
        QStringLiteral("coordinates"),
        QStringLiteral("  x = 0"),
        QStringLiteral("  y = 0"),
        QStringLiteral("power setting"),
        QStringLiteral("  send value setting: = order(on/off=1/0) *"),
        QStringLiteral("  status setting group addr. *"),
        QStringLiteral("  feedback status group addr. *"),
        QStringLiteral("play-stop setting"),
        QStringLiteral("  send value setting: = order(play/stop=1/0) *"),
        QStringLiteral("  status setting group addr. *"),
        QStringLiteral("  feedback status group addr. *"),
        QStringLiteral("mode setting"),
        QStringLiteral("  send value setting: = default *"),
        QStringLiteral("  status setting group addr. *"),
        QStringLiteral("  feedback status group addr. *"),
        QStringLiteral("music-source setting"),
        QStringLiteral("  send value setting: = default *"),
        QStringLiteral("  status setting group addr. *"),
        QStringLiteral("  feedback status group addr. *"),
        QStringLiteral("previous/next track setting"),
        QStringLiteral("  send value setting: = order(next/previous=1/0) *"),
        QStringLiteral("  status setting group addr. *"),
        QStringLiteral("volume setting"),
        QStringLiteral("  status setting group addr. *"),
    };
    // With the fresh page count of 1 a single page group shows under the Page Number row, holding
    // an AQI address and four function groups.
    QTest::newRow("airmeter knx") << int(AirMeterUi::Type) << 3 << QStringList {
        QStringLiteral("name = Air meter"),
        QStringLiteral("coordinates"),
        QStringLiteral("  x = 0"),
        QStringLiteral("  y = 0"),
        QStringLiteral("telegram setting"),
        QStringLiteral("  Page Number = 1 *"),
        QStringLiteral("  page 1 setting"),
        QStringLiteral("    AQI group addr. *"),
        QStringLiteral("    length = 2 Byte"),
        QStringLiteral("    function 1"),
        QStringLiteral("      function = Temperature *"),
        QStringLiteral("      addr. *"),
        QStringLiteral("      length = 2 Byte"),
        QStringLiteral("    function 2"),
        QStringLiteral("      function = RH *"),
        QStringLiteral("      addr. *"),
        QStringLiteral("      length = 2 Byte"),
        QStringLiteral("    function 3"),
        QStringLiteral("      function = PM2.5 *"),
        QStringLiteral("      addr. *"),
        QStringLiteral("      length = 2 Byte"),
        QStringLiteral("    function 4"),
        QStringLiteral("      function = VOC *"),
        QStringLiteral("      addr. *"),
        QStringLiteral("      length = 2 Byte"),
    };
    QTest::newRow("rgb knx") << int(RgbUI::Type) << 3 << QStringList {
        QStringLiteral("name = Rgb dimming"),
        QStringLiteral("coordinates"),
        QStringLiteral("  x = 0"),
        QStringLiteral("  y = 0"),
        QStringLiteral("telegram setting"),
        QStringLiteral("  R group addr. *"),
        QStringLiteral("  G group addr. *"),
        QStringLiteral("  B group addr. *"),
        QStringLiteral("  R feedback group addr. *"),
        QStringLiteral("  G feedback group addr. *"),
        QStringLiteral("  B feedback group addr. *"),
    };
    // On panel 53 the same kinds drop the KNX length, priority and group address rows for one
    // device Address row and the kind's own state rows.
    QTest::newRow("switch rs485") << int(SwitchUI::Type) << 53 << QStringList {
        QStringLiteral("name = Switch *"),
        QStringLiteral("coordinates"),
        QStringLiteral("  x = 0"),
        QStringLiteral("  y = 0"),
        QStringLiteral("telegram setting"),
        QStringLiteral("  Address *"),
        QStringLiteral("  Status = close *"),
        QStringLiteral("  Data = 1 *"),
    };
    QTest::newRow("dimming rs485") << int(DimmingUI::Type) << 53 << QStringList {
        QStringLiteral("name = Dimming *"),
        QStringLiteral("coordinates"),
        QStringLiteral("  x = 0"),
        QStringLiteral("  y = 0"),
        QStringLiteral("telegram setting"),
        QStringLiteral("  Address *"),
        QStringLiteral("  Mode = Absolute dimming *"),
    };
    QTest::newRow("curtain rs485") << int(CurtainUI::Type) << 53 << QStringList {
        QStringLiteral("name = Curtain *"),
        QStringLiteral("coordinates"),
        QStringLiteral("  x = 0"),
        QStringLiteral("  y = 0"),
        QStringLiteral("telegram setting"),
        QStringLiteral("  Address *"),
        QStringLiteral("  button type = 3 buttons *"),
        QStringLiteral("  curtain status = close *"),
    };
    QTest::newRow("scene rs485") << int(SceneUI::Type) << 53 << QStringList {
        QStringLiteral("name = Scene *"),
        QStringLiteral("coordinates"),
        QStringLiteral("  x = 0"),
        QStringLiteral("  y = 0"),
        QStringLiteral("telegram setting"),
        QStringLiteral("  Address *"),
    };
    QTest::newRow("custom rs485") << int(CustomUI::Type) << 53 << QStringList {
        QStringLiteral("name = Customize *"),
        QStringLiteral("coordinates"),
        QStringLiteral("  x = 0"),
        QStringLiteral("  y = 0"),
        QStringLiteral("telegram setting"),
        QStringLiteral("  Address *"),
        QStringLiteral("  Function *"),
    };
    // The RS485 thermostat keeps its settings and setpoints but shows none of the object groups
    // and no Interval time row.
    QTest::newRow("thermostat rs485") << int(ThermostatUI::Type) << 53 << QStringList {
        QStringLiteral("Coordinates"),
        QStringLiteral("  X = 0"),
        QStringLiteral("  Y = 0"),
        QStringLiteral("Control system"),
        QStringLiteral("  System type = Cooling *"),
        QStringLiteral("Initial"),
        QStringLiteral("  Unit = Celsius(℃) *"),
        QStringLiteral("  Auto switching = Enable *"),
        QStringLiteral("  Type to show = Indoor *"),
        QStringLiteral("  Cooling/Heating state = Cooling"),
        QStringLiteral("  Mode state = Comfort *"),
        QStringLiteral("Setpoint temperature"),
        QStringLiteral("  Cooling comfort = 28(℃) *"),
        QStringLiteral("  Cooling standby = 31(℃) *"),
        QStringLiteral("  Cooling night = 32(℃) *"),
        QStringLiteral("  Cooling protection = 35(℃) *"),
    };
    QTest::newRow("ac rs485") << int(AirCondictionUI::Type) << 53 << QStringList {
        QStringLiteral("name = Aircondiction"),
        QStringLiteral("coordinates"),
        QStringLiteral("  x = 0"),
        QStringLiteral("  y = 0"),
        QStringLiteral("setting"),
        QStringLiteral("  mode = cool *"),
        QStringLiteral("  Fan speed = high *"),
        QStringLiteral("  status = close *"),
        QStringLiteral("addr setting"),
        QStringLiteral("  mode addr *"),
        QStringLiteral("  speed addr *"),
        QStringLiteral("  status addr *"),
        QStringLiteral("  temperature addr *"),
    };
    QTest::newRow("bg rs485") << int(BgMusicUI::Type) << 53 << QStringList {
        QStringLiteral("name = background music"),
        QStringLiteral("coordinates"),
        QStringLiteral("  x = 0"),
        QStringLiteral("  y = 0"),
        QStringLiteral("setting"),
        QStringLiteral("  mode = order cycle *"),
        QStringLiteral("  status = close *"),
        QStringLiteral("  volume = 10 *"),
        QStringLiteral("  play status = stop *"),
        QStringLiteral("  audio source = USB drive *"),
        QStringLiteral("addr setting"),
        QStringLiteral("  mode addr *"),
        QStringLiteral("  status addr *"),
        QStringLiteral("  volume addr *"),
        QStringLiteral("  play addr *"),
        QStringLiteral("  audio source addr *"),
        QStringLiteral("  music changed addr *"),
    };
    // The air meter's rows are the same on both panel types, row for row.
    QTest::newRow("airmeter rs485") << int(AirMeterUi::Type) << 53 << QStringList {
        QStringLiteral("name = Air meter"),
        QStringLiteral("coordinates"),
        QStringLiteral("  x = 0"),
        QStringLiteral("  y = 0"),
        QStringLiteral("telegram setting"),
        QStringLiteral("  Page Number = 1 *"),
        QStringLiteral("  page 1 setting"),
        QStringLiteral("    AQI group addr. *"),
        QStringLiteral("    length = 2 Byte"),
        QStringLiteral("    function 1"),
        QStringLiteral("      function = Temperature *"),
        QStringLiteral("      addr. *"),
        QStringLiteral("      length = 2 Byte"),
        QStringLiteral("    function 2"),
        QStringLiteral("      function = RH *"),
        QStringLiteral("      addr. *"),
        QStringLiteral("      length = 2 Byte"),
        QStringLiteral("    function 3"),
        QStringLiteral("      function = PM2.5 *"),
        QStringLiteral("      addr. *"),
        QStringLiteral("      length = 2 Byte"),
        QStringLiteral("    function 4"),
        QStringLiteral("      function = VOC *"),
        QStringLiteral("      addr. *"),
        QStringLiteral("      length = 2 Byte"),
    };
    // The same six address rows as on KNX, but none of them carries the trailing " *".
    QTest::newRow("rgb rs485") << int(RgbUI::Type) << 53 << QStringList {
        QStringLiteral("name = Rgb dimming"),
        QStringLiteral("coordinates"),
        QStringLiteral("  x = 0"),
        QStringLiteral("  y = 0"),
        QStringLiteral("telegram setting"),
        QStringLiteral("  R group addr."),
        QStringLiteral("  G group addr."),
        QStringLiteral("  B group addr."),
        QStringLiteral("  R feedback group addr."),
        QStringLiteral("  G feedback group addr."),
        QStringLiteral("  B feedback group addr."),
    };
}

void tst_ViewTreeRows::rowsOfEachKind()
{
    QFETCH(int, type);
    QFETCH(int, panelType);
    QFETCH(QStringList, expected);

    // Tree and item are both built from the same panel type, as in every test here.
    ProbeTree tree(panel(panelType));
    auto item = make(type, panel(panelType));
    // Sets the telegram count to 2 so the custom tables above see exactly two telegram groups,
    // whatever count a fresh record holds.
    if (type == CustomUI::Type)
        rec<CustomUI>(item.get()).num = 2;
    tree.sViewUI(item.get());
    // QCOMPARE on two QStringList values reports the first index where they differ, so a failure
    // names the row that moved or changed.
    QCOMPARE(outline(tree), expected);
}

// Each row gives paths that must be shown and paths that must not be; shownRow treats a hidden row
// and a row never built alike, so a hidden path passes either way.
void tst_ViewTreeRows::thermostatHidesWhatItsSystemDoesNotUse_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("shownPaths");
    QTest::addColumn<QStringList>("hiddenPaths");

    // Builds a Setup that writes seven record fields in the order of its parameters: system type,
    // shared heat/cool object flag, cooling control type, heating control type, shared control
    // type, fan auto mode enable and interval timer enable. The row tags name system 0, 1 and 2 as
    // cooling only, heating only and both, and control type 0 and 1 as continuous and PWM.
    auto thermostat = [](int system, int share, int cool, int heat, int shared, int fanAuto, int timer) {
        return Setup([=](QGraphicsItem *item) {
            Thermostat_S &r = rec<ThermostatUI>(item);
            r.system_control_type = system;
            r.heat_cool_share_object = share;
            r.cool_control_type = cool;
            r.heat_control_type = heat;
            r.share_control_type = shared;
            r.fan_mode_auto_enable = fanAuto;
            r.init_timer_enable = timer;
        });
    };

    // With cooling only there is no Heating group, no Cooling Status, no Share object setting
    // group, no heating setpoints, and of the PI objects only Cooling continuous, since the
    // cooling control type is 0.
    QTest::newRow("cooling only, continuous") << 3 << thermostat(0, 0, 0, 0, 0, 1, 1)
        << QStringList {"Object button setting/Cooling/Setting/Value", "Object PI control/Cooling continuous",
                        "Setpoint temperature/Cooling protection", "Initial/Interval time"}
        << QStringList {"Share object setting", "Object button setting/Heating", "Object button setting/Cooling/Status",
                        "Setpoint temperature/Heating comfort", "Object temperature setting/Setpoint(setting)",
                        "Object temperature setting/Heating night setpoint(status)", "Object PI control/Cooling PWM",
                        "Object PI control/Heating continuous", "Object PI control/Shared continuous"};
    // Changing only the cooling control type to 1 swaps Cooling continuous for Cooling PWM.
    QTest::newRow("cooling only, pwm") << 3 << thermostat(0, 0, 1, 0, 0, 1, 1)
        << QStringList {"Object PI control/Cooling PWM"}
        << QStringList {"Object PI control/Cooling continuous"};
    // Heating only mirrors the cooling case: the Cooling button group, the cooling setpoints and
    // the Share object setting group are gone, and heating control type 0 shows Heating
    // continuous, not PWM.
    QTest::newRow("heating only") << 3 << thermostat(1, 0, 0, 0, 0, 1, 1)
        << QStringList {"Object button setting/Heating/Setting/Addr.", "Setpoint temperature/Heating night",
                        "Object PI control/Heating continuous", "Object temperature setting/Heating setpoint(setting)"}
        << QStringList {"Object button setting/Cooling", "Setpoint temperature/Cooling comfort",
                        "Object PI control/Heating PWM", "Object temperature setting/Cooling setpoint(setting)",
                        "Share object setting"};
    // Both systems with separate objects (share 0): cooling uses PWM and heating continuous, so
    // exactly one PI object per side shows, the Share object setting group appears, and the single
    // Setpoint(setting) and the Shared PI objects stay hidden.
    QTest::newRow("both, separate objects") << 3 << thermostat(2, 0, 1, 0, 0, 1, 1)
        << QStringList {"Object temperature setting/Cooling setpoint(setting)",
                        "Object temperature setting/Heating setpoint(setting)",
                        "Object button setting/Cooling/Status/Value", "Object button setting/Heating/Status/Value",
                        "Share object setting/Share object", "Object PI control/Cooling PWM",
                        "Object PI control/Heating continuous"}
        << QStringList {"Object temperature setting/Setpoint(setting)", "Object PI control/Shared PWM",
                        "Object PI control/Shared continuous", "Object PI control/Cooling continuous",
                        "Object PI control/Heating PWM"};
    // Share 1 replaces the per-side setpoint objects with one Setpoint(setting), and the shared
    // control type 1 picks Shared PWM over Shared continuous.
    QTest::newRow("both, shared objects") << 3 << thermostat(2, 1, 0, 0, 1, 1, 1)
        << QStringList {"Object temperature setting/Setpoint(setting)", "Object PI control/Shared PWM"}
        << QStringList {"Object PI control/Shared continuous", "Object temperature setting/Cooling setpoint(setting)",
                        "Object temperature setting/Heating setpoint(setting)", "Object PI control/Cooling continuous",
                        "Object PI control/Heating PWM"};
    // Fan auto enable 0 hides both fan mode groups while the Fan speed group stays.
    QTest::newRow("fan mode objects unused") << 3 << thermostat(0, 0, 0, 0, 0, 0, 1)
        << QStringList {"Object button setting/Fan speed/Setting/Addr."}
        << QStringList {"Object button setting/Fan mode auto", "Object button setting/Fan mode manual"};
    // Only fanspeed_worktype is written here, so every other field keeps its fresh value; a value
    // of 1 swaps the single Fan speed group for a group per speed, down to a speed off group.
    QTest::newRow("a fan object per speed") << 3
        << Setup([](QGraphicsItem *item) { rec<ThermostatUI>(item).fanspeed_worktype = 1; })
        << QStringList {"Object button setting/Fan speed off/Setting/Value",
                        "Object button setting/Fan speed 3/Status/Value",
                        "Object PI control/PI control disable/Status/Value"}
        << QStringList {"Object button setting/Fan speed"};
    // Interval time follows init_timer_enable: with 0 the row is gone while Auto switching stays.
    QTest::newRow("no switching, no interval") << 3 << thermostat(0, 0, 0, 0, 0, 1, 0)
        << QStringList {"Initial/Auto switching"} << QStringList {"Initial/Interval time"};
    // On panel 53 every object group and the Interval time row are hidden even with the timer
    // enabled, while the heating setpoints of system 2 still show.
    QTest::newRow("rs485 panel") << 53 << thermostat(2, 0, 0, 0, 0, 1, 1)
        << QStringList {"Setpoint temperature/Heating comfort", "Initial/Mode state", "Control system/System type"}
        << QStringList {"Object sensor", "Object button setting", "Object temperature setting", "Object PI control",
                        "Share object setting", "Initial/Interval time"};
}

void tst_ViewTreeRows::thermostatHidesWhatItsSystemDoesNotUse()
{
    QFETCH(int, panelType);
    QFETCH(Setup, setup);
    QFETCH(QStringList, shownPaths);
    QFETCH(QStringList, hiddenPaths);

    ProbeTree tree(panel(panelType));
    ThermostatUI item(panel(panelType));
    // setup writes the record before sViewUI, so the tree is built from the edited values.
    setup(&item);
    tree.sViewUI(&item);
    // QVERIFY2 prints the failing path, since one table row checks several paths and the tag alone
    // would not say which one failed.
    for (const QString &path : std::as_const(shownPaths))
        QVERIFY2(shownRow(tree, path), qPrintable(path));
    for (const QString &path : std::as_const(hiddenPaths))
        QVERIFY2(!shownRow(tree, path), qPrintable(path));
}

// buttonType is written to part.curtain_type, and the tags name 0, 1 and 2 as 2 buttons, 3 buttons
// and slider. shownRows lists the visible children of "telegram setting" in order, offered the
// choices the button type editor offers, and lengthEditable whether the length row takes edits.
void tst_ViewTreeRows::curtainRowsFollowTheButtonType_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<int>("buttonType");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QStringList>("shownRows");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<bool>("lengthEditable");

    // The two slider rows differ only in the picture: with the blind picture a slider also shows
    // the angle set and angle status addresses.
    const QString blind = QStringLiteral(":/images/3.5_inch_h/icon/curtain/0.png");
    const QString other = QStringLiteral(":/images/3.5_inch_h/icon/curtain/3.png");
    const QStringList knxTypes = {"2 buttons", "3 buttons", "slider"};
    const QStringList buttons = {"length", "priority", "travel addr.", "stop(adjust) addr.", "long press function",
                                 "button type"};
    const QStringList slider = {"length", "priority", "button type", "travel set addr.", "travel status addr."};
    QTest::newRow("knx 2 buttons") << 3 << 0 << blind << buttons << knxTypes << true;
    QTest::newRow("knx 3 buttons") << 3 << 1 << blind << buttons << knxTypes << true;
    // A slider drops the travel, stop and long press rows for travel set and status addresses,
    // moves button type up to third place, and its length row is not editable.
    QTest::newRow("knx slider, blind picture")
        << 3 << 2 << blind << slider + QStringList {"angle set addr.", "angle status addr."} << knxTypes << false;
    QTest::newRow("knx slider, other picture") << 3 << 2 << other << slider << knxTypes << false;
    // An RS485 panel offers only the two button types and has no length row, so the length check
    // in the test is skipped for it.
    QTest::newRow("rs485 2 buttons") << 53 << 0 << blind << QStringList {"Address", "button type", "curtain status"}
                                     << QStringList {"2 buttons", "3 buttons"} << true;
}

// The rows of a curtain are those of its button type, as the curtain's dialog shows them; a
// slider's length is its own, and only a KNX panel offers the slider.
void tst_ViewTreeRows::curtainRowsFollowTheButtonType()
{
    QFETCH(int, panelType);
    QFETCH(int, buttonType);
    QFETCH(QString, icon);
    QFETCH(QStringList, shownRows);
    QFETCH(QStringList, offered);
    QFETCH(bool, lengthEditable);

    ProbeTree tree(panel(panelType));
    CurtainUI item(panel(panelType));
    // Button type and picture are written on m_parameter before the tree is built, because sViewUI
    // decides the rows from them.
    item.m_parameter.part.curtain_type = buttonType;
    item.m_parameter.base.icon = icon;
    tree.sViewUI(&item);
    QTreeWidgetItem *telegram = row(tree, {"telegram setting"});
    QVERIFY(telegram);
    // Collects only the visible children of the telegram group, in order; rows built but hidden
    // are left out, which is how a slider's list can omit rows the button types show.
    QStringList shownLabels;
    for (int i = 0; i < telegram->childCount(); ++i) {
        if (!telegram->child(i)->isHidden())
            shownLabels << telegram->child(i)->text(0);
    }
    QCOMPARE(shownLabels, shownRows);
    auto *type = dynamic_cast<TreeWidgetItem *>(row(tree, {"telegram setting", "button type"}));
    QVERIFY(type);
    // Compares the choices the editor offers on this panel, which is what keeps the slider off
    // RS485 while KNX offers all three.
    QCOMPARE(type->editor().offeredChoices(), offered);
    // The length row is absent on RS485, so the flag is checked only where the row exists;
    // Qt::ItemIsEditable on the item is what lets the tree open an editor on that cell.
    if (QTreeWidgetItem *length = row(tree, {"telegram setting", "length"}))
        QCOMPARE(bool(length->flags() & Qt::ItemIsEditable), lengthEditable);
}

// Each row writes one record field and names the row and the text its value column must show. Some
// rows give a code for which the row shows nothing, such as dimming mode 2, long press 5 or music
// source 4, while others expect a known label for a code the fresh tables never use, such as
// curtain length 7 or scene length 8 showing "1 Bit".
void tst_ViewTreeRows::valueTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("panelType");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    QTest::newRow("rs485 switch status 2 is open") << int(SwitchUI::Type) << 53
        << Setup([](QGraphicsItem *i) { rec<SwitchUI>(i).status = 2; }) << "telegram setting/Status" << "open";
    QTest::newRow("rs485 dimming mode 2 is blank") << int(DimmingUI::Type) << 53
        << Setup([](QGraphicsItem *i) { rec<DimmingUI>(i).mode = 2; }) << "telegram setting/Mode" << "";
    // The curtain status text depends on the button type: status 1 reads "open" with 2 buttons but
    // "stop" with 3 buttons or a slider, and status 2 reads as empty with 2 buttons.
    QTest::newRow("2-button curtain status 1 is open") << int(CurtainUI::Type) << 53
        << Setup([](QGraphicsItem *i) { rec<CurtainUI>(i).part.curtain_type = 0; rec<CurtainUI>(i).base.status = 1; })
        << "telegram setting/curtain status" << "open";
    QTest::newRow("3-button curtain status 1 is stop") << int(CurtainUI::Type) << 53
        << Setup([](QGraphicsItem *i) { rec<CurtainUI>(i).part.curtain_type = 1; rec<CurtainUI>(i).base.status = 1; })
        << "telegram setting/curtain status" << "stop";
    QTest::newRow("slider curtain status 1 is stop") << int(CurtainUI::Type) << 53
        << Setup([](QGraphicsItem *i) { rec<CurtainUI>(i).part.curtain_type = 2; rec<CurtainUI>(i).base.status = 1; })
        << "telegram setting/curtain status" << "stop";
    QTest::newRow("2-button curtain status 2 is blank") << int(CurtainUI::Type) << 53
        << Setup([](QGraphicsItem *i) { rec<CurtainUI>(i).part.curtain_type = 0; rec<CurtainUI>(i).base.status = 2; })
        << "telegram setting/curtain status" << "";
    QTest::newRow("long press 5 is blank") << int(CurtainUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<CurtainUI>(i).base.long_press = 5; })
        << "telegram setting/long press function" << "";
    QTest::newRow("curtain length 7 is 1 Bit") << int(CurtainUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<CurtainUI>(i).base.length = 7; }) << "telegram setting/length" << "1 Bit";
    QTest::newRow("custom length 8 is float") << int(CustomUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<CustomUI>(i).telegram.list[0].length = 8; })
        << "telegram setting/telegram 1/length 1" << "2 Byte(float)";
    QTest::newRow("scene length 8 is 1 Bit") << int(SceneUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<SceneUI>(i).length = 8; }) << "telegram setting/length" << "1 Bit";
    // Setpoints are kept in tenths: 215 shows as "21.5(℃)" and, in the next row, 70 as "7(℃)",
    // whose unit stays ℃ although init_is_celsius is 0, while the Unit row itself shows
    // Fahrenheit.
    QTest::newRow("setpoint in tenths") << int(ThermostatUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<ThermostatUI>(i).setpoint_value_cool_comfort = 215; })
        << "Setpoint temperature/Cooling comfort" << "21.5(℃)";
    QTest::newRow("whole setpoint, Fahrenheit shown") << int(ThermostatUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<ThermostatUI>(i).setpoint_value_cool_night = 70; rec<ThermostatUI>(i).init_is_celsius = 0; })
        << "Setpoint temperature/Cooling night" << "7(℃)";
    // The interval period is in tenths of a second as well, so 125 shows as "12.5(s)"; the timer
    // is enabled first, because with it off the row is hidden and shownRow would return null.
    QTest::newRow("thermostat interval") << int(ThermostatUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<ThermostatUI>(i).init_timer_enable = 1; rec<ThermostatUI>(i).init_timer_period = 125; })
        << "Initial/Interval time" << "12.5(s)";
    QTest::newRow("thermostat unit") << int(ThermostatUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<ThermostatUI>(i).init_is_celsius = 0; }) << "Initial/Unit" << "Fahrenheit(℉)";
    // The air condition shows its correction and interval raw with a suffix, not divided:
    // correction 5 reads "5*0.1°C", interval 10 reads "10s", and temperature mode 2 reads "mode
    // 3".
    QTest::newRow("ac correction") << int(AirCondictionUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<AirCondictionUI>(i).temperature_correction = 5; })
        << "Temperature setting/correction:" << "5*0.1°C";
    QTest::newRow("ac interval") << int(AirCondictionUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<AirCondictionUI>(i).auto_change_time_value = 10; })
        << "Temperature setting/interval time:" << "10s";
    QTest::newRow("ac temperature mode") << int(AirCondictionUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<AirCondictionUI>(i).temp_setting.workmode_temperature = 2; })
        << "Temperature setting/mode:" << "mode 3";
    QTest::newRow("ac unit") << int(AirCondictionUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<AirCondictionUI>(i).is_celsius = 0; })
        << "Temperature setting/unit:" << "Fahrenheit(℉)";
    QTest::newRow("rs485 ac status") << int(AirCondictionUI::Type) << 53
        << Setup([](QGraphicsItem *i) { rec<AirCondictionUI>(i).rs485.isOpen = 1; }) << "setting/status" << "open";
    // A power send value code of 7 still reads as the reverse order text rather than as empty.
    QTest::newRow("music power 7 is reverse") << int(BgMusicUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<BgMusicUI>(i).power.setting_value = 7; })
        << "power setting/send value setting:" << "reverse(on/off=0/1)";
    QTest::newRow("music source 4 is blank") << int(BgMusicUI::Type) << 53
        << Setup([](QGraphicsItem *i) { rec<BgMusicUI>(i).voice_source = 4; }) << "setting/audio source" << "";
    // Function id 9 on page 1's first function reads "Temperature", the same text the fresh record
    // shows there.
    QTest::newRow("meter function 9 is temperature") << int(AirMeterUi::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<AirMeterUi>(i).pages[0].functions[0].id = 9; })
        << "telegram setting/page 1 setting/function 1/function" << "Temperature";
}

void tst_ViewTreeRows::valueTexts()
{
    QFETCH(int, type);
    QFETCH(int, panelType);
    QFETCH(Setup, setup);
    QFETCH(QString, path);
    QFETCH(QString, expected);

    ProbeTree tree(panel(panelType));
    auto item = make(type, panel(panelType));
    setup(item.get());
    tree.sViewUI(item.get());
    // shownRow makes a hidden target fail QVERIFY before the text is compared, so each row's setup
    // must also make its target visible.
    QTreeWidgetItem *found = shownRow(tree, path);
    QVERIFY(found);
    // Column 1 holds the value text, column 0 the label that paths match.
    QCOMPARE(found->text(1), expected);
}

// Each row counts the direct children of one shown row; childCount counts hidden children as well,
// so these numbers are the rows built, not the rows visible.
void tst_ViewTreeRows::rowCounts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("panelType");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("children");

    // Writes RGB object type and white channel: type 0 gives the six R, G, B set and feedback rows
    // of the outline, the white channel adds two more, type 1 with white leaves four, and type 2
    // leaves two.
    auto rgb = [](int objectType, int white) {
        return Setup([=](QGraphicsItem *i) {
            rec<RgbUI>(i).RGB_obj_type = objectType;
            rec<RgbUI>(i).RGB_white_channel_enable = white;
        });
    };
    QTest::newRow("rgb three objects") << int(RgbUI::Type) << 3 << rgb(0, 0) << "telegram setting" << 6;
    QTest::newRow("rgb three objects and white") << int(RgbUI::Type) << 3 << rgb(0, 1) << "telegram setting" << 8;
    QTest::newRow("rgb one object and white") << int(RgbUI::Type) << 3 << rgb(1, 1) << "telegram setting" << 4;
    QTest::newRow("rgb unknown object type") << int(RgbUI::Type) << 3 << rgb(2, 1) << "telegram setting" << 2;
    // The volume group holds one address row without feedback (volum_type 0) and two with it.
    QTest::newRow("music volume without feedback") << int(BgMusicUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<BgMusicUI>(i).volume_obj.volum_type = 0; }) << "volume setting" << 1;
    QTest::newRow("music volume with feedback") << int(BgMusicUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<BgMusicUI>(i).volume_obj.volum_type = 1; }) << "volume setting" << 2;
    // page_num sets how many page groups sit under telegram setting beside the Page Number row: 2
    // pages give 1 + 2 = 3 children, and 0 pages leave Page Number alone.
    QTest::newRow("meter with two pages") << int(AirMeterUi::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<AirMeterUi>(i).page_num = 2; }) << "telegram setting" << 3;
    QTest::newRow("meter with no page") << int(AirMeterUi::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<AirMeterUi>(i).page_num = 0; }) << "telegram setting" << 1;
    QTest::newRow("custom with two telegrams") << int(CustomUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<CustomUI>(i).num = 2; }) << "telegram setting" << 2;
    // A telegram count of 9 builds no more than six telegram groups.
    QTest::newRow("custom count above six shows six") << int(CustomUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<CustomUI>(i).num = 9; }) << "telegram setting" << 6;
    // With workmode 2 the air condition's Mode setting holds 5 children and its Mode 3 setting
    // group holds 6.
    QTest::newRow("ac modes with own objects") << int(AirCondictionUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<AirCondictionUI>(i).mode_obj.workmode = 2; }) << "Mode setting" << 5;
    QTest::newRow("ac mode object rows") << int(AirCondictionUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<AirCondictionUI>(i).mode_obj.workmode = 2; })
        << "Mode setting/Mode 3 setting" << 6;
}

void tst_ViewTreeRows::rowCounts()
{
    QFETCH(int, type);
    QFETCH(int, panelType);
    QFETCH(Setup, setup);
    QFETCH(QString, path);
    QFETCH(int, children);

    ProbeTree tree(panel(panelType));
    auto item = make(type, panel(panelType));
    setup(item.get());
    tree.sViewUI(item.get());
    QTreeWidgetItem *found = shownRow(tree, path);
    QVERIFY(found);
    QCOMPARE(found->childCount(), children);
}

void tst_ViewTreeRows::typeAboveNinetyNineGetsTheRs485Rows()
{
    // The panel database holds type 200 as an RS485 panel, so its rows are those of one,
    // editable as there: an edit never goes to fields the save does not write.
    for (int type : {int(SwitchUI::Type), int(CustomUI::Type), int(BgMusicUI::Type)}) {
        // Builds a reference tree on panel 53 for each of three kinds and compares whole outlines,
        // so labels, values and order must all match the RS485 rows.
        ProbeTree rs485Tree(panel(53));
        auto rs485Item = make(type, panel(53));
        rs485Tree.sViewUI(rs485Item.get());
        // Panel 200 has no table rows of its own; its rows are checked only through this
        // comparison with panel 53.
        ProbeTree tree(panel(200));
        auto item = make(type, panel(200));
        tree.sViewUI(item.get());
        QCOMPARE(outline(tree), outline(rs485Tree));
    }
}

void tst_ViewTreeRows::curtainButtonShowsItsNodeReadOnly()
{
    ProbeTree tree(panel(3));
    // The record is a plain Curtain_S declared before both buttons, so it outlives them; each
    // button is built on a pointer to it and shows its own name and position from part.
    Curtain_S curtain;
    curtain.part.stop.name = QStringLiteral("Halt");
    curtain.part.stop.pos = QPointF(12.5, 40);
    curtain.part.open.name = QStringLiteral("Up");
    CurtainStop stop(&curtain);
    tree.sViewUI(&stop);
    // A curtain button shows only a name and coordinates, all taken from part.stop for the stop
    // button: 12.5 is printed as is and part.open's name does not appear.
    QCOMPARE(outline(tree), (QStringList {"name = Halt", "coordinates", "  x = 12.5", "  y = 40"}));

    // The open button is held by unique_ptr so it can be destroyed mid-test while it is still the
    // item the tree shows.
    auto open = std::make_unique<CurtainOpen>(&curtain);
    tree.sViewUI(open.get());
    QCOMPARE(row(tree, {"name"})->text(1), QStringLiteral("Up"));
    // The button goes with its sub-page before the record does.
    open.reset();
    // Once the shown button is destroyed the tree has no rows left.
    QCOMPARE(tree.topLevelItemCount(), 0);
}

// Each expected entry is "address|length text" for one sUpadteGroupAddrList emission, in emission
// order; nothing after the bar means the address was reported with an empty length.
void tst_ViewTreeRows::reportedAddresses_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("panelType");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("expected");

    // The switch reports both its addresses with its single length field: length 1 gives "2 Bit"
    // for each.
    QTest::newRow("knx switch, both with the switch length") << int(SwitchUI::Type) << 3
        << Setup([](QGraphicsItem *i) {
               rec<SwitchUI>(i).knx.length = 1;
               rec<SwitchUI>(i).knx.addr_write = "1/2/3";
               rec<SwitchUI>(i).knx.addr_read = "1/2/4";
           })
        << QStringList {"1/2/3|2 Bit", "1/2/4|2 Bit"};
    // An empty write address is not reported, and the read address alone carries the fresh
    // record's length, shown as "1 Bit".
    QTest::newRow("knx switch, empty switch address") << int(SwitchUI::Type) << 3
        << Setup([](QGraphicsItem *i) { rec<SwitchUI>(i).knx.addr_read = "1/2/4"; })
        << QStringList {"1/2/4|1 Bit"};
    // Dimming reports each address with its own length field: 0 reads "1 Bit", 2 reads "4 Bit" and
    // 4 reads "1 Byte".
    QTest::newRow("knx dimming, each with its own length") << int(DimmingUI::Type) << 3
        << Setup([](QGraphicsItem *i) {
               Dimming_knx &k = rec<DimmingUI>(i).knx;
               k.switch_addr = "1/1/1";
               k.dimming_addr = "1/1/2";
               k.status_addr = "1/1/3";
               k.switch_length = 0;
               k.dimming_length = 2;
               k.status_length = 4;
           })
        << QStringList {"1/1/1|1 Bit", "1/1/2|4 Bit", "1/1/3|1 Byte"};
    // When two fields hold the same address it is reported once, with the length of the first of
    // them, the switch length.
    QTest::newRow("knx dimming, repeated address once") << int(DimmingUI::Type) << 3
        << Setup([](QGraphicsItem *i) {
               Dimming_knx &k = rec<DimmingUI>(i).knx;
               k.switch_addr = "1/1/1";
               k.dimming_addr = "1/1/1";
               k.status_addr = "1/1/3";
           })
        << QStringList {"1/1/1|1 Bit", "1/1/3|1 Byte"};
    // On RS485 the device address is reported with an empty length.
    QTest::newRow("rs485 switch: device address, no length, no function") << int(SwitchUI::Type) << 53
        << Setup([](QGraphicsItem *i) { rec<SwitchUI>(i).addr = "1/2"; }) << QStringList {"1/2|"};
    QTest::newRow("rs485 custom: function code is no address") << int(CustomUI::Type) << 53
        << Setup([](QGraphicsItem *i) {
               rec<CustomUI>(i).addr = "3/4";
               // The custom's function code is written in the same slashed form as an address but
               // is never reported, beside an address or alone as in the next row.
               rec<CustomUI>(i).function = "0a/FF";
           })
        << QStringList {"3/4|"};
    QTest::newRow("rs485 custom: a function code alone reports nothing") << int(CustomUI::Type) << 53
        << Setup([](QGraphicsItem *i) { rec<CustomUI>(i).function = "12/05"; }) << QStringList {};
    // Only the first num telegrams report: the third holds "2/0/3" but num is 2, so it is absent,
    // and lengths 8 and 6 read as their texts.
    QTest::newRow("knx custom, each telegram's length") << int(CustomUI::Type) << 3
        << Setup([](QGraphicsItem *i) {
               Customize_S &r = rec<CustomUI>(i);
               r.num = 2;
               r.telegram.list[0] = {8, "2/0/1", 0, 2};
               r.telegram.list[1] = {6, "2/0/2", 0, 2};
               r.telegram.list[2] = {0, "2/0/3", 0, 2};
           })
        << QStringList {"2/0/1|2 Byte(float)", "2/0/2|1 Byte(0...100%)"};
    // Thermostat objects carry their own length in their second member: 5 reads "2 Byte" and 4
    // reads "1 Byte".
    QTest::newRow("knx thermostat object with its length") << int(ThermostatUI::Type) << 3
        << Setup([](QGraphicsItem *i) {
               rec<ThermostatUI>(i).objects.measure.humidity_status = {"1/1/1", 5, 0};
               rec<ThermostatUI>(i).objects.modes.button_mode_comfort.status = {"1/1/2", 4, 1};
           })
        << QStringList {"1/1/1|2 Byte", "1/1/2|1 Byte"};
    QTest::newRow("rs485 thermostat: group addresses are no device addresses") << int(ThermostatUI::Type) << 53
        << Setup([](QGraphicsItem *i) { rec<ThermostatUI>(i).objects.measure.humidity_status.addr = "1/1/1"; })
        << QStringList {};
    // Objects hidden by the system type are still reported: cooling only hides the heating
    // setpoint row, yet its address comes out.
    QTest::newRow("knx cooling-only thermostat: hidden heating object still reported") << int(ThermostatUI::Type) << 3
        << Setup([](QGraphicsItem *i) {
               rec<ThermostatUI>(i).system_control_type = 0;
               rec<ThermostatUI>(i).objects.temperature.heat_temperature_set = {"1/1/5", 5, 0};
           })
        << QStringList {"1/1/5|2 Byte"};
    QTest::newRow("rs485 rgb: group addresses are no device addresses") << int(RgbUI::Type) << 53
        << Setup([](QGraphicsItem *i) { rec<RgbUI>(i).RGB_Page_R_Dimming = "1/2/3"; }) << QStringList {};
    // The stored write address "31/9/300" is not reported, while the read address beside it still
    // is.
    QTest::newRow("knx switch: a malformed stored address is no address") << int(SwitchUI::Type) << 3
        << Setup([](QGraphicsItem *i) {
               rec<SwitchUI>(i).knx.addr_write = "31/9/300";
               rec<SwitchUI>(i).knx.addr_read = "1/2/4";
           })
        << QStringList {"1/2/4|1 Bit"};
    // Music objects are reported with no length.
    QTest::newRow("knx music objects without length") << int(BgMusicUI::Type) << 3
        << Setup([](QGraphicsItem *i) {
               rec<BgMusicUI>(i).power.set_addr = "3/1/1";
               rec<BgMusicUI>(i).prenext.obj_set_prenext_addr = "3/1/2";
           })
        << QStringList {"3/1/1|", "3/1/2|"};
    // Of the air condition's objects, the power address goes out without a length, while the mode
    // object's set and status addresses carry their lengths, 0 as "1 Bit" and 4 as "1 Byte".
    QTest::newRow("knx ac: mode objects with their lengths, others without") << int(AirCondictionUI::Type) << 3
        << Setup([](QGraphicsItem *i) {
               Aircondiction &r = rec<AirCondictionUI>(i);
               r.power.obj_set_power_addr = "4/0/1";
               r.mode_obj.workmode = 2;
               r.mode_objects[1].obj_set_addr = "4/0/2";
               r.mode_objects[1].obj_set_len = 0;
               r.mode_objects[1].obj_status_addr = "4/0/3";
               r.mode_objects[1].obj_status_len = 4;
           })
        << QStringList {"4/0/1|", "4/0/2|1 Bit", "4/0/3|1 Byte"};
    // Only pages up to page_num report: page 2's AQI address is skipped with page_num 1, and
    // function 3's address follows the AQI address with its length 1 read as "2 Bit".
    QTest::newRow("air meter") << int(AirMeterUi::Type) << 3
        << Setup([](QGraphicsItem *i) {
               AirMeter_S &r = rec<AirMeterUi>(i);
               r.page_num = 1;
               r.pages[0].aqi_addr = "5/0/1";
               r.pages[0].aqi_length = 5;
               r.pages[0].functions[2].addr = "5/0/2";
               r.pages[0].functions[2].length = 1;
               r.pages[1].aqi_addr = "5/0/9";
           })
        << QStringList {"5/0/1|2 Byte", "5/0/2|2 Bit"};
}

void tst_ViewTreeRows::reportedAddresses()
{
    QFETCH(int, type);
    QFETCH(int, panelType);
    QFETCH(Setup, setup);
    QFETCH(QStringList, expected);

    ProbeTree tree(panel(panelType));
    auto item = make(type, panel(panelType));
    setup(item.get());
    // The spy is attached before sViewUI, so it records every report the build makes, one emission
    // per address.
    QSignalSpy reports(&tree, &ViewTree::sUpadteGroupAddrList);
    tree.sViewUI(item.get());
    QStringList got;
    for (const QList<QVariant> &report : std::as_const(reports)) {
        // For every kind here the third argument of each report is expected to be empty.
        QVERIFY(report.at(2).toString().isEmpty());
        got << report.at(0).toString() + QLatin1Char('|') + report.at(1).toString();
    }
    QCOMPARE(got, expected);
}

void tst_ViewTreeRows::nullItemEmptiesTreeAndReportsNothing()
{
    ProbeTree tree(panel(3));
    SwitchUI item(panel(3));
    item.m_parameter.knx.addr_write = QStringLiteral("1/1/1");
    tree.sViewUI(&item);
    QVERIFY(tree.topLevelItemCount() > 0);
    // The spy starts only after the first show, so the reports of "1/1/1" made then are not
    // counted; only what sViewUI(nullptr) emits is.
    QSignalSpy reports(&tree, &ViewTree::sUpadteGroupAddrList);
    tree.sViewUI(nullptr);
    QCOMPARE(tree.topLevelItemCount(), 0);
    QCOMPARE(reports.count(), 0);
    // After a null item shownItem is null again, not the switch shown before.
    QCOMPARE(tree.shownItem(), nullptr);
}

// bound is both how many value rows must come out framed and how many values boundValues must find
// unfit; the test requires both counts to equal it.
void tst_ViewTreeRows::everyValueBesideALengthFollowsIt_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("panelType");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("bound");

    // none leaves the record as built, for kinds whose fresh rows already hold the case.
    const Setup none = [](QGraphicsItem *) {};
    auto thermostat = [](int system, int fanAuto, int fanLevels) {
        return Setup([=](QGraphicsItem *i) {
            rec<ThermostatUI>(i).system_control_type = system;
            rec<ThermostatUI>(i).fan_mode_auto_enable = fanAuto;
            rec<ThermostatUI>(i).fanspeed_worktype = fanLevels;
        });
    };
    auto acModes = [](int workmode) {
        return Setup([workmode](QGraphicsItem *i) { rec<AirCondictionUI>(i).mode_obj.workmode = workmode; });
    };
    // A scene's value sits beside its length in telegram setting, so one value is framed; on RS485
    // the scene has no length row and nothing is.
    QTest::newRow("scene") << int(SceneUI::Type) << 3 << none << 1;
    QTest::newRow("scene, rs485") << int(SceneUI::Type) << 53 << none << 0;
    // Each custom telegram group holds one length and one value, so the count follows num: six
    // telegrams frame six values and two frame two.
    QTest::newRow("custom, six telegrams")
        << int(CustomUI::Type) << 3 << Setup([](QGraphicsItem *i) { rec<CustomUI>(i).num = 6; }) << 6;
    QTest::newRow("custom, two telegrams")
        << int(CustomUI::Type) << 3 << Setup([](QGraphicsItem *i) { rec<CustomUI>(i).num = 2; }) << 2;
    QTest::newRow("custom, rs485") << int(CustomUI::Type) << 53 << none << 0;
    // The mode buttons of the system, the four modes, the fan mode objects when the fan has an
    // auto mode, the fan speed objects when each speed has its own, the PI control switches.
    QTest::newRow("thermostat cooling") << int(ThermostatUI::Type) << 3 << thermostat(0, 0, 0) << 13;
    // Counted from the KNX outline above, the cooling row's 13 is 1 Cooling setting value, 8
    // values of the four mode button groups and 4 of the two PI control switches; heating with fan
    // auto adds the 4 fan mode values, giving 17.
    QTest::newRow("thermostat heating, fan auto") << int(ThermostatUI::Type) << 3 << thermostat(1, 1, 0) << 17;
    QTest::newRow("thermostat both") << int(ThermostatUI::Type) << 3 << thermostat(2, 0, 0) << 16;
    QTest::newRow("thermostat both, fan auto") << int(ThermostatUI::Type) << 3 << thermostat(2, 1, 0) << 20;
    QTest::newRow("thermostat heating, fan object per speed")
        << int(ThermostatUI::Type) << 3 << thermostat(1, 0, 1) << 21;
    QTest::newRow("air condition, mode values") << int(AirCondictionUI::Type) << 3 << acModes(1) << 0;
    QTest::newRow("air condition, own mode objects") << int(AirCondictionUI::Type) << 3 << acModes(2) << 8;
    // The RS485 air condition has no length rows, so nothing is bound even with its own mode
    // objects.
    QTest::newRow("air condition, rs485") << int(AirCondictionUI::Type) << 53 << acModes(2) << 0;
    // Lengths without a value beside them, and a dimming interval beside them sent alone.
    QTest::newRow("switch") << int(SwitchUI::Type) << 3 << none << 0;
    // The dimming interval is a number beside "switch length", whose choices start with "1 Bit",
    // so it lands in the expected list below; it still must not be framed, which works because
    // that list only limits which rows may be framed.
    QTest::newRow("dimming") << int(DimmingUI::Type) << 3 << none << 0;
    QTest::newRow("curtain") << int(CurtainUI::Type) << 3 << none << 0;
    QTest::newRow("air meter") << int(AirMeterUi::Type) << 3 << none << 0;
}

// A number a person sees beside a length row of the same group is sent with that length:
// with every length at "1 Bit" and those numbers at 2, the values bound to a length, and only
// numbers beside a length, are framed, and the check before a save finds as many values its
// length cannot carry.
void tst_ViewTreeRows::everyValueBesideALengthFollowsIt()
{
    QFETCH(int, type);
    QFETCH(int, panelType);
    QFETCH(Setup, setup);
    QFETCH(int, bound);

    ProbeTree tree(panel(panelType));
    auto item = make(type, panel(panelType));
    setup(item.get());
    tree.sViewUI(item.get());

    QList<TreeWidgetItem *> lengths;
    QList<TreeWidgetItem *> values;
    // First pass over every row, hidden ones included: QTreeWidgetItemIterator with no flags
    // visits all items depth first, and rows that are not TreeWidgetItem are skipped.
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        auto *row = dynamic_cast<TreeWidgetItem *>(*it);
        if (!row)
            continue;
        // Length rows are collected whether shown or not, so every length field is set to "1 Bit"
        // below.
        if (isLengthRow(row))
            lengths << row;
        // A value candidate must be a shown number row with a parent; a top-level number has no
        // group siblings to look at.
        if (!shown(row) || row->editor().kind != RowEditor::Number || !row->parent())
            continue;
        // Looks only at siblings under the same parent, and stops at the first shown length row,
        // so a value is listed once however many lengths sit beside it.
        for (int i = 0; i < row->parent()->childCount(); ++i) {
            auto *sibling = dynamic_cast<TreeWidgetItem *>(row->parent()->child(i));
            if (sibling && isLengthRow(sibling) && shown(sibling)) {
                values << row;
                break;
            }
        }
    }
    // expected is a whitelist of paths allowed to be framed, not a list of rows each of which must
    // be.
    QStringList expected;
    // Writes straight into the record fields the rows are bound to, without going through an
    // editor, so the tree shows the change only when it is built again.
    for (TreeWidgetItem *row : std::as_const(lengths))
        *row->intField() = 0;
    // Each value gets 2, which no 1-bit length can carry, since one bit holds only 0 or 1.
    for (TreeWidgetItem *row : std::as_const(values)) {
        *row->intField() = 2;
        expected << pathOf(row);
    }
    // Shows the same item again so the rows are rebuilt from the changed fields and mark each
    // value its length refuses.
    tree.sViewUI(item.get());

    int framed = 0;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        // RefusedRole on the value column marks a framed row; each framed row must be shown and
        // among expected, and their count must equal bound.
        if ((*it)->data(1, RowEditor::RefusedRole).toBool()) {
            QVERIFY2(shown(*it) && expected.contains(pathOf(*it)), qPrintable(pathOf(*it)));
            ++framed;
        }
    }
    QCOMPARE(framed, bound);
    int unfit = 0;
    // Then checks the record side: ControlKinds::visit hands the lambda the item as its own
    // control type, and boundValues lists each value tied to a length for this panel type; those
    // that don't fit must also number bound, so the tree's frames and the check before a save
    // agree.
    ControlKinds::visit(item.get(), [&unfit, panelType](auto *control, const ControlKind &) {
        for (const FieldRanges::BoundValue &value :
             FieldRanges::boundValues(std::as_const(control->m_parameter), panelType))
            unfit += value.fits() ? 0 : 1;
    });
    QCOMPARE(unfit, bound);
}

// A number in tenths shows the decimal sign of the interface language in its row, as its
// editor does.
void tst_ViewTreeRows::tenthsShowTheLanguagesDecimalSign()
{
    // Loads the German translation from the build directory named by PANELCONFIG_BIN_DIR; QVERIFY
    // fails the test at once if the file cannot be loaded.
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_de.qm")));
    QCoreApplication::installTranslator(&german);
    ProbeTree tree(panel(3));
    ThermostatUI item(panel(3));
    item.m_parameter.init_timer_enable = 1;
    item.m_parameter.init_timer_period = 125;
    tree.sViewUI(&item);
    // Labels are translated too, so the row is looked up by its German path.
    QTreeWidgetItem *interval = row(tree, {"Anfangszustand", "Intervallzeit"});
    QVERIFY(interval);
    // 125 tenths of a second reads "12,5(s)": the decimal sign follows the installed language.
    QCOMPARE(interval->text(1), QStringLiteral("12,5(s)"));
    // Makes the value cell current and opens its editor, so indexWidget then returns the widget
    // the tree placed on that cell.
    tree.setCurrentItem(interval, 1);
    tree.editItem(interval, 1);
    auto *editor = qobject_cast<QAbstractSpinBox *>(tree.indexWidget(tree.indexFromItem(interval, 1)));
    QVERIFY(editor);
    // The editor's text must equal the row's text, so both show the same decimal sign.
    QCOMPARE(editor->text(), interval->text(1));
    // Removes the translator so tests run after this one see untranslated labels.
    QCoreApplication::removeTranslator(&german);
}

// QTEST_MAIN supplies main, creating the application object and running every private slot of the
// class in declaration order.
QTEST_MAIN(tst_ViewTreeRows)
#include "tst_viewtreerows.moc"
