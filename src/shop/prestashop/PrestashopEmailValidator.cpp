#include "shop/prestashop/PrestashopEmailValidator.h"

namespace {

const char *const emailPattern
    = R"re((([a-zA-Z0-9_\-\.!#$%\*/?|^{}`~&'\+=]*[a-zA-Z0-9_\-!#$%\*/?|^{}`~&'\+=])|("([\x{0001}-\x{0008},\x{000B},\x{000C},\x{000E}-\x{0019},\x{007F},\x{0021},\x{0023}-\x{005B},\x{005D}-\x{007E},\x{0009},\x{0020}]|(\\[\x{0001}-\x{0009},\x{000B},\x{000C},\x{000E}-\x{007F}]))*"))@[a-zA-Z0-9\-]+\.[a-zA-Z0-9\-]+)re";

} // namespace

PrestashopEmailValidator::PrestashopEmailValidator(QObject *parent)
    : QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(emailPattern)), parent)
{}

QValidator::State PrestashopEmailValidator::validate(QString &input, int &pos) const
{
    const State state = QRegularExpressionValidator::validate(input, pos);
    if (state == Acceptable && (input.size() < 5 || input.size() > 255))
        return Intermediate;
    return state;
}
