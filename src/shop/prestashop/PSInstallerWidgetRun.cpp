// The running side of the installer page: starting a job, following it, the web installer
// hand-off and recording the installations.
#include "shop/prestashop/PSInstallerWidget.h"

#include "ui_PSInstallerWidget.h"

#include "project/ApplicationSettings.h"
#include "project/Identity.h"
#include "project/UserSettings.h"
#include "project/WebProject.h"
#include "project/WebSpace.h"
#include "project/WebSpaceSite.h"
#include "shop/prestashop/PSInstaller.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QStyle>

namespace {

// The connection test's button that lets the job go on.
constexpr int continueResult = 2;
constexpr qint64 largestIntProgress = 2147483647;

PSInstallerWidget::ConnectionTest &connectionTest()
{
    static PSInstallerWidget::ConnectionTest test;
    return test;
}

} // namespace

void PSInstallerWidget::connectInstaller()
{
    PSInstaller *job = m_installer;
    connect(job, &PSBaseBlockingThread::started, this, &PSInstallerWidget::installer_started);
    connect(job, &PSBaseBlockingThread::message, this, &PSInstallerWidget::installer_message);
    connect(job, &PSBaseBlockingThread::error, this, &PSInstallerWidget::installer_error);
    connect(job, &PSBaseBlockingThread::tasksStarted, this,
            &PSInstallerWidget::installer_tasksStarted);
    connect(job, &PSBaseBlockingThread::tasksProgress, this,
            &PSInstallerWidget::installer_tasksProgress);
    connect(job, &PSBaseBlockingThread::taskProgress, this,
            &PSInstallerWidget::installer_taskProgress);
    connect(job, &PSBaseBlockingThread::tasksFinished, this,
            &PSInstallerWidget::installer_tasksFinished);
    // The worker reads the answer right after asking.
    connect(job, &PSBaseBlockingThread::requestUserForResume, this,
            &PSInstallerWidget::installer_requestUserForResume, Qt::BlockingQueuedConnection);
    connect(job, &PSInstaller::requestWebInstaller, this,
            &PSInstallerWidget::installer_requestWebInstaller);
    connect(job, &PSInstaller::requestAddInstallation, this,
            &PSInstallerWidget::installer_requestAddInstallation);
    connect(job, &PSInstaller::requestRemoveInstallation, this,
            &PSInstallerWidget::installer_requestRemoveInstallation);
    connect(job, &PSBaseBlockingThread::finished, this, &PSInstallerWidget::installer_finished);
}

void PSInstallerWidget::setConnectionTest(const ConnectionTest &test)
{
    connectionTest() = test;
}

bool PSInstallerWidget::startInstaller(const MapStringString &settings, bool updateOrRemoval)
{
    Q_UNUSED(updateOrRemoval)
    if (!validateSettings(settings))
        return false;
    const int mode = settings.value(QStringLiteral("_Mode")).toInt();
    if (mode & PSBaseBlockingThread::ModeInstall) {
        // Without a connection test nothing is installed.
        if (testConnection() != continueResult) {
            emit appendLog(QStringLiteral("Connection test not continued"));
            return false;
        }
    }
    m_recordingFailed = false;
    m_awaitingWebInstaller = false;
    return m_installer->execute(settings);
}

int PSInstallerWidget::testConnection()
{
    if (!connectionTest())
        return 0;
    CustomConnexionSettings tested = connexionSettings();
    return connectionTest()(this, &tested);
}

bool PSInstallerWidget::isRunning() const
{
    return m_installer->isRunning();
}

void PSInstallerWidget::abort()
{
    m_ui->wvInstaller->stop();
    m_installer->abort();
    // A wait for the web installer ends with the abort.
    answerWebInstaller(false);
}

void PSInstallerWidget::answerWebInstaller(bool ok)
{
    m_awaitingWebInstaller = false;
    m_installer->setWebInstallerResult(ok);
}

void PSInstallerWidget::installer_started()
{
    m_ui->swPages->setCurrentWidget(m_ui->wEmpty);
    emit started();
    emit appendLog(QStringLiteral("*** Installer started"));
}

void PSInstallerWidget::installer_message(const QString &message)
{
    showShopIcon();
    m_ui->lMessage->setText(message);
    emit appendLog(QStringLiteral("Message received: ") + message);
}

void PSInstallerWidget::installer_error(const QString &error)
{
    const QIcon icon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
    // The next-to-last size; a style that offers a single size gives that one.
    const QSize size = sizes.size() >= 2 ? sizes.at(sizes.size() - 2)
                                         : (sizes.isEmpty() ? QSize() : sizes.last());
    m_ui->lIcon->setPixmap(icon.pixmap(size));
    m_ui->lMessage->setText(error);
    emit appendLog(QStringLiteral("Error received: ") + error);
}

void PSInstallerWidget::installer_tasksStarted()
{
    m_ui->swPages->setCurrentWidget(m_ui->wProgress);
    emit appendLog(QStringLiteral("Tasks started"));
}

void PSInstallerWidget::installer_tasksProgress(int current, int total)
{
    m_ui->pbTasks->setRange(0, total);
    m_ui->pbTasks->setValue(current);
    m_ui->lTasks->setText(m_ui->pbTasks->text());
    emit appendLog(QStringLiteral("Tasks progress: %1").arg(m_ui->pbTasks->text()));
}

void PSInstallerWidget::installer_taskProgress(const QString &uri, qint64 transferred,
                                               qint64 contentlength)
{
    if (contentlength >= largestIntProgress) {
        transferred /= 1024;
        contentlength /= 1024;
    }
    m_ui->pbTask->setRange(0, int(contentlength));
    m_ui->pbTask->setValue(int(transferred));
    m_ui->pbTask->setFormat(tr("Transferring %1 - %p%").arg(QFileInfo(uri).fileName()));
    m_ui->lTask->setText(m_ui->pbTask->text());
    emit appendLog(QStringLiteral("Task progress: %1").arg(m_ui->pbTask->text()));
}

void PSInstallerWidget::installer_tasksFinished()
{
    m_ui->swPages->setCurrentWidget(m_ui->wEmpty);
    emit appendLog(QStringLiteral("Tasks finished"));
}

void PSInstallerWidget::installer_requestUserForResume(bool *resume)
{
    *resume = QMessageBox::question(this, QString(),
                                    tr("A previous upload was started but not finished, do you "
                                       "want to resume the upload ?"),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
              == QMessageBox::Yes;
    emit appendLog(QStringLiteral("Request user resume"));
}

void PSInstallerWidget::installer_requestWebInstaller(const QString &url,
                                                      const QList<QNetworkCookie> &cookies)
{
    m_ui->swPages->setCurrentWidget(m_ui->wInstaller);
    m_awaitingWebInstaller = true;
    m_ui->wvInstaller->showPage(QUrl(url), cookies);
    emit appendLog(QStringLiteral("Request web installer"));
}

void PSInstallerWidget::on_wvInstaller_loadStarted()
{
    emit appendLog(QStringLiteral("Web installer started"));
}

void PSInstallerWidget::on_wvInstaller_pageLoaded(bool ok)
{
    emit appendLog(QStringLiteral("Web installer finished:%1").arg(ok ? 1 : 0));
    if (!m_awaitingWebInstaller)
        return;
    PSInstallerWebView *view = m_ui->wvInstaller;
    // Both checks answer asynchronously; the job hears the verdict after the second.
    view->pageHasError([this, view, ok](bool hasError) {
        view->pageIsHomePage([this, ok, hasError](bool isHomePage) {
            if (!m_awaitingWebInstaller)
                return;
            if (ok && !hasError && !isHomePage) {
                m_ui->swPages->setCurrentWidget(m_ui->wEmpty);
                answerWebInstaller(true);
                return;
            }
            answerWebInstaller(false);
            installer_error(tr("The installation can't start, it may be a problem with the php "
                               "session on your server."));
        });
    });
}

void PSInstallerWidget::installer_requestAddInstallation(const QString &installation,
                                                         const QString &token,
                                                         bool updateSynchronizer)
{
    updatePrestashopInstallations(installation, updateSynchronizer, {{installation, token}});
}

void PSInstallerWidget::installer_requestRemoveInstallation(const QString &installation,
                                                            bool updateSynchronizer)
{
    updatePrestashopInstallations(QString(), updateSynchronizer, {{installation, QString()}});
}

void PSInstallerWidget::installer_finished(bool success)
{
    // The job announces its end just before its thread returns: waiting for that return lets a
    // click on the message's links start the next job at once.
    m_installer->wait();
    // A job whose installation could not be recorded has failed.
    success = success && !m_recordingFailed;
    m_awaitingWebInstaller = false;
    emit finished(success);
    emit appendLog(QStringLiteral("*** Installer finished: %1").arg(success ? 1 : 0));
    const MapStringString settings = m_installer->settings();
    const bool rollback = settings.value(QStringLiteral("rollback")).toInt() == 1;
    const bool installing = settings.value(QStringLiteral("is_installing")).toInt() == 1;
    if (!success && (installing || rollback)
        && QFileInfo::exists(PSInstaller::journalFilePath(settings)))
        offerStoppedInstallation();
    if (success && !rollback && settings.value(QStringLiteral("is_uninstalling")).toInt() == 1) {
        QMessageBox::information(
            window(), QString(),
            QCoreApplication::translate("PSInstaller", "The shop '%1' was uninstalled correctly.")
                .arg(settings.value(QStringLiteral("current_install")).toHtmlEscaped()),
            QMessageBox::Ok);
    }
}

void PSInstallerWidget::offerStoppedInstallation()
{
    m_ui->lMessage->setText(m_ui->lMessage->text() + QStringLiteral("<br />")
                            + tr("The installation stopped half-way: <a href=\"resume\">resume "
                                 "it</a> or <a href=\"remove\">remove what it left</a>."));
}

void PSInstallerWidget::continueStoppedInstallation(bool resume)
{
    const MapStringString settings = m_installer->settings();
    InstallJournal journal;
    if (isRunning() || !journal.load(PSInstaller::journalFilePath(settings)))
        return;
    emit appendLog(resume ? QStringLiteral("Resume the stopped installation")
                          : QStringLiteral("Remove the stopped installation"));
    startInstaller(resume ? PSInstaller::resumeParameters(settings, journal)
                          : PSInstaller::removalParameters(settings, journal));
}

bool PSInstallerWidget::recordInstallations(WebProject *project, const QString &current,
                                            const MapStringString &tokens, QString *errorText)
{
    project->setPrestaShopCurrentInstall(current);
    project->setSiteFileModified(QStringLiteral("_.config.php"));
    for (auto it = tokens.constBegin(); it != tokens.constEnd(); ++it)
        project->setPrestaShopSecurityToken(it.key(), it.value());
    QString reported;
    const QMetaObject::Connection connection
        = connect(project, &WebProject::sig_error_occured,
                  [&reported](const QString &text) { reported = text; });
    const bool saved = project->save();
    disconnect(connection);
    if (!saved && errorText)
        *errorText = reported.isEmpty() ? project->lastError() : reported;
    return saved;
}

void PSInstallerWidget::updateOtherSites(const QString &current, const MapStringString &tokens)
{
    const Identity &identity = Identity::instance();
    const WebSpace webSpace = identity.webSpace();
    const UserSettings *user = ApplicationSettings::instance()->userSettings(identity.userName());
    if (!user)
        return;
    for (int index = 0; index < 10; ++index) {
        WebSpaceSite site;
        if (index == user->recentWebsiteIndex() || !webSpace.site(index, site))
            continue;
        const QString folder
            = QStringLiteral("%1web_sites/%2").arg(user->folderPath(), site.localFolder());
        if (QFileInfo(folder).isDir()) {
            WebProject other;
            if (other.open(folder, false)) {
                recordInstallations(&other, current, tokens, nullptr);
                other.close(0);
            }
        }
        QCoreApplication::processEvents();
    }
}

void PSInstallerWidget::updatePrestashopInstallations(const QString &installation,
                                                      bool updateSynchronizer,
                                                      const MapStringString &tokens)
{
    WebProject *project = WebProject::openedProject();
    if (!project) {
        emit appendLog(QStringLiteral("No project to update installations"));
        return;
    }
    QString current = installation;
    if (current.isEmpty()) {
        const QMap<QString, QString> recorded = project->prestaShopSecurityTokens();
        for (auto it = recorded.constBegin(); it != recorded.constEnd(); ++it) {
            if (!tokens.contains(it.key()) || !tokens.value(it.key()).isEmpty()) {
                current = it.key();
                break;
            }
        }
    }
    QString errorText;
    if (!recordInstallations(project, current, tokens, &errorText)) {
        m_recordingFailed = true;
        installer_error(tr("The shop was installed but the site could not be saved: %1")
                            .arg(errorText.toHtmlEscaped()));
    }
    if (m_settings.enabledMultisite())
        updateOtherSites(current, tokens);
    if (updateSynchronizer) {
        PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
        if (!synchronizer)
            emit appendLog(QStringLiteral("ERROR: No synchronizer to update (%1)")
                               .arg(QLatin1String(Q_FUNC_INFO)));
        else
            synchronizer->setBaseUrl(PrestaShopSynchronizer::shopUrl());
    }
    emit saveSettingsRequested();
    emit installationsChanged();
}
