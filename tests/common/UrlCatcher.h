#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the system's URL handler while it lives: every address that would open in the
// user's browser or file viewer ("file", "http", "https") is recorded instead.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    UrlCatcher();
    ~UrlCatcher() override;

    QList<QUrl> urls;

public slots:
    void handleUrl(const QUrl &url);
};
