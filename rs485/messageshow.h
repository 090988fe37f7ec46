#pragma once

// The telegrams of one RS485 control, shown to the installer as the panel will send them
// and expects them back, check bytes included. The RS485 setting dialogs open it from
// their "show messages" button with the addresses typed at that moment and the project's
// verify mode; they set delete-on-close and application modality and show it.
//
// Everything is built in the constructor: a typed address or function code in the wrong
// form, or a verify mode the panel does not know, is reported in a box before the window
// shows, and its rows stay empty. A function without an address sends nothing: its rows
// show no telegram but say that no address is set, as the message list leaves it out.

#include "model/climaterecords.h"

#include <QDialog>
#include <QString>

class QGridLayout;
class QPushButton;
struct ButtonMessageKind;

namespace Rs485Telegrams {
template<typename Addresses>
struct GroupTable;
}

class MessageShow : public QDialog
{
    Q_OBJECT

public:
    // type: "switch", "dimming", "curtain" or "scene" (compared exactly); any other text is
    // a custom control's function code. value is given by the dialogs but every row carries
    // its own fixed value.
    MessageShow(QWidget *parent, const QString &address, const QString &type, int value,
                int verifyMode);
    MessageShow(QWidget *parent, const Aircondiction &record, int verifyMode);
    MessageShow(QWidget *parent, const Background_Music &record, int verifyMode);
    ~MessageShow() override;

    // "a/b" or "a.b" with numbers 0-255 without leading zeros; empty passes. A refusal is
    // told as a field's would be (fields/textfield.h), naming the window.
    bool checkAddress(const QString &address);
    // "xx/xx" or "xx.xx" with two hex digits each; empty passes.
    bool checkFunction(const QString &function);
    // 0 CRC, 1 XOR or 2 Modbus RTU CRC; any other mode is reported and leaves the rows empty.
    bool checkVerifyMode(int verifyMode);

public slots:
    void btn_ok_clicked();

private:
    explicit MessageShow(QWidget *parent);
    // The field rule (fields/textfield.h) on a text handed in: a refusal is told in a box.
    bool report(int rule, const QString &typed);
    void showButtonMessages(const ButtonMessageKind &kind, const QString &address,
                            const QString &customFunction, int verifyMode);
    template<typename Addresses>
    void showGroupMessages(const Rs485Telegrams::GroupTable<Addresses> &table,
                           const Addresses &addresses, int verifyMode);
    void finish();

    QPushButton *m_ok_button;
    QGridLayout *m_grid;
};
