#pragma once

#include <QFileInfo>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

// What the program knows of the shop installer files it carries as compiled-in resources and of
// the shop archives: where they lie, how archives are named and found, how versions are read and
// compared, the readable report of the server's autotests, and the interface version an
// interface archive holds.
class PrestashopResources
{
public:
    enum AutoTestsReportFlag {
        ReportFailed = 1,
        ReportPassed = 2,
        ReportRequired = 4,
        ReportOptional = 8,
    };

    PrestashopResources() = delete;

    // ":/prestashop/installer", or "qrc:///prestashop/installer".
    static QString installerPath(bool asUrl = false);
    static QString dataXmlPath(const QString &fileName);
    static QString namePrefix();
    static QString installDirectoryName();
    static QString autoTestsDirectoryName(bool forImport = false);

    // The folder of downloaded shop archives, created when missing; null when it can't be.
    static QString localPrestaShopArchivePath();
    // The address shop archives are downloaded from ("https://host"); tests point it at a peer.
    static QString downloadServer();
    static void setDownloadServer(const QString &server);
    static QUrl prestaShopDownloadUrl(const QString &version);
    static QString fileNameFromUrl(const QUrl &url);
    static QFileInfo localPrestaShopArchive(const QString &version);
    static QPair<QString, QString> localPrestaShopUnzipPaths(const QString &version);
    static QString localPrestaShopFolder();
    static QString localApiFolder();
    static QFileInfo apiArchive(const QString &version, bool update);
    static QPair<QString, QString> apiUnzipPaths(const QString &version, bool update);

    // Lowest first.
    static QStringList installableVersions();
    static QString installableVersion();
    static QString extractVersion(const QString &name);
    // -1, 0 or 1 as a is lower than, equal to or higher than b, number by number (a missing
    // or unreadable number counts 0).
    static int compareVersions(const QString &a, const QString &b);
    static QString versionToken(const QString &version);
    static QString versionedName(const QString &name, const QString &version);
    static QString replaceVersion(const QString &text, const QString &fromVersion,
                                  const QString &toVersion);
    static QString getLocalApiVersion(const QString &version);

    static QString autoTestsTranslationsValue(const QString &key);
    static QString autoTestsReport(const QVariantMap &results, int flags);
};
