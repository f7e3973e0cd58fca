#pragma once

#include "core/xml/XmlMapping.h"
#include "widgets/TlvxColor.h"

#include <QString>
#include <QStringList>

class DynMenuTextStyle;
class QComboBox;
class QFont;

// The character style of component labels (buttons, menus, forms, themes): family, pixel size,
// bold, italic, underline, colours, paragraph alignment and an optional numeric weight, with
// every textual form the program writes of it. The static family functions clean the family
// names that styles and stored texts carry (style words, numbers, percent-encoding) and map
// them to installed faces.
class TextStyle : public XmlMapping
{
public:
    TextStyle();
    // The style with the state's text colour, background colour and underline.
    TextStyle(const TextStyle &style, const DynMenuTextStyle &state);

    QString family() const { return m_family; }
    void setFamily(const QString &family) { m_family = family; }
    QString &familyField() { return m_family; }
    bool isBold() const { return m_bold; }
    void setBold(bool on) { m_bold = on; }
    bool isItalic() const { return m_italic; }
    void setItalic(bool on) { m_italic = on; }
    bool isUnderlined() const { return m_underline; }
    void setUnderline(bool on) { m_underline = on; }
    TlvxColor color() const { return m_color; }
    void setColor(const TlvxColor &color) { m_color = color; }
    TlvxColor &colorField() { return m_color; }
    TlvxColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const TlvxColor &color) { m_backgroundColor = color; }
    int alignment() const { return m_alignment; }
    void setAlignment(int alignment) { m_alignment = alignment; }
    int &alignmentField() { return m_alignment; }
    int fontWeight() const { return m_fontWeight; }
    void setFontWeight(int weight) { m_fontWeight = weight; }
    double size() const { return m_size; }
    // The pixel size as inspector sheets bind it; the sheets offer no size below 8.
    int &sizeField() { return m_size; }
    // Truncated toward zero; never below 8.
    void setSize(double size);

    QString alignmentName() const { return alignmentName(m_alignment); }
    // "left" for 1 and for the unset -1, "center" for the centre bit, "right" for exactly 2,
    // "justify" for exactly 8, empty for anything else.
    static QString alignmentName(int alignment);
    QString textAlignCss() const;
    // The opening div of a paragraph with that alignment; empty for an unknown one.
    static QString paragraphTag(int alignment);

    // The STYLE text of the older rich-text markup.
    QString toMarkupStyle() const;
    // Declarations for generated pages and editor rendering; with resolveInstalled the family is
    // the installed face.
    QString toCss(bool resolveInstalled) const;
    void applyToFont(QFont &font) const;

    // The sizes offered to the user, limited by minimum and maximum where they are 0 or more.
    static void fillSizeComboBox(QComboBox *box, int minimum, int maximum);

    // The family without style words (" Bold", " Italic", " SemiBold", "-Regular", " Regular")
    // and without trailing numbers.
    static QString baseFamilyName(const QString &family);
    // The base names of the installed families, computed once per process.
    static QStringList fontFamilies();
    // The installed regular face standing for a base name, or empty.
    static QString installedFamily(const QString &baseName);
    // The family a text takes: the installed face of a base name, or the name itself when the
    // machine lacks it (the font system substitutes a face; the page names it with fallbacks).
    static QString familyForText(const QString &baseName);
    // A stored family (percent-encoded UTF-8 allowed) reduced to its base name; the style words
    // it carries set bold and italic when given. With resolveInstalled, the installed face.
    static QString parseFamilyName(const QString &encoded, bool *bold = nullptr,
                                   bool *italic = nullptr, bool resolveInstalled = false);
    // The CSS font-family value of a stored family. A family that is not installed keeps its
    // base name also when resolveInstalled is set: the font system substitutes a face by name.
    static QString cssFontFamily(const QString &encoded, bool *bold = nullptr,
                                 bool *italic = nullptr, bool resolveInstalled = false);
    // A family name as it may stand inside a CSS declaration or a style attribute: quotes,
    // "<", ">", ";", braces, backslash and control characters are left out, since stored texts
    // and pasted components come from outside.
    static QString cssSafeFamily(const QString &family);

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    TlvxColor m_backgroundColor;
    TlvxColor m_color{QColor(0, 0, 0)};
    bool m_italic = false;
    bool m_bold = false;
    bool m_underline = false;
    int m_size = 12;
    QString m_family = QStringLiteral("Arial");
    int m_alignment = -1;
    int m_fontWeight = -1;
};
