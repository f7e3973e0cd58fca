#pragma once

#include "publishing/settings/PublicationSettingsPage.h"

#include <QPixmap>

class QLineEdit;

namespace Ui {
class PublicationSettingsGeneral;
}

// The connection page: protocol, server, port, passive mode, login, password, remote folder and
// public address, shown as the web space's host allows; the entry to local publication, the
// remote folder search and the connection test. Logins and addresses are checked by the rules
// of the catalogue host.
class PublicationSettingsGeneral : public PublicationSettingsPage
{
    Q_OBJECT

public:
    explicit PublicationSettingsGeneral(QWidget *parent = nullptr);
    ~PublicationSettingsGeneral() override;

    bool load(const CustomConnexionSettings *settings) override;
    bool save(CustomConnexionSettings *settings, bool silent) override;
    QMap<QString, QVariant> values(bool silent) override;

    void setOwnerDialog(UIWebSiteProperties *dialog) { m_ownerDialog = dialog; }
    bool isManualPageCurrent() const;
    bool isLocalPublication() const { return m_typePublication == 1; }

    // The protocol number of the current item; 0 without one.
    int currentProtocol() const;
    // The port typed, or the protocol's default when the field holds none from 1 to 65535.
    int port() const;
    // The remote folder with a leading and a trailing "/", or empty for the root.
    QString remoteFolder() const;
    // The server in lower case without "ftp://" nor "/"; empty when refused.
    QString validatedHost(bool silent);
    // The login, empty when the host's rules refuse it.
    QString validatedLogin(bool silent);
    // Whether the field holds an "http://" or "https://" address.
    bool checkInternetAddress(QLineEdit *field, bool silent);

public slots:
    virtual void retranslateUi();

protected slots:
    void on_cbGeneralManualProtocol_activated(int index);
    void on_pbAdvanced_clicked();
    void searchRemoteFolder();
    void testConnection();

private slots:
    // Shows or hides the password typed.
    void showPass();
    // Puts a support summary of the connection on the clipboard, passwords masked.
    void infoToClipboard();

protected:
    void changeEvent(QEvent *event) override;
    void revealField(QWidget *field) override;

private:
    void addProtocols();
    // A local publication sends nothing to a server: the server's fields are shown disabled.
    void showPublicationKind();
    void setImposedUrlRules(const HostConfigItem &item);
    // Shows message over the dialog unless silent.
    void inform(const QString &message, bool silent);
    // Asks whether to trust the identity a server presented; on Yes pins it in target.
    bool trustServerIdentity(const QString &presented, CustomConnexionSettings *target);

    Ui::PublicationSettingsGeneral *m_form;
    int m_typePublication = 0;
    QString m_localPath;
    QString m_urlPrefix;
    QString m_urlSuffix;
    QPixmap m_defaultLogo;
    QString m_defaultInformations;
    QString m_defaultSmallInformations;
    UIWebSiteProperties *m_ownerDialog = nullptr;
    bool m_shortcutsMade = false;
};
