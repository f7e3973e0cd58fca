/*
 * Runs a loopback FTP server and up to two PHP web servers over one temporary folder, so that a
 * file uploaded by FTP can be fetched over HTTP. start() has to succeed before address() or
 * settings() is used, since the web port is known once PHP has named it; wrongAddress() likewise
 * needs startWrongAddress(). testFilesLeft() then looks at the published folder on disk, without
 * going through a server.
 */
#include "CheckupWebSpace.h"

#include "PhpTool.h"
#include "vfs/VFSCurl.h"

#include <QDir>
#include <QRegularExpression>

QString CheckupWebSpace::prepareTestProgram()
{
    // A proxy set in the caller's shell could otherwise take the requests meant for 127.0.0.1.
    for (const char *name : {"http_proxy", "https_proxy", "ftp_proxy", "all_proxy", "no_proxy",
                             "HTTP_PROXY", "HTTPS_PROXY", "FTP_PROXY", "ALL_PROXY"})
        qunsetenv(name);
    VFSCurl::setTimeLimits(5, 5, 3);
    const QString earlier = QDir::currentPath();
    return QDir::setCurrent(QStringLiteral(VELLORIA_SOURCE_DIR)) ? earlier : QString();
}

CheckupWebSpace::CheckupWebSpace()
    : m_ftp(m_dir.filePath(QStringLiteral("root")), m_dir.filePath(QStringLiteral("ftpd.log")),
            user, password)
{}

bool CheckupWebSpace::startPhp(LoopbackPeer &peer, const QString &folder,
                               const QString &sessionFolder)
{
    // mkpath() also succeeds on a folder that exists, so both web servers of a space can share the
    // sessions folder.
    if (!QDir().mkpath(folder) || !QDir().mkpath(sessionFolder))
        return false;
    // Port 0: the server takes a free port and names it, which no other test can take between.
    return peer.start(
        PhpTool::program(), PhpTool::serverArguments(folder, 0, sessionFolder),
        QRegularExpression(QStringLiteral("Development Server \\(http://127.0.0.1:(\\d+)\\)")));
}

bool CheckupWebSpace::start(const QStringList &extraFtp)
{
    // The order counts: root/www has to exist before the web server is started on it, and a failed
    // step keeps the later ones from running.
    return m_dir.isValid() && QDir().mkpath(publicFolder()) && m_ftp.start(extraFtp)
           && startPhp(m_php, publicFolder(), m_dir.filePath(QStringLiteral("sessions")));
}

bool CheckupWebSpace::startWrongAddress()
{
    return startPhp(m_emptyPhp, m_dir.filePath(QStringLiteral("empty")),
                    m_dir.filePath(QStringLiteral("sessions")));
}

QString CheckupWebSpace::address() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_php.port());
}

QString CheckupWebSpace::wrongAddress() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_emptyPhp.port());
}

CustomConnexionSettings CheckupWebSpace::settings(const QString &publicAddress, int protocol,
                                                  const QString &tlsPin) const
{
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    settings.setInternetAdress(publicAddress.isEmpty() ? address() : publicAddress);
    FtpSettings &ftp = settings.ftpSettings();
    ftp.vfsProtocol = protocol;
    ftp.tlsPublicKeyPin = tlsPin;
    ftp.host = QStringLiteral("127.0.0.1");
    ftp.port = m_ftp.port();
    ftp.login = user;
    ftp.password.setValue(password);
    ftp.path = QStringLiteral("/www/");
    return settings;
}

QStringList CheckupWebSpace::testFilesLeft() const
{
    return testFilesIn(publicFolder());
}

QStringList CheckupWebSpace::testFilesIn(const QString &folder)
{
    // Names with a leading dot are hidden on Unix, so the second pattern would match nothing
    // without QDir::Hidden.
    return QDir(folder).entryList({QStringLiteral("velloria*"), QStringLiteral(".velloria*")},
                                  QDir::Files | QDir::Hidden);
}
