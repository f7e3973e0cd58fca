/*
 * Fills temporary site folders with page files, links and decoys, then compares what WebProject
 * answers for them with fixed lists or with a second project. initTestCase builds one site that
 * listing and missingFolder only read; noPageOfTheKind and keptListing build their own, since they
 * need other content or change it. In keptListing a project lists its folder, the folder is
 * altered, and a project that has listed nothing yet supplies the expected answer.
 */
#include "TestMain.h"

#include "core/util/FileIdentity.h"
#include "project/WebProject.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The page files of a site as opening and generating list them: plain and linked files of the
// two kinds in the pages folder, with the case of their names, in name order; nothing hidden,
// put aside, of another kind, leading nowhere or out of the site. Asked of one name, or whether
// there is any, the answer is the listing's. A listing kept for a folder that did not change
// since gives what a new listing of the folder gives, whatever changed in it.
class tst_PageFileNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listing_data();
    void listing();
    void missingFolder();
    void noPageOfTheKind();
    void keptListing_data();
    void keptListing();

private:
    QTemporaryDir m_dir;
    // A folder of its own, so that a link from the pages folder to a file in here really leaves
    // the site.
    QTemporaryDir m_outside;
    WebProject m_project;
};

void tst_PageFileNames::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString pages = m_dir.filePath("web_pages/");
    // A directory with a page's suffix: its name alone would pass. It is also what "folder.wtml"
    // leads to below.
    QVERIFY(QDir().mkpath(pages + "dir.wpml"));
    // "Index.wpml" and "index.wpml" must be two files, so this needs a file system that tells case
    // apart. "UPPER.WPML" and "x.Wtml" show that the suffix is matched by case, and "wpml" that a
    // suffix without a name and dot is not enough.
    for (const char *name : {"b.wpml", "a.wpml", "Index.wpml", "index.wpml", "B.wtml", "m.wtml",
                             ".hidden.wpml", "$corrupted_a.wpml", "UPPER.WPML", "x.Wtml",
                             "x.wpml.bak", "wpml", "notes.txt", "\u00e9t\u00e9.wpml"}) {
        QFile file(pages + name);
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(name));
    }
    QVERIFY(QFile::link(pages + "a.wpml", pages + "link.wpml"));
    // The target is never created, so this link leads nowhere.
    QVERIFY(QFile::link(pages + "missing.wpml", pages + "broken.wpml"));
    QVERIFY(QFile::link(pages + "dir.wpml", pages + "folder.wtml"));
    QVERIFY(m_outside.isValid());
    QFile outside(m_outside.filePath("elsewhere.wpml"));
    QVERIFY(outside.open(QIODevice::WriteOnly));
    // The target exists and is a plain file: its place outside the site is all that keeps
    // "out.wpml" from the lists.
    QVERIFY(QFile::link(outside.fileName(), pages + "out.wpml"));
    m_project.projectContext().setProjectPath(m_dir.path() + '/');
}

void tst_PageFileNames::listing_data()
{
    QTest::addColumn<int>("kinds");
    QTest::addColumn<QStringList>("names");

    // Names sort by character code: capitals come before small letters, and "é" after "link.wpml".
    QTest::newRow("pages") << int(WebProject::Pages)
                           << QStringList{"Index.wpml", "a.wpml",    "b.wpml",
                                          "index.wpml", "link.wpml", "\u00e9t\u00e9.wpml"};
    QTest::newRow("templates") << int(WebProject::Templates) << QStringList{"B.wtml", "m.wtml"};
    // The two kinds share one order: "m.wtml" stands between two pages, not behind them all.
    QTest::newRow("both") << int(WebProject::AllPageKinds)
                          << QStringList{"B.wtml", "Index.wpml",        "a.wpml",
                                         "b.wpml", "index.wpml",        "link.wpml",
                                         "m.wtml", "\u00e9t\u00e9.wpml"};
}

void tst_PageFileNames::listing()
{
    QFETCH(int, kinds);
    QFETCH(QStringList, names);
    QCOMPARE(m_project.pageFileNames(kinds), names);
    QCOMPARE(m_project.hasPageFiles(kinds), true);

    const QDir folder(m_dir.filePath("web_pages"));
    // Hidden and System are needed to get ".hidden.wpml" and the broken link as well, so that
    // every decoy is asked for by name.
    QStringList asked = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    // Some of these paths would reach the real "a.wpml" if joined to the folder, yet only the bare
    // name counts as a page file.
    asked << QString() << "../web_pages/a.wpml"
          << "./a.wpml"
          << "/a.wpml"
          << "nothing.wpml";
    for (const QString &name : std::as_const(asked))
        QVERIFY2(m_project.hasPageFile(name, kinds) == names.contains(name), qPrintable(name));
}

void tst_PageFileNames::missingFolder()
{
    WebProject project;
    project.projectContext().setProjectPath(m_dir.filePath("nowhere/"));
    QCOMPARE(project.pageFileNames(WebProject::AllPageKinds), QStringList());
    QVERIFY(!project.hasPageFiles(WebProject::AllPageKinds));
    QVERIFY(!project.hasPageFile("a.wpml", WebProject::AllPageKinds));
}

void tst_PageFileNames::noPageOfTheKind()
{
    QTemporaryDir dir;
    // mkpath also makes the pages folder. With the hidden file and the capital suffix below, each
    // candidate for a page is a decoy, while "m.wtml" is a real template.
    QVERIFY(QDir().mkpath(dir.filePath("web_pages/page.wpml")));
    for (const char *name : {"web_pages/m.wtml", "web_pages/.hidden.wpml", "web_pages/x.WPML"}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    WebProject project;
    project.projectContext().setProjectPath(dir.path() + '/');
    QVERIFY(!project.hasPageFiles(WebProject::Pages));
    QVERIFY(project.hasPageFiles(WebProject::Templates));
}

void tst_PageFileNames::keptListing_data()
{
    QTest::addColumn<QString>("change");

    // The row's name is also the change that keptListing looks up. "none" matches no branch there
    // and leaves the folder alone, as would a name added here without its branch.
    for (const char *change : {"none", "add page", "add template", "remove", "rename", "link",
                               "hidden", "folder", "other kind"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

void tst_PageFileNames::keptListing()
{
    QFETCH(QString, change);
    QTemporaryDir dir;
    const QString pages = dir.filePath("web_pages/");
    QVERIFY(QDir().mkpath(pages));
    for (const char *name : {"a.wpml", "b.wpml", "m.wtml"}) {
        QFile file(pages + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A listing is kept only once the folder's last change lies far enough behind.
    const auto settled = [&] {
        // A failing stat counts as not settled, so the wait below runs out instead of going on
        // with an unknown state.
        struct stat status;
        return ::stat(QFile::encodeName(pages).constData(), &status) == 0
               && FileIdentity::of(status).isSettled(FileIdentity::settledTime());
    };
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 5000);
    WebProject project;
    project.projectContext().setProjectPath(dir.path() + '/');
    // Has to come after the wait and before the change: this call is what gives the project a
    // listing to keep.
    const QStringList before = project.pageFileNames(WebProject::AllPageKinds);
    QCOMPARE(before, QStringList({"a.wpml", "b.wpml", "m.wtml"}));

    // The file closes as the function returns, so it is in the folder before the listings are
    // compared.
    const auto create = [&](const QString &name) {
        QFile file(pages + name);
        return file.open(QIODevice::WriteOnly);
    };
    // The hidden file, the folder and the text file change the folder but not the right answer;
    // the added, removed, renamed and linked pages change both.
    if (change == "add page")
        QVERIFY(create("c.wpml"));
    else if (change == "add template")
        QVERIFY(create("n.wtml"));
    else if (change == "remove")
        QVERIFY(QFile::remove(pages + "b.wpml"));
    else if (change == "rename")
        QVERIFY(QFile::rename(pages + "a.wpml", pages + "z.wpml"));
    else if (change == "link")
        QVERIFY(QFile::link(pages + "a.wpml", pages + "l.wpml"));
    else if (change == "hidden")
        QVERIFY(create(".c.wpml"));
    else if (change == "folder")
        QVERIFY(QDir().mkpath(pages + "d.wpml"));
    else if (change == "other kind")
        QVERIFY(create("c.txt"));

    WebProject fresh;
    fresh.projectContext().setProjectPath(dir.path() + '/');
    // Both kinds are asked for first and again last, so an answer for one kind must not have
    // replaced the one for both.
    for (const int kinds : {int(WebProject::AllPageKinds), int(WebProject::Pages),
                            int(WebProject::Templates), int(WebProject::AllPageKinds)})
        QCOMPARE(project.pageFileNames(kinds), fresh.pageFileNames(kinds));
}

VELLORIA_TEST_GUILESS_MAIN(tst_PageFileNames)
#include "tst_PageFileNames.moc"
