/*
 * Lays out a minimal store directly on disk under webRoot/folder, with no archive involved. The
 * settings file carries the password from databasePassword(), so a test can compare what an
 * importer read with that same function.
 */
#include "ImportableStore.h"

#include "TestFiles.h"

#include <QDir>

QString ImportableStore::databasePassword()
{
    return QStringLiteral("secret-db-pass");
}

bool ImportableStore::write(const QString &webRoot, const QString &folder, const QString &prefix,
                            const QString &version, quint16 databasePort, bool withInterface)
{
    const QString shop = webRoot + QLatin1Char('/') + folder;
    const QByteArray settings
        = QStringLiteral("<?php\n// Written by the store's installer.\n"
                         "define('_DB_SERVER_', '127.0.0.1:%1');\n"
                         "define('_DB_NAME_', 'shop');\n"
                         "define('_DB_USER_', 'shop');\n"
                         "define('_DB_PASSWD_', '%2');\n"
                         "define('_DB_PREFIX_', '%3');\n"
                         "define(\"_PS_VERSION_\", \"%4\");\n")
              .arg(QString::number(databasePort), databasePassword(), prefix, version)
              .toUtf8();
    // The chain stops at the first failure. The "vq" folder is created without content, and when
    // withInterface is false that step counts as success.
    return TestFiles::writeFile(shop + QStringLiteral("/config/settings.inc.php"), settings)
           && TestFiles::writeFile(shop + QStringLiteral("/index.php"), "<?php echo 'shop';\n")
           && (!withInterface || QDir().mkpath(shop + QStringLiteral("/vq")));
}
