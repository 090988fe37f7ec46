/*
 * Shows two columns of sixteen spin boxes, heat and cool, giving the value sent for each set
 * temperature from 16 to 31 ℃. setValueLists fills both columns from the given lists and falls
 * back to defaults for missing entries. OK checks the shown fields, emits both lists with cool
 * first, then accepts.
 */
#include "climate/temperaturesendvaluesettingdialog.h"

#include "fields/fieldcheck.h"
#include "fields/numberbox.h"
#include "fields/wheelguard.h"
#include "model/fieldranges.h"
#include "platform/logging.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Sixteen rows, for 16 through 31 ℃.
constexpr int FirstDegree = 16;
constexpr int DegreeCount = 16;
// A new air condition sends the degree itself when heating and 16 more when cooling.
constexpr int HeatStart = 16;
constexpr int CoolStart = 32;

// Box i gets entry i of the list, or start + i when the list is too short. For example, an empty
// cool list shows 32 to 47, and a heat list of three values shows those three followed by 19 to
// 31.
void showValues(const QList<QSpinBox *> &boxes, const QList<int> &values, int start)
{
    for (int i = 0; i < boxes.size(); ++i)
        boxes.at(i)->setValue(values.value(i, start + i));
}

// The label goes in column 0 and the box in column 1 of the given row.
QSpinBox *addDegreeRow(QGridLayout *grid, int row, const QString &text, const QString &objectName)
{
    auto *box = new NumberBox;
    box->setObjectName(objectName);
    box->setRange(FieldRanges::AcTemperatureValue.minimum, FieldRanges::AcTemperatureValue.maximum);
    grid->addWidget(new QLabel(text), row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

// Values come out in box order, so index 0 is the 16 ℃ value.
QList<int> valuesOf(const QList<QSpinBox *> &boxes)
{
    QList<int> values;
    for (const QSpinBox *box : boxes)
        values << box->value();
    return values;
}

} // namespace

TemperatureSendValueSettingDialog::TemperatureSendValueSettingDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Temperature send values"));
    auto *grid = new QGridLayout;
    m_btn_ok = new QPushButton(tr("OK"), this);
    m_btn_ok->setObjectName(QStringLiteral("pushButton_ok"));
    m_btn_cancel = new QPushButton(tr("Cancel"), this);
    m_btn_cancel->setObjectName(QStringLiteral("pushButton_cancel"));
    // The table spans rows 0 to 7 across four columns, with OK and Cancel under its last two
    // columns.
    grid->addWidget(buildValueTable(), 0, 0, 8, 4);
    grid->addWidget(m_btn_ok, 8, 2);
    grid->addWidget(m_btn_cancel, 8, 3);
    setLayout(grid);

    connect(m_btn_ok, &QPushButton::clicked, this, &TemperatureSendValueSettingDialog::sEditSaveAndQuit);
    connect(m_btn_cancel, &QPushButton::clicked, this, &TemperatureSendValueSettingDialog::button_cancel_clicked);
    Fields::guardWheel(this);
}

TemperatureSendValueSettingDialog::~TemperatureSendValueSettingDialog()
{
    qCDebug(lcClimate) << "~TemperatureSendValueSettingDialog()";
}

QWidget *TemperatureSendValueSettingDialog::buildValueTable()
{
    auto *table = new QWidget(this);
    auto *row = new QHBoxLayout(table);
    auto *heat = new QGroupBox(tr("Heat mode"), this);
    heat->setObjectName(QStringLiteral("groupBox_heat"));
    auto *cool = new QGroupBox(tr("Cool mode"), this);
    cool->setObjectName(QStringLiteral("groupBox_cool"));
    auto *heatGrid = new QGridLayout(heat);
    auto *coolGrid = new QGridLayout(cool);
    for (int i = 0; i < DegreeCount; ++i) {
        const int degree = FirstDegree + i;
        const QString text = tr("Adapt to %1℃").arg(degree);
        m_heat_boxes << addDegreeRow(heatGrid, i, text, QStringLiteral("spinBox_heat_%1").arg(degree));
        // Object names carry the degree, for example spinBox_heat_16 and spinBox_cool_16.
        m_cool_boxes << addDegreeRow(coolGrid, i, text, QStringLiteral("spinBox_cool_%1").arg(degree));
    }
    row->addWidget(heat);
    row->addWidget(cool);
    return table;
}

void TemperatureSendValueSettingDialog::setValueLists(QList<int> coollist, QList<int> heatlist)
{
    // The arguments come cool first and heat second, the same order the signal uses.
    showValues(m_heat_boxes, heatlist, HeatStart);
    showValues(m_cool_boxes, coollist, CoolStart);
}

void TemperatureSendValueSettingDialog::sEditSaveAndQuit()
{
    if (!Fields::acceptShown(this))
        return;
    // Cool goes first and heat second, matching setValueLists.
    emit sSendTempValueListPara(valuesOf(m_cool_boxes), valuesOf(m_heat_boxes));
    accept();
}

void TemperatureSendValueSettingDialog::button_cancel_clicked()
{
    reject();
}
