/*
 * Declares the wire transfer form, which adds one text field to the base dialog and overrides its
 * check and save steps.
 */
#pragma once

#include "shop/market/TypePayment_generic_Dialog.h"

class QPlainTextEdit;

// The seller's bank account details for wire transfers.
class TypePayment_Wire_Dialog : public TypePayment_generic_Dialog
{
    Q_OBJECT

public:
    TypePayment_Wire_Dialog(const QString &title, QWidget *parent, PaymentValueMap *target);

    bool checkValues(bool showMessages) override;
    void saveValues() override;

private:
    QPlainTextEdit *pteBankAccountInformations;
};
