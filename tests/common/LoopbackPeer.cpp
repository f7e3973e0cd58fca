/*
 * Runs a server program as a child process and learns its port by matching a pattern against the
 * output gathered so far. That text is shared by starting, which clears and fills it, and later
 * reads, which append to it. Stopping ends the process and the workers it forked, and destruction
 * stops a peer still running.
 */
#include "LoopbackPeer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTcpServer>

#include <signal.h>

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
    // A database server initialising its storage on a loaded machine takes its time to listen.
    const QDeadlineTimer deadline(30000);
    // Output may arrive in pieces, so the pattern is matched against all of it. The process state
    // is looked at last in each round, after its output was read. When the time runs out the peer
    // is left running until it is stopped.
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
    // Servers that answer from worker processes (PHP's with PHP_CLI_SERVER_WORKERS) leave their
    // workers listening when only the first process ends.
    const qint64 pid = m_process.processId();
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    // The list is read before the process is ended, as its /proc entry goes with it.
    const QList<QByteArray> workers = children.open(QIODevice::ReadOnly)
                                          ? children.readAll().simplified().split(' ')
                                          : QList<QByteArray>();
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    for (const QByteArray &worker : workers) {
        bool ok = false;
        const int workerPid = worker.toInt(&ok);
        // An empty list still splits into one empty entry, which fails the conversion. Zero must
        // not pass: kill would signal the test's own process group.
        if (ok && workerPid > 0)
            ::kill(workerPid, SIGTERM);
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
    // Port 0 lets the system choose a free one, and -u keeps Python from buffering the line that
    // names it.
    return start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"),
                  QStringLiteral("0"), QStringLiteral("--bind"), QStringLiteral("127.0.0.1"),
                  QStringLiteral("--directory"), folder},
                 QRegularExpression(QStringLiteral("port (\\d+)")));
}

quint16 LoopbackPeer::unusedPort()
{
    // The port is released when the server is destroyed on return, so another program may take it
    // afterwards.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}
