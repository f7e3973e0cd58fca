/*
 * Turns one typed style value into stored XML text, display text, CSS and scaled image files. The
 * number in m_type picks the branch in valueText(), xmlSerialize() and cssValues(), so a new kind
 * needs its place in those three. Image values go through safeImageName() before a path is built;
 * imageFilePath() then scales the picture into the cache folder, and cssValues() either embeds
 * that copy or writes the published name. The constraint is neither read nor written with the
 * value, so whoever builds a property has to set it again.
 */
#include "project/shop/PSExposableProperty.h"

#include "core/xml/XmlMappingContext.h"
#include "project/WebProject.h"

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QUrl>

namespace {

// Translations are looked up by this context together with the English text, so changing either
// one loses the translated style names.
const char *const propertyContext = "PSExposableProperty";
const QString valueTag = QStringLiteral("value");
const QString alphaAttribute = QStringLiteral("alpha");

// The static initialiser runs the lambda once, when the first property is constructed, and the
// language guards it against two threads arriving together. Later calls cost only the check.
void registerPropertyMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<PSExposableProperty::Style>("PSExposableProperty::Style");
        qRegisterMetaType<PSExposableProperty::Styles>("PSExposableProperty::Styles");
        qRegisterMetaType<PSExposableProperty::PairIntInt>("PSExposableProperty::PairIntInt");
        qRegisterMetaType<PSExposableProperty::PairRealReal>("PSExposableProperty::PairRealReal");
        qRegisterMetaType<PSExposableProperty::PairLongLongLongLong>(
            "PSExposableProperty::PairLongLongLongLong");
        qRegisterMetaType<PSExposableProperty::PairULongLongULongLong>(
            "PSExposableProperty::PairULongLongULongLong");
        return true;
    }();
    Q_UNUSED(registered)
}

// The constraint as a pair of exactly that type, else (0, 0).
template<typename Pair> Pair pairOf(const QVariant &constraint)
{
    // The type must match exactly and no conversion is tried: (1, 9) set as PairIntInt comes back
    // from constraintPairRealReal() as (0, 0), which means no range.
    return constraint.metaType() == QMetaType::fromType<Pair>() ? constraint.value<Pair>() : Pair();
}

// An empty text passes, so the length has to be checked by the caller, as colorFromText() does.
bool isHexDigits(QStringView text)
{
    for (const QChar c : text) {
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
            return false;
    }
    return true;
}

// A stored colour: "#" with 3, 6, 9 or 12 hexadecimal digits, or a colour keyword. QColor
// would also take "#AARRGGBB", which no writer of the project file produces.
QColor colorFromText(const QString &text)
{
    // "#0088cc" has 6 digits and goes on to QColor; "#800088cc" has 8 and gives an invalid colour.
    // Text without "#" is left to QColor, which is invalid for an empty text or an unknown
    // keyword.
    if (text.startsWith(QLatin1Char('#'))) {
        const qsizetype digits = text.size() - 1;
        if ((digits != 3 && digits != 6 && digits != 9 && digits != 12)
            || !isHexDigits(QStringView(text).mid(1)))
            return QColor();
    }
    return QColor(text);
}

// "ps-images/WxH-name", a GIF published as PNG.
QString publishedImageName(const QSize &size, const QString &name)
{
    // The name is filled in last, so a "%1" inside a file name is not taken for a place marker.
    // Size 26 x 26 and "cart.gif" give "ps-images/26x26-cart.png".
    QString result
        = QStringLiteral("ps-images/%1x%2-%3").arg(size.width()).arg(size.height()).arg(name);
    if (result.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive))
        result.replace(result.size() - 3, 3, QStringLiteral("png"));
    return result;
}

// The scaled copy in the cache folder: the name of the published copy, a GIF as a PNG file.
QString cachedImagePath(const QString &cacheFolder, const QSize &size, const QString &name)
{
    // The name may hold folders: "icons/cart.gif" at 26 x 26 ends in
    // "ps-images/26x26-icons/cart.png", so the size prefix lands on the first folder and not on
    // the file.
    QString path = QFileInfo(QStringLiteral("%1/ps-images/%2x%3-%4")
                                 .arg(cacheFolder)
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(name))
                       .absoluteFilePath();
    const QFileInfo info(path);
    // completeBaseName() cuts at the last dot only, so "a.b.gif" becomes "a.b.png".
    if (info.suffix().toLower() == QLatin1String("gif"))
        path = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".png");
    return QDir::cleanPath(path);
}

// Written whole or not at all: a half-written copy would be reused as it is.
bool saveImage(const QImage &image, const QString &path)
{
    // QSaveFile writes to a temporary file and puts it in place on commit(). When write() fails,
    // commit() is skipped and the destructor discards the data.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The format is named explicitly from the suffix; a suffix that has no image writer makes
    // write() fail, and the function returns false.
    QImageWriter writer(&file, QFileInfo(path).suffix().toLower().toLatin1());
    return writer.write(image) && file.commit();
}

// A CSS single-quoted string: backslash and quote escaped.
QString cssQuoted(QString text)
{
    // Backslashes go first. In the other order the backslash put before a quote would itself be
    // doubled, and the quote would end the string early. The text it's becomes 'it\'s'.
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

} // namespace

PSExposableProperty::PSExposableProperty(Type type, const QString &name, const QVariant &value)
    : m_type(type)
    , m_name(name)
    , m_value(value)
{
    registerPropertyMetaTypes();
}

void PSExposableProperty::setConstraint(const PairIntInt &constraint)
{
    // fromValue() keeps the exact pair type in the variant, which is what pairOf() compares, so
    // the getter for the same pair has to be used to read it back.
    m_constraint = QVariant::fromValue(constraint);
}

void PSExposableProperty::setConstraint(const PairRealReal &constraint)
{
    m_constraint = QVariant::fromValue(constraint);
}

void PSExposableProperty::setConstraint(const PairLongLongLongLong &constraint)
{
    m_constraint = QVariant::fromValue(constraint);
}

void PSExposableProperty::setConstraint(const PairULongLongULongLong &constraint)
{
    m_constraint = QVariant::fromValue(constraint);
}

PSExposableProperty::PairIntInt PSExposableProperty::constraintPairIntInt() const
{
    return pairOf<PairIntInt>(m_constraint);
}

PSExposableProperty::PairRealReal PSExposableProperty::constraintPairRealReal() const
{
    return pairOf<PairRealReal>(m_constraint);
}

PSExposableProperty::PairLongLongLongLong
PSExposableProperty::constraintPairLongLongLongLong() const
{
    return pairOf<PairLongLongLongLong>(m_constraint);
}

PSExposableProperty::PairULongLongULongLong
PSExposableProperty::constraintPairULongLongULongLong() const
{
    return pairOf<PairULongLongULongLong>(m_constraint);
}

QString PSExposableProperty::styleName(Style style)
{
    switch (style) {
    case Normal:
        return QCoreApplication::translate(propertyContext, "Normal");
    case Bold:
        return QCoreApplication::translate(propertyContext, "Bold");
    case Italic:
        return QCoreApplication::translate(propertyContext, "Italic");
    case Underline:
        return QCoreApplication::translate(propertyContext, "Underline");
    case Overline:
        return QCoreApplication::translate(propertyContext, "Overline");
    case LineThrough:
        return QCoreApplication::translate(propertyContext, "Line-through");
    }
    // Reached by a combination such as Bold | Italic (3), which equals no single case;
    // styleNames() splits combinations first.
    return QString();
}

QStringList PSExposableProperty::styleNames(Styles styles)
{
    QStringList names;
    // Normal is 0 and has no bit to test, so it is added below when no name was found. The value 5
    // gives Bold and Underline.
    for (const Style style : {Bold, Italic, Underline, Overline, LineThrough}) {
        if (styles.testFlag(style))
            names.append(styleName(style));
    }
    if (names.isEmpty())
        names.append(styleName(Normal));
    return names;
}

QString PSExposableProperty::valueText() const
{
    switch (m_type) {
    case Int:
    case FontStyle:
        return QString::number(m_value.toInt());
    case Real:
        // Six significant digits are kept: 0.1234567 becomes "0.123457".
        return QString::number(m_value.toDouble(), 'g', 6);
    case LongLong:
        return QString::number(m_value.toLongLong());
    case ULongLong:
        return QString::number(m_value.toULongLong());
    case Color: {
        const QColor color = m_value.value<QColor>();
        // name() of an invalid colour is "#000000", so without the test "no colour" would be
        // stored as black. The name has no alpha; xmlSerialize() writes that separately.
        return color.isValid() ? color.name() : QString();
    }
    case Text:
    case Choice:
    case FontFamily:
    case Image:
        return m_value.toString();
    case Undefined:
        break;
    }
    return QString();
}

QString PSExposableProperty::displayText() const
{
    // The test is on the raw number: 0 shows "NaN", while a number outside the enum falls through
    // valueText() to an empty text.
    if (m_type == Undefined)
        return QStringLiteral("NaN");
    if (m_type == FontStyle)
        return styleNames(Styles(m_value.toInt())).join(QStringLiteral(", "));
    return valueText();
}

void PSExposableProperty::xmlSerialize(XmlMappingContext *ctx)
{
    // The type has to be mapped before the value, because on reading the switch below picks the
    // conversion by it.
    xmlMap(ctx, QStringLiteral("type"), m_type);
    xmlMap(ctx, QStringLiteral("name"), m_name);

    if (ctx->isWriting()) {
        // An unset value can not be converted either, but it is no error: the property is then
        // written with type and name alone and without a warning.
        if (!m_value.canConvert<QString>()) {
            if (!m_value.isNull())
                qWarning("%s: Can not convert to to string", Q_FUNC_INFO);
            return;
        }
        // An empty text writes no value element. Reading turns the missing element into an empty
        // text again, so an invalid colour or an empty image name survives the round trip.
        QString text = valueText();
        if (text.isEmpty())
            return;
        // The alpha rides beside the six-digit name, which older readers take alone.
        const int alpha = m_type == Color ? m_value.value<QColor>().alpha() : 255;
        // Only a colour gets into the first branch, so the text is "#rrggbb" and the hand-built
        // line needs no XML escaping. "#0088cc" at alpha 128 writes both; at 255 the alpha
        // attribute is left out.
        if (alpha < 255)
            ctx->writeIndentedLine(QStringLiteral("<%1 %2=\"%3\" %4=\"%5\"/>")
                                       .arg(valueTag, valAttribute, text, alphaAttribute)
                                       .arg(alpha));
        else
            xmlMap(ctx, valueTag, text);
        return;
    }

    const XmlElement element = findElement(ctx, valueTag, XmlElement());
    const QString text = element.isNull() ? QString() : element.attribute(valAttribute);
    // An empty text becomes 0, an invalid colour or an empty string, depending on the kind. A kind
    // number outside the enum matches no case and leaves m_value untouched.
    switch (m_type) {
    case Undefined:
        m_value = QVariant();
        break;
    case Int:
    case FontStyle:
        m_value = text.toInt();
        break;
    case Real:
        m_value = text.toDouble();
        break;
    case LongLong:
        m_value = text.toLongLong();
        break;
    case ULongLong:
        m_value = text.toULongLong();
        break;
    case Color: {
        QColor color = colorFromText(text);
        bool ok = false;
        // A text that is no number, or one out of range such as 300, leaves the colour opaque as
        // colorFromText() returned it.
        const int alpha = element.attribute(alphaAttribute).toInt(&ok);
        if (color.isValid() && ok && alpha >= 0 && alpha <= 255)
            color.setAlpha(alpha);
        m_value = color;
        break;
    }
    case Text:
    case Choice:
    case FontFamily:
    case Image:
        m_value = text;
        break;
    }
}

// The size becomes part of the published and the cached file name, so a changed size leads to new
// copies and the old ones are not picked up.
QSize PSExposableProperty::imageSize(int styleKind, const PSExposableProperty &property)
{
    switch (styleKind) {
    case 0:
        return QSize(26, 26);
    case 1:
    case 2:
        return QSize(15, 15);
    case 3:
        // The product block has images of two sizes, told apart by the property's name alone.
        return property.name() == QLatin1String("arrowImage") ? QSize(4, 7) : QSize(26, 26);
    default:
        return QSize(-1, -1);
    }
}

QString PSExposableProperty::safeImageName(const QString &value)
{
    if (value.isEmpty())
        return QString();
    // Drive letters and a leading backslash are tested by hand, because QDir::isAbsolutePath()
    // goes by the platform: outside Windows "C:/x.png" counts as relative.
    bool outside
        = value.startsWith(QLatin1Char('/')) || value.startsWith(QLatin1Char('\\'))
          || (value.size() >= 2 && value.at(1) == QLatin1Char(':') && value.at(0).isLetter());
    for (const QChar c : value)
        outside = outside || c.unicode() < 0x20 || c.unicode() == 0x7f;
    // The ".." test needs the cleaned path: "a/../../b.png" becomes "../b.png" and is refused,
    // while "a/../b.png" becomes "b.png" and passes. A result of "." names the folder itself and
    // no file.
    const QString cleaned = QDir::cleanPath(value);
    outside = outside || cleaned == QLatin1String("..") || cleaned.startsWith(QLatin1String("../"))
              || cleaned == QLatin1String(".") || QDir::isAbsolutePath(cleaned);
    if (outside) {
        qWarning("%s: The image %s lies outside the site's images and is left out", Q_FUNC_INFO,
                 qPrintable(value));
        return QString();
    }
    return cleaned;
}

// The check runs at each use and does not change m_value, so a refused value is still written back
// to the project file as it was read.
QString PSExposableProperty::imageName() const
{
    return safeImageName(m_value.toString());
}

QString PSExposableProperty::imageFilePath(int styleKind, const PSExposableProperty &property,
                                           bool local)
{
    const QSize size = imageSize(styleKind, property);
    const QString name = property.imageName();
    const QString published = publishedImageName(size, name);
    if (!local || name.isEmpty())
        return published;
    WebProject *project = WebProject::openedProject();
    if (!project)
        return published;

    const QString cacheFolder = project->projectContext().cachePath();
    // mkpath() also succeeds when the folder already exists, so this fails only when it can not be
    // made.
    if (!QDir().mkpath(cacheFolder)) {
        qWarning("%s: Can not save pixmap %s", Q_FUNC_INFO, qPrintable(published));
        return QString();
    }
    const QString source
        = QDir::cleanPath(project->projectContext().imagesPath() + QLatin1Char('/') + name);
    const QString target = cachedImagePath(cacheFolder, size, name);
    // A copy is matched by size and name alone; on a hit the source picture is not opened.
    if (QFileInfo::exists(target))
        return QUrl::fromLocalFile(target).toString();

    // A name with folders needs its own folder below "ps-images", and QSaveFile does not create
    // one. The result is not tested here because a failure shows up in saveImage().
    QDir().mkpath(QFileInfo(target).absolutePath());
    QImageReader reader(source);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        qWarning("%s: Can not load pixmap %s", Q_FUNC_INFO, qPrintable(source));
        return QString();
    }
    // The picture is fitted inside the size: 100 x 50 at 26 x 26 gives 26 x 13, although the file
    // name still says 26x26. An unknown style kind has the size -1 x -1, which leads to a null
    // image and the warning below.
    const QImage scaled = size.isValid()
                              ? picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              : QImage();
    if (scaled.isNull() || !saveImage(scaled, target)) {
        qWarning("%s: Can not save pixmap %s", Q_FUNC_INFO, qPrintable(target));
        return QString();
    }
    return QUrl::fromLocalFile(target).toString();
}

QString PSExposableProperty::colorCss(const QColor &color, bool withAlpha)
{
    // Alpha is scaled to 0..1 with two significant digits: 128 / 255 gives "0.5". Without the flag
    // the colour's alpha is dropped.
    if (withAlpha)
        return QStringLiteral("rgba( %1, %2, %3, %4)")
            .arg(color.red())
            .arg(color.green())
            .arg(color.blue())
            .arg(QString::number(color.alpha() / 255.0, 'g', 2));
    return QStringLiteral("rgb( %1, %2, %3 )")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue());
}

QMap<QString, QString> PSExposableProperty::cssValues(int styleKind, bool embedImages) const
{
    QMap<QString, QString> values;
    switch (m_type) {
    case Int:
        values.insert(m_name, QStringLiteral("%1px").arg(m_value.toInt()));
        break;
    case Color: {
        const QColor color = m_value.value<QColor>();
        // For a colour the constraint is a flag that lets alpha into the CSS. An invalid colour
        // adds no key, so the caller can tell it from black.
        if (color.isValid())
            values.insert(m_name, colorCss(color, constraintBool()));
        break;
    }
    case FontStyle: {
        // A font style uses fixed keys instead of m_name and adds only those that are set. The
        // value 25 (1 + 8 + 16) gives weight "bold" and decoration "overline line-through"; 0
        // gives no key.
        const Styles styles(m_value.toInt());
        if (styles.testFlag(Bold))
            values.insert(QStringLiteral("weight"), QStringLiteral("bold"));
        if (styles.testFlag(Italic))
            values.insert(QStringLiteral("style"), QStringLiteral("italic"));
        QStringList decoration;
        if (styles.testFlag(Overline))
            decoration.append(QStringLiteral("overline"));
        if (styles.testFlag(Underline))
            decoration.append(QStringLiteral("underline"));
        if (styles.testFlag(LineThrough))
            decoration.append(QStringLiteral("line-through"));
        if (!decoration.isEmpty())
            values.insert(QStringLiteral("decoration"), decoration.join(QLatin1Char(' ')));
        break;
    }
    case Text:
    case Choice:
        values.insert(m_name, m_value.toString());
        break;
    case FontFamily: {
        const QString family = m_value.toString();
        // Generic families such as Serif must stay bare, since CSS takes a quoted name for a font
        // of that name.
        values.insert(m_name, family.contains(QLatin1Char(' ')) ? cssQuoted(family) : family);
        break;
    }
    case Image: {
        if (!embedImages) {
            // The address is encoded so that no character of the file name ends the url().
            const QString name = imageFilePath(styleKind, *this, false);
            // The slash is exempt from encoding so that folders stay separate: "my cart.png" ends
            // as "my%20cart.png".
            values.insert(m_name,
                          QStringLiteral("url( '%1' )")
                              .arg(QString::fromLatin1(QUrl::toPercentEncoding(name, "/"))));
            break;
        }
        // toLocalFile() is empty for a relative address, so the published name that comes back for
        // an empty image or without an open site stops here and adds no key.
        const QString path = QUrl(imageFilePath(styleKind, *this, true)).toLocalFile();
        if (path.isEmpty() || !QFileInfo::exists(path))
            break;
        QImageReader reader(path);
        const QImage picture = reader.read();
        // The copy is encoded anew as PNG whatever its file format, so that the type named in the
        // data address is right.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (picture.isNull() || !picture.save(&buffer, "PNG", 100))
            break;
        values.insert(m_name, QStringLiteral("url( data:image/png;base64,%1 )")
                                  .arg(QString::fromLatin1(buffer.data().toBase64())));
        break;
    }
    case Undefined:
    case Real:
    case LongLong:
    case ULongLong:
        break;
    }
    return values;
}

// Names with a space get their quotes in cssValues(), so they are listed plain here.
QStringList PSExposableProperty::fontFamilies()
{
    return {QStringLiteral("Arial"),           QStringLiteral("Arial Black"),
            QStringLiteral("Comic Sans MS"),   QStringLiteral("Courier New"),
            QStringLiteral("Cursive"),         QStringLiteral("Georgia"),
            QStringLiteral("Helvetica"),       QStringLiteral("Impact"),
            QStringLiteral("Lucida Console"),  QStringLiteral("Lucida Sans Unicode"),
            QStringLiteral("Monospace"),       QStringLiteral("MS Sans Serif"),
            QStringLiteral("MS Serif"),        QStringLiteral("Palatino Linotype"),
            QStringLiteral("Sans-Serif"),      QStringLiteral("Serif"),
            QStringLiteral("Symbol"),          QStringLiteral("Tahoma"),
            QStringLiteral("Times New Roman"), QStringLiteral("Trebuchet MS"),
            QStringLiteral("Verdana"),         QStringLiteral("Webdings"),
            QStringLiteral("Wingdings")};
}
