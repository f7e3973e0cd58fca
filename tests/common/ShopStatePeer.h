#pragma once

#include "LoopbackPeer.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QTemporaryDir>

// The test installState service tests/fixtures/shop-state/router.php under PHP's built-in
// server on a loopback port: answers "<install>/vq/index.php" by scenario and logs the requests.
class ShopStatePeer
{
public:
    bool start();

    // "http://127.0.0.1:<port>", without a trailing "/".
    QString baseUrl() const;

    // The interface's answer: success with this data.
    void setState(const QJsonObject &data);
    // An answer sent verbatim.
    void setAnswer(const QByteArray &body);
    // "" (the answer), "500" (an HTTP error) or "sleep" (no answer while the scenario
    // stays, 60 s at most).
    void setScenario(const QString &scenario);

    QList<QJsonObject> requests() const;
    void clearRequests();

private:
    QTemporaryDir m_state;
    LoopbackPeer m_peer;
};
