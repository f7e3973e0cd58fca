#pragma once

#include "project/SynchronizedContainer.h"
#include "themes/BlogSettings.h"
#include "themes/ColorHarmony.h"
#include "themes/WebUIColorSet.h"

#include <QString>

class FancyBoxSettings;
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

    // The whole script for these settings and the project's lightbox settings.
    QString scriptText(const FancyBoxSettings &lightbox) const;
    // The first line: the settings object the site's scripts read.
    QString settingsObjectText() const;
    // The lightbox set-up that follows it.
    QString lightboxText(const FancyBoxSettings &lightbox) const;

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    WebUIColorSet m_colorSet;
    BlogSettings m_blogSettings;
    ColorHarmony m_harmony;
};
