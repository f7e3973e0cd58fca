/*
 * Turns plain values into other plain values: moments into ids, colours to and from hexadecimal,
 * sizes and rectangles fitted to bounds, lines cut by a box, texts compared, replaced or
 * compressed. Public functions lean on the unnamed helpers: both uniqueId overloads end in
 * uniqueIdOf, both keepInside overloads in keepRectInside. uniqueId remembers its last minute and
 * last id per thread, so threads share none of that memory. No function has to be called before
 * another.
 */
#include "core/util/Util.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Util {

namespace {

int hexDigit(QChar c)
{
    // Comparing code units, not asking QChar for its digit value, limits this to ASCII: digits of
    // other scripts give -1.
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Value of the two hexadecimal digits at position; anything else (signs, blanks) reads as 0.
int hexPair(const QString &text, int position)
{
    // Both positions must lie inside the text, as at() requires a valid index. "1f" gives 1, then
    // 1 * 16 + 15 = 31; "g5" gives 0, not 5.
    int value = 0;
    for (int i = position; i < position + 2; ++i) {
        const int digit = hexDigit(text.at(i));
        if (digit < 0)
            return 0;
        value = value * 16 + digit;
    }
    return value;
}

// Two lower-case hexadecimal digits of a colour component (0 to 255); written by hand, as every
// colour of every generated page comes through here.
void appendHexByte(QString &text, int value)
{
    static constexpr char digits[] = "0123456789abcdef";
    // The masks keep both indexes within the 16 digits whatever the value. 200 gives 12 and 8, so
    // "c8".
    text += QLatin1Char(digits[(value >> 4) & 0xf]);
    text += QLatin1Char(digits[value & 0xf]);
}

// A floating-point length truncated toward zero, or -1 when it has no integer value (a ratio
// with a zero divisor).
int truncated(double value)
{
    // The range is tested before the cast, because converting a double that int cannot hold is
    // undefined. fitSize relies on -1 being raised to 1 by its std::max.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<int>::max())
        return -1;
    return static_cast<int>(value);
}

// The far edges come in as callables because QRect and QRectF define them differently. The
// rectangle is tested where it stands, without the offset already collected. False does not
// promise a move: contains() rejects null rectangles even where both shifts are 0.
template<typename Rect, typename Point, typename Right, typename Bottom>
bool keepRectInside(const Rect &bound, const Rect &rect, Point &offset, Right right, Bottom bottom)
{
    if (bound.contains(rect))
        return true;
    // Works on one axis. The start edge is tested first, so a rectangle larger than the bound is
    // aligned with the bound's start. With a bound from 0 to 100, a rectangle from 90 to 120 gives
    // -20.
    auto shift = [](auto boundStart, auto rectStart, auto boundEnd, auto rectEnd) {
        if (boundStart - rectStart > 0)
            return boundStart - rectStart;
        if (rectEnd - boundEnd > 0)
            return -(rectEnd - boundEnd);
        // The zero takes the type of the differences, since all returns of the lambda must deduce
        // the same type, int or qreal.
        return decltype(boundStart - rectStart)(0);
    };
    offset += Point(shift(bound.left(), rect.left(), right(bound), right(rect)),
                    shift(bound.top(), rect.top(), bottom(bound), bottom(rect)));
    return false;
}

} // namespace

namespace {

// Each field padded to its full width (two digits, three for the milliseconds) and read as one
// decimal number: without padding, 11 January and 1 November would give the same digits.
QString paddedDigitsId(const QDate &date, const QTime &time)
{
    QString digits;
    for (int field :
         {date.year() % 100, date.month(), date.day(), time.hour(), time.minute(), time.second()})
        digits += QString::number(field).rightJustified(2, u'0');
    digits += QString::number(time.msec()).rightJustified(3, u'0');
    // Fifteen digits fit easily into 64 bits. An invalid time has fields of -1, whose minus signs
    // make the conversion fail and return 0, so the id is "0".
    return QString::number(digits.toULongLong(), 36);
}

// The same number worked out without text: every component made takes an id, also each one a
// page reading creates. Fields outside their width (an invalid date or time) keep the padded
// text's reading.
QString uniqueIdOf(const QDate &date, const QTime &time)
{
    quint64 number = 0;
    for (int field :
         {date.year() % 100, date.month(), date.day(), time.hour(), time.minute(), time.second()}) {
        if (field < 0 || field > 99)
            return paddedDigitsId(date, time);
        // Multiplying by 100 appends two digits: 24, 1 and 11 grow to 24, 2401 and 240111, the
        // same number the padded text would give.
        number = number * 100 + quint64(field);
    }
    const int msec = time.msec();
    if (msec < 0 || msec > 999)
        return paddedDigitsId(date, time);
    return QString::number(number * 1000 + quint64(msec), 36);
}

} // namespace

QString uniqueId()
{
    // Every component made, also each one a page reading creates, takes an id: the local time
    // is worked out once a minute per thread (each conversion reads the system's time zone under
    // a process-wide lock), and a zone's offset never changes within a minute. Pages are read
    // faster than the clock ticks: within one millisecond, the id already made serves again.
    constexpr qint64 minute = 60 * 1000;
    // The lowest possible value matches no real moment, so a thread's first call fills both
    // caches.
    thread_local qint64 minuteStart = std::numeric_limits<qint64>::min();
    thread_local QDate startDate;
    thread_local QTime startTime;
    thread_local qint64 lastMoment = std::numeric_limits<qint64>::min();
    thread_local QString lastId;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now == lastMoment)
        return lastId;
    // The double remainder rounds down for moments before 1970 too: -1 gives -1 - 59999 = -60000,
    // where a single one would give 0.
    const qint64 start = now - ((now % minute) + minute) % minute;
    if (start != minuteStart) {
        const QDateTime localAtStart = QDateTime::fromMSecsSinceEpoch(start);
        startDate = localAtStart.date();
        startTime = localAtStart.time();
        minuteStart = start;
    }
    QDate date = startDate;
    // addMSecs wraps at midnight, so a time earlier than the start belongs to the next day. This
    // needs a zone whose offset is not in whole minutes; otherwise the local minute starts at
    // second 0 and cannot cross midnight.
    const QTime time = startTime.addMSecs(int(now - start));
    if (time < startTime)
        date = date.addDays(1);
    lastId = uniqueIdOf(date, time);
    lastMoment = now;
    return lastId;
}

// Uses the date and time as the given value expresses them, without converting to local time, and
// leaves the caches of the other overload alone.
QString uniqueId(const QDateTime &at)
{
    return uniqueIdOf(at.date(), at.time());
}

QColor colorFromHex(const QString &text)
{
    const QString digits = text.startsWith(QLatin1Char('#')) ? text.mid(1) : text;
    // This also guarantees the six digits that the pairs at 0, 2 and 4 need. Three-digit shorthand
    // is not expanded.
    if (digits.size() <= 5)
        return QColor(255, 255, 255, 255);
    // Alpha is read from exactly eight digits: "ff800080" gives 255, 128, 0 with alpha 128. With
    // seven or with nine and more, everything after the sixth digit is ignored and the colour is
    // opaque.
    const int alpha = digits.size() == 8 ? hexPair(digits, 6) : 255;
    return QColor(hexPair(digits, 0), hexPair(digits, 2), hexPair(digits, 4), alpha);
}

QString colorToHex(const QColor &color, bool withAlpha)
{
    // colorFromHex does not bring an invalid colour back: it reads the empty text as opaque white.
    if (!color.isValid())
        return QString();
    const QColor rgb = color.toRgb();
    QString text;
    text.reserve(8);
    appendHexByte(text, rgb.red());
    appendHexByte(text, rgb.green());
    appendHexByte(text, rgb.blue());
    // An opaque colour stays at six digits, and colorFromHex fills in the 255 again.
    if (withAlpha && rgb.alpha() <= 254)
        appendHexByte(text, rgb.alpha());
    return text;
}

bool fitSize(QSize &size, const QSize &bound)
{
    const qint64 w = size.width();
    const qint64 h = size.height();
    const qint64 boundW = bound.width();
    const qint64 boundH = bound.height();
    // Cross products compare the proportions without dividing, so zero sides need no check yet,
    // and 64 bits keep them from overflowing. A size of 0 x 0 also ends here and becomes the
    // bound.
    if (w * boundH == boundW * h) {
        size = bound;
        return false;
    }
    if (boundW == 0 || boundH == 0) {
        size = bound;
        return true;
    }
    // Each is the length one side would get if the other filled the bound. 400 x 300 in 100 x 100
    // gives 133 and 75, so the result is 100 x 75. A zero side of size makes one ratio infinite,
    // which truncated turns into -1.
    const int fittedW = truncated(boundH * (double(w) / double(h)));
    const int fittedH = truncated(boundW * (double(h) / double(w)));
    // Proportions that differ by less than a pixel fill the bound exactly: 1001 x 1000 in 100 x
    // 100 gives a width of 100.1, cut to 100. The result is still true, as the proportions were
    // not equal.
    if (fittedW == boundW || fittedH == boundH) {
        size = bound;
        return true;
    }
    // The relatively wider size takes the full width, any other the full height. The minimum of 1
    // keeps thin sizes visible: 1000 x 1 in 100 x 100 gives a height of 0, raised to 1.
    if (w * boundH > boundW * h)
        size = QSize(bound.width(), std::max(fittedH, 1));
    else
        size = QSize(std::max(fittedW, 1), bound.height());
    return true;
}

bool keepInside(const QRectF &bound, const QRectF &rect, QPointF &offset)
{
    return keepRectInside(
        bound, rect, offset, [](const QRectF &r) { return r.x() + r.width(); },
        [](const QRectF &r) { return r.y() + r.height(); });
}

bool keepInside(const QRect &bound, const QRect &rect, QPoint &offset)
{
    // QRect's right() and bottom() name the last pixel inside, one less than position plus length.
    // As both rectangles are measured alike, the difference is still the exact move: right edges
    // 104 and 99 give -5.
    return keepRectInside(
        bound, rect, offset, [](const QRect &r) { return r.right(); },
        [](const QRect &r) { return r.bottom(); });
}

// Computes where the line meets all four edge lines, then picks two that lie within the rectangle.
// The line is expected to cross it, as no result tells a miss; lineBoxIntersection does report
// one.
void lineRectCrossings(qreal slope, qreal intercept, qreal width, qreal height, QPointF &first,
                       QPointF &second)
{
    const QPointF left(0, intercept);
    const QPointF top(-intercept / slope, 0);
    const QPointF right(width, slope * width + intercept);
    const QPointF bottom((height - intercept) / slope, height);
    const bool onLeft = left.y() >= 0 && left.y() <= height;
    const bool onTop = top.x() >= 0 && top.x() <= width;
    const bool onRight = right.y() >= 0 && right.y() <= height;
    const bool onBottom = bottom.x() >= 0 && bottom.x() <= width;

    // The order left, top, right, bottom decides which crossing comes first. For slope 1,
    // intercept 10 and a 100 x 50 rectangle, left is (0, 10) and bottom is (40, 50), while top and
    // right fall outside.
    first = onLeft ? left : onTop ? top : onRight ? right : bottom;
    if (onRight && right.y() != first.y())
        second = right;
    else if (onBottom && bottom.x() != first.x())
        second = bottom;
    else if (onLeft && left.y() != first.y())
        second = left;
    else
        second = top;
}

QString removeAccents(const QString &text)
{
    struct Group
    {
        QChar base;
        QStringView accented;
    };
    // Latin-1 code points; the eth (U+00F0) is listed under n first, so it always becomes n.
    static const Group groups[] = {
        {u'e', u"\u00e8\u00e9\u00ea\u00eb"},
        {u'a', u"\u00e0\u00e1\u00e2\u00e3\u00e4\u00e5"},
        {u'u', u"\u00f9\u00fa\u00fb\u00fc"},
        {u'i', u"\u00ec\u00ed\u00ef"},
        {u'c', u"\u00e7"},
        {u'n', u"\u00f0"},
        {u'o', u"\u00f0\u00f2\u00f3\u00f4\u00f5\u00f6\u00f8"},
    };
    // Lower-casing first lets the table list lower-case letters alone: a capital E with acute
    // accent is found as its small form.
    QString result = text.toLower();
    for (const Group &group : groups) {
        for (QChar accented : group.accented)
            result.replace(accented, group.base);
    }
    return result;
}

int compareTexts(const QString &a, const QString &b)
{
    // Null and empty texts count as equal. Otherwise the order is that of UTF-16 code units, not
    // of a language, so "Z" comes before "a". Callers should look at the sign alone, as Qt defines
    // no more of the value.
    if (a.isEmpty() && b.isEmpty())
        return 0;
    return QString::compare(a, b, Qt::CaseSensitive);
}

QString uniqueNameWithSuffix(const QStringList &names, const QString &base, const QString &suffix)
{
    // An empty base never gives the bare suffix but starts at "0" + suffix.
    if (!base.isEmpty() && !names.contains(base + suffix))
        return base + suffix;
    // Ends because names is finite. With "page.html" and "page0.html" taken, base "page" gives
    // "page1.html".
    for (int counter = 0;; ++counter) {
        const QString candidate = base + QString::number(counter) + suffix;
        if (!names.contains(candidate))
            return candidate;
    }
}

QString uniqueName(const QStringList &names, const QString &base, const QString &extension)
{
    QString suffix = extension;
    // Both "html" and ".html" end up as ".html".
    if (!suffix.isEmpty() && !suffix.startsWith(QLatin1Char('.')))
        suffix.prepend(QLatin1Char('.'));
    return uniqueNameWithSuffix(names, base, suffix);
}

int compareVersions(const QString &a, const QString &b, bool *comparable)
{
    // Matches only the leading digits and dots, so "2.1b3" is read as "2.1". It can match nothing,
    // which leaves one empty part that is not a number.
    static const QRegularExpression leadingVersion(QStringLiteral("^[0-9.]*"));
    auto parts = [](const QString &version) {
        const QString simplified = version.simplified();
        QStringList list = leadingVersion.match(simplified).captured(0).split(QLatin1Char('.'));
        // Missing parts count as 0, which makes "2.1" equal to "2.1.0".
        while (list.size() < 3)
            list.append(QStringLiteral("0"));
        return list;
    };
    const QStringList partsA = parts(a);
    const QStringList partsB = parts(b);
    if (comparable)
        *comparable = false;
    // Parts are compared as numbers, so 1.10 is above 1.9. The first difference decides: a later
    // part that is not a number gives -2 only if all parts before it are equal.
    for (int i = 0; i < 3; ++i) {
        bool okA = false;
        bool okB = false;
        const qlonglong numberA = partsA.at(i).toLongLong(&okA, 10);
        const qlonglong numberB = partsB.at(i).toLongLong(&okB, 10);
        if (!okA || !okB)
            return -2;
        if (numberA != numberB) {
            if (comparable)
                *comparable = true;
            return numberA < numberB ? -1 : 1;
        }
    }
    if (comparable)
        *comparable = true;
    return 0;
}

QString replaceAll(QMap<QString, QString> &replacements, const QString &text)
{
    // Longer keys come first so that, where several keys match at one place, the longest wins.
    QStringList keys;
    for (auto it = replacements.cbegin(); it != replacements.cend(); ++it) {
        // An empty alternative would match at every position of the text.
        if (!it.key().isEmpty())
            keys.append(it.key());
    }
    if (keys.isEmpty())
        return text;
    std::stable_sort(keys.begin(), keys.end(),
                     [](const QString &x, const QString &y) { return x.size() > y.size(); });

    // Keys are joined unescaped, so their special characters keep their meaning. One invalid key
    // spoils the joined pattern: nothing matches and the text comes back unchanged.
    const QRegularExpression pattern(keys.join(QLatin1Char('|')));
    QString result;
    qsizetype copied = 0;
    // Matches are sought in the original text, so inserted values are not replaced again: with a
    // to b and b to a, "ab" gives "ba".
    QRegularExpressionMatchIterator matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        result += QStringView(text).mid(copied, match.capturedStart() - copied);
        // operator[] inserts an empty value for a match that is no key, which is why the map is
        // taken by non-const reference.
        result += replacements[match.captured()];
        copied = match.capturedEnd();
    }
    result += QStringView(text).mid(copied);
    return result;
}

QString compressText(const QString &text)
{
    // The limits follow from the codes written below. The largest distance is 114 * 114 - 1 =
    // 12995, so quotient and remainder stay within 0 to 113, and with the offset each code lies
    // within 14 to 127. A reference takes four characters, so a run of five is the shortest that
    // saves one.
    constexpr int maxLength = 113;
    constexpr int minLength = 5;
    constexpr int maxDistance = 12995;
    constexpr int codeOffset = 14;
    constexpr int distanceBase = 114;

    QChar marker;
    // The marker must not occur in the text, or a literal character would read as the start of a
    // reference.
    for (char16_t candidate = 161; candidate <= 190; ++candidate) {
        if (!text.contains(QChar(candidate))) {
            marker = QChar(candidate);
            break;
        }
    }
    // With all 30 candidates in use nothing can be written; the null text tells the caller so.
    if (marker.isNull())
        return QString();

    const qsizetype n = text.size();
    QString output = text.left(1);
    qsizetype p = 1;
    while (p < n) {
        const QStringView lookAhead
            = QStringView(text).mid(p, std::min<qsizetype>(n - p, maxLength));
        // The searched region ends one character before p - 1 is included, so a match lies wholly
        // in text already written and never overlaps its copy.
        const qsizetype regionStart = std::max<qsizetype>(0, p - maxDistance);
        const QStringView region
            = QStringView(text).mid(regionStart, std::max<qsizetype>(0, p - 1 - regionStart));
        qsizetype matchLength = 0;
        qsizetype matchPosition = -1;
        if (lookAhead.size() >= minLength) {
            // Stops at the first length not found, since every longer run starts with that one.
            // The position may change as the length grows.
            for (qsizetype length = minLength; length <= lookAhead.size(); ++length) {
                const qsizetype found = region.indexOf(lookAhead.left(length));
                if (found < 0)
                    break;
                matchLength = length;
                matchPosition = regionStart + found;
            }
        }
        if (matchLength == 0) {
            output += text.at(p);
            ++p;
            continue;
        }
        // In "abcdef-abcdef" the second run, at 7, matches 6 characters at 0: distance 7 gives the
        // codes 14 and 21, the length gives 20.
        const qsizetype distance = p - matchPosition;
        output += marker;
        output += QChar(char16_t(distance / distanceBase + codeOffset));
        output += QChar(char16_t(distance % distanceBase + codeOffset));
        output += QChar(char16_t(matchLength + codeOffset));
        p += matchLength;
    }
    return QStringLiteral("v1.0 ") + marker + output;
}

bool appendUnique(QStringList &list, const QString &text)
{
    if (list.contains(text))
        return false;
    list.append(text);
    return true;
}

QStringList subtractList(const QStringList &list, const QStringList &remove)
{
    QStringList result;
    // Duplicates in list survive unless remove holds their text, in which case every occurrence
    // goes.
    for (const QString &text : list) {
        if (!remove.contains(text))
            result.append(text);
    }
    return result;
}

int roundHalfUp(double value)
{
    // floor is needed for negative values: -2.7 + 0.5 = -2.2 must become -3, where a plain cast
    // would give -2. The result must fit into an int.
    return int(std::floor(value + 0.5));
}

QString numberWithDecimals(double value, int decimals, const QLocale &locale)
{
    const QString text = locale.toString(value, 'f', 11);
    const qsizetype point = text.indexOf(locale.decimalPoint());
    if (point < 0)
        return text;
    // 2.999 with two decimals gives "2.99". A negative count acts like 0, and one above eleven
    // returns the eleven there are.
    return text.left(decimals > 0 ? point + 1 + decimals : point);
}

bool lineBoxIntersection(double slope, double intercept, double width, double height,
                         QPointF *first, QPointF *second)
{
    // Absorbs rounding errors: a crossing computed just outside a corner still counts, and one
    // corner reached from two edges is kept once.
    constexpr double tolerance = 1e-9;
    QList<QPointF> points;
    const auto add = [&](double x, double y) {
        if (x < -tolerance || x > width + tolerance || y < -tolerance || y > height + tolerance)
            return;
        for (const QPointF &p : std::as_const(points)) {
            if (std::abs(p.x() - x) <= tolerance && std::abs(p.y() - y) <= tolerance)
                return;
        }
        points.append(QPointF(x, y));
    };
    // The order left, right, top, bottom decides which point becomes first. The diagonal of a 100
    // x 100 box meets (0, 0) and (100, 100) on the left and right; the top and bottom crossings
    // repeat them and are dropped.
    add(0, intercept);
    add(width, slope * width + intercept);
    // A horizontal line would divide by zero here, and its left and right crossings are enough.
    if (slope != 0) {
        add(-intercept / slope, 0);
        add((height - intercept) / slope, height);
    }
    if (points.size() < 2)
        return false;
    *first = points.at(0);
    *second = points.at(1);
    return true;
}

} // namespace Util
