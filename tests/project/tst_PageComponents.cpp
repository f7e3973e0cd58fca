/*
 * Exercises the components of a web page as the page is loaded, saved, shown per language, walked
 * by resource operations and pasted into. Each test starts from init(), which gives it a new
 * temporary site and a WebProject pointing into it without opening it. Pages are then built in
 * memory or read from a fixture. A page that has to be found through the project by name, such as
 * a master, a footer or the target of a paste, is written to the site with savePage() first. Pages
 * keep the project pointer they were built with, so they live on the stack of one test and are
 * gone before cleanup() deletes the project.
 */
#include "ComponentTestClasses.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "project/MultilanguageSettings.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "project/WysiwygClipboardItem.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class tst_PageComponents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fixtureRoundTrip();
    void ownerPageAndIdentities();
    void visibility();
    void componentLanguage_data();
    void componentLanguage();
    void templateComponents();
    void hiddenLayerInResourcePass();
    void pasteIntoSameOrOtherSite();
    void pasteWithoutSite();
    void pasteHostileItem();

private:
    TestBoxData *addBox(WebPageData &page, int layer = -1);
    void savePage(WebPageData &page);

    // Declared before the project, so that even without cleanup() the project is destroyed first
    // and its folder after it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WebProject> m_project;
};

namespace {

// The plus sign matters: an empty id fails the match, so a component left without an id is caught
// as well as one with a wrong character.
const QRegularExpression pageUnidForm(QStringLiteral("^[0-9a-z]+$"));

// Gives null for a null object or one of another class. Tests that dereference the result at once
// rely on having put only test boxes on the page.
TestBoxData *box(XmlMapping *object)
{
    return dynamic_cast<TestBoxData *>(object);
}

// Adds the entry for the code when the box has none yet, which is how the tests store their first
// text. For that reason it can't be used to check that an entry exists. The static_cast holds
// because the class named in the call is the one cast to.
TestBoxLanguageData *item(TestBoxData *data, const QString &code)
{
    return static_cast<TestBoxLanguageData *>(
        data->getLanguageData(code, true, QStringLiteral("TestBoxLanguageData")));
}

} // namespace

void tst_PageComponents::initTestCase()
{
    registerComponentTestClasses();
}

void tst_PageComponents::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_project = std::make_unique<WebProject>();
    // The path must end with a slash: file names are appended straight to it, as
    // pasteHostileItem() does with projectPath().
    m_project->projectContext().setProjectPath(m_dir->filePath("site") + "/");
    // No site is opened here, so the folders are made by hand; savePage() needs the pages folder
    // to be there.
    QDir().mkpath(m_project->projectContext().webPagesPath());
    QDir().mkpath(m_project->projectContext().imagesPath());
}

void tst_PageComponents::cleanup()
{
    // The paste tests make m_project the current project. The global pointer is cleared while the
    // object still exists, so the next test doesn't find one to a deleted project.
    WebProject::setCurrentProject(nullptr);
    m_project.reset();
    m_dir.reset();
}

// The box goes into the page's component list and the tests don't delete it; the returned pointer
// is for setting it up and checking it. Layer -1 is also the value a box has after
// renewComponentIdentities().
TestBoxData *tst_PageComponents::addBox(WebPageData &page, int layer)
{
    auto *data = new TestBoxData;
    data->geometry().setLayer(layer);
    page.components().append(data);
    return data;
}

void tst_PageComponents::savePage(WebPageData &page)
{
    QString error;
    // A failure here marks the test as failed but returns only from this helper; the calling test
    // goes on with its next line.
    QVERIFY2(page.save(&error), qPrintable(error));
}

void tst_PageComponents::fixtureRoundTrip()
{
    const QString fixture = TestEnvironment::fixture("components/two_components.wpml");
    // The name given here, not the path passed to load(), is what the components later report as
    // their owner page.
    WebPageData page(m_project.get(), "two_components.wpml");
    QString error;
    QVERIFY2(page.load(fixture, &error), qPrintable(error));
    QCOMPARE(page.components().size(), 2);
    TestBoxData *first = box(page.components().at(0));
    TestBoxData *second = box(page.components().at(1));
    QVERIFY(first && second);
    QCOMPARE(first->unid(), QStringLiteral("k3x9q2m1ab"));
    QCOMPARE(first->geometry().rot(), 90);
    QCOMPARE(item(first, "fr")->caption, QStringLiteral("Bonjour & bienvenue"));
    QCOMPARE(second->hiddenLanguages(), QStringList({"de", "it"}));
    QCOMPARE(second->link.getUrl(), QStringLiteral("contact.wpml"));
    QCOMPARE(second->getOwnerPageName(), QStringLiteral("two_components.wpml"));

    const QString written = m_dir->filePath("written.wpml");
    QVERIFY2(page.saveToFile(written, QString(), &error), qPrintable(error));
    // The comparison is byte for byte, so a change in element order, indentation or escaping by
    // the writer fails here even if the page would still read the same.
    QCOMPARE(TestFiles::readFile(written), TestFiles::readFile(fixture));

    // A component stored without an id gets one.
    QString text = QString::fromUtf8(TestFiles::readFile(fixture));
    // The white space before the element goes with it, so no blank line stays in the text.
    text.remove(QRegularExpression(QStringLiteral("\\s*<unid val=\"k3x9q2m1ab\"/>")));
    WebPageData withoutId(m_project.get(), "x.wpml");
    const QString path = m_dir->filePath("without_id.wpml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();
    QVERIFY(withoutId.load(path, &error));
    const QString id = box(withoutId.components().at(0))->unid();
    QVERIFY2(pageUnidForm.match(id).hasMatch(), qPrintable(id));
    QCOMPARE(box(withoutId.components().at(1))->unid(), second->unid());
    // The same one at every reading of the file: the window and the site generator publish the
    // same page.
    WebPageData again(m_project.get(), "x.wpml");
    QVERIFY(again.load(path, &error));
    QCOMPARE(box(again.components().at(0))->unid(), id);
}

void tst_PageComponents::ownerPageAndIdentities()
{
    WebPageData page(m_project.get(), "news.wpml");
    TestBoxData *a = addBox(page, 2);
    TestBoxData *b = addBox(page, 3);
    // Being appended to a page isn't enough for a box to know its owner: the name is set by the
    // collectRequiredFiles() call that follows.
    QVERIFY(a->getOwnerPageName().isEmpty());
    page.collectRequiredFiles();
    QCOMPARE(a->getOwnerPageName(), QStringLiteral("news.wpml"));
    QCOMPARE(b->getOwnerPageName(), QStringLiteral("news.wpml"));

    QCOMPARE(page.componentByUnid(b->unid()), b);
    QVERIFY(!page.componentByUnid(QStringLiteral("none")));
    const QString oldA = a->unid();
    // New identities also take the boxes off their layers: 2 and 3 both become -1. The old id must
    // stop finding anything, or a lookup could reach a renewed component.
    page.renewComponentIdentities();
    QVERIFY(a->unid() != oldA);
    QVERIFY(!page.componentByUnid(oldA));
    QCOMPARE(a->geometry().layer(), -1);
    QCOMPARE(b->geometry().layer(), -1);

    // Two calls must give a count of 2 on each box: notifications are neither merged nor sent to
    // the first component only.
    page.notifyComponentsModified();
    page.notifyComponentsModified();
    QCOMPARE(a->refreshed, 2);
    QCOMPARE(b->refreshed, 2);
}

void tst_PageComponents::visibility()
{
    WebPageData page(m_project.get(), "index.wpml");
    TestBoxData *plain = addBox(page);
    TestBoxData *inFolder = addBox(page, 3);
    plain->setHiddenLanguages({"fr"});
    // Layer 3 isn't hidden itself, its parent folder 2 is. The box on layer 3 must still be
    // invisible, so the check has to follow idParent.
    LayerItemData folder;
    folder.id = 2;
    folder.folder = true;
    folder.hidden = true;
    LayerItemData layer;
    layer.id = 3;
    layer.idParent = 2;
    page.layerContainer().items.items = {folder, layer};

    // A page that is not multi-language shows a component whatever its hidden languages.
    QVERIFY(plain->isVisibleInLanguage(&page, "fr"));
    QVERIFY(WebPageData::isComponentVisible(plain, &page, nullptr, "fr"));
    QVERIFY(!WebPageData::isComponentVisible(inFolder, &page, nullptr, "en"));

    MultilanguageSettings languages;
    languages.setMultilanguage(true);
    languages.setLanguages({"fr", "en"});
    m_project->setMultilanguageSettings(languages);
    // Hidden languages count from here on, with languages switched on for both the site and the
    // page.
    page.multilanguageSupport().setEnabled(true);
    QVERIFY(!plain->isVisibleInLanguage(&page, "fr"));
    // Codes are compared with their case: "fr" is hidden, so "FR" is not.
    QVERIFY(plain->isVisibleInLanguage(&page, "FR"));
    QVERIFY(plain->isVisibleInLanguage(&page, "en"));
    // The empty code is the site's default language, here its main language.
    QVERIFY(!plain->isVisibleInLanguage(&page, QString()));
    QVERIFY(!WebPageData::isComponentVisible(plain, &page, nullptr, "fr"));
    QVERIFY(WebPageData::isComponentVisible(plain, &page, nullptr, "en"));
    // The list holds copies, so the folder is shown again through entry 0 of the page's list;
    // changing the local variable would have no effect.
    page.layerContainer().items.items[0].hidden = false;
    QVERIFY(WebPageData::isComponentVisible(inFolder, &page, nullptr, "en"));
}

void tst_PageComponents::componentLanguage_data()
{
    QTest::addColumn<bool>("siteLanguages");
    QTest::addColumn<bool>("pageLanguages");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("afterLoading");

    // The page file holds a box with texts under "fr" (the site's default language) and "en".
    QTest::newRow("single-language site") << false << false << "fr"
                                          << "" << QStringList{"", "en"};
    // The page's own switch decides: the site has languages, yet "en" gives the empty code, and
    // the "fr" texts move to the empty code on loading.
    QTest::newRow("page without languages on a multi-language site") << true << false << "en"
                                                                     << "" << QStringList{"", "en"};
    // With both switches on, the code passes through unchanged and the texts stay under the codes
    // they were saved with.
    QTest::newRow("multi-language page") << true << true << "en"
                                         << "en" << QStringList{"fr", "en"};
}

// What the editor writes on a page and what the generation reads there go under one code; the
// texts of pages saved under the site's main language on a page without languages are read
// under the empty code and written back so.
void tst_PageComponents::componentLanguage()
{
    QFETCH(bool, siteLanguages);
    QFETCH(bool, pageLanguages);
    QFETCH(QString, language);
    QFETCH(QString, code);
    QFETCH(QStringList, afterLoading);

    MultilanguageSettings languages;
    languages.setMultilanguage(siteLanguages);
    languages.setLanguages({"fr", "en"});
    m_project->setMultilanguageSettings(languages);
    // Set in every row, because the single-language row needs "fr" as its default language too.
    m_project->generalSettings().setDefaultMessageLanguage(QStringLiteral("fr"));
    QCOMPARE(m_project->defaultLanguage(), QStringLiteral("fr"));
    {
        // The block destroys this page before the file is read again, so the second page can only
        // know what was saved.
        WebPageData page(m_project.get(), "index.wpml");
        page.multilanguageSupport().setEnabled(pageLanguages);
        TestBoxData *data = addBox(page);
        item(data, "fr")->caption = QStringLiteral("Bonjour");
        item(data, "en")->caption = QStringLiteral("Hello");
        QCOMPARE(page.componentLanguage(language), code);
        savePage(page);
    }

    WebPageData page(m_project.get(), "index.wpml");
    QString error;
    QVERIFY2(page.load(QString(), &error), qPrintable(error));
    // value(0) gives null on an empty list where at(0) would assert, so a page read without its
    // box fails at the next check.
    TestBoxData *data = box(page.components().value(0));
    QVERIFY(data);
    QCOMPARE(data->getLanguages(), afterLoading);
    // Looked up without item(), which would add a missing entry and hide the loss of the text.
    const auto *shown = dynamic_cast<const TestBoxLanguageData *>(
        data->languageDataList().find(page.componentLanguage("fr"), false, QString()));
    QVERIFY(shown);
    QCOMPARE(shown->caption, QStringLiteral("Bonjour"));
    savePage(page);
    const QByteArray saved = TestFiles::readFile(page.filePath());
    // In the rows without page languages the text read under the empty code must be written back
    // there, so "fr" disappears from the file; only the multi-language page keeps it.
    QCOMPARE(saved.contains("<lang val=\"fr\"/>"), pageLanguages);
}

void tst_PageComponents::templateComponents()
{
    WebPageData base(m_project.get(), "base.wtml");
    addBox(base);
    base.pageProperties().setPageFooter("foot.wpml");
    savePage(base);
    WebPageData foot(m_project.get(), "foot.wpml");
    addBox(foot);
    savePage(foot);

    WebPageData page(m_project.get(), "index.wpml");
    TestBoxData *own = addBox(page);
    // Set beforehand on purpose: markTemplateComponents() has to clear the mark on the page's own
    // box, not merely leave it alone.
    own->setTemplateElement(true);
    page.pageProperties().setTemplateName("base.wtml");
    // The page's own footer is not used while it has a template: the template's is.
    page.pageProperties().setPageFooter("index.wpml");
    page.markTemplateComponents();
    QVERIFY(!own->isTemplateElement());
    // The marks are on the pages the project holds, read from the saved files, not on the local
    // base and foot objects.
    QVERIFY(box(m_project->page("base.wtml")->components().at(0))->isTemplateElement());
    QVERIFY(box(m_project->page("foot.wpml")->components().at(0))->isTemplateElement());

    WebPageData alone(m_project.get(), "alone.wpml");
    addBox(alone);
    alone.pageProperties().setPageFooter("alone.wpml");
    // The first half left this box marked; clearing it makes the last check depend on the call
    // made for the page without a template.
    box(m_project->page("foot.wpml")->components().at(0))->setTemplateElement(false);
    alone.markTemplateComponents();
    QVERIFY(!box(alone.components().at(0))->isTemplateElement());
    alone.pageProperties().setPageFooter("foot.wpml");
    alone.markTemplateComponents();
    QVERIFY(box(m_project->page("foot.wpml")->components().at(0))->isTemplateElement());
}

void tst_PageComponents::hiddenLayerInResourcePass()
{
    WebPageData page(m_project.get(), "index.wpml");
    TestBoxData *shown = addBox(page);
    TestBoxData *hidden = addBox(page, 7);
    LayerItemData layer;
    layer.id = 7;
    layer.hidden = true;
    page.layerContainer().items.items = {layer};
    for (TestBoxData *data : {shown, hidden}) {
        data->background().setImage("a.png");
        // Creates the language entry, whose received counter shows below whether an operation got
        // as far as the box's texts.
        item(data, QString());
    }

    // Renames reach every component; the search index describes only what is published.
    const QMap<QString, QString> renames{{"a.png", "b.png"}};
    // The operation is given the address of the map, so the map has to outlive it.
    ResourceReferenceOperation rename(&renames,
                                      ResourceReferenceOperation::REPLACE_NAMES_RESOURCE_IMAGES);
    page.applyResourceOperation(&rename);
    QCOMPARE(shown->background().bgImage()->ref(), QStringLiteral("b.png"));
    QCOMPARE(hidden->background().bgImage()->ref(), QStringLiteral("b.png"));
    QCOMPARE(item(shown, QString())->received, 1);
    QCOMPARE(item(hidden, QString())->received, 1);

    ResourceReferenceOperation index;
    index.initIndexationSearchEngine();
    page.applyResourceOperation(&index);
    // After the rename both counters stand at 1. Indexing raises the visible box to 2 and leaves
    // the one on hidden layer 7 at 1.
    QCOMPARE(item(shown, QString())->received, 2);
    QCOMPARE(item(hidden, QString())->received, 1);
}

void tst_PageComponents::pasteIntoSameOrOtherSite()
{
    // adoptAfterPaste() isn't handed a project, so it depends on the current one;
    // pasteWithoutSite() covers the case where there is none.
    WebProject::setCurrentProject(m_project.get());
    WebPageData news(m_project.get(), "news.wpml");
    savePage(news);
    // Only the texts of these paths matter, no such folders exist: equal project paths mean the
    // same site, different ones another site.
    const WysiwygClipboardItem here("/sites/a/web_project.xml", "/sites/a/resources/", "news.wpml");
    const WysiwygClipboardItem elsewhere("/sites/b/web_project.xml", "/sites/b/resources/",
                                         "index.wpml");

    for (const bool sameSite : {true, false}) {
        TestBoxData data;
        data.geometry().setLayer(5);
        data.link.setLinkType(HyperLink::InternalPageLink);
        data.link.setUrl("contact.wpml");
        data.background().setImage("a.png");
        data.background().bgImage()->setSyncPublication("a.png");
        // A marker value that must be gone after the paste, while the publication name stays
        // "a.png".
        data.background().bgImage()->setSyncModification("published");
        const QString id = data.unid();
        QVERIFY(data.adoptAfterPaste(sameSite ? here : elsewhere, here));
        QVERIFY(data.unid() != id);
        QCOMPARE(data.geometry().layer(), 5);
        QCOMPARE(data.getOwnerPageName(), QStringLiteral("news.wpml"));
        // A link to a page means something only within its own site, so it is emptied when the box
        // comes from elsewhere.
        QCOMPARE(data.link.getUrl(), sameSite ? QStringLiteral("contact.wpml") : QString());
        // Every reference is published again under its name.
        QVERIFY(data.background().bgImage()->syncModification() != "published");
        QCOMPARE(data.background().bgImage()->syncPublication(), QStringLiteral("a.png"));
    }
}

void tst_PageComponents::pasteWithoutSite()
{
    WebProject::setCurrentProject(nullptr);
    TestBoxData data;
    data.link.setLinkType(HyperLink::InternalPageLink);
    data.link.setUrl("contact.wpml");
    const QString id = data.unid();
    const WysiwygClipboardItem source("a", "b", "c.wpml");
    // The call reports false but has already given the box a new id, so a copy never shares the id
    // of its source; the link and the owner page stay as they were.
    QVERIFY(!data.adoptAfterPaste(source, WysiwygClipboardItem()));
    QVERIFY(data.unid() != id);
    QCOMPARE(data.link.getUrl(), QStringLiteral("contact.wpml"));
    QVERIFY(data.getOwnerPageName().isEmpty());
}

// A clipboard written by another program names a page and an image outside the site.
void tst_PageComponents::pasteHostileItem()
{
    WebProject::setCurrentProject(m_project.get());
    const QString pages = m_project->projectContext().webPagesPath();
    const QString images = m_project->projectContext().imagesPath();
    WebPageData outside(m_project.get(), "x.wpml");
    // This page and the image below really exist at the places named, so the empty results further
    // down come from the names being refused, not from files that can't be found.
    QVERIFY(outside.saveToFile(pages + "../../x.wpml"));
    QFile secret(images + "../../secret.png");
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write("secret");
    secret.close();

    const QString site = m_project->projectContext().projectPath();
    const WysiwygClipboardItem hostile(m_dir->filePath("evil/web_project.xml"),
                                       m_dir->filePath("evil/resources/"), "../../x.wpml");
    const WysiwygClipboardItem target(site + "web_project.xml", site + "resources/",
                                      "../../x.wpml");
    TestBoxData data;
    data.background().setImage("../../secret.png");
    // Must come before the call. It also acts as a check, since Qt Test fails the test when the
    // announced message doesn't arrive.
    QTest::ignoreMessage(QtWarningMsg, "paste: refused page name ../../x.wpml");
    // A refused page name doesn't make the paste fail: the box is adopted without an owner page,
    // no page is read into the cache and no image is copied.
    QVERIFY(data.adoptAfterPaste(hostile, target));
    QVERIFY(data.getOwnerPageName().isEmpty());
    QVERIFY(m_project->pageCache().isEmpty());
    QVERIFY(QDir(images).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QVERIFY(data.background().bgImage()->projectFilePath(m_project.get()).isEmpty());

    // A backslash is refused the same way; a plain name of the site is looked up.
    QTest::ignoreMessage(QtWarningMsg, "paste: refused page name ..\\x.wpml");
    data.adoptAfterPaste(hostile, WysiwygClipboardItem(site, site, "..\\x.wpml"));
    QVERIFY(m_project->pageCache().isEmpty());
    WebPageData inside(m_project.get(), "inside.wpml");
    savePage(inside);
    // The counterpart to the refusals: with a plain name the owner is set, and that page alone
    // enters the cache.
    data.adoptAfterPaste(hostile, WysiwygClipboardItem(site, site, "inside.wpml"));
    QCOMPARE(data.getOwnerPageName(), QStringLiteral("inside.wpml"));
    QCOMPARE(m_project->pageCache().keys(), QStringList({"inside.wpml"}));
}

VELLORIA_TEST_GUILESS_MAIN(tst_PageComponents)
#include "tst_PageComponents.moc"
