#include "climate/climatedialogs.h"

#include "dialogs/mysettingwidget.h"

#include <QSpinBox>

namespace ClimateDialogs {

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
