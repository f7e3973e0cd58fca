/*
 * Writes an edited QTextDocument back as stored markup and sets the page size it is laid out with.
 * documentToMarkup walks the blocks in order and hands each text fragment to appendFragment, which
 * writes one tag with the fragment's format and then its escaped text. RichTextConverterContext
 * parses the result, so a value inside a tag must hold no blank and no closing angle bracket. Line
 * separators and the y values come from block positions, so they depend on the layout in force.
 */
#include "components/text/TextCompDocument.h"

#include "components/shared/CharStyle.h"
#include "components/text/RichTextConverterContext.h"
#include "core/util/Util.h"
#include "project/HyperLink.h"
#include "project/TextStyle.h"

#include <QAbstractTextDocumentLayout>
#include <QLocale>
#include <QSize>
#include <QTextBlock>
#include <QTextLayout>
#include <QUrl>

#include <cmath>

namespace {

QString blockAlignment(const QTextBlock &block)
{
    const int alignment = block.blockFormat().intProperty(QTextFormat::BlockAlignment);
    // An alignment that was never set reads as 0 and counts as left. When no horizontal flag
    // matches, the result is empty, and the reader then keeps the alignment of the tag before.
    if (alignment == 0 || (alignment & Qt::AlignLeft))
        return QStringLiteral("a=left ");
    if (alignment & Qt::AlignRight)
        return QStringLiteral("a=right ");
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("a=center ");
    if (alignment & Qt::AlignJustify)
        return QStringLiteral("a=justify ");
    return QString();
}

QString pixelSize(const QFont &font)
{
    // The C locale fixes the decimal point as a dot, which sizeValue() needs to read the number
    // back whatever the user's language.
    return Util::numberWithDecimals(CharStyle::pixelSize(font), 2, QLocale::c());
}

// The font variant as one tag value: a tag splits at blanks and ends at ">".
QString variantValue(const QTextCharFormat &format)
{
    QString variant = format.toolTip();
    variant.remove(QLatin1Char(' '));
    variant.remove(QLatin1Char('<'));
    variant.remove(QLatin1Char('>'));
    return variant;
}

// Fragment text as markup: special characters and everything above "}" as references, every
// white space a blank. Only control characters, unassigned codes and the editor's soft line
// break are left out, so that emoji, soft hyphens and joiners are kept.
void appendMarkupText(QString &markup, const QString &text)
{
    // The loop sees UTF-16 units, so a character beyond U+FFFF is written as two references, for
    // example U+1F600 as 55357 and 56832. appendRunTextHtml joins such a pair again.
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        const QChar::Category category = c.category();
        // The soft line break U+2028 is tested by its code and before isSpace(), which would
        // otherwise turn it into a blank.
        if (code == 0x2028 || category == QChar::Other_Control
            || category == QChar::Other_NotAssigned)
            continue;
        if (c.isSpace())
            markup += QLatin1Char(' ');
        else if (code > 125 || code == '"' || code == '=' || code == '&' || code == '<'
                 || code == '>')
            markup += QLatin1String("&#") + QString::number(code) + QLatin1Char(';');
        else
            markup += c;
    }
}

void appendFragment(QString &markup, const QString &alignment, int y, const QTextFragment &fragment)
{
    const QTextCharFormat format = fragment.charFormat();
    const QFont font = format.font();
    markup += QLatin1Char('<') + alignment;
    // Percent-encoding keeps a family name with blanks in one piece: "Open Sans" becomes
    // "Open%20Sans", where a raw blank would end the value after "Open".
    markup
        += QLatin1String("f=")
           + QString::fromLatin1(QUrl::toPercentEncoding(TextStyle::baseFamilyName(font.family())))
           + QLatin1Char(' ');
    markup += QLatin1String("s=") + pixelSize(font) + QLatin1Char(' ');
    markup
        += QLatin1String("c=#") + Util::colorToHex(format.foreground().color()) + QLatin1Char(' ');
    markup += QLatin1String("y=") + QString::number(y) + QLatin1Char(' ');
    // Any weight above normal sets the flag, so 500 gives "b=1" just as 700 does; "w" below keeps
    // the exact number.
    markup += QLatin1String(font.weight() > QFont::Normal ? "b=1 " : "b=0 ");
    markup += QLatin1String(font.style() != QFont::StyleNormal ? "i=1 " : "i=0 ");
    markup += QLatin1String(font.underline() ? "u=1 " : "u=0 ");
    markup += QLatin1String("w=") + QString::number(font.weight()) + QLatin1Char(' ');
    markup += QLatin1String("tt=") + variantValue(format) + QLatin1Char(' ');
    const QString href = format.anchorHref();
    // The href still carries the escapes of the stored value, so they are undone before the link
    // is read and put back when it is written. Each fragment of a link repeats the value, because
    // the reader clears it after one run.
    if (!href.isEmpty()) {
        HyperLink link;
        link.fromLinkString(RichTextConverterContext::decodeLinkValue(href));
        markup += QLatin1String("lnk=")
                  + RichTextConverterContext::encodeLinkValue(link.toLinkString())
                  + QLatin1Char(' ');
    }
    markup += QLatin1Char('>');
    appendMarkupText(markup, fragment.text());
}

} // namespace

TextCompDocument::TextCompDocument(QObject *parent)
    : QTextDocument(parent)
{}

void TextCompDocument::fitToComponent(const QSize &size, int margin, int orientation)
{
    // The margin counts on both sides: a width of 200 with a margin of 5 leaves 190. A side of -1
    // is left open, and text of a single page keeps its page size in the second case.
    const int m = 2 * margin;
    if (orientation == 0 || orientation == -1)
        setPageSize(QSizeF(size.width() - m, -1));
    else if (pageCount() >= 2)
        setPageSize(QSizeF(-1, size.height() - m));
}

QString documentToMarkup(QTextDocument *document)
{
    // Without a document or layout the result is empty and lacks even the version tag, so
    // convert() would return false for it.
    QAbstractTextDocumentLayout *layout = document ? document->documentLayout() : nullptr;
    if (!layout)
        return QString();
    QString markup = RichTextConverterContext::versionTag;
    bool first = true;
    int top = 0;
    int y = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Asking for the block's rectangle lays the document out up to it.
        layout->blockBoundingRect(block);
        const double position = block.layout()->position().y();
        if (first) {
            top = static_cast<int>(std::trunc(position));
            first = false;
        } else if (position > y) {
            markup += RichTextConverterContext::lineSeparator;
            // Heights are whole pixels below the first block: with the first at 2 and the next at
            // 19.6, y becomes 17.
            y = static_cast<int>(std::trunc(position - top));
        }
        const QString alignment = blockAlignment(block);
        // A block without text has no fragments and adds no tag, so it reads back as an empty line
        // between separators.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                appendFragment(markup, alignment, y, fragment);
        }
    }
    return markup;
}
