/*
 * Checks the map component: its defaults, the script and div it writes for pages and for the
 * editor, the addresses used to reach the map provider, page output and XML storage. The written
 * script finds its div through an id made from the unid, so both parts of the markup must agree on
 * it. Contexts are rebuilt for each test function or data row, but the project and the services
 * stub are shared by the whole run, so a key set in the project settings stays until another
 * replaces it.
 */
#include "GenerationServicesStub.h"
#include "TestMain.h"
#include "components/media/MediaXmlClasses.h"
#include "components/media/TlvxDataGoogleMap.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/MapServiceAddresses.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebProject.h"

#include <QTest>

#include <memory>

class tst_GoogleMapComponent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void newMap();
    void pageScript();
    void editorScript();
    void apiScriptUrl_data();
    void apiScriptUrl();
    void geocodingQuery_data();
    void geocodingQuery();
    void pageWriter();
    void storedAndCopied();

private:
    WebProject m_project;
    GenerationServicesStub m_generation;
    // Both contexts work through raw pointers, the page on the global context and that one on the
    // project and stub above. The declaration order keeps each target alive longer than its user.
    std::unique_ptr<GlobalHTMLGenerationContext> m_global;
    std::unique_ptr<PageHTMLGenerationContext> m_page;
};

void tst_GoogleMapComponent::initTestCase()
{
    registerProjectXmlClasses();
    registerMediaXmlClasses();
    m_generation.site = &m_project;
}

void tst_GoogleMapComponent::init()
{
    m_global = std::make_unique<GlobalHTMLGenerationContext>(&m_project, &m_generation);
    m_page = std::make_unique<PageHTMLGenerationContext>(m_global.get(), QStringLiteral("0.wpml"));
    m_page->setLanguages(QStringLiteral("en"), QStringLiteral("en"));
}

void tst_GoogleMapComponent::cleanup()
{
    // Reverse order of creation, because the page context refers to the global one.
    m_page.reset();
    m_global.reset();
}

void tst_GoogleMapComponent::newMap()
{
    TlvxDataGoogleMap map;
    // A new map is usable at once: it has a size of its own, and its coordinates belong to the
    // address it shows.
    QCOMPARE(map.geometry().size(), QSize(500, 400));
    QCOMPARE(map.latitude, 48.8583);
    QCOMPARE(map.longitude, 2.29425);
    QCOMPARE(map.adress, QStringLiteral("Eiffel Tower, 75007 Paris, France"));
    // A null context is allowed and yields an empty string.
    QCOMPARE(map.componentHtml(nullptr), QString());
}

void tst_GoogleMapComponent::pageScript()
{
    TlvxDataGoogleMap map;
    map.latitude = -33.8688;
    map.longitude = 151.209;
    // Differs from the default of 500 by 400, so the style below proves that the size set here is
    // used.
    map.setSize(QSize(300, 200));
    HTMLElementTemplateContext element(m_page.get());
    const QString id = QStringLiteral("vq-gmap-") + map.unid();
    // Compared as a whole because the order matters: the script comes before its div and therefore
    // waits for the load event. The test for window.google ends the handler quietly when the
    // provider's script did not load. The background style is asked for with the same context and
    // goes just before the closing quote of the style.
    QCOMPARE(map.componentHtml(&element),
             QStringLiteral("<script type=\"text/javascript\">\n"
                            "vqJSQuery(window).on('load', function () {\n"
                            "if (!window.google || !google.maps)\n"
                            "return;\n"
                            "var latlng = new google.maps.LatLng(-33.8688,151.209);\n"
                            "var myOptions = {\n"
                            "zoom: 16,\n"
                            "zoomControl: true,\n"
                            " panControl: true,\n"
                            "center: latlng,\n"
                            " mapTypeId: google.maps.MapTypeId.ROADMAP\n"
                            "};\n"
                            "var map = new google.maps.Map(document.getElementById(\"")
                 + id
                 + QStringLiteral("\"),myOptions);\n"
                                  "var marker = new google.maps.Marker({position: latlng});\n"
                                  "marker.setMap(map);\n"
                                  "});\n"
                                  "</script>\n"
                                  "<div id=\"")
                 + id
                 + QStringLiteral("\" class=\"vq-comp\" style=\"position:absolute;"
                                  "z-index:#_VQ_ZINDEX_(0)#;left:#_VQ_POSITIONX_(0)#px;"
                                  "top:#_VQ_POSITIONY_(0)#px;width:300px;height:200px;")
                 + map.backgroundStyle(&element) + QStringLiteral("\" ></div>"));

    // Six significant digits, as the page file stores them.
    map.latitude = 48.858093;
    // 48.858093 has two digits before the point, which leaves four after it: 48.8581. The
    // longitude 151.209 already has six digits and stays as it is.
    QVERIFY(map.componentHtml(&element).contains(QStringLiteral("LatLng(48.8581,151.209)")));
    TlvxDataGoogleMap other;
    // Each map needs an id of its own; with a shared one getElementById would return the first div
    // for both scripts.
    QVERIFY(other.componentHtml(&element).contains(QStringLiteral("getElementById(\"vq-gmap-")
                                                   + other.unid() + QStringLiteral("\")")));
    QVERIFY(other.unid() != map.unid());
}

void tst_GoogleMapComponent::editorScript()
{
    TlvxDataGoogleMap map;
    // A context built without a page stands for the editor.
    HTMLElementTemplateContext editor;
    const QString written = map.componentHtml(&editor);
    // The editor's script uses the plain $ function, the generated page the name vqJSQuery; mixing
    // them up would call a function that the other surroundings need not have.
    QVERIFY2(written.contains(QStringLiteral("\n$(window).on('load', function () {\n")),
             qPrintable(written));
    QVERIFY(!written.contains(QStringLiteral("vqJSQuery")));
}

void tst_GoogleMapComponent::apiScriptUrl_data()
{
    QTest::addColumn<bool>("withProject");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("url");
    // With no project there is no key to look up, and the parameter is left out altogether. The
    // empty prefix gives an address that starts with // and takes the scheme of the page around
    // it.
    QTest::newRow("no project") << false << ""
                                << ""
                                << "//maps.googleapis.com/maps/api/js?sensor=true";
    // An empty key must not leave a bare "&key=" at the end. The prefix is simply put in front of
    // the two slashes.
    QTest::newRow("empty key") << true << ""
                               << "https:"
                               << "https://maps.googleapis.com/maps/api/js?sensor=true";
    QTest::newRow("key") << true << "AIzaSyA-b_c"
                         << ""
                         << "//maps.googleapis.com/maps/api/js?sensor=true&key=AIzaSyA-b_c";
    // A key cannot add parameters or leave the attribute.
    QTest::newRow("key with delimiters")
        << true << "k&callback=x\"#"
        << ""
        << "//maps.googleapis.com/maps/api/js?sensor=true&key=k%26callback%3Dx%22%23";
}

void tst_GoogleMapComponent::apiScriptUrl()
{
    QFETCH(bool, withProject);
    QFETCH(QString, key);
    QFETCH(QString, prefix);
    QFETCH(QString, url);
    // This is a copy, so the key takes effect only once the settings are handed back to the
    // project. Doing so for every row also removes the key of the row before.
    ProjectGeneralSettings settings = m_project.generalSettings();
    settings.setGoogleApiKey(key);
    m_project.setGeneralSettings(settings);
    QCOMPARE(TlvxDataGoogleMap::apiScriptUrl(prefix, withProject ? &m_project : nullptr), url);
    // The editor never loads the provider's script over the plain web scheme.
    if (prefix == QLatin1String("https:"))
        QCOMPARE(MapServiceAddresses::editorApiScriptUrl(withProject ? &m_project : nullptr), url);
}

void tst_GoogleMapComponent::geocodingQuery_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("query");
    // Blanks at both ends vanish, and each run of blanks or line breaks inside becomes a single
    // plus.
    QTest::newRow("runs of blanks and a line break") << "  10  Downing   Street\nLondon  "
                                                     << "10+Downing+Street+London";
    // A raw & would start a new parameter and a raw # would end the query, so they become %26 and
    // %23.
    QTest::newRow("delimiters encoded") << "Smith & Sons #2"
                                        << "Smith+%26+Sons+%232";
    // A plus stands for a blank in the query, so a typed one has to become %2B. The é is encoded
    // as its two UTF-8 bytes, C3 and A9.
    QTest::newRow("plus and accents") << "A+B Rue Lépic"
                                      << "A%2BB+Rue+L%C3%A9pic";
    // Blanks alone give an empty query; the address then reads "address=&sensor=true".
    QTest::newRow("empty") << "   "
                           << "";
}

void tst_GoogleMapComponent::geocodingQuery()
{
    QFETCH(QString, typed);
    QFETCH(QString, query);
    QCOMPARE(MapServiceAddresses::geocodingQuery(typed), query);
    QCOMPARE(MapServiceAddresses::geocodingUrl(typed),
             QStringLiteral("https://maps.googleapis.com/maps/api/geocode/json?address=") + query
                 + QStringLiteral("&sensor=true"));
}

void tst_GoogleMapComponent::pageWriter()
{
    TlvxDataGoogleMap map;
    map.geometry().setPos(QPoint(5, 6));
    map.background().bgImage()->setRef(QStringLiteral("ground.png"));
    // Switching the output off suppresses the text only: the background image must still be
    // published, as the list of keys shows.
    m_page->setOutputEnabled(false);
    map.writeIntoPage(m_page.get(), 5001);
    QVERIFY(m_page->output().isEmpty());
    QCOMPARE(m_generation.publishedKeys, QStringList{"ground.png"});

    // Replaces the page by one whose output is on.
    init();
    map.writeIntoPage(m_page.get(), 5001);
    QVERIFY2(m_page->output().contains(QStringLiteral("z-index:5001;left:5px;top:6px;")),
             qPrintable(m_page->output()));
    // Writing into a page has to resolve all position markers; one left over would reach the
    // browser as invalid CSS.
    QVERIFY(!m_page->output().contains(QStringLiteral("#_VQ_")));
}

void tst_GoogleMapComponent::storedAndCopied()
{
    TlvxDataGoogleMap map;
    map.adress = QStringLiteral("Opera House, Sydney");
    map.latitude = -33.856784;
    map.longitude = 151.215297;
    const QString xml = map.toXmlString(QStringLiteral("OBJECT"), false);
    const qsizetype background = xml.indexOf(QStringLiteral("<background"));
    const qsizetype adress = xml.indexOf(QStringLiteral("<adress"));
    const qsizetype longitude = xml.indexOf(QStringLiteral("<longitude"));
    const qsizetype latitude = xml.indexOf(QStringLiteral("<latitude"));
    // indexOf gives -1 for a missing element. As the first position must be at least 0 and each
    // next one larger, the chain proves presence as well as order.
    QVERIFY2(background >= 0 && background < adress && adress < longitude && longitude < latitude,
             qPrintable(xml));
    // The factory returns a base class pointer that the test owns; copyFrom then takes the values
    // through that base reference.
    std::unique_ptr<XmlMapping> read(
        XmlMapping::createInstance(QStringLiteral("TlvxDataGoogleMap")));
    QVERIFY(read && read->fromXmlString(xml, QStringLiteral("OBJECT")));
    TlvxDataGoogleMap copy;
    copy.copyFrom(*read);
    QCOMPARE(copy.adress, map.adress);
    QCOMPARE(copy.latitude, map.latitude);
    QCOMPARE(copy.longitude, map.longitude);
    // Reading and copying both keep the unid, and with it the id of the div that the script looks
    // for.
    QCOMPARE(copy.unid(), map.unid());
}

VELLORIA_TEST_GUILESS_MAIN(tst_GoogleMapComponent)
#include "tst_GoogleMapComponent.moc"
