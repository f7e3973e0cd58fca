/*
 * Opens, saves and reopens copies of fixture sites after planting awkward content in them, and
 * checks what is kept, what is removed and what is refused. Most tests take a fresh FixtureSites,
 * write files straight into its folder, then open a WebProject on it; the order matters, since
 * stale leftovers are cleared while the project opens. Expected log messages are announced before
 * the call that emits them. Small helpers at the top write files, build the awkward text and read
 * back a page's label.
 */
#include "SiteTestClasses.h"
#include "TestMain.h"

#include "core/xml/XmlDocumentParser.h"
#include "core/xml/XmlElement.h"
#include "project/FilesInfo.h"
#include "project/ProjectContext.h"
#include "project/ProjectGeneralSettings.h"
#include "project/VirtualDirectory.h"
#include "project/WebPageData.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// Succeeds when every byte was accepted: write() returns the number of bytes taken, or -1 on
// failure. The file is closed as the function returns, so the content is on disk before the caller
// goes on. The default content of one byte serves where just the presence of a file matters.
bool writeSiteFile(const QString &path, const QByteArray &content = QByteArrayLiteral("x"))
{
    FileSystemUtil::makePath(path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Control characters, lone surrogate halves and U+FFFF among characters that stay.
QString hostileText()
{
    // Six characters have to go: 0x0b, 0xd800, 0x01, 0x1f, 0xffff and 0xdc00, the count the
    // expected messages name. The two surrogate halves are kept apart, because side by side they
    // would form one valid character. The emoji is a proper pair and must survive, so halves
    // cannot simply be dropped one by one.
    return QStringLiteral("A\x0b") + QChar(0xd800) + QStringLiteral("B\x01\x1f") + QChar(0xffff)
           + QChar(0xdc00) + QStringLiteral("C\t") + QString::fromUcs4(U"\U0001F600") + QChar(0xe9);
}

// What is left of hostileText() without its six characters. The tab stays, since XML 1.0 allows it
// although it is a control character.
QString keptText()
{
    return QStringLiteral("ABC\t") + QString::fromUcs4(U"\U0001F600") + QChar(0xe9);
}

QString label(WebPageData *page)
{
    // Looks at the first component alone. An empty page or a component of another type gives a
    // placeholder text, so a comparison fails with a readable value instead of a crash. The page
    // pointer itself must not be null.
    auto *holder = page->components().isEmpty()
                       ? nullptr
                       : dynamic_cast<TestImageHolder *>(page->components().constFirst());
    return holder ? holder->label : QStringLiteral("<no component>");
}

} // namespace

// A site survives text that XML cannot hold, older files holding it, the leftovers of an
// interrupted save and stored folder paths nested without end.
class tst_SiteFileSafety : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hostileTextSavedAndReopened();
    void olderPageWithCharacterReference();
    void leftoversNeverListed();
    void leftoversOutsideASiteKept();
    void deepTreeKeptAtLimit();
    void fuzzFindings_data();
    void fuzzFindings();
};

void tst_SiteFileSafety::initTestCase()
{
    // Qt Test calls initTestCase() once before the first test function, so the classes are
    // registered before any page is loaded.
    registerSiteTestClasses();
}

void tst_SiteFileSafety::hostileTextSavedAndReopened()
{
    FixtureSites sites;
    {
        // This project lives in its own block and is destroyed before the site is opened again, so
        // the values compared afterwards come from disk and not from memory.
        WebProject project;
        QVERIFY(project.open(sites.site()));
        WebPageData *page = project.page(QStringLiteral("1.wpml"));
        QVERIFY(page);
        dynamic_cast<TestImageHolder *>(page->components().constFirst())->label = hostileText();
        ProjectGeneralSettings settings = project.generalSettings();
        settings.setGlobalHeadCode(hostileText());
        project.setGeneralSettings(settings);
        // Must be set before the save that logs it. Qt Test also fails the test if the message
        // does not come, so this checks the count of six as well as silencing the line.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(
                                             "6 characters that XML cannot hold.*1\\.wpml$")));
        QVERIFY(project.savePage(QStringLiteral("1.wpml")));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(
                                             "6 characters that XML cannot hold.*web_project")));
        QVERIFY(project.save());
    }
    WebProject project;
    QVERIFY(project.open(sites.site()));
    QCOMPARE(project.generalSettings().globalHeadCode(), keptText());
    const QStringList pages = project.pageNames(WebProject::Pages | WebProject::Templates);
    // The list of pages is unchanged by the saves. The extra parentheses keep the commas inside
    // the braces from being read as macro arguments.
    QCOMPARE(pages, (QStringList{"0.wpml", "0.wtml", "1.wpml", "3.wpml"}));
    QCOMPARE(label(project.page(QStringLiteral("1.wpml"))), keptText());
    QCOMPARE(label(project.page(QStringLiteral("3.wpml"))), QStringLiteral("Three"));
}

void tst_SiteFileSafety::olderPageWithCharacterReference()
{
    FixtureSites sites;
    const QString path = sites.site() + QStringLiteral("web_pages/1.wpml");
    QByteArray content = fileContent(path);
    // replace() does nothing when the text is absent, so the fixture is checked first; without
    // this the test could run on an unchanged page.
    QVERIFY(content.contains("<label val=\"One\"/>"));
    // The vertical tab is planted twice, once as a character reference and once raw. The literal
    // is split before the e, because a hex escape takes every hex digit that follows and would
    // swallow it. With both characters left out, O, n and e make One again, which matches the
    // count of 2 in the warning.
    content.replace("<label val=\"One\"/>", "<label val=\"O&#11;n\x0b"
                                            "e\"/>");
    QVERIFY(writeSiteFile(path, content));

    WebProject project;
    QVERIFY(project.open(sites.site()));
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("^XmlMapping: 2 characters that XML "
                                                        "cannot hold were left out of .*1.wpml")));
    QString error;
    WebPageData *page = project.page(QStringLiteral("1.wpml"), true, &error);
    QVERIFY2(page, qPrintable(error));
    QCOMPARE(label(page), QStringLiteral("One"));
    // The page was repaired while reading, so the folder must hold no entry that marks it as
    // corrupted.
    QVERIFY(QDir(sites.site() + QStringLiteral("web_pages"))
                .entryList({QStringLiteral("$corrupted_*")})
                .isEmpty());
}

void tst_SiteFileSafety::leftoversNeverListed()
{
    FixtureSites sites;
    const QString site = sites.site();
    const QString images = site + QStringLiteral("resources/images/");
    const QString files = site + QStringLiteral("resources/tolvex_files/");
    const QString pages = site + QStringLiteral("web_pages/");
    // Left by kills: one beside its target (stale), one of a file never written whole.
    QVERIFY(writeSiteFile(images + QStringLiteral("logo.png.aBcDeF")));
    // There is no new.png, so this leftover has no target and is not stale. It stays on disk but
    // must not show up as an image.
    QVERIFY(writeSiteFile(images + QStringLiteral("new.png.aBcDeF")));
    QVERIFY(writeSiteFile(files + QStringLiteral("doc.pdf.QwErTy")));
    QVERIFY(writeSiteFile(files + QStringLiteral("other.pdf.QwErTy")));
    QVERIFY(writeSiteFile(pages + QStringLiteral("1.wpml.ZxCvBn")));
    QVERIFY(writeSiteFile(pages + QStringLiteral("9.wpml.ZxCvBn")));
    QVERIFY(writeSiteFile(site + QStringLiteral("web_project.xml.AsDfGh")));
    // The site's own data folders are cleared too; its generation folders are left to the
    // passes, which walk them anyway.
    QVERIFY(writeSiteFile(site + QStringLiteral("$cache/s.txt")));
    // Stale, because s.txt stands beside it. The pair in the preview folder is alike, and differs
    // just in the folder it lies in.
    QVERIFY(writeSiteFile(site + QStringLiteral("$cache/s.txt.PoIuYt")));
    QVERIFY(writeSiteFile(site + QStringLiteral("$preview/a.html")));
    QVERIFY(writeSiteFile(site + QStringLiteral("$preview/a.html.PoIuYt")));

    WebProject project;
    QVERIFY(project.open(site));
    QVERIFY(!QFile::exists(site + QStringLiteral("$cache/s.txt.PoIuYt")));
    QVERIFY(QFile::exists(site + QStringLiteral("$preview/a.html.PoIuYt")));
    // Stale ones are gone once the site is open; the others stay out of every list.
    QVERIFY(!QFile::exists(images + QStringLiteral("logo.png.aBcDeF")));
    QVERIFY(!QFile::exists(files + QStringLiteral("doc.pdf.QwErTy")));
    QVERIFY(!QFile::exists(pages + QStringLiteral("1.wpml.ZxCvBn")));
    QVERIFY(!QFile::exists(site + QStringLiteral("web_project.xml.AsDfGh")));
    QVERIFY(QFile::exists(images + QStringLiteral("new.png.aBcDeF")));

    // The trees are filled after opening, so the lists below show what is left once the stale
    // files are gone.
    project.loadVirtualDirs(false);
    QCOMPARE(project.imagesVirtualDir()->fileKeys(), QStringList{QStringLiteral("logo.png")});
    QCOMPARE(project.filesVirtualDir()->fileKeys(), QStringList{QStringLiteral("doc.pdf")});
    QCOMPARE(project.pageNames(WebProject::Pages),
             (QStringList{QStringLiteral("0.wpml"), QStringLiteral("1.wpml"),
                          QStringLiteral("3.wpml")}));
    QVERIFY(project.filesInfo()->save());
    FilesInfo list;
    // Reads the saved list back into a separate object, so the leftover without a target,
    // other.pdf.QwErTy, is shown to be missing from the stored file too.
    QVERIFY(list.load(&project));
    QCOMPARE(list.entries().keys(), QStringList{QStringLiteral("doc.pdf")});
}

void tst_SiteFileSafety::leftoversOutsideASiteKept()
{
    // A folder without a project file, opened with defaults as the window opens a new site's
    // folder, and the folder of a project file that does not exist: the user's files that only
    // look like an interrupted save's stay, down the whole tree.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString root = folder.path() + QLatin1Char('/');
    // The endings backup, aBcDeF and QwErTy all have six letters, like those of the leftovers in
    // the test above. Two of the files even have their apparent target beside them, which inside a
    // site would make them stale.
    const QStringList files{QStringLiteral("notes.txt"), QStringLiteral("notes.txt.backup"),
                            QStringLiteral("mail/a.xml"), QStringLiteral("mail/a.xml.aBcDeF"),
                            QStringLiteral(".copy-QwErTy")};
    for (const QString &name : files)
        QVERIFY(writeSiteFile(root + name));

    WebProject project;
    QVERIFY(project.open(root, true));
    // Closed without saving, then opened again by the path of a project file. That open has to
    // fail, and it too must leave the files alone.
    project.close(WebProject::CloseDiscarding);
    QVERIFY(!project.open(root + WebProject::defaultProjectFileName));
    for (const QString &name : files)
        QVERIFY2(QFile::exists(root + name), qPrintable(name));
}

void tst_SiteFileSafety::deepTreeKeptAtLimit()
{
    FixtureSites sites;
    const QString images = sites.site() + QStringLiteral("resources/images/");
    QString path;
    // Builds a path of 10000 nested folders, far beyond the limit of 100 that the warning names.
    // Code that recursed once per folder could run out of stack here.
    for (int i = 0; i < 10000; ++i)
        path += QStringLiteral("f/");
    const QByteArray records = "<VIRTUAL_DIR>\n  <virtual_files>\n    <OBJECT>\n"
                               "      <name val=\"logo.png\"/>\n      <v_path val=\""
                               + path.toUtf8()
                               + "\"/>\n    </OBJECT>\n  </virtual_files>\n"
                                 "</VIRTUAL_DIR>\n";
    // The file must carry the name that load() looks for under imagesTreeKey. Otherwise the record
    // would not be read and the expected warning would be missing.
    QVERIFY(writeSiteFile(images + QStringLiteral("$virtual_dir_vdir_my_images.xml"), records));

    VirtualDirectory tree;
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("1 entries lie more than 100 folders "
                                                           "deep and were placed at that depth")));
    tree.load(WebProject::imagesTreeKey, images, QStringLiteral("*.png"), QDir::Files);
    int depth = 0;
    const VirtualDirectory *node = &tree;
    // Each level holds a single folder, so following the first child leads to the bottom. The root
    // is not counted, and the walk stops at the file.
    while (node->firstChild() && node->firstChild()->isFolder()) {
        node = node->firstChild();
        ++depth;
    }
    QCOMPARE(depth, VirtualDirectory::maximumDepth);
    // The entry is moved up to the limit, not lost: logo.png sits in the deepest folder.
    QCOMPARE(node->firstChild()->key(), QStringLiteral("logo.png"));
    QVERIFY(tree.save());
}

// Pages that fuzzing found read but written back in a form that did not read again: each is
// either refused or written back readable.
void tst_SiteFileSafety::fuzzFindings_data()
{
    QTest::addColumn<QString>("fixture");
    const QDir folder(TestEnvironment::fixture(QStringLiteral("fuzz")));
    // The rows come from the files in the folder, so a new finding is covered by adding its page
    // there. The file name is the row name, which tells a failing page at once.
    for (const QString &name : folder.entryList({QStringLiteral("*.wpml")}, QDir::Files))
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

void tst_SiteFileSafety::fuzzFindings()
{
    QFETCH(QString, fixture);
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    // QFile::copy() does not overwrite, so the name must be free in the fixture site.
    QVERIFY(QFile::copy(fixture, sites.site() + QStringLiteral("web_pages/found.wpml")));
    WebPageData page(&project, QStringLiteral("found.wpml"));
    QString error;
    if (!page.load(QString(), &error)) {
        // A refusal passes if it is reported as a parsing error; a load that fails for another
        // reason fails the test. The return matters, as a page that was not loaded is not written
        // back.
        QVERIFY2(error.startsWith(QStringLiteral("error parsing:")), qPrintable(error));
        return;
    }
    XmlDocument document;
    QVERIFY(XmlDocumentParser::parse(page.toXmlString(page.xmlTagName(), true).toUtf8(), document,
                                     QString()));
}

VELLORIA_TEST_MAIN(tst_SiteFileSafety)
#include "tst_SiteFileSafety.moc"
