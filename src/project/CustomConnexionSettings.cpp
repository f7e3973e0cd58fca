#include "project/CustomConnexionSettings.h"

#include "project/ResourceReference.h"

#include <QMap>

namespace {

// Replaced, in the generated mail function, by the recipient of each message.
const QString mailMarker = QStringLiteral("[mail]");

} // namespace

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
    m_emailVariables.items.clear();
    for (const auto &pair : variables)
        m_emailVariables.items.append(EmailVariable(pair));
}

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

void CustomConnexionSettings::readLegacyCustomFields(XmlMappingContext *context)
{
    // Older files kept the database of some hosts in numbered custom fields; they win over the
    // database settings read before them and are never written again.
    QMap<QString, QString> fields;
    xmlMap(context, QStringLiteral("custom_fields_values"), fields);
    if (fields.isEmpty())
        return;
    const auto apply = [&fields](int number, auto assign) {
        const QString value = fields.value(QStringLiteral("custom_sql_%1").arg(number));
        if (!value.isEmpty())
            assign(value);
    };
    DatabaseSettings &sql = m_sqlSettings;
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
    xmlMap(context, QStringLiteral("additionnnal_mail_header"), m_additionalMailHeader);
    xmlMap(context, QStringLiteral("disable_php_mail_warning"), m_disablePhpMailWarning);
    xmlMap(context, QStringLiteral("prestashop"), m_prestashop);
    if (context->isReading())
        readLegacyCustomFields(context);
}
