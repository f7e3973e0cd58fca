/*
 * Runs the shared life of a payment dialog: copy the caller's map, let a subclass edit the copy,
 * check it, then write it back. OK and checkOrEdit() both lead to the virtual checkValues(), and
 * OK goes on to saveValues(), so a subclass overrides these two and leaves the closing order to
 * the base. The form helpers give their widgets Qt parents, which delete them.
 */
#include "shop/market/TypePayment_generic_Dialog.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace {
const char *const paymentLabelStyle = "*{font-size:11px;font-weight:normal}";
}

TypePayment_generic_Dialog::TypePayment_generic_Dialog(const QString &title, QWidget *parent,
                                                       PaymentValueMap *target)
    : QDialog(parent)
    , target(target)
    , values(*target)
{
    setWindowTitle(title);
}

TypePayment_generic_Dialog::~TypePayment_generic_Dialog() = default;

bool TypePayment_generic_Dialog::checkValues(bool)
{
    return true;
}

void TypePayment_generic_Dialog::saveValues()
{
    // Skips the write when nothing changed; a cancelled dialog does not get here.
    if (*target != values)
        *target = values;
}

bool TypePayment_generic_Dialog::checkOrEdit()
{
    // A silent pass returns without saving, since nothing was edited.
    if (checkValues(false))
        return true;
    // The second check repeats the failure aloud before the dialog opens; exec() then returns
    // Accepted once accept() has checked and saved.
    checkValues(true);
    return exec() == QDialog::Accepted;
}

void TypePayment_generic_Dialog::accept()
{
    // Returning here keeps the dialog open with its text, and the caller's map untouched, until
    // the values pass.
    if (!checkValues(true))
        return;
    saveValues();
    QDialog::accept();
}

QLabel *TypePayment_generic_Dialog::createLabel(const QString &name, const QString &text,
                                                QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QLatin1String(paymentLabelStyle));
    label->setWordWrap(true);
    return label;
}

QDialogButtonBox *TypePayment_generic_Dialog::addButtonBox(QBoxLayout *layout)
{
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                     Qt::Horizontal, this);
    box->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(box);
    connect(box, &QDialogButtonBox::accepted, this, &TypePayment_generic_Dialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return box;
}

QPlainTextEdit *TypePayment_generic_Dialog::createSampledTextForm(
    const QString &labelName, const QString &labelText, const QString &sampleName,
    const QString &sample, const QString &editName, const QString &text)
{
    // The layout is installed on the dialog itself, so this can be called once per dialog and not
    // beside another top-level layout.
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    QLabel *label = createLabel(labelName, labelText, this);
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    layout->addWidget(label);
    QLabel *sampleLabel = createLabel(sampleName, sample, this);
    sampleLabel->setWordWrap(false);
    QPalette palette = sampleLabel->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(93, 93, 93));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(93, 93, 93));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(69, 69, 69));
    sampleLabel->setPalette(palette);
    layout->addWidget(sampleLabel);
    auto *edit = new QPlainTextEdit(this);
    edit->setObjectName(editName);
    edit->setPlainText(text.isEmpty() ? sample : text);
    layout->addWidget(edit);
    addButtonBox(layout);
    return edit;
}

GUI_ValidationUtils::ValidationOptions
TypePayment_generic_Dialog::validationOptions(GUI_ValidationUtils::ValidationOptions options,
                                              bool showMessages)
{
    return showMessages ? options : options | GUI_ValidationUtils::Silent;
}
