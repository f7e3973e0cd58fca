#pragma once

#include <QFontMetrics>
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>

class StyledChar;
class StyledText;

// Breaks styled text into lines inside an area: measures every item, wraps at word boundaries
// (at any character in single-line mode), aligns each line, places the items and finds the
// first position that no longer fits. toMarkup writes the laid-out text back as older
// rich-text markup with its soft wraps and the end of the fitting part.
class TextLayout
{
public:
    // Without an area the text is laid out in (0, 0)-(999999, 999999).
    explicit TextLayout(StyledText *text);
    TextLayout(StyledText *text, const QRect &area);

    void setSingleLine(bool on) { m_singleLine = on; }
    void layout(bool recordWraps);

    // -1 when everything fits.
    int overflowIndex() const { return m_overflowIndex; }
    bool isLaidOut() const { return m_laidOut; }
    bool recordsWraps() const { return m_recordWraps; }
    // The k-th recorded wrap (the last item of a wrapped line), or -1.
    int wrapAt(int k) const;

    QString toMarkup(bool withParagraphs) const;

private:
    struct Line
    {
        int end = -1;
        int height = 0;
        int descent = 0;
    };

    const QFontMetrics &metricsFor(const StyledChar &item);
    void measure(StyledChar &item);
    Line findLineEnd(int start, int &runningAlignment);
    void placeLine(int start, int end, int y, int height, int descent);

    StyledText *m_text;
    QRect m_area;
    bool m_singleLine = false;
    bool m_recordWraps = false;
    QList<int> m_wraps;
    bool m_laidOut = false;
    int m_overflowIndex = -1;
    // Metrics of fonts private to this layout, so layouts on several threads share no font
    // engine state; keyed by the interned font, emptied when a layout starts.
    QHash<const void *, QFontMetrics> m_metrics;
};
