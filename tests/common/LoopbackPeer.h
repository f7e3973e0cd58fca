#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// A peer program for network tests, listening on a loopback port it chose itself. The port is
// read from the program's output with a pattern whose first group is the port number.
class LoopbackPeer
{
public:
    LoopbackPeer() = default;
    ~LoopbackPeer();
    LoopbackPeer(const LoopbackPeer &) = delete;
    LoopbackPeer &operator=(const LoopbackPeer &) = delete;

    bool start(const QString &program, const QStringList &arguments,
               const QRegularExpression &portPattern, const QString &workingDirectory = QString());
    void stop();

    quint16 port() const { return m_port; }
    QString output() const { return m_output; }
    // Everything the peer has written so far, its start included.
    QString readOutput();

    // Python's own HTTP server serving the folder.
    bool startHttpServer(const QString &folder);

    // A port on which nothing listens at the moment of the call.
    static quint16 unusedPort();

private:
    QProcess m_process;
    QString m_output;
    quint16 m_port = 0;
};
