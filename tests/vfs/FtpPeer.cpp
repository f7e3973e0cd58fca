/*
 * Runs the script tests/peers/ftpd.py under the system's Python and reads back the commands it
 * logged. A start builds the script's command line and leaves the process and its port to the
 * LoopbackPeer; a restart repeats that start, so one must have come before.
 */
#include "FtpPeer.h"

#include "TestFiles.h"

#include <QRegularExpression>

QString FtpPeer::defaultUser()
{
    return QStringLiteral("webuser");
}

QString FtpPeer::defaultPassword()
{
    return QStringLiteral("s3cr3t-Pa55");
}

FtpPeer::FtpPeer(const QString &root, const QString &log)
    : m_root(root)
    , m_log(log)
{}

bool FtpPeer::start(const QStringList &extra, quint16 port)
{
    // Kept for restart(), which hands the same options over again.
    m_extra = extra;
    const QStringList arguments{QStringLiteral(VELLORIA_SOURCE_DIR "/tests/peers/ftpd.py"),
                                QStringLiteral("--root"),
                                m_root,
                                QStringLiteral("--user"),
                                defaultUser(),
                                QStringLiteral("--password"),
                                defaultPassword(),
                                QStringLiteral("--log"),
                                m_log,
                                QStringLiteral("--port"),
                                QString::number(port)};
    // The group captures the digits, 40123 in "port 40123".
    return m_peer.start(QStringLiteral("/usr/bin/python3"), arguments + extra,
                        QRegularExpression(QStringLiteral("port (\\d+)")));
}

bool FtpPeer::restart()
{
    return start(m_extra, m_peer.port());
}

void FtpPeer::stop()
{
    m_peer.stop();
}

QString FtpPeer::log() const
{
    return QString::fromUtf8(TestFiles::readFile(m_log));
}

QStringList FtpPeer::commands() const
{
    // Without the skip, the line end after the last command would add an empty entry.
    return log().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
