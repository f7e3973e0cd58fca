#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class PrestaShopSynchronizer;
class QNetworkReply;

// Asks the shop interface on the user's web space what is installed there (one request at a
// time) and turns its answer into signals: the installations beside the current one, the
// versions of the shop and of its interface, and the upgrades the program can offer.
class PSStateManager : public QObject
{
    Q_OBJECT

public:
    explicit PSStateManager(QObject *parent = nullptr);

    // Returns at once; does nothing while an answer is pending.
    void check();

signals:
    void started();
    void error(const QString &error);
    void installationRequested();
    void installationsReceived(const QStringList &installations,
                               const QString &currentInstalledPrefix);
    void currentInstallationReceived(const QString &prestashopVersion, const QString &apiVersion);
    void currentInstallationUpgradable(const QString &prestashopVersion,
                                       const QString &newPrestashopVersion);
    void currentInstallationApiUpgradable(const QString &prestashopVersion,
                                          const QString &apiVersion, const QString &newApiVersion);
    void finished();

private slots:
    void checking_finished();

private:
    void readState(const QVariantMap &data);
    void failed(const QString &error);

    QPointer<PrestaShopSynchronizer> m_synchronizer;
    QPointer<QNetworkReply> m_reply;
};
