/*
 * Edits how and where the site is published: protocol, server, login, remote folder and public
 * address. load fills the widgets and shows those that fit the host, a catalogue host being
 * restricted by its own rules and a custom one left free. save runs the validated... helpers and
 * writes the result, with the server checks skipped for a local publication. The folder search and
 * the connection test validate first, then repeat as long as the user accepts a newly presented
 * server identity. The publication kind, the local path and the two address parts live in members,
 * not in widgets.
 */
#include "publishing/settings/PublicationSettingsGeneral.h"

#include "project/CustomConnexionSettings.h"
#include "publishing/Publisher.h"
#include "publishing/UIChooseVFSFolder.h"
#include "publishing/checkup/ConnectionTestDialog.h"
#include "publishing/settings/SettingsPictures.h"
#include "publishing/settings/UIWebSiteAdvancedProperties.h"
#include "publishing/settings/UIWebSiteProperties.h"
#include "ui_PublicationSettingsGeneral.h"
#include "vfs/AsyncVFS.h"
#include "vfs/VirtualFileSystem.h"
#include "widgets/StylizedMessageBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QIntValidator>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QShortcut>

namespace {

// Stands in a host's address pattern where the user's own path goes; setImposedUrlRules splits the
// pattern around it.
const char *const generalUrlMarker = "($custom_path)";

// The mail domain of the provider whose connection login must not be typed as a login.
const char *const freeMailDomain = "free.fr";

QString valueText(const QMap<QString, QVariant> &map, const char *key)
{
    return map.value(QLatin1String(key)).toString();
}

// A password as the support summary shows it: never in clear.
QString maskedPassword(const QString &password)
{
    // Eight stars whatever the length, so the length is not given away, while an empty password
    // stays empty and shows that none was typed.
    return password.isEmpty() ? QString() : QStringLiteral("********");
}

// The ";"-separated parts of a host's list of forbidden endings or address texts. An empty part
// (a list ending with ";") is left out: every text contains it, so it would refuse them all.
QStringList forbiddenParts(const QString &list)
{
    return list.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

} // namespace

PublicationSettingsGeneral::PublicationSettingsGeneral(QWidget *parent)
    : PublicationSettingsPage(parent)
    , m_form(new Ui::PublicationSettingsGeneral)
{
    initSettingsPictures();
    m_form->setupUi(this);
    addProtocols();
    connect(m_form->pbGeneralManualSearchRemoteFolder, &QPushButton::clicked, this,
            &PublicationSettingsGeneral::searchRemoteFolder);
    connect(m_form->pbGeneralManualConnectionTest, &QPushButton::clicked, this,
            &PublicationSettingsGeneral::testConnection);
    // A change of address or login asks for the public address to be refreshed, also when load
    // sets the texts.
    connect(m_form->leGeneralManualImposedUrl, &QLineEdit::textChanged, this,
            &PublicationSettingsPage::updatePublicUrlRequested);
    connect(m_form->leGeneralManualLogin, &QLineEdit::textChanged, this,
            &PublicationSettingsPage::updatePublicUrlRequested);
    // The logo and texts set in the form are remembered here, so that load can put them back each
    // time.
    m_defaultLogo = m_form->lGeneralLogo->pixmap();
    m_defaultInformations = m_form->lGeneralInformations->text();
    m_defaultSmallInformations = m_form->lGeneralSmallInformations->text();
}

PublicationSettingsGeneral::~PublicationSettingsGeneral()
{
    delete m_form;
}

// The item data is the protocol number that load searches for and currentProtocol returns. The
// order matters too: retranslateUi renames items 1 and 2 by position.
void PublicationSettingsGeneral::addProtocols()
{
    QComboBox *box = m_form->cbGeneralManualProtocol;
    box->addItem(QIcon(), QStringLiteral("FTP"), int(VFSSettings::ProtocolFTP));
    box->addItem(QIcon(), tr("FTPS Explicit (TLS) (experimental)"),
                 int(VFSSettings::ProtocolFTPExplicitTLS));
    box->addItem(QIcon(), tr("FTPS Implicit (TLS) (experimental)"),
                 int(VFSSettings::ProtocolFTPImplicitTLS));
    box->addItem(QIcon(), QStringLiteral("SFTP"), int(VFSSettings::ProtocolSFTP));
}

bool PublicationSettingsGeneral::isManualPageCurrent() const
{
    return m_form->swGeneral->currentWidget() == m_form->wGeneralManual;
}

bool PublicationSettingsGeneral::load(const CustomConnexionSettings *settings)
{
    // These two are held in members between load and save; on_pbAdvanced_clicked is what changes
    // them.
    m_typePublication = settings->typePublication();
    m_localPath = settings->localPath();
    m_form->lGeneralLogo->setPixmap(m_defaultLogo);
    m_form->lGeneralInformations->setText(m_defaultInformations);
    m_form->lGeneralSmallInformations->setText(m_defaultSmallInformations);

    const FtpSettings &ftp = settings->ftpSettings();
    m_form->cbGeneralManualProtocol->setCurrentIndex(
        m_form->cbGeneralManualProtocol->findData(ftp.vfsProtocol));
    m_form->leGeneralManualHost->setText(ftp.host);
    if (!m_form->leGeneralManualHostPort->validator())
        m_form->leGeneralManualHostPort->setValidator(
            new QIntValidator(1, 65535, m_form->leGeneralManualHostPort));
    m_form->leGeneralManualHostPort->setText(QString::number(ftp.port));
    m_form->cbGeneralManualHostPassive->setChecked(ftp.passiveMode);
    m_form->leGeneralManualLogin->setText(ftp.login);
    m_form->leGeneralManualPassword->setText(ftp.password.value());
    m_form->leGeneralManualRemoteFolder->setText(ftp.path);

    // load can run again on the same page. A second pair of shortcuts with the same keys would
    // make the keys ambiguous, and Qt then emits activatedAmbiguously instead of activated.
    if (!m_shortcutsMade) {
        m_shortcutsMade = true;
        auto *pass
            = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::META | Qt::Key_P),
                            this, nullptr, nullptr, Qt::WindowShortcut);
        connect(pass, &QShortcut::activated, this, &PublicationSettingsGeneral::showPass);
        auto *summary
            = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::META | Qt::Key_C),
                            this, nullptr, nullptr, Qt::WindowShortcut);
        connect(summary, &QShortcut::activated, this, &PublicationSettingsGeneral::infoToClipboard);
    }

    const HostConfigItem item = hostConfigItem();
    if (settings->isHostFromCatalogue()) {
        const bool customPath = item.usesCustomPath();
        if (customPath) {
            // The prefix and suffix have to be set before the text: setText emits textChanged,
            // which asks for the public address to be refreshed.
            setImposedUrlRules(item);
            m_form->leGeneralManualImposedUrl->setText(settings->internetAdress());
        }
        m_form->lGeneralManualImposedUrl->setVisible(customPath);
        m_form->leGeneralManualImposedUrl->setVisible(customPath);
    } else if (settings->isCustomHost()) {
        // A pattern left from a catalogue host must not restrict the full address typed for a
        // custom one.
        m_form->leGeneralManualImposedUrl->setValidator(nullptr);
        const QString address = settings->internetAdress();
        m_form->leGeneralManualImposedUrl->setText(address.isEmpty() ? QStringLiteral("http://")
                                                                     : address);
        m_form->lGeneralManualImposedUrl->setVisible(true);
        m_form->leGeneralManualImposedUrl->setVisible(true);
    }

    const bool password = settings->isHostFromCatalogue() ? item.isEnabledEnterPassword() : true;
    m_form->lGeneralManualPassword->setVisible(password);
    m_form->leGeneralManualPassword->setVisible(password);
    const bool custom = settings->isCustomHost();
    // These fields show for a custom host only. Hidden ones keep what load put there, and save
    // still reads the port, the passive mode and the folder from them.
    for (QWidget *widget : {static_cast<QWidget *>(m_form->lGeneralManualHost),
                            static_cast<QWidget *>(m_form->leGeneralManualHost),
                            static_cast<QWidget *>(m_form->label_ftp_port),
                            static_cast<QWidget *>(m_form->leGeneralManualHostPort),
                            static_cast<QWidget *>(m_form->cbGeneralManualHostPassive),
                            static_cast<QWidget *>(m_form->lGeneralManualImposedUrlInformations),
                            static_cast<QWidget *>(m_form->lGeneralManualRemoteFolder),
                            static_cast<QWidget *>(m_form->leGeneralManualRemoteFolder),
                            static_cast<QWidget *>(m_form->pbGeneralManualSearchRemoteFolder)})
        widget->setVisible(custom);
    showPublicationKind();
    return true;
}

// Sets what limits the address field and splits the host's address pattern for values(). A
// validation pattern that does not compile removes the validator instead of blocking all input.
void PublicationSettingsGeneral::setImposedUrlRules(const HostConfigItem &item)
{
    const QRegularExpression expression(item.customPathValidation());
    if (expression.isValid()) {
        m_form->leGeneralManualImposedUrl->setValidator(
            new QRegularExpressionValidator(expression, m_form->leGeneralManualImposedUrl));
    } else {
        qWarning("custom path pattern of host %s does not compile: no check",
                 qPrintable(item.code()));
        m_form->leGeneralManualImposedUrl->setValidator(nullptr);
    }
    const QString marker = QLatin1String(generalUrlMarker);
    const QString &url = item.urlRootInternetAdress();
    const int at = url.indexOf(marker);
    // With "pages/($custom_path)/home" the marker is at 6: the prefix is "pages/" and the suffix
    // "/home". A missing marker gives -1 and one at the very start gives 0; both leave the two
    // parts empty.
    if (at > 0) {
        m_urlPrefix = url.left(at);
        m_urlSuffix = url.mid(at + marker.size());
    } else {
        m_urlPrefix.clear();
        m_urlSuffix.clear();
    }
}

// ---------------------------------------------------------------------------------------------
// Validation and saving

int PublicationSettingsGeneral::currentProtocol() const
{
    const QVariant data = m_form->cbGeneralManualProtocol->currentData();
    return data.isValid() ? data.toInt() : 0;
}

int PublicationSettingsGeneral::port() const
{
    // The field lets a number above the range be typed on the way to a valid one: it is no port.
    const int typed = m_form->leGeneralManualHostPort->text().toInt();
    // An empty field reads as 0 and so means the protocol's default port, as does 70000; 2121 is
    // kept.
    return typed < 1 || typed > 65535 ? VirtualFileSystem::defaultPort(currentProtocol()) : typed;
}

// "www" becomes "/www/". An empty field and "/" both end up as "/" and are returned as an empty
// text, so a result that is not empty starts and ends with a slash.
QString PublicationSettingsGeneral::remoteFolder() const
{
    QString folder = m_form->leGeneralManualRemoteFolder->text().trimmed();
    if (!folder.startsWith(QLatin1Char('/')))
        folder.prepend(QLatin1Char('/'));
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder == QLatin1String("/") ? QString() : folder;
}

// An empty result means refused, and save takes it so. For a local publication the field is not
// checked and may well be empty.
QString PublicationSettingsGeneral::validatedHost(bool silent)
{
    if (m_typePublication != 1 && !checkField(m_form->leGeneralManualHost, silent))
        return QString();
    QString host = m_form->leGeneralManualHost->text().trimmed().toLower();
    // The server is asked for by name: a scheme typed in front of it goes whole ("sftp://"
    // leaves no "s" behind), and so does any "/".
    static const QRegularExpression scheme(QStringLiteral("^[a-z][a-z0-9+.-]*://"));
    host.remove(scheme);
    host.remove(QLatin1Char('/'));
    return host;
}

void PublicationSettingsGeneral::inform(const QString &message, bool silent)
{
    if (!silent)
        StylizedMessageBox::information(window(), window()->windowTitle(), message, QString(),
                                        QString(), QDialogButtonBox::Ok,
                                        QDialogButtonBox::NoButton);
}

// Returns the trimmed login with its case kept, or an empty text when a rule refuses it. A custom
// host has no rule beyond checkField; a catalogue host brings its own, which are tried one after
// another up to the first failure.
QString PublicationSettingsGeneral::validatedLogin(bool silent)
{
    const CustomConnexionSettings *current = settings();
    if (!current || !current->hasHostCode())
        return QString();
    if (m_typePublication != 1 && !checkField(m_form->leGeneralManualLogin, silent))
        return QString();
    const QString login = m_form->leGeneralManualLogin->text().trimmed();
    if (current->isCustomHost())
        return login;

    const HostConfigItem item = hostConfigItem();
    const QString notValid = item.sampleIdentifier().isEmpty()
                                 ? tr("login is not valid")
                                 : tr("login is not valid sample=%1").arg(item.sampleIdentifier());
    const QString lower = login.toLower();
    if (!item.identifierValidation().isEmpty()) {
        // The pattern is anchored so that it has to match the whole login: "[0-9]+" accepts "12"
        // and refuses "12a".
        const QRegularExpression rule(
            QRegularExpression::anchoredPattern(item.identifierValidation()));
        if (!rule.isValid()) {
            // A pattern that does not compile only costs a warning: the login goes on to the next
            // rules rather than being refused.
            qWarning("login pattern of host %s does not compile: no check",
                     qPrintable(item.code()));
        } else if (!rule.match(login).hasMatch()) {
            inform(notValid, silent);
            return QString();
        }
    }
    if (!item.forbiddenLoginSuffixe().isEmpty()) {
        // The endings are compared with the lower-case login: "me.TMP" is refused by the list
        // ".tmp;.bak".
        for (const QString &suffix : forbiddenParts(item.forbiddenLoginSuffixe())) {
            if (lower.endsWith(suffix)) {
                inform(tr("login is not valid, can't be terminated by %1").arg(suffix), silent);
                return QString();
            }
        }
    }
    // Two hosts are picked by their code because their users also have a connection login, which
    // is not the one wanted here. It is recognised by its beginning in this test and by its ending
    // in the next, and the message says what to type instead.
    if (item.code() == QLatin1String("wanadoo") && lower.startsWith(QLatin1String("fti/"))) {
        inform(tr("Ceci est votre identifiant de connexion Wanadoo, vous devez entrer votre "
                  "adresse email Wanadoo principale"),
               silent);
        return QString();
    }
    if (item.code() == QLatin1String("free_adsl")
        && lower.endsWith(QLatin1Char('@') + QLatin1String(freeMailDomain))) {
        inform(tr("Ceci est votre identifiant de connexion FREE, vous devez entrer le debut de "
                  "votre adresse email FREE principale"),
               silent);
        return QString();
    }
    if (item.isArrobaForbiddenInFtpLogin() && login.contains(QLatin1Char('@'))) {
        inform(tr("arroba is forbidden in login"), silent);
        return QString();
    }
    return login;
}

// Looks only at the scheme in front; what follows it is not examined. The field is revealed in
// silent mode too, but the message and the focus are left out.
bool PublicationSettingsGeneral::checkInternetAddress(QLineEdit *field, bool silent)
{
    if (!field)
        return false;
    const QString text = field->text().simplified();
    if (text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("https://")))
        return true;
    revealField(field);
    if (!silent) {
        inform(QCoreApplication::translate("QDialog", "validation:Internet Address not valide"),
               silent);
        field->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

// Fills target step by step, so after a refusal it may already hold the new port, protocol,
// password and folder. A caller has to look at the result before using target.
bool PublicationSettingsGeneral::save(CustomConnexionSettings *target, bool silent)
{
    FtpSettings &ftp = target->ftpSettings();
    ftp.port = port();
    ftp.vfsProtocol = currentProtocol();
    ftp.passiveMode = m_form->cbGeneralManualHostPassive->isChecked();
    // The login rules come from settings(), not from target, so both have to name the same host.
    ftp.login = validatedLogin(silent);
    ftp.password.setValue(m_form->leGeneralManualPassword->text().trimmed());
    ftp.path = remoteFolder();
    // An empty login stands for a refused one and stops the save, unless the publication is local.
    if (m_typePublication != 1 && ftp.login.isEmpty())
        return false;

    const bool custom = target->isCustomHost();
    // Only a custom host has its server name taken from the field; for another host ftp.host stays
    // as target had it.
    if (custom) {
        const QString host = validatedHost(silent);
        if (m_typePublication != 1) {
            if (host.isEmpty())
                return false;
        }
        ftp.host = host;
    }
    // The public address is written for kind 0 only; a local publication leaves the stored one
    // alone.
    if (m_typePublication == 0) {
        QLineEdit *field = m_form->leGeneralManualImposedUrl;
        QString text = field->text().trimmed();
        const HostConfigItem item = hostConfigItem();
        if (target->isHostFromCatalogue() && item.usesCustomPath()) {
            if (!checkField(field, silent))
                return false;
            const QString forbidden = item.forbiddenAdressPattern();
            if (!forbidden.isEmpty()) {
                const QString lower = text.toLower();
                // A forbidden part counts anywhere in the address, not just at the end as for
                // logins: "ab" refuses "cabin".
                for (const QString &part : forbiddenParts(forbidden)) {
                    if (lower.contains(part)) {
                        inform(tr("adress is not valid, can't contains %1").arg(part), silent);
                        if (!silent)
                            field->setFocus(Qt::OtherFocusReason);
                        return false;
                    }
                }
            }
        } else if (custom) {
            if (!checkField(field, silent) || !checkInternetAddress(field, silent))
                return false;
            if (text.size() > 7 && text.endsWith(QLatin1Char('/')))
                text.chop(1);
        }
        target->setInternetAdress(text);
    }
    target->setTypePublication(m_typePublication);
    target->setLocalPath(m_localPath);
    return true;
}

QMap<QString, QVariant> PublicationSettingsGeneral::values(bool silent)
{
    const CustomConnexionSettings copy = savedCopy(silent);
    const FtpSettings &ftp = copy.ftpSettings();
    return {{QStringLiteral("protocol"), ftp.vfsProtocol},
            {QStringLiteral("protocol_host"), ftp.host},
            {QStringLiteral("protocol_port"), ftp.port},
            {QStringLiteral("protocol_passive"), ftp.passiveMode},
            {QStringLiteral("protocol_login"), ftp.login},
            {QStringLiteral("protocol_password"), ftp.password.value()},
            {QStringLiteral("protocol_folder"), ftp.path},
            {QStringLiteral("url"), copy.internetAdress()},
            {QStringLiteral("url_prefix"), m_urlPrefix},
            {QStringLiteral("url_suffix"), m_urlSuffix},
            {QStringLiteral("local_path"), m_localPath},
            {QStringLiteral("type_publication"), m_typePublication}};
}

// Climbs from the field until the parent is a stacked widget, so that widget ends up as the page
// holding the field. That page is brought forward only if the stack is swGeneral; a field outside
// any stack changes nothing.
void PublicationSettingsGeneral::revealField(QWidget *field)
{
    QWidget *widget = field->parentWidget();
    while (widget && widget->parentWidget()
           && !qobject_cast<QStackedWidget *>(widget->parentWidget()))
        widget = widget->parentWidget();
    if (widget && widget->parentWidget() == m_form->swGeneral)
        m_form->swGeneral->setCurrentWidget(widget);
}

// ---------------------------------------------------------------------------------------------
// Tools of the page

void PublicationSettingsGeneral::on_cbGeneralManualProtocol_activated(int index)
{
    // Runs for a choice made by the user, since activated is not emitted when load sets the index;
    // the loaded port therefore survives. Clearing the field makes port() return the default that
    // the placeholder shows.
    const int protocol = m_form->cbGeneralManualProtocol->itemData(index).toInt();
    m_form->leGeneralManualHostPort->setPlaceholderText(
        QString::number(VirtualFileSystem::defaultPort(protocol)));
    m_form->leGeneralManualHostPort->clear();
}

void PublicationSettingsGeneral::on_pbAdvanced_clicked()
{
    UIWebSiteAdvancedProperties dialog(parentWidget(), m_typePublication, m_localPath);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Kind 1 is the local publication, 0 the one on a server. No widget signal tells of this
    // change, so the refresh of the public address is asked for by hand below.
    m_typePublication = dialog.isLocalPublication() ? 1 : 0;
    m_localPath = dialog.localPath();
    showPublicationKind();
    emit updatePublicUrlRequested();
}

// Greys the server fields for a local publication; load decides separately which of them are
// visible.
void PublicationSettingsGeneral::showPublicationKind()
{
    const bool server = m_typePublication != 1;
    for (QWidget *field : {static_cast<QWidget *>(m_form->cbGeneralManualProtocol),
                           static_cast<QWidget *>(m_form->leGeneralManualHost),
                           static_cast<QWidget *>(m_form->leGeneralManualHostPort),
                           static_cast<QWidget *>(m_form->cbGeneralManualHostPassive),
                           static_cast<QWidget *>(m_form->leGeneralManualLogin),
                           static_cast<QWidget *>(m_form->leGeneralManualPassword),
                           static_cast<QWidget *>(m_form->leGeneralManualRemoteFolder),
                           static_cast<QWidget *>(m_form->pbGeneralManualSearchRemoteFolder),
                           static_cast<QWidget *>(m_form->pbGeneralManualConnectionTest)})
        field->setEnabled(server);
}

void PublicationSettingsGeneral::searchRemoteFolder()
{
    if (!validateProperties(false))
        return;
    CustomConnexionSettings *current = settings();
    for (;;) {
        // A new chooser is built in each round, so that vfsSettingsFor is given the settings again
        // with the identity just accepted.
        UIChooseVFSFolder chooser(this, current->vfsType(),
                                  Publisher::vfsSettingsFor(*current, webSpaceName()),
                                  remoteFolder());
        chooser.setRecommendedFolders(
            QStringLiteral("www,httpdocs,htdocs,public_html,html,public,web")
                .split(QLatin1Char(',')));
        const int result = chooser.exec();
        // Tested before the dialog's result, so a round that met an unverified server does not set
        // the folder.
        if (chooser.asyncVFS()->errorCode() == VirtualFileSystem::ErrorPeerNotVerified) {
            // An identity the user accepts is pinned in these settings, and the search starts
            // again with it; anything else leaves the field as it was.
            if (trustServerIdentity(chooser.asyncVFS()->errorDetail(), current))
                continue;
            return;
        }
        if (result == QDialog::Accepted)
            m_form->leGeneralManualRemoteFolder->setText(chooser.selectedFolder());
        return;
    }
}

// Returns true only when the user answered Yes and the identity was stored, which is the callers'
// signal to connect again. With an empty identity there is nothing to ask; No is the preset
// button.
bool PublicationSettingsGeneral::trustServerIdentity(const QString &presented,
                                                     CustomConnexionSettings *target)
{
    if (presented.isEmpty())
        return false;
    const int answer = StylizedMessageBox::question(
        window(), window()->windowTitle(),
        tr("The server presents an unknown identity:\n%1\nTrust it for this web space?")
            .arg(presented),
        QString(), QString(), QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No);
    if (answer != QDialogButtonBox::Yes)
        return false;
    FtpSettings &ftp = target->ftpSettings();
    // SFTP identifies a server by its SSH host key, TLS by a public key. Each has its own place,
    // chosen by the protocol in target.
    if (ftp.vfsProtocol == VFSSettings::ProtocolSFTP)
        ftp.sshHostKeySha256 = presented;
    else
        ftp.tlsPublicKeyPin = presented;
    return true;
}

void PublicationSettingsGeneral::testConnection()
{
    if (!validateProperties(false))
        return;
    for (;;) {
        ConnectionTestDialog dialog(this, settings(), false, false);
        dialog.setWindowTitle(m_form->pbGeneralManualConnectionTest->text());
        dialog.exec();
        // No presented identity, or a refusal, ends the loop; an accepted one is already in
        // settings() for the next dialog.
        if (!trustServerIdentity(dialog.presentedIdentity(), settings()))
            return;
    }
}

void PublicationSettingsGeneral::showPass()
{
    QLineEdit *field = m_form->leGeneralManualPassword;
    field->setEchoMode(field->echoMode() == QLineEdit::Password ? QLineEdit::Normal
                                                                : QLineEdit::Password);
}

void PublicationSettingsGeneral::infoToClipboard()
{
    QMap<QString, QVariant> general;
    QMap<QString, QVariant> database;
    // Page 0 supplies the connection values and page 1 the database ones. Without an owner dialog
    // both maps stay empty and the summary consists of its labels only.
    if (m_ownerDialog) {
        general = m_ownerDialog->pageValues(0, false);
        database = m_ownerDialog->pageValues(1, false);
    }
    const QStringList lines{
        QStringLiteral("--- FTP---------------------------"),
        QStringLiteral("Host : ") + valueText(general, "protocol_host"),
        QStringLiteral("Login  : ") + valueText(general, "protocol_login"),
        QStringLiteral("Pass : ") + maskedPassword(valueText(general, "protocol_password")),
        QStringLiteral("URL : ") + valueText(general, "url"),
        QStringLiteral("Distant : ") + valueText(general, "protocol_folder"),
        QStringLiteral("--- DATABASE ---------------------"),
        QStringLiteral("Host : ") + valueText(database, "host"),
        QStringLiteral("Base  : ") + valueText(database, "database"),
        QStringLiteral("Login  : ") + valueText(database, "login"),
        QStringLiteral("Pass  : ") + maskedPassword(valueText(database, "password"))};
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')), QClipboard::Clipboard);
}

void PublicationSettingsGeneral::retranslateUi()
{
    m_form->retranslateUi(this);
    // The items were added in code, so the form's own retranslateUi does not know them. Items 0
    // and 3 have fixed names and need nothing.
    m_form->cbGeneralManualProtocol->setItemText(1, tr("FTPS Explicit (TLS) (experimental)"));
    m_form->cbGeneralManualProtocol->setItemText(2, tr("FTPS Implicit (TLS) (experimental)"));
    m_form->leGeneralManualImposedUrl->setText(QStringLiteral("http://"));
}

void PublicationSettingsGeneral::changeEvent(QEvent *event)
{
    PublicationSettingsPage::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
