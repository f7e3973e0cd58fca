/*
 * Builds a web space in a temporary folder and serves it twice, through PHP's built-in server and
 * through an FTP peer. The test steers the served script by files in a second folder, whose path
 * is put in the environment: setScenario() writes there and requests() reads the log back. The URL
 * and the FTP settings carry the peers' ports, so they are of use only after start() has
 * succeeded.
 */
#include "ShopTaskSite.h"

#include "PhpTool.h"
#include "TestFiles.h"

#include "vfs/VFSSettings.h"

#include <QDir>
#include <QFile>
#include <QProcess>

// m_folder is declared before m_ftp, so its path is ready when the FTP peer is built from it.
ShopTaskSite::ShopTaskSite(const QString &ftpPassword)
    : m_ftpPassword(ftpPassword)
    , m_ftp(m_folder.filePath(QStringLiteral("root")), m_folder.filePath(QStringLiteral("ftp.log")),
            FtpPeer::defaultUser(), ftpPassword)
{}

bool ShopTaskSite::start(const QStringList &ftpOptions)
{
    const QString php = PhpTool::program();
    if (php.isEmpty() || !m_folder.isValid() || !m_state.isValid())
        return false;
    // QFile::copy() does not overwrite, so a second start() on the same object returns false here.
    if (!QDir().mkpath(root() + QStringLiteral("/autotests")) || !QDir().mkpath(outside())
        || !QFile::copy(QStringLiteral(VELLORIA_FIXTURES_DIR "/shop-tasks/index.php"),
                        root() + QStringLiteral("/autotests/index.php")))
        return false;
    // Set before the server is launched, as a process gets its environment when it starts.
    qputenv("SHOP_TASKS_STATE", QFile::encodeName(m_state.path()));
    // A sleeping request must not hold the others.
    qputenv("PHP_CLI_SERVER_WORKERS", "4");
    // Port 0 lets the system choose a free port; the pattern captures the chosen one from the
    // server's start-up line.
    return m_http.start(
               php,
               {QStringLiteral("-S"), QStringLiteral("127.0.0.1:0"), QStringLiteral("-t"), root()},
               QRegularExpression(QStringLiteral("Development Server \\(http://127\\.0\\.0"
                                                 "\\.1:(\\d+)\\) started")),
               root())
           && m_ftp.start(ftpOptions);
}

QString ShopTaskSite::rootUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_http.port());
}

VFSSettings ShopTaskSite::ftpSettings() const
{
    VFSSettings settings(FtpPeer::defaultUser(), m_ftpPassword);
    settings.setProtocol(VFSSettings::ProtocolFTP);
    settings.setHost(QStringLiteral("127.0.0.1"), m_ftp.port());
    return settings;
}

void ShopTaskSite::setScenario(const QString &scenario, const QString &service,
                               const QByteArray &body)
{
    const QString name
        = service.isEmpty() ? QStringLiteral("scenario") : QStringLiteral("scenario-") + service;
    TestFiles::writeFile(m_state.filePath(name), scenario.toUtf8());
    // There is a single "reply" file for all services, written on each call even when the body is
    // empty.
    TestFiles::writeFile(m_state.filePath(QStringLiteral("reply")), body);
}

QList<QJsonObject> ShopTaskSite::requests() const
{
    return TestFiles::readJsonLines(m_state.filePath(QStringLiteral("requests.log")));
}

void ShopTaskSite::clearRequests()
{
    QFile::remove(m_state.filePath(QStringLiteral("requests.log")));
}

QString fileMode(const QString &path)
{
    QProcess stat;
    stat.start(QStringLiteral("stat"), {QStringLiteral("-c"), QStringLiteral("%a"), path});
    stat.waitForFinished();
    return QString::fromUtf8(stat.readAllStandardOutput()).trimmed();
}
