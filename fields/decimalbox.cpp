/*
 * All behaviour comes from HeldNumber over QDoubleSpinBox; nothing is added here.
 */
#include "fields/decimalbox.h"

DecimalBox::DecimalBox(QWidget *parent)
    : HeldNumber<QDoubleSpinBox>(parent)
{
}
