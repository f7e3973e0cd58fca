/*
 * Creates a host key and a client key, writes a server configuration and runs sshd in the
 * foreground under the account that will sign in. The client finds its key through HOME, which is
 * replaced once the server is up and put back by the destructor. As root, the server's files are
 * given to "nobody" first.
 */
#include "SshPeer.h"

#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <pwd.h>
#include <unistd.h>

namespace {

const QString sshdProgram = QStringLiteral("/usr/sbin/sshd");

bool runsAsRoot()
{
    return geteuid() == 0;
}

} // namespace

bool SshPeer::available()
{
    return QFileInfo::exists(sshdProgram);
}

SshPeer::SshPeer(const QString &folder)
    : m_folder(folder)
    , m_base(folder + QStringLiteral("/ssh"))
{}

SshPeer::~SshPeer()
{
    m_peer.stop();
    if (m_homeSet)
        qputenv("HOME", m_earlierHome);
}

// Waits 20 s at most and returns standard output only, so a failed command shows as empty or
// partial text. Callers put paths in single quotes, so a path must not contain one.
QString SshPeer::runShell(const QString &command)
{
    QProcess process;
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

void SshPeer::handOver(const QString &path) const
{
    if (runsAsRoot())
        runShell(QStringLiteral("chown -R nobody '%1'").arg(path));
}

bool SshPeer::start()
{
    const QString home = m_folder + QStringLiteral("/home");
    if (!QDir().mkpath(m_base) || !QDir().mkpath(home + QStringLiteral("/.ssh")))
        return false;
    // The client key is an ed25519 key despite the file name id_rsa. Its public half becomes the
    // only entry of authorized_keys.
    runShell(QStringLiteral("ssh-keygen -q -t ed25519 -N '' -f '%1/host_key' && "
                            "ssh-keygen -q -t ed25519 -N '' -f '%2/.ssh/id_rsa' && "
                            "cp '%2/.ssh/id_rsa.pub' '%1/authorized_keys'")
                 .arg(m_base, home));
    // ssh-keygen prints "256 SHA256:abc... comment (ED25519)". The second field is "SHA256:abc..."
    // and cutting from character 8 drops the "SHA256:" prefix. An empty result means there is no
    // host key.
    m_fingerprint = runShell(
        QStringLiteral("ssh-keygen -lf '%1/host_key.pub' | cut -d' ' -f2 | cut -c8-").arg(m_base));
    if (m_fingerprint.isEmpty())
        return false;
    const QString config = m_base + QStringLiteral("/sshd_config");
    // The port has to be known before the server starts, because it is written into the
    // configuration.
    const quint16 port = LoopbackPeer::unusedPort();
    if (!TestFiles::writeFile(
            config, QStringLiteral("ListenAddress 127.0.0.1\nPort %1\nHostKey %2/host_key\n"
                                   "PidFile %2/sshd.pid\nAuthorizedKeysFile "
                                   "%2/authorized_keys\nUsePAM yes\nStrictModes no\n"
                                   "PasswordAuthentication no\n"
                                   "Subsystem sftp internal-sftp\n")
                        .arg(port)
                        .arg(m_base)
                        .toUtf8()))
        return false;
    m_login = QString::fromLocal8Bit(getpwuid(geteuid())->pw_name);
    QString program = sshdProgram;
    QStringList arguments{QStringLiteral("-D"), QStringLiteral("-e"), QStringLiteral("-f"), config};
    if (runsAsRoot()) {
        m_login = QStringLiteral("nobody");
        // A temporary folder is normally closed to other users, and "nobody" must pass through it
        // to reach the configuration and keys. The home folder is not handed over: the client,
        // still root, reads its key there.
        runShell(QStringLiteral("chmod 755 '%1'").arg(m_folder));
        handOver(m_base);
        // The resulting command is setpriv --reuid=nobody /usr/sbin/sshd -D -e -f <config>.
        arguments.prepend(program);
        arguments.prepend(QStringLiteral("--reuid=nobody"));
        program = QStringLiteral("/usr/bin/setpriv");
    }
    if (!m_peer.start(
            program, arguments,
            QRegularExpression(QStringLiteral("Server listening on 127.0.0.1 port (\\d+)"))))
        return false;
    m_earlierHome = qgetenv("HOME");
    m_homeSet = true;
    qputenv("HOME", home.toLocal8Bit());
    return true;
}
