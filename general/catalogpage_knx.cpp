/*
 * Builds a scaled preview of the KNX home page. A scroll area holds a graphics view over a
 * Catalog_scene_knx, a label that shows the page background behind the view, and a style combo.
 * importParameter copies the record, sizes and scales the view, makes one NodeUI per page name and
 * lays the icons out. A style change stores the combo index as the record's mode and lays the
 * icons out again. The scene's "Edit" result comes back through s_updateParameter into
 * m_catalogPara and the icon, and its drag steps come back through s_setScenePos, which shifts
 * every icon.
 */
#include "general/catalogpage_knx.h"

#include "general/catalog_scene_knx.h"
#include "items/nodeui.h"
#include "model/panelparameter.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The image folder of a catalogue style value; none for a value the panel does not know.
QString styleFolder(int value)
{
    // The value switched on is an entry of the catalogue's mode list, not a combo index; iconPath
    // maps one to the other.
    switch (value) {
    case 0: return QStringLiteral("mode0");
    case 1: return QStringLiteral("mode1");
    case 2: return QStringLiteral("win8");
    default: return QString();
    }
}

} // namespace

CatalogPage_Knx::CatalogPage_Knx(QWidget *parent, const Panel_S &panel)
    : QWidget(parent)
{
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setMinimumWidth(500);
    m_view = new QGraphicsView;
    // The view is transparent so that m_bgLabel, which shares its grid cell, shows through it as
    // the page background.
    m_view->setStyleSheet(QStringLiteral("background:transparent;"));
    // The preview is the panel's screen: icons scroll by a drag through it, as on the panel,
    // never by scroll bars.
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scene is parented to this page, not to the view.
    m_scene = new Catalog_scene_knx(this, panel);
    m_view->setScene(m_scene);
    m_bgLabel = new QLabel;

    m_styleLabel = new QLabel(tr("style:"));
    m_styleLabel->setFixedWidth(40);
    m_styleCombo = new QComboBox;
    m_styleCombo->setFixedWidth(100);
    // The combo lists only positions 0 to n-1; the mode value each stands for is looked up in
    // catalogueModes when a path is built.
    const QList<int> modes = PanelParameter::instance()->catalogueModes();
    for (int i = 0; i < modes.size(); ++i)
        m_styleCombo->addItem(QString::number(i));

    auto *grid = new QGridLayout;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop | Qt::AlignVCenter;
    grid->addWidget(m_bgLabel, 0, 0, centred);
    grid->addWidget(m_view, 0, 0, centred);
    auto *styleRow = new QHBoxLayout;
    styleRow->addWidget(m_styleLabel);
    styleRow->addWidget(m_styleCombo);
    styleRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *column = new QVBoxLayout;
    column->addLayout(grid);
    column->addLayout(styleRow);
    m_scrollArea->setLayout(column);
    auto *page = new QVBoxLayout(this);
    page->addWidget(m_scrollArea);

    // Qt calls these two slots in the order they were connected. The record's mode must change
    // before layOutIcons, because iconPath reads it.
    connect(m_styleCombo, &QComboBox::currentIndexChanged, this, &CatalogPage_Knx::s_catalogModeChanged);
    connect(m_styleCombo, &QComboBox::currentIndexChanged, this, &CatalogPage_Knx::s_updateCurrentItemsPos);
    connect(m_scene, &Catalog_scene_knx::updateParameter, this, &CatalogPage_Knx::s_updateParameter);
    connect(m_scene, &Catalog_scene_knx::eSendAbsDistance, this, &CatalogPage_Knx::s_setScenePos);
}

QString CatalogPage_Knx::iconPath(int page) const
{
    const PanelParameter *catalogue = PanelParameter::instance();
    const QList<int> modes = catalogue->catalogueModes();
    // A mode outside the catalogue's list gives no folder, and so an empty path.
    const QString folder = m_catalogPara.mode >= 0 && m_catalogPara.mode < modes.size()
                               ? styleFolder(modes.at(m_catalogPara.mode))
                               : QString();
    if (folder.isEmpty())
        return QString();
    // For example, folder mode1 and page_icon 3 give
    // ":/images/<inch>_inch<suffix>/catalog_ui/mode1/3.png". A page beyond page_icon reads icon 0.
    return QStringLiteral(":/images/%1_inch%2/catalog_ui/%3/%4.png")
        .arg(catalogue->panelInch(), catalogue->orientationSuffix(), folder,
             QString::number(m_catalogPara.page_icon.value(page)));
}

void CatalogPage_Knx::importParameter(CatalogSetWid_KNX para)
{
    m_catalogPara = para;
    m_items.clear();
    const int w = para.panel.panel_size.width();
    const int h = para.panel.panel_size.height();
    const int longer = qMax(w, h);
    // The longer side is shrunk to 400 pixels. For a 480 x 800 panel, s = 2, the view is 243 x 403
    // and it is scaled by 0.5; panels up to 400 pixels stay at full size.
    const double s = longer > 400 ? longer / 400.0 : 1.0;
    m_scene->setSceneRect(0, 0, w, h);
    // The scene grows beyond the screen where a style lines its icons up past the edge; the
    // view keeps showing the screen.
    m_view->setSceneRect(0, 0, w, h);
    m_view->setFixedSize(int(w / s + 3), int(h / s + 3));
    m_view->scale(1 / s, 1 / s);

    // showBackground reads the view's size, so it has to follow setFixedSize.
    showBackground(para.background);
    // Signals are blocked so that the combo's slots do not lay out icons before the new items
    // exist; the scene's style is set directly instead.
    m_styleCombo->blockSignals(true);
    m_styleCombo->setCurrentIndex(para.mode);
    m_styleCombo->blockSignals(false);
    m_scene->setStyleIndex(para.mode);

    for (int i = 0; i < m_catalogPara.page_name.size(); ++i) {
        auto *item = new NodeUI(m_catalogPara.panel);
        // The scene's context menu reads this name, and the number at its end, to find the page
        // that "Edit" acts on.
        item->setObjectName(QStringLiteral("page %1").arg(i));
        m_scene->addItem(item);
        m_items.append(item);
    }
    layOutIcons(m_styleCombo->currentIndex());
    // The scene gets the record after layOutIcons has filled its positions, and it makes its edge
    // strips again for this panel.
    m_scene->setPara(m_catalogPara);
}

void CatalogPage_Knx::showBackground(const QString &path)
{
    const QSize size = m_view->size();
    // The label is stretched to the view's size, ignoring the picture's aspect ratio.
    m_bgLabel->setPixmap(QPixmap(path).scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    m_bgLabel->setFixedSize(size);
    m_scene->setPageBackground(path);
}

void CatalogPage_Knx::layOutIcons(int style)
{
    // The positions are read again for the style given, each parsed from the catalogue's text.
    m_catalogPara.positions.clear();
    const QStringList texts = PanelParameter::instance()->catalogueIconNames(style);
    for (const QString &text : texts)
        m_catalogPara.positions.append(PanelParameter::parsePoint(text));

    bool win8 = false;
    QSizeF icon;
    for (int i = 0; i < m_items.size(); ++i) {
        NodeUI *item = m_items.at(i);
        const QString path = iconPath(i);
        item->setImage(path);
        item->setName(m_catalogPara.page_name.value(i));
        // A style that lists fewer positions than there are pages puts the rest at the
        // page's corner rather than reading past its list.
        item->setPos(m_catalogPara.positions.value(i));
        // The backdrop is used if any icon comes from the win8 folder. The icon size is the
        // largest bounding box among all icons.
        win8 = win8 || path.contains(QLatin1String("win8"));
        icon = icon.expandedTo(item->boundingRect().size());
    }
    // Any word other than "win8" clears the scene's backdrop.
    m_scene->setStyleBackdrop(win8 ? QStringLiteral("win8") : QStringLiteral(" "));

    // The style scrolls where its icons, as drawn, reach past the screen: an icon that
    // starts on it may end beyond its edge. The scene holds every icon whole, so a drag
    // scrolls along the way they are lined up until the last one is in sight.
    const QRectF screen(QPointF(0, 0), QSizeF(m_catalogPara.panel.panel_size));
    // Every position the style lists counts, including positions with no page. For example, on 480
    // x 800 a position (300, 850) with 150 x 150 icons grows the reach to 480 x 1000. The scene
    // then becomes scrollable, and because it is taller than the panel, drags give vertical steps.
    QRectF reach = screen;
    for (const QPointF &p : std::as_const(m_catalogPara.positions))
        reach |= QRectF(p, icon);
    m_scene->setScrollable(reach != screen);
    m_scene->setSceneRect(reach);
}

void CatalogPage_Knx::s_backgroundChanged(QString path)
{
    m_catalogPara.background = path;
    showBackground(path);
}

void CatalogPage_Knx::s_catalogModeChanged(int index)
{
    // The mode stored is the combo index, not the catalogue value.
    m_catalogPara.mode = index;
    m_scene->setStyleIndex(index);
}

void CatalogPage_Knx::s_updateCurrentItemsPos(int index)
{
    layOutIcons(index);
}

void CatalogPage_Knx::s_updateParameter(CatalogPageButton_KNX para)
{
    const int i = para.page_index;
    // An index with no icon on the preview is ignored.
    if (i < 0 || i >= m_items.size())
        return;
    // page_icon is padded with 0 so that entry i can be written. page_name is not padded, so a
    // name is stored only where one exists.
    while (m_catalogPara.page_icon.size() <= i)
        m_catalogPara.page_icon.append(0);
    m_catalogPara.page_icon[i] = para.icon;
    if (i < m_catalogPara.page_name.size())
        m_catalogPara.page_name[i] = para.name;
    m_items.at(i)->setImage(iconPath(i));
    m_items.at(i)->setName(para.name);
}

void CatalogPage_Knx::s_setScenePos(int flag, int distance)
{
    // Flag 0 is a horizontal step and 1 a vertical one, as the scene emits them.
    if (m_items.isEmpty() || (flag != 0 && flag != 1))
        return;
    const int w = m_catalogPara.panel.panel_size.width();
    const int h = m_catalogPara.panel.panel_size.height();
    const QPointF first = m_items.first()->pos();
    const QPointF last = m_items.last()->pos();
    // The first and last page icons bound the scroll. For w = 800, first.x = 50 and last.x = 900:
    // a step of -100 moves every icon (-50 < 60 and 800 > 400), while +20 is refused (70 is not
    // below 60). Vertically, for h = 800, first.y = 100 and last.y = 1000, a step of -300 moves
    // them (-200 < 400 and 700 > 400).
    if (flag == 0 && first.x() + distance < 60 && last.x() + distance > w / 2) {
        for (NodeUI *item : std::as_const(m_items))
            item->setX(item->x() + distance);
    } else if (flag == 1 && first.y() + distance < h / 2 && last.y() + distance > h / 2) {
        for (NodeUI *item : std::as_const(m_items))
            item->setY(item->y() + distance);
    }
}
