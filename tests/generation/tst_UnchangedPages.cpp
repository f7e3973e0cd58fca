// A pass reads and writes only the pages whose page files (the page, its master, its footer)
// changed since the last pass of the same work folder; the others keep their files and their
// place in the state without being read.

#include "GeneratedStamps.h"
#include "GenerationTestSite.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "components/menu/DynMenuNode.h"
#include "components/menu/MenuXmlClasses.h"
#include "components/menu/TlvxDataDynMenu.h"
#include "project/SitemapContainer.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QTest>

#include <sys/stat.h>

namespace {

// The fixture's pages and those every test writes, in name order.
const QStringList allPages{"0.wpml", "0.wtml", "a.wpml", "b.wpml", "c.wpml", "f.wpml", "m.wtml"};

} // namespace

class tst_UnchangedPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void unchangedPagesAreNotRead();
    void editedPageAloneIsRead();
    void pageSavedJustBeforeIsKept();
    void pageFingerprintForm();
    void masterChangeRebuildsItsPages();
    void footerChangeRebuildsItsPages();
    void masterFilesStayWithEachPage_data();
    void masterFilesStayWithEachPage();
    void linkedPageEdited_data();
    void linkedPageEdited();
    void masterMenuLinkCountsForEachPage();
    void renamedPage();
    void failedPageIsReadAgain();
    void pageInMemoryIsWrittenFromMemory();
    void otherInputsReadEveryPage();
    void projectFileSavedAsItWas();
    void homePageEditedAlone_data();
    void homePageEditedAlone();
    void writtenPagesAreReleased();
    void sitemapOfUnwrittenPages();
    void sitemapAfterCustomNameBack();
    void olderStateFiles();
    void pagesOfSeveralBatches();
    void pagesWritingOneFile();
    void secondRunOfAPass();
    void randomWalkKeepsUnchangedPages();
    void largeSiteKeepsUnchangedPages();

private:
    // Writes a page of one component linking to the file; master and footer by name.
    void writePage(const QString &name, const QString &linked, const QString &master = QString(),
                   const QString &footer = QString());
    // Writes a page of one menu linking to b.wpml.
    void writeMenuPage(const QString &name);
    // Dates the files of the site an hour back, as files saved long before the pass: the named
    // page files, or every file.
    void settle(const QStringList &pages = QStringList());
    // One pass as the next publication makes it: the state read back from its file, no page in
    // memory. The pages the pass read and wrote.
    QStringList pass();
    // The lines of the work folder's sitemap, without the one that dates it.
    QStringList sitemapEntries() const;
    // Turns the sitemap on, then makes a pass; its entries.
    QStringList firstSitemapPass();
    // Gives the page a custom file name and saves it, as the page properties dialog does.
    bool setCustomName(const QString &name, const QString &custom);

    std::unique_ptr<GenerationTestSite> m_site;
};

void tst_UnchangedPages::init()
{
    m_site = std::make_unique<GenerationTestSite>();
    QVERIFY(m_site->opened);
    writePage("m.wtml", "master.pdf");
    writePage("f.wpml", "footer.pdf");
    writePage("a.wpml", "a.pdf", "m.wtml");
    writePage("b.wpml", "b.pdf");
    writePage("c.wpml", "c.pdf", QString(), "f.wpml");
    settle();
}

void tst_UnchangedPages::cleanup()
{
    m_site.reset();
}

void tst_UnchangedPages::writePage(const QString &name, const QString &linked,
                                   const QString &master, const QString &footer)
{
    WebPageData page(&m_site->project, name);
    auto *component = new TestFileLinkData;
    component->link.setUrl(linked);
    component->link.setType(HyperLink::InternalFileLink);
    page.components().append(component);
    page.pageProperties().setTemplateName(master);
    page.pageProperties().setPageFooter(footer);
    // As the editor saves a page: with a new stamp, so that its document is written again.
    page.markModified();
    QVERIFY(page.save());
}

void tst_UnchangedPages::writeMenuPage(const QString &name)
{
    registerMenuXmlClasses();
    WebPageData page(&m_site->project, name);
    auto *menu = new TlvxDataDynMenu;
    DynMenuNode node;
    node.setNodeData(DynMenuNodeData(QStringLiteral("To b")));
    node.link().hyperLink().setLinkType(HyperLink::InternalPageLink);
    node.link().hyperLink().setUrl(QStringLiteral("b.wpml"));
    menu->menuTree().appendRoot(node);
    menu->menuTree().storeLanguageData(menu->languageData(QString()));
    page.components().append(menu);
    page.markModified();
    QVERIFY(page.save());
}

void tst_UnchangedPages::settle(const QStringList &pages)
{
    QVERIFY(m_site->settle(pages));
}

QStringList tst_UnchangedPages::pass()
{
    return m_site->nextPass();
}

QStringList tst_UnchangedPages::sitemapEntries() const
{
    QStringList lines
        = QString::fromUtf8(TestFiles::readFile(m_site->workPath() + "sitemap.xml")).split('\n');
    lines.removeAt(1);
    return lines;
}

QStringList tst_UnchangedPages::firstSitemapPass()
{
    m_site->project.generalSettings().setSitemapEnabled(true);
    m_site->project.refreshSiteFiles();
    pass();
    return sitemapEntries();
}

bool tst_UnchangedPages::setCustomName(const QString &name, const QString &custom)
{
    WebPageData *page = m_site->project.page(name);
    if (!page)
        return false;
    PageBkProperties properties = page->pageProperties();
    properties.setCustomPageName(custom);
    page->setPageProperties(properties);
    page->markModified();
    return page->save();
}

void tst_UnchangedPages::unchangedPagesAreNotRead()
{
    const QStringList all = pass();
    QVERIFY(all.contains("a.wpml") && all.contains("m.wtml") && all.contains("f.wpml"));
    QStringList files;
    FileSystemUtil::findFiles(m_site->workPath(), files, true);
    files.sort();
    const QStringList registered = m_site->pass->generatedFiles();

    QCOMPARE(pass(), QStringList());
    // Nothing is lost: the files stay, the same files make up the site, and every element of
    // the state is still used and unchanged, so a publication neither sends nor removes any.
    QStringList after;
    FileSystemUtil::findFiles(m_site->workPath(), after, true);
    after.sort();
    QCOMPARE(after, files);
    QStringList again = m_site->pass->generatedFiles();
    QStringList before = registered;
    again.sort();
    before.sort();
    QCOMPARE(again, before);
    QVERIFY(again.contains("vq_files/a.pdf"));
    QStringList unused;
    QStringList changed;
    QVERIFY2(!m_site->state.listChanges(unused, changed),
             qPrintable(unused.join(' ') + " / " + changed.join(' ')));
    QCOMPARE(pass(), QStringList());
}

void tst_UnchangedPages::editedPageAloneIsRead()
{
    pass();
    writePage("b.wpml", "edited.pdf");
    settle({"b.wpml"});
    QCOMPARE(pass(), QStringList{"b.wpml"});
    // Written again: changed in the state, which a publication then sends; the others not.
    QStringList unused;
    QStringList changed;
    m_site->state.listChanges(unused, changed);
    QCOMPARE(changed, (QStringList{"tlvx_b.html", "tlvx_b_en.html"}));
    QVERIFY(unused.isEmpty());
    QVERIFY(m_site->pass->generatedFiles().contains("vq_files/edited.pdf"));
    QVERIFY(m_site->pass->generatedFiles().contains("vq_files/a.pdf"));
    QCOMPARE(pass(), QStringList());
}

void tst_UnchangedPages::pageSavedJustBeforeIsKept()
{
    // A Preview right after a save: the page is written, and kept by the next pass once its
    // change lies back further than the clock's ticks; a change of the same size made after
    // that pass, within the same second, is found.
    pass();
    const QString file = m_site->sitePath() + "web_pages/b.wpml";
    writePage("b.wpml", "edited.pdf");
    QVERIFY(TestFiles::awaitSettled({file}));
    QCOMPARE(pass(), QStringList{"b.wpml"});
    QCOMPARE(pass(), QStringList());
    writePage("b.wpml", "second.pdf");
    QVERIFY(TestFiles::awaitSettled({file}));
    QCOMPARE(pass(), QStringList{"b.wpml"});
    QVERIFY(m_site->pass->generatedFiles().contains("vq_files/second.pdf"));
    QCOMPARE(pass(), QStringList());
}

void tst_UnchangedPages::pageFingerprintForm()
{
    // The state keeps a page file's size, modification and change times and identity as one
    // text, in the form that the states of earlier passes hold.
    pass();
    struct stat status;
    QCOMPARE(
        ::stat(QFile::encodeName(m_site->sitePath() + "web_pages/b.wpml").constData(), &status), 0);
    const QString expected = QStringLiteral("%1:%2.%3:%4.%5:%6")
                                 .arg(qint64(status.st_size))
                                 .arg(qint64(status.st_mtim.tv_sec))
                                 .arg(qint64(status.st_mtim.tv_nsec))
                                 .arg(qint64(status.st_ctim.tv_sec))
                                 .arg(qint64(status.st_ctim.tv_nsec))
                                 .arg(quint64(status.st_ino));
    const PageSourceRecord record = *m_site->state.findPageRecord("b.wpml");
    QVERIFY(!record.sources.isEmpty());
    QCOMPARE(record.sources.constFirst(), qMakePair(QStringLiteral("b.wpml"), expected));
}

void tst_UnchangedPages::masterChangeRebuildsItsPages()
{
    pass();
    writePage("m.wtml", "master2.pdf");
    settle({"m.wtml"});
    QCOMPARE(pass(), (QStringList{"a.wpml", "m.wtml"}));
    QCOMPARE(pass(), QStringList());
}

void tst_UnchangedPages::footerChangeRebuildsItsPages()
{
    pass();
    writePage("f.wpml", "footer2.pdf");
    settle({"f.wpml"});
    QCOMPARE(pass(), (QStringList{"c.wpml", "f.wpml"}));
    QCOMPARE(pass(), QStringList());
}

void tst_UnchangedPages::masterFilesStayWithEachPage_data()
{
    QTest::addColumn<QString>("removed");
    QTest::newRow("first page of the master") << "a.wpml";
    QTest::newRow("second page of the master") << "a2.wpml";
}

void tst_UnchangedPages::masterFilesStayWithEachPage()
{
    // A master is no page of its own: the files it links to are published for the pages that
    // show it, each of which keeps them, whichever walked the master first (on one thread, the
    // first in the site's order).
    QFETCH(QString, removed);
    writePage("a2.wpml", "a2.pdf", "m.wtml");
    settle({"a2.wpml"});
    m_site->nextPass(1);
    QVERIFY(m_site->pass->generatedFiles().contains("vq_files/master.pdf"));
    QVERIFY(QFile::remove(m_site->project.projectContext().webPagesPath() + removed));
    QCOMPARE(pass(), QStringList());
    const QStringList files = m_site->pass->generatedFiles();
    QVERIFY(files.contains("vq_files/master.pdf"));
    QCOMPARE(files.contains("vq_files/a.pdf"), removed != "a.wpml");
    QCOMPARE(files.contains("vq_files/a2.pdf"), removed != "a2.wpml");
}

void tst_UnchangedPages::linkedPageEdited_data()
{
    QTest::addColumn<bool>("settled");
    // Right after the save, as Preview runs the pass, the linked page's summary does not know
    // its custom name yet: the page is read for it.
    QTest::newRow("settled") << true;
    QTest::newRow("just saved") << false;
}

void tst_UnchangedPages::linkedPageEdited()
{
    // A menu shows the linked page's file name alone: an edit of the page keeps the pages
    // linking to it, a new custom name has them written again.
    QFETCH(bool, settled);
    writeMenuPage("l.wpml");
    settle();
    const QStringList first = pass();
    QVERIFY2(first.contains("l.wpml"), qPrintable(first.join(' ')));
    QVERIFY(TestFiles::readFile(m_site->workPath() + "tlvx_l.html").contains("tlvx_b.html"));

    writePage("b.wpml", "edited.pdf");
    if (settled)
        settle({"b.wpml"});
    QCOMPARE(pass(), QStringList{"b.wpml"});

    QVERIFY(setCustomName("b.wpml", "renamed"));
    if (settled)
        settle({"b.wpml"});
    QCOMPARE(pass(), (QStringList{"b.wpml", "l.wpml"}));
    QVERIFY(TestFiles::readFile(m_site->workPath() + "tlvx_l.html").contains("renamed.html"));
    if (settled)
        QCOMPARE(pass(), QStringList());
}

void tst_UnchangedPages::masterMenuLinkCountsForEachPage()
{
    // The master's menu is written once for the pages that show it alike: the page it links to
    // is a source of every one of them, whichever wrote the menu, so that a new custom name of
    // that page writes them all again.
    writeMenuPage("m.wtml");
    const QStringList shown{"a.wpml", "a2.wpml", "a3.wpml"};
    for (const QString &page : shown.mid(1))
        writePage(page, page + ".pdf", "m.wtml");
    settle();
    pass();
    for (const QString &page : shown) {
        const QString file = m_site->workPath() + "tlvx_" + QFileInfo(page).baseName() + ".html";
        QVERIFY2(TestFiles::readFile(file).contains("tlvx_b.html"), qPrintable(page));
        const PageSourceRecord *record = m_site->state.findPageRecord(page);
        QVERIFY2(record, qPrintable(page));
        QStringList sources;
        for (const auto &source : record->sources)
            sources.append(source.first);
        QVERIFY2(sources.contains("$link/b.wpml"), qPrintable(page + ": " + sources.join(' ')));
    }

    QVERIFY(setCustomName("b.wpml", "renamed"));
    settle({"b.wpml"});
    QCOMPARE(pass(), (QStringList{"a.wpml", "a2.wpml", "a3.wpml", "b.wpml", "m.wtml"}));
    for (const QString &page : shown) {
        const QString file = m_site->workPath() + "tlvx_" + QFileInfo(page).baseName() + ".html";
        QVERIFY2(TestFiles::readFile(file).contains("renamed.html"), qPrintable(page));
    }
}

void tst_UnchangedPages::renamedPage()
{
    pass();
    const QString pages = m_site->project.projectContext().webPagesPath();
    QVERIFY(QFile::rename(pages + "b.wpml", pages + "d.wpml"));
    QCOMPARE(pass(), QStringList{"d.wpml"});
    QVERIFY(QFileInfo::exists(m_site->workPath() + "tlvx_d.html"));
    QVERIFY(m_site->pass->generatedFiles().contains("vq_files/b.pdf"));
    QVERIFY(!QFileInfo::exists(m_site->workPath() + "tlvx_b.html"));
    // The name back, the page is read again under it.
    QVERIFY(QFile::rename(pages + "d.wpml", pages + "b.wpml"));
    QCOMPARE(pass(), QStringList{"b.wpml"});
    QVERIFY(QFileInfo::exists(m_site->workPath() + "tlvx_b.html"));
    QVERIFY(!QFileInfo::exists(m_site->workPath() + "tlvx_d.html"));
}

void tst_UnchangedPages::failedPageIsReadAgain()
{
    pass();
    // The state records the page's file as failed, as a pass that could not write it does.
    m_site->state.addElement("tlvx_b.html", QString(), true);
    QVERIFY(m_site->state.saveToFile(m_site->workPath() + WebSiteSynchronizationStatus::fileName));
    QCOMPARE(pass(), QStringList{"b.wpml"});
    QCOMPARE(pass(), QStringList());
}

void tst_UnchangedPages::pageInMemoryIsWrittenFromMemory()
{
    pass();
    // An edit not saved yet: the page held in memory differs from its file.
    WebPageData *page = m_site->project.page("b.wpml");
    QVERIFY(page);
    static_cast<TestFileLinkData *>(page->components().value(0))
        ->link.setUrl(QStringLiteral("unsaved.pdf"));
    page->markModified();
    const QString stateFile = m_site->workPath() + WebSiteSynchronizationStatus::fileName;
    QFile stored(stateFile);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    m_site->state.loadFromData(stored.readAll());
    m_site->newPass();
    QVERIFY(m_site->run());
    QStringList unused;
    QStringList changed;
    m_site->state.listChanges(unused, changed);
    QCOMPARE(changed, (QStringList{"tlvx_b.html", "tlvx_b_en.html"}));
    QVERIFY(m_site->pass->generatedFiles().contains("vq_files/unsaved.pdf"));
}

void tst_UnchangedPages::otherInputsReadEveryPage()
{
    pass();
    MultilanguageSettings languages = m_site->project.multilanguageSettings();
    languages.setMultilanguage(true);
    languages.setLanguages({QStringLiteral("fr"), QStringLiteral("en"), QStringLiteral("de")});
    m_site->project.setMultilanguageSettings(languages);
    const QStringList read = pass();
    QVERIFY(read.contains("a.wpml") && read.contains("b.wpml") && read.contains("c.wpml"));
    QCOMPARE(pass(), QStringList());
}

void tst_UnchangedPages::projectFileSavedAsItWas()
{
    // The window saves the site's file with every page, most often as it was, and the pass may
    // run at once: the edited page alone is read. Saved with other settings, it has every page
    // read again.
    QVERIFY(m_site->project.save());
    settle();
    pass();
    writePage("b.wpml", "edited.pdf");
    QVERIFY(m_site->project.save());
    settle({"b.wpml"});
    QCOMPARE(pass(), QStringList{"b.wpml"});
    QVERIFY(m_site->project.save());
    QCOMPARE(pass(), QStringList());

    m_site->project.generalSettings().setSitemapEnabled(true);
    QVERIFY(m_site->project.save());
    const QStringList read = pass();
    QVERIFY(read.contains("a.wpml") && read.contains("c.wpml"));
    QCOMPARE(pass(), QStringList());
}

void tst_UnchangedPages::homePageEditedAlone_data()
{
    QTest::addColumn<bool>("screenshot");
    QTest::newRow("home page") << false;
    QTest::newRow("home page with an automatic screenshot") << true;
}

void tst_UnchangedPages::homePageEditedAlone()
{
    // An edit of the home page renews the home page's stamp in the site's file, and with an
    // automatic screenshot the screenshot's: the site's file is saved with other bytes, yet
    // the home page alone is read and written again.
    QFETCH(bool, screenshot);
    m_site->project.projectContext().setHomePage(QStringLiteral("b.wpml"));
    m_site->project.generalSettings().setScreenshotEnabled(screenshot);
    m_site->project.generalSettings().setScreenshotAuto(screenshot);
    QVERIFY(m_site->project.save());
    settle();
    pass();
    const QByteArray before = TestFiles::readFile(m_site->project.projectContext().projectPath()
                                                  + m_site->project.projectFileName());
    writePage("b.wpml", "edited.pdf");
    QVERIFY(m_site->project.save());
    QVERIFY(TestFiles::readFile(m_site->project.projectContext().projectPath()
                                + m_site->project.projectFileName())
            != before);
    settle({"b.wpml"});
    QCOMPARE(pass(), QStringList{"b.wpml"});
    QCOMPARE(pass(), QStringList());

    // Another home page is another input of every page.
    m_site->project.projectContext().setHomePage(QStringLiteral("c.wpml"));
    QVERIFY(m_site->project.save());
    const QStringList read = pass();
    QVERIFY(read.contains("a.wpml") && read.contains("b.wpml") && read.contains("c.wpml"));
}

void tst_UnchangedPages::writtenPagesAreReleased()
{
    // The sitemap lists every page by the names the pass noted, without reading them again.
    m_site->project.generalSettings().setSitemapEnabled(true);
    m_site->project.refreshSiteFiles();
    QVERIFY(m_site->project.sitemap()->pages().contains("c.wpml"));
    m_site->project.clearPageCache();
    // A page in memory before the pass, as the page open in the editor, stays the same object.
    WebPageData *open = m_site->project.page("b.wpml");
    QVERIFY(open);
    m_site->newPass();
    QVERIFY(m_site->run());
    QCOMPARE(m_site->pass->writtenPages(), allPages);
    // The pages the pass read are not held once written, but for the master and the footer
    // that pages share.
    QStringList held = m_site->project.cachedPageNames();
    held.sort();
    QCOMPARE(held, (QStringList{"b.wpml", "f.wpml", "m.wtml"}));
    QCOMPARE(m_site->project.page("b.wpml"), open);
    QVERIFY(QFileInfo::exists(m_site->workPath() + "tlvx_a.html"));
    QVERIFY(QFileInfo::exists(m_site->workPath() + "tlvx_c.html"));
    const QByteArray sitemap = TestFiles::readFile(m_site->workPath() + "sitemap.xml");
    for (const char *file : {"tlvx_a.html", "tlvx_c_en.html", "tlvx_f.html"})
        QVERIFY2(sitemap.contains(file), sitemap.constData());
    QVERIFY(!sitemap.contains("m.wtml"));
}

void tst_UnchangedPages::sitemapOfUnwrittenPages()
{
    const QStringList written = firstSitemapPass();
    SitemapContainer *sitemap = m_site->project.sitemap();
    QVERIFY2(written.join('\n').contains("tlvx_c_en.html"), qPrintable(written.join('\n')));

    // The site's address changes, no page does: the pages the sitemap lists are read for their
    // files one at a time, and none is held after the pass, nor is the master or the footer
    // they share fetched for them.
    sitemap->setBase("https://example.org/");
    sitemap->setModified();
    QCOMPARE(pass(), QStringList());
    QCOMPARE(m_site->project.cachedPageNames(), QStringList());
    QStringList expected = written;
    expected.replaceInStrings("<loc>", "<loc>https://example.org/");
    QCOMPARE(sitemapEntries(), expected);
}

void tst_UnchangedPages::sitemapAfterCustomNameBack()
{
    const QStringList first = firstSitemapPass();
    SitemapContainer *sitemap = m_site->project.sitemap();
    QVERIFY2(first.join('\n').contains("tlvx_c_en.html"), qPrintable(first.join('\n')));
    const QString pageFile = m_site->project.projectContext().webPagesPath() + "c.wpml";
    const QByteArray before = TestFiles::readFile(pageFile);

    // A new file name, as the page properties dialog gives it: the sitemap follows.
    sitemap->setModified();
    QVERIFY(setCustomName("c.wpml", "renamed"));
    settle({"c.wpml"});
    QCOMPARE(pass(), QStringList{"c.wpml"});
    QVERIFY2(sitemapEntries().join('\n').contains("renamed_en.html"),
             qPrintable(sitemapEntries().join('\n')));
    SynchroElement renamed;
    QVERIFY(m_site->state.element("sitemap.xml", renamed));

    // The page file put back to its bytes before, outside the program: nothing else of the site
    // changed, yet the sitemap lists the page under its earlier name again, as a pass from
    // scratch does, and is published again.
    QVERIFY(TestFiles::writeFile(pageFile, before));
    settle({"c.wpml"});
    QCOMPARE(pass(), QStringList{"c.wpml"});
    QCOMPARE(sitemapEntries(), first);
    // A publication sends what the state records under another id than the published one.
    SynchroElement element;
    QVERIFY(m_site->state.element("sitemap.xml", element));
    QVERIFY(!element.isUnchanged());
    QVERIFY(element.id() != renamed.id());
    const QString reverted = element.id();

    // Nothing changed since: the sitemap is neither written nor published again.
    QCOMPARE(pass(), QStringList());
    QVERIFY(m_site->state.element("sitemap.xml", element));
    QVERIFY(element.isUnchanged());
    QCOMPARE(element.id(), reverted);
    QVERIFY2(!m_site->console.contains("Site map updated !"),
             qPrintable(m_site->console.join('\n')));
}

void tst_UnchangedPages::olderStateFiles()
{
    pass();
    const QString stateFile = m_site->workPath() + WebSiteSynchronizationStatus::fileName;
    QVERIFY(TestFiles::readFile(stateFile).contains("<page_sources>"));
    // States were written in the XML mapping's form of the page records before: such a file
    // keeps the next pass incremental.
    const QByteArray mapped = m_site->state.toXmlString(m_site->state.xmlTagName(), true).toUtf8();
    QVERIFY(mapped.contains("<page_records>") && !mapped.contains("<page_sources>"));
    QVERIFY(FileSystemUtil::writeFile(stateFile, mapped));
    QCOMPARE(pass(), QStringList());
    QVERIFY(TestFiles::readFile(stateFile).contains("<page_sources>"));
    QCOMPARE(pass(), QStringList());

    // A state from before pages were recorded: every page is read once, then none.
    WebSiteSynchronizationStatus older;
    QVERIFY(older.loadFromData(TestFiles::readFile(stateFile)));
    older.setAllUsed(true);
    QVERIFY(older.saveToFile(stateFile));
    QVERIFY(!TestFiles::readFile(stateFile).contains("page_"));
    QCOMPARE(pass(), allPages);
    QStringList unused;
    QStringList changed;
    QVERIFY2(!m_site->state.listChanges(unused, changed),
             qPrintable(unused.join(' ') + " / " + changed.join(' ')));
    QCOMPARE(pass(), QStringList());
}

void tst_UnchangedPages::pagesOfSeveralBatches()
{
    // More pages than a batch holds, the later ones on a master and a footer that no earlier
    // page uses: the pages of a batch are released while the next is written, and those still
    // being written when a batch ends keep what they read.
    constexpr int count = 700;
    QStringList expected = allPages;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("p%1.wpml").arg(i, 3, 10, QLatin1Char('0'));
        const bool late = i >= count / 2;
        writePage(name, QStringLiteral("p%1.pdf").arg(i), late ? "late.wtml" : "m.wtml",
                  late ? "late_footer.wpml" : QString());
        expected.append(name);
    }
    writePage("late.wtml", "late.pdf");
    writePage("late_footer.wpml", "late_footer.pdf");
    expected += QStringList{"late.wtml", "late_footer.wpml"};
    expected.sort();
    settle();
    m_site->project.clearPageCache();
    m_site->newPass();
    QVERIFY(m_site->run());
    QVERIFY(m_site->pass->failedFiles().isEmpty());
    QStringList written = m_site->pass->writtenPages();
    written.sort();
    QCOMPARE(written, expected);
    // Only masters and footers stay in memory.
    for (const QString &held : m_site->project.cachedPageNames())
        QVERIFY2(held.endsWith(".wtml") || held.contains("footer") || held == "f.wpml",
                 qPrintable(held));
    for (int i : {0, count / 2 - 1, count / 2, count - 1}) {
        const QString page = QStringLiteral("tlvx_p%1.html").arg(i, 3, 10, QLatin1Char('0'));
        QVERIFY2(QFileInfo::exists(m_site->workPath() + page), qPrintable(page));
    }
    const QString stateFile = m_site->workPath() + WebSiteSynchronizationStatus::fileName;
    QVERIFY(m_site->state.saveToFile(stateFile));
    QCOMPARE(pass(), QStringList());
}

void tst_UnchangedPages::pagesWritingOneFile()
{
    // The file holds the later page only, and either page may change without the other: both
    // are written by every pass, the later one last, and the other pages are kept.
    for (const QString name : {"a.wpml", "b.wpml"}) {
        WebPageData page(&m_site->project, name);
        page.pageProperties().setCustomPageName("same");
        page.markModified();
        QVERIFY(page.save());
    }
    settle();
    QVERIFY(pass().contains("c.wpml"));
    // Each pass dates the file anew, and a pass may cross a second.
    const auto writtenPage = [this] {
        return GeneratedStamps::withoutPageStamp(
            TestFiles::readFile(m_site->workPath() + "same.html"));
    };
    const QByteArray written = writtenPage();
    QVERIFY(!written.isEmpty());
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(pass(), (QStringList{"a.wpml", "b.wpml"}));
        QVERIFY2(!m_site->console.filter("both write same.html").isEmpty(),
                 qPrintable(m_site->console.join('\n')));
        QCOMPARE(writtenPage(), written);
    }
}

void tst_UnchangedPages::secondRunOfAPass()
{
    pass();
    QCOMPARE(pass(), QStringList());
    // Run again without being opened anew, the pass finds its own pages' files claimed by them.
    m_site->console.clear();
    QVERIFY(m_site->pass->buildWebSite());
    QCOMPARE(m_site->pass->writtenPages(), QStringList());
    QVERIFY2(m_site->console.filter("both write").isEmpty(),
             qPrintable(m_site->console.join('\n')));
}

namespace {

// What a pass leaves: every file of the work folder but the hidden ones, with its bytes, and the
// files the pass registered.
QString passOutcome(const GenerationTestSite &site)
{
    QStringList files;
    FileSystemUtil::findFiles(site.workPath(), files, true);
    files.sort();
    QString text;
    for (const QString &name : std::as_const(files)) {
        text += name + " "
                + QString::fromLatin1(
                    QCryptographicHash::hash(TestFiles::readFile(site.workPath() + name),
                                             QCryptographicHash::Sha1)
                        .toHex())
                + "\n";
    }
    QStringList registered = site.pass->generatedFiles();
    registered.sort();
    return text + "registered " + registered.join(' ');
}

} // namespace

void tst_UnchangedPages::randomWalkKeepsUnchangedPages()
{
    // Seeded walks of edits, touches, removals and additions of pages, edits of a master and a
    // footer, files marked failed in the state and files left in the work folder: each pass reads
    // the pages whose file, master or footer changed and those with a failed file, no other; the
    // next pass reads none, and leaves the folder's files, the registered files and the state
    // byte for byte as they were.
    struct Page
    {
        QString master;
        QString footer;
    };
    for (quint32 seed = 1; seed <= 3; ++seed) {
        if (seed > 1) {
            cleanup();
            init();
        }
        QMap<QString, Page> pages{{"m.wtml", {}},
                                  {"f.wpml", {}},
                                  {"a.wpml", {"m.wtml", {}}},
                                  {"b.wpml", {}},
                                  {"c.wpml", {{}, "f.wpml"}}};
        QVERIFY(pass().contains("a.wpml"));
        QRandomGenerator random(seed);
        int added = 0;
        for (int step = 0; step < 24; ++step) {
            const QStringList names = pages.keys();
            QStringList ordinary = names;
            ordinary.removeAll("m.wtml");
            ordinary.removeAll("f.wpml");
            const QString page = names.at(random.bounded(int(names.size())));
            const QString some = ordinary.isEmpty()
                                     ? QString()
                                     : ordinary.at(random.bounded(int(ordinary.size())));
            QSet<QString> changed;
            QSet<QString> failed;
            const int kind = random.bounded(8);
            QString what;
            if (kind == 0 || kind == 1) {
                what = "edit " + page;
                writePage(page, QString("%1-%2.pdf").arg(page).arg(step), pages[page].master,
                          pages[page].footer);
                settle({page});
                changed.insert(page);
            } else if (kind == 2) {
                what = "touch " + page;
                settle({page});
                changed.insert(page);
            } else if (kind == 3 && !some.isEmpty()) {
                what = "remove " + some;
                QVERIFY(QFile::remove(m_site->project.projectContext().webPagesPath() + some));
                pages.remove(some);
            } else if (kind == 4) {
                const QString name = QString("n%1.wpml").arg(++added);
                what = "add " + name;
                const Page shape{random.bounded(2) ? "m.wtml" : "",
                                 random.bounded(2) ? "f.wpml" : ""};
                writePage(name, name + ".pdf", shape.master, shape.footer);
                settle({name});
                pages.insert(name, shape);
                changed.insert(name);
            } else if (kind == 5 && !some.isEmpty()) {
                what = "fail " + some;
                m_site->state.addElement("tlvx_" + some.chopped(5) + ".html", QString(), true);
                QVERIFY(m_site->state.saveToFile(m_site->workPath()
                                                 + WebSiteSynchronizationStatus::fileName));
                failed.insert(some);
            } else if (kind == 6) {
                what = "stale file";
                QVERIFY(TestFiles::writeFile(
                    m_site->workPath() + "quorvel_synchronization.xml.a1b2c3", "cut"));
            } else {
                what = "obsolete file";
                QVERIFY(TestFiles::writeFile(m_site->workPath() + "old/obsolete.html", "old"));
            }
            // The plain rule.
            QStringList expected;
            for (auto each = pages.cbegin(); each != pages.cend(); ++each) {
                if (changed.contains(each.key()) || failed.contains(each.key())
                    || changed.contains(each->master) || changed.contains(each->footer))
                    expected.append(each.key());
            }
            const QString context = QString("seed %1, step %2: %3").arg(seed).arg(step).arg(what);
            const QStringList read = pass();
            QVERIFY2(read == expected,
                     qPrintable(context + ": " + read.join(' ') + " / " + expected.join(' ')));
            QVERIFY2(!QFileInfo::exists(m_site->workPath() + "quorvel_synchronization.xml.a1b2c3"),
                     qPrintable(context));
            QVERIFY2(!QFileInfo::exists(m_site->workPath() + "old"), qPrintable(context));
            const QString outcome = passOutcome(*m_site);
            QVERIFY2(pass().isEmpty(), qPrintable(context));
            QCOMPARE(passOutcome(*m_site), outcome);
        }
    }
}

void tst_UnchangedPages::largeSiteKeepsUnchangedPages()
{
    // From 2,048 pages the pass fills its table of the page files' stamps, and registers the
    // files of the pages it keeps, on threads of their own: the same rule holds there. Pages on
    // the master, on the footer and on neither; then a page of each and the master edited.
    constexpr int count = 2100;
    QMap<QString, QString> shapes{{"m.wtml", {}}, {"f.wpml", {}}};
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("p%1.wpml").arg(i, 4, 10, QLatin1Char('0'));
        const QString master = i % 3 == 0 ? QStringLiteral("m.wtml") : QString();
        const QString footer = i % 3 == 1 ? QStringLiteral("f.wpml") : QString();
        writePage(name, QStringLiteral("p%1.pdf").arg(i), master, footer);
        shapes.insert(name, master + footer);
    }
    settle();
    QCOMPARE(pass().size(), count + int(allPages.size()));
    const QString first = passOutcome(*m_site);
    QCOMPARE(pass(), QStringList());
    QCOMPARE(passOutcome(*m_site), first);

    const QStringList edited{"p0003.wpml", "p0004.wpml", "p0005.wpml"};
    for (const QString &page : edited)
        writePage(page, page + ".pdf", shapes[page] == "m.wtml" ? "m.wtml" : QString(),
                  shapes[page] == "f.wpml" ? "f.wpml" : QString());
    settle(edited);
    QCOMPARE(pass(), edited);
    writePage("m.wtml", "master-2.pdf");
    settle({"m.wtml"});
    QStringList onMaster{"a.wpml", "m.wtml"};
    for (auto shape = shapes.cbegin(); shape != shapes.cend(); ++shape) {
        if (shape.value() == "m.wtml")
            onMaster.append(shape.key());
    }
    onMaster.sort();
    QCOMPARE(pass(), onMaster);
    const QString afterEdits = passOutcome(*m_site);
    QCOMPARE(pass(), QStringList());
    QCOMPARE(passOutcome(*m_site), afterEdits);
}

VELLORIA_TEST_GUILESS_MAIN(tst_UnchangedPages)
#include "tst_UnchangedPages.moc"
