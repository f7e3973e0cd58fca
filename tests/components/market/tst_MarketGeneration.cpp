/*
 * Generates small sites holding market components and checks what lands on disk, what a browser
 * makes of it and what the search index says. A fresh site is made before each test, which then
 * fills a page of its own and saves it. Two of the tests run a generation pass and read the
 * results from the work folder, while the index test builds its script straight from the project.
 * The expected titles, prices and option texts come from the helpers that fill the catalogue, so
 * helpers and assertions have to change together. A second or third run on the same site is
 * preceded by newPass.
 */
#include "../../generation/GenerationTestSite.h"
#include "HeadlessBrowser.h"
#include "HtmlChecker.h"
#include "LoopbackPeer.h"
#include "SiteProgramFolder.h"
#include "TestMain.h"
#include "components/market/MarketItemLayout.h"
#include "components/market/MarketXmlClasses.h"
#include "components/market/TlvxDataMarketPlace.h"
#include "components/market/TlvxLanguageDataMarketPlace.h"
#include "project/MultilanguageSupport.h"
#include "project/ProjectFileResources.h"
#include "project/SearchIndexContainer.h"
#include "project/shop/MarketOptions.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The French file carries no language suffix and the English one does. The loops below tell the
// language of a file by comparing its name with this one.
const QString definitionFr = QStringLiteral("market-definition.js");
const QString definitionEn = QStringLiteral("market-definition_en.js");

// The first article's title: a quote, an accent and a character beyond 16 bits.
QString firstTitle(const char *language)
{
    // The language code leads the text, so a title written to the wrong language's file fails the
    // comparison. The quotes need escaping in JSON, and the last character takes two UTF-16 units.
    return QStringLiteral("%1 \"\u00c9lan\" \u00e9 \U0001F600").arg(QLatin1String(language));
}

// What the probe reads in the browser: every definition file parsed by the page's own JSON, and
// each product box's place in its product area.
const char probeSteps[] = "<pre id=\"out\"></pre>\n"
                          "<script type=\"text/javascript\" src=\"probe.js\"></script>\n"
                          "<script type=\"text/javascript\">\n"
                          "function readFile(name, i) {\n"
                          "    return fetch(name).then(function (reply) {\n"
                          "        return reply.text();\n"
                          "    }).then(function (text) {\n"
                          "        var p = JSON.parse(text).products;\n"
                          "        probe.out('file' + i, JSON.stringify([p[0].price,\n"
                          "            p[0].custom_prices[0].pr, p[0].title,\n"
                          "            p[0].options[0].vals, p[1].price]));\n"
                          "    }).catch(function (e) {\n"
                          "        probe.out('file' + i, 'error ' + e.message);\n"
                          "    });\n"
                          "}\n"
                          "probe.steps([[200, function () {\n"
                          "    var boxes = document.querySelectorAll('.vq-market-prod');\n"
                          "    probe.out('boxes', boxes.length);\n"
                          "    for (var k = 0; k < boxes.length; ++k) {\n"
                          "        var area = boxes[k].parentNode.getBoundingClientRect();\n"
                          "        var r = boxes[k].getBoundingClientRect();\n"
                          "        probe.out('box' + k, Math.round(r.left - area.left) + ','\n"
                          "            + Math.round(r.top - area.top));\n"
                          "    }\n"
                          "    FILES.forEach(readFile);\n"
                          "}]]);\n"
                          "</script>\n"
                          "</body>";

// The messages of the HTML checker that the page document accepts (its doctype and old metas).
bool acceptedMessage(const QString &line)
{
    // A message is accepted when it contains one of these texts anywhere. The hex escapes are the
    // UTF-8 bytes of curly quotes, hence fromUtf8. The last literal is split before the letter a
    // because a hex escape takes in every hex digit that follows, and a is one.
    for (const char *accepted : {"Almost standards mode doctype", "X-UA-Compatible", "imagetoolbar",
                                 "Element \xe2\x80\x9c"
                                 "a\xe2\x80\x9d is missing required attribute \xe2\x80\x9chref"})
        if (line.contains(QString::fromUtf8(accepted)))
            return true;
    // An empty line of the checker's output is no message and must not count as a refused one.
    return line.trimmed().isEmpty();
}

} // namespace

// The program folder serves the whole run, while the site is replaced for each test. Members are
// destroyed in reverse order, so a site still present at the end goes before the folder.
class tst_MarketGeneration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void definitionFilesFollowTheCatalogue();
    void catalogueInBrowser();
    void searchIndexItems();

private:
    // Adds a filled catalogue to the page but does not save it. Callers save the page themselves
    // before they run a generation.
    TlvxDataMarketPlace *addMarket(WebPageData &page, const QPoint &pos, int items);

    SiteProgramFolder m_program;
    std::unique_ptr<GenerationTestSite> m_site;
};

void tst_MarketGeneration::initTestCase()
{
    // Runs once, ahead of the first page that a test saves or reads back.
    registerMarketXmlClasses();
    QVERIFY(m_program.makeCurrent());
}

void tst_MarketGeneration::init()
{
    // A new site for each test keeps pages, pictures and generated files of one test out of the
    // next. When a check in here fails, Qt Test does not run the test function.
    m_site = std::make_unique<GenerationTestSite>();
    QVERIFY(m_site->opened);
    m_site->project.staticFiles()->reload();
    MarketOptions::options(&m_site->project)->setCurrencyCode(QStringLiteral("EUR"));
}

void tst_MarketGeneration::cleanup()
{
    // Qt Test calls this after a failed test as well, so the next init never meets an earlier
    // site.
    m_site.reset();
}

TlvxDataMarketPlace *tst_MarketGeneration::addMarket(WebPageData &page, const QPoint &pos,
                                                     int items)
{
    // Picture names are appended directly to this path, so it has to end with a separator.
    const QString images = m_site->project.projectContext().imagesPath();
    auto *market = new TlvxDataMarketPlace;
    market->setOwnerPage(&page);
    market->geometry().setPos(pos);
    market->setSize(QSize(540, 400));
    // A new language's texts start as those shown until then: both languages' are made first.
    for (const char *language : {"fr", "en"})
        market->languageData(QLatin1String(language));
    for (int i = 0; i < items; ++i) {
        const QString picture = QStringLiteral("article%1.png").arg(i);
        // Every picture has its own width: 160, 180, 200 pixels and so on.
        QImage image(QSize(160 + 20 * i, 120), QImage::Format_RGB32);
        // The red part has to stay within 0 to 255: five items reach 160, and i = 7 would give
        // 280, which is no valid colour.
        image.fill(QColor(40 * i, 120, 90));
        image.save(images + picture);
        MarketItem item;
        item.th_img.setRef(picture);
        // Both prices have more digits than a default number format of six significant digits
        // keeps. Such a format would turn them into 12345.7 and 1.23457e+06, and the exact
        // comparisons in the browser test would fail.
        item.setPriceText(i == 0 ? QStringLiteral("12345.67") : QStringLiteral("1234567"));
        market->marketItems().items.items.append(item);
        for (const char *language : {"fr", "en"}) {
            // Texts are matched to articles by position: entry i of each language's list belongs
            // to entry i of marketItems. One append per language and per article keeps the lists
            // the same length.
            MarketItemLanguageData texts;
            texts.title = i == 0 ? firstTitle(language) : QStringLiteral("%1").arg(i);
            market->languageData(QLatin1String(language))->items.items.append(texts);
        }
    }
    // An empty catalogue has no first article to extend, and items[0] would be out of range.
    if (items > 0) {
        MarketItem &first = market->marketItems().items.items[0];
        // The count has to agree with the two values put in options_0 for each language below.
        first.nb_option_0_vals = 2;
        // The part after the equals sign is a price with an underscore as its decimal separator:
        // 99999_99 is expected to arrive in the browser as the number 99999.99.
        first.option_custom_prices = {QStringLiteral("1/-1/-1=99999_99")};
        // A backslash and a tab must both be escaped in JSON. If either were written as it stands,
        // the page's parser would refuse the file or read another text.
        for (const char *language : {"fr", "en"})
            market->languageData(QLatin1String(language))->items.items[0].options_0
                = {QStringLiteral("1\\2"), QStringLiteral("a\tb")};
    }
    // Setting the owner page does not replace this step: the page's component list is what the
    // later lookup by unid goes through once the page is saved.
    page.components().append(market);
    return market;
}

// Checks when definition files are written, in three runs: a first one that writes them all, one
// without changes and one after a single price edit. The second catalogue is never edited and
// shows that a change stays within its own component.
void tst_MarketGeneration::definitionFilesFollowTheCatalogue()
{
    // The test saves its own page object under this name, so a copy held by the project must not
    // stand in for it when the project is asked for the page later.
    m_site->project.removeCachedPage("0.wpml");
    WebPageData page(&m_site->project, "0.wpml");
    MultilanguageSupport languages;
    languages.setEnabled(true);
    page.setMultilanguageSupport(languages);
    TlvxDataMarketPlace *edited = addMarket(page, QPoint(10, 10), 2);
    // The first catalogue covers 10 to 410 vertically, so one starting at 450 leaves 40 pixels
    // between them.
    TlvxDataMarketPlace *other = addMarket(page, QPoint(10, 450), 1);
    QVERIFY(page.save());
    const QString work = m_site->workPath();
    const QString editedFolder = work + edited->componentFolder();
    const QString otherFolder = work + other->componentFolder();

    QVERIFY(m_site->run());
    // The run can succeed as a whole and still list files that failed, so both are checked. The
    // console text tells which ones.
    QVERIFY2(m_site->pass->failedFiles().isEmpty(), qPrintable(m_site->console.join('\n')));
    for (const QString &folder : {editedFolder, otherFolder}) {
        for (const QString &name : {definitionFr, definitionEn}) {
            QFile file(folder + name);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(folder + name));
            QJsonParseError error;
            const QJsonObject object = QJsonDocument::fromJson(file.readAll(), &error).object();
            // A file that does not parse gives an empty object, so the parse error is checked
            // before any value is looked at.
            QCOMPARE(error.error, QJsonParseError::NoError);
            const QString language = name == definitionFr ? "fr" : "en";
            // A missing key or an empty product list gives an undefined value and not a crash, so
            // the comparison is what fails.
            QCOMPARE(object.value("products").toArray().at(0).toObject().value("title"),
                     firstTitle(qPrintable(language)));
        }
        // Both catalogues use article0.png as their source, and each is expected to have a
        // published picture in its own folder.
        QVERIFY(QFileInfo::exists(folder + "th_0_article0.png"));
    }
    // An index.html that cannot be opened gives an empty text, which the contains checks below
    // then report.
    const QString html = QString::fromUtf8([&] {
        QFile index(work + "index.html");
        return index.open(QIODevice::ReadOnly) ? index.readAll() : QByteArray();
    }());
    // The expected text stops at the opening parenthesis of id_modif because the value inside
    // changes with the catalogue.
    QVERIFY(html.contains(QStringLiteral("param[id(") + edited->componentId() + ") id_modif("));
    QVERIFY(html.contains(QStringLiteral("vq_market/vq_cart_button.png?v=")));
    QVERIFY(QFileInfo::exists(work + "vq_market/vq_cart_button.png"));

    // Nothing changed: no definition file is written again.
    for (const QString &folder : {editedFolder, otherFolder})
        for (const QString &name : {definitionFr, definitionEn})
            QVERIFY(QFile::remove(folder + name));
    // The files were deleted after the first run, so a file that exists after this one must have
    // been written by it. No time stamps need comparing.
    m_site->newPass();
    QVERIFY(m_site->run());
    for (const QString &folder : {editedFolder, otherFolder})
        for (const QString &name : {definitionFr, definitionEn})
            QVERIFY2(!QFileInfo::exists(folder + name), qPrintable(folder + name));

    // One article edited: both language files of its catalogue, and only those.
    WebPageData *stored = m_site->project.page("0.wpml");
    QVERIFY(stored);
    // The edit goes to the page that the project hands out, so the component is looked up there by
    // its unid. The pointer named edited belongs to the local page object.
    auto *read = dynamic_cast<TlvxDataMarketPlace *>(stored->componentByUnid(edited->unid()));
    QVERIFY(read);
    read->marketItems().items.items[1].setPriceText(QStringLiteral("15"));
    // The order is edit, refresh the reference, save: the saved page then carries the reference
    // made for the price of 15. The next run has to see that change to write the files again.
    read->updateDefinitionReference();
    QVERIFY(stored->save());
    m_site->newPass();
    QVERIFY(m_site->run());
    // None of the four files existed after the second run, so those found here come from the
    // third. A price belongs to the article and not to a language, which is why both language
    // files are due.
    QVERIFY(QFileInfo::exists(editedFolder + definitionFr));
    QVERIFY(QFileInfo::exists(editedFolder + definitionEn));
    QVERIFY(!QFileInfo::exists(otherFolder + definitionFr));
    QVERIFY(!QFileInfo::exists(otherFolder + definitionEn));
}

// Follows one catalogue of five articles from the saved page to a real browser. The markup goes
// through the HTML checker first, so that part still counts when the test is skipped for want of a
// browser.
void tst_MarketGeneration::catalogueInBrowser()
{
    m_site->project.removeCachedPage("0.wpml");
    WebPageData page(&m_site->project, "0.wpml");
    MultilanguageSupport languages;
    languages.setEnabled(true);
    page.setMultilanguageSupport(languages);
    TlvxDataMarketPlace *market = addMarket(page, QPoint(20, 30), 5);
    QVERIFY(page.save());
    QVERIFY(m_site->run());
    QVERIFY2(m_site->pass->failedFiles().isEmpty(), qPrintable(m_site->console.join('\n')));
    const QString work = m_site->workPath();

    // The check is left out when something that the checker needs is missing, and the rest of the
    // test goes on.
    if (HtmlChecker::missing().isEmpty()) {
        QStringList lines;
        QString error;
        // The result tells whether the checker could run, with the reason in error. Its findings
        // arrive in lines and are judged separately below.
        QVERIFY2(HtmlChecker::errors({work + "index.html"}, &lines, &error), qPrintable(error));
        QStringList refused;
        // All refused messages are gathered before the check, so one failure shows the whole list.
        for (const QString &line : lines) {
            if (!acceptedMessage(line))
                refused.append(line);
        }
        QVERIFY2(refused.isEmpty(), qPrintable(refused.join('\n')));
    }

    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    const QString folder = market->componentFolder();
    QString probe = QString::fromUtf8(probeSteps);
    // The names are relative to the work folder, which is also the server's root. French comes
    // first, so the probe reports it as file0 and English as file1, and the loop over the results
    // relies on that order.
    probe.replace(QStringLiteral("FILES"),
                  QStringLiteral("['%1', '%2']").arg(folder + definitionFr, folder + definitionEn));
    // A browser may ask for this file on its own. An empty one keeps that request from failing and
    // from leaving a message in the console, which has to be empty below.
    QVERIFY(FileSystemUtil::writeFile(work + "favicon.ico", QByteArray()));
    QVERIFY(HeadlessBrowser::writeProbePage(work, QStringLiteral("index.html"), probe));
    // The probe reads the definition files with fetch, which browsers refuse for a page opened
    // from the local disk, so the folder is served over HTTP.
    LoopbackPeer server;
    QVERIFY2(server.startHttpServer(work), qPrintable(server.output()));
    HeadlessBrowser::PageRun run(
        QStringLiteral("http://127.0.0.1:%1/probe.html").arg(server.port()),
        m_program.filePath("chromium"), 3000);
    run.start();
    QVERIFY(run.waitForFinished(120000));
    const QStringList console = run.console();
    // Errors of fetch or JSON.parse do not show up here, since the probe catches them and writes
    // them into its fileN value.
    QVERIFY2(console.isEmpty(), qPrintable(console.join('\n')));

    for (int i = 0; i < 2; ++i) {
        const QString found = run.value(QStringLiteral("file%1").arg(i));
        QJsonParseError error;
        const QJsonArray values = QJsonDocument::fromJson(found.toUtf8(), &error).array();
        // When the probe caught an error, found holds the word error and its message. That is not
        // JSON, so the check fails and prints the browser's own words.
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(found));
        QCOMPARE(values.at(0).toDouble(), 12345.67);
        QCOMPARE(values.at(1).toDouble(), 99999.99);
        QCOMPARE(values.at(2).toString(), firstTitle(i == 0 ? "fr" : "en"));
        QCOMPARE(values.at(3).toArray(), QJsonArray({"1\\2", "a\tb"}));
        QCOMPARE(values.at(4).toDouble(), 1234567.0);
    }

    // Box k lies at (GX + m + c (PW + 2m), GY - B + 2m + r (PH + 2m)) in its product area.
    MarketItemLayout layout;
    market->computeLayout(layout);
    const MarketDesign &design = market->design();
    const int m = design.prod_global_outer_margin;
    // The layout measures from the top of the market with the bar included, while the probe
    // measures from the product area below the bar. The bar's height therefore comes off every
    // top.
    const int bar = layout.linkBarRect.height();
    // The five boxes then fill rows of 2, 2 and 1, so the loop meets both columns and three rows.
    QCOMPARE(layout.columns, 2);
    QCOMPARE(run.value("boxes"), QStringLiteral("5"));
    for (int k = 0; k < 5; ++k) {
        // Box 3 has r = 1 and c = 1, which puts it one full step of width or height plus 2m from
        // box 0 in each direction. Box 4 has r = 2 and c = 0.
        const int r = k / layout.columns;
        const int c = k % layout.columns;
        const QString expected
            = QStringLiteral("%1,%2")
                  .arg(layout.gridRect.left() + m + c * (design.prod_width + 2 * m))
                  .arg(layout.gridRect.top() - bar + 2 * m + r * (design.prod_height + 2 * m));
        QCOMPARE(run.value(QStringLiteral("box%1").arg(k)), expected);
    }
}

// Builds the index for two languages from a page whose single article has French texts only. No
// generation run is needed for this.
void tst_MarketGeneration::searchIndexItems()
{
    m_site->project.removeCachedPage("shop.wpml");
    WebPageData page(&m_site->project, "shop.wpml");
    MultilanguageSupport languages;
    languages.setEnabled(true);
    page.setMultilanguageSupport(languages);
    auto *market = new TlvxDataMarketPlace;
    market->setOwnerPage(&page);
    market->marketItems().items.items.append(MarketItem());
    MarketItemLanguageData texts;
    texts.title = QStringLiteral("Chaussure");
    // English texts are left out on purpose of the check below: filling them would make the
    // article findable in both languages.
    market->languageData(QStringLiteral("fr"))->items.items.append(texts);
    page.components().append(market);
    // Saving indexes the page's words: the article's title with its place in the catalogue.
    QVERIFY(page.save());

    // The article found in French points at its catalogue; English has no texts for it.
    for (const QString &language : {QStringLiteral("fr"), QStringLiteral("en")}) {
        QString script
            = SearchIndexContainer::buildJavascriptIndex(&m_site->project, language, false);
        // The script has text ahead of the object, which is cut off up to the first brace. What
        // remains must be the object alone, because the parser refuses trailing text.
        script.remove(0, script.indexOf(QLatin1Char('{')));
        QJsonParseError error;
        const QJsonObject index = QJsonDocument::fromJson(script.toUtf8(), &error).object();
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(script));
        const bool french = language == QLatin1String("fr");
        // A missing key reads as false, so the English index may leave it out altogether.
        QCOMPARE(index.value("has_market_item_index").toBool(), french);
        QJsonObject article;
        for (const QJsonValue &item : index.value("result_items").toArray()) {
            // The id is the market's unid followed by the article's position, here -0. The info
            // value may be an object with an id or a plain string: toObject and toString give
            // empty results for the other kind, so both forms can be tested without asking first.
            if (item.toObject().value("info").toObject().value("id").toString()
                    == market->unid() + "-0"
                || item.toObject().value("info").toString().endsWith(market->unid() + "-0"))
                article = item.toObject();
        }
        if (!french) {
            // English passes in two ways: no entry matched and article stayed empty, or the
            // matching entry has typ -1.
            QVERIFY(article.isEmpty() || article.value("typ").toInt() == -1);
            continue;
        }
        QCOMPARE(article.value("typ").toInt(), 1);
        // For French the object form of info is required. Its p value is the page name without
        // extension followed by _p, so shop.wpml gives shop_p.
        QCOMPARE(article.value("info").toObject().value("p").toString(), QStringLiteral("shop_p"));
    }
}

VELLORIA_TEST_MAIN(tst_MarketGeneration)
#include "tst_MarketGeneration.moc"
