/*
 * Plays the server's side of an FTP control connection from within the test's event loop. Received
 * bytes are cut into lines, recorded and handed to the script, whose reply goes out whole or, when
 * split, through a queue drained by a timer.
 */
#include "ScriptedFtpServer.h"

ScriptedFtpServer::ScriptedFtpServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &ScriptedFtpServer::onConnection);
    // A short interval rather than none: the client's read of a byte comes in the same turn of
    // the loop as a zero timer, maybe after it.
    m_pace.setInterval(1);
    connect(&m_pace, &QTimer::timeout, this, &ScriptedFtpServer::sendNextByte);
}

bool ScriptedFtpServer::listen()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

void ScriptedFtpServer::send(const QByteArray &bytes)
{
    if (!m_client)
        return;
    if (!m_split) {
        m_client->write(bytes);
        m_client->flush();
        return;
    }
    // While the timer runs, new bytes just join the queue, so two replies never mix.
    m_pending += bytes;
    if (!m_pace.isActive()) {
        sendNextByte();
        m_pace.start();
    }
}

void ScriptedFtpServer::sendNextByte()
{
    if (!m_client || m_pending.isEmpty()) {
        m_pace.stop();
        return;
    }
    m_client->write(m_pending.constData(), 1);
    m_client->flush();
    m_pending.remove(0, 1);
}

void ScriptedFtpServer::onConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        // A later connection takes the place of the earlier one, for sending and reading alike.
        m_client = socket;
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::readyRead, this, &ScriptedFtpServer::onReadyRead);
        if (!m_greeting.isEmpty())
            send(m_greeting);
    }
}

void ScriptedFtpServer::onReadyRead()
{
    if (!m_client)
        return;
    m_buffer += m_client->readAll();
    qsizetype newline = -1;
    // An unfinished line waits in the buffer: "US" and then "ER x\r\n" give the one command "USER
    // x".
    while ((newline = m_buffer.indexOf("\r\n")) >= 0) {
        const QByteArray line = m_buffer.left(newline);
        m_buffer.remove(0, newline + 2);
        m_commands.append(QString::fromUtf8(line));
        const QByteArray reply = m_script ? m_script(line) : QByteArray("502 No\r\n");
        if (!reply.isEmpty())
            send(reply);
    }
}
