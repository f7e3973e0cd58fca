/*
 * Runs ResourceReferenceOperation over a small holder of image references and one link, and checks
 * what each kind of operation collects, renames, removes or stamps anew. The holder is loaded
 * again from its fixture before each test, since many operations change it in place. A test
 * chooses the kind through the constructor or an init call, sends the operation through
 * ReferenceHolder::apply or straight to single links and addresses, then reads the results from
 * the operation and the changes from the references.
 */
#include "TestEnvironment.h"
#include "TestMain.h"
#include "TestWaits.h"
#include "project/FileResourceReference.h"
#include "project/HyperLink.h"
#include "project/ImageResourceReference.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SynchroModification.h"

#include <QTest>

// A holder as pages and components are: two references to the same image and a link to a file
// of the site, each handed to the operation.
class ReferenceHolder : public XmlMapping
{
public:
    ImageResourceReference first;
    ImageResourceReference second;
    HyperLink link;
    // Loaded with the others but not handed to the operation by apply, so no operation changes it;
    // it serves the check on unsafe published names.
    ImageResourceReference outside;

    // One mapping serves both directions, reading and writing, so a member left out here would
    // stay at its default after loading.
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        xmlMap(ctx, QStringLiteral("first"), first);
        xmlMap(ctx, QStringLiteral("second"), second);
        xmlMap(ctx, QStringLiteral("link"), link);
        xmlMap(ctx, QStringLiteral("outside"), outside);
    }

    // Hands over both images and then the link, all under one page name. The result is that of the
    // link alone; whether an image changed has to be read from the operation or the reference.
    bool apply(ResourceReferenceOperation *op)
    {
        const QString page = QStringLiteral("0.wpml");
        op->setCurrentPageName(page);
        op->processImageReference(&first, page);
        op->processImageReference(&second, page);
        return op->processLink(&link, page);
    }
};

class tst_ResourceReferenceOperation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void unsafePublishedNameDropped();
    void collectImages();
    void renameImages();
    void pagesReferencing();
    void resetIds();
    void removeFileLinks();
    void replaceNeedsSameKind();
    void removeReference();
    void linksAndUrls();
    void stopFlag();
    void typeNames();

private:
    ReferenceHolder m_holder;
};

void tst_ResourceReferenceOperation::init()
{
    // Starts from a fresh holder, so values set by the test before cannot survive where the
    // fixture has no element for them.
    m_holder = ReferenceHolder();
    QVERIFY(m_holder.loadFromFile(TestEnvironment::fixture(QStringLiteral("references/holder.xml")),
                                  QStringLiteral("holder")));
}

void tst_ResourceReferenceOperation::unsafePublishedNameDropped()
{
    QCOMPARE(m_holder.first.syncPublication(), QStringLiteral("a_1.png"));
    // Just the published name is discarded on reading; the key of the same reference is kept, so
    // the resource itself is still known.
    QVERIFY(m_holder.outside.syncPublication().isEmpty());
    QCOMPARE(m_holder.outside.key(), QStringLiteral("x.png"));
    // One name for each way out of the folder: an absolute path, a drive, a climb in the middle
    // and a climb written with a backslash.
    for (const QString &name : {QStringLiteral("/etc/x.png"), QStringLiteral("C:/x.png"),
                                QStringLiteral("img/../../x.png"), QStringLiteral("..\\x.png")}) {
        ImageResourceReference reference;
        QVERIFY(reference.fromXmlString(
            QStringLiteral("<r><ref val=\"x.png\"/><sync_pub val=\"%1\"/></r>").arg(name),
            QStringLiteral("r")));
        QVERIFY2(reference.syncPublication().isEmpty(), qPrintable(name));
    }
    ImageResourceReference nested;
    // A subfolder and two dots inside a longer name are harmless, so this name must be kept.
    nested.fromXmlString(QStringLiteral("<r><sync_pub val=\"img/a..b.png\"/></r>"),
                         QStringLiteral("r"));
    QCOMPARE(nested.syncPublication(), QStringLiteral("img/a..b.png"));
}

void tst_ResourceReferenceOperation::collectImages()
{
    ResourceReferenceOperation op(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    // Nothing is changed by collecting, so the link reports false and the operation stays
    // unmodified. Two references to a.png give one key.
    QVERIFY(!m_holder.apply(&op));
    QCOMPARE(op.imageKeys(), QStringList({"a.png"}));
    QVERIFY(!op.isModified());
}

void tst_ResourceReferenceOperation::renameImages()
{
    const QMap<QString, QString> renames{{QStringLiteral("a.png"), QStringLiteral("b.png")}};
    ResourceReferenceOperation op(&renames,
                                  ResourceReferenceOperation::REPLACE_NAMES_RESOURCE_IMAGES);
    m_holder.apply(&op);
    QCOMPARE(m_holder.first.ref(), QStringLiteral("b.png"));
    QCOMPARE(m_holder.second.ref(), QStringLiteral("b.png"));
    // Renaming leaves the reference marked as changed and does not commit it, unlike the reset of
    // ids further down.
    QVERIFY(m_holder.first.isModified());
}

void tst_ResourceReferenceOperation::pagesReferencing()
{
    ImageResourceReference target(QStringLiteral("a.png"));
    ResourceReferenceOperation op(ResourceReferenceOperation::RETRIEVE_PAGES_REFERENCING_RESOURCE);
    op.setTargetReference(&target);
    op.setUsageDetailsWanted(true);
    m_holder.apply(&op);
    // The page is listed once although two references on it match, while the usage details hold
    // one entry for each match.
    QCOMPARE(op.collectedNames(), QStringList({"0.wpml"}));
    QCOMPARE(op.usages().size(), 2);
    QVERIFY(op.usages().at(0).noComponent);

    HyperLink targetLink;
    targetLink.setType(HyperLink::InternalFileLink);
    // Blanks around the address do not matter when links are compared, so this still finds the
    // link to doc.pdf.
    targetLink.setUrl(QStringLiteral(" doc.pdf "));
    ResourceReferenceOperation byLink(
        ResourceReferenceOperation::RETRIEVE_PAGES_REFERENCING_RESOURCE);
    // The search can be given a link in place of a reference; the page name is collected in the
    // same way.
    byLink.setTargetLink(&targetLink);
    m_holder.apply(&byLink);
    QCOMPARE(byLink.collectedNames(), QStringList({"0.wpml"}));
}

void tst_ResourceReferenceOperation::resetIds()
{
    ResourceReferenceOperation op(ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION);
    m_holder.apply(&op);
    QVERIFY(op.isModified());
    QVERIFY(m_holder.first.syncModification() != QLatin1String("first-id"));
    QVERIFY(m_holder.second.syncModification() != QLatin1String("second-id"));
    // Ids made within one run must differ from each other too, not just from the old ones.
    QVERIFY(m_holder.first.syncModification() != m_holder.second.syncModification());
    // A reset renews the id but keeps the published name, whereas a real change to a reference,
    // such as a new size, clears it. No pending mark is left either.
    QCOMPARE(m_holder.first.syncPublication(), QStringLiteral("a_1.png"));
    QCOMPARE(m_holder.second.syncPublication(), QStringLiteral("a_2.png"));
    QVERIFY(!m_holder.first.isModified());

    SynchroModification stamp;
    stamp.setId(QStringLiteral("old"));
    op.processSynchroModification(&stamp);
    QVERIFY(stamp.id() != QLatin1String("old"));

    ResourceReferenceOperation images(ResourceReferenceOperation::RESET_ALL_IMAGES_ID_MODIFICATION);
    const QString before = m_holder.first.syncModification();
    // The id held in before was made a moment ago, so the clock has to move on before the next one
    // is compared with it.
    QVERIFY(TestWaits::nextMillisecond());
    m_holder.apply(&images);
    QVERIFY(m_holder.first.syncModification() != before);
    QCOMPARE(m_holder.first.syncPublication(), QStringLiteral("a_1.png"));
}

void tst_ResourceReferenceOperation::removeFileLinks()
{
    ResourceReferenceOperation op(ResourceReferenceOperation::REMOVE_REF_LINK_INTERNAL_FILES);
    // True means that the link was changed: it is back to the state of a newly made one.
    QVERIFY(m_holder.apply(&op));
    QVERIFY(op.isModified());
    QVERIFY(m_holder.link == HyperLink());

    HyperLink pageLink;
    pageLink.setType(HyperLink::InternalPageLink);
    pageLink.setUrl(QStringLiteral("1.wpml"));
    ResourceReferenceOperation onPage(ResourceReferenceOperation::REMOVE_REF_LINK_INTERNAL_FILES);
    // Links to pages are outside this kind of operation, so the call returns false and the address
    // stays.
    QVERIFY(!onPage.processLink(&pageLink, QStringLiteral("0.wpml")));
    QCOMPARE(pageLink.getUrl(), QStringLiteral("1.wpml"));
}

void tst_ResourceReferenceOperation::replaceNeedsSameKind()
{
    // Both sides name a.png, but a file target does not match an image reference. The kind is
    // compared as well as the key, so nothing is replaced until the target is an image too.
    FileResourceReference fileTarget(QStringLiteral("a.png"));
    FileResourceReference replacement(QStringLiteral("c.png"));
    ResourceReferenceOperation op;
    op.initReplaceResourceReference(&fileTarget, &replacement);
    m_holder.apply(&op);
    QCOMPARE(m_holder.first.ref(), QStringLiteral("a.png"));
    QVERIFY(!op.isModified());

    ImageResourceReference imageTarget(QStringLiteral("a.png"));
    ImageResourceReference imageReplacement(QStringLiteral("c.png"));
    ResourceReferenceOperation images;
    images.initReplaceResourceReference(&imageTarget, &imageReplacement);
    m_holder.apply(&images);
    QCOMPARE(m_holder.first.ref(), QStringLiteral("c.png"));
    QCOMPARE(m_holder.second.ref(), QStringLiteral("c.png"));
    QVERIFY(images.isModified());
}

void tst_ResourceReferenceOperation::removeReference()
{
    // A file target also matches a link to that file, which is reset to no link, while the images
    // on the same page are left alone.
    FileResourceReference target(QStringLiteral("doc.pdf"));
    ResourceReferenceOperation op;
    op.initRemoveResourceReference(&target);
    m_holder.apply(&op);
    QVERIFY(op.isModified());
    QCOMPARE(m_holder.link.type(), int(HyperLink::NoLink));
    QCOMPARE(m_holder.first.ref(), QStringLiteral("a.png"));

    ImageResourceReference image(QStringLiteral("a.png"));
    ResourceReferenceOperation images;
    images.initRemoveResourceReference(&image);
    m_holder.apply(&images);
    // Removing an image empties its key and clears its published name along with it.
    QVERIFY(m_holder.first.ref().isEmpty());
    QVERIFY(m_holder.first.syncPublication().isEmpty());
}

void tst_ResourceReferenceOperation::linksAndUrls()
{
    HyperLink toB;
    toB.setType(HyperLink::InternalPageLink);
    toB.setUrl(QStringLiteral("b.wpml"));
    // Copied to take over the link type; only the address differs.
    HyperLink toA = toB;
    toA.setUrl(QStringLiteral("a.wpml"));

    ResourceReferenceOperation pages;
    pages.initRetrieveAllInternalPages();
    // Passing b, a and b again shows that the collected names come out sorted and without repeats.
    for (HyperLink *link : {&toB, &toA, &toB})
        pages.processLink(link, QStringLiteral("0.wpml"));
    FileResourceReference own;
    // The reference is empty, so c.wpml can only come from the page name given as the second
    // argument.
    pages.processPageReference(&own, QStringLiteral("c.wpml"));
    QCOMPARE(pages.collectedNames(), QStringList({"a.wpml", "b.wpml", "c.wpml"}));
    QVERIFY(!pages.isModified());

    ResourceReferenceOperation remove;
    // Limited to one page: the link to b.wpml is refused with false and keeps its address, and
    // only the one to a.wpml is cleared.
    remove.initRemoveLinkInternalPages(QStringLiteral("a.wpml"));
    QVERIFY(!remove.processLink(&toB, QStringLiteral("0.wpml")));
    QCOMPARE(toB.getUrl(), QStringLiteral("b.wpml"));
    QVERIFY(remove.processLink(&toA, QStringLiteral("0.wpml")));
    QVERIFY(toA.getUrl().isEmpty());
    // The link to b.wpml survived the step above, so this copy is still a page link, and the
    // operation without a page name removes it.
    HyperLink toC = toB;
    ResourceReferenceOperation removeAll(ResourceReferenceOperation::REMOVE_ALL_INTERNAL_LINKS);
    QVERIFY(removeAll.processLink(&toC, QStringLiteral("0.wpml")));
    QVERIFY(!toC.isDefined());
    QVERIFY(remove.isModified());

    QString url = QStringLiteral("a.wpml");
    QString other = QStringLiteral("b.wpml");
    ResourceReferenceOperation urls;
    urls.initRemoveLinkInternalPages(QStringLiteral("a.wpml"));
    urls.processUrl(&url, QString());
    urls.processUrl(&other, QString());
    QVERIFY(url.isEmpty());
    QCOMPARE(other, QStringLiteral("b.wpml"));
    // An address is emptied in place, but that does not set the modified mark as clearing a link
    // does. Callers have to compare the string itself.
    QVERIFY(!urls.isModified());
}

void tst_ResourceReferenceOperation::stopFlag()
{
    ResourceReferenceOperation op(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    // Stopped before the walk begins: apply still makes its calls, but they collect nothing.
    op.stop();
    m_holder.apply(&op);
    QVERIFY(op.imageKeys().isEmpty());
    QVERIFY(op.isStopped());
}

void tst_ResourceReferenceOperation::typeNames()
{
    QCOMPARE(ResourceReferenceOperation::typeName(3),
             QStringLiteral("3: ResourceReferenceOperation::REFRESH_REF_IMAGE_IN_REFERENTIAL"));
    QCOMPARE(ResourceReferenceOperation::typeName(19),
             QStringLiteral("19: ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE"));
    QCOMPARE(ResourceReferenceOperation::typeName(20),
             QStringLiteral("20: ResourceReferenceOperation::RETRIEVE_UNNAMED_IMAGE_REF"));
    // The last named value is 20; numbers above it give a fixed word instead of failing.
    QCOMPARE(ResourceReferenceOperation::typeName(21), QStringLiteral("Unknown"));
    QCOMPARE(ResourceReferenceOperation::typeName(25), QStringLiteral("Unknown"));

    ResourceReferenceOperation glyphs;
    // Each init call prepares only the helper its own kind needs, so the search builder stays
    // unset here and exists only after the other call.
    glyphs.initIndexationFontGlyph();
    QVERIFY(glyphs.fontGlyphIndex());
    QVERIFY(!glyphs.searchIndexBuilder());
    ResourceReferenceOperation search;
    search.initIndexationSearchEngine();
    QVERIFY(search.searchIndexBuilder());
}

VELLORIA_TEST_MAIN(tst_ResourceReferenceOperation)
#include "tst_ResourceReferenceOperation.moc"
