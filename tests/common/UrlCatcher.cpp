/*
 * Routes QDesktopServices::openUrl() calls for three schemes into a list, from construction to
 * destruction.
 */
#include "UrlCatcher.h"

#include <QDesktopServices>

namespace {

const char *const schemes[] = {"file", "http", "https"};

} // namespace

UrlCatcher::UrlCatcher()
{
    // The slot is found by name at run time, so the string must match it.
    for (const char *scheme : schemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "handleUrl");
}

UrlCatcher::~UrlCatcher()
{
    for (const char *scheme : schemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void UrlCatcher::handleUrl(const QUrl &url)
{
    urls << url;
}
