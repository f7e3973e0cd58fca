/*
 * Checks in a real headless browser that generated video markup behaves as intended. A Flash video
 * and an online video are written into one page, which a loopback server delivers together with
 * the project's embedding script and player file. A probe script in the page reports what the
 * browser made of it as name and value lines, and the test compares these with the expected
 * embedding call, elements and rectangles. The same page is run with and without a simulated Flash
 * player.
 */
#include "GenerationServicesStub.h"
#include "HeadlessBrowser.h"
#include "LoopbackPeer.h"
#include "TestMain.h"
#include "components/media/MediaXmlClasses.h"
#include "components/media/TlvxDataVideo.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebProject.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The macro is a string literal joined at compile time, so the test reads the script and the
// player from the source tree.
const QString siteScripts
    = QStringLiteral(VELLORIA_SOURCE_DIR "/datas/resources_project/file_resources/");

// Reads back the FLV target, the recorded embedding calls, the online video's object, whatever
// markup a video id could have injected and the rectangle of every component element.
const char *videoProbe = R"(<pre id="out"></pre>
<script>
function vqProbe() {
    var out = [];
    var target = document.getElementById(flvId);
    out.push('flvTag=' + (target ? target.tagName.toLowerCase() : 'none'));
    out.push('flvData=' + (target ? target.getAttribute('data') : ''));
    if (target) {
        var t = target.getBoundingClientRect();
        out.push('flvBox=' + [t.width, t.height].map(Math.round).join(','));
    }
    out.push('calls=' + vqCalls.length);
    for (var c = 0; c < vqCalls.length; ++c)
        out.push('call' + c + '=' + vqCalls[c]);
    var boxes = document.querySelectorAll('.vq-comp');
    var online = boxes.length > 1 ? boxes[1].querySelector('object') : null;
    out.push('onlineData=' + (online ? online.querySelector('param').getAttribute('value') : ''));
    out.push('injected=' + document.querySelectorAll('b').length);
    for (var b = 0; b < boxes.length; ++b) {
        var r = boxes[b].getBoundingClientRect();
        out.push('box' + b + '=' + [r.left, r.top, r.width, r.height].map(Math.round).join(','));
    }
    document.getElementById('out').textContent = out.join('\n');
}
vqProbe();
setInterval(vqProbe, 100);
</script>)";

// The file is closed when it goes out of scope, so the page is complete on disk before the browser
// asks for it. A failed write returns -1; writing zero bytes still counts as success.
bool writePage(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

} // namespace

class tst_OlderVideoInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageInBrowser_data();
    void pageInBrowser();

private:
    WebProject m_project;
    GenerationServicesStub m_generation;
};

void tst_OlderVideoInBrowser::initTestCase()
{
    registerProjectXmlClasses();
    registerMediaXmlClasses();
    m_generation.site = &m_project;
}

void tst_OlderVideoInBrowser::pageInBrowser_data()
{
    QTest::addColumn<bool>("player");
    QTest::newRow("no player") << false;
    QTest::newRow("player forced") << true;
}

void tst_OlderVideoInBrowser::pageInBrowser()
{
    QFETCH(bool, player);
    // Without a browser the row is reported as skipped instead of failed.
    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    // Declared before the server and the browser run, so the directory is removed after both of
    // them are gone.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString site = dir.filePath(QStringLiteral("site"));
    QVERIFY(QDir().mkpath(site + QStringLiteral("/vq_multimedia")));
    // Player addresses have the form host/v/id, and the YouTube host is pointed at this server
    // further down.
    QVERIFY(QDir().mkpath(site + QStringLiteral("/v")));
    QVERIFY(QFile::copy(siteScripts + QStringLiteral("vq_swfobject.js"),
                        site + QStringLiteral("/vq_swfobject.js")));
    QVERIFY(QFile::copy(siteScripts + QStringLiteral("vq_multimedia/vq_player_flv_maxi.swf"),
                        site + QStringLiteral("/vq_multimedia/vq_player_flv_maxi.swf")));
    LoopbackPeer server;
    QVERIFY(server.startHttpServer(site));
    // The port is known once the server has started, so the base address cannot be built earlier.
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.port());

    TlvxDataVideo flv;
    flv.geometry().setPos(QPoint(20, 30));
    flv.geometry().setSize(QSize(320, 240));
    flv.source().type = 1;
    flv.source().file.setType(HyperLink::InternalFileLink);
    flv.source().file.setUrl(QStringLiteral("clip.flv"));
    TlvxDataVideo online;
    online.geometry().setPos(QPoint(400, 30));
    online.geometry().setSize(QSize(260, 220));
    // An id that tries to leave its script string and write markup of its own.
    online.source().online_code
        = QStringLiteral("https://www.youtube.com/watch?v=ab%27%22%3C/script%3E%3Cb%3Ex");
    // The hosts are static, so they are saved, changed and put back. The address is fixed in the
    // markup while writeIntoPage runs, which allows restoring them before the page is loaded. No
    // checking macro stands in between, as its early return would leave the changed host in place
    // for the next row.
    const TlvxDataVideo::PlayerHosts hosts = TlvxDataVideo::playerHosts();
    TlvxDataVideo::setPlayerHosts({base, hosts.dailymotion, hosts.mySpace});
    GlobalHTMLGenerationContext global(&m_project, &m_generation);
    PageHTMLGenerationContext context(&global, QStringLiteral("0.wpml"));
    context.setLanguages(QStringLiteral("en"), QStringLiteral("en"));
    // The order of writing matters: the probe takes the second component as the online video, and
    // the expected rectangles below follow the same order.
    flv.writeIntoPage(&context, 5001);
    online.writeIntoPage(&context, 5002);
    TlvxDataVideo::setPlayerHosts(hosts);

    // A browser with a Flash player describes it among its MIME types.
    const QString forcedPlayer
        = QStringLiteral("<script>Object.defineProperty(navigator, 'mimeTypes', {value: "
                         "{'application/x-shockwave-flash': {description: 'Shockwave Flash', "
                         "enabledPlugin: {description: 'Shockwave Flash 32.0 r0'}}}});</script>\n");
    // The simulated player must come before the embedding script, so that it is there when that
    // script first runs. The wrapper around embedSWF follows the script but precedes the body, so
    // it records the component's call and then passes it on. The arg call applies to the one
    // literal before it; applied to the whole page, it would also treat percent sequences such as
    // %27 in the component output as placeholders.
    const QString page
        = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n")
          + (player ? forcedPlayer : QString())
          + QStringLiteral(
                "<script src=\"vq_swfobject.js\"></script>\n"
                "<script>var vqCalls = []; var vqEmbed = swfobject.embedSWF;\n"
                "swfobject.embedSWF = function () {\n"
                "  vqCalls.push(JSON.stringify(Array.prototype.slice.call(arguments)));\n"
                "  return vqEmbed.apply(this, arguments); };\n"
                "var flvId = '%1';</script>\n</head><body style=\"margin:0\">\n")
                .arg(flv.flashElementId())
          + context.output() + QString::fromUtf8(videoProbe) + QStringLiteral("</body></html>\n");
    QVERIFY(writePage(site + QStringLiteral("/page.html"), page));

    // The profile lies beside the served directory, not in it. The probe renews its report every
    // 100 ms, so changes made after loading still reach the output.
    HeadlessBrowser::PageRun run(base + QStringLiteral("/page.html"),
                                 dir.filePath(QStringLiteral("profile")), 3000);
    run.start();
    QVERIFY(run.waitForFinished(120000));
    const QStringList console = run.console();
    QVERIFY2(console.isEmpty(), qPrintable(console.join('\n')));
    QVERIFY2(!run.output().isEmpty(), qPrintable(run.dom() + run.messages()));

    // One call for two videos: the online one writes its object directly and does not go through
    // embedSWF.
    QCOMPARE(run.value("calls"), QStringLiteral("1"));
    // The wrapper stored the arguments as a JSON array. Its eight entries end with the flash
    // variables at index 6 and the parameters at index 7.
    const QJsonArray call = QJsonDocument::fromJson(run.value("call0").toUtf8()).array();
    QCOMPARE(call.size(), 8);
    QCOMPARE(call.at(0).toString(), QStringLiteral("vq_multimedia/vq_player_flv_maxi.swf"));
    QCOMPARE(call.at(1).toString(), flv.flashElementId());
    const QJsonObject flashvars = call.at(6).toObject();
    QVERIFY2(flashvars.value("flv").toString().startsWith(QStringLiteral("../"))
                 && flashvars.value("flv").toString().endsWith(QStringLiteral("/clip.flv")),
             qPrintable(run.value("call0")));
    QCOMPARE(flashvars.value("width").toString(), QStringLiteral("320"));
    QCOMPARE(flashvars.value("height").toString(), QStringLiteral("240"));
    // With a player, the script replaces the placeholder div by an object that loads the player
    // file. Without one, the div must stay and keep its size of 320 by 240 plus one pixel each
    // way.
    if (player) {
        QCOMPARE(run.value("flvTag"), QStringLiteral("object"));
        QCOMPARE(run.value("flvData"), QStringLiteral("vq_multimedia/vq_player_flv_maxi.swf"));
    } else {
        QCOMPARE(run.value("flvTag"), QStringLiteral("div"));
        QCOMPARE(run.value("flvBox"), QStringLiteral("321,241"));
    }

    // The online video's player comes from the configured host; its id stays text.
    QCOMPARE(run.value("onlineData"), base + QStringLiteral("/v/ab%27%22%3C%2Fscript%3E%3Cb%3Ex"));
    // The decoded id contains a b element, and neither the components nor the probe write one, so
    // any match would have come from the id.
    QCOMPARE(run.value("injected"), QStringLiteral("0"));

    const QList<QRect> boxes{{20, 30, 320, 240}, {400, 30, 260, 220}};
    for (int i = 0; i < boxes.size(); ++i) {
        // Holds left, top, width and height, for example "20,30,320,240" for the first component.
        // The count is checked before the entries are read by index, and a difference of one pixel
        // is accepted because the probe rounds its values.
        const QStringList measured = run.value(QStringLiteral("box%1").arg(i)).split(',');
        QCOMPARE(measured.size(), 4);
        const QRect &box = boxes.at(i);
        const int expected[] = {box.x(), box.y(), box.width(), box.height()};
        for (int k = 0; k < 4; ++k)
            QVERIFY2(qAbs(measured.at(k).toInt() - expected[k]) <= 1,
                     qPrintable(QString::number(i) + ": " + measured.join(',')));
    }
}

VELLORIA_TEST_MAIN(tst_OlderVideoInBrowser)
#include "tst_OlderVideoInBrowser.moc"
