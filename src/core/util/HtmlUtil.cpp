/*
 * Turns texts, numbers, colours and sizes into fragments of HTML, CSS and JavaScript, and reads a
 * few HTML entities back into characters. The escaping functions share one scheme: skip the
 * stretch that needs no change, return the text itself if that is all of it, and otherwise copy
 * while replacing unit by unit. The CSS functions return complete declarations ending with ";", so
 * callers can join them directly; the colour functions give the bare value, which the border,
 * shadow and JSON functions embed. The append variants write into a string the caller is already
 * building. Nothing is kept between calls except a constant table of opacity texts.
 */
#include "core/util/HtmlUtil.h"

#include "core/util/ProcessRandom.h"
#include "core/util/Util.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

// Control characters and unassigned code points are dropped from generated strings; everything
// else is kept. QChar::isPrint is not used: it also rejects surrogates, private-use and format
// characters, which would drop emoji and soft hyphens.
bool isPrintable(QChar unit)
{
    // Surrogates have a category of their own, so either half of a pair passes this test.
    const QChar::Category category = unit.category();
    return category != QChar::Other_Control && category != QChar::Other_NotAssigned;
}

// Two lower-case hexadecimal digits of a colour channel, written at digits.
void writeHexByte(char16_t *digits, int value)
{
    // The high four bits give the first digit and the low four the second: 200 is 0xc8 and is
    // written as "c8". Exactly two units are written, with no terminator.
    static constexpr char16_t hex[] = u"0123456789abcdef";
    digits[0] = hex[(value >> 4) & 0xf];
    digits[1] = hex[value & 0xf];
}

// The decimal digits of a colour channel (0 to 255).
void appendByte(QString &text, int value)
{
    // No leading zeros are written, but inner ones are: 205 gives "2", then 20 % 10 = "0", then
    // "5", while 7 reaches only the last line. A value outside 0 to 255 breaks the digit
    // arithmetic.
    if (value >= 100)
        text += QLatin1Char(char('0' + value / 100));
    if (value >= 10)
        text += QLatin1Char(char('0' + value / 10 % 10));
    text += QLatin1Char(char('0' + value % 10));
}

// The opacity of an alpha channel with two significant digits ("0.5", "0.0039"); there are
// only 256 of them, worked out once rather than for every colour written.
const QString &opacityText(int alpha)
{
    // The table is filled on the first call; initialisation of a local static is thread-safe, and
    // the table is only read afterwards, so the returned reference stays valid.
    static const std::array<QString, 256> texts = [] {
        std::array<QString, 256> all;
        // Two digits round the ends: 128 gives 0.50196, written "0.5", and 254 gives 0.996,
        // written "1".
        for (int value = 0; value < 256; ++value)
            all[value] = QString::number(value / 255.0, 'g', 2);
        return all;
    }();
    // The mask keeps the index inside the table for any int.
    return texts[alpha & 0xff];
}

void appendNumericEntity(QString &text, uint code)
{
    // The code is written in decimal, so "<" becomes "&#60;".
    text += QLatin1StringView("&#");
    HtmlUtil::appendNumber(text, code);
    text += QLatin1Char(';');
}

// Where the first character at or after from that fails plain stands, or the text's end.
template<typename Plain> qsizetype plainStretchEnd(QStringView text, qsizetype from, Plain plain)
{
    // A from equal to the text's size is allowed and comes straight back, which callers rely on
    // after the last character.
    while (from < text.size() && plain(text.at(from).unicode()))
        ++from;
    return from;
}

// The code point starting at index: a surrogate pair is read as one character so that it
// becomes one entity; browsers replace entities of single surrogates by U+FFFD. Advances index
// past the character.
uint codePointAt(const QString &text, qsizetype &index)
{
    const QChar unit = text.at(index++);
    // U+1F600 is stored as D83D DE00: both units are consumed and 128512 is returned. A surrogate
    // without its partner falls through and is returned as its own value.
    if (unit.isHighSurrogate() && index < text.size() && text.at(index).isLowSurrogate())
        return QChar::surrogateToUcs4(unit, text.at(index++));
    return unit.unicode();
}

QString px(int length)
{
    return QString::number(length) + QLatin1String("px");
}

// The declarations of one radius for every corner.
void appendUniformRadius(QString &text, int radius)
{
    const QString value = QString::number(radius);
    // The standard property and its two prefixed forms carry the same value, so a radius of 5
    // writes "5px;" three times.
    for (const QLatin1StringView property :
         {QLatin1StringView("-moz-border-radius:"), QLatin1StringView("border-radius:"),
          QLatin1StringView("-webkit-border-radius:")}) {
        text += property;
        text += value;
        text += QLatin1StringView("px;");
    }
}

QString jsonKey(const QString &key)
{
    // The key is written as it stands, unlike the values, so it must hold nothing that needs
    // escaping.
    return QLatin1Char('"') + key + QLatin1String("\":");
}

QString shadowValue(int angle, int distance, int blur, const QColor &color)
{
    // The angle is in degrees. As CSS counts y downwards, 0 throws the shadow to the right and 90
    // below.
    const double radians = angle * 6.283185307179586 / 360.0;
    // Adding 0.5 before floor rounds to the nearest pixel, for negative offsets too: angle 45 and
    // distance 5 give 3.54, so 4px, and the opposite direction gives -3.54, so -4px.
    const int dx = static_cast<int>(std::floor(std::cos(radians) * distance + 0.5));
    const int dy = static_cast<int>(std::floor(std::sin(radians) * distance + 0.5));
    // The closing ";" is part of the value, so callers that repeat it after several property names
    // add none.
    return px(dx) + QLatin1Char(' ') + px(dy) + QLatin1Char(' ') + px(blur) + QLatin1Char(' ')
           + HtmlUtil::cssColor(color) + QLatin1Char(';');
}

// The text of an attribute value, and for a class parameter also without spaces and
// parentheses; read once, and shared as it is when nothing needs escaping, as most values.
QString escaped(const QString &text, bool classParameter)
{
    // An empty answer means that the character stays as it is. The apostrophe is not replaced, so
    // the result belongs in an attribute delimited by double quotes. As a class parameter, "a (1)"
    // becomes "a%20%281%29".
    const auto replacement = [classParameter](QChar unit) -> QLatin1StringView {
        switch (unit.unicode()) {
        case '&':
            return QLatin1StringView("&amp;");
        case '"':
            return QLatin1StringView("&quot;");
        case '<':
            return QLatin1StringView("&lt;");
        case '>':
            return QLatin1StringView("&gt;");
        case ' ':
            return classParameter ? QLatin1StringView("%20") : QLatin1StringView();
        case '(':
            return classParameter ? QLatin1StringView("%28") : QLatin1StringView();
        case ')':
            return classParameter ? QLatin1StringView("%29") : QLatin1StringView();
        default:
            return QLatin1StringView();
        }
    };
    // Finds the first character to replace; everything before it is copied in one piece below and
    // is not examined again.
    qsizetype first = 0;
    while (first < text.size() && replacement(text.at(first)).isEmpty())
        ++first;
    if (first == text.size())
        return text;
    QString result;
    result.reserve(text.size() + 16);
    result += QStringView(text).left(first);
    for (qsizetype i = first; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        const QLatin1StringView escape = replacement(unit);
        if (escape.isEmpty())
            result += unit;
        else
            result += escape;
    }
    return result;
}

} // namespace

namespace HtmlUtil {

QString cssColor(const QColor &color)
{
    // 24 units hold the longest result, such as "rgba(255,255,255,0.0039)", without growing the
    // string.
    QString text;
    text.reserve(24);
    appendCssColor(text, color);
    return text;
}

void appendCssColor(QString &text, const QColor &color)
{
    // An invalid colour appends nothing, so cssColor() then returns an empty string.
    if (!color.isValid())
        return;
    // The channels are read as red, green and blue, so a colour held in another model, such as
    // HSV, is converted first.
    const QColor rgb = color.spec() == QColor::Rgb ? color : color.toRgb();
    // Opaque colours take the short form: 255, 128, 0 gives "#ff8000", and with an alpha of 128
    // the same colour gives "rgba(255,128,0,0.5)".
    if (rgb.alpha() == 255) {
        // Written in one piece: colours are among the commonest pieces of a page.
        char16_t hex[7] = {u'#'};
        writeHexByte(hex + 1, rgb.red());
        writeHexByte(hex + 3, rgb.green());
        writeHexByte(hex + 5, rgb.blue());
        text.append(reinterpret_cast<const QChar *>(hex), 7);
        return;
    }
    text += QLatin1StringView("rgba(");
    for (const int channel : {rgb.red(), rgb.green(), rgb.blue()}) {
        appendByte(text, channel);
        text += QLatin1Char(',');
    }
    text += opacityText(rgb.alpha());
    text += QLatin1Char(')');
}

void appendNumber(QString &text, qint64 value)
{
    // The longest qint64 takes 20 characters with its sign, so to_chars cannot run out of room and
    // its error code needs no check.
    char digits[24];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
    // to_chars writes no terminator; the length comes from the end pointer it returns.
    text += QLatin1StringView(digits, written.ptr - digits);
}

QString escapeJavaScript(const QString &text)
{
    // Printable ASCII stays as it is but for the quotes, the backslash and "<"; most texts are
    // nothing else and are returned as they are.
    const auto plain = [](char16_t code) {
        return code >= 32 && code <= 126 && code != u'"' && code != u'\'' && code != u'\\'
               && code != u'<';
    };
    const QStringView view(text);
    qsizetype i = plainStretchEnd(view, 0, plain);
    if (i == view.size())
        return text;
    QString result;
    result.reserve(text.size() + 16);
    result += view.first(i);
    while (i < view.size()) {
        // At this point the unit is never a plain one: each turn handles one special unit and then
        // copies the plain stretch after it.
        const QChar unit = view.at(i++);
        const char16_t code = unit.unicode();
        if (code == u'\n') {
            // Unassigned code points match neither branch and are dropped. A surrogate pair is
            // written as two escapes, one for each unit, which JavaScript joins again into one
            // character.
            result += QLatin1StringView("\\n");
        } else if (unit.category() != QChar::Other_NotAssigned) {
            // Control characters come back as themselves in the script, and an escaped "<" keeps
            // a "</script>" or "<!--" in the text from ending an inline script.
            static constexpr char digits[] = "0123456789abcdef";
            result += QLatin1StringView("\\u");
            for (int shift = 12; shift >= 0; shift -= 4)
                result += QLatin1Char(digits[(code >> shift) & 0xf]);
        }
        const qsizetype end = plainStretchEnd(view, i, plain);
        result += view.sliced(i, end - i);
        i = end;
    }
    return result;
}

bool needsHtmlEntity(int code)
{
    // "}" is 125 and stays, while "~", 126, and everything above become entities. Control
    // characters below 32 answer false here; toHtmlEntities() tests for the newline itself.
    return code > 125 || code == '&' || code == '<' || code == '>' || code == '"';
}

QString toHtmlEntities(const QString &text, bool blanksAsNbsp)
{
    // Surrogates are above 125 and so end a plain stretch, which means that a pair is never split
    // between the copied stretch and codePointAt().
    const auto plain = [blanksAsNbsp](char16_t code) {
        return code != u'\n' && !(code == u' ' && blanksAsNbsp) && !needsHtmlEntity(code);
    };
    // Most texts need no entity at all and are returned as they are.
    qsizetype i = plainStretchEnd(text, 0, plain);
    if (i == text.size())
        return text;
    QString result;
    result.reserve(text.size() + 32);
    result += QStringView(text).first(i);
    while (i < text.size()) {
        const uint code = codePointAt(text, i);
        // A blank gets here only when blanksAsNbsp is set, since it counts as plain otherwise.
        if (code == '\n')
            result += QLatin1String("&#10;");
        else if (code == ' ')
            result += QLatin1String("&nbsp;");
        else
            appendNumericEntity(result, code);
        const qsizetype end = plainStretchEnd(text, i, plain);
        result += QStringView(text).sliced(i, end - i);
        i = end;
    }
    return result;
}

QString attributeValue(const QString &text)
{
    // Blanks and parentheses are kept here, unlike in classParameterValue().
    return escaped(text, false);
}

QString classParameterValue(const QString &text)
{
    return escaped(text, true);
}

QString toHtmlText(const QString &text)
{
    // The entities must come first: the markup inserted afterwards would otherwise be escaped
    // itself. Newlines are therefore looked for as "&#10;". Of each pair of blanks the first stays
    // an ordinary one, where a line can still break: three blanks become " &nbsp; ".
    return toHtmlEntities(text)
        .replace(QLatin1Char('\''), QLatin1String("&lsquo;"))
        .replace(QLatin1String("&#10;"), QLatin1String("<br />"))
        .replace(QLatin1String("  "), QLatin1String(" &nbsp;"));
}

QString toNumericEntities(const QString &text)
{
    QString result;
    for (qsizetype i = 0; i < text.size();) {
        // The first unit is kept for the category test, because codePointAt() moves i past the
        // character.
        const QChar unit = text.at(i);
        const uint code = codePointAt(text, i);
        if (code == ' ')
            result += QLatin1String("&nbsp;");
        else if (code == '\n' || isPrintable(unit))
            appendNumericEntity(result, code);
    }
    return result;
}

QString fromHtmlEntities(const QString &text)
{
    // Only decimal entities and "&nbsp;" are decoded; others, such as "&amp;", are copied
    // unchanged.
    const qsizetype n = text.size();
    QString result;
    result.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        // The shortest entity, such as "&#9;", has four units, so an "&" among the last three
        // cannot begin one and is copied.
        if (text.at(i) != QLatin1Char('&') || i >= n - 3) {
            result += text.at(i++);
        } else if (text.at(i + 1) == QLatin1Char('#')) {
            qsizetype end = i + 2;
            while (end < n && text.at(end) >= QLatin1Char('0') && text.at(end) <= QLatin1Char('9'))
                ++end;
            // No digits, or a number beyond 32 bits, reads as 0.
            const uint code = text.mid(i + 2, end - i - 2).toInt();
            // Codes above 0xFFFF need two units: 128512 comes back as the pair D83D DE00.
            if (QChar::requiresSurrogates(code) && code <= QChar::LastValidCodePoint) {
                result += QChar(QChar::highSurrogate(code));
                result += QChar(QChar::lowSurrogate(code));
            } else {
                result += QChar(static_cast<char16_t>(code & 0xffff));
            }
            // A ";" belongs to the entity and is swallowed; any other character that ends the
            // number is text and is kept, so "&#65B" reads as "AB".
            if (end < n && text.at(end) != QLatin1Char(';'))
                result += text.at(end);
            i = end + 1;
        } else if (QStringView(text).sliced(i + 1, 5) == QLatin1String("nbsp;")) {
            result += QLatin1Char(' ');
            i += 6;
        } else {
            result += text.at(i);
            result += text.at(i + 1);
            i += 2;
        }
    }
    return result;
}

QString jsonString(const QString &key, const QString &value)
{
    return jsonKey(key) + QLatin1Char('"') + escapeJavaScript(value) + QLatin1Char('"');
}

QString jsonBool(const QString &key, bool value)
{
    return jsonKey(key) + (value ? QLatin1String("true") : QLatin1String("false"));
}

QString jsonNumber(const QString &key, qint32 value)
{
    return jsonKey(key) + QString::number(value);
}

QString jsonColor(const QString &key, const QColor &value)
{
    return jsonKey(key) + QLatin1Char('"') + cssColor(value) + QLatin1Char('"');
}

QString jsonStringArray(const QString &key, const QStringList &values)
{
    QStringList escaped;
    escaped.reserve(values.size());
    for (const QString &value : values)
        escaped << escapeJavaScript(value);
    QString elements = escaped.join(QLatin1String("','"));
    if (!elements.isEmpty())
        elements = QLatin1Char('\'') + elements + QLatin1Char('\'');
    return jsonKey(key) + QLatin1Char('[') + elements + QLatin1Char(']');
}

QString cssBorder(int width, const QColor &color)
{
    // A missing border is stated as zero rather than left out, so the declaration can override a
    // border set by another rule.
    if (width <= 0)
        return QStringLiteral("border:0px;");
    return QLatin1String("border:") + px(width) + QLatin1String(" solid ") + cssColor(color)
           + QLatin1Char(';');
}

QString cssBorderRadius(int topLeft, int topRight, int bottomRight, int bottomLeft,
                        const QSize &maxSize)
{
    int radii[] = {topLeft, topRight, bottomRight, bottomLeft};
    // Nothing is written when no corner is rounded; a single positive radius is enough to go on.
    if (std::none_of(std::begin(radii), std::end(radii), [](int r) { return r > 0; }))
        return QString();
    // A default QSize is invalid and sets no limit. Otherwise a radius is at most half the shorter
    // side: a box of 100 by 40 allows 20.
    if (maxSize.isValid()) {
        const int limit = std::min(maxSize.width() / 2, maxSize.height() / 2);
        for (int &radius : radii)
            radius = std::min(radius, limit);
    }
    // Compared after the limit is applied, because different radii may have become equal: 30 and
    // 40 in a box of 100 by 40 are both 20 by now.
    if (std::all_of(std::begin(radii), std::end(radii), [&](int r) { return r == radii[0]; })) {
        QString text;
        appendUniformRadius(text, radii[0]);
        return text;
    }
    const QString value = px(radii[0]) + QLatin1Char(' ') + px(radii[1]) + QLatin1Char(' ')
                          + px(radii[2]) + QLatin1Char(' ') + px(radii[3]) + QLatin1Char(';');
    // The corners run clockwise from the top left, as the shorthand properties expect; the
    // "-webkit-" forms name each corner separately.
    return QLatin1String("-moz-border-radius:") + value + QLatin1String("border-radius:") + value
           + QLatin1String("-webkit-border-top-left-radius:") + px(radii[0])
           + QLatin1String(";-webkit-border-top-right-radius:") + px(radii[1])
           + QLatin1String(";-webkit-border-bottom-right-radius:") + px(radii[2])
           + QLatin1String(";-webkit-border-bottom-left-radius:") + px(radii[3]) + QLatin1Char(';');
}

QString cssBorderRadius(int radius, const QSize &maxSize)
{
    return cssBorderRadius(radius, radius, radius, radius, maxSize);
}

void appendCssBorderRadius(QString &text, int radius, const QSize &maxSize)
{
    if (radius <= 0)
        return;
    // The same limit as in the function for four corners, applied here without building a
    // temporary string.
    if (maxSize.isValid())
        radius = std::min(radius, std::min(maxSize.width() / 2, maxSize.height() / 2));
    appendUniformRadius(text, radius);
}

QString cssBorderRadius(const QList<int> &radii, const QSize &maxSize)
{
    if (radii.isEmpty())
        return QString();
    // Four entries are the corners, clockwise from the top left. With any other number the first
    // entry counts for all corners and the rest are ignored.
    if (radii.size() == 4)
        return cssBorderRadius(radii.at(0), radii.at(1), radii.at(2), radii.at(3), maxSize);
    return cssBorderRadius(radii.first(), maxSize);
}

QString cssBoxShadow(bool enabled, int angle, int distance, int blur, const QColor &color)
{
    if (!enabled)
        return QString();
    const QString value = shadowValue(angle, distance, blur, color);
    return QLatin1String("-webkit-box-shadow:") + value + QLatin1String("-moz-box-shadow:") + value
           + QLatin1String("box-shadow:") + value;
}

QString cssTextShadow(bool enabled, int angle, int distance, int blur, const QColor &color)
{
    if (!enabled)
        return QString();
    return QLatin1String("text-shadow:") + shadowValue(angle, distance, blur, color);
}

QString cssGeometry(const QRect &rect)
{
    return cssPosition(rect.topLeft()) + QLatin1String("width:") + px(rect.width())
           + QLatin1String(";height:") + px(rect.height()) + QLatin1Char(';');
}

QString cssPosition(const QPoint &point)
{
    return QLatin1String("left:") + px(point.x()) + QLatin1String(";top:") + px(point.y())
           + QLatin1Char(';');
}

QString cssClipRect(const QRect &rect)
{
    return QLatin1String("clip:rect(") + px(rect.top()) + QLatin1Char(' ') + px(rect.width())
           + QLatin1Char(' ') + px(rect.height()) + QLatin1Char(' ') + px(rect.left())
           + QLatin1String(");");
}

QString cssNoUserSelect()
{
    return QStringLiteral("user-select:none;-webkit-user-select:none;");
}

QString versionedIncludeTag(const QString &path)
{
    // The number stays below 1000 and is padded to four digits, so 37 gives "0037". A changed
    // query makes a browser treat the address as a new one instead of using its cached copy.
    const QString version = QString::number(ProcessRandom::next() % 1000).rightJustified(4, u'0');
    QString tag;
    if (path.endsWith(QLatin1String(".js")))
        tag = QStringLiteral("<script type=\"text/javascript\" src=\"%1?v=%2\"></script>\n");
    else if (path.endsWith(QLatin1String(".css")))
        tag = QStringLiteral("<link type=\"text/css\" rel=\"stylesheet\" href=\"%1?v=%2\"/>\n");
    else
        return QString();
    // Both markers are replaced in a single call, so a "%2" inside the path is not taken for the
    // version's place. A path ending in neither ".js" nor ".css", in lower case, has already
    // returned an empty string.
    return tag.arg(toHtmlEntities(path), version);
}

} // namespace HtmlUtil
