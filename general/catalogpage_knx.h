#pragma once

// The "Catalogue" page of the KNX general settings: a scaled preview of the panel's home
// page with one icon per project page in the style chosen, scrolled where the style places
// icons beyond the screen, and each icon's name and picture edited through the preview's
// "Edit" entry. The result is the page's record m_catalogPara, which the window reads on Ok.

#include "model/generalrecords.h"
#include "model/panelrecord.h"

#include <QList>
#include <QWidget>

class Catalog_scene_knx;
class NodeUI;
class QComboBox;
class QGraphicsView;
class QLabel;
class QScrollArea;

class CatalogPage_Knx : public QWidget
{
    Q_OBJECT

public:
    CatalogPage_Knx(QWidget *parent, const Panel_S &panel);

    void importParameter(CatalogSetWid_KNX para);

    // The picture of a page's icon in the record's style; empty when the style is unknown.
    QString iconPath(int page) const;

    QGraphicsView *view() const { return m_view; }
    Catalog_scene_knx *scene() const { return m_scene; }
    QList<NodeUI *> items() const { return m_items; }
    QComboBox *styleCombo() const { return m_styleCombo; }

    CatalogSetWid_KNX m_catalogPara;

public slots:
    void s_backgroundChanged(QString path);
    void s_catalogModeChanged(int index);
    void s_updateCurrentItemsPos(int index);
    void s_updateParameter(CatalogPageButton_KNX para);
    void s_setScenePos(int flag, int distance);

private:
    // The style's icon positions for the record's pages, the scroll range they need, and
    // every icon laid out again.
    void layOutIcons(int style);
    void showBackground(const QString &path);

    QScrollArea *m_scrollArea = nullptr;
    QGraphicsView *m_view = nullptr;
    Catalog_scene_knx *m_scene = nullptr;
    QList<NodeUI *> m_items;
    QLabel *m_styleLabel = nullptr;
    QComboBox *m_styleCombo = nullptr;
    QLabel *m_bgLabel = nullptr;
};
