/*
 * Writes objects as XML and reads them back through the same mapping routines, the context
 * deciding the direction of each call. Mappers of single values mostly go through mapLine(), which
 * writes one line or fills the value from a found element; nested members, maps and lists make the
 * found element current, read inside it and restore the one before. Text, file, copy and
 * comparison functions all rest on xmlSerializeElement(), so a field takes part in them only if
 * the object maps it. List items are created anew from the class name stored in their type
 * attribute.
 */
#include "core/xml/XmlMapping.h"

#include "core/util/FileSystemUtil.h"
#include "core/util/HtmlUtil.h"
#include "core/util/Util.h"
#include "core/xml/StoredDateTime.h"
#include "core/xml/XmlDocumentParser.h"
#include "core/xml/XmlMappingContext.h"
#include "core/xml/XmlMappingRegistration.h"

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QLocale>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <string_view>

namespace {

const QString valueLine = QStringLiteral("<%1 val=\"%2\"/>");
const QString pointLine = QStringLiteral("<%1 x=\"%2\" y=\"%3\"/>");
const QString rectLine = QStringLiteral("<%1 x=\"%2\" y=\"%3\" width=\"%4\" height=\"%5\"/>");
const QString xAttribute = QStringLiteral("x");
const QString yAttribute = QStringLiteral("y");
const QString widthAttribute = QStringLiteral("width");
const QString heightAttribute = QStringLiteral("height");

// The shortest text that reads back as the same double.
QString realText(double value)
{
    // 0.1 is written as "0.1", where seventeen significant digits would give
    // "0.10000000000000001".
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// The value of a plain decimal integer: an optional minus sign and up to digits digits, the
// first not a zero unless it is the only one. Most stored numbers are of this form; false for
// any other text, which the caller hands to QString's conversion.
bool plainInteger(const QString &text, qsizetype digits, qint64 &value)
{
    const QChar *unit = text.constData();
    const QChar *const end = unit + text.size();
    const bool negative = unit != end && *unit == u'-';
    if (negative)
        ++unit;
    const qsizetype count = end - unit;
    // The sign is not counted: "-" alone has no digits and is refused, and so is "007", while "0"
    // and "-0" pass.
    if (count == 0 || count > digits || (*unit == u'0' && count > 1))
        return false;
    // The limit on digits is what keeps this sum from overflowing: the callers allow 9 and 15, and
    // a qint64 holds any number of 18 digits.
    qint64 number = 0;
    for (; unit != end; ++unit) {
        const char16_t digit = unit->unicode();
        if (digit < u'0' || digit > u'9')
            return false;
        number = number * 10 + (digit - u'0');
    }
    // For "-42" the loop gives 4, then 42, and the sign is applied last.
    value = negative ? -number : number;
    return true;
}

// Nine digits reach 999999999 at most, which fits an int, so the cast loses nothing. A longer
// number such as 2147483647 goes to QString, which gives 0 for text that is not a number or is out
// of range.
int toInt(const QString &text)
{
    qint64 value = 0;
    return plainInteger(text, 9, value) ? int(value) : text.toInt();
}

double toReal(const QString &text)
{
    // Fifteen digits hold exactly in a double; a minus zero stays one.
    qint64 value = 0;
    if (!plainInteger(text, 15, value))
        return text.toDouble();
    // An integer zero has no sign, so "-0" can only be told from "0" by looking at the text again.
    return value == 0 && text.startsWith(u'-') ? -0.0 : double(value);
}

// The form dates are written in, "yyyy-MM-ddTHH:mm:ss" in local time, read by hand: the text
// conversion costs several times as much. Any other text, or a field outside its plain range
// (such as the hour 24 ISO dates allow, or a leap second), is left to QDateTime::fromString().
QDateTime toDateTime(const QString &text)
{
    static constexpr std::u16string_view form = u"0000-00-00T00:00:00";
    // A text with a zone mark, such as "2024-03-05T06:07:08Z", is one character longer than the
    // form and so goes to fromString(), which takes the zone into account.
    if (text.size() == qsizetype(form.size())) {
        int fields[6] = {};
        int field = 0;
        bool plain = true;
        // A 0 in the form asks for a digit; any other character must match exactly and moves on to
        // the next field. "2024-03-05T06:07:08" fills the fields with 2024, 3, 5, 6, 7 and 8. The
        // form has five separators, so field never passes the last of the six places.
        for (size_t i = 0; plain && i < form.size(); ++i) {
            const char16_t unit = text.at(qsizetype(i)).unicode();
            if (form[i] != u'0') {
                plain = unit == form[i];
                ++field;
            } else {
                plain = unit >= u'0' && unit <= u'9';
                fields[field] = fields[field] * 10 + (unit - u'0');
            }
        }
        const QDate date(fields[0], fields[1], fields[2]);
        // The fields count only when the whole text matched. A day such as February 30 fails
        // isValid() and is left to the conversion below.
        if (plain && date.isValid() && fields[3] < 24 && fields[4] < 60 && fields[5] < 60)
            return QDateTime(date, QTime(fields[3], fields[4], fields[5]));
    }
    return QDateTime::fromString(text, Qt::ISODate);
}

// A missing attribute reads as empty text and so gives 0; realAttribute() does the same with 0.0.
int intAttribute(const XmlElement &element, const QString &name)
{
    return toInt(element.attribute(name));
}

double realAttribute(const XmlElement &element, const QString &name)
{
    return toReal(element.attribute(name));
}

// The one-line mappers: writes the line that line() makes, or sets the value from the field's
// element through read(). A missing element leaves the value as it was and gives false.
template<typename T, typename Line, typename Read>
bool mapLine(XmlMappingContext *context, const QString &name, T &value, const XmlElement &element,
             Line line, Read read)
{
    // The line comes from a callable so that its text is only put together when writing, not on
    // every field read.
    if (context->isWriting()) {
        context->writeIndentedLine(line());
        return true;
    }
    // The null check comes before the assignment, which is how a field absent from the file keeps
    // the value its object started with.
    const auto readFound = [&](const XmlElement &found) {
        if (found.isNull())
            return false;
        value = read(found);
        return true;
    };
    // A field's own element is only read here, so it is lent rather than handed out.
    if (element.isNull() && !name.isEmpty())
        return context->element().readChildElement(name, readFound);
    // Reached with an element handed in, which takes precedence over the name, or with an empty
    // name, which stands for the context's current element.
    return readFound(XmlMapping::findElement(context, name, element));
}

// A one-line mapper of the form <name val="text"/>; convert reads the val text.
template<typename T, typename Text, typename Convert>
bool mapValue(XmlMappingContext *context, const QString &name, T &value, const XmlElement &element,
              Text text, Convert convert)
{
    // Name and text go into a single arg() call, which does not look for place markers in what it
    // has just inserted: a value holding "%1" is written as it stands.
    return mapLine(
        context, name, value, element, [&]() { return valueLine.arg(name, text()); },
        [&](const XmlElement &found) {
            // An element without val is still a found element: it converts as empty text, giving 0
            // for a number and false for a bool instead of keeping the old value.
            return convert(found.attribute(XmlMapping::valAttribute));
        });
}

// Runs read on the found element made current, then restores the current element.
template<typename Read> void readInside(XmlMappingContext *context, XmlElement found, Read read)
{
    // The previous element has to be kept here, because read() may move the current one on with
    // setElement(), as the map and list readers do for each entry. Without the restore, the fields
    // mapped next would be looked up inside the wrong element.
    XmlElement saved = context->enter(std::move(found));
    read();
    context->leave(std::move(saved));
}

} // namespace

XmlMapping::~XmlMapping() = default;

// Equality is decided by the virtual isEqual(), so a class changes both operators by overriding
// that one function.
bool XmlMapping::operator==(const XmlMapping &other) const
{
    return isEqual(other);
}

bool XmlMapping::operator!=(const XmlMapping &other) const
{
    return !(*this == other);
}

// Used as the root element's name wherever a caller passes an empty one, for writing as well as
// for the check on reading.
QString XmlMapping::xmlTagName() const
{
    return QStringLiteral("undefined");
}

// This name is written as the type of a list item and passed to createInstance() when reading and
// cloning. A class stored in lists or cloned must therefore return the name it is registered
// under.
QString XmlMapping::className() const
{
    return QStringLiteral("XmlMapping");
}

// Copies by writing the other object to text and reading that text into this one, so only mapped
// fields are carried over. Both sides must use the same tag, as fromDocument() refuses a root of
// another name.
void XmlMapping::copyFrom(const XmlMapping &other)
{
    const QString dumpTag = QStringLiteral("dump");
    fromXmlString(other.toXmlString(dumpTag, true), dumpTag);
}

void XmlMapping::xmlSerializeElement(XmlMappingContext *context, const QString &name, bool withType)
{
    // When reading, the caller has already made this object's element current, so neither name nor
    // withType is looked at.
    if (context->isReading()) {
        xmlSerialize(context);
        return;
    }
    // Only list items ask for the type: a member's class is known from its field, while an item's
    // has to be found in the file.
    if (withType)
        context->writeIndentedLine(QStringLiteral("<%1 type=\"%2\">").arg(name, className()));
    else
        context->writeIndentedLine(QStringLiteral("<%1>").arg(name));
    context->indent();
    xmlSerialize(context);
    context->unindent();
    context->writeIndentedLine(QStringLiteral("</%1>").arg(name));
}

bool XmlMapping::serialize(XmlMappingContext *context, const QString &name)
{
    xmlSerializeElement(context, name.isEmpty() ? xmlTagName() : name, false);
    return true;
}

QString XmlMapping::toXmlString(const QString &name, bool withDeclaration) const
{
    QString result;
    XmlMappingContext context;
    context.openString(&result, withDeclaration);
    // Writing goes through the one routine that also reads, so it is not const; a writing pass
    // leaves the object's values as they are.
    const_cast<XmlMapping *>(this)->xmlSerializeElement(&context, name, false);
    return result;
}

bool XmlMapping::fromXmlString(const QString &xml, const QString &rootName)
{
    XmlDocument document;
    // The result is not looked at here: a document left without a root makes fromDocument() give
    // false.
    XmlDocumentParser::parse(xml.toUtf8(), document, QStringLiteral("a text"));
    return fromDocument(document, rootName);
}

bool XmlMapping::fromDocument(const XmlDocument &document, const QString &rootName)
{
    const QString expected = rootName.isEmpty() ? xmlTagName() : rootName;
    const XmlElement root = document.documentElement();
    // The root's name is compared before anything is read, so a document of another kind leaves
    // the object unchanged.
    if (root.isNull() || root.tagName() != expected)
        return false;
    XmlMappingContext context(root);
    xmlSerializeElement(&context, expected, false);
    // True means that the root matched, not that every field was found in it.
    return true;
}

bool XmlMapping::saveToFile(const QString &fileName, const QString &rootName, QString *error,
                            FileAccess access) const
{
    // An empty name gives false without setting error.
    if (fileName.isEmpty())
        return false;
    FileSystemUtil::makePath(fileName);
    XmlMappingContext context;
    if (!context.openFile(fileName, error))
        return false;
    // Access is narrowed before the object is written, and a failure ends the save without
    // reaching commitFile().
    if (access == FileAccess::OwnerOnly && !context.restrictToOwner(error))
        return false;
    const_cast<XmlMapping *>(this)->serialize(&context,
                                              rootName.isEmpty() ? xmlTagName() : rootName);
    // The save counts as done only once this succeeds.
    return context.commitFile(error);
}

bool XmlMapping::loadFromFile(const QString &fileName, const QString &rootName, QString *error)
{
    const QString expected = rootName.isEmpty() ? xmlTagName() : rootName;
    // Checked before reading, so that a huge file never fills the memory.
    qint64 size = -1;
    // The size comes back separately from the content, so that a failure can be told apart below.
    const std::optional<QByteArray> content
        = FileSystemUtil::readFile(fileName, XmlDocumentParser::maximumSize, &size);
    if (!content) {
        // With nowhere to put a message, the file is not opened a second time just to find the
        // reason.
        if (!error)
            return false;
        // The limit is 67108864 bytes: a reported size of 67108865 gets the message about size,
        // and any other failure is looked into below.
        if (size > XmlDocumentParser::maximumSize) {
            *error = QStringLiteral("error reading \"%1\": %2")
                         .arg(fileName, XmlDocumentParser::sizeLimitText(size));
            return false;
        }
        // Put into words only for a failure: nearly every file read is read.
        QFile file(fileName);
        *error = file.open(QIODevice::ReadOnly)
                     ? QStringLiteral("error reading \"%1\": %2").arg(fileName, file.errorString())
                 : file.exists() ? file.errorString()
                                 : QStringLiteral("file %1 no exists !").arg(fileName);
        return false;
    }

    XmlDocument document;
    XmlDocumentParser::Failure failure;
    if (!XmlDocumentParser::parse(*content, document, fileName, &failure)) {
        if (error) {
            *error = QStringLiteral("error parsing:\"%1\"#%2#line %3#column %4")
                         .arg(fileName, failure.message)
                         .arg(failure.line)
                         .arg(failure.column);
        }
        return false;
    }
    // The text was well-formed, but its root has another name or is missing. This case is also
    // logged, so it leaves a trace even when the caller passes no error.
    if (!fromDocument(document, expected)) {
        const QString text = QStringLiteral("error reading xml file:\"%1\"").arg(fileName);
        qDebug().noquote() << text;
        if (error)
            *error = text;
        return false;
    }
    return true;
}

// Compares the written forms, so a field that is not mapped never makes two objects differ. The
// outer element is written without a type, while the items of lists carry theirs and differ by
// class too.
bool XmlMapping::isEqual(const XmlMapping &other) const
{
    const QString dumpTag = QStringLiteral("dump");
    return toXmlString(dumpTag, false) == other.toXmlString(dumpTag, false);
}

// Gives null for a name without a registered creator, which callers must check.
XmlMapping *XmlMapping::createInstance(const QString &name)
{
    const XmlMappingRegistration::Creator creator = XmlMappingRegistration::creator(name);
    return creator ? creator() : nullptr;
}

// The copy is made by class name, so a class that is not registered gives null here instead of a
// copy.
XmlMapping *XmlMapping::clone() const
{
    XmlMapping *copy = createInstance(className());
    if (copy)
        copy->copyFrom(*this);
    return copy;
}

// Matches the exact class name only: asking for the name of a base class gives false.
bool XmlMapping::isClass(const char *name) const
{
    return name && className() == QLatin1String(name);
}

bool XmlMapping::xmlMap(XmlMappingContext *context, const QString &name, QString &value,
                        XmlElement element)
{
    // Escaping is needed only on the way out, as the parser has already resolved the entities in
    // the text it hands back.
    return mapValue(
        context, name, value, element, [&]() { return escapeXml(value); },
        [](const QString &text) { return text; });
}

bool XmlMapping::xmlMapTrimmed(XmlMappingContext *context, const QString &name, QString &value,
                               XmlElement element)
{
    // Writing trims the object's own value and not just the text in the file; reading takes the
    // stored text untrimmed.
    if (context->isWriting())
        value = value.trimmed();
    return xmlMap(context, name, value, element);
}

bool XmlMapping::xmlMap(XmlMappingContext *context, const QString &name, bool &value,
                        XmlElement element)
{
    return mapValue(
        context, name, value, element,
        [&]() { return value ? QStringLiteral("true") : QStringLiteral("false"); },
        [](const QString &text) {
            // Any other text reads as false, "TRUE" and an empty one included.
            return text == QLatin1String("1") || text == QLatin1String("true");
        });
}

bool XmlMapping::xmlMap(XmlMappingContext *context, const QString &name, int &value,
                        XmlElement element)
{
    return mapValue(
        context, name, value, element, [&]() { return QString::number(value); },
        [](const QString &text) { return toInt(text); });
}

bool XmlMapping::xmlMap(XmlMappingContext *context, const QString &name, ushort &value,
                        XmlElement element)
{
    // Stored in hexadecimal without a prefix: 255 is written as "ff".
    return mapValue(
        context, name, value, element, [&]() { return QString::number(value, 16); },
        [](const QString &text) { return ushort(text.toULongLong(nullptr, 16)); });
}

bool XmlMapping::xmlMap(XmlMappingContext *context, const QString &name, qint64 &value,
                        XmlElement element)
{
    // The detour through quint64 lets negative numbers survive: -1 is written as
    // "ffffffffffffffff", which a signed conversion would refuse as out of range, and the cast
    // turns it back into -1.
    return mapValue(
        context, name, value, element, [&]() { return QString::number(quint64(value), 16); },
        [](const QString &text) { return qint64(text.toULongLong(nullptr, 16)); });
}

// Decimal, unlike the signed overload. Changing a field between qint64 and quint64 therefore
// changes its stored form: 16 written as "10" by the one would be read as 10 by the other.
bool XmlMapping::xmlMap(XmlMappingContext *context, const QString &name, quint64 &value,
                        XmlElement element)
{
    return mapValue(
        context, name, value, element, [&]() { return QString::number(value); },
        [](const QString &text) { return text.toULongLong(); });
}

bool XmlMapping::xmlMap(XmlMappingContext *context, const QString &name, double &value,
                        XmlElement element)
{
    return mapValue(
        context, name, value, element, [&]() { return realText(value); },
        [](const QString &text) { return toReal(text); });
}

bool XmlMapping::xmlMap(XmlMappingContext *context, const QString &name, QByteArray &value,
                        XmlElement element)
{
    // Base64 uses only letters, digits, "+", "/" and "=", so the text needs no escaping.
    return mapValue(
        context, name, value, element, [&]() { return QString::fromLatin1(value.toBase64()); },
        [](const QString &text) { return QByteArray::fromBase64(text.toLatin1()); });
}

bool XmlMapping::xmlMap(XmlMappingContext *context, const QString &name, QDateTime &value,
                        XmlElement element)
{
    // An empty text stands for an invalid date-time and leaves the field as it was.
    return mapValue(
        context, name, value, element, [&]() { return value.toString(Qt::ISODate); },
        [&](const QString &text) { return text.isEmpty() ? value : toDateTime(text); });
}

bool XmlMapping::xmlMap(XmlMappingContext *context, const QString &name, StoredDateTime &value,
                        XmlElement element)
{
    if (context->isWriting()) {
        // The overload for QDateTime takes a reference it could also read into, so it is given a
        // local copy.
        QDateTime converted = value.value();
        return xmlMap(context, name, converted, element);
    }
    QString text;
    const bool found = xmlMap(context, name, text, element);
    // Called even when the element is missing, then with an empty text; the result still tells
    // whether it was there.
    value.read(text, QDateTime::currentMSecsSinceEpoch());
    return found;
}

QDateTime XmlMapping::dateTimeFromText(const QString &text)
{
    return toDateTime(text);
}

bool XmlMapping::xmlMap(XmlMappingContext *context, const QString &name, QColor &value,
                        XmlElement element)
{
    const QString alpha = QStringLiteral("alpha");
    return mapLine(
        context, name, value, element,
        [&]() {
            const QString hex = Util::colorToHex(value);
            // An opaque colour leaves alpha out, so a stored colour without that attribute keeps
            // the alpha colorFromHex() gives it.
            if (value.alpha() == 255)
                return valueLine.arg(name, hex);
            return QStringLiteral("<%1 val=\"%2\" alpha=\"%3\" />")
                .arg(name, hex)
                .arg(value.alpha());
        },
        [&](const XmlElement &found) {
            QColor colour = Util::colorFromHex(found.attribute(XmlMapping::valAttribute));
            if (found.hasAttribute(alpha)) {
                // An alpha next to a val that gives no valid colour is applied to black: with
                // alpha="128" the result is a half transparent black.
                if (!colour.isValid())
                    colour = QColor(Qt::black);
                colour.setAlpha(intAttribute(found, alpha));
            }
            return colour;
        });
}

bool XmlMapping::xmlMap(XmlMappingContext *context, const QString &name, QSize &value,
                        XmlElement element)
{
    return mapLine(
        context, name, value, element,
        [&]() {
            return QStringLiteral("<%1 width=\"%2\" height=\"%3\"/>")
                .arg(name)
                .arg(value.width())
                .arg(value.height());
        },
        [&](const XmlElement &found) {
            // The size is replaced as a whole: if width is missing from the element it becomes 0
            // and does not keep its old value. Points and rectangles are read the same way.
            return QSize(intAttribute(found, widthAttribute), intAttribute(found, heightAttribute));
        });
}

bool XmlMapping::xmlMap(XmlMappingContext *context, const QString &name, QPoint &value,
                        XmlElement element)
{
    return mapLine(
        context, name, value, element,
        [&]() { return pointLine.arg(name).arg(value.x()).arg(value.y()); },
        [&](const XmlElement &found) {
            return QPoint(intAttribute(found, xAttribute), intAttribute(found, yAttribute));
        });
}

bool XmlMapping::xmlMap(XmlMappingContext *context, const QString &name, QPointF &value,
                        XmlElement element)
{
    return mapLine(
        context, name, value, element,
        [&]() { return pointLine.arg(name, realText(value.x()), realText(value.y())); },
        [&](const XmlElement &found) {
            return QPointF(realAttribute(found, xAttribute), realAttribute(found, yAttribute));
        });
}

bool XmlMapping::xmlMap(XmlMappingContext *context, const QString &name, QRect &value,
                        XmlElement element)
{
    return mapLine(
        context, name, value, element,
        [&]() {
            // Width and height are stored, not the right and bottom edges, since QRect counts
            // those inclusively: left 10 with width 5 has its right edge at 14.
            return rectLine.arg(name)
                .arg(value.left())
                .arg(value.top())
                .arg(value.width())
                .arg(value.height());
        },
        [&](const XmlElement &found) {
            return QRect(intAttribute(found, xAttribute), intAttribute(found, yAttribute),
                         intAttribute(found, widthAttribute), intAttribute(found, heightAttribute));
        });
}

bool XmlMapping::xmlMap(XmlMappingContext *context, const QString &name, QRectF &value,
                        XmlElement element)
{
    return mapLine(
        context, name, value, element,
        [&]() {
            return rectLine.arg(name, realText(value.x()), realText(value.y()),
                                realText(value.width()), realText(value.height()));
        },
        [&](const XmlElement &found) {
            return QRectF(realAttribute(found, xAttribute), realAttribute(found, yAttribute),
                          realAttribute(found, widthAttribute),
                          realAttribute(found, heightAttribute));
        });
}

bool XmlMapping::xmlMap(XmlMappingContext *context, const QString &name, QStringList &value,
                        XmlElement element)
{
    // The semicolon is the separator and has no escape, so an entry holding one comes back as
    // several. Empty entries are dropped on reading: "a;;b" gives "a" and "b".
    return mapValue(
        context, name, value, element, [&]() { return escapeXml(value.join(QLatin1Char(';'))); },
        [](const QString &text) {
            return text.isEmpty() ? QStringList()
                                  : text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        });
}

bool XmlMapping::xmlMap(XmlMappingContext *context, const QString &name, QList<int> &value,
                        XmlElement element)
{
    return mapValue(
        context, name, value, element,
        [&]() {
            QStringList numbers;
            numbers.reserve(value.size());
            for (int number : std::as_const(value))
                numbers.append(QString::number(number));
            return escapeXml(numbers.join(QLatin1Char(';')));
        },
        [](const QString &text) {
            QList<int> numbers;
            const QStringList parts = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
            // A part that is not a number becomes 0 and keeps its place: "3;x;5" reads as 3, 0, 5.
            for (const QString &part : parts)
                numbers.append(part.toInt());
            return numbers;
        });
}

bool XmlMapping::xmlMap(XmlMappingContext *context, const QString &name,
                        QMap<QString, QString> &value, XmlElement element)
{
    if (context->isWriting()) {
        // An empty map writes nothing at all, which matches the reading side, where a missing
        // element means an empty map.
        if (value.isEmpty())
            return true;
        context->writeIndentedLine(QStringLiteral("<%1>").arg(name));
        context->indent();
        // Entries bear the same tag as the element around them and come out in key order, as QMap
        // sorts them, so equal maps always give equal text.
        for (auto it = value.cbegin(); it != value.cend(); ++it) {
            // One arg() call for all three texts: with chained calls, a key holding "%3" would
            // have the value inserted into it.
            context->writeIndentedLine(QStringLiteral("<%1 key=\"%2\" val=\"%3\"/>")
                                           .arg(name, escapeXml(it.key()), escapeXml(it.value())));
        }
        context->unindent();
        context->writeIndentedLine(QStringLiteral("</%1>").arg(name));
        return true;
    }
    // Cleared before the search, so unlike the single values a map does not keep its old content
    // when its element is missing.
    value.clear();
    const XmlElement found = findElement(context, name, element);
    if (found.isNull())
        return true;
    readInside(context, found, [&]() {
        // Entries are taken whatever their tag is, and of two with the same key the later one
        // wins.
        for (XmlElement entry = found.firstChildElement(); !entry.isNull();
             entry = entry.nextSiblingElement()) {
            context->setElement(entry);
            value.insert(entry.attribute(QStringLiteral("key")),
                         entry.attribute(XmlMapping::valAttribute));
        }
    });
    return true;
}

bool XmlMapping::xmlMap(XmlMappingContext *context, const QString &name, XmlMapping &member,
                        XmlElement element)
{
    if (context->isWriting()) {
        member.xmlSerializeElement(context, name, false);
        return true;
    }
    // A missing element is entered as a null one, and the member is still asked to read. Its
    // fields that go through mapLine() then stay as they were, while its maps and lists are
    // emptied.
    readInside(context, findElement(context, name, element),
               [&]() { member.xmlSerialize(context); });
    return true;
}

bool XmlMapping::xmlMap(XmlMappingContext *context, const QString &name, QList<XmlMapping *> &list,
                        XmlElement element)
{
    if (context->isWriting()) {
        // As with maps, nothing is written for an empty list, and reading takes a missing element
        // for one.
        if (list.isEmpty())
            return true;
        // With an empty name the items stand directly in the current element. Reading then takes
        // every child element there for an item, so other fields cannot share that element.
        if (!name.isEmpty()) {
            context->writeIndentedLine(QStringLiteral("<%1>").arg(name));
            context->indent();
        }
        // The type has to be written with each item, as it is all the reader has to choose the
        // class by.
        for (XmlMapping *item : std::as_const(list))
            item->xmlSerializeElement(context, listItemTag, true);
        if (!name.isEmpty()) {
            context->unindent();
            context->writeIndentedLine(QStringLiteral("</%1>").arg(name));
        }
        return true;
    }
    // The list owns its items: the old ones are deleted even when no element is found, so pointers
    // to them must not be kept across a read.
    qDeleteAll(list);
    list.clear();
    const XmlElement found = findElement(context, name, element);
    if (found.isNull())
        return true;
    readInside(context, found, [&]() {
        for (XmlElement itemElement = found.firstChildElement(); !itemElement.isNull();
             itemElement = itemElement.nextSiblingElement()) {
            // An item reads from the context's current element, not from one passed to it, so this
            // must come before xmlSerializeElement() below.
            context->setElement(itemElement);
            QString type = itemElement.attribute(QStringLiteral("type"));
            // The third form generation's language data was renamed; older pages name it so.
            if (type == QLatin1String("TlvxLanguageDataFormV3"))
                type = QStringLiteral("TlvxLanguageDataForm");
            XmlMapping *item = createInstance(type);
            // An item of an unknown class is left out with a warning, and the ones after it are
            // still read.
            if (!item) {
                qWarning().noquote()
                    << QStringLiteral("WARNING !! list: XmlMapping of class'%1' doesnt exists !")
                           .arg(type);
                continue;
            }
            item->xmlSerializeElement(context, listItemTag, true);
            list.append(item);
        }
    });
    return true;
}

// An element handed in comes first, then the current element for an empty name, then the child of
// that name. The result is null when there is no such child, which callers test for.
XmlElement XmlMapping::findElement(XmlMappingContext *context, const QString &name,
                                   const XmlElement &element)
{
    if (!element.isNull())
        return element;
    if (name.isEmpty())
        return context->element();
    return context->element().findChildElement(name);
}

// Gives false while writing, whatever the name. An empty name asks whether there is a current
// element at all.
bool XmlMapping::hasElement(XmlMappingContext *context, const QString &name)
{
    return context->isReading() && !findElement(context, name, XmlElement()).isNull();
}

bool XmlMapping::hasChildElement(XmlMappingContext *context, const QString &name)
{
    // Here an empty name gives false, where hasElement() would answer for the current element
    // itself.
    if (!context->isReading() || name.isEmpty())
        return false;
    return !context->element().findChildElement(name).isNull();
}

QString XmlMapping::escapeXml(const QString &text)
{
    QString escaped = text;
    // The ampersand has to be replaced first: done later, it would turn the "&lt;" made from "<"
    // into "&amp;lt;".
    escaped.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    escaped.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    escaped.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    escaped.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    escaped.replace(QLatin1Char('\''), QLatin1String("&apos;"));
    return escaped;
}

QString XmlMapping::escapeIfWriting(XmlMappingContext *context, const QString &text)
{
    // Text that was read has its entities resolved already and is passed through as it is.
    return context->isWriting() ? escapeXml(text) : text;
}

QString XmlMapping::escapeJavaScript(const QString &text)
{
    return HtmlUtil::escapeJavaScript(text);
}
