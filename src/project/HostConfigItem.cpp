/*
 * Answers questions about one hosting provider's entry and maps its fields to XML. Some text
 * settings have a built-in default, which the getters supply when the stored text is empty, while
 * xmlSerialize maps the raw members. A default is therefore never put into the entry itself, and
 * an absent setting stays distinguishable from one that spells the default out.
 */
#include "project/HostConfigItem.h"

#include <algorithm>

namespace {

QString storedOr(const QString &stored, const QString &fallback)
{
    // Null and empty strings both count as not stored.
    return stored.isEmpty() ? fallback : stored;
}

} // namespace

QString HostConfigItem::ftpLoginComposition() const
{
    return storedOr(m_ftpLoginComposition, QStringLiteral("($login)"));
}

QString HostConfigItem::ftpPasswordComposition() const
{
    return storedOr(m_ftpPasswordComposition, QStringLiteral("($password)"));
}

QString HostConfigItem::webSiteRootFilename() const
{
    return storedOr(m_webSiteRootFilename, QStringLiteral("index.html"));
}

QString HostConfigItem::customPathValidation() const
{
    // The doubled backslash reaches the pattern as a single one, so the hyphen after it stands for
    // itself and does not form a range.
    return storedOr(m_customPathValidation, QStringLiteral("[A-Z|a-z|0-9|\\-|.]+"));
}

bool HostConfigItem::usesCustomPath() const
{
    // The marker may stand anywhere in the address, and its letter case must match.
    return m_urlRootInternetAdress.contains(customPathMarker());
}

bool HostConfigItem::hasCustomField(const QString &key) const
{
    // Keys are compared exactly, letter case included, and the search stops at the first match. An
    // entry without custom fields gives false.
    return std::any_of(m_customFields.items.cbegin(), m_customFields.items.cend(),
                       [&key](const HostCustomField &field) { return field.key() == key; });
}

void HostConfigItem::xmlSerialize(XmlMappingContext *context)
{
    // The names must match the catalogue file letter for letter, including spellings such as
    // "adress", "arroba" and "suffixe"; correcting one here alone would leave its field unread.
    xmlMap(context, QStringLiteral("enabled"), m_enabled);
    xmlMap(context, QStringLiteral("code"), m_code);
    xmlMap(context, QStringLiteral("code_category"), m_codeCategory);
    xmlMap(context, QStringLiteral("display_name"), m_displayName);
    xmlMap(context, QStringLiteral("host_support_media_streaming"), m_hostSupportMediaStreaming);
    xmlMap(context, QStringLiteral("arroba_is_forbidden_in_ftp_login"),
           m_arrobaIsForbiddenInFtpLogin);
    xmlMap(context, QStringLiteral("ftp_login_composition"), m_ftpLoginComposition);
    xmlMap(context, QStringLiteral("ftp_password_composition"), m_ftpPasswordComposition);
    xmlMap(context, QStringLiteral("enabled_enter_password"), m_enabledEnterPassword);
    xmlMap(context, QStringLiteral("ftp_passive_mode"), m_ftpPassiveMode);
    xmlMap(context, QStringLiteral("url_root_publication_server"), m_urlRootPublicationServer);
    xmlMap(context, QStringLiteral("url_root_publication_path"), m_urlRootPublicationPath);
    xmlMap(context, QStringLiteral("url_root_internet_adress"), m_urlRootInternetAdress);
    xmlMap(context, QStringLiteral("forbidden_adress_pattern"), m_forbiddenAdressPattern);
    xmlMap(context, QStringLiteral("custom_fields"), m_customFields);
    xmlMap(context, QStringLiteral("custom_path_validation"), m_customPathValidation);
    xmlMap(context, QStringLiteral("forbidden_login_suffixe"), m_forbiddenLoginSuffixe);
    xmlMap(context, QStringLiteral("identifier_validation"), m_identifierValidation);
    xmlMap(context, QStringLiteral("sample_identifier"), m_sampleIdentifier);
    xmlMap(context, QStringLiteral("web_site_root_filename"), m_webSiteRootFilename);
    xmlMap(context, QStringLiteral("dynamic_page_config"), m_dynamicPageConfig);
}
