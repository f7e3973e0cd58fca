/*
 * Opens a generated page in a headless browser and checks how the Flash, sound and video
 * components behave there; it also checks the shipped movies and the files that Flash and sound
 * need published. The browser test builds a temporary site, serves it on the loopback address,
 * renders the three components into one page and adds a probe script. The probe writes name=value
 * lines into the page, which run.value() hands back to the checks. The components are members, so
 * their element ids can go into the page and into the expected values alike. Missing tools lead to
 * a skip, not a failure.
 */
#include "GenerationServicesStub.h"
#include "HeadlessBrowser.h"
#include "LoopbackPeer.h"
#include "TestMain.h"
#include "components/media/MediaXmlClasses.h"
#include "components/media/TlvxDataFlash.h"
#include "components/media/TlvxDataSound.h"
#include "components/media/TlvxDataVideoV4.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ProjectFileResources.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebProject.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

namespace {

const QString ourFiles
    = QStringLiteral(VELLORIA_SOURCE_DIR "/datas/resources_project/file_resources/");

bool copyInto(const QString &source, const QString &target)
{
    // QFile::copy() refuses to overwrite, so an existing target goes first; the result is ignored
    // because the target is often not there yet.
    QFile::remove(target);
    return QFile::copy(source, target);
}

bool writeText(const QString &path, const QString &text)
{
    QFile file(path);
    // write() returns -1 on an error, so an empty text with 0 bytes written still counts as
    // success. The file is closed when it goes out of scope.
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// A one-second tone as MP3, made by sox and lame; false when either is missing or fails.
bool makeTone(const QString &folder)
{
    const QString sox = QStandardPaths::findExecutable(QStringLiteral("sox"));
    const QString lame = QStandardPaths::findExecutable(QStringLiteral("lame"));
    if (sox.isEmpty() || lame.isEmpty())
        return false;
    const QString wav = folder + QStringLiteral("/tone.wav");
    // sox generates its own input (-n): one channel at 44100 Hz with a sine of 440 Hz for one
    // second. lame reads that wav file, so it runs only after sox has returned 0. The result lies
    // in the given folder as tone.mp3, the name used by componentsHtml().
    return QProcess::execute(sox,
                             {"-n", "-r", "44100", "-c", "1", wav, "synth", "1", "sine", "440"})
               == 0
           && QProcess::execute(lame, {"--quiet", wav, folder + QStringLiteral("/tone.mp3")}) == 0;
}

// Reads the results back from the page: the audio element, the Flash target, the recorded
// embedding calls and the rectangle of every component element.
const char *probe = R"(<pre id="out"></pre>
<script>
function vqProbe() {
    var out = [];
    var audio = document.querySelector('audio');
    out.push('readyState=' + (audio ? audio.readyState : -1));
    out.push('duration=' + (audio ? audio.duration : -1));
    var flash = document.getElementById(flashId);
    out.push('flashTag=' + (flash ? flash.tagName.toLowerCase() : 'none'));
    out.push('flashData=' + (flash ? flash.getAttribute('data') : ''));
    var params = [];
    if (flash) {
        var list = flash.getElementsByTagName('param');
        for (var i = 0; i < list.length; ++i)
            params.push(list[i].getAttribute('name') + '=' + list[i].getAttribute('value'));
    }
    out.push('flashParams=' + params.join('|'));
    var sound = document.getElementById(soundId);
    out.push('soundTarget=' + (sound ? sound.tagName.toLowerCase() : 'none'));
    out.push('soundAudio=' + (sound ? sound.getElementsByTagName('audio').length : 0));
    out.push('isMSIE=' + isMSIE());
    out.push('calls=' + vqCalls.length);
    for (var c = 0; c < vqCalls.length; ++c)
        out.push('call' + c + '=' + vqCalls[c]);
    var boxes = document.querySelectorAll('.vq-comp');
    for (var b = 0; b < boxes.length; ++b) {
        var r = boxes[b].getBoundingClientRect();
        out.push('box' + b + '=' + [r.left, r.top, r.width, r.height].map(Math.round).join(','));
    }
    document.getElementById('out').textContent = out.join('\n');
}
vqProbe();
setInterval(vqProbe, 100);
</script>)";

} // namespace

class tst_MediaPlayersInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void movies_data();
    void movies();
    void requiredModules();
    void pagesInBrowser_data();
    void pagesInBrowser();

private:
    QString componentsHtml(const QString &base);

    WebProject m_project;
    GenerationServicesStub m_generation;
    TlvxDataFlash m_flash;
    TlvxDataSound m_sound;
    TlvxDataVideoV4 m_video;
};

void tst_MediaPlayersInBrowser::initTestCase()
{
    registerProjectXmlClasses();
    registerMediaXmlClasses();
    m_generation.site = &m_project;
}

void tst_MediaPlayersInBrowser::movies_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("express install") << "vq_expressInstall.swf";
    QTest::newRow("sound player") << "vq_multimedia/vq_multimedia.swf";
    QTest::newRow("video player") << "vq_multimedia/vq_player_flv_maxi.swf";
}

void tst_MediaPlayersInBrowser::movies()
{
    QFETCH(QString, name);
    QFile file(ourFiles + name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The checks below read the length at bytes 4 to 7 and the last four bytes, so a shorter file
    // is turned away first.
    QVERIFY(bytes.size() > 12);
    // FWS marks an uncompressed movie. Only in that form does the length in the header, a
    // little-endian number at offset 4, equal the file size, and only then can the closing tags be
    // read directly.
    QCOMPARE(bytes.left(3), QByteArray("FWS"));
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 4), quint32(bytes.size()));
    // The last tags: ShowFrame, then End.
    QCOMPARE(bytes.right(4), QByteArray("\x40\x00\x00\x00", 4));
    QVERIFY(QFile::exists(ourFiles + QStringLiteral("vq_swfobject.js")));
}

void tst_MediaPlayersInBrowser::requiredModules()
{
    // published must keep the order of files, because the loop below filters that list and
    // compares the result as a whole.
    const struct
    {
        TlvxDataGeneric *data;
        QStringList modules;
        QStringList published;
    } cases[] = {
        {&m_flash, {"FLASH"}, {"vq_expressInstall.swf", "vq_swfobject.js"}},
        {&m_sound,
         {"FLASH", "MULTIMEDIA"},
         {"vq_expressInstall.swf", "vq_swfobject.js", "vq_multimedia/vq_multimedia.swf",
          "vq_multimedia/vq_player_flv_maxi.swf"}},
    };
    const QStringList files{"vq_expressInstall.swf", "vq_swfobject.js",
                            "vq_multimedia/vq_multimedia.swf",
                            "vq_multimedia/vq_player_flv_maxi.swf"};
    for (const auto &entry : cases) {
        // Needed modules collect in the global context, so each case gets its own; otherwise sound
        // would inherit what Flash asked for.
        GlobalHTMLGenerationContext global(&m_project, &m_generation);
        PageHTMLGenerationContext page(&global, QStringLiteral("0.wpml"));
        page.addComponentModules(entry.data);
        const QStringList modules = global.requiredModules();
        for (const QString &id : {QStringLiteral("FLASH"), QStringLiteral("MULTIMEDIA")})
            QCOMPARE(modules.contains(id), entry.modules.contains(id));
        const QStringList excluded = ProjectFileResources::excludedPaths(modules);
        QStringList published;
        for (const QString &file : files) {
            // An excluded path works as a prefix: a file is published if it starts with none of
            // them. With FLASH alone, both files below vq_multimedia/ have to drop out.
            if (std::none_of(excluded.cbegin(), excluded.cend(),
                             [&](const QString &start) { return file.startsWith(start); }))
                published.append(file);
        }
        QCOMPARE(published, entry.published);
    }
}

// Sets up the three components and returns their markup. base must end with a slash, as file names
// are appended to it, and the embed host must be set before the call, because the video's address
// is written here.
QString tst_MediaPlayersInBrowser::componentsHtml(const QString &base)
{
    m_flash.geometry().setPos(QPoint(20, 30));
    m_flash.geometry().setSize(QSize(200, 150));
    m_flash.file().setType(HyperLink::WebLink);
    m_flash.file().setUrl(base + QStringLiteral("movie.swf"));
    m_flash.flashVariables().items = {{QStringLiteral("title"), QStringLiteral("Tom & Jerry")}};
    m_flash.setLoops(true);
    m_sound.geometry().setPos(QPoint(20, 250));
    m_sound.geometry().setSize(QSize(240, 20));
    m_sound.options().file.setType(HyperLink::WebLink);
    m_sound.options().file.setUrl(base + QStringLiteral("tone.mp3"));
    m_video.geometry().setPos(QPoint(300, 30));
    m_video.geometry().setSize(QSize(260, 220));
    m_video.setOnlineCode(QStringLiteral("ID"));

    GlobalHTMLGenerationContext global(&m_project, &m_generation);
    PageHTMLGenerationContext page(&global, QStringLiteral("0.wpml"));
    page.setLanguages(QStringLiteral("en"), QStringLiteral("en"));
    int z = 5000;
    // Writes them with z-index 5001 to 5003 in this order. querySelectorAll() reports elements in
    // document order, so box0, box1 and box2 of the probe are Flash, sound and video.
    for (TlvxDataGeneric *data :
         std::initializer_list<TlvxDataGeneric *>{&m_flash, &m_sound, &m_video})
        data->writeIntoPage(&page, ++z);
    return page.output();
}

// Without a player swfobject must leave the placeholder div as it is; with one described to it, it
// must replace the div by an object element. The rest of the page is the same in both rows.
void tst_MediaPlayersInBrowser::pagesInBrowser_data()
{
    QTest::addColumn<bool>("player");
    QTest::newRow("no player") << false;
    QTest::newRow("player forced") << true;
}

void tst_MediaPlayersInBrowser::pagesInBrowser()
{
    QFETCH(bool, player);
    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString site = dir.filePath(QStringLiteral("site"));
    QVERIFY(QDir().mkpath(site + QStringLiteral("/embed")));
    if (!makeTone(site))
        QSKIP("sox and lame make the test's sound");
    QVERIFY(copyInto(QStringLiteral(VELLORIA_SITE_RESOURCES_DIR "/jquery.js"),
                     site + QStringLiteral("/jquery.js")));
    QVERIFY(copyInto(ourFiles + QStringLiteral("vq_swfobject.js"),
                     site + QStringLiteral("/vq_swfobject.js")));
    // The express install movie is served as the component's animation; the checks need its
    // address, not its content.
    QVERIFY(copyInto(ourFiles + QStringLiteral("vq_expressInstall.swf"),
                     site + QStringLiteral("/movie.swf")));
    // The embedded player's address has no extension: served from a folder's index, it is a
    // page, where a bare file would be a download that stalls the headless browser.
    QVERIFY(QDir().mkpath(site + QStringLiteral("/embed/ID")));
    QVERIFY(
        writeText(site + QStringLiteral("/embed/ID/index.html"), QStringLiteral("<p>video</p>")));

    LoopbackPeer server;
    QVERIFY(server.startHttpServer(site));
    const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(server.port());
    // The video service's host is the same loopback server.
    TlvxDataVideoV4::setYouTubeEmbedHost(QStringLiteral("127.0.0.1:%1").arg(server.port()));
    const QString components = componentsHtml(base);
    // The host is needed only while the markup is written, and it is static, so it is set back
    // before the browser starts.
    TlvxDataVideoV4::setYouTubeEmbedHost(QStringLiteral("www.youtube.com"));

    // A browser with a Flash player describes it among its MIME types.
    const QString forcedPlayer
        = QStringLiteral("<script>Object.defineProperty(navigator, 'mimeTypes', {value: "
                         "{'application/x-shockwave-flash': {description: 'Shockwave Flash', "
                         "enabledPlugin: {description: 'Shockwave Flash 32.0 r0'}}}});</script>\n");
    // The order in the head matters. The faked MIME type comes before swfobject, which looks for a
    // player while it loads. The wrapper around embedSWF comes before the components, so it
    // records their calls and still passes them on to the real function. arg() belongs only to the
    // literal directly before it, so percent signs in components and probe are left alone.
    const QString page
        = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
                         "<script src=\"jquery.js\"></script>\n"
                         "<script>var vqJSQuery = jQuery;</script>\n")
          + (player ? forcedPlayer : QString())
          + QStringLiteral(
                "<script src=\"vq_swfobject.js\"></script>\n"
                "<script>var vqCalls = []; var vqEmbed = swfobject.embedSWF;\n"
                "swfobject.embedSWF = function () {\n"
                "  vqCalls.push(JSON.stringify(Array.prototype.slice.call(arguments)));\n"
                "  return vqEmbed.apply(this, arguments); };\n"
                "var flashId = '%1'; var soundId = '%2';</script>\n"
                "</head><body style=\"margin:0\">\n")
                .arg(m_flash.flashElementId(), m_sound.flashElementId())
          + components + QString::fromUtf8(probe) + QStringLiteral("</body></html>\n");
    QVERIFY(writeText(site + QStringLiteral("/page.html"), page));

    // The probe repeats every 100 ms, so sound data that loads after the page can still reach the
    // results. The profile lies in the temporary folder and goes away with it.
    HeadlessBrowser::PageRun run(base + QStringLiteral("page.html"),
                                 dir.filePath(QStringLiteral("profile")), 3000);
    run.start();
    QVERIFY2(run.waitForFinished(120000), qPrintable(run.messages().right(2000)));
    const QStringList console = run.console();
    // A single console message is enough to fail, which catches script errors in the generated
    // markup.
    QVERIFY2(console.isEmpty(), qPrintable(console.join('\n')));
    QVERIFY2(!run.output().isEmpty(), qPrintable(run.dom() + run.messages()));

    // 1 means that the browser has read the sound's metadata and so knows its duration; the probe
    // reports -1 if there is no audio element.
    QVERIFY2(run.value("readyState").toInt() >= 1, qPrintable(run.output()));
    const double duration = run.value("duration").toDouble();
    // The tone lasts one second, but MP3 works in whole frames and the encoder adds padding, so
    // the length is checked as a range.
    QVERIFY2(duration > 0.9 && duration < 1.2, qPrintable(run.output()));
    QCOMPARE(run.value("isMSIE"), QStringLiteral("false"));
    QCOMPARE(run.value("soundTarget"), QStringLiteral("div"));
    QCOMPARE(run.value("soundAudio"), QStringLiteral("1"));

    // Only the Flash component embeds outside Internet Explorer, with the eight arguments.
    QCOMPARE(run.value("calls"), QStringLiteral("1"));
    // The wrapper stored the arguments as JSON, so they can be checked by position: 6 is flashvars
    // and 7 is params.
    const QJsonArray call = QJsonDocument::fromJson(run.value("call0").toUtf8()).array();
    QCOMPARE(call.size(), 8);
    const QString movie = QStringLiteral("//127.0.0.1:%1/movie.swf").arg(server.port());
    QCOMPARE(call.at(0).toString(), movie);
    QCOMPARE(call.at(1).toString(), m_flash.flashElementId());
    QCOMPARE(call.at(2).toString(), QStringLiteral("100%"));
    QCOMPARE(call.at(3).toString(), QStringLiteral("100%"));
    QCOMPARE(call.at(4).toString(), QStringLiteral("9.0.0"));
    QCOMPARE(call.at(5).toString(), QStringLiteral("vq_expressInstall.swf"));
    // The character reference is still there because the HTML parser does not decode text inside a
    // script.
    QCOMPARE(call.at(6).toObject().value("title").toString(), QStringLiteral("Tom &#38; Jerry"));
    QCOMPARE(call.at(7).toObject().value("wmode").toString(), QStringLiteral("transparent"));
    QCOMPARE(call.at(7).toObject().value("loop").toString(), QStringLiteral("true"));

    // swfobject gives the object the id of the div it replaces, so the probe finds it by flashId.
    // The flashvars value is percent-encoded on top: in Tom &#38; Jerry the space becomes %20, &
    // becomes %26, # becomes %23 and ; becomes %3B, which gives Tom%20%26%2338%3B%20Jerry.
    if (player) {
        QCOMPARE(run.value("flashTag"), QStringLiteral("object"));
        QCOMPARE(run.value("flashData"), movie);
        const QStringList params = run.value("flashParams").split('|');
        QVERIFY2(
            params.contains(QStringLiteral("loop=true"))
                && params.contains(QStringLiteral("wmode=transparent"))
                && params.contains(QStringLiteral("flashvars=title=Tom%20%26%2338%3B%20Jerry")),
            qPrintable(params.join('|')));
    } else {
        QCOMPARE(run.value("flashTag"), QStringLiteral("div"));
    }

    // Each component's element takes its place and size; the sound's is one pixel wider.
    const QList<QRect> boxes{{20, 30, 200, 150}, {20, 250, 241, 20}, {300, 30, 260, 220}};
    for (int i = 0; i < boxes.size(); ++i) {
        const QStringList measured = run.value(QStringLiteral("box%1").arg(i)).split(',');
        QCOMPARE(measured.size(), 4);
        const QRect &box = boxes.at(i);
        const int expected[] = {box.x(), box.y(), box.width(), box.height()};
        // The probe rounds to whole pixels, so a difference of one is accepted.
        for (int k = 0; k < 4; ++k)
            QVERIFY2(qAbs(measured.at(k).toInt() - expected[k]) <= 1,
                     qPrintable(QString::number(i) + ": " + measured.join(',')));
    }
}

VELLORIA_TEST_MAIN(tst_MediaPlayersInBrowser)
#include "tst_MediaPlayersInBrowser.moc"
