/*
 * Keeps one publication record and derives from it the file system kind, the public address and
 * texts with their placeholders filled in. For a host from the catalogue the derivations look the
 * code up in the shared HostConfig, so their results depend on that catalogue as well as on the
 * stored fields. internetAddress assembles an address template and passes it to expand, the
 * scanner behind both placeholder methods, with the passwords left out. xmlSerialize maps the same
 * fields for reading and writing, and a read ends with the legacy fields, which build on values
 * read before them.
 */
#include "project/CustomConnexionSettings.h"

#include "core/util/FileSystemUtil.h"
#include "project/HostConfig.h"
#include "project/ResourceReference.h"

#include <QDir>
#include <QMap>
#include <QPair>
#include <QStringView>
#include <QUrl>

#include <algorithm>
#include <iterator>

namespace {

// Replaced, in the generated mail function, by the recipient of each message.
const QString mailMarker = QStringLiteral("[mail]");

// The part of a login before its last "@" when one follows its first character.
QString shortLoginOf(const QString &login)
{
    const qsizetype at = login.lastIndexOf(QLatin1Char('@'));
    return at > 0 ? login.left(at) : login;
}

} // namespace

// A new record starts with the header "-f[mail]" and three variables, two of which hold the same
// marker.
CustomConnexionSettings::CustomConnexionSettings()
    : m_additionalMailHeader(QStringLiteral("-f") + mailMarker)
{
    m_emailVariables.items = {
        EmailVariable(QStringLiteral("Content-type"), QStringLiteral("text/plain;charset=utf-8")),
        EmailVariable(QStringLiteral("From"), mailMarker),
        EmailVariable(QStringLiteral("Return-Path"), mailMarker)};
}

void CustomConnexionSettings::renewDynamicPageIdModification()
{
    m_dynamicPageIdModification = ResourceReference::newModificationId(quintptr(this));
}

CustomConnexionSettings::EmailVariablePairs CustomConnexionSettings::emailVariables() const
{
    EmailVariablePairs pairs;
    for (const EmailVariable &variable : m_emailVariables.items)
        pairs.append(variable.toPair());
    return pairs;
}

void CustomConnexionSettings::setEmailVariables(const EmailVariablePairs &variables)
{
    // The whole list is replaced, the constructor's three defaults included; an empty argument
    // leaves no variables at all.
    m_emailVariables.items.clear();
    for (const auto &pair : variables)
        m_emailVariables.items.append(EmailVariable(pair));
}

// Host code, publication type and local path take no part in this comparison.
bool CustomConnexionSettings::hasSamePublicAddress(const CustomConnexionSettings &other) const
{
    return m_internetAdress == other.m_internetAdress
           && m_extendedSitePath == other.m_extendedSitePath
           && m_enabledMultisite == other.m_enabledMultisite;
}

bool CustomConnexionSettings::hasSameDatabaseAndMailSettings(
    const CustomConnexionSettings &other) const
{
    return m_sqlSettings.isEqual(other.m_sqlSettings)
           && m_emailVariables.isEqual(other.m_emailVariables)
           && m_disablePhpMailWarning == other.m_disablePhpMailWarning
           && m_useCustomMailFunction == other.m_useCustomMailFunction
           && m_defaultEmail == other.m_defaultEmail
           && m_additionalMailHeader == other.m_additionalMailHeader;
}

// The protocol matters only when the catalogue's publication server has an ftp address; for
// another scheme the host code alone decides.
int CustomConnexionSettings::vfsTypeForHost(const QString &hostCode, int protocol)
{
    HostConfigItem item;
    if (!HostConfig::instance().findByCode(hostCode, item))
        return NoVfs;
    const QString scheme = QUrl(item.urlRootPublicationServer()).scheme().toLower();
    if (scheme == QLatin1String("ftp"))
        return protocol != noProtocol ? CurlVfs : QtFtpVfs;
    return hostCode == QLatin1String("apple_dot_mac") ? NoVfs : LocalVfs;
}

int CustomConnexionSettings::vfsType() const
{
    const int kind = vfsTypeForHost(m_hostCode, m_ftpSettings.vfsProtocol);
    // NoVfs can mean an unknown code, a host without a file system, or a code that is empty or
    // "custom". The next test separates these: a catalogue host keeps NoVfs, while the others fall
    // back to an FTP kind chosen by the stored protocol.
    if (kind != NoVfs)
        return kind;
    if (isHostFromCatalogue())
        return NoVfs;
    return m_ftpSettings.vfsProtocol == noProtocol ? QtFtpVfs : CurlVfs;
}

QString CustomConnexionSettings::expandPlaceholders(const QString &text) const
{
    return expand(text, true);
}

QString CustomConnexionSettings::expandPublicPlaceholders(const QString &text) const
{
    return expand(text, false);
}

// Both public variants share this scanner and differ only in withSecrets. Without secrets the
// password placeholders are still recognised and vanish from the result, instead of staying
// visible as placeholder names.
QString CustomConnexionSettings::expand(const QString &text, bool withSecrets) const
{
    HostConfigItem item;
    // The entry's content is not used here; the lookup only makes sure that the catalogue knows
    // the host. A record without host, or with a custom one, skips the lookup and is expanded
    // normally.
    if (isHostFromCatalogue() && !HostConfig::instance().findByCode(m_hostCode, item))
        return QString();
    const QString &login = m_ftpSettings.login;
    const QString password = withSecrets ? m_ftpSettings.password.value() : QString();
    const QString sqlPassword = withSecrets ? m_sqlSettings.sqlPassword.value() : QString();
    // In this order: the first name matching where the text stands wins.
    const QPair<QString, QString> placeholders[] = {
        {QStringLiteral("($login)"), login},
        {HostConfigItem::customPathMarker(), m_internetAdress},
        {QStringLiteral("($password)"), password},
        {QStringLiteral("($login_replacing_arroba_by_dot)"),
         QString(login).replace(QLatin1Char('@'), QLatin1Char('.'))},
        {QStringLiteral("($sql_driver)"), QString::number(m_sqlSettings.sqlDriver)},
        {QStringLiteral("($sql_port)"), QString::number(m_sqlSettings.sqlPort)},
        {QStringLiteral("($sql_host)"), m_sqlSettings.sqlHost},
        {QStringLiteral("($sql_database)"), m_sqlSettings.sqlDatabase},
        {QStringLiteral("($sql_login)"), m_sqlSettings.sqlLogin},
        {QStringLiteral("($sql_password)"), sqlPassword},
        {QStringLiteral("($short_login)"), shortLoginOf(login)},
    };
    // One pass over the template, so that a value holding a placeholder (a login typed as
    // "($password)") stays as typed.
    QString result;
    result.reserve(text.size());
    const QStringView rest(text);
    qsizetype position = 0;
    // With login "bob", "($login)/x" matches at position 0, appends "bob" and moves on by 8
    // characters, the length of the name, and then "/x" is copied one character at a time to give
    // "bob/x". An unknown name such as "($other)" matches nothing and is copied unchanged. A name
    // added to the table must not be empty: it would match everywhere without moving the position.
    while (position < text.size()) {
        const QStringView here = rest.mid(position);
        const auto found = std::find_if(std::cbegin(placeholders), std::cend(placeholders),
                                        [here](const QPair<QString, QString> &placeholder) {
                                            return here.startsWith(placeholder.first);
                                        });
        if (found == std::cend(placeholders)) {
            result += text.at(position++);
            continue;
        }
        result += found->second;
        position += found->first.size();
    }
    return result;
}

QString CustomConnexionSettings::internetAddress(int siteIndex, bool useMultisitePath) const
{
    // The host checks come before the local folder is considered, so a local publication also gets
    // an empty address when it has no host code or one the catalogue lacks.
    if (!hasHostCode())
        return QString();
    QString address = m_internetAdress;
    if (!isCustomHost()) {
        HostConfigItem item;
        if (!HostConfig::instance().findByCode(m_hostCode, item))
            return QString();
        address = item.urlRootInternetAdress();
        if (item.usesCustomPath()) {
            if (m_internetAdress.isEmpty())
                return QString();
            // The custom path goes in before the expansion below, so placeholders typed inside it,
            // such as "($login)", are expanded too. Only the first marker is replaced here.
            const qsizetype marker = address.indexOf(HostConfigItem::customPathMarker());
            address.replace(marker, HostConfigItem::customPathMarker().size(), m_internetAdress);
        }
    }
    // A local publication drops the address built so far and starts again from its folder; the
    // multi-site path and the placeholders still apply to it.
    if (m_typePublication == LocalPublication)
        address = QDir::cleanPath(m_localPath);
    // The slash is added before the site path is appended, to keep the two apart, and again after
    // it, so that the address ends with one in both cases.
    address = FileSystemUtil::withTrailingSlash(address);
    if (useMultisitePath && m_enabledMultisite)
        address = FileSystemUtil::withTrailingSlash(address + m_extendedSitePath);
    address = expandPublicPlaceholders(address);
    // The site number is filled in last, so it also reaches a token that came from the site path
    // or from a placeholder's value. A path "shop(x)" becomes "shop1" for index 0, "shop3" for
    // index 2 and "shop" for index -1.
    return address.replace(siteNumberToken(),
                           siteIndex < 0 ? QString() : QString::number(siteIndex + 1));
}

void CustomConnexionSettings::readLegacyCustomFields(XmlMappingContext *context)
{
    // Older files kept the database of some hosts in numbered custom fields; they win over the
    // database settings read before them and are never written again.
    QMap<QString, QString> fields;
    xmlMap(context, QStringLiteral("custom_fields_values"), fields);
    if (fields.isEmpty())
        return;
    // A field that is missing or empty leaves the current database setting alone, so a partly
    // filled set of fields overrides only what it holds.
    const auto apply = [&fields](int number, auto assign) {
        const QString value = fields.value(QStringLiteral("custom_sql_%1").arg(number));
        if (!value.isEmpty())
            assign(value);
    };
    DatabaseSettings &sql = m_sqlSettings;
    // The meaning of a field number depends on the host: field 0 is the database name for this one
    // and the server for the others, where the database name is field 3. The host code must
    // therefore be read before this method runs.
    if (m_hostCode == QLatin1String("wanadoo")) {
        apply(0, [&sql](const QString &value) { sql.sqlDatabase = value; });
        return;
    }
    apply(0, [&sql](const QString &value) { sql.sqlHost = value; });
    apply(1, [&sql](const QString &value) { sql.sqlLogin = value; });
    apply(2, [&sql](const QString &value) { sql.sqlPassword.setValue(value); });
    apply(3, [&sql](const QString &value) { sql.sqlDatabase = value; });
}

void CustomConnexionSettings::xmlSerialize(XmlMappingContext *context)
{
    xmlMap(context, QStringLiteral("dynamic_page_id_modification"), m_dynamicPageIdModification);
    xmlMap(context, QStringLiteral("host_code"), m_hostCode);
    xmlMap(context, QStringLiteral("extended_site_path"), m_extendedSitePath);
    xmlMap(context, QStringLiteral("nb_sites"), m_nbSites);
    xmlMap(context, QStringLiteral("enabled_multisite"), m_enabledMultisite);
    xmlMap(context, QStringLiteral("type_publication"), m_typePublication);
    xmlMap(context, QStringLiteral("local_path"), m_localPath);
    xmlMap(context, QStringLiteral("ftp_settings"), m_ftpSettings);
    xmlMap(context, QStringLiteral("internet_adress"), m_internetAdress);
    xmlMap(context, QStringLiteral("sql_settings"), m_sqlSettings);
    xmlMap(context, QStringLiteral("use_custom_mail_function"), m_useCustomMailFunction);
    xmlMap(context, QStringLiteral("email_variables"), m_emailVariables);
    xmlMap(context, QStringLiteral("default_email"), m_defaultEmail);
    // The stored name has three n's; writing it differently would leave the value in existing
    // files unread.
    xmlMap(context, QStringLiteral("additionnnal_mail_header"), m_additionalMailHeader);
    xmlMap(context, QStringLiteral("disable_php_mail_warning"), m_disablePhpMailWarning);
    xmlMap(context, QStringLiteral("prestashop"), m_prestashop);
    // This stays at the end of a read: it needs m_hostCode, and a later read of sql_settings could
    // overwrite what it assigns.
    if (context->isReading())
        readLegacyCustomFields(context);
}
