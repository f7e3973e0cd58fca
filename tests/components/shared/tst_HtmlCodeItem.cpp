/*
 * Checks an item that keeps a piece of HTML code with a list of attached files, which the code
 * names in VQ_INTERN_URL[...] markers. Code and files are set directly or read from XML.
 * checkInternalUrls() compares the markers with the attachments and, on request, with the files in
 * a folder, and writes *invalid* into a marker that finds no match. Other tests list the names in
 * the markers and collect the attached files.
 */
#include "TestMain.h"
#include "components/shared/HtmlCodeItem.h"
#include "project/ProjectXmlClasses.h"
#include "project/ResourceReferenceOperation.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_HtmlCodeItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void legacyCode();
    void codeHtmlWins();
    void checkInternalUrls_data();
    void checkInternalUrls();
    void checkFiles();
    void markerNames();
    void pathsNeverCollected();
};

void tst_HtmlCodeItem::initTestCase()
{
    registerProjectXmlClasses();
}

void tst_HtmlCodeItem::legacyCode()
{
    HtmlCodeItem item;
    QVERIFY(item.fromXmlString(
        QStringLiteral("<dump><code val=\"TOLVEX_URL[plan.pdf] here\"/></dump>"), "dump"));
    // The older marker prefix is replaced on reading and the rest of the code is kept. The dump
    // has no active element, which leaves the item active.
    QCOMPARE(item.code(), QStringLiteral("VQ_INTERN_URL[plan.pdf] here"));
    QVERIFY(item.isActive());
    const QString written = item.toXmlString(QStringLiteral("dump"), false);
    QVERIFY2(written.contains(QStringLiteral("<code_html")), qPrintable(written));
    // The blank matters: without it the search would also match <code_html.
    QVERIFY(!written.contains(QStringLiteral("<code ")));
}

void tst_HtmlCodeItem::codeHtmlWins()
{
    HtmlCodeItem item;
    // The newer element wins by being present, even when it is empty. Otherwise code that had been
    // emptied would come back from the older element.
    QVERIFY(item.fromXmlString(QStringLiteral("<dump><code val=\"old\"/><code_html val=\"\"/>"
                                              "<active val=\"false\"/></dump>"),
                               "dump"));
    QVERIFY(item.code().isEmpty());
    QVERIFY(!item.isActive());

    item.setCode(QStringLiteral("a VQ_INTERN_URL[x.pdf]"));
    item.addAttachedFile(QStringLiteral("x.pdf"));
    HtmlCodeItem read;
    QVERIFY(read.fromXmlString(item.toXmlString(QStringLiteral("dump"), false), "dump"));
    QCOMPARE(read.code(), item.code());
    QCOMPARE(read.attachedFiles().size(), 1);
    QCOMPARE(read.attachedFiles().at(0).type(), int(HyperLink::InternalFileLink));
    QCOMPARE(read.attachedFiles().at(0).getUrl(), QStringLiteral("x.pdf"));
}

void tst_HtmlCodeItem::checkInternalUrls_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("attached");
    QTest::addColumn<int>("linkType");
    QTest::addColumn<QString>("expected");
    const QString two = QStringLiteral("a VQ_INTERN_URL[x.pdf] b VQ_INTERN_URL[y.pdf] c");
    QTest::newRow("one known") << two << "x.pdf" << 4
                               << "a VQ_INTERN_URL[x.pdf] b VQ_INTERN_URL[*invalid*] c";
    QTest::newRow("blanks around url")
        << two << "  x.pdf " << 4 << "a VQ_INTERN_URL[x.pdf] b VQ_INTERN_URL[*invalid*] c";
    QTest::newRow("other link type")
        << two << "x.pdf" << 1 << "a VQ_INTERN_URL[*invalid*] b VQ_INTERN_URL[*invalid*] c";
    // A name with a parenthesis is not handled as a marker and stays as it is, although nothing is
    // attached.
    QTest::newRow("parenthesis") << "VQ_INTERN_URL[a(1).pdf]"
                                 << "" << 4 << "VQ_INTERN_URL[a(1).pdf]";
    QTest::newRow("empty name") << "x VQ_INTERN_URL[]"
                                << "" << 4 << "x VQ_INTERN_URL[]";
    QTest::newRow("invalid stays") << "VQ_INTERN_URL[*invalid*]"
                                   << "" << 4 << "VQ_INTERN_URL[*invalid*]";
    QTest::newRow("back to back") << "VQ_INTERN_URL[x.pdf]VQ_INTERN_URL[y.pdf]"
                                  << "x.pdf" << 4 << "VQ_INTERN_URL[x.pdf]VQ_INTERN_URL[*invalid*]";
    // A name with folders is marked invalid even though the same text is attached.
    QTest::newRow("path attached") << "VQ_INTERN_URL[../../.ssh/id_rsa]"
                                   << "../../.ssh/id_rsa" << 4 << "VQ_INTERN_URL[*invalid*]";
    QTest::newRow("no marker") << "plain <b>code</b>"
                               << "" << 4 << "plain <b>code</b>";
}

void tst_HtmlCodeItem::checkInternalUrls()
{
    QFETCH(QString, code);
    QFETCH(QString, attached);
    QFETCH(int, linkType);
    QFETCH(QString, expected);
    HtmlCodeItem item;
    item.setCode(code);
    if (!attached.isEmpty()) {
        item.addAttachedFile(attached);
        HtmlCodeItem typed;
        // An attached file is written with type 4, so another type is brought in by changing the
        // XML and reading it back. For type 4 the text stays the same.
        typed.fromXmlString(item.toXmlString(QStringLiteral("dump"), false)
                                .replace(QStringLiteral("<type val=\"4\"/>"),
                                         QStringLiteral("<type val=\"%1\"/>").arg(linkType)),
                            QStringLiteral("dump"));
        item = typed;
    }
    item.checkInternalUrls(false, QString());
    QCOMPARE(item.code(), expected);
    // A second run must change nothing, neither the valid markers nor those already set to
    // *invalid*.
    item.checkInternalUrls(false, QString());
    QCOMPARE(item.code(), expected);
}

void tst_HtmlCodeItem::checkFiles()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    HtmlCodeItem item;
    item.setCode(QStringLiteral("VQ_INTERN_URL[x.pdf] VQ_INTERN_URL[y.pdf]"));
    item.addAttachedFile(QStringLiteral("x.pdf"));
    item.addAttachedFile(QStringLiteral("y.pdf"));
    // An empty file is enough, since only its presence counts. x.pdf is attached but not in the
    // folder, so its marker is the one replaced.
    QFile file(folder + QStringLiteral("y.pdf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    item.checkInternalUrls(true, folder);
    QCOMPARE(item.code(), QStringLiteral("VQ_INTERN_URL[*invalid*] VQ_INTERN_URL[y.pdf]"));
}

void tst_HtmlCodeItem::markerNames()
{
    // Names come in the order of the text, with repeats kept. Those with a slash or a closing
    // parenthesis are left out.
    QCOMPARE(HtmlCodeItem::markerNames(QStringLiteral(
                 "VQ_INTERN_URL[a.png]VQ_INTERN_URL[b.png] VQ_INTERN_URL[a.png] "
                 "VQ_INTERN_URL[../x] VQ_INTERN_URL[c/d.png] VQ_INTERN_URL[e).png]")),
             QStringList({"a.png", "b.png", "a.png"}));
}

void tst_HtmlCodeItem::pathsNeverCollected()
{
    HtmlCodeItem item;
    item.addAttachedFile(QStringLiteral("photo.jpg"));
    item.addAttachedFile(QStringLiteral("../../.ssh/id_rsa"));
    ResourceReferenceOperation op(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    item.applyResourceOperation(&op);
    // The item has no code, so the name comes from the attachments and not from a marker.
    QCOMPARE(op.collectedNames(), QStringList({"photo.jpg"}));
}

VELLORIA_TEST_GUILESS_MAIN(tst_HtmlCodeItem)
#include "tst_HtmlCodeItem.moc"
