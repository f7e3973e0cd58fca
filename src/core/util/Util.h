#pragma once

#include <QColor>
#include <QMap>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

class QDateTime;
class QLocale;

// Small helpers shared by many parts of the program. None keeps state between calls, so any
// thread may call them.
namespace Util {

// Short base-36 identifier built from the digits of the local date and time; two calls within
// the same millisecond give the same identifier.
QString uniqueId();
QString uniqueId(const QDateTime &at);

// Reads "rrggbb" or "rrggbbaa" (an optional leading "#"); five digits or fewer give opaque white.
QColor colorFromHex(const QString &text);
// Six lower-case hexadecimal digits, eight when withAlpha is set and the colour is not opaque.
QString colorToHex(const QColor &color, bool withAlpha = false);

// Scales size (up or down) to fit bound, keeping its proportions. False when the size already
// had the bound's proportions.
bool fitSize(QSize &size, const QSize &bound);

// Adds to offset the move that brings rect inside bound (left and top edges win). True when rect
// already lies inside.
bool keepInside(const QRectF &bound, const QRectF &rect, QPointF &offset);
bool keepInside(const QRect &bound, const QRect &rect, QPoint &offset);

// The two points where the line y = slope * x + intercept crosses the rectangle from (0, 0) to
// (width, height).
void lineRectCrossings(qreal slope, qreal intercept, qreal width, qreal height, QPointF &first,
                       QPointF &second);

// Lower-cased text with the accented Latin-1 letters replaced by their base letters.
QString removeAccents(const QString &text);

// 0 when both texts are equal (two empty texts included), otherwise the sign of the
// case-sensitive comparison.
int compareTexts(const QString &a, const QString &b);

// First of base + suffix, base + "0" + suffix, base + "1" + suffix... that names does not hold.
QString uniqueNameWithSuffix(const QStringList &names, const QString &base, const QString &suffix);
// uniqueNameWithSuffix with "." + extension as suffix (no point for an empty extension).
QString uniqueName(const QStringList &names, const QString &base, const QString &extension);

// Compares the first three dotted parts: -1, 0 or 1; -2 when a part is not a number, in which
// case comparable (when given) is false.
int compareVersions(const QString &a, const QString &b, bool *comparable = nullptr);

// Replaces every match of the keys (used as regular expressions) by its value. A matched text
// that is not itself a key is replaced by the empty text and added to replacements.
QString replaceAll(QMap<QString, QString> &replacements, const QString &text);

// Compresses repeated runs into back references (format "v1.0 ", marker, data).
QString compressText(const QString &text);

// Appends text unless list already holds it; true when appended.
bool appendUnique(QStringList &list, const QString &text);
// The texts of list, in order, that remove does not hold.
QStringList subtractList(const QStringList &list, const QStringList &remove);

// Nearest integer with halves rounded upward (2.5 gives 3, -2.5 gives -2), the rounding that
// stored and generated values rely on; qRound rounds halves away from zero instead.
int roundHalfUp(double value);

// The value written by the locale with eleven decimals, cut (not rounded) after the first
// decimals digits; with none, the decimal point goes too. A text without decimal point (infinity,
// not a number) is returned whole.
QString numberWithDecimals(double value, int decimals, const QLocale &locale);

// The two distinct points at which the line y = slope * x + intercept meets the border of the
// rectangle (0, 0)-(width, height). A line through a corner still gives two distinct points.
// Returns false, leaving the points unchanged, when the line touches the border in fewer than two.
bool lineBoxIntersection(double slope, double intercept, double width, double height,
                         QPointF *first, QPointF *second);

} // namespace Util
