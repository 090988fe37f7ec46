#pragma once

// The process-wide list of layout patterns and the pattern of the page shown in the central
// view, with the grid of that pattern.

#include "model/loactionclass.h"

#include <QObject>
#include <QSize>
#include <QStringList>

class UiPointSetClass : public QObject
{
    Q_OBJECT

public:
    static UiPointSetClass *instance();

    void setPanelType(int type);
    void reloadLayoutList();
    QStringList layoutNames() const { return m_layoutNames; }
    void UpdateCurrentLayoutPos(int index);

    QSize m_panelSize = QSize(-1, -1);
    int m_panelType = 0;
    int m_currentIndex = 0;
    QString m_currentName;
    LoactionClass m_location;
    QStringList m_layoutNames;

public slots:
    void SetCurrentComcoboxIndex(int index);

private:
    UiPointSetClass();
};
