#include "climate/airmetersettingdialog.h"

#include "climate/climatedialogs.h"
#include "model/busformat.h"
#include "model/fieldranges.h"
#include "model/optiontexts.h"
#include "model/recorddefaults.h"
#include "platform/logging.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// The page a new meter starts with: empty addresses, the four functions in order, "2 Byte".
AirMeterPage_S defaultPage()
{
    return RecordDefaults::newAirMeter(Panel_S()).pages.constFirst();
}

QString pageTitle(int page)
{
    return AirMeterSettingDialog::tr("Page %1").arg(page + 1);
}

} // namespace

AirMeterSettingDialog::AirMeterSettingDialog(QWidget *parent, const Panel_S &panel)
    : MySettingWidget(parent)
{
    m_parameter.panel = panel;
    // Unlike the other dialogs the window keeps no fixed size.
    auto *grid = new QGridLayout;
    grid->addWidget(buildButtonSettingBox(), 0, 0, Qt::AlignTop);
    grid->addWidget(buildTelegramBox(), 0, 1);
    grid->addLayout(buildButtonRow(), 1, 1, Qt::AlignRight);
    setLayout(grid);
    m_okButton->setFocus(Qt::OtherFocusReason);
    showFixedName();

    connect(m_iconButton, &QPushButton::clicked, this, &AirMeterSettingDialog::sBtnIconClicked);
    connect(m_okButton, &QPushButton::clicked, this, &AirMeterSettingDialog::sEditSaveAndQuit);
    connect(pageNumSpin, &QSpinBox::valueChanged, this, &AirMeterSettingDialog::PageNumChanged);
}

AirMeterSettingDialog::~AirMeterSettingDialog()
{
    qCDebug(lcClimate) << "~AirMeterSettingDialog()";
}

AirMeterSettingDialog *AirMeterSettingDialog::open(const Panel_S &panel, const AirMeter_S &record)
{
    auto *dialog = new AirMeterSettingDialog(nullptr, panel);
    dialog->mSetParameter(record);
    dialog->showModal();
    return dialog;
}

QWidget *AirMeterSettingDialog::buildTelegramBox()
{
    auto *box = new QGroupBox(tr("telegram setting"), this);
    box->setObjectName(QStringLiteral("groupBox_telegram_setting"));
    PageTab = new QTabWidget(this);
    PageTab->setObjectName(QStringLiteral("tabWidget_pages"));
    for (QWidget *&page : pageWidget) {
        // Not a tab yet: kept out of sight until the page count takes it in.
        page = new QWidget(this);
        page->hide();
    }
    pageNumLabel = new QLabel(tr("Page number:"), this);
    pageNumSpin = newNumberBox(QStringLiteral("spinBox_page_number"), FieldRanges::AirMeterPages);

    // The functions as the property tree's rows and the page's picture name them.
    const QStringList functions = OptionTexts::texts(OptionTexts::AirMeterFunction);

    // A table: the object of a row stands first (its function chosen, for rows after the air
    // quality), the column heads name its address and length. A refused address is named by
    // its row's object, so the five addresses of a page are told apart.
    for (int p = 0; p < PageCount; ++p) {
        auto *grid = new QGridLayout(pageWidget[size_t(p)]);
        grid->addWidget(new QLabel(tr("Group addr:"), this), 0, 1);
        grid->addWidget(new QLabel(tr("Length"), this), 0, 2);
        grid->addWidget(new QLabel(tr("Air quality:"), this), 1, 0);
        for (int row = 0; row < RowCount; ++row) {
            const QString suffix = QStringLiteral("_%1_%2").arg(p + 1).arg(row);
            const size_t at = size_t(p * RowCount + row);
            addrEdit[at] = newKnxAddressEdit(QStringLiteral("lineEdit_addr") + suffix);
            if (row > 0) {
                QComboBox *function = newChoiceBox(functions, QStringLiteral("comboBox_function") + suffix);
                functionCombo[size_t(p * FunctionCount + row - 1)] = function;
                grid->addWidget(function, row + 1, 0);
                QLineEdit *address = addrEdit[at];
                address->setAccessibleName(function->currentText());
                connect(function, &QComboBox::currentTextChanged, address, &QLineEdit::setAccessibleName);
            }
            lengthCombo[at] = newLengthBox(QStringLiteral("comboBox_length") + suffix);
            grid->addWidget(addrEdit[at], row + 1, 1);
            grid->addWidget(lengthCombo[at], row + 1, 2);
        }
    }
    PageTab->addTab(pageWidget[0], pageTitle(0));

    auto *grid = new QGridLayout(box);
    grid->addWidget(pageNumLabel, 0, 0);
    grid->addWidget(pageNumSpin, 0, 1);
    grid->addWidget(PageTab, 1, 0, 5, 5);
    return box;
}

void AirMeterSettingDialog::PageNumChanged(int num)
{
    qCDebug(lcClimate) << "num" << num << "Before PageTab->count()" << PageTab->count();
    // Pages taken off keep what was typed in them and show it again when the count rises.
    PageTab->clear();
    for (int p = 0; p < num && p < PageCount; ++p)
        PageTab->addTab(pageWidget[size_t(p)], pageTitle(p));
    qCDebug(lcClimate) << "after PageTab->count()" << PageTab->count();
}

void AirMeterSettingDialog::mSetParameter(AirMeter_S parameter)
{
    m_parameter = parameter;
    // A record from elsewhere may list fewer pages than the meter has; the missing ones
    // start as a new meter's.
    while (m_parameter.pages.size() < PageCount)
        m_parameter.pages.append(defaultPage());

    showButtonSetting(m_parameter.panel, m_parameter.name, m_parameter.icon, m_parameter.pos);
    ClimateDialogs::showPlaceOnly(m_xSpinBox, m_ySpinBox);
    pageNumSpin->setValue(m_parameter.page_num);

    // The meter sends and reads every value as a 2-byte object.
    for (QComboBox *length : lengthCombo) {
        length->setCurrentIndex(BusFormat::TwoByteCode);
        length->setEnabled(false);
    }
    for (int p = 0; p < PageCount; ++p) {
        for (int k = 0; k < FunctionCount; ++k)
            functionCombo[size_t(p * FunctionCount + k)]->setCurrentIndex(k + 1);
    }
    // Every page shows what it holds, also those beyond the count: a count the spin box
    // cannot show (0) then keeps the first page's addresses on an OK without edits.
    for (int p = 0; p < PageCount; ++p) {
        const AirMeterPage_S &page = m_parameter.pages.at(p);
        addrEdit[size_t(p * RowCount)]->setText(page.aqi_addr);
        for (int k = 0; k < FunctionCount; ++k) {
            const AirMeterFunction_S &function = page.functions[size_t(k)];
            addrEdit[size_t(p * RowCount + k + 1)]->setText(function.addr);
            showChoice(functionCombo[size_t(p * FunctionCount + k)], function.id);
        }
    }
    PageTab->setCurrentIndex(0);
}

void AirMeterSettingDialog::sEditSaveAndQuit()
{
    // The pages in use are the tabs on show: a typed page count is taken before they are
    // checked.
    if (!acceptFields())
        return;
    m_parameter.name = m_nameEdit->text();
    m_parameter.page_num = pageNumSpin->value();
    for (int p = 0; p < pageNumSpin->value(); ++p) {
        AirMeterPage_S &page = m_parameter.pages[p];
        for (int k = 0; k < FunctionCount; ++k) {
            AirMeterFunction_S &function = page.functions[size_t(k)];
            function.id = chosen(functionCombo[size_t(p * FunctionCount + k)], function.id);
            function.addr = storedText(addrEdit[size_t(p * RowCount + k + 1)]);
            function.length = lengthCombo[size_t(p * RowCount + k + 1)]->currentIndex();
        }
        page.aqi_addr = storedText(addrEdit[size_t(p * RowCount)]);
        page.aqi_length = lengthCombo[size_t(p * RowCount)]->currentIndex();
    }
    emit eSaveAirMeterParameter(m_parameter);
    closeSaved();
}
