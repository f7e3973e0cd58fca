/*
 * Prepares a data folder, starts a MariaDB server on it and sends SQL through the command line
 * client. start() has to succeed before query() is of use: it makes the data, finds a port,
 * creates the database "shop" and loads the schema, and gives up at the first step that fails.
 * query() and the start-up steps share run(), which launches a new client process per call, so
 * session variables and temporary tables do not carry over from one call to the next.
 */
#include "ShopDatabase.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Only these two folders are searched, not the PATH; an empty string means the program is in
// neither.
QString tool(const QString &name)
{
    return QStandardPaths::findExecutable(
        name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
}

// The same name goes to the installer and to the server as --user. When USER is unset or empty,
// root is used.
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
    // Two databases made at the same moment by tests running side by side make the system
    // tables' installation fail now and then: making and starting one is done one test at a time.
    QLockFile making(QDir::temp().filePath(QStringLiteral("velloria_test_database.lock")));
    // A stale time of 0 turns off expiry by age: making a database may outlast the default of 30
    // seconds, and a waiting test must not break the lock of one still at work.
    making.setStaleLockTime(0);
    // The lock is held until start() returns by whichever path, as its destructor releases it. The
    // temporary folder has to exist before the server is started with it as --tmpdir.
    if (!making.lock() || !QDir().mkpath(temporaryFolder()))
        return false;
    QProcess install;
    install.start(tool(QStringLiteral("mariadb-install-db")),
                  {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + data,
                   QStringLiteral("--user=") + account(), QStringLiteral("--skip-test-db"),
                   QStringLiteral("--auth-root-authentication-method=normal")});
    if (!install.waitForFinished(120000) || install.exitCode() != 0) {
        qWarning("The test database could not be made (%s): %s",
                 qUtf8Printable(install.errorString()),
                 qUtf8Printable(QString::fromLocal8Bit(install.readAll()).right(3000)));
        return false;
    }
    // The server cannot be given port 0: the free port picked for it may be taken by another
    // test's connection before it binds, and it then ends at once. A new port is tried then.
    bool listening = false;
    for (int attempt = 0; attempt < 3 && !listening; ++attempt) {
        const quint16 port = LoopbackPeer::unusedPort();
        listening = m_server.start(
            tool(QStringLiteral("mariadbd")),
            {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + data,
             QStringLiteral("--port=%1").arg(port), QStringLiteral("--bind-address=127.0.0.1"),
             QStringLiteral("--socket=") + m_folder.filePath(QStringLiteral("socket")),
             QStringLiteral("--tmpdir=") + temporaryFolder(), QStringLiteral("--user=") + account(),
             QStringLiteral("--skip-grant-tables")},
            QRegularExpression(QStringLiteral("port: (\\d+)")));
        if (!listening) {
            qWarning("The test database did not listen on port %u: %s", unsigned(port),
                     qUtf8Printable(m_server.output().right(500)));
            m_server.stop();
        }
    }
    if (!listening)
        return false;
    // The server's log opens with its start-up notes: what a failed step answers is told here.
    bool ok = false;
    // The database name is left empty because "shop" does not exist yet; naming it would make the
    // client fail on connecting.
    const QByteArray created
        = run(QStringLiteral("CREATE DATABASE shop CHARACTER SET utf8mb4"), QString(), &ok);
    if (!ok) {
        qWarning("The test database was not created: %s", created.constData());
        return false;
    }
    QFile schema(schemaFile);
    if (!schema.open(QIODevice::ReadOnly)) {
        qWarning("The schema %s could not be read", qUtf8Printable(schemaFile));
        return false;
    }
    // The whole script goes to one client as its standard input. The client stops at the first SQL
    // error, so a failed load can leave the earlier statements applied.
    const QByteArray loaded = query(QString::fromUtf8(schema.readAll()), &ok);
    if (!ok)
        qWarning("The schema was not loaded: %s", loaded.right(2000).constData());
    return ok;
}

QByteArray ShopDatabase::query(const QString &sql, bool *ok)
{
    return run(sql, QStringLiteral("shop"), ok);
}

// Gives the client's standard output on success and its standard error on failure; ok, which may
// be null, tells which of the two the bytes are.
QByteArray ShopDatabase::run(const QString &sql, const QString &database, bool *ok)
{
    // --no-defaults has to stay the first option; it keeps the option files of the machine from
    // changing the connection or the output.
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
    if (!client.waitForStarted()) {
        qWarning("The database client did not start: %s", qUtf8Printable(client.errorString()));
        if (ok)
            *ok = false;
        return QByteArray();
    }
    client.write(sql.toUtf8());
    // Closing the input marks the end of the script. Without it the client would wait for more
    // until the 60 seconds run out.
    client.closeWriteChannel();
    const bool done = client.waitForFinished(60000) && client.exitCode() == 0;
    if (ok)
        *ok = done;
    return done ? client.readAllStandardOutput() : client.readAllStandardError();
}
