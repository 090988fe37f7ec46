#pragma once

// The setting dialog of a scene control, one class for both bus families: caption, icon and
// place, the KNX scene telegram (length, priority, group address, value, "save scene") and
// the RS485 device address with its telegram preview. It builds both widget sets and shows
// those of the bus family of the panel type given to the constructor.
//
// Two places open it: the scene control of a page, and the one-key drop-down page for one
// of its custom scenes. The latter passes the drop-down page's panel and connects only the
// save signal:
//     SceneSetWid *dialog = SceneSetWid::open(pagePanel, scene);
//     connect(dialog, &SceneSetWid::eSaveSwitchParameter, this, &OnekeyScene::sEditSave);
//
// The scene value's range follows the length shown, from the moment the dialog is filled:
// 0-1 for "1 Bit", 0-3, 0-15, and 0-63 from "6 Bit" on, the highest scene the panel sends.

#include "dialogs/mysettingwidget.h"
#include "model/switchrecords.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

class SceneSetWid : public MySettingWidget
{
    Q_OBJECT

public:
    SceneSetWid(QWidget *parent, const Panel_S &panel);

    // The dialog for a panel, filled with a copy of the scene and shown; the opener connects
    // eSaveSwitchParameter (and eNeedUpdate where it redraws).
    static SceneSetWid *open(const Panel_S &panel, const Scene_S &scene);

    void setParameter(const Scene_S &scene);

signals:
    void eSaveSwitchParameter(Scene_S stru);

public slots:
    void sBtnIconClicked();
    void sEditSaveAndQuit();
    void sValueRangeChange(int value);
    void showMessage();

private:
    enum RowId { Length, Priority, GroupAddr, Value, SaveScene, Address };

    QWidget *buildTelegramBox(const Panel_S &panel);

    QList<Row> m_rows;
    QComboBox *m_lengthBox = nullptr;
    QComboBox *m_priorityBox = nullptr;
    QLineEdit *m_groupAddrEdit = nullptr;
    QComboBox *m_saveSceneBox = nullptr;
    QSpinBox *m_valueBox = nullptr;
    QLineEdit *m_addrEdit = nullptr;
    Scene_S m_parameter;
};
