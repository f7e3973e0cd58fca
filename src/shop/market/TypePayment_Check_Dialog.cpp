/*
 * Builds a form with one text field for the seller's address, filled from the inherited value map.
 * checkValues tests the field as mandatory and as an address, and saveValues puts its text back
 * into the map.
 */
#include "shop/market/TypePayment_Check_Dialog.h"

#include <QPlainTextEdit>

TypePayment_Check_Dialog::TypePayment_Check_Dialog(const QString &title, QWidget *parent,
                                                   PaymentValueMap *target)
    : TypePayment_generic_Dialog(title, parent, target)
{
    setObjectName(QStringLiteral("TypePayment_Check_Dialog"));
    resize(518, 364);
    pteSellerAddress = createSampledTextForm(
        QStringLiteral("lSellerAddress"), tr("Seller Address (used for check payments)"),
        QStringLiteral("label_check_sample"), GUI_ValidationUtils::addressSample,
        QStringLiteral("pteSellerAddress"), values.value(SellerAddress).toString());
}

bool TypePayment_Check_Dialog::checkValues(bool showMessages)
{
    return GUI_ValidationUtils::validateField(
        pteSellerAddress,
        validationOptions(GUI_ValidationUtils::Mandatory | GUI_ValidationUtils::Address,
                          showMessages));
}

void TypePayment_Check_Dialog::saveValues()
{
    // The entry is written before the base call, so the new address is already in the map when the
    // base class saves.
    values[SellerAddress] = pteSellerAddress->toPlainText();
    TypePayment_generic_Dialog::saveValues();
}
