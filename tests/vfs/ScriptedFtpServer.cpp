#include "ScriptedFtpServer.h"

#include <QThread>

ScriptedFtpServer::ScriptedFtpServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &ScriptedFtpServer::onConnection);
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
    for (char byte : bytes) {
        m_client->write(&byte, 1);
        m_client->flush();
        QThread::msleep(2);
    }
}

void ScriptedFtpServer::onConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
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
    while ((newline = m_buffer.indexOf("\r\n")) >= 0) {
        const QByteArray line = m_buffer.left(newline);
        m_buffer.remove(0, newline + 2);
        m_commands.append(QString::fromUtf8(line));
        const QByteArray reply = m_script ? m_script(line) : QByteArray("502 No\r\n");
        if (!reply.isEmpty())
            send(reply);
    }
}
