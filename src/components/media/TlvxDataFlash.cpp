/*
 * Turns a stored Flash movie into a positioned wrapper holding a target element and a script that
 * calls swfobject. The variables travel from the stored list through expansion and escaping into a
 * JavaScript object, which the embedding call then names. Copying and resource operations treat
 * the movie link as part of the component's data.
 */
#include "components/media/TlvxDataFlash.h"

#include "core/util/HtmlUtil.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ResourceReferenceOperation.h"
#include "project/WebProject.h"

#include <QRegularExpression>

TlvxDataFlash::TlvxDataFlash()
{
    geometry().setSize(QSize(100, 100));
}

// Between two Flash components the whole object is assigned; another type is left to the general
// mapping copy.
void TlvxDataFlash::copyFrom(const XmlMapping &other)
{
    if (const auto *flash = dynamic_cast<const TlvxDataFlash *>(&other)) {
        if (flash != this)
            *this = *flash;
        return;
    }
    XmlMapping::copyFrom(other);
}

// Another kind of component passes on only what the common base class copies.
void TlvxDataFlash::copy(const WysiwygDataGeneric &other)
{
    if (dynamic_cast<const TlvxDataFlash *>(&other))
        copyFrom(other);
    else
        TlvxDataGeneric::copy(other);
}

void TlvxDataFlash::xmlSerializeData(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("comp_desc"), m_compDesc);
    xmlMap(ctx, QStringLiteral("file"), m_file);
    xmlMap(ctx, QStringLiteral("flash_vars"), m_flashVars);
    xmlMap(ctx, QStringLiteral("use_fullscreen"), m_useFullscreen);
    xmlMap(ctx, QStringLiteral("loop"), m_loop);
}

void TlvxDataFlash::applyResourceOperation(ResourceReferenceOperation *op)
{
    TlvxDataGeneric::applyResourceOperation(op);
    op->processLink(&m_file, op->currentPageName());
}

QString TlvxDataFlash::javascriptObject(const QString &name, const QMap<QString, QString> &entries)
{
    // QMap iterates in key order, so equal entries give equal text. Keys are written bare and must
    // be identifiers or already quoted. An empty map still gives a valid empty object.
    QStringList lines;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        lines.append(it.key() + QStringLiteral(":\"") + it.value() + QLatin1Char('"'));
    return QStringLiteral("var ") + name + QStringLiteral(" = {\n")
           + lines.join(QStringLiteral(",\n")) + QStringLiteral("}\n");
}

QString TlvxDataFlash::flashVariableKey(const QString &name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_$][A-Za-z0-9_$]*$"));
    // The test runs on the escaped text: a name with an entity in it contains & and ; and so gets
    // quotes. "size" stays bare, "my var" is quoted, and an empty name becomes an empty quoted
    // key.
    const QString key = flashVariableValue(name);
    if (identifier.match(key).hasMatch())
        return key;
    return QLatin1Char('"') + key + QLatin1Char('"');
}

QString TlvxDataFlash::flashVariableValue(const QString &value)
{
    // The entity conversion leaves backslashes, which would change the value inside the
    // quoted string.
    QString text = HtmlUtil::toHtmlEntities(value);
    // Done after the entity conversion; C:\new becomes C:\\new, which the script reads back as
    // C:\new instead of a line break.
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return text;
}

QString TlvxDataFlash::flashEmbedHtml(HTMLElementTemplateContext *ctx) const
{
    if (!m_file.isDefined())
        return QString();
    const QString id = flashElementId();
    QString html = QStringLiteral("<div style='width:100%;height:100%' id='") + id
                   + QStringLiteral("'></div>\n");

    QString url = m_file.genericWebUrl(ctx);
    // Without its scheme the address follows the protocol of the page, so a page served over https
    // does not request the movie over http.
    url.replace(QStringLiteral("http://"), QStringLiteral("//"));
    url.replace(QStringLiteral("https://"), QStringLiteral("//"));

    QMap<QString, QString> params;
    if (m_useFullscreen)
        params.insert(QStringLiteral("allowFullScreen"), QStringLiteral("true"));
    params.insert(QStringLiteral("loop"),
                  m_loop ? QStringLiteral("true") : QStringLiteral("false"));
    // Lets the movie take part in the page's stacking order instead of being drawn above other
    // elements.
    params.insert(QStringLiteral("wmode"), QStringLiteral("transparent"));

    QMap<QString, QString> flashvars;
    for (const FlashVariableEntry &variable : m_flashVars.items) {
        // Works on a copy, so the stored value keeps its placeholders. Expansion comes before
        // escaping, so that inserted text is escaped too. Of two variables with the same key the
        // later one wins.
        QString value = variable.value;
        if (ctx)
            ctx->expandVariables(value);
        flashvars.insert(flashVariableKey(variable.name), flashVariableValue(value));
    }

    // The address comes from the user's link: escaped, it cannot leave its string or the
    // script element.
    const QString script = javascriptObject(QStringLiteral("params"), params)
                           + javascriptObject(QStringLiteral("flashvars"), flashvars)
                           + QStringLiteral("swfobject.embedSWF(\"")
                           + HtmlUtil::escapeJavaScript(url) + QStringLiteral("\", \"") + id
                           + QStringLiteral("\", \"100%\", \"100%\", \"9.0.0\", "
                                            "\"vq_expressInstall.swf\",flashvars,params);\n");
    // The script sits in an HTML comment; its closing mark must start a line of its own, where
    // JavaScript takes it for a comment.
    html += QStringLiteral("<script type=\"text/javascript\">\n<!--\n") + script
            + QStringLiteral("-->\n</script>\n");
    return html;
}

QString TlvxDataFlash::componentHtml(HTMLElementTemplateContext *ctx)
{
    if (!ctx)
        return QString();
    QString content;
    const WebProject *project = ctx->project();
    if (project && project->generalSettings().debugDisableHtml()) {
        const QSize size = geometry().size();
        // The notice needs more than 80 pixels both ways; the default 100 by 100 shows it. A
        // smaller component keeps an empty wrapper of its size, so the layout stays the same.
        if (size.width() > 80 && size.height() > 80)
            content = QStringLiteral("DEBUG MODE<br />Flash animation desactivated");
    } else {
        content = flashEmbedHtml(ctx);
    }
    return QStringLiteral("<div class=\"vq-comp\" style=\"")
           + positionSizeStyle(ctx, geometry().z()) + QStringLiteral("\">") + content
           + QStringLiteral("</div>");
}

void TlvxDataFlash::writeIntoPage(PageHTMLGenerationContext *ctx, int z)
{
    if (ctx && ctx->isOutputEnabled())
        appendComponentHtml(ctx, z);
}
