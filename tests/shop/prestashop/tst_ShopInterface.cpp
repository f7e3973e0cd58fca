/*
 * Serves an unpacked shop interface through PHP and checks its JSON answers, its template helper
 * and its page scripts. The first slot starts the server and lays out the store folders. The later
 * slots send their requests to that same site and depend on those folders. Refusals are checked as
 * tables of queries with the message number each must give, while the accepted questions are
 * compared value by value. The last slot loads a generated-style page in a headless browser and
 * reads the DOM its scripts leave behind.
 */
#include "HeadlessBrowser.h"
#include "InstallerSite.h"
#include "LoopbackPeer.h"
#include "PhpTool.h"
#include "TestMain.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QTest>

// The shop interface of the interface archive, unpacked into the folder "vq" of a store stand-in
// served by PHP. The store's database is absent here (the settings name a port where nothing
// listens): what is checked is what the interface decides before and without it.
namespace {

using Items = InstallerSite::Items;

// Replaces an existing file, since WriteOnly truncates. The result is false when the file cannot
// be opened or not all bytes are taken, so callers wrap it in QVERIFY.
bool writeInterfaceFile(const QString &path, const QByteArray &data)
{
    // QFile does not create folders, so the missing parents have to exist before open().
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Both installStore() and the expected digests use this constant, so the right digest follows when
// its text changes.
const QByteArray securityToken = "c0ffee-shop-security-token";

// Gives the MD5 as 32 lower-case hex digits, the form in which the tests send "exp".
QString digest(const QByteArray &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
}

} // namespace

// Qt Test runs the slots in the order of declaration on one object, so all of them share m_site. A
// slot ending in "_data" supplies the rows for the slot of the same name.
class tst_ShopInterface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void securedQuestionsNeedThePostedDigest_data();
    void securedQuestionsNeedThePostedDigest();
    void answersWithoutTheDatabase();
    void refusesBadParametersBeforeAsking_data();
    void refusesBadParametersBeforeAsking();
    void renderersAnswerErrorsAsJson();
    void projectAddressOfTheTemplate();
    void loaderFillsTheSiteContainers();

private:
    InstallerSite m_site;
};

void tst_ShopInterface::initTestCase()
{
    // A skip inside initTestCase() skips every test of the class, so a machine without PHP reports
    // no failures.
    if (PhpTool::program().isEmpty())
        QSKIP("php is not installed");
    QVERIFY(m_site.start());
    QVERIFY(m_site.installStore(QStringLiteral("shop"), LoopbackPeer::unusedPort(), securityToken));
    const QString shop = m_site.root() + QStringLiteral("/shop");
    // These two files make up the "admin4821" folder, whose name the "backoffice" question must
    // find in answersWithoutTheDatabase().
    QVERIFY(writeInterfaceFile(shop + QStringLiteral("/admin4821/index.php"), "<?php\n"));
    QVERIFY(writeInterfaceFile(shop + QStringLiteral("/admin4821/ajax-tab.php"), "<?php\n"));
    // A second folder beside "shop" that gets only this one interface file. The "installState"
    // answer must list it as "other" all the same.
    QVERIFY(writeInterfaceFile(m_site.root() + QStringLiteral("/other/vq/WInfo.php"), "<?php\n"));
}

// Builds eight rows, four bad attempts for each of the two questions. Every row must be refused in
// the same way, so the rows carry no expected value.
void tst_ShopInterface::securedQuestionsNeedThePostedDigest_data()
{
    const QString right = digest(securityToken);
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("byPost");
    QTest::addColumn<QString>("exp");
    for (const char *question : {"backoffice", "email"}) {
        QTest::addRow("%s, wrong digest", question) << question << true << digest("other");
        // The item "exp" is still part of the request here, but with an empty value.
        QTest::addRow("%s, no digest", question) << question << true << QString();
        QTest::addRow("%s, the token itself", question)
            << question << true << QString::fromLatin1(securityToken);
        // The digest itself is correct in this row, so the refusal can only come from sending it
        // by GET.
        QTest::addRow("%s, right digest by GET", question) << question << false << right;
    }
}

// Sends one and the same item list by POST or by GET, so the rows differ only in question, digest
// and method.
void tst_ShopInterface::securedQuestionsNeedThePostedDigest()
{
    QFETCH(QString, question);
    QFETCH(bool, byPost);
    QFETCH(QString, exp);
    const Items items{{"service", "info"}, {"q", question},          {"lang", "en"},
                      {"exp", exp},        {"email", "a@b.example"}, {"password", "long enough"}};
    const InstallerSite::Reply reply
        = byPost ? m_site.postTo(QStringLiteral("shop/vq/index.php"), items)
                 : m_site.get(QStringLiteral("shop/vq/index.php"), items);
    const QJsonObject json = reply.json();
    // The default of true makes a reply without a boolean "success", or one that is no JSON
    // object, fail here instead of passing as a refusal.
    QCOMPARE(json.value(QStringLiteral("success")).toBool(true), false);
    QCOMPARE(json.value(QStringLiteral("messageId")).toInt(), 4);
    // A refusal must not repeat the e-mail address that came with the request.
    QVERIFY(!reply.body.contains("a@b.example"));
}

// The counterpart of the refusals: one secured question with the right digest by POST, then two
// questions that are answered to a plain GET without any digest.
void tst_ShopInterface::answersWithoutTheDatabase()
{
    const QString script = QStringLiteral("shop/vq/index.php");
    // The same "backoffice" question that is refused above. With the posted digest it yields the
    // name of the admin folder made in initTestCase().
    QJsonObject json
        = m_site
              .postTo(script,
                      {{"service", "info"}, {"q", "backoffice"}, {"exp", digest(securityToken)}})
              .json();
    QVERIFY(json.value(QStringLiteral("success")).toBool());
    QCOMPARE(json.value(QStringLiteral("data")).toString(), QStringLiteral("admin4821"));

    json = m_site.get(script, {{"service", "info"}, {"q", "installState"}}).json();
    const QJsonObject state = json.value(QStringLiteral("data")).toObject();
    QCOMPARE(state.value(QStringLiteral("prestaVersion")).toString(), QStringLiteral("1.5.2.0"));
    QCOMPARE(state.value(QStringLiteral("apiVersion")).toString(), QStringLiteral("1.17.48"));
    QCOMPARE(state.value(QStringLiteral("forPrestaVersion")).toString(), QStringLiteral("1.5.2.0"));
    QCOMPARE(state.value(QStringLiteral("tokenFileAvailable")).toBool(), true);
    // Arrays compare in order, so "other" has to come before "shop" although the "shop" folder was
    // installed first.
    QCOMPARE(state.value(QStringLiteral("installedVersions")).toArray(),
             (QJsonArray{QStringLiteral("other"), QStringLiteral("shop")}));

    json = m_site.get(script, {{"service", "info"}, {"q", "layouts"}}).json();
    QCOMPARE(json.value(QStringLiteral("data")).toArray().size(), 5);
    QCOMPARE(json.value(QStringLiteral("data")).toArray().first().toString(),
             QStringLiteral("layout1"));
}

// Each row pairs a query with its message number: 1 for an unknown service or question, 2 for a
// value that is out of range or malformed, and 18 for an empty list.
void tst_ShopInterface::refusesBadParametersBeforeAsking_data()
{
    QTest::addColumn<Items>("query");
    QTest::addColumn<int>("messageId");
    QTest::newRow("unknown service") << Items{{"service", "NoSuchService"}} << 1;
    // The unknown question carries markup, which gives the search for "<b>" in the test something
    // to find if the reply echoed it.
    QTest::newRow("unknown question") << Items{{"service", "info"}, {"q", "<b>x</b>"}} << 1;
    QTest::newRow("page 0") << Items{{"service", "info"},
                                     {"q", "products"},
                                     {"exp", "$all$"},
                                     {"pn", "0"},
                                     {"ps", "10"}}
                            << 2;
    // The page number is valid here, so the page size of 101 alone causes the refusal.
    QTest::newRow("page size 101") << Items{{"service", "info"},
                                            {"q", "products"},
                                            {"exp", "$all$"},
                                            {"pn", "1"},
                                            {"ps", "101"}}
                                   << 2;
    // "$$" is a pair of delimiters with nothing between them. It is told apart from a malformed
    // list by its own number, 18 instead of 2.
    QTest::newRow("empty list")
        << Items{{"service", "info"}, {"q", "products"}, {"exp", "$$"}, {"pn", "1"}, {"ps", "10"}}
        << 18;
    // One good id does not save the list: "1" is a number, "x" is not, and the whole query is
    // refused.
    QTest::newRow("ids that are no ids") << Items{{"service", "info"},
                                                  {"q", "products"},
                                                  {"exp", "$1,x$"},
                                                  {"pn", "1"},
                                                  {"ps", "10"}}
                                         << 2;
    QTest::newRow("unknown layout") << Items{
        {"service", "PrRenderer"}, {"filter", "list"}, {"q", "1"}, {"pn", "1"}, {"ps", "5"},
        {"layout", "layout9"}} << 2;
    // The layout is left out as well, yet the expected number is the same 2 as for the unknown
    // layout.
    QTest::newRow("unknown filter")
        << Items{{"service", "PrRenderer"}, {"filter", "all"}, {"q", "1"}, {"pn", "1"}, {"ps", "5"}}
        << 2;
}

void tst_ShopInterface::refusesBadParametersBeforeAsking()
{
    QFETCH(Items, query);
    QFETCH(int, messageId);
    const InstallerSite::Reply reply = m_site.get(QStringLiteral("shop/vq/index.php"), query);
    // Compares only the beginning, so that a charset may follow the media type.
    QVERIFY(reply.contentType.startsWith(QLatin1String("application/json")));
    QCOMPARE(reply.json().value(QStringLiteral("success")).toBool(true), false);
    QCOMPARE(reply.json().value(QStringLiteral("messageId")).toInt(), messageId);
    QVERIFY(!reply.body.contains("<b>"));
}

// The parameters are well formed this time, with a known filter, numeric ids and "layout2". The
// request therefore gets past the checks that answer 2 and fails at the absent database with 3. A
// renderer must report that as JSON too.
void tst_ShopInterface::renderersAnswerErrorsAsJson()
{
    const InstallerSite::Reply reply
        = m_site.get(QStringLiteral("shop/vq/index.php"), {{"service", "PrRenderer"},
                                                           {"filter", "list"},
                                                           {"q", "1,2"},
                                                           {"pn", "1"},
                                                           {"ps", "5"},
                                                           {"layout", "layout2"}});
    QVERIFY(reply.contentType.startsWith(QLatin1String("application/json")));
    QCOMPARE(reply.json().value(QStringLiteral("success")).toBool(true), false);
    QCOMPARE(reply.json().value(QStringLiteral("messageId")).toInt(), 3);
}

// Calls vqProjectUri() through a small script in the shop folder, first without a ".config.php"
// and then with one. Without it the answer is the parent folder, with it the value of
// $project_uri.
void tst_ShopInterface::projectAddressOfTheTemplate()
{
    const QString shop = m_site.root() + QStringLiteral("/shop");
    QVERIFY(
        writeInterfaceFile(shop + QStringLiteral("/uri.php"),
                           "<?php\nrequire __DIR__ . '/vq/template.php';\necho vqProjectUri();\n"));
    // The whole body is compared, so a PHP notice or a stray blank in front of the address would
    // fail the test as well.
    QCOMPARE(m_site.get(QStringLiteral("shop/uri.php"), {}).body, QByteArray(".."));
    // PHP drops a single newline right after "?>", so this file adds nothing to the output when it
    // is included.
    QVERIFY(writeInterfaceFile(shop + QStringLiteral("/vq/.config.php"),
                               "<?php\n$project_uri = 'https://site.example/shop.html';\n?>\n"));
    QCOMPARE(m_site.get(QStringLiteral("shop/uri.php"), {}).body,
             QByteArray("https://site.example/shop.html"));
    // The next test uses the same shop folder and should find it without this configuration.
    QFile::remove(shop + QStringLiteral("/vq/.config.php"));
}

// A site page as the generation writes it: jQuery under the site's alias, the shop scripts and a
// hidden cart container whose address has its "&" written as "&amp;".
void tst_ShopInterface::loaderFillsTheSiteContainers()
{
    // Only this test needs a browser, so only this one is skipped without it.
    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    const QString root = m_site.root();
    // QFile::copy() never overwrites, so this fails if the root already has a "jquery.js". It also
    // fails, rather than skips, where the system has no jQuery at this path.
    QVERIFY(QFile::copy(QStringLiteral("/usr/share/javascript/jquery/jquery.js"),
                        root + QStringLiteral("/jquery.js")));
    // The raw string keeps the quotes and "&amp;" exactly as written. The order of the scripts
    // matters: jQuery comes first, then its alias, and only then the shop scripts.
    const QByteArray page = R"html(<!DOCTYPE html>
<html><head><meta charset="utf-8">
<script src="jquery.js"></script>
<script>var vqJSQuery = $;</script>
<script src="shop/vq/wrapper/vqIntTools.js"></script>
<script src="shop/vq/wrapper/vqIntProduct.js"></script>
<script src="shop/vq/wrapper/vqIntOrac.js"></script>
<script src="shop/vq/wrapper/vqIntLoader.js"></script>
<script>var customCart = {general_fontColor: "rgb(1, 2, 3)"};</script>
</head><body>
<div id="vq-presta-ca-7" style="left:10px;;z-index:15000;display:none;"></div><script type="text/javascript">vqJSQuery("#vq-presta-ca-7").data("vqurl", "/shop/vq/index.php?service=CaRenderer&amp;lang=fr");</script>
</body></html>
)html";
    QVERIFY(writeInterfaceFile(root + QStringLiteral("/page.html"), page));
    // Declared before the run so that it is destroyed after it: the profile folder must outlast
    // the browser using it.
    QTemporaryDir profile;
    HeadlessBrowser::PageRun run(m_site.address(QStringLiteral("page.html")), profile.path(), 5000);
    run.start();
    QVERIFY(run.waitForFinished(120000));
    const QString dom = run.dom();
    // The page as written holds no element with this id, so finding it shows that the cart reply
    // was inserted.
    QVERIFY2(dom.contains(QStringLiteral("id=\"vqCart\"")), qPrintable(dom + run.messages()));
    // "Panier" is French and appears only if the server received "lang=fr". With "&amp;" left
    // undecoded the parameter would have been named "amp;lang".
    QVERIFY2(dom.contains(QStringLiteral(">Panier</a>")), qPrintable(dom));
    // The colour comes from the page's customCart object. The source has a quote before "rgb", so
    // this text can only match a style applied by the scripts.
    QVERIFY(dom.contains(QStringLiteral("color: rgb(1, 2, 3)")));
    QVERIFY(!dom.contains(QStringLiteral("display: none")));
}

VELLORIA_TEST_MAIN(tst_ShopInterface)

#include "tst_ShopInterface.moc"
