/*
 * Turns one character style into CSS, the older markup, a QFont and XML, and reduces stored font
 * family names to base names and installed faces. For CSS, parseFamilyName decodes a name, notes
 * its style words and strips them through baseFamilyName; installedFamily may then look the result
 * up in a face map built once from QFontDatabase. cssFontFamily joins these steps, cleans the name
 * and caches the answer per thread. Alignment is a number in memory and a keyword in XML.
 */
#include "project/TextStyle.h"

#include "core/util/HtmlUtil.h"
#include "core/xml/XmlMappingContext.h"
#include "project/DynMenuTextStyle.h"

#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

// Tested as a bit, not by equality, so that combined values count as centred too: 68 is 64 + 4.
const int centreBit = 4;

bool hasCentreBit(int alignment)
{
    return (alignment & centreBit) != 0;
}

QString alignmentKeyword(int alignment)
{
    if (hasCentreBit(alignment))
        return QStringLiteral("center");
    if (alignment & 2)
        return QStringLiteral("right");
    if (alignment & 8)
        return QStringLiteral("justify");
    return QStringLiteral("left");
}

// Accepts the keywords and some numbers written as text. Anything else, the empty string included,
// becomes 1, left.
int alignmentFromKeyword(const QString &text)
{
    if (text == QLatin1String("center") || text == QLatin1String("68")
        || text == QLatin1String("4"))
        return 4;
    if (text == QLatin1String("right") || text == QLatin1String("2"))
        return 2;
    if (text == QLatin1String("justify") || text == QLatin1String("8"))
        return 8;
    return 1;
}

// The leading space keeps a name that merely starts with "Bold" from matching. It also means that
// " Bold" does not match inside " SemiBold", hence the second test.
bool carriesBoldWord(const QString &name)
{
    return name.contains(QLatin1String(" Bold"), Qt::CaseInsensitive)
           || name.contains(QLatin1String(" SemiBold"), Qt::CaseInsensitive);
}

// The face map of installedFamily: lower-case base name to the regular installed face.
QMap<QString, QString> buildFaceMap()
{
    QMap<QString, QStringList> faces;
    for (QString family : QFontDatabase::families()) {
        // A trailing space would otherwise stay in the key, and a lookup by the plain name would
        // miss the face.
        if (family.endsWith(QLatin1Char(' ')))
            family.chop(1);
        faces[TextStyle::baseFamilyName(family).toLower()].append(family);
    }
    QMap<QString, QString> map;
    for (auto it = faces.begin(); it != faces.end(); ++it) {
        QStringList &list = it.value();
        // Drops styled faces so that a regular one comes first: "Arial Bold" and "Arial" leave
        // "Arial". The size test keeps one face even when all are styled, so a key never maps to
        // an empty list; at most five faces are dropped.
        for (int round = 0; round < 5 && list.size() > 1; ++round) {
            const auto styled = std::find_if(list.begin(), list.end(), [](const QString &face) {
                return face.contains(QLatin1String(" Italic"), Qt::CaseInsensitive)
                       || carriesBoldWord(face);
            });
            if (styled == list.end())
                break;
            list.erase(styled);
        }
        map.insert(it.key(), list.value(0));
    }
    return map;
}

} // namespace

TextStyle::TextStyle() = default;

TextStyle::TextStyle(const TextStyle &style, const DynMenuTextStyle &state)
    : TextStyle(style)
{
    m_color = state.textColor();
    m_backgroundColor = state.backgroundColor();
    m_underline = state.isUnderline();
}

void TextStyle::setSize(double size)
{
    // 7.9 truncates to 7 and becomes 8, while 8.9 stays 8. NaN and infinity also give 8, and the
    // upper limit of a million keeps the cast within the range of int.
    const double whole = std::trunc(size);
    m_size = whole <= 7 || !std::isfinite(whole) ? 8 : static_cast<int>(qMin(whole, 1e6));
}

QString TextStyle::alignmentName(int alignment)
{
    // -1 has every bit set, so it must be caught before the centre bit is tested, or an unset
    // alignment would be named "center".
    if (alignment == 1 || alignment == -1)
        return QStringLiteral("left");
    if (hasCentreBit(alignment))
        return QStringLiteral("center");
    if (alignment == 2)
        return QStringLiteral("right");
    if (alignment == 8)
        return QStringLiteral("justify");
    return QString();
}

QString TextStyle::textAlignCss() const
{
    return QLatin1String("text-align:") + alignmentName() + QLatin1Char(';');
}

QString TextStyle::paragraphTag(int alignment)
{
    // Tested first for the same reason as in alignmentName. The div carries no align attribute, so
    // the paragraph takes the alignment of its surroundings.
    if (alignment == -1)
        return QStringLiteral("<div>");
    if (alignment == 1)
        return QStringLiteral("<div align=\"left\">");
    if (hasCentreBit(alignment))
        return QStringLiteral("<div align=\"center\">");
    if (alignment == 2)
        return QStringLiteral("<div align=\"right\">");
    if (alignment == 8)
        return QStringLiteral("<div align=\"justify\">");
    return QString();
}

QString TextStyle::toMarkupStyle() const
{
    QString style;
    // A numeric weight of 0 or more takes precedence over the bold flag; -1 means that none is
    // set.
    if (m_fontWeight >= 0)
        style += QStringLiteral("font-weight:%1;").arg(m_fontWeight);
    else if (m_bold)
        style += QLatin1String("font-weight:bold;");
    if (m_italic)
        style += QLatin1String("font-style:italic;");
    if (m_underline)
        style += QLatin1String("text-decoration:underline;");
    style += QStringLiteral("font-size:%1px;").arg(m_size);
    style += QLatin1String("color:") + HtmlUtil::cssColor(m_color.toQColor()) + QLatin1Char(';');
    // An invalid colour means no background, and the declaration is left out.
    const QColor background = m_backgroundColor.toQColor();
    if (background.isValid())
        style += QLatin1String("background-color:") + HtmlUtil::cssColor(background)
                 + QLatin1Char(';');
    style += QLatin1String("font-family:") + cssSafeFamily(m_family) + QLatin1Char(';');
    return style;
}

// Unlike toMarkupStyle, this writes neither the numeric weight nor the background colour.
QString TextStyle::toCss(bool resolveInstalled) const
{
    // Copies, because style words in the family name can switch them on but never off: family
    // "Arial Bold" with m_bold false gives bold text in 'Arial'. The style itself stays unchanged.
    bool bold = m_bold;
    bool italic = m_italic;
    const QString family = cssFontFamily(m_family, &bold, &italic, resolveInstalled);
    // Buttons and menus ask for it on every page: written in one string.
    QString css;
    css.reserve(family.size() + 128);
    css += bold ? QLatin1String("font-weight:bold;") : QLatin1String("font-weight:normal;");
    if (italic)
        css += QLatin1String("font-style:italic;");
    if (m_underline)
        css += QLatin1String("text-decoration:underline;");
    css += QLatin1String("font-size:");
    HtmlUtil::appendNumber(css, m_size);
    css += QLatin1String("px;color:");
    css += HtmlUtil::cssColor(m_color.toQColor());
    css += QLatin1String(";font-family:");
    css += family;
    css += QLatin1Char(';');
    return css;
}

void TextStyle::applyToFont(QFont &font) const
{
    font.setFamily(m_family);
    // Pixels rather than points, to match the px sizes of the CSS forms.
    font.setPixelSize(m_size);
    font.setWeight(m_bold ? QFont::Bold : QFont::Normal);
    font.setItalic(m_italic);
    font.setUnderline(m_underline);
}

void TextStyle::fillSizeComboBox(QComboBox *box, int minimum, int maximum)
{
    box->clear();
    QList<int> sizes;
    for (int size = 8; size <= 28; ++size)
        sizes.append(size);
    sizes << 36 << 40 << 44 << 48 << 54 << 60 << 63 << 72 << 84 << 96;
    for (const int size : std::as_const(sizes)) {
        // A negative limit is no limit. With 10 and 40 the box offers 10 to 28, then 36 and 40.
        if ((minimum >= 0 && size < minimum) || (maximum >= 0 && size > maximum))
            continue;
        // The item data is a double, the type that size() returns and setSize() takes.
        box->addItem(QStringLiteral("%1").arg(size), double(size));
    }
}

QString TextStyle::baseFamilyName(const QString &family)
{
    // Needs a space before the digits and matches anywhere in the name: " 3.5" is removed, but the
    // digit in "Font3" stays.
    static const QRegularExpression number(QStringLiteral(" [0-9]+[\\.0-9]*"));
    QString name = family;
    for (const char *word :
         {" Bold", " Italic", " SemiBold", "-Regular", " Regular", " Bold", " Italic"})
        name.remove(QLatin1String(word), Qt::CaseInsensitive);
    name.remove(number);
    return name;
}

QStringList TextStyle::fontFamilies()
{
    // A function-local static: the loader thread and the GUI thread may both come here first.
    static const QStringList families = [] {
        // A family offered by two foundries comes as "Name [foundry]" twice: the bare name is the
        // family pages and catalogues speak of.
        static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
        QStringList list;
        for (QString family : QFontDatabase::families()) {
            family.remove(foundry);
            const QString base = baseFamilyName(family).trimmed();
            // Several faces can share one base name: "Arial" and "Arial Bold" give a single entry.
            if (!list.contains(base))
                list.append(base);
        }
        return list;
    }();
    return families;
}

QString TextStyle::installedFamily(const QString &baseName)
{
    // Built on the first call, which therefore needs a running QGuiApplication; fonts installed
    // later are not seen. The keys are lower case, so the lookup ignores case, and an unknown name
    // gives an empty string.
    static const QMap<QString, QString> faces = buildFaceMap();
    return faces.value(baseName.toLower());
}

QString TextStyle::familyForText(const QString &baseName)
{
    const QString installed = installedFamily(baseName);
    return installed.isEmpty() ? baseName : installed;
}

QString TextStyle::parseFamilyName(const QString &encoded, bool *bold, bool *italic,
                                   bool resolveInstalled)
{
    // Stored names are percent-encoded UTF-8, so that "Café" survives.
    QString name = QUrl::fromPercentEncoding(encoded.toUtf8());
    // Decoding can yield a NUL character: "Arial%00x" is cut to "Arial".
    const qsizetype zero = name.indexOf(QChar(0));
    if (zero >= 0)
        name.truncate(zero);
    // The style words must be read before baseFamilyName removes them. The flags are only ever
    // set, so a caller's true survives a name without style words.
    if (bold && carriesBoldWord(name))
        *bold = true;
    if (italic && name.contains(QLatin1String(" Italic")))
        *italic = true;
    name = baseFamilyName(name);
    return resolveInstalled ? installedFamily(name) : name;
}

QString TextStyle::cssFontFamily(const QString &encoded, bool *bold, bool *italic,
                                 bool resolveInstalled)
{
    // Every run of every text asks for its family while a site is written, and a site uses a
    // handful of them: each thread keeps what it worked out (the installed faces are read once
    // per program, so the answers never change). Runs in a row mostly share their family, so
    // the last answer is checked before the table.
    struct Answer
    {
        // The style flags are kept with the text, so that a cached answer reports them just as a
        // fresh one does.
        QString css;
        bool bold = false;
        bool italic = false;
    };
    struct Answers
    {
        QHash<QString, Answer> table;
        QString lastEncoded;
        Answer last;
        bool hasLast = false;
    };
    constexpr qsizetype kept = 256;
    thread_local Answers answers[2];
    // The same stored name gives different CSS with and without resolving, so each mode has its
    // own table and last answer.
    Answers &known = answers[resolveInstalled ? 1 : 0];
    // hasLast is needed because lastEncoded starts empty: an empty family on the first call would
    // otherwise match an answer never worked out.
    if (!known.hasLast || known.lastEncoded != encoded) {
        auto found = known.table.constFind(encoded);
        if (found == known.table.cend()) {
            Answer answer;
            QString name = parseFamilyName(encoded, &answer.bold, &answer.italic, resolveInstalled);
            // An empty result means that the face is not installed; the second call fetches the
            // base name instead.
            if (resolveInstalled && name.isEmpty())
                name = parseFamilyName(encoded);
            // Must follow the decoding, since "%27" only then becomes a quote that would end the
            // quoted name below.
            name = cssSafeFamily(name);
            // "Open Sans" becomes 'Open Sans' when resolving, otherwise Open Sans,OpenSans without
            // quotes, the second name being a fallback. "Arial" is 'Arial' either way.
            if (resolveInstalled || !name.contains(QLatin1Char(' ')))
                answer.css = QLatin1Char('\'') + name + QLatin1Char('\'');
            else
                answer.css = name + QLatin1Char(',') + name.simplified().remove(QLatin1Char(' '));
            // Emptying the full table bounds the memory of each thread. The last answer is a copy
            // and does not depend on the table.
            if (known.table.size() >= kept)
                known.table.clear();
            found = known.table.insert(encoded, answer);
        }
        known.last = *found;
        known.lastEncoded = encoded;
        known.hasLast = true;
    }
    if (bold && known.last.bold)
        *bold = true;
    if (italic && known.last.italic)
        *italic = true;
    return known.last.css;
}

QString TextStyle::cssSafeFamily(const QString &family)
{
    QString safe;
    safe.reserve(family.size());
    for (const QChar c : family) {
        if (c.category() == QChar::Other_Control || QStringView(u"\"'<>;{}\\").contains(c))
            continue;
        safe += c;
    }
    return safe;
}

void TextStyle::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("family"), m_family);
    xmlMap(ctx, QStringLiteral("color"), m_color);
    xmlMap(ctx, QStringLiteral("bg-color"), m_backgroundColor);
    xmlMap(ctx, QStringLiteral("bold"), m_bold);
    xmlMap(ctx, QStringLiteral("italic"), m_italic);
    xmlMap(ctx, QStringLiteral("underline"), m_underline);
    xmlMap(ctx, QStringLiteral("f_weight"), m_fontWeight);
    xmlMap(ctx, QStringLiteral("size"), m_size);
    QString align = alignmentKeyword(m_alignment);
    // The text already holds the current alignment's keyword, so a missing member must clear it;
    // the alignment then becomes 1, left, instead of keeping the old one.
    if (!xmlMap(ctx, QStringLiteral("align"), align) && ctx->isReading())
        align.clear();
    // Only the keyword is stored, so a combined value is simplified on its way through XML: 68 is
    // written as "center" and read back as 4.
    if (ctx->isReading())
        m_alignment = alignmentFromKeyword(align);
}
