#pragma once

#include <QString>

// The size and SHA-256 digest of every shop archive the program may install, entered by the
// release that publishes the archive. A downloaded archive is code that ends up running on the
// user's server: it is used only when it matches its entry.
class ShopArchiveManifest
{
public:
    struct Entry
    {
        qint64 size = -1;
        // Lower-case hexadecimal.
        QString sha256;
        bool isValid() const { return size >= 0 && sha256.size() == 64; }
    };

    ShopArchiveManifest() = delete;

    // ":/prestashop/archives.json" unless a test installs its own file.
    static QString path();
    static void setPath(const QString &path);

    // An invalid entry for a version the manifest does not list.
    static Entry entry(const QString &version);
    // True when the file has the size and digest listed for the version.
    static bool isGenuine(const QString &filePath, const QString &version);
    // Why an archive of the version is refused: damaged or not genuine, or, where this copy of
    // the program lists no digest for the version, that no installable shop comes with it.
    static QString refusalText(const QString &version);
};
