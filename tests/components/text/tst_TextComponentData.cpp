/*
 * Checks what a rich text component keeps when its XML dump is written and read again, and how
 * texts stored in earlier markup forms are changed on reading. Most checks share one path: a
 * component is filled, written with toXmlString, read into a fresh object under the same tag and
 * then compared. The font size scaling and the text rectangle are tested directly, without a dump.
 * The class registration in initTestCase has to come first, since storedForm creates a component
 * from its class name.
 */
#include "TestMain.h"
#include "components/text/TextXmlClasses.h"
#include "components/text/TlvxDataRichText.h"
#include "components/text/TlvxLanguageDataRichText.h"
#include "core/xml/XmlMapping.h"

#include <QTest>

#include <memory>

namespace {

// Root element name of the dumps. Writing and reading must use the same one, so both sides of
// readBack and the altered dump in storedForm take it from here.
const QString dataDumpTag = QStringLiteral("dump");

// A component with the text of one language, written as a dump and read into a new object as
// a page or the clipboard reads it.
std::unique_ptr<TlvxDataRichText> readBack(const TlvxDataRichText &data)
{
    // A fresh object, so a value that survives must have come through the XML and not from the
    // source component.
    auto read = std::make_unique<TlvxDataRichText>();
    // QVERIFY cannot be used here because it returns without a value. A failed read is reported as
    // null, which the callers test.
    if (!read->fromXmlString(data.toXmlString(dataDumpTag, true), dataDumpTag))
        return nullptr;
    return read;
}

// Sends one English text through a dump and returns it as the reader leaves it. The upgrade
// happens on this path, as setText is followed by nothing but the write and the read. A failed
// read gives an empty string, which cannot equal the non-empty texts the tests expect.
QString upgraded(const QString &text)
{
    TlvxDataRichText data;
    data.setSize(QSize(300, 100));
    data.languageData(QStringLiteral("en"), true)->setText(text);
    const std::unique_ptr<TlvxDataRichText> read = readBack(data);
    return read ? read->languageData(QStringLiteral("en"), false)->text() : QString();
}

} // namespace

class tst_TextComponentData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scaledSizes_data();
    void scaledSizes();
    void storedTextsUpgraded_data();
    void storedTextsUpgraded();
    void upgradeIsStable();
    void oldestTextLoadsNoResource();
    void textRect_data();
    void textRect();
    void storedForm();
    void renewedIdentityRedrawsPictures();
};

void tst_TextComponentData::initTestCase()
{
    registerTextXmlClasses();
}

// Rows for the two scaling functions. Going to pixels multiplies by 4/3 and going to points by
// 3/4, and the result is a whole number written with two decimals.
void tst_TextComponentData::scaledSizes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("attributes");
    QTest::addColumn<bool>("toPixels");
    QTest::addColumn<QString>("expected");
    // 10 × 4/3 = 13.33 becomes 13.00, and 12 × 4/3 = 16 becomes 16.00. The blank after the number
    // stays in place.
    QTest::newRow("points to pixels")
        << "<s=10 >a<s=12 >b" << true << true << "<s=13.00 >a<s=16.00 >b";
    QTest::newRow("decimal size") << "x s=10.5 y" << true << true << "x s=14.00 y";
    // A size attribute ends with a blank. Here the number runs straight into the bracket, so it
    // does not count as a size and stays as it is.
    QTest::newRow("size without blank") << "s=10>" << true << true << "s=10>";
    // 12 × 3/4 = 9 becomes 9.00, and 7 × 3/4 = 5.25 becomes 5.00.
    QTest::newRow("css to points") << "a font-size:12pt;b font-size:7pt;" << false << false
                                   << "a font-size:9.00pt;b font-size:5.00pt;";
    // A size already in px is left alone even when the call asks for points: the pt unit is what
    // marks a CSS size to scale.
    QTest::newRow("css pixels untouched")
        << "font-size:12px;" << false << false << "font-size:12px;";
    QTest::newRow("nothing to scale") << "plain" << false << true << "plain";
}

void tst_TextComponentData::scaledSizes()
{
    QFETCH(QString, text);
    QFETCH(bool, attributes);
    QFETCH(bool, toPixels);
    QFETCH(QString, expected);
    QCOMPARE(attributes ? TlvxDataRichText::scaleAttributeFontSizes(text, toPixels)
                        : TlvxDataRichText::scaleCssFontSizes(text, toPixels),
             expected);
}

void tst_TextComponentData::storedTextsUpgraded_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    // The first form held points, so its sizes are converted (10 to 13.00, 12 to 16.00) while the
    // tag is replaced. The line break reference and the font name pass through unchanged.
    QTest::newRow("first form") << "<tlvx_text_01><f=Arial s=10 >a&#10;<s=12 >b"
                                << "<vq_text_04><f=Arial s=13.00 >a&#10;<s=16.00 >b";
    // The second form needs new tags but no scaling: the size stays 10. Both occurrences of the
    // tag are replaced, not just the leading one.
    QTest::newRow("second form") << "<tlvx_text_02><s=10 >a<tlvx_text_02>"
                                 << "<vq_text_04><s=10 >a<vq_text_04>";
    // The text contains both patterns that the scaling functions look for. A text that already has
    // the current tag must come back character for character, or each save and load would change
    // its sizes again.
    QTest::newRow("current form kept") << "<vq_text_04><s=10 >font-size:12pt; s=3 "
                                       << "<vq_text_04><s=10 >font-size:12pt; s=3 ";
}

void tst_TextComponentData::storedTextsUpgraded()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    QCOMPARE(upgraded(stored), expected);
}

void tst_TextComponentData::upgradeIsStable()
{
    // Qt rich text: its point sizes are first scaled down, then the document writes them back
    // in pixels (9 pt are 12 px).
    const QString oldest = upgraded(QStringLiteral(
        "<html><body><p><span style=\"font-family:'DejaVu Sans'; font-size:12pt;\">Hello "
        "world</span></p></body></html>"));
    QVERIFY2(oldest.startsWith(QLatin1String("<vq_text_04>")), qPrintable(oldest));
    // The blank after the number matters: it is part of the size attribute, as the scaling rows
    // show.
    QVERIFY2(oldest.contains(QLatin1String("s=12.00 ")), qPrintable(oldest));
    QVERIFY(oldest.contains(QLatin1String("Hello world")));
    // Reading the upgraded text again changes nothing.
    QCOMPARE(upgraded(oldest), oldest);

    // A version tag later in the text does not make it markup.
    const QString late = upgraded(QStringLiteral("Hi <tlvx_text_01><s=10 >there"));
    QVERIFY2(late.startsWith(QLatin1String("<vq_text_04>")), qPrintable(late));
    QVERIFY(!late.contains(QLatin1String("s=13.00 ")));
}

void tst_TextComponentData::oldestTextLoadsNoResource()
{
    // The HTML of a page file names a local file as a picture: it is not read.
    const QString text = upgraded(QStringLiteral(
        "<p>a<img src=\"file:///dev/zero\" width=\"5\" height=\"5\"/><img src=\"/etc/passwd\"/>b"
        "</p>"));
    QVERIFY2(text.startsWith(QLatin1String("<vq_text_04>")), qPrintable(text));
    // The upgrade has to drop or ignore the pictures without losing the text around them.
    QVERIFY(text.contains(QLatin1Char('a')));
}

// Rows for the inset arithmetic: the inset is corner inset plus border plus margin, and it is
// taken off on all four sides.
void tst_TextComponentData::textRect_data()
{
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("margin");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("cornerInset");
    QTest::addColumn<QRect>("rect");
    // The inset is 2 + 1 + 5 = 8, so the width is 100 - 16 = 84 and the height 50 - 16 = 34. A
    // corner radius of 10 costs 2 pixels, not 10.
    QTest::newRow("rounded") << 10 << 1 << 5 << QSize(100, 50) << 2 << QRect(8, 8, 84, 34);
    QTest::newRow("square") << 0 << 2 << 3 << QSize(200, 100) << 0 << QRect(5, 5, 190, 90);
    QTest::newRow("plain") << 0 << 0 << 0 << QSize(200, 100) << 0 << QRect(0, 0, 200, 100);
    // The inset of 60 on each side needs 120 of the 100 pixels. No room is left, and the null
    // rectangle in the row stands for "not valid".
    QTest::newRow("consumed") << 0 << 30 << 30 << QSize(100, 100) << 0 << QRect();
}

void tst_TextComponentData::textRect()
{
    QFETCH(int, radius);
    QFETCH(int, border);
    QFETCH(int, margin);
    QFETCH(QSize, size);
    QFETCH(int, cornerInset);
    QFETCH(QRect, rect);
    TlvxDataRichText data;
    data.setSize(size);
    data.background().setCornerSize(radius);
    data.background().setBorderSize(border);
    data.settings().setTextMargin(margin);
    QCOMPARE(data.cornerInset(), cornerInset);
    QCOMPARE(data.textInset(), cornerInset + border + margin);
    // The exact coordinates of a used-up rectangle are not fixed by the test, only that it is
    // invalid. The other rows compare position and size exactly.
    if (rect.isNull())
        QVERIFY(!data.textRect().isValid());
    else
        QCOMPARE(data.textRect(), rect);
}

// Covers the defaults of a component created by name, the order of the elements in the dump, the
// values that survive a read, and the replacement of an unusable id.
void tst_TextComponentData::storedForm()
{
    // The unique_ptr owns the object; data below is the same object seen as its real type and must
    // not be deleted separately.
    std::unique_ptr<XmlMapping> created(XmlMapping::createInstance("TlvxDataRichText"));
    auto *data = dynamic_cast<TlvxDataRichText *>(created.get());
    QVERIFY(data);
    QCOMPARE(data->geometry().size(), QSize(100, 100));
    QVERIFY(!data->isDisplayTextAsImage());

    data->setDisplayTextAsImage(true);
    data->settings().setTextMargin(4);
    TlvxLanguageDataRichText *item = data->languageData(QStringLiteral("en"), true);
    item->setText(QStringLiteral("<vq_text_04>x"));
    item->setImageTooltip(QStringLiteral("tip"));
    item->imageReference().setRef(QStringLiteral("vq_a_en_text.png"));
    const QString xml = data->toXmlString(dataDumpTag, true);
    // Starting at -1 makes one comparison cover two failures: a missing element gives -1, and a
    // misplaced one gives a position before its predecessor. Both fail "at > last", and the
    // message names the element.
    qsizetype last = -1;
    for (const char *key : {"<geometry", "<lang_datas", "<background", "<data>",
                            "<display_text_as_image", "<unid", "<hidden_langs", "<text_vector"}) {
        const qsizetype at = xml.indexOf(QLatin1String(key));
        QVERIFY2(at > last, key);
        last = at;
    }
    QVERIFY(xml.contains(QLatin1String("TlvxLanguageDataRichText")));

    const std::unique_ptr<TlvxDataRichText> read = readBack(*data);
    QVERIFY(read);
    QCOMPARE(read->unid(), data->unid());
    QVERIFY(read->isDisplayTextAsImage());
    QCOMPARE(read->settings().textMargin(), 4);
    const TlvxLanguageDataRichText *readItem = read->languageData(QStringLiteral("en"), false);
    QVERIFY(readItem);
    QCOMPARE(readItem->text(), item->text());
    QCOMPARE(readItem->imageTooltip(), QStringLiteral("tip"));
    QCOMPARE(readItem->imageReference().key(), QStringLiteral("vq_a_en_text.png"));
    // With false as second argument a missing language gives null instead of a new item, so asking
    // does not change the component.
    QVERIFY(!read->languageData(QStringLiteral("fr"), false));

    // An id read from a file becomes file and class names: one this program did not make is
    // replaced.
    QString hostile = xml;
    hostile.replace("<unid val=\"" + data->unid() + "\"", QStringLiteral("<unid val=\"../x\""));
    // Makes sure the replacement above found its text. Otherwise the original dump would be read
    // and the last check would pass without testing anything.
    QVERIFY(hostile.contains(QLatin1String("../x")));
    TlvxDataRichText fromHostile;
    // A bad id does not make the read fail; the component loads and gets a valid id instead.
    QVERIFY(fromHostile.fromXmlString(hostile, dataDumpTag));
    QVERIFY(TlvxDataGeneric::isValidUnid(fromHostile.unid()));
}

// A component with a new id gets new picture names, so the modification ids of its pictures must
// change for every language, or the pictures would look already published.
void tst_TextComponentData::renewedIdentityRedrawsPictures()
{
    TlvxDataRichText data;
    // Ids as the last publication recorded them.
    for (const char *code : {"fr", "en"})
        data.languageData(code, true)->imageReference().setSyncModification("published");
    const QString unid = data.unid();
    data.renewIdentity();
    QVERIFY(data.unid() != unid);
    for (const char *code : {"fr", "en"}) {
        const ImageResourceReference &picture = data.languageData(code, false)->imageReference();
        // An emptied id would also differ from "published", so the test asks for a new value that
        // is not empty.
        QVERIFY(!picture.syncModification().isEmpty());
        QVERIFY(picture.syncModification() != QLatin1String("published"));
    }
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the class.
VELLORIA_TEST_MAIN(tst_TextComponentData)
#include "tst_TextComponentData.moc"
