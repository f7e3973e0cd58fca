/*
 * Runs the documentation builder on throwaway copies of a small manual and compares what it writes
 * with stored pages. The text helpers (balanceTags, parseAttributes, normalizePage) are called
 * directly with one table row per rule, writeTopicPage() is checked through the page it leaves on
 * disk, and build() runs as a whole. In the build cases the sources lie in a language folder such
 * as fr/, the pages go to tmp/ and the compressed help is expected in generated/, all side by side
 * in one temporary folder. Failures are provoked by changing that copy or by swapping the
 * generator.
 */
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "TestMain.h"

#include "help/DocumentationBuilder.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A copy of the fixture documentation folder that a case may change.
bool copySources(const QString &target)
{
    const QString source = TestEnvironment::fixture(QStringLiteral("docbuilder/source"));
    QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // The remainder of the path keeps its leading slash, so "<source>/fr/a.html" lands in
        // "<target>/fr/a.html" and the folder layout survives.
        if (!TestFiles::writeFile(target + path.mid(source.size()), TestFiles::readFile(path)))
            return false;
    }
    return true;
}

// A generator that only exits with the given code, as a failing help generator does.
QString failingGenerator(const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("failing-generator"));
    TestFiles::writeFile(path, "#!/bin/sh\nexit 1\n");
    // The script has to be executable, or it would fail to start, which is a different failure
    // with its own row in buildFailures_data(). The permissions the file already has are kept.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
}

} // namespace

// The documentation builder over a small manual, with the real help generator.
class tst_docbuilder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void buildsTheFixtureManual();
    void balanceTags_data();
    void balanceTags();
    void parseAttributes_data();
    void parseAttributes();
    void pageBody_data();
    void pageBody();
    void topicPageBody_data();
    void topicPageBody();
    void buildFailures_data();
    void buildFailures();
    void badLocaleIsSkipped();
};

void tst_docbuilder::initTestCase()
{
    // initTestCase() runs once before the other cases, so every builder here works under this
    // application name.
    QCoreApplication::setApplicationName(QStringLiteral("Velloria4"));
}

void tst_docbuilder::buildsTheFixtureManual()
{
    QTemporaryDir folder;
    QVERIFY(copySources(folder.path()));
    DocumentationBuilder builder(folder.filePath(QStringLiteral("fr/")),
                                 folder.filePath(QStringLiteral("tmp")),
                                 QStringLiteral(VELLORIA_QHELPGENERATOR));
    QVERIFY(builder.build());

    const QString expected = TestEnvironment::fixture(QStringLiteral("docbuilder/expected"));
    // The names are compared before the contents: a missing or extra page is reported as such, and
    // the loop below can rely on both folders holding the same files.
    QCOMPARE(TestFiles::entryNames(folder.filePath(QStringLiteral("tmp"))),
             TestFiles::entryNames(expected));
    const QStringList names = TestFiles::entryNames(expected);
    for (const QString &name : names) {
        QCOMPARE(TestFiles::readFile(folder.filePath(QStringLiteral("tmp/") + name)),
                 TestFiles::readFile(QDir(expected).filePath(name)));
    }
    // The generator's output is checked for being there and not empty; its bytes are not compared
    // with a stored file.
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("generated/fr.qch"))).size() > 0);

    // A second build starts again from an emptied working folder.
    TestFiles::writeFile(folder.filePath(QStringLiteral("tmp/stale.html")), "stale");
    // The same builder object is used again, so a build must not depend on state left by the one
    // before.
    QVERIFY(builder.build());
    QCOMPARE(TestFiles::entryNames(folder.filePath(QStringLiteral("tmp"))),
             TestFiles::entryNames(expected));
}

void tst_docbuilder::balanceTags_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("balanced");
    // A tag without its partner is dropped and the text around it stays, whether the end tag or
    // the start tag is the lone one.
    QTest::newRow("stray end, open start") << "</p>Text<p>More"
                                           << "TextMore";
    // br and img have no end tag and must survive although nothing closes them; the b pair is
    // balanced anyway.
    QTest::newRow("exempt tags") << "<b>x</b><br><img src=\"a.png\">"
                                 << "<b>x</b><br><img src=\"a.png\">";
    // A second start does not close the first, so neither has a partner and both go.
    QTest::newRow("two open starts") << "<p>a<p>b"
                                     << "ab";
    // One end tag saves one start tag: of the two starts a single one remains.
    QTest::newRow("nested, one open") << "<p><p>a</p>"
                                      << "<p>a</p>";
    // Names are matched without regard to case but written back as they were: <B> pairs with </b>,
    // while </I> has no start and goes.
    QTest::newRow("case of names") << "<B>x</b></I>"
                                   << "<B>x</b>";
}

void tst_docbuilder::balanceTags()
{
    QFETCH(QString, text);
    QFETCH(QString, balanced);
    QCOMPARE(DocumentationBuilder::balanceTags(text), balanced);
}

void tst_docbuilder::parseAttributes_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QStringList>("entries");
    // The text between the tags is stored under the key ContentData, beside the real attributes.
    QTest::newRow("rubrique") << "<rubrique alias=\"intro\">Getting started</rubrique>"
                              << QStringList{"ContentData=Getting started", "alias=intro"};
    // A title wrapped in further markup gives an empty ContentData, but the key is still present.
    QTest::newRow("formatted title")
        << "<rubrique alias=\"intro\"><b>Getting started</b></rubrique>"
        << QStringList{"ContentData=", "alias=intro"};
    // An element that closes itself has no ContentData key at all, and the semicolon list stays
    // one value.
    QTest::newRow("keyword") << "<keyword name=\"print;printer\"/>"
                             << QStringList{"name=print;printer"};
    QTest::newRow("nothing") << "<br>" << QStringList();
}

void tst_docbuilder::parseAttributes()
{
    QFETCH(QString, element);
    QFETCH(QStringList, entries);
    const QHash<QString, QString> attributes = DocumentationBuilder::parseAttributes(element);
    QStringList found;
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
        found << it.key() + QLatin1Char('=') + it.value();
    // QHash has no fixed order, so the pairs are sorted before the comparison. Capitals sort
    // before small letters, which is why the expected lists name ContentData ahead of alias.
    found.sort();
    QCOMPARE(found, entries);
}

void tst_docbuilder::pageBody_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("body");
    QTest::newRow("whole page") << "<html><head></head><BODY class=\"x\">in</body></html>"
                                << "in";
    // The end tag is enough to cut the page: everything from </body> on goes, and the text before
    // it is kept from the start.
    QTest::newRow("end tag only") << "<p>in</p></body></html>"
                                  << "<p>in</p>";
    // Without an end tag nothing is cut, not even the head or the body start tag.
    QTest::newRow("start tag only") << "<head>h</head><body>in"
                                    << "<head>h</head><body>in";
    QTest::newRow("neither tag") << "<p>in</p>"
                                 << "<p>in</p>";
    // A keyword element typed as visible text in an editor arrives as entities, with formatting
    // inside. It must become a real element: the entities are decoded and the <i> tags in it
    // removed.
    QTest::newRow("typed keyword") << "<body>&lt;keyword <i>name</i>=&quot;a;b&quot;/&gt;</body>"
                                   << "<keyword name=\"a;b\"/>";
}

void tst_docbuilder::pageBody()
{
    QFETCH(QString, page);
    QFETCH(QString, body);
    QCOMPARE(DocumentationBuilder::normalizePage(page), body);
}

void tst_docbuilder::topicPageBody_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("body");
    // Both the keyword element and the line breaks behind it disappear from the written body,
    // including the break between the two words.
    QTest::newRow("no line break after the keyword")
        << "<rubrique alias=\"k\">K</rubrique><keyword name=\"a\"/>Text<br>More<br>"
        << "TextMore";
    // A web address is taken over as it is; the alias "x" in the next row becomes "x.html".
    QTest::newRow("web link") << "<rubrique alias=\"k\">K</rubrique><link "
                                 "alias=\"http://example.com/a\">Site</link>"
                              << "<a href=\"http://example.com/a\">Site</a>";
    // Markup with a blank after "<" is converted once and the build goes on.
    QTest::newRow("spaced markup")
        << "<rubrique alias=\"k\">K</rubrique>< link alias=\"x\">X</link>< image "
           "alias=\"none.png\"/>"
        << "< link href=\"x.html\">X< image src=\"none.png\"/>";
}

// The body of the written page, between the template's cell tags.
void tst_docbuilder::topicPageBody()
{
    QFETCH(QString, block);
    QFETCH(QString, body);
    QTemporaryDir folder;
    // The spaced row refers to this picture, so it has to exist in the language folder before the
    // page is written.
    QVERIFY(TestFiles::writeFile(folder.filePath(QStringLiteral("fr/none.png")), "png"));
    // Pages go straight into the temporary folder, and the generator is left empty because a
    // single page is written without a full build.
    DocumentationBuilder builder(folder.filePath(QStringLiteral("fr/")), folder.path(), QString());
    QVERIFY(builder.writeTopicPage(block));
    // The page is named after the alias of the block's rubrique, "k" in every row.
    const QString page
        = QString::fromUtf8(TestFiles::readFile(folder.filePath(QStringLiteral("k.html"))));
    // The 4 is the length of "<td>". Taking the first start and the last end tag keeps the body
    // whole even if it has cells of its own.
    const int start = int(page.indexOf(QStringLiteral("<td>")) + 4);
    QCOMPARE(page.mid(start, page.lastIndexOf(QStringLiteral("</td>")) - start), body);
}

void tst_docbuilder::buildFailures_data()
{
    // A change is a small command that buildFailures() carries out: "rm X" deletes X, "page X"
    // adds a page showing picture X, "fail" uses a script that exits with 1, and anything else
    // names a generator that does not exist.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("warning");
    QTest::newRow("missing support file") << "rm headerright.png"
                                          << "^You miss a required file \".*headerright.png\"$";
    QTest::newRow("picture named like a support file") << "page up.png"
                                                       << "^Can't copy \".*up.png\" \".*up.png\"$";
    QTest::newRow("missing picture") << "page missing.png"
                                     << "^Can't find/copy image:  ";
    QTest::newRow("absolute picture path") << "page /etc/passwd"
                                           << "^Image file path is not relative: \"/etc/passwd\"$";
    QTest::newRow("generator exits 1") << "fail"
                                       << "^Generator bad exit code 1$";
    QTest::newRow("generator does not start")
        << "no generator"
        << "^Can't start generator \".*/none \\./manual\\.qhp -o "
           "\\.\\./generated/fr\\.qch\"$";
}

void tst_docbuilder::buildFailures()
{
    QFETCH(QString, change);
    QFETCH(QString, warning);
    QTemporaryDir folder;
    QVERIFY(copySources(folder.path()));
    QString generator = QStringLiteral(VELLORIA_QHELPGENERATOR);
    if (change.startsWith(QLatin1String("rm ")))
        QVERIFY(QFile::remove(folder.filePath(change.mid(3))));
    else if (change.startsWith(QLatin1String("page ")))
        QVERIFY(TestFiles::writeFile(
            folder.filePath(QStringLiteral("fr/picture.html")),
            QStringLiteral("<body><rubrique alias=\"picture\">Picture</rubrique><img src=\"%1\">"
                           "</body>")
                .arg(change.mid(5))
                .toUtf8()));
    else if (change == QLatin1String("fail"))
        generator = failingGenerator(folder.path());
    else
        generator = folder.filePath(QStringLiteral("none"));
    // The picture must exist in the language folder too. Otherwise the row would fail for a
    // missing picture and not for the name that up.png shares with a support file.
    if (change == QLatin1String("page up.png"))
        QVERIFY(QFile::copy(folder.filePath(QStringLiteral("up.png")),
                            folder.filePath(QStringLiteral("fr/up.png"))));

    DocumentationBuilder builder(folder.filePath(QStringLiteral("fr/")),
                                 folder.filePath(QStringLiteral("tmp")), generator);
    // The expectation has to be set before build() runs. It also fails the case if no matching
    // warning arrives, so each row checks the reason and not just the false result.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    QVERIFY(!builder.build());
    // The project file is written before the generator starts, so it can be inspected after the
    // failure, while no help file may be left in generated/.
    if (change == QLatin1String("fail")) {
        const QByteArray project
            = TestFiles::readFile(folder.filePath(QStringLiteral("tmp/manual.qhp")));
        QVERIFY(project.contains("<customFilter name=\"velloria4 fr\">"));
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("generated/fr.qch"))));
    }
}

void tst_docbuilder::badLocaleIsSkipped()
{
    QTemporaryDir folder;
    QVERIFY(copySources(folder.path()));
    // Renaming the folder is what makes the locale bad, since the builder's warning names the
    // folder "xx".
    QVERIFY(QDir(folder.path()).rename(QStringLiteral("fr"), QStringLiteral("xx")));
    QVERIFY(TestFiles::writeFile(folder.filePath(QStringLiteral("tmp/kept.html")), "kept"));
    DocumentationBuilder builder(folder.filePath(QStringLiteral("xx/")),
                                 folder.filePath(QStringLiteral("tmp")),
                                 QStringLiteral(VELLORIA_QHELPGENERATOR));
    QTest::ignoreMessage(QtWarningMsg, "Skipping bad locale \"xx\"");
    // A skipped locale counts as success. It is skipped before the working folder is emptied, so
    // kept.html is still there, and generated/ is not even created.
    QVERIFY(builder.build());
    QCOMPARE(TestFiles::entryNames(folder.filePath(QStringLiteral("tmp"))),
             QStringList{QStringLiteral("kept.html")});
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("generated"))));
}

VELLORIA_TEST_MAIN(tst_docbuilder)
#include "tst_docbuilder.moc"
