#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// Writers of the text that generated pages, style sheets, scripts and data files contain:
// colours, JavaScript strings, HTML entities, JSON members and CSS declarations. Every function
// returns new text and keeps no state; only versionedIncludeTag draws from the process-wide
// pseudo-random generator.
namespace HtmlUtil {

// "#rrggbb" for an opaque colour, "rgba(r,g,b,a)" otherwise, empty for an invalid colour.
QString cssColor(const QColor &color);
// The same, appended to text: pages hold many colours, each written in place.
void appendCssColor(QString &text, const QColor &color);
// A whole number in decimal, as QString::number() writes it, appended to text without a string
// of its own: every component of every page writes its place and size.
void appendNumber(QString &text, qint64 value);

// The body of a quoted JavaScript (or JSON) string, valid between either quote character and
// inside an inline script: quotes, backslash, "<", control characters (line feed as "\n") and
// everything above "~" as "\u" escapes; unassigned code points are left out.
QString escapeJavaScript(const QString &text);

// HTML-sensitive characters and everything from "~" up as numeric entities, line feeds as
// "&#10;"; with blanksAsNbsp every blank becomes "&nbsp;".
QString toHtmlEntities(const QString &text, bool blanksAsNbsp = false);
// An HTML fragment showing a plain text: entities, line breaks and runs of blanks kept.
QString toHtmlText(const QString &text);
// Every printable character as a numeric entity.
QString toNumericEntities(const QString &text);
// Decodes numeric entities and "&nbsp;" (to a plain blank); other entities stay as written.
QString fromHtmlEntities(const QString &text);
// Whether toHtmlEntities writes the character of this code as an entity (line feed aside).
bool needsHtmlEntity(int code);
// A value between the double quotes of an attribute: "&", quote, "<" and ">" as named entities,
// so nothing in it can end the attribute or open markup; other text stays as it is.
QString attributeValue(const QString &text);
// A value of a class parameter "name(value) " that the site scripts read: blanks and
// parentheses percent-encoded (the scripts split the class at blanks and read up to the closing
// parenthesis), then made an attribute value.
QString classParameterValue(const QString &text);

// Single members of a JSON object literal, without separators: "key":value.
QString jsonString(const QString &key, const QString &value);
QString jsonBool(const QString &key, bool value);
QString jsonNumber(const QString &key, qint32 value);
QString jsonColor(const QString &key, const QColor &value);
// The elements are written as apostrophe-quoted strings.
QString jsonStringArray(const QString &key, const QStringList &values);

// "border:" declaration; a width of 0 or less gives "border:0px;".
QString cssBorder(int width, const QColor &color);
// Rounded-corner declarations for the radii (top-left, top-right, bottom-right, bottom-left),
// empty when no radius is positive. A valid maxSize limits every radius to half its smaller side.
QString cssBorderRadius(int topLeft, int topRight, int bottomRight, int bottomLeft,
                        const QSize &maxSize = QSize());
QString cssBorderRadius(int radius, const QSize &maxSize = QSize());
// The one-radius form, appended to text.
void appendCssBorderRadius(QString &text, int radius, const QSize &maxSize = QSize());
// Four radii in the order above, or one radius (the first element) for all corners.
QString cssBorderRadius(const QList<int> &radii, const QSize &maxSize = QSize());
// Shadow declarations; the angle is in degrees, 0 pointing right and 90 down.
QString cssBoxShadow(bool enabled, int angle, int distance, int blur, const QColor &color);
QString cssTextShadow(bool enabled, int angle, int distance, int blur, const QColor &color);
QString cssGeometry(const QRect &rect);
QString cssPosition(const QPoint &point);
QString cssClipRect(const QRect &rect);
QString cssNoUserSelect();

// A script tag for a ".js" file or a style-sheet link for a ".css" file, followed by a line
// feed, with a "?v=" number that makes browsers reload the file; empty for any other path.
QString versionedIncludeTag(const QString &path);

} // namespace HtmlUtil
