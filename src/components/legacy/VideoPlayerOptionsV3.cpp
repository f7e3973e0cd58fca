/*
 * Maps the options of this video format to XML and builds the object element with its nested embed
 * fallback. It does not derive from OldestPlayerData, so playerHtml works out and escapes the
 * media address itself before writing it into either element.
 */
#include "components/legacy/VideoPlayerOptionsV3.h"

#include "core/util/HtmlUtil.h"
#include "project/ApplicationSettings.h"

void VideoPlayerOptionsV3::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("auto_repeat"), auto_repeat);
    xmlMap(ctx, QStringLiteral("auto_start"), auto_start);
    xmlMap(ctx, QStringLiteral("display_console"), display_console);
    xmlMap(ctx, QStringLiteral("link"), link);
}

QString VideoPlayerOptionsV3::playerHtml() const
{
    if (!link.isDefined())
        return QString();
    // Stays empty for a link that is neither a web address nor a site file.
    QString media;
    if (link.isWebLink())
        media = link.getUrl();
    else if (link.isInternalFileLink())
        media = ApplicationSettings::siteFilesFolderName() + QLatin1Char('/') + link.getUrl();
    // The address is the user's: encoded, it cannot leave the attributes it is written in,
    // whichever quote they use.
    media = HtmlUtil::attributeValue(media).replace(QLatin1Char('\''), QLatin1String("&#39;"));

    const QString on = QStringLiteral("true");
    const QString off = QStringLiteral("false");
    // The address is joined with + and arg() is called on fixed pieces only: in an address such as
    // "my%20film.mp4" arg() would take "%20" for a place marker.
    QString html = QStringLiteral("<object data='") + media
                   + QStringLiteral("' width='100%' height='100%'>");
    html += QStringLiteral("<param name=filename value=\"") + media + QStringLiteral("\">");
    html += auto_start ? QStringLiteral("<param name=autoplay value=\"true\"><param "
                                        "name=autostart value=\"1\">")
                       : QStringLiteral("<param name=autoplay value=\"false\"><param "
                                        "name=autostart value=\"0\">");
    // The loop flag is written here for the object and again below for the embed; both must come
    // from auto_repeat.
    html += QStringLiteral("<param name=loop value=\"%1\">").arg(auto_repeat ? on : off);
    html += QStringLiteral("<embed src=\"") + media
            + QStringLiteral("\" width='100%' height='100%' ");
    html += QStringLiteral("loop=%1 ").arg(auto_repeat ? on : off);
    html += auto_start ? QStringLiteral("autoplay='true' autostart='1' ")
                       : QStringLiteral("autoplay='false' autostart='0' ");
    // arg() replaces every occurrence of %1, so one call fills both attributes.
    html += QStringLiteral("SHOWCONTROLS='%1' controller='%1' ").arg(display_console ? on : off);
    return html + QStringLiteral("></embed></object>");
}
