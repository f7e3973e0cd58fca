#include "components/text/RichTextConverterContext.h"

#include <algorithm>
#include <cmath>

namespace {

// The code of a reference "&#" digits ";" at index, moving index past it; 0, index unchanged,
// where none stands.
uint numericReference(const QString &text, qsizetype &index)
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

QString RichTextConverterContext::run(const QString &)
{
    return QString();
}

QString RichTextConverterContext::paragraph(const QString &)
{
    return QString();
}

QString RichTextConverterContext::emptyLines(int)
{
    return QString();
}

bool RichTextConverterContext::convert()
{
    m_result = header();
    m_attributes = {{QStringLiteral("f"), QStringLiteral("Arial")},
                    {QStringLiteral("s"), QStringLiteral("10")},
                    {QStringLiteral("a"), QStringLiteral("left")},
                    {QStringLiteral("c"), QStringLiteral("#000000")},
                    {QStringLiteral("b"), QStringLiteral("0")},
                    {QStringLiteral("i"), QStringLiteral("0")},
                    {QStringLiteral("u"), QStringLiteral("0")},
                    {QStringLiteral("y"), QStringLiteral("0")},
                    {QStringLiteral("as_lnk"), QString()},
                    {QStringLiteral("lnk"), QString()}};
    m_pending = 0;
    if (!m_source.startsWith(versionTag))
        return false;

    const QStringView source(m_source);
    qsizetype pos = versionTag.size();
    QString content;
    for (;;) {
        const qsizetype separator = source.indexOf(lineSeparator, pos);
        const QStringView line
            = separator < 0 ? source.sliced(pos) : source.sliced(pos, separator - pos);
        if (line.isEmpty()) {
            ++m_pending;
        } else {
            if (m_pending > 0) {
                m_result += emptyLines(m_pending);
                m_pending = 0;
            }
            content.clear();
            parseLine(line, content);
            m_result += paragraph(content);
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
            content += runAndClearLink(line.sliced(textStart, lt - textStart));
        parseTag(line.sliced(lt + 1, gt - lt - 1));
        textStart = gt + 1;
    }
    content += runAndClearLink(line.sliced(textStart));
}

void RichTextConverterContext::parseTag(QStringView tag)
{
    for (const QStringView part : tag.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype equals = part.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        QStringView value = part.sliced(equals + 1);
        if (value.size() >= 2 && value.startsWith(QLatin1Char('\''))
            && value.endsWith(QLatin1Char('\'')))
            value = value.sliced(1, value.size() - 2);
        m_attributes.insert(part.first(equals).toString(), value.toString());
    }
}

QString RichTextConverterContext::runAndClearLink(QStringView text)
{
    const QString output = run(text.toString());
    m_attributes[QStringLiteral("lnk")].clear();
    m_attributes[QStringLiteral("as_lnk")].clear();
    return output;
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

QString RichTextConverterContext::encodeLinkValue(const QString &linkString)
{
    QString value = linkString;
    return value.replace(QLatin1Char(' '), QLatin1String("%20"))
        .replace(QLatin1Char('<'), QLatin1String("%3C"))
        .replace(QLatin1Char('>'), QLatin1String("%3E"));
}

QString RichTextConverterContext::decodeLinkValue(const QString &value)
{
    QString linkString = value;
    return linkString.replace(QLatin1String("%20"), QLatin1String(" "))
        .replace(QLatin1String("%3C"), QLatin1String("<"))
        .replace(QLatin1String("%3E"), QLatin1String(">"));
}

QString RichTextConverterContext::runTextToHtml(const QString &text)
{
    QString html;
    html.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('<') || c == QLatin1Char('>')) {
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
                html += QLatin1String("&#") + QString::number(QChar::surrogateToUcs4(high, low))
                        + QLatin1Char(';');
                i = afterLow;
                continue;
            }
        }
        html += c;
        ++i;
    }
    return html;
}

double RichTextConverterContext::sizeValue() const
{
    // A size beyond any font is as unreadable as one that is no number; it would overflow the
    // rounding of the web writer.
    const double size = attribute(QStringLiteral("s")).toDouble();
    return std::isfinite(size) && std::abs(size) <= 1e6 ? size : 0.0;
}

QString RichTextConverterContext::alignmentValue() const
{
    const QString a = attribute(QStringLiteral("a"));
    if (a == QLatin1String("right") || a == QLatin1String("center")
        || a == QLatin1String("justify"))
        return a;
    return QStringLiteral("left");
}

QString RichTextConverterContext::colorValue() const
{
    // "#" and six hexadecimal digits, checked by hand as every run asks; a line break may close
    // the value, as the end of a pattern allows one.
    const QString c = attribute(QStringLiteral("c"));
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
