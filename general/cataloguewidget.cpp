/*
 * Previews the intelligent-scene catalogue, with one OnekeyScene per catalogue page shown one at a
 * time in a scaled view. The page spec, split on '/', gives the page count first and then each
 * page's icon count; pageOfIcon uses these counts to choose the scene for each icon.
 * importParameter copies the general record, sets every scene's background and places one
 * CatalogueUi per page_num. The page buttons change the shown scene and currentPageNum together
 * through showPage. Changes to the background and to icons are written into parameter and then
 * emitted again.
 */
#include "general/cataloguewidget.h"

#include "dialogs/imagelabel.h"
#include "items/catalogueui.h"
#include "model/panelparameter.h"
#include "platform/logging.h"
#include "timing/onekeyscene.h"

#include <QFormLayout>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

catalogueWidget::catalogueWidget(QWidget *parent, const Panel_S &panel)
    : QWidget(parent), m_panel(panel)
{
    const PanelParameter *catalogue = PanelParameter::instance();
    // For example, "2/8/4" means two pages, with eight icons on the first and four on the second.
    m_pageSpec = catalogue->cataloguePageSpec().split(QLatin1Char('/'));

    m_view = new QGraphicsView(this);
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // A catalogue without a usable page count still has the one page every panel shows.
    const int pages = qMax(1, m_pageSpec.value(0).toInt());
    const int width = panel.panel_size.width();
    const int height = panel.panel_size.height();
    for (int i = 0; i < pages; ++i) {
        auto *scene = new OnekeyScene(this, panel);
        scene->setSceneRect(0, 0, width, height);
        scene->setBackground(catalogue->defaultOnekeyBg());
        // The page buttons appear only when there is more than one page.
        scene->addPageButtons(pages > 1);
        m_sceneList.append(scene);
    }

    const int longer = qMax(width, height);
    // The scaling is the same as on the KNX catalogue page: the longer side is shrunk to 400
    // pixels, plus a 2-pixel margin.
    m_scale = longer > 400 ? longer / 400.0 : 1.0;
    m_view->setFixedSize(int(width / m_scale + 2), int(height / m_scale + 2));
    m_view->scale(1 / m_scale, 1 / m_scale);
    m_view->setScene(m_sceneList.first());

    auto *backgroundText = new QLabel(tr("background"), this);
    m_backgroundLabel = new ImageLabel(this, catalogue->onekeyBgDir(), 6, m_panel);
    m_backgroundLabel->setImagePath(catalogue->defaultOnekeyBg());
    auto *group = new QGroupBox(tr("intelligent scene setting"), this);
    auto *form = new QFormLayout(group);
    form->addRow(backgroundText, m_backgroundLabel);
    group->setMinimumWidth(220);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_view, 0, 0, 1, 2, Qt::AlignTop | Qt::AlignHCenter);
    grid->addWidget(group, 1, 0, 1, 2, Qt::AlignCenter);

    // The icon positions come from the catalogue when the widget is built; importParameter
    // replaces the general record afterwards.
    parameter.general.general_485.catalogue_page.positions = catalogue->catalogueIconPositions();
    qCDebug(lcGeneral) << "parameter.general.general_485.catalogue_page.Icon0"
                       << parameter.general.general_485.catalogue_page.positions.value(0);

    connect(m_backgroundLabel, &ImageLabel::eImageChange, this, &catalogueWidget::sChangeBackground);
    // With a single page there are no page buttons, so nothing is connected.
    if (m_sceneList.size() > 1) {
        for (OnekeyScene *scene : std::as_const(m_sceneList)) {
            connect(scene, &OnekeyScene::pageFormer, this, &catalogueWidget::sPageFormer);
            connect(scene, &OnekeyScene::pageNext, this, &catalogueWidget::sPageNext);
        }
    }
}

void catalogueWidget::importParameter(GeneralCommon_S general)
{
    qCDebug(lcGeneral) << "catalogueWidget::importParameter";
    parameter.general = general;
    const CataloguePage_485 &page = parameter.general.general_485.catalogue_page;
    for (OnekeyScene *scene : std::as_const(m_sceneList))
        scene->setBackground(page.pageBg);
    // The view goes back to the first page.
    showPage(0);
    m_backgroundLabel->setImagePath(page.pageBg);
    for (int i = 0; i < parameter.general.page_num; ++i) {
        auto *icon = new CatalogueUi(m_panel, i);
        icon->mSetParam(page);
        connect(icon, &CatalogueUi::eIconChanged, this, &catalogueWidget::sCatalogueIconChanged);
        // The icon number passed is 1-based. With "2/8/4", i = 8 gives n = 9: page 0 holds up to
        // 8, so the icon goes to page 1.
        m_sceneList.at(pageOfIcon(i + 1))->addItem(icon);
    }
    qCDebug(lcGeneral) << "catalogueWidget::importParameter end";
}

int catalogueWidget::pageOfIcon(int n) const
{
    // The result is the first page whose running total reaches n. With "2/8/4", n = 13 passes
    // every page and falls back to page 0, as does an empty spec.
    int sum = 0;
    for (int k = 0; k < m_sceneList.size(); ++k) {
        // A page the catalogue gives no icon count for holds none.
        sum += m_pageSpec.value(k + 1).toInt();
        if (n - sum <= 0)
            return k;
    }
    return 0;
}

void catalogueWidget::showPage(int page)
{
    currentPageNum = page;
    m_view->setScene(m_sceneList.at(page));
}

void catalogueWidget::sPageFormer()
{
    // The page about to be shown gets the "former" button marked as hovered. Nothing happens on
    // the first page.
    if (currentPageNum > 0) {
        OnekeyScene *scene = m_sceneList.at(currentPageNum - 1);
        scene->setFormerHovered(true);
        scene->setNextHovered(false);
        showPage(currentPageNum - 1);
    }
    qCDebug(lcGeneral) << "currentPageNum" << currentPageNum;
}

void catalogueWidget::sPageNext()
{
    // Paging stops at the page that holds the last icon, even when more scenes exist. With
    // page_num 0, that page is 0.
    const int last = pageOfIcon(parameter.general.page_num);
    if (currentPageNum < last) {
        OnekeyScene *scene = m_sceneList.at(currentPageNum + 1);
        scene->setFormerHovered(false);
        scene->setNextHovered(true);
        showPage(currentPageNum + 1);
    }
    qCDebug(lcGeneral) << "currentPageNum" << currentPageNum;
}

void catalogueWidget::sChangeBackground(QString path)
{
    for (OnekeyScene *scene : std::as_const(m_sceneList))
        scene->setBackground(path);
    // The view shows the first page again, and the page counter says so: turning the page
    // afterwards starts from the page on view.
    showPage(0);
    parameter.general.general_485.catalogue_page.pageBg = path;
    emit backgroundChanged(path);
}

void catalogueWidget::sCatalogueIconChanged(CataloguePage_Icon icon)
{
    CataloguePage_485 &page = parameter.general.general_485.catalogue_page;
    const int k = icon.index;
    // Only an entry the report carries is copied; the other icons stay.
    if (k >= 0 && k < icon.icons.size()) {
        page.index = k;
        // page.icons is padded with empty paths up to k, so that only entry k changes. The report
        // is passed on even when its index is out of range.
        while (page.icons.size() <= k)
            page.icons.append(QString());
        page.icons[k] = icon.icons.at(k);
    }
    emit eCatalogueIconChanged(icon);
}
