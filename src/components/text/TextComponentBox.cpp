#include "components/text/TextComponentBox.h"

#include "components/text/RichTextConverterContext.h"
#include "components/text/TextCompDocument.h"
#include "components/text/TlvxDataRichText.h"
#include "project/BackgroundProperties.h"
#include "project/TextSettings.h"

#include <cmath>

namespace {

const QString firstFormTag = QStringLiteral("<tlvx_text_01>");
const QString secondFormTag = QStringLiteral("<tlvx_text_02>");

// Share of a rounded corner's radius that the text keeps away from the edges.
constexpr double textCornerShare = 0.29261173083280023;

} // namespace

TextComponentBox::TextComponentBox(const BackgroundProperties &background,
                                   const TextSettings &settings, const QSize &size)
    : m_background(background)
    , m_settings(settings)
    , m_size(size)
{}

int TextComponentBox::cornerInset() const
{
    const QList<int> radii = m_background.cornerSizes();
    const int radius = radii.isEmpty() ? 0 : radii.first();
    return radius > 0 ? int(std::floor(radius * textCornerShare)) : 0;
}

int TextComponentBox::textInset() const
{
    return cornerInset() + m_background.borderSize() + m_settings.textMargin();
}

QRect TextComponentBox::textRect() const
{
    const int inset = textInset();
    return QRect(QPoint(inset, inset),
                 QPoint(m_size.width() - inset - 1, m_size.height() - inset - 1));
}

QString TextComponentBox::upgradedText(const QString &text) const
{
    if (text.startsWith(RichTextConverterContext::versionTag))
        return text;
    if (text.startsWith(firstFormTag)) {
        QString upgraded = TlvxDataRichText::scaleAttributeFontSizes(text, true);
        return upgraded.replace(firstFormTag, RichTextConverterContext::versionTag);
    }
    if (text.startsWith(secondFormTag))
        return QString(text).replace(secondFormTag, RichTextConverterContext::versionTag);

    // Qt rich text of the oldest pages, laid out at the text's width to find its lines. The
    // HTML comes from page files and pasted dumps: the document loads no resource it names.
    TextCompDocument document;
    document.setResourceProvider([](const QUrl &) { return QVariant(); });
    document.setHtml(TlvxDataRichText::scaleCssFontSizes(text, false));
    document.adjustSize();
    const int orientation = m_settings.orientation();
    if (m_settings.isMarquee() && orientation != 0 && orientation != -1)
        document.setPageSize(QSizeF(-1.0, 100000.0));
    else
        document.setPageSize(QSizeF(textRect().width(), 1000000.0));
    return documentToMarkup(&document);
}
