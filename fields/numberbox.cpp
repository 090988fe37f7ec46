/*
 * Builds NumberBox on HeldNumber's behaviour over a plain QSpinBox.
 */
#include "fields/numberbox.h"

NumberBox::NumberBox(QWidget *parent)
    : HeldNumber<QSpinBox>(parent)
{
}
