/*
 * Builds the KNX panel's common-settings page as a scrolling column of group boxes and keeps the
 * edited GeneralCommon_S in m_general, which each control's slot updates the moment the control
 * changes. importParameter copies a record into m_general and then loads the controls from it; a
 * control set this way fires its slot, so the slots write the values back and also decide which
 * rows are shown. The language rows switch between three built-in caption sets and the user's own,
 * which m_customLanguage keeps apart from m_general.language. The three screen buttons share one
 * slot per control kind and find their button from the signal's sender.
 */
#include "general/generalwidget.h"

#include "dialogs/imagelabel.h"
#include "fields/numberbox.h"
#include "fields/numberfield.h"
#include "fields/textfield.h"
#include "general/colorlabel.h"
#include "general/customlanguageeditdialog.h"
#include "general/logicfuncsettingdialog.h"
#include "model/busformat.h"
#include "model/fieldranges.h"
#include "model/optiontexts.h"
#include "model/panelparameter.h"
#include "model/valueunits.h"
#include "platform/logging.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <iterator>

namespace {

// The members of Language_S in the order of the page's seven rows.
QString Language_S::*const LanguageMembers[] = {
    &Language_S::scene_str,       &Language_S::update_str,     &Language_S::dimming_str,
    &Language_S::fanspeed_str,    &Language_S::temperature_str, &Language_S::time_setup_str,
    &Language_S::time_switch_str,
};

// Row captions in the order of LanguageMembers; QT_TRANSLATE_NOOP only marks them for translation
// under the GeneralWidget context, and buildLanguageGroup translates each with tr() when it makes
// the row.
const char *const LanguageRowLabels[] = {
    QT_TRANSLATE_NOOP("GeneralWidget", "save scene tr."),
    QT_TRANSLATE_NOOP("GeneralWidget", "update now tr."),
    QT_TRANSLATE_NOOP("GeneralWidget", "current value tr."),
    QT_TRANSLATE_NOOP("GeneralWidget", "Fan Speed Value tr."),
    QT_TRANSLATE_NOOP("GeneralWidget", "Setpoint Temperature tr."),
    QT_TRANSLATE_NOOP("GeneralWidget", "Time Setup tr."),
    QT_TRANSLATE_NOOP("GeneralWidget", "Time Switch tr."),
};

// The panel's own default texts, which the panel shows as they are: never translated.
const char *const EnglishTexts[] = {
    "save scene ?", "Update data now ?", "Current Brightness Value:", "Current Fan Speed Value:",
    "Setpoint Temperature:", "TIME SETUP", "TIME SWITCH",
};
// The inner blanks, the full-width question marks (U+FF1F) and the full-width colon (U+FF1A)
// are the panel's layout of these captions.
const char *const ChineseTexts[] = {
    "\u662f\u5426\u4fdd\u5b58\u4e3a\u5f53\u524d\u573a\u666f \uff1f",
    "\u662f\u5426\u7acb\u5373\u66f4\u65b0\u7a0b\u5e8f \uff1f",
    "  \u5f53 \u524d \u706f \u5149 \u4eae \u5ea6 \u503c \u4e3a  \uff1a",
    "  \u5f53 \u524d \u98ce \u901f \u8bbe \u5b9a \u503c \u4e3a :",
    "  \u5f53 \u524d \u6e29 \u5ea6 \u8bbe \u5b9a \u503c \u4e3a :",
    "\u65f6\u95f4\u8bbe\u7f6e",
    "\u65f6\u95f4\u5b9a\u65f6\u5668",
};
// Chosen by language index 3, after customize at index 2; see languageTexts.
const char *const GermanTexts[] = {
    "Szene speichern", "Jetzt aktualisieren", "Helligkeitswert", "Wert L\u00fcfterstufe",
    "Temperatur Sollwert", "Zeit Setup", "Zeitschaltuhr",
};
// Ties the member table to the English defaults; languageTexts and the loops below read seven
// entries from each table they use.
static_assert(std::size(LanguageMembers) == std::size(EnglishTexts), "one default per text");

// The system time and date objects are "3 Byte", a length no button has.
constexpr int ThreeByteLength = BusFormat::ButtonLengthCodeCount;

// The button lengths read as in the property tree and every other window.
QString lengthName(int code)
{
    // ThreeByteLength is one past the last button length code, so it gets its own caption; every
    // lower code takes the shared OptionTexts name.
    return code == ThreeByteLength ? GeneralWidget::tr("3 Byte") : OptionTexts::lengthName(code);
}

QStringList lengthItems(int count)
{
    QStringList items;
    // Item i carries code i, so a combo's index is the length code itself;
    // lengthItems(ThreeByteLength + 1) lists every button length and then "3 Byte" last.
    for (int code = 0; code < count; ++code)
        items << lengthName(code);
    return items;
}

QString withSlashes(QString text)
{
    // text is a copy, so replace changes only it: "1.2.3" comes back as "1/2/3", and a text
    // without dots comes back as it was.
    return text.replace(QLatin1Char('.'), QLatin1Char('/'));
}

} // namespace

void GeneralWidget::Row::setShown(bool shown) const
{
    // Caption and control are hidden or shown together, so a hidden option leaves no stray label
    // in the form.
    label->setVisible(shown);
    field->setVisible(shown);
}

GeneralWidget::GeneralWidget(QWidget *parent, const Panel_S &panel)
    : QWidget(parent), m_panel(panel)
{
    // Only the vertical scroll bar is styled, to a 20-pixel width; the horizontal one is switched
    // off below.
    setStyleSheet(QStringLiteral("QScrollBar:vertical{border:0px solid grey;width: 20px;}"));

    // Each build function creates the member controls of its group, so all of them must run before
    // the connections below use those members.
    auto *inner = new QWidget;
    auto *groups = new QVBoxLayout(inner);
    groups->addWidget(buildLanguageGroup());
    groups->addWidget(buildCommonGroup());
    groups->addWidget(buildDragDownGroup());
    groups->addWidget(buildCustomizeGroup());
    groups->addWidget(buildScreenSaverGroup());
    groups->addWidget(buildPasswordGroup());
    groups->addWidget(buildLogicGroup());
    groups->addWidget(buildScreenButtonGroup());
    groups->addWidget(buildSystemGroup());
    groups->addStretch();

    auto *scroll = new QScrollArea;
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A resizable scroll area stretches the groups to its width, and with no horizontal bar the
    // page only scrolls up and down.
    scroll->setWidgetResizable(true);
    scroll->setWidget(inner);
    auto *page = new QHBoxLayout(this);
    page->addWidget(scroll);

    // The seven texts start in English, read-only until "customize" is chosen.
    showLanguageTexts(languageTexts(0));
    // The English texts shown just above go in before the textChanged connections below, so they
    // leave m_general.language untouched; the edits open again only when sChangeLanguage picks
    // customize (index 2).
    for (QLineEdit *edit : m_languageEdits)
        edit->setEnabled(false);

    connect(m_languageCombo, &QComboBox::currentIndexChanged, this, &GeneralWidget::sChangeLanguage);
    // Listed in the order of LanguageMembers, so edit i reports to the slot that writes member i.
    void (GeneralWidget::*const textSlots[])(QString) = {
        &GeneralWidget::sChangeLanguageSaveScene,       &GeneralWidget::sChangeLanguageUpdateNow,
        &GeneralWidget::sChangeLanguageCurrentValue,    &GeneralWidget::sChangeLanguageFanspeedValue,
        &GeneralWidget::sChangeLanguageTemperatureValue, &GeneralWidget::sChangeLanguageTimeSetupValue,
        &GeneralWidget::sChangeLanguageTimeSwitchValue,
    };
    for (int i = 0; i < 7; ++i)
        connect(m_languageEdits[i], &QLineEdit::textChanged, this, textSlots[i]);
    // Row fields are held as plain QWidget pointers, so each is cast back to the type its build
    // function made before it can be connected.
    connect(qobject_cast<QPushButton *>(m_customRow.field), &QPushButton::clicked, this,
            &GeneralWidget::sButton_clicked_language_custom);

    connect(m_colorLabel, &ColorLabel::onClicked, this, &GeneralWidget::sSetColor);
    connect(m_lightLevelSpin, &QSpinBox::valueChanged, this, &GeneralWidget::sChangeScreenLightLevel);
    connect(qobject_cast<QLineEdit *>(m_backlightAddrRow.field), &QLineEdit::textChanged, this,
            &GeneralWidget::sBacklightSetAddrChanged);
    connect(qobject_cast<QComboBox *>(m_backlightLengthRow.field), &QComboBox::currentIndexChanged,
            this, &GeneralWidget::sBacklightSetLengthChanged);
    connect(m_soundCombo, &QComboBox::currentIndexChanged, this, &GeneralWidget::sChangeBeeperEnable);
    connect(m_longPressSpin, &QSpinBox::valueChanged, this, &GeneralWidget::sChangeLongPressTime);
    connect(m_backgroundLabel, &ImageLabel::eImageChange, this, &GeneralWidget::sImageGeneralBackground);
    // Forwarded straight to a signal: the drop-down mode is not stored in m_general here but left
    // to whoever listens.
    connect(m_dragDownModeCombo, &QComboBox::currentIndexChanged, this, &GeneralWidget::eSetDragDownPageMode);
    connect(m_intervalSpin, &QSpinBox::valueChanged, this, &GeneralWidget::sChangeCustomizeIntervalPeriod);

    // Two slots on one signal: the first stores the choice, the second shows or hides the rows
    // that depend on it; Qt calls them in connection order.
    connect(m_saverEnableCombo, &QComboBox::currentIndexChanged, this, &GeneralWidget::sChangeScreenSaverEnable);
    connect(m_saverEnableCombo, &QComboBox::currentIndexChanged, this, &GeneralWidget::sChanageSaverWidgetShow);
    connect(qobject_cast<QSpinBox *>(m_saverTimeRow.field), &QSpinBox::valueChanged, this,
            &GeneralWidget::sChangeScreenIntervalTime);
    auto *saverMode = qobject_cast<QComboBox *>(m_saverModeRow.field);
    // As with the enable combo: store the mode, then show the picture-folder tip only for the
    // picture browser.
    connect(saverMode, &QComboBox::currentIndexChanged, this, &GeneralWidget::sChangeScreenMode);
    connect(saverMode, &QComboBox::currentIndexChanged, this, &GeneralWidget::sChanageTipsShow);
    connect(qobject_cast<QComboBox *>(m_clockOptionRow.field), &QComboBox::currentIndexChanged, this,
            &GeneralWidget::sChangeScreenSaverClockMode);
    connect(qobject_cast<QComboBox *>(m_blackScreenRow.field), &QComboBox::currentIndexChanged, this,
            &GeneralWidget::sChangeScreenIsNeedToBlackScreen);

    connect(m_passwordFunctionCombo, &QComboBox::currentIndexChanged, this,
            &GeneralWidget::password_function_changed);
    connect(m_passwordTypeCombo, &QComboBox::currentIndexChanged, this, &GeneralWidget::password_type_changed);
    connect(m_passwordEdit, &QLineEdit::textChanged, this, &GeneralWidget::password_str_changed);
    connect(qobject_cast<QComboBox *>(m_screenLockFunctionRow.field), &QComboBox::currentIndexChanged,
            this, &GeneralWidget::screenLock_function_changed);
    connect(qobject_cast<QSpinBox *>(m_screenLockTimeRow.field), &QSpinBox::valueChanged, this,
            &GeneralWidget::screenLock_time_changed);
    connect(qobject_cast<QLineEdit *>(m_lockAddrRow.field), &QLineEdit::textChanged, this,
            &GeneralWidget::sLockScreenSetAddrChanged);
    connect(m_logicEnableCombo, &QComboBox::currentIndexChanged, this, &GeneralWidget::logic_func_enable);
    connect(qobject_cast<QPushButton *>(m_logicSettingRow.field), &QPushButton::clicked, this,
            &GeneralWidget::logic_func_setting);

    // Each button keeps pointers into m_general's own fields; importParameter overwrites m_general
    // by assignment, which keeps those addresses, so the pointers keep aiming at the live record.
    GeneralCommon_S &g = m_general;
    QString *addrFields[] = {&g.screenBtn1_addr, &g.screenBtn2_addr, &g.screenBtn3_addr};
    int *lengthFields[] = {&g.screenBtn1_length, &g.screenBtn2_length, &g.screenBtn3_length};
    int *valueFields[] = {&g.screenBtn1_value, &g.screenBtn2_value, &g.screenBtn3_value};
    for (int i = 0; i < 3; ++i) {
        ScreenButton &button = m_screenButtons[i];
        button.addrField = addrFields[i];
        button.lengthField = lengthFields[i];
        button.valueField = valueFields[i];
        // All three buttons share these three slots, which find their button through
        // screenButtonOf(sender()).
        connect(button.addr, &QLineEdit::textChanged, this, &GeneralWidget::sScreenButtonAddrChanged);
        connect(button.length, &QComboBox::currentIndexChanged, this, &GeneralWidget::sScreenButtonLengthChanged);
        connect(button.value, &QSpinBox::valueChanged, this, &GeneralWidget::sScreenButtonValueChanged);
    }

    connect(m_sensorTypeCombo, &QComboBox::currentIndexChanged, this, &GeneralWidget::temp_sensor_type_changed);
    connect(m_correctionSpin, &QSpinBox::valueChanged, this, &GeneralWidget::temp_correction_changed);
    connect(m_tempAddrEdit, &QLineEdit::textChanged, this, &GeneralWidget::temp_group_addr_changed);
    connect(qobject_cast<QComboBox *>(m_sendToBusRow.field), &QComboBox::currentIndexChanged, this,
            &GeneralWidget::temp_setting_send_to_bus);
    connect(qobject_cast<QSpinBox *>(m_periodRow.field), &QSpinBox::valueChanged, this,
            &GeneralWidget::temp_period_changed);
    connect(m_timeAddrEdit, &QLineEdit::textChanged, this, &GeneralWidget::sChangeSystemTimeAddr);
    connect(m_dateAddrEdit, &QLineEdit::textChanged, this, &GeneralWidget::sChangeSystemDateAddr);
}

// ---- building -------------------------------------------------------------------------------

QLineEdit *GeneralWidget::newAddressEdit(const QString &objectName)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(objectName);
    // TextField gives the edit its group-address field kind; the slots then store the typed text
    // with dots turned into slashes.
    TextField::attach(edit, TextField::KnxGroupAddress);
    return edit;
}

QComboBox *GeneralWidget::newCombo(const QStringList &items, int current)
{
    auto *box = new QComboBox;
    box->addItems(items);
    // The index is set before any slot is connected, so building a combo never writes into
    // m_general.
    box->setCurrentIndex(current);
    return box;
}

QSpinBox *GeneralWidget::newSpin(const QString &objectName, int minimum, int maximum, int value)
{
    // Every numeric field on this page is a NumberBox returned as a QSpinBox.
    auto *spin = new NumberBox;
    spin->setObjectName(objectName);
    // The range goes in before the value so the value is clamped to the new limits rather than to
    // the spin box's default 0 to 99: set the other way round, newSpin(..., 5, 300, 150) would end
    // at 99.
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    return spin;
}

GeneralWidget::Row GeneralWidget::newRow(const QString &text, QWidget *field)
{
    Row row;
    // The label has no parent yet; it is owned only once the caller adds the row to a layout.
    row.label = new QLabel(text);
    row.field = field;
    return row;
}

QGroupBox *GeneralWidget::buildLanguageGroup()
{
    auto *group = new QGroupBox(tr("language setting"));
    auto *form = new QFormLayout(group);
    // The item index is the stored language_option: 0 English, 1 Chinese, 2 customize, 3 German,
    // as languageTexts and setLanguageText read it.
    m_languageCombo = newCombo({tr("English"), tr("Chinese"), tr("customize"), tr("German")});
    form->addRow(tr("language"), m_languageCombo);
    // importParameter hides this row whichever language the record holds.
    m_customRow = newRow(tr("Custom"), new QPushButton(tr("Edit")));
    form->addRow(m_customRow.label, m_customRow.field);
    for (int i = 0; i < 7; ++i) {
        m_languageEdits[i] = new QLineEdit;
        // Row i edits member i of LanguageMembers; the constructor fills the texts once all groups
        // exist.
        form->addRow(tr(LanguageRowLabels[i]), m_languageEdits[i]);
    }
    return group;
}

QGroupBox *GeneralWidget::buildCommonGroup()
{
    auto *group = new QGroupBox(tr("common settings"));
    auto *form = new QFormLayout(group);
    m_colorLabel = new ColorLabel;
    form->addRow(tr("text color"), m_colorLabel);
    // Brightness runs from 50 to 100 percent and is stored in screen_saver.light_level.
    m_lightLevelSpin = newSpin(QStringLiteral("spinBox_light_level"), 50, 100, 50);
    form->addRow(tr("brightness(%)"), m_lightLevelSpin);
    m_backlightAddrRow = newRow(tr("brightness set addr."), newAddressEdit(QStringLiteral("lineEdit_backlight_addr")));
    form->addRow(m_backlightAddrRow.label, m_backlightAddrRow.field);
    // Only two lengths are offered; sBacklightSetLengthChanged stores index 1 as 4 and index 0 as
    // 0.
    m_backlightLengthRow = newRow(tr("brightness set object length"),
                                  newCombo({lengthName(BusFormat::OneBitCode), lengthName(BusFormat::OneByteCode)}));
    form->addRow(m_backlightLengthRow.label, m_backlightLengthRow.field);
    // Both backlight rows start hidden, and no slot on this page shows them again.
    m_backlightAddrRow.setShown(false);
    m_backlightLengthRow.setShown(false);
    // Sound starts on (index 1) until a record is imported.
    m_soundCombo = newCombo({tr("off"), tr("on")}, 1);
    form->addRow(tr("sound"), m_soundCombo);
    // Counted in tenths of a second: 5 to 30 is 0.5 s to 3.0 s, and the start value 20 is 2.0 s.
    m_longPressSpin = newSpin(QStringLiteral("spinBox_long_press_time"), 5, 30, 20);
    auto *longPress = new QLabel(tr("long press time(*0.1s)"));
    longPress->setBuddy(m_longPressSpin);
    form->addRow(longPress, m_longPressSpin);
    const PanelParameter *catalogue = PanelParameter::instance();
    m_backgroundLabel = new ImageLabel(this, catalogue->mainBgDir(), 7, m_panel);
    // Shows the catalogue's default main background until importParameter sets the record's own
    // image.
    m_backgroundLabel->setImagePath(catalogue->defaultMainBg());
    form->addRow(tr("background"), m_backgroundLabel);
    return group;
}

QGroupBox *GeneralWidget::buildDragDownGroup()
{
    // The panel's header button always opens the drop-down page; the choice stays hidden.
    m_dragDownGroup = new QGroupBox(tr("Drop-down page setting"));
    auto *form = new QFormLayout(m_dragDownGroup);
    m_dragDownModeCombo = newCombo({tr("Scene mode"), tr("Catalogue page")});
    form->addRow(tr("Options"), m_dragDownModeCombo);
    m_dragDownGroup->hide();
    return m_dragDownGroup;
}

QGroupBox *GeneralWidget::buildCustomizeGroup()
{
    auto *group = new QGroupBox(tr("customize setting"));
    auto *form = new QFormLayout(group);
    // Also in tenths of a second: 2 to 50 is 0.2 s to 5.0 s.
    m_intervalSpin = newSpin(QStringLiteral("spinBox_interval_period"), 2, 50, 2);
    auto *label = new QLabel(tr("interval period(*0.1s)"));
    label->setBuddy(m_intervalSpin);
    form->addRow(label, m_intervalSpin);
    return group;
}

QGroupBox *GeneralWidget::buildScreenSaverGroup()
{
    auto *group = new QGroupBox(tr("screensaver setting"));
    auto *outer = new QVBoxLayout(group);
    auto *form = new QFormLayout;
    // The form sits in a plain vertical layout with no margins of its own, so its rows line up
    // with the group's edge.
    form->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(form);
    m_saverEnableCombo = newCombo({tr("disable"), tr("enable")}, 1);
    form->addRow(tr("function"), m_saverEnableCombo);
    m_saverTimeRow = newRow(tr("screensaver time(s)"), newSpin(QStringLiteral("spinBox_saver_time"), 5, 300, 5));
    form->addRow(m_saverTimeRow.label, m_saverTimeRow.field);
    m_saverModeRow = newRow(tr("screensaver mode"), newCombo({tr("black"), tr("clock"), tr("picture browser")}, 1));
    form->addRow(m_saverModeRow.label, m_saverModeRow.field);
    // The picture size asked for is this panel's own panel_size, width first.
    auto *tip = new QLabel(tr("Please copy the pictures (%1*%2, .png) into the folder \"screensaver_dir\".")
                               .arg(m_panel.panel_size.width())
                               .arg(m_panel.panel_size.height()));
    tip->setWordWrap(true);
    m_tipsRow = newRow(tr("tips"), tip);
    form->addRow(m_tipsRow.label, m_tipsRow.field);
    auto *clock = newCombo({tr("analog"), tr("digital")});
    // The clock index is set with signals blocked so nothing reacts to it while the group is being
    // built.
    clock->blockSignals(true);
    clock->setCurrentIndex(1);
    clock->blockSignals(false);
    m_clockOptionRow = newRow(tr("clock option"), clock);
    form->addRow(m_clockOptionRow.label, m_clockOptionRow.field);
    m_blackScreenRow = newRow(tr("Black screen after screensaver"), newCombo({tr("No"), tr("Yes")}));
    form->addRow(m_blackScreenRow.label, m_blackScreenRow.field);
    // The black-screen row starts hidden; sChangeScreenMode and importParameter hide it again
    // whenever they run.
    m_blackScreenRow.setShown(false);
    // With no connections yet, these calls only set the first visibility: the saver rows show
    // because the saver starts enabled, and the tip hides because the mode starts at clock.
    sChanageTipsShow(qobject_cast<QComboBox *>(m_saverModeRow.field)->currentIndex());
    sChanageSaverWidgetShow(m_saverEnableCombo->currentIndex());
    return group;
}

QGroupBox *GeneralWidget::buildPasswordGroup()
{
    auto *group = new QGroupBox(tr("Password and screen-lock setting"));
    auto *grid = new QGridLayout(group);
    m_passwordFunctionCombo = newCombo({tr("Inactive"), tr("Active")});
    grid->addWidget(new QLabel(tr("Password function:")), 0, 0);
    grid->addWidget(m_passwordFunctionCombo, 0, 1);
    m_passwordTypeCombo = newCombo({tr("None"), tr("Exist")});
    grid->addWidget(new QLabel(tr("Password type:")), 1, 0);
    grid->addWidget(m_passwordTypeCombo, 1, 1);
    m_passwordEdit = new QLineEdit;
    m_passwordEdit->setObjectName(QStringLiteral("lineEdit_password"));
    TextField::attach(m_passwordEdit, TextField::PanelPassword, TextField::Required);
    // The field is usable only for a password type other than None (index 0).
    m_passwordEdit->setEnabled(m_passwordTypeCombo->currentIndex() != 0);
    // Whoever stands beside the installer must not read the panel's password off the screen.
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    grid->addWidget(new QLabel(tr("Password:")), 2, 0);
    grid->addWidget(m_passwordEdit, 2, 1);
    m_screenLockFunctionRow = newRow(tr("Screen-lock function:"), newCombo({tr("Inactive"), tr("Active")}));
    grid->addWidget(m_screenLockFunctionRow.label, 3, 0);
    grid->addWidget(m_screenLockFunctionRow.field, 3, 1);
    // Screen-lock time runs from 10 to 255 seconds.
    auto *lockTime = newSpin(QStringLiteral("spinBox_screen_lock_time"), 10, 255, 10);
    lockTime->setSuffix(tr("s"));
    m_screenLockTimeRow = newRow(tr("Screen-lock:"), lockTime);
    grid->addWidget(m_screenLockTimeRow.label, 4, 0);
    grid->addWidget(m_screenLockTimeRow.field, 4, 1);
    m_lockAddrRow = newRow(tr("Screen-lock set addr."), newAddressEdit(QStringLiteral("lineEdit_lock_screen_addr")));
    grid->addWidget(m_lockAddrRow.label, 5, 0);
    grid->addWidget(m_lockAddrRow.field, 5, 1);
    // The lock address row starts hidden, and password_function_changed hides it again on each
    // change.
    m_lockAddrRow.setShown(false);
    return group;
}

QGroupBox *GeneralWidget::buildLogicGroup()
{
    auto *group = new QGroupBox(tr("Logic function"));
    auto *grid = new QGridLayout(group);
    m_logicEnableCombo = newCombo({tr("Disable"), tr("Enable")});
    grid->addWidget(new QLabel(tr("Logic function:")), 0, 0);
    grid->addWidget(m_logicEnableCombo, 0, 1);
    // The button opens the logic dialog; once a record is imported its row shows only while the
    // logic function is enabled.
    m_logicSettingRow = newRow(tr("logic function setting:"), new QPushButton(tr("logic function setting")));
    grid->addWidget(m_logicSettingRow.label, 1, 0);
    grid->addWidget(m_logicSettingRow.field, 1, 1);
    return group;
}

QGroupBox *GeneralWidget::buildScreenButtonGroup()
{
    auto *group = new QGroupBox(tr("Screen button function"));
    auto *form = new QFormLayout(group);
    for (int i = 0; i < 3; ++i) {
        // An empty row separates each button's three rows from the previous button's.
        if (i > 0)
            form->addRow(new QLabel);
        ScreenButton &button = m_screenButtons[i];
        button.addr = newAddressEdit(QStringLiteral("lineEdit_screenBtn%1_addr").arg(i + 1));
        // Each length combo lists every button length code, index equal to code, without "3 Byte".
        button.length = newCombo(lengthItems(BusFormat::ButtonLengthCodeCount));
        button.length->setObjectName(QStringLiteral("comboBox_screenBtn%1_length").arg(i + 1));
        // The value range starts at 0 to 1 and is widened per length by importParameter and
        // sScreenButtonLengthChanged.
        button.value = newSpin(QStringLiteral("spinBox_screenBtn%1_value").arg(i + 1), 0, 1, 0);
        form->addRow(tr("Button %1 addr.").arg(i + 1), button.addr);
        form->addRow(tr("Button %1 length").arg(i + 1), button.length);
        form->addRow(tr("Button %1 value").arg(i + 1), button.value);
    }
    return group;
}

QGroupBox *GeneralWidget::buildSystemGroup()
{
    auto *group = new QGroupBox(tr("system setting"));
    auto *form = new QFormLayout(group);
    m_sensorTypeCombo = newCombo({tr("internal"), tr("external")});
    m_sensorTypeCombo->setObjectName(QStringLiteral("comboBox_temp_sensor_type"));
    form->addRow(tr("temperature sensor type:"), m_sensorTypeCombo);
    // Correction runs from -50 to 50, so 15 means 1.5 degrees and the full range is minus to plus
    // 5.0 degrees.
    m_correctionSpin = newSpin(QStringLiteral("spinBox_temp_correction"), -50, 50, 0);
    // The panel corrects the measured temperature in tenths of a degree.
    m_correctionSpin->setSuffix(ValueUnits::suffix(ValueUnits::TenthsOfDegree));
    form->addRow(tr("correction:"), m_correctionSpin);
    m_tempAddrEdit = newAddressEdit(QStringLiteral("lineEdit_temp_group_addr"));
    form->addRow(tr("temperature group addr:"), m_tempAddrEdit);
    m_sendToBusRow = newRow(tr("send to bus:"), newCombo({tr("No"), tr("Yes")}));
    form->addRow(m_sendToBusRow.label, m_sendToBusRow.field);
    // The send period runs from 15 to 300 seconds; its row shows only while sending to the bus.
    auto *period = newSpin(QStringLiteral("spinBox_temp_send_period"), 15, 300, 15);
    period->setSuffix(tr("s"));
    m_periodRow = newRow(tr("period:"), period);
    form->addRow(m_periodRow.label, m_periodRow.field);
    // An empty label pair spaces the temperature rows from the time and date objects.
    form->addRow(new QLabel, new QLabel);
    const QStringList lengths = lengthItems(ThreeByteLength + 1);
    // Time and date lengths start on "3 Byte", the last item, and are disabled; with no slot
    // behind them, m_general keeps the record's lengths.
    m_timeLengthCombo = newCombo(lengths, ThreeByteLength);
    m_timeLengthCombo->setEnabled(false);
    form->addRow(tr("system time: length"), m_timeLengthCombo);
    m_timeAddrEdit = newAddressEdit(QStringLiteral("lineEdit_obj_time_addr"));
    // Two rows hold a group address: each label says whose, so a refusal names one of them.
    form->addRow(tr("system time: group address"), m_timeAddrEdit);
    m_dateLengthCombo = newCombo(lengths, ThreeByteLength);
    m_dateLengthCombo->setEnabled(false);
    form->addRow(tr("system date: length"), m_dateLengthCombo);
    m_dateAddrEdit = newAddressEdit(QStringLiteral("lineEdit_obj_date_addr"));
    form->addRow(tr("system date: group address"), m_dateAddrEdit);
    return group;
}

// ---- import ---------------------------------------------------------------------------------

void GeneralWidget::importParameter(GeneralCommon_S general)
{
    // m_general takes the whole record first, so fields no control here edits, such as
    // logic_function_list and timeswitch_flag, travel through unchanged.
    m_general = general;
    qCDebug(lcGeneral) << "logic functions" << m_general.logic_function_list.size();
    qCDebug(lcGeneral) << "general widget import";
    // Setting a control fires its slot, which writes into m_general; reading every value from this
    // untouched copy loads each control with the record's value even after earlier slots have
    // rewritten m_general.
    const GeneralCommon_S g = general;

    m_longPressSpin->setValue(g.long_click_time);
    m_intervalSpin->setValue(g.interval_period);
    // The stored length codes are used as indexes, matching the code-per-item order of
    // lengthItems.
    m_timeLengthCombo->setCurrentIndex(g.obj_time_length);
    m_dateLengthCombo->setCurrentIndex(g.obj_date_length);
    // Setting the text fires the address slots, so m_general ends up holding these addresses with
    // any dots turned into slashes.
    m_dateAddrEdit->setText(g.obj_date_addr);
    m_timeAddrEdit->setText(g.obj_time_addr);

    m_saverEnableCombo->setCurrentIndex(g.screen_saver.enable);
    qobject_cast<QSpinBox *>(m_saverTimeRow.field)->setValue(g.screen_saver.interval_time);
    m_lightLevelSpin->setValue(g.screen_saver.light_level);
    qobject_cast<QComboBox *>(m_saverModeRow.field)->setCurrentIndex(g.screen_saver.saver_mode);
    // The black-screen row stays hidden while its stored choice is still loaded below.
    m_blackScreenRow.setShown(false);
    qobject_cast<QComboBox *>(m_blackScreenRow.field)->setCurrentIndex(g.screen_saver.isNeed_blackScreen);

    // Custom texts (option 2) go into m_customLanguage and onto the edits before the combo moves,
    // so sChangeLanguage(2) finds and shows the record's own texts rather than earlier ones.
    if (g.language_option == 2) {
        m_customLanguage = g.language;
        showLanguageTexts(g.language);
    } else {
        m_customRow.setShown(false);
    }
    // Moving the combo runs sChangeLanguage, which for options 0, 1 and 3 shows the built-in
    // texts, and the edits' slots then write those into m_general.language; Qt emits nothing if
    // the index already is the stored one.
    m_languageCombo->setCurrentIndex(g.language_option);

    m_soundCombo->setCurrentIndex(g.beeper_flag);
    // font_color is read as a colour name for display only; m_general keeps the stored string.
    m_colorLabel->showColor(QColor::fromString(g.font_color));
    m_backgroundLabel->setImagePath(g.background);

    m_passwordFunctionCombo->setCurrentIndex(g.screen_lock.password_enable);
    m_passwordTypeCombo->setCurrentIndex(g.screen_lock.password_type);
    // The type is set first, so password_str_changed, fired by this text, already knows whether to
    // keep it: with type None m_general gets an empty password.
    m_passwordEdit->setText(g.screen_lock.password_str);
    m_passwordEdit->setEnabled(g.screen_lock.password_type != 0);
    qobject_cast<QComboBox *>(m_screenLockFunctionRow.field)->setCurrentIndex(g.screen_lock.operation_enable);
    qobject_cast<QSpinBox *>(m_screenLockTimeRow.field)->setValue(g.screen_lock.operation_time);
    // The screen-lock rows show only while the password function is active, as
    // password_function_changed also keeps them.
    m_screenLockFunctionRow.setShown(g.screen_lock.password_enable != 0);
    m_screenLockTimeRow.setShown(g.screen_lock.password_enable != 0);

    qobject_cast<QLineEdit *>(m_backlightAddrRow.field)->setText(g.backlight_addr);
    // Any nonzero stored length selects the second item and zero the first.
    qobject_cast<QComboBox *>(m_backlightLengthRow.field)->setCurrentIndex(g.backlight_length != 0 ? 1 : 0);
    qobject_cast<QLineEdit *>(m_lockAddrRow.field)->setText(g.screen_lock.lock_screen_addr);

    m_logicEnableCombo->setCurrentIndex(g.logic_enable);
    m_logicSettingRow.setShown(g.logic_enable != 0);

    m_sensorTypeCombo->setCurrentIndex(g.temp_sensor_type);
    m_correctionSpin->setValue(g.temp_sensor_correction);
    m_tempAddrEdit->setText(g.temp_group_addr);
    qobject_cast<QComboBox *>(m_sendToBusRow.field)->setCurrentIndex(g.temp_is_send_to_bus);
    qobject_cast<QSpinBox *>(m_periodRow.field)->setValue(g.temp_send_period);
    // Here the period row follows send-to-bus alone, whatever the sensor type.
    m_periodRow.setShown(g.temp_is_send_to_bus != 0);

    qobject_cast<QComboBox *>(m_clockOptionRow.field)->setCurrentIndex(g.screen_saver.screensaver_clock_mode);

    // Read from the copy g, because each setText and setCurrentIndex below rewrites the matching
    // field in m_general through the screen-button slots.
    const QString addrs[] = {g.screenBtn1_addr, g.screenBtn2_addr, g.screenBtn3_addr};
    const int lengths[] = {g.screenBtn1_length, g.screenBtn2_length, g.screenBtn3_length};
    const int values[] = {g.screenBtn1_value, g.screenBtn2_value, g.screenBtn3_value};
    // All addresses and lengths are loaded before any value, so each value's range below comes
    // from the record's length.
    for (int i = 0; i < 3; ++i)
        m_screenButtons[i].addr->setText(addrs[i]);
    for (int i = 0; i < 3; ++i)
        m_screenButtons[i].length->setCurrentIndex(lengths[i]);
    for (int i = 0; i < 3; ++i) {
        // The value's maximum follows the stored length as FieldRanges gives it; the lower bound
        // stays 0.
        Fields::setRangeKeepingNumber(m_screenButtons[i].value, 0, FieldRanges::generalObjectValue(lengths[i]).maximum);
        // A stored value its length cannot send shows as stored, to be put right before OK.
        Fields::showStoredNumber(m_screenButtons[i].value, values[i]);
    }

    // The drop-down mode is not read from the record: each import starts the combo at scene mode,
    // and eSetDragDownPageMode fires only if it was on Catalogue page.
    m_dragDownModeCombo->setCurrentIndex(0);
    m_customRow.setShown(false);
    // Called directly because setCurrentIndex emits nothing when an index is unchanged, so the
    // rows match the record even then.
    sChanageTipsShow(g.screen_saver.saver_mode);
    sChanageSaverWidgetShow(g.screen_saver.enable);
}

// ---- the page's own controls ----------------------------------------------------------------

void GeneralWidget::sChangeLongPressTime(int value)
{
    m_general.long_click_time = value;
}

void GeneralWidget::sChangeCustomizeIntervalPeriod(int value)
{
    m_general.interval_period = value;
}

void GeneralWidget::sChangeScreenLightLevel(int value)
{
    m_general.screen_saver.light_level = value;
}

void GeneralWidget::sChangeBeeperEnable(int value)
{
    // The unsigned cast turns -1, sent when the combo has no selection, into a huge number, so
    // only 0 and 1 reach the record.
    if (unsigned(value) < 2)
        m_general.beeper_flag = value;
}

void GeneralWidget::sImageGeneralBackground(QString stu)
{
    m_general.background = stu;
    // Listeners of eBackgroundChanged get the same path the record now holds.
    emit eBackgroundChanged(stu);
}

void GeneralWidget::sSetColor()
{
    const QString name = m_colorLabel->chooseColor(this);
    // An empty name, as when no colour is chosen, leaves the record and listeners untouched.
    if (name.isEmpty())
        return;
    m_general.font_color = name;
    qCDebug(lcGeneral) << "font colour" << name;
    emit eSetColor(name);
}

void GeneralWidget::sChangeScreenSaverEnable(int value)
{
    m_general.screen_saver.enable = value;
}

void GeneralWidget::sChanageSaverWidgetShow(int value)
{
    // Index 1 is enable; the clock option row is hidden here and in sChanageTipsShow alike.
    m_saverTimeRow.setShown(value == 1);
    m_saverModeRow.setShown(value == 1);
    m_clockOptionRow.setShown(false);
}

void GeneralWidget::sChangeScreenIntervalTime(int value)
{
    m_general.screen_saver.interval_time = value;
}

void GeneralWidget::sChangeScreenMode(int value)
{
    m_general.screen_saver.saver_mode = value;
    m_blackScreenRow.setShown(false);
}

void GeneralWidget::sChanageTipsShow(int value)
{
    // Index 2 is picture browser, the only mode the picture-folder tip applies to.
    m_tipsRow.setShown(value == 2);
    m_clockOptionRow.setShown(false);
}

void GeneralWidget::sChangeScreenSaverClockMode(int index)
{
    m_general.screen_saver.screensaver_clock_mode = index;
}

void GeneralWidget::sChangeScreenIsNeedToBlackScreen(int value)
{
    // Any nonzero index is stored as 1.
    m_general.screen_saver.isNeed_blackScreen = value != 0 ? 1 : 0;
}

void GeneralWidget::password_function_changed(int index)
{
    // The lock rows appear only with the password function active; the lock address row is hidden
    // either way.
    m_general.screen_lock.password_enable = index;
    m_screenLockFunctionRow.setShown(index != 0);
    m_screenLockTimeRow.setShown(index != 0);
    m_lockAddrRow.setShown(false);
}

void GeneralWidget::password_type_changed(int index)
{
    m_general.screen_lock.password_type = index;
    // Without a password there is nothing to type: a text typed there would be dropped.
    m_passwordEdit->setEnabled(index != 0);
    if (index == 0) {
        m_general.screen_lock.password_str.clear();
        m_passwordEdit->clear();
    }
}

void GeneralWidget::password_str_changed(QString text)
{
    // While the type is None the record gets an empty password whatever the field holds; the
    // clear() in password_type_changed also lands here with an empty text.
    m_general.screen_lock.password_str = m_general.screen_lock.password_type != 0 ? text : QString();
}

void GeneralWidget::screenLock_function_changed(int index)
{
    m_general.screen_lock.operation_enable = index;
}

void GeneralWidget::screenLock_time_changed(int value)
{
    m_general.screen_lock.operation_time = value;
}

void GeneralWidget::logic_func_enable(int index)
{
    // Normalised to 0 or 1, so the row test below can compare with 1.
    m_general.logic_enable = index != 0 ? 1 : 0;
    m_logicSettingRow.setShown(m_general.logic_enable == 1);
}

void GeneralWidget::logic_func_setting()
{
    // The dialog gets a copy of the list and sends the whole edited list back through
    // sSendLogicFuncList; it is application modal and deletes itself when closed.
    auto *dialog = new LogicFuncSettingDialog(this);
    dialog->setLogicFuncList(m_general.logic_function_list);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &LogicFuncSettingDialog::sSendLogicFuncList, this, &GeneralWidget::sSaveLogicFuncPageList);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

void GeneralWidget::sSaveLogicFuncPageList(QList<Logic_Function> list)
{
    // The dialog's list replaces the stored one wholesale; an empty list clears it.
    m_general.logic_function_list = list;
    if (!list.isEmpty())
        qCDebug(lcGeneral) << "first logic input A" << list.first().inputs.group_addr_A;
}

void GeneralWidget::sChangeTimeswitchEnable(int value)
{
    // Stored and forwarded; the constructor connects no control of this page to this slot.
    m_general.timeswitch_flag = value;
    emit eChangeTimeswitchEnable(value);
}

// ---- language -------------------------------------------------------------------------------

Language_S GeneralWidget::languageTexts(int language) const
{
    // Options 0, 1 and 3 build from the fixed tables; 2 and any other value return the user's own
    // texts.
    const char *const *texts = nullptr;
    switch (language) {
    case 0: texts = EnglishTexts; break;
    case 1: texts = ChineseTexts; break;
    case 3: texts = GermanTexts; break;
    default: return m_customLanguage;
    }
    Language_S result;
    for (int i = 0; i < 7; ++i)
        result.*LanguageMembers[i] = QString::fromUtf8(texts[i]);
    return result;
}

void GeneralWidget::showLanguageTexts(const Language_S &texts)
{
    // Each setText can fire textChanged, so showing texts also writes them into m_general.language
    // through setLanguageText.
    for (int i = 0; i < 7; ++i)
        m_languageEdits[i]->setText(texts.*LanguageMembers[i]);
}

void GeneralWidget::sChangeLanguage(int value)
{
    // The unsigned cast rejects -1 as well as any index past German (3).
    if (unsigned(value) > 3)
        return;
    m_general.language_option = value;
    // A copy: showing the user's own texts writes each of them back into m_customLanguage.
    const Language_S texts = languageTexts(value);
    showLanguageTexts(texts);
    // Only customize leaves the edits editable.
    for (QLineEdit *edit : m_languageEdits)
        edit->setEnabled(value == 2);
}

void GeneralWidget::setLanguageText(QString Language_S::*member, const QString &text)
{
    // m_general.language always follows the edits, m_customLanguage only while customize is
    // chosen: switching from customize to English runs this with the combo already at 0, so the
    // English texts never overwrite the user's own.
    m_general.language.*member = text;
    if (m_languageCombo->currentIndex() == 2)
        m_customLanguage.*member = text;
}

// Each of these seven slots writes one member through setLanguageText.
void GeneralWidget::sChangeLanguageSaveScene(QString text)
{
    setLanguageText(&Language_S::scene_str, text);
}

void GeneralWidget::sChangeLanguageUpdateNow(QString text)
{
    setLanguageText(&Language_S::update_str, text);
}

void GeneralWidget::sChangeLanguageCurrentValue(QString text)
{
    setLanguageText(&Language_S::dimming_str, text);
}

void GeneralWidget::sChangeLanguageFanspeedValue(QString text)
{
    setLanguageText(&Language_S::fanspeed_str, text);
}

void GeneralWidget::sChangeLanguageTemperatureValue(QString text)
{
    setLanguageText(&Language_S::temperature_str, text);
}

void GeneralWidget::sChangeLanguageTimeSetupValue(QString text)
{
    setLanguageText(&Language_S::time_setup_str, text);
}

void GeneralWidget::sChangeLanguageTimeSwitchValue(QString text)
{
    setLanguageText(&Language_S::time_switch_str, text);
}

void GeneralWidget::sButton_clicked_language_custom()
{
    // Shown without modality and parented to this page, which deletes it when the page goes.
    auto *dialog = new CustomLanguageEditDialog(this);
    dialog->show();
}

// ---- bus objects ----------------------------------------------------------------------------

void GeneralWidget::sChangeSystemTimeAddr(QString str)
{
    // Stored with slashes: typing "1.0.5" records "1/0/5".
    m_general.obj_time_addr = withSlashes(str);
}

void GeneralWidget::sChangeSystemDateAddr(QString str)
{
    m_general.obj_date_addr = withSlashes(str);
}

void GeneralWidget::temp_sensor_type_changed(int index)
{
    m_general.temp_sensor_type = index;
    // Only the internal sensor (index 0) offers sending to the bus, and the period needs both the
    // internal sensor and sending on.
    const bool internal = index == 0;
    m_sendToBusRow.setShown(internal);
    m_periodRow.setShown(internal && m_general.temp_is_send_to_bus != 0);
}

void GeneralWidget::temp_correction_changed(int val)
{
    m_general.temp_sensor_correction = val;
}

void GeneralWidget::temp_group_addr_changed(QString str)
{
    m_general.temp_group_addr = withSlashes(str);
}

void GeneralWidget::temp_setting_send_to_bus(int index)
{
    m_general.temp_is_send_to_bus = index;
    // Sending on shows the period row.
    m_periodRow.setShown(index != 0);
}

void GeneralWidget::temp_period_changed(int val)
{
    m_general.temp_send_period = val;
}

int GeneralWidget::screenButtonOf(const QObject *control) const
{
    // Compares the sender with each button's three controls; a call not from one of them, such as
    // a direct call with no sender, gives -1 and the slots do nothing.
    for (int i = 0; i < 3; ++i) {
        const ScreenButton &b = m_screenButtons[i];
        if (control == b.addr || control == b.length || control == b.value)
            return i;
    }
    return -1;
}

void GeneralWidget::sScreenButtonAddrChanged(QString text)
{
    const int i = screenButtonOf(sender());
    // The address lands in the field this button's addrField points at, screenBtn2_addr for button
    // index 1.
    if (i >= 0)
        *m_screenButtons[i].addrField = withSlashes(text);
}

void GeneralWidget::sScreenButtonLengthChanged(int index)
{
    const int i = screenButtonOf(sender());
    if (i < 0)
        return;
    *m_screenButtons[i].lengthField = index;
    // The value typed or chosen stays, and the record takes it only while it fits: a value
    // the new length cannot send is refused by OK, and no cut value reaches the record.
    Fields::setRangeKeepingNumber(m_screenButtons[i].value, 0, FieldRanges::generalObjectValue(index).maximum);
}

void GeneralWidget::sScreenButtonValueChanged(int val)
{
    const int i = screenButtonOf(sender());
    // Stores the spin box's value in the field this button's valueField points at.
    if (i >= 0)
        *m_screenButtons[i].valueField = val;
}

void GeneralWidget::sBacklightSetAddrChanged(QString str)
{
    m_general.backlight_addr = withSlashes(str);
}

void GeneralWidget::sBacklightSetLengthChanged(int index)
{
    // Index 1 is stored as 4 and index 0 as 0, the pair importParameter maps back, any nonzero
    // length selecting index 1.
    m_general.backlight_length = index != 0 ? 4 : 0;
}

void GeneralWidget::sLockScreenSetAddrChanged(QString str)
{
    // Stored with slashes like every group address on this page.
    m_general.screen_lock.lock_screen_addr = withSlashes(str);
}
