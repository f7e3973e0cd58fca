/*
 * Maps the site-wide settings to and from the project file and answers the getters that need more
 * than a field. One function serves both reading and writing, so each key is paired with its field
 * in one place; only the older head code is limited to reading. The texts per language come from
 * the inherited holder through a checked cast, and an empty string is returned when that cast
 * gives nothing.
 */
#include "project/ProjectGeneralSettings.h"

#include "core/xml/XmlMappingContext.h"

#include "core/language/LanguageManager.h"
#include "project/LanguageDependantDataProject.h"

namespace {

// The cast gives null both for a null item and for an item of another class, so callers must test
// the result before using it.
const LanguageDependantDataProject *projectItem(const LanguageDependantDataHolder &holder,
                                                const QString &code)
{
    return dynamic_cast<const LanguageDependantDataProject *>(holder.item(code));
}

} // namespace

void ProjectGeneralSettings::xmlSerialize(XmlMappingContext *ctx)
{
    LanguageDependantDataHolder::xmlSerialize(ctx);
    xmlMap(ctx, QStringLiteral("access_password"), m_accessPassword);
    m_accessPassword.setEncrypted();
    xmlMap(ctx, QStringLiteral("block_mouse_right_clic"), m_blockMouseRightClick);
    // The same field is mapped again below as sitemap_enabled, so a write puts one value under
    // both keys.
    xmlMap(ctx, QStringLiteral("google_sitemap_enabled"), m_sitemapEnabled);
    xmlMap(ctx, QStringLiteral("global_head_code"), m_globalHeadCode);
    if (ctx->isReading()) {
        // Older projects kept the head code under this key; it is never written again.
        QString olderHeadCode;
        xmlMap(ctx, QStringLiteral("google_sitemaps_code"), olderHeadCode);
        // Runs after global_head_code has been mapped, so a non-empty older value wins over it; an
        // empty one leaves the field as it is.
        if (!olderHeadCode.isEmpty())
            m_globalHeadCode = olderHeadCode;
    }
    xmlMap(ctx, QStringLiteral("default_message_language"), m_defaultMessageLanguage);
    xmlMap(ctx, QStringLiteral("sitemap_enabled"), m_sitemapEnabled);
    xmlMap(ctx, QStringLiteral("screenshot_enabled"), m_screenshotEnabled);
    xmlMap(ctx, QStringLiteral("screenshot_auto"), m_screenshotAuto);
    xmlMap(ctx, QStringLiteral("search_indexation_settings"), m_searchIndexationSettings);
    xmlMap(ctx, QStringLiteral("img_favicon"), m_imgFavicon);
    xmlMap(ctx, QStringLiteral("save_custom_settings_on_backup"), m_saveCustomSettingsOnBackup);
    xmlMap(ctx, QStringLiteral("html_page_encoding"), m_htmlPageEncoding);
    xmlMap(ctx, QStringLiteral("force_ie7_rendering"), m_forceIe7Rendering);
    xmlMap(ctx, QStringLiteral("debug_disable_html"), m_debugDisableHtml);
    xmlMap(ctx, QStringLiteral("use_native_utf8_encoding"), m_useNativeUtf8Encoding);
    xmlMap(ctx, QStringLiteral("fancybox_settings"), m_fancyboxSettings);
    xmlMap(ctx, QStringLiteral("prefixe_page_filename"), m_prefixePageFilename);
    xmlMap(ctx, QStringLiteral("force_url_lang_code_with_multilang"),
           m_forceUrlLangCodeWithMultilang);
    xmlMap(ctx, QStringLiteral("multidomain_features"), m_multidomainFeatures);
    xmlMap(ctx, QStringLiteral("google_analytics_code"), m_googleAnalyticsCode);
    xmlMap(ctx, QStringLiteral("google_api_key"), m_googleApiKey);
}

QString ProjectGeneralSettings::defaultMessageLanguage() const
{
    if (!m_defaultMessageLanguage.isEmpty())
        return m_defaultMessageLanguage;
    // The fallback is not stored but worked out at each call: with a list of "fr", "en" an empty
    // field answers "fr". With no language at all, the result is empty.
    const QStringList languages = LanguageManager::availableLanguages();
    return languages.isEmpty() ? m_defaultMessageLanguage : languages.first();
}

QString ProjectGeneralSettings::title(const QString &code) const
{
    const LanguageDependantDataProject *item = projectItem(*this, code);
    return item ? item->title() : QString();
}

QString ProjectGeneralSettings::description(const QString &code) const
{
    const LanguageDependantDataProject *item = projectItem(*this, code);
    return item ? item->description() : QString();
}

QString ProjectGeneralSettings::webKeywords(const QString &code) const
{
    const LanguageDependantDataProject *item = projectItem(*this, code);
    return item ? item->webKeywords() : QString();
}
