/*
 * Writes a sound player as an HTML audio element inside a div, followed by a script that lets the
 * Flash player take over in Internet Explorer. The div's id links the two: swfobject replaces the
 * element with that id, audio included. componentHtml resolves the sound's address once and uses
 * it for both players, escaped differently for the attribute and for the script. Both players read
 * the same options, so autoplay, loop and the visibility of the controls are kept in one place.
 */
#include "components/media/TlvxDataSound.h"

#include "components/media/TlvxDataFlash.h"
#include "core/util/HtmlUtil.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/WebProject.h"

namespace {

// Where a Flash player is installed it plays the sound; the page's audio elements that did not
// start by themselves are paused.
const QString pauseBlock = QStringLiteral("if(swfobject.hasFlashPlayerVersion(\"1\"))\n"
                                          "{\n"
                                          "try\n"
                                          "{\n"
                                          "vqJSQuery.each(vqJSQuery('audio'), function () {\n"
                                          "if(vqJSQuery(this).attr('autoplay') != "
                                          "'autoplay')this.pause();\n"
                                          "});\n"
                                          "}\n"
                                          "catch(v)\n"
                                          "{\n"
                                          "//alert(v.message);\n"
                                          "}\n"
                                          "}\n");

} // namespace

void TlvxDataSound::copyFrom(const XmlMapping &other)
{
    // A sound of the same type is assigned as a whole, options included; the test for the same
    // object skips a pointless self-assignment.
    if (const auto *sound = dynamic_cast<const TlvxDataSound *>(&other)) {
        if (sound != this)
            *this = *sound;
        return;
    }
    XmlMapping::copyFrom(other);
}

void TlvxDataSound::copy(const WysiwygDataGeneric &other)
{
    if (dynamic_cast<const TlvxDataSound *>(&other))
        copyFrom(other);
    else
        TlvxDataGeneric::copy(other);
}

void TlvxDataSound::xmlSerializeData(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("data"), m_data);
}

void TlvxDataSound::applyResourceOperation(ResourceReferenceOperation *op)
{
    // The generic part is visited first, then the sound's own options with the file they refer to.
    TlvxDataGeneric::applyResourceOperation(op);
    m_data.applyResourceOperation(op);
}

QString TlvxDataSound::componentStyle(HTMLElementTemplateContext *ctx, int z) const
{
    const QSize size = geometry().size();
    const int border = background().borderSize();
    // The border is taken off both sides, as CSS adds it outside the width. A component of 200 by
    // 40 with a border of 2 gives a width of 197, which includes the extra pixel, and a height of
    // 36.
    return positionStyle(ctx, z)
           + QStringLiteral("width:%1px;height:%2px;")
                 .arg(size.width() - 2 * border + 1)
                 .arg(size.height() - 2 * border);
}

QString TlvxDataSound::playerScript(HTMLElementTemplateContext *ctx, const QString &url) const
{
    const QRect rect = geometryRect();
    QString movie = QStringLiteral("vq_multimedia/vq_multimedia.swf");
    const WebProject *project = ctx->project();
    if (!project || !project->omitsVersionSuffix())
        movie += QStringLiteral("?v=");

    // Each option brings its own trailing comma, so with both set the text is
    // "auto_startup=1,loop_play=1," and with neither it is empty.
    QString options;
    if (m_data.option_autoplay)
        options += QStringLiteral("auto_startup=1,");
    if (m_data.option_loop)
        options += QStringLiteral("loop_play=1,");

    const QMap<QString, QString> params{{QStringLiteral("wmode"), QStringLiteral("transparent")}};
    // The sound's address comes from the user's link: escaped, it cannot leave its string or
    // the script element.
    const QMap<QString, QString> flashvars{
        {QStringLiteral("vq_single_obj"), QStringLiteral("sound")},
        {QStringLiteral("lx"), QString::number(rect.width())},
        {QStringLiteral("ly"), QString::number(rect.height())},
        {QStringLiteral("mp3"), HtmlUtil::escapeJavaScript(url)},
        {QStringLiteral("tlvx_options"), options},
        {QStringLiteral("tlvx_graphic_options"), m_data.navbar_graphic.graphicOptions(rect)},
        {QStringLiteral("volume"), QString::number(m_data.default_volume)},
    };
    // The two objects must be declared before the embedSWF call, which refers to them by the names
    // params and flashvars. The pause block stands outside the isMSIE test, so it runs in any
    // browser that reports a Flash player, while the replacement itself is limited to Internet
    // Explorer.
    return TlvxDataFlash::javascriptObject(QStringLiteral("params"), params)
           + TlvxDataFlash::javascriptObject(QStringLiteral("flashvars"), flashvars) + pauseBlock
           + QStringLiteral("if(isMSIE()){swfobject.embedSWF(\"") + movie + QStringLiteral("\", \"")
           + flashElementId() + QStringLiteral("\", \"100%\", \"")
           + QString::number(rect.height() + 1)
           + QStringLiteral("\", \"9.0.0\", \"vq_expressInstall.swf\",flashvars,params);}\n");
}

QString TlvxDataSound::componentHtml(HTMLElementTemplateContext *ctx)
{
    if (!ctx)
        return QString();
    const int w = geometry().size().width();
    const int h = geometry().size().height();
    const QString url = m_data.file.genericWebUrl(ctx);

    QString html = QStringLiteral("<div class=\"vq-comp\" style=\"")
                   + componentStyle(ctx, geometry().z()) + QStringLiteral("\">");
    // This inner div is the element the Flash player replaces. The audio element lies inside it,
    // so the two players never stand side by side.
    html += QStringLiteral("<div style=\"width:%1px;height:%2px\" id=\"").arg(w + 1).arg(h + 1)
            + flashElementId() + QStringLiteral("\">");
    // The bar is 40 pixels high and placed from the middle of the component: a height of 100 gives
    // 101 / 2 = 50, less 15, so a top of 35.
    html += QStringLiteral("<audio style=\"width:%1px;height:40px;top:%2px;position:absolute;")
                .arg(w + 1)
                .arg((h + 1) / 2 - 15);
    // Hiding affects the display only: the element stays in the page, so a sound set to autoplay
    // can still be heard without visible controls.
    if (!m_data.navbar_graphic.is_visible)
        html += QStringLiteral("display:none;");
    html += QStringLiteral("\" ");
    if (m_data.option_autoplay)
        html += QStringLiteral("autoplay ");
    if (m_data.option_loop)
        html += QStringLiteral("loop ");
    html += QStringLiteral("controls=\"controls\"> ");
    // A player without a file has no source: an empty address would request the page itself.
    if (!url.isEmpty())
        html += QStringLiteral("<source src=\"") + HtmlUtil::toHtmlEntities(url)
                + QStringLiteral("\" type=\"audio/mp3\" />");
    html += QStringLiteral("Your browser does not support the audio tag.</audio></div>\n");
    // The closing marker must start its own line, where scripts treat it as a comment; this relies
    // on playerScript ending with a line feed.
    html += QStringLiteral("<script type=\"text/javascript\">\n<!--\n") + playerScript(ctx, url)
            + QStringLiteral("-->\n</script>\n");
    return html + QStringLiteral("</div>");
}

void TlvxDataSound::writeIntoPage(PageHTMLGenerationContext *ctx, int z)
{
    if (ctx && ctx->isOutputEnabled())
        appendComponentHtml(ctx, z);
}
