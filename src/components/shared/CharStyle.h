#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <memory>

class TextStyle;

// The style of one item of styled text: an interned font, a colour and a link position. Equal
// fonts are one shared object, looked up by their string form in a process-wide registry that
// any thread may use.
class CharStyle
{
public:
    using FontRef = std::shared_ptr<const QFont>;

    CharStyle();

    void setFont(const QFont &font);
    const QFont &font() const { return *m_font; }
    const FontRef &fontRef() const { return m_font; }
    int link() const { return m_link; }
    void setLink(int link) { m_link = link; }
    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }

    // Font and colour of a label style; the link stays.
    void setFromTextStyle(const TextStyle &style);

    // Either may be null: two nulls are the same, one null differs.
    static bool sameFont(const CharStyle *a, const CharStyle *b);
    static bool sameLink(const CharStyle *a, const CharStyle *b);

    // The markup of a text in a style: a font run, wrapped in a link when the style has one.
    static QString markupRun(const CharStyle &style, const QString &text);

    // Pixel sizes may hold a fraction, which QFont keeps only as a point size: a whole size is the
    // font's pixel size, any other its point size at 96 dots per inch.
    static void setPixelSize(QFont &font, qreal pixels);
    static qreal pixelSize(const QFont &font);

    // A font with the same family, pixel size, weight, italic and underline that shares no
    // cached state with the given one: font engines must not be shared between threads.
    static QFont independentFont(const QFont &font);

private:
    FontRef m_font;
    int m_link = -1;
    QColor m_color{Qt::black};
};
