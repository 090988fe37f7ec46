/*
 * Disables the X and Y boxes so a control's place is shown but never edited.
 */
#include "climate/climatedialogs.h"

#include "dialogs/mysettingwidget.h"

#include <QSpinBox>

namespace ClimateDialogs {

void showPlaceOnly(QSpinBox *x, QSpinBox *y)
{
    x->setEnabled(false);
    y->setEnabled(false);
}

} // namespace ClimateDialogs
