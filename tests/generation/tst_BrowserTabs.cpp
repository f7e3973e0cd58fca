#include "HeadlessBrowser.h"
#include "LoopbackPeer.h"
#include "TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A page that shows what an earlier page left in the browser, then leaves all of it: a cookie,
// stored items, a history entry, a cached script and, asked for, a pop-up that keeps writing.
const char tracesPage[] = R"(<!DOCTYPE html>
<html><head><script src="counted.js"></script></head>
<body><pre id="out"></pre><script>
var lines = ['cookie=' + document.cookie,
             'local=' + localStorage.getItem('trace'),
             'session=' + sessionStorage.getItem('trace'),
             'history=' + history.length,
             'opener=' + (window.opener !== null),
             'served=' + (typeof served == 'undefined' ? 'none' : served)];
document.getElementById('out').textContent = lines.join('\n');
document.cookie = 'trace=page; max-age=3600';
localStorage.setItem('trace', 'page');
sessionStorage.setItem('trace', 'page');
history.pushState({}, '', location.href + '#pushed');
if (location.search == '?popup')
    window.open(location.href.replace(/traces\.html.*/, 'popup.html'));
</script></body></html>
)";

const char popupPage[] = R"(<!DOCTYPE html>
<html><body><script>
setInterval(function () {
    localStorage.setItem('trace', 'popup');
    document.cookie = 'trace=popup; max-age=3600';
}, 20);
</script></body></html>
)";

} // namespace

// Page loads run in tabs that earlier loads used: whatever the earlier pages left, a load shows
// what it shows in a browser context of its own, the first page of a new browser.
class tst_BrowserTabs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadsFindNoTraces_data();
    void loadsFindNoTraces();

private:
    QTemporaryDir m_dir;
    LoopbackPeer m_server;
};

void tst_BrowserTabs::initTestCase()
{
    if (!HeadlessBrowser::isAvailable())
        QSKIP(qPrintable(HeadlessBrowser::program() + " is missing (tools/setup.sh installs it)"));
    for (const auto &[name, text] :
         {std::pair{"traces.html", tracesPage}, {"popup.html", popupPage}}) {
        QFile file(m_dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) > 0);
    }
    QVERIFY(m_server.start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral(VELLORIA_SOURCE_DIR "/tests/peers/traces_server.py"), m_dir.path()},
        QRegularExpression(QStringLiteral("port (\\d+)"))));
}

void tst_BrowserTabs::loadsFindNoTraces_data()
{
    QTest::addColumn<bool>("served");
    QTest::newRow("from a loopback server") << true;
    QTest::newRow("from a file") << false;
}

void tst_BrowserTabs::loadsFindNoTraces()
{
    QFETCH(bool, served);
    const QString url = served
                            ? QStringLiteral("http://127.0.0.1:%1/traces.html").arg(m_server.port())
                            : QUrl::fromLocalFile(m_dir.filePath("traces.html")).toString();
    // A load with page time of its own never takes a used tab: it shows what a new tab shows.
    HeadlessBrowser::PageLoad fresh(url, 1000);
    fresh.start();
    QVERIFY2(fresh.waitForFinished(), qPrintable(fresh.messages()));
    int count = 1;
    const auto expected = [&fresh](int count) {
        return fresh.output().replace(QStringLiteral("served=1"),
                                      QStringLiteral("served=") + QString::number(count));
    };
    QVERIFY2(fresh.output().startsWith(QStringLiteral("cookie=\nlocal=null\nsession=null\n")),
             qPrintable(fresh.output()));
    QVERIFY2(fresh.output().endsWith(served ? QStringLiteral("served=1")
                                            : QStringLiteral("served=none")),
             qPrintable(fresh.output()));
    // One load alone, then loads side by side, more than the tabs left free, then one again.
    int opened = 0;
    for (const int together : {1, 1, 3, 1, 2}) {
        std::vector<std::unique_ptr<HeadlessBrowser::PageLoad>> loads;
        for (int i = 0; i < together; ++i) {
            // Every other page opens a pop-up.
            loads.push_back(std::make_unique<HeadlessBrowser::PageLoad>(
                url + (++opened % 2 ? QStringLiteral("?popup") : QString())));
            loads.back()->start();
        }
        // Polled, as a test does that serves the pages meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(loads.begin(), loads.end(),
                                             [](const auto &load) { return load->isFinished(); }),
                                 60000);
        QStringList outputs;
        for (const auto &load : loads) {
            QVERIFY2(load->waitForFinished(), qPrintable(load->messages()));
            outputs.append(load->output());
        }
        // Loads side by side fetch the script in any order.
        outputs.sort();
        for (const QString &output : std::as_const(outputs))
            QCOMPARE(output, expected(++count));
    }
}

VELLORIA_TEST_MAIN(tst_BrowserTabs)
#include "tst_BrowserTabs.moc"
