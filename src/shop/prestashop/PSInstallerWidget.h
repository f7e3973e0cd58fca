#pragma once

#include "project/CustomConnexionSettings.h"
#include "shop/prestashop/PSBaseBlockingThread.h"
#include "shop/prestashop/PSCountryToTimeZone.h"

#include <QList>
#include <QNetworkCookie>
#include <QWidget>

#include <functional>

namespace Ui {
class PSInstallerWidget;
}

class PSCountryModel;
class PSInstaller;
class PSLanguageModel;
class PSTimeZoneModel;
class WebProject;

// The installer page of the shop manager: edits the shop's installation settings, checks and
// summarises them, then runs an installation, an interface update or a removal on the web
// space, follows it and records the installations in the user's sites.
class PSInstallerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PSInstallerWidget(QWidget *parent = nullptr);
    ~PSInstallerWidget() override;

    void setConnexionSettings(const CustomConnexionSettings &settings);
    // The settings with the form's shop entries.
    CustomConnexionSettings connexionSettings();
    void showWelcome();
    QString defaultLanguageCode() const;
    // Warns about the first missing or invalid entry and gives its field the focus.
    bool validateSettings(const MapStringString &settings);
    QString settingsSummary(const CustomConnexionSettings &settings) const;

    // An installation goes on only after a passed connection test; true when the job started.
    // The second flag is the caller's own.
    bool startInstaller(const MapStringString &settings, bool updateOrRemoval = false);
    bool isRunning() const;
    void abort();
    // Records the current installation and the tokens (an empty token removes its
    // installation) in the open site and in the web space's other sites.
    void updatePrestashopInstallations(const QString &installation, bool updateSynchronizer,
                                       const MapStringString &tokens);

    PSInstaller *installer() const { return m_installer; }

    // The connection test of the settings, modal, with its Continue button (result 2) and the
    // database check; set by the program, whose publishing area owns the dialog.
    using ConnectionTest = std::function<int(QWidget *parent, CustomConnexionSettings *settings)>;
    static void setConnectionTest(const ConnectionTest &test);

signals:
    void started();
    void appendLog(const QString &text);
    void installationsChanged();
    void saveSettingsRequested();
    void finished(bool success);

private slots:
    void on_cbPrestaLanguage_currentIndexChanged(int index);
    void on_cbPrestaShopCountry_currentIndexChanged(int index);
    void on_lMessage_linkActivated(const QString &link);
    void on_wvInstaller_loadStarted();
    void on_wvInstaller_pageLoaded(bool ok);
    void toggleMySQLPrefixReadOnly();

    void installer_started();
    void installer_message(const QString &message);
    void installer_error(const QString &error);
    void installer_tasksStarted();
    void installer_tasksProgress(int current, int total);
    void installer_taskProgress(const QString &uri, qint64 transferred, qint64 contentlength);
    void installer_tasksFinished();
    void installer_requestUserForResume(bool *resume);
    void installer_requestWebInstaller(const QString &url, const QList<QNetworkCookie> &cookies);
    void installer_requestAddInstallation(const QString &installation, const QString &token,
                                          bool updateSynchronizer);
    void installer_requestRemoveInstallation(const QString &installation, bool updateSynchronizer);
    void installer_finished(bool success);

private:
    void connectInstaller();
    // The result of the connection test; 0 without one.
    int testConnection();
    void showShopIcon();
    void answerWebInstaller(bool ok);
    // False, with the reason, when the project could not be saved.
    static bool recordInstallations(WebProject *project, const QString &current,
                                    const MapStringString &tokens, QString *errorText);
    void updateOtherSites(const QString &current, const MapStringString &tokens);
    // A stopped installation can go on, or what it left can be removed, from links in the
    // message.
    void offerStoppedInstallation();
    void continueStoppedInstallation(bool resume);

    Ui::PSInstallerWidget *m_ui;
    PSLanguageModel *m_languageModel;
    PSCountryModel *m_countryModel;
    PSTimeZoneModel *m_timeZoneModel;
    PSCountryToTimeZone m_countryToTimeZone;
    CustomConnexionSettings m_settings;
    PSInstaller *m_installer;
    bool m_awaitingWebInstaller = false;
    // The job's installation could not be recorded: it ends as a failure.
    bool m_recordingFailed = false;
};
