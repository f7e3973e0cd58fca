/*
 * Loads small HTML pages from a local HTTP server into the installer's web view and checks what
 * the view reports about them and does to them. initTestCase() writes the pages to a temporary
 * folder and starts the server on it, so it must succeed before a page can be loaded. The page
 * tests go through load(), which waits for pageLoaded, and then read answers that arrive later
 * through callbacks. scripts() needs no page, as it checks the trimming script as text.
 */
#include "LoopbackPeer.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TestWaits.h"

#include "shop/prestashop/PSInstallerWebView.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// With jquery false the page has no script element, which gives the tests a page where jQuery is
// undefined.
QByteArray page(const QByteArray &body, bool jquery = true)
{
    return "<html><head>" + QByteArray(jquery ? "<script src=\"jquery.min.js\"></script>" : "")
           + "</head><body>" + body + "</body></html>";
}

} // namespace

class tst_InstallerWebView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scripts();
    void pageChecks_data();
    void pageChecks();
    void trimsThePageAndKeepsToItsHost();

private:
    // Loads the page into the view; false when it does not load within 30 s.
    bool load(PSInstallerWebView &view, const QString &name,
              const QList<QNetworkCookie> &cookies = {});
    // The answer of one check.
    static bool answer(const std::function<void(const PSInstallerWebView::Answer &)> &check);

    // Members are destroyed in reverse order, so the server goes before the folder it serves.
    QTemporaryDir m_folder;
    LoopbackPeer m_server;
};

void tst_InstallerWebView::initTestCase()
{
    // A proxy from the environment must not come between the view and the loopback server.
    qunsetenv("http_proxy");
    qunsetenv("HTTP_PROXY");
    QVERIFY(QFile::copy(QStringLiteral("/usr/share/javascript/jquery/jquery.min.js"),
                        m_folder.filePath(QStringLiteral("jquery.min.js"))));
    const QList<QPair<QString, QByteArray>> pages{
        {QStringLiteral("plain.html"), page("<div class=\"fail\">x</div>", false)},
        {QStringLiteral("good.html"),
         page("<div id=\"header\">head</div><div id=\"sheet_process\">progress</div>")},
        {QStringLiteral("errortxt.html"), page("<p class=\"errorTxt\">Database error</p>")},
        {QStringLiteral("fail.html"), page("<p class=\"fail\">failed</p>")},
        {QStringLiteral("home.html"), page("<input id=\"set_license\" type=\"checkbox\"/>")},
        {QStringLiteral("both.html"),
         page("<p class=\"fail\">failed</p><input id=\"set_license\" type=\"checkbox\"/>")},
    };
    for (const auto &entry : pages)
        QVERIFY(TestFiles::writeFile(m_folder.filePath(entry.first), entry.second));
    QVERIFY(m_server.startHttpServer(m_folder.path()));
}

bool tst_InstallerWebView::load(PSInstallerWebView &view, const QString &name,
                                const QList<QNetworkCookie> &cookies)
{
    // The spy exists before showPage() is called, so an early pageLoaded is recorded too.
    QSignalSpy loaded(&view, &PSInstallerWebView::pageLoaded);
    view.showPage(QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.port()).arg(name)),
                  cookies);
    // wait() only notices a signal emitted after it starts; the isEmpty() check accepts one that
    // came during showPage(). The signal's first argument then tells whether the load succeeded.
    return (loaded.wait(30000) || !loaded.isEmpty()) && loaded.first().first().toBool();
}

bool tst_InstallerWebView::answer(
    const std::function<void(const PSInstallerWebView::Answer &)> &check)
{
    bool answered = false;
    bool result = false;
    check([&](bool value) {
        answered = true;
        result = value;
    });
    if (!TestWaits::until([&] { return answered; }, 10000))
        return !result;
    return result;
}

void tst_InstallerWebView::scripts()
{
    const QString trimming = PSInstallerWebView::trimmingScript();
    QVERIFY(
        trimming.startsWith(QStringLiteral("$( '::-webkit-scrollbar' ).css( 'display', 'none' );"
                                           "$( 'body' ).css( 'background', 'transparent' );")));
    QVERIFY(trimming.endsWith(QStringLiteral("$( '#phone_help' ).css( 'visibility', 'hidden' );")));
    QVERIFY(trimming.contains(QStringLiteral("$( '#sheets' ).css( 'top', '0px' );")));
}

void tst_InstallerWebView::pageChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("error");
    QTest::addColumn<bool>("home");

    // The view is expected to report a page without jQuery as an error.
    QTest::newRow("without jQuery") << "plain.html" << true << false;
    QTest::newRow("sound page") << "good.html" << false << false;
    QTest::newRow("error text") << "errortxt.html" << true << false;
    QTest::newRow("failure") << "fail.html" << true << false;
    QTest::newRow("first page") << "home.html" << false << true;
    // The two checks are independent: this page holds both the failure text and the licence box,
    // and both answer true.
    QTest::newRow("first page with an error") << "both.html" << true << true;
}

void tst_InstallerWebView::pageChecks()
{
    QFETCH(QString, name);
    QFETCH(bool, error);
    QFETCH(bool, home);

    PSInstallerWebView view;
    view.resize(400, 300);
    view.show();
    QVERIFY(load(view, name));
    QCOMPARE(answer([&](const PSInstallerWebView::Answer &a) { view.pageHasError(a); }), error);
    QCOMPARE(answer([&](const PSInstallerWebView::Answer &a) { view.pageIsHomePage(a); }), home);
}

void tst_InstallerWebView::trimsThePageAndKeepsToItsHost()
{
    PSInstallerWebView view;
    view.resize(400, 300);
    view.show();
    QNetworkCookie session("PHPSESSID", "abc123");
    session.setPath(QStringLiteral("/"));
    QVERIFY(load(view, QStringLiteral("good.html"), {session}));
    const QUrl shown = view.url();

    QVariant visibility;
    bool answered = false;
    // The result of each script lands in visibility, whatever was asked, so it must be compared
    // before the next read. answered is reset first, or a second call would return at once with
    // the previous value.
    const auto read = [&](const QString &script) {
        answered = false;
        view.page()->runJavaScript(script, [&](const QVariant &value) {
            visibility = value;
            answered = true;
        });
        return TestWaits::until([&] { return answered; }, 10000);
    };
    QVERIFY(read(QStringLiteral("document.getElementById('header').style.visibility")));
    // good.html gives the header no style, so "hidden" can only come from the view's trimming.
    QCOMPARE(visibility.toString(), QStringLiteral("hidden"));
    QVERIFY(read(QStringLiteral("document.cookie")));
    QCOMPARE(visibility.toString(), QStringLiteral("PHPSESSID=abc123"));

    // Another host is refused.
    QSignalSpy loaded(&view, &PSInstallerWebView::pageLoaded);
    QVERIFY(read(
        QStringLiteral("location.href = 'http://127.0.0.2:%1/good.html'").arg(m_server.port())));
    // Either outcome passes: no load is reported within 1.5 s, or one is reported as failed. The
    // address must then still be that of good.html.
    QVERIFY(!loaded.wait(1500) || !loaded.first().first().toBool());
    QCOMPARE(view.url(), shown);
}

VELLORIA_TEST_ENTRY(tst_InstallerWebView)
{
    // Widgets need the application object, so it comes before the test object.
    QApplication app(argc, argv);
    tst_InstallerWebView test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_InstallerWebView.moc"
