/*
 * Tests how a generation pass turns image references into files of the work folder: when the
 * source is copied byte for byte, when it is scaled, turned or encoded again, and what is reported
 * when that fails. A test either wraps a reference in an ImageJob and builds it directly with
 * buildImageFile, or hands it to publishImage, which queues a job that buildImages works off
 * later. The tests that use a pass call startGeneration on it before either path. Results are read
 * back from the written files, the console messages, the lists of generated and failed files and
 * the site's state.
 */
#include "GenerationTestSite.h"
#include "TestFiles.h"
#include "TestMain.h"

#include "core/util/ImageUtil.h"
#include "generation/ImageRecipe.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/ImagePublishOptions.h"
#include "project/ImageResourceReference.h"
#include "project/ImageResourceReferenceV2.h"
#include "project/PageHTMLGenerationContext.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QSignalSpy>
#include <QTest>

namespace {

// Makes a first-form reference. A positive width becomes a square box in which the ratio is kept,
// so 400 turns the 800 x 600 photo into 400 x 300. The default of -1 gives QSize(-1, -1), an
// invalid size, which stands for no target size at all.
ImageResourceReference imageReference(const QString &key, const QString &published, int width = -1,
                                      int rotation = 0, int quality = -1, bool cropped = false)
{
    ImageResourceReference image(key);
    image.setSyncPublication(published);
    // The stamp is derived from the published name, so references with different names differ in
    // their stamp too. Tests that need one name with two stamps set the second stamp themselves.
    image.setSyncModification("id-" + published);
    ImageTransformation transformation;
    transformation.setSize(QSize(width, width > 0 ? width : -1));
    transformation.setKeepRatio(true);
    transformation.setRotation(rotation);
    transformation.setQuality(quality);
    if (cropped)
        transformation.setCrop(QRectF(10, 10, 50, 50));
    image.setTransformation(transformation);
    return image;
}

// The second form of image reference, published under its own name.
ImageResourceReferenceV2 secondFormReference(const QString &key, const QString &published,
                                             int width, int rotation, bool cropped)
{
    ImageResourceReferenceV2 image(key);
    image.setPublishedImage(published);
    image.setSyncModification("id-" + published);
    ImageTransformationV2 transformation;
    // The height follows from the width at 4:3, multiplied before dividing so that integers lose
    // nothing for the widths used here: 400 gives 400 * 3 / 4 = 300. A width of -1 leaves both
    // sides at -1, no target size.
    transformation.setSize(QSize(width, width > 0 ? width * 3 / 4 : -1));
    transformation.setAspectRatio(1);
    transformation.setRotation(rotation);
    if (cropped)
        transformation.setCrop(QRectF(2, 2, 20, 20));
    image.setTransformation(transformation);
    return image;
}

// Encodes an image in memory with Qt's own writer at a given quality. defaultQuality compares
// these bytes with a built file, which shows the quality used without having to read it out of the
// JPEG.
QByteArray encoded(const QImage &image, const char *format, int quality)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.write(image);
    return buffer.data();
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot ending in _data
// fills the table for the slot of the same name. The tests set up what they need as local
// variables and share no state, so they can be reordered or run alone.
class tst_ImagePublication : public QObject
{
    Q_OBJECT

private slots:
    void buildImageFile_data();
    void buildImageFile();
    void secondFormPublished();
    void defaultQuality();
    void transparentPaletteImage();
    void publishedOnce();
    void oneJobPerPublishedName();
    void refused();
    void unreadableSource();
    void failedWrite();
    void manyImagesAndStop();
    void groupByOutput();
    void sharedPictureBuiltOnce();
    void failureInSharedPicture();
};

void tst_ImagePublication::buildImageFile_data()
{
    // The column names and types must match the QFETCH calls in buildImageFile, and the values of
    // a row must follow the order of the columns, since QTest checks both while the test runs.
    QTest::addColumn<bool>("secondForm");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("published");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<bool>("cropped");
    // True demands output bytes equal to the source file; false demands that they differ, so a row
    // fails in either direction.
    QTest::addColumn<bool>("copied");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");

    // Source and target are both 800 wide and nothing is turned, so the file is copied. The crop
    // asked for has no effect: the size stays 800 x 600.
    QTest::newRow("target as wide: byte copy, crop ignored")
        << false << "photo.jpg"
        << "images/photo.jpg" << 800 << 0 << true << true << QByteArray("jpeg") << QSize(800, 600);
    // A target of 1200 does not enlarge the 800 wide photo. The published name has no folder, so
    // this row also covers a file directly in the work folder.
    QTest::newRow("target wider: byte copy")
        << false << "photo.jpg"
        << "photo.jpg" << 1200 << 0 << false << true << QByteArray("jpeg") << QSize(800, 600);
    // Without a target size the first form is encoded again, although the size stays 800 x 600.
    // The copy depends on a width that is given and at least as large as the source's.
    QTest::newRow("size unchanged: encoded again")
        << false << "photo.jpg"
        << "images/photo.jpg" << -1 << 0 << false << false << QByteArray("jpeg") << QSize(800, 600);
    QTest::newRow("smaller") << false << "photo.jpg"
                             << "images/small.jpg" << 400 << 0 << false << false
                             << QByteArray("jpeg") << QSize(400, 300);
    QTest::newRow("smaller, cropped")
        << false << "photo.jpg"
        << "images/small.jpg" << 400 << 0 << true << false << QByteArray("jpeg") << QSize(400, 300);
    // The width of 800 would allow a copy, but the rotation rules it out. A quarter turn swaps the
    // sides, and 600 x 800 still fits the 800 x 800 box.
    QTest::newRow("rotated") << false << "photo.jpg"
                             << "images/turned.jpg" << 800 << 90 << false << false
                             << QByteArray("jpeg") << QSize(600, 800);
    // The output format comes from the ending of the published name, not from the key: a JPEG
    // source under a .png name is written as PNG.
    QTest::newRow("png name gives png")
        << false << "photo.jpg"
        << "images/photo.png" << 400 << 0 << false << false << QByteArray("png") << QSize(400, 300);

    // The second form is never copied byte for byte, except a GIF left as it is; turned or
    // cropped, a GIF is written as PNG data under its name.
    QTest::newRow("second form as wide: encoded again")
        << true << "photo.jpg"
        << "images/photo.jpg" << 800 << 0 << false << false << QByteArray("jpeg")
        << QSize(800, 600);
    QTest::newRow("second form smaller") << true << "photo.jpg"
                                         << "images/small.jpg" << 400 << 0 << false << false
                                         << QByteArray("jpeg") << QSize(400, 300);
    QTest::newRow("second form gif as it is: copied")
        << true << "anim.gif"
        << "images/anim.gif" << -1 << 0 << false << true << QByteArray("gif") << QSize(40, 30);
    // The name ends in .gif while the content is PNG, so the expected format is that of the bytes.
    // The turn swaps 40 x 30 to 30 x 40.
    QTest::newRow("second form gif turned: PNG data")
        << true << "anim.gif"
        << "images/turned.gif" << -1 << 90 << false << false << QByteArray("png") << QSize(30, 40);
    // The invalid QSize() tells buildImageFile to skip the size check for this row.
    QTest::newRow("second form gif cropped: PNG data")
        << true << "anim.gif"
        << "images/cropped.gif" << -1 << 0 << true << false << QByteArray("png") << QSize();
}

void tst_ImagePublication::buildImageFile()
{
    QFETCH(bool, secondForm);
    QFETCH(QString, key);
    QFETCH(QString, published);
    QFETCH(int, width);
    QFETCH(int, rotation);
    QFETCH(bool, cropped);
    QFETCH(bool, copied);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);

    GenerationTestSite site;
    site.pass->startGeneration();
    // Drops whatever the start of the pass wrote, because the messages are compared as a whole
    // list below.
    site.console.clear();
    // The first form needs the quality spelled out as -1, its default, to reach the crop argument
    // behind it. The second form's helper takes no quality.
    const ImageJob job
        = secondForm ? ImageJob(secondFormReference(key, published, width, rotation, cropped))
                     : ImageJob(imageReference(key, published, width, rotation, -1, cropped));
    QVERIFY(site.pass->buildImageFile(job));
    const QString output = site.workPath() + published;
    const QByteArray source = TestFiles::readFile(site.sitePath() + "resources/images/" + key);
    // Compares the outcome of the comparison with the expected flag, so a file that should have
    // been encoded again fails if it turns out to be a plain copy.
    QCOMPARE(TestFiles::readFile(output) == source, copied);
    QImageReader reader(output);
    // By default the reader lets the file name's ending guide it. Rows that expect PNG data under
    // a .gif name need the content to decide, and this must be set before the format is asked for.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    // The crop's own arithmetic is the image processing's: there only the format matters.
    if (size.isValid())
        QCOMPARE(reader.size(), size);
    // Equality of the whole list means one message for one file, and no warning beside it.
    QCOMPARE(site.console, QStringList{"generation_resource " + published});
    QVERIFY(site.pass->failedFiles().isEmpty());
}

void tst_ImagePublication::secondFormPublished()
{
    // Registered and checked under its own published name, queued in the member of its form,
    // and built by the image phase.
    GenerationTestSite site;
    site.pass->startGeneration();
    const ImageResourceReferenceV2 image
        = secondFormReference("photo.jpg", "images/v2.jpg", 400, 0, false);
    // Publishing the same reference twice succeeds both times, yet leaves one generated name and
    // one job.
    QVERIFY(site.pass->publishImage(nullptr, &image, ImagePublishOptions()));
    QVERIFY(site.pass->publishImage(nullptr, &image, ImagePublishOptions()));
    QCOMPARE(site.pass->generatedFiles(), QStringList{"images/v2.jpg"});
    SynchroElement element;
    QVERIFY(site.state.element("images/v2.jpg", element));
    // Its modification id, then what its source file was.
    QVERIFY2(element.id().startsWith(QStringLiteral("id-images/v2.jpg#")),
             qPrintable(element.id()));
    const QVector<ImageJob> jobs = site.pass->imageJobs();
    QCOMPARE(jobs.size(), 1);
    // The job's recipe remembers which form of reference it came from; for the second form this
    // flag is false.
    QVERIFY(!jobs.first().recipe()->firstForm);
    QCOMPARE(jobs.first().name(), QStringLiteral("images/v2.jpg"));
    QCOMPARE(site.pass->buildImages(), 1);
    QCOMPARE(QImageReader(site.workPath() + "images/v2.jpg").size(), QSize(400, 300));
}

// No target size is set, so the pixels stay those of the source and the expected bytes can be made
// by encoding the source once. A quality of 30 is passed through, and the unset -1 must give the
// same bytes as 80.
void tst_ImagePublication::defaultQuality()
{
    GenerationTestSite site;
    site.pass->startGeneration();
    ImageResourceReference fixed = imageReference("photo.jpg", "q30.jpg", -1, 0, 30);
    ImageResourceReference unset = imageReference("photo.jpg", "default.jpg", -1, 0, -1);
    for (const ImageResourceReference *image : {&fixed, &unset})
        QVERIFY(site.pass->buildImageFile(ImageJob(*image)));
    const QImage source(site.sitePath() + "resources/images/photo.jpg");
    QCOMPARE(TestFiles::readFile(site.workPath() + "q30.jpg"), encoded(source, "jpeg", 30));
    QCOMPARE(TestFiles::readFile(site.workPath() + "default.jpg"), encoded(source, "jpeg", 80));
}

// Transparency must survive scaling: clear.png shrinks to 32 x 24 and its corner pixel still has
// alpha 0. The GIF is 40 wide and asked for at 20, which would shrink a JPEG, but its bytes stay
// as they are.
void tst_ImagePublication::transparentPaletteImage()
{
    GenerationTestSite site;
    site.pass->startGeneration();
    QVERIFY(
        site.pass->buildImageFile(ImageJob(imageReference("clear.png", "images/clear.png", 32))));
    QVERIFY(site.pass->buildImageFile(ImageJob(imageReference("anim.gif", "images/anim.gif", 20))));
    const QImage resized(site.workPath() + "images/clear.png");
    QCOMPARE(resized.size(), QSize(32, 24));
    QVERIFY(resized.hasAlphaChannel());
    QCOMPARE(qAlpha(resized.pixel(0, 0)), 0);
    // A GIF is copied as it is.
    QCOMPARE(TestFiles::readFile(site.workPath() + "images/anim.gif"),
             TestFiles::readFile(site.sitePath() + "resources/images/anim.gif"));
}

void tst_ImagePublication::publishedOnce()
{
    GenerationTestSite site;
    site.pass->startGeneration();
    GlobalHTMLGenerationContext global(&site.project, site.pass.get());
    PageHTMLGenerationContext page(&global, "0.wpml");
    const ImageResourceReference image = imageReference("photo.jpg", "images/photo.jpg", 400);
    ImagePublishOptions options;
    // These flags must arrive in the queued job unchanged; they are compared with the job's own
    // options below.
    options.flags = {true, true, false};
    QVERIFY(site.pass->publishImage(&page, &image, options));
    QVERIFY(site.pass->publishImage(&page, &image, options));
    QCOMPARE(site.pass->generatedFiles(), QStringList{"images/photo.jpg"});
    // The page counts both publications, although the second adds no job. The one job keeps index
    // 0, that of the first publication.
    QCOMPARE(page.imageIndex(), 2);
    const QVector<ImageJob> jobs = site.pass->imageJobs();
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(jobs.first().options.index, 0);
    QCOMPARE(jobs.first().options.flags, (std::array<bool, 3>{true, true, false}));

    // Without a page the pass numbers the images itself.
    const ImageResourceReference other = imageReference("anim.gif", "images/anim.gif");
    QVERIFY(site.pass->publishImage(nullptr, &other, ImagePublishOptions()));
    // The count is 1, not 3: the two images published with a page advanced that page's index and
    // not the pass's own.
    QCOMPARE(site.pass->imageIndex(), 1);

    QCOMPARE(site.pass->buildImages(), 2);
    QVERIFY(QFileInfo::exists(site.workPath() + "images/photo.jpg"));
    QVERIFY(QFileInfo::exists(site.workPath() + "images/anim.gif"));
}

void tst_ImagePublication::oneJobPerPublishedName()
{
    // Components of several pages show one picture under one published name, each with a stamp
    // of its own: the file is written once, not once per component.
    GenerationTestSite site;
    site.pass->startGeneration();
    ImageResourceReference first = imageReference("photo.jpg", "images/photo.jpg", 400);
    ImageResourceReference second = first;
    // Name, key and transformation stay equal, so the stamp is the one difference between the two
    // references. It must not lead to a second job.
    second.setSyncModification("id-other-component");
    QVERIFY(site.pass->publishImage(nullptr, &first, ImagePublishOptions()));
    QVERIFY(site.pass->publishImage(nullptr, &second, ImagePublishOptions()));
    QCOMPARE(site.pass->imageJobs().size(), 1);
    QCOMPARE(site.pass->buildImages(), 1);
    QVERIFY(QFileInfo::exists(site.workPath() + "images/photo.jpg"));

    // The next pass queues it again.
    site.pass->startGeneration();
    ImageResourceReference changed = first;
    changed.setSyncModification("id-changed");
    QVERIFY(site.pass->publishImage(nullptr, &changed, ImagePublishOptions()));
    QCOMPARE(site.pass->imageJobs().size(), 1);
}

// Covers an empty key, a reference that is no image, and a null reference. publishImage returns
// false for them and leaves the generated names, the queue and the state untouched, unlike an
// unreadable source, which is accepted here and fails in the build.
void tst_ImagePublication::refused()
{
    GenerationTestSite site;
    site.pass->startGeneration();
    const ImageResourceReference noKey = imageReference("", "images/none.jpg");
    const FileResourceReference file("doc.pdf");
    QVERIFY(!site.pass->publishImage(nullptr, &noKey, ImagePublishOptions()));
    QVERIFY(!site.pass->publishImage(nullptr, &file, ImagePublishOptions()));
    QVERIFY(!site.pass->publishImage(nullptr, nullptr, ImagePublishOptions()));
    QVERIFY(site.pass->generatedFiles().isEmpty());
    QVERIFY(site.pass->imageJobs().isEmpty());
    QVERIFY(site.state.elementCount() == 0);
}

void tst_ImagePublication::unreadableSource()
{
    GenerationTestSite site;
    QDir().mkpath(site.workPath() + "images");
    // An older output already lies at the target. Its presence must not let the failed build pass
    // for a success.
    QFile older(site.workPath() + "images/missing.jpg");
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.close();
    const ImageResourceReference missing = imageReference("missing.jpg", "images/missing.jpg");
    // The key climbs out of the image folder with "../../". It must end like a missing picture: an
    // error message and no generated name.
    const ImageResourceReference outside
        = imageReference("../../site/web_project.xml", "images/outside.jpg");
    site.pass->startGeneration();
    site.console.clear();
    QVERIFY(site.pass->publishImage(nullptr, &missing, ImagePublishOptions()));
    QVERIFY(site.pass->publishImage(nullptr, &outside, ImagePublishOptions()));
    // The result counts the jobs worked off, not the files written: both fail and it is still 2.
    QCOMPARE(site.pass->buildImages(), 2);
    QVERIFY(site.console.contains("error building images/missing.jpg"));
    QVERIFY(site.console.contains("error building images/outside.jpg"));
    // publishImage had accepted both names; the failed build takes them out of the generated files
    // and lists them as failed.
    QVERIFY(site.pass->generatedFiles().isEmpty());
    QCOMPARE(site.pass->failedFiles().size(), 2);
    SynchroElement element;
    QVERIFY(site.state.element("images/missing.jpg", element));
    // The state keeps an entry for the failed name, but with an empty id instead of one that
    // starts with the reference's stamp.
    QVERIFY(element.id().isEmpty());
}

void tst_ImagePublication::failedWrite()
{
    GenerationTestSite site;
    site.pass->startGeneration();
    // A folder with something in it stands where the file should go, so the file can be neither
    // opened there nor put in the folder's place by a plain rename.
    QVERIFY(QDir().mkpath(site.workPath() + "big.jpg/in-the-way"));
    QVERIFY(QDir().mkpath(site.workPath() + "small.jpg/in-the-way"));
    // The two widths take the two ways of writing: 800 copies the source, 100 scales and encodes
    // it. Both must return false and record the name.
    QVERIFY(!site.pass->buildImageFile(ImageJob(imageReference("photo.jpg", "big.jpg", 800))));
    QVERIFY(!site.pass->buildImageFile(ImageJob(imageReference("photo.jpg", "small.jpg", 100))));
    QCOMPARE(site.pass->failedFiles(), (QStringList{"big.jpg", "small.jpg"}));
}

void tst_ImagePublication::manyImagesAndStop()
{
    GenerationTestSite site;
    site.pass->startGeneration();
    QList<ImageResourceReference> images;
    // The widths run from 100 to 123, so the width identifies the file: p7.jpg must be 107 wide.
    // The list is filled completely before pointers to its elements are handed out, since
    // appending may move them.
    for (int i = 0; i < 24; ++i)
        images.append(imageReference("photo.jpg", QString("images/p%1.jpg").arg(i), 100 + i));
    for (const ImageResourceReference &image : images)
        QVERIFY(site.pass->publishImage(nullptr, &image, ImagePublishOptions()));

    // The spies are attached after publishing, so they record the signals of buildImages alone:
    // one maximum of 24, then the values 1 to 24 in order without gaps or repeats.
    QSignalSpy maximum(site.pass.get(), &ProjectGeneration::progressBarMaximumChanged);
    QSignalSpy value(site.pass.get(), &ProjectGeneration::progressBarValueChanged);
    QCOMPARE(site.pass->buildImages(), 24);
    QCOMPARE(maximum.size(), 1);
    QCOMPARE(maximum.first().first().toInt(), 24);
    QCOMPARE(value.size(), 24);
    for (int i = 0; i < 24; ++i) {
        QCOMPARE(value.at(i).first().toInt(), i + 1);
        QCOMPARE(QImageReader(site.workPath() + images.at(i).syncPublication()).size().width(),
                 100 + i);
    }

    // A stop starts no further image; the names stay in the site.
    site.pass->stopTask();
    QCOMPARE(site.pass->buildImages(), 0);
    QCOMPARE(site.pass->generatedFiles().size(), 24);
}

void tst_ImagePublication::groupByOutput()
{
    // Every field a built file depends on parts the jobs; the name, the page and the stamp do
    // not.
    const auto job = [](const ImageResourceReference &image, const QString &page = QString()) {
        return ImageJob(image, ImagePublishOptions(), page);
    };
    const ImageResourceReference base = imageReference("photo.jpg", "a.jpg", 400);
    ImageResourceReference restamped = imageReference("photo.jpg", "b.jpg", 400);
    restamped.setSyncModification("id-other-component");
    ImageResourceReference stretched = base;
    ImageTransformation transformation = stretched.transformation();
    transformation.setKeepRatio(false);
    stretched.setTransformation(transformation);
    ImageResourceReference enlarged = base;
    // Starts again from the base's values. Without this the ratio switched off for the stretched
    // job would carry over, and the enlarged job would differ from the base in two fields instead
    // of one.
    transformation = enlarged.transformation();
    transformation.setLimitMaxIsRealSize(false);
    enlarged.setTransformation(transformation);
    const ImageJob secondForm(secondFormReference("photo.jpg", "v2.jpg", 400, 0, false));

    // Jobs 2 to 10 each differ from job 0 in something that shapes the output. Job 1 differs in
    // name, page and stamp, and job 11 in name, with its ending in capitals.
    const QVector<ImageJob> jobs{
        job(base, "1.wpml"),
        job(restamped, "2.wpml"),
        job(imageReference("photo.jpg", "width.jpg", 300)),
        job(imageReference("photo.jpg", "turned.jpg", 400, 90)),
        job(imageReference("photo.jpg", "quality.jpg", 400, 0, 30)),
        job(imageReference("photo.jpg", "cropped.jpg", 400, 0, -1, true)),
        job(imageReference("photo.jpg", "format.png", 400)),
        job(stretched),
        job(enlarged),
        secondForm,
        job(imageReference("anim.gif", "key.jpg", 400)),
        job(imageReference("photo.jpg", "c.JPG", 400)),
    };
    // Groups hold indices into the job list and are ordered by their first job. Job 11 joins 0 and
    // 1, so ".JPG" and ".jpg" mean one format, while the .png name of job 6 forms its own group.
    QCOMPARE(ImageRecipe::groupByOutput(jobs),
             (QVector<QVector<int>>{{0, 1, 11}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}}));
}

void tst_ImagePublication::sharedPictureBuiltOnce()
{
    // Several pages show pictures under names of their own: each file is what building it alone
    // gives, and each page still hears of a picture that is missing.
    GenerationTestSite site;
    site.pass->startGeneration();
    site.console.clear();
    GlobalHTMLGenerationContext global(&site.project, site.pass.get());
    const QStringList pages{"1.wpml", "2.wpml", "3.wpml"};
    const QList<QList<ImageResourceReference>> shown{
        {imageReference("photo.jpg", "images/a1.jpg", 400),
         imageReference("photo.jpg", "images/b.jpg", 300),
         imageReference("photo.jpg", "images/c1.png", 200),
         imageReference("missing.jpg", "images/m1.jpg")},
        {imageReference("photo.jpg", "images/a2.jpg", 400),
         imageReference("photo.jpg", "images/c2.png", 200),
         imageReference("photo.jpg", "images/wide1.jpg", 1200),
         imageReference("missing.jpg", "images/m2.jpg")},
        {imageReference("photo.jpg", "images/a3.jpg", 400),
         imageReference("photo.jpg", "images/wide2.jpg", 1200)},
    };
    for (int i = 0; i < pages.size(); ++i) {
        // The page context lives for one round of the loop and is gone before buildImages runs, so
        // what the build needs from it has to be in the job by then.
        PageHTMLGenerationContext page(&global, pages.at(i));
        for (const ImageResourceReference &image : shown.at(i))
            QVERIFY(site.pass->publishImage(&page, &image, ImagePublishOptions()));
    }
    // Jobs follow the order of publication: page 1 has indices 0 to 3, page 2 has 4 to 7, page 3
    // has 8 and 9. The recipe checks below rely on this, for instance 0, 4 and 8 for the photo at
    // width 400.
    const QVector<ImageJob> jobs = site.pass->imageJobs();
    QCOMPARE(jobs.size(), 10);
    // The jobs of one picture and transformation hold one recipe, whatever their names.
    QCOMPARE(jobs.at(4).sharedRecipe(), jobs.at(0).sharedRecipe());
    QCOMPARE(jobs.at(8).sharedRecipe(), jobs.at(0).sharedRecipe());
    QCOMPARE(jobs.at(5).sharedRecipe(), jobs.at(2).sharedRecipe());
    QCOMPARE(jobs.at(9).sharedRecipe(), jobs.at(6).sharedRecipe());
    QVERIFY(jobs.at(1).sharedRecipe() != jobs.at(0).sharedRecipe());
    QVERIFY(jobs.at(2).sharedRecipe() != jobs.at(1).sharedRecipe());

    QSignalSpy maximum(site.pass.get(), &ProjectGeneration::progressBarMaximumChanged);
    QSignalSpy value(site.pass.get(), &ProjectGeneration::progressBarValueChanged);
    // Sharing does not shorten the count or the progress: all ten names are counted, the two
    // missing pictures included.
    QCOMPARE(site.pass->buildImages(), 10);
    QCOMPARE(maximum.size(), 1);
    QCOMPARE(maximum.first().first().toInt(), 10);
    QCOMPARE(value.size(), 10);
    for (int i = 0; i < value.size(); ++i)
        QCOMPARE(value.at(i).first().toInt(), i + 1);

    const QStringList missing{"images/m1.jpg", "images/m2.jpg"};
    QStringList failed = site.pass->failedFiles();
    // Sorted so that the comparison does not depend on the order in which the failures were
    // recorded.
    failed.sort();
    QCOMPARE(failed, missing);
    // The missing names stand in the order of their pages, so the same index picks the page:
    // m1.jpg belongs to 1.wpml and m2.jpg to 2.wpml.
    for (int i = 0; i < missing.size(); ++i) {
        QVERIFY(!site.pass->generatedFiles().contains(missing.at(i)));
        QVERIFY(site.console.contains(QString("Page %1 shows the picture \"missing.jpg\", which is "
                                              "no file of the site's image folder")
                                          .arg(pages.at(i))));
    }

    // A second site builds the same jobs one by one through buildImageFile, without the queue. Its
    // files are the measure for the shared build.
    GenerationTestSite alone;
    alone.pass->startGeneration();
    for (const ImageJob &job : jobs) {
        const QString name = job.name();
        if (missing.contains(name))
            continue;
        QVERIFY(site.console.contains("generation_resource " + name));
        QVERIFY(alone.pass->buildImageFile(job));
        const QByteArray built = TestFiles::readFile(site.workPath() + name);
        // Two empty results would compare equal and prove nothing, so the file must have content
        // first.
        QVERIFY2(!built.isEmpty(), qPrintable(name));
        QVERIFY2(built == TestFiles::readFile(alone.workPath() + name), qPrintable(name));
    }
    const auto file = [&](const QString &name) {
        return TestFiles::readFile(site.workPath() + "images/" + name);
    };
    QCOMPARE(file("a1.jpg"), file("a3.jpg"));
    // The counter-check: same photo, but 400 against 300 wide, so sharing must not spread one
    // result to both names.
    QVERIFY(file("a1.jpg") != file("b.jpg"));
    QCOMPARE(file("c1.png"), file("c2.png"));
    QCOMPARE(QImageReader(site.workPath() + "images/c1.png").format(), QByteArray("png"));
    // At 1200 the shared result is the plain copy of the source, and the second name of that
    // recipe must get the same bytes.
    QCOMPARE(file("wide2.jpg"),
             TestFiles::readFile(site.sitePath() + "resources/images/photo.jpg"));
}

void tst_ImagePublication::failureInSharedPicture()
{
    // A name that cannot be written fails alone: the first name is built by the next job, and a
    // later name's failed copy leaves the names after it.
    GenerationTestSite site;
    site.pass->startGeneration();
    QVERIFY(QDir().mkpath(site.workPath() + "p1.jpg/in-the-way"));
    QVERIFY(QDir().mkpath(site.workPath() + "p3.jpg/in-the-way"));
    QList<ImageResourceReference> images;
    // Same photo and width under four names, so the jobs share one output and differ in where it
    // goes. Blocking p1 hits the first name of the group, blocking p3 a later one.
    for (int i = 1; i <= 4; ++i)
        images.append(imageReference("photo.jpg", QString("p%1.jpg").arg(i), 400));
    for (const ImageResourceReference &image : images)
        QVERIFY(site.pass->publishImage(nullptr, &image, ImagePublishOptions()));
    QCOMPARE(site.pass->buildImages(), 4);
    QStringList failed = site.pass->failedFiles();
    failed.sort();
    QCOMPARE(failed, (QStringList{"p1.jpg", "p3.jpg"}));
    const QByteArray built = TestFiles::readFile(site.workPath() + "p2.jpg");
    // Shows that p2.jpg holds a readable picture of the right width, so that the equality of
    // p4.jpg with it below means something.
    QCOMPARE(QImage::fromData(built).width(), 400);
    QCOMPARE(TestFiles::readFile(site.workPath() + "p4.jpg"), built);
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the class definition; otherwise its meta-object code is missing at link time.
VELLORIA_TEST_GUILESS_MAIN(tst_ImagePublication)
#include "tst_ImagePublication.moc"
