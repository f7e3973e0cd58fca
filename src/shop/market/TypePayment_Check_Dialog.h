#pragma once

#include "shop/market/TypePayment_generic_Dialog.h"

class QPlainTextEdit;

// The seller's postal address, to which buyers send their cheques.
class TypePayment_Check_Dialog : public TypePayment_generic_Dialog
{
    Q_OBJECT

public:
    TypePayment_Check_Dialog(const QString &title, QWidget *parent, PaymentValueMap *target);

    bool checkValues(bool showMessages) override;
    void saveValues() override;

private:
    QPlainTextEdit *pteSellerAddress;
};
