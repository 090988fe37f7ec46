/*
 * Builds the page that edits the one-key button's drop-down page. It shows a preview of the panel,
 * shrunk to fit 400 pixels, with the button item on it, and forms for the mode, layout, divide
 * option, images, position, length and group address. importParameter copies an Onekey_S into
 * m_onekey_struct and sets the widgets from it; after that, each slot writes its change into that
 * record and into the scene or item. The two mode boxes switch between intelligent scene, which
 * shows the button fields, and customize scene, which shows the layout fields.
 */
#include "timing/onekeybuttonwidget.h"

#include "dialogs/imagelabel.h"
#include "fields/numberbox.h"
#include "fields/textfield.h"
#include "items/sceneui.h"
#include "model/optiontexts.h"
#include "model/panelparameter.h"
#include "model/uipointsetclass.h"
#include "scene/graphicsscene.h"
#include "timing/onekeyitem.h"
#include "timing/onekeyscene.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The one-key button's object is a scene number: "1 Byte".
constexpr int DefaultLength = 4;
// A preview larger than this is shrunk to fit it.
constexpr int PreviewSide = 400;

} // namespace

OnekeyButtonWidget::OnekeyButtonWidget(QWidget *parent, const Panel_S &panel)
    : QWidget(parent)
{
    setStyleSheet(QStringLiteral("QScrollBar:vertical {border:0px solid grey;width: 20px;}"));
    auto *scrollArea = new QScrollArea(this);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setMinimumWidth(500);
    scrollArea->setWidgetResizable(true);
    auto *content = new QWidget(scrollArea);
    scrollArea->setWidget(content);
    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->addWidget(scrollArea);

    m_view = new QGraphicsView(content);
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setMinimumSize(320, 240);
    // The scene gets this widget as parent, and the button item passes to the scene on addItem.
    m_scene = new OnekeyScene(this, panel);
    m_onekeyItem = new OnekeyItem(panel);
    m_scene->addItem(m_onekeyItem);
    m_view->setScene(m_scene);

    buildWidgets(content, panel);
    // The place range needs both the item and the spin boxes, so it comes after both are built.
    applyPlaceRange();

    // Signals are connected only after the widgets hold their first values, so building the page
    // runs none of the slots.
    connect(m_divideOptionCombo, &QComboBox::currentIndexChanged, this,
            &OnekeyButtonWidget::sChangedCustomSceneDivideOption);
    // Connection order matters here. This slot copies the record before the scene's own slot
    // weighs the new layout, so that a refusal from the scene, arriving through sSetCurrentLayout,
    // can return to that copy.
    connect(m_layoutCombo, &QComboBox::currentIndexChanged, this, &OnekeyButtonWidget::sChangedCustomSceneLayout);
    connect(m_layoutCombo, &QComboBox::currentIndexChanged, m_scene, &OnekeyScene::sUpdateCurrentLayout);
    connect(m_intelligentCheck, &QCheckBox::clicked, this, &OnekeyButtonWidget::sChangeOnekeyEnable);
    connect(m_customizeCheck, &QCheckBox::clicked, this, &OnekeyButtonWidget::sChangeOnekeyEnable);
    connect(m_iconLabel, &ImageLabel::eImageChange, this, &OnekeyButtonWidget::sChangeButtonIcon);
    connect(m_backgroundLabel, &ImageLabel::eImageChange, this, &OnekeyButtonWidget::sChangeBackground);
    connect(m_xSpin, &QSpinBox::valueChanged, this, &OnekeyButtonWidget::sChangeItemX);
    connect(m_ySpin, &QSpinBox::valueChanged, this, &OnekeyButtonWidget::sChangeItemY);
    connect(m_lengthCombo, &QComboBox::currentIndexChanged, this, &OnekeyButtonWidget::sChangeLength);
    connect(m_groupAddrEdit, &QLineEdit::textChanged, this, &OnekeyButtonWidget::sChangeAddrGroup);
    connect(m_onekeyItem, &OnekeyItem::ePosition, this, &OnekeyButtonWidget::sChangeSpinBoxValue);
    connect(this, &OnekeyButtonWidget::eChangeOnekeyEnabel, m_scene, &OnekeyScene::sDragDownPage_mode_changed);
    connect(m_scene, &OnekeyScene::sUpdateCustomItemUiList, this, &OnekeyButtonWidget::sUpdateCustomItemList);
    connect(m_scene, &OnekeyScene::sSetCurrentLayout, this, &OnekeyButtonWidget::sReturnToLayout);
}

void OnekeyButtonWidget::buildWidgets(QWidget *content, const Panel_S &panel)
{
    PanelParameter *catalogue = PanelParameter::instance();

    auto *modeBox = new QGroupBox(tr("Drop-down page setting"), content);
    m_modeForm = new QFormLayout(modeBox);
    m_intelligentCheck = new QCheckBox(modeBox);
    m_customizeCheck = new QCheckBox(modeBox);
    m_modeForm->addRow(tr("intelligent scene"), m_intelligentCheck);
    m_modeForm->addRow(tr("customize scene"), m_customizeCheck);
    // The installer may go from customize scene to intelligent scene, never back.
    m_modeForm->setRowVisible(m_customizeCheck, false);

    auto *otherBox = new QGroupBox(tr("other parameter setting"), content);
    m_otherForm = new QFormLayout(otherBox);
    m_layoutCombo = new QComboBox(otherBox);
    m_layoutCombo->addItems(UiPointSetClass::instance()->layoutNames());
    m_divideOptionCombo = new QComboBox(otherBox);
    m_backgroundLabel = new ImageLabel(otherBox, catalogue->onekeyBgDir(), 6, panel);
    m_iconLabel = new ImageLabel(otherBox, catalogue->onekeyIconDir(), 5, panel);
    m_xSpin = new NumberBox(otherBox);
    m_ySpin = new NumberBox(otherBox);
    m_lengthCombo = new QComboBox(otherBox);
    m_lengthCombo->addItems(OptionTexts::texts(OptionTexts::ButtonLengths));
    // The length is fixed at this index and the box is disabled, so the installer cannot change
    // it; an imported record may still set another index.
    m_lengthCombo->setCurrentIndex(DefaultLength);
    m_lengthCombo->setEnabled(false);
    m_groupAddrEdit = new QLineEdit(otherBox);
    TextField::attach(m_groupAddrEdit, TextField::KnxGroupAddress);

    // Object names after the members, for style sheets and tests.
    const QList<std::pair<QWidget *, const char *>> named {
        {m_intelligentCheck, "intelligentCheck"}, {m_customizeCheck, "customizeCheck"},
        {m_layoutCombo, "layoutCombo"},           {m_divideOptionCombo, "divideOptionCombo"},
        {m_backgroundLabel, "backgroundLabel"},   {m_iconLabel, "iconLabel"},
        {m_xSpin, "xSpin"},                       {m_ySpin, "ySpin"},
        {m_lengthCombo, "lengthCombo"},           {m_groupAddrEdit, "groupAddrEdit"}};
    for (const auto &[widget, name] : named)
        widget->setObjectName(QString::fromLatin1(name));

    m_otherForm->addRow(tr("layout:"), m_layoutCombo);
    m_otherForm->addRow(tr("Auxiliary-Line option:"), m_divideOptionCombo);
    m_otherForm->addRow(tr("background"), m_backgroundLabel);
    m_otherForm->addRow(tr("icon"), m_iconLabel);
    m_otherForm->addRow(tr("X"), m_xSpin);
    m_otherForm->addRow(tr("Y"), m_ySpin);
    m_otherForm->addRow(tr("data length"), m_lengthCombo);
    m_otherForm->addRow(tr("group address"), m_groupAddrEdit);

    auto *empty = new QLabel(content);
    empty->setFixedHeight(20);
    auto *boxes = new QHBoxLayout;
    boxes->addWidget(modeBox);
    boxes->addWidget(otherBox);
    boxes->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->addWidget(m_view);
    contentLayout->addWidget(empty);
    contentLayout->addLayout(boxes);
    contentLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void OnekeyButtonWidget::importParameter(const Onekey_S &onekey)
{
    // The record is copied in and edited through k; from here on, m_onekey_struct is what the
    // slots change.
    m_onekey_struct = onekey;
    Onekey_S &k = m_onekey_struct;
    m_intelligentCheck->setChecked(k.enable != 0);

    const QSize size = k.panel.panel_size;
    // The icon is set before the range is taken, as in sChangeButtonIcon. The range is set before
    // the values, so they are not clamped to the previous icon's range.
    m_onekeyItem->setImage(k.icon);
    applyPlaceRange();
    // When a value changes, sChangeItemX and sChangeItemY write it back into the record, clamped
    // to the range, so k.pos below may already hold the clamped place.
    m_xSpin->setValue(int(k.pos.x()));
    m_ySpin->setValue(int(k.pos.y()));

    m_lengthCombo->setCurrentIndex(k.nLength);
    // This fires sChangeAddrGroup, which stores the text with its dots turned into slashes.
    m_groupAddrEdit->setText(k.GroupAddr);
    m_iconLabel->setImagePath(k.icon);
    m_backgroundLabel->setImagePath(k.onekey_backgound);

    m_onekeyItem->setPos(k.pos);

    m_scene->setSceneRect(0, 0, size.width(), size.height());
    m_scene->setBackground(k.onekey_backgound);

    // A pattern the panel model does not list cannot be shown: the page starts on the first.
    if (k.custom_scenes.isEmpty() || k.layout < 0 || k.layout >= m_layoutCombo->count())
        k.layout = 0;
    // The scene gets the scenes and the checked layout directly, not through the chooser's signal.
    m_scene->setCustomScenes(k.custom_scenes);
    m_scene->setLayoutIndex(k.layout);

    {
        // Both choosers are blocked so their slots do not run. Otherwise the layout change would
        // save the record as a choice to go back to, and filling the options would overwrite the
        // divide field before it is read.
        const QSignalBlocker layoutBlocker(m_layoutCombo);
        const QSignalBlocker optionBlocker(m_divideOptionCombo);
        m_layoutCombo->setCurrentIndex(k.layout);
        fillDivideOptions(k.layout);
        // A divide style outside the five known ones has no field, and the option is then left
        // untouched.
        if (int *field = currentDivideField()) {
            const int found = m_divideOptionCombo->findText(QString::number(*field));
            if (found >= 0) {
                m_divideOptionCombo->setCurrentIndex(found);
            } else {
                // Only the field of the style in force is unknown to the list: the other
                // styles keep the options the installer chose for them.
                *field = m_divideOptionCombo->currentText().toInt();
            }
            m_scene->setDivideOption(*field);
        }
    }

    // applyMode also tells the scene the mode through eChangeOnekeyEnabel.
    applyScale();
    applyMode(k.enable != 0);
    update();
}

void OnekeyButtonWidget::applyScale()
{
    const QSize size = m_onekey_struct.panel.panel_size;
    const int longer = qMax(size.width(), size.height());
    // Worked: an 800×480 panel gives longer 800 and factor 2, so the view is 403×243 and scaled by
    // 0.5. A 320×240 panel keeps factor 1.
    const double factor = longer > PreviewSide ? double(longer) / PreviewSide : 1.0;
    m_view->setFixedSize(int(size.width() / factor + 3), int(size.height() / factor + 3));
    // The transform is reset first, so a second import does not scale the already scaled view
    // again.
    m_view->resetTransform();
    m_view->scale(1 / factor, 1 / factor);
    PanelParameter::instance()->setOnekeySceneScale(factor);
}

void OnekeyButtonWidget::applyPlaceRange()
{
    // A narrower range moves a value beyond it to its end, and so the button with it.
    const QPoint farthest = m_onekeyItem->farthestPlace();
    // The lower end is 0, or the farthest place itself when that is negative, so the range is
    // never inverted: a farthest x of −10 gives −10 to −10.
    m_xSpin->setRange(qMin(0, farthest.x()), farthest.x());
    m_ySpin->setRange(qMin(0, farthest.y()), farthest.y());
}

void OnekeyButtonWidget::fillDivideOptions(int layout)
{
    // Options are appended; the layout slots clear the box before calling this.
    m_divideOptionCombo->addItems(PanelParameter::instance()->divideChoices(GraphicsScene::divideStyle(), layout));
}

int *OnekeyButtonWidget::currentDivideField()
{
    Onekey_S &k = m_onekey_struct;
    // The five fields are in divide-style order, so style 2 edits divideCycle. The pointer is into
    // m_onekey_struct and stays valid when the record is reassigned, since only its contents
    // change.
    int *fields[] = {&k.divideLine, &k.divideGrid, &k.divideCycle, &k.divideBlock, &k.divideColor};
    const int style = GraphicsScene::divideStyle();
    // Any other style gives null, and callers then skip the divide option.
    return style >= 0 && style < int(std::size(fields)) ? fields[style] : nullptr;
}

void OnekeyButtonWidget::applyMode(bool intelligent)
{
    m_intelligentCheck->setChecked(intelligent);
    // The two boxes are always set opposite, so they act as a pair whichever one is clicked.
    m_customizeCheck->setChecked(!intelligent);
    m_onekey_struct.enable = intelligent ? 1 : 0;
    const QList<QWidget *> buttonFields {m_iconLabel, m_xSpin, m_ySpin, m_lengthCombo, m_groupAddrEdit};
    for (QWidget *field : buttonFields)
        m_otherForm->setRowVisible(field, intelligent);
    m_onekeyItem->setVisible(intelligent);
    m_otherForm->setRowVisible(m_layoutCombo, !intelligent);
    // The divide row shows only in customize scene, and only while GraphicsScene reports dividing
    // enabled.
    m_otherForm->setRowVisible(m_divideOptionCombo, !intelligent && GraphicsScene::isDivideEnabled());
    emit eChangeOnekeyEnabel(intelligent);
}

void OnekeyButtonWidget::sChangeOnekeyEnable(bool)
{
    // The box clicked decides, not its check state: clicking a checked box keeps it checked.
    applyMode(sender() != m_customizeCheck);
}

void OnekeyButtonWidget::sChangedCustomSceneLayout(int)
{
    // The copy is taken before the layout field changes, for sReturnToLayout to restore.
    m_beforeLayoutChoice = m_onekey_struct;
    m_onekey_struct.layout = m_layoutCombo->currentIndex();
    m_divideOptionCombo->clear();
    // Refilling is not blocked, so sChangedCustomSceneDivideOption writes the new first option
    // into the record's divide field, not into the copy.
    fillDivideOptions(m_onekey_struct.layout);
}

void OnekeyButtonWidget::sReturnToLayout(int index)
{
    // The refusal comes while the chooser still reports the choice, so the record differs from
    // the one before only in the layout and divide fields. The pattern in force stays applied
    // as it is: going back neither moves the scenes nor checks them again, so the refusal is
    // told once.
    m_onekey_struct = m_beforeLayoutChoice;
    const QSignalBlocker layoutBlocker(m_layoutCombo);
    const QSignalBlocker optionBlocker(m_divideOptionCombo);
    // Both choosers are blocked, so putting the index back and refilling the options neither saves
    // the record again nor changes its divide field.
    m_layoutCombo->setCurrentIndex(index);
    m_divideOptionCombo->clear();
    fillDivideOptions(m_onekey_struct.layout);
    if (const int *field = currentDivideField()) {
        // A saved option that is no longer listed selects the first one, with findText's −1 raised
        // to 0, while the scene still gets the saved value.
        m_divideOptionCombo->setCurrentIndex(qMax(0, m_divideOptionCombo->findText(QString::number(*field))));
        m_scene->setDivideOption(*field);
    }
}

void OnekeyButtonWidget::sChangedCustomSceneDivideOption(int)
{
    // Text that is not a number gives 0.
    const int option = m_divideOptionCombo->currentText().toInt();
    m_scene->setDivideOption(option);
    if (int *field = currentDivideField())
        *field = option;
}

void OnekeyButtonWidget::sUpdateCustomItemList(QList<SceneUI *> list)
{
    // The list is rebuilt from the scene's items each time, so an empty list clears the record's
    // scenes.
    m_onekey_struct.custom_scenes.clear();
    for (const SceneUI *item : std::as_const(list))
        m_onekey_struct.custom_scenes.append(item->m_parameter);
}

void OnekeyButtonWidget::sChangeButtonIcon(QString path)
{
    m_onekey_struct.icon = path;
    m_onekeyItem->setImage(path);
    // A new icon can change the farthest place, and with it the range and the button's place.
    applyPlaceRange();
}

void OnekeyButtonWidget::sChangeBackground(QString path)
{
    m_onekey_struct.onekey_backgound = path;
    m_scene->setBackground(path);
}

void OnekeyButtonWidget::sChangeItemX(int x)
{
    m_onekey_struct.pos.setX(x);
    // Each spin box moves the item to the whole record position, with the other coordinate
    // unchanged.
    m_onekeyItem->setPos(m_onekey_struct.pos);
}

void OnekeyButtonWidget::sChangeItemY(int y)
{
    m_onekey_struct.pos.setY(y);
    m_onekeyItem->setPos(m_onekey_struct.pos);
}

void OnekeyButtonWidget::sChangeLength(int index)
{
    // The combo index is stored as it stands.
    m_onekey_struct.nLength = index;
}

void OnekeyButtonWidget::sChangeAddrGroup(QString text)
{
    // Only the local copy of the text changes, not the edit's text: "1.2.3" is stored as "1/2/3".
    m_onekey_struct.GroupAddr = text.replace(QLatin1Char('.'), QLatin1Char('/'));
}

void OnekeyButtonWidget::sChangeSpinBoxValue(QPointF pos)
{
    // The exact dragged position is stored first. A spin value that then changes calls
    // sChangeItemX or sChangeItemY, which puts that coordinate back as a whole number, so 12.6
    // becomes 12.
    m_onekey_struct.pos = pos;
    m_xSpin->setValue(int(pos.x()));
    m_ySpin->setValue(int(pos.y()));
}

void OnekeyButtonWidget::sSetTextColor(QString color)
{
    // The colour goes only to the scene; the record does not keep it.
    m_scene->sSetColor(color);
}
