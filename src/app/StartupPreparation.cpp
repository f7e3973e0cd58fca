/*
 * Sets up the current folder, the interface language and the table of web links before the first
 * window. The language chosen in initializeApplication decides which pages registerWebLinks
 * enters, and other code later looks the links up by name. prepareWorkingFolder has to run first,
 * because the default path of the overrides file is relative to the program's folder.
 */
#include "app/StartupPreparation.h"

#include "core/language/LanguageManager.h"
#include "project/ApplicationSettings.h"
#include "widgets/QvAdvancedTextBrowser.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString defaultProductSite = QStringLiteral("https://www.quorvel.net");
const QString defaultDownloadSite = QStringLiteral("https://download.quorvel.net");

} // namespace

void prepareWorkingFolder()
{
    // applicationFilePath needs the application object to exist.
    QDir::setCurrent(QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
    QString folder = QDir::currentPath();
    // Only a root folder already ends with a slash; the test keeps "/" from turning into "//".
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    QCoreApplication::addLibraryPath(folder + QStringLiteral("bin"));
}

void initializeApplication()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    // The language that startUp returns, not the one passed in, is stored and selects the links.
    const QString language = LanguageManager::startUp(ApplicationSettings::translationsPath(),
                                                      ApplicationSettings::languagesFolder(),
                                                      settings->applicationLanguage());
    // Written to the settings file with the other settings.
    settings->setApplicationLanguage(language);
    qDebug() << "is cocoa == " << false;
    registerWebLinks(language);
}

void registerWebLinks(const QString &language, const QString &overridesFile)
{
    QString productSite = defaultProductSite;
    QString downloadSite = defaultDownloadSite;
    if (QFileInfo::exists(overridesFile)) {
        const QSettings overrides(overridesFile, QSettings::IniFormat);
        // A missing key keeps the built-in host, so the file may override just one of the two. The
        // paths added below begin with "/", so a host is written without a slash at its end.
        productSite = overrides.value(QStringLiteral("product_site"), productSite).toString();
        downloadSite = overrides.value(QStringLiteral("download_site"), downloadSite).toString();
    }

    const bool french = language == QLatin1String("fr");
    const QString siteBase
        = productSite + (french ? QStringLiteral("/DA4/fr/") : QStringLiteral("/DA4/"));
    // The two endings mark opposite languages: A marks the English page, B the French one. For
    // "fr" the help page is "/DA4/fr/help_fr.html" and the change log "velloria4-changes.html";
    // otherwise they are "/DA4/help.html" and "velloria4-changes_en.html".
    const QString pageEndingA = french ? QStringLiteral(".html") : QStringLiteral("_en.html");
    const QString pageEndingB = french ? QStringLiteral("_fr.html") : QStringLiteral(".html");

    // "changelog", "version" and "download_url" read their bases back from the table.
    QvAdvancedTextBrowser::registerLink(QStringLiteral("corporate_site"), siteBase);
    QvAdvancedTextBrowser::registerLink(QStringLiteral("faq"),
                                        siteBase + QStringLiteral("help") + pageEndingB);
    QvAdvancedTextBrowser::registerLink(QStringLiteral("startup_guide"),
                                        siteBase + QStringLiteral("getting_started") + pageEndingB);
    QvAdvancedTextBrowser::registerLink(QStringLiteral("download_page"), siteBase);
    QvAdvancedTextBrowser::registerLink(QStringLiteral("resources"),
                                        downloadSite + QStringLiteral("/download/VQ/v4/"));
    // This lookup works only after "resources" has been registered above; the same holds for
    // "download_page" below.
    const QString resources = QvAdvancedTextBrowser::linkUrl(QStringLiteral("resources"));
    QvAdvancedTextBrowser::registerLink(
        QStringLiteral("changelog"), resources + QStringLiteral("velloria4-changes") + pageEndingA);
    QvAdvancedTextBrowser::registerLink(QStringLiteral("version"),
                                        resources + QStringLiteral("tolvex4-version.xml"));
    QvAdvancedTextBrowser::registerLink(
        QStringLiteral("download_url"),
        QvAdvancedTextBrowser::linkUrl(QStringLiteral("download_page")));
}
