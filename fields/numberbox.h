#pragma once

// The program's spin box for whole numbers; forms promote their QSpinBox to it. It keeps
// every key typed and never turns a number out of range, or a text with a stray character
// ("2.5", "1a"), into another one: see heldnumber.h.

#include "fields/heldnumber.h"

#include <QSpinBox>

class NumberBox : public HeldNumber<QSpinBox>
{
    Q_OBJECT

public:
    explicit NumberBox(QWidget *parent = nullptr);
};
