/*
 * Converts the oldest rich text in two stages. Each language's styled text is laid out into the
 * markup of the older text component, and a temporary WebCompTextData holding these texts then
 * converts itself into the current component.
 */
#include "components/legacy/WebCompRichTextData.h"

#include "components/legacy/LanguageDependantDataRichText.h"
#include "components/legacy/LanguageDependantDataText.h"
#include "components/legacy/OlderComponentConversion.h"
#include "components/legacy/OlderTextRepairs.h"
#include "components/legacy/WebCompTextData.h"
#include "components/shared/StyledText.h"
#include "components/shared/TextLayout.h"
#include "components/text/legacy/RichTextData.h"

void WebCompRichTextData::xmlSerializeFields(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("margin"), m_margin);
    xmlMap(ctx, QStringLiteral("text_effect"), m_textEffect);
}

// A size of 16px becomes 12 points, and 15px gives 11.25, written as 11 with two significant
// digits.
QString WebCompRichTextData::convertFontSizes(const QString &text)
{
    // Pixels to points.
    return rewriteFontSizes(text, QStringLiteral("px"), 0.75);
}

QString WebCompRichTextData::olderMarkup(const RichTextData &richText)
{
    // The layout keeps working on this object through a pointer, so it has to outlive the layout.
    StyledText styled;
    QVector<HyperLink> links;
    richText.toStyledText(styled, &links);
    TextLayout layout(&styled);
    layout.layout(false);
    QString markup = layout.toMarkup(true);
    // Only the break tags carrying "w" are removed; plain ones stay in the markup.
    markup.remove(QStringLiteral("<br w>"));
    // The closing quote and ">" belong to each tag, so link 1 never takes the tag of link 10.
    for (int i = 0; i < links.size(); ++i) {
        // The laid-out markup holds a link's index as its target. With two links, targets 0 and 1
        // are replaced by the written-out links at those positions.
        markup.replace(QStringLiteral("<a href=\"%1\">").arg(i),
                       QStringLiteral("<a style='text-decoration:none' href=\"")
                           + links.at(i).toLinkString() + QStringLiteral("\">"));
    }
    return convertFontSizes(markup);
}

XmlMapping *WebCompRichTextData::migrateComponent(double)
{
    qWarning("WebCompRichTextData::migrateComponent");
    WebCompTextData text;
    // The base fields go over before the loop adds the texts per language.
    text.adoptOldest(*this);
    for (LanguageDependantData *data : languageDataList().items()) {
        const auto *older = dynamic_cast<const LanguageDependantDataRichText *>(data);
        if (!older)
            continue;
        // A language whose item is missing or of another class is skipped, and the remaining ones
        // still convert.
        auto *item = dynamic_cast<LanguageDependantDataText *>(
            text.languageData(older->lang(), true, text.languageDataClassName()));
        if (item)
            item->setText(olderMarkup(older->richTextData()));
    }
    // The conversion's version constant is passed on, so the version given to this method has no
    // influence on the result.
    return text.migrateComponent(OlderComponentConversion::formatVersion, true);
}
