/*
 * Checks how the market records keep their values through XML and how they compute geometry. Most
 * tests build a record, push it through fromXmlString, toXmlString or both, and compare the
 * members afterwards; the others call the layout and picture functions directly. Amounts, zones
 * and grid are table driven: the function ending in _data fills rows, and Qt Test then runs the
 * matching test once for each row, fetching columns by name. The tests share no state, since each
 * one builds its own records, so they may run in any order or alone.
 */
#include "TestMain.h"
#include "components/market/MarketDesign.h"
#include "components/market/MarketItem.h"
#include "components/market/MarketItemLanguageData.h"
#include "components/market/MarketItemLayout.h"
#include "components/market/TlvxDataMarketPlace.h"
#include "project/GradientValue.h"

#include <QTest>

namespace {

// Takes a non-const reference because writing can change the record: an item without an id
// receives one here. Const records therefore can't be passed.
QString written(XmlMapping &record, const QString &tag)
{
    return record.toXmlString(tag, false);
}

// The right and bottom edges are inclusive, as in QRect itself, so corners(0, 0, 239, 134) is 240
// wide and 135 high. The expected rectangles in the tables below are easier to check against each
// other in this form.
QRect corners(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

// Qt Test finds the tests through the meta-object, so a new one must be declared as a private
// slot. A slot named like a test plus _data is not a test itself but supplies its rows, and the
// two names must stay in step.
class tst_MarketRecords : public QObject
{
    Q_OBJECT

private slots:
    void designDefaultsAndSizes();
    void priceBandColourOfOlderFiles();
    void designReadingKeepsBoxesUsable();
    void amounts_data();
    void amounts();
    void olderSinglePicture();
    void idsDifferWithinOneMillisecond();
    void optionsAndStock();
    void textsRoundTrip();
    void zones_data();
    void zones();
    void grid_data();
    void grid();
    void pictureNamesAndFraming();
};

void tst_MarketRecords::designDefaultsAndSizes()
{
    // The outer size adds a margin of 6 on both sides: 240 + 2 * 6 = 252 and 135 + 2 * 6 = 147.
    // The link bar shrinks from 25 to 5 without the card link but does not vanish. The flag stays
    // false in this object for the round trip further down.
    MarketDesign design;
    QCOMPARE(design.boxSize(), QSize(240, 135));
    QCOMPARE(design.outerBoxSize(), QSize(252, 147));
    QCOMPARE(design.linkBarHeight(), 25);
    design.display_link_card = false;
    QCOMPARE(design.linkBarHeight(), 5);

    const MarketDesign defaults;
    QCOMPARE(defaults.desc_font_family, QStringLiteral("Arial"));
    QCOMPARE(defaults.prod_price_col_bg.toQColor(), QColor(QStringLiteral("#db007d")));
    QCOMPARE(defaults.prod_global_col_border.toQColor(), QColor(QStringLiteral("#9b9b9d")));
    QCOMPARE(defaults.prod_desc_col_text_1.toQColor(), QColor(QStringLiteral("#333333")));
    QVERIFY(defaults.crop_thumb && defaults.prod_has_addtocrt_button && defaults.display_link_card);
    QVERIFY(!defaults.prod_has_shadow && !defaults.display_detailed_description);

    // Every one of the 29 keys is written, and a written design reads back the same.
    const QString xml = written(design, QStringLiteral("design"));
    // The key is passed as the failure message, so a missing element is reported by name. These
    // names are the stored format: renaming one would make existing files lose that setting.
    for (const char *key : {"prod_height",
                            "prod_width",
                            "layout_product_type",
                            "prod_global_outer_margin",
                            "desc_font_family",
                            "prod_global_bg_gradient",
                            "prod_global_col_border",
                            "prod_has_addtocrt_button",
                            "crop_thumb",
                            "prod_img_margin",
                            "prod_has_shadow",
                            "prod_desc_margin",
                            "prod_desc_csize_subtitle",
                            "prod_desc_col_text_1",
                            "prod_desc_col_subtitle",
                            "prod_desc_size_text",
                            "prod_price_col_bg",
                            "prod_price_col_text_1",
                            "prod_price_size_text",
                            "prod_title_col_bg",
                            "prod_title_col_text",
                            "prod_title_size_text",
                            "prod_title_height",
                            "col_link_add_to_card",
                            "size_link_add_to_card",
                            "col_link_goto_card",
                            "size_link_goto_card",
                            "display_link_card",
                            "display_detailed_description"})
        QVERIFY2(xml.contains(QLatin1Char('<') + QLatin1String(key)), key);
    // Comparing the two XML texts covers the written members at once. The height of 5 proves that
    // the false flag was really read, because a fresh design would give 25.
    MarketDesign read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("design")));
    QCOMPARE(written(read, QStringLiteral("design")), xml);
    QCOMPARE(read.linkBarHeight(), 5);
}

void tst_MarketRecords::priceBandColourOfOlderFiles()
{
    // A design element without children: the price band takes the default first colour of a
    // gradient, the other members keep their values.
    MarketDesign empty;
    // Reading differs from constructing here: the constructor gives the price band #db007d, but an
    // element that lacks the key replaces it. The width of 240 shows that other absent keys leave
    // their members alone.
    QVERIFY(empty.fromXmlString(QStringLiteral("<design/>"), QStringLiteral("design")));
    QCOMPARE(empty.prod_price_col_bg.toQColor(), GradientValue().col1().toQColor());
    QVERIFY(empty.prod_price_col_bg.toQColor() != QColor(QStringLiteral("#db007d")));
    QCOMPARE(empty.prod_width, 240);

    // Older files hold a whole gradient under prod_price_col_bg. Two distinct colours are used so
    // that the check can tell that the first one, #112233, is taken and the second dropped.
    GradientValue gradient;
    gradient.col1() = TlvxColor(QColor(QStringLiteral("#112233")));
    gradient.col2() = TlvxColor(QColor(QStringLiteral("#445566")));
    gradient.setHasGradient(true);
    MarketDesign older;
    QVERIFY(
        older.fromXmlString(QStringLiteral("<design>")
                                + gradient.toXmlString(QStringLiteral("prod_price_col_bg"), false)
                                + QStringLiteral("</design>"),
                            QStringLiteral("design")));
    QCOMPARE(older.prod_price_col_bg.toQColor(), QColor(QStringLiteral("#112233")));

    // The current form, a plain colour under the same key, has to survive as well, so the reader
    // must accept both shapes of this element.
    MarketDesign colour;
    colour.prod_price_col_bg = TlvxColor(QColor(QStringLiteral("#778899")));
    MarketDesign read;
    QVERIFY(
        read.fromXmlString(written(colour, QStringLiteral("design")), QStringLiteral("design")));
    QCOMPARE(read.prod_price_col_bg.toQColor(), QColor(QStringLiteral("#778899")));
}

void tst_MarketRecords::designReadingKeepsBoxesUsable()
{
    // Out-of-range numbers are clamped and reading still succeeds: width 0 becomes 50, height
    // 99999 becomes 1500, and negative margins become 0. The largest int is used for the
    // description margin, so the limit has to hold at the extreme of the type too.
    MarketDesign design;
    QVERIFY(design.fromXmlString(
        QStringLiteral("<design><prod_width val=\"0\"/><prod_height val=\"99999\"/>"
                       "<prod_global_outer_margin val=\"-7\"/><prod_img_margin val=\"-1\"/>"
                       "<prod_desc_margin val=\"2147483647\"/></design>"),
        QStringLiteral("design")));
    QCOMPARE(design.boxSize(), QSize(50, 1500));
    QCOMPARE(design.prod_global_outer_margin, 0);
    QCOMPARE(design.prod_img_margin, 0);
    QVERIFY(design.prod_desc_margin <= 1500);
}

void tst_MarketRecords::amounts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // empty: refused, the amount stays

    // Prices keep two decimals and weights three, with halves rounded away from zero, so -0.005
    // becomes -0.01 and 1.2345 becomes 1.235. Trailing zeros are dropped, and exponents are
    // accepted on input but not written: 1.23457e+06 comes back as 1234570.
    QTest::newRow("exact price") << "price"
                                 << "12345.67"
                                 << "12345.67";
    QTest::newRow("six digits of older files") << "price"
                                               << "1.23457e+06"
                                               << "1234570";
    QTest::newRow("trailing zero") << "price"
                                   << "12.50"
                                   << "12.5";
    QTest::newRow("half cent up") << "price"
                                  << "0.005"
                                  << "0.01";
    QTest::newRow("half cent away from zero") << "price"
                                              << "-0.005"
                                              << "-0.01";
    QTest::newRow("weight in thousandths") << "weight"
                                           << "1.2345"
                                           << "1.235";
    QTest::newRow("not a number") << "price"
                                  << "nan"
                                  << "";
    QTest::newRow("empty") << "price"
                           << ""
                           << "";
    // 1e400 exceeds what a double can hold, whereas the next row is a perfectly representable
    // number that is rejected for its size alone. The two rows cover separate limits.
    QTest::newRow("out of range") << "price"
                                  << "1e400"
                                  << "";
    QTest::newRow("too large") << "price"
                               << "10000000000000"
                               << "";
    QTest::newRow("decimal comma") << "price"
                                   << "12,5"
                                   << "";
}

void tst_MarketRecords::amounts()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    MarketItem item;
    // Both amounts start at 3.2, so a rejected text can be recognised by the old value still being
    // there. With a fresh item, a reset to the default could not be told from a refusal.
    QVERIFY(item.setPriceText(QStringLiteral("3.2")));
    QVERIFY(item.setWeightText(QStringLiteral("3.2")));
    const QString xml = QStringLiteral("<item><%1 val=\"%2\"/></item>").arg(key, text);
    // A bad amount does not make reading the item fail; only that member is left as it was. One
    // damaged price therefore can't cost the user the rest of the item.
    QVERIFY(item.fromXmlString(xml, QStringLiteral("item")));
    const QString amount = key == QLatin1String("price") ? item.priceText() : item.weightText();
    QCOMPARE(amount, expected.isEmpty() ? QStringLiteral("3.2") : expected);
    // The setter is tried on a fresh item as well, since its return value is the only sign of
    // refusal a direct caller gets, while the XML path hides it.
    MarketItem direct;
    const bool accepted
        = key == QLatin1String("price") ? direct.setPriceText(text) : direct.setWeightText(text);
    QCOMPARE(accepted, !expected.isEmpty());
    if (!expected.isEmpty())
        QVERIFY(written(item, QStringLiteral("item"))
                    .contains(QStringLiteral("<%1 val=\"%2\"/>").arg(key, expected)));
}

void tst_MarketRecords::olderSinglePicture()
{
    // A lone img element fills both the thumbnail and the big picture, as older items had one
    // picture for both purposes.
    MarketItem item;
    QVERIFY(item.fromXmlString(QStringLiteral("<item><img><ref val=\"shoe.jpg\"/></img></item>"),
                               QStringLiteral("item")));
    QCOMPARE(item.th_img.ref(), QStringLiteral("shoe.jpg"));
    QCOMPARE(item.big_img.ref(), QStringLiteral("shoe.jpg"));
    // Keys of the current form win over the older picture; empty custom prices are dropped.
    MarketItem both;
    // The fallback works for each picture separately: th_img is present and keeps new.jpg, while
    // big_img is absent and still takes old.jpg. The doubled semicolon in the prices would
    // otherwise yield an empty third entry.
    QVERIFY(both.fromXmlString(
        QStringLiteral("<item><img><ref val=\"old.jpg\"/></img><th_img><ref val=\"new.jpg\"/>"
                       "</th_img><option_custom_prices val=\"0/-1/-1=2;;1/-1/-1=3\"/></item>"),
        QStringLiteral("item")));
    QCOMPARE(both.th_img.ref(), QStringLiteral("new.jpg"));
    QCOMPARE(both.big_img.ref(), QStringLiteral("old.jpg"));
    QCOMPARE(both.option_custom_prices,
             QStringList({QStringLiteral("0/-1/-1=2"), QStringLiteral("1/-1/-1=3")}));
}

void tst_MarketRecords::idsDifferWithinOneMillisecond()
{
    // Both items are written back to back, normally within the same millisecond, so an id made
    // from the clock alone would collide. The id appears on first writing, yet it is not part of
    // the XML.
    MarketItem first;
    MarketItem second;
    QVERIFY(first.uniqueId.isEmpty());
    const QString xml = written(first, QStringLiteral("item"));
    written(second, QStringLiteral("item"));
    QVERIFY(!first.uniqueId.isEmpty());
    QVERIFY(first.uniqueId != second.uniqueId);
    QVERIFY(!xml.contains(first.uniqueId));
    // An id once made stays; a renewal changes it, also within one millisecond.
    const QString kept = first.uniqueId;
    written(first, QStringLiteral("item"));
    QCOMPARE(first.uniqueId, kept);
    QVERIFY(first.renewUniqueId() != kept);
    // Copies carry the id; comparison ignores it.
    MarketItem copy = first;
    QCOMPARE(copy.uniqueId, first.uniqueId);
    QVERIFY(copy == second);
}

void tst_MarketRecords::optionsAndStock()
{
    MarketItem item;
    QVERIFY(!item.hasOptions());
    QVERIFY(!item.hasStockableOptions());
    // A value count above zero in group 0 is enough for hasOptions. The stockable flags start out
    // true, so clearing the one of group 0 leaves those of groups 1 and 2 set, and
    // hasStockableOptions turns false only after all three are cleared.
    item.nb_option_0_vals = 2;
    item.m_option_0_stockable = false;
    QVERIFY(item.hasOptions());
    QVERIFY(item.hasStockableOptions()); // the flags of the groups without values count too
    item.m_option_1_stockable = item.m_option_2_stockable = false;
    QVERIFY(!item.hasStockableOptions());

    // Only members that matter for stock count in this comparison: a changed product code is
    // ignored, while a changed quantity text makes the setups differ.
    MarketItem other = item;
    QVERIFY(item.sameStockSetup(other));
    other.code_product = QStringLiteral("X1");
    QVERIFY(item.sameStockSetup(other));
    other.info_quantity = QStringLiteral("0/-1/-1=4");
    QVERIFY(!item.sameStockSetup(other));
}

void tst_MarketRecords::textsRoundTrip()
{
    MarketItemLanguageData texts;
    // The title holds the characters that XML must escape, in order to prove that they return
    // unchanged.
    texts.title = QStringLiteral("Tom & \"Jerry\" <shoes>");
    // A semicolon separates options in the stored text, so an option containing one comes back
    // split: two entries go in and three come out. Option names can't hold a semicolon across a
    // save.
    texts.options_0 = {QStringLiteral("red;blue"), QStringLiteral("green")};
    MarketItemLanguageData read;
    QVERIFY(read.fromXmlString(written(texts, QStringLiteral("t")), QStringLiteral("t")));
    QCOMPARE(read.title, texts.title);
    QCOMPARE(read.options_0,
             QStringList({QStringLiteral("red"), QStringLiteral("blue"), QStringLiteral("green")}));
    // Empty parts between separators are dropped on reading, so the positions of later options
    // move up: L becomes entry 1, not 2.
    MarketItemLanguageData gaps;
    QVERIFY(gaps.fromXmlString(QStringLiteral("<t><options_1 val=\"S;;L\"/></t>"),
                               QStringLiteral("t")));
    QCOMPARE(gaps.options_1, QStringList({QStringLiteral("S"), QStringLiteral("L")}));
}

void tst_MarketRecords::zones_data()
{
    QTest::addColumn<int>("layoutType");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("hasImage");
    QTest::addColumn<QRect>("image");
    QTest::addColumn<QRect>("description");
    QTest::addColumn<QRect>("price");
    QTest::addColumn<QRect>("title");

    // A default QRect stands for a zone that the layout does not use. The title is the same in
    // most rows: it fills the full width of the box and its last 26 pixel rows, 109 to 134.
    const QRect none;
    const QRect title = corners(0, 109, 239, 134);
    // The picture is a square of 110 at the left, and the text moves beside it: the description
    // starts at 109 + 6 = 115 and the price at 109 + 4 = 113. Without a picture they start at 6
    // and 4.
    QTest::newRow("0 with image") << 0 << 240 << true << corners(0, 0, 109, 109)
                                  << corners(115, 6, 233, 68) << corners(113, 78, 235, 105)
                                  << title;
    QTest::newRow("0 without image")
        << 0 << 240 << false << none << corners(6, 6, 233, 68) << corners(4, 78, 235, 105) << title;
    QTest::newRow("1 with image") << 1 << 240 << true << none << corners(6, 6, 233, 68)
                                  << corners(4, 78, 235, 105) << title;
    // These two rows pin the switch between narrow and wide boxes. At 158 the picture takes the
    // full width above the price and the description is dropped; at 159 the side-by-side form
    // leaves a description 38 wide, from 115 to 152.
    QTest::newRow("0, 158 wide") << 0 << 158 << true << corners(0, 0, 157, 74) << none
                                 << corners(4, 78, 153, 105) << corners(0, 109, 157, 134);
    QTest::newRow("0, 159 wide") << 0 << 159 << true << corners(0, 0, 109, 109)
                                 << corners(115, 6, 152, 68) << corners(113, 78, 154, 105)
                                 << corners(0, 109, 158, 134);
    // Type 2 gives the whole box to the picture. Type 3 does so too, even with hasImage false, but
    // keeps the price and title zones over it.
    QTest::newRow("2 with image") << 2 << 240 << true << corners(0, 0, 239, 134) << none << none
                                  << none;
    QTest::newRow("3") << 3 << 240 << false << corners(0, 0, 239, 134) << none
                       << corners(4, 78, 235, 105) << title;
}

void tst_MarketRecords::zones()
{
    QFETCH(int, layoutType);
    QFETCH(int, width);
    QFETCH(bool, hasImage);
    // The default design supplies the margins and heights behind the expected numbers, so changing
    // a default there shifts this table. The box height is fixed at 135, hence the bottom edge of
    // 134.
    const TlvxDataMarketPlace data;
    MarketItemLayout layout;
    const QRect box = corners(0, 0, width - 1, 134);
    QVERIFY(data.design().computeZones(layoutType, data, layout, box, hasImage));
    QCOMPARE(layout.boxZone, box);
    QTEST(layout.imageZone, "image");
    QTEST(layout.descriptionZone, "description");
    QCOMPARE(layout.descriptionTextZone, layout.descriptionZone);
    QTEST(layout.priceZone, "price");
    QTEST(layout.titleZone, "title");
}

void tst_MarketRecords::grid_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("items");
    QTest::addColumn<bool>("cartLink");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QRect>("grid");
    QTest::addColumn<QRect>("bar");

    // Two columns of 252 use 504 of 550, and half of the remaining 46 gives the left edge of 23.
    // The bar ends at 549 - 23 = 526, in line with the right edge of the items.
    QTest::newRow("two columns") << QSize(550, 330) << 4 << true << 2 << corners(23, 25, 549, 329)
                                 << corners(0, 0, 526, 24);
    // Four rows of 147 need 588, more than the height allows, so 18 pixels are kept free at the
    // right. The usable width is 382, and (382 - 252) / 2 = 65 is the left edge.
    QTest::newRow("scroll bar reserved")
        << QSize(400, 300) << 4 << true << 1 << corners(65, 25, 381, 299) << corners(0, 0, 316, 24);
    // With zero columns the grid starts at half the width, 275, while the bar spans the full width
    // instead of being shortened by that edge.
    QTest::newRow("no items") << QSize(550, 330) << 0 << true << 0 << corners(275, 25, 549, 329)
                              << corners(0, 0, 549, 24);
    // Without the cart link the bar rectangle is null, but the grid still begins 5 below the top,
    // which matches linkBarHeight for that setting.
    QTest::newRow("no cart link") << QSize(550, 330) << 4 << false << 2 << corners(23, 5, 549, 329)
                                  << QRect();
}

void tst_MarketRecords::grid()
{
    QFETCH(QSize, size);
    QFETCH(int, items);
    QFETCH(bool, cartLink);
    TlvxDataMarketPlace data;
    data.setSize(size);
    data.design().display_link_card = cartLink;
    // Default items are enough, because this test varies only how many there are.
    data.marketItems().items.items.resize(items);
    MarketItemLayout layout;
    data.computeLayout(layout);
    QTEST(layout.columns, "columns");
    QTEST(layout.gridRect, "grid");
    QTEST(layout.linkBarRect, "bar");
}

void tst_MarketRecords::pictureNamesAndFraming()
{
    // An item without pictures gets no published name. Once the thumbnail has a reference, the big
    // picture without one of its own adopts it, which changes its ref as well. The name is the
    // folder, then th_ or big_, the number and the file name.
    MarketItem item;
    item.setPublishedImageNames(QStringLiteral("f/"), 3);
    QVERIFY(item.big_img.publishedImage().isEmpty());
    item.th_img.setRef(QStringLiteral("shoe.jpg"));
    item.setPublishedImageNames(QStringLiteral("vq_shop_p/market_u/"), 3);
    QCOMPARE(item.th_img.publishedImage(), QStringLiteral("vq_shop_p/market_u/th_3_shoe.jpg"));
    QCOMPARE(item.big_img.publishedImage(), QStringLiteral("vq_shop_p/market_u/big_3_shoe.jpg"));
    QCOMPARE(item.big_img.ref(), QStringLiteral("shoe.jpg"));

    TlvxDataMarketPlace data;
    data.marketItems().items.items.append(item);
    const struct
    {
        int resolution;
        bool crop;
        int side;
        int mode;
    } cases[] = {{100, true, 200, 2}, {5000, false, 2000, 1}, {600, true, 600, 2}};
    for (const auto &c : cases) {
        data.img_max_resolution = c.resolution;
        data.design().crop_thumb = c.crop;
        data.marketItems().updateImageTransformations(data);
        // The update changes the stored items, so the result is read from the list and not from
        // the local item, which was copied in before. The thumbnail size of 110 matches the
        // picture square in the zones table.
        const MarketItem &framed = data.marketItems().items.items.first();
        QCOMPARE(framed.big_img.transformation().size(), QSize(c.side, c.side));
        QCOMPARE(framed.big_img.transformation().aspectRatio(), 1);
        QCOMPARE(framed.th_img.transformation().aspectRatio(), c.mode);
        QCOMPARE(framed.th_img.transformation().size(), QSize(110, 110));
    }
}

// The moc output has to be included in this source because the Q_OBJECT class is declared here and
// not in a header; without it the class's meta-object would be undefined at link time.
VELLORIA_TEST_MAIN(tst_MarketRecords)
#include "tst_MarketRecords.moc"
