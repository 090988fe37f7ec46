#pragma once

// The program's spin box for numbers with decimals (tenths of a degree or a second); forms
// promote their QDoubleSpinBox to it. It keeps every key typed and never turns a number out
// of range, one with more decimals than it shows, or one with a stray sign, into another
// one; it reads "," and "." alike as the decimal sign and shows the interface language's:
// see heldnumber.h.

#include "fields/heldnumber.h"

#include <QDoubleSpinBox>

class DecimalBox : public HeldNumber<QDoubleSpinBox>
{
    Q_OBJECT

public:
    explicit DecimalBox(QWidget *parent = nullptr);
};
