#pragma once

#include "model/panelrecord.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class BgMusicSecondScene;
class GraphicsScene;
class NodeUI;
class QGraphicsScene;
class QGraphicsView;
class QGridLayout;
class SecondScene;

// The central view: shows the current page or a curtain or music sub-page at a fixed scale
// for the panel, keeps the one clipboard list of all pages and applies a layout pattern
// chosen in the main window to the page shown.
class ScreenWid : public QWidget
{
    Q_OBJECT
public:
    ScreenWid(QWidget *parent, const Panel_S &panel);
    ~ScreenWid() override;

    // The longer side of a panel above 502 pixels is shown 502 pixels long.
    void setPanel(const Panel_S &panel);
    static double scaleFactorFor(const QSize &size);

    // The page scene shown last; null before the first page, after clearCurrentScene and
    // once that page's scene has been deleted.
    static GraphicsScene *currentScene();
    static void clearCurrentScene();

    Panel_S m_panel;

    QGraphicsView *view() const { return m_view; }
    QStringList copyList() const { return m_copyList; }

signals:
    void eClearFocus();
    void eSetcurrentSceneLayout(int index);
    void eSetCurrentSceneDividePara(int style, int option);
    void eReturnTheFormerLayout(int index);
    void eSetPasterFlag(bool on);

public slots:
    void sGraphicsSceneToShow(GraphicsScene *scene);
    void sSecondSceneToShow(SecondScene *scene);
    void sBgMusicSecondSceneToShow(BgMusicSecondScene *scene);
    void sClearGraphicsScene();
    void sCopyItem(const QStringList &list);
    void sPasterItemCommand(GraphicsScene *scene);
    void eItemChanged();
    void sSetCurrentLayout(int index);
    bool isAllowToChangeLayout(const QList<NodeUI *> &list);

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    QGraphicsScene *m_emptyScene = nullptr;
    QGraphicsView *m_view = nullptr;
    QGridLayout *m_gridLayout = nullptr;
    QStringList m_copyList;

    // Guarded: the page list editor may delete the scene shown, and then it is null here.
    static QPointer<GraphicsScene> mCurrentScene;
};
