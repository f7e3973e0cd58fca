// A generation costs what changed: a site of text pages (20 text components each, a master and a
// footer, every page file dated an hour back as on a site edited earlier) is generated three
// times with the state of the previous pass: a first pass, a pass with nothing changed, and a
// pass after one page was edited and saved. Prints the three times and the peak memory of the
// process after the first pass, and exits with 1 when a goal is missed: the unchanged pass at
// most 5 % of the first, and at 10,000 pages or more the pass after one edit at most 0.3 s and
// the first pass within 150 MB (the pass holds a bounded number of pages at a time). With
// --search-box the master of a site written by the run carries a search box, so that every pass
// also writes the site's search index from the words of every page.
//
//     bench_incremental [--search-box] [pages, 1000 by default] [site folder, a temporary one by
//     default]
//     bench_incremental pass <site folder>      one pass into the folder's "$distant/", timed
//     bench_incremental make <site folder> <pages> [--search-box]      only writes the site
//
// Given a folder that holds the site already, the site is not written again, so that the
// process can also be timed whole from outside, pass by pass.

#include "../common/Goal.h"
#include "../common/ProcessMemory.h"
#include "../common/SettledSite.h"
#include "../common/TimedGeneration.h"
#include "components/media/TlvxDataSearchEngine.h"
#include "components/text/TlvxDataRichText.h"
#include "components/text/TlvxLanguageDataRichText.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "registration/ClassRegistration.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int textsPerPage = 20;
constexpr double unchangedGoal = 0.05;
constexpr qint64 editedGoalMs = 300;
constexpr int editedGoalPages = 10000;
constexpr double firstPassMemoryGoalMB = 150;

void print(const QString &line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

bool savePage(WebProject *project, const QString &name, int texts, const QString &words,
              const QString &master = QString(), const QString &footer = QString(),
              bool searchBox = false)
{
    WebPageData page(project, name);
    if (searchBox) {
        auto *box = new TlvxDataSearchEngine;
        box->setOwnerPage(&page);
        box->newUnid();
        box->geometry().setPos(QPoint(20, 2));
        box->setSize(QSize(200, 16));
        page.components().append(box);
    }
    page.pageProperties().setTemplateName(master);
    page.pageProperties().setPageFooter(footer);
    for (int i = 0; i < texts; ++i) {
        auto *text = new TlvxDataRichText;
        text->setOwnerPage(&page);
        text->geometry().setPos(QPoint(20, 20 + 60 * i));
        text->setSize(QSize(600, 50));
        text->languageData(QString(), true)
            ->setText(QStringLiteral("<p><span style=\"font-size:13px\">%1 %2</span></p>")
                          .arg(words)
                          .arg(i));
        page.components().append(text);
    }
    page.markModified();
    return page.save();
}

bool writeSite(const QString &site, int pages, bool searchBox)
{
    WebProject project;
    // Saved at once, as the program saves a site it creates: the first save of a new project
    // brings it to this version, which rewrites every page it then holds.
    if (!project.open(site, true) || !project.save())
        return false;
    const QString words = QStringLiteral("Some words of a paragraph on a page of the site,");
    bool saved
        = savePage(&project, QStringLiteral("m.wtml"), 4, words, QString(), QString(), searchBox)
          && savePage(&project, QStringLiteral("f.wpml"), 2, words);
    saved = saved
            && savePage(&project, QStringLiteral("p0.wpml"), textsPerPage, words,
                        QStringLiteral("m.wtml"), QStringLiteral("f.wpml"));
    // The other pages are copies of the first: a page file does not hold its own name, and
    // copying is much quicker than saving each.
    const QString folder = project.projectContext().webPagesPath();
    for (int i = 1; saved && i < pages; ++i)
        saved = QFile::copy(folder + QStringLiteral("p0.wpml"),
                            folder + QStringLiteral("p%1.wpml").arg(i));
    project.projectContext().setHomePage(QStringLiteral("p0.wpml"));
    if (!saved || !project.save())
        return false;
    project.close(WebProject::CloseWithoutSaving);
    return dateSiteBack(site);
}

qint64 onePass(const QString &site)
{
    WebProject project;
    WebProject::setCurrentProject(&project);
    qint64 ms = -1;
    if (!project.open(site))
        print(QStringLiteral("cannot open the site: %1").arg(project.lastError()));
    else
        ms = timedGeneration(&project, site + QStringLiteral("$distant/"));
    WebProject::setCurrentProject(nullptr);
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    registerClassesAndServices();
    QStringList arguments = app.arguments();
    const bool searchBox = arguments.removeAll(QStringLiteral("--search-box")) > 0;
    if (arguments.value(1) == QLatin1String("make")) {
        const QString site = QDir(arguments.value(2)).absolutePath() + QLatin1Char('/');
        const int pages = arguments.value(3).toInt();
        return pages > 0 && QDir().mkpath(site) && writeSite(site, pages, searchBox) ? 0 : 1;
    }
    if (arguments.value(1) == QLatin1String("pass")) {
        const QString site = QDir(arguments.value(2)).absolutePath() + QLatin1Char('/');
        const qint64 ms = onePass(site);
        print(QStringLiteral("pass: %1 ms").arg(ms));
        return ms < 0 ? 1 : 0;
    }
    const int pages = arguments.size() > 1 ? arguments.at(1).toInt() : 1000;
    QTemporaryDir temporary;
    const QString site
        = (arguments.size() > 2 ? QDir(arguments.at(2)).absolutePath() : temporary.path())
          + QLatin1Char('/');
    if (pages < 1) {
        print(QStringLiteral("usage: bench_incremental [--search-box] [pages] [site folder]"));
        return 2;
    }
    // Written by a process of its own, so that the peak memory measured below is the passes'.
    if (!QFileInfo::exists(site + WebProject::defaultProjectFileName)) {
        QStringList make{QStringLiteral("make"), site, QString::number(pages)};
        if (searchBox)
            make.append(QStringLiteral("--search-box"));
        QProcess writer;
        writer.setProcessChannelMode(QProcess::ForwardedChannels);
        writer.start(QCoreApplication::applicationFilePath(), make);
        if (!writer.waitForFinished(-1) || writer.exitStatus() != QProcess::NormalExit
            || writer.exitCode() != 0) {
            print(QStringLiteral("cannot write the site"));
            return 1;
        }
    }
    QDir(site + QStringLiteral("$distant")).removeRecursively();

    const qint64 first = onePass(site);
    // The site was written by another process: the peak is the first pass's.
    const double firstPeakMB = statusKilobytes("VmHWM") / 1024.0;
    const qint64 unchanged = onePass(site);
    qint64 edited = -1;
    {
        WebProject project;
        WebProject::setCurrentProject(&project);
        if (project.open(site)
            && savePage(&project, QStringLiteral("p%1.wpml").arg(pages / 2), textsPerPage,
                        QStringLiteral("Words edited on one page,"), QStringLiteral("m.wtml"),
                        QStringLiteral("f.wpml"))) {
            project.clearPageCache();
            edited = timedGeneration(&project, site + QStringLiteral("$distant/"));
        }
        WebProject::setCurrentProject(nullptr);
    }
    if (first <= 0 || unchanged < 0 || edited < 0) {
        print(QStringLiteral("a pass failed"));
        return 1;
    }
    print(QStringLiteral("%1 pages of %2 text components, a master%3 and a footer")
              .arg(pages)
              .arg(textsPerPage)
              .arg(searchBox ? QStringLiteral(" with a search box") : QString()));
    print(QStringLiteral("first pass: %1 ms").arg(first));
    print(QStringLiteral("nothing changed: %1 ms").arg(unchanged));
    print(QStringLiteral("one page edited: %1 ms").arg(edited));
    print(QStringLiteral("peak memory after the first pass: %1 MB").arg(firstPeakMB, 0, 'f', 1));
    int status = goalStatus("unchanged / first", double(unchanged) / double(first), unchangedGoal);
    if (pages >= editedGoalPages) {
        status |= goalStatus("one page edited, seconds", edited / 1000.0, editedGoalMs / 1000.0);
        status |= goalStatus("first pass peak memory, MB", firstPeakMB, firstPassMemoryGoalMB);
    }
    return status;
}
