#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QPushButton;

// Asks whether a profile may leave the list, saying where its folder stays under which name.
// Accepted by "I want to delete", rejected by Cancel or by closing the window.
class UIRemoveUserConfirmation : public QDialog
{
    Q_OBJECT

public:
    explicit UIRemoveUserConfirmation(QWidget *parent = nullptr);
    ~UIRemoveUserConfirmation() override;

    // The rich text shown; before setMessage, the template with %1 the name, %2 the new folder
    // name and %3 the data folder.
    QString message() const;
    void setMessage(const QString &text);
    QPushButton *deleteButton() const { return m_pbDelete; }

private:
    QLabel *m_lLogo = nullptr;
    QLabel *m_lInformations = nullptr;
    QLabel *m_lMessage = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
    QPushButton *m_pbDelete = nullptr;
};
