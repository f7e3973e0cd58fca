#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class ImageImportSettings;

namespace Ui {
class AppPreferencesDialogClass;
}

// Edits the program-wide preferences: the custom data folder, the preview of HTML and frame
// components, the image-import defaults, the browser of the previews, the interface language and
// the magnetic grid. OK stores them in the application settings and writes settings.xml; Cancel
// stores nothing. Bringing the running editor in line is left to the caller.
class AppPreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    // Asks for a folder: (parent, caption, start folder); empty when cancelled.
    using DirectoryChooser = std::function<QString(QWidget *, const QString &, const QString &)>;
    // Asks for one file to open: (parent, caption, start, filter); empty when cancelled.
    using OpenFileChooser
        = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;

    explicit AppPreferencesDialog(QWidget *parent = nullptr);
    ~AppPreferencesDialog() override;

    // Whether OK made another interface language current.
    bool isLanguageChanged() const { return languageChanged; }

    void loadImageSettings(const ImageImportSettings &settings);
    void storeImageSettings(ImageImportSettings &settings) const;

    // Replace the standard folder and file dialogs (an empty chooser restores them).
    static void setDirectoryChooser(const DirectoryChooser &chooser);
    static void setOpenFileChooser(const OpenFileChooser &chooser);

public slots:
    void accept() override;

protected slots:
    void changePage();
    void onCheckBrowser(bool defaultBrowser);
    void onBrowseFile();
    void onQualitySliderChanged(int value);
    void onCustomDataFolder(bool on);
    void onBrowseDataFolder();
    void onHelp();

private:
    std::unique_ptr<Ui::AppPreferencesDialogClass> ui;
    bool languageChanged = false;
    // The browser being edited; empty stands for the system's default browser.
    QString browserSetting;
    QString customBrowserPath;
    QString customDataFolder;
};
