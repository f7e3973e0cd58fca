#pragma once

#include "core/xml/XmlMapping.h"
#include "project/FrameworkComponentSettings.h"
#include "project/ImageImportSettings.h"

#include <QByteArray>
#include <QCache>
#include <QDateTime>
#include <QMutex>
#include <QPoint>
#include <QString>
#include <QStringList>

class UserSettings;

// The program-wide settings, stored as "settings.xml" in the user data folder, and the one access
// point to the data folders, the file types the program knows and the cache of the profiles'
// settings. One object exists, reached through instance(); the answers that depend on no stored
// value are static.
class ApplicationSettings : public XmlMapping
{
public:
    static ApplicationSettings *instance();
    ~ApplicationSettings() override;

    ApplicationSettings(const ApplicationSettings &) = delete;
    ApplicationSettings &operator=(const ApplicationSettings &) = delete;

    void xmlSerialize(XmlMappingContext *context) override;

    // Reads "settings.xml" of the current data folder over the values in memory (missing values
    // keep theirs), hands its encryption key on and empties the profile cache. Always true.
    bool load();
    // Writes "settings.xml"; false, with the previous file left whole and the reason in
    // errorText, when it cannot be written.
    bool save(QString *errorText = nullptr);
    // Saves when no settings file exists; whether one exists afterwards.
    bool ensureSettingsFile();

    // Reads a settings file into record. A file that exists and can be read but holds no such
    // record would be overwritten by the next save: it is first copied beside itself as
    // "$corrupted_" + its name, with a warning.
    static bool loadSettingsFile(XmlMapping &record, const QString &path);
    // What the user should hear of settings files found damaged since the last call: one text
    // a file and run, naming where the damaged copy is kept.
    static QStringList takeDamagedFileReports();

    // The user data folder, ending with "/": the portable tree's when the program lies in one,
    // else the custom folder when one is stored, else "Velloria_4" in the Documents folder.
    static QString dataFolderPath();
    static QString settingsFilePath();
    // "~internal/" of the data folder, and its "translations/".
    static QString internalFolderPath();
    static QString translationsPath();
    // The profiles: the data folder's sub-folders, sorted ignoring case, without hidden ones and
    // without those whose names begin with "~" or "#".
    static QStringList userNames();
    // Whether the program's folder lies at or below a folder named "portable_da4"; root is that
    // folder and bin its "bin/", both ending with "/" (empty when not portable).
    static bool findPortableFolder(QString &root, QString &bin);
    // The same test for a given folder.
    static bool findPortableFolder(const QString &folder, QString &root, QString &bin);
    // The stored custom data folder, cleaned and ending with "/"; empty when none (or no absolute
    // path) is stored.
    static QString customDataFolder();
    // Stored in the user's settings store, taking effect at the next dataFolderPath().
    static void setCustomDataFolder(const QString &path);
    static QString documentsDataFolderPath();
    static QString productFolderName();
    // The application data installed beside the program, ending with "/".
    static QString applicationDatasPath();
    // The folder holding the application data "datas/" when the running executable lies
    // elsewhere (the tools of the build tree); empty for the executable's own folder.
    static void setProgramFolder(const QString &folder);
    // A profile's folder and its "user.xml".
    static QString userFolderPath(const QString &userName);
    static QString userXmlPath(const QString &userName);

    // Application data folders, relative to the program's working folder (the program's own
    // folder); each ends with "/".
    // "datas/resources_project/": files copied into generated sites and check-up templates.
    static QString resourcesProjectFolder();
    // "datas/skins/default/images/": the editor's own pictures.
    static QString skinImagesFolder();
    static QString librarySitesFolder();
    static QString languagesFolder();
    static QString productsFolder();
    static QString webFontsFolder();
    // "projects_backup/": the backup folder inside a profile's folder.
    static QString projectsBackupFolderName();

    // "vq_": prefix of the names the program generates.
    static QString generatedFilePrefix();
    // "vq_files": the folder of generated support files in "resources/" and in published sites.
    static QString siteFilesFolderName();
    // A regular expression matching, whole and case-sensitively, the names of the files and
    // folders the program puts on a web space.
    static QString generatedFilesPattern();
    // "JPEG" and "PNG", each when an image writer supports it.
    static QStringList writableImageFormats();
    // Lower-case extensions of every readable image format, with "jpe" and "jpg" when JPEG is
    // readable.
    static QStringList supportedImageExtensions();
    // "*.bmp;*.gif;..." of every readable image extension.
    static QString imageFileFilter();

    // True when the program runs from its development folder layout: its folder path holds
    // "bin/windows" and, with every "bin/windows" removed, "data/all" exists there.
    static bool runsFromSourceTree();
    // The application name the shell sets at start; the title of many message boxes.
    static QString applicationName();

    // Shows every component's stored and effective z-order on the canvas; off at start, set
    // from the settings file each time it is read.
    static bool debugZIndex() { return s_debugZIndex; }
    static void setDebugZIndex(bool on) { s_debugZIndex = on; }

    // The settings of a profile, read from its "user.xml" on first use and kept in a cache of at
    // most 100 profiles (the least recently used one leaves first and is destroyed). Without
    // "user.xml" the answer is null, or with create a new profile with its defaults (nothing is
    // written). The cache belongs to one data folder: it is emptied when the folder changes. A
    // name that is no single folder name answers null.
    UserSettings *userSettings(const QString &name, bool create = false);
    // The recent user's settings, never created; null when there are none.
    UserSettings *currentUserSettings();
    // Moves a cached profile to its new name; a name already cached is an error shown to the
    // developer, and nothing changes.
    void changeNameInCache(const QString &oldName, const QString &newName);
    // Drops a profile from the cache, destroying its settings object.
    void removeFromCache(const QString &name);

    const QString &recentUser() const { return m_recentUser; }
    void setRecentUser(const QString &name) { m_recentUser = name; }
    QByteArray appWindowGeometry() const { return m_appWindowGeometry; }
    void setAppWindowGeometry(const QByteArray &geometry) { m_appWindowGeometry = geometry; }
    QByteArray appWindowState() const { return m_appWindowState; }
    void setAppWindowState(const QByteArray &state) { m_appWindowState = state; }
    QByteArray pageSelectorSplitterState() const { return m_pageSelectorSplitterState; }
    void setPageSelectorSplitterState(const QByteArray &state)
    {
        m_pageSelectorSplitterState = state;
    }
    QPoint inspectorPosition() const { return m_inspectorPosition; }
    void setInspectorPosition(const QPoint &position) { m_inspectorPosition = position; }
    QDateTime lastSuccessfulUpdateCheck() const { return m_lastSuccessfulUpdateCheck; }
    void setLastSuccessfulUpdateCheck(const QDateTime &date) { m_lastSuccessfulUpdateCheck = date; }
    QDateTime lastWebFontUpdate() const { return m_lastWebFontUpdate; }
    void setLastWebFontUpdate(const QDateTime &date) { m_lastWebFontUpdate = date; }
    QString applicationLanguage() const { return m_applicationLanguage; }
    void setApplicationLanguage(const QString &language) { m_applicationLanguage = language; }
    QString internetBrowser() const { return m_internetBrowser; }
    void setInternetBrowser(const QString &browser) { m_internetBrowser = browser; }
    bool isSpellCheckerEnabled() const { return m_spellCheckerEnabled; }
    bool showWelcomeDialogAtStartup() const { return m_showWelcomeDialogAtStartup; }
    void setShowWelcomeDialogAtStartup(bool show) { m_showWelcomeDialogAtStartup = show; }
    bool isHtmlPreviewDisabled() const { return m_htmlPreviewDisabled; }
    void setHtmlPreviewDisabled(bool disabled) { m_htmlPreviewDisabled = disabled; }
    // The kind of font list every font box shows: always the program's own list (0).
    int fontComboBoxDisplay() const { return 0; }

    ImageImportSettings *imageSettings() { return &m_imageSettings; }
    int maxImportedImageSize() const { return m_imageSettings.maxImportedImageSize(); }
    int defaultImageQuality() const { return m_imageSettings.defaultQuality(); }
    FrameworkComponentSettings *frameworkComponentSettings()
    {
        return &m_frameworkComponentSettings;
    }
    void setFrameworkComponentSettings(const FrameworkComponentSettings &settings)
    {
        m_frameworkComponentSettings = settings;
    }

private:
    ApplicationSettings();
    void applyDefaultEncryptionKey() const;
    bool holdsOwnEncryptionKey() const;
    // Empties the cache when the data folder is no longer the one it was filled from; called
    // with the cache locked.
    void followDataFolder();

    static inline bool s_debugZIndex = false;

    QString m_recentUser;
    bool m_spellCheckerEnabled = true;
    QByteArray m_appWindowState;
    QByteArray m_appWindowGeometry;
    QDateTime m_lastSuccessfulUpdateCheck;
    QDateTime m_lastWebFontUpdate;
    QCache<QString, UserSettings> m_userCache;
    QString m_cacheFolder;
    QMutex m_cacheMutex;
    QString m_applicationLanguage;
    QString m_applicationStyle;
    int m_globalFtpTimeout = 12;
    ImageImportSettings m_imageSettings;
    QString m_internetBrowser;
    FrameworkComponentSettings m_frameworkComponentSettings;
    bool m_debugZIndex = false;
    QPoint m_inspectorPosition;
    QByteArray m_pageSelectorSplitterState;
    bool m_showWelcomeDialogAtStartup = true;
    int m_fontComboBoxDisplay = 0;
    bool m_htmlPreviewDisabled = false;
    // The key of the encrypted values (the passwords of every profile file), stored only when it
    // is not the built-in one. Changing it makes every value stored with the earlier key
    // unreadable: it decrypts to garbage and the user must enter it again.
    QString m_defaultEncryptionKey;
};
