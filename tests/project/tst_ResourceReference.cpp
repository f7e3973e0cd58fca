/*
 * Pins down how references to images and files are written, compared, marked as changed and turned
 * into published names and addresses. A reference carries a key, a modification id and a published
 * name, and several tests follow the link between them: a committed change gives a new id and
 * clears the published name. Most of the work is on objects in memory or on short XML strings. The
 * last tests check which published names and keys may be used without leaving their folder, and
 * the final one does so against real files and links in a temporary directory.
 */
#include "TestMain.h"
#include "TestWaits.h"
#include "project/ColorImageFill.h"
#include "project/FileResourceReference.h"
#include "project/FlatFolder.h"
#include "project/ImageResourceReference.h"
#include "project/MultilangResourceReference.h"
#include "project/ProjectContext.h"
#include "project/SynchroModification.h"

#include <QTest>

#include <sys/stat.h>

class tst_ResourceReference : public QObject
{
    Q_OBJECT

private slots:
    void writtenForms();
    void encodings_data();
    void encodings();
    void cropEquality_data();
    void cropEquality();
    void discriminantDecides();
    void rotation();
    void setRefMarks();
    void commit();
    void publishFormat_data();
    void publishFormat();
    void stampsAlwaysHaveIds();
    void projectContext();
    void safePublishedNames_data();
    void safePublishedNames();
    void keysOfFlatFolder_data();
    void keysOfFlatFolder();
};

void tst_ResourceReference::writtenForms()
{
    const QString image = ImageResourceReference().toXmlString(QStringLiteral("r"), false);
    QVERIFY(image.contains(QStringLiteral("<type val=\"1\"/>")));
    QVERIFY(image.contains(QStringLiteral("<ref val=\"\"/>")));
    QVERIFY(image.contains(QStringLiteral("<prefered_pub_format val=\"\"/>")));
    // Matches line breaks followed by exactly four blanks and a bracket, so it counts the elements
    // one level below the direct children of the root and nothing deeper.
    QCOMPARE(image.count(QStringLiteral("\n    <")), 3); // the transformation at its defaults
    QVERIFY(image.contains(QStringLiteral("<size width=\"-1\" height=\"-1\"/>")));
    // An unset file reference leaves the ref element out, while an unset image reference writes it
    // with an empty value.
    QVERIFY(!FileResourceReference()
                 .toXmlString(QStringLiteral("r"), false)
                 .contains(QStringLiteral("<ref")));
    const QString multi = MultilangResourceReference(QStringLiteral("f.txt"))
                              .toXmlString(QStringLiteral("r"), false);
    // The blank after ref keeps longer element names that start the same way out of the count.
    QCOMPARE(multi.count(QStringLiteral("<ref ")), 1);
    QVERIFY(multi.contains(QStringLiteral("<multilang val=\"false\"/>")));

    ImageTransformation transformation;
    transformation.setCrop(QRectF(0.1, 0.2, 0.5, 0.5));
    transformation.setRotation(90);
    transformation.setQuality(80);
    transformation.setDiscriminant(QStringLiteral("thumb"));
    ImageTransformation back;
    QVERIFY(back.fromXmlString(transformation.toXmlString(QStringLiteral("t"), false),
                               QStringLiteral("t")));
    QVERIFY(back == transformation);
    // Compared by itself because equality can hold without looking at it: two transformations with
    // the same discriminant are equal whatever else they hold.
    QCOMPARE(back.quality(), 80);
}

void tst_ResourceReference::encodings_data()
{
    QTest::addColumn<QString>("published");
    QTest::addColumn<QString>("narrow");
    QTest::addColumn<QString>("wide");
    // The two columns differ in what they leave alone. The narrow form, used for the published
    // name, escapes the hyphen and the slash as well; the wide form, used in the versioned
    // address, keeps both. Hex digits are lower case.
    QTest::newRow("blank and hyphen") << "my pic-1.png"
                                      << "my%20pic%2d1.png"
                                      << "my%20pic-1.png";
    QTest::newRow("slash") << "img/a_b.png"
                           << "img%2fa_b.png"
                           << "img/a_b.png";
    // Escaping works on the UTF-8 bytes, so the single letter é becomes the two escapes c3 and a9.
    QTest::newRow("outside ascii") << QString::fromUtf8("é.png") << "%c3%a9.png"
                                   << "%c3%a9.png";
}

void tst_ResourceReference::encodings()
{
    QFETCH(QString, published);
    QFETCH(QString, narrow);
    QFETCH(QString, wide);
    ImageResourceReference reference(QStringLiteral("key.png"));
    reference.setSyncPublication(published);
    reference.setSyncModification(QStringLiteral("id1"));
    QCOMPARE(reference.publishedName(nullptr), narrow);
    QCOMPARE(reference.versionedUrl(), wide + QStringLiteral("?v=id1"));
    // Without an id the address still ends in the bare version parameter.
    reference.setSyncModification(QString());
    QCOMPARE(reference.versionedUrl(), wide + QStringLiteral("?v="));
    // A published name alone is not enough: with no key, both results are empty.
    ImageResourceReference empty;
    empty.setSyncPublication(published);
    QVERIFY(empty.publishedName(nullptr).isEmpty());
    QVERIFY(empty.versionedUrl().isEmpty());
}

void tst_ResourceReference::cropEquality_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("equal");
    // Crop values count as equal when they round to the same hundredth: 1.2341 and 1.2349 both
    // give 1.23, while 1.234 gives 1.23 and 1.236 gives 1.24. Cutting the digits off instead would
    // make the second row equal too.
    QTest::newRow("same hundredth") << 1.2341 << 1.2349 << true;
    QTest::newRow("other hundredth") << 1.234 << 1.236 << false;
}

void tst_ResourceReference::cropEquality()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, equal);
    ImageTransformation first;
    first.setCrop(QRectF(a, 0, 1, 1));
    ImageTransformation second;
    second.setCrop(QRectF(b, 0, 1, 1));
    QCOMPARE(first == second, equal);
    QVERIFY(first != ImageTransformation());
}

void tst_ResourceReference::discriminantDecides()
{
    // Once both sides carry the same discriminant it alone decides, so different sizes still
    // compare equal. Code that changes a size under an unchanged discriminant cannot detect that
    // with this operator.
    ImageTransformation first;
    first.setDiscriminant(QStringLiteral("x"));
    first.setSize(QSize(10, 10));
    ImageTransformation second;
    second.setDiscriminant(QStringLiteral("x"));
    second.setSize(QSize(20, 20));
    QVERIFY(first == second);
    second.setDiscriminant(QStringLiteral("y"));
    QVERIFY(first != second);
}

void tst_ResourceReference::rotation()
{
    ImageTransformation transformation;
    // A full turn is taken off, so 370 becomes 10, but the sign is kept as with the C++ remainder:
    // -30 stays -30 and is not turned into 330.
    transformation.setRotation(370);
    QCOMPARE(transformation.rotation(), 10);
    transformation.setRotation(-30);
    QCOMPARE(transformation.rotation(), -30);
}

void tst_ResourceReference::setRefMarks()
{
    ImageResourceReference image(QStringLiteral("a.png"));
    QVERIFY(!image.isModified());
    // An image reference is marked even when the key it is given is the one it already has.
    image.setRef(QStringLiteral("a.png"));
    QVERIFY(image.isModified());
    FileResourceReference file(QStringLiteral("a.txt"));
    file.setSyncPublication(QStringLiteral("a.txt"));
    // A file reference compares first: the same key leaves it unmarked, and only a different one
    // marks it and clears its published name.
    file.setRef(QStringLiteral("a.txt"));
    QVERIFY(!file.isModified());
    file.setRef(QString());
    QVERIFY(file.isModified());
    QVERIFY(file.syncPublication().isEmpty());
    MultilangResourceReference multi(QStringLiteral("m"));
    multi.setSyncPublication(QStringLiteral("m"));
    // The multilingual reference differs from the plain file one here, since emptying its key
    // leaves the published name in place.
    multi.setRef(QString());
    QCOMPARE(multi.syncPublication(), QStringLiteral("m"));
}

void tst_ResourceReference::commit()
{
    ImageResourceReference image(QStringLiteral("a.png"));
    image.setSyncModification(QStringLiteral("old"));
    image.setSyncPublication(QStringLiteral("a.png"));
    // With no change pending this does nothing, so the id and the published name survive repeated
    // calls.
    image.updateSyncModification();
    QCOMPARE(image.syncModification(), QStringLiteral("old"));
    QCOMPARE(image.syncPublication(), QStringLiteral("a.png"));

    // Setting the size commits at once: the id is new, the published name is gone and no change is
    // left pending. A caller need not call updateSyncModification afterwards.
    image.setSize(QSize(10, 10));
    QVERIFY(image.syncModification() != QLatin1String("old"));
    QVERIFY(image.syncPublication().isEmpty());
    QVERIFY(!image.isModified());
    QCOMPARE(image.transformation().size(), QSize(10, 10));
}

void tst_ResourceReference::publishFormat_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<QString>("format");
    // The preference JPG_PNG leaves the choice to the file suffix, whatever its letter case: gif
    // becomes PNG, jpeg and jpg become JPEG, and another suffix such as bmp gives an empty format.
    QTest::newRow("gif") << "A.GIF"
                         << "JPG_PNG"
                         << "PNG";
    QTest::newRow("jpeg") << "a.jpeg"
                          << "JPG_PNG"
                          << "JPEG";
    QTest::newRow("jpg") << "a.jpg"
                         << "JPG_PNG"
                         << "JPEG";
    QTest::newRow("other") << "a.bmp"
                           << "JPG_PNG"
                           << "";
    // Any other stored preference is returned as it is, without a look at the suffix.
    QTest::newRow("stored") << "a.bmp"
                            << "gif"
                            << "gif";
}

void tst_ResourceReference::publishFormat()
{
    QFETCH(QString, key);
    QFETCH(QString, preferred);
    QFETCH(QString, format);
    ImageResourceReference image(key);
    image.setPreferedPubFormat(preferred);
    QCOMPARE(image.publishFormat(), format);
}

void tst_ResourceReference::stampsAlwaysHaveIds()
{
    // An empty id and a missing one are both replaced while reading, so a stamp that has been read
    // always has an id; one that is present is kept.
    SynchroModification fromEmpty;
    QVERIFY(fromEmpty.fromXmlString(QStringLiteral("<s><synchro_modification val=\"\"/></s>"),
                                    QStringLiteral("s")));
    QVERIFY(!fromEmpty.id().isEmpty());
    SynchroModification fromNothing;
    QVERIFY(fromNothing.fromXmlString(QStringLiteral("<s/>"), QStringLiteral("s")));
    QVERIFY(!fromNothing.id().isEmpty());
    SynchroModification kept;
    kept.fromXmlString(QStringLiteral("<s><synchro_modification val=\"abc\"/></s>"),
                       QStringLiteral("s"));
    QCOMPARE(kept.id(), QStringLiteral("abc"));

    ColorImageFill fill;
    const QString xml = fill.toXmlString(QStringLiteral("f"), false);
    QVERIFY(xml.indexOf(QStringLiteral("<color>")) < xml.indexOf(QStringLiteral("<img>")));
}

void tst_ResourceReference::projectContext()
{
    ProjectContext context;
    // Without a project path the folders are relative. A path that is set must end in a slash, as
    // the folder names are simply appended to it.
    QCOMPARE(context.imagesPath(), QStringLiteral("resources/images/"));
    context.setProjectPath(QStringLiteral("/sites/a/"));
    QCOMPARE(context.filesPath(), QStringLiteral("/sites/a/resources/tolvex_files/"));
    QCOMPARE(context.snapsPath(), QStringLiteral("/sites/a/web_pages/snaps/"));
    QCOMPARE(context.synchroPath(), QStringLiteral("/sites/a/$synchro/"));

    QVERIFY(context.fromXmlString(
        QStringLiteral("<project_context><home_page><type val=\"2\"/><sync_mod val=\"m\"/>"
                       "<sync_pub val=\"index.html\"/><ref val=\"0.wpml\"/></home_page>"
                       "</project_context>"),
        QString()));
    QCOMPARE(context.homePage(), QStringLiteral("0.wpml"));
    QCOMPARE(context.homePageReference().syncPublication(), QStringLiteral("index.html"));
    const QString xml = context.toXmlString(context.xmlTagName(), false);
    // The published name of the home page is held in memory, as just checked, but is written out
    // empty.
    QVERIFY(xml.contains(QStringLiteral("<sync_pub val=\"\"/>")));

    const QString before = context.homePageReference().syncModification();
    // Lets the clock move on first, so the comparison does not depend on two ids being made within
    // the same millisecond.
    QVERIFY(TestWaits::nextMillisecond());
    // Setting the page that is already set still counts as a change: the id is renewed and the
    // published name cleared.
    context.setHomePage(QStringLiteral("0.wpml"));
    QVERIFY(context.homePageReference().syncModification() != before);
    QVERIFY(context.homePageReference().syncPublication().isEmpty());
}

void tst_ResourceReference::safePublishedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    // A name is refused when it starts with a separator or a drive letter and colon, or when a
    // segment between separators is exactly two dots. Slash and backslash both separate, on every
    // platform.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("name") << "photo.jpg" << true;
    QTest::newRow("sub-folder") << "images/photo.jpg" << true;
    QTest::newRow("backslash sub-folder") << "images\\photo.jpg" << true;
    QTest::newRow("dot dot alone") << ".." << false;
    QTest::newRow("dot alone") << "." << true;
    QTest::newRow("dot segment") << "./a/./b" << true;
    QTest::newRow("climbs first") << "../a.jpg" << false;
    QTest::newRow("climbs inside") << "a/../../b.jpg" << false;
    // The segments are judged one by one and the path is not resolved, so this is refused although
    // it would end up in the folder it started from.
    QTest::newRow("climbs last") << "a/.." << false;
    QTest::newRow("climbs with backslash") << "a\\..\\b" << false;
    QTest::newRow("mixed separators") << "a/..\\b" << false;
    // Two dots count only as a whole segment. With a further dot, a blank or letters beside them
    // they are part of an ordinary name, as in this row and the four after it.
    QTest::newRow("three dots") << "a/.../b" << true;
    QTest::newRow("dots in name") << "a..b/c..d" << true;
    QTest::newRow("dot dot with blank") << "a/.. /b" << true;
    QTest::newRow("dot dot with extension") << "a/..jpg" << true;
    QTest::newRow("dot dot prefix") << "..a/b" << true;
    QTest::newRow("double separator") << "a//b" << true;
    QTest::newRow("trailing separator") << "a/" << true;
    QTest::newRow("absolute") << "/a.jpg" << false;
    QTest::newRow("backslash absolute") << "\\a.jpg" << false;
    QTest::newRow("drive") << "C:a.jpg" << false;
    QTest::newRow("drive absolute") << "c:/a.jpg" << false;
    // A colon means a drive only as the second character; here it is the third.
    QTest::newRow("colon later") << "ab:c.jpg" << true;
    QTest::newRow("single character") << "a" << true;
    QTest::newRow("non-ASCII") << QStringLiteral("\u00e9t\u00e9/\u00e9.jpg") << true;
    // The fullwidth solidus is an ordinary character and no separator, so the whole name is one
    // segment.
    QTest::newRow("fullwidth solidus") << QStringLiteral("a\uff0f..\uff0fb") << true;
    // Broken UTF-16 must not hide a climbing segment behind it.
    QTest::newRow("lone surrogate then climbs") << QString(QChar(0xd800)) + "/../a.jpg" << false;
    QTest::newRow("lone surrogate in name") << QString(QChar(0xd800)) + "/a.jpg" << true;
    // A NUL character inside the string must not end the check early, or the climbing segment
    // after it would go unseen.
    QTest::newRow("nul") << QStringLiteral("a%1/..").arg(QChar(0)) << false;
}

void tst_ResourceReference::safePublishedNames()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(ResourceReference::isSafePublishedName(name), safe);
}

void tst_ResourceReference::keysOfFlatFolder_data()
{
    QTest::addColumn<QString>("key");
    // Empty when the key names no file of the folder.
    QTest::addColumn<QString>("name");
    // Whether the file's status comes with the name: only for a plain file named as it is.
    QTest::addColumn<bool>("plain");
    QTest::newRow("plain file") << "photo.png"
                                << "photo.png" << true;
    // A key in another letter case finds the file when just one matches, and the name comes back
    // as it is on disk.
    QTest::newRow("other letter case") << "PHOTO.PNG"
                                       << "photo.png" << false;
    // The folder holds Twin.png and twin.PNG. The key equals neither and fits both, so no file is
    // chosen.
    QTest::newRow("letter case of two files") << "twin.png"
                                              << "" << false;
    // A link is accepted when its target lies in the same folder, but it comes without a status
    // because it is not a plain file.
    QTest::newRow("link to a file of the folder") << "inner.png"
                                                  << "inner.png" << false;
    QTest::newRow("link to a file elsewhere") << "outer.png"
                                              << "" << false;
    QTest::newRow("link elsewhere, other letter case") << "OUTER.png"
                                                       << "" << false;
    QTest::newRow("folder") << "sub"
                            << "" << false;
    QTest::newRow("missing") << "none.png"
                             << "" << false;
    QTest::newRow("path out of the folder") << "../outside.png"
                                            << "" << false;
    QTest::newRow("path into a subfolder") << "sub/deep.png"
                                           << "" << false;
}

// A key names a file directly inside its folder, never one that a link puts elsewhere.
void tst_ResourceReference::keysOfFlatFolder()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/images/");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("sub")));
    // The two twin files differ in letter case alone, so the test needs a case-sensitive file
    // system. The file outside.png lies beside the images folder, one level up.
    for (const QString &file : {folder + "photo.png", folder + "Twin.png", folder + "twin.PNG",
                                folder + "sub/deep.png", dir.path() + "/outside.png"}) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::link(folder + "photo.png", folder + "inner.png"));
    QVERIFY(QFile::link(dir.path() + "/outside.png", folder + "outer.png"));
    QCOMPARE(FlatFolder::resolveKey(folder, key), name);
    struct stat status;
    // Preset to a regular file on purpose: if resolveKey left the status untouched for a link or a
    // missing file, the check below would see a regular file and fail.
    status.st_mode = S_IFREG;
    QCOMPARE(FlatFolder::resolveKey(folder, key, &status), name);
    QCOMPARE(S_ISREG(status.st_mode), plain);
    if (plain) {
        struct stat file;
        QCOMPARE(::stat(QFile::encodeName(folder + name).constData(), &file), 0);
        // All the files are empty, so the inode number is what proves that the status belongs to
        // this very file.
        QCOMPARE(status.st_ino, file.st_ino);
        QCOMPARE(status.st_size, file.st_size);
    }
}

VELLORIA_TEST_MAIN(tst_ResourceReference)
#include "tst_ResourceReference.moc"
