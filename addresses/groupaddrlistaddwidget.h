#pragma once

#include "model/panelrecord.h"

#include <QWidget>

#include <functional>

namespace Ui {
class GroupAddrListAddWidget;
}

// The small window in which one address of the address list is typed: a new one, or a
// changed version of a row (edit mode). On KNX panels it asks for a group address, a
// datapoint length and a name, on RS485 panels for a device address and a name. OK checks
// the address, that no other row holds it, and the name, sends them and closes; Return and
// Enter act as OK, Escape as Cancel.
class GroupAddrListAddWidget : public QWidget
{
    Q_OBJECT

public:
    GroupAddrListAddWidget(QWidget *parent, const Panel_S &panel);
    ~GroupAddrListAddWidget() override;

    void setEditType(bool edit);
    // Whether the list holds the address in another row than the one edited. OK refuses such
    // an address, saying so, and the form stays open with what was typed.
    void setListedCheck(std::function<bool(const QString &addr)> isListed);
    // Fills the fields from a row text of the list; a row's length that is none of the
    // offered six is offered as well, so that an edit keeps it.
    void setEditText(const QString &row);

signals:
    void eAddGroupAddr(QString addr, QString length, QString name);
    void eEditGroupAddr(QString addr, QString length, QString name);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_clicked();

private:
    bool checkName(const QString &name);
    bool checkNotListed(const QString &addr);

    Ui::GroupAddrListAddWidget *ui;
    Panel_S m_panel;
    bool is_edit_type = false;
    std::function<bool(const QString &addr)> m_isListed;
};
