/*
 * Checks how site data that goes with published files is stored as XML and read back, and when its
 * modification id changes. Two small subclasses stand in for a published script and a definition
 * file; the font usage list and the page search index are filled from their own builders. The
 * tests share no state: each makes its objects, feeds them literal XML or setters, and compares
 * the getters or the XML written back. Ids come from the clock, so a test that expects a new id
 * first waits for the next millisecond.
 */
#include "TestMain.h"
#include "TestWaits.h"
#include "project/DefinitionFileResource.h"
#include "project/PageSearchIndex.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SearchIndexBuilder.h"
#include "project/SynchronizedContainer.h"
#include "project/WebFontGlyphIndex.h"
#include "project/WebFontUsageList.h"

#include <QTest>

namespace {

class TestScriptContainer : public SynchronizedContainer
{
public:
    // The file name set here is what gives this container a modification id to store. The usage
    // list in containerWithoutStamp() has no such name and writes no stamp.
    TestScriptContainer() { setFileName(QStringLiteral("vqScript.js")); }
    // updateVersion() brings a container up to this number, so the expected 3 in the tests comes
    // from here.
    int currentVersion() const override { return 3; }
    bool buildFile(GlobalHTMLGenerationContext *, const QString &) override { return true; }
};

class TestDefinitionFile : public DefinitionFileResource
{
public:
    TestDefinitionFile()
    {
        // The rows of definitionFileVersion_data() are measured against this 18: a stored 17 is
        // outdated, a stored 18 is current.
        setVersion(18);
        setDefinitionFileName(QStringLiteral("photo-album-definition.js"));
    }
};

} // namespace

class tst_SiteFileContainers : public QObject
{
    Q_OBJECT

private slots:
    void containerWithoutStamp();
    void containerStampRead();
    void updateVersion();
    void definitionFileVersion_data();
    void definitionFileVersion();
    void definitionFileFolder_data();
    void definitionFileFolder();
    void definitionFileReset();
    void fontUsageList();
    void pageSearchIndex();
};

void tst_SiteFileContainers::containerWithoutStamp()
{
    TestScriptContainer container;
    QVERIFY(container.modificationId().isEmpty());
    // The XML has no synchro element. Reading it still leaves the container with an id, while a
    // container that was just constructed has an empty one.
    QVERIFY(
        container.fromXmlString("<c><version val=\"3\"/><content_valid val=\"false\"/></c>", "c"));
    QVERIFY(!container.modificationId().isEmpty());
    QVERIFY(!container.isContentValid());
    QCOMPARE(container.fileName(), QStringLiteral("vqScript.js"));

    // A container without published name writes no stamp at all.
    const WebFontUsageList list;
    const QString xml = list.toXmlString("fonts_glyphs", false);
    QVERIFY(xml.contains("<version val=\"0\"/>"));
    QVERIFY(xml.contains("<content_valid val=\"true\"/>"));
    QVERIFY(!xml.contains("synchro"));
}

void tst_SiteFileContainers::containerStampRead()
{
    TestScriptContainer container;
    container.setModified();
    const QString written = container.toXmlString("c", false);
    QVERIFY(written.contains("<synchro>"));
    // A second object is needed here: reading into the first would find its own id already in
    // place and prove nothing about the XML.
    TestScriptContainer reread;
    QVERIFY(reread.fromXmlString(written, "c"));
    QCOMPARE(reread.modificationId(), container.modificationId());
}

void tst_SiteFileContainers::updateVersion()
{
    TestScriptContainer container;
    container.setModified();
    const QString before = container.modificationId();
    QVERIFY(TestWaits::nextMillisecond()); // ids carry the time in milliseconds
    // The first call moves the version to 3, gives a new id and returns true. The second finds the
    // version current and returns false, so callers can use the result to tell whether anything
    // changed.
    QVERIFY(container.updateVersion());
    QCOMPARE(container.version(), 3);
    QVERIFY(container.modificationId() != before);
    QVERIFY(!container.updateVersion());
}

void tst_SiteFileContainers::definitionFileVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("keyKept");
    QTest::newRow("older version") << "<version val=\"17\"/>" << false;
    QTest::newRow("current version") << "<version val=\"18\"/>" << true;
    // An absent version element counts like an outdated one: the stored reference is dropped.
    QTest::newRow("no version") << "" << false;
}

void tst_SiteFileContainers::definitionFileVersion()
{
    QFETCH(QString, version);
    QFETCH(bool, keyKept);
    TestDefinitionFile file;
    // The version element, or nothing at all, is spliced in after the reference. The key must
    // therefore be judged by the version although the reference comes earlier in the XML.
    QVERIFY(file.fromXmlString(
        "<d><definition_file><type val=\"3\"/><ref val=\"photo-album-definition.js\"/>"
        "<sync_mod val=\"id1\"/></definition_file>"
            + version + "<folder val=\"js/\"/></d>",
        "d"));
    QCOMPARE(file.reference().key().isEmpty(), !keyKept);
    // The object reports 18 even after reading 17, and writes 18 back. What still tells that the
    // file is outdated is the emptied key, not the version.
    QCOMPARE(file.version(), 18);
    QVERIFY(file.toXmlString("d", false).contains("<version val=\"18\"/>"));

    // An emptied reference is pointed at the file again, with a new id, by the next operation.
    ResourceReferenceOperation op(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    file.applyResourceOperation(&op);
    QCOMPARE(file.reference().key(), QStringLiteral("photo-album-definition.js"));
    // With a current version the operation leaves id1 alone; with an outdated one the reference is
    // rebuilt and id1 is gone. The publication path is then the stored folder plus the name: js/
    // and photo-album-definition.js.
    QCOMPARE(file.reference().syncModification() == QStringLiteral("id1"), keyKept);
    if (!keyKept)
        QCOMPARE(file.reference().syncPublication(),
                 QStringLiteral("js/photo-album-definition.js"));
}

void tst_SiteFileContainers::definitionFileFolder_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("folder");
    QTest::newRow("relative") << "scripts/gallery/"
                              << "scripts/gallery/";
    QTest::newRow("root") << ""
                          << "";
    // A folder that stays inside the site is kept as written, so the leading dot is not normalised
    // away.
    QTest::newRow("dot") << "./"
                         << "./";
    QTest::newRow("parent") << "../"
                            << "";
    // The path ends in a plain folder but leaves the site on the way: js goes one level down, the
    // first parent step returns to the root, the second climbs above it. The whole value is
    // dropped, not just the offending part.
    QTest::newRow("inner parent") << "js/../../x/"
                                  << "";
    QTest::newRow("absolute") << "/etc/"
                              << "";
    // Backslashes count as separators too, otherwise this would pass as one odd folder name.
    QTest::newRow("backslash parent") << "js\\..\\..\\"
                                      << "";
    QTest::newRow("drive") << "C:/Windows/"
                           << "";
    // Two dots matter only as a whole path segment. A plain search for them would wrongly empty
    // this folder.
    QTest::newRow("dots in a name") << "a..b/"
                                    << "a..b/";
}

void tst_SiteFileContainers::definitionFileFolder()
{
    QFETCH(QString, stored);
    TestDefinitionFile file;
    QVERIFY(
        file.fromXmlString("<d><version val=\"18\"/><folder val=\"" + stored + "\"/></d>", "d"));
    // QTEST compares with the value that the current row holds in the named column, so no QFETCH
    // is needed for it.
    QTEST(file.folder(), "folder");
}

void tst_SiteFileContainers::definitionFileReset()
{
    TestDefinitionFile file;
    // Gives the reference its first id, which the reset below has to replace.
    file.updateReference();
    const QString first = file.reference().syncModification();
    QVERIFY(!first.isEmpty());
    QVERIFY(TestWaits::nextMillisecond());
    ResourceReferenceOperation op(ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION);
    file.applyResourceOperation(&op);
    QVERIFY(file.reference().syncModification() != first);
    // No folder was set, so the publication path is the bare file name.
    QCOMPARE(file.reference().syncPublication(), QStringLiteral("photo-album-definition.js"));
}

void tst_SiteFileContainers::fontUsageList()
{
    WebFontGlyphIndex index;
    // Family names are folded to lower case, so both texts belong to one family. They still make
    // two usages, because the second is bold.
    index.addText("ba", false, false, "Open Sans", QString());
    index.addText("x", true, false, "open sans", QString());
    WebFontUsageList list(index);
    QCOMPARE(list.usages().size(), 2);
    QCOMPARE(list.families(), QStringList({"open sans"}));

    WebFontUsageList target;
    QVERIFY(target.fromXmlString("<f><version val=\"5\"/><content_valid val=\"false\"/></f>", "f"));
    // Assignment takes over the usages but keeps the target's own version 5 and its invalid
    // content flag. Copying those as well would make an outdated target look up to date.
    target = list;
    QCOMPARE(target.version(), 5);
    QVERIFY(!target.isContentValid());
    QCOMPARE(target.usages().size(), 2);

    WebFontUsageList reread;
    QVERIFY(reread.fromXmlString(list.toXmlString("f", false), "f"));
    // The glyphs are kept sorted, so the text ba comes back as ab.
    QCOMPARE(reread.usages().at(0).glyphs(), QStringLiteral("ab"));
    QVERIFY(reread.usages().at(1).isBold());
}

void tst_SiteFileContainers::pageSearchIndex()
{
    SearchIndexBuilder builder;
    builder.addText("en", "Garden", QString(), 1);
    builder.addText("en", "roses", QString(), 15);
    builder.addText(QString(), "plain words", QString(), 1);
    // A single letter yields no word record, yet its language still appears among the keys with an
    // empty word list.
    builder.addText("fr", "a", QString(), 1);
    const PageSearchIndex index(builder);
    QCOMPARE(index.keys(), QStringList({"", "en", "fr"}));
    QCOMPARE(index.words("en"), QStringList({"garden:1", "roses:15"}));
    // Text without a language can be asked for with an empty key or with the number sign.
    QCOMPARE(index.words(QString()), index.words("#"));
    QVERIFY(index.words("fr").isEmpty());

    const QString xml = index.toXmlString("search_index", false);
    QVERIFY(xml.contains("<words val=\"garden:1;roses:15\"/>"));
    QVERIFY(xml.contains("<lang val=\"en\"/>"));
    QVERIFY(xml.indexOf("<items>") < xml.indexOf("<search_eng"));

    // Two stored lists of one language: the second wins.
    PageSearchIndex reread;
    QVERIFY(
        reread.fromXmlString("<s><items><OBJECT><words val=\"a:1\"/><lang val=\"en\"/></OBJECT>"
                             "<OBJECT><words val=\"b:2\"/><lang val=\"en\"/></OBJECT>"
                             "<OBJECT><words val=\"c:3\"/><lang val=\"\"/></OBJECT></items></s>",
                             "s"));
    QCOMPARE(reread.words("en"), QStringList({"b:2"}));
    QCOMPARE(reread.words(QString()), QStringList({"c:3"}));

    // Stored records are kept as stored until looked at: empty ones are left out of the words,
    // and out of the list written back.
    PageSearchIndex stored;
    QVERIFY(stored.fromXmlString("<s><items><OBJECT><words val=\";a:1;;b&amp;c:2;\"/>"
                                 "<lang val=\"en\"/></OBJECT></items></s>",
                                 "s"));
    // The stored text is decoded before it is split at semicolons; otherwise the one that ends the
    // ampersand entity would cut b&c:2 in two. The leading, doubled and trailing semicolons give
    // three empty records, which are dropped, leaving two.
    QCOMPARE(stored.words("en"), QStringList({"a:1", "b&c:2"}));
    QVERIFY(stored.toXmlString("search_index", false).contains("<words val=\"a:1;b&amp;c:2\"/>"));
}

// The moc output is included after this because the Q_OBJECT class is declared in a source file,
// not in a header.
VELLORIA_TEST_GUILESS_MAIN(tst_SiteFileContainers)
#include "tst_SiteFileContainers.moc"
