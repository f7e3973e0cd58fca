/*
 * Checks how a pair of pictures, a normal one and the one shown on roll over, is stored, edited
 * and searched. Each test builds its own RollOverImageData, so no state passes between them. The
 * first goes through the XML form in both directions, the next two go through the setters, and the
 * last hands ResourceReferenceOperation objects to the pair and reads back what they changed or
 * collected.
 */
#include "TestMain.h"
#include "components/shared/RollOverImageData.h"
#include "project/ResourceReferenceOperation.h"

#include <QTest>

class tst_RollOverImageData : public QObject
{
    Q_OBJECT

private slots:
    void storedForm();
    void overPictureFollowsNormalOne();
    void sizesAndFormats();
    void operationsSkipEmptyPictures();
};

void tst_RollOverImageData::storedForm()
{
    const QString xml = RollOverImageData().toXmlString(QStringLiteral("roll_over"), false);
    QVERIFY(xml.indexOf(QStringLiteral("<img>")) < xml.indexOf(QStringLiteral("<img_over>")));
    QVERIFY(xml.indexOf(QStringLiteral("<img_over>")) < xml.indexOf(QStringLiteral("<opacity ")));
    // A new object still writes both pictures, each with an empty reference, so the count is 2 and
    // not 0.
    QCOMPARE(xml.count(QStringLiteral("<ref val=\"\"/>")), 2);
    QVERIFY(xml.contains(QStringLiteral("<opacity val=\"100\"/>")));

    RollOverImageData read;
    // The opacity is moved off its default first, so the 55 read below can come only from the XML
    // and not from a value left in place.
    read.setOpacity(40);
    QVERIFY(read.fromXmlString(QStringLiteral("<roll_over><img><ref val=\"a.png\"/></img>"
                                              "<opacity val=\"55\"/></roll_over>"),
                               QStringLiteral("roll_over")));
    QCOMPARE(read.image().ref(), QStringLiteral("a.png"));
    QCOMPARE(read.opacity(), 55);
    // Without an opacity element the result is 100, the same value a new object writes.
    RollOverImageData withoutOpacity;
    withoutOpacity.fromXmlString(QStringLiteral("<roll_over/>"), QStringLiteral("roll_over"));
    QCOMPARE(withoutOpacity.opacity(), 100);
}

void tst_RollOverImageData::overPictureFollowsNormalOne()
{
    RollOverImageData pair;
    pair.setImage(QStringLiteral("a.png"));
    ImageTransformation cropped = pair.image().transformation();
    cropped.setCrop(QRectF(10, 10, 50, 50));
    cropped.setSize(QSize(80, 40));
    pair.image().setTransformation(cropped);
    // The order matters: the normal picture already has its crop and its 80 x 40 size when the
    // over picture is set, and b.png takes both from it.
    pair.setImageOver(QStringLiteral("b.png"));
    QCOMPARE(pair.imageOver().ref(), QStringLiteral("b.png"));
    QCOMPARE(pair.imageOver().transformation().crop(), QRectF(10, 10, 50, 50));
    QCOMPARE(pair.imageOver().transformation().size(), QSize(80, 40));

    // A new normal picture starts from the defaults.
    pair.image().setPreferedPubFormat(QStringLiteral("PNG"));
    pair.setImage(QStringLiteral("c.png"));
    QCOMPARE(pair.image().transformation().crop(), QRectF(0, 0, 0, 0));
    QVERIFY(pair.image().preferedPubFormat().isEmpty());

    RollOverImageData other;
    other.setImage(QStringLiteral("c.png"));
    other.setOpacity(20);
    // The pair has an over picture and an opacity of 100 while the other has no over picture and
    // an opacity of 20, so sameImage() goes by the normal picture's reference.
    QVERIFY(pair.sameImage(other));
    other.setImage(QStringLiteral("d.png"));
    QVERIFY(!pair.sameImage(other));
}

void tst_RollOverImageData::sizesAndFormats()
{
    RollOverImageData pair;
    pair.setImage(QStringLiteral("a.png"));
    pair.setImageOver(QStringLiteral("b.png"));
    pair.setImagesSize(QSize(30, 20));
    QCOMPARE(pair.image().transformation().size(), QSize(30, 20));
    QCOMPARE(pair.imageOver().transformation().size(), QSize(30, 20));
    // Resizing must leave a modification mark on each picture, not just on the normal one.
    QVERIFY(!pair.image().syncModification().isEmpty());
    QVERIFY(!pair.imageOver().syncModification().isEmpty());

    pair.setPreferedPubFormat(0, QStringLiteral("JPG_PNG"));
    pair.setPreferedPubFormat(1, QStringLiteral("gif"));
    // Index 0 is the normal picture and 1 the over picture. Index 2 names neither, so both formats
    // must stay as the two calls above set them.
    pair.setPreferedPubFormat(2, QStringLiteral("tif"));
    QCOMPARE(pair.image().preferedPubFormat(), QStringLiteral("JPG_PNG"));
    QCOMPARE(pair.imageOver().preferedPubFormat(), QStringLiteral("gif"));
}

void tst_RollOverImageData::operationsSkipEmptyPictures()
{
    RollOverImageData pair;
    pair.setImageOver(QStringLiteral("b.png"));
    ImageResourceReference target(QStringLiteral("b.png"));
    ResourceReferenceOperation find;
    find.initRemoveResourceReference(&target);
    // The normal picture is undefined here, and the operation must still go on to the over picture
    // and clear its reference.
    pair.applyResourceOperation(&find);
    QVERIFY(find.isModified());
    QVERIFY(!pair.imageOver().isDefined());

    RollOverImageData both;
    both.setImage(QStringLiteral("a.png"));
    both.setImageOver(QStringLiteral("b.png"));
    ResourceReferenceOperation collect(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    both.applyResourceOperation(&collect);
    // The removal above left this pair without pictures, so it adds no key, not even an empty one,
    // to the two collected from the other pair.
    pair.applyResourceOperation(&collect);
    QCOMPARE(collect.imageKeys(), (QStringList{"a.png", "b.png"}));
}

VELLORIA_TEST_MAIN(tst_RollOverImageData)
#include "tst_RollOverImageData.moc"
