#include "general/logicfuncsettingdialog.h"
#include "ui_logicfuncsettingdialog.h"

#include "fields/fieldcheck.h"
#include "fields/numberfield.h"
#include "fields/textfield.h"
#include "fields/wheelguard.h"
#include "general/logicobjlistshowdialog.h"
#include "model/busformat.h"
#include "model/fieldranges.h"
#include "model/optiontexts.h"
#include "model/recorddefaults.h"
#include "platform/platform.h"

#include <QGroupBox>
#include <QSignalBlocker>

namespace {

QString withSlashes(QString text)
{
    return text.replace(QLatin1Char('.'), QLatin1Char('/'));
}

} // namespace

LogicFuncSettingDialog::LogicFuncSettingDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::LogicFuncSettingDialog)
{
    ui->setupUi(this);
    setWindowTitle(tr("Logic functions"));
    for (QLineEdit *edit : addressEdits())
        TextField::attach(edit, TextField::KnxGroupAddress);
    const QList<QComboBox *> lengths = {ui->comboBox_inpu_A_length, ui->comboBox_input_B_length,
                                        ui->comboBox_result_is_false_length, ui->comboBox_result_true_length};
    // A length reads here as in the property tree and every other window.
    for (QComboBox *length : lengths)
        length->addItems(OptionTexts::texts(OptionTexts::ButtonLengths));
    ui->pushButton_ok->setFocus();
    ui->pushButton_ok->setDefault(true);
    Fields::guardWheel(this);

    connect(ui->pushButton_ok, &QPushButton::clicked, this, &LogicFuncSettingDialog::pushbutton_ok_clicked);
    connect(ui->pushButton_cancel, &QPushButton::clicked, this, &LogicFuncSettingDialog::pushbutton_cancel_clicked);
    connect(ui->pushButton_add, &QPushButton::clicked, this, &LogicFuncSettingDialog::pushbutton_add_clicked);
    connect(ui->pushButton_delete, &QPushButton::clicked, this, &LogicFuncSettingDialog::pushbutton_delete_clicked);
    connect(ui->pushButton_logic_obj_list, &QPushButton::clicked, this,
            &LogicFuncSettingDialog::pushbtn_show_logic_object_list);
    connect(ui->comboBox_logic_func_list, &QComboBox::currentIndexChanged, this,
            &LogicFuncSettingDialog::combobox_logic_index_changed);
    for (QComboBox *length : lengths)
        connect(length, &QComboBox::currentIndexChanged, this, &LogicFuncSettingDialog::combobox_length_changed);
    for (QComboBox *behaviour : {ui->comboBox_operate_result_is_false, ui->comboBox_operate_result_true})
        connect(behaviour, &QComboBox::currentIndexChanged, this, [this, behaviour] { showOutputInUse(behaviour); });
}

LogicFuncSettingDialog::~LogicFuncSettingDialog()
{
    delete ui;
}

void LogicFuncSettingDialog::setLogicFuncList(QList<Logic_Function> list)
{
    // The form's first item stands for an entry; a list without one gets a new entry.
    if (list.isEmpty())
        list.append(RecordDefaults::newLogicFunction());
    m_list = list;
    for (int i = 1; i < m_list.size(); ++i)
        ui->comboBox_logic_func_list->addItem(tr("Logic %1").arg(i + 1));
    m_current = 0;
    loadEntry(0);
    updateButtons();
}

void LogicFuncSettingDialog::updateButtons()
{
    const qsizetype n = m_list.size();
    ui->pushButton_add->setEnabled(n < MaxEntries);
    ui->pushButton_delete->setEnabled(n >= 2);
}

void LogicFuncSettingDialog::loadEntry(int index)
{
    if (index < 0 || index >= m_list.size())
        return;
    const Logic_Function &e = m_list.at(index);
    // A stored value its length cannot send shows as stored, to be put right before the
    // entry is left or OK pressed.
    ui->lineEdit_input_A_group_addr->setText(e.inputs.group_addr_A);
    ui->comboBox_inpu_A_length->setCurrentIndex(e.inputs.length_A);
    Fields::showStoredNumber(ui->spinBox_input_A_value, e.inputs.value_A);
    ui->lineEdit_input_B_group_addr->setText(e.inputs.group_addr_B);
    ui->comboBox_input_B_length->setCurrentIndex(e.inputs.length_B);
    Fields::showStoredNumber(ui->spinBox_input_B_value, e.inputs.value_B);
    ui->comboBox_initial_A->setCurrentIndex(e.initial_A);
    ui->comboBox_initial_B->setCurrentIndex(e.initial_B);
    ui->comboBox_input_1->setCurrentIndex(e.input_1_type);
    ui->comboBox_input_2->setCurrentIndex(e.input_2_type);
    ui->comboBox_logic_type_A_and_B->setCurrentIndex(e.logic_func_1_2);
    ui->comboBox_operate_result_is_false->setCurrentIndex(e.result_false_behaviour);
    ui->lineEdit_result_is_false_group_addr->setText(e.group_addr_false_o);
    ui->comboBox_result_is_false_length->setCurrentIndex(e.length_false_o);
    Fields::showStoredNumber(ui->spinBox_result_is_false_value, e.value_false_o);
    ui->comboBox_operate_result_true->setCurrentIndex(e.result_true_behaviour);
    ui->lineEdit_result_true_group_addr->setText(e.group_addr_true_o);
    ui->comboBox_result_true_length->setCurrentIndex(e.length_true_o);
    Fields::showStoredNumber(ui->spinBox_result_true_value, e.value_true_o);
    ui->comboBox_send_optput_object->setCurrentIndex(e.send_condiction);
    ui->spinBox_delay_output->setValue(e.send_delay);
}

void LogicFuncSettingDialog::saveCurrentEntry()
{
    if (m_current < 0 || m_current >= m_list.size())
        return;
    Logic_Function &e = m_list[m_current];
    e.inputs.group_addr_A = withSlashes(ui->lineEdit_input_A_group_addr->text());
    e.inputs.length_A = ui->comboBox_inpu_A_length->currentIndex();
    e.inputs.value_A = ui->spinBox_input_A_value->value();
    e.inputs.group_addr_B = withSlashes(ui->lineEdit_input_B_group_addr->text());
    e.inputs.length_B = ui->comboBox_input_B_length->currentIndex();
    e.inputs.value_B = ui->spinBox_input_B_value->value();
    e.initial_A = ui->comboBox_initial_A->currentIndex();
    e.initial_B = ui->comboBox_initial_B->currentIndex();
    e.input_1_type = ui->comboBox_input_1->currentIndex();
    e.input_2_type = ui->comboBox_input_2->currentIndex();
    e.logic_func_1_2 = ui->comboBox_logic_type_A_and_B->currentIndex();
    e.result_false_behaviour = ui->comboBox_operate_result_is_false->currentIndex();
    e.group_addr_false_o = withSlashes(ui->lineEdit_result_is_false_group_addr->text());
    e.length_false_o = ui->comboBox_result_is_false_length->currentIndex();
    e.value_false_o = ui->spinBox_result_is_false_value->value();
    e.result_true_behaviour = ui->comboBox_operate_result_true->currentIndex();
    e.group_addr_true_o = withSlashes(ui->lineEdit_result_true_group_addr->text());
    e.length_true_o = ui->comboBox_result_true_length->currentIndex();
    e.value_true_o = ui->spinBox_result_true_value->value();
    e.send_condiction = ui->comboBox_send_optput_object->currentIndex();
    e.send_delay = ui->spinBox_delay_output->value();
}

QList<QLineEdit *> LogicFuncSettingDialog::addressEdits() const
{
    return {ui->lineEdit_input_A_group_addr, ui->lineEdit_input_B_group_addr, ui->lineEdit_result_is_false_group_addr,
            ui->lineEdit_result_true_group_addr};
}

QList<QLineEdit *> LogicFuncSettingDialog::sentOutputEdits() const
{
    QList<QLineEdit *> edits;
    if (isSent(ui->comboBox_operate_result_is_false->currentIndex()))
        edits << ui->lineEdit_result_is_false_group_addr;
    if (isSent(ui->comboBox_operate_result_true->currentIndex()))
        edits << ui->lineEdit_result_true_group_addr;
    return edits;
}

void LogicFuncSettingDialog::showOutputInUse(QComboBox *behaviour)
{
    // Disabled, the fields drop out of the check every OK runs and keep what they hold.
    QGroupBox *output =
        behaviour == ui->comboBox_operate_result_true ? ui->groupBox_result_true : ui->groupBox_result_false;
    const bool sent = isSent(behaviour->currentIndex());
    for (QWidget *field : output->findChildren<QWidget *>()) {
        if (field != behaviour)
            field->setEnabled(sent);
    }
}

bool LogicFuncSettingDialog::checkInputNotOutput(QLineEdit *input, QLineEdit *output)
{
    const QString address = withSlashes(input->text());
    if (address.isEmpty() || address != withSlashes(output->text()))
        return true;
    // Both outputs and both inputs have fields of one label: the message names each by its
    // box, and the focus goes to the output, the field to change.
    Platform::messages().information(
        this, tr("Group address setting error"),
        tr("%1 and %2 hold the same group address %3.\nAn input group address cannot be the same as an output "
           "group address.")
            .arg(Fields::fieldName(input), Fields::fieldName(output), address));
    output->setFocus(Qt::OtherFocusReason);
    output->selectAll();
    return false;
}

bool LogicFuncSettingDialog::checkShownEntry()
{
    if (!Fields::acceptShown(this))
        return false;
    for (QLineEdit *input : {ui->lineEdit_input_A_group_addr, ui->lineEdit_input_B_group_addr}) {
        for (QLineEdit *output : sentOutputEdits()) {
            if (!checkInputNotOutput(input, output))
                return false;
        }
    }
    return true;
}

bool LogicFuncSettingDialog::entryPasses(const Logic_Function &e)
{
    const QString &a = e.inputs.group_addr_A;
    const QString &b = e.inputs.group_addr_B;
    QStringList outputs;
    if (isSent(e.result_false_behaviour))
        outputs << e.group_addr_false_o;
    if (isSent(e.result_true_behaviour))
        outputs << e.group_addr_true_o;
    for (const QString &address : QStringList{a, b} + outputs) {
        if (!TextField::accepts(TextField::KnxGroupAddress, TextField::MayBeEmpty, address))
            return false;
    }
    for (const QString &output : std::as_const(outputs)) {
        if (!output.isEmpty() && (output == a || output == b))
            return false;
    }
    return true;
}

void LogicFuncSettingDialog::returnTo(int index)
{
    m_returning = true;
    ui->comboBox_logic_func_list->setCurrentIndex(index);
    m_returning = false;
}

void LogicFuncSettingDialog::combobox_logic_index_changed(int index)
{
    const int leaving = m_current;
    if (!m_deleting && leaving >= 0 && leaving < m_list.size()) {
        // A refused entry stays on show as typed, a refused number included; going back to
        // an entry on OK only stores and loads.
        if (!m_returning && !checkShownEntry()) {
            stayOn(leaving);
            return;
        }
        saveCurrentEntry();
    }
    if (index >= 0 && index < m_list.size()) {
        loadEntry(index);
        m_current = index;
    }
    m_deleting = false;
}

void LogicFuncSettingDialog::stayOn(int index)
{
    QComboBox *entries = ui->comboBox_logic_func_list;
    const QSignalBlocker blocker(entries);
    entries->setCurrentIndex(index);
    if (m_adding) {
        m_list.removeLast();
        entries->removeItem(entries->count() - 1);
        m_adding = false;
    }
}

void LogicFuncSettingDialog::combobox_length_changed(int index)
{
    QSpinBox *value = nullptr;
    if (sender() == ui->comboBox_inpu_A_length)
        value = ui->spinBox_input_A_value;
    else if (sender() == ui->comboBox_input_B_length)
        value = ui->spinBox_input_B_value;
    else if (sender() == ui->comboBox_result_is_false_length)
        value = ui->spinBox_result_is_false_value;
    else if (sender() == ui->comboBox_result_true_length)
        value = ui->spinBox_result_true_value;
    if (!value || index < 0 || index >= BusFormat::ButtonLengthCodeCount)
        return;
    // The value typed or chosen stays: one the new length cannot send is refused by OK.
    Fields::setRangeKeepingNumber(value, 0, FieldRanges::generalObjectValue(index).maximum);
}

void LogicFuncSettingDialog::pushbutton_add_clicked()
{
    const int n = int(m_list.size());
    // The panel takes no 33rd logic function.
    if (n >= MaxEntries)
        return;
    m_adding = true;
    ui->comboBox_logic_func_list->addItem(tr("Logic %1").arg(n + 1));
    m_list.append(RecordDefaults::newLogicFunction());
    ui->comboBox_logic_func_list->setCurrentIndex(n);
    m_adding = false;
    updateButtons();
}

void LogicFuncSettingDialog::pushbutton_delete_clicked()
{
    if (m_list.size() < 2)
        return;
    m_deleting = true;
    const int removed = m_current;
    m_list.removeAt(removed);
    ui->comboBox_logic_func_list->removeItem(removed);
    if (m_deleting) {
        // The list did not report a new selection: load the entry it shows now.
        m_current = ui->comboBox_logic_func_list->currentIndex();
        loadEntry(m_current);
        m_deleting = false;
    }
    ui->comboBox_logic_func_list->setCurrentIndex(0);
    updateButtons();
    for (int i = 0; i < ui->comboBox_logic_func_list->count(); ++i)
        ui->comboBox_logic_func_list->setItemText(i, tr("Logic %1").arg(i + 1));
}

void LogicFuncSettingDialog::pushbutton_ok_clicked()
{
    if (!checkShownEntry())
        return;
    saveCurrentEntry();
    // Every entry, not only the one on show: a list read from a project may hold faulty
    // entries that were never left here. A faulty one is shown, and its fields say why.
    for (int i = 0; i < m_list.size(); ++i) {
        if (i != m_current && !entryPasses(m_list.at(i))) {
            returnTo(i);
            checkShownEntry();
            return;
        }
    }
    emit sSendLogicFuncList(m_list);
    accept();
}

void LogicFuncSettingDialog::pushbutton_cancel_clicked()
{
    reject();
}

void LogicFuncSettingDialog::pushbtn_show_logic_object_list()
{
    saveCurrentEntry();
    auto *list = new LogicObjListShowDialog(this);
    for (int i = 0; i < m_list.size(); ++i) {
        const Logic_Function &e = m_list.at(i);
        const auto row = [](const QString &object, const QString &address, int length, int value) {
            return QStringList{object, address, OptionTexts::lengthName(length), QString::number(value)};
        };
        const QList<QStringList> rows = {
            row(tr("input A"), e.inputs.group_addr_A, e.inputs.length_A, e.inputs.value_A),
            row(tr("input B"), e.inputs.group_addr_B, e.inputs.length_B, e.inputs.value_B),
            row(tr("output(false)"), e.group_addr_false_o, e.length_false_o, e.value_false_o),
            row(tr("output(true)"), e.group_addr_true_o, e.length_true_o, e.value_true_o),
        };
        list->addObjectRow({tr("Logic %1").arg(i + 1)}, rows);
    }
    list->show();
}
