#include "shop/prestashop/PSManagerDialog.h"

#include "editor/TlvxLinkDialog.h"
#include "project/ApplicationSettings.h"
#include "project/CustomConnexionSettings.h"
#include "project/UserSettings.h"
#include "project/WebProject.h"
#include "shop/prestashop/LoginDialog.h"
// The importer page's header returns its worker by a guarded pointer, which needs the class.
#include "shop/prestashop/PSImporter.h"
#include "shop/prestashop/PrestaShopImagesImportDialog.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "shop/prestashop/PrestashopEmailValidator.h"
#include "shop/prestashop/PrestashopPasswordValidator.h"
#include "shop/prestashop/ShopMainWindow.h"
#include "ui_PSManagerDialog.h"

#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrlQuery>

namespace {

const QString noProjectText = QStringLiteral("No valid project found");

// The link dialog offers only "No link" and "Internal page link".
constexpr int shopLinkOptions = 0x204;

} // namespace

PSManagerDialog::PSManagerDialog(CustomConnexionSettings *settings, QWidget *parent, int action)
    : QDialog(parent)
    , m_ui(new Ui::PSManagerDialog)
    , m_synchronizer(PrestaShopSynchronizer::current())
    , m_settings(settings)
    , m_pendingAction(action)
{
    m_ui->setupUi(this);
    m_ui->twPages->setCurrentWidget(m_ui->wState);
    m_ui->swPages->setCurrentWidget(m_ui->psmStatus);
    m_ui->tbAdvanced->setCurrentWidget(m_ui->wNewApi);
    m_ui->pbDetails->setChecked(false);
    m_ui->piwInstaller->setConnexionSettings(*m_settings);
    m_ui->dbbButtons->button(QDialogButtonBox::Ok)->setText(tr("Install"));
    m_ui->dbbButtons->button(QDialogButtonBox::Abort)->setEnabled(false);
    setFlags(PSBaseBlockingThread::ModeInstall);
    checkState();

    if (m_synchronizer) {
        connect(m_synchronizer, &PrestaShopSynchronizer::emailPasswordChanged, this,
                &PSManagerDialog::synchronizer_emailPasswordChanged);
        connect(m_synchronizer, &PrestaShopSynchronizer::error, this,
                &PSManagerDialog::synchronizer_error);
    }
    connect(m_ui->piwInstaller, &PSInstallerWidget::appendLog, this, &PSManagerDialog::appendLog);
    connect(m_ui->piwInstaller, &PSInstallerWidget::saveSettingsRequested, this,
            &PSManagerDialog::saveSettings);
}

PSManagerDialog::~PSManagerDialog()
{
    delete m_ui;
}

void PSManagerDialog::done(int r)
{
    if (m_ui->piwInstaller->isRunning()) {
        // Aborted as the Abort button does, whatever that button's state: it is enabled only
        // once the dialog hears that the task started, and a click on it before would be lost,
        // leaving the dialog open until the whole task had run.
        abortTask();
        m_ui->dbbButtons->button(QDialogButtonBox::Close)->setEnabled(false);
        return;
    }
    QDialog::done(r);
}

void PSManagerDialog::abortTask()
{
    m_ui->dbbButtons->button(QDialogButtonBox::Abort)->setEnabled(false);
    m_ui->piwInstaller->abort();
}

void PSManagerDialog::setFlags(int flags)
{
    m_mode = flags;
    m_ui->dbbButtons->button(QDialogButtonBox::Ok)->setEnabled(m_mode != 0);
}

void PSManagerDialog::appendLog(const QString &log)
{
    m_ui->pteLog->appendPlainText(QDateTime::currentDateTime().toString(Qt::TextDate)
                                  + QLatin1Char(' ') + log);
}

void PSManagerDialog::takeInstallerSettings()
{
    *m_settings = m_ui->piwInstaller->connexionSettings();
}

void PSManagerDialog::saveSettings()
{
    takeInstallerSettings();
    if (UserSettings *user = ApplicationSettings::instance()->currentUserSettings()) {
        user->setCustomConnexionSettings(*m_settings);
        QString errorText;
        if (!user->save(&errorText))
            appendLog(tr("The settings could not be saved: %1").arg(errorText));
    }
    ShopMainWindow::invoke("refreshPrestaShopComponents");
}

bool PSManagerDialog::hasSynchronizer()
{
    if (!m_synchronizer)
        appendLog(noProjectText);
    return m_synchronizer;
}

void PSManagerDialog::setEmailPassword(const QString &email, const QString &password)
{
    if (hasSynchronizer())
        m_synchronizer->requestEmailPasswordChange({email, password});
}

void PSManagerDialog::checkState()
{
    m_ui->twPages->setCurrentWidget(m_ui->wState);
    m_ui->swPages->setCurrentWidget(m_ui->psmStatus);
    m_ui->psiDiscoverer->reset();
    m_ui->psmStatus->check();
}

void PSManagerDialog::install(bool force)
{
    setFlags(force ? PSBaseBlockingThread::ModeInstall | PSBaseBlockingThread::ModeForce
                   : PSBaseBlockingThread::ModeInstall);
    m_ui->twPages->setCurrentWidget(m_ui->wState);
    m_ui->swPages->setCurrentWidget(m_ui->wInstaller);
    m_ui->piwInstaller->showWelcome();
}

void PSManagerDialog::synchronizer_emailPasswordChanged(const QString &email,
                                                        const QString &password)
{
    takeInstallerSettings();
    PrestaShopInstallSettings &shop = m_settings->prestaShopInstallSettings();
    shop.email = email;
    shop.adminPassword.setValue(password);
    m_ui->piwInstaller->setConnexionSettings(*m_settings);
    saveSettings();
    on_psmStatus_updateInformationsRequested();
}

void PSManagerDialog::synchronizer_error(int service, int errorId, const QString &error)
{
    appendLog(QStringLiteral("Service #%1 error: %2 (#%3)")
                  .arg(QString::number(service), error, QString::number(errorId)));
}

void PSManagerDialog::on_psmStatus_started()
{
    m_ui->dbbButtons->button(QDialogButtonBox::Ok)->setEnabled(false);
}

void PSManagerDialog::on_psmStatus_updateInformationsRequested()
{
    m_ui->psmStatus->setInformations(m_ui->piwInstaller->settingsSummary(*m_settings));
}

void PSManagerDialog::on_psmStatus_editShopLinkRequested()
{
    m_ui->pbEditShop->click();
}

void PSManagerDialog::on_psmStatus_editAdminEmailRequested()
{
    editAdminAccount(true);
}

void PSManagerDialog::on_psmStatus_editAdminPasswordRequested()
{
    editAdminAccount(false);
}

void PSManagerDialog::editAdminAccount(bool email)
{
    if (!hasSynchronizer())
        return;
    const PrestaShopInstallSettings &shop = m_settings->prestaShopInstallSettings();
    LoginDialog dialog(shop.email, shop.adminPassword.value(), this);
    dialog.setUserNameLabel(tr("Email:"));
    PrestashopEmailValidator emailValidator;
    PrestashopPasswordValidator passwordValidator;
    dialog.setUserNameValidator(&emailValidator);
    dialog.setPasswordValidator(&passwordValidator);
    dialog.setPasswordVisible(!email);
    dialog.setUserNameVisible(email);
    if (dialog.exec() == QDialog::Accepted)
        setEmailPassword(dialog.userName(), dialog.password());
    else
        on_psmStatus_updateInformationsRequested();
}

void PSManagerDialog::on_psmStatus_installationRequested()
{
    install(false);
}

void PSManagerDialog::on_psmStatus_apiInstallationRequested()
{
    m_ui->pbReinstallPlugin->click();
}

void PSManagerDialog::on_psmStatus_currentInstallationChanged(const QString &installationFolder)
{
    m_ui->piwInstaller->updatePrestashopInstallations(installationFolder, true, MapStringString());
    checkState();
}

void PSManagerDialog::on_psmStatus_error(const QString &error)
{
    appendLog(error);
}

void PSManagerDialog::on_psmStatus_finished(bool hasInstalledShops)
{
    m_ui->dbbButtons->button(QDialogButtonBox::Ok)->setEnabled(!hasInstalledShops);
    if (!hasInstalledShops)
        return;
    const int action = m_pendingAction;
    m_pendingAction = -1;
    if (action == 0)
        m_ui->pbReinstallPlugin->click();
    else if (action == 1)
        m_ui->pbEditShop->click();
}

void PSManagerDialog::on_piwInstaller_started()
{
    m_ui->wAdvanced->setEnabled(false);
    m_ui->dbbButtons->button(QDialogButtonBox::Abort)->setEnabled(true);
    m_ui->dbbButtons->button(QDialogButtonBox::Ok)->setEnabled(false);
}

void PSManagerDialog::on_piwInstaller_installationsChanged()
{
    qWarning("void PSManagerDialog::on_piwInstaller_installationsChanged()");
}

void PSManagerDialog::on_piwInstaller_finished(bool success)
{
    setFlags();
    m_ui->wAdvanced->setEnabled(true);
    m_ui->dbbButtons->button(QDialogButtonBox::Abort)->setEnabled(false);
    if (!m_ui->dbbButtons->button(QDialogButtonBox::Close)->isEnabled())
        reject();
    if (success)
        checkState();
}

void PSManagerDialog::on_psiDiscoverer_started()
{
    m_ui->dbbButtons->button(QDialogButtonBox::Ok)->setEnabled(false);
}

void PSManagerDialog::on_psiDiscoverer_apiUpgradeRequested()
{
    m_ui->pbReinstallPlugin->click();
}

void PSManagerDialog::on_psiDiscoverer_finished(bool shopImported)
{
    if (!shopImported)
        m_ui->dbbButtons->button(QDialogButtonBox::Ok)
            ->setEnabled(!m_ui->psmStatus->hasInstallations());
}

void PSManagerDialog::on_pbReinstallPresta_clicked()
{
    if (QMessageBox::question(this, QString(),
                              tr("Are you sure you want to force a reinstallation ?\nThis will "
                                 "lead to all your current shop being resetted."),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::No)
        install(true);
}

void PSManagerDialog::on_pbReinstallPlugin_clicked()
{
    setFlags(PSBaseBlockingThread::ModeUpdateApi | PSBaseBlockingThread::ModeForce);
    m_ui->dbbButtons->button(QDialogButtonBox::Ok)->click();
}

void PSManagerDialog::on_pbImportImages_clicked()
{
    if (!hasSynchronizer())
        return;
    const QString fileName = QFileDialog::getOpenFileName(
        this, tr("Choose the images CSV file to import"), QString(), tr("CSV Files (*.csv)"));
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::critical(this, QString(), tr("The file can't be opened, import canceled."),
                              QMessageBox::Ok);
        return;
    }
    const QString data = QString::fromUtf8(file.readAll());
    QUrl url(m_synchronizer->importImagesUrl());
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("data"),
                       QString::fromLatin1(QUrl::toPercentEncoding(data, QByteArray(), "+")));
    url.setQuery(query);
    PrestaShopImagesImportDialog dialog(this);
    dialog.startImport(url);
}

void PSManagerDialog::on_pbEditShop_clicked()
{
    WebProject *project = WebProject::openedProject();
    if (!project) {
        appendLog(noProjectText);
        return;
    }
    takeInstallerSettings();
    PrestaShopInstallSettings &shop = m_settings->prestaShopInstallSettings();
    const HyperLink oldLink = shop.shopLink;
    TlvxLinkDialog dialog(this, oldLink, shopLinkOptions, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    shop.shopLink = dialog.link();
    if (shop.shopLink.getUrl() != oldLink.getUrl() && project->hasPrestaShopInstall()) {
        project->setSiteFileModified(QStringLiteral("_.config.php"));
        if (!project->save())
            appendLog(tr("The site could not be saved."));
    }
    m_ui->piwInstaller->setConnexionSettings(*m_settings);
    saveSettings();
    on_psmStatus_updateInformationsRequested();
}

void PSManagerDialog::on_pbUninstall_clicked()
{
    if (QMessageBox::question(this, QString(), tr("Are you sure you want to uninstall the shop?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::No) {
        setFlags(PSBaseBlockingThread::ModeUninstall | PSBaseBlockingThread::ModeForce);
        m_ui->dbbButtons->button(QDialogButtonBox::Ok)->click();
    }
}

void PSManagerDialog::on_dbbButtons_clicked(QAbstractButton *button)
{
    switch (m_ui->dbbButtons->standardButton(button)) {
    case QDialogButtonBox::Abort:
        abortTask();
        break;
    case QDialogButtonBox::Close:
        close();
        break;
    case QDialogButtonBox::Ok:
        if (m_ui->piwInstaller->startInstaller(PSBaseBlockingThread::buildParameters(
                m_ui->piwInstaller->connexionSettings(), m_mode))) {
            m_ui->twPages->setCurrentWidget(m_ui->wState);
            m_ui->swPages->setCurrentWidget(m_ui->wInstaller);
        }
        break;
    default:
        break;
    }
}
