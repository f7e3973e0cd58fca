/*
 * Lets the regular expression pass any one-line text, then turns Acceptable into Intermediate
 * outside 8 to 255 characters, so typing can go on.
 */
#include "shop/prestashop/PrestashopPasswordValidator.h"

PrestashopPasswordValidator::PrestashopPasswordValidator(QObject *parent)
    : QRegularExpressionValidator(QRegularExpression(QStringLiteral(".*")), parent)
{}

QValidator::State PrestashopPasswordValidator::validate(QString &input, int &pos) const
{
    const State state = QRegularExpressionValidator::validate(input, pos);
    if (state == Acceptable && (input.size() < 8 || input.size() > 255))
        return Intermediate;
    return state;
}
