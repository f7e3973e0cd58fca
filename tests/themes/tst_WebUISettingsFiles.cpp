/*
 * Checks the script of look settings and the dialog style sheet that a site publishes, both as
 * text and by what they do when run. Some tests call the text builders on objects made on the
 * spot; others open a test site, run a generation pass and read the files from its work path.
 * Script text is also evaluated in a JavaScript engine, so that wrong quoting shows as a syntax
 * error, a changed value or an extra global. Modification stamps and file times come from the
 * clock, so tests that compare them first wait for it to move on. Several tests open more than one
 * project and set the current one back before the locals are destroyed.
 */
#include "HeadlessBrowser.h"
#include "PhpTool.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TestWaits.h"
#include "ThemesTestSite.h"
#include "core/util/HtmlUtil.h"
#include "project/BlogMailHooks.h"
#include "project/FancyBoxSettings.h"
#include "project/ProjectGeneralSettings.h"
#include "project/shop/MarketOptions.h"
#include "themes/WebUIDialogCssFile.h"

#include <QDomDocument>
#include <QFileInfo>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QThread>

namespace {

// First line of the script for a site with default colours. Its line feed belongs to the constant,
// so that cutting this many characters off the script leaves exactly the lightbox block.
const QString newSettingsLine = QStringLiteral(
    "var CONST_VQ_GLOBAL_SETTINGS={\"theme\":{\"buttons\":{\"bg\":\"#6d6e70\",\"border\":"
    "\"#5c5c5e\",\"text\":\"#ffffff\",\"bg_over\":\"#b1b3b4\",\"border_over\":\"#5c5c5e\","
    "\"text_over\":\"#ffffff\"}},\"overlayColor\":\"rgba(0,0,0,0.5)\",\"blogs_settings\":{"
    "\"has_email\":true}}\n");

// First line of the default style sheet, without a line feed because it is compared with a piece
// of the text split at line feeds.
const QString newDialogLine = QStringLiteral(
    "#vq-dialog-main{background-color:#ffffff;color:#000000;-webkit-box-shadow:1px 1px 12px "
    "#000000;-moz-box-shadow:1px 1px 12px #000000;box-shadow:1px 1px 12px #000000;"
    "-moz-border-radius:4px;border-radius:4px;-webkit-border-radius:4px;border:1px solid "
    "rgba(0,0,0,0.6);font-family:\"Helvetica\";}");

// The script run as a page runs it, with the page's document and the lightbox plug-in stubbed:
// the plug-in keeps the options it is given. Answers the settings object and the options as
// JSON text, and the globals the script added.
struct ScriptRun
{
    // Stays false when the script throws; the three results below are then left empty and only the
    // error text is filled.
    bool ok = false;
    QString error;
    QString settings;
    // The text "null" when the script never called the plug-in, since that is what the stub's
    // variable starts with.
    QString options;
    QStringList newGlobals;
};

// Makes a new engine for each call, so globals left by one script cannot be counted against the
// next. The stubbed ready() calls its function at once, so the options are already kept when
// evaluate() returns.
ScriptRun runScript(const QString &script)
{
    QJSEngine engine;
    // The list of globals is taken last, after the stubs are declared, so that they count as
    // present before the script. The list's own name is filtered out by hand further down.
    engine.evaluate(
        QStringLiteral("var document = {};\n"
                       "var keptOptions = null;\n"
                       "function vqJSQuery(target) {\n"
                       "  return { length: 1,\n"
                       "           ready: function(run) { run(); },\n"
                       "           fancybox: function(options) { keptOptions = options; } };\n"
                       "}\n"
                       "var globalsBefore = Object.getOwnPropertyNames(this);\n"));
    ScriptRun run;
    const QJSValue result = engine.evaluate(script);
    // evaluate() hands back a thrown exception or a syntax error as its result. Stopping here
    // keeps the later queries from reading a settings object that may not exist.
    if (result.isError()) {
        run.error = result.toString();
        return run;
    }
    run.settings
        = engine.evaluate(QStringLiteral("JSON.stringify(CONST_VQ_GLOBAL_SETTINGS)")).toString();
    // Going through JSON.stringify compares values and not spelling: quotes, escapes and spaces in
    // the script no longer matter, only what the engine made of them. Member order is still kept.
    run.options = engine.evaluate(QStringLiteral("JSON.stringify(keptOptions)")).toString();
    const QJSValue added = engine.evaluate(
        QStringLiteral("Object.getOwnPropertyNames(this).filter(function(name) {"
                       " return globalsBefore.indexOf(name) < 0 && name !== 'globalsBefore'; })"));
    for (int i = 0; i < added.property(QStringLiteral("length")).toInt(); ++i)
        run.newGlobals.append(added.property(quint32(i)).toString());
    run.ok = true;
    return run;
}

// Builds the expected lightbox call around the given options. They are joined with a comma and a
// line feed, and the last one is followed directly by the closing brace: "a" and "b" give a, then
// a comma and a new line, then b}).
QString lightboxBlock(const QStringList &options)
{
    return QStringLiteral("vqJSQuery(document).ready(function() {\n"
                          "var _boxes = vqJSQuery(\".fancybox\");\n"
                          "if (_boxes.length>0)\n"
                          "_boxes.fancybox({\n")
           + options.join(QStringLiteral(",\n")) + QStringLiteral("})\n})\n");
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the slot of the same name without that ending, which then runs once for each row.
class tst_WebUISettingsFiles : public QObject
{
    Q_OBJECT

private slots:
    void colorSetDefaults();
    void newSiteScript();
    void lightbox_data();
    void lightbox();
    void fixtureScript();
    void shopMembers();
    void shopMemberEdges_data();
    void shopMemberEdges();
    void storedValuesStayInTheirStrings();
    void styleSheet_data();
    void styleSheet();
    void stamps();
    void storedWithTheSite();
    void blogMailFlag();
    void themeColoursFollowThePalette();
    void generation();
    void failedWrites_data();
    void failedWrites();
    void styleInBrowser();
};

// Compares the defaults, spoils each role with a palette colour, then expects setDefaults() to
// bring back both the fixed kind and the value.
void tst_WebUISettingsFiles::colorSetDefaults()
{
    WebUIColorSet colors;
    // Looked up by role number, so the order must follow the Role enumeration. A role inserted in
    // the middle shifts the entries after it.
    const QStringList expected
        = {"#ffffff", "#e8e8e8", "#b1b2b4", "#000000", "#000000", "#db007d",        "#ffffff",
           "#6d6e70", "#5c5c5e", "#ffffff", "#b1b3b4", "#5c5c5e", "rgba(0,0,0,0.5)"};
    for (int role = 0; role < WebUIColorSet::RoleCount; ++role) {
        QCOMPARE(HtmlUtil::cssColor(colors.resolved(WebUIColorSet::Role(role))), expected.at(role));
        colors.color(WebUIColorSet::Role(role)).setDynamicColor(1, ThemePalette::baseRole, 100);
    }
    // Shows that the spoiling took effect. Without it the second loop would pass even if
    // setDefaults() did nothing.
    QVERIFY(colors.color(WebUIColorSet::Text2).isDynamic());
    colors.setDefaults();
    for (int role = 0; role < WebUIColorSet::RoleCount; ++role) {
        QVERIFY(!colors.color(WebUIColorSet::Role(role)).isDynamic());
        QCOMPARE(HtmlUtil::cssColor(colors.resolved(WebUIColorSet::Role(role))), expected.at(role));
    }
    // An alpha of 128 out of 255 is 50.2 percent, given here as the whole number 50.
    QCOMPARE(colors.color(WebUIColorSet::OverlayPopup).alphaPercent(), 50);
    QCOMPARE(WebUIColorSet::key(WebUIColorSet::ButtonBackgroundOver),
             QStringLiteral("color_button_background_1_over"));
}

void tst_WebUISettingsFiles::newSiteScript()
{
    // The braces matter: with round brackets the line would declare a function taking a function,
    // not a site.
    ThemesTestSite site{QString()};
    QVERIFY(site.opened);
    GlobalWebUISettingsFile *settings = site.settings();
    QVERIFY(settings);
    // The project must hand out this very object, not an equal one. The cast gives both sides the
    // one type that QCOMPARE needs.
    QCOMPARE(site.project.siteGlobalSettings(), static_cast<SynchronizedContainer *>(settings));
    QCOMPARE(settings->currentVersion(), 25);
    const QString script = settings->scriptText(site.project.generalSettings().fancyboxSettings());
    // The text is checked in two parts, the settings line and then all the rest, so nothing may
    // stand between them or after the lightbox block.
    QVERIFY(script.startsWith(newSettingsLine));
    QCOMPARE(script.mid(newSettingsLine.size()),
             lightboxBlock({"\"transitionIn\":\"elastic\"", "\"transitionOut\":\"elastic\"",
                            "\"titlePosition\":\"inside\"", "\"cyclic\":0", "\"overlayShow\":true",
                            "\"overlayOpacity\":0.501961", "\"overlayColor\":\"#000000\""}));
    // A new site gets the default palette as its own.
    QCOMPARE(settings->colorHarmony().palette().colors().size(), 5);
    QCOMPARE(settings->colorHarmony().palette(), ThemePalette::current());
}

void tst_WebUISettingsFiles::lightbox_data()
{
    QTest::addColumn<QString>("transitionIn");
    QTest::addColumn<QString>("transitionOut");
    QTest::addColumn<bool>("cyclic");
    QTest::addColumn<QColor>("overlay");
    QTest::addColumn<QStringList>("expected");
    // The alpha of 128 has a second use: lightbox() takes it as the sign to leave the default
    // overlay alone.
    const QColor half(0, 0, 0, 128);
    // The five options that follow the transitions. Opacity is the alpha as a fraction with six
    // digits: 128 / 255 = 0.501961.
    const QStringList tail
        = {"\"titlePosition\":\"inside\"", "\"cyclic\":0", "\"overlayShow\":true",
           "\"overlayOpacity\":0.501961", "\"overlayColor\":\"#000000\""};
    QTest::newRow("default") << "elastic"
                             << "elastic" << false << half
                             << QStringList{"\"transitionIn\":\"elastic\"",
                                            "\"transitionOut\":\"elastic\""}
                                    + tail;
    // This value is not passed on as it stands. It becomes plain "elastic" plus two easing
    // options, which come between the transitions and the rest.
    QTest::newRow("elastic_1") << "elastic_1"
                               << "elastic_1" << false << half
                               << QStringList{"\"transitionIn\":\"elastic\"",
                                              "\"transitionOut\":\"elastic\"",
                                              "\"easingIn\":\"easeOutBack\"",
                                              "\"easingOut\":\"easeInBack\""}
                                      + tail;
    // The stored way out, "none", does not appear in the result: the way in is written for both.
    QTest::newRow("other transitionOut")
        << "fade"
        << "none" << false << half
        << QStringList{"\"transitionIn\":\"fade\"", "\"transitionOut\":\"fade\""} + tail;
    QStringList cyclic
        = QStringList{"\"transitionIn\":\"none\"", "\"transitionOut\":\"none\""} + tail;
    // Positions count from the two transitions: 0 and 1 are those, 2 is the title, 3 cyclic, 4
    // overlayShow, 5 the opacity and 6 the colour. Rows that replace single entries rely on this
    // order.
    cyclic[3] = "\"cyclic\":1";
    QTest::newRow("cyclic") << "none"
                            << "none" << true << half << cyclic;
    QStringList opaque
        = QStringList{"\"transitionIn\":\"elastic\"", "\"transitionOut\":\"elastic\""} + tail;
    // A colour without transparency has alpha 255, and 255 / 255 is written as 1 without decimals.
    opaque[5] = "\"overlayOpacity\":1";
    opaque[6] = "\"overlayColor\":\"#102030\"";
    QTest::newRow("opaque overlay") << "elastic"
                                    << "elastic" << false << QColor("#102030") << opaque;
    // Starts from the opaque row because an invalid QColor also reports alpha 255, so the opacity
    // stays 1 and only the colour becomes an empty string.
    QStringList invalid = opaque;
    invalid[6] = "\"overlayColor\":\"\"";
    QTest::newRow("invalid overlay") << "elastic"
                                     << "elastic" << false << QColor() << invalid;
}

// Sets one row's transitions, cyclic flag and overlay and compares the whole lightbox text, so a
// missing, added or reordered option fails.
void tst_WebUISettingsFiles::lightbox()
{
    QFETCH(QString, transitionIn);
    QFETCH(QString, transitionOut);
    QFETCH(bool, cyclic);
    QFETCH(QColor, overlay);
    QFETCH(QStringList, expected);
    GlobalWebUISettingsFile settings;
    // Rows with alpha 128 run on the untouched default, which ties the default overlay to the
    // opacity 0.501961. The others replace it, the invalid colour included, since its alpha is
    // 255.
    if (overlay.alpha() != 128)
        settings.colorSet().color(WebUIColorSet::OverlayPopup).setColor(overlay);
    FancyBoxSettings lightbox;
    lightbox.setTransitionIn(transitionIn);
    lightbox.setTransitionOut(transitionOut);
    lightbox.setCyclicMode(cyclic);
    QCOMPARE(settings.lightboxText(lightbox), lightboxBlock(expected));
    // The overlay colour is written in two places, the lightbox options and the settings object.
    // Both must give an empty string for an invalid colour, so that the script still parses.
    if (!overlay.isValid())
        QVERIFY(settings.settingsObjectText().contains("\"overlayColor\":\"\","));
}

// Compares both published files byte for byte with the fixtures, then runs the script. The first
// check catches any change of text, the second shows that the text means what the JSON fixtures
// say.
void tst_WebUISettingsFiles::fixtureScript()
{
    ThemesTestSite site("themes/site");
    QVERIFY(site.opened);
    QVERIFY(site.run());
    QVERIFY(site.pass->failedFiles().isEmpty());
    const QByteArray script = TestFiles::readFile(site.workPath() + "vq_site_global_settings.js");
    QCOMPARE(script, TestFiles::readFile(
                         TestEnvironment::fixture("themes/expected/vq_site_global_settings.js")));
    QCOMPARE(TestFiles::readFile(site.workPath() + "vq_global_style.css"),
             TestFiles::readFile(TestEnvironment::fixture("themes/expected/vq_global_style.css")));
    // The console is a list of lines, so contains() here matches a whole line and not a part of
    // one.
    QVERIFY(site.console.contains("generation_resource vq_site_global_settings.js"));
    QVERIFY(site.console.contains("vq_global_style.css updated !"));
    // The settings script has no " updated !" line of its own.
    QVERIFY(!site.console.contains("vq_site_global_settings.js updated !"));

    const ScriptRun run = runScript(QString::fromUtf8(script));
    QVERIFY2(run.ok, qPrintable(run.error));
    // The line feed is added because the fixture file ends with one and JSON.stringify writes
    // none.
    QCOMPARE(run.settings.toUtf8() + '\n',
             TestFiles::readFile(TestEnvironment::fixture("themes/expected/settings.json")));
    QCOMPARE(run.options.toUtf8() + '\n',
             TestFiles::readFile(TestEnvironment::fixture("themes/expected/lightbox.json")));
    // The lightbox variable is declared inside the ready function and must stay there; a page gets
    // one new global name from this script.
    QCOMPARE(run.newGlobals, QStringList{"CONST_VQ_GLOBAL_SETTINGS"});
}

// Publishes a shop whose stored texts would break a careless script, and checks that they come
// back unchanged when the script is run.
void tst_WebUISettingsFiles::shopMembers()
{
    // Stored texts holding quotes, a closing script tag, a line feed and U+2028.
    ThemesTestSite site("themes/site");
    QVERIFY(site.opened);
    // QFile::copy() does not overwrite and returns false if the target exists, so this also
    // requires that the site has no shop settings yet.
    QVERIFY(QFile::copy(TestEnvironment::fixture("themes/shop/market_settings.xml"),
                        MarketOptions::settingsFilePath(&site.project)));
    // The site was opened before the settings file was put in place, so the options are read again
    // before the pass.
    MarketOptions::reload(&site.project);
    QVERIFY(site.run());
    const QByteArray script = TestFiles::readFile(site.workPath() + "vq_site_global_settings.js");
    // Inside a page, this tag would end the script element even in the middle of a string.
    QVERIFY(!script.contains("</script>"));
    const ScriptRun run = runScript(QString::fromUtf8(script));
    QVERIFY2(run.ok, qPrintable(run.error));
    QCOMPARE(run.newGlobals, QStringList{"CONST_VQ_GLOBAL_SETTINGS"});
    QJsonObject members = QJsonDocument::fromJson(run.settings.toUtf8()).object();
    // take() removes the member it returns. Once the three look members are gone, what is left
    // must be the shop's members exactly.
    for (const char *look : {"theme", "overlayColor", "blogs_settings"})
        QVERIFY(members.take(look) != QJsonValue::Undefined);
    const QJsonObject expected
        = QJsonDocument::fromJson(
              TestFiles::readFile(TestEnvironment::fixture("themes/shop/members.json")))
              .object();
    QCOMPARE(members, expected);
    // Spelled out beside the fixture so that the quotes, the line feed and U+2028 are seen to
    // survive as characters, not as visible escapes.
    QCOMPARE(members.value("seller_address").toString(),
             QString("O'Brien \"Shop\" </script>\nQuay 2") + QChar(0x2028) + "end");

    // The codes are published as the digest the shop's PHP computes of what the buyer types.
    if (PhpTool::program().isEmpty())
        QSKIP("php is not installed");
    // PHP puts the code in capitals before hashing, so "spring" and "SPRING" give the same digest
    // and the buyer's use of capitals does not matter.
    const PhpTool::Result digests = PhpTool::run(
        {"-r", "echo md5(strtoupper('spring')), ' ', md5(strtoupper('Winter'));"}, site.sitePath());
    QCOMPARE(digests.exitCode, 0);
    const QJsonArray codes = members.value("list_promo_codes").toArray();
    QCOMPARE(codes.size(), 2);
    // The two digests are joined with a space because that is how the echo above prints them.
    QCOMPARE(codes.at(0).toObject().value("c").toString() + ' '
                 + codes.at(1).toObject().value("c").toString(),
             QString::fromLatin1(digests.output));
}

// Each row gives the XML inside the shop's root element, the pieces the text must hold and those
// it must not. The pieces are JavaScript rather than JSON: some keys have no quotes and some
// strings have single ones.
void tst_WebUISettingsFiles::shopMemberEdges_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // An empty list of favourites is written as [], while the full country list is still filled.
    // The tax entry "ZW|FR=5" becomes one object with both codes and the rate 5.
    QTest::newRow("no countries at all")
        << QByteArray("<priority_countries val=\"\"/><tva val=\"ZW|FR=5\"/>")
        << QStringList{"\"list_favorite_country\":[],", "\"list_country\":['",
                       "list_tva_by_country_code:[{\"c\":['ZW','FR'],p:5}],"}
        << QStringList{"\"list_country\":[],"};
    // The unknown code XX is dropped from "FR|XX=20", which leaves FR alone. "XX=5" has no country
    // left and disappears as a whole.
    QTest::newRow("taxes of the shop's countries")
        << QByteArray("<tva val=\"FR|XX=20;XX=5\"/>")
        << QStringList{"list_tva_by_country_code:[{\"c\":['FR'],p:20}],"} << QStringList{"XX"};
    // Has the same payment list as the MAD row below. Together they show that the currency decides
    // whether paypal stays in the list.
    QTest::newRow("BRL keeps paypal")
        << QByteArray("<currency_code val=\"BRL\"/><list_type_payment val=\"paypal;wire\"/>")
        << QStringList{"\"list_type_payment\":['paypal','wire'],", "\"currency_mnemonic\":\"R$\","}
        << QStringList{};
    QTest::newRow("yen without decimals")
        << QByteArray("<currency_code val=\"JPY\"/>") << QStringList{"\"currency_decimals\":0,"}
        << QStringList{};
    QTest::newRow("Tunisian dinar in thousandths")
        << QByteArray("<currency_code val=\"TND\"/>") << QStringList{"\"currency_decimals\":3,"}
        << QStringList{};
    QTest::newRow("MAD drops paypal")
        << QByteArray("<currency_code val=\"MAD\"/><list_type_payment val=\"paypal;wire\"/>")
        << QStringList{"\"list_type_payment\":['wire'],"} << QStringList{};
    // A code is stored but its use is not turned on, so the member is the value false and not a
    // list.
    QTest::newRow("promotional codes off")
        << QByteArray("<use_native_paypal_cart val=\"false\"/>"
                      "<list_promotional_codes val=\"A=1\"/>")
        << QStringList{"list_promo_codes:false,", "\"use_native_paypal_cart\":false,"}
        << QStringList{};
    // The code is stored as a small "a" and hashed in capitals, as in shopMembers(). The value
    // after the equals sign is kept as a string.
    QTest::newRow("promotional codes on")
        << QByteArray("<use_promo_codes val=\"true\"/><list_promotional_codes val=\"a=1\"/>")
        << QStringList{"list_promo_codes:[{c:\"7fc56270e7a70fa81a5935b72eacbe29\", v:\"1\"}],",
                       "\"use_native_paypal_cart\":false,"}
        << QStringList{};
    // The digest of the code's UTF-8 text: letters outside Latin-1 are not all one "?".
    QTest::newRow("promotional code in Cyrillic")
        << QByteArray("<use_promo_codes val=\"true\"/>"
                      "<list_promotional_codes val=\"\xd0\xbb\xd0\xb5\xd1\x82\xd0\xbe=10\"/>")
        << QStringList{"list_promo_codes:[{c:\"762dfdae1a3b81d8d290c51642cd11a4\", v:\"10\"}],"}
        << QStringList{"e94f0bfab8c987a7437ba4e1697c1cc0"};
    // Mode 1 reads the price table and mode 2, in the next row, the weight table. With progressive
    // shipping off the stored "0=5" is not used, but the member stays as an empty list.
    QTest::newRow("progressive shipping off")
        << QByteArray("<shipping_mode val=\"1\"/><use_progressive_shipping val=\"false\"/>"
                      "<shipping_price val=\"0=5\"/>")
        << QStringList{"shipping_intervals:[],"} << QStringList{};
    // "nothing" has no equals sign and is skipped. 1.5e+06 is written out as 1500000. The absent
    // pieces are the commas that a skipped entry could leave behind, each of which would disturb
    // the array.
    QTest::newRow("interval without separator")
        << QByteArray("<shipping_mode val=\"2\"/><shipping_weight val=\"nothing;1=2;5=1.5e+06\"/>")
        << QStringList{"shipping_intervals:[{v:1,p:2},{v:5,p:1500000}],"}
        << QStringList{"[,", ",,", ",]"};
    // These values are written without quotes, so text let through would run as code. "0=alert(1)"
    // fails on its price, "1e999=1" on a bound too large for a double, and only "2=3" is left. The
    // tax entry fails on its rate.
    QTest::newRow("numbers that are not numbers")
        << QByteArray("<shipping_mode val=\"1\"/><shipping_price val=\"0=alert(1);1e999=1;2=3\"/>"
                      "<tva val=\"FR=1);x(\"/>")
        << QStringList{"shipping_intervals:[{v:2,p:3}],", "list_tva_by_country_code:[],"}
        << QStringList{"alert", "x("};
    // The country is unknown, so no entry remains, yet the member is written as an empty list.
    // When the option is off, as two rows below, the member is missing altogether.
    QTest::newRow("extra shipping without usable entry")
        << QByteArray("<use_extra_shipping val=\"true\"/>"
                      "<shipping_extra_countries val=\"XX=0=1\"/>")
        << QStringList{"list_extra_shipping_by_country_code:[],"} << QStringList{};
    // Reads as country, then pairs split by colons: "US=0=2:10=x" gives from 0 the price 2, and
    // the pair "10=x" is dropped because x is no number.
    QTest::newRow("extra shipping by weight")
        << QByteArray("<use_extra_shipping val=\"true\"/><shipping_mode val=\"2\"/>"
                      "<shipping_weight val=\"0=1\"/>"
                      "<shipping_extra_weight_countries val=\"US=0=2:10=x\"/>")
        << QStringList{"list_extra_shipping_by_country_code:[{c:['US'],p:[{v:0,p:2}]}],"}
        << QStringList{};
    QTest::newRow("extra shipping off")
        << QByteArray("<shipping_extra_countries val=\"FR=0=1\"/>") << QStringList{}
        << QStringList{"list_extra_shipping_by_country_code"};
    // Three cases by position: type custom_name takes the custom label, a label without a type
    // gives an empty string, and any other type, here check, is written itself. The empty string
    // keeps the third label in its place.
    QTest::newRow("custom labels")
        << QByteArray("<custom_script_0><type_label val=\"custom_name\"/>"
                      "<custom_label val=\"Mine\"/></custom_script_0>"
                      "<custom_script_1><custom_label val=\"unused\"/></custom_script_1>"
                      "<custom_script_2><type_label val=\"check\"/></custom_script_2>")
        << QStringList{"\"custom_script_labels\":['Mine','','check'],"} << QStringList{};
}

// Reads the options from the row's XML, builds the members as text and looks for pieces of it.
// Evaluating the result at the end catches broken syntax that the pieces do not cover.
void tst_WebUISettingsFiles::shopMemberEdges()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    MarketOptions shop;
    QVERIFY(shop.fromXmlString(QString::fromUtf8("<MarketOptions>" + body + "</MarketOptions>"),
                               MarketOptions::rootName));
    // Must come before the call that logs the warning. Qt Test also fails the row if no matching
    // warning arrives, so the message is expected and not just tolerated.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("toVariant"));
    const QString members = GlobalWebUISettingsFile::shopSettingsText(shop, nullptr);
    for (const QString &text : present)
        QVERIFY2(members.contains(text), qPrintable(text + "\n" + members));
    for (const QString &text : absent)
        QVERIFY2(!members.contains(text), qPrintable(text + "\n" + members));
    // Every member is followed by a comma, and the members make one object.
    QVERIFY(members.endsWith(','));
    QJSEngine engine;
    // The round brackets make the braces an object and not a block of statements. The comma after
    // the last member is allowed in an object literal.
    const QJSValue value = engine.evaluate("({" + members + "})");
    QVERIFY2(!value.isError(), qPrintable(value.toString()));
}

// Puts characters with a meaning in JavaScript or HTML into the lightbox settings. They must be
// absent in raw form from the text and present again in the options the plug-in receives.
void tst_WebUISettingsFiles::storedValuesStayInTheirStrings()
{
    GlobalWebUISettingsFile settings;
    FancyBoxSettings lightbox;
    // Written without escaping, the quote would end the string and the rest would add an option x
    // that calls a function.
    const QString transition = QStringLiteral("elastic\",x:alert(1),\"");
    // Collects a closing script tag, a line feed, U+2028, a single quote and a backslash. Older
    // JavaScript treats U+2028 as a line end, which a string literal may not contain.
    const QString title = QStringLiteral("</script>\n") + QChar(0x2028) + QStringLiteral("'\\");
    lightbox.setTransitionIn(transition);
    lightbox.setTitlePosition(title);
    const QString script = settings.scriptText(lightbox);
    QVERIFY(!script.contains("</script>"));
    QVERIFY(!script.contains(QChar(0x2028)));
    const ScriptRun run = runScript(script);
    QVERIFY2(run.ok, qPrintable(run.error));
    QCOMPARE(run.newGlobals, QStringList{"CONST_VQ_GLOBAL_SETTINGS"});
    const QVariantMap options = QJsonDocument::fromJson(run.options.toUtf8()).toVariant().toMap();
    QCOMPARE(options.value("transitionIn").toString(), transition);
    // The way out was never set here; it takes the value of the way in, as in the lightbox rows.
    QCOMPARE(options.value("transitionOut").toString(), transition);
    QCOMPARE(options.value("titlePosition").toString(), title);
    QVERIFY(!options.contains("x"));
    // The two transitions and the five fixed options. An unknown transition adds no easing, and
    // nothing slipped in through the values.
    QCOMPARE(options.size(), 7);
}

void tst_WebUISettingsFiles::styleSheet_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("line");
    // RoleCount is one past the last role and stands for "change nothing", so this row sees the
    // untouched defaults.
    QTest::newRow("default") << int(WebUIColorSet::RoleCount) << QColor()
                             << ".vq-theme-text-color2{color:#db007d;}";
    // The style sheet writes alpha 128 as 0.5, while the lightbox options write the same alpha as
    // 0.501961.
    QTest::newRow("half opacity") << int(WebUIColorSet::Text2) << QColor(219, 0, 125, 128)
                                  << ".vq-theme-text-color2{color:rgba(219,0,125,0.5);}";
    // An invalid colour leaves the value empty but keeps the rule. A browser skips such a
    // declaration.
    QTest::newRow("invalid") << int(WebUIColorSet::Color2) << QColor()
                             << ".vq-theme-color2{color:;}";
    QTest::newRow("text in the box")
        << int(WebUIColorSet::Text) << QColor("#123456")
        << "#vq-dialog-main{background-color:#ffffff;color:#123456;-webkit-box-shadow";
}

void tst_WebUISettingsFiles::styleSheet()
{
    QFETCH(int, role);
    QFETCH(QColor, color);
    QFETCH(QString, line);
    WebUIColorSet colors;
    if (role < WebUIColorSet::RoleCount)
        colors.color(WebUIColorSet::Role(role)).setColor(color);
    const QString text = WebUIDialogCssFile::styleSheetText(colors);
    QVERIFY2(text.contains(line), qPrintable(text));
    QVERIFY(text.endsWith("\n"));
    const QStringList lines = text.split('\n');
    // Splitting gives one empty piece after the last line feed, so ten pieces mean nine lines.
    QCOMPARE(lines.size(), 10);
    // The other rows change a colour, so the complete comparison only holds for the row that keeps
    // the defaults.
    if (role == WebUIColorSet::RoleCount) {
        QCOMPARE(lines.first(), newDialogLine);
        QCOMPARE(
            lines.mid(1, 6),
            (QStringList{".vq-theme-color0{color:#ffffff;}", ".vq-theme-color1{color:#e8e8e8;}",
                         ".vq-theme-color2{color:#b1b2b4;}", ".vq-theme-color3{color:#000000;}",
                         ".vq-theme-text-color{color:#000000;}",
                         ".vq-theme-text-color2{color:#db007d;}"}));
        QCOMPARE(lines.at(7), "#vq-dialog-title-inner{font-size:20px;font-weight:bold;}");
    }
}

// Follows the modification stamp through changes of harmony and palette: new colours renew it,
// while a new name or rule with the same colours is stored without touching it.
void tst_WebUISettingsFiles::stamps()
{
    GlobalWebUISettingsFile settings;
    QString id = settings.modificationId();
    ColorHarmony harmony;
    harmony.setMainColor(QColor("#268ab1"));
    harmony.setRule(3);
    harmony.setName("first");
    harmony.setPalette(ThemePalette::fromHarmony(3, QColor("#268ab1"), 1.0));
    // Stamps renewed within one millisecond are alike.
    QVERIFY(TestWaits::nextMillisecond());
    settings.setColorHarmony(harmony);
    QVERIFY(settings.modificationId() != id);
    id = settings.modificationId();

    // Same colours: copied, stamp kept.
    ColorHarmony renamed = harmony;
    renamed.setName("second");
    renamed.setRule(7);
    // This wait gives the equality below its meaning: a stamp renewed by mistake would now differ
    // from the old one.
    QVERIFY(TestWaits::nextMillisecond());
    settings.setColorHarmony(renamed);
    QCOMPARE(settings.modificationId(), id);
    QCOMPARE(settings.colorHarmony().name(), QStringLiteral("second"));
    QCOMPARE(settings.colorHarmony().rule(), 7);

    ThemePalette same = harmony.palette();
    // Giving back an equal palette must not renew the stamp, or the files would be published again
    // for nothing.
    settings.setPalette(same);
    QCOMPARE(settings.modificationId(), id);
    ThemePalette other = same;
    other.setColor(0, Qt::red);
    QVERIFY(TestWaits::nextMillisecond());
    settings.setPalette(other);
    QVERIFY(settings.modificationId() != id);
    QCOMPARE(settings.colorHarmony().palette().colors().first(), QColor(Qt::red));
    // setPalette() replaces the colours alone. The main colour, rule and name still come from the
    // harmony set before.
    QCOMPARE(settings.colorHarmony().mainColor(), QColor("#268ab1"));
    QCOMPARE(settings.colorHarmony().rule(), 7);
    QCOMPARE(settings.colorHarmony().name(), QStringLiteral("second"));
}

// Changes the flag through the hooks and follows it to the stamp, the settings text and the
// project file.
void tst_WebUISettingsFiles::blogMailFlag()
{
    const BlogMailHooks &hooks = BlogMailHooks::instance();
    ThemesTestSite site("");
    QVERIFY(site.opened);
    // Both hooks must be filled before the calls below can use them.
    QVERIFY(hooks.hasMail && hooks.setHasMail);
    // Compared as an optional, because an answer of false and no answer at all are different
    // results here.
    QCOMPARE(hooks.hasMail(site.project), std::optional<bool>(true));
    const QString id = site.settings()->modificationId();
    // A stamp is taken from the clock: the change must come in a later millisecond.
    QVERIFY(TestWaits::nextMillisecond());
    QVERIFY(hooks.setHasMail(site.project, false));
    QCOMPARE(hooks.hasMail(site.project), std::optional<bool>(false));
    // The settings script is published again with the new flag.
    QVERIFY(site.settings()->modificationId() != id);
    QVERIFY(site.settings()->settingsObjectText().contains(QLatin1String("\"has_email\":false")));
    // Kept in the project file without any other save.
    QDomDocument document;
    // No save is called in this test, so the file can only hold the new value if setHasMail()
    // wrote it.
    QVERIFY(document.setContent(TestFiles::readFile(site.sitePath() + "web_project.xml")));
    const QDomElement stored = document.documentElement()
                                   .firstChildElement("site_global_settings_container")
                                   .firstChildElement("blog_settings")
                                   .firstChildElement("has_mail");
    QCOMPARE(stored.attribute("val"), QStringLiteral("false"));
    // A project without the site's look settings offers no flag.
    WebProject bare;
    QCOMPARE(hooks.hasMail(bare), std::optional<bool>());
    // With nowhere to keep the flag, the setter reports false and the getter above gives an empty
    // optional.
    QVERIFY(!hooks.setHasMail(bare, true));
}

// Changes a stored site, saves it, and opens the same folder in a second and a third project to
// see what survives the round trip.
void tst_WebUISettingsFiles::storedWithTheSite()
{
    QString path;
    {
        ThemesTestSite site("themes/site");
        QVERIFY(site.opened);
        GlobalWebUISettingsFile *settings = site.settings();
        // The stored palette is current; giving it back renewed nothing.
        QCOMPARE(settings->modificationId(), QStringLiteral("set1"));
        QCOMPARE(ThemePalette::current().colors().at(1), QColor("#336699"));
        QCOMPARE(settings->colorHarmony().name(), QStringLiteral("Sea"));
        QCOMPARE(settings->colorHarmony().palette().name(), QStringLiteral("sea palette"));
        QVERIFY(!settings->blogSettings().hasMail());
        QVERIFY(settings->colorSet().color(WebUIColorSet::ButtonBackground).isDynamic());
        // The stored colour of this role is invalid and must be read as such, not replaced by the
        // default.
        QVERIFY(!settings->colorSet().resolved(WebUIColorSet::Text2).isValid());
        settings->blogSettings().setHasMail(true);
        settings->colorSet().color(WebUIColorSet::Color3).setColor(QColor("#abcdef"));
        QVERIFY(site.project.save());
        path = site.sitePath() + "web_project.xml";
        QDomDocument document;
        QVERIFY(document.setContent(TestFiles::readFile(path)));
        const QDomElement stored
            = document.documentElement().firstChildElement("site_global_settings_container");
        QVERIFY(!stored.isNull());
        QStringList children;
        for (QDomElement child = stored.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement())
            children << child.tagName();
        // The order is checked as well as the names, so a child that is added or moved in the
        // container fails here.
        QCOMPARE(children, (QStringList{"version", "content_valid", "synchro", "palette",
                                        "global_ui_settings", "blog_settings"}));
        // The style sheet has an element of its own under the root. The script has none, because
        // its state is kept in the container read above.
        QVERIFY(!document.documentElement().firstChildElement("vq_global_style.css").isNull());
        QVERIFY(
            document.documentElement().firstChildElement("vq_site_global_settings.js").isNull());

        WebProject reader;
        QVERIFY(reader.open(site.sitePath()));
        GlobalWebUISettingsFile *reread = GlobalWebUISettingsFile::of(&reader);
        QVERIFY(reread->blogSettings().hasMail());
        QCOMPARE(reread->colorSet().resolved(WebUIColorSet::Color3), QColor("#abcdef"));
        QCOMPARE(reread->colorHarmony(), settings->colorHarmony());
        // Saving and reading keep the stamp; otherwise opening a site would be enough to make its
        // script look changed.
        QCOMPARE(reread->modificationId(), settings->modificationId());
        // Read back, the half-transparent overlay writes the same opacity as a new one.
        GlobalWebUISettingsFile fresh;
        // Alpha 128 is not a whole number of percent. If 50 percent were read back as alpha 127,
        // the opacity would be 0.498039 and no longer the 0.501961 of a new site.
        reread->colorSet().color(WebUIColorSet::OverlayPopup)
            = fresh.colorSet().color(WebUIColorSet::OverlayPopup);
        QVERIFY(reader.save());
        WebProject again;
        QVERIFY(again.open(site.sitePath()));
        QCOMPARE(GlobalWebUISettingsFile::of(&again)->lightboxText(FancyBoxSettings()),
                 fresh.lightboxText(FancyBoxSettings()));
        // Locals are destroyed in reverse order, so both readers go before the site. The current
        // project is set to the one that lives longest.
        WebProject::setCurrentProject(&site.project);
    }
}

// Two colours are tied to palette entries: the button background to entry 1, as stored in the
// fixture, and Color1 to entry 3. Both files must show the new colours once the palette changes.
void tst_WebUISettingsFiles::themeColoursFollowThePalette()
{
    ThemesTestSite site("themes/site");
    QVERIFY(site.run());
    site.settings()
        ->colorSet()
        .color(WebUIColorSet::Color1)
        .setDynamicColor(3, ThemePalette::baseRole, 100);
    // Renews the script only. The style sheet is marked by its own name on the next line, so a
    // change of colour needs both calls.
    site.settings()->setModified();
    site.project.setSiteFileModified(WebUIDialogCssFile::publishedName);
    QVERIFY(site.run());
    QVERIFY(TestFiles::readFile(site.workPath() + "vq_site_global_settings.js")
                .contains("{\"bg\":\"#336699\","));
    QVERIFY(TestFiles::readFile(site.workPath() + "vq_global_style.css")
                .contains(".vq-theme-color1{color:#88aacc;}"));

    ThemePalette palette = ThemePalette::current();
    palette.setColor(1, QColor("#010203"));
    palette.setColor(3, QColor("#040506"));
    ThemePalette::setCurrent(palette);
    // The new colours renew the settings' stamp by themselves, as stamps() shows, so setModified()
    // is not called again. The style sheet still has to be marked.
    site.settings()->setPalette(ThemePalette::current());
    site.project.setSiteFileModified(WebUIDialogCssFile::publishedName);
    QVERIFY(site.run());
    QVERIFY(TestFiles::readFile(site.workPath() + "vq_site_global_settings.js")
                .contains("{\"bg\":\"#010203\","));
    QVERIFY(TestFiles::readFile(site.workPath() + "vq_global_style.css")
                .contains(".vq-theme-color1{color:#040506;}"));
}

// Runs the pass three times: on a fresh site, unchanged, and marked as modified. A second site
// then has its content marked as not valid. File times show whether a file was really written.
void tst_WebUISettingsFiles::generation()
{
    ThemesTestSite site("themes/site");
    QVERIFY(site.run());
    const QString script = site.workPath() + "vq_site_global_settings.js";
    const QString style = site.workPath() + "vq_global_style.css";
    QVERIFY(site.pass->generatedFiles().contains("vq_site_global_settings.js"));
    const QDateTime scriptTime = QFileInfo(script).lastModified();
    const QDateTime styleTime = QFileInfo(style).lastModified();
    // Written again, either file would get a later time.
    QVERIFY(TestWaits::laterFileTime(script));
    QVERIFY(TestWaits::laterFileTime(style));
    QVERIFY(site.run());
    // Unchanged: listed, not written again.
    QVERIFY(site.pass->generatedFiles().contains("vq_site_global_settings.js"));
    QVERIFY(site.pass->generatedFiles().contains("vq_global_style.css"));
    QCOMPARE(QFileInfo(script).lastModified(), scriptTime);
    QCOMPARE(QFileInfo(style).lastModified(), styleTime);
    // The lines are joined so that the name is found anywhere in the text. The first pass did log
    // it, so the console holds the lines of the latest pass only.
    QVERIFY(!site.console.join('\n').contains("vq_site_global_settings.js"));

    // Marked modified, both are written again.
    site.settings()->setModified();
    site.project.setSiteFileModified(WebUIDialogCssFile::publishedName);
    QVERIFY(site.run());
    QVERIFY(site.console.contains("generation_resource vq_site_global_settings.js"));
    QVERIFY(site.console.contains("vq_global_style.css updated !"));

    // Content not valid: neither listed nor written.
    ThemesTestSite invalid("themes/site");
    // Closed without saving, so that the project file can be edited on disk and read again by
    // open().
    QVERIFY(invalid.project.close(WebProject::CloseDiscarding));
    QFile xml(invalid.sitePath() + "web_project.xml");
    QVERIFY(xml.open(QIODevice::ReadOnly));
    QByteArray text = xml.readAll();
    xml.close();
    const qsizetype container = text.indexOf("<site_global_settings_container>");
    QVERIFY(container > 0);
    const QByteArray valid = "<content_valid val=\"true\"/>";
    // The search starts at the container, because the same flag may stand earlier in the file for
    // something else.
    const qsizetype flag = text.indexOf(valid, container);
    QVERIFY(flag > container);
    text.replace(flag, valid.size(), "<content_valid val=\"false\"/>");
    QVERIFY(FileSystemUtil::writeFile(invalid.sitePath() + "web_project.xml", text));
    QVERIFY(invalid.project.open(invalid.sitePath()));
    QVERIFY(!invalid.settings()->isContentValid());
    QVERIFY(invalid.run());
    QVERIFY(!invalid.pass->generatedFiles().contains("vq_site_global_settings.js"));
    QVERIFY(!QFileInfo::exists(invalid.workPath() + "vq_site_global_settings.js"));
    // The second site is declared later and so destroyed first; the first one is made current
    // while both still exist.
    WebProject::setCurrentProject(&site.project);
}

void tst_WebUISettingsFiles::failedWrites_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("script") << "vq_site_global_settings.js";
    QTest::newRow("style sheet") << "vq_global_style.css";
}

// Makes one of the two files impossible to write and expects the pass to report just that one,
// then to write it on the next pass.
void tst_WebUISettingsFiles::failedWrites()
{
    QFETCH(QString, name);
    ThemesTestSite site("themes/site");
    // A folder with the file's name blocks the write. The folder inside keeps it from being
    // removed as an empty one.
    QVERIFY(QDir().mkpath(site.workPath() + name + "/inside"));
    QVERIFY(site.run());
    QCOMPARE(site.pass->failedFiles(), QStringList{name});
    QVERIFY(site.console.contains("error building " + name));
    QVERIFY(!site.console.contains(name + " updated !"));
    // Listed as generated and as failed at once: the first list names files that belong to the
    // site, whether or not the write worked.
    QVERIFY(site.pass->generatedFiles().contains(name));

    // Nothing changed since, but the failed file is written by the next pass.
    QVERIFY(QDir(site.workPath() + name).removeRecursively());
    // Nothing is marked modified before this pass, so the earlier failure alone must be enough to
    // have the file written.
    QVERIFY(site.run());
    QVERIFY(site.pass->failedFiles().isEmpty());
    QCOMPARE(TestFiles::readFile(site.workPath() + name),
             TestFiles::readFile(TestEnvironment::fixture("themes/expected/" + name)));
}

// Loads both published files into a real page and reads back the computed styles and script
// values, which shows that a browser accepts them.
void tst_WebUISettingsFiles::styleInBrowser()
{
    if (!HeadlessBrowser::isAvailable())
        QSKIP("chromium is not installed");
    ThemesTestSite site("themes/site");
    // The fixture stores colours of its own; the defaults are set before the first pass so that
    // the values expected at the end apply.
    site.settings()->colorSet().setDefaults();
    QVERIFY(site.run());
    // Order matters in this page: the plug-in stub comes before the settings script, which calls
    // it while loading, and the reading script comes after the elements it looks up.
    const QString page = QStringLiteral(
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
        "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head>\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />\n"
        "<link rel=\"stylesheet\" type=\"text/css\" href=\"vq_global_style.css\"/>\n"
        "<script type=\"text/javascript\">\n"
        "var kept = null;\n"
        "function vqJSQuery(target) { return { length: 1, ready: function(run) { run(); },"
        " fancybox: function(options) { kept = options; } }; }\n"
        "</script>\n"
        "<script type=\"text/javascript\" src=\"vq_site_global_settings.js\"></script>\n"
        "</head><body>\n"
        "<div id=\"vq-dialog-main\">box</div><span class=\"vq-theme-text-color2\">t</span>\n"
        "<pre id=\"out\"></pre>\n"
        "<script type=\"text/javascript\">\n"
        "var box = getComputedStyle(document.getElementById('vq-dialog-main'));\n"
        "var text = getComputedStyle(document.querySelector('.vq-theme-text-color2'));\n"
        "document.getElementById('out').textContent = [box.backgroundColor, box.borderTopColor,"
        " text.color, CONST_VQ_GLOBAL_SETTINGS.theme.buttons.bg, kept.overlayColor].join('|');\n"
        "</script></body></html>\n");
    QString output;
    QString error;
    QVERIFY2(HeadlessBrowser::scriptOutput(page, site.workPath(), &output, &error),
             qPrintable(error));
    // Computed styles are given as numbers, so #db007d appears as rgb(219, 0, 125). The last two
    // values come from the script and keep the spelling they were written with.
    QCOMPARE(output, QStringLiteral("rgb(255, 255, 255)|rgba(0, 0, 0, 0.6)|rgb(219, 0, 125)|"
                                    "#6d6e70|#000000"));
}

// The class is declared in a .cpp file, so the meta-object code that moc makes for Q_OBJECT is
// included after it; without it the test would not link.
VELLORIA_TEST_MAIN(tst_WebUISettingsFiles)
#include "tst_WebUISettingsFiles.moc"
