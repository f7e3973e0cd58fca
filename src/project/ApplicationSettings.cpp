#include "project/ApplicationSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>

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

QString ApplicationSettings::productsFolder()
{
    return QStringLiteral("datas/products/");
}

QString ApplicationSettings::languagesFolder()
{
    return QStringLiteral("datas/languages/");
}

QString ApplicationSettings::librarySitesFolder()
{
    return QStringLiteral("datas/library_project/biblio_sites/projects/");
}

bool ApplicationSettings::runsFromSourceTree()
{
    const QString marker = QStringLiteral("bin/windows");
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.contains(marker, Qt::CaseSensitive))
        return false;
    folder.remove(marker, Qt::CaseSensitive);
    return QDir(folder + QStringLiteral("data/all")).exists();
}

QString ApplicationSettings::applicationName()
{
    return QCoreApplication::applicationName();
}
