#include "climate/climatedialogs.h"

#include "dialogs/mysettingwidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

namespace ClimateDialogs {

void addRows(QGridLayout *grid, const QList<QPair<QLabel *, QWidget *>> &rows)
{
    for (int row = 0; row < rows.size(); ++row) {
        grid->addWidget(rows.at(row).first, row, 0);
        grid->addWidget(rows.at(row).second, row, 1);
    }
}

void showPlaceOnly(QSpinBox *x, QSpinBox *y)
{
    x->setEnabled(false);
    y->setEnabled(false);
}

bool checkAddresses(MySettingWidget *dialog, std::initializer_list<const QString *> addresses,
                    const Panel_S &panel)
{
    for (const QString *address : addresses) {
        if (!dialog->checkGroupAddress(*address, panel))
            return false;
    }
    return true;
}

} // namespace ClimateDialogs
