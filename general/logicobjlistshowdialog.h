#pragma once

// A read-only overview of the bus objects of every logic function: one group per function
// with its inputs and outputs, filled once by the logic functions dialog and never refreshed.

#include <QDialog>
#include <QList>
#include <QStringList>

namespace Ui {
class LogicObjListShowDialog;
}

class LogicObjListShowDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LogicObjListShowDialog(QWidget *parent = nullptr);
    ~LogicObjListShowDialog() override;

    void addObjectRow(const QStringList &title, const QList<QStringList> &rows);

    Ui::LogicObjListShowDialog *ui;

public slots:
    void pushbutton_back_clicked();
};
