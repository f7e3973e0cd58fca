#include "components/text/RichTextConverterContext.h"

#include "core/util/HtmlUtil.h"

#include <algorithm>
#include <cmath>

namespace {

// The code of a reference "&#" digits ";" at index, moving index past it; 0, index unchanged,
// where none stands.
uint numericReference(QStringView text, qsizetype &index)
{
    const qsizetype n = text.size();
    if (index + 3 >= n || text.at(index) != QLatin1Char('&')
        || text.at(index + 1) != QLatin1Char('#'))
        return 0;
    qsizetype end = index + 2;
    uint code = 0;
    while (end < n && end - index < 9 && text.at(end).isDigit() && text.at(end).unicode() < 128)
        code = code * 10 + (text.at(end++).unicode() - '0');
    if (end == index + 2 || end >= n || text.at(end) != QLatin1Char(';'))
        return 0;
    index = end + 1;
    return code;
}

// Sizes are written as digits with a few decimals ("14.00"): those are read here without the
// general number parser. Up to 15 digits, the digits and the power of ten are exact doubles, so
// their quotient is the correctly rounded value the parser gives as well. False for any other
// form.
bool plainDecimal(QStringView text, double *value)
{
    constexpr int maxDigits = 15;
    qint64 mantissa = 0;
    qint64 divisor = 1;
    int digits = 0;
    qsizetype point = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'.' && point < 0 && i > 0) {
            point = i;
            continue;
        }
        if (c < u'0' || c > u'9' || ++digits > maxDigits)
            return false;
        mantissa = mantissa * 10 + (c - u'0');
        if (point >= 0)
            divisor *= 10;
    }
    if (digits == 0 || point == text.size() - 1)
        return false;
    *value = double(mantissa) / double(divisor);
    return true;
}

const std::pair<QString, QString> defaultAttributes[]
    = {{QStringLiteral("f"), QStringLiteral("Arial")},
       {QStringLiteral("s"), QStringLiteral("10")},
       {QStringLiteral("a"), QStringLiteral("left")},
       {QStringLiteral("c"), QStringLiteral("#000000")},
       {QStringLiteral("b"), QStringLiteral("0")},
       {QStringLiteral("i"), QStringLiteral("0")},
       {QStringLiteral("u"), QStringLiteral("0")},
       {QStringLiteral("y"), QStringLiteral("0")},
       {QStringLiteral("as_lnk"), QString()},
       {QStringLiteral("lnk"), QString()}};

// Where needle starts at or after from, -1 if none. The search runs over the needle's character
// at key, picked as one that texts hold rarely: that is much faster than matching the whole
// needle at every position.
qsizetype indexOfByRareCharacter(QStringView text, QStringView needle, qsizetype key,
                                 qsizetype from)
{
    for (qsizetype at = text.indexOf(needle.at(key), from + key); at >= 0;
         at = text.indexOf(needle.at(key), at + 1)) {
        if (at - key + needle.size() <= text.size()
            && text.sliced(at - key, needle.size()) == needle)
            return at - key;
    }
    return -1;
}

} // namespace

RichTextConverterContext::RichTextConverterContext(const QString &source)
    : m_source(source)
{}

RichTextConverterContext::~RichTextConverterContext() = default;

QString RichTextConverterContext::header()
{
    return QString();
}

QString RichTextConverterContext::footer()
{
    return QString();
}

void RichTextConverterContext::run(QStringView, QString &)
{}

void RichTextConverterContext::paragraph(QStringView, QString &)
{}

QString RichTextConverterContext::emptyLines(int)
{
    return QString();
}

bool RichTextConverterContext::convert()
{
    m_result = header();
    m_attributes.clear();
    for (const auto &[key, value] : defaultAttributes)
        m_attributes.append({key, value});
    m_pending = 0;
    ++m_styleRevision;
    m_linkTagged = false;
    if (!m_source.startsWith(versionTag))
        return false;

    const QStringView source(m_source);
    qsizetype pos = versionTag.size();
    // The markup of a text is about twice as long as its source: room is made once rather than
    // grown run by run.
    m_result.reserve(m_result.size() + 2 * source.size() + 256);
    QString content;
    content.reserve(2 * source.size() + 256);
    for (;;) {
        const qsizetype separator = indexOfByRareCharacter(source, lineSeparator, 0, pos);
        const QStringView line
            = separator < 0 ? source.sliced(pos) : source.sliced(pos, separator - pos);
        if (line.isEmpty()) {
            ++m_pending;
        } else {
            if (m_pending > 0) {
                m_result += emptyLines(m_pending);
                m_pending = 0;
            }
            // Emptied, its room kept for the next line.
            content.resize(0);
            parseLine(line, content);
            paragraph(content, m_result);
        }
        if (separator < 0)
            break;
        pos = separator + lineSeparator.size();
    }
    m_result += footer();
    return true;
}

void RichTextConverterContext::parseLine(QStringView line, QString &content)
{
    qsizetype textStart = 0;
    for (;;) {
        const qsizetype lt = line.indexOf(QLatin1Char('<'), textStart);
        if (lt < 0)
            break;
        const qsizetype gt = line.indexOf(QLatin1Char('>'), lt);
        // A tag without end: the rest of the line is text, so that the scan ends and nothing
        // after it is lost.
        if (gt < 0)
            break;
        if (lt > 0)
            runAndClearLink(line.sliced(textStart, lt - textStart), content);
        parseTag(line.sliced(lt + 1, gt - lt - 1));
        textStart = gt + 1;
    }
    runAndClearLink(line.sliced(textStart), content);
}

void RichTextConverterContext::parseTag(QStringView tag)
{
    qsizetype start = 0;
    while (start < tag.size()) {
        qsizetype end = tag.indexOf(QLatin1Char(' '), start);
        if (end < 0)
            end = tag.size();
        const QStringView part = tag.sliced(start, end - start);
        start = end + 1;
        const qsizetype equals = part.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QStringView key = part.first(equals);
        QStringView value = part.sliced(equals + 1);
        if (value.size() >= 2 && value.startsWith(QLatin1Char('\''))
            && value.endsWith(QLatin1Char('\'')))
            value = value.sliced(1, value.size() - 2);
        setAttribute(key, value);
    }
}

void RichTextConverterContext::setAttribute(QStringView key, QStringView value)
{
    const bool link = key == QLatin1String("lnk") || key == QLatin1String("as_lnk");
    if (link)
        m_linkTagged = true;
    const auto found = std::find_if(m_attributes.begin(), m_attributes.end(),
                                    [key](const Attribute &item) { return isKey(item, key); });
    if (found == m_attributes.end()) {
        m_attributes.append({key.toString(), value.toString()});
    } else {
        // A tag mostly repeats values already in force: those are neither stored again nor
        // counted as a change.
        if (found->value == value)
            return;
        // Written over in place: a value changed once mostly changes again, in the room it has.
        found->value.resize(0);
        found->value += value;
    }
    if (!link)
        ++m_styleRevision;
}

const QString &RichTextConverterContext::attribute(QStringView key) const
{
    static const QString none;
    for (const Attribute &item : m_attributes) {
        if (isKey(item, key))
            return item.value;
    }
    return none;
}

QMap<QString, QString> RichTextConverterContext::attributes() const
{
    QMap<QString, QString> all;
    for (const Attribute &item : m_attributes)
        all.insert(item.key, item.value);
    return all;
}

void RichTextConverterContext::runAndClearLink(QStringView text, QString &content)
{
    run(text, content);
    if (m_linkTagged) {
        for (Attribute &item : m_attributes) {
            if (item.key == QLatin1String("lnk") || item.key == QLatin1String("as_lnk"))
                item.value.clear();
        }
        m_linkTagged = false;
    }
}

QString RichTextConverterContext::formatAttribute(const QMap<QString, QString> &attributes,
                                                  const QString &key)
{
    return key + QLatin1Char('=') + attributes.value(key) + QLatin1Char(' ');
}

QString RichTextConverterContext::formatAttributes(const QMap<QString, QString> &attributes)
{
    QString text;
    for (const char *key : {"f", "s", "a", "c", "b", "i", "u", "y"})
        text += formatAttribute(attributes, QLatin1String(key));
    return text;
}

bool RichTextConverterContext::mayHoldLinks(QStringView markup)
{
    return indexOfByRareCharacter(markup, u"lnk=", 3, 0) >= 0;
}

QString RichTextConverterContext::encodeLinkValue(const QString &linkString)
{
    QString value = linkString;
    return value.replace(QLatin1Char(' '), QLatin1String("%20"))
        .replace(QLatin1Char('<'), QLatin1String("%3C"))
        .replace(QLatin1Char('>'), QLatin1String("%3E"));
}

QString RichTextConverterContext::decodeLinkValue(const QString &value)
{
    if (!value.contains(QLatin1Char('%')))
        return value;
    QString linkString = value;
    return linkString.replace(QLatin1String("%20"), QLatin1String(" "))
        .replace(QLatin1String("%3C"), QLatin1String("<"))
        .replace(QLatin1String("%3E"), QLatin1String(">"));
}

QString RichTextConverterContext::runTextToHtml(const QString &text)
{
    QString html;
    appendRunTextHtml(text, html, false);
    return html;
}

void RichTextConverterContext::appendRunTextHtml(QStringView text, QString &html, bool keepBlanks)
{
    const qsizetype n = text.size();
    const auto isPlain = [&](qsizetype i) {
        const QChar c = text.at(i);
        // Letters and most characters lie above every character looked at here.
        if (c.unicode() > u'>')
            return true;
        return c != QLatin1Char('<') && c != QLatin1Char('>') && c != QLatin1Char('&')
               && !(keepBlanks && c == QLatin1Char(' ') && i + 1 < n
                    && text.at(i + 1) == QLatin1Char(' '));
    };
    for (qsizetype i = 0; i < n;) {
        // Plain characters are copied a stretch at a time.
        qsizetype end = i;
        while (end < n && isPlain(end))
            ++end;
        if (end > i) {
            html += text.sliced(i, end - i);
            i = end;
            continue;
        }
        const QChar c = text.at(i);
        if (c == QLatin1Char(' ')) {
            qsizetype blanks = 2;
            while (i + blanks < n && text.at(i + blanks) == QLatin1Char(' '))
                ++blanks;
            i += blanks;
            for (qsizetype pair = 0; pair < blanks / 2 - 1; ++pair)
                html += QLatin1String("&nbsp; ");
            html += blanks % 2 == 0 ? QLatin1String("&nbsp; ") : QLatin1String("&nbsp;&nbsp; ");
            continue;
        }
        if (c != QLatin1Char('&')) {
            html += c == QLatin1Char('<') ? QLatin1String("&#60;") : QLatin1String("&#62;");
            ++i;
            continue;
        }
        qsizetype afterHigh = i;
        const uint high = numericReference(text, afterHigh);
        qsizetype afterLow = afterHigh;
        if (QChar::isHighSurrogate(high)) {
            const uint low = numericReference(text, afterLow);
            if (QChar::isLowSurrogate(low)) {
                html += QLatin1String("&#");
                HtmlUtil::appendNumber(html, QChar::surrogateToUcs4(high, low));
                html += QLatin1Char(';');
                i = afterLow;
                continue;
            }
        }
        html += c;
        ++i;
    }
}

QString RichTextConverterContext::linkString() const
{
    return m_linkTagged ? decodeLinkValue(attribute(u"lnk")) : QString();
}

double RichTextConverterContext::sizeValue() const
{
    // A size beyond any font is as unreadable as one that is no number; it would overflow the
    // rounding of the web writer.
    const QString &text = attribute(u"s");
    double size = 0.0;
    if (!plainDecimal(text, &size))
        size = text.toDouble();
    return std::isfinite(size) && std::abs(size) <= 1e6 ? size : 0.0;
}

QString RichTextConverterContext::alignmentValue() const
{
    const QString &a = attribute(u"a");
    if (a == QLatin1String("right") || a == QLatin1String("center")
        || a == QLatin1String("justify"))
        return a;
    return QStringLiteral("left");
}

QString RichTextConverterContext::colorValue() const
{
    // "#" and six hexadecimal digits, checked by hand as every run asks; a line break may close
    // the value, as the end of a pattern allows one.
    const QString &c = attribute(u"c");
    const qsizetype length = c.size() == 8 && c.back() == QLatin1Char('\n') ? 7 : c.size();
    const auto isHex = [](QChar digit) {
        return (digit >= QLatin1Char('0') && digit <= QLatin1Char('9'))
               || (digit >= QLatin1Char('a') && digit <= QLatin1Char('f'))
               || (digit >= QLatin1Char('A') && digit <= QLatin1Char('F'));
    };
    const bool valid = length == 7 && c.front() == QLatin1Char('#')
                       && std::all_of(c.cbegin() + 1, c.cbegin() + 7, isHex);
    return valid ? c : QStringLiteral("#000000");
}

int numberFromDigits(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (c.isNumber())
            digits += c;
    }
    bool ok = false;
    const int number = digits.toInt(&ok, 10);
    return ok ? number : 0;
}
