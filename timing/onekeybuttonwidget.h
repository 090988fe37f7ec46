#pragma once

#include "model/generalrecords.h"

#include <QList>
#include <QPointF>
#include <QWidget>

class ImageLabel;
class OnekeyItem;
class OnekeyScene;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGraphicsView;
class QLineEdit;
class QSpinBox;
class SceneUI;

// The "Drag-Down page" page: the one-key button of a KNX panel's header and the drop-down
// page behind it. In "intelligent scene" mode the button has an icon, a place, a length and a
// group address, and the preview shows it as a movable picture; in "customize scene" mode the
// drop-down page holds custom scene buttons on a layout pattern. The page edits its own copy
// of the record, which the window reads back on Ok.
class OnekeyButtonWidget : public QWidget
{
    Q_OBJECT

public:
    OnekeyButtonWidget(QWidget *parent, const Panel_S &panel);

    void importParameter(const Onekey_S &onekey);

    Onekey_S m_onekey_struct;

    OnekeyScene *scene() const { return m_scene; }
    OnekeyItem *onekeyItem() const { return m_onekeyItem; }
    QGraphicsView *view() const { return m_view; }

signals:
    // True in "intelligent scene" mode; sent on every import and every click of a mode box.
    void eChangeOnekeyEnabel(bool enable);

public slots:
    void sChangedCustomSceneDivideOption(int index);
    void sChangedCustomSceneLayout(int index);
    void sUpdateCustomItemList(QList<SceneUI *> list);
    void sChangeOnekeyEnable(bool checked);
    void sChangeButtonIcon(QString path);
    void sChangeBackground(QString path);
    void sChangeItemX(int x);
    void sChangeItemY(int y);
    void sChangeLength(int index);
    void sChangeAddrGroup(QString text);
    void sChangeSpinBoxValue(QPointF pos);
    void sSetTextColor(QString color);

private slots:
    // The scene refused a pattern: the chooser and the fields go back to what was in force.
    void sReturnToLayout(int index);

private:
    void buildWidgets(QWidget *content, const Panel_S &panel);
    void applyMode(bool intelligent);
    // The option numbers of the current divide style for a layout, as the combo box lists them.
    void fillDivideOptions(int layout);
    int *currentDivideField();
    void applyScale();
    // X and Y offer the places where the whole button stays on the panel, as a drag keeps it.
    void applyPlaceRange();

    QGraphicsView *m_view = nullptr;
    OnekeyScene *m_scene = nullptr;
    OnekeyItem *m_onekeyItem = nullptr;
    QFormLayout *m_modeForm = nullptr;
    QFormLayout *m_otherForm = nullptr;
    QCheckBox *m_intelligentCheck = nullptr;
    QCheckBox *m_customizeCheck = nullptr;
    QComboBox *m_layoutCombo = nullptr;
    QComboBox *m_divideOptionCombo = nullptr;
    ImageLabel *m_backgroundLabel = nullptr;
    ImageLabel *m_iconLabel = nullptr;
    QSpinBox *m_xSpin = nullptr;
    QSpinBox *m_ySpin = nullptr;
    QComboBox *m_lengthCombo = nullptr;
    QLineEdit *m_groupAddrEdit = nullptr;
    // The record as it stood before the last layout choice, for a refusal.
    Onekey_S m_beforeLayoutChoice;
};
