#pragma once

#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QUrl>

#include <functional>

class QWebEngineProfile;

// One picture to render: a page text shown at a viewport size, for an owner that receives the
// picture through deliver as long as it exists.
struct ComponentRenderJob
{
    QString html;
    // Relative references of the page resolve against it; a local folder also receives the
    // working file of a page too long to be handed over in memory.
    QUrl baseUrl;
    QSize size;
    // The page may load scripts and pictures from web addresses; otherwise a page with a local
    // base address stays off the network.
    bool remoteContent = false;
    // Null: the service's own off-the-record profile.
    QWebEngineProfile *profile = nullptr;
    QPointer<QObject> owner;
    std::function<void(const QPixmap &)> deliver;
};
