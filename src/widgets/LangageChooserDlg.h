#pragma once

#include <QDialog>

class QDialogButtonBox;
class QListWidget;
class QListWidgetItem;
class QVBoxLayout;

// Picks one language out of every language of the locale database, listed by display name and
// code. Callers run it modally and read selectedLanguage once it was accepted; an empty code
// means nothing was chosen.
class LangageChooserDlg : public QDialog
{
    Q_OBJECT

public:
    explicit LangageChooserDlg(QWidget *parent = nullptr);

    QString selectedLanguage() const { return m_selectedLanguage; }

protected slots:
    void accept() override;
    void validItem(QListWidgetItem *item);

private:
    static QStringList languageCodes();

    QVBoxLayout *vboxLayout = nullptr;
    QListWidget *list_langages = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QString m_selectedLanguage;
};
