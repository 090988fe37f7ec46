#pragma once

// The logic functions of a KNX panel, edited one entry at a time: two input objects, how
// they feed the gate, and what is sent on a true and on a false result. The common settings
// page hands the dialog a copy of its list and takes the whole edited list back through
// sSendLogicFuncList; Cancel sends nothing. An entry is checked when it is left and on Ok;
// a faulty entry cannot be left, and stays on show as typed. An entry takes from its fields
// only what passes their checks: a text refused is never stored, and never turned into
// another value by a range that cuts it.

#include "model/generalrecords.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace Ui {
class LogicFuncSettingDialog;
}

class LogicFuncSettingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LogicFuncSettingDialog(QWidget *parent = nullptr);
    ~LogicFuncSettingDialog() override;

    // The panel holds at most this many logic functions.
    static constexpr int MaxEntries = 32;
    // The choice of an output's behaviour that sends nothing.
    static constexpr int DoNotSend = 0;

    void setLogicFuncList(QList<Logic_Function> list);
    QList<Logic_Function> logicFuncList() const { return m_list; }
    int currentEntry() const { return m_current; }

    // Stores what the widgets show into the current entry; checks nothing.
    void saveCurrentEntry();
    // An input must not be sent back to itself as an output; a clash is reported.
    bool checkInputNotOutput(QLineEdit *input, QLineEdit *output);
    // An output set to "do not send" has no object on the bus: it is checked nowhere until
    // it is sent again, and keeps the address and value it had when last stored where what
    // its fields hold would not pass; the fields then show them again.
    static bool isSent(int behaviour) { return behaviour != DoNotSend; }
    // An entry's name in the list and the object list: "Logic 1" for the first.
    static QString entryName(int index);

    Ui::LogicFuncSettingDialog *ui;

signals:
    void sSendLogicFuncList(QList<Logic_Function> list);

public slots:
    void pushbutton_ok_clicked();
    void pushbutton_cancel_clicked();
    void pushbutton_add_clicked();
    void pushbutton_delete_clicked();
    void combobox_logic_index_changed(int index);
    void combobox_length_changed(int index);
    void pushbtn_show_logic_object_list();

private:
    // The fields of one output and the members of the entry they are stored in.
    struct Output
    {
        QComboBox *behaviour;
        QLineEdit *address;
        QSpinBox *value;
        QString Logic_Function::*storedAddress;
        int Logic_Function::*storedValue;
    };
    QList<Output> outputs() const;

    void loadEntry(int index);
    // The fields on show (fields/fieldcheck.h), then the input/output pairs; at most one
    // message.
    bool checkShownEntry();
    // The same rules, told by no message, for an entry not on show.
    static bool entryPasses(const Logic_Function &entry);
    // Back to an entry left refused: the list shows it again, its fields as they were.
    void stayOn(int index);
    QList<QLineEdit *> addressEdits() const;
    // The address fields of the outputs that are sent.
    QList<QLineEdit *> sentOutputEdits() const;
    // The fields of the output are in use while it is sent; not sent, a field whose text
    // would not pass shows what the entry holds again.
    void showOutputInUse(const Output &output);
    // Selects an entry without checking the one on show, which is stored first.
    void returnTo(int index);
    void updateButtons();

    QList<Logic_Function> m_list;
    int m_current = 0;
    bool m_adding = false;
    bool m_deleting = false;
    bool m_returning = false;
    // While an entry fills the fields, what they held before belongs to no entry.
    bool m_loading = false;
};
