/*
 * Exercises the image component without producing a page: what it stores as XML, what a reflection
 * or a missing picture switches off, how it is copied, and how the enlarged lightbox copy follows
 * the main picture. Tests build components in memory and compare accessors, or whole XML texts
 * written under one shared root tag. The lightbox tests send ResourceReferenceOperation passes
 * through applyResourceOperation, and the project set on a pass beforehand decides whether an
 * enlarged copy is made. The tests share constants, two builders and the registration done before
 * the first of them.
 */
#include "TestMain.h"
#include "TestWaits.h"
#include "components/image/ImageXmlClasses.h"
#include "components/image/TlvxDataImage.h"
#include "components/image/TlvxLanguageDataImage.h"
#include "project/ProjectGeneralSettings.h"
#include "project/ProjectXmlClasses.h"
#include "project/ResourceReferenceOperation.h"
#include "project/WebProject.h"

#include <QTest>

#include <memory>

namespace {

// Root tag for both directions: toXmlString writes it, and readImage wraps its keys in the same
// name before reading. The two have to stay equal.
const QString dumpTag = QStringLiteral("dump");

// An image in lightbox mode with a roll-over picture and a link to a page.
std::unique_ptr<TlvxDataImage> lightboxImage()
{
    // No enlarged copy is set here. The resource passes fill it from main.jpg, and the tests
    // without a usable project expect it to stay undefined.
    auto image = std::make_unique<TlvxDataImage>();
    image->rollOver().setImage(QStringLiteral("main.jpg"));
    image->rollOver().setImageOver(QStringLiteral("over.png"));
    image->setUseFancybox(true);
    image->link().setType(HyperLink::InternalPageLink);
    image->link().setUrl(QStringLiteral("target.wpml"));
    return image;
}

// Builds a component from bare keys, so that a test can feed stored text which the component
// itself does not write, such as type_effect.
std::unique_ptr<TlvxDataImage> readImage(const QString &keys)
{
    auto image = std::make_unique<TlvxDataImage>();
    image->fromXmlString(QStringLiteral("<dump>") + keys + QStringLiteral("</dump>"), dumpTag);
    return image;
}

} // namespace

// Qt Test runs the private slots as tests, apart from initTestCase and the slots ending in _data,
// which supply the rows for the test of the same name. Because the Q_OBJECT class is defined in a
// .cpp, its moc output has to be included at the end.
class tst_ImageComponentData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newComponent();
    void createdByTypeName();
    void olderEffectKey_data();
    void olderEffectKey();
    void reflectionOverridesFrame();
    void imageRect_data();
    void imageRect();
    void gifAndContent();
    void languageItems();
    void memberwiseCopy();
    void lightboxCopyFollowsMainPicture();
    void lightboxCopyWithoutProject();
    void lightboxModeVisitsRollOverAndLink();
    void lightboxNeedsPicture();
    void siteLightboxSettings();
};

// Qt Test calls this once before the first test, so the registration is in place for the tests
// that create components by type name or read and clone them.
void tst_ImageComponentData::initTestCase()
{
    registerProjectXmlClasses();
    registerImageXmlClasses();
}

// Pins the defaults of a fresh component and the order of its stored keys. A changed default or a
// moved key alters what saved pages mean or look like, so either should fail here first.
void tst_ImageComponentData::newComponent()
{
    TlvxDataImage image;
    QCOMPARE(image.geometry().size(), QSize(100, 100));
    QVERIFY(image.geometry().keepRatio());
    QVERIFY(!image.hasReflexion() && !image.isCropEnabled() && !image.useFancybox());
    QVERIFY(!image.isFancyboxGrouped());
    QCOMPARE(image.fancyboxIndex(), 0);
    QCOMPARE(image.rollOver().opacity(), 100);
    QVERIFY(!image.link().isDefined());
    QVERIFY(!image.hasContent());

    // The own keys follow the base's first keys, in their stored order.
    const QString xml = image.toXmlString(dumpTag, false);
    // The blank after some names keeps a longer key with the same beginning from matching in their
    // place.
    QStringList order;
    for (const char *key : {"<geometry>", "<lang_datas", "<background>", "<has_reflexion ",
                            "<crop_enabled ", "<use_fancybox ", "<fancybox_big_img>",
                            "<fancybox_index ", "<fancybox_grouped ", "<fancybox_group_id ",
                            "<link>", "<roll_over>", "<unid ", "<hidden_langs", "<text_vector "})
        order.append(key);
    // Starting at -1 lets one comparison cover two cases. A missing key gives -1, which is never
    // greater than last, and a key out of order gives a position that is not beyond the one before
    // it.
    qsizetype last = -1;
    for (const QString &key : std::as_const(order)) {
        const qsizetype at = xml.indexOf(key);
        QVERIFY2(at > last, qPrintable(key + "\n" + xml));
        last = at;
    }
    // This key is accepted when reading, as olderEffectKey shows, but is not part of what is
    // written.
    QVERIFY(!xml.contains(QStringLiteral("type_effect")));
}

void tst_ImageComponentData::createdByTypeName()
{
    // createInstance returns a bare pointer. The unique_ptr takes it over, so the object is
    // released even when a failed check returns from the test early.
    std::unique_ptr<XmlMapping> data(XmlMapping::createInstance(QStringLiteral("TlvxDataImage")));
    QVERIFY(dynamic_cast<TlvxDataImage *>(data.get()));
    QCOMPARE(data->className(), QStringLiteral("TlvxDataImage"));
    std::unique_ptr<XmlMapping> item(
        XmlMapping::createInstance(QStringLiteral("TlvxLanguageDataImage")));
    QVERIFY(dynamic_cast<TlvxLanguageDataImage *>(item.get()));
    // Without an editor module registered, the base has no module to give.
    QVERIFY(!static_cast<TlvxDataImage *>(data.get())->createModule());
}

void tst_ImageComponentData::olderEffectKey_data()
{
    QTest::addColumn<QString>("effect");
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<bool>("reflection");
    QTest::newRow("1: shadow") << "1" << true << false;
    QTest::newRow("2: reflection") << "2" << false << true;
    QTest::newRow("other") << "3" << false << false;
}

// The single number of type_effect is spread over two separate settings on reading: 1 enables the
// background's shadow, 2 the reflection, and 3 neither. Writing the component again must leave the
// key out, otherwise the next reading would apply the effect on top of the newer settings.
void tst_ImageComponentData::olderEffectKey()
{
    QFETCH(QString, effect);
    QFETCH(bool, shadow);
    QFETCH(bool, reflection);
    const auto image = readImage(QStringLiteral("<type_effect val=\"%1\"/>").arg(effect));
    QCOMPARE(image->background().shadow().isEnabled(), shadow);
    QCOMPARE(image->hasReflexion(), reflection);
    QVERIFY(!image->toXmlString(dumpTag, false).contains(QStringLiteral("type_effect")));
}

// The frame is checked twice with the same settings, before and after the reflection is turned on.
// The background is not touched in between, so the second half shows that the effective accessors,
// and not the stored values, give way to the reflection.
void tst_ImageComponentData::reflectionOverridesFrame()
{
    TlvxDataImage image;
    image.background().setBorderSize(4);
    image.background().setCornerSize(8);
    image.background().shadow().setEnabled(true);
    image.rollOver().setImageOver(QStringLiteral("over.png"));
    QCOMPARE(image.effectiveBorderSize(), 4);
    QCOMPARE(image.cornerRadii(), (QList<int>{8, 8, 8, 8}));
    QVERIFY(image.hasShadow() && image.hasRollOver());
    // The component counts as having content here although no main picture is set. Compare the
    // fresh component, which has none.
    QVERIFY(image.hasContent());

    image.setHasReflexion(true);
    QCOMPARE(image.effectiveBorderSize(), 0);
    QVERIFY(image.cornerRadii().isEmpty());
    QVERIFY(!image.hasShadow());
    QVERIFY(!image.hasRollOver());
}

// A QRect made from two points includes both corners. For a component of 200 x 100 with a border
// of 5, the picture runs from 5 to 194 and from 5 to 94, which is 190 x 90. Without a border it
// runs from 0 to 199 and from 0 to 99.
void tst_ImageComponentData::imageRect_data()
{
    QTest::addColumn<int>("border");
    QTest::addColumn<bool>("reflection");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("border 5") << 5 << false << QRect(QPoint(5, 5), QPoint(194, 94));
    QTest::newRow("no border") << 0 << false << QRect(QPoint(0, 0), QPoint(199, 99));
    QTest::newRow("reflection") << 5 << true << QRect(QPoint(0, 0), QPoint(199, 99));
}

void tst_ImageComponentData::imageRect()
{
    QFETCH(int, border);
    QFETCH(bool, reflection);
    QFETCH(QRect, rect);
    TlvxDataImage image;
    image.setSize(QSize(200, 100));
    image.background().setBorderSize(border);
    // With the reflection on, the border of 5 counts as 0, so the third row expects the same
    // rectangle as the row without a border.
    image.setHasReflexion(reflection);
    QCOMPARE(image.imageRect(), rect);
}

// The ending decides, in either case of letters: a.GIF and b.gif count, while gif.png does not,
// although its base name is gif.
void tst_ImageComponentData::gifAndContent()
{
    TlvxDataImage image;
    for (const char *key : {"a.GIF", "b.gif"}) {
        image.rollOver().setImage(QLatin1String(key));
        QVERIFY2(image.isGif(), key);
    }
    image.rollOver().setImage(QStringLiteral("gif.png"));
    QVERIFY(!image.isGif());
    QVERIFY(image.hasImage() && image.hasContent());
}

// languageData creates the item of a language on first request. The test depends on that order:
// French gets its text first, so the English item made afterwards starts with "bonjour".
void tst_ImageComponentData::languageItems()
{
    TlvxDataImage image;
    image.languageData(QStringLiteral("fr"))->setTooltip(QStringLiteral("bonjour"));
    // A new language's item starts from the text shown until then.
    TlvxLanguageDataImage *english = image.languageData(QStringLiteral("en"));
    QVERIFY(english);
    QCOMPARE(english->tooltip(), QStringLiteral("bonjour"));
    // Languages are listed in the order in which their items were created, not alphabetically.
    QCOMPARE(image.getLanguages(), (QStringList{"fr", "en"}));
    QCOMPARE(image.languageData(QStringLiteral("fr"))->tooltip(), QStringLiteral("bonjour"));
    const QString xml = image.toXmlString(dumpTag, false);
    // The stored key is spelt toolip, and the check pins that spelling.
    QVERIFY(xml.contains(QStringLiteral("<toolip val=\"bonjour\"/>")));
    QVERIFY(xml.contains(QStringLiteral("type=\"TlvxLanguageDataImage\"")));
}

// Gives many members a value other than the default and compares complete XML texts, so a member
// left out of a copy shows up as a difference. When the component gains a stored member, set it
// here as well; at its default, a forgotten copy would go unnoticed.
void tst_ImageComponentData::memberwiseCopy()
{
    auto source = lightboxImage();
    source->languageData(QStringLiteral("en"))->setTooltip(QStringLiteral("tip"));
    source->geometry().setPos(QPoint(3, 4));
    source->setHiddenLanguages({QStringLiteral("fr")});
    source->setFancyboxGroupId(QStringLiteral("g"));
    source->setFancyboxGrouped(true);
    source->setFancyboxIndex(7);
    source->setHasReflexion(true);
    source->setCropEnabled(true);
    source->background().setBorderSize(3);
    source->rollOver().setOpacity(40);

    TlvxDataImage copy;
    // The target starts with a German item that the source lacks. The XML texts can only be equal
    // if copying removes it instead of merging the two sets.
    copy.languageData(QStringLiteral("de"))->setTooltip(QStringLiteral("old"));
    copy.copyFrom(*source);
    QCOMPARE(copy.toXmlString(dumpTag, false), source->toXmlString(dumpTag, false));
    // A copy keeps the identifier of its source; copyFrom does not draw a new one.
    QCOMPARE(copy.unid(), source->unid());
    // The items are the copy's own.
    copy.languageData(QStringLiteral("en"))->setTooltip(QStringLiteral("changed"));
    QCOMPARE(source->languageData(QStringLiteral("en"))->tooltip(), QStringLiteral("tip"));

    // copy and clone are further ways to the same result, and both are held to the same XML. The
    // caller owns what clone returns.
    TlvxDataImage snapshot;
    snapshot.copy(*source);
    QCOMPARE(snapshot.toXmlString(dumpTag, false), source->toXmlString(dumpTag, false));
    std::unique_ptr<XmlMapping> clone(source->clone());
    QCOMPARE(clone->toXmlString(dumpTag, false), source->toXmlString(dumpTag, false));

    TlvxLanguageDataImage item;
    item.copyFrom(*source->languageData(QStringLiteral("en")));
    QCOMPARE(item.lang(), QStringLiteral("en"));
    QCOMPARE(item.tooltip(), QStringLiteral("tip"));
}

// Follows one component through four passes in a row: the first makes the enlarged copy, the
// second finds nothing to do, the third reacts to a new site size, and the fourth renames. Each
// step starts from the state the previous one left, so they cannot be reordered.
void tst_ImageComponentData::lightboxCopyFollowsMainPicture()
{
    WebProject project;
    QCOMPARE(project.generalSettings().fancyboxSettings().sizemaxImages(), 800);
    auto image = lightboxImage();
    // Crop and rotation are set before the copy has a picture. The pass must fill in reference and
    // size around them without resetting either.
    ImageTransformation cropped;
    cropped.setCrop(QRectF(10, 10, 20, 20));
    cropped.setRotation(90);
    image->fancyboxBigImage().setTransformation(cropped);

    ResourceReferenceOperation pass(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    pass.setProject(&project);
    image->applyResourceOperation(&pass);
    QVERIFY(pass.isModified());
    // A reference to the component's own member, not a snapshot: the checks after the later passes
    // read the current state through it.
    const ImageResourceReference &copy = image->fancyboxBigImage();
    QCOMPARE(copy.ref(), QStringLiteral("main.jpg"));
    // The site's single number, 800, limits both directions, and keepRatio makes the square a box
    // to fit into, not the final shape.
    QCOMPARE(copy.transformation().size(), QSize(800, 800));
    QVERIFY(copy.transformation().keepRatio());
    QVERIFY(copy.transformation().limitMaxIsRealSize());
    QCOMPARE(copy.transformation().crop(), QRectF(10, 10, 20, 20));
    QCOMPARE(copy.transformation().rotation(), 90);
    QVERIFY(!copy.syncModification().isEmpty());
    // The change is reported through the pass, while the copy itself ends up unmarked.
    QVERIFY(!copy.isModified());
    // The roll-over picture is in use too.
    QCOMPARE(pass.imageKeys(), (QStringList{"main.jpg", "over.png"}));

    const QString version = copy.syncModification();
    // A pass that changes nothing must not report a change or give a new version, or every run
    // would make the component look edited.
    ResourceReferenceOperation again(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    again.setProject(&project);
    image->applyResourceOperation(&again);
    QVERIFY(!again.isModified());
    QCOMPARE(copy.syncModification(), version);

    // A smaller site size gives a new copy.
    project.generalSettings().fancyboxSettings().setSizemaxImages(400);
    ResourceReferenceOperation resized(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    resized.setProject(&project);
    // The check below needs a version that differs from the one saved above, so some time has to
    // pass before the copy is made anew.
    QVERIFY(TestWaits::nextMillisecond());
    image->applyResourceOperation(&resized);
    QVERIFY(resized.isModified());
    QCOMPARE(copy.transformation().size(), QSize(400, 400));
    QVERIFY(copy.syncModification() != version);

    // One rename pass gives the main picture, its copy and the roll-over picture their names.
    const QMap<QString, QString> names{{QStringLiteral("main.jpg"), QStringLiteral("new.jpg")},
                                       {QStringLiteral("over.png"), QStringLiteral("o2.png")}};
    // The pass receives the address of the map, so the map has to live until the pass has been
    // applied.
    ResourceReferenceOperation rename(&names,
                                      ResourceReferenceOperation::REPLACE_NAMES_RESOURCE_IMAGES);
    rename.setProject(&project);
    image->applyResourceOperation(&rename);
    QCOMPARE(image->rollOver().image().ref(), QStringLiteral("new.jpg"));
    QCOMPARE(copy.ref(), QStringLiteral("new.jpg"));
    QCOMPARE(image->rollOver().imageOver().ref(), QStringLiteral("o2.png"));
}

// Two ways to end without a copy: a pass that has no project, hence no site size, and a project
// whose size is 0. In both the pass must stay unmodified, not just the copy undefined.
void tst_ImageComponentData::lightboxCopyWithoutProject()
{
    auto image = lightboxImage();
    ResourceReferenceOperation pass(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    image->applyResourceOperation(&pass);
    QVERIFY(!pass.isModified());
    QVERIFY(!image->fancyboxBigImage().isDefined());

    WebProject project;
    project.generalSettings().fancyboxSettings().setSizemaxImages(0);
    ResourceReferenceOperation none(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    none.setProject(&project);
    image->applyResourceOperation(&none);
    QVERIFY(!none.isModified());
    QVERIFY(!image->fancyboxBigImage().isDefined());
}

void tst_ImageComponentData::lightboxModeVisitsRollOverAndLink()
{
    // In lightbox mode the link still goes into the markup and the roll-over picture is still
    // stored: both follow the site's changes.
    auto image = lightboxImage();
    ResourceReferenceOperation pages;
    pages.initRetrieveAllInternalPages();
    image->applyResourceOperation(&pages);
    QCOMPARE(pages.collectedNames(), QStringList{QStringLiteral("target.wpml")});

    ResourceReferenceOperation dropPage;
    dropPage.initRemoveLinkInternalPages(QStringLiteral("target.wpml"));
    image->applyResourceOperation(&dropPage);
    QVERIFY(!image->link().isDefined());

    // The pass is given the address of this local reference, which therefore stays in scope until
    // the pass is done.
    ImageResourceReference over(QStringLiteral("over.png"));
    ResourceReferenceOperation dropPicture;
    dropPicture.initRemoveResourceReference(&over);
    image->applyResourceOperation(&dropPicture);
    QVERIFY(!image->rollOver().imageOver().isDefined());
    // Removal goes by the picture named in the pass. Taking out over.png must leave main.jpg
    // alone.
    QVERIFY(image->rollOver().image().isDefined());
}

// Asking for lightbox mode is not enough: with no main picture there is nothing to enlarge. The
// component then acts as an ordinary image, with its own link as the component link, and the pass
// still lists the roll-over picture.
void tst_ImageComponentData::lightboxNeedsPicture()
{
    TlvxDataImage image;
    image.setUseFancybox(true);
    image.rollOver().setImageOver(QStringLiteral("over.png"));
    QVERIFY(!image.isLightboxActive());
    QVERIFY(!image.usesLightbox());
    WebProject project;
    ResourceReferenceOperation pass(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    pass.setProject(&project);
    image.applyResourceOperation(&pass);
    QVERIFY(!image.fancyboxBigImage().isDefined());
    QCOMPARE(pass.imageKeys(), QStringList{QStringLiteral("over.png")});
    // Addresses are compared, so an equal copy of the link would not do.
    QCOMPARE(image.componentLink(), &image.link());
}

// Checks the site-wide defaults, then the order of the stored keys, then a round trip into a
// second object.
void tst_ImageComponentData::siteLightboxSettings()
{
    WebProject project;
    const FancyBoxSettings &defaults = project.generalSettings().fancyboxSettings();
    QCOMPARE(defaults.sizemaxImages(), 800);
    QCOMPARE(defaults.transitionIn(), QStringLiteral("elastic"));
    QCOMPARE(defaults.transitionOut(), QStringLiteral("elastic"));
    QCOMPARE(defaults.titlePosition(), QStringLiteral("inside"));
    QVERIFY(!defaults.cyclicMode());

    ProjectGeneralSettings settings;
    settings.fancyboxSettings().setTransitionIn(QStringLiteral("fade"));
    settings.fancyboxSettings().setTransitionOut(QStringLiteral("none"));
    settings.fancyboxSettings().setSizemaxImages(600);
    const QString xml = settings.toXmlString(QStringLiteral("general_settings"), false);
    // The searches below start at this position, so a key of the same name earlier in the settings
    // cannot be taken for the lightbox one.
    const qsizetype at = xml.indexOf(QStringLiteral("<fancybox_settings>"));
    QVERIFY(at >= 0);
    QVERIFY(xml.indexOf(QStringLiteral("<sizemax_images val=\"600\"/>"), at)
            < xml.indexOf(QStringLiteral("<transitionIn val=\"fade\"/>"), at));
    QVERIFY(xml.indexOf(QStringLiteral("<transitionIn "), at)
            < xml.indexOf(QStringLiteral("<transitionOut val=\"none\"/>"), at));
    // Reading uses the same root name as writing did. The three values differ from the defaults
    // checked above, so a key that was skipped would show its default here.
    ProjectGeneralSettings back;
    QVERIFY(back.fromXmlString(xml, QStringLiteral("general_settings")));
    QCOMPARE(back.fancyboxSettings().transitionIn(), QStringLiteral("fade"));
    QCOMPARE(back.fancyboxSettings().transitionOut(), QStringLiteral("none"));
    QCOMPARE(back.fancyboxSettings().sizemaxImages(), 600);
}

VELLORIA_TEST_MAIN(tst_ImageComponentData)
#include "tst_ImageComponentData.moc"
