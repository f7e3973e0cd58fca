/*
 * Builds a form with an e-mail field and a check box, both filled from the inherited value map.
 * checkValues tests the e-mail field, and saveValues stores the text and the tick in the map
 * before the base class saves.
 */
#include "shop/market/TypePayment_Paypal_Dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>

TypePayment_Paypal_Dialog::TypePayment_Paypal_Dialog(const QString &title, QWidget *parent,
                                                     PaymentValueMap *target)
    : TypePayment_generic_Dialog(title, parent, target)
{
    setObjectName(QStringLiteral("TypePayment_Paypal_Dialog"));
    resize(518, 364);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    QLabel *label = createLabel(QStringLiteral("lEmailMarket"), tr("Paypal email account"), this);
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    layout->addWidget(label);
    leEmailPaypalAccount = new QLineEdit(this);
    leEmailPaypalAccount->setObjectName(QStringLiteral("leEmailPaypalAccount"));
    layout->addWidget(leEmailPaypalAccount);
    cb_use_native_paypal_cart = new QCheckBox(tr("Use native paypal cart"), this);
    cb_use_native_paypal_cart->setObjectName(QStringLiteral("cb_use_native_paypal_cart"));
    // The box borrows the style sheet that createLabel gave the label, so a style change there
    // reaches both.
    cb_use_native_paypal_cart->setStyleSheet(label->styleSheet());
    layout->addWidget(cb_use_native_paypal_cart);
    // The expanding spacer takes up spare height and keeps the buttons at the bottom.
    layout->addItem(new QSpacerItem(20, 183, QSizePolicy::Minimum, QSizePolicy::Expanding));
    addButtonBox(layout);

    leEmailPaypalAccount->setText(values.value(EmailPaypalAccount).toString());
    cb_use_native_paypal_cart->setChecked(values.value(UseNativePaypalCart).toBool());
}

bool TypePayment_Paypal_Dialog::checkValues(bool showMessages)
{
    // Ticked and unticked are both valid, so the check box has no part in this test.
    return GUI_ValidationUtils::validateField(
        leEmailPaypalAccount,
        validationOptions(GUI_ValidationUtils::Mandatory | GUI_ValidationUtils::Email,
                          showMessages));
}

void TypePayment_Paypal_Dialog::saveValues()
{
    values[EmailPaypalAccount] = leEmailPaypalAccount->text();
    values[UseNativePaypalCart] = cb_use_native_paypal_cart->isChecked();
    TypePayment_generic_Dialog::saveValues();
}
