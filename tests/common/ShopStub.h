#pragma once

#include "LoopbackPeer.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QTemporaryDir>

class QImage;

// The stand-in shop interface tests/fixtures/shop-stub/router.php under PHP's built-in server on
// a loopback port, with its state folder (replies, pictures, request log, answer mode).
class ShopStub
{
public:
    // siteFolder: a published site served beside the store on the same origin, as a site whose
    // store is installed in its web space; else only the store answers.
    bool start(const QString &siteFolder = QString());
    void stop() { m_peer.stop(); }

    // "http://127.0.0.1:<port>", without a trailing "/".
    QString baseUrl() const;
    QString stateFolder() const { return m_state.path(); }

    // "" (fixture replies), "body" (body sent verbatim), "404" or "hold".
    void setMode(const QString &mode, const QByteArray &body = QByteArray());
    // A reply of the information service's q (lower case) in place of the fixture's.
    void setReply(const QString &q, const QByteArray &json);
    // Back to the fixture's replies.
    void clearReplies();
    // Products searched among count products "Product <id>" (ids 1 to count), page by page.
    void setCatalogue(int count);
    // A picture served at "<baseUrl>/pictures/<name>".
    bool putPicture(const QString &name, const QImage &image);

    // A file of the state folder that changes the block renderers' answers (renderer.php);
    // an empty content removes it.
    void setStateFile(const QString &name, const QByteArray &content);

    // Each request received so far, once: method, path, query, headers, body, get, post.
    QList<QJsonObject> requests() const;
    void clearRequests();

private:
    QTemporaryDir m_state;
    LoopbackPeer m_peer;
};
