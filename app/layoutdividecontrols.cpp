/*
 * Builds the layout box, the divide-line tool bar and the hidden divide controls, and keeps them
 * in step with the page scene shown. A style change refills the option box from the catalogue for
 * the current layout. A layout change does the same and decides whether the bar shows. Both then
 * select the option the scene stores, and an option chosen in the box is written back to that
 * scene. A layout the user picks resets the options of all five styles on the page, once per page
 * and layout.
 */
#include "app/layoutdividecontrols.h"

#include "model/panelparameter.h"
#include "model/uipointsetclass.h"
#include "scene/graphicsscene.h"
#include "scene/screenwid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QToolBar>

namespace {

// Reads the scene's stored option for a style index in the style box's order (0 Line to 4
// Color-Block); any other index gives 0.
int optionOfStyle(const GraphicsScene *scene, int style)
{
    switch (style) {
    case 0: return scene->divideLineOption();
    case 1: return scene->divideGridOption();
    case 2: return scene->divideCycleOption();
    case 3: return scene->divideBlockOption();
    case 4: return scene->divideColorBlockOption();
    default: return 0;
    }
}

// Writes the option of one style to the scene; an index outside 0 to 4 is ignored.
void setOptionOfStyle(GraphicsScene *scene, int style, int value)
{
    switch (style) {
    case 0: scene->setDivideLineOption(value); break;
    case 1: scene->setDivideGridOption(value); break;
    case 2: scene->setDivideCycleOption(value); break;
    case 3: scene->setDivideBlockOption(value); break;
    case 4: scene->setDivideColorBlockOption(value); break;
    default: break;
    }
}

} // namespace

LayoutDivideControls::LayoutDivideControls(QWidget *window)
    : QObject(window)
{
    m_layout_box = new QComboBox(window);
    m_layout_box->addItems(UiPointSetClass::instance()->layoutNames());

    m_divider_bar = new QToolBar(tr("Divide-line tool bar"), window);
    m_divider_bar->setAllowedAreas(Qt::TopToolBarArea);

    // These three are created without a parent, so the destructor deletes them itself.
    m_aux_line_box = new QCheckBox;
    m_aux_line_box->setChecked(false);
    m_style_box = new QComboBox;
    m_style_box->addItem(QIcon(), tr("Line"));
    m_style_box->addItem(QIcon(), tr("Grid"));
    m_style_box->addItem(QIcon(), tr("Circle"));
    m_style_box->addItem(QIcon(), tr("Block"));
    m_style_box->addItem(QIcon(), tr("Color-Block"));
    m_style_box->setFixedSize(80, 25);
    m_option_box = new QComboBox;

    // Connected once filled: the start-up items choose no style.
    connect(m_style_box, &QComboBox::currentIndexChanged, this, &LayoutDivideControls::sPanelDivideModeChanged);
    connect(m_option_box, &QComboBox::currentIndexChanged, this, &LayoutDivideControls::sCurrentDivideOptionChanged);
}

LayoutDivideControls::~LayoutDivideControls()
{
    // Never placed in a visible container, so nothing else owns them.
    delete m_aux_line_box;
    delete m_style_box;
    delete m_option_box;
}

void LayoutDivideControls::connectView(ScreenWid *view)
{
    UiPointSetClass *grid = UiPointSetClass::instance();
    connect(m_layout_box, &QComboBox::currentIndexChanged, grid, &UiPointSetClass::SetCurrentComcoboxIndex);
    connect(m_layout_box, &QComboBox::currentIndexChanged, view, &ScreenWid::sSetCurrentLayout);
    connect(m_layout_box, &QComboBox::currentIndexChanged, this, &LayoutDivideControls::sPanelLayoutChanged);
    // Only a layout the user picks resets the page's divide options; a page being shown
    // sets the box as well, and must change nothing.
    connect(m_layout_box, &QComboBox::activated, this, &LayoutDivideControls::sLayoutChosen);
    connect(view, &ScreenWid::eSetcurrentSceneLayout, m_layout_box, &QComboBox::setCurrentIndex);
    connect(view, &ScreenWid::eSetCurrentSceneDividePara, this,
            &LayoutDivideControls::updateCurrentDivideParaFromProject);
    connect(view, &ScreenWid::eReturnTheFormerLayout, m_layout_box, &QComboBox::setCurrentIndex);
    connect(view, &ScreenWid::eReturnTheFormerLayout, grid, &UiPointSetClass::SetCurrentComcoboxIndex);
}

void LayoutDivideControls::setLayoutNames(const QStringList &names)
{
    m_layout_box->clear();
    m_layout_box->addItems(names);
}

void LayoutDivideControls::startProject(bool knx)
{
    // The style and option boxes stay off until a project with auxiliary lines opens; the
    // scene-wide divide switch then follows the check box.
    m_option_box->setEnabled(false);
    m_style_box->setEnabled(false);
    m_aux_line_box->setEnabled(knx);
    if (knx) {
        m_aux_line_box->setChecked(false);
        m_divider_bar->hide();
    }
    GraphicsScene::setDivideEnabled(m_aux_line_box->isChecked());
}

void LayoutDivideControls::openProject(bool knx, bool auxLines, int style)
{
    // An RS485 panel turns the lines off whatever the file says: knx false with auxLines true
    // leaves everything off.
    const bool on = knx && auxLines;
    GraphicsScene::setDivideEnabled(on);
    m_aux_line_box->setChecked(on);
    m_option_box->setEnabled(on);
    m_style_box->setEnabled(on);
    GraphicsScene::setDivideStyle(style);
}

void LayoutDivideControls::setNoProjectState()
{
    m_divider_bar->hide();
    // Forgetting the seen page makes the next layout pick count as new.
    m_layoutSeenScene = nullptr;
    m_layoutSeen = -1;
}

int LayoutDivideControls::divideMode() const
{
    return m_style_box->currentIndex();
}

bool LayoutDivideControls::auxLinesOn() const
{
    return m_aux_line_box->isChecked();
}

QStringList LayoutDivideControls::optionList(int style, int layout)
{
    return PanelParameter::instance()->divideChoices(style, layout);
}

void LayoutDivideControls::fillDivideOptions()
{
    GraphicsScene *scene = ScreenWid::currentScene();
    if (!scene)
        return;
    // The scene's option as decimal text: for example, Grid option 4 selects the item "4". The
    // loop does not stop, so among equal items the last one wins. The selection's signal writes
    // the same value back to the scene.
    const QString wanted = QString::number(optionOfStyle(scene, m_style_box->currentIndex()));
    // Showing a page only selects its option; a page whose option the box does not hold
    // keeps it, since viewing a page must not change it.
    for (int i = 0; i < m_option_box->count(); ++i) {
        if (m_option_box->itemText(i) == wanted)
            m_option_box->setCurrentIndex(i);
    }
}

void LayoutDivideControls::sPanelDivideModeChanged(int index)
{
    GraphicsScene::setSceneRefreshFlag(true);
    // Blocked so that clearing and refilling do not write the box's interim item to the scene as
    // its option.
    m_option_box->blockSignals(true);
    m_option_box->clear();
    m_option_box->addItems(optionList(index, m_layout_box->currentIndex()));
    m_option_box->blockSignals(false);
    fillDivideOptions();
    GraphicsScene::setDivideStyle(index);
}

void LayoutDivideControls::sPanelLayoutChanged(int)
{
    GraphicsScene::setSceneRefreshFlag(true);
    m_option_box->blockSignals(true);
    m_option_box->clear();
    const PanelParameter *catalogue = PanelParameter::instance();
    const int layout = m_layout_box->currentIndex();
    // A cleared layout box gives -1 and leaves the options empty. A layout beyond the catalogue's
    // list for this style hides the bar and also leaves them empty.
    if (layout >= 0) {
        if (layout >= catalogue->divideOptions(m_style_box->currentIndex()).size()) {
            m_divider_bar->hide();
        } else {
            m_option_box->addItems(catalogue->divideChoices(m_style_box->currentIndex(), layout));
            m_divider_bar->setVisible(catalogue->isDividerEnabled());
        }
    }
    m_option_box->blockSignals(false);
    fillDivideOptions();
}

void LayoutDivideControls::sLayoutChosen(int index)
{
    GraphicsScene *scene = ScreenWid::currentScene();
    // A refused pattern leaves the page on its own layout; picking the layout the page
    // already has changes nothing either.
    if (!scene || scene->layoutIndex() != index)
        return;
    // The seen page and layout are also recorded when a page is shown. So only a layout that
    // differs from the one last seen on this page goes on.
    if (scene == m_layoutSeenScene && index == m_layoutSeen)
        return;
    m_layoutSeenScene = scene;
    m_layoutSeen = index;
    // Each style starts from its own first option for the new pattern.
    for (int style = 0; style <= 4; ++style) {
        // Options of {"2", "3"} for a style store 2; a style with no options for this pattern
        // stores 0.
        const QStringList options = optionList(style, index);
        setOptionOfStyle(scene, style, options.isEmpty() ? 0 : options.first().toInt());
    }
    fillDivideOptions();
    emit eLayoutChosen();
}

void LayoutDivideControls::sCurrentDivideOptionChanged(int)
{
    GraphicsScene::setSceneRefreshFlag(true);
    // Text that is not a number, or an empty box, gives 0.
    const int value = m_option_box->currentText().toInt();
    if (GraphicsScene *scene = ScreenWid::currentScene())
        setOptionOfStyle(scene, m_style_box->currentIndex(), value);
}

void LayoutDivideControls::updateCurrentDivideParaFromProject(int sty, int opt)
{
    // A style index that differs from the box's runs sPanelDivideModeChanged, which refills the
    // options before the stored one is looked up here.
    m_style_box->setCurrentIndex(sty);
    for (int i = 0; i < m_option_box->count(); ++i) {
        if (m_option_box->itemText(i).toInt() == opt) {
            m_option_box->setCurrentIndex(i);
            break;
        }
    }
    if (GraphicsScene *scene = ScreenWid::currentScene()) {
        // Recording the page's layout as seen keeps the page's display from being taken for a
        // user's new choice in sLayoutChosen.
        m_layoutSeenScene = scene;
        m_layoutSeen = scene->layoutIndex();
    }
}
