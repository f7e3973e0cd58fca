#include "ShopDatabase.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

QString tool(const QString &name)
{
    return QStandardPaths::findExecutable(
        name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
}

QString account()
{
    const QByteArray user = qgetenv("USER");
    return user.isEmpty() ? QStringLiteral("root") : QString::fromLocal8Bit(user);
}

} // namespace

bool ShopDatabase::isAvailable()
{
    return !tool(QStringLiteral("mariadbd")).isEmpty()
           && !tool(QStringLiteral("mariadb-install-db")).isEmpty()
           && !tool(QStringLiteral("mariadb")).isEmpty();
}

bool ShopDatabase::start(const QString &schemaFile)
{
    if (!isAvailable() || !m_folder.isValid())
        return false;
    const QString data = m_folder.filePath(QStringLiteral("data"));
    QProcess install;
    install.start(tool(QStringLiteral("mariadb-install-db")),
                  {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + data,
                   QStringLiteral("--user=") + account(), QStringLiteral("--skip-test-db"),
                   QStringLiteral("--auth-root-authentication-method=normal")});
    if (!install.waitForFinished(120000) || install.exitCode() != 0)
        return false;
    const quint16 port = LoopbackPeer::unusedPort();
    if (!m_server.start(
            tool(QStringLiteral("mariadbd")),
            {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + data,
             QStringLiteral("--port=%1").arg(port), QStringLiteral("--bind-address=127.0.0.1"),
             QStringLiteral("--socket=") + m_folder.filePath(QStringLiteral("socket")),
             QStringLiteral("--user=") + account(), QStringLiteral("--skip-grant-tables")},
            QRegularExpression(QStringLiteral("port: (\\d+)"))))
        return false;
    bool ok = false;
    run(QStringLiteral("CREATE DATABASE shop CHARACTER SET utf8mb4"), QString(), &ok);
    QFile schema(schemaFile);
    if (!ok || !schema.open(QIODevice::ReadOnly))
        return false;
    query(QString::fromUtf8(schema.readAll()), &ok);
    return ok;
}

QByteArray ShopDatabase::query(const QString &sql, bool *ok)
{
    return run(sql, QStringLiteral("shop"), ok);
}

QByteArray ShopDatabase::run(const QString &sql, const QString &database, bool *ok)
{
    QStringList arguments{QStringLiteral("--no-defaults"),
                          QStringLiteral("--protocol=tcp"),
                          QStringLiteral("-h127.0.0.1"),
                          QStringLiteral("-P%1").arg(port()),
                          QStringLiteral("-uroot"),
                          QStringLiteral("--batch"),
                          QStringLiteral("--skip-column-names"),
                          QStringLiteral("--default-character-set=utf8mb4")};
    if (!database.isEmpty())
        arguments.append(database);
    QProcess client;
    client.start(tool(QStringLiteral("mariadb")), arguments);
    client.waitForStarted();
    client.write(sql.toUtf8());
    client.closeWriteChannel();
    const bool done = client.waitForFinished(60000) && client.exitCode() == 0;
    if (ok)
        *ok = done;
    return done ? client.readAllStandardOutput() : client.readAllStandardError();
}
