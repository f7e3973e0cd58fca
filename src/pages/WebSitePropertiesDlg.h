#pragma once

#include "project/MultilanguageSettings.h"
#include "project/ProjectGeneralSettings.h"

#include <QDialog>

#include <functional>
#include <memory>

class QAbstractItemModel;
class QComboBox;
class QTreeWidgetItem;
class TextEditorDialog;

namespace Ui {
class WebSitePropertiesDlgClass;
}

// Edits the site-wide settings of the open site on copies of its general and language settings;
// the caller reads the copies back after acceptance and applies them. The server files (.htaccess,
// .htpassword, robots.txt) and a chosen screenshot are the exception: they change the open site at
// once and stay when the dialog is cancelled.
class WebSitePropertiesDlg : public QDialog
{
    Q_OBJECT

public:
    // Asks for one file to open: (parent, caption, start folder, filter); empty when cancelled.
    using OpenFileChooser
        = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;

    // The page of a non-empty initialPage is the page of the tool-bar action of that object
    // name; currentLanguage is the first language whose title and meta texts are shown.
    WebSitePropertiesDlg(QWidget *parent, QString initialPage,
                         const ProjectGeneralSettings &settings,
                         const MultilanguageSettings &languages, QString currentLanguage);
    ~WebSitePropertiesDlg() override;

    ProjectGeneralSettings generalSettings() const;
    MultilanguageSettings multilanguageSettings() const;

    // The non-empty codes of the language list, in row order.
    QStringList listedLanguages() const;
    // The language whose title and meta texts the three edits show.
    QString currentSeoLanguage() const { return m_currentSeoLanguage; }
    void loadSeoTexts(const QString &code);
    void storeSeoTexts();
    void refreshSeoLanguageChooser();
    void refreshDefaultLanguageChooser();
    void refreshLanguageChoosers();

    // Where the screenshot of the open site is kept; empty without an open site.
    static QString screenshotPath();
    // Replaces the standard open-file dialog (an empty chooser restores it).
    static void setOpenFileChooser(const OpenFileChooser &chooser);
    // The page of the map provider where a key for its programming interface is obtained.
    static const char *const mapKeyAddress;

public slots:
    void changePage();
    void onCheckIE7Rendering(bool on);
    void checkboxBlockMouseRightClicChange(bool on);
    void onEditPasswordChange(const QString &text);
    void accept() override;

    void onAddLang();
    void onRemoveLang();
    void onUpLang();
    void onDownLang();
    void checkboxLanguageChange(bool on);
    void onDefaultGenerationLanguageChange(int row);
    void currentIndexMessageLanguageChanged(int row);
    void onLanguageChange(const QString &code);
    void onCurrentLanguageChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);

    void screenshotChange();
    void chooseScreenshot();
    void edit_HTACCESS_file();
    void edit_HTPASSWORD_file();
    void edit_ROBOTS_TXT_file();

private:
    void fillLanguageList();
    void addLanguageRow(const QString &code);
    void moveCurrentLanguage(int offset);
    // Sets a new two-column model (display text, code) on the chooser, deleting the old one.
    static void setLanguageModel(QComboBox *chooser, const QStringList &codes,
                                 const QString &emptyCodeText);
    static QString chooserCode(const QComboBox *chooser, int row);
    static void selectChooserCode(QComboBox *chooser, const QString &code);
    // Runs the text editor on the content of a site file of the open site; accepted, the new
    // text replaces it and the file is marked for generation.
    void editSiteTextFile(const QString &key, TextEditorDialog *editor, const QString &fakePath);

    std::unique_ptr<Ui::WebSitePropertiesDlgClass> m_ui;
    ProjectGeneralSettings m_settings;
    MultilanguageSettings m_languages;
    QString m_currentSeoLanguage;
};
