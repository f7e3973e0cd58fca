/*
 * Lets main frame loads pass untouched and checks the scheme of each other request with
 * WebViewProtocolHandler, blocking those it does not serve.
 */
#include "help/HelpRequestInterceptor.h"

#include "help/WebViewProtocolHandler.h"

HelpRequestInterceptor::HelpRequestInterceptor(QObject *parent)
    : QWebEngineUrlRequestInterceptor(parent)
{}

void HelpRequestInterceptor::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
        return;
    if (!WebViewProtocolHandler::isServedScheme(info.requestUrl().scheme()))
        info.block(true);
}
