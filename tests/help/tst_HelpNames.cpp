/*
 * Checks the naming rules of the help code that need neither a window nor a collection: topic
 * links to page addresses and back, application name to help name and version, and address to MIME
 * type and handling. The application name is global state that several of these rules read. One
 * test changes it, so init() sets it again before each test function and data row.
 */
#include "TestMain.h"
#include "help/DocumentationBuilder.h"
#include "help/HelpSystem.h"
#include "help/WebViewProtocolHandler.h"

#include <QCoreApplication>
#include <QTest>

class tst_HelpNames : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void topicUrl_data();
    void topicUrl();
    void topicAlias();
    void helpNameAndVersion_data();
    void helpNameAndVersion();
    void filterName();
    void mimeTypeOf_data();
    void mimeTypeOf();
    void internalUrls_data();
    void internalUrls();
};

void tst_HelpNames::init()
{
    QCoreApplication::setApplicationName(QStringLiteral("Velloria4"));
}

void tst_HelpNames::topicUrl_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("url");
    QTest::newRow("alias") << "intro"
                           << "intro.html";
    // The suffix goes in front of the anchor, not at the end of the link: intro#setup becomes
    // intro.html#setup.
    QTest::newRow("anchor") << "intro#setup"
                            << "intro.html#setup";
    // With nothing in front of the hash, the anchor text becomes the page name and the hash ends
    // up last. A single trailing hash of this kind is dropped by the help view when it loads the
    // address.
    QTest::newRow("anchor alone") << "#setup"
                                  << "setup.html#";
    // A suffix that is already there isn't recognised, so callers have to pass the alias and not
    // the file name.
    QTest::newRow("page") << "intro.html"
                          << "intro.html.html";
    // A web address passes through unchanged, without a suffix.
    QTest::newRow("web") << "http://x/y"
                         << "http://x/y";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_HelpNames::topicUrl()
{
    QFETCH(QString, link);
    QFETCH(QString, url);
    QCOMPARE(DocumentationBuilder::topicUrl(link), url);
}

void tst_HelpNames::topicAlias()
{
    QCOMPARE(DocumentationBuilder::topicAlias(QStringLiteral("intro.html")),
             QStringLiteral("intro"));
    // The two functions undo each other for a plain alias: setup becomes setup.html and then setup
    // again.
    QCOMPARE(DocumentationBuilder::topicAlias(DocumentationBuilder::topicUrl("setup")),
             QStringLiteral("setup"));
}

void tst_HelpNames::helpNameAndVersion_data()
{
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    // The name is put in lower case and the part after the blank becomes the version. Without such
    // a part the version is 1.0.
    QTest::newRow("with version") << "Writer 2.5"
                                  << "writer"
                                  << "2.5";
    QTest::newRow("without version") << "Writer"
                                     << "writer"
                                     << "1.0";
    // A digit that belongs to the word is no version: Velloria4 stays whole and gets 1.0.
    QTest::newRow("program") << "Velloria4"
                             << "velloria4"
                             << "1.0";
}

void tst_HelpNames::helpNameAndVersion()
{
    QFETCH(QString, application);
    QFETCH(QString, name);
    QFETCH(QString, version);
    QCoreApplication::setApplicationName(application);
    const QPair<QString, QString> result = DocumentationBuilder::helpNameAndVersion();
    QCOMPARE(result.first, name);
    QCOMPARE(result.second, version);
}

void tst_HelpNames::filterName()
{
    // The first word is the application name from init() in lower case, the second the language
    // code. The filters of the test collections are named in the same way.
    QCOMPARE(HelpSystem::filterName(QStringLiteral("fr")), QStringLiteral("velloria4 fr"));
}

void tst_HelpNames::mimeTypeOf_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("type");
    // Query and anchor are left out before the suffix is read, so this address counts as .html.
    QTest::newRow("page") << "qthelp://n/qdoc/a.html?x=1#top"
                          << "text/html";
    QTest::newRow("upper case") << "qthelp://n/qdoc/Manual.PDF"
                                << "application/pdf";
    // Only the last dot of the file name counts. Neither the dot in the folder a.b nor the .tar
    // part decides the type.
    QTest::newRow("last dot") << "qthelp://n/qdoc/a.b/pic.tar.svgz"
                              << "image/svg+xml";
    // An empty type stands for "can't be displayed". content() turns it into
    // application/octet-stream when it answers such an address.
    QTest::newRow("unknown") << "qthelp://n/qdoc/notes.docx"
                             << "";
    QTest::newRow("no dot") << "qthelp://n/qdoc/README"
                            << "";
}

void tst_HelpNames::mimeTypeOf()
{
    QFETCH(QString, url);
    QFETCH(QString, type);
    QCOMPARE(WebViewProtocolHandler::mimeTypeOf(QUrl(url)), type);
    // canDisplay() takes a path and mimeTypeOf() an address, yet they must agree: a file is
    // displayable exactly when it has a type.
    QCOMPARE(WebViewProtocolHandler::canDisplay(QUrl(url).path()), !type.isEmpty());
}

void tst_HelpNames::internalUrls_data()
{
    // The two flags are separate questions. Relative and file addresses are internal, so they
    // aren't meant for the browser, but the handler doesn't serve their scheme either.
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("internal");
    QTest::addColumn<bool>("served");
    QTest::newRow("relative") << "page.html" << true << false;
    QTest::newRow("file") << "file:///etc/hostname" << true << false;
    QTest::newRow("help") << "qthelp://n/qdoc/a.html" << true << true;
    QTest::newRow("data") << "data:text/html,x" << true << true;
    QTest::newRow("web") << "https://example.org/" << false << false;
    QTest::newRow("mail") << "mailto:a@b.c" << false << false;
}

void tst_HelpNames::internalUrls()
{
    QFETCH(QString, url);
    QFETCH(bool, internal);
    QFETCH(bool, served);
    QCOMPARE(WebViewProtocolHandler::isInternalUrl(QUrl(url)), internal);
    // Only the scheme is passed here, so the rest of the address can't influence whether it is
    // served.
    QCOMPARE(WebViewProtocolHandler::isServedScheme(QUrl(url).scheme()), served);
}

VELLORIA_TEST_GUILESS_MAIN(tst_HelpNames)
#include "tst_HelpNames.moc"
