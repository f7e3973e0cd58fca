#pragma once

#include "shop/prestashop/PSBaseBlockingThread.h"

#include <QStringList>
#include <QUrl>
#include <QWidget>

namespace Ui {
class PSStateManagerWidget;
}

class PSStateManager;

// The state page of the shop manager: a waiting page while the shop is asked for its state,
// then its versions with the back-office link, the settings of the last installation, the
// choice of the current installation and the upgrade notices. What the user asks for here
// leaves the page as a signal.
class PSStateManagerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PSStateManagerWidget(QWidget *parent = nullptr);
    ~PSStateManagerWidget() override;

    void check();
    void setInformations(const QString &html);
    bool hasInstallations() const;

signals:
    void started();
    void updateInformationsRequested();
    void editShopLinkRequested();
    void editAdminEmailRequested();
    void editAdminPasswordRequested();
    void installationRequested();
    void apiInstallationRequested();
    void currentInstallationChanged(const QString &installationFolder);
    void error(const QString &error);
    void finished(bool hasInstalledShops);

private slots:
    void manager_started();
    void manager_error(const QString &error);
    void manager_installationRequested();
    void manager_installationsReceived(const QStringList &installations,
                                       const QString &currentInstalledPrefix);
    void manager_currentInstallationReceived(const QString &prestashopVersion,
                                             const QString &apiVersion);
    void manager_currentInstallationUpgradable(const QString &prestashopVersion,
                                               const QString &newPrestashopVersion);
    void manager_currentInstallationApiUpgradable(const QString &prestashopVersion,
                                                  const QString &apiVersion,
                                                  const QString &newApiVersion);
    void manager_finished();
    void on_lMessage_linkActivated(const QString &link);
    void on_lLoadingInformation_linkActivated(const QString &link);
    void on_tbVariables_anchorClicked(const QUrl &link);
    void on_cbInstalls_textActivated(const QString &installationFolder);
    void on_pncBar_clicked(PSBaseBlockingThread::Mode mode);

private:
    Ui::PSStateManagerWidget *m_ui;
    PSStateManager *m_manager;
    // The error of the check under way; empty when none came.
    QString m_checkError;
};
