/*
 * Checks an image reference, its transformation and the module ids a page collects for its
 * components. transformedReference() builds the fully set value that the round trip, URL, change
 * and operation tests start from, so their expected strings follow from its setters. Where a test
 * expects a renewed modification key, it first waits for the next millisecond, so that the new key
 * can differ from the old one. NamedComponent takes the place of real components, which leaves the
 * module tests depending on a class name, a link type and a lightbox flag alone.
 */
#include "TestMain.h"
#include "TestWaits.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/HyperLink.h"
#include "project/ImageResourceReferenceV2.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ResourceReferenceOperation.h"
#include "project/TlvxDataGeneric.h"
#include "project/WebProject.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A component that answers the class name it is given, with a link and a lightbox switch.
class NamedComponent : public TlvxDataGeneric
{
public:
    explicit NamedComponent(const QString &name)
        : m_name(name)
    {}
    QString className() const override { return m_name; }
    // Hands out the address of the member below, so the pointer is valid only as long as the
    // component lives.
    HyperLink *componentLink() override { return &link; }
    bool usesLightbox() const override { return lightbox; }

    // Public so that a test can set the link type and the lightbox flag directly before handing
    // the component to the page.
    HyperLink link;
    bool lightbox = false;

private:
    QString m_name;
};

// The commit comes last: updateSyncModification() gives the reference a key covering the values
// set before it and clears the modified mark. Changing a value here changes expected strings in
// several tests.
ImageResourceReferenceV2 transformedReference()
{
    ImageResourceReferenceV2 reference(QStringLiteral("photo.gif"));
    ImageTransformationV2 transformation;
    transformation.setCrop(QRectF(10.5, 20.25, 50, 40));
    transformation.setSize(QSize(320, 200));
    transformation.setAspectRatio(2);
    transformation.setMaxRealSize(false);
    // One full turn is taken off: -450 + 360 = -90, the value that the XML and the description
    // show.
    transformation.setRotation(-450);
    transformation.setQuality(85);
    reference.setTransformation(transformation);
    // Not a format by itself but a choice made from the key's extension; with photo.gif it comes
    // out as PNG.
    reference.setPubFormat(QStringLiteral("JPG_PNG"));
    // The space is deliberate input for the URLs, where it has to appear as %20, while the stored
    // name keeps it.
    reference.setPublishedImage(QStringLiteral("my pic.png"));
    reference.updateSyncModification();
    return reference;
}

} // namespace

// Qt Test runs each private slot as a test, in the order declared here, and uses a slot ending in
// _data to supply the rows of the test of the same name. A new test has to be declared here to run
// at all. As the Q_OBJECT class sits in a source file, the .moc include at the end is needed for
// its meta-object code.
class tst_ImageResourceReferenceV2 : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip();
    void defaultTransformationWritesNoOptionalKeys();
    void unsafePublishedNameDropped();
    void urls();
    void setRefRenewsOnlyOnChange();
    void transformationEquality_data();
    void transformationEquality();
    void rotation_data();
    void rotation();
    void publicationFormat_data();
    void publicationFormat();
    void description();
    void operations();
    void componentModules_data();
    void componentModules();
    void pageModulesCountedOnce();
};

// Looks for single elements in the text before reading it back, because comparing two written
// texts alone would not notice a value missing from both.
void tst_ImageResourceReferenceV2::roundTrip()
{
    const ImageResourceReferenceV2 reference = transformedReference();
    const QString xml = reference.toXmlString(QStringLiteral("img"), false);
    QVERIFY(xml.contains(QStringLiteral("<type val=\"4\"/>")));
    QVERIFY(
        xml.contains(QStringLiteral("<crop x=\"10.5\" y=\"20.25\" width=\"50\" height=\"40\"/>")));
    QVERIFY(xml.contains(QStringLiteral("<rot val=\"-90\"/>")));
    // The position of the elements is part of what is checked: the key stands before the
    // transformation, and the preferred format before the published name.
    QVERIFY(xml.indexOf(QStringLiteral("<ref ")) < xml.indexOf(QStringLiteral("<tr>")));
    QVERIFY(xml.indexOf(QStringLiteral("<pub_format ")) < xml.indexOf(QStringLiteral("<pub_img ")));

    ImageResourceReferenceV2 back;
    QVERIFY(back.fromXmlString(xml, QStringLiteral("img")));
    // Writing the reread object must give the same text character by character, so nothing that
    // was written may be lost or changed by reading.
    QCOMPARE(back.toXmlString(QStringLiteral("img"), false), xml);
    QVERIFY(back.transformation() == reference.transformation());
    QCOMPARE(back.publishedImage(), QStringLiteral("my pic.png"));
    // The expected key comes from the original object and the URL from the reread one, so this
    // also proves that the modification key survives the file.
    QCOMPARE(back.versionedUrl(), "my%20pic.png?v=" + reference.syncModification());
    // Derived after reading from the stored JPG_PNG and the .gif key, not a copy of the preferred
    // format.
    QCOMPARE(back.publicationFormat(), QStringLiteral("PNG"));
}

void tst_ImageResourceReferenceV2::defaultTransformationWritesNoOptionalKeys()
{
    // Crop, rotation and quality are left out at their defaults, while the size and the real size
    // limit are written even then. An unset size is written as -1 on both sides.
    const QString xml = ImageTransformationV2().toXmlString(QStringLiteral("tr"), false);
    for (const char *key : {"<crop", "<rot", "<quality"})
        QVERIFY2(!xml.contains(QLatin1String(key)), key);
    QVERIFY(xml.contains(QStringLiteral("<size width=\"-1\" height=\"-1\"/>")));
    QVERIFY(xml.contains(QStringLiteral("<max_real_size val=\"true\"/>")));

    // A crop without area is not stored, and reads back as none.
    ImageTransformationV2 flat;
    // Width 0 makes the area 0 although the height is 30. The position 5,5 is lost with it, so the
    // reread crop is all zeros.
    flat.setCrop(QRectF(5, 5, 0, 30));
    ImageTransformationV2 back;
    QVERIFY(back.fromXmlString(flat.toXmlString(QStringLiteral("tr"), false), "tr"));
    QCOMPARE(back.crop(), QRectF(0, 0, 0, 0));
}

void tst_ImageResourceReferenceV2::unsafePublishedNameDropped()
{
    // The copy is written under pub_img: a page file cannot make it land outside the site.
    for (const char *name : {"../../outside.png", "/tmp/x.png", "a/../../b.png"}) {
        // The three names leave the folder in different ways: by climbing at the start, by an
        // absolute path, and by climbing after a folder. In the last, a/ goes one level down and
        // the two .. go two up, ending one level above the start.
        ImageResourceReferenceV2 reference;
        QVERIFY(reference.fromXmlString(
            QStringLiteral("<img><ref val=\"a.png\"/><pub_img val=\"%1\"/></img>").arg(name),
            "img"));
        // Reading still succeeds for such a name; only the published name ends up empty, so a true
        // result from fromXmlString() does not mean that the name was kept.
        QVERIFY2(reference.publishedImage().isEmpty(), name);
    }
    ImageResourceReferenceV2 kept;
    // A subfolder and a space are both accepted, and the name is stored unencoded; encoding
    // belongs to the URL calls.
    kept.fromXmlString("<img><ref val=\"a.png\"/><pub_img val=\"img/a b.png\"/></img>", "img");
    QCOMPARE(kept.publishedImage(), QStringLiteral("img/a b.png"));
}

// The context decides the form of the URL: none gives the bare key, an editor context the full
// path in the images folder, and a context with a page the encoded published name with its
// version.
void tst_ImageResourceReferenceV2::urls()
{
    // Without a key, a null context and a null project are both accepted and give empty strings.
    ImageResourceReferenceV2 empty;
    QVERIFY(!empty.hasRef());
    QVERIFY(empty.elementUrl(nullptr).isEmpty());
    QVERIFY(empty.projectFilePath(static_cast<const WebProject *>(nullptr)).isEmpty());

    QTemporaryDir dir;
    WebProject project;
    // The separator is added by hand because QTemporaryDir::path() returns the folder without one.
    // Further down, file names are likewise put straight after imagesPath().
    project.projectContext().setProjectPath(dir.path() + QLatin1Char('/'));
    // QFile::open() creates a missing file but no missing folders, so the images folder has to be
    // made first.
    QVERIFY(QDir().mkpath(project.projectContext().imagesPath()));
    QFile picture(project.projectContext().imagesPath() + "photo.gif");
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.close();
    // elementUrl() takes no project, and the editor context below is built without one, so the
    // current project has to be set before the editor path is asked for.
    WebProject::setCurrentProject(&project);

    const ImageResourceReferenceV2 reference = transformedReference();
    QCOMPARE(reference.elementUrl(nullptr), QStringLiteral("photo.gif"));
    const HTMLElementTemplateContext editor;
    QCOMPARE(reference.elementUrl(&editor), project.projectContext().imagesPath() + "photo.gif");
    QCOMPARE(reference.projectFilePath(&project),
             project.projectContext().imagesPath() + "photo.gif");

    GlobalHTMLGenerationContext global(&project, nullptr);
    PageHTMLGenerationContext page(&global, QStringLiteral("0.wpml"));
    // Built from a page, the context makes elementUrl() answer with the published name instead of
    // the key photo.gif.
    const HTMLElementTemplateContext published(&page);
    QCOMPARE(reference.elementUrl(&published), "my%20pic.png?v=" + reference.syncModification());
    ImageResourceReferenceV2 kept = reference;
    // Underscore, hyphen, slash and dot come through unencoded. The version is still that of the
    // first reference, so setting a published name must not renew the copy's key.
    kept.setPublishedImage(QStringLiteral("a_b-c/d.9.png"));
    QCOMPARE(kept.elementUrl(&published), "a_b-c/d.9.png?v=" + reference.syncModification());
    // The project is a local object; the global pointer must not outlive it, or later tests would
    // reach a destroyed project.
    WebProject::setCurrentProject(nullptr);
}

// Setting the same key again must leave both stamps alone. A different key renews the modification
// key, empties the publication stamp and counts as committed, so isModified() stays false.
void tst_ImageResourceReferenceV2::setRefRenewsOnlyOnChange()
{
    ImageResourceReferenceV2 reference = transformedReference();
    // Given a value here so that the test can tell a stamp that was cleared from one that was
    // never set.
    reference.setSyncPublication(QStringLiteral("pub"));
    const QString before = reference.syncModification();
    reference.setRef(QStringLiteral("photo.gif"));
    QCOMPARE(reference.syncModification(), before);
    QCOMPARE(reference.syncPublication(), QStringLiteral("pub"));
    QVERIFY(TestWaits::nextMillisecond());
    reference.setRef(QStringLiteral("other.png"));
    QVERIFY(reference.syncModification() != before);
    QVERIFY(reference.syncPublication().isEmpty());
    QVERIFY(!reference.isModified());
    // The published name is the holder's: a new key keeps it.
    QCOMPARE(reference.publishedImage(), QStringLiteral("my pic.png"));

    // A size change commits at once; the same size does not.
    const QString sized = reference.syncModification();
    // 320x200 is the size transformedReference() already set, so this call has nothing to change.
    reference.setSize(QSize(320, 200));
    QCOMPARE(reference.syncModification(), sized);
    QVERIFY(TestWaits::nextMillisecond());
    reference.setSize(QSize(100, 100));
    QVERIFY(reference.syncModification() != sized);

    // A format change waits for the holder's commit.
    const QString formatted = reference.syncModification();
    reference.setPubFormat(QStringLiteral("gif"));
    QVERIFY(reference.isModified());
    QCOMPARE(reference.syncModification(), formatted);
}

void tst_ImageResourceReferenceV2::transformationEquality_data()
{
    QTest::addColumn<QRectF>("other");
    QTest::addColumn<bool>("equal");
    QTest::newRow("below 0.005 %") << QRectF(10.004, 20.0, 50.0, 40.0) << true;
    QTest::newRow("half rounds up") << QRectF(10.005, 20.0, 50.0, 40.0) << false;
    // 50.01 gives 5001 against 5000: a single step in one side is enough to make two crops differ.
    QTest::newRow("width") << QRectF(10.0, 20.0, 50.01, 40.0) << false;
    QTest::newRow("empty") << QRectF() << false;
}

void tst_ImageResourceReferenceV2::transformationEquality()
{
    QFETCH(QRectF, other);
    QFETCH(bool, equal);
    ImageTransformationV2 stored;
    stored.setCrop(QRectF(10.0, 20.0, 50.0, 40.0));
    ImageResourceReferenceV2 reference(QStringLiteral("a.png"));
    reference.setTransformation(stored);
    // Commits the stored value first, so that isModified() afterwards reflects only the second
    // setTransformation().
    reference.updateSyncModification();

    ImageTransformationV2 changed = stored;
    changed.setCrop(other);
    QCOMPARE(changed == stored, equal);
    reference.setTransformation(changed);
    QCOMPARE(reference.isModified(), !equal);
    // The values are copied either way.
    QCOMPARE(reference.transformation().crop(), other);

    // Slightly negative crops, as a crop view leaves them, round half up too.
    ImageTransformationV2 a;
    // In hundredths this is -2.5, which rounds half up to -2 and so equals the -2 below. Rounding
    // half away from zero, as std::round does, would give -3 and make the two differ.
    a.setCrop(QRectF(-2.5 / 100, 0, 100, 100));
    ImageTransformationV2 b;
    b.setCrop(QRectF(-2.0 / 100, 0, 100, 100));
    QVERIFY(a == b);
    // Each change is applied to a fresh copy of the same transformation, so each of these fields
    // must break the equality by itself. A field newly added to the comparison needs an entry
    // here.
    for (const auto &change : QList<std::function<void(ImageTransformationV2 &)>>{
             [](ImageTransformationV2 &t) { t.setRotation(90); },
             [](ImageTransformationV2 &t) { t.setQuality(50); },
             [](ImageTransformationV2 &t) { t.setSize(QSize(10, -1)); },
             [](ImageTransformationV2 &t) { t.setAspectRatio(1); },
             [](ImageTransformationV2 &t) {
                 t.setMaxRealSize(false);
             }}) {
        ImageTransformationV2 c = a;
        change(c);
        QVERIFY(c != a);
    }
}

// The stored angle is the remainder after whole turns and keeps its sign: 450 gives 90, -450 gives
// -90 and 720 gives 0. A negative angle is not turned into its positive equal, so -90 does not
// become 270.
void tst_ImageResourceReferenceV2::rotation_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("stored");
    QTest::newRow("450") << 450 << 90;
    QTest::newRow("-90") << -90 << -90;
    QTest::newRow("-450") << -450 << -90;
    QTest::newRow("720") << 720 << 0;
}

void tst_ImageResourceReferenceV2::rotation()
{
    QFETCH(int, angle);
    QFETCH(int, stored);
    ImageTransformationV2 transformation;
    transformation.setRotation(angle);
    QCOMPARE(transformation.rotation(), stored);
}

// With JPG_PNG the extension decides, whatever its case: gif and png give PNG, jpg and jpeg give
// JPEG.
void tst_ImageResourceReferenceV2::publicationFormat_data()
{
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("format");
    QTest::newRow("upper-case gif") << "JPG_PNG"
                                    << "A.GIF"
                                    << "PNG";
    QTest::newRow("jpg") << "JPG_PNG"
                         << "a.jpg"
                         << "JPEG";
    QTest::newRow("jpeg") << "JPG_PNG"
                          << "a.Jpeg"
                          << "JPEG";
    QTest::newRow("png") << "JPG_PNG"
                         << "a.png"
                         << "PNG";
    // An extension outside those gives an empty format, so callers must be ready for no answer
    // even when a preference is set.
    QTest::newRow("tif") << "JPG_PNG"
                         << "a.tif"
                         << "";
    // A preference other than JPG_PNG is returned as written, lower case included, and the key's
    // extension has no say.
    QTest::newRow("own format") << "gif"
                                << "a.png"
                                << "gif";
    QTest::newRow("none") << ""
                          << "a.png"
                          << "";
}

void tst_ImageResourceReferenceV2::publicationFormat()
{
    QFETCH(QString, preferred);
    QFETCH(QString, key);
    QFETCH(QString, format);
    ImageResourceReferenceV2 reference(key);
    reference.setPubFormat(preferred);
    QCOMPARE(reference.publicationFormat(), format);
}

// The size is always printed here, even as -1x-1, and each part ends with a space, the last one
// too. The helper also sets a crop and a quality, which do not show in the text, so two different
// transformations can share one description.
void tst_ImageResourceReferenceV2::description()
{
    QCOMPARE(ImageTransformationV2().toString(), QStringLiteral("(-1x-1) "));
    QCOMPARE(transformedReference().transformation().toString(),
             QStringLiteral("(320x200) keepRatio 2 noLimiteIsMaxSize rot=-90 "));
}

// One reference passes through all the operations in turn, so the order matters: its key goes from
// photo.gif to new.gif and is then cleared, and each comparison uses the modification key left by
// the step before.
void tst_ImageResourceReferenceV2::operations()
{
    ImageResourceReferenceV2 reference = transformedReference();
    reference.setSyncPublication(QStringLiteral("pub"));
    const QString first = reference.syncModification();

    // The referential passes leave the reference alone.
    for (int type : {int(ResourceReferenceOperation::REFRESH_REF_IMAGE_IN_REFERENTIAL),
                     int(ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL)}) {
        ResourceReferenceOperation op(type);
        op.processImageReferenceV2(&reference, QStringLiteral("0.wpml"));
        QVERIFY(!op.isModified());
        QCOMPARE(reference.syncModification(), first);
    }

    // The same reference is given twice and an empty one once, yet one key is listed: duplicates
    // are merged and references without a key are passed over.
    ResourceReferenceOperation collect(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    collect.processImageReferenceV2(&reference, QString());
    collect.processImageReferenceV2(&reference, QString());
    ImageResourceReferenceV2 empty;
    collect.processImageReferenceV2(&empty, QString());
    QCOMPARE(collect.imageKeys(), QStringList{QStringLiteral("photo.gif")});

    // The operation receives the address of this map, so the map is kept in a variable that lives
    // through the processing.
    const QMap<QString, QString> names{{QStringLiteral("photo.gif"), QStringLiteral("new.gif")}};
    ResourceReferenceOperation rename(&names,
                                      ResourceReferenceOperation::REPLACE_NAMES_RESOURCE_IMAGES);
    QVERIFY(TestWaits::nextMillisecond());
    // Acts like setRef() with a new key: the modification key is renewed and the published name
    // stays.
    rename.processImageReferenceV2(&reference, QString());
    QCOMPARE(reference.ref(), QStringLiteral("new.gif"));
    const QString renamed = reference.syncModification();
    QVERIFY(renamed != first);
    QCOMPARE(reference.publishedImage(), QStringLiteral("my pic.png"));

    ResourceReferenceOperation renew(ResourceReferenceOperation::RESET_ALL_IMAGES_ID_MODIFICATION);
    QVERIFY(TestWaits::nextMillisecond());
    renew.processImageReferenceV2(&reference, QString());
    // Two different flags: the operation reports that it changed something, while the reference
    // itself ends committed and so is not marked as modified.
    QVERIFY(renew.isModified());
    QVERIFY(reference.syncModification() != renamed);
    QVERIFY(!reference.isModified());

    ResourceReferenceOperation stopped(
        ResourceReferenceOperation::RESET_ALL_IMAGES_ID_MODIFICATION);
    // Stopped before the call, the operation must pass over the reference although its type would
    // renew the key.
    stopped.stop();
    const QString kept = reference.syncModification();
    stopped.processImageReferenceV2(&reference, QString());
    QCOMPARE(reference.syncModification(), kept);

    // Other types are those of every reference: a removal clears the key.
    ImageResourceReferenceV2 target(QStringLiteral("new.gif"));
    ResourceReferenceOperation remove;
    // The target is a separate object holding the key the rename left behind, so the match is made
    // on new.gif and not on the address.
    remove.initRemoveResourceReference(&target);
    remove.processImageReferenceV2(&reference, QString());
    QVERIFY(remove.isModified());
    QVERIFY(!reference.hasRef());
}

// The ids column leaves out the component's own class name, which componentModules() appends. Link
// type 6 is used by the shop card rows and 7 by the blog rows; 0 is used where the link should add
// nothing.
void tst_ImageResourceReferenceV2::componentModules_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("linkType");
    QTest::addColumn<bool>("lightbox");
    QTest::addColumn<QStringList>("ids");
    // The sets a link can bring in. The shop card set contains FANCYBOX itself, so that id can
    // appear with the lightbox flag off.
    const QStringList shopCard{"COMMON_PHP", "CRITICAL_PHP", "DIALOG", "FANCYBOX", "MARKETWELL"};
    const QStringList blog{"ADMIN", "BLOG", "COMMON_PHP", "CRITICAL_PHP", "DIALOG"};
    // Both a link and the lightbox are set, yet no id is expected: this class takes part in
    // neither rule.
    QTest::newRow("text") << "TlvxDataRichText" << 6 << true << QStringList();
    QTest::newRow("image, lightbox") << "TlvxDataImage" << 0 << true << QStringList{"FANCYBOX"};
    QTest::newRow("image, lightbox without picture")
        << "TlvxDataImage" << 0 << false << QStringList();
    QTest::newRow("image, shop card") << "TlvxDataImage" << 6 << false << shopCard;
    // The two sources add up: five ids from the blog link and FANCYBOX from the lightbox.
    QTest::newRow("image, blog, lightbox")
        << "TlvxDataImage" << 7 << true << (blog + QStringList{"FANCYBOX"});
    // The link counts for this class but the lightbox does not, so FANCYBOX is absent although the
    // flag is on. The row with link type 0 further down checks the same without a link.
    QTest::newRow("colour zone, blog") << "TlvxDataColorZone" << 7 << true << blog;
    QTest::newRow("button, shop card") << "TlvxDataButton" << 6 << false << shopCard;
    // This class brings in the blog set but not the shop card set, unlike TlvxDataButton just
    // above.
    QTest::newRow("button V4, shop card") << "TlvxDataButtonV4" << 6 << false << QStringList();
    QTest::newRow("button V4, blog") << "TlvxDataButtonV4" << 7 << false << blog;
    QTest::newRow("album") << "TlvxDataPhotoAlbum" << 0 << false
                           << QStringList{"FANCYBOX", "GALLERY"};
    QTest::newRow("form") << "TlvxDataForm" << 0 << false
                          << QStringList{"COMMON_PHP", "DIALOG", "FORM"};
    QTest::newRow("form designer")
        << "TlvxDataContactForm5" << 0 << false << QStringList{"DIALOG", "FORM5"};
    QTest::newRow("video") << "TlvxDataVideoV4" << 0 << false << QStringList{"FLASH", "MULTIMEDIA"};
    QTest::newRow("search") << "TlvxDataSearchEngine" << 0 << false
                            << QStringList{"DIALOG", "SEARCH"};
    QTest::newRow("menu") << "TlvxDataDynMenu" << 0 << false << QStringList{"DYNMENU"};
    QTest::newRow("shop cart") << "TlvxDataPrestaShopCart" << 0 << false
                               << QStringList{"FANCYBOX", "PRESTASHOP"};
    QTest::newRow("catalogue") << "TlvxDataMarketPlace" << 0 << false << shopCard;
    // The fixed ids of this class stay the same with a link and a lightbox set; neither adds to
    // them.
    QTest::newRow("shop") << "TlvxDataPrestaShop" << 7 << true
                          << QStringList{"FANCYBOX", "PRESTASHOP"};
    QTest::newRow("shop account") << "TlvxDataPrestaShopAccount" << 0 << false
                                  << QStringList{"FANCYBOX", "PRESTASHOP"};
    QTest::newRow("shop currency")
        << "TlvxDataPrestaShopCurrency" << 0 << false << QStringList{"FANCYBOX", "PRESTASHOP"};
    QTest::newRow("contact form") << "TlvxDataContactForm" << 7 << false
                                  << QStringList{"COMMON_PHP", "DIALOG", "FORM"};
    QTest::newRow("older video") << "TlvxDataVideo" << 0 << false
                                 << QStringList{"FLASH", "MULTIMEDIA"};
    QTest::newRow("sound") << "TlvxDataSound" << 0 << false << QStringList{"FLASH", "MULTIMEDIA"};
    QTest::newRow("flash") << "TlvxDataFlash" << 7 << true << QStringList{"FLASH"};
    QTest::newRow("colour zone, lightbox") << "TlvxDataColorZone" << 0 << true << QStringList();
    QTest::newRow("button, blog") << "TlvxDataButton" << 7 << true << blog;
    QTest::newRow("album, blog link")
        << "TlvxDataPhotoAlbum" << 7 << true << QStringList{"FANCYBOX", "GALLERY"};
    // Class names are matched whole: one letter more than TlvxDataImage and no rule applies,
    // despite the link and the flag.
    QTest::newRow("class of a name alike") << "TlvxDataImages" << 7 << true << QStringList();
}

void tst_ImageResourceReferenceV2::componentModules()
{
    QFETCH(QString, className);
    QFETCH(int, linkType);
    QFETCH(bool, lightbox);
    QFETCH(QStringList, ids);
    NamedComponent component(className);
    component.link.setType(linkType);
    component.lightbox = lightbox;
    // Collecting modules works without a project, so null is passed for both arguments.
    GlobalHTMLGenerationContext global(nullptr, nullptr);
    PageHTMLGenerationContext page(&global, QStringLiteral("0.wpml"));
    // With output switched off the modules must still be recorded, as the comparisons below show.
    page.setOutputEnabled(false);
    page.addComponentModules(&component);
    // The class name is itself listed as a module. Sorting after appending puts it where modules()
    // has it, as that list is compared in sorted order.
    ids.append(className);
    ids.sort();
    QCOMPARE(page.modules(), ids);
    // A page hands its modules on to the global context; with a single page both lists are the
    // same.
    QCOMPARE(global.requiredModules(), ids);
}

// The form brings 3 ids and the blog link 5, with COMMON_PHP and DIALOG in both. That leaves 6,
// and the two class names make 8.
void tst_ImageResourceReferenceV2::pageModulesCountedOnce()
{
    NamedComponent form(QStringLiteral("TlvxDataContactForm"));
    NamedComponent image(QStringLiteral("TlvxDataImage"));
    image.link.setType(HyperLink::BlogLink);
    GlobalHTMLGenerationContext global(nullptr, nullptr);
    PageHTMLGenerationContext page(&global, QStringLiteral("0.wpml"));
    page.addComponentModules(&form);
    page.addComponentModules(&image);
    const QStringList ids{"ADMIN",  "BLOG", "COMMON_PHP",          "CRITICAL_PHP",
                          "DIALOG", "FORM", "TlvxDataContactForm", "TlvxDataImage"};
    QCOMPARE(page.modules(), ids);
    QCOMPARE(global.requiredModules(), ids);
}

VELLORIA_TEST_MAIN(tst_ImageResourceReferenceV2)
#include "tst_ImageResourceReferenceV2.moc"
