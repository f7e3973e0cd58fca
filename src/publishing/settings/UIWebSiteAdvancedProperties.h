#pragma once

#include <QDialog>
#include <QString>

#include <functional>

namespace Ui {
class UIWebSiteAdvancedProperties;
}

// Chooses local publication, in which the generated site is written into a folder of this
// computer instead of being uploaded, and that folder. The folder is checked before the dialog
// accepts: it must exist, be writable, and lie neither in the program's folder nor in the user
// data folder.
class UIWebSiteAdvancedProperties : public QDialog
{
    Q_OBJECT

public:
    // Asks the user for a folder: (parent, caption, start folder) → the folder, empty when none.
    using DirectoryChooser = std::function<QString(QWidget *, const QString &, const QString &)>;

    UIWebSiteAdvancedProperties(QWidget *parent, int typePublication, const QString &localPath);
    ~UIWebSiteAdvancedProperties() override;

    bool isLocalPublication() const;
    // The folder as typed, cleaned, with "/" separators and a trailing "/" once accepted.
    QString localPath() const;

    // Replaces the file dialog that the browse button opens (tests); an empty chooser restores it.
    static void setDirectoryChooser(const DirectoryChooser &chooser);

public slots:
    void accept() override;

private slots:
    void on_tbBrowse_clicked();

private:
    // The refusal of path as text and informative text; empty when it may receive a site.
    QPair<QString, QString> refusal(const QString &path) const;

    Ui::UIWebSiteAdvancedProperties *m_form;
};
