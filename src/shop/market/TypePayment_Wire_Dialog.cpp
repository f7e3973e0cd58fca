/*
 * Shows one text field for the bank details, seeded from the value map, and checks it both as
 * mandatory and as bank data. The base class decides when the check and the save run.
 */
#include "shop/market/TypePayment_Wire_Dialog.h"

#include <QPlainTextEdit>

TypePayment_Wire_Dialog::TypePayment_Wire_Dialog(const QString &title, QWidget *parent,
                                                 PaymentValueMap *target)
    : TypePayment_generic_Dialog(title, parent, target)
{
    setObjectName(QStringLiteral("TypePayment_Wire_Dialog"));
    resize(518, 364);
    pteBankAccountInformations = createSampledTextForm(
        QStringLiteral("lBankAccountInformations"),
        tr("Your bank account information (used for wire transfert payment)"),
        QStringLiteral("label_wire_sample"), GUI_ValidationUtils::bankSample,
        QStringLiteral("pteBankAccountInformations"),
        values.value(BankAccountInformations).toString());
}

bool TypePayment_Wire_Dialog::checkValues(bool showMessages)
{
    return GUI_ValidationUtils::validateField(
        pteBankAccountInformations,
        validationOptions(GUI_ValidationUtils::Mandatory | GUI_ValidationUtils::Bank,
                          showMessages));
}

void TypePayment_Wire_Dialog::saveValues()
{
    // The base copies the dialog's values to the caller's map, so the field text has to be in them
    // before it is called.
    values[BankAccountInformations] = pteBankAccountInformations->toPlainText();
    TypePayment_generic_Dialog::saveValues();
}
