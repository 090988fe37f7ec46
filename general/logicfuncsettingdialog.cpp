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
#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace {

QString withSlashes(QString text)
{
    return text.replace(QLatin1Char('.'), QLatin1Char('/'));
}

// What an entry takes from an address field: the text where it passes, else what it held.
QString addressToStore(const QLineEdit *edit, const QString &held)
{
    const TextField *field = TextField::of(edit);
    if (field && !field->isAccepted())
        return held;
    return withSlashes(edit->text());
}

// What an entry takes from a number box: the number shown where it passes, else what it
// held. The box's own value is no choice here: for a text refused it is the last number
// taken, or the one the range cut the shown number to.
int numberToStore(QSpinBox *box, int held)
{
    NumberField *field = NumberField::of(box);
    if (field && !field->takeText())
        return held;
    return box->value();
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
    for (const Output &output : outputs())
        connect(output.behaviour, &QComboBox::currentIndexChanged, this, [this, output] { showOutputInUse(output); });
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
    ui->comboBox_logic_func_list->setItemText(0, entryName(0));
    for (int i = 1; i < m_list.size(); ++i)
        ui->comboBox_logic_func_list->addItem(entryName(i));
    m_current = 0;
    loadEntry(0);
    updateButtons();
}

QString LogicFuncSettingDialog::entryName(int index)
{
    return tr("Logic %1").arg(index + 1);
}

QList<LogicFuncSettingDialog::Output> LogicFuncSettingDialog::outputs() const
{
    return {{ui->comboBox_operate_result_is_false, ui->lineEdit_result_is_false_group_addr,
             ui->spinBox_result_is_false_value, &Logic_Function::group_addr_false_o, &Logic_Function::value_false_o},
            {ui->comboBox_operate_result_true, ui->lineEdit_result_true_group_addr, ui->spinBox_result_true_value,
             &Logic_Function::group_addr_true_o, &Logic_Function::value_true_o}};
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
    const QScopedValueRollback<bool> loading(m_loading, true);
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
    e.inputs.group_addr_A = addressToStore(ui->lineEdit_input_A_group_addr, e.inputs.group_addr_A);
    e.inputs.length_A = ui->comboBox_inpu_A_length->currentIndex();
    e.inputs.value_A = numberToStore(ui->spinBox_input_A_value, e.inputs.value_A);
    e.inputs.group_addr_B = addressToStore(ui->lineEdit_input_B_group_addr, e.inputs.group_addr_B);
    e.inputs.length_B = ui->comboBox_input_B_length->currentIndex();
    e.inputs.value_B = numberToStore(ui->spinBox_input_B_value, e.inputs.value_B);
    e.initial_A = ui->comboBox_initial_A->currentIndex();
    e.initial_B = ui->comboBox_initial_B->currentIndex();
    e.input_1_type = ui->comboBox_input_1->currentIndex();
    e.input_2_type = ui->comboBox_input_2->currentIndex();
    e.logic_func_1_2 = ui->comboBox_logic_type_A_and_B->currentIndex();
    e.result_false_behaviour = ui->comboBox_operate_result_is_false->currentIndex();
    e.group_addr_false_o = addressToStore(ui->lineEdit_result_is_false_group_addr, e.group_addr_false_o);
    e.length_false_o = ui->comboBox_result_is_false_length->currentIndex();
    e.value_false_o = numberToStore(ui->spinBox_result_is_false_value, e.value_false_o);
    e.result_true_behaviour = ui->comboBox_operate_result_true->currentIndex();
    e.group_addr_true_o = addressToStore(ui->lineEdit_result_true_group_addr, e.group_addr_true_o);
    e.length_true_o = ui->comboBox_result_true_length->currentIndex();
    e.value_true_o = numberToStore(ui->spinBox_result_true_value, e.value_true_o);
    e.send_condiction = ui->comboBox_send_optput_object->currentIndex();
    e.send_delay = numberToStore(ui->spinBox_delay_output, e.send_delay);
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

void LogicFuncSettingDialog::showOutputInUse(const Output &output)
{
    // Disabled, the fields drop out of the check every OK runs.
    QGroupBox *box =
        output.behaviour == ui->comboBox_operate_result_true ? ui->groupBox_result_true : ui->groupBox_result_false;
    const bool sent = isSent(output.behaviour->currentIndex());
    for (QWidget *field : box->findChildren<QWidget *>()) {
        if (field != output.behaviour)
            field->setEnabled(sent);
    }
    if (sent || m_loading || m_current < 0 || m_current >= m_list.size())
        return;
    // A disabled field could not be put right, and the entry would not store what it shows:
    // it shows what the entry holds instead. That may be a value its length cannot send, as
    // read from a project; it stays, to be put right once the output is sent again.
    const Logic_Function &e = m_list.at(m_current);
    if (const TextField *address = TextField::of(output.address); address && !address->isAccepted())
        output.address->setText(e.*output.storedAddress);
    if (const NumberField *value = NumberField::of(output.value); value && !value->isAccepted())
        Fields::showStoredNumber(output.value, e.*output.storedValue);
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
    // The value boxes' rule: a value its length cannot send would reach the bus as another.
    const auto fits = [](int length, int value) {
        return value >= 0 && value <= FieldRanges::generalObjectValue(length).maximum;
    };
    if (!fits(e.inputs.length_A, e.inputs.value_A) || !fits(e.inputs.length_B, e.inputs.value_B))
        return false;
    if (isSent(e.result_false_behaviour) && !fits(e.length_false_o, e.value_false_o))
        return false;
    if (isSent(e.result_true_behaviour) && !fits(e.length_true_o, e.value_true_o))
        return false;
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
    ui->comboBox_logic_func_list->addItem(entryName(n));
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
        ui->comboBox_logic_func_list->setItemText(i, entryName(i));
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
        QList<QStringList> rows = {
            row(tr("input A"), e.inputs.group_addr_A, e.inputs.length_A, e.inputs.value_A),
            row(tr("input B"), e.inputs.group_addr_B, e.inputs.length_B, e.inputs.value_B),
        };
        // An output that is not sent is no object on the bus.
        if (isSent(e.result_false_behaviour))
            rows << row(tr("output(false)"), e.group_addr_false_o, e.length_false_o, e.value_false_o);
        if (isSent(e.result_true_behaviour))
            rows << row(tr("output(true)"), e.group_addr_true_o, e.length_true_o, e.value_true_o);
        list->addObjectRow({entryName(i)}, rows);
    }
    list->show();
}
