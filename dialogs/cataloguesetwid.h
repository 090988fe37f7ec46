#pragma once

// The setting dialog of one page button of a catalogue (quick-navigation) page: the installer
// changes its icon; its place and name are shown only. One class serves both bus families,
// chosen by the constructor:
//
// - KNX: the home page scene of the general settings describes the clicked button in a
//   CatalogPageButton_KNX and receives it back with the new icon number through
//   eSaveCataloguePagePara. Only numbered home page icons (0.png to 11.png) can be chosen.
// - RS485: the quick-navigation page control passes a copy of its CataloguePage_485 and
//   receives it back, with the icon path of the edited button replaced, through
//   eSaveCataloguePageParameter.
//
// Both openers set Qt::WA_DeleteOnClose and Qt::ApplicationModal (showModal()) and show it.

#include "dialogs/mysettingwidget.h"
#include "model/generalrecords.h"
#include "model/switchrecords.h"

#include <QPoint>

class cataloguesetwid : public MySettingWidget
{
    Q_OBJECT

public:
    enum Mode { KnxPageButton = 0, Rs485PageButton = 1 };

    explicit cataloguesetwid(const CatalogPageButton_KNX &record);
    explicit cataloguesetwid(const CataloguePage_485 &record);

    int mode() const { return m_mode; }

    // "Page 0" to "Page 9" in the interface language, as the page's preview names the button
    // too (it is only shown, never stored); "Page 0" for any other n.
    static QString pageName(int n);
    // The largest X and Y of the button: the panel less one button's size.
    QPoint positionLimit() const;

signals:
    void eSaveCataloguePageParameter(CataloguePage_485 para);
    void eSaveCataloguePagePara(CatalogPageButton_KNX para);

public slots:
    void sEditSaveAndQuit();
    void BtnIconClicked();
    void sIconSave(QString image) override;

private:
    void buildWindow();

    CataloguePage_485 m_rs485;
    CatalogPageButton_KNX m_knx;
    Panel_S m_panel;
    Mode m_mode;
};
