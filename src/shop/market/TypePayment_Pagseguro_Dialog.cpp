/*
 * Builds a form for an e-mail address and a security token, preceded by set-up instructions, and
 * fills both fields from the inherited value map. checkValues tests the two fields in turn, and
 * saveValues writes them back to the map and then hands over to the base class.
 */
#include "shop/market/TypePayment_Pagseguro_Dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>

TypePayment_Pagseguro_Dialog::TypePayment_Pagseguro_Dialog(const QString &title, QWidget *parent,
                                                           PaymentValueMap *target)
    : TypePayment_generic_Dialog(title, parent, target)
{
    setObjectName(QStringLiteral("TypePayment_Pagseguro_Dialog"));
    resize(761, 248);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    QLabel *steps = createLabel(
        QStringLiteral("label_3"),
        tr("You can use PagSeguro payment with Velloria by following this step in the Pagseguro "
           "website\n1-Generate and take the security token (Integracoes - > Token de "
           "segurança)\n2-Activate the PagSeguro API (Integracoes - > Pagamentos via API -> "
           "Ativado)"),
        this);
    steps->setStyleSheet(QStringLiteral("*{font-size:12px;font-weight:normal}"));
    layout->addWidget(steps);

    // Puts one field into a row of its own beside a stretching spacer, then appends that row to
    // the dialog's layout. Rows therefore appear in call order, so each call has to follow the one
    // that adds its label.
    const auto addRow = [&](const char *rowName, QLineEdit *edit) {
        auto *row = new QHBoxLayout;
        row->setObjectName(QLatin1String(rowName));
        row->addWidget(edit);
        row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        layout->addLayout(row);
    };
    layout->addWidget(createLabel(QStringLiteral("label"), tr("pagseguro_email_label"), this));
    lePagSeguroEmail = new QLineEdit(this);
    lePagSeguroEmail->setObjectName(QStringLiteral("lePagSeguroEmail"));
    addRow("horizontalLayout", lePagSeguroEmail);
    layout->addWidget(createLabel(QStringLiteral("label_2"), tr("pagseguro_token_label"), this));
    lePagSeguroToken = new QLineEdit(this);
    lePagSeguroToken->setObjectName(QStringLiteral("lePagSeguroToken"));
    // Password mode masks what is drawn, while text() still returns the real token for checking
    // and saving.
    lePagSeguroToken->setEchoMode(QLineEdit::Password);
    addRow("horizontalLayout_2", lePagSeguroToken);
    layout->addItem(new QSpacerItem(20, 164, QSizePolicy::Minimum, QSizePolicy::Expanding));
    addButtonBox(layout);

    lePagSeguroEmail->setText(values.value(PagseguroEmail).toString());
    lePagSeguroToken->setText(values.value(PagseguroSecurityToken).toString());
}

bool TypePayment_Pagseguro_Dialog::checkValues(bool showMessages)
{
    // The && stops at the first failure: with a bad e-mail the token is not tested, so one call
    // reports on one field at most.
    return GUI_ValidationUtils::validateField(
               lePagSeguroEmail,
               validationOptions(GUI_ValidationUtils::Mandatory | GUI_ValidationUtils::Email,
                                 showMessages))
           && GUI_ValidationUtils::validateField(
               lePagSeguroToken, validationOptions(GUI_ValidationUtils::Mandatory, showMessages));
}

void TypePayment_Pagseguro_Dialog::saveValues()
{
    values[PagseguroEmail] = lePagSeguroEmail->text();
    values[PagseguroSecurityToken] = lePagSeguroToken->text();
    TypePayment_generic_Dialog::saveValues();
}
