/*
 * Stores the video player's settings and builds its markup from them. playerHtml always writes an
 * object element with an embed element inside as the fallback, using the address from the base
 * class for both. Repeat and start are given to each element in its own form, so a change to one
 * option has to be made in both places.
 */
#include "components/legacy/VideoPlayerData.h"

void VideoPlayerData::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("auto_repeat"), m_autoRepeat);
    xmlMap(ctx, QStringLiteral("auto_start"), m_autoStart);
    xmlMap(ctx, QStringLiteral("display_console"), m_displayConsole);
    xmlMap(ctx, QStringLiteral("link"), m_link);
}

QString VideoPlayerData::playerHtml() const
{
    if (!m_link.isDefined())
        return QString();
    // One escaped address serves both quoting styles below: single quotes around the object's
    // data, double quotes around the param value and the embed's src.
    const QString address = mediaAddress();
    QString html = QStringLiteral("<object data='") + address
                   + QStringLiteral("' width='100%' height='100%'>")
                   + QStringLiteral("<param name=filename value=\"") + address
                   + QStringLiteral("\">");
    // Two names carry the same setting, autoplay as true or false and autostart as 1 or 0; the
    // sound player writes true or false for both.
    html += m_autoStart ? QStringLiteral("<param name=autoplay value=\"true\">"
                                         "<param name=autostart value=\"1\">")
                        : QStringLiteral("<param name=autoplay value=\"false\">"
                                         "<param name=autostart value=\"0\">");
    html += m_autoRepeat ? QStringLiteral("<param name=loop value=\"true\">")
                         : QStringLiteral("<param name=loop value=\"false\">");
    html += QStringLiteral("<embed src=\"") + address
            + QStringLiteral("\" width='100%' height='100%' ");
    html += m_autoRepeat ? QStringLiteral("loop=true ") : QStringLiteral("loop=false ");
    html += m_autoStart ? QStringLiteral("autoplay='true' autostart='1' ")
                        : QStringLiteral("autoplay='false' autostart='0' ");
    // The console setting reaches the embed element only; the object gets no param for it.
    html += m_displayConsole ? QStringLiteral("SHOWCONTROLS='true' controller='true' ")
                             : QStringLiteral("SHOWCONTROLS='false' controller='false' ");
    html += QStringLiteral("></embed></object>");
    return html;
}
