/*
 * Converts the oldest text button in two steps. migrateComponent fills a temporary
 * WebCompAdvButtonData with the link, the look of the three states and the decoded labels, then
 * returns what that object's own migrateComponent makes of it. A change in the second step
 * therefore affects these buttons too. The texts are plain labels after the conversion, which is
 * why decodeEntities resolves character references first.
 */
#include "components/legacy/WebCompButtonData.h"

#include "components/legacy/LanguageDependantDataAdvButton.h"
#include "components/legacy/LanguageDependantDataButton.h"
#include "components/legacy/OlderComponentConversion.h"
#include "components/legacy/WebCompAdvButtonData.h"
#include "core/xml/XmlMappingContext.h"

namespace {

// Whether a page file can hold the character: XML 1.0 allows no other.
bool isXmlCharacter(uint code)
{
    // The gap from 0xD800 to 0xDFFF holds the surrogates, which are no characters on their own;
    // 0xFFFE and 0xFFFF are left out as well.
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
           || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// Gives one state its complete look, so that the normal, over and active states are all filled the
// same way.
void fillState(ButtonStateProperties &state, const TlvxColor &background,
               const ImageResourceReference &image, const TlvxColor &fontColor, bool underline)
{
    state.background().color() = background;
    state.background().image() = image;
    state.fontColor() = fontColor;
    state.setFontUnderline(underline);
    state.setPersonalizedText(true);
}

} // namespace

WebCompButtonData::WebCompButtonData()
{
    setMargin(0);
}

void WebCompButtonData::xmlSerializeFields(XmlMappingContext *ctx)
{
    WebCompRichTextData::xmlSerializeFields(ctx);
    xmlMap(ctx, QStringLiteral("link"), m_link);
    xmlMap(ctx, QStringLiteral("style"), m_style);
    for (int i = 0; i < int(m_images.size()); ++i) {
        // Writing skips undefined images, but the number in the key stays that of the state: a
        // button with only an active image writes just "image2". Reading therefore has to try all
        // three keys.
        if (ctx->isReading() || m_images.at(i).isDefined())
            xmlMap(ctx, QStringLiteral("image%1").arg(i), m_images.at(i));
    }
}

// Works in one pass from left to right and never looks again at what it has put out, so a decoded
// "&" cannot start another reference: "&#38;#65;" becomes "&#65;", not "A".
QString WebCompButtonData::decodeEntities(const QString &text)
{
    QString result;
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar c = text.at(i);
        // The shortest reference, such as "&#9;", has four characters, so an "&" among the last
        // three is plain text. The check also makes reading the next character below valid.
        if (c != QLatin1Char('&') || i >= size - 3) {
            result += c;
            ++i;
            continue;
        }
        const QChar next = text.at(i + 1);
        if (next == QLatin1Char('#')) {
            qsizetype end = i + 2;
            // isDigit() accepts the digits of other scripts too; the limit of 0x80 keeps the run
            // to 0 to 9, which toUInt can read.
            while (end < size && text.at(end).isDigit() && text.at(end).unicode() < 0x80)
                ++end;
            const QStringView digits = QStringView(text).mid(i + 2, end - i - 2);
            // Seven digits already pass the last character: longer runs are no character.
            const uint code = digits.size() <= 7 ? digits.toUInt() : 0;
            // The character behind the digits is remembered and stepped over, whether it is a
            // semicolon or not; at the end of the text there is none.
            const bool hasNext = end < size;
            const QChar after = hasNext ? text.at(end) : QChar();
            if (hasNext)
                ++end;
            // Code 0 stands for no digits, as in "&#x41;", for too many digits and for a literal
            // zero. The piece is copied as written, including the character behind the digits.
            if (code == 0 || !isXmlCharacter(code)) {
                result += QStringView(text).mid(i, end - i);
            } else {
                const char32_t ucs4 = code;
                // fromUcs4 writes a surrogate pair where one is needed: 128512 becomes two QChars.
                result += QString::fromUcs4(&ucs4, 1);
                // A missing semicolon is tolerated, but the character found in its place belongs
                // to the text: "&#65x" becomes "Ax".
                if (hasNext && after != QLatin1Char(';'))
                    result += after;
            }
            i = end;
        } else if (next == QLatin1Char('n')
                   && QStringView(text).mid(i + 2, 4) == QLatin1String("bsp;")) {
            result += QLatin1Char(' ');
            // Six is the length of "&nbsp;".
            i += 6;
        } else {
            // Any other "&", also one that starts no "&nbsp;", is the user's text.
            result += c;
            result += next;
            i += 2;
        }
    }
    return result;
}

// The version passed in is not used: the temporary button is of the older format, so its
// conversion gets that format's version instead.
XmlMapping *WebCompButtonData::migrateComponent(double)
{
    WebCompAdvButtonData button;
    button.adoptOldest(*this);
    ButtonGraphicProperties &props = button.graphicProps();
    props.link() = m_link;
    props.setButtonStyle(0);
    props.shadow().setEnabled(false);
    props.textStyle() = m_style.textStyle();
    // The resting background is stored as a QColor, while fillState takes a TlvxColor as the over
    // and active styles supply it.
    TlvxColor background;
    background.setColor(m_style.backgroundColor());
    fillState(props.stateNormal(), background, m_images.at(0), m_style.textStyle().color(),
              m_style.textStyle().isUnderlined());
    // A look that the old button did not enable stays off whatever the newer default is.
    const DynMenuTextStyle &over = m_style.overStyle();
    props.setEnabledOver(over.isEnabled());
    if (over.isEnabled()) {
        fillState(props.stateOver(), over.backgroundColor(), m_images.at(1), over.textColor(),
                  over.isUnderline());
    }
    const DynMenuTextStyle &active = m_style.activeStyle();
    props.setEnabledActive(active.isEnabled());
    if (active.isEnabled()) {
        fillState(props.stateActive(), active.backgroundColor(), m_images.at(2), active.textColor(),
                  active.isUnderline());
    }
    for (LanguageDependantData *data : languageDataList().items()) {
        // Entries of another type hold no button text and are passed over.
        const auto *older = dynamic_cast<const LanguageDependantDataButton *>(data);
        if (!older)
            continue;
        // The text goes to the entry for the same language in the temporary button; the class name
        // tells which type of entry is wanted, and the cast checks that it is one.
        auto *item = dynamic_cast<LanguageDependantDataAdvButton *>(
            button.pageLanguageData(older->lang(), true, button.languageDataClassName()));
        if (!item)
            continue;
        QString text = older->text();
        text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
        // Done before decoding, on the markup as stored. Text that only becomes "<br w>" by
        // decoding, such as "&#60;br w>", was typed by the user and stays in the label.
        text.replace(QStringLiteral("<br w>"), QStringLiteral(" "));
        item->setLabel(decodeEntities(text));
    }
    // Has to come last, since the current button is built from what the temporary one holds at
    // this moment.
    return button.migrateComponent(OlderComponentConversion::formatVersion);
}
