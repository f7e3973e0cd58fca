/*
 * Holds the site-wide options as plain fields with their initial values, next to the entries per
 * language inherited from the holder. Simple options go through a getter and a setter, while
 * grouped settings are handed out by reference and edited in place. The object is also copied
 * whole: ProjectLoaderThread::load takes a copy, changes the message language and sets it back on
 * the project, so an edit made on a copy counts only once it is set back.
 */
#pragma once

#include "core/xml/XmlEncryptedString.h"
#include "project/FancyBoxSettings.h"
#include "project/ImageResourceReference.h"
#include "project/LanguageDependantDataHolder.h"
#include "project/SearchSettings.h"

#include <QString>

// The settings that apply to the whole site (element general_settings of the project file),
// with the site's title, description and keywords per language.
class ProjectGeneralSettings : public LanguageDependantDataHolder
{
public:
    // Names the class of the entries per language. It must match the name given in
    // registerProjectXmlClasses, and the title, description and keyword getters cast the entries
    // to that class.
    const char *itemClassName() const override { return "LanguageDependantDataProject"; }
    void xmlSerialize(XmlMappingContext *ctx) override;

    QString accessPassword() const { return m_accessPassword.value(); }
    void setAccessPassword(const QString &password) { m_accessPassword.setValue(password); }
    bool blockMouseRightClick() const { return m_blockMouseRightClick; }
    void setBlockMouseRightClick(bool on) { m_blockMouseRightClick = on; }
    QString globalHeadCode() const { return m_globalHeadCode; }
    void setGlobalHeadCode(const QString &code) { m_globalHeadCode = code; }
    bool isSitemapEnabled() const { return m_sitemapEnabled; }
    void setSitemapEnabled(bool on) { m_sitemapEnabled = on; }
    // The stored code, or while it is empty the first interface language.
    QString defaultMessageLanguage() const;
    // An empty code brings the getter back to its fallback: after storing "" with "fr" first in
    // the list, defaultMessageLanguage() answers "fr".
    void setDefaultMessageLanguage(const QString &code) { m_defaultMessageLanguage = code; }
    bool isScreenshotEnabled() const { return m_screenshotEnabled; }
    void setScreenshotEnabled(bool on) { m_screenshotEnabled = on; }
    bool isScreenshotAuto() const { return m_screenshotAuto; }
    void setScreenshotAuto(bool on) { m_screenshotAuto = on; }
    // The two screenshot switches themselves, for the pickers that edit them in place.
    bool &screenshotEnabledField() { return m_screenshotEnabled; }
    bool &screenshotAutoField() { return m_screenshotAuto; }
    // Hands out the member itself: a change made through it needs no setter, and the reference
    // must not outlive this object.
    SearchSettings &searchIndexationSettings() { return m_searchIndexationSettings; }
    const SearchSettings &searchIndexationSettings() const { return m_searchIndexationSettings; }
    // There is no const overload, so code that holds const settings can't reach the favicon
    // through this getter.
    ImageResourceReference &favicon() { return m_imgFavicon; }
    bool saveCustomSettingsOnBackup() const { return m_saveCustomSettingsOnBackup; }
    void setSaveCustomSettingsOnBackup(bool on) { m_saveCustomSettingsOnBackup = on; }
    QString htmlPageEncoding() const { return m_htmlPageEncoding; }
    void setHtmlPageEncoding(const QString &encoding) { m_htmlPageEncoding = encoding; }
    bool forceIe7Rendering() const { return m_forceIe7Rendering; }
    void setForceIe7Rendering(bool on) { m_forceIe7Rendering = on; }
    bool debugDisableHtml() const { return m_debugDisableHtml; }
    void setDebugDisableHtml(bool on) { m_debugDisableHtml = on; }
    bool useNativeUtf8Encoding() const { return m_useNativeUtf8Encoding; }
    void setUseNativeUtf8Encoding(bool on) { m_useNativeUtf8Encoding = on; }
    FancyBoxSettings &fancyboxSettings() { return m_fancyboxSettings; }
    const FancyBoxSettings &fancyboxSettings() const { return m_fancyboxSettings; }
    QString prefixePageFilename() const { return m_prefixePageFilename; }
    void setPrefixePageFilename(const QString &prefix) { m_prefixePageFilename = prefix; }
    bool forceUrlLangCodeWithMultilang() const { return m_forceUrlLangCodeWithMultilang; }
    void setForceUrlLangCodeWithMultilang(bool on) { m_forceUrlLangCodeWithMultilang = on; }
    bool multidomainFeatures() const { return m_multidomainFeatures; }
    void setMultidomainFeatures(bool on) { m_multidomainFeatures = on; }
    QString googleAnalyticsCode() const { return m_googleAnalyticsCode; }
    void setGoogleAnalyticsCode(const QString &code) { m_googleAnalyticsCode = code; }
    QString googleApiKey() const { return m_googleApiKey; }
    void setGoogleApiKey(const QString &key) { m_googleApiKey = key; }

    // These three answer an empty string both for a language without an entry and for an entry
    // whose text is empty, so a caller can't tell the two apart.
    QString title(const QString &code) const;
    QString description(const QString &code) const;
    QString webKeywords(const QString &code) const;

private:
    // Stored encrypted; a value of an older file stored in clear still reads.
    XmlEncryptedString m_accessPassword;
    bool m_blockMouseRightClick = false;
    QString m_globalHeadCode;
    // The project file gets this raw field, not the getter's answer, so a fallback language is not
    // fixed in the file by saving.
    QString m_defaultMessageLanguage;
    bool m_sitemapEnabled = true;
    bool m_screenshotEnabled = false;
    // Starts on while m_screenshotEnabled starts off; the two are stored under separate keys and
    // neither setter touches the other.
    bool m_screenshotAuto = true;
    SearchSettings m_searchIndexationSettings;
    ImageResourceReference m_imgFavicon;
    bool m_saveCustomSettingsOnBackup = false;
    QString m_htmlPageEncoding = QStringLiteral("utf-8");
    bool m_forceIe7Rendering = false;
    bool m_debugDisableHtml = false;
    bool m_useNativeUtf8Encoding = false;
    FancyBoxSettings m_fancyboxSettings;
    QString m_prefixePageFilename = QStringLiteral("tlvx_");
    bool m_forceUrlLangCodeWithMultilang = false;
    bool m_multidomainFeatures = false;
    QString m_googleAnalyticsCode;
    QString m_googleApiKey;
};
