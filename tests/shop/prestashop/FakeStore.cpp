/*
 * Builds a small store tree in a temporary folder and zips it with the project's Python packing
 * script. pack() writes the settings, the pages and the wizard variant first, then hands the
 * script the archive path, the tree and the entry names. setWizardVariant() serves both the tree
 * being packed and a store already unpacked, since it needs just the shop folder.
 */
#include "FakeStore.h"

#include "TestFiles.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QByteArray phpString(const QString &text)
{
    QByteArray quoted = text.toUtf8();
    quoted.replace("\\", "\\\\").replace("'", "\\'");
    return '\'' + quoted + '\'';
}

} // namespace

QString FakeStore::archiveName(const QString &version)
{
    return QStringLiteral("prestashop_%1.zip").arg(version);
}

bool FakeStore::setWizardVariant(const QString &shopFolder, const QString &variant)
{
    return TestFiles::writeFile(shopFolder + QStringLiteral("/install/variant.txt"),
                                variant.toUtf8());
}

bool FakeStore::pack(const QString &folder, const QString &version) const
{
    QByteArray settings = "<?php\n";
    const QList<std::pair<const char *, QString>> defines{{"_DB_SERVER_", dbServer},
                                                          {"_DB_NAME_", dbName},
                                                          {"_DB_USER_", dbUser},
                                                          {"_DB_PASSWD_", dbPassword},
                                                          {"_DB_PREFIX_", dbPrefix}};
    for (const auto &[name, value] : defines)
        settings += "define('" + QByteArray(name) + "', " + phpString(value) + ");\n";
    QTemporaryDir tree;
    const QString shop = tree.filePath(QStringLiteral("prestashop"));
    // The order matters: QFile::copy creates no folders, so it relies on install/ existing once
    // index.php is written there. The copy fails, and pack() with it, where jQuery isn't installed
    // at this system path.
    if (!TestFiles::writeFile(shop + QStringLiteral("/index.php"), "<?php echo 'shop';\n")
        || !TestFiles::writeFile(shop + QStringLiteral("/config/settings.inc.php"), settings)
        || !TestFiles::writeFile(shop + QStringLiteral("/install/index.php"),
                                 TestFiles::readFile(QStringLiteral(
                                     VELLORIA_FIXTURES_DIR "/shop-installer/wizard/index.php")))
        || !QFile::copy(QStringLiteral("/usr/share/javascript/jquery/jquery.js"),
                        shop + QStringLiteral("/install/jquery.js"))
        || !setWizardVariant(shop, wizardVariant) || !QDir().mkpath(folder))
        return false;
    // Names are relative to the temporary tree and keep the "prestashop/" prefix. A file added to
    // the tree above needs an entry here as well.
    const QStringList files{QStringLiteral("prestashop/index.php"),
                            QStringLiteral("prestashop/config/settings.inc.php"),
                            QStringLiteral("prestashop/install/index.php"),
                            QStringLiteral("prestashop/install/jquery.js"),
                            QStringLiteral("prestashop/install/variant.txt")};
    QProcess python;
    python.start(QStringLiteral("python3"),
                 QStringList{QStringLiteral(VELLORIA_SOURCE_DIR "/tools/pack_zip.py"),
                             folder + QLatin1Char('/') + archiveName(version), tree.path()}
                     + files);
    return python.waitForFinished(30000) && python.exitCode() == 0;
}
