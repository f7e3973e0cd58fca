/*
 * Checks the ImageReferential, which records for an image key its variants, with their publication
 * name, id, transformation and the pages showing them. Saving a page is what registers its image
 * references and gives unnamed ones their name, so the tests build pages, save them and then look
 * at both the references and the referential. Removal and rebuilding are checked on the same small
 * projects. The last test compares a referential the project builds from its files with one filled
 * page by page through refreshPage().
 */
#include "ProjectTestClasses.h"
#include "TestMain.h"

#include "project/ImageReferential.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

class tst_ImageReferential : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sharedBackground();
    void variantsAndNames_data();
    void variantsAndNames();
    void namedReferencesKept();
    void removals();
    void rebuild();
    void manyPagesShareFewEntries_data();
    void manyPagesShareFewEntries();
    void builtFromFilesAsOneByOne();

private:
    WebPageData *newPage(const QString &name, const QString &background);
    TestImageHolder *addHolder(WebPageData *page, const QString &key);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WebProject> m_project;
};

// Done once before any page is made, since the pages here hold TestImageHolder components.
void tst_ImageReferential::initTestCase()
{
    registerProjectTestClasses();
}

void tst_ImageReferential::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_project = std::make_unique<WebProject>();
    m_project->projectContext().setProjectPath(m_dir->path() + "/");
}

// The folder is left in place until init() replaces it, so it outlives the project that uses it.
void tst_ImageReferential::cleanup()
{
    m_project.reset();
}

// Saves a page through a temporary object and answers the one the project gives for that name.
// Tests thus change and save the project's own page. The result is null when saving fails, which
// callers check with QVERIFY.
WebPageData *tst_ImageReferential::newPage(const QString &name, const QString &background)
{
    auto *page = new WebPageData(m_project.get(), name);
    // An empty background leaves the page without any image reference.
    if (!background.isEmpty())
        page->pageProperties().setImage(background);
    if (!page->save())
        return nullptr;
    delete page;
    return m_project->page(name);
}

// Adds a reference with a key and an id but no publication name. The name is given when the page
// is saved, so it can be read from the returned holder after save().
TestImageHolder *tst_ImageReferential::addHolder(WebPageData *page, const QString &key)
{
    auto *holder = new TestImageHolder;
    holder->image.setRef(key);
    holder->image.updateSyncModification();
    page->components().append(holder);
    return holder;
}

void tst_ImageReferential::sharedBackground()
{
    WebPageData *first = newPage("1.wpml", "beach.jpg");
    WebPageData *second = newPage("2.wpml", "beach.jpg");
    QVERIFY(first && second);
    ImageResourceReference *a = first->pageProperties().image();
    ImageResourceReference *b = second->pageProperties().image();
    // The first variant of a picture is published under its own key.
    QCOMPARE(a->syncPublication(), QStringLiteral("beach.jpg"));
    QCOMPARE(b->syncPublication(), a->syncPublication());
    QCOMPARE(b->syncModification(), a->syncModification());
    ImageReferential &referential = m_project->imageReferential();
    QStringList pages;
    // The loop looks for the variant by name, because another entry for the same key may still
    // stand under the empty name. Both pages must be listed in this one entry.
    for (const ImageReferentialEntry &variant : referential.variants("beach.jpg")) {
        if (variant.syncPublication() == QStringLiteral("beach.jpg"))
            pages = variant.pages();
    }
    QCOMPARE(pages, QStringList({"1.wpml", "2.wpml"}));
    QCOMPARE(referential.imageKeys("2.wpml"), QStringList({"beach.jpg"}));

    // Written with the pages, the names and ids come back at the next reading.
    WebProject reopened;
    reopened.projectContext().setProjectPath(m_project->projectContext().projectPath());
    QCOMPARE(reopened.page("2.wpml")->pageProperties().image()->syncPublication(),
             QStringLiteral("beach.jpg"));
}

// The rows give the image key, the preferred publication format and the name the first variant
// must receive.
void tst_ImageReferential::variantsAndNames_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "logo.png"
                           << ""
                           << "logo.png";
    // The extension follows the format and not the key: JPEG turns photo.jpeg into photo.jpg.
    QTest::newRow("format gives the extension") << "photo.jpeg"
                                                << "JPEG"
                                                << "photo.jpg";
    // This format keeps neither gif nor its extension; anim.gif is published as anim.png.
    QTest::newRow("JPG_PNG with gif") << "anim.gif"
                                      << "JPG_PNG"
                                      << "anim.png";
    QTest::newRow("PNG") << "shot.bmp"
                         << "PNG"
                         << "shot.png";
    // Folders in the key are dropped, with slashes or, in the next row, backslashes, so a
    // publication name holds no path.
    QTest::newRow("parent folder") << "../logo.png"
                                   << ""
                                   << "logo.png";
    QTest::newRow("backslash folder") << "..\\..\\etc\\logo.png"
                                      << ""
                                      << "logo.png";
    // A key without a dot leaves no base name, and the counter alone becomes the name.
    QTest::newRow("no dot") << "README"
                            << "PNG"
                            << "0";
}

void tst_ImageReferential::variantsAndNames()
{
    QFETCH(QString, key);
    QFETCH(QString, format);
    WebPageData *page = newPage("p.wpml", QString());
    TestImageHolder *holder = addHolder(page, key);
    holder->image.setPreferedPubFormat(format);
    QVERIFY(page->save());
    // QTEST compares with the column "name" of the current row.
    QTEST(holder->image.syncPublication(), "name");
    QVERIFY(!holder->image.syncPublication().contains('/'));

    // The same image cropped otherwise is a second variant, named with a counter.
    TestImageHolder *cropped = addHolder(page, key);
    cropped->image.setPreferedPubFormat(format);
    ImageTransformation crop;
    // The crop makes the transformation differ from the first holder's, and with it the variant,
    // although key and format are equal.
    crop.setCrop(QRectF(0.1, 0.1, 0.5, 0.5));
    cropped->image.setTransformation(crop);
    QVERIFY(page->save());
    QVERIFY(cropped->image.syncPublication() != holder->image.syncPublication());
    const QString name = holder->image.syncPublication();
    // The counter goes in before the last dot: logo.png becomes logo0.png. Names without a dot are
    // left to the inequality check above.
    if (name.contains('.'))
        QCOMPARE(cropped->image.syncPublication(),
                 name.left(name.lastIndexOf('.')) + "0" + name.mid(name.lastIndexOf('.')));
    // A reference still without name is first recorded under the empty name, then named.
    QStringList names;
    for (const ImageReferentialEntry &variant : m_project->imageReferential().variants(key))
        names << variant.syncPublication();
    names.removeAll(QString());
    QCOMPARE(names.size(), 2);
}

// The two references carry a name already, as those read from a saved page do. They share key,
// name and transformation but not the id, so they fall on one variant whose id is set by whichever
// is registered first.
void tst_ImageReferential::namedReferencesKept()
{
    WebPageData *page = newPage("p.wpml", QString());
    TestImageHolder *holder = addHolder(page, "logo.png");
    holder->image.setSyncPublication("old-name.png");
    holder->image.setSyncModification("stored-id");
    TestImageHolder *same = addHolder(page, "logo.png");
    same->image.setSyncPublication("old-name.png");
    same->image.setSyncModification("other-id");
    QVERIFY(page->save());
    // Names kept; the second takes the id of the variant the first registered.
    QCOMPARE(holder->image.syncPublication(), QStringLiteral("old-name.png"));
    QCOMPARE(same->image.syncPublication(), QStringLiteral("old-name.png"));
    QCOMPARE(same->image.syncModification(), QStringLiteral("stored-id"));
}

void tst_ImageReferential::removals()
{
    WebPageData *first = newPage("1.wpml", "beach.jpg");
    WebPageData *second = newPage("2.wpml", "beach.jpg");
    QVERIFY(first && second);
    ImageReferential &referential = m_project->imageReferential();
    // The result tells whether the page was still recorded: 1 the first time, 0 once it is gone.
    // The entry itself stays as long as 2.wpml uses it and goes with that last page.
    QCOMPARE(referential.removePage("1.wpml"), 1);
    QCOMPARE(referential.removePage("1.wpml"), 0);
    QVERIFY(!referential.variants("beach.jpg").isEmpty());
    QCOMPARE(referential.removePage("2.wpml"), 1);
    QVERIFY(referential.variants("beach.jpg").isEmpty());
    QVERIFY(referential.isEmpty());

    // Saving again registers the references anew, although the pages themselves were not changed.
    QVERIFY(first->save());
    QVERIFY(second->save());
    QSet<QString> pages;
    // Removes the key with its variants and reports the pages that used it in the set. The lookup
    // by page must be emptied too, not just the one by key.
    referential.removeImageKey("beach.jpg", &pages);
    QCOMPARE(pages, QSet<QString>({"1.wpml", "2.wpml"}));
    QVERIFY(referential.variants("beach.jpg").isEmpty());
    QVERIFY(referential.imageKeys("1.wpml").isEmpty());
}

void tst_ImageReferential::rebuild()
{
    QVERIFY(newPage("1.wpml", "beach.jpg"));
    QVERIFY(newPage("2.wpml", "sea.jpg"));
    ImageReferential &referential = m_project->imageReferential();
    // With false the referential is emptied and left so; with true it is filled again from the
    // pages of the project.
    referential.rebuild(m_project.get(), false);
    QVERIFY(referential.isEmpty());
    referential.rebuild(m_project.get(), true);
    QCOMPARE(referential.imageKeys("1.wpml"), QStringList({"beach.jpg"}));
    QCOMPARE(referential.variants("sea.jpg").first().syncPublication(), QStringLiteral("sea.jpg"));
}

// A reference without an id is registered differently from one that has it, so the limit on
// entries is checked for both.
void tst_ImageReferential::manyPagesShareFewEntries_data()
{
    QTest::addColumn<bool>("withId");
    QTest::newRow("new pictures, no id yet") << false;
    QTest::newRow("pictures with their id") << true;
}

// Each page shows the same picture; an entry for each page made every later save look through
// all of them.
void tst_ImageReferential::manyPagesShareFewEntries()
{
    QFETCH(bool, withId);
    constexpr int pageCount = 40;
    for (int i = 0; i < pageCount; ++i) {
        WebPageData *page = newPage(QStringLiteral("%1.wpml").arg(i), QString());
        QVERIFY(page);
        TestImageHolder *holder = addHolder(page, "beach.jpg");
        // addHolder() has already set an id; clearing it gives the state of a picture just
        // inserted.
        if (!withId)
            holder->image.setSyncModification(QString());
        QVERIFY(page->save());
        QVERIFY(!holder->image.syncPublication().isEmpty());
    }
    const QList<ImageReferentialEntry> variants
        = m_project->imageReferential().variants("beach.jpg");
    // The limit does not depend on the number of pages. One entry for each page would give 40
    // here.
    QVERIFY2(variants.size() <= 3, qPrintable(QString::number(variants.size())));
    QStringList pages;
    for (const ImageReferentialEntry &variant : variants) {
        // Skips an entry left under the empty name. The named one must list all 40 pages.
        if (!variant.syncPublication().isEmpty())
            pages = variant.pages();
    }
    QCOMPARE(pages.size(), pageCount);
    // Taking the pages off one by one must leave no entry behind.
    for (int i = 0; i < pageCount; ++i)
        QCOMPARE(m_project->imageReferential().removePage(QStringLiteral("%1.wpml").arg(i)), 1);
    QVERIFY(m_project->imageReferential().isEmpty());
}

namespace {

// What a referential holds for the keys and pages named, in a form QCOMPARE shows.
QStringList contentOf(const ImageReferential &referential, const QStringList &keys,
                      const QStringList &pages)
{
    QStringList lines;
    for (const QString &key : keys) {
        for (const ImageReferentialEntry &variant : referential.variants(key)) {
            lines << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(key, variant.syncPublication(), variant.syncModification(),
                              variant.transformation().discriminant(),
                              variant.pages().join(QLatin1Char(',')));
        }
    }
    for (const QString &page : pages)
        lines << page + QLatin1String(": ") + referential.imageKeys(page).join(QLatin1Char(','));
    return lines;
}

} // namespace

// The referential a site builds from its pages, read on several threads in batches, is the one
// that giving them one by one in name order makes, with pages in memory (changed since their
// files were written) taken as they are there. Pages of several batches, sharing pictures with
// and without the same transformation.
void tst_ImageReferential::builtFromFilesAsOneByOne()
{
    const QStringList keys{"beach.jpg", "sea.png", "logo.gif", "sun.jpg"};
    // Grows with the machine so that several threads have work: with 8 threads, 8 * 16 * 2 + 7 =
    // 263 pages. The 7 keeps the count from being a multiple of 16.
    const int pageCount = QThread::idealThreadCount() * 16 * 2 + 7;
    // The fixed seed makes the same pages on every run with the same page count, so a failure can
    // be repeated.
    QRandomGenerator random(152);
    QStringList names;
    for (int i = 0; i < pageCount; ++i) {
        // Padding to four digits makes name order equal to number order: p0009 comes before p0010.
        const QString name = QStringLiteral("p%1.wpml").arg(i, 4, 10, QLatin1Char('0'));
        WebPageData *page = newPage(name, QString());
        QVERIFY(page);
        // From 0 to 3 holders, so some pages have no picture and others may show the same one
        // twice.
        const int holders = int(random.bounded(4));
        for (int h = 0; h < holders; ++h) {
            TestImageHolder *holder = addHolder(page, keys.at(int(random.bounded(keys.size()))));
            ImageTransformation transformation;
            // Three possible values over four keys, so that pages share some variants and differ
            // in others.
            transformation.setDiscriminant(QString::number(random.bounded(3)));
            holder->image.setTransformation(transformation);
        }
        QVERIFY(page->save());
        names << name;
    }
    // A new project on the same folder, so that the pages written above have to be read from their
    // files again.
    WebProject reopened;
    reopened.projectContext().setProjectPath(m_project->projectContext().projectPath());
    reopened.loadVirtualDirs(false);
    // A few pages are held in memory and changed there, as the editor holds the page it shows.
    for (int i = 0; i < pageCount; i += 37) {
        WebPageData *page = reopened.page(names.at(i));
        QVERIFY(page);
        auto *holder = new TestImageHolder;
        holder->image.setRef(keys.at(i % keys.size()));
        holder->image.setSyncPublication(QStringLiteral("in-memory-%1.jpg").arg(i));
        holder->image.setSyncModification(QStringLiteral("id-%1").arg(i));
        page->components().append(holder);
    }
    // The reference result, filled by one thread in the order of pageFileNames().
    ImageReferential expected;
    for (const QString &name : reopened.pageFileNames(WebProject::AllPageKinds)) {
        if (WebPageData *cached = reopened.cachedPage(name)) {
            expected.refreshPage(cached);
            continue;
        }
        // Read with false and freed here, so the page does not stay in the project. Were it kept,
        // the referential built below would find every page in memory and its reading from files
        // would go untested.
        const std::unique_ptr<WebPageData> read(reopened.page(name, false));
        QVERIFY(read);
        expected.refreshPage(read.get());
    }
    // Two empty referentials would compare equal and prove nothing.
    QVERIFY(!expected.isEmpty());
    // The project's referential is first asked for here, after the changes in memory, so it has to
    // take them in.
    QCOMPARE(contentOf(reopened.imageReferential(), keys, names), contentOf(expected, keys, names));
}

VELLORIA_TEST_GUILESS_MAIN(tst_ImageReferential)
#include "tst_ImageReferential.moc"
