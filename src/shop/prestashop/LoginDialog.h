#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QValidator;

// Asks for a user name and a password, each in a labelled row; Ok closes the dialog only when
// both edits hold input that their validators accept, hidden rows included. The caller relabels
// rows, sets validators (which the edits do not own) and reads the texts after exec.
class LoginDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LoginDialog(QWidget *parent = nullptr);
    LoginDialog(const QString &userName, const QString &password, QWidget *parent = nullptr);

    QString userNameLabel() const;
    void setUserNameLabel(const QString &text);
    QString passwordLabel() const;
    void setPasswordLabel(const QString &text);

    QString userName() const;
    void setUserName(const QString &userName);
    QString password() const;
    void setPassword(const QString &password);

    const QValidator *userNameValidator() const;
    void setUserNameValidator(const QValidator *validator);
    const QValidator *passwordValidator() const;
    void setPasswordValidator(const QValidator *validator);

    bool isUserNameVisible() const;
    void setUserNameVisible(bool visible);
    bool isPasswordVisible() const;
    void setPasswordVisible(bool visible);

public slots:
    void accept() override;

private:
    void refit();

    QLabel *m_userNameLabel;
    QLineEdit *m_userNameEdit;
    QLabel *m_passwordLabel;
    QLineEdit *m_passwordEdit;
    QDialogButtonBox *m_buttonBox;
};
