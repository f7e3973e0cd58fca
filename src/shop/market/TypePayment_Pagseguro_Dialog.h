/*
 * Declares a form whose two line edits are checked together, then written into the inherited value
 * map before the base class saves.
 */
#pragma once

#include "shop/market/TypePayment_generic_Dialog.h"

class QLineEdit;

// The seller's PagSeguro e-mail and security token.
class TypePayment_Pagseguro_Dialog : public TypePayment_generic_Dialog
{
    Q_OBJECT

public:
    TypePayment_Pagseguro_Dialog(const QString &title, QWidget *parent, PaymentValueMap *target);

    bool checkValues(bool showMessages) override;
    void saveValues() override;

private:
    QLineEdit *lePagSeguroEmail;
    QLineEdit *lePagSeguroToken;
};
