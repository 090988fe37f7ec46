#pragma once

// The setting dialog of one button of a curtain's sub-page (back, open, stop or close): its
// place on the sub-page and, on RS485 panels, its image. The name is shown only; the button
// carries no address. It answers with the edited node through eSaveCurtainPartParameter.
//
// Every opener: open(kind, panel, node), then connect eSaveCurtainPartParameter to its own
// sEditSave(CurtainNode_S). The back button (kind 0) is not moved here.

#include "dialogs/mysettingwidget.h"
#include "model/switchrecords.h"

class CurtainPartSetWid : public MySettingWidget
{
    Q_OBJECT

public:
    enum PartKind { Back = 0, Open = 1, Stop = 2, Close = 3 };

    explicit CurtainPartSetWid(QWidget *parent = nullptr);

    // The dialog of a part kind, filled with the node and shown.
    static CurtainPartSetWid *open(int kind, const Panel_S &panel, const CurtainNode_S &node);

    void setPartKind(int kind);
    void setParameter(const Panel_S &panel, const CurtainNode_S &node);

signals:
    void eSaveCurtainPartParameter(CurtainNode_S node);

public slots:
    void sEditSaveAndQuit();
    // Opens the picker of the part's image set, on RS485 panels only: the KNX sub-page
    // buttons keep the images of the curtain's icon.
    void BtnIconClicked();
    void sIconSave(QString image) override;

private:
    CurtainNode_S m_node;
    Panel_S m_panel;
    int m_kind = Back;
};
