/*
 * Carries out a state check in three stages: check() sends the request, checking_finished() parses
 * the JSON answer, and readState() or failed() turns the result into signals. A check that starts
 * emits started() first and finished() last, also when there is no synchronizer or the request
 * fails, so a listener can rely on that pair. The opened project supplies the current installation
 * and decides whether a failure may lead to an offer to install.
 */
#include "shop/prestashop/PSStateManager.h"

#include "core/util/DebugWidget.h"
#include "project/WebProject.h"
#include "shop/prestashop/PrestaShopNetworkManager.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "shop/prestashop/PrestashopResources.h"

#include <QNetworkReply>
#include <QNetworkRequest>

PSStateManager::PSStateManager(QObject *parent)
    : QObject(parent)
    , m_synchronizer(PrestaShopSynchronizer::current())
{}

void PSStateManager::check()
{
    // The pointer is not reset by hand; it turns null once the reply is destroyed. A call from a
    // slot on finished() therefore still returns here, as the reply is then only scheduled for
    // deletion.
    if (m_reply)
        return;
    emit started();
    if (!m_synchronizer) {
        emit error(tr("No valid project found"));
        emit finished();
        return;
    }
    m_synchronizer->setBaseUrl(PrestaShopSynchronizer::shopUrl());
    const QNetworkRequest request{QUrl(m_synchronizer->installStateUrl())};
    m_reply = m_synchronizer->networkManager()->getToPost(request);
    // Ties the reply to this object, so that it is destroyed along with it if the check is still
    // running.
    m_reply->setParent(this);
    connect(m_reply, &QNetworkReply::finished, this, &PSStateManager::checking_finished);
}

void PSStateManager::checking_finished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    // A transfer ended by its time-out leaves nothing to read.
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    bool parsed = false;
    const QVariantMap json = PrestaShopNetworkManager::parseJson(body, &parsed).toMap();
    // Three things must hold: the body is JSON, the transfer had no error and the interface
    // reports success. An HTTP 500 with a JSON body thus takes the other branch, where its message
    // can still be used.
    if (parsed && reply->error() == QNetworkReply::NoError
        && json.value(QStringLiteral("success")).toBool()) {
        readState(json.value(QStringLiteral("data")).toMap());
    } else {
        DebugWidget::logNetworkReply(
            reply, QStringLiteral("void PSStateManager::checking_finished()"), body);
        // An interface that answered tells why it refused; its words say more than the
        // network layer's.
        const QString message = json.value(QStringLiteral("message")).toString();
        // For example, the message "Busy" with messageId 7 is reported as "Busy (#7)"; a missing
        // id reads as 0.
        if (parsed && !message.isEmpty())
            failed(QStringLiteral("%1 (#%2)")
                       .arg(message,
                            QString::number(json.value(QStringLiteral("messageId")).toInt())));
        else
            failed(reply->errorString());
    }
    // Deleted later, since this slot runs within a signal of the reply itself.
    reply->deleteLater();
    emit finished();
}

void PSStateManager::failed(const QString &error)
{
    emit this->error(error);
    // A site that records an installation keeps it: a failed check must not read as "no shop"
    // and invite a second installation over the first.
    const WebProject *project = WebProject::openedProject();
    // With no project open there is no recorded installation to protect, so the installation is
    // requested then too.
    if (!project || !project->hasPrestaShopInstall())
        emit installationRequested();
}

// Missing keys read as empty strings, an empty list or false, so an incomplete answer still passes
// through all the steps below.
void PSStateManager::readState(const QVariantMap &data)
{
    const WebProject *project = WebProject::openedProject();
    const QString currentInstall = project ? project->prestaShopCurrentInstall() : QString();
    const QStringList installedVersions
        = data.value(QStringLiteral("installedVersions")).toStringList();
    const bool tokenFileAvailable = data.value(QStringLiteral("tokenFileAvailable")).toBool();
    const QString prestaVersion = data.value(QStringLiteral("prestaVersion")).toString();
    const QString apiVersion = data.value(QStringLiteral("apiVersion")).toString();

    const QStringList carried = PrestashopResources::installableVersions();
    // The last entry is taken as the version to offer, so the order of the list matters here.
    const QString newPrestaVersion = carried.isEmpty() ? QString() : carried.last();
    const QString newApiVersion = PrestashopResources::getLocalApiVersion(prestaVersion);
    const int shopOrder = PrestashopResources::compareVersions(prestaVersion, newPrestaVersion);
    const int apiOrder = PrestashopResources::compareVersions(apiVersion, newApiVersion);

    emit installationsReceived(installedVersions, currentInstall);
    emit currentInstallationReceived(prestaVersion, apiVersion);
    if (shopOrder < 0) {
        const QString target
            = PrestashopResources::replaceVersion(currentInstall, prestaVersion, newPrestaVersion);
        // If an installation with the target name is already listed, no upgrade to it is
        // announced.
        if (!installedVersions.contains(target))
            emit currentInstallationUpgradable(prestaVersion, newPrestaVersion);
    }
    // A missing token file is enough on its own: with equal interface versions, apiOrder is 0 and
    // the interface is still offered again.
    if (apiOrder < 0 || !tokenFileAvailable)
        emit currentInstallationApiUpgradable(prestaVersion, apiVersion, newApiVersion);
}
