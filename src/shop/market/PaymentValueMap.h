#pragma once

#include <QMap>
#include <QVariant>

// The account settings of the PayPal, PagSeguro, cheque and wire payments, as the payment
// dialogs edit them. The e-shop options dialog fills the map from its options record and writes
// it back when it applies; the security token lives here in clear, in memory only.
enum PaymentValueKey {
    SellerAddress = 0,
    BankAccountInformations = 1,
    EmailPaypalAccount = 2,
    UseNativePaypalCart = 3,
    PagseguroEmail = 4,
    PagseguroSecurityToken = 5
};

using PaymentValueMap = QMap<int, QVariant>;
