#pragma once

#include "shop/prestashop/PSBaseBlockingThread.h"

#include <QDialog>
#include <QPointer>

namespace Ui {
class PSManagerDialog;
}

class CustomConnexionSettings;
class PrestaShopSynchronizer;
class QAbstractButton;

// The window from which the user manages the shop of the current site's web space: its state,
// a fresh installation, an import, an interface update, a removal, the product images import,
// the shop's home link and the administrator's e-mail and password. It wires the state page,
// the installer and the importer together, logs what they report and stores changed settings
// for the current user.
class PSManagerDialog : public QDialog
{
    Q_OBJECT

public:
    // action: -1 none, 0 update the interface, 1 edit the shop link, once a shop is found.
    PSManagerDialog(CustomConnexionSettings *settings, QWidget *parent = nullptr, int action = -1);
    ~PSManagerDialog() override;

public slots:
    void done(int r) override;

private slots:
    void setFlags(int flags = PSBaseBlockingThread::ModeInstall);
    void appendLog(const QString &log);
    void saveSettings();
    void setEmailPassword(const QString &email, const QString &password);
    void checkState();
    void install(bool force);
    void synchronizer_emailPasswordChanged(const QString &email, const QString &password);
    void synchronizer_error(int service, int errorId, const QString &error);
    void on_psmStatus_started();
    void on_psmStatus_updateInformationsRequested();
    void on_psmStatus_editShopLinkRequested();
    void on_psmStatus_editAdminEmailRequested();
    void on_psmStatus_editAdminPasswordRequested();
    void on_psmStatus_installationRequested();
    void on_psmStatus_apiInstallationRequested();
    void on_psmStatus_currentInstallationChanged(const QString &installationFolder);
    void on_psmStatus_error(const QString &error);
    void on_psmStatus_finished(bool hasInstalledShops);
    void on_piwInstaller_started();
    void on_piwInstaller_installationsChanged();
    void on_piwInstaller_finished(bool success);
    void on_psiDiscoverer_started();
    void on_psiDiscoverer_apiUpgradeRequested();
    void on_psiDiscoverer_finished(bool shopImported);
    void on_pbReinstallPresta_clicked();
    void on_pbReinstallPlugin_clicked();
    void on_pbImportImages_clicked();
    void on_pbEditShop_clicked();
    void on_pbUninstall_clicked();
    void on_dbbButtons_clicked(QAbstractButton *button);

private:
    // Disables the Abort button and aborts the running task.
    void abortTask();
    void editAdminAccount(bool email);
    // The settings of the installer form, taken into the edited settings.
    void takeInstallerSettings();
    bool hasSynchronizer();

    Ui::PSManagerDialog *m_ui;
    QPointer<PrestaShopSynchronizer> m_synchronizer;
    CustomConnexionSettings *m_settings;
    int m_mode = 0;
    int m_pendingAction;
};
