#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// Asks the name of a new profile, or a new name for one, and holds the rules of profile names:
// letters, digits, marks and "_|-.@" only, blanks typed as "_", no leading "." (the folder would
// be hidden), at most 255 bytes, and no name of an existing entry of the data folder. Creates,
// renames and writes nothing.
class NewUserDlg : public QDialog
{
    Q_OBJECT

public:
    explicit NewUserDlg(QWidget *parent = nullptr);

    // The typed name with blanks as "_", simplified.
    QString userName() const;
    // Puts name into the field, selected.
    void setUserName(const QString &name);

public slots:
    // Accepts a valid name of no existing entry; otherwise tells why and stays open.
    void accept() override;

private:
    bool isValidName(const QString &name) const;
    void refuse(const QString &message);

    QVBoxLayout *m_dlgLayout = nullptr;
    QLabel *m_labelMain = nullptr;
    QLineEdit *m_editName = nullptr;
    // Says which characters a name takes, once one typed was refused.
    QLabel *m_labelRefused = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
};
