/*
 * Answers HTTP requests from prepared replies inside event handlers, so nothing is served while
 * the owning thread blocks. Each new connection gets a handler that gathers its bytes until the
 * headers are complete, takes the address out of the request line, logs and announces it, then
 * picks the reply and sends it after its delay. listen() has to succeed before base() is used,
 * because the port is not known earlier.
 */
#include "GeocodingStub.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTimer>

GeocodingStub::GeocodingStub()
{
    connect(&m_server, &QTcpServer::newConnection, this, &GeocodingStub::onConnection);
}

bool GeocodingStub::listen()
{
    // Port 0 lets the system pick a free port, which base() then reads back from the server.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QString GeocodingStub::base() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void GeocodingStub::setAnswer(const QByteArray &address, const Answer &answer)
{
    m_answers.insert(address, answer);
}

QByteArray GeocodingStub::okReply(const QList<std::tuple<QString, double, double>> &results)
{
    QJsonArray list;
    for (const auto &[address, lat, lng] : results) {
        QJsonObject location{{QStringLiteral("lat"), lat}, {QStringLiteral("lng"), lng}};
        list.append(QJsonObject{
            {QStringLiteral("formatted_address"), address},
            {QStringLiteral("geometry"), QJsonObject{{QStringLiteral("location"), location}}}});
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("status"), QStringLiteral("OK")},
                                     {QStringLiteral("results"), list}})
        .toJson(QJsonDocument::Compact);
}

void GeocodingStub::onConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void GeocodingStub::onReadable(QTcpSocket *socket)
{
    // A request may arrive in pieces, so bytes are kept per socket until the blank line that ends
    // the headers.
    QByteArray &received = m_received[socket];
    received += socket->readAll();
    if (!received.contains("\r\n\r\n"))
        return;
    // "GET /maps/api/geocode/json?address=...&sensor=true HTTP/1.1"
    const QByteArray target = received.left(received.indexOf("\r\n")).split(' ').value(1);
    // received refers into this hash, so the target is copied out before the entry is removed.
    m_received.remove(socket);
    // Without a '?', indexOf gives -1 and the whole target is searched for the address.
    const QByteArray query = target.mid(target.indexOf('?') + 1);
    QByteArray address;
    for (const QByteArray &pair : query.split('&')) {
        if (pair.startsWith("address="))
            address = pair.mid(8);
    }
    m_addresses.append(address);
    emit requestReceived(address);
    const Answer answer = m_answers.value(address, m_default);
    if (answer.silent)
        return;
    const QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status)
                             + (answer.status == 200 ? " OK" : " Error")
                             + "\r\nContent-Type: application/json\r\nContent-Length: "
                             + QByteArray::number(answer.body.size())
                             + "\r\nConnection: close\r\n\r\n" + answer.body;
    // The socket is the timer's context: if it is deleted before the delay ends, the reply is
    // dropped rather than written through a dangling pointer.
    QTimer::singleShot(answer.delayMs, socket, [socket, reply] {
        socket->write(reply);
        socket->disconnectFromHost();
    });
}
