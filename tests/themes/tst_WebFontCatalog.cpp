/*
 * Follows web fonts from the catalogue file to the page markup: reading families and variants,
 * choosing between two catalogue files, collecting the characters used, writing the head links and
 * reporting fonts that are not installed. The order of the slots matters, because Qt Test runs
 * them as declared and the thread test needs the family list still unread. The fixture catalogue
 * in m_root serves the whole run, so catalogChoice, which moves the working directory and the data
 * folder, puts both back. The slots on missing fonts write page files with writePage and let a
 * project read them.
 */
#include "HeadlessBrowser.h"
#include "SettingsSandbox.h"
#include "ThemesTestSite.h"
#include "WebFontTestCatalog.h"
#include "project/ApplicationSettings.h"
#include "project/ProjectContext.h"
#include "project/ProjectLoaderThread.h"
#include "project/WebFontGlyphIndex.h"
#include "project/WebFontUsageList.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "themes/WebFontCatalog.h"
#include "themes/WebFontSet.h"
#include "themes/WebFontVersionManager.h"

#include <QApplication>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

class tst_WebFontCatalog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Must stay ahead of the other test slots. An earlier read of the catalogue would leave the
    // threads a finished list and nothing to compete for.
    void firstFillFromManyThreads();
    void familiesAndVariants();
    void catalogChoice_data();
    void catalogChoice();
    void webSafeFamilies();
    void glyphIndex();
    void headHtml_data();
    void headHtml();
    void headHtmlInBrowser();
    void missingWebFonts();
    void missingWebFontsFromSummaries_data();
    void missingWebFontsFromSummaries();
    void webFontSetRecord();

private:
    // Has to last for the whole run, as catalogChoice sets the data folder back to a path below
    // it.
    QTemporaryDir m_root;
};

namespace {

// The same text as script gives for an empty string. The description is expected in the head even
// when no font is to be loaded.
const QString scriptOnly = QStringLiteral("<script type=\"text/javascript\">\n"
                                          "var vqWebFontDescription={families:[\n]}\n"
                                          "</script>\n");

// The families are put in as they are, so the caller supplies the quotes and commas, as in
// "DejaVu+Sans","Roboto" with each name quoted.
QString script(const QString &families)
{
    return QStringLiteral("<script type=\"text/javascript\">\n"
                          "var vqWebFontDescription={families:[\n")
           + families + QStringLiteral("]}\n</script>\n");
}

// The query goes in unchanged, so it must already be percent-encoded, with its ampersand written
// as an entity. The host is read on each call.
QString link(const QString &query)
{
    return QStringLiteral("<link href='//") + WebFontCatalog::cssHost() + QStringLiteral("/css?")
           + query + QStringLiteral("' rel=\"stylesheet\" type=\"text/css\" />\n");
}

// Two items give {"items":[{"family":"F0"},{"family":"F1"}]} and zero an empty list. The folder
// must exist, since QFile does not create it. A short write counts as a failure.
bool writeCatalog(const QString &path, int items)
{
    QByteArray json = "{\"items\":[";
    for (int i = 0; i < items; ++i)
        json += (i ? ",{\"family\":\"F" : "{\"family\":\"F") + QByteArray::number(i) + "\"}";
    json += "]}";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(json) == json.size();
}

} // namespace

void tst_WebFontCatalog::initTestCase()
{
    QVERIFY(m_root.isValid());
    QVERIFY(WebFontTestCatalog::install(m_root.path()));
    WebFontCatalog::registerClasses();
}

void tst_WebFontCatalog::firstFillFromManyThreads()
{
    // The first calls of all: eight threads released together each get the whole list.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("family ignored: Evil'><script>")));
    // The threads wait on this flag so that their first calls fall as close together as possible.
    // Without it the first thread could finish the fill before the last one starts.
    std::atomic<bool> go{false};
    // All eight elements exist before a thread starts and each thread writes only its own, so no
    // lock is needed. Appending from the threads would change the list itself.
    QList<QStringList> results(8);
    QList<QThread *> threads;
    for (int i = 0; i < 8; ++i) {
        threads.append(QThread::create([&go, &results, i] {
            while (!go.load())
                QThread::yieldCurrentThread();
            results[i] = WebFontCatalog::googleFamilies();
        }));
        threads.last()->start();
    }
    go = true;
    for (QThread *thread : qAsConst(threads)) {
        // Waiting for the end of a thread also makes its result readable here. The limit of ten
        // seconds turns a deadlock into a failure.
        QVERIFY(thread->wait(10000));
        delete thread;
    }
    // Eight is the number of entries that familiesAndVariants spells out. A thread that saw a
    // half-filled list would report fewer.
    for (const QStringList &result : qAsConst(results))
        QCOMPARE(result.size(), 8);
}

void tst_WebFontCatalog::familiesAndVariants()
{
    // Trimmed, in file order, duplicates and the item without family kept, the hostile name out.
    QCOMPARE(WebFontCatalog::googleFamilies(),
             QStringList({"Open Sans", "DejaVu Sans", "Roboto", "Open Sans", "", "Liberation Sans",
                          "Noto Sans", "Dejavu Serif"}));
    // Both warnings must come during this slot. The family warning was already raised by the first
    // fill and is expected again here, once the variants are asked for.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("variant ignored")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("family ignored")));
    // The order counts. In both lists the heavier weights come first, an italic stands before its
    // upright form, and regular is last.
    QCOMPARE(WebFontCatalog::googleVariants(QStringLiteral("Open Sans")),
             QStringList({"800", "700italic", "700", "regular"}));
    QCOMPARE(WebFontCatalog::googleVariants(QStringLiteral("Roboto")),
             QStringList({"900", "regular"}));
    // Variants are looked up with the exact case of the name, while urlForms below is keyed by the
    // name in lower case.
    QVERIFY(WebFontCatalog::googleVariants(QStringLiteral("open sans")).isEmpty());
    // Noto Sans is in the family list, so a listed family may well have no variants.
    QVERIFY(WebFontCatalog::googleVariants(QStringLiteral("Noto Sans")).isEmpty());
    QCOMPARE(WebFontCatalog::urlForms().value(QStringLiteral("open sans")),
             QStringLiteral("Open+Sans"));
}

void tst_WebFontCatalog::catalogChoice_data()
{
    QTest::addColumn<int>("installedItems");
    QTest::addColumn<int>("downloadedItems");
    QTest::addColumn<bool>("installedChosen");
    QTest::newRow("same count: downloaded") << 5 << 5 << false;
    // The installed catalogue wins only with strictly more entries, here 5 against 4. A tie goes
    // to the downloaded one.
    QTest::newRow("one fewer downloaded: installed") << 5 << 4 << true;
    QTest::newRow("more downloaded") << 5 << 6 << false;
    // A negative count means that catalogChoice writes no file at all.
    QTest::newRow("both unreadable: downloaded") << -1 << -1 << false;
}

void tst_WebFontCatalog::catalogChoice()
{
    QFETCH(int, installedItems);
    QFETCH(int, downloadedItems);
    QFETCH(bool, installedChosen);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The path of the installed catalogue is relative to the working directory, so the test moves
    // into its own program folder and must come back.
    const QString current = QDir::currentPath();
    QVERIFY(QDir().mkpath(root.path() + QStringLiteral("/program/datas/web_fonts")));
    QVERIFY(QDir().mkpath(root.path() + QStringLiteral("/data/#vq_datas")));
    ApplicationSettings::setCustomDataFolder(root.path() + QStringLiteral("/data/"));
    QVERIFY(QDir::setCurrent(root.path() + QStringLiteral("/program")));
    if (installedItems >= 0)
        QVERIFY(writeCatalog(WebFontVersionManager::installedCatalogPath(), installedItems));
    if (downloadedItems >= 0)
        QVERIFY(writeCatalog(WebFontVersionManager::downloadedCatalogPath(), downloadedItems));
    // The answer is taken while the folders point at the temporary tree, and both are put back
    // before the comparison, since a failing QCOMPARE would leave the slot and skip anything after
    // it.
    const QString chosen = WebFontVersionManager::googleCatalogPath();
    QDir::setCurrent(current);
    ApplicationSettings::setCustomDataFolder(WebFontTestCatalog::dataFolder(m_root.path()));
    QCOMPARE(chosen, installedChosen ? QStringLiteral("datas/web_fonts/google.json")
                                     : root.path() + "/data/#vq_datas/webfont_google.json");
}

void tst_WebFontCatalog::webSafeFamilies()
{
    // The order matters too, as the font chooser shows these five as its first entries.
    QCOMPARE(WebFontCatalog::webSafeFamilies(),
             QStringList({"Arial", "Verdana", "Georgia", "Courier", "Times New Roman"}));
}

void tst_WebFontCatalog::glyphIndex()
{
    WebFontGlyphIndex index;
    index.addText(QStringLiteral("\n\n"), false, false, QStringLiteral("Lonely"), QString());
    // Repeated characters count once and the line feed is dropped, so this gives a, b and the
    // emoji. The emoji takes two QString units, which must stay together when the characters are
    // sorted.
    index.addText(QStringLiteral("b\U0001F600ab\n"), false, false, QStringLiteral("Open Sans"),
                  QString());
    // Family names are kept in lower case, so this is the same family as above. The bold flag
    // still gives it a usage of its own.
    index.addText(QStringLiteral("y"), true, false, QStringLiteral("open sans"), QString());
    // A variant overrides the flags: with "regular" the bold passed here is lost, and the usage
    // ends with no flag and no variant.
    index.addText(QStringLiteral("r"), true, false, QStringLiteral("Roboto"),
                  QStringLiteral("regular"));
    // A catalogue variant is stored by its name and sets neither flag, even though it is both bold
    // and italic.
    index.addText(QStringLiteral("v"), false, false, QStringLiteral("Roboto"),
                  QStringLiteral("700italic"));
    // "bi" is turned into the two flags and not kept as a variant name.
    index.addText(QStringLiteral("f"), false, false, QStringLiteral("Roboto"),
                  QStringLiteral("bi"));
    QStringList shown;
    for (const WebFontUsage &usage : index.usages())
        shown.append(QStringLiteral("%1|%2|%3%4|%5")
                         .arg(usage.family(), usage.glyphs())
                         .arg(usage.isBold() ? "B" : "-", usage.isItalic() ? "I" : "-")
                         .arg(usage.variant()));
    // The line feeds alone give no usage; the emoji is one character, sorted after the letters.
    QCOMPARE(shown, QStringList({QStringLiteral("open sans|ab\U0001F600|--|"),
                                 QStringLiteral("open sans|y|B-|"),
                                 QStringLiteral("roboto|v|--|700italic"),
                                 QStringLiteral("roboto|f|BI|"), QStringLiteral("roboto|r|--|")}));
}

void tst_WebFontCatalog::headHtml_data()
{
    QTest::addColumn<QList<WebFontUsage>>("usages");
    QTest::addColumn<QString>("expected");
    // Families are given in lower case, as the glyph index keeps them. The italic flag is false in
    // every row.
    const auto usage = [](const char *family, const QString &glyphs, bool bold = false,
                          const char *variant = "") {
        return WebFontUsage(QString::fromUtf8(family), glyphs, bold, false,
                            QString::fromUtf8(variant));
    };
    QTest::newRow("no usage") << QList<WebFontUsage>() << scriptOnly;
    // A web-safe family needs no download, so it gets neither a link nor a place in the script.
    QTest::newRow("web-safe only") << QList<WebFontUsage>{usage("arial", "Hi")} << scriptOnly;
    // Open Sans is listed twice in the catalogue and still linked once.
    QTest::newRow("plain and bold merged")
        << QList<WebFontUsage>{usage("open sans", "Hi"), usage("open sans", " !", true)}
        << link("family=Open+Sans:&amp;text=%20%21Hi") + script("\"Open+Sans\"");
    // Both usages have the same family name and share one link, which carries the characters of
    // both and the one variant that has a name.
    QTest::newRow("named variant stored last")
        << QList<WebFontUsage>{usage("open sans", "a"), usage("open sans", "b", false, "700italic")}
        << link("family=Open+Sans:700italic&amp;text=ab") + script("\"Open+Sans\"");
    // The style word is left out to find the catalogue family. Neither the word nor the bold flag
    // shows in the query.
    QTest::newRow("style word") << QList<WebFontUsage>{usage("roboto bold", "R", true)}
                                << link("family=Roboto:&amp;text=R") + script("\"Roboto\"");
    // Usages are merged by their own family name, not by the catalogue family they lead to. So
    // Roboto gets two links here, but the script names it once.
    QTest::newRow("base and styled family")
        << QList<WebFontUsage>{usage("roboto bold", "b"), usage("roboto", "a")}
        << link("family=Roboto:&amp;text=a") + link("family=Roboto:&amp;text=b")
               + script("\"Roboto\"");
    // The links follow the order of the family names, not that of the usages: Roboto is given
    // first and written last.
    QTest::newRow("two families") << QList<WebFontUsage>{usage("roboto", "a"),
                                                         usage("dejavu sans", "d")}
                                  << link("family=DejaVu+Sans:&amp;text=d")
                                         + link("family=Roboto:&amp;text=a")
                                         + script("\"DejaVu+Sans\",\"Roboto\"");
    // Characters are encoded as UTF-8 bytes, four of them for U+1F600. Encoding the two halves of
    // its surrogate pair one by one would give something else.
    QTest::newRow("emoji") << QList<WebFontUsage>{usage("open sans", QStringLiteral("\U0001F600"))}
                           << link("family=Open+Sans:&amp;text=%F0%9F%98%80")
                                  + script("\"Open+Sans\"");
    // Sorted by code, the four characters are & (26), ' (27), < (3C) and the accented e (E9),
    // whose UTF-8 form is the two bytes C3 A9.
    QTest::newRow("markup characters")
        << QList<WebFontUsage>{usage("open sans", QStringLiteral("'<&\u00e9"))}
        << link("family=Open+Sans:&amp;text=%26%27%3C%C3%A9") + script("\"Open+Sans\"");
    // The link's address stands in single quotes. The encoded quote and spaces keep the variant
    // inside the attribute, so no new attribute can begin.
    QTest::newRow("hostile variant")
        << QList<WebFontUsage>{usage("open sans", "a", false, "x' onload='y")}
        << link("family=Open+Sans:x%27%20onload%3D%27y&amp;text=a") + script("\"Open+Sans\"");
    // The family was refused when the catalogue was read, so no entry is found for it and nothing
    // of its name reaches the page.
    QTest::newRow("hostile catalogue family")
        << QList<WebFontUsage>{usage("evil'><script>x</script>", "a")} << scriptOnly;
}

void tst_WebFontCatalog::headHtml()
{
    QFETCH(QList<WebFontUsage>, usages);
    QFETCH(QString, expected);
    QCOMPARE(WebFontUsageList::headHtml(WebFontUsageList(usages)), expected);
    // Again, with the families' names as the thread kept them from the first time.
    QCOMPARE(WebFontUsageList::headHtml(WebFontUsageList(usages)), expected);
}

void tst_WebFontCatalog::headHtmlInBrowser()
{
    if (!HeadlessBrowser::isAvailable())
        QSKIP("headless Chromium is not installed");
    // The style sheets are asked of a closed loopback port: the page never leaves the computer.
    const QString host = WebFontCatalog::cssHost();
    WebFontCatalog::setCssHost(QStringLiteral("127.0.0.1:1"));
    const QString head = WebFontUsageList::headHtml(WebFontUsageList(
        {WebFontUsage(QStringLiteral("open sans"), QStringLiteral("Hi !"), false, false, QString()),
         WebFontUsage(QStringLiteral("arial"), QStringLiteral("x"), false, false, QString())}));
    // The host is a setting of the whole process. The markup already holds the test address, so
    // the setting goes back before anything can fail.
    WebFontCatalog::setCssHost(host);
    // The page reports on itself: the number of style sheet links, the decoded characters of the
    // first one, and the families the script declares. This shows that a real HTML parser reads
    // the markup as meant.
    const QString page
        = QStringLiteral("<!DOCTYPE html><html><head>") + head
          + QStringLiteral("</head><body><pre id=\"out\"></pre><script>"
                           "var links=document.querySelectorAll('link[rel=stylesheet]');"
                           "document.getElementById('out').textContent=links.length+' '"
                           "+decodeURIComponent(links[0].getAttribute('href').split('text=')[1])"
                           "+' '+JSON.stringify(vqWebFontDescription.families);"
                           "</script></body></html>");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString output;
    QString error;
    QVERIFY2(HeadlessBrowser::scriptOutput(page, folder.path(), &output, &error),
             qPrintable(error));
    // Arial adds no link, hence the 1. Of the two spaces after it, one separates the fields and
    // the other is the first of the sorted characters " !Hi".
    QCOMPARE(output.trimmed(), QStringLiteral("1  !Hi [\"Open+Sans\"]"));
}

namespace {

// A page file whose stored font list is usages, as a save of such a page leaves it.
bool writePage(WebProject &project, const QString &name, const QList<WebFontUsage> &usages)
{
    // An ordinary save makes a complete page file first. Only its font element is then exchanged
    // in the XML, so the rest stays as the program writes it.
    WebPageData page(&project, name);
    if (!page.saveToFile(page.filePath()))
        return false;
    QFile file(page.filePath());
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return false;
    // The same QFile is opened again for writing below, which fails while it is still open.
    file.close();
    QDomDocument fonts;
    fonts.setContent(WebFontUsageList(usages).toXmlString(QStringLiteral("fonts_glyphs"), false));
    const QDomElement old = document.documentElement().firstChildElement("fonts_glyphs");
    if (old.isNull())
        return false;
    // The new element belongs to another QDomDocument, so it is imported before it takes the place
    // of the old one.
    document.documentElement().replaceChild(document.importNode(fonts.documentElement(), true),
                                            old);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(document.toByteArray()) > 0;
}

} // namespace

void tst_WebFontCatalog::missingWebFonts()
{
    // The marker shows that a null project leaves the caller's list alone. It must be gone after
    // the first real call, which replaces the content instead of adding to it.
    QStringList missing{QStringLiteral("untouched")};
    QVERIFY(!WebFontUsageList::missingWebFonts(nullptr, missing));
    QCOMPARE(missing, QStringList{QStringLiteral("untouched")});

    QTemporaryDir site;
    QVERIFY(site.isValid());
    WebProject project;
    // Only the folder is set and no site is opened, so the pages have to be found as files in it.
    project.projectContext().setProjectPath(site.path() + QLatin1Char('/'));
    const auto usage = [](const char *family) {
        return WebFontUsage(QString::fromUtf8(family), QStringLiteral("a"), false, false,
                            QString());
    };
    // DejaVu Sans is installed under the catalogue's spelling, DejaVu Serif under another one;
    // a family with a style word and a web-safe family are never reported.
    QVERIFY(writePage(project, QStringLiteral("index.wpml"),
                      {usage("open sans"), usage("dejavu sans"), usage("arial")}));
    QVERIFY(writePage(project, QStringLiteral("master.wtml"),
                      {usage("roboto bold"), usage("dejavu serif"), usage("open sans")}));
    // Every page and master counts, whether it is held in memory or not.
    const QStringList expected{QStringLiteral("Dejavu Serif"), QStringLiteral("Open Sans")};
    QVERIFY(WebFontUsageList::missingWebFonts(&project, missing));
    // The lists are sorted before they are compared, so the test demands no order from
    // missingWebFonts. Open Sans is used by both files and must still come once.
    missing.sort();
    QCOMPARE(missing, expected);
    // Asking for the missing fonts must not load the pages into the project's memory.
    QVERIFY(project.cachedPageNames().isEmpty());
    // From here one page is in memory and the master only on disk, and after the next request both
    // are in memory. The answer must stay the same.
    QVERIFY(project.page(QStringLiteral("index.wpml")));
    QVERIFY(WebFontUsageList::missingWebFonts(&project, missing));
    missing.sort();
    QCOMPARE(missing, expected);
    QVERIFY(project.page(QStringLiteral("master.wtml")));
    QVERIFY(WebFontUsageList::missingWebFonts(&project, missing));
    missing.sort();
    QCOMPARE(missing, expected);
}

void tst_WebFontCatalog::missingWebFontsFromSummaries_data()
{
    QTest::addColumn<bool>("olderList");
    QTest::newRow("list with fonts") << false;
    QTest::newRow("list written before fonts were kept") << true;
}

void tst_WebFontCatalog::missingWebFontsFromSummaries()
{
    // A site opened twice as the main window opens it: the second opening takes the fonts of
    // the pages from their stored summaries, or, from a list that does not hold them, reads
    // them from the page files and keeps them in the list from then on.
    QFETCH(bool, olderList);
    // The braces matter: with round brackets, site(QString()) would declare a function and not an
    // object.
    ThemesTestSite site{QString()};
    QVERIFY(site.opened);
    QVERIFY(site.project.save());
    const auto usage = [](const char *family) {
        return WebFontUsage(QString::fromUtf8(family), QStringLiteral("a"), false, false,
                            QString());
    };
    // Written after the save, so these font lists are what the first opening finds. They cover a
    // web-safe font alone, an empty list, a mix, and a master.
    QVERIFY(writePage(site.project, QStringLiteral("index.wpml"), {usage("arial")}));
    QVERIFY(writePage(site.project, QStringLiteral("other.wpml"), {}));
    QVERIFY(
        writePage(site.project, QStringLiteral("news.wpml"), {usage("open sans"), usage("arial")}));
    QVERIFY(writePage(site.project, QStringLiteral("master.wtml"), {usage("dejavu serif")}));
    // Gives the missing fonts of a freshly opened site. A failed opening returns a marker text,
    // which shows up in the caller's comparison, as a lambda with a result cannot use QVERIFY.
    const auto open = [&](WebProject &project) {
        if (!project.open(site.sitePath()))
            return QStringList{QStringLiteral("not opened")};
        // load is called directly and not through a started thread, so it has finished when the
        // fonts are asked for in the next step.
        ProjectLoaderThread(&project, false, QString()).load();
        QStringList missing;
        WebFontUsageList::missingWebFonts(&project, missing);
        project.emitProjectLoaded();
        missing.sort();
        return missing;
    };
    const QStringList fromFiles{QStringLiteral("Dejavu Serif"), QStringLiteral("Open Sans")};
    {
        WebProject first;
        QCOMPARE(open(first), fromFiles);
        QVERIFY(first.cachedPageNames().isEmpty());
        // Closing without saving keeps the page files as writePage left them. The block also
        // destroys the first project before its list is read.
        first.close(WebProject::CloseWithoutSaving);
    }

    QFile list(site.sitePath() + QStringLiteral("$cache/pages_summary.txt"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QByteArray stored = list.readAll();
    list.close();
    // A line holds the page name, the number of families and their names in lower case, separated
    // by tabs. A page without fonts keeps its 0 and an empty last field, which still makes three
    // fields.
    QVERIFY2(stored.contains("other.wpml\t0\t\n"), stored.constData());
    QVERIFY2(stored.contains("news.wpml\t2\tarial,open sans\n"), stored.constData());
    QByteArray changed = stored;
    if (olderList) {
        // As a list of an older version: no line of three fields.
        QList<QByteArray> lines = changed.split('\n');
        lines.removeIf([](const QByteArray &line) { return line.count('\t') == 2; });
        changed = lines.join('\n');
    } else {
        // Another family in the stored line shows that the opening took the master's fonts from
        // the list, not from its file.
        changed.replace("master.wtml\t1\tdejavu serif", "master.wtml\t1\troboto");
    }
    // Makes sure that the edit found its target. Otherwise the second opening would read the
    // unchanged list and prove nothing.
    QVERIFY(changed != stored);
    QVERIFY(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(list.write(changed), changed.size());
    list.close();

    WebProject second;
    if (olderList) {
        QCOMPARE(open(second), fromFiles);
    } else {
        // Roboto comes from the altered line and Dejavu Serif is gone, although the master's file
        // still names it.
        QCOMPARE(open(second),
                 QStringList({QStringLiteral("Open Sans"), QStringLiteral("Roboto")}));
    }
    QVERIFY(second.cachedPageNames().isEmpty());
    second.close(WebProject::CloseWithoutSaving);
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QByteArray rewritten = list.readAll();
    QVERIFY2(rewritten.contains("news.wpml\t2\tarial,open sans\n"), rewritten.constData());
    // One comparison serves both rows: a list without fonts must have gained the master's line
    // from its file, while the altered line must not have been set back.
    QCOMPARE(rewritten.contains("master.wtml\t1\tdejavu serif\n"), olderList);
}

void tst_WebFontCatalog::webFontSetRecord()
{
    // The record is created by its class name and owned by the smart pointer. The cast pointer
    // below only borrows it.
    std::unique_ptr<XmlMapping> created(XmlMapping::createInstance(QStringLiteral("WebFontSet")));
    auto *set = dynamic_cast<WebFontSet *>(created.get());
    QVERIFY(set);
    set->setFontProvider(QStringLiteral("google"));
    set->setFamilies({QStringLiteral("Open Sans"), QStringLiteral("Roboto")});
    const QString xml = set->toXmlString(QStringLiteral("set"), false);
    // The families are stored as one text joined by semicolons.
    QVERIFY(xml.contains(QStringLiteral("Open Sans;Roboto")));
    WebFontSet copy;
    copy.copyFrom(*set);
    QCOMPARE(copy.fontProvider(), QStringLiteral("google"));
    QCOMPARE(copy.families(), set->families());
}

SETTINGS_TEST_MAIN(tst_WebFontCatalog)
#include "tst_WebFontCatalog.moc"
