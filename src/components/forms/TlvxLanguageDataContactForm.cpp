/*
 * Keeps three parallel text lists for one language and moves them between memory, the XML form and
 * the two indexation passes. Each list is stored as one joined text, so the setters take the
 * separator out of the entries before mapEntries joins them. An entry's position ties it to its
 * field, hence empty entries survive in both directions.
 */
#include "components/forms/TlvxLanguageDataContactForm.h"

#include "components/forms/FormTextStyles.h"
#include "components/forms/TlvxDataContactForm.h"
#include "core/xml/XmlMappingContext.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SearchIndexBuilder.h"
#include "project/WebFontGlyphIndex.h"

namespace {

const QChar storedSeparator = QLatin1Char(';');

// Works on its own copy of the list: "a;b" becomes "a,b", and with dropLineFeeds a text of two
// lines becomes one line.
QStringList withoutSeparator(QStringList entries, bool dropLineFeeds)
{
    for (QString &entry : entries) {
        entry.replace(storedSeparator, QLatin1Char(','));
        if (dropLineFeeds)
            entry.remove(QLatin1Char('\n'));
    }
    return entries;
}

void mapEntries(XmlMappingContext *ctx, const QString &key, QStringList &entries)
{
    // The entries "Name", "" and "City" are written as "Name;;City" and split back into three;
    // skipping empty parts would move "City" to the second field.
    QString joined = entries.join(storedSeparator);
    XmlMapping::xmlMap(ctx, key, joined);
    if (ctx->isReading())
        entries = joined.split(storedSeparator, Qt::KeepEmptyParts);
}

} // namespace

void TlvxLanguageDataContactForm::copyFrom(const XmlMapping &other)
{
    // The cast also succeeds for derived classes, so texts can pass between the kinds of form that
    // share these lists.
    const auto *item = dynamic_cast<const TlvxLanguageDataContactForm *>(&other);
    if (!item) {
        XmlMapping::copyFrom(other);
        return;
    }
    setLang(item->lang());
    m_labels = item->m_labels;
    m_defaultVals = item->m_defaultVals;
    m_vals = item->m_vals;
}

void TlvxLanguageDataContactForm::xmlSerialize(XmlMappingContext *ctx)
{
    TlvxLanguageDataGeneric::xmlSerialize(ctx);
    if (ctx->isReading()) {
        // A missing key reads as one empty entry, as an empty one does.
        m_labels.clear();
        m_defaultVals.clear();
        m_vals.clear();
    }
    mapEntries(ctx, QStringLiteral("labels"), m_labels);
    mapEntries(ctx, QStringLiteral("default_vals"), m_defaultVals);
    mapEntries(ctx, QStringLiteral("vals"), m_vals);
}

void TlvxLanguageDataContactForm::applyResourceOperation(ResourceReferenceOperation *op)
{
    const bool glyphPass = op->type() == ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH;
    const bool searchPass = op->type() == ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE;
    const TlvxDataGeneric *form = op->currentData();
    // A null form gives null styles too, so the check below covers both pointers.
    const auto *styles = dynamic_cast<const FormTextStyles *>(form);
    if ((!glyphPass && !searchPass) || !styles)
        return;
    // The texts of a site without a language list are shown in its message language.
    const QString validate = TlvxDataContactForm::validateButtonText(getLanguage());
    const QString reset = TlvxDataContactForm::resetButtonText(getLanguage());
    if (glyphPass) {
        WebFontGlyphIndex *glyphs = op->fontGlyphIndex();
        if (!glyphs || !form->fontGlyphIndexationEnabled())
            return;
        // Labels and buttons may be drawn in different styles, so each text is recorded with the
        // style of its own role.
        for (const QString &label : std::as_const(m_labels))
            glyphs->addStyledText(label, styles->labelTextStyle());
        const TextStyle &buttonStyle = styles->buttonTextStyle();
        glyphs->addStyledText(validate, buttonStyle);
        glyphs->addStyledText(reset, buttonStyle);
        return;
    }
    SearchIndexBuilder *index = op->searchIndexBuilder();
    if (!index)
        return;
    for (const QString &label : std::as_const(m_labels)) {
        index->addText(lang(), validate, QString(), 1);
        index->addText(lang(), reset, QString(), 1);
        index->addText(lang(), label, QString(), 1);
    }
}

void TlvxLanguageDataContactForm::setLabels(const QStringList &labels)
{
    m_labels = withoutSeparator(labels, false);
}

void TlvxLanguageDataContactForm::setDefaultValues(const QStringList &values)
{
    m_defaultVals = withoutSeparator(values, true);
}

void TlvxLanguageDataContactForm::setValues(const QStringList &values)
{
    m_vals = withoutSeparator(values, true);
}
