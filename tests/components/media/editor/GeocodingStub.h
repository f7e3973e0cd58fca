#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTcpServer>

#include <tuple>

class QTcpSocket;

// A geocoding service on a free loopback port. Each request is answered by the answer set for
// its address text (as sent, blanks as "+"), else by the default answer; the raw address texts
// are logged in arrival order.
class GeocodingStub : public QObject
{
    Q_OBJECT

public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        int delayMs = 0;
        // The connection is taken and never answered.
        bool silent = false;
    };

    GeocodingStub();

    bool listen();
    // "http://127.0.0.1:port", the base address of the service.
    QString base() const;
    void setAnswer(const QByteArray &address, const Answer &answer);
    void setDefaultAnswer(const Answer &answer) { m_default = answer; }
    QList<QByteArray> addresses() const { return m_addresses; }

    // A reply of status OK holding the given results, each formatted address with its place.
    static QByteArray okReply(const QList<std::tuple<QString, double, double>> &results);

signals:
    void requestReceived(const QByteArray &address);

private:
    void onConnection();
    void onReadable(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QByteArray, Answer> m_answers;
    Answer m_default;
    QList<QByteArray> m_addresses;
    QHash<QTcpSocket *, QByteArray> m_received;
};
