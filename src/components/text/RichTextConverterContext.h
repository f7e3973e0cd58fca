#pragma once

#include <QMap>
#include <QString>
#include <QVarLengthArray>

// The reader of the stored text markup of text components and the base of its converters.
//
// The markup is the version tag "<vq_text_04>" followed by lines separated by "&#10;"; a line is
// text interleaved with tags "<key=value key=value >" that change the named attributes (font
// family "f", size "s" in pixels, alignment "a", colour "c", flags "b", "i", "u", font variant
// "tt", link "lnk", ...). Attributes keep their values across tags and lines; the link applies
// to the one run that follows its tag. Text holds decimal character references for every
// special character. convert() hands the pieces to the hooks, whose outputs build result().
class RichTextConverterContext
{
public:
    static inline const QString versionTag = QStringLiteral("<vq_text_04>");
    static inline const QString lineSeparator = QStringLiteral("&#10;");

    explicit RichTextConverterContext(const QString &source);
    virtual ~RichTextConverterContext();
    RichTextConverterContext(const RichTextConverterContext &) = delete;
    RichTextConverterContext &operator=(const RichTextConverterContext &) = delete;

    // Parses the source afresh. False, with only the header in the result, for a text without
    // the version tag.
    bool convert();
    QString result() const { return m_result; }
    // The attributes in force, by key.
    QMap<QString, QString> attributes() const;

    // "key=value " (empty value for a missing key).
    static QString formatAttribute(const QMap<QString, QString> &attributes, const QString &key);
    // The pairs f, s, a, c, b, i, u and y.
    static QString formatAttributes(const QMap<QString, QString> &attributes);

    // False when the markup holds no "lnk=" at all, so that it has no link to look at.
    static bool mayHoldLinks(QStringView markup);

    // The "lnk" value as a tag can carry it: tags end at ">" and split at blanks, which page,
    // file and e-mail links may hold, so those three are percent-escaped; readers undo exactly
    // these three before reading the link.
    static QString encodeLinkValue(const QString &linkString);
    static QString decodeLinkValue(const QString &value);

    // Run text made fit for an HTML text node: a "<" or ">" that the markup holds raw (a tag
    // without end is kept as text) becomes a reference, and a pair of references to the two
    // halves of a surrogate pair becomes one reference of the character, which browsers would
    // otherwise show as two replacement characters.
    static QString runTextToHtml(const QString &text);
    // The same, appended to html; with keepBlanks, each pair of blanks is written as a
    // non-breaking space and a blank, and a blank left over after such pairs turns the last of
    // them into two non-breaking spaces, so that browsers show every blank.
    static void appendRunTextHtml(QStringView text, QString &html, bool keepBlanks);

protected:
    virtual QString header();
    virtual QString footer();
    // Runs and paragraphs append what they write to out: a text is written in one piece.
    virtual void run(QStringView text, QString &out);
    virtual void paragraph(QStringView content, QString &out);
    virtual QString emptyLines(int count);

    // The value of key, empty when no tag gave it.
    const QString &attribute(QStringView key) const;
    // Only the exact value "0" is off.
    bool isOn(QStringView key) const { return attribute(key) != QLatin1String("0"); }
    // Counts the changes of every attribute but the link ones since the start of the text:
    // whatever a converter derives from the other attributes holds while it stays the same.
    quint64 styleRevision() const { return m_styleRevision; }
    // The link of the current run, read from its "lnk" value.
    QString linkString() const;
    // The size "s" in pixels; a text that is no number, or a number beyond a million, gives 0.
    double sizeValue() const;
    // The alignment "a" when it is one of the four names, else "left".
    QString alignmentValue() const;
    // The colour "c" when it is "#" and six hexadecimal digits, else "#000000".
    QString colorValue() const;

private:
    void parseLine(QStringView line, QString &content);
    void parseTag(QStringView tag);
    void setAttribute(QStringView key, QStringView value);
    void runAndClearLink(QStringView text, QString &content);

    QString m_source;
    struct Attribute
    {
        QString key;
        QString value;
    };
    // A text uses a dozen keys at most, read at every run: a short list searched in turn costs
    // less than any map.
    QVarLengthArray<Attribute, 16> m_attributes;
    // Keys are a letter or a few: their lengths and first letters tell them apart without a call
    // to the general comparison.
    static bool isKey(const Attribute &item, QStringView key)
    {
        return item.key.size() == key.size() && (key.isEmpty() || item.key.front() == key.front())
               && item.key == key;
    }
    QString m_result;
    int m_pending = 0;
    quint64 m_styleRevision = 0;
    // Set when a tag gave a link attribute, which the next run then clears.
    bool m_linkTagged = false;
};

// The digits of a text read as a decimal number ("600italic" gives 600); 0 when there are none
// or they do not fit an int.
int numberFromDigits(const QString &text);
