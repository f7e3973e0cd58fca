#pragma once

#include "shop/market/TypePayment_generic_Dialog.h"

class QCheckBox;
class QLineEdit;

// The seller's PayPal account and whether the shop hands its cart to PayPal's own.
class TypePayment_Paypal_Dialog : public TypePayment_generic_Dialog
{
    Q_OBJECT

public:
    TypePayment_Paypal_Dialog(const QString &title, QWidget *parent, PaymentValueMap *target);

    bool checkValues(bool showMessages) override;
    void saveValues() override;

private:
    QLineEdit *leEmailPaypalAccount;
    QCheckBox *cb_use_native_paypal_cart;
};
