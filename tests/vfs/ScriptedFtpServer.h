#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

// A made-up FTP server on a loopback port, in the test's own thread, for servers that misbehave:
// it greets (or not), records every command line and answers each by a script.
class ScriptedFtpServer : public QObject
{
    Q_OBJECT

public:
    // The reply to one command line (without its CR LF); empty for no reply.
    using Script = std::function<QByteArray(const QByteArray &command)>;

    explicit ScriptedFtpServer(QObject *parent = nullptr);

    bool listen();
    quint16 port() const { return m_server.serverPort(); }
    // Sent on connection; empty for a server that never speaks.
    void setGreeting(const QByteArray &greeting) { m_greeting = greeting; }
    void setScript(const Script &script) { m_script = script; }
    // Every reply goes out a byte at a time, each in a packet of its own, with a turn of the
    // event loop between two bytes: the client, in this same thread, reads each one alone.
    void setSplitReplies(bool split) { m_split = split; }
    // Writes to the client now, outside the script.
    void send(const QByteArray &bytes);

    QStringList commands() const { return m_commands; }
    bool hasClient() const { return !m_client.isNull(); }

private:
    void onConnection();
    void onReadyRead();
    void sendNextByte();

    QTcpServer m_server;
    QPointer<QTcpSocket> m_client;
    QByteArray m_buffer;
    QByteArray m_greeting = "220 Scripted server ready\r\n";
    Script m_script;
    bool m_split = false;
    // Split bytes still to send, and the timer that sends them one by one.
    QByteArray m_pending;
    QTimer m_pace;
    QStringList m_commands;
};
