#include "shop/prestashop/blocks/editor/AbstractPrestaShopModule.h"

#include "editor/WysiwygComponent.h"
#include "project/ProjectFileResources.h"
#include "project/TlvxDataGeneric.h"
#include "project/WebProject.h"
#include "project/shop/PSStyleSynchronizedContainer.h"
#include "shop/prestashop/PrestaShopNetworkManager.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "shop/prestashop/blocks/PrestaShopBlockHtml.h"
#include "shop/prestashop/blocks/PrestaShopPainter.h"
#include "shop/prestashop/blocks/editor/ComponentAnimationLoader.h"
#include "shop/prestashop/blocks/editor/CustomWebPage.h"
#include "shop/prestashop/blocks/editor/ShopBlockView.h"
#include "shop/prestashop/blocks/editor/ShopWebProfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkReply>
#include <QPainter>
#include <QRegularExpression>
#include <QUrl>
#include <QWebEngineScript>

AbstractPrestaShopModule::AbstractPrestaShopModule(const PrestaShopModuleInfos &infos)
    : m_autoUpdater(new ComponentAutoUpdater(this))
    , m_animationLoader(new ComponentAnimationLoader(this))
    , m_infos(infos)
{}

AbstractPrestaShopModule::~AbstractPrestaShopModule()
{
    delete m_view.data();
}

QString AbstractPrestaShopModule::loadingText()
{
    return QCoreApplication::translate("PrestashopResources", "Loading...");
}

QString AbstractPrestaShopModule::noProductText()
{
    return QCoreApplication::translate(
        "AbstractPrestaShopModule",
        "You have to select one or more products for this shop to be visible.");
}

int AbstractPrestaShopModule::loadingKind(int kind)
{
    switch (kind) {
    case PrestaShopPainter::ProductBlock:
        return PrestaShopPainter::ProductLoading;
    case PrestaShopPainter::AccountBlock:
        return PrestaShopPainter::AccountLoading;
    case PrestaShopPainter::CartBlock:
        return PrestaShopPainter::CartLoading;
    default:
        return PrestaShopPainter::CurrencyLoading;
    }
}

CustomWebPage *AbstractPrestaShopModule::shopPage() const
{
    return m_view ? m_view->shopPage() : nullptr;
}

QString AbstractPrestaShopModule::withEditorLanguage(QString url)
{
    // Only the value of the query's "lang" item is read, and mapped as the page writer maps
    // the page's language.
    static const QRegularExpression languageItem(QStringLiteral("[?&]lang=([^&#]*)"));
    const QRegularExpressionMatch match = languageItem.match(url);
    if (match.hasMatch())
        url.replace(match.capturedStart(1), match.capturedLength(1),
                    PrestaShopBlockHtml::rendererLanguage(match.captured(1)));
    return url;
}

PrestaShopModuleInfos AbstractPrestaShopModule::blockInfos(int kind, const QString &title,
                                                           const QString &generalSheet,
                                                           const QSize &minimum,
                                                           const QSize &maximum)
{
    PrestaShopModuleInfos infos;
    infos.kind = kind;
    infos.title = title;
    infos.inspectorNames
        = {QStringLiteral("PrestaShopCustomizationInspector"), QStringLiteral("InspectorGeometry")};
    if (!generalSheet.isEmpty())
        infos.inspectorNames.prepend(generalSheet);
    infos.defaultSize = minimum;
    infos.minimumSize = minimum;
    infos.maximumSize = maximum;
    return infos;
}

QString AbstractPrestaShopModule::shopRendererUrl(
    QString (PrestaShopSynchronizer::*renderer)(const QString &, bool) const) const
{
    const PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    if (!synchronizer)
        return QString();
    return withEditorLanguage((synchronizer->*renderer)(getCurrentLangCodeOrDefault(), true));
}

void AbstractPrestaShopModule::refreshContent(bool isNew)
{
    // A shop block's page is shown edge to edge.
    setRendererMargin(0);
    TlvxModuleGeneric::refreshContent(isNew);
    TlvxDataGeneric *data = getData();
    if (isNew && data)
        data->setSize(m_infos.defaultSize);
    if (component()) {
        component()->setMinimumSize(m_infos.minimumSize);
        component()->setMaximumSize(m_infos.maximumSize);
    }
    initializingWebKitRenderer();
    m_attached = true;
    reloadWebKitRenderer();
}

bool AbstractPrestaShopModule::initializingOwnRenderer()
{
    ShopWebProfile *profile = ShopWebProfile::forSynchronizer(PrestaShopSynchronizer::current());
    if (!profile)
        return false;
    profile->requestView(this, [this](ShopBlockView *view) { attachView(view); });
    return true;
}

void AbstractPrestaShopModule::attachView(ShopBlockView *view)
{
    m_view = view;
    CustomWebPage *page = view->shopPage();
    connect(page, &QWebEnginePage::loadFinished, this, &TlvxModuleGeneric::onWekkitRendererLoaded);
    connect(page, &QWebEnginePage::loadStarted, this, &AbstractPrestaShopModule::onLoadStarted);
    connect(page, &QWebEnginePage::loadFinished, this, &AbstractPrestaShopModule::onLoadFinished);
    connect(page, &QWebEnginePage::loadFinished, page, &CustomWebPage::probe);
    // Last of the load's handlers: the page asked for meanwhile follows this one.
    connect(page, &QWebEnginePage::loadFinished, this, [this] {
        if (m_reloadAsked)
            reloadWebKitRenderer();
    });
    connect(view, &ShopBlockView::pictureReady, this, [this, page](const QPixmap &picture) {
        setRenderedPicture(picture);
        page->probe();
    });
    connect(page, &CustomWebPage::contentProbed, this, [this] {
        if (component())
            component()->update();
    });
    updateViewGeometry();
    if (m_attached)
        reloadWebKitRenderer();
}

void AbstractPrestaShopModule::updateViewGeometry()
{
    updateGeometryWekitRenderer();
    const QSize size = rendererViewportSize();
    if (!m_view || !size.isValid() || m_view->size() == size)
        return;
    m_view->resize(size);
    if (CustomWebPage *page = shopPage())
        page->probe();
}

bool AbstractPrestaShopModule::hasShopAddress() const
{
    return !QUrl(rendererUrl()).scheme().isEmpty();
}

void AbstractPrestaShopModule::reloadWebKitRenderer()
{
    m_infos.jQueryLoaded = false;
    if (!hasShopAddress()) {
        // Nothing to load: the placeholder is the block's whole picture.
        if (component())
            component()->update();
        emit webkitContentLoaded();
        return;
    }
    if (!m_view)
        return;
    // A change made while the page loads is loaded once this load is over: dropped, the block
    // would go on showing the page as it was before the change.
    if (isRendererLoading()) {
        m_reloadAsked = true;
        return;
    }
    m_reloadAsked = false;
    updateViewGeometry();
    setRendererLoading(true);
    m_view->loadBlock(QUrl(rendererUrl()));
}

void AbstractPrestaShopModule::onLoadStarted()
{
    m_infos.loaded = false;
    m_animationLoader->start();
}

void AbstractPrestaShopModule::onLoadFinished(bool ok)
{
    if (!ok || !injectJQuery())
        return;
    const QString url = shopPage()->url().toString();
    const QString wrapper = url.left(url.indexOf(QLatin1String("vq/index.php?")))
                            + QStringLiteral("vq/wrapper/vqIntOrac.js");
    requestFromShop(wrapper);
}

QNetworkReply *AbstractPrestaShopModule::requestFromShop(const QString &url)
{
    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    if (!synchronizer)
        return nullptr;
    QNetworkReply *reply = synchronizer->networkManager()->get(QNetworkRequest(QUrl(url)));
    connect(reply, &QNetworkReply::finished, this, &AbstractPrestaShopModule::replyFinished);
    return reply;
}

void AbstractPrestaShopModule::evaluate(const QString &script)
{
    if (CustomWebPage *page = shopPage())
        page->runJavaScript(script, QWebEngineScript::MainWorld);
}

bool AbstractPrestaShopModule::injectJQuery()
{
    CustomWebPage *page = shopPage();
    if (!page || !page->injectLocalJQuery())
        return false;
    m_infos.jQueryLoaded = true;
    return true;
}

void AbstractPrestaShopModule::replyFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (reply)
        reply->deleteLater();
    const WebProject *project = WebProject::openedProject();
    if (!project)
        return;
    evaluate(QString::fromUtf8(CustomWebPage::successfulBody(reply)) + QStringLiteral(";\n")
             + PSStyleSynchronizedContainer::styleScript(project, true)
             + QStringLiteral("vqOracHandler.custom();"));
    m_infos.loaded = true;
    emit webkitContentLoaded();
}

void AbstractPrestaShopModule::onPropertyChanged(const QString &property)
{
    updateViewGeometry();
    if (property.isEmpty() || property == QLatin1String("resizing"))
        return;
    if (m_view)
        reloadWebKitRenderer();
}

void AbstractPrestaShopModule::setToolTipText(const QString &text)
{
    if (!component())
        return;
    // Shop texts are shown as they are, never as markup.
    component()->setToolTip(text.isEmpty() ? QString()
                                           : QStringLiteral("<qt>") + text.toHtmlEscaped()
                                                 + QStringLiteral("</qt>"));
}

void AbstractPrestaShopModule::paint(QPainter *painter)
{
    const TlvxDataGeneric *data = getData();
    const QSize size
        = component() ? component()->geometry().size() : (data ? data->geometry().size() : QSize());
    const QRect rect(QPoint(0, 0), size);
    const CustomWebPage *page = shopPage();
    const QVariantMap reply = page ? page->replyData() : QVariantMap();
    const bool networkAvailable
        = page ? page->isNetworkAvailable() : CustomWebPage::isSystemOnline();
    const bool addressed = hasShopAddress();
    PrestaShopPainter::setShopReachable(
        addressed && (page && page->hasError(true) ? false : networkAvailable));

    if (!PrestaShopPainter::isShopReachable()) {
        QString error;
        if (!addressed)
            error = CustomWebPage::missingSettingsText();
        else if (page)
            error = page->errorMessage(true);
        else
            error = QCoreApplication::translate("CustomWebPage", "Network is not available.");
        const QString tip = QStringLiteral("%1: %2").arg(displayName(), error);
        PrestaShopPainter::paint(painter, rect, m_infos.kind, networkAvailable ? tip : QString(),
                                 Qt::AlignCenter);
        setToolTipText(tip);
        return;
    }
    if (reply.contains(QStringLiteral("success"))
        && !reply.value(QStringLiteral("success")).toBool()) {
        const int id = reply.value(QStringLiteral("messageId")).toInt();
        const QString message
            = id == 18 ? noProductText() : reply.value(QStringLiteral("message")).toString();
        PrestaShopPainter::paint(painter, rect, m_infos.kind, message, Qt::AlignCenter);
        setToolTipText(message);
        return;
    }
    setToolTipText(QString());
    if (m_infos.loaded)
        paintWebKitRenderer(painter);
    else
        PrestaShopPainter::paint(painter, rect, loadingKind(m_infos.kind), loadingText(),
                                 Qt::AlignCenter);
}
