/*
 * Builds a search component's data object in code and checks what it yields: HTML from
 * componentHtml() and writeIntoPage(), XML from toXmlString(), and the words and glyphs gathered
 * by resource operations. Before each test init() makes a global context and, on top of it, a page
 * context in English. The html() helper wraps that page context in a short-lived element context,
 * or leaves it out to get the editor's rendering. Positions and sizes are compared as literal
 * style text, so a changed order of style properties fails as surely as a changed number.
 */
#include "GenerationServicesStub.h"
#include "TestMain.h"
#include "components/media/MediaXmlClasses.h"
#include "components/media/TlvxDataSearchEngine.h"
#include "components/media/TlvxLanguageDataSearchEngine.h"
#include "components/shared/ButtonHtmlWriter.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ProjectXmlClasses.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SearchIndexBuilder.h"
#include "project/WebFontGlyphIndex.h"
#include "project/WebProject.h"

#include <QTest>

#include <memory>

// Qt Test runs the private slots as test functions, apart from the reserved names initTestCase,
// init and cleanup; geometry() runs once for each row of geometry_data().
class tst_SearchEngineComponent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void geometry_data();
    void geometry();
    void inputTypeByRendering();
    void textsOfLanguage();
    void pageWriter();
    void storedAndCopied();
    void indexedLabels();

private:
    // Returns the component's markup without the positioned box that writeIntoPage() adds; editor
    // selects an element context that has no page.
    QString html(TlvxDataSearchEngine &data, bool editor = false);

    // Members are destroyed in reverse order, so the page context goes before the global one, and
    // both before the stub and the project whose addresses they were given.
    WebProject m_project;
    GenerationServicesStub m_generation;
    std::unique_ptr<GlobalHTMLGenerationContext> m_global;
    std::unique_ptr<PageHTMLGenerationContext> m_page;
};

void tst_SearchEngineComponent::initTestCase()
{
    // The XML classes must be registered before storedAndCopied() can create an object from its
    // class name.
    registerProjectXmlClasses();
    registerMediaXmlClasses();
    m_generation.site = &m_project;
}

void tst_SearchEngineComponent::init()
{
    m_global = std::make_unique<GlobalHTMLGenerationContext>(&m_project, &m_generation);
    m_page = std::make_unique<PageHTMLGenerationContext>(m_global.get(), QStringLiteral("0.wpml"));
    m_page->setLanguages(QStringLiteral("en"), QStringLiteral("en"));
}

void tst_SearchEngineComponent::cleanup()
{
    // The page context was built on the raw pointer of the global context, so it is released
    // first.
    m_page.reset();
    m_global.reset();
}

QString tst_SearchEngineComponent::html(TlvxDataSearchEngine &data, bool editor)
{
    if (editor) {
        // An element context made without a page stands for the editor; inputTypeByRendering()
        // relies on this to get the other input type.
        HTMLElementTemplateContext element;
        return data.componentHtml(&element);
    }
    HTMLElementTemplateContext element(m_page.get());
    return data.componentHtml(&element);
}

void tst_SearchEngineComponent::geometry_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("buttonWidth");
    QTest::addColumn<QString>("buttonStyle");
    QTest::addColumn<QString>("inputStyle");
    // The button sits at the right edge: left is 260 - 70 = 190. The input ends 8 pixels before
    // it, 190 - 8 = 182, and is 15 high in a box of 20, which puts it at (20 - 15) / 2, cut to 2.
    QTest::newRow("new box") << QSize(260, 20) << 70
                             << "left:190px;top:0px;height:20px;;width:70px;"
                             << "top:2px;width:182px;height:15px;";
    // The button stays 30 high in a box of 40 and is centred at (40 - 30) / 2 = 5. The input keeps
    // its height of 15 and moves to 12, the whole part of 12.5.
    QTest::newRow("taller than the button")
        << QSize(260, 40) << 70 << "left:190px;top:5px;height:30px;;width:70px;"
        << "top:12px;width:182px;height:15px;";
    // A button of 80 would leave 20 pixels in a box of 100. It is cut to 100 - 45 = 55, so it
    // starts at 45 and the input gets 45 - 8 = 37.
    QTest::newRow("narrow: button cut to width - 45")
        << QSize(100, 20) << 80 << "left:45px;top:0px;height:20px;;width:55px;"
        << "top:2px;width:37px;height:15px;";
    // In a box of 10 the button takes the full height, while the input shrinks to 6 and so stays
    // centred at 2.
    QTest::newRow("low") << QSize(260, 10) << 70 << "left:190px;top:0px;height:10px;;width:70px;"
                         << "top:2px;width:182px;height:6px;";
}

void tst_SearchEngineComponent::geometry()
{
    QFETCH(QSize, box);
    QFETCH(int, buttonWidth);
    QFETCH(QString, buttonStyle);
    QFETCH(QString, inputStyle);
    TlvxDataSearchEngine data;
    data.setSize(box);
    data.setButtonWidth(buttonWidth);
    const QString written = html(data);
    QVERIFY2(written.startsWith(QStringLiteral("<div class=\"vq-comp vq-search-engine\" style=\"")),
             qPrintable(written));
    // The input's style is matched up to its closing quote, so nothing may follow the height. The
    // button's style further down is matched only as a prefix.
    QVERIFY2(written.contains(QStringLiteral("<input type=\"text\" style=\"position:absolute;")
                              + inputStyle + QStringLiteral("\" />")),
             qPrintable(written));
    QVERIFY2(written.contains(QStringLiteral("style=\"position:absolute;") + buttonStyle),
             qPrintable(written));
    QVERIFY(written.contains(QStringLiteral("vq-js-action")));
    QVERIFY(written.endsWith(QStringLiteral("</div>")));
}

void tst_SearchEngineComponent::inputTypeByRendering()
{
    TlvxDataSearchEngine data;
    QVERIFY(html(data).contains(QStringLiteral("<input type=\"text\" ")));
    QVERIFY(!html(data).contains(QStringLiteral("type=\"search\"")));
    QVERIFY(html(data, true).contains(QStringLiteral("<input type=\"search\" ")));
    // A null element context gives an empty string; QCOMPARE treats a null and an empty QString as
    // equal.
    QCOMPARE(data.componentHtml(nullptr), QString());
}

void tst_SearchEngineComponent::textsOfLanguage()
{
    TlvxDataSearchEngine data;
    data.setSize(QSize(260, 20));
    data.setButtonWidth(70);
    TlvxLanguageDataSearchEngine *english = data.languageData(QStringLiteral("en"), true);
    english->setLabel(QStringLiteral("Find\nit"));
    english->setTooltip(QStringLiteral("Search the site"));
    const QString written = html(data);
    // The label goes to the button writer with its line feed.
    HTMLElementTemplateContext element(m_page.get());
    // The expected button comes from the same writer the component is expected to use, fed with
    // the geometry of the "new box" row: 260 - 70 = 190 and the full height of 20. The test
    // therefore pins the arguments passed on, not the button's markup.
    const QString button = ButtonHtmlWriter(&element, data.buttonGraphics(), QSize(70, 20),
                                            ButtonGraphicProperties::ActiveOnLinkedPage)
                               .html(QStringLiteral("Find\nit"), QStringLiteral("Search the site"),
                                     QStringLiteral("position:absolute;left:190px;top:0px;"
                                                    "height:20px;"),
                                     QStringLiteral("vq-js-action"));
    QVERIFY2(written.contains(button), qPrintable(written));
    // The spaces of the tooltip arrive in the title attribute as non-breaking ones.
    QVERIFY(written.contains(QStringLiteral("title=\"Search&nbsp;the&nbsp;site\"")));

    // A language without item: an empty label and no tooltip, and no item made by writing.
    m_page->setLanguages(QStringLiteral("fr"), QStringLiteral("en"));
    const QString french = html(data);
    // English is still passed as the second language, yet its label must not stand in for the
    // French one.
    QVERIFY(!french.contains(QStringLiteral("Find")));
    QVERIFY(!french.contains(QStringLiteral("title=")));
    QCOMPARE(data.languageDataList().items().size(), 1);
    // With false as second argument languageData() only looks up, and returns null when the
    // language has no item; with true it creates one.
    QVERIFY(!data.languageData(QStringLiteral("fr"), false));
}

void tst_SearchEngineComponent::pageWriter()
{
    TlvxDataSearchEngine data;
    data.geometry().setPos(QPoint(5, 6));
    data.buttonGraphics().stateNormal().background().image().setRef(QStringLiteral("face.png"));

    // Without output the button pictures are still published and the index is asked for.
    m_page->setOutputEnabled(false);
    data.writeIntoPage(m_page.get(), 5001);
    QVERIFY(m_page->output().isEmpty());
    QVERIFY(m_global->isSearchIndexRequested());
    QVERIFY2(m_generation.publishedKeys.contains(QStringLiteral("face.png")),
             qPrintable(m_generation.publishedKeys.join(',')));

    // Fresh contexts are needed here: the index request stays set on the old global context, and
    // its page had output switched off.
    init();
    QVERIFY(!m_global->isSearchIndexRequested());
    data.writeIntoPage(m_page.get(), 5001);
    QVERIFY(m_global->isSearchIndexRequested());
    // The z-index is the number passed by the caller, whereas left and top come from the
    // component's own geometry.
    QVERIFY2(m_page->output().contains(QStringLiteral("z-index:5001;left:5px;top:6px;")),
             qPrintable(m_page->output()));
    QVERIFY(!m_page->output().contains(QStringLiteral("#_VQ_")));

    // A page context outside a generation pass.
    PageHTMLGenerationContext alone(nullptr, QStringLiteral("0.wpml"));
    // With a null global context there is nowhere to request the index, but the markup must still
    // be written.
    data.writeIntoPage(&alone, 1);
    QVERIFY(alone.output().contains(QStringLiteral("vq-search-engine")));
}

void tst_SearchEngineComponent::storedAndCopied()
{
    TlvxDataSearchEngine data;
    QCOMPARE(data.buttonWidth(), 80);
    QCOMPARE(data.buttonGraphics().textStyle().size(), 12.0);
    data.setButtonWidth(120);
    data.buttonGraphics().setCorner(30);
    TlvxLanguageDataSearchEngine *item = data.languageData(QStringLiteral("en"), true);
    item->setLabel(QStringLiteral("Go"));
    item->setTooltip(QStringLiteral("Look up"));
    const QString xml = data.toXmlString(QStringLiteral("OBJECT"), false);
    const qsizetype background = xml.indexOf(QStringLiteral("<background"));
    const qsizetype width = xml.indexOf(QStringLiteral("<button_width"));
    const qsizetype graphics = xml.indexOf(QStringLiteral("<button_graphics"));
    // indexOf() gives -1 for a missing key, so the test for background >= 0 together with the
    // rising chain shows that all three keys exist, in this order.
    QVERIFY2(background >= 0 && background < width && width < graphics, qPrintable(xml));
    QVERIFY2(xml.indexOf(QStringLiteral("<toolip")) < xml.indexOf(QStringLiteral("<label")),
             qPrintable(xml));

    std::unique_ptr<XmlMapping> read(
        XmlMapping::createInstance(QStringLiteral("TlvxDataSearchEngine")));
    QVERIFY(read && read->fromXmlString(xml, QStringLiteral("OBJECT")));
    // Writing the read object again must give the same text, which catches a key that is written
    // but not read back.
    QCOMPARE(read->toXmlString(QStringLiteral("OBJECT"), false), xml);
    TlvxDataSearchEngine copy;
    copy.copyFrom(*read);
    QCOMPARE(copy.buttonWidth(), 120);
    QCOMPARE(copy.buttonGraphics().corner(), 30);
    QCOMPARE(copy.languageData(QStringLiteral("en"), false)->tooltip(), QStringLiteral("Look up"));

    // Missing keys keep the values of construction.
    TlvxDataSearchEngine bare;
    QVERIFY(bare.fromXmlString(QStringLiteral("<OBJECT type=\"TlvxDataSearchEngine\"/>"),
                               QStringLiteral("OBJECT")));
    QCOMPARE(bare.buttonWidth(), 80);
}

void tst_SearchEngineComponent::indexedLabels()
{
    TlvxDataSearchEngine data;
    data.buttonGraphics().textStyle().setFamily(QStringLiteral("Liberation Sans"));
    // Only the first pair spells out its type; the second braces are converted to it.
    for (const auto &[code, label] : {std::pair{"en", "Search"}, {"fr", "Chercher"}}) {
        TlvxLanguageDataSearchEngine *item = data.languageData(QLatin1String(code), true);
        item->setLabel(QLatin1String(label));
        item->setTooltip(QStringLiteral("tooltipword"));
    }

    ResourceReferenceOperation search;
    search.initIndexationSearchEngine();
    data.applyResourceOperation(&search);
    // The records are compared as a whole list, so the single lower-cased label also shows that
    // "tooltipword" was not indexed.
    QCOMPARE(search.searchIndexBuilder()->records(QStringLiteral("en")), QStringList{"search:1"});
    QCOMPARE(search.searchIndexBuilder()->records(QStringLiteral("fr")), QStringList{"chercher:1"});

    ResourceReferenceOperation glyphs;
    glyphs.initIndexationFontGlyph();
    glyphs.setCurrentData(&data);
    data.applyResourceOperation(&glyphs);
    // The glyph set is looked up under the family name in lower case, although the style was given
    // "Liberation Sans".
    const WebFontGlyphIndex::GlyphSet &set
        = glyphs.fontGlyphIndex()->glyphSet(data.buttonGraphics().textStyle().isBold(), false,
                                            QStringLiteral("liberation sans"), QString());
    for (const QChar c : QStringLiteral("SearchChercher"))
        QVERIFY2(set.count(c.unicode()), qPrintable(QString(c)));
    // The letter w occurs in "tooltipword" but in neither label, so its absence shows that
    // tooltips add no glyphs.
    QVERIFY(!set.count(QChar('w').unicode()));
}

// The test class is declared in a .cpp file, so the moc output has to be included at the end of
// that same file.
VELLORIA_TEST_GUILESS_MAIN(tst_SearchEngineComponent)
#include "tst_SearchEngineComponent.moc"
