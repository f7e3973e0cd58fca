#pragma once

#include "project/SynchronizedContainer.h"
#include "themes/BlogSettings.h"
#include "themes/ColorHarmony.h"
#include "themes/WebUIColorSet.h"

#include <QSet>
#include <QString>

class FancyBoxSettings;
class GlobalHTMLGenerationContext;
class MarketOptions;
class WebProject;

// The site's look that belongs to no page (its colour harmony, the web interface colours, the
// blog settings) and the settings script "vq_site_global_settings.js" generated from it, which
// also sets up the lightbox of enlarged images.
class GlobalWebUISettingsFile : public SynchronizedContainer
{
public:
    static inline const QString publishedName = QStringLiteral("vq_site_global_settings.js");

    GlobalWebUISettingsFile();

    // The project's settings file; null when none is registered.
    static GlobalWebUISettingsFile *of(const WebProject *project);
    // Makes the site's palette the current one, which pages and site files are drawn and written
    // with (the default colours for a site without colours); the site is left as it is.
    static void useSitePalette(const WebProject *project);
    // The same, and a site without colours gets the current ones (and a new stamp for its
    // script).
    static void takeSitePalette(WebProject *project);

    int currentVersion() const override { return 25; }
    // The script is written by publish() alone.
    bool buildFile(GlobalHTMLGenerationContext *, const QString &) override { return true; }
    // Lists the script and writes it when its stamp changed since the last publication; a
    // failed write is reported to the pass, which builds it again next time.
    void publish(GlobalHTMLGenerationContext *ctx, GenerationServices *generation) override;

    const ColorHarmony &colorHarmony() const { return m_harmony; }
    // Stores the harmony; the stamp is renewed when its colours differ from the stored ones.
    void setColorHarmony(const ColorHarmony &harmony);
    // Stores the palette in the harmony (main colour, rule and name kept); the stamp is renewed
    // when its colours differ from the stored ones.
    void setPalette(const ThemePalette &palette);

    WebUIColorSet &colorSet() { return m_colorSet; }
    const WebUIColorSet &colorSet() const { return m_colorSet; }
    BlogSettings &blogSettings() { return m_blogSettings; }
    const BlogSettings &blogSettings() const { return m_blogSettings; }

    // The whole script for these settings, the project's lightbox settings and the e-shop
    // members (shopSettingsText()).
    QString scriptText(const FancyBoxSettings &lightbox,
                       const QString &shopMembers = QString()) const;
    // The first line: the settings object the site's scripts read, opening with the e-shop
    // members.
    QString settingsObjectText(const QString &shopMembers = QString()) const;
    // The e-shop members of the settings object, each followed by ",": currency, payment types,
    // countries, shipping, taxes, promotional codes, the terms of sale and the order form. Every
    // stored text is escaped inside its quotes and every stored number is checked, so a stored
    // value can never change the script around it.
    static QString shopSettingsText(MarketOptions shop, const GlobalHTMLGenerationContext *ctx);
    // The lightbox set-up that follows it.
    QString lightboxText(const FancyBoxSettings &lightbox) const;

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    // name:[entries] of the a=b entries; entries of another form are skipped.
    static QString pairList(const QString &name, const QStringList &entries,
                            const QString &firstKey, const QString &secondKey,
                            const QString &valueType);
    // The promotional codes, each published as the MD5 digest of its upper-case code.
    static QString promoCodeList(const QStringList &entries);
    // name:[entries] of the codes=intervals entries with a code of the shop's countries; empty
    // when there is none.
    static QString countryShippingList(const QString &name, const QStringList &entries,
                                       const QSet<QString> &countries);
    static QString countryRatesEntry(const QString &a, const QString &b, const QString &c);
    // The codes=rate entries (";" after each) keeping only the shop's countries.
    static QString filterCountryRates(const QString &text, const QSet<QString> &countries);

    WebUIColorSet m_colorSet;
    BlogSettings m_blogSettings;
    ColorHarmony m_harmony;
};
