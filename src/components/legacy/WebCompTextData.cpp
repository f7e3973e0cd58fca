/*
 * Converts a text component of the older format into the current one. The new component is created
 * first and receives the settings; its text area then gives the width at which each language's
 * HTML is laid out and turned into the current markup. Texts from the rich-text component pass
 * through a heavier rewriting than the others, chosen by the flag that both rewrittenText and the
 * conversion take.
 */
#include "components/legacy/WebCompTextData.h"

#include "components/legacy/LanguageDependantDataText.h"
#include "components/legacy/OlderComponentConversion.h"
#include "components/legacy/OlderTextRepairs.h"
#include "components/text/TextCompDocument.h"
#include "components/text/TlvxDataRichText.h"
#include "components/text/TlvxLanguageDataRichText.h"

#include <QTextDocument>

namespace {

QString rewrittenText(QString text, bool fromRichText)
{
    if (!fromRichText) {
        const QString blankParagraph = QStringLiteral(" <div>&nbsp;</div>");
        text.replace(QStringLiteral("<br />"), blankParagraph);
        return text.replace(QStringLiteral("<br>"), blankParagraph);
    }
    if (text.startsWith(QLatin1String("<html")))
        return text;
    const QString blankParagraph = QStringLiteral(" <br><div>&nbsp;</div>");
    text.replace(QStringLiteral("<br />"), blankParagraph);
    text.replace(QStringLiteral("<br>"), blankParagraph);
    // Puts the sign of a hexadecimal colour before its digits: color:ff0000 becomes color:#ff0000.
    text.replace(QStringLiteral("color:"), QStringLiteral("color:#"));
    return normalizeFontSizes(text);
}

// The text laid out at the width of the text area, in the current markup.
QString laidOutMarkup(const QString &html, int width)
{
    QTextDocument document;
    const QSizeF pageSize(width, 100000);
    document.setPageSize(pageSize);
    document.setTextWidth(width);
    document.setHtml(html);
    // The size is set again after loading, so the markup is taken from a layout of this width
    // whatever setHtml did to it.
    document.setPageSize(pageSize);
    document.setTextWidth(width);
    return documentToMarkup(&document);
}

} // namespace

void WebCompTextData::xmlSerializeFields(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("data"), m_settings);
}

void WebCompTextData::adoptOldest(const WebCompData &oldest)
{
    copyBaseData(oldest);
    setPage(oldest.page());
}

XmlMapping *WebCompTextData::migrateComponent(double formatVersion)
{
    return migrateComponent(formatVersion, false);
}

XmlMapping *WebCompTextData::migrateComponent(double formatVersion, bool fromRichText)
{
    qWarning("WebCompTextData::migrateComponent");
    using Conversion = OlderComponentConversion;
    auto *text = Conversion::create<TlvxDataRichText>(*this, formatVersion, conversionClassName(),
                                                      Conversion::Background);
    if (!text)
        return nullptr;
    text->background().repairColors();
    TextSettings &settings = text->settings();
    settings.setNormalLinkColor(m_settings.normalLinkColor());
    settings.setNormalLinkUnderlined(m_settings.isNormalLinkUnderlined());
    settings.setOverLinkColor(m_settings.overLinkColor());
    settings.setOverLinkUnderlined(m_settings.isOverLinkUnderlined());
    settings.setTextMargin(m_settings.textMargin());
    settings.setOrientation(m_settings.orientation());
    settings.setMarquee(m_settings.isMarquee());
    settings.setMarqueeSpeed(m_settings.marqueeSpeed());
    // Read once the settings, margin included, are in the new component, so that a text area
    // depending on them has its final width.
    const int width = text->textRect().width();
    for (LanguageDependantData *data : languageDataList().items()) {
        auto *older = dynamic_cast<LanguageDependantDataText *>(data);
        if (!older)
            continue;
        TlvxLanguageDataRichText *item = text->languageData(older->lang(), true);
        if (!item)
            continue;
        const QString html = rewrittenText(older->text(), fromRichText);
        // The rewritten text goes back into the old item before that item is copied, so this
        // conversion changes its source.
        if (fromRichText)
            older->setText(html);
        Conversion::copyLanguageItem(*older, item);
        // Set after the copy, so the laid-out markup replaces any text the copy brought over.
        item->setText(laidOutMarkup(html, width));
    }
    return text;
}
