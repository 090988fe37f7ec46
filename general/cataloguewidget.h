#pragma once

// The "Quick navigation" page of the RS485 general settings: a preview of the panel's
// quick-navigation pages, one drop-down page scene each, turned with their arrows, with one
// icon per project page, and the background all pages share. Icon and background changes
// are kept in the page's record and reported to the window at once.

#include "model/generalrecords.h"
#include "model/panelrecord.h"
#include "model/switchrecords.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class ImageLabel;
class OnekeyScene;
class QGraphicsView;

class catalogueWidget : public QWidget
{
    Q_OBJECT

public:
    catalogueWidget(QWidget *parent, const Panel_S &panel);

    void importParameter(GeneralCommon_S general);
    // The quick-navigation page (from 0) that holds the n-th icon (from 1).
    int pageOfIcon(int n) const;

    QGraphicsView *view() const { return m_view; }
    QList<OnekeyScene *> scenes() const { return m_sceneList; }
    int currentPage() const { return currentPageNum; }

    General_S parameter;

signals:
    void backgroundChanged(QString image);
    void eCatalogueIconChanged(CataloguePage_Icon icons);

public slots:
    void sChangeBackground(QString path);
    void sPageFormer();
    void sPageNext();
    void sCatalogueIconChanged(CataloguePage_Icon icon);

private:
    void showPage(int page);

    QGraphicsView *m_view = nullptr;
    QList<OnekeyScene *> m_sceneList;
    int currentPageNum = 0;
    QStringList m_pageSpec;
    ImageLabel *m_backgroundLabel = nullptr;
    Panel_S m_panel;
    double m_scale = 1.0;
};
