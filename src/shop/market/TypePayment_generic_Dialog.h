#pragma once

#include "shop/market/PaymentValueMap.h"
#include "widgets/GUI_ValidationUtils.h"

#include <QDialog>

class QBoxLayout;
class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;

// Base of the dialogs that edit the settings of one payment method. The dialog works on its own
// copy of the caller's payment values and writes it back only when the user confirms valid
// values; the options record itself is never touched here.
class TypePayment_generic_Dialog : public QDialog
{
    Q_OBJECT

public:
    // target must outlive the dialog.
    TypePayment_generic_Dialog(const QString &title, QWidget *parent, PaymentValueMap *target);
    ~TypePayment_generic_Dialog() override;

    // True when the fields hold acceptable values; with showMessages the first failing check
    // tells the user and takes the focus.
    virtual bool checkValues(bool showMessages);
    // Writes the fields into the dialog's values, then the values into the target.
    virtual void saveValues();

    // The apply step of the options: passes silently when the values are acceptable, else shows
    // the first failure and runs the dialog; true when the user then confirmed.
    bool checkOrEdit();

    const PaymentValueMap &currentValues() const { return values; }

protected slots:
    void accept() override;

protected:
    // Form pieces shared by the payment dialogs.
    static QLabel *createLabel(const QString &name, const QString &text, QWidget *parent);
    QDialogButtonBox *addButtonBox(QBoxLayout *layout);
    // The form of the cheque and wire dialogs: a caption, the grey sample and the text field,
    // which shows the sample while the stored text is empty.
    QPlainTextEdit *createSampledTextForm(const QString &labelName, const QString &labelText,
                                          const QString &sampleName, const QString &sample,
                                          const QString &editName, const QString &text);
    // options, with Silent added unless messages are shown.
    static GUI_ValidationUtils::ValidationOptions
    validationOptions(GUI_ValidationUtils::ValidationOptions options, bool showMessages);

    PaymentValueMap *target;
    PaymentValueMap values;
};
