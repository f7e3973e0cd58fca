#include "components/text/TlvxDataRichText.h"

#include "components/text/RichTextConverterContext.h"
#include "components/text/TextCompDocument.h"
#include "components/text/TlvxLanguageDataRichText.h"
#include "core/util/Util.h"

#include <QRegularExpression>

#include <cmath>

namespace {

const QString richTextItemClass = QStringLiteral("TlvxLanguageDataRichText");
const QString firstFormTag = QStringLiteral("<tlvx_text_01>");
const QString secondFormTag = QStringLiteral("<tlvx_text_02>");

// Share of a rounded corner's radius that the text keeps away from the edges.
constexpr double textCornerShare = 0.29261173083280023;

// Replaces each match's size (capture 1, less a unit of unitLength characters) by its scaled
// value with two decimals between prefix and suffix.
QString scaleSizes(const QString &text, const QRegularExpression &pattern, int unitLength,
                   const QString &prefix, const QString &suffix, bool toPixels)
{
    QString result;
    qsizetype last = 0;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(text).mid(last, match.capturedStart() - last);
        const QString size = match.captured(1).chopped(unitLength);
        const double scaled = TlvxDataRichText::scaleFontSize(size.toDouble(), toPixels);
        result += prefix + QString::number(scaled, 'f', 2) + suffix;
        last = match.capturedEnd();
    }
    result += QStringView(text).mid(last);
    return result;
}

} // namespace

TlvxDataRichText::TlvxDataRichText()
{
    setSize(QSize(100, 100));
}

void TlvxDataRichText::renewIdentity()
{
    TlvxDataGeneric::renewIdentity();
    // The picture file names carry the id.
    markTextImagesModified();
}

void TlvxDataRichText::xmlSerializeData(XmlMappingContext *ctx)
{
    TlvxDataGeneric::xmlSerializeData(ctx);
    xmlMap(ctx, QStringLiteral("data"), m_settings);
    xmlMap(ctx, QStringLiteral("display_text_as_image"), m_displayTextAsImage);
    if (ctx->isReading())
        upgradeTexts();
}

TlvxLanguageDataRichText *TlvxDataRichText::languageData(const QString &code, bool create)
{
    return dynamic_cast<TlvxLanguageDataRichText *>(
        getLanguageData(code, create, richTextItemClass));
}

const TlvxLanguageDataRichText *TlvxDataRichText::itemFor(const QString &code) const
{
    for (const ComponentLanguageData *item : languageDataList().items()) {
        if (item->matchesLanguage(code))
            return dynamic_cast<const TlvxLanguageDataRichText *>(item);
    }
    return nullptr;
}

int TlvxDataRichText::cornerInset() const
{
    const QList<int> radii = background().cornerSizes();
    const int radius = radii.isEmpty() ? 0 : radii.first();
    return radius > 0 ? int(std::floor(radius * textCornerShare)) : 0;
}

int TlvxDataRichText::textInset() const
{
    return cornerInset() + background().borderSize() + m_settings.textMargin();
}

QRect TlvxDataRichText::textRect() const
{
    const int inset = textInset();
    const QSize size = geometry().size();
    return QRect(QPoint(inset, inset), QPoint(size.width() - inset - 1, size.height() - inset - 1));
}

void TlvxDataRichText::markTextImagesModified()
{
    for (const QString &code : getLanguages()) {
        if (TlvxLanguageDataRichText *item = languageData(code, false)) {
            item->imageReference().setModified(true);
            item->imageReference().updateSyncModification();
        }
    }
}

double TlvxDataRichText::scaleFontSize(double value, bool toPixels)
{
    return Util::roundHalfUp(toPixels ? value * 4 / 3 : value * 3 * 0.25);
}

QString TlvxDataRichText::scaleCssFontSizes(const QString &text, bool toPixels)
{
    static const QRegularExpression pattern(QStringLiteral("font-size:(\\d+?\\.*?\\d*?pt);"));
    return scaleSizes(text, pattern, 2, QStringLiteral("font-size:"), QStringLiteral("pt;"),
                      toPixels);
}

QString TlvxDataRichText::scaleAttributeFontSizes(const QString &text, bool toPixels)
{
    static const QRegularExpression pattern(QStringLiteral("s=(\\d+?\\.*?\\d*?) "));
    return scaleSizes(text, pattern, 0, QStringLiteral("s="), QStringLiteral(" "), toPixels);
}

void TlvxDataRichText::upgradeTexts()
{
    for (const QString &code : getLanguages()) {
        if (TlvxLanguageDataRichText *item = languageData(code, false))
            item->setText(upgradedText(item->text()));
    }
}

QString TlvxDataRichText::upgradedText(const QString &text) const
{
    if (text.startsWith(RichTextConverterContext::versionTag))
        return text;
    if (text.startsWith(firstFormTag)) {
        QString upgraded = scaleAttributeFontSizes(text, true);
        return upgraded.replace(firstFormTag, RichTextConverterContext::versionTag);
    }
    if (text.startsWith(secondFormTag))
        return QString(text).replace(secondFormTag, RichTextConverterContext::versionTag);

    // Qt rich text of the oldest pages, laid out at the text's width to find its lines. The
    // HTML comes from page files and pasted dumps: the document loads no resource it names.
    TextCompDocument document;
    document.setResourceProvider([](const QUrl &) { return QVariant(); });
    document.setHtml(scaleCssFontSizes(text, false));
    document.adjustSize();
    const int orientation = m_settings.orientation();
    if (m_settings.isMarquee() && orientation != 0 && orientation != -1)
        document.setPageSize(QSizeF(-1.0, 100000.0));
    else
        document.setPageSize(QSizeF(textRect().width(), 1000000.0));
    return documentToMarkup(&document);
}
