#include "project/ApplicationSettings.h"

#include "core/util/FileSystemUtil.h"
#include "core/util/SystemUtil.h"
#include "core/xml/XmlEncryptedString.h"
#include "core/xml/XmlMappingContext.h"
#include "project/UserSettings.h"
#include "widgets/StylizedMessageBox.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QSettings>

namespace {

const QString portableFolderName = QStringLiteral("portable_da4");

// Settings files found damaged in this run, and what the user has not been told of them yet.
QMutex damagedFilesMutex;
QSet<QString> damagedFiles;
QStringList damagedFileReports;
const QString customDataFolderKey = QStringLiteral("custom_data_folder");

QMutex programFolderMutex;
QString programFolderOverride;

// The folder of the running program. The settings are located before the application object
// exists, when only the running executable names it.
QString programFolderPath()
{
    {
        const QMutexLocker lock(&programFolderMutex);
        if (!programFolderOverride.isEmpty())
            return programFolderOverride;
    }
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

// The data folder of the development layout for a program in folder ("data/all/" of the tree
// holding "bin/windows"); empty when the program does not run from such a tree.
QString sourceTreeDataFolder(QString folder)
{
    const QString marker = QStringLiteral("bin/windows");
    if (!folder.contains(marker, Qt::CaseSensitive))
        return QString();
    folder.remove(marker, Qt::CaseSensitive);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    folder += QStringLiteral("data/all/");
    return QDir(folder).exists() ? folder : QString();
}

QString builtInEncryptionKey()
{
    return QString::fromLatin1(XmlEncryptedString::builtInDefaultKey());
}

} // namespace

ApplicationSettings::ApplicationSettings()
    : m_userCache(100)
    , m_defaultEncryptionKey(builtInEncryptionKey())
{}

ApplicationSettings::~ApplicationSettings() = default;

ApplicationSettings *ApplicationSettings::instance()
{
    static ApplicationSettings settings;
    return &settings;
}

void ApplicationSettings::xmlSerialize(XmlMappingContext *context)
{
    xmlMap(context, QStringLiteral("recent_user"), m_recentUser);
    xmlMap(context, QStringLiteral("app_window_geo"), m_appWindowGeometry);
    xmlMap(context, QStringLiteral("app_window_state"), m_appWindowState);
    xmlMap(context, QStringLiteral("page_selector_splitter_state"), m_pageSelectorSplitterState);
    xmlMap(context, QStringLiteral("enable_spellchecker"), m_spellCheckerEnabled);
    xmlMap(context, QStringLiteral("font_combobox_display"), m_fontComboBoxDisplay);
    xmlMap(context, QStringLiteral("application_language"), m_applicationLanguage);
    xmlMap(context, QStringLiteral("application_style"), m_applicationStyle);
    xmlMap(context, QStringLiteral("last_successfull_checking_update"),
           m_lastSuccessfulUpdateCheck);
    xmlMap(context, QStringLiteral("last_update_webfont"), m_lastWebFontUpdate);
    xmlMap(context, QStringLiteral("global_ftp_timeout"), m_globalFtpTimeout);
    if (context->isReading() || !m_internetBrowser.isEmpty())
        xmlMap(context, QStringLiteral("internet_browser"), m_internetBrowser);
    xmlMap(context, QStringLiteral("image_settings"), m_imageSettings);
    xmlMap(context, QStringLiteral("framework_component_settings"), m_frameworkComponentSettings);
    xmlMap(context, QStringLiteral("debug_z_index"), m_debugZIndex);
    if (context->isReading())
        s_debugZIndex = m_debugZIndex;
    xmlMap(context, QStringLiteral("inspector_position"), m_inspectorPosition);
    xmlMap(context, QStringLiteral("show_welcome_dialog_at_startup"), m_showWelcomeDialogAtStartup);
    xmlMap(context, QStringLiteral("disable_html_preview"), m_htmlPreviewDisabled);
    if (context->isReading() || holdsOwnEncryptionKey())
        xmlMap(context, QStringLiteral("default_encryption_key"), m_defaultEncryptionKey);
}

bool ApplicationSettings::holdsOwnEncryptionKey() const
{
    return m_defaultEncryptionKey != builtInEncryptionKey();
}

void ApplicationSettings::applyDefaultEncryptionKey() const
{
    const QByteArray key = m_defaultEncryptionKey.toUtf8();
    if (key.size() == 16 || key.size() == 24 || key.size() == 32) {
        XmlEncryptedString::setDefaultKey(key);
        return;
    }
    // The key itself is never shown.
    qWarning().noquote() << "ApplicationSettings: default_encryption_key has" << key.size()
                         << "bytes instead of 16, 24 or 32; the built-in key is used";
    XmlEncryptedString::setDefaultKey(XmlEncryptedString::builtInDefaultKey());
}

bool ApplicationSettings::load()
{
    // Each data folder's settings name the key of its own profiles: a file without one means
    // the built-in key, whatever an earlier folder used.
    m_defaultEncryptionKey = builtInEncryptionKey();
    loadSettingsFile(*this, settingsFilePath());
    applyDefaultEncryptionKey();
    QMutexLocker locker(&m_cacheMutex);
    m_userCache.clear();
    m_cacheFolder = dataFolderPath();
    return true;
}

bool ApplicationSettings::save(QString *errorText)
{
    QString error;
    const bool saved
        = saveToFile(settingsFilePath(), QString(), &error,
                     holdsOwnEncryptionKey() ? FileAccess::OwnerOnly : FileAccess::Default);
    if (!saved)
        qWarning().noquote() << "ApplicationSettings::save:" << error;
    if (errorText)
        *errorText = error;
    return saved;
}

bool ApplicationSettings::ensureSettingsFile()
{
    if (!QFileInfo::exists(settingsFilePath()))
        save();
    return QFileInfo::exists(settingsFilePath());
}

bool ApplicationSettings::loadSettingsFile(XmlMapping &record, const QString &path)
{
    QString error;
    if (record.loadFromFile(path, QString(), &error))
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
    file.close();
    // The same damage read again in this run (a profile leaving the cache and coming back, or
    // looked up before it is created) is kept and reported once.
    QMutexLocker locker(&damagedFilesMutex);
    const QString damage = path + QLatin1Char('\n') + QString::fromLatin1(digest.toHex());
    if (damagedFiles.contains(damage))
        return false;
    damagedFiles.insert(damage);
    const QFileInfo info(path);
    const QString folder = info.absolutePath() + QLatin1Char('/');
    const QString copy = FileSystemUtil::corruptedFileName(folder, info.fileName());
    if (QFile::copy(path, folder + copy)) {
        qWarning().noquote() << "unreadable settings file" << path << "kept as" << copy << "("
                             << error << ")";
        damagedFileReports.append(
            QCoreApplication::translate("ApplicationSettings",
                                        "The settings file %1 could not be read (%2): its "
                                        "settings were reset. The damaged file is kept as %3.")
                .arg(QDir::toNativeSeparators(path), error,
                     QDir::toNativeSeparators(folder + copy)));
    } else {
        qWarning().noquote() << "unreadable settings file" << path << "could not be kept as" << copy
                             << "(" << error << ")";
        damagedFileReports.append(
            QCoreApplication::translate("ApplicationSettings",
                                        "The settings file %1 could not be read (%2): its "
                                        "settings were reset. No copy of the damaged file could "
                                        "be kept.")
                .arg(QDir::toNativeSeparators(path), error));
    }
    return false;
}

QStringList ApplicationSettings::takeDamagedFileReports()
{
    QMutexLocker locker(&damagedFilesMutex);
    QStringList reports;
    reports.swap(damagedFileReports);
    return reports;
}

QString ApplicationSettings::dataFolderPath()
{
    QString root;
    QString bin;
    if (findPortableFolder(root, bin))
        return root + QStringLiteral("Documents/") + productFolderName() + QLatin1Char('/');
    const QString custom = customDataFolder();
    if (!custom.isEmpty())
        return custom;
    return documentsDataFolderPath();
}

QString ApplicationSettings::settingsFilePath()
{
    return dataFolderPath() + QStringLiteral("settings.xml");
}

QString ApplicationSettings::internalFolderPath()
{
    return dataFolderPath() + QStringLiteral("~internal/");
}

QString ApplicationSettings::translationsPath()
{
    return internalFolderPath() + QStringLiteral("translations/");
}

QStringList ApplicationSettings::userNames()
{
    const QStringList folders
        = QDir(dataFolderPath())
              .entryList({QStringLiteral("*")}, QDir::Dirs | QDir::NoDotAndDotDot,
                         QDir::Name | QDir::IgnoreCase);
    QStringList names;
    for (const QString &folder : folders) {
        if (!folder.startsWith(QLatin1Char('~')) && !folder.startsWith(QLatin1Char('#')))
            names.append(folder);
    }
    return names;
}

bool ApplicationSettings::findPortableFolder(QString &root, QString &bin)
{
    return findPortableFolder(programFolderPath(), root, bin);
}

bool ApplicationSettings::findPortableFolder(const QString &folder, QString &root, QString &bin)
{
    root.clear();
    bin.clear();
    const QString marker = QLatin1Char('/') + portableFolderName;
    const qsizetype found = folder.lastIndexOf(marker);
    if (found < 0)
        return false;
    const QString prefix = folder.left(found);
    const QDir prefixFolder(prefix.isEmpty() ? QStringLiteral("/") : prefix);
    if (!prefixFolder.exists() || !prefixFolder.exists(portableFolderName))
        return false;
    root = prefix + QLatin1Char('/') + portableFolderName + QLatin1Char('/');
    bin = root + QStringLiteral("bin/");
    return true;
}

QString ApplicationSettings::customDataFolder()
{
    const QString stored = QSettings().value(customDataFolderKey).toString();
    if (stored.isEmpty() || !QDir::isAbsolutePath(stored))
        return QString();
    QString folder = QDir::cleanPath(stored);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void ApplicationSettings::setCustomDataFolder(const QString &path)
{
    QSettings settings;
    settings.setValue(customDataFolderKey, path);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning().noquote() << "ApplicationSettings: the custom data folder could not be stored in"
                             << settings.fileName();
}

QString ApplicationSettings::documentsDataFolderPath()
{
    return SystemUtil::standardFolder(0) + productFolderName() + QLatin1Char('/');
}

QString ApplicationSettings::productFolderName()
{
    return QStringLiteral("Velloria_4");
}

QString ApplicationSettings::applicationDatasPath()
{
    const QString folder = programFolderPath();
    const QString sourceTreeData = sourceTreeDataFolder(folder);
    return sourceTreeData.isEmpty() ? folder + QStringLiteral("/datas/") : sourceTreeData;
}

void ApplicationSettings::setProgramFolder(const QString &folder)
{
    const QMutexLocker lock(&programFolderMutex);
    programFolderOverride = folder;
    while (programFolderOverride.size() > 1 && programFolderOverride.endsWith(QLatin1Char('/')))
        programFolderOverride.chop(1);
}

QString ApplicationSettings::userFolderPath(const QString &userName)
{
    return dataFolderPath() + userName + QLatin1Char('/');
}

QString ApplicationSettings::userXmlPath(const QString &userName)
{
    return userFolderPath(userName) + QStringLiteral("user.xml");
}

void ApplicationSettings::followDataFolder()
{
    const QString folder = dataFolderPath();
    if (folder == m_cacheFolder)
        return;
    m_userCache.clear();
    m_cacheFolder = folder;
}

UserSettings *ApplicationSettings::userSettings(const QString &name, bool create)
{
    // The name comes from stored files too: it must stay one folder inside the data folder.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')))
        return nullptr;
    QMutexLocker locker(&m_cacheMutex);
    followDataFolder();
    if (UserSettings *cached = m_userCache.object(name))
        return cached;
    auto *settings = new UserSettings(name);
    if (!settings->load(name)) {
        delete settings;
        if (!create)
            return nullptr;
        settings = new UserSettings(name);
    }
    m_userCache.insert(name, settings);
    return settings;
}

UserSettings *ApplicationSettings::currentUserSettings()
{
    return userSettings(m_recentUser);
}

void ApplicationSettings::changeNameInCache(const QString &oldName, const QString &newName)
{
    {
        QMutexLocker locker(&m_cacheMutex);
        if (!m_userCache.contains(newName)) {
            if (UserSettings *settings = m_userCache.take(oldName))
                m_userCache.insert(newName, settings);
            return;
        }
    }
    // Shown once the cache is free again: the box's event loop may look profiles up.
    StylizedMessageBox::information(
        nullptr, QString(), QStringLiteral("error ApplicationSettings::changeNameInCache"),
        QString(), QString(), QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

void ApplicationSettings::removeFromCache(const QString &name)
{
    QMutexLocker locker(&m_cacheMutex);
    m_userCache.remove(name);
}

QString ApplicationSettings::librarySitesFolder()
{
    return QStringLiteral("datas/library_project/") + QStringLiteral("biblio_sites/projects/");
}

QString ApplicationSettings::languagesFolder()
{
    return QStringLiteral("datas/languages/");
}

QString ApplicationSettings::productsFolder()
{
    return QStringLiteral("datas/products/");
}

QString ApplicationSettings::webFontsFolder()
{
    return QStringLiteral("datas/web_fonts/");
}

QString ApplicationSettings::projectsBackupFolderName()
{
    return QStringLiteral("projects_backup/");
}

QString ApplicationSettings::generatedFilePrefix()
{
    return QStringLiteral("vq_");
}

QString ApplicationSettings::siteFilesFolderName()
{
    return QStringLiteral("vq_files");
}

QString ApplicationSettings::resourcesProjectFolder()
{
    return QStringLiteral("datas/resources_project/");
}

QString ApplicationSettings::generatedFilesPattern()
{
    QString pattern = QStringLiteral("quorvel*.js|quorvel*.xml|quorvel*.css|vq_*/*tolvex_files/*|")
                      + siteFilesFolderName()
                      + QStringLiteral("/*|vq-admin/*|tlvx_*|tlvx_*.php|tlvx_*.swf|tlvx_*.html|"
                                       "sitemap*.xml|*.gif|*.jpg|*.png|vq_*.js|vq*.php|vq_*.png|"
                                       "vq_*.css|velloria*.css|velloria_*.js|jquery.js|"
                                       "_.ht*|.htVq*.php");
    // Dots first, so that the dots of ".*" stay wildcards.
    pattern.replace(QLatin1Char('.'), QStringLiteral("\\."));
    pattern.replace(QLatin1Char('*'), QStringLiteral(".*"));
    return pattern;
}

QStringList ApplicationSettings::writableImageFormats()
{
    const QList<QByteArray> supported = QImageWriter::supportedImageFormats();
    QStringList formats;
    for (const QString &format : {QStringLiteral("JPEG"), QStringLiteral("PNG")}) {
        if (supported.contains(format.toLower().toUtf8()))
            formats.append(format);
    }
    return formats;
}

QStringList ApplicationSettings::supportedImageExtensions()
{
    QStringList extensions;
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const QByteArray &format : formats)
        extensions.append(QString::fromLatin1(format).toLower());
    if (extensions.contains(QStringLiteral("jpeg"))) {
        for (const QString &alias : {QStringLiteral("jpe"), QStringLiteral("jpg")}) {
            if (!extensions.contains(alias))
                extensions.append(alias);
        }
    }
    return extensions;
}

QString ApplicationSettings::imageFileFilter()
{
    return QStringLiteral("*.") + supportedImageExtensions().join(QStringLiteral(";*."));
}

QString ApplicationSettings::skinImagesFolder()
{
    return QStringLiteral("datas/skins/default/images/");
}

bool ApplicationSettings::runsFromSourceTree()
{
    return !sourceTreeDataFolder(QCoreApplication::applicationDirPath()).isEmpty();
}

QString ApplicationSettings::applicationName()
{
    return QCoreApplication::applicationName();
}
