/*
 * Keeps the font, colour and link of a run of characters, compares such styles and writes a run as
 * markup. Fonts go through a registry guarded by a mutex, so styles with equal fonts share one
 * immutable object. Sizes are handled in pixels throughout, even where QFont holds them in points.
 */
#include "components/shared/CharStyle.h"

#include "core/util/Util.h"
#include "project/TextStyle.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

// Interned fonts by their string form. The entries are shared, so a style keeps its font
// valid after the registry is emptied when the application object goes.
class FontRegistry
{
public:
    static FontRegistry &instance()
    {
        static FontRegistry registry;
        return registry;
    }

    CharStyle::FontRef intern(const QFont &font)
    {
        const QString key = font.toString();
        QMutexLocker locker(&m_mutex);
        if (!m_postRoutineAdded) {
            // Qt runs the routine when the application object is destroyed. clearInstance() resets
            // the flag, so a later application object gets its own registration.
            qAddPostRoutine(&FontRegistry::clearInstance);
            m_postRoutineAdded = true;
        }
        // Inserts an empty pointer for a new key, which is filled while the lock is still held.
        // The entry is a reference into the hash, so it is copied into the return value before the
        // lock is released.
        CharStyle::FontRef &entry = m_fonts[key];
        if (!entry)
            entry = std::make_shared<const QFont>(CharStyle::independentFont(font));
        return entry;
    }

private:
    static void clearInstance()
    {
        FontRegistry &registry = instance();
        QMutexLocker locker(&registry.m_mutex);
        registry.m_fonts.clear();
        registry.m_postRoutineAdded = false;
    }

    QMutex m_mutex;
    QHash<QString, CharStyle::FontRef> m_fonts;
    bool m_postRoutineAdded = false;
};

const CharStyle::FontRef &defaultFont()
{
    static const CharStyle::FontRef font = [] {
        QFont f;
        // value(0) yields an empty name when the list is empty, where an index would fail.
        f.setFamilies({TextStyle::fontFamilies().value(0)});
        f.setPixelSize(12);
        f.setWeight(QFont::Normal);
        f.setItalic(false);
        f.setUnderline(false);
        return FontRegistry::instance().intern(f);
    }();
    return font;
}

bool isBold(const QFont &font)
{
    // Weights between normal and bold, such as medium, count as bold too.
    return font.weight() > QFont::Normal;
}

} // namespace

CharStyle::CharStyle()
    : m_font(defaultFont())
{}

void CharStyle::setFont(const QFont &font)
{
    m_font = FontRegistry::instance().intern(font);
}

void CharStyle::setFromTextStyle(const TextStyle &style)
{
    QFont font;
    font.setFamilies({style.family()});
    // QFont refuses pixel sizes of zero or less, so small sizes are raised to 1.
    font.setPixelSize(qMax(1, int(style.size())));
    font.setWeight(style.isBold() ? QFont::Bold : QFont::Normal);
    font.setItalic(style.isItalic());
    font.setUnderline(style.isUnderlined());
    setFont(font);
    m_color = style.color().toQColor();
}

bool CharStyle::sameFont(const CharStyle *a, const CharStyle *b)
{
    // Two missing styles are equal; one missing style differs from any present one.
    if (!a || !b)
        return !a && !b;
    const QFont &fa = a->font();
    const QFont &fb = b->font();
    // The colour counts as part of the font here, but the link does not. Sizes may come from a
    // conversion from points, hence the fuzzy comparison.
    return qFuzzyCompare(pixelSize(fa), pixelSize(fb)) && fa.family() == fb.family()
           && a->m_color == b->m_color && isBold(fa) == isBold(fb) && fa.italic() == fb.italic()
           && fa.underline() == fb.underline();
}

bool CharStyle::sameLink(const CharStyle *a, const CharStyle *b)
{
    if (!a || !b)
        return !a && !b;
    return a->m_link == b->m_link;
}

QString CharStyle::markupRun(const CharStyle &style, const QString &text)
{
    const QFont &font = style.font();
    QString declarations;
    if (isBold(font))
        declarations += QLatin1String("font-weight:bold;");
    if (font.italic())
        declarations += QLatin1String("font-style:italic;");
    if (font.underline())
        declarations += QLatin1String("text-decoration:underline;");
    declarations += QStringLiteral("font-size:%1px;color:%2;font-family:%3;")
                        .arg(QString::number(pixelSize(font)), Util::colorToHex(style.color()),
                             font.family());
    QString run = QStringLiteral("<font STYLE=\"%1\">%2</font>").arg(declarations, text);
    // A link of -1 means none. The run is inserted last, so a percent sign with a digit in its
    // text is not taken for a placeholder.
    if (style.link() != -1)
        run = QStringLiteral("<a href=\"%1\">%2</a>").arg(style.link()).arg(run);
    return run;
}

void CharStyle::setPixelSize(QFont &font, qreal pixels)
{
    // QFont holds pixel sizes as whole numbers only, so a fraction is kept in points: 13.5 pixels
    // become 10.125 points, and pixelSize() turns them back into 13.5.
    const qreal whole = qRound(pixels);
    if (qFuzzyCompare(pixels, whole))
        font.setPixelSize(int(whole));
    else
        font.setPointSizeF(pixels * 3 / 4);
}

qreal CharStyle::pixelSize(const QFont &font)
{
    // QFont reports -1 pixels when its size was set in points.
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 4 / 3;
}

// Carries over family, size, weight, italic and underline; other attributes, such as strikeout,
// are dropped.
QFont CharStyle::independentFont(const QFont &font)
{
    // A default-constructed font has nothing resolved, so setting the families detaches it.
    QFont copy;
    copy.setFamilies({font.family()});
    if (font.pixelSize() > 0)
        copy.setPixelSize(font.pixelSize());
    else
        copy.setPointSizeF(font.pointSizeF());
    copy.setWeight(font.weight());
    copy.setItalic(font.italic());
    copy.setUnderline(font.underline());
    return copy;
}
