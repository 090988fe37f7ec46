/*
 * Lays out the KNX custom dialog in two columns: the button and parameter boxes on the left, one
 * block per telegram on the right, over CustomSetWid's record copy m_parameter. mSetParameter
 * makes sure the record has a telegram for every block, shows each block's length, value range,
 * value and address, then sets the count. The count decides which blocks are visible through
 * sNumOfTelegram. A length change in a block resets that block's value range and unit.
 * sEditSaveAndQuit writes back the count and the telegrams in use, then emits the record.
 */
#include "dialogs/customsettingdialog_knx.h"

#include "fields/numberfield.h"
#include "model/controlrules.h"
#include "model/optiontexts.h"
#include "model/recorddefaults.h"
#include "model/valueunits.h"
#include "platform/logging.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

CustomSettingDialog_Knx::CustomSettingDialog_Knx(const Panel_S &panel)
    : CustomSetWid(panel)
{
    auto *left = new QVBoxLayout;
    left->addWidget(buildButtonSettingBox());
    left->addWidget(buildParameterBox());
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(buildTelegramBox());
    right->addStretch();

    auto *grid = new QGridLayout;
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->addLayout(buildButtonRow(), 1, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    setLayout(grid);
    m_okButton->setFocus(Qt::OtherFocusReason);
    connect(m_iconButton, &QPushButton::clicked, this, &CustomSetWid::sBtnIconClicked);
    connect(m_okButton, &QPushButton::clicked, this, &CustomSettingDialog_Knx::sEditSaveAndQuit);
}

QWidget *CustomSettingDialog_Knx::buildParameterBox()
{
    auto *box = new QGroupBox(tr("parameter setting"), this);
    box->setObjectName(QStringLiteral("groupBox_parameter_setting"));
    m_priorityBox = newPriorityBox();
    m_countBox = newNumberBox(QStringLiteral("spinBox_telegram_count"), FieldRanges::CustomTelegramCount);
    // The count is connected after this setValue(1), so the starting value does not run
    // sNumOfTelegram; mSetParameter calls it itself.
    m_countBox->setValue(1);
    addRows(new QGridLayout(box), {{tr("priority"), m_priorityBox}, {tr("number of telegrams"), m_countBox}});
    connect(m_countBox, &QSpinBox::valueChanged, this, &CustomSettingDialog_Knx::sNumOfTelegram);
    return box;
}

QWidget *CustomSettingDialog_Knx::buildTelegramBox()
{
    auto *box = new QGroupBox(tr("telegram setting"));
    box->setObjectName(QStringLiteral("groupBox_telegram_setting"));
    auto *grid = new QGridLayout(box);
    // The nine custom telegram lengths, named as every window names them.
    const QStringList lengths = OptionTexts::texts(OptionTexts::TelegramLengths);

    for (int v = 0; v < RecordDefaults::customTelegramCount; ++v) {
        const QString n = QString::number(v + 1);
        TelegramBlock block;
        block.addrLabel = new QLabel(tr("group addr. ") + n);
        block.lengthLabel = new QLabel(tr("length ") + n);
        block.valueLabel = new QLabel(tr("value ") + n);
        block.addrEdit = newKnxAddressEdit(QStringLiteral("lineEdit_telegram%1_addr").arg(n));
        block.lengthBox = newChoiceBox(lengths, QStringLiteral("comboBox_telegram%1_length").arg(n));
        // Each value box starts with the range of length 0 until a length is shown or chosen.
        block.valueBox = newNumberBox(QStringLiteral("spinBox_telegram%1_value").arg(n), FieldRanges::customValue(0));
        m_blocks.append(block);

        // Three blocks a column pair, each followed by an empty row.
        const int column = 2 + 2 * (v / 3);
        const int row = (5 * v) % 15;
        grid->addWidget(block.addrLabel, row, column);
        grid->addWidget(block.addrEdit, row, column + 1);
        grid->addWidget(block.lengthLabel, row + 1, column);
        grid->addWidget(block.lengthBox, row + 1, column + 1);
        grid->addWidget(block.valueLabel, row + 2, column);
        grid->addWidget(block.valueBox, row + 2, column + 1);
        grid->addWidget(new QLabel, row + 4, 0);
        // The lambda captures the index, not the block. The block is appended before the
        // connection is made, so m_blocks.at(v) exists when the signal arrives.
        connect(block.lengthBox, &QComboBox::currentIndexChanged, this,
                [this, v](int length) { setValueRange(m_blocks.at(v), length); });
    }
    return box;
}

void CustomSettingDialog_Knx::TelegramBlock::setShown(bool shown) const
{
    for (QWidget *widget : std::initializer_list<QWidget *>{addrLabel, lengthLabel, valueLabel, addrEdit,
                                                            lengthBox, valueBox})
        widget->setVisible(shown);
}

void CustomSettingDialog_Knx::setValueRange(const TelegramBlock &block, int length)
{
    qCDebug(lcDialogs) << "spinbox value range change to " << length;
    // The range and unit of the property tree's value row of the telegram.
    const FieldRanges::Range range = FieldRanges::customValue(length);
    // The unit suffix is taken from the same length as the range.
    Fields::setRangeKeepingNumber(block.valueBox, range.minimum, range.maximum,
                                  ValueUnits::suffix(ValueUnits::ofCustomLength(length)));
}

void CustomSettingDialog_Knx::sNumOfTelegram(int num)
{
    // Blocks below the count in use are shown and the rest hidden, so four in use shows telegrams
    // 1 to 4.
    const int inUse = ControlRules::Custom::telegramsInUse(num, int(m_blocks.size()));
    for (int i = 0; i < m_blocks.size(); ++i)
        m_blocks.at(i).setShown(i < inUse);
}

void CustomSettingDialog_Knx::mSetParameter(Customize_S record)
{
    m_parameter = record;
    // A record from a file or a paste may hold fewer telegrams than the blocks show.
    RecordDefaults::keepCustomTelegrams(m_parameter);
    showCommonFields();
    showChoice(m_priorityBox, m_parameter.telegram.priority);
    for (int i = 0; i < m_blocks.size(); ++i) {
        const TelegramBlock &block = m_blocks.at(i);
        // at(i) needs a telegram for every block, which the call above supplies.
        const CustomTelegram &t = m_parameter.telegram.list.at(i);
        showChoice(block.lengthBox, t.length);
        // The range of the stored length, also when the box already showed that length.
        setValueRange(block, t.length);
        // A stored value its length cannot send shows as stored, to be put right before OK.
        Fields::showStoredNumber(block.valueBox, t.value);
        block.addrEdit->setText(t.addr);
    }
    // setValue emits nothing when the value is unchanged, so the visible blocks are set by the
    // explicit call that follows.
    m_countBox->setValue(m_parameter.num);
    sNumOfTelegram(m_countBox->value());
    qCDebug(lcDialogs) << "CustomSettingDialog_Knx::mSetParameter end";
}

void CustomSettingDialog_Knx::sEditSaveAndQuit()
{
    if (!acceptFields())
        return;
    readCommonFields();
    // The count is stored before the loop, whose bound telegramsInUse works out from the record.
    m_parameter.num = m_countBox->value();
    // Only the telegrams in use are checked and edited; the others keep what they held.
    for (int i = 0; i < ControlRules::Custom::telegramsInUse(m_parameter); ++i) {
        const TelegramBlock &block = m_blocks.at(i);
        CustomTelegram &t = m_parameter.telegram.list[i];
        // Hidden blocks are skipped, so their telegrams keep their stored length, value and
        // address.
        t.length = chosen(block.lengthBox, t.length);
        t.value = block.valueBox->value();
        t.addr = storedText(block.addrEdit);
    }
    emit eSaveSwitchParameter(m_parameter);
    closeSaved();
}
