#include "themes/GlobalWebUISettingsFile.h"

#include "core/util/FileSystemUtil.h"
#include "core/util/HtmlUtil.h"
#include "project/FancyBoxSettings.h"
#include "project/GenerationServices.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/WebProject.h"

GlobalWebUISettingsFile::GlobalWebUISettingsFile()
{
    setFileName(publishedName);
}

GlobalWebUISettingsFile *GlobalWebUISettingsFile::of(const WebProject *project)
{
    return project ? dynamic_cast<GlobalWebUISettingsFile *>(project->siteGlobalSettings())
                   : nullptr;
}

void GlobalWebUISettingsFile::setColorHarmony(const ColorHarmony &harmony)
{
    if (harmony.palette() != m_harmony.palette())
        setModified();
    m_harmony = harmony;
}

void GlobalWebUISettingsFile::setPalette(const ThemePalette &palette)
{
    if (palette != m_harmony.palette())
        setModified();
    m_harmony.setPalette(palette);
}

void GlobalWebUISettingsFile::xmlSerialize(XmlMappingContext *ctx)
{
    SynchronizedContainer::xmlSerialize(ctx);
    xmlMap(ctx, QStringLiteral("palette"), m_harmony);
    xmlMap(ctx, QStringLiteral("global_ui_settings"), m_colorSet);
    xmlMap(ctx, QStringLiteral("blog_settings"), m_blogSettings);
}

QString GlobalWebUISettingsFile::settingsObjectText() const
{
    using HtmlUtil::jsonColor;
    const auto color = [this](WebUIColorSet::Role role) {
        return m_colorSet.resolved(role);
    };
    return QStringLiteral("var CONST_VQ_GLOBAL_SETTINGS={\"theme\":{\"buttons\":{")
           + jsonColor(QStringLiteral("bg"), color(WebUIColorSet::ButtonBackground))
           + QLatin1Char(',')
           + jsonColor(QStringLiteral("border"), color(WebUIColorSet::ButtonBorder))
           + QLatin1Char(',') + jsonColor(QStringLiteral("text"), color(WebUIColorSet::ButtonText))
           + QLatin1Char(',')
           + jsonColor(QStringLiteral("bg_over"), color(WebUIColorSet::ButtonBackgroundOver))
           + QLatin1Char(',')
           + jsonColor(QStringLiteral("border_over"), color(WebUIColorSet::ButtonBorderOver))
           + QLatin1Char(',')
           + jsonColor(QStringLiteral("text_over"), color(WebUIColorSet::ButtonTextOver))
           + QStringLiteral("}},")
           + jsonColor(QStringLiteral("overlayColor"), color(WebUIColorSet::OverlayPopup))
           + QStringLiteral(",\"blogs_settings\":{")
           + HtmlUtil::jsonBool(QStringLiteral("has_email"), m_blogSettings.hasMail())
           + QStringLiteral("}}\n");
}

QString GlobalWebUISettingsFile::lightboxText(const FancyBoxSettings &lightbox) const
{
    // The stored texts come from the project file, which travels with shared backups: escaped,
    // they stay inside their strings whatever they hold.
    const QString stored = lightbox.transitionIn();
    const bool backEasing = stored == QLatin1String("elastic_1");
    const QString transition
        = HtmlUtil::escapeJavaScript(backEasing ? QStringLiteral("elastic") : stored);
    const QColor overlay = m_colorSet.resolved(WebUIColorSet::OverlayPopup);
    QColor opaqueOverlay = overlay;
    opaqueOverlay.setAlpha(255);
    QString text = QStringLiteral("vqJSQuery(document).ready(function() {\n"
                                  "var _boxes = vqJSQuery(\".fancybox\");\n"
                                  "if (_boxes.length>0)\n"
                                  "_boxes.fancybox({\n")
                   + QStringLiteral("\"transitionIn\":\"") + transition + QStringLiteral("\",\n")
                   + QStringLiteral("\"transitionOut\":\"") + transition + QStringLiteral("\",\n");
    if (backEasing)
        text += QStringLiteral("\"easingIn\":\"easeOutBack\",\n\"easingOut\":\"easeInBack\",\n");
    // The opacity from the 8-bit alpha that the project file keeps, so that a colour read back
    // from it writes the same figure as a new one.
    text += QStringLiteral("\"titlePosition\":\"")
            + HtmlUtil::escapeJavaScript(lightbox.titlePosition()) + QStringLiteral("\",\n")
            + QStringLiteral("\"cyclic\":") + QString::number(lightbox.cyclicMode() ? 1 : 0)
            + QStringLiteral(",\n\"overlayShow\":true,\n\"overlayOpacity\":")
            + QString::number(overlay.alpha() / 255.0, 'g', 6)
            + QStringLiteral(",\n\"overlayColor\":\"") + HtmlUtil::cssColor(opaqueOverlay)
            + QStringLiteral("\"})\n})\n");
    return text;
}

QString GlobalWebUISettingsFile::scriptText(const FancyBoxSettings &lightbox) const
{
    return settingsObjectText() + lightboxText(lightbox);
}

void GlobalWebUISettingsFile::publish(GlobalHTMLGenerationContext *ctx,
                                      GenerationServices *generation)
{
    if (!generation || !isContentValid())
        return;
    WebProject *project = ctx ? ctx->project() : generation->project();
    const QString name = fileName();
    generation->addGeneratedFile(name);
    if (generation->markResourceGenerated(synchroModification()))
        return;
    generation->notifyGeneratedResource(name, false);
    const FancyBoxSettings lightbox
        = project ? project->generalSettings().fancyboxSettings() : FancyBoxSettings();
    if (!FileSystemUtil::writeFile(generation->outputPath(name), scriptText(lightbox).toUtf8()))
        generation->reportFailure(name);
}
