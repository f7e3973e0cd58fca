/*
 * Checks a shop archive against the size and digest listed for its version in a JSON file. Each
 * question reads that file again, so a path set later takes effect at the next call. The path is
 * the only shared state and is guarded by a mutex. A missing file, bad JSON or an unlisted version
 * all end as an invalid entry, which refuses the archive.
 */
#include "shop/prestashop/ShopArchiveManifest.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex manifestMutex;
QString manifestPath;

QString currentManifestPath()
{
    QMutexLocker locker(&manifestMutex);
    return manifestPath;
}

} // namespace

QString ShopArchiveManifest::path()
{
    const QString installed = currentManifestPath();
    if (!installed.isEmpty())
        return installed;
    // The static makes the resource registration run once, even with several threads calling.
    static const bool registered = [] {
        Q_INIT_RESOURCE(prestashop_archives);
        return true;
    }();
    Q_UNUSED(registered)
    return QStringLiteral(":/prestashop/archives.json");
}

void ShopArchiveManifest::setPath(const QString &path)
{
    QMutexLocker locker(&manifestMutex);
    manifestPath = path;
}

ShopArchiveManifest::Entry ShopArchiveManifest::entry(const QString &version)
{
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly))
        return Entry();
    const QJsonObject record
        = QJsonDocument::fromJson(file.readAll()).object().value(version).toObject();
    Entry result;
    // A missing or non-numeric size becomes -1, which isValid() rejects.
    result.size = qint64(record.value(QStringLiteral("size")).toDouble(-1));
    // Lower case, because isGenuine() compares with toHex(), which writes lower-case digits.
    result.sha256 = record.value(QStringLiteral("sha256")).toString().toLower();
    return result;
}

bool ShopArchiveManifest::isGenuine(const QString &filePath, const QString &version)
{
    const Entry expected = entry(version);
    QFile file(filePath);
    // The size is compared first, so a file of the wrong length is refused without being hashed.
    if (!expected.isValid() || !file.open(QIODevice::ReadOnly) || file.size() != expected.size)
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return false;
    return QString::fromLatin1(hash.result().toHex()) == expected.sha256;
}

QString ShopArchiveManifest::refusalText(const QString &version)
{
    if (!entry(version).isValid())
        return QCoreApplication::translate(
                   "PSInstaller",
                   "This copy of the program comes without a shop version it can install (no "
                   "verified archive of version %1): the shop cannot be installed from the "
                   "program. A shop already installed on your server can still be used.")
            .arg(version);
    return QCoreApplication::translate("PSInstaller",
                                       "The shop archive is damaged or not genuine.");
}
