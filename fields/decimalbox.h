#pragma once

// The program's spin box for numbers with decimals (tenths of a degree or a second); forms
// promote their QDoubleSpinBox to it. It keeps every digit typed and never turns a number
// out of range, or one with more decimals than it shows, into another one: see heldnumber.h.

#include "fields/heldnumber.h"

#include <QDoubleSpinBox>

class DecimalBox : public HeldNumber<QDoubleSpinBox>
{
    Q_OBJECT

public:
    explicit DecimalBox(QWidget *parent = nullptr);
};
