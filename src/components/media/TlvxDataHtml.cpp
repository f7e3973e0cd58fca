/*
 * Turns a block of the user's own HTML into page markup. The stored code goes through
 * codeForContext, which flattens older rich text, drops invalid markers and turns file markers
 * into paths; componentHtml then expands variables and puts the result in a positioned div.
 * Published pages, the preview and the editor's rendering share this route, and the context
 * decides which path prefix applies and whether anything is written. Copying assigns the whole
 * object between two blocks of this type and leaves other types to the base classes.
 */
#include "components/media/TlvxDataHtml.h"

#include "core/util/HtmlUtil.h"
#include "project/ApplicationSettings.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/WebProject.h"

#include <QBrush>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace {

// Older versions stored the code as Qt rich text, marking runs to be written as script escapes
// (dark green) or numeric entities (dark red); only the text with these conversions remains.
QString flattenRichText(const QString &code)
{
    QTextDocument document;
    document.setHtml(code);
    QString text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The line feed goes before every block but the first, so two paragraphs give one line
        // feed between them and none at the end.
        if (block != document.begin())
            text += QLatin1Char('\n');
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QString run = fragment.text();
            // These replacements must come before the conversions below: a no-break space has code
            // 160, so in a dark red run it would otherwise come out as a numeric entity instead of
            // a blank.
            run.replace(QChar::Nbsp, QLatin1Char(' '));
            run.replace(QChar::LineSeparator, QLatin1Char('\n'));
            run.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
            const QBrush foreground = fragment.charFormat().foreground();
            // Colours are compared exactly: a run in another shade, or with no colour set, is
            // copied as plain text.
            if (foreground == QBrush(Qt::darkGreen))
                text += HtmlUtil::escapeJavaScript(run);
            else if (foreground == QBrush(Qt::darkRed))
                text += TlvxDataHtml::toNumericEntities(run);
            else
                text += run;
        }
    }
    return text;
}

const QString debugNotice = QStringLiteral("DEBUG MODE<br />HTML code desactivated");

} // namespace

TlvxDataHtml::TlvxDataHtml()
{
    geometry().setSize(QSize(100, 100));
}

void TlvxDataHtml::copyFrom(const XmlMapping &other)
{
    // The pointer form of the cast gives null for another type instead of throwing, so the same
    // call both tests the type and selects the full assignment.
    if (const auto *html = dynamic_cast<const TlvxDataHtml *>(&other)) {
        if (html != this)
            *this = *html;
        return;
    }
    XmlMapping::copyFrom(other);
}

void TlvxDataHtml::copy(const WysiwygDataGeneric &other)
{
    if (dynamic_cast<const TlvxDataHtml *>(&other))
        copyFrom(other);
    else
        TlvxDataGeneric::copy(other);
}

void TlvxDataHtml::xmlSerializeData(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("html_data"), m_htmlData);
    xmlMap(ctx, QStringLiteral("html_desc"), m_htmlDesc);
    xmlMap(ctx, QStringLiteral("enabled_preview"), m_enabledPreview);
}

void TlvxDataHtml::applyResourceOperation(ResourceReferenceOperation *op)
{
    TlvxDataGeneric::applyResourceOperation(op);
    m_htmlData.applyResourceOperation(op);
}

QString TlvxDataHtml::toNumericEntities(const QString &text)
{
    QString result;
    // Working on whole code points keeps surrogate pairs together: U+1F600 takes two UTF-16 units
    // but gives the single entity number 128512, while U+00E9 gives 233. Codes below 128 pass
    // unchanged, so markup characters are not escaped here.
    for (const char32_t code : text.toUcs4()) {
        if (code < 128)
            result += QChar(char16_t(code));
        else
            result += QStringLiteral("&#%1;").arg(uint(code));
    }
    return result;
}

QString TlvxDataHtml::codeForContext(const HTMLElementTemplateContext *ctx) const
{
    if (!m_htmlData.isActive())
        return QString();
    const QString stored = m_htmlData.code();
    // Plain code has no colours: it is written exactly as typed.
    QString code = stored.contains(QLatin1String("<meta name=\"qrichtext"))
                       ? flattenRichText(stored)
                       : stored;
    code.remove(HtmlCodeItem::invalidMarker);

    // The editor's rendering loads the code from the site's files folder itself.
    QString prefix;
    // The preview is tested first and so wins over an editor rendering. A missing context counts
    // as the published site. Only an editor rendering that is no preview keeps the prefix empty,
    // which leaves the bare file name.
    if (ctx && ctx->isPreview())
        prefix = QStringLiteral("../resources/tolvex_files/");
    else if (!ctx || !ctx->isEditorRendering())
        prefix = ApplicationSettings::siteFilesFolderName() + QLatin1Char('/');

    // A name that is a path would lead out of the site's files: the marker is dropped.
    return HtmlCodeItem::replaceMarkers(code, [&prefix](const QString &name) {
        return HtmlCodeItem::isUsableMarkerName(name) ? prefix + name : QString();
    });
}

QString TlvxDataHtml::componentHtml(HTMLElementTemplateContext *ctx)
{
    if (!ctx || (ctx->isEditorRendering() && !m_enabledPreview) || !m_htmlData.isActive())
        return QString();
    QString content;
    const WebProject *project = ctx->project();
    if (project && project->generalSettings().debugDisableHtml()) {
        const QSize size = geometry().size();
        // The wrapper is written in debug mode too, so the block keeps its place. Both sides must
        // exceed 80: a 100 by 100 block shows the notice, a 100 by 80 one stays blank.
        if (size.width() > 80 && size.height() > 80)
            content = debugNotice;
    } else {
        content = codeForContext(ctx);
        // Expansion works in place and after the markers were resolved, so a marker that comes in
        // through a variable's value is not resolved here.
        ctx->expandVariables(content);
    }
    return QStringLiteral("<div class=\"vq-comp\" style=\"")
           + positionSizeStyle(ctx, geometry().z())
           + QStringLiteral("\">\n\n<!-- ********* CUSTOM HTML CODE (start) *******-->\n") + content
           + QStringLiteral("\n<!-- ********* CUSTOM HTML CODE (end) *******-->\n\n</div>");
}

void TlvxDataHtml::writeIntoPage(PageHTMLGenerationContext *ctx, int z)
{
    if (ctx && ctx->isOutputEnabled())
        appendComponentHtml(ctx, z);
}
