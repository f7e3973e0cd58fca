/*
 * Checks the page side of WebProject with Qt Test: the names of published files, and opening,
 * closing, creating, duplicating, deleting and saving pages. A test that needs a site makes its
 * own FixtureSites, opens one of its sites in a fresh WebProject and judges the result by return
 * values, recorded signals and the files in web_pages. Write failures are provoked in a second
 * process: runLimited pads one page, starts this executable again under a file size limit and
 * returns what limitedChild printed there. Site and action reach the child through environment
 * variables, and without them limitedChild skips itself.
 */
#include "SiteTestClasses.h"
#include "TestMain.h"

#include "ComponentTestClasses.h"

#include "project/ProjectContext.h"
#include "project/WebPageData.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>

#include <cstdio>

// Qt Test runs the private slots as test functions, initTestCase first, and feeds htmlFileName
// from the rows of htmlFileName_data. labelOf and runLimited are no slots, so they stay plain
// helpers.
class tst_WebProjectPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void htmlFileName_data();
    void htmlFileName();
    void htmlFileNamePrefixStaysInside();
    void openPage();
    void openUnreadablePage();
    void closeConfirmation();
    void newPage();
    void newPageCancelled();
    void duplicatePage();
    void deletePage();
    void deleteOnlyPage();
    void templateSaveRewritesDependants();
    void templateSaveReportsFailedPage();
    void markAllReportsFailedPage();
    void upgradeKeepsVersionOnFailedPage();
    void limitedChild();
    void currentPageCopies();

private:
    static QString labelOf(WebPageData *page);
    static QString runLimited(const QString &site, const QString &action);
};

// The registrations come before any test because fixture pages hold test components. Registering
// the WebPageData pointer type lets QSignalSpy store such arguments, as sig_reading_page needs.
void tst_WebProjectPages::initTestCase()
{
    registerSiteTestClasses();
    registerComponentTestClasses();
    qRegisterMetaType<WebPageData *>();
}

// The cast is unchecked: the page must have at least one component and its first one must be a
// TestImageHolder. Tests that add components therefore append them.
QString tst_WebProjectPages::labelOf(WebPageData *page)
{
    return static_cast<TestImageHolder *>(page->components().first())->label;
}

// The rows go with the setup in htmlFileName: 0.wpml is the home page, the languages are fr, en
// and de, and the prefix is p_. In that setup fr gets no suffix, being first in the list.
void tst_WebProjectPages::htmlFileName_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("multidomain");
    QTest::addColumn<bool>("keepSuffix");
    QTest::addColumn<QString>("expected");
    QTest::newRow("home main") << "0.wpml"
                               << ""
                               << "fr" << false << false << "index.html";
    QTest::newRow("home second") << "0.wpml"
                                 << ""
                                 << "en" << false << false << "index_en.html";
    // The placeholder is inserted without the underscore that a real language code gets:
    // index@lng@.html beside index_en.html.
    QTest::newRow("home placeholder") << "0.wpml"
                                      << ""
                                      << "@lng@" << false << false << "index@lng@.html";
    // With multidomain features on, the language suffix is dropped, so en also gives index.html.
    // The next row shows that keepSuffix brings it back.
    QTest::newRow("home multidomain") << "0.wpml"
                                      << ""
                                      << "en" << true << false << "index.html";
    QTest::newRow("home multidomain kept") << "0.wpml"
                                           << ""
                                           << "en" << true << true << "index_en.html";
    QTest::newRow("page main") << "contact.wpml"
                               << ""
                               << "fr" << false << false << "p_contact.html";
    QTest::newRow("page second") << "contact.wpml"
                                 << ""
                                 << "de" << false << false << "p_contact_de.html";
    QTest::newRow("page placeholder") << "contact.wpml"
                                      << ""
                                      << "@lng@" << false << false << "p_contact@lng@.html";
    // A custom name takes the place of both prefix and page name and is cut at its first dot:
    // Offers.2017 becomes Offers, then Offers.html.
    QTest::newRow("custom") << "contact.wpml"
                            << "Offers.2017"
                            << "fr" << false << false << "Offers.html";
    // A custom name beginning with vq_ gets an underscore in front, so the published name no
    // longer starts with vq_.
    QTest::newRow("custom generated prefix") << "contact.wpml"
                                             << "vq_sale"
                                             << "fr" << false << false << "_vq_sale.html";
    QTest::newRow("custom second") << "contact.wpml"
                                   << "Offers"
                                   << "de" << false << false << "Offers_de.html";
    // A custom name holding a path separator is not repaired but ignored, and the page falls back
    // to its prefixed own name. The backslash row below expects the same.
    QTest::newRow("custom with folder") << "contact.wpml"
                                        << "../evil"
                                        << "fr" << false << false << "p_contact.html";
    QTest::newRow("custom with backslash") << "contact.wpml"
                                           << "a\\b"
                                           << "fr" << false << false << "p_contact.html";
    // Two dots fall back to the page name as well, and the language suffix is still added to that
    // name.
    QTest::newRow("custom dot dot") << "contact.wpml"
                                    << ".."
                                    << "de" << false << false << "p_contact_de.html";
    // The cut comes before the suffix: a.b.c becomes a, then a_de.html. Done the other way round,
    // the suffix would be lost with the cut.
    QTest::newRow("custom with several dots") << "contact.wpml"
                                              << "a.b.c"
                                              << "de" << false << false << "a_de.html";
    QTest::newRow("custom starting with a dot") << "contact.wpml"
                                                << ".hidden"
                                                << "fr" << false << false << ".html";
    QTest::newRow("custom with blanks and accents") << "contact.wpml"
                                                    << "Über uns.x"
                                                    << "fr" << false << false << "Über uns.html";
    // The page's own name is cut at the first dot too, not at its extension: my.old.page.wpml
    // gives my, hence p_my.html.
    QTest::newRow("page with several dots") << "my.old.page.wpml"
                                            << ""
                                            << "fr" << false << false << "p_my.html";
    // A template keeps its extension inside the published name, so frame.wtml and a page
    // frame.wpml would not share one file.
    QTest::newRow("template") << "frame.wtml"
                              << ""
                              << "fr" << false << false << "p_frame.wtml.html";
}

// No site is opened; the settings that matter are put into an empty project. Each row is asked
// twice, through the project and through the page, because both ways must give the same name.
void tst_WebProjectPages::htmlFileName()
{
    QFETCH(QString, page);
    QFETCH(QString, custom);
    QFETCH(QString, language);
    QFETCH(bool, multidomain);
    QFETCH(bool, keepSuffix);
    QFETCH(QString, expected);
    WebProject project;
    // This must match the page of the home rows; otherwise they would get prefixed names instead
    // of index.
    project.projectContext().setHomePage("0.wpml");
    MultilanguageSettings languages;
    languages.setMultilanguage(true);
    // The order counts: the first language is the one whose files carry no suffix.
    languages.setLanguages({"fr", "en", "de"});
    project.setMultilanguageSettings(languages);
    project.generalSettings().setPrefixePageFilename("p_");
    project.generalSettings().setMultidomainFeatures(multidomain);
    WebPageData data(&project, page);
    data.pageProperties().setCustomPageName(custom);
    QCOMPARE(project.pageHtmlFileName(&data, language, keepSuffix), expected);
    QCOMPARE(data.htmlFileName(language, keepSuffix), expected);
}

void tst_WebProjectPages::htmlFileNamePrefixStaysInside()
{
    // The prefix is read from the project file; one that would lead out of the published folder
    // is left out.
    WebProject project;
    WebPageData data(&project, "contact.wpml");
    // These cover a step to the parent folder, an absolute path, a backslash and a drive letter.
    // The expected result is the bare contact.html, so the whole prefix is dropped rather than
    // trimmed.
    for (const char *prefix : {"../", "/tmp/", "a\\", "C:"}) {
        project.generalSettings().setPrefixePageFilename(prefix);
        QCOMPARE(project.pageHtmlFileName(&data, "fr", false), QStringLiteral("contact.html"));
    }
    // A plain prefix works again on the same page object. This shows that the names above came
    // from the rejected values and that the prefix is read at each call.
    project.generalSettings().setPrefixePageFilename("p_");
    QCOMPARE(project.pageHtmlFileName(&data, "fr", false), QStringLiteral("p_contact.html"));
}

void tst_WebProjectPages::openPage()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    // The spies are made after open(), so they count what openPage itself emits.
    QSignalSpy reading(&project, &WebProject::sig_reading_page);
    QSignalSpy loaded(&project, &WebProject::sig_page_loaded);
    QVERIFY(project.openPage("1.wpml"));
    QCOMPARE(project.currentPageName(), QStringLiteral("1.wpml"));
    QCOMPARE(reading.count(), 1);
    // takeFirst also empties the spy, which is why a count of 0 further down means that no further
    // page was loaded.
    QCOMPARE(loaded.takeFirst().at(0).toString(), QStringLiteral("1.wpml"));
    QCOMPARE(project.pageHistory().entries(), QVector<QString>({"1.wpml"}));

    // Asking for the page that is already current, or for an empty name, returns false and emits
    // neither signal.
    QVERIFY(!project.openPage("1.wpml"));
    QVERIFY(!project.openPage(QString()));
    QCOMPARE(reading.count(), 1);
    QCOMPARE(loaded.count(), 0);

    // With false as second argument the page opens but leaves no entry in the history.
    QVERIFY(project.openPage("3.wpml", false));
    QCOMPARE(project.pageHistory().entries(), QVector<QString>({"1.wpml"}));
}

void tst_WebProjectPages::openUnreadablePage()
{
    FixtureSites sites;
    QFile broken(sites.site() + "web_pages/9.wpml");
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // The inner element is left open, so this is not well-formed XML and reading it must fail.
    broken.write("<web_page><unclosed></web_page>");
    broken.close();
    WebProject project;
    QVERIFY(project.open(sites.site()));
    QSignalSpy failed(&project, &WebProject::sig_error_reading_page);
    QSignalSpy errors(&project, &WebProject::sig_error_occured);
    QVERIFY(!project.openPage("9.wpml"));
    // The page becomes the current one although openPage returned false; a caller cannot take
    // false to mean that the previous page is still current.
    QCOMPARE(project.currentPageName(), QStringLiteral("9.wpml"));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(errors.count(), 1);
    QVERIFY(errors.first().at(0).toString().startsWith("Error opening page 9.wpml<br>"));
    // The message must go on after the fixed beginning, so that it also carries a reason.
    QVERIFY(errors.first().at(0).toString().size()
            > QStringLiteral("Error opening page 9.wpml<br>").size());
    // After the failed read a file with the $corrupted_ prefix must lie beside the pages.
    QVERIFY(QFile::exists(sites.site() + "web_pages/$corrupted_9.wpml"));
}

void tst_WebProjectPages::closeConfirmation()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    QVERIFY(project.openPage("1.wpml"));
    bool keep = true;
    bool saveFirst = false;
    // The project gets its answer through the two reference arguments, which are filled by the
    // time the direct signal call returns. The lambda captures by reference, so the test can
    // change the answer later by setting keep and saveFirst.
    connect(&project, &WebProject::sig_ConfirmationClosingCurrentPage,
            [&](bool &accept, bool &save) {
                accept = !keep;
                save = saveFirst;
            });
    QSignalSpy loaded(&project, &WebProject::sig_page_loaded);
    QSignalSpy saved(&project, &WebProject::sig_page_saved);

    // On refusal the old page stays, and sig_page_loaded is emitted once more with its name, not
    // with the name that was asked for.
    QVERIFY(!project.openPage("3.wpml"));
    QCOMPARE(project.currentPageName(), QStringLiteral("1.wpml"));
    QCOMPARE(loaded.takeFirst().at(0).toString(), QStringLiteral("1.wpml"));
    // Starts as true so that the false checked below must have been written by close().
    bool ok = true;
    QVERIFY(!project.close(WebProject::CloseAsking, &ok));
    QVERIFY(!ok);
    QVERIFY(project.isOpened());
    // Opening another site meets the same refusal, and the first site stays open.
    QVERIFY(!project.open(sites.oldSite()));
    QCOMPARE(project.projectName(), QStringLiteral("site_1"));

    // Now closing is accepted with saving: 1.wpml has to be saved, exactly once, on the way to
    // 3.wpml.
    keep = false;
    saveFirst = true;
    QVERIFY(project.openPage("3.wpml"));
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.first().at(0).toString(), QStringLiteral("1.wpml"));
}

void tst_WebProjectPages::newPage()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    QVERIFY(project.openPage("1.wpml"));
    bool wizard = false;
    connect(&project, &WebProject::sig_create_new_page,
            [&](WebPageData *, bool showWizard, bool &) { wizard = showWizard; });
    QSignalSpy created(&project, &WebProject::sig_new_page);
    QSignalSpy projectSaved(&project, &WebProject::sig_project_saved);

    // The fixture has the pages 0, 1 and 3, so 2 is the lowest free number. The first argument
    // chooses a template instead of a page, the second is handed to the listeners as showWizard.
    QCOMPARE(project.newPage(false, true), QStringLiteral("2.wpml"));
    QVERIFY(wizard);
    QCOMPARE(created.takeFirst().at(0).toString(), QStringLiteral("2.wpml"));
    QCOMPARE(projectSaved.count(), 1);
    QVERIFY(QFile::exists(sites.site() + "web_pages/2.wpml"));
    QVERIFY(project.pageCache().contains("2.wpml"));
    // The listeners open the new page themselves.
    QVERIFY(project.currentPageName().isEmpty());

    // Beside 0.wpml and 2.wpml the next page is 1.wpml.
    project.removeCachedPage("1.wpml");
    // The page is taken out of the cache and off the disk, so that neither place still holds the
    // name.
    QVERIFY(QFile::remove(sites.site() + "web_pages/1.wpml"));
    QCOMPARE(project.newPage(false, false), QStringLiteral("1.wpml"));
    // Templates are numbered on their own: 0.wtml exists, so 1.wtml follows, even though 1.wpml
    // has just been taken.
    QCOMPARE(project.newPage(true, false), QStringLiteral("1.wtml"));
}

void tst_WebProjectPages::newPageCancelled()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    QVERIFY(project.openPage("1.wpml"));
    // The third argument is the listener's answer. Setting it to false makes newPage and
    // duplicatePage alike return an empty name.
    connect(&project, &WebProject::sig_create_new_page,
            [](WebPageData *, bool, bool &accept) { accept = false; });
    QSignalSpy created(&project, &WebProject::sig_new_page);
    QVERIFY(project.newPage(false, false).isEmpty());
    QVERIFY(project.duplicatePage("1.wpml").isEmpty());
    QCOMPARE(created.count(), 0);
    // After a cancelled creation the current page stays open, whereas a successful one leaves no
    // current page. Neither the cache nor the folder may keep a trace of 2.wpml.
    QCOMPARE(project.currentPageName(), QStringLiteral("1.wpml"));
    QVERIFY(!project.pageCache().contains("2.wpml"));
    QVERIFY(!QFile::exists(sites.site() + "web_pages/2.wpml"));
}

void tst_WebProjectPages::duplicatePage()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    WebPageData *source = project.page("1.wpml");
    QVERIFY(source);
    // The changes below are made to the page object in memory and the test does not save them, yet
    // the added box has to turn up in the copy.
    source->pageProperties().setCustomPageName("Offers");
    auto *box = new TestBoxData;
    // The box needs an identity before it is copied; with an empty one the comparison of source
    // and copy below would prove little.
    box->renewIdentity();
    source->components().append(box);
    bool wizard = true;
    connect(&project, &WebProject::sig_create_new_page,
            [&](WebPageData *, bool showWizard, bool &) { wizard = showWizard; });
    QCOMPARE(project.duplicatePage("1.wpml"), QStringLiteral("2.wpml"));
    QVERIFY(!wizard);
    // Dropping the copy from the cache makes page() load it again, so the checks that follow see
    // what was written to disk.
    project.removeCachedPage("2.wpml");
    WebPageData *copy = project.page("2.wpml");
    QVERIFY(copy);
    QCOMPARE(labelOf(copy), QStringLiteral("One"));
    // The copied component has an identity of its own.
    auto *copiedBox = dynamic_cast<TestBoxData *>(copy->components().last());
    // The pointer is null if the last component came back as another type, so this also checks
    // that the box kept its type and its place at the end.
    QVERIFY(copiedBox);
    QVERIFY(!copiedBox->unid().isEmpty());
    QVERIFY(copiedBox->unid() != box->unid());
    // The custom name is not copied, since two pages named Offers would both be published as
    // Offers.html. The template, checked next, is kept.
    QVERIFY(copy->customPageName().isEmpty());
    QCOMPARE(copy->pageProperties().templateName(), QStringLiteral("0.wtml"));
    QCOMPARE(project.duplicatePage("0.wtml"), QStringLiteral("1.wtml"));
}

// deletePage returns the name of the page to go on with: the same name when the page stays,
// another one when it was deleted. The cases run from the refusals to the one deletion that
// succeeds.
void tst_WebProjectPages::deletePage()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    QSignalSpy warnings(&project, &WebProject::sig_sendWarning);
    QSignalSpy deleted(&project, &WebProject::sig_delete_page);
    const QString pages = sites.site() + "web_pages/";

    // The home page stays, silently.
    QCOMPARE(project.deletePage("0.wpml", true), QStringLiteral("0.wpml"));
    QCOMPARE(warnings.count(), 0);
    // A page or template another page uses stays, with a warning.
    QCOMPARE(project.deletePage("1.wpml", true), QStringLiteral("1.wpml"));
    QCOMPARE(project.deletePage("0.wtml", true), QStringLiteral("0.wtml"));
    QCOMPARE(warnings.count(), 2);
    // The second signal argument is the message, here the key page_referenced_in_site.
    QCOMPARE(warnings.first().at(1).toString(), QStringLiteral("page_referenced_in_site"));
    QVERIFY(QFile::exists(pages + "1.wpml"));
    QVERIFY(QFile::exists(pages + "0.wtml"));
    QCOMPARE(deleted.count(), 0);

    // A confirmation refused keeps the page.
    bool refuse = true;
    connect(&project, &WebProject::sig_ConfirmationDeletePage,
            [&](const QString &, bool &accept) { accept = !refuse; });
    // No second argument is given here, so the confirmation signal is emitted and its refusal
    // counts.
    QCOMPARE(project.deletePage("3.wpml"), QStringLiteral("3.wpml"));
    QVERIFY(QFile::exists(pages + "3.wpml"));

    // 3.wpml links only to itself.
    refuse = false;
    // Opening 1.wpml before 3.wpml puts both into the history; the deletion then names 1.wpml, the
    // page visited before.
    QVERIFY(project.openPage("1.wpml"));
    QVERIFY(project.openPage("3.wpml"));
    QCOMPARE(project.deletePage("3.wpml"), QStringLiteral("1.wpml"));
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.first().at(0).toString(), QStringLiteral("3.wpml"));
    QCOMPARE(deleted.first().at(1).toString(), QStringLiteral("1.wpml"));
    QVERIFY(!QFile::exists(pages + "3.wpml"));
    QVERIFY(!project.pageCache().contains("3.wpml"));
    // The next page is only named, in the return value and the signal; it has not been opened.
    QVERIFY(project.currentPageName().isEmpty());
    QCOMPARE(project.pageNames(WebProject::Pages), QStringList({"0.wpml", "1.wpml"}));
}

void tst_WebProjectPages::deleteOnlyPage()
{
    FixtureSites sites;
    const QString folder = sites.root() + "u/web_sites/single/";
    QVERIFY(QDir().mkpath(folder + "web_pages"));
    // The single page is 3.wpml because it links only to itself, so no reference from another page
    // can be the reason for keeping it.
    QVERIFY(QFile::copy(sites.site() + "web_pages/3.wpml", folder + "web_pages/3.wpml"));
    WebProject project;
    // The folder has no project file; the second argument lets it be opened as a site all the
    // same.
    QVERIFY(project.open(folder, true));
    // The home page is named differently on purpose. Otherwise the home page rule would refuse the
    // deletion and the rule for the last page would go untested.
    project.projectContext().setHomePage("other.wpml");
    QCOMPARE(project.deletePage("3.wpml", true), QStringLiteral("3.wpml"));
    QVERIFY(QFile::exists(folder + "web_pages/3.wpml"));
}

void tst_WebProjectPages::templateSaveRewritesDependants()
{
    FixtureSites sites;
    const QString pages = sites.site() + "web_pages/";
    // 5.wtml uses 0.wtml, and 7.wpml uses 5.wtml.
    QByteArray nested = fileContent(pages + "1.wpml");
    QFile file(pages + "5.wtml");
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Written unchanged, the copy of 1.wpml still names 0.wtml as its template, which gives the
    // first link of the chain.
    file.write(nested);
    file.close();
    // Moves the second copy one level down: 7.wpml reaches 0.wtml only through 5.wtml, so the
    // rewriting has to follow templates of templates.
    nested.replace("<template_name val=\"0.wtml\"/>", "<template_name val=\"5.wtml\"/>");
    file.setFileName(pages + "7.wpml");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(nested);
    file.close();
    WebProject project;
    QVERIFY(project.open(sites.site()));
    QMap<QString, QByteArray> before;
    for (const QString &name : QStringList{"0.wpml", "1.wpml", "3.wpml", "5.wtml", "7.wpml"})
        before.insert(name, fileContent(pages + name));
    QSignalSpy saved(&project, &WebProject::sig_page_saved);
    QVERIFY(project.savePage("0.wtml"));
    // The signal is emitted for the template alone; the dependants are rewritten without one.
    QCOMPARE(saved.count(), 1);
    // 0.wpml does not use the template and must stay the same byte for byte.
    QCOMPARE(fileContent(pages + "0.wpml"), before.value("0.wpml"));
    for (const QString &name : QStringList{"1.wpml", "3.wpml", "5.wtml", "7.wpml"}) {
        QVERIFY2(fileContent(pages + name) != before.value(name), qPrintable(name));
        QVERIFY(!fileContent(pages + name).contains("stamp-"));
    }
    // The information file belongs two levels above the site folder: from u/web_sites/site_1 that
    // is u.
    QVERIFY(QFile::exists(sites.root() + "u/lastModified.info"));
}

// Runs limitedChild in a child process whose files may not grow beyond 64 KiB, with 1.wpml of
// the site padded beyond that; gives what the child printed.
QString tst_WebProjectPages::runLimited(const QString &site, const QString &action)
{
    const QString page = site + "web_pages/1.wpml";
    QByteArray padded = fileContent(page);
    // Adds 131072 bytes to the label, twice the limit of 65536, so saving 1.wpml must fail in the
    // child. The padding is written here, in the parent, where no limit applies.
    padded.replace("<label val=\"", "<label val=\"" + QByteArray(128 * 1024, 'x'));
    QFile file(page);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(padded);
    file.close();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child's command line holds only the test function to run, so site and action travel
    // through the environment.
    environment.insert("VELLORIA_LIMITED_SITE", site);
    environment.insert("VELLORIA_LIMITED_ACTION", action);
    child.setProcessEnvironment(environment);
    // Going over the limit normally kills a process through SIGXFSZ. Ignored, the signal turns
    // into a failed write that the project can report. Both the ignored signal and the limit
    // outlive execv, which replaces Python with this test executable; argv[0] is -c, so the
    // program path is argv[1].
    const QString limit = "import os, resource, signal, sys\n"
                          "signal.signal(signal.SIGXFSZ, signal.SIG_IGN)\n"
                          "resource.setrlimit(resource.RLIMIT_FSIZE, (65536, 65536))\n"
                          "os.execv(sys.argv[1], sys.argv[1:])\n";
    child.start("/usr/bin/python3",
                {"-c", limit, QCoreApplication::applicationFilePath(), "limitedChild"});
    // A child that takes over 60 seconds or exits with a failure gives an empty string, in which
    // the callers' searches then find nothing.
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return QString();
    // The text also holds Qt Test's own output, so callers look for marked pieces instead of
    // comparing the whole.
    return QString::fromUtf8(child.readAllStandardOutput());
}

void tst_WebProjectPages::limitedChild()
{
    const QString site = qEnvironmentVariable("VELLORIA_LIMITED_SITE");
    const QString action = qEnvironmentVariable("VELLORIA_LIMITED_ACTION");
    // In an ordinary run of the test program the variable is not set and there is nothing to do
    // here.
    if (site.isEmpty())
        QSKIP("runs in the child process of runLimited");
    WebProject project;
    QVERIFY(project.open(site));
    // Each reported error becomes one FAILED line for the parent to search. The output goes to a
    // pipe, which the file size limit does not touch, and flushing keeps nothing behind in the
    // buffer.
    connect(&project, &WebProject::sig_error_occured, [](const QString &error) {
        std::printf("FAILED %s\n", qPrintable(error));
        std::fflush(stdout);
    });
    // An unknown action leaves this false and is reported as RESULT 0.
    bool result = false;
    if (action == "template") {
        result = project.savePage("0.wtml");
    } else if (action == "markAll") {
        result = project.markAllPagesModified(true);
    } else if (action == "upgrade") {
        result = project.upgradeProject();
        // The format %g prints the version in its short form, 4.27, as the parent expects it.
        std::printf("VERSION %g\n", project.versionGlobalWebpage());
    }
    std::printf("RESULT %d\n", result ? 1 : 0);
    std::fflush(stdout);
}

// Saving a template rewrites the pages using it; one that cannot be written is reported and
// the others are written all the same.
void tst_WebProjectPages::templateSaveReportsFailedPage()
{
    FixtureSites sites;
    const QString pages = sites.site() + "web_pages/";
    // Kept for the comparison at the end: 3.wpml uses the template as well and has to be rewritten
    // although 1.wpml fails.
    const QByteArray third = fileContent(pages + "3.wpml");
    const QString output = runLimited(sites.site(), "template");
    // The result speaks for the template itself; a failed dependant shows up only in the error
    // signal.
    QVERIFY2(output.contains("RESULT 1"), qPrintable(output));
    QVERIFY2(output.contains("FAILED Error saving page 1.wpml<br>"), qPrintable(output));
    QVERIFY(!output.contains("FAILED Error saving page 3.wpml"));
    // The failed write has not emptied 1.wpml: its padded label is still there.
    QVERIFY(fileContent(pages + "1.wpml").contains("<label val=\"xxx"));
    QVERIFY(fileContent(pages + "3.wpml") != third);
}

void tst_WebProjectPages::markAllReportsFailedPage()
{
    FixtureSites sites;
    const QString pages = sites.site() + "web_pages/";
    const QByteArray home = fileContent(pages + "0.wpml");
    const QString output = runLimited(sites.site(), "markAll");
    // Unlike saving a template, marking all pages reports a single failed page in its result,
    // while 0.wpml is rewritten all the same.
    QVERIFY2(output.contains("RESULT 0"), qPrintable(output));
    QVERIFY2(output.contains("FAILED Error saving page 1.wpml<br>"), qPrintable(output));
    QVERIFY(fileContent(pages + "0.wpml") != home);
}

// The upgrade keeps the old page format version when a page could not be rewritten, so that
// the next save tries again.
void tst_WebProjectPages::upgradeKeepsVersionOnFailedPage()
{
    FixtureSites sites;
    const QString output = runLimited(sites.oldSite(), "upgrade");
    QVERIFY2(output.contains("RESULT 1"), qPrintable(output));
    // The result is still 1 because an upgrade was made; only the page version stays at 4.27,
    // where a complete upgrade would set it to 4.28.
    QVERIFY2(output.contains("VERSION 4.27"), qPrintable(output));
    QVERIFY2(output.contains("FAILED Error saving page 1.wpml<br>"), qPrintable(output));
}

void tst_WebProjectPages::currentPageCopies()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    // Without a current page both calls give null.
    QVERIFY(!project.syncCurrentPage());
    QVERIFY(!project.currentPageCopy());
    QVERIFY(project.openPage("1.wpml"));
    QList<bool> resets;
    connect(&project, &WebProject::sig_saving_page,
            [&](WebPageData *, bool reset) { resets.append(reset); });
    // syncCurrentPage returns the project's own page object, while currentPageCopy returns a
    // separate one, which this test deletes through unique_ptr.
    QCOMPARE(project.syncCurrentPage(), project.page("1.wpml"));
    std::unique_ptr<WebPageData> copy(project.currentPageCopy());
    QVERIFY(copy);
    QVERIFY(copy.get() != project.page("1.wpml"));
    // Both calls emit sig_saving_page first; the flag is true for syncing and false for copying,
    // and the list also fixes their order.
    QCOMPARE(resets, QList<bool>({true, false}));
}

// The moc file is included below because the Q_OBJECT class is defined in this source file;
// without it the meta-object code would be missing at link time.
VELLORIA_TEST_MAIN(tst_WebProjectPages)
#include "tst_WebProjectPages.moc"
