/*
 * Exercises one shop style property through its outlets: the XML of the project file, the text
 * shown to the user, the CSS entries and the image files it refers to. The XML tests write a
 * property, read the text back and compare, or feed in handwritten text that the writer would not
 * produce. The image tests that need real files build a site in a temporary folder, make a project
 * on it the current one, and clear that pointer again before the project goes out of scope.
 * Expected warnings are announced just before the call that raises them.
 */
#include "TestMain.h"
#include "project/WebProject.h"
#include "project/shop/PSExposableProperty.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using Property = PSExposableProperty;

namespace {

// The element name "p" has to match the one readBack passes, or the written text would not be
// found again.
QString writtenProperty(const Property &property)
{
    return property.toXmlString(QStringLiteral("p"), false);
}

// The property comes in by value, so a test can hand over one that already holds something and see
// what reading replaces and what it leaves alone.
Property readBack(const QString &xml, Property property = Property())
{
    property.fromXmlString(xml, QStringLiteral("p"));
    return property;
}

QImage picture(int width, int height)
{
    // A new QImage holds uninitialised pixels, so it has to be filled before it is saved.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

} // namespace

class tst_PSExposableProperty : public QObject
{
    Q_OBJECT

private slots:
    void valueForms_data();
    void valueForms();
    void colorAlphaRoundTrip();
    void strictColorText_data();
    void strictColorText();
    void missingValueAndWarning();
    void constraints();
    void styleTexts();
    void cssValues_data();
    void cssValues();
    void publishedImageNames_data();
    void publishedImageNames();
    void unsafeImageNames_data();
    void unsafeImageNames();
    void scaledLocalCopy();
    void localCopyWithoutCacheFolder();
};

// The text form of each kind in the project file, and the value it reads back as.
void tst_PSExposableProperty::valueForms_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    // This column holds the raw XML form, with & and quotes escaped, which is why the value read
    // back has a column of its own. An empty text means that no value element is expected.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("readValue");
    QTest::newRow("int") << int(Property::Int) << QVariant(12) << "12" << QVariant(12);
    QTest::newRow("real") << int(Property::Real) << QVariant(1.5) << "1.5" << QVariant(1.5);
    // -1099511627776 is minus 2 to the power of 40, so any step through a 32-bit integer would
    // spoil it.
    QTest::newRow("long long") << int(Property::LongLong) << QVariant(qint64(-1099511627776LL))
                               << "-1099511627776" << QVariant(qint64(-1099511627776LL));
    QTest::newRow("color") << int(Property::Color) << QVariant(QColor(0xee, 0xee, 0xee))
                           << "#eeeeee" << QVariant(QColor(0xee, 0xee, 0xee));
    QTest::newRow("font style") << int(Property::FontStyle) << QVariant(5) << "5" << QVariant(5);
    QTest::newRow("text") << int(Property::Text) << QVariant("a & \"b\"") << "a &amp; &quot;b&quot;"
                          << QVariant("a & \"b\"");
    QTest::newRow("image") << int(Property::Image) << QVariant("basket.png") << "basket.png"
                           << QVariant("basket.png");
    QTest::newRow("empty text") << int(Property::Text) << QVariant(QString()) << QString()
                                << QVariant(QString());
    QTest::newRow("invalid color")
        << int(Property::Color) << QVariant(QColor()) << QString() << QVariant(QColor());
    QTest::newRow("undefined") << int(Property::Undefined) << QVariant() << QString() << QVariant();
}

void tst_PSExposableProperty::valueForms()
{
    QFETCH(int, type);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QFETCH(QVariant, readValue);
    const Property property(Property::Type(type), QStringLiteral("prop"), value);
    const QString xml = writtenProperty(property);
    QVERIFY(xml.contains(QStringLiteral("<type val=\"%1\"/>").arg(type)));
    QVERIFY(xml.contains(QStringLiteral("<name val=\"prop\"/>")));
    // Without a text form the whole element is left out; an empty val attribute would fail here
    // too.
    if (text.isEmpty())
        QVERIFY2(!xml.contains(QStringLiteral("<value")), qPrintable(xml));
    else
        QVERIFY2(xml.contains(QStringLiteral("<value val=\"%1\"/>").arg(text)), qPrintable(xml));
    const Property back = readBack(xml);
    QCOMPARE(back.type(), Property::Type(type));
    QCOMPARE(back.name(), QStringLiteral("prop"));
    QCOMPARE(back.value(), readValue);
}

// Older readers take the six-digit name alone; the alpha rides beside it.
void tst_PSExposableProperty::colorAlphaRoundTrip()
{
    // In hex, 10, 20 and 30 are 0a, 14 and 1e, giving #0a141e. The alpha is written in decimal, as
    // 128.
    QColor color(10, 20, 30, 128);
    const QString xml
        = writtenProperty(Property(Property::Color, QStringLiteral("backgroundColor"), color));
    QVERIFY2(xml.contains(QStringLiteral("<value val=\"#0a141e\" alpha=\"128\"/>")),
             qPrintable(xml));
    QCOMPARE(readBack(xml).value().value<QColor>(), color);

    const QString opaque
        = writtenProperty(Property(Property::Color, QStringLiteral("c"), QColor(Qt::red)));
    // A fully opaque colour gets no alpha attribute at all.
    QVERIFY(!opaque.contains(QStringLiteral("alpha")));

    // An alpha out of range is ignored.
    QString bad = xml;
    // 300 is above the limit of 255, so the colour reads back opaque with its red, green and blue
    // intact.
    bad.replace(QStringLiteral("alpha=\"128\""), QStringLiteral("alpha=\"300\""));
    QCOMPARE(readBack(bad).value().value<QColor>(), QColor(10, 20, 30));
}

// Refused texts are expected to give an invalid QColor. The row with 8 digits matters most: QColor
// itself would read that form as alpha followed by red, green and blue.
void tst_PSExposableProperty::strictColorText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    QTest::newRow("3 digits") << "#f00" << QColor(Qt::red);
    QTest::newRow("6 digits") << "#ff0000" << QColor(Qt::red);
    // Four hex digits for each channel: ffff, 0000, 0000 is full red.
    QTest::newRow("12 digits") << "#ffff00000000" << QColor(Qt::red);
    QTest::newRow("keyword") << "red" << QColor(Qt::red);
    QTest::newRow("8 digits") << "#80ff0000" << QColor();
    QTest::newRow("not hex") << "#ggg" << QColor();
    QTest::newRow("text") << "nothing" << QColor();
}

void tst_PSExposableProperty::strictColorText()
{
    QFETCH(QString, text);
    QFETCH(QColor, color);
    // The XML is put together by hand because the writer gives colours in the six-digit form only,
    // and the other spellings could not be reached through it.
    const Property back = readBack(QStringLiteral("<p><type val=\"5\"/><name val=\"c\"/>"
                                                  "<value val=\"%1\"/></p>")
                                       .arg(text));
    QCOMPARE(back.value().value<QColor>(), color);
}

void tst_PSExposableProperty::missingValueAndWarning()
{
    // A numeric kind without a value reads 0, not what it held.
    const Property number = readBack(QStringLiteral("<p><type val=\"1\"/><name val=\"n\"/></p>"),
                                     Property(Property::Int, QStringLiteral("n"), 7));
    QCOMPARE(number.value(), QVariant(0));
    // A type above 10 keeps its value.
    const Property unknown = readBack(QStringLiteral("<p><type val=\"11\"/><value val=\"x\"/></p>"),
                                      Property(Property::Int, QString(), 7));
    QCOMPARE(unknown.value(), QVariant(7));
    // A kind number far outside the known ones (a damaged file) is no kind, and is kept as read.
    const Property damaged = readBack(QStringLiteral("<p><type val=\"99\"/><value val=\"x\"/></p>"),
                                      Property(Property::Int, QString(), 7));
    QCOMPARE(damaged.type(), Property::Undefined);
    QCOMPARE(damaged.value(), QVariant(7));
    // Although type() reports Undefined, the number 99 is written out again, so saving does not
    // lose a kind this code does not know.
    QVERIFY(writtenProperty(damaged).contains(QStringLiteral("<type val=\"99\"/>")));

    // A pair has no text form: only type and name are writtenProperty.
    Property pair(Property::Int, QStringLiteral("pair"));
    pair.setValue(QVariant::fromValue(Property::PairIntInt(1, 2)));
    // The message has to be announced before the call that logs it. The test also fails if the
    // warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Can not convert to to string$"));
    const QString xml = writtenProperty(pair);
    QVERIFY(xml.contains(QStringLiteral("<name val=\"pair\"/>")));
    QVERIFY(!xml.contains(QStringLiteral("<value")));
}

void tst_PSExposableProperty::constraints()
{
    Property property(Property::Int, QStringLiteral("size"), 3);
    // With no constraint set, the typed getters answer with a zero pair and false.
    QCOMPARE(property.constraintPairIntInt(), Property::PairIntInt(0, 0));
    QVERIFY(!property.constraintBool());
    property.setConstraint(Property::PairIntInt(1, 10));
    QCOMPARE(property.constraintPairIntInt(), Property::PairIntInt(1, 10));
    // Only a pair of exactly that type answers.
    QCOMPARE(property.constraintPairRealReal(), Property::PairRealReal(0, 0));
    // The lookup by text succeeds only if the pair type is registered under exactly this qualified
    // name.
    QCOMPARE(QMetaType::fromName("PSExposableProperty::PairIntInt"),
             QMetaType::fromType<Property::PairIntInt>());

    // The constraint is neither stored nor compared.
    Property other = property;
    // This swaps the pair for a bool in the copy alone. The two then differ only in their
    // constraint and still have to compare equal.
    other.setConstraint(true);
    QVERIFY(other == property);
    // Neither the name "size" nor the value 3 contains "10", so those digits could only come from
    // the upper limit.
    QVERIFY(!writtenProperty(property).contains(QStringLiteral("10")));
}

void tst_PSExposableProperty::styleTexts()
{
    // The styles are bits: 26 is 2 + 8 + 16, hence three names in the text. 0 has no bit set and
    // gets a name of its own.
    const Property italics(Property::FontStyle, QStringLiteral("s"), 26);
    QCOMPARE(italics.displayText(), QStringLiteral("Italic, Overline, Line-through"));
    QCOMPARE(Property(Property::FontStyle, QStringLiteral("s"), 0).displayText(),
             QStringLiteral("Normal"));
    QCOMPARE(Property().displayText(), QStringLiteral("NaN"));
    // 3 is two bits at once, 1 + 2. styleName knows single styles only and gives an empty name for
    // a combination.
    QCOMPARE(Property::styleName(Property::Style(3)), QString());
    QCOMPARE(Property::fontFamilies().size(), 23);
}

// Each expected entry is "key=value", sorted by key. Most kinds use the property name p as the
// key, but a font style is split into entries called decoration and weight.
void tst_PSExposableProperty::cssValues_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("int") << int(Property::Int) << QVariant(12) << false << QStringList{"p=12px"};
    QTest::newRow("rgba") << int(Property::Color) << QVariant(QColor(255, 128, 0)) << true
                          << QStringList{"p=rgba( 255, 128, 0, 1)"};
    // 128 / 255 is about 0.502 and is written as 0.5; a full 255 in the row above becomes 1.
    QTest::newRow("rgba half") << int(Property::Color) << QVariant(QColor(255, 128, 0, 128)) << true
                               << QStringList{"p=rgba( 255, 128, 0, 0.5)"};
    QTest::newRow("rgb") << int(Property::Color) << QVariant(QColor(255, 128, 0)) << false
                         << QStringList{"p=rgb( 255, 128, 0 )"};
    // An unset colour gives no entry, unlike the empty text further down, which still gives "p="
    // with nothing after it.
    QTest::newRow("no colour") << int(Property::Color) << QVariant() << false << QStringList();
    QTest::newRow("font style") << int(Property::FontStyle)
                                << QVariant(Property::Bold | Property::Underline
                                            | Property::LineThrough)
                                << false
                                << QStringList{"decoration=underline line-through", "weight=bold"};
    QTest::newRow("family with blank") << int(Property::FontFamily) << QVariant("Times New Roman")
                                       << false << QStringList{"p='Times New Roman'"};
    // The quoted name needs its own apostrophe and backslash escaped, each with a backslash in
    // front. The C++ literals double the backslashes once more.
    QTest::newRow("family quoted") << int(Property::FontFamily) << QVariant("It's \\ odd") << false
                                   << QStringList{"p='It\\'s \\\\ odd'"};
    QTest::newRow("family") << int(Property::FontFamily) << QVariant("Verdana") << false
                            << QStringList{"p=Verdana"};
    QTest::newRow("empty text") << int(Property::Text) << QVariant(QString()) << false
                                << QStringList{"p="};
    // The apostrophe, blank and brackets are percent-encoded, since a bare apostrophe would end
    // the quoted url early. The .gif ending becomes .png.
    QTest::newRow("image") << int(Property::Image) << QVariant("o'brien (1).gif") << false
                           << QStringList{"p=url( 'ps-images/26x26-o%27brien%20%281%29.png' )"};
    QTest::newRow("empty image") << int(Property::Image) << QVariant() << false
                                 << QStringList{"p=url( 'ps-images/26x26-' )"};
    QTest::newRow("real") << int(Property::Real) << QVariant(1.5) << false << QStringList();
}

void tst_PSExposableProperty::cssValues()
{
    QFETCH(int, type);
    QFETCH(QVariant, value);
    QFETCH(bool, alpha);
    QFETCH(QStringList, entries);
    Property property(Property::Type(type), QStringLiteral("p"), value);
    // For a colour this flag chooses between rgba() with the alpha and plain rgb().
    property.setConstraint(alpha);
    const QMap<QString, QString> css = property.cssValues(0, false);
    QStringList actual;
    // QMap iterates in key order, which is what fixes the order of the expected entries.
    for (auto it = css.cbegin(); it != css.cend(); ++it)
        actual.append(it.key() + '=' + it.value());
    QCOMPARE(actual, entries);
}

// The size in front of the name depends on both the kind and the property name. An arrowImage is
// 4x7 for kind 3 but 15x15 for kind 2, and another image of kind 3 is 26x26.
void tst_PSExposableProperty::publishedImageNames_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("published");
    QTest::newRow("product arrow") << 3 << "arrowImage"
                                   << "arrow.png"
                                   << "ps-images/4x7-arrow.png";
    QTest::newRow("product other") << 3 << "image"
                                   << "x.png"
                                   << "ps-images/26x26-x.png";
    QTest::newRow("account") << 1 << "loginImage"
                             << "x.png"
                             << "ps-images/15x15-x.png";
    QTest::newRow("currency") << 2 << "arrowImage"
                              << "x.png"
                              << "ps-images/15x15-x.png";
    // The .gif ending is recognised in any case, but only at the very end: photo.gif.jpg in the
    // next row keeps its name.
    QTest::newRow("gif") << 0 << "cartImage"
                         << "photo.GIF"
                         << "ps-images/26x26-photo.png";
    QTest::newRow("gif inside") << 0 << "cartImage"
                                << "photo.gif.jpg"
                                << "ps-images/26x26-photo.gif.jpg";
    QTest::newRow("sub folder") << 0 << "cartImage"
                                << "sub/a.png"
                                << "ps-images/26x26-sub/a.png";
}

void tst_PSExposableProperty::publishedImageNames()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, published);
    const Property property(Property::Image, name, value);
    QCOMPARE(Property::imageFilePath(kind, property, false), published);
    // No kind has the number 9. The answer is then QSize(-1, -1), the invalid size a default QSize
    // holds.
    QCOMPARE(Property::imageSize(9, property), QSize(-1, -1));
}

// A value from a project file never names a file outside the site's images.
void tst_PSExposableProperty::unsafeImageNames_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("parent") << "../../x.png";
    QTest::newRow("inner parent") << "sub/../../x.png";
    QTest::newRow("absolute") << "/etc/passwd";
    QTest::newRow("backslash") << "\\\\server\\x.png";
    // On Windows "C:x.png" is relative to the current folder of drive C, so it leaves the images
    // folder without any slash.
    QTest::newRow("drive") << "C:x.png";
    QTest::newRow("control") << "a\nb.png";
}

void tst_PSExposableProperty::unsafeImageNames()
{
    QFETCH(QString, value);
    const Property property(Property::Image, QStringLiteral("cartImage"), value);
    // Refusing has two parts, both checked for each row: a warning is logged and the name reads as
    // empty.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("lies outside the site's images"));
    QCOMPARE(property.imageName(), QString());
}

void tst_PSExposableProperty::scaledLocalCopy()
{
    // Declared before the project, the folder is removed only after the project is destroyed.
    QTemporaryDir dir;
    const QString site = dir.path() + "/site/";
    QVERIFY(QDir().mkpath(site + "resources/images"));
    // The format is given explicitly because the name ends in .gif and Qt has no GIF writer. The
    // content is therefore PNG data under a GIF name.
    QVERIFY(picture(100, 50).save(site + "resources/images/photo.gif", "PNG"));
    WebProject project;
    // imageFilePath is static and is given no project, so the site has to be made current first.
    WebProject::setCurrentProject(&project);
    QVERIFY(project.open(site, true));

    const Property property(Property::Image, QStringLiteral("cartImage"), "photo.gif");
    // With true as the last argument the result is the URL of a scaled copy on disk; with false,
    // as in the tests above, it is the published relative path.
    const QString url = Property::imageFilePath(0, property, true);
    const QString local = QUrl(url).toLocalFile();
    QCOMPARE(local, QDir::cleanPath(site + "$cache/ps-images/26x26-photo.png"));
    QImage copy(local, "PNG");
    // 100x50 is fitted into 26x26 with its proportions kept: the width becomes 26 and the height
    // 50 * 26 / 100 = 13.
    QCOMPARE(copy.size(), QSize(26, 13));

    // The copy is reused as it is, even when its source changed.
    QVERIFY(picture(10, 10).save(site + "resources/images/photo.gif", "PNG"));
    QCOMPARE(Property::imageFilePath(0, property, true), url);
    QCOMPARE(QImage(local).size(), QSize(26, 13));

    // Embedded, the picture travels as PNG data.
    const QString css = property.cssValues(0, true).value("cartImage");
    QVERIFY(css.startsWith("url( data:image/png;base64,"));

    const Property missing(Property::Image, QStringLiteral("cartImage"), "none.png");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Can not load pixmap .*none.png$"));
    QCOMPARE(Property::imageFilePath(0, missing, true), QString());
    // Each ignoreMessage covers a single message, so the second attempt to load the missing file
    // needs its own.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Can not load pixmap"));
    QVERIFY(missing.cssValues(0, true).isEmpty());
    // With no image set, embedding gives no entry, whereas the unembedded form in the table above
    // still gives a url with only the size prefix.
    QVERIFY(Property(Property::Image, QStringLiteral("cartImage")).cssValues(0, true).isEmpty());
    project.close(WebProject::CloseDiscarding);
    WebProject::setCurrentProject(nullptr);
}

void tst_PSExposableProperty::localCopyWithoutCacheFolder()
{
    QTemporaryDir dir;
    const QString site = dir.path() + "/site/";
    QVERIFY(QDir().mkpath(site + "resources/images"));
    QVERIFY(picture(10, 10).save(site + "resources/images/a.png"));
    // A file stands where the cache folder would be made.
    QFile blocker(site + "$cache");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    WebProject project;
    WebProject::setCurrentProject(&project);
    QVERIFY(project.open(site, true));
    const Property property(Property::Image, QStringLiteral("cartImage"), "a.png");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Can not save pixmap"));
    QCOMPARE(Property::imageFilePath(0, property, true), QString());
    // If a missing cache folder were taken as an empty path, adding "/ps-images" would point to
    // the root of the file system.
    QVERIFY(!QFileInfo::exists("/ps-images"));
    project.close(WebProject::CloseDiscarding);
    WebProject::setCurrentProject(nullptr);
}

VELLORIA_TEST_GUILESS_MAIN(tst_PSExposableProperty)
#include "tst_PSExposableProperty.moc"
