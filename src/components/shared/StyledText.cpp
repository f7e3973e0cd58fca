/*
 * Keeps the items by value in one vector and hands out pointers into it. Appending may move the
 * items, so a pointer from at must not be kept across an append.
 */
#include "components/shared/StyledText.h"

StyledChar *StyledText::at(int index)
{
    return index >= 0 && index < count() ? &m_items[index] : nullptr;
}

const StyledChar *StyledText::at(int index) const
{
    return index >= 0 && index < count() ? &m_items.at(index) : nullptr;
}

void StyledText::appendText(const QString &text, const CharStyle &style, int alignment)
{
    for (const QChar c : text)
        m_items.append(StyledChar(c, style, alignment));
}

void StyledText::setStyleAll(const CharStyle &style, int alignment)
{
    for (StyledChar &item : m_items)
        item.setStyle(style, alignment);
}

void StyledText::appendPlainText(const QString &text, StyledText &target, const CharStyle *style)
{
    const CharStyle used = style ? *style : CharStyle();
    const QString trimmed = text.trimmed();
    target.reserve(target.count() + int(trimmed.size()));
    for (const QChar c : trimmed) {
        // Tested before isPrint, which is false for a line feed and would drop it: "a\tb\nc" gives
        // a, b, a break and c.
        if (c == QLatin1Char('\n'))
            target.append(StyledChar(used, -1));
        else if (c.isPrint())
            target.append(StyledChar(c, used, -1));
    }
}
