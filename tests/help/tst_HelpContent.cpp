/*
 * Checks the static functions of WebViewProtocolHandler against a help collection that is
 * generated once into a temporary folder. All tests share one QHelpEngine, which init() hands to
 * the handler again before each of them. The answers of content() are compared with the files in
 * that folder or with a "Page not found" text. openOutside() is judged twice: by its return value
 * and by the addresses that UrlCatcher has collected.
 */
#include "HelpTestCollection.h"
#include "UrlCatcher.h"

#include "help/WebViewProtocolHandler.h"

#include <QApplication>
#include <QFile>
#include <QHelpEngine>
#include <QTemporaryDir>
#include <QTest>

// What the help view is answered with and what it hands to the desktop, on a collection built
// by the real help generator.
class tst_HelpContent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void answers_data();
    void answers();
    void withoutEngineEverythingIsMissing();
    void undisplayableFileGoesToTheDesktop();
    void displayableFileStaysInTheView();
    void webAddressesGoToTheBrowser();
    void otherSchemesStayInside();

private:
    QByteArray fixtureFile(const QString &name) const;

    QTemporaryDir m_folder;
    QHelpEngine *m_engine = nullptr;
};

void tst_HelpContent::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QVERIFY(HelpTestCollection::build(m_folder.path()));
    // build() must have run before this line, since it writes manual.qhc into the folder. The
    // engine stays alive for all tests because the handler is given only a pointer to it.
    m_engine = new QHelpEngine(m_folder.filePath(QStringLiteral("manual.qhc")), this);
    QVERIFY(m_engine->setupData());
}

void tst_HelpContent::init()
{
    // withoutEngineEverythingIsMissing() sets the shared engine to null. Without this line the
    // tests that run after it would find no page at all.
    WebViewProtocolHandler::setSharedHelpEngine(m_engine);
}

QByteArray tst_HelpContent::fixtureFile(const QString &name) const
{
    QFile file(m_folder.filePath(name));
    // A file that can't be opened gives an empty array, so a comparison with a real answer fails
    // instead of reading from a closed file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_HelpContent::answers_data()
{
    // A row with an empty "file" expects the page to be missing, and "missing" then holds the
    // address that the message must name. In the other rows "missing" stays empty and isn't looked
    // at.
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("missing");
    const QString en = QStringLiteral("qthelp://com.quorvel.velloria4.en");
    // The anchor takes no part in the lookup: the whole of intro.html is the answer.
    QTest::newRow("page") << en + "/qdoc/intro.html#setup"
                          << "intro.html"
                          << "text/html"
                          << "";
    QTest::newRow("picture") << en + "/qdoc/up.png"
                             << "up.png"
                             << "image/png"
                             << "";
    QTest::newRow("pdf") << en + "/qdoc/Manual.PDF"
                         << "Manual.PDF"
                         << "application/pdf"
                         << "";
    // A suffix without a displayable type still gets its bytes delivered, under the general binary
    // type.
    QTest::newRow("docx") << en + "/qdoc/notes.docx"
                          << "notes.docx"
                          << "application/octet-stream"
                          << "";
    // The virtual folder is looked up again when an address leaves it out.
    QTest::newRow("outside the folder") << en + "/index.html"
                                        << "index.html"
                                        << "text/html"
                                        << "";
    // The message names the address with the virtual folder put in, not the one that was asked
    // for: /guide/index.html is reported as /qdoc/guide/index.html.
    QTest::newRow("missing outside the folder") << en + "/guide/index.html"
                                                << ""
                                                << "text/html" << en + "/qdoc/guide/index.html";
    QTest::newRow("missing inside the folder") << en + "/qdoc/index2.html"
                                               << ""
                                               << "text/html" << en + "/qdoc/index2.html";
    // The type follows the address even when nothing is found, so the message comes with the
    // binary type here and with text/html in the rows above.
    QTest::newRow("missing without dot") << en + "/qdoc/README"
                                         << ""
                                         << "application/octet-stream" << en + "/qdoc/README";
    // An address of another namespace is reported as it was given, with no folder added.
    QTest::newRow("other namespace") << "qthelp://org.other.doc/guide.html"
                                     << ""
                                     << "text/html"
                                     << "qthelp://org.other.doc/guide.html";
}

void tst_HelpContent::answers()
{
    QFETCH(QString, url);
    QFETCH(QString, file);
    QFETCH(QString, type);
    QFETCH(QString, missing);
    QByteArray mimeType;
    const QByteArray body = WebViewProtocolHandler::content(QUrl(url), &mimeType);
    QCOMPARE(QString::fromLatin1(mimeType), type);
    if (file.isEmpty())
        QCOMPARE(QString::fromUtf8(body), QStringLiteral("Page not found: ") + missing);
    else
        QCOMPARE(body, fixtureFile(file));
}

void tst_HelpContent::withoutEngineEverythingIsMissing()
{
    WebViewProtocolHandler::setSharedHelpEngine(nullptr);
    QByteArray mimeType;
    // This page is in the collection, so only the absent engine can make it missing. Its address
    // must come back unchanged.
    const QString url = HelpTestCollection::pageUrl(QStringLiteral("index.html"));
    QCOMPARE(QString::fromUtf8(WebViewProtocolHandler::content(QUrl(url), &mimeType)),
             QStringLiteral("Page not found: ") + url);
    UrlCatcher catcher;
    // With an engine the same address is handed to the desktop, as
    // undisplayableFileGoesToTheDesktop() shows.
    QVERIFY(!WebViewProtocolHandler::openOutside(
        QUrl(HelpTestCollection::pageUrl(QStringLiteral("notes.docx")))));
    QVERIFY(catcher.urls.isEmpty());
}

void tst_HelpContent::undisplayableFileGoesToTheDesktop()
{
    UrlCatcher catcher;
    QVERIFY(WebViewProtocolHandler::openOutside(
        QUrl(HelpTestCollection::pageUrl(QStringLiteral("notes.docx")))));
    QCOMPARE(catcher.urls.size(), 1);
    // The desktop receives a local copy and not the qthelp address. The copy keeps its suffix, by
    // which a desktop commonly picks the program to open it with.
    const QString copy = catcher.urls.first().toLocalFile();
    QVERIFY2(copy.endsWith(QLatin1String(".docx")), qPrintable(copy));
    QFile file(copy);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), fixtureFile(QStringLiteral("notes.docx")));
    // The copy is still on disk after openOutside() has returned, so the test removes it.
    file.remove();
}

void tst_HelpContent::displayableFileStaysInTheView()
{
    UrlCatcher catcher;
    // Two different reasons for false: the PDF can be displayed, whatever the case of its suffix,
    // and missing.docx has a suffix for the desktop but no content in the collection.
    QVERIFY(!WebViewProtocolHandler::openOutside(
        QUrl(HelpTestCollection::pageUrl(QStringLiteral("Manual.PDF")))));
    QVERIFY(!WebViewProtocolHandler::openOutside(
        QUrl(HelpTestCollection::pageUrl(QStringLiteral("missing.docx")))));
    QVERIFY(catcher.urls.isEmpty());
}

void tst_HelpContent::webAddressesGoToTheBrowser()
{
    UrlCatcher catcher;
    QVERIFY(WebViewProtocolHandler::openOutside(QUrl(QStringLiteral("http://127.0.0.1:1/a"))));
    QVERIFY(WebViewProtocolHandler::openOutside(QUrl(QStringLiteral("https://127.0.0.1:1/b"))));
    // Both addresses must arrive unchanged and in the order of the calls.
    QCOMPARE(catcher.urls, (QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1:1/a")),
                                        QUrl(QStringLiteral("https://127.0.0.1:1/b"))}));
}

void tst_HelpContent::otherSchemesStayInside()
{
    UrlCatcher catcher;
    QVERIFY(!WebViewProtocolHandler::openOutside(QUrl(QStringLiteral("mailto:a@b.c"))));
    // A local file is refused as well, although the handler does pass file addresses of its own
    // copies to the desktop.
    QVERIFY(!WebViewProtocolHandler::openOutside(QUrl(QStringLiteral("file:///etc/hostname"))));
    QVERIFY(catcher.urls.isEmpty());
}

HELP_TEST_MAIN(tst_HelpContent)
#include "tst_HelpContent.moc"
