#pragma once

#include <QRegularExpressionValidator>

// The typing check of an address or function-code editor in the property tree. Keys after
// which the text could no longer grow into the bus form (model/busformat.h) are refused; every
// other text counts as acceptable, also an incomplete one. The item view commits only
// acceptable text and would drop an incomplete address left in the editor without a word;
// this way the commit sees it, checks the complete form and says why it refuses.
class AddressInputValidator : public QRegularExpressionValidator
{
public:
    AddressInputValidator(const QRegularExpression &form, QObject *parent);

    State validate(QString &input, int &pos) const override;
};
