/*
 * Converts stored markup into styled characters by pulling tokens from a RichTextScanner one at a
 * time. A single character style and a single alignment are carried through the loop: tags change
 * them, while text, hard breaks and hidden spaces are appended with the values held at that
 * moment. There is no stack of open tags, so a setting lasts until a later token changes it.
 */
#include "components/text/legacy/RichTextData.h"

#include "components/shared/StyledText.h"
#include "components/text/legacy/MarkupEntities.h"
#include "components/text/legacy/RichTextScanner.h"
#include "core/util/Util.h"

namespace {

enum Alignment {
    AlignLeftValue = 1,
    AlignRightValue = 2,
    AlignJustifyValue = 8,
    AlignCentreValue = 132
};

// Declarations not named in a STYLE text keep what the runs before set.
void applyMarkupStyle(const QByteArray &styleText, CharStyle &style)
{
    QFont font = style.font();
    const QList<QByteArray> parts = styleText.split(';');
    for (const QByteArray &part : parts) {
        // A trailing ";" leaves an empty last part, which is skipped: "font-size:12px;" splits
        // into "font-size:12px" and "". Names and values are compared exactly, without trimming or
        // case folding.
        const int colon = int(part.indexOf(':'));
        if (part.isEmpty() || colon < 0)
            continue;
        const QByteArray name = part.left(colon);
        const QByteArray value = part.mid(colon + 1);
        if (name == "font-size") {
            bool ok = false;
            // "12px" becomes "12" before the conversion. A value that is no number, or is not
            // above zero, leaves the size as it was.
            const double size = QByteArray(value).replace("px", "").toDouble(&ok);
            if (ok && size > 0)
                CharStyle::setPixelSize(font, size);
        } else if (name == "color") {
            style.setColor(Util::colorFromHex(QString::fromLatin1(value)));
        } else if (name == "font-family") {
            font.setFamilies({QString::fromLatin1(value)});
        } else if (name == "font-weight") {
            // Only "bold" has an effect; other weights leave the font alone, and the weight is
            // taken back at the FontEnd token.
            if (value == "bold")
                font.setWeight(QFont::Bold);
        } else if (name == "font-style") {
            if (value == "italic")
                font.setItalic(true);
        } else if (name == "text-decoration") {
            if (value == "underline")
                font.setUnderline(true);
        }
    }
    // The font was edited as a copy, so it has to be written back; the colour went straight into
    // the style.
    style.setFont(font);
}

} // namespace

void RichTextData::toStyledText(StyledText &target, QVector<HyperLink> *links) const
{
    target.clear();
    if (links)
        *links = m_links.items;
    target.reserve(int(m_text.size()));
    CharStyle style;
    int alignment = AlignLeftValue;
    RichTextScanner scanner(m_text);
    for (;;) {
        const int token = scanner.nextToken();
        switch (token) {
        case RichTextScanner::EndOfInput:
            return;
        case RichTextScanner::Paragraph:
        case RichTextScanner::LeftParagraph:
        case RichTextScanner::ParagraphEnd:
            // Paragraph tokens add no character of their own; they only set the alignment of what
            // follows, and the end of a paragraph returns to left.
            alignment = AlignLeftValue;
            break;
        case RichTextScanner::CentredParagraph:
            alignment = AlignCentreValue;
            break;
        case RichTextScanner::RightParagraph:
            alignment = AlignRightValue;
            break;
        case RichTextScanner::JustifiedParagraph:
            alignment = AlignJustifyValue;
            break;
        case RichTextScanner::FontStart:
        case RichTextScanner::LinkStart: {
            // The tag's text stops before its value, so two more tokens belong to it: <a href="0">
            // arrives as LinkStart, QuotedText "0" and TagClose. Both are consumed even when the
            // value is not used.
            const int argument = scanner.nextToken();
            if (argument == RichTextScanner::EndOfInput)
                return;
            if (argument == RichTextScanner::QuotedText) {
                if (token == RichTextScanner::FontStart) {
                    applyMarkupStyle(scanner.tokenValue(), style);
                } else if (links) {
                    const int n = scanner.tokenValue().toInt();
                    // A position outside the list leaves the link unchanged, while an undefined
                    // link at a valid position clears it with -1.
                    if (n >= 0 && n < m_links.items.size())
                        style.setLink(m_links.items.at(n).isDefined() ? n : -1);
                }
            }
            if (scanner.nextToken() == RichTextScanner::EndOfInput)
                return;
            break;
        }
        case RichTextScanner::FontEnd: {
            // Underline, weight and italics are reset here, but size, family and colour stay until
            // another font tag names them.
            QFont font = style.font();
            font.setUnderline(false);
            font.setWeight(QFont::Normal);
            font.setItalic(false);
            style.setFont(font);
            break;
        }
        case RichTextScanner::LinkEnd:
            style.setLink(-1);
            break;
        case RichTextScanner::HardBreak:
            target.append(StyledChar(style, alignment));
            break;
        case RichTextScanner::TextRun:
            target.appendText(decodeMarkupEntities(scanner.tokenValue()), style, alignment);
            break;
        case RichTextScanner::HiddenSpace:
            target.append(StyledChar(QLatin1Char(' '), style, alignment));
            break;
        // TagClose, SoftBreak and EndOfFittingPart leave no trace in the styled text.
        default:
            break;
        }
    }
}

void RichTextData::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("links"), m_links);
    xmlMap(ctx, QStringLiteral("text"), m_text);
    xmlMap(ctx, QStringLiteral("exceeding_text"), m_exceedingText);
    xmlMap(ctx, QStringLiteral("valid_text"), m_validText);
}
