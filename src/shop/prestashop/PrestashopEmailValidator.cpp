#include "shop/prestashop/PrestashopEmailValidator.h"

#include "widgets/GUI_InputValidators.h"

// The rule of the installer's e-mail field, which stored the address: a domain of any number of
// labels. One that allowed only two would leave an installed administrator's account
// uneditable, its address refused even in the hidden row of a password change.
PrestashopEmailValidator::PrestashopEmailValidator(QObject *parent)
    : QRegularExpressionValidator(GUI_InputValidators::emailValidator()->regularExpression(),
                                  parent)
{}

QValidator::State PrestashopEmailValidator::validate(QString &input, int &pos) const
{
    const State state = QRegularExpressionValidator::validate(input, pos);
    if (state == Acceptable && (input.size() < 5 || input.size() > 255))
        return Intermediate;
    return state;
}
