/*
 * Stores the sound player's settings and builds its markup from them. playerHtml takes the escaped
 * address from the base class and writes an object element with an embed element nested in it, so
 * a browser that cannot use the object falls back to the embed. Each option is therefore written
 * twice, once as a param and once as an embed attribute.
 */
#include "components/legacy/SoundPlayerData.h"

void SoundPlayerData::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("auto_repeat"), m_autoRepeat);
    xmlMap(ctx, QStringLiteral("auto_start"), m_autoStart);
    xmlMap(ctx, QStringLiteral("sound_comp_visible"), m_visible);
    xmlMap(ctx, QStringLiteral("link"), m_link);
}

QString SoundPlayerData::playerHtml() const
{
    if (!m_link.isDefined())
        return QString();
    const QString address = mediaAddress();
    // The test ignores case but looks at the very end of the address: "a.WAV" counts as a wave
    // file, "a.wav?x=1" does not.
    const bool wave = address.toLower().endsWith(QLatin1String(".wav"));
    // Used by the object element only; the embed element has a fixed size and is hidden through
    // its own attribute below.
    const QString size = m_visible ? QStringLiteral("width='100%' height='100%' ")
                                   : QStringLiteral(" style='width:0px;height:0px' ");
    QString html;
    if (!wave) {
        html += QStringLiteral("<object data='") + address + QStringLiteral("' ") + size
                + QStringLiteral(">") + QStringLiteral("<param name=filename value=\"") + address
                + QStringLiteral("\">");
        // A hidden player is still written in full, because it has to be on the page to play.
        if (!m_visible)
            html += QStringLiteral("<param name=\"hidden\" value=\"true\">"
                                   "<param name=\"visible\" value=\"false\">");
        html += m_autoStart ? QStringLiteral("<param name=autoplay value=\"true\">"
                                             "<param name=autostart value=\"true\">")
                            : QStringLiteral("<param name=autoplay value=\"false\">"
                                             "<param name=autostart value=\"false\">");
        html += m_autoRepeat ? QStringLiteral("<param name=loop value=\"true\">")
                             : QStringLiteral("<param name=loop value=\"false\">");
    }
    html += QStringLiteral("<embed src='") + address + QStringLiteral("' width=100% height=100% ");
    html += m_autoRepeat ? QStringLiteral("loop=true ") : QStringLiteral("loop=false ");
    html += m_autoStart ? QStringLiteral("autoplay=\"true\" autostart='true' ")
                        : QStringLiteral("autoplay=\"false\" autostart='false' ");
    if (!m_visible)
        html += QStringLiteral("hidden='true' ");
    html += QStringLiteral("></embed>");
    // Must test the same condition as the opening part above, or the tags no longer pair up.
    if (!wave)
        html += QStringLiteral("</object>");
    return html;
}
