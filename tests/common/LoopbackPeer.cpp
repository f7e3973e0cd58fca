#include "LoopbackPeer.h"

#include <QDeadlineTimer>
#include <QTcpServer>

LoopbackPeer::~LoopbackPeer()
{
    stop();
}

bool LoopbackPeer::start(const QString &program, const QStringList &arguments,
                         const QRegularExpression &portPattern, const QString &workingDirectory)
{
    // A peer started again reads its port anew, not from the output of its previous run.
    m_output.clear();
    m_port = 0;
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingDirectory.isEmpty())
        m_process.setWorkingDirectory(workingDirectory);
    m_process.start(program, arguments);
    if (!m_process.waitForStarted(5000))
        return false;
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        m_process.waitForReadyRead(100);
        m_output += QString::fromLocal8Bit(m_process.readAll());
        const QRegularExpressionMatch match = portPattern.match(m_output);
        if (match.hasMatch()) {
            m_port = quint16(match.captured(1).toUInt());
            return m_port != 0;
        }
        if (m_process.state() == QProcess::NotRunning)
            return false;
    }
    return false;
}

void LoopbackPeer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

QString LoopbackPeer::readOutput()
{
    m_process.waitForReadyRead(50);
    m_output += QString::fromLocal8Bit(m_process.readAll());
    return m_output;
}

bool LoopbackPeer::startHttpServer(const QString &folder)
{
    return start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"),
                  QStringLiteral("0"), QStringLiteral("--bind"), QStringLiteral("127.0.0.1"),
                  QStringLiteral("--directory"), folder},
                 QRegularExpression(QStringLiteral("port (\\d+)")));
}

quint16 LoopbackPeer::unusedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}
