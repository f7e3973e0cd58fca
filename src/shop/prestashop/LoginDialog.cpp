/*
 * Both constructors end in one that builds a three-row form, fills in the texts, fixes the size
 * and routes the button box to the dialog's slots. The accessors pass straight through to the
 * labels and line edits, so those widgets hold the state and no copy is kept. Showing or hiding a
 * row goes through refit, while accept stands between Ok and the closing of the dialog.
 */
#include "shop/prestashop/LoginDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QValidator>

LoginDialog::LoginDialog(QWidget *parent)
    : LoginDialog(QString(), QString(), parent)
{}

LoginDialog::LoginDialog(const QString &userName, const QString &password, QWidget *parent)
    : QDialog(parent)
    , m_userNameLabel(new QLabel(this))
    , m_userNameEdit(new QLineEdit(this))
    , m_passwordLabel(new QLabel(this))
    , m_passwordEdit(new QLineEdit(this))
    , m_buttonBox(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    // Characters can be read only while they are edited, so a password handed in shows masked at
    // first.
    m_passwordEdit->setEchoMode(QLineEdit::PasswordEchoOnEdit);

    auto *layout = new QFormLayout(this);
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    layout->addRow(m_userNameLabel, m_userNameEdit);
    layout->addRow(m_passwordLabel, m_passwordEdit);
    layout->addRow(m_buttonBox);

    m_userNameLabel->setText(tr("User name:"));
    m_passwordLabel->setText(tr("Password:"));
    m_userNameEdit->setText(userName);
    m_passwordEdit->setText(password);
    // The texts must be set first, since the size hint counts the labels' width.
    refit();

    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &LoginDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &LoginDialog::reject);
}

QString LoginDialog::userNameLabel() const
{
    return m_userNameLabel->text();
}

void LoginDialog::setUserNameLabel(const QString &text)
{
    m_userNameLabel->setText(text);
}

QString LoginDialog::passwordLabel() const
{
    return m_passwordLabel->text();
}

void LoginDialog::setPasswordLabel(const QString &text)
{
    m_passwordLabel->setText(text);
}

QString LoginDialog::userName() const
{
    return m_userNameEdit->text();
}

void LoginDialog::setUserName(const QString &userName)
{
    m_userNameEdit->setText(userName);
}

QString LoginDialog::password() const
{
    return m_passwordEdit->text();
}

void LoginDialog::setPassword(const QString &password)
{
    m_passwordEdit->setText(password);
}

const QValidator *LoginDialog::userNameValidator() const
{
    return m_userNameEdit->validator();
}

void LoginDialog::setUserNameValidator(const QValidator *validator)
{
    m_userNameEdit->setValidator(validator);
}

const QValidator *LoginDialog::passwordValidator() const
{
    return m_passwordEdit->validator();
}

void LoginDialog::setPasswordValidator(const QValidator *validator)
{
    m_passwordEdit->setValidator(validator);
}

// isHidden tells whether the row itself was hidden, so the answer also holds before the dialog is
// shown, when isVisible would be false for each widget.
bool LoginDialog::isUserNameVisible() const
{
    return !m_userNameLabel->isHidden() && !m_userNameEdit->isHidden();
}

void LoginDialog::setUserNameVisible(bool visible)
{
    m_userNameLabel->setVisible(visible);
    m_userNameEdit->setVisible(visible);
    refit();
}

bool LoginDialog::isPasswordVisible() const
{
    return !m_passwordLabel->isHidden() && !m_passwordEdit->isHidden();
}

void LoginDialog::setPasswordVisible(bool visible)
{
    m_passwordLabel->setVisible(visible);
    m_passwordEdit->setVisible(visible);
    refit();
}

// An edit without a validator or input mask accepts any text, while Intermediate input is not
// acceptable. The user name is tested first, so at most one warning appears per click, and the
// dialog then stays open with its texts.
void LoginDialog::accept()
{
    if (!m_userNameEdit->hasAcceptableInput())
        QMessageBox::warning(this, QString(), tr("The user name is not valid."), QMessageBox::Ok);
    else if (!m_passwordEdit->hasAcceptableInput())
        QMessageBox::warning(this, QString(), tr("The password is not valid."), QMessageBox::Ok);
    else
        QDialog::accept();
}

void LoginDialog::refit()
{
    // Polishing applies style and font, and activating the layout takes in rows just shown or
    // hidden, so both precede the size hint. A fixed size does not follow later changes by itself,
    // hence the call after each row change.
    ensurePolished();
    layout()->activate();
    setFixedSize(sizeHint());
}
