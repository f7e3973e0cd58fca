#pragma once

#include "components/shared/StyledChar.h"

#include <QVector>

// Rich text as an ordered sequence of styled items.
class StyledText
{
public:
    StyledText() = default;

    int count() const { return int(m_items.size()); }
    // Null outside 0 to count() - 1.
    StyledChar *at(int index);
    const StyledChar *at(int index) const;
    void append(const StyledChar &item) { m_items.append(item); }
    void reserve(int size) { m_items.reserve(size); }
    void clear() { m_items.clear(); }

    // One character item per UTF-16 unit.
    void appendText(const QString &text, const CharStyle &style, int alignment);
    void setStyleAll(const CharStyle &style, int alignment);

    // A plain label, trimmed: line feeds become line breaks and characters that cannot be
    // printed are left out; every item has alignment -1 and the style (the default without).
    static void appendPlainText(const QString &text, StyledText &target,
                                const CharStyle *style = nullptr);

private:
    QVector<StyledChar> m_items;
};
