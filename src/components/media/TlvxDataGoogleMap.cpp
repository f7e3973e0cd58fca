/*
 * Writes a map as a script followed by the empty element it draws in, using the stored coordinates
 * alone; the address text is saved but does not reach the page. Script and element are joined by
 * one id derived from the component's unid.
 */
#include "components/media/TlvxDataGoogleMap.h"

#include "project/HTMLElementTemplateContext.h"
#include "project/MapServiceAddresses.h"
#include "project/PageHTMLGenerationContext.h"

TlvxDataGoogleMap::TlvxDataGoogleMap()
{
    geometry().setSize(QSize(500, 400));
}

void TlvxDataGoogleMap::copyFrom(const XmlMapping &other)
{
    if (const auto *map = dynamic_cast<const TlvxDataGoogleMap *>(&other)) {
        if (map != this)
            *this = *map;
        return;
    }
    XmlMapping::copyFrom(other);
}

void TlvxDataGoogleMap::copy(const WysiwygDataGeneric &other)
{
    if (dynamic_cast<const TlvxDataGoogleMap *>(&other))
        copyFrom(other);
    else
        TlvxDataGeneric::copy(other);
}

void TlvxDataGoogleMap::xmlSerializeData(XmlMappingContext *ctx)
{
    // The base data is mapped along with the map's own fields; "adress" is the stored spelling and
    // has to stay.
    TlvxDataGeneric::xmlSerializeData(ctx);
    xmlMap(ctx, QStringLiteral("adress"), adress);
    xmlMap(ctx, QStringLiteral("longitude"), longitude);
    xmlMap(ctx, QStringLiteral("latitude"), latitude);
}

QString TlvxDataGoogleMap::apiScriptUrl(const QString &prefix, const WebProject *project)
{
    return MapServiceAddresses::apiScriptUrl(prefix, project);
}

QString TlvxDataGoogleMap::componentHtml(HTMLElementTemplateContext *ctx)
{
    if (!ctx)
        return QString();
    // Used twice below. The script precedes its element, which works because the handler waits for
    // the load event, when the element exists.
    const QString id = mapElementId();
    // jQuery 3 has no load(handler) any more: the handler is bound with on('load'), in time
    // since the script runs while the page is parsed.
    const QString onLoad = ctx->isEditorRendering()
                               ? QStringLiteral("$(window).on('load', function () {")
                               : QStringLiteral("vqJSQuery(window).on('load', function () {");
    // The script's variables are local to the handler, so several maps on a page do not overwrite
    // each other. Coordinates are written with six significant digits and a point whatever the
    // locale: 48.8583 stays whole, while 102.123456 becomes 102.123. A very small value may come
    // out as 1e-05, which JavaScript also reads.
    return QStringLiteral("<script type=\"text/javascript\">\n")
           + onLoad
           // Without the map service (offline, blocked) the place stays empty, without an error.
           + QStringLiteral("\nif (typeof google === 'undefined' || !google.maps) return;"
                            "\nvar latlng = new google.maps.LatLng(")
           + QString::number(latitude, 'g', 6) + QLatin1Char(',')
           + QString::number(longitude, 'g', 6)
           + QStringLiteral(");\n"
                            "var myOptions = {\n"
                            "zoom: 16,\n"
                            "zoomControl: true,\n"
                            " panControl: true,\n"
                            "center: latlng,\n"
                            " mapTypeId: google.maps.MapTypeId.ROADMAP\n"
                            "};\n"
                            "var map = new google.maps.Map(document.getElementById(\"")
           + id
           + QStringLiteral("\"),myOptions);\n"
                            "var marker = new google.maps.Marker({position: latlng});\n"
                            "marker.setMap(map);\n"
                            "});\n"
                            "</script>\n"
                            "<div id=\"")
           + id + QStringLiteral("\" class=\"vq-comp\" style=\"")
           + positionSizeStyle(ctx, geometry().z()) + backgroundStyle(ctx)
           + QStringLiteral("\" ></div>");
}

void TlvxDataGoogleMap::writeIntoPage(PageHTMLGenerationContext *ctx, int z)
{
    // Stands outside the output test, so the base class does its part even when the page collects
    // no markup.
    TlvxDataGeneric::writeIntoPage(ctx, z);
    if (ctx && ctx->isOutputEnabled())
        appendComponentHtml(ctx, z);
}
