/*
 * Runs the Python FTP server script as a child process and turns its log file into lists of
 * commands. The log is read from disk again at each call, so a result shows what the server had
 * written by then.
 */
#include "FtpPeer.h"

#include <QFile>
#include <QRegularExpression>

QString FtpPeer::defaultUser()
{
    return QStringLiteral("webuser");
}

QString FtpPeer::defaultPassword()
{
    return QStringLiteral("s3cr3t-Pa55");
}

FtpPeer::FtpPeer(const QString &root, const QString &log, const QString &user,
                 const QString &password)
    : m_root(root)
    , m_log(log)
    , m_user(user)
    , m_password(password)
{}

bool FtpPeer::start(const QStringList &extra, quint16 port)
{
    // Kept for restart(), which passes this very member back as extra; the assignment to itself
    // leaves the options intact.
    m_extra = extra;
    const QStringList arguments{QStringLiteral(VELLORIA_SOURCE_DIR "/tests/peers/ftpd.py"),
                                QStringLiteral("--root"),
                                m_root,
                                QStringLiteral("--user"),
                                m_user,
                                QStringLiteral("--password"),
                                m_password,
                                QStringLiteral("--log"),
                                m_log,
                                QStringLiteral("--port"),
                                QString::number(port)};
    return m_peer.start(QStringLiteral("/usr/bin/python3"), arguments + extra,
                        QRegularExpression(QStringLiteral("port (\\d+)")));
}

QString FtpPeer::log() const
{
    QFile file(m_log);
    // A log that cannot be opened reads as empty, which gives no commands.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList FtpPeer::commands() const
{
    return log().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList FtpPeer::commands(const QString &word) const
{
    QStringList found;
    for (const QString &line : commands()) {
        // The space keeps a longer word from matching, while equality finds a command without
        // argument: "QUIT" alone, "USER webuser" for USER.
        if (line == word || line.startsWith(word + QLatin1Char(' ')))
            found.append(line);
    }
    return found;
}
