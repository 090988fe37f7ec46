/*
 * Builds the page-button dialog for either bus family from the record given to the constructor,
 * keeps a copy of that record as its working state, and hands the copy back through one of two
 * signals. The constructor stores the record, the panel and the mode before buildWindow, which
 * lays out the shared button box, bounds and fills the place boxes and the name, and shows the
 * current icon. Place and name are shown disabled, so only the icon can change: BtnIconClicked
 * opens the picker for the mode, and sIconSave writes a chosen image into the copy.
 * sEditSaveAndQuit checks the fields, emits the copy of its mode and closes.
 */
#include "dialogs/cataloguesetwid.h"

#include "dialogs/iconbtnseldialog.h"
#include "model/panelparameter.h"
#include "platform/platform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

cataloguesetwid::cataloguesetwid(const CatalogPageButton_KNX &record)
    : MySettingWidget(nullptr)
    , m_knx(record)
    , m_panel(record.panel)
    , m_mode(KnxPageButton)
{
    // buildWindow reads m_mode, the record and m_panel, so the initializer list must have set them
    // before this call.
    buildWindow();
}

cataloguesetwid::cataloguesetwid(const CataloguePage_485 &record)
    : MySettingWidget(nullptr)
    , m_rs485(record)
    , m_panel(record.panel)
    , m_mode(Rs485PageButton)
{
    buildWindow();
}

QString cataloguesetwid::pageName(int n)
{
    return tr("Page %1").arg(n >= 0 && n <= 9 ? n : 0);
}

QPoint cataloguesetwid::positionLimit() const
{
    const PanelParameter *catalogue = PanelParameter::instance();
    int d = 0;
    // d is one button's side. On RS485 it is the catalogue item width. On KNX it is 80 on 3.5-inch
    // panels and 120 on others; a 480 by 480 panel with d = 120 gives a limit of 360, 360.
    if (m_mode == Rs485PageButton)
        d = catalogue->catalogueItemSize().width();
    else
        d = catalogue->panelInch() == QLatin1String("3.5") ? 80 : 120;
    return QPoint(m_panel.panel_size.width() - d, m_panel.panel_size.height() - d);
}

void cataloguesetwid::buildWindow()
{
    auto *grid = new QGridLayout;
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(buildButtonSettingBox(), 0, 0);
    grid->addLayout(buildButtonRow(), 1, 0);
    setLayout(grid);

    // The ranges are set before the values, so a stored place is clamped to this panel and not to
    // an earlier range.
    const QPoint limit = positionLimit();
    m_xSpinBox->setRange(0, limit.x());
    m_ySpinBox->setRange(0, limit.y());
    if (m_mode == Rs485PageButton) {
        // A list shorter than the page index shows the button at 0, 0 without an icon.
        const QPointF pos = m_rs485.positions.value(m_rs485.index);
        // int() drops the fraction of the stored place, so 12.7 shows as 12.
        m_xSpinBox->setValue(int(pos.x()));
        m_ySpinBox->setValue(int(pos.y()));
        m_nameEdit->setText(pageName(m_rs485.index));
        setIcon(m_rs485.icons.value(m_rs485.index));
    } else {
        m_xSpinBox->setValue(m_knx.x);
        m_ySpinBox->setValue(m_knx.y);
        m_nameEdit->setText(m_knx.name);
        // The KNX record holds an icon number; knxCatalogueIconPath turns it into the path the
        // button shows.
        setIcon(IconBtnSelDialog::knxCatalogueIconPath(m_knx.icon));
    }
    // Neither sIconSave nor sEditSaveAndQuit writes place or name, so the emitted record keeps
    // them as received.
    m_xSpinBox->setEnabled(false);
    m_ySpinBox->setEnabled(false);
    m_nameEdit->setEnabled(false);

    m_okButton->setFocus(Qt::OtherFocusReason);
    connect(m_iconButton, &QPushButton::clicked, this, &cataloguesetwid::BtnIconClicked);
    connect(m_okButton, &QPushButton::clicked, this, &cataloguesetwid::sEditSaveAndQuit);
}

void cataloguesetwid::BtnIconClicked()
{
    openIconPicker(m_mode == Rs485PageButton ? IconBtnSelDialog::Rs485CatalogueIcon
                                             : IconBtnSelDialog::KnxCatalogueIcon,
                   m_panel);
}

void cataloguesetwid::sIconSave(QString image)
{
    if (m_mode == Rs485PageButton) {
        const int index = m_rs485.index;
        // A negative index stores nothing and returns before the base call, so the shown icon
        // stays as it was.
        if (index < 0)
            return;
        // The list is padded with empty paths until the index exists: index 3 in a one-icon list
        // appends three, and entries 1 and 2 stay empty.
        while (m_rs485.icons.size() <= index)
            m_rs485.icons.append(QString());
        m_rs485.icons[index] = image;
    } else {
        // The panel knows a home page icon by its number among its own icons alone: a
        // picture from elsewhere cannot be stored, whatever its name.
        const int number = IconBtnSelDialog::knxCatalogueIconNumber(image);
        // Returning here also skips the base call, so the dialog keeps showing the old icon.
        if (number < 0) {
            Platform::messages().information(
                this, tr("Warning"),
                tr("The home page shows only its own icons, 0.png to 11.png of the \"default\" "
                   "list; a picture from another folder cannot be stored."));
            return;
        }
        m_knx.icon = number;
    }
    // The base call comes after the record has taken the image, so what is shown matches what OK
    // emits.
    MySettingWidget::sIconSave(image);
}

void cataloguesetwid::sEditSaveAndQuit()
{
    // If the fields are refused, the dialog stays open and emits nothing.
    if (!acceptFields())
        return;
    if (m_mode == Rs485PageButton)
        emit eSaveCataloguePageParameter(m_rs485);
    else
        emit eSaveCataloguePagePara(m_knx);
    closeSaved();
}
