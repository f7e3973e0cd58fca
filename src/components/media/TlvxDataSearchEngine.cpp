/*
 * Writes a search box as a text input with a graphic button at its right end. The label and
 * tooltip come from the language item matching the context, and the layout is computed in pixels
 * from the component's size on each call. Writing into a page also publishes the button's pictures
 * and requests the search index from the generation pass, and both happen before the check for
 * output. Rendering only reads the stored language items; adding one is left to languageData.
 */
#include "components/media/TlvxDataSearchEngine.h"

#include "components/media/TlvxLanguageDataSearchEngine.h"
#include "components/shared/ButtonHtmlWriter.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"

#include <algorithm>

TlvxDataSearchEngine::TlvxDataSearchEngine()
{
    m_buttonGraphics.textStyle().setSize(12);
}

void TlvxDataSearchEngine::copyFrom(const XmlMapping &other)
{
    if (const auto *box = dynamic_cast<const TlvxDataSearchEngine *>(&other)) {
        if (box != this)
            *this = *box;
        return;
    }
    XmlMapping::copyFrom(other);
}

void TlvxDataSearchEngine::copy(const WysiwygDataGeneric &other)
{
    if (dynamic_cast<const TlvxDataSearchEngine *>(&other))
        copyFrom(other);
    else
        TlvxDataGeneric::copy(other);
}

void TlvxDataSearchEngine::xmlSerializeData(XmlMappingContext *ctx)
{
    TlvxDataGeneric::xmlSerializeData(ctx);
    xmlMap(ctx, QStringLiteral("button_width"), m_buttonWidth);
    xmlMap(ctx, QStringLiteral("button_graphics"), m_buttonGraphics);
}

void TlvxDataSearchEngine::applyResourceOperation(ResourceReferenceOperation *op)
{
    TlvxDataGeneric::applyResourceOperation(op);
    m_buttonGraphics.collectResources(op);
}

TlvxLanguageDataSearchEngine *TlvxDataSearchEngine::languageData(const QString &language,
                                                                 bool create)
{
    // The class name tells the base which kind of item to make. The result is null when there is
    // no item or when the item found is of another type.
    return dynamic_cast<TlvxLanguageDataSearchEngine *>(
        getLanguageData(language, create, QStringLiteral("TlvxLanguageDataSearchEngine")));
}

const TlvxLanguageDataSearchEngine *
TlvxDataSearchEngine::storedLanguageData(const QString &language) const
{
    for (const ComponentLanguageData *item : languageDataList().items()) {
        // The first match ends the search, even if it is of another type; the cast then gives null
        // and the caller writes an empty label and tooltip.
        if (item->matchesLanguage(language))
            return dynamic_cast<const TlvxLanguageDataSearchEngine *>(item);
    }
    return nullptr;
}

QString TlvxDataSearchEngine::componentHtml(HTMLElementTemplateContext *ctx)
{
    if (!ctx)
        return QString();
    const TlvxLanguageDataSearchEngine *item = storedLanguageData(ctx->language());
    const QString label = item ? item->label() : QString();
    const QString tooltip = item ? item->tooltip() : QString();

    const QSize size = geometry().size();
    const int width = size.width();
    const int height = size.height();
    // Reserving 45 pixels keeps room for the input beside a wide button. With the default 80, a
    // box 200 wide keeps the full 80, while a box 100 wide cuts the button to 55 and leaves 100 -
    // 55 - 8 = 37 for the input.
    const int buttonWidth = std::min(m_buttonWidth, width - 45);
    const int buttonHeight = std::min(height, 30);
    // The button sits flush right and is centred vertically: in a box of 200 by 40 it is 80 by 30,
    // at left 120 and top 5.
    const QString buttonStyle = QStringLiteral("position:absolute;left:%1px;top:%2px;height:%3px;")
                                    .arg(width - buttonWidth)
                                    .arg((height - buttonHeight) / 2)
                                    .arg(buttonHeight);
    const QString button = ButtonHtmlWriter(ctx, m_buttonGraphics, QSize(buttonWidth, buttonHeight),
                                            ButtonGraphicProperties::ActiveOnLinkedPage)
                               .html(label, tooltip, buttonStyle, QStringLiteral("vq-js-action"));

    // The input is at most 15 high and ends 8 pixels before the button. The 200 by 40 box gives it
    // a width of 112, a height of 15 and a top of 12, as the halves are rounded down.
    const int inputHeight = std::min(height - 4, 15);
    const int inputWidth = width - buttonWidth - 8;
    const int inputTop = (height - inputHeight) / 2;
    // The editor shows the search field of the platform; pages keep a plain text input.
    const QString inputType = ctx->isEditorRendering() ? QStringLiteral("type=\"search\"")
                                                       : QStringLiteral("type=\"text\"");
    // The arg calls bind to the one literal before them, so a percent sign in the position style
    // cannot be taken for a placeholder.
    return QStringLiteral("<div class=\"vq-comp vq-search-engine\" style=\"")
           + positionSizeStyle(ctx, geometry().z()) + QStringLiteral("\"><input ") + inputType
           + QStringLiteral(" style=\"position:absolute;top:%1px;width:%2px;height:%3px;\" />")
                 .arg(inputTop)
                 .arg(inputWidth)
                 .arg(inputHeight)
           + button + QStringLiteral("</div>");
}

void TlvxDataSearchEngine::writeIntoPage(PageHTMLGenerationContext *ctx, int z)
{
    if (!ctx)
        return;
    // Pictures and index are requested before the output check; moved below it, a page that
    // collects no output would leave the pass without them.
    m_buttonGraphics.generateImages(ctx);
    if (GlobalHTMLGenerationContext *global = ctx->global())
        global->setSearchIndexRequested(true);
    if (ctx->isOutputEnabled())
        appendComponentHtml(ctx, z);
}
