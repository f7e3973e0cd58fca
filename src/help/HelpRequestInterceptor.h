#pragma once

#include <QWebEngineUrlRequestInterceptor>

// Keeps help pages from loading anything from outside the help collection: pictures, style
// sheets and scripts of every other scheme are blocked, so nothing is fetched from the network
// or read from the disk. Navigations of the main frame are the page's to decide.
class HelpRequestInterceptor : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT

public:
    explicit HelpRequestInterceptor(QObject *parent = nullptr);

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
};
