#pragma once

// The general settings of an RS485 panel: the common settings (colour, background, baud rate,
// check kind) and the quick-navigation pages. Only the common part of General_S is edited;
// the rest travels through unchanged. Ok checks nothing.

#include "general/generalconfig.h"

class catalogueWidget;
class generalSetPageRS485;

class GeneralSettingWid_rs485 : public GeneralConfig
{
    Q_OBJECT

public:
    GeneralSettingWid_rs485(QWidget *parent, const Panel_S &panel);

    void importParameter(General_S setting) override;

    // The pages, filled and used as if they were shown (GeneralConfig::usePage).
    generalSetPageRS485 *commonPage();
    catalogueWidget *quickNavigationPage();

    QListWidgetItem *m_commonItem = nullptr;
    QListWidgetItem *m_quickNavItem = nullptr;

public slots:
    void sSaveAndQuit() override;
    void catalogueIconChanged(CataloguePage_Icon icons) override;

protected:
    void buildPageList() override;
    void closeEvent(QCloseEvent *event) override;

private:
    generalSetPageRS485 *m_generalPage485 = nullptr;
    catalogueWidget *m_catalogueWidget = nullptr;
    // The check kind follows the list at once; a window left without Ok gives the project's
    // own back.
    int m_checkModeAtOpen = 0;
    bool m_saved = false;
};
