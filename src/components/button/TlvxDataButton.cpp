/*
 * Stores a button's look and link, finds its text for the language being written and passes both
 * to ButtonHtmlWriter. Page output has two steps: writeIntoPage generates the pictures, then
 * appends the markup that componentHtml builds. Both steps take their rule from the virtual
 * activeRule(), so a derived class changes them together by overriding it.
 */
#include "components/button/TlvxDataButton.h"

#include "components/shared/ButtonHtmlWriter.h"
#include "components/button/TlvxLanguageDataButton.h"
#include "core/xml/XmlMappingContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/MemberwiseCopy.h"
#include "project/PageHTMLGenerationContext.h"

void TlvxDataButton::copyFrom(const XmlMapping &other)
{
    if (!copyMemberwise(*this, other))
        XmlMapping::copyFrom(other);
}

void TlvxDataButton::copy(const WysiwygDataGeneric &other)
{
    if (!copyMemberwise(*this, other))
        TlvxDataGeneric::copy(other);
}

void TlvxDataButton::xmlSerializeData(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("background"), background());
    xmlMap(ctx, QStringLiteral("graphic_props"), m_graphicProps);
}

void TlvxDataButton::applyResourceOperation(ResourceReferenceOperation *op)
{
    TlvxDataGeneric::applyResourceOperation(op);
    m_graphicProps.collectResources(op);
}

TlvxLanguageDataButton *TlvxDataButton::languageData(const QString &code)
{
    // The cast gives null when the item found is of another type, and setLabel then does nothing.
    return dynamic_cast<TlvxLanguageDataButton *>(
        getLanguageData(code, true, QStringLiteral("TlvxLanguageDataButton")));
}

void TlvxDataButton::setLabel(const QString &code, const QString &label)
{
    if (TlvxLanguageDataButton *item = languageData(code))
        item->setLabel(label);
}

const TlvxLanguageDataButton *TlvxDataButton::storedLanguageData(const QString &code) const
{
    // Items are searched in list order and the first match ends the search, even if the cast then
    // gives null.
    for (const ComponentLanguageData *item : languageDataList().items()) {
        if (item->matchesLanguage(code))
            return dynamic_cast<const TlvxLanguageDataButton *>(item);
    }
    return nullptr;
}

ButtonGraphicProperties::ActiveRule TlvxDataButton::activeRule() const
{
    return ButtonGraphicProperties::ActiveOnLinkedPage;
}

QString TlvxDataButton::generateButtonHtml(HTMLElementTemplateContext *ctx,
                                           const ButtonGraphicProperties &gp, const QSize &size,
                                           const QString &label, const QString &tooltip,
                                           const QString &extraStyle, const QString &cssClass)
{
    // The rule is fixed here because a static function cannot call activeRule().
    return ButtonHtmlWriter(ctx, gp, size, ButtonGraphicProperties::ActiveOnLinkedPage)
        .html(label, tooltip, extraStyle, cssClass);
}

QString TlvxDataButton::componentHtml(HTMLElementTemplateContext *ctx)
{
    if (!ctx)
        return QString();
    // A language without an item still gives a button, with an empty label and tooltip.
    const TlvxLanguageDataButton *item = storedLanguageData(ctx->language());
    const QString label = item ? item->singleLineLabel() : QString();
    const QString tooltip = item ? item->tooltip() : QString();
    return ButtonHtmlWriter(ctx, m_graphicProps, geometry().size(), activeRule())
        .html(label, tooltip, positionSizeStyle(ctx, geometry().z()), QStringLiteral("vq-comp"));
}

void TlvxDataButton::writeIntoPage(PageHTMLGenerationContext *ctx, int z)
{
    if (!ctx)
        return;
    // Pictures are generated even when the page collects no output. The rule must be the one
    // componentHtml uses, or the markup could show a look whose pictures were not generated.
    m_graphicProps.generateImages(ctx, activeRule());
    if (ctx->isOutputEnabled())
        appendComponentHtml(ctx, z);
}
