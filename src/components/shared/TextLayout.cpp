/*
 * Lays text out line by line: findLineEnd measures items and picks the last one of a line, layout
 * hides the spaces behind it and checks the remaining height, and placeLine sets the rectangles.
 * Results go partly into the items (place, alignment, visibility) and partly into this object
 * (wraps, overflow index). toMarkup reads both, so it belongs after layout, on the same unchanged
 * text.
 */
#include "components/shared/TextLayout.h"

#include "components/shared/StyledText.h"
#include "project/TextStyle.h"

namespace {

const int unboundedAreaEdge = 999999;

// A negative bearing means that the glyph reaches outside its advance: -2 needs 2 extra pixels, 3
// needs none.
int negativeOverhang(int bearing)
{
    return bearing < 0 ? -bearing : 0;
}

QString markupPiece(const StyledChar &item)
{
    if (item.isBreak())
        return QStringLiteral("<br>");
    const QChar c = item.code();
    if (c == QLatin1Char(' '))
        return item.isVisible() ? QStringLiteral("&nbsp;") : QStringLiteral("<nd:&nbsp;>");
    // Written as a decimal entity, so text cannot be taken for a tag: "<" becomes "&#60;".
    if (c.unicode() > 125 || c == QLatin1Char('&') || c == QLatin1Char('<') || c == QLatin1Char('>')
        || c == QLatin1Char('"'))
        return QStringLiteral("&#%1;").arg(c.unicode());
    return QString(c);
}

} // namespace

TextLayout::TextLayout(StyledText *text)
    : TextLayout(text, QRect(QPoint(0, 0), QPoint(unboundedAreaEdge, unboundedAreaEdge)))
{}

TextLayout::TextLayout(StyledText *text, const QRect &area)
    : m_text(text)
    , m_area(area)
{}

int TextLayout::wrapAt(int k) const
{
    return k >= 0 && k < m_wraps.size() ? m_wraps.at(k) : -1;
}

const QFontMetrics &TextLayout::metricsFor(const StyledChar &item)
{
    const CharStyle::FontRef &font = item.style().fontRef();
    auto it = m_metrics.find(font.get());
    if (it == m_metrics.end())
        it = m_metrics.insert(font.get(), QFontMetrics(CharStyle::independentFont(*font)));
    // Valid only until the next insertion, which may move the entries.
    return *it;
}

void TextLayout::measure(StyledChar &item)
{
    item.measure(metricsFor(item));
}

TextLayout::Line TextLayout::findLineEnd(int start, int &runningAlignment)
{
    int x = m_area.left();
    // One past the last pixel: with a right edge of 49, an x of 50 still fits.
    const int limit = m_area.right() + 1;
    Line line;
    int words = 0;
    int wordStart = -1;
    int i = start;
    const int n = m_text->count();
    for (; i < n; ++i) {
        StyledChar &item = *m_text->at(i);
        measure(item);
        if (i == start)
            x += negativeOverhang(item.leftBearing());
        line.height = qMax(line.height, item.height());
        // The first alignment other than -1 rules the paragraph and is written into its later
        // items. The caller keeps it across wrapped lines; a break resets it.
        if (runningAlignment == -1)
            runningAlignment = item.alignment();
        item.setAlignment(runningAlignment);
        if (item.isBreak()) {
            runningAlignment = -1;
            line.end = i;
            return line;
        }
        line.descent = qMax(line.descent, item.descent());
        if (item.isSpace()) {
            // In single-line mode a space starts no new word, so words stays at 1 and the line is
            // cut at the item that overflows.
            if (!m_singleLine)
                wordStart = -1;
        } else if (wordStart == -1) {
            ++words;
            wordStart = i;
        }
        x += item.width();
        // With items 10 wide and a limit of 50, "ab cdef" overflows at e; two words have begun, so
        // the line goes back to c and ends at index 2. "abcdefg" is one word and is cut before f.
        // An overflowing space stays out of the line without moving a word.
        if (x + negativeOverhang(item.rightBearing()) > limit) {
            if (!item.isSpace() && words > 1)
                i = wordStart;
            if (m_recordWraps)
                m_wraps.append(i - 1);
            break;
        }
    }
    // Not even one item fits, or none is left: end stays -1.
    if (i <= start)
        return line;
    line.end = i - 1;
    // Taken again over the kept items only, since a tall word that moved to the next line has
    // already raised both values.
    line.height = 0;
    line.descent = 0;
    for (int j = start; j < i; ++j) {
        StyledChar &item = *m_text->at(j);
        measure(item);
        line.height = qMax(line.height, item.height());
        if (!item.isBreak())
            line.descent = qMax(line.descent, item.descent());
    }
    return line;
}

void TextLayout::placeLine(int start, int end, int y, int height, int descent)
{
    int w = 0;
    for (int i = start; i <= end; ++i)
        w += m_text->at(i)->width();
    w += negativeOverhang(m_text->at(end)->rightBearing());
    const int areaWidth = m_area.width();
    const int alignment = m_text->at(start)->alignment();
    int x = m_area.left();
    // In an area 100 wide, a line of 60 starts 20 from the left for 132 and 40 for 2; other values
    // start at the left edge.
    if (alignment == 132)
        x = m_area.left() + (areaWidth - w) / 2;
    else if (alignment == 2)
        x = m_area.left() + areaWidth - w;
    for (int i = start; i <= end; ++i) {
        StyledChar &item = *m_text->at(i);
        item.place(descent, height, x, y + height);
        x += item.width();
        if (m_overflowIndex == -1 && item.rect().bottom() > m_area.bottom())
            m_overflowIndex = i;
    }
}

void TextLayout::layout(bool recordWraps)
{
    m_overflowIndex = -1;
    m_laidOut = true;
    m_recordWraps = recordWraps;
    if (recordWraps)
        m_wraps.clear();
    // The items keep their fonts alive during one layout, not between two.
    m_metrics.clear();
    int y = m_area.top();
    int start = 0;
    int runningAlignment = -1;
    const int n = m_text->count();
    for (;;) {
        const Line line = findLineEnd(start, runningAlignment);
        const int e = line.end;
        // Shows again what an earlier layout may have hidden.
        for (int i = start; i <= e; ++i)
            m_text->at(i)->setVisible(true);
        int next = e + 1;
        const StyledChar *last = m_text->at(e);
        // Spaces behind a wrapped line are hidden and passed over, so the next line does not start
        // with them. After a break they belong to the new paragraph and stay.
        if (last && !last->isBreak()) {
            while (next < n && m_text->at(next)->isCharacter() && m_text->at(next)->isSpace()) {
                m_text->at(next)->setVisible(false);
                ++next;
            }
        }
        // An empty text ends here too, with index 0.
        if (e == -1 || y + line.height > m_area.bottom() + 1) {
            m_overflowIndex = start;
            return;
        }
        placeLine(start, e, y, line.height, line.descent);
        y += line.height;
        if (m_singleLine) {
            // Here the index is the last item on the line, not the first one left out: if 4 of 10
            // items fit, it is 3.
            m_overflowIndex = e + 1 < n ? e : -1;
            return;
        }
        if (next >= n)
            return;
        start = next;
    }
}

QString TextLayout::toMarkup(bool withParagraphs) const
{
    QString result;
    QString run;
    const StyledChar *previous = nullptr;
    const CharStyle *previousStyle = nullptr;
    int k = 0;
    const int n = m_text->count();
    // The extra round at n has no item; its null style differs from the last one and so flushes
    // the last run.
    for (int i = 0; i <= n; ++i) {
        QString piece;
        const StyledChar *item = m_text->at(i);
        if (withParagraphs && result.isEmpty() && item)
            result = TextStyle::paragraphTag(item->alignment());
        const CharStyle *style = nullptr;
        if (item && item->kind() != StyledChar::Empty) {
            style = &item->style();
            piece = markupPiece(*item);
        }
        // Wraps are recorded in rising order, so one cursor is enough.
        if (m_recordWraps && i == wrapAt(k)) {
            piece += QLatin1String("<br w>");
            ++k;
        }
        const bool alignmentChanged = withParagraphs && !StyledChar::sameAlignment(item, previous);
        // The finished run is written before the current piece joins a new one, which puts the end
        // mark in front of the overflowing item.
        if (alignmentChanged || !CharStyle::sameFont(style, previousStyle)
            || !CharStyle::sameLink(style, previousStyle) || i == m_overflowIndex) {
            result += withParagraphs && previousStyle ? CharStyle::markupRun(*previousStyle, run)
                                                      : run;
            if (i == m_overflowIndex && i < n)
                result += QLatin1String("<end>");
            // The item is not null here, as a null counts as the same alignment.
            if (alignmentChanged)
                result += QLatin1String("</div>") + TextStyle::paragraphTag(item->alignment());
            run.clear();
        }
        run += piece;
        previous = item;
        previousStyle = style;
    }
    if (withParagraphs && !result.isEmpty())
        result += QLatin1String("</div>");
    return result;
}
