/*
 * Exercises the video component from stored XML through to generated HTML. XML snippets or
 * directly set fields fill a component, whose type, content check, collected file names, markup or
 * player address are then compared with literal expectations. Type 1 leads to a Flash block driven
 * by flash variables, type 0 to the online code path. Markup tests share a page context that is
 * rebuilt before every test run, while the player hosts are static state set once at the start and
 * relied on by the address tests.
 */
#include "GenerationServicesStub.h"
#include "TestMain.h"
#include "components/media/MediaXmlClasses.h"
#include "components/media/TlvxDataVideo.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ProjectXmlClasses.h"
#include "project/ResourceReferenceOperation.h"
#include "project/WebProject.h"

#include <QTest>

#include <memory>

namespace {

// Stands in the expected player addresses, so it must stay equal to the first host passed to
// setPlayerHosts.
const QString youTube = QStringLiteral("http://yt.test");

// Wraps the given children of the data element in a complete object. The border size of 4 is there
// on purpose: storedAndCopied checks that reading ignores it. Returns null when parsing fails, so
// callers verify the pointer before using it.
std::unique_ptr<TlvxDataVideo> readVideo(const QString &data)
{
    const QString xml
        = QStringLiteral("<OBJECT type=\"TlvxDataVideo\"><background><border_size val=\"4\"/>"
                         "</background><data>%1</data></OBJECT>")
              .arg(data);
    auto video = std::make_unique<TlvxDataVideo>();
    if (!video->fromXmlString(xml, QStringLiteral("OBJECT")))
        return nullptr;
    return video;
}

} // namespace

class tst_OlderVideoComponent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typeOnReading_data();
    void typeOnReading();
    void storedAndCopied();
    void hasContent_data();
    void hasContent();
    void fileLinkFollowsResources();

    void flashVideoBlock();
    void flashVariables_data();
    void flashVariables();
    void otherTypeIsEmpty();
    void pageOutput();

    void playerUrl_data();
    void playerUrl();
    void onlineCode_data();
    void onlineCode();
    void videoIdStaysInert();

private:
    QString html(TlvxDataVideo &data);

    // The contexts keep raw pointers to the project and the generation stub, so these two are
    // declared first and are destroyed last.
    WebProject m_project;
    GenerationServicesStub m_generation;
    std::unique_ptr<GlobalHTMLGenerationContext> m_global;
    std::unique_ptr<PageHTMLGenerationContext> m_page;
};

void tst_OlderVideoComponent::initTestCase()
{
    registerProjectXmlClasses();
    registerMediaXmlClasses();
    m_generation.site = &m_project;
    // The hosts are given in the order YouTube, Dailymotion, MySpace. They belong to the class
    // rather than to an object, so they hold for every later test in this process.
    TlvxDataVideo::setPlayerHosts(
        {youTube, QStringLiteral("http://dm.test"), QStringLiteral("http://ms.test")});
}

// Qt Test calls this before every test function and again for every data row, so output written by
// one row cannot reach the next.
void tst_OlderVideoComponent::init()
{
    m_global = std::make_unique<GlobalHTMLGenerationContext>(&m_project, &m_generation);
    m_page = std::make_unique<PageHTMLGenerationContext>(m_global.get(), QStringLiteral("0.wpml"));
    m_page->setLanguages(QStringLiteral("en"), QStringLiteral("en"));
}

void tst_OlderVideoComponent::cleanup()
{
    // The page context was built from a raw pointer to the global one, so it has to go first.
    m_page.reset();
    m_global.reset();
}

// Builds a new element context on the shared page context at every call, so a test can change the
// component and render it again.
QString tst_OlderVideoComponent::html(TlvxDataVideo &data)
{
    HTMLElementTemplateContext element(m_page.get());
    return data.componentHtml(&element);
}

void tst_OlderVideoComponent::typeOnReading_data()
{
    // The type of 2 nested in the file element belongs to the link. It must not be mistaken for
    // the video's own type, which is why no row expects 2.
    const QString file = QStringLiteral("<file><url val=\"a.flv\"/><type val=\"2\"/></file>");
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("type");
    QTest::newRow("file only") << file << 1;
    // A stored 0 gives way to 1 when the online code is empty and a file is present. With the code
    // "x" in the next row, the same 0 is kept.
    QTest::newRow("type 0, empty code, file")
        << "<type val=\"0\"/><online_code val=\"\"/>" + file << 1;
    QTest::newRow("type 0 with code and file")
        << "<type val=\"0\"/><online_code val=\"x\"/>" + file << 0;
    QTest::newRow("nothing") << QString() << 0;
}

void tst_OlderVideoComponent::typeOnReading()
{
    QFETCH(QString, data);
    QFETCH(int, type);
    const auto video = readVideo(data);
    QVERIFY(video);
    QCOMPARE(video->source().type, type);
}

void tst_OlderVideoComponent::storedAndCopied()
{
    const auto read = readVideo(QString());
    QVERIFY(read);
    // The XML from readVideo held a border size of 4, yet the background stays at 0: this
    // component does not take a background from its XML. The check for a missing background
    // element below covers the writing side.
    QCOMPARE(read->background().borderSize(), 0);
    TlvxDataVideo data;
    data.flashVariables().items = {{QStringLiteral("a"), QStringLiteral("1")}};
    data.source().online_code = QStringLiteral("<b>\"x\"</b>");
    const QString fresh = TlvxDataVideo().toXmlString(QStringLiteral("OBJECT"), false);
    for (const char *value :
         {"<use_fullscreen val=\"false\"/>", "<default_volume val=\"100\"/>", "<type val=\"0\"/>"})
        QVERIFY2(fresh.contains(QLatin1String(value)), value);
    const QString xml = data.toXmlString(QStringLiteral("OBJECT"), false);
    const QStringList keys{
        "<geometry",       "<lang_datas",     "<flash_vars", "<use_fullscreen",  "<data",
        "<type",           "<online_code",    "<file",       "<option_autoplay", "<option_loop",
        "<navbar_graphic", "<default_volume", "<unid"};
    // Compares the first positions of neighbouring keys. A later key that is missing gives -1,
    // which cannot exceed the position before it, so absence fails the test just as a wrong order
    // does.
    for (int i = 1; i < keys.size(); ++i)
        QVERIFY2(xml.indexOf(keys.at(i - 1)) < xml.indexOf(keys.at(i)), qPrintable(keys.at(i)));
    QVERIFY(!xml.contains(QStringLiteral("<background")));
    // Creates the object by class name and reads it through the base class. Equal text after a
    // second write shows that nothing written is lost or changed by reading.
    std::unique_ptr<XmlMapping> again(XmlMapping::createInstance(QStringLiteral("TlvxDataVideo")));
    QVERIFY(again && again->fromXmlString(xml, QStringLiteral("OBJECT")));
    QCOMPARE(again->toXmlString(QStringLiteral("OBJECT"), false), xml);

    TlvxDataVideo copy;
    const QString before = copy.toXmlString(QStringLiteral("OBJECT"), false);
    // Two copies in a row onto the same object: the second has to replace what the first left,
    // including the unid, so the result must match data and not read.
    copy.copy(*read);
    copy.copyFrom(*again);
    QVERIFY(copy.toXmlString(QStringLiteral("OBJECT"), false) != before);
    QCOMPARE(copy.unid(), data.unid());
    QCOMPARE(copy.source().online_code, data.source().online_code);
    QCOMPARE(copy.flashVariables().items.at(0).value, QStringLiteral("1"));
}

void tst_OlderVideoComponent::hasContent_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("link");
    QTest::addColumn<bool>("content");
    // For type 0 the code alone decides, and blanks count as content; the link set in the next row
    // does not help. For type 1 it is the reverse: code without a link is no content. Type 5
    // reports content with neither of them.
    QTest::newRow("online, blanks") << 0 << "  " << false << true;
    QTest::newRow("online, empty") << 0 << "" << true << false;
    QTest::newRow("flash, no link") << 1 << "code" << false << false;
    QTest::newRow("flash, link") << 1 << "" << true << true;
    QTest::newRow("type 5") << 5 << "" << false << true;
}

void tst_OlderVideoComponent::hasContent()
{
    QFETCH(int, type);
    QFETCH(QString, code);
    QFETCH(bool, link);
    QFETCH(bool, content);
    TlvxDataVideo data;
    data.source().type = type;
    data.source().online_code = code;
    if (link) {
        data.source().file.setType(HyperLink::InternalFileLink);
        data.source().file.setUrl(QStringLiteral("a.flv"));
    }
    QCOMPARE(data.hasContent(), content);
}

void tst_OlderVideoComponent::fileLinkFollowsResources()
{
    // The linked file is collected for both types, even for type 0, where the online code is the
    // source. The address in that code must not add a name of its own, hence the comparison with a
    // list of exactly one entry.
    for (int type : {0, 1}) {
        TlvxDataVideo data;
        data.source().type = type;
        data.source().online_code = QStringLiteral("http://example.org/clip.flv");
        data.source().file.setType(HyperLink::InternalFileLink);
        data.source().file.setUrl(QStringLiteral("clip.flv"));
        ResourceReferenceOperation collect(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
        data.applyResourceOperation(&collect);
        QCOMPARE(collect.collectedNames(), QStringList({"clip.flv"}));
    }
}

void tst_OlderVideoComponent::flashVideoBlock()
{
    TlvxDataVideo data;
    data.geometry().setSize(QSize(320, 240));
    data.source().type = 1;
    data.source().file.setType(HyperLink::WebLink);
    // The quote and the closing tag would end the script string and the script element if they
    // were copied unchanged into the block.
    data.source().file.setUrl(QStringLiteral("http://example.org/a\"</script>.flv"));
    QString out = html(data);
    QVERIFY2(out.startsWith(QStringLiteral("<div class=\"vq-comp vq-video\" style=\"position:")),
             qPrintable(out));
    // The placeholder is one pixel larger than the component each way: 320 by 240 becomes 321 by
    // 241. Its id must be the one passed to embedSWF, which finds the element by it.
    QVERIFY(out.contains(QStringLiteral("<div style='width:321px;height:241px' id='")
                         + data.flashElementId() + QStringLiteral("'></div>\n")));
    QVERIFY(out.contains(QStringLiteral("var params = {\n")));
    QVERIFY(out.contains(QStringLiteral("swfobject.embedSWF(\"vq_multimedia/vq_player_flv_maxi.swf"
                                        "\", \"")
                         + data.flashElementId()
                         + QStringLiteral("\", \"100%\", \"100%\", \"9.0.0\", "
                                          "\"vq_expressInstall.swf\",flashvars,params);\n")));
    // Searches for the tag together with ".flv", because the block's own closing script tag is
    // legitimate and would match a shorter text.
    QVERIFY(!out.contains(QStringLiteral("</script>.flv")));
    QVERIFY(!out.contains(QStringLiteral("allowFullScreen")));
    data.setUsesFullscreen(true);
    out = html(data);
    QVERIFY(out.indexOf(QStringLiteral("allowFullScreen")) < out.indexOf(QStringLiteral("wmode")));
    QVERIFY(out.endsWith(QStringLiteral("</script>\n</div>")));

    // Unlike the web link above, an internal file is written as a path relative to the page, hence
    // the leading "../".
    data.source().file.setType(HyperLink::InternalFileLink);
    data.source().file.setUrl(QStringLiteral("clip.flv"));
    out = html(data);
    QVERIFY2(out.contains(QStringLiteral("flv:\"../")), qPrintable(out));
    QVERIFY(out.contains(QStringLiteral("clip.flv\"")));
}

void tst_OlderVideoComponent::flashVariables_data()
{
    using Variables = QList<QPair<QString, QString>>;
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<int>("volume");
    QTest::addColumn<QStringList>("lines");
    // Width and height come from the geometry without the extra pixel of the placeholder. The
    // volume is doubled: 100 gives 200, 35 gives 70 and 0 stays 0.
    QTest::newRow("computed") << Variables() << 100
                              << QStringList{"width:\"320\"", "height:\"240\"", "showtime:\"1\"",
                                             "volume:\"200\"", "showvolume:\"1\""};
    QTest::newRow("volume 0") << Variables() << 0 << QStringList{"volume:\"0\""};
    // Names are lowered before they are matched, so "ShowTime" replaces the computed showtime. A
    // colour loses its leading "#".
    QTest::newRow("override and colour")
        << Variables{{"ShowTime", "0"}, {"playercolor", "#232323"}} << 35
        << QStringList{"showtime:\"0\"", "playercolor:\"232323\"", "volume:\"70\""};
    // Characters become decimal references: "<" is 60 and "é" is 233.
    QTest::newRow("markup in value")
        << Variables{{"title", "<é"}} << 100 << QStringList{"title:\"&#60;&#233;\""};
}

void tst_OlderVideoComponent::flashVariables()
{
    using Variables = QList<QPair<QString, QString>>;
    // QFETCH is a macro, and the comma inside the pair type would split its arguments; the alias
    // avoids that. It must name the same type as the column.
    QFETCH(Variables, variables);
    QFETCH(int, volume);
    QFETCH(QStringList, lines);
    TlvxDataVideo data;
    data.geometry().setSize(QSize(320, 240));
    data.source().type = 1;
    data.source().default_volume = volume;
    for (const auto &variable : variables)
        data.flashVariables().items.append({variable.first, variable.second});
    const QString out = html(data);
    for (const QString &line : lines)
        QVERIFY2(out.contains(line), qPrintable(line + QLatin1Char('\n') + out));
    // An override has to take the place of the computed value; a second showtime line would leave
    // two entries for one key.
    QCOMPARE(out.count(QStringLiteral("showtime:")), 1);
}

void tst_OlderVideoComponent::otherTypeIsEmpty()
{
    TlvxDataVideo data;
    // A type that is neither 0 nor 1 still yields the positioned outer div, with nothing inside. A
    // null context yields no markup at all.
    data.source().type = 2;
    const QString out = html(data);
    QVERIFY(out.endsWith(QStringLiteral("\"></div>")));
    QCOMPARE(out.count(QStringLiteral("<div")), 1);
    QVERIFY(data.componentHtml(nullptr).isEmpty());
}

void tst_OlderVideoComponent::pageOutput()
{
    TlvxDataVideo data;
    data.geometry().setPos(QPoint(5, 6));
    // The second argument ends up as the z-index, while left and top come from the position.
    data.writeIntoPage(m_page.get(), 5001);
    QVERIFY2(m_page->output().contains(QStringLiteral("z-index:5001;left:5px;top:6px;")),
             qPrintable(m_page->output()));
    // Output accumulates in the page context, so new contexts are needed before an empty result
    // can prove that disabled output writes nothing.
    init();
    m_page->setOutputEnabled(false);
    data.writeIntoPage(m_page.get(), 5001);
    QVERIFY(m_page->output().isEmpty());
}

void tst_OlderVideoComponent::playerUrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("url");
    // The id ends at "&", so "t=3" is dropped. The embed row shows that the case of the host name
    // does not matter.
    QTest::newRow("watch") << "https://www.youtube.com/watch?v=abc_1-Z&t=3"
                           << youTube + "/v/abc_1-Z";
    QTest::newRow("short link") << "http://youtu.be/abc" << youTube + "/v/abc";
    QTest::newRow("embed") << "https://www.YouTube.com/embed/abc" << youTube + "/v/abc";
    QTest::newRow("dailymotion") << "http://www.dailymotion.com/video/x7abc_title"
                                 << "http://dm.test/swf/x7abc_title";
    // The number after "m=" ends at the comma. If the query has a videoid, as in the next row, 678
    // wins over 12345.
    QTest::newRow("myspace path") << "http://vids.myspace.com/index.cfm/m=12345,t=1,mt=video"
                                  << "http://ms.test/services/media/embed.aspx/m=12345";
    QTest::newRow("myspace videoid") << "http://vids.myspace.com/index.cfm/m=12345,t=1?videoid=678"
                                     << "http://ms.test/services/media/embed.aspx/m=678";
    // Quoted addresses are tried in order: other.org is passed over, k1 is taken and k2 is not
    // reached.
    QTest::newRow("first recognised wins")
        << "<a href=\"http://other.org/x\"></a><iframe src=\"http://youtu.be/k1\"></iframe>"
           "<a href=\"http://youtu.be/k2\">"
        << youTube + "/v/k1";
    // An empty result means that no player was found. An address counts when it is the entire text
    // or stands in quotes, but not loose in a sentence.
    QTest::newRow("unknown") << "http://other.org/video/1" << QString();
    QTest::newRow("unquoted inside text") << "see http://youtu.be/k1" << QString();
    QTest::newRow("no id") << "http://www.youtube.com/" << QString();
}

void tst_OlderVideoComponent::playerUrl()
{
    QFETCH(QString, text);
    QFETCH(QString, url);
    QCOMPARE(TlvxDataVideo::playerUrlFromPageUrl(text), url);
}

void tst_OlderVideoComponent::onlineCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("result");
    // Code with an object element keeps its own player: the comment and paragraph before it are
    // dropped, and both sizes become 100% whether they were unquoted or in single quotes. The
    // youtu.be address inside is not converted.
    QTest::newRow("object kept and stretched")
        << " <!-- c --><p>x</p><object width=480 height='385px'><embed "
           "src=\"http://youtu.be/k\"></object> "
        << "<object width=\"100%\" height=\"100%\"><embed src=\"http://youtu.be/k\"></object>";
    QTest::newRow("unknown address unchanged") << "http://other.org/clip"
                                               << "http://other.org/clip";
    // The width is still stretched in the capital form, and no height is added where none was
    // given.
    QTest::newRow("capital object does not count")
        << "<OBJECT width=\"5\"><embed src=\"http://other.org/v\">"
        << "<OBJECT width=\"100%\"><embed src=\"http://other.org/v\">";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_OlderVideoComponent::onlineCode()
{
    QFETCH(QString, code);
    QFETCH(QString, result);
    TlvxDataVideo data;
    data.source().online_code = code;
    QCOMPARE(data.onlineVideoHtml(nullptr), result);
}

void tst_OlderVideoComponent::videoIdStaysInert()
{
    TlvxDataVideo data;
    data.source().online_code
        = QStringLiteral("<iframe src=\"https://www.youtube.com/watch?v=ab\">");
    // The attributes use single quotes because the element is written inside a double-quoted
    // script string. Either kind of quote coming from the id would therefore break out of
    // something.
    const QString element = QStringLiteral("<object style='width:100%;height:100%'><param "
                                           "name='movie' value='")
                            + youTube + QStringLiteral("/v/ab'>");
    QString out = data.onlineVideoHtml(nullptr);
    QVERIFY2(out.startsWith(QStringLiteral("\n<script>\ndocument.write(\"") + element),
             qPrintable(out));
    QVERIFY(out.endsWith(QStringLiteral("height='100%'></object>\");\n</script>\n")));

    // Decoded, this id reads a'"</script><b. It has to stay percent-encoded in the player address,
    // where its plain slash also becomes %2F.
    data.source().online_code
        = QStringLiteral("https://www.youtube.com/watch?v=a%27%22%3C/script%3E%3Cb");
    out = data.onlineVideoHtml(nullptr);
    QVERIFY2(out.contains(youTube + QStringLiteral("/v/a%27%22%3C%2Fscript%3E%3Cb'")),
             qPrintable(out));
    // The one closing tag left is that of the generated script itself.
    QCOMPARE(out.count(QStringLiteral("</script>")), 1);
    QCOMPARE(out.count(QStringLiteral("<b")), 0);
}

VELLORIA_TEST_MAIN(tst_OlderVideoComponent)
#include "tst_OlderVideoComponent.moc"
