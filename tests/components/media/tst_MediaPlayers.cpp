/*
 * Checks the HTML and script text that the Flash, sound and video components write, and that their
 * settings survive being stored as XML and copied. The XML classes are registered once, then
 * init() builds fresh generation contexts around one shared project before each test function and
 * each data row. A test fills in a component, passes it to html() and compares the result with
 * literal markup, in which the position placeholders are still unreplaced. pageOutput() takes the
 * other way, through writeIntoPage(), where numbers stand in their place.
 */
#include "GenerationServicesStub.h"
#include "TestMain.h"
#include "components/media/MediaXmlClasses.h"
#include "components/media/TlvxDataFlash.h"
#include "components/media/TlvxDataSound.h"
#include "components/media/TlvxDataVideoV4.h"
#include "core/util/HtmlUtil.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ProjectXmlClasses.h"
#include "project/ResourceReferenceOperation.h"
#include "project/WebProject.h"

#include <QTest>

#include <memory>

using Entries = QMap<QString, QString>;
// QTest needs the map as a meta type for its column. The alias is required too, as the comma in
// QMap<QString, QString> would split the macro's argument.
Q_DECLARE_METATYPE(Entries)

namespace {

// The start of the wrapper's style as componentHtml() returns it. The placeholders are expected
// literally here; writeIntoPage() puts numbers in their place.
const QString positionStyle
    = QStringLiteral("position:absolute;z-index:#_VQ_ZINDEX_(0)#;"
                     "left:#_VQ_POSITIONX_(0)#px;top:#_VQ_POSITIONY_(0)#px;");

void setWebLink(HyperLink &link, const QString &url)
{
    link.setType(HyperLink::WebLink);
    link.setUrl(url);
}

// The text between the first occurrence of start and the next occurrence of end.
QString between(const QString &text, const QString &start, const QString &end)
{
    // In between("a{b}c", "{", "}") from is 1 and to is 3, so one character is taken from index 2:
    // "b". The search for end starts behind start, so an earlier end is passed over. A missing
    // marker gives a null string, which compares equal to an empty one.
    const qsizetype from = text.indexOf(start);
    if (from < 0)
        return QString();
    const qsizetype to = text.indexOf(end, from + start.size());
    return to < 0 ? QString() : text.mid(from + start.size(), to - from - start.size());
}

} // namespace

class tst_MediaPlayers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void javascriptObject_data();
    void javascriptObject();
    void flashScript_data();
    void flashScript();
    void flashVariables();
    void flashUserTextStaysInItsString();
    void flashDebugMode_data();
    void flashDebugMode();
    void flashStoredAndCopied();

    void soundHtml();
    void soundSizes_data();
    void soundSizes();
    void soundOptions();
    void soundDesignText();
    void soundMovieVersion();
    void soundLinkEncoded();
    void soundStoredAndCopied();
    void soundLinkFollowsResources();

    void videoCode_data();
    void videoCode();
    void videoHtml();

    void pageOutput();

private:
    QString html(TlvxDataGeneric &data);

    WebProject m_project;
    GenerationServicesStub m_generation;
    // m_page is built on the raw pointer of m_global, so it is declared later and therefore
    // destroyed first.
    std::unique_ptr<GlobalHTMLGenerationContext> m_global;
    std::unique_ptr<PageHTMLGenerationContext> m_page;
};

void tst_MediaPlayers::initTestCase()
{
    registerProjectXmlClasses();
    registerMediaXmlClasses();
    m_generation.site = &m_project;
}

void tst_MediaPlayers::init()
{
    // The project outlives a test, and a failed check leaves a test early, so the flags are reset
    // here and not left to the tests that set them.
    m_project.generalSettings().setDebugDisableHtml(false);
    m_project.setOmitsVersionSuffix(false);
    m_global = std::make_unique<GlobalHTMLGenerationContext>(&m_project, &m_generation);
    m_page = std::make_unique<PageHTMLGenerationContext>(m_global.get(), QStringLiteral("0.wpml"));
    // flashVariables() relies on this language: its $tlvx.LANG value comes out as en.
    m_page->setLanguages(QStringLiteral("en"), QStringLiteral("en"));
}

void tst_MediaPlayers::cleanup()
{
    m_page.reset();
    m_global.reset();
}

QString tst_MediaPlayers::html(TlvxDataGeneric &data)
{
    HTMLElementTemplateContext element(m_page.get());
    return data.componentHtml(&element);
}

// Entries are joined by a comma and a line break, and the closing brace follows the last value
// directly, so an empty map leaves just the two braces on separate lines.
void tst_MediaPlayers::javascriptObject_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << Entries() << "var params = {\n}\n";
    QTest::newRow("one") << Entries{{"wmode", "transparent"}}
                         << "var params = {\nwmode:\"transparent\"}\n";
    QTest::newRow("two") << Entries{{"allowFullScreen", "true"}, {"wmode", "transparent"}}
                         << "var params = {\nallowFullScreen:\"true\",\nwmode:\"transparent\"}\n";
    // Entries is a sorted map, so the order of insertion is lost and the output follows the keys.
    QTest::newRow("key order")
        << Entries{{"wmode", "w"}, {"loop", "l"}, {"allowFullScreen", "a"}}
        << "var params = {\nallowFullScreen:\"a\",\nloop:\"l\",\nwmode:\"w\"}\n";
    // QString compares code units, so Z (0x5A) comes before b (0x62).
    QTest::newRow("upper case first")
        << Entries{{"b", "1"}, {"Z", "2"}} << "var params = {\nZ:\"2\",\nb:\"1\"}\n";
    QTest::newRow("empty value") << Entries{{"k", ""}} << "var params = {\nk:\"\"}\n";
    // Quotes and line breaks pass through unchanged, so values have to be encoded before they
    // reach this function, as the Flash component does for its variables.
    QTest::newRow("written as given")
        << Entries{{"k", "a\"b\nc"}} << "var params = {\nk:\"a\"b\nc\"}\n";
}

void tst_MediaPlayers::javascriptObject()
{
    QFETCH(Entries, entries);
    QFETCH(QString, text);
    QCOMPARE(TlvxDataFlash::javascriptObject(QStringLiteral("params"), entries), text);
}

// params holds the lines expected inside the params object, in key order. allowFullScreen is
// present only when switched on, whereas loop is written as false when off.
void tst_MediaPlayers::flashScript_data()
{
    QTest::addColumn<bool>("fullscreen");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("written");
    QTest::newRow("options off") << false << false << "http://example.org/m.swf"
                                 << "loop:\"false\",\nwmode:\"transparent\""
                                 << "//example.org/m.swf";
    QTest::newRow("options on")
        << true << true << "https://example.org/m.swf"
        << "allowFullScreen:\"true\",\nloop:\"true\",\nwmode:\"transparent\""
        << "//example.org/m.swf";
    // The scheme is cut off only in its lower-case spelling; here the address stays whole.
    QTest::newRow("scheme in capitals") << false << true << "HTTP://example.org/m.swf"
                                        << "loop:\"true\",\nwmode:\"transparent\""
                                        << "HTTP://example.org/m.swf";
}

void tst_MediaPlayers::flashScript()
{
    QFETCH(bool, fullscreen);
    QFETCH(bool, loop);
    QFETCH(QString, url);
    QFETCH(QString, params);
    QFETCH(QString, written);
    TlvxDataFlash data;
    data.geometry().setSize(QSize(300, 200));
    data.setUsesFullscreen(fullscreen);
    data.setLoops(loop);
    setWebLink(data.file(), url);
    QVERIFY(data.hasContent());
    QVERIFY(data.blocksRotation());
    // swfobject looks up the element to replace by this id, so the div and the embedSWF call must
    // carry the same one. The pixel size sits on the outer wrapper, and the inner div and the
    // movie fill it with 100%.
    const QString id = QStringLiteral("flash-comp-") + data.unid();
    const QString expected
        = QStringLiteral("<div class=\"vq-comp\" style=\"") + positionStyle
          + QStringLiteral("width:300px;height:200px;\"><div style='width:100%;height:100%' id='")
          + id
          + QStringLiteral("'></div>\n<script type=\"text/javascript\">\n<!--\nvar params = {\n")
          + params + QStringLiteral("}\nvar flashvars = {\n}\nswfobject.embedSWF(\"") + written
          + QStringLiteral("\", \"") + id
          + QStringLiteral("\", \"100%\", \"100%\", \"9.0.0\", "
                           "\"vq_expressInstall.swf\",flashvars,params);\n-->\n</script>\n</div>");
    QCOMPARE(html(data), expected);
}

void tst_MediaPlayers::flashVariables()
{
    TlvxDataFlash data;
    setWebLink(data.file(), QStringLiteral("http://example.org/m.swf"));
    // This list may hold a name twice; the later value wins once the entries become a map, so
    // twice ends up as second.
    data.flashVariables().items = {
        {QStringLiteral("title"), QStringLiteral("Tom & \"Jerry\"")},
        {QStringLiteral("lang"), QStringLiteral("$tlvx.LANG")},
        {QStringLiteral("twice"), QStringLiteral("first")},
        {QStringLiteral("twice"), QStringLiteral("second")},
        {QStringLiteral("path"), QStringLiteral("C:\\dir")},
        {QStringLiteral("my var"), QStringLiteral("x")},
    };
    // The doubled backslash is read back by the script as one, giving C:\dir. The quotes around my
    // var belong to the sort key: a quote (0x22) comes before letters, otherwise lang would be
    // first.
    const QString flashvars
        = between(html(data), QStringLiteral("var flashvars = {\n"), QStringLiteral("}\n"));
    // A name that is no identifier is written as a string; it sorts before the others.
    QCOMPARE(flashvars, QStringLiteral("\"my var\":\"x\",\nlang:\"en\",\npath:\"C:\\\\dir\",\n"
                                       "title:\"Tom &#38; &#34;Jerry&#34;\",\ntwice:\"second\""));
}

void tst_MediaPlayers::flashUserTextStaysInItsString()
{
    TlvxDataFlash data;
    // Neither the movie's address nor a variable can end the script.
    setWebLink(data.file(), QStringLiteral("http://x.org/it's.swf?a=\"</script>\\"));
    data.flashVariables().items = {{QStringLiteral("a</script>"), QStringLiteral("</script>\\")}};
    const QString written = html(data);
    // The single match is the component's own closing tag. An HTML parser ends a script at the
    // first such tag even inside a string, so a second one would cut the script short.
    QCOMPARE(written.count(QStringLiteral("</script>")), 1);
    // An address is percent-encoded: ' becomes %27, " becomes %22, < becomes %3C and the backslash
    // %5C.
    QVERIFY2(
        written.contains(QStringLiteral("embedSWF(\"//x.org/it%27s.swf?a=%22%3C/script%3E%5C\", ")),
        qPrintable(written));
    // Variables get character references instead, and the final backslash is doubled so that it
    // cannot escape the closing quote.
    QVERIFY2(written.contains(QStringLiteral("\"a&#60;/script&#62;\":\"&#60;/script&#62;\\\\\"")),
             qPrintable(written));
}

// The message needs a width above 80: at 80 by 200 the wrapper stays empty, although it is taller
// than in the first row.
void tst_MediaPlayers::flashDebugMode_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("content");
    QTest::newRow("81 by 81") << QSize(81, 81) << "DEBUG MODE<br />Flash animation desactivated";
    QTest::newRow("80 by 200") << QSize(80, 200) << "";
}

void tst_MediaPlayers::flashDebugMode()
{
    QFETCH(QSize, size);
    QFETCH(QString, content);
    m_project.generalSettings().setDebugDisableHtml(true);
    TlvxDataFlash data;
    data.geometry().setSize(size);
    setWebLink(data.file(), QStringLiteral("http://example.org/m.swf"));
    QCOMPARE(html(data),
             QStringLiteral("<div class=\"vq-comp\" style=\"") + positionStyle
                 + QStringLiteral("width:%1px;height:%2px;\">").arg(size.width()).arg(size.height())
                 + content + QStringLiteral("</div>"));
    // Without the debug flag and without a movie the wrapper is empty as well.
    m_project.generalSettings().setDebugDisableHtml(false);
    data.file() = HyperLink();
    QVERIFY(!data.hasContent());
    QVERIFY(html(data).endsWith(QStringLiteral("px;\"></div>")));
}

void tst_MediaPlayers::flashStoredAndCopied()
{
    TlvxDataFlash data;
    data.setDescription(QStringLiteral("intro"));
    setWebLink(data.file(), QStringLiteral("http://example.org/m.swf"));
    data.flashVariables().items
        = {{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b"), QStringLiteral("2")}};
    data.setUsesFullscreen(true);
    const QString xml = data.toXmlString(QStringLiteral("OBJECT"), false);
    // Neighbouring tags are compared in pairs, which fixes the order of the elements in the stored
    // XML. The tags are left open so that attributes may follow the name.
    QStringList keys{"<geometry",       "<comp_desc", "<file", "<flash_vars",
                     "<use_fullscreen", "<loop",      "<unid"};
    for (int i = 1; i < keys.size(); ++i)
        QVERIFY2(xml.indexOf(keys.at(i - 1)) < xml.indexOf(keys.at(i)), qPrintable(keys.at(i)));
    QVERIFY(!xml.contains(QStringLiteral("<background")));
    std::unique_ptr<XmlMapping> read(XmlMapping::createInstance(QStringLiteral("TlvxDataFlash")));
    QVERIFY(read && read->fromXmlString(xml, QStringLiteral("OBJECT")));
    // Writing the object that was read must give the same text again, which shows that no stored
    // setting got lost on the way in.
    QCOMPARE(read->toXmlString(QStringLiteral("OBJECT"), false), xml);
    TlvxDataFlash copy;
    copy.copyFrom(*read);
    // A copy keeps the unid, so the element ids built from it equal those of the source.
    QCOMPARE(copy.unid(), data.unid());
    QCOMPARE(copy.flashVariables().items.size(), 2);
    QCOMPARE(copy.flashVariables().items.at(1).value, QStringLiteral("2"));
    QVERIFY(copy.usesFullscreen() && !copy.loops());
}

// Follows a box of 240 by 20 through the markup: the wrapper is 241 wide and 20 high, the inner
// div 241 by 21, the audio element 40 high and shifted up by 5, and the Flash movie 21 high, while
// lx and ly pass on the plain 240 and 20. Both players are in the text: the audio element as plain
// HTML, the Flash one in a script that embeds it only when isMSIE() holds.
void tst_MediaPlayers::soundHtml()
{
    TlvxDataSound data;
    data.geometry().setSize(QSize(240, 20));
    setWebLink(data.options().file, QStringLiteral("http://example.org/a.mp3"));
    const QString id = QStringLiteral("flash-comp-") + data.unid();
    const QString expected
        = QStringLiteral("<div class=\"vq-comp\" style=\"") + positionStyle
          + QStringLiteral(
              "width:241px;height:20px;\"><div style=\"width:241px;height:21px\" id=\"")
          + id
          + QStringLiteral(
              "\"><audio style=\"width:241px;height:40px;top:-5px;position:absolute;\" "
              "controls=\"controls\"> <source src=\"http://example.org/a.mp3\" "
              "type=\"audio/mp3\" />Your browser does not support the audio tag.</audio></div>\n"
              "<script type=\"text/javascript\">\n<!--\nvar params = {\nwmode:\"transparent\"}\n"
              "var flashvars = {\nlx:\"240\",\nly:\"20\",\nmp3:\"http://example.org/a.mp3\",\n"
              "tlvx_graphic_options:\"")
          + data.options().navbar_graphic.graphicOptions(data.geometryRect())
          + QStringLiteral(
              "\",\ntlvx_options:\"\",\nvolume:\"100\",\nvq_single_obj:\"sound\"}\n"
              "if(swfobject.hasFlashPlayerVersion(\"1\"))\n{\ntry\n{\n"
              "vqJSQuery.each(vqJSQuery('audio'), function () {\n"
              "if(vqJSQuery(this).attr('autoplay') != 'autoplay')this.pause();\n"
              "});\n}\ncatch(v)\n{\n//alert(v.message);\n}\n}\n"
              "if(isMSIE()){swfobject.embedSWF(\"vq_multimedia/vq_multimedia.swf?v=\", \"")
          + id
          + QStringLiteral("\", \"100%\", \"21\", \"9.0.0\", "
                           "\"vq_expressInstall.swf\",flashvars,params);}\n-->\n</script>\n</div>");
    QCOMPARE(html(data), expected);
    QVERIFY(data.options()
                .navbar_graphic.graphicOptions(data.geometryRect())
                .endsWith(QStringLiteral("navbar_height=20,")));
    QCOMPARE(data.componentHtml(nullptr), QString());
}

// The rows agree with audioTop = (height - 30) / 2 in whole numbers: 20 gives -5, 29 gives -1 / 2
// = 0, and 100 gives 35. The bar takes the full height up to a limit of 30.
void tst_MediaPlayers::soundSizes_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("audioTop");
    QTest::addColumn<int>("navbarHeight");
    QTest::newRow("20") << 20 << -5 << 20;
    QTest::newRow("29") << 29 << 0 << 29;
    QTest::newRow("100") << 100 << 35 << 30;
}

void tst_MediaPlayers::soundSizes()
{
    QFETCH(int, height);
    QFETCH(int, audioTop);
    QFETCH(int, navbarHeight);
    TlvxDataSound data;
    data.geometry().setSize(QSize(240, height));
    const QString written = html(data);
    QVERIFY(written.contains(QStringLiteral("height:40px;top:%1px;").arg(audioTop)));
    QVERIFY(written.contains(QStringLiteral("navbar_height=%1,").arg(navbarHeight)));
    QVERIFY(written.contains(QStringLiteral("ly:\"%1\"").arg(height)));
    // The movie is one pixel higher than the component, so a height of 100 is embedded as 101.
    QVERIFY(written.contains(QStringLiteral("\"100%\", \"%1\", \"9.0.0\"").arg(height + 1)));
}

void tst_MediaPlayers::soundOptions()
{
    TlvxDataSound data;
    data.options().option_autoplay = true;
    data.options().option_loop = true;
    data.options().default_volume = 35;
    // Hiding the bar shows up twice: as display:none on the audio element and as is_visible=0 for
    // the Flash player, whose embedding call is still written.
    data.options().navbar_graphic.is_visible = false;
    const QString written = html(data);
    QVERIFY2(written.contains(
                 QStringLiteral("position:absolute;display:none;\" autoplay loop controls=")),
             qPrintable(written));
    // Each option ends with a comma; the quote right after the last one shows that nothing else
    // was added.
    QVERIFY(written.contains(QStringLiteral("tlvx_options:\"auto_startup=1,loop_play=1,\"")));
    QVERIFY(written.contains(QStringLiteral("volume:\"35\"")));
    QVERIFY(written.contains(QStringLiteral("is_visible=0,")));
    QVERIFY(written.contains(QStringLiteral("if(isMSIE()){swfobject.embedSWF(")));
}

void tst_MediaPlayers::soundDesignText()
{
    const PlayerBarDesign design;
    const QString text = design.graphicOptions(QRect(0, 0, 240, 20));
    QVERIFY2(text.startsWith(QStringLiteral(
                 "col_progress_bar=#ffffff,col_progress_bar_cursor=#ffffff,auto_show_navbar=0,"
                 "is_visible=1,col_icon1=#ffffff,col_icon1_over=#888ea1,")),
             qPrintable(text));
    // The colour itself contains commas, so it is cut out up to the name of the next option and
    // not up to the next comma.
    const QString separator
        = between(text, QStringLiteral("nav_col_separator="), QStringLiteral(",nav_display"));
    QCOMPARE(separator, HtmlUtil::cssColor(design.nav_col_separator.toQColor()));
    // The alpha is compared by its first digits only, as 50 percent need not come out as exactly
    // 0.5 after the colour conversion.
    QVERIFY2(separator.startsWith(QStringLiteral("rgba(51,51,51,0.5")), qPrintable(separator));
    QVERIFY(text.endsWith(QStringLiteral(
        "nav_display_button_gradient=1,nav_display_vol_control=1,navbar_height=20,")));
}

void tst_MediaPlayers::soundMovieVersion()
{
    TlvxDataSound data;
    // With the flag set the address ends right after .swf; soundHtml() covers the form with ?v=.
    // The next init() clears the flag.
    m_project.setOmitsVersionSuffix(true);
    QVERIFY(html(data).contains(QStringLiteral("embedSWF(\"vq_multimedia/vq_multimedia.swf\", ")));
}

void tst_MediaPlayers::soundLinkEncoded()
{
    TlvxDataSound data;
    setWebLink(data.options().file, QStringLiteral("http://x.org/it's.mp3?a=1&b=\"<"));
    const QString written = html(data);
    // The quote, the apostrophe and < are percent-encoded in both places, but & differs: the HTML
    // attribute needs &#38;, whereas script text is not decoded by the HTML parser and so keeps
    // the plain &.
    QVERIFY2(written.contains(
                 QStringLiteral("<source src=\"http://x.org/it%27s.mp3?a=1&#38;b=%22%3C\"")),
             qPrintable(written));
    QVERIFY2(written.contains(QStringLiteral("mp3:\"http://x.org/it%27s.mp3?a=1&b=%22%3C\"")),
             qPrintable(written));
}

void tst_MediaPlayers::soundStoredAndCopied()
{
    TlvxDataSound data;
    data.options().default_volume = 35;
    data.options().navbar_graphic.main_col_icon.setDynamicColor(2, 17, 60);
    const QString fresh = TlvxDataSound().toXmlString(QStringLiteral("OBJECT"), false);
    QVERIFY(!fresh.contains(QStringLiteral("<background")));
    QVERIFY(fresh.indexOf(QStringLiteral("<lang_datas")) < fresh.indexOf(QStringLiteral("<data>"))
            && fresh.indexOf(QStringLiteral("<data>")) < fresh.indexOf(QStringLiteral("<unid")));

    QString xml = data.toXmlString(QStringLiteral("OBJECT"), false);
    // A background found while reading is ignored.
    QString withBackground = xml;
    withBackground.replace(
        QStringLiteral("<data>"),
        QStringLiteral("<background><border_size val=\"7\"/></background><data>"));
    std::unique_ptr<XmlMapping> read(XmlMapping::createInstance(QStringLiteral("TlvxDataSound")));
    QVERIFY(read && read->fromXmlString(withBackground, QStringLiteral("OBJECT")));
    // Comparing with xml, which has no background, shows that the added element is neither kept
    // nor written back. The border size checked below stays 0 instead of 7.
    QCOMPARE(read->toXmlString(QStringLiteral("OBJECT"), false), xml);
    auto *sound = dynamic_cast<TlvxDataSound *>(read.get());
    QCOMPARE(sound->background().borderSize(), 0);
    const PlayerBarDesign &design = sound->options().navbar_graphic;
    QCOMPARE(design.main_col_icon.themeIndex(), 2);
    QCOMPARE(design.main_col_icon.alphaPercent(), 60);
    QCOMPARE(design.nav_col_separator.alphaPercent(), 50);
    QCOMPARE(sound->options().default_volume, 35);

    TlvxDataSound copy;
    copy.copyFrom(*read);
    QCOMPARE(copy.unid(), data.unid());
    QCOMPARE(copy.toXmlString(QStringLiteral("OBJECT"), false), xml);
}

void tst_MediaPlayers::soundLinkFollowsResources()
{
    TlvxDataSound data;
    data.options().file.setType(HyperLink::InternalFileLink);
    data.options().file.setUrl(QStringLiteral("song.mp3"));
    ResourceReferenceOperation collect(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    data.applyResourceOperation(&collect);
    QCOMPARE(collect.collectedNames(), QStringList({"song.mp3"}));
    TlvxDataFlash flash;
    flash.file() = data.options().file;
    // A second operation is used because names collect inside it; reusing the first would mix in
    // the sound's entry.
    ResourceReferenceOperation flashCollect(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    flash.applyResourceOperation(&flashCollect);
    QCOMPARE(flashCollect.collectedNames(), QStringList({"song.mp3"}));
}

void tst_MediaPlayers::videoCode_data()
{
    const QString embed = QStringLiteral("<iframe width=\"100%\" height=\"100%\" "
                                         "src=\"//www.youtube.com/embed/%1\" frameborder=\"0\" "
                                         "allowfullscreen></iframe>");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("result");
    // The text around the tag is dropped and the fixed 560 by 315 gives way to 100%, so the video
    // fills the component.
    QTest::newRow("iframe code")
        << " before <iframe width=\"560\" height=\"315\" src=\"https://www.youtube.com/embed/k\">"
           "</iframe> after\n"
        << "<iframe width=\"100%\" height=\"100%\" src=\"https://www.youtube.com/embed/k\">"
           "</iframe>";
    QTest::newRow("sizes with px and apostrophes")
        << "<object width=480 height='385px'></object>"
        << "<object width=\"100%\" height=\"100%\"></object>";
    // The iframe inside the object is preferred to the object itself, tags match in capitals and
    // across lines, and the second object is ignored.
    QTest::newRow("object over several lines, then its iframe")
        << "<OBJECT\nclass=a>\n<iframe src=x></iframe>\n</OBJECT> <object>b</object>"
        << "<iframe src=x></iframe>";
    QTest::newRow("the word object alone") << "an object width=3"
                                           << "an object width=\"100%\"";
    // Of a watch address only the v parameter is used, so x=1 is lost; the short link below keeps
    // what follows the key.
    QTest::newRow("watch address") << "https://www.youtube.com/watch?v=ID&x=1" << embed.arg("ID");
    QTest::newRow("short link keeps its query")
        << "http://youtu.be/ID?t=30" << embed.arg("ID?t=30");
    QTest::newRow("embed address") << "https://www.youtube.com/embed/ID" << embed.arg("ID");
    QTest::newRow("bare key") << "  ID  " << embed.arg("ID");
    // Code from which no video can be taken shows visitors nothing; the editor says so.
    QTest::newRow("no scheme") << "www.youtube.com/watch?v=ID"
                               << "";
    QTest::newRow("other service") << "https://vimeo.com/123"
                                   << "";
    // A video left at its default shows visitors nothing.
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blanks only") << " \n\t "
                                 << "";
    // The key is percent-decoded and then written with character references, so its quote and
    // angle bracket cannot end the src attribute.
    QTest::newRow("key encoded") << "https://www.youtube.com/watch?v=%22%3E%3Cb%3E"
                                 << embed.arg("&#34;&#62;&#60;b&#62;");
}

void tst_MediaPlayers::videoCode()
{
    QFETCH(QString, code);
    QFETCH(QString, result);
    TlvxDataVideoV4 data;
    data.setOnlineCode(code);
    QCOMPARE(data.embedCodeHtml(nullptr), result);
}

void tst_MediaPlayers::videoHtml()
{
    TlvxDataVideoV4 data;
    QVERIFY(!data.hasContent());
    data.geometry().setSize(QSize(260, 220));
    QCOMPARE(html(data), QStringLiteral("<div id=\"video-%1-div\" class=\"vq-comp\" style=\"%2"
                                        "width:260px;height:220px;\"></div>")
                             .arg(data.unid(), positionStyle));
    QCOMPARE(data.componentHtml(nullptr), QString());

    data.setOnlineCode(QStringLiteral("ID"));
    const QString xml = data.toXmlString(QStringLiteral("OBJECT"), false);
    QVERIFY(xml.contains(QStringLiteral("<online_code val=\"ID\"")));
    QVERIFY(!xml.contains(QStringLiteral("<background")));
    std::unique_ptr<XmlMapping> read(XmlMapping::createInstance(QStringLiteral("TlvxDataVideoV4")));
    QVERIFY(read && read->fromXmlString(xml, QStringLiteral("OBJECT")));
    TlvxDataVideoV4 copy;
    copy.copyFrom(*read);
    QCOMPARE(copy.onlineCode(), QStringLiteral("ID"));
    QVERIFY(copy.hasContent());

    // The host is static and applies to every video component in the process, so it is set back to
    // the value that the rows of videoCode() expect.
    TlvxDataVideoV4::setYouTubeEmbedHost(QStringLiteral("127.0.0.1:8"));
    QVERIFY(copy.embedCodeHtml(nullptr).contains(QStringLiteral("src=\"//127.0.0.1:8/embed/ID\"")));
    TlvxDataVideoV4::setYouTubeEmbedHost(QStringLiteral("www.youtube.com"));
}

void tst_MediaPlayers::pageOutput()
{
    TlvxDataFlash flash;
    TlvxDataSound sound;
    TlvxDataVideoV4 video;
    for (TlvxDataGeneric *data : std::initializer_list<TlvxDataGeneric *>{&flash, &sound, &video}) {
        // init() swaps in an empty page. Without it the text of the previous component, which has
        // the same z-index and position, would satisfy the next check.
        init();
        data->geometry().setPos(QPoint(5, 6));
        data->writeIntoPage(m_page.get(), 5001);
        QVERIFY2(m_page->output().contains(QStringLiteral("z-index:5001;left:5px;top:6px;")),
                 qPrintable(m_page->output()));
        QVERIFY(!m_page->output().contains(QStringLiteral("#_VQ_")));
        init();
        m_page->setOutputEnabled(false);
        data->writeIntoPage(m_page.get(), 5001);
        QVERIFY(m_page->output().isEmpty());
    }
}

VELLORIA_TEST_MAIN(tst_MediaPlayers)
#include "tst_MediaPlayers.moc"
