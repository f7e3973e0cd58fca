#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

#include <algorithm>

// Whether a client has no request under way (to the address given, when one is). A reply is its
// manager's child from the moment the request is made, before anything is sent: a request made
// now shows here, and one that is over can bring nothing more.
inline bool nothingInFlight(const QNetworkAccessManager *manager, const QUrl &address = QUrl())
{
    const QList<QNetworkReply *> replies = manager->findChildren<QNetworkReply *>();
    return std::none_of(replies.cbegin(), replies.cend(), [&address](const QNetworkReply *reply) {
        return !reply->isFinished() && (address.isEmpty() || reply->url() == address);
    });
}
