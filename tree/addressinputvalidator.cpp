/*
 * Loosens QRegularExpressionValidator so that only Invalid blocks a key, while Intermediate text
 * is reported as Acceptable.
 */
#include "tree/addressinputvalidator.h"

AddressInputValidator::AddressInputValidator(const QRegularExpression &form, QObject *parent)
    : QRegularExpressionValidator(form, parent)
{
}

QValidator::State AddressInputValidator::validate(QString &input, int &pos) const
{
    return QRegularExpressionValidator::validate(input, pos) == Invalid ? Invalid : Acceptable;
}
