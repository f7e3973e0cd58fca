#pragma once

#include "project/ApplicationSettings.h"
#include "project/ProjectContext.h"
#include "project/WebProject.h"

#include "ComponentSite.h"
#include "Goal.h"
#include "WholeProcess.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstdio>

// A site as a new user has it: the shipped small-business starting site made as the program makes
// a new site from its model, grown to the benchmark's size by pages built on its home page as
// master, each holding a text of its own. Its pictures are those the model ships, as the model
// stores them; the benchmarks' own sites carry what the program writes for a picture placed on a
// page.
namespace StartingSite {

// Of the program's data folder, the current folder of a benchmark.
inline QString modelFolder()
{
    return ApplicationSettings::librarySitesFolder() + QStringLiteral("business_en/");
}

inline const char *description()
{
    return "the small-business starting site as the program makes it, grown by pages on its home "
           "page as master";
}

// The page's text, edited or not.
inline TlvxDataGeneric *pageText(int page, bool edited)
{
    auto *text = static_cast<TlvxDataRichText *>(ComponentSite::textBox(page, 0));
    if (edited) {
        text->languageData(QString(), true)
            ->setText(ComponentSite::paragraph(page + 1, 0) + QStringLiteral(" Edited."));
    }
    return text;
}

// Writes the page built on the home page; false, with the reason in error, when it cannot be.
inline bool savePage(WebProject *project, int page, bool edited, QString *error)
{
    return ComponentSite::savePage(project, ComponentSite::pageName(page), {pageText(page, edited)},
                                   page, project->projectContext().homePage(), QString(), error);
}

// Makes the site of pageCount pages in site (a folder path ending with "/"), settled as the user
// who made it has it; false, with the reason in error, when it cannot be.
inline bool writeSite(const QString &site, int pageCount, QString *error)
{
    QString openError;
    switch (WebProject::createFromModel(modelFolder(), site, QString(), {}, &openError)) {
    case WebProject::ModelCopy::Made:
        break;
    case WebProject::ModelCopy::NotCopied:
        *error = QStringLiteral("cannot copy the model %1 into %2").arg(modelFolder(), site);
        return false;
    case WebProject::ModelCopy::NotOpened:
        *error = QStringLiteral("cannot open the site made from the model: %1").arg(openError);
        return false;
    case WebProject::ModelCopy::NotSaved:
        *error = QStringLiteral("cannot save the site made from the model");
        return false;
    }
    WebProject project;
    if (!project.open(site)) {
        *error = QStringLiteral("cannot open the site: %1").arg(project.lastError());
        return false;
    }
    const int added = pageCount - int(project.pageFileNames(WebProject::Pages).size());
    bool saved = true;
    for (int page = 0; saved && page < added; ++page)
        saved = savePage(&project, page, false, error);
    if (!saved || !project.save()) {
        if (error->isEmpty())
            *error = QStringLiteral("cannot write the site");
        return false;
    }
    project.close(WebProject::CloseWithoutSaving);
    return ComponentSite::settleSite(site, error);
}

// Edits the text of one of the added pages, as a user does, and saves the page and the site.
inline bool editPage(const QString &site, int page, QString *error)
{
    WebProject project;
    if (!project.open(site)) {
        *error = QStringLiteral("cannot open the site: %1").arg(project.lastError());
        return false;
    }
    const bool saved = savePage(&project, page, true, error) && project.save();
    if (!saved && error->isEmpty())
        *error = QStringLiteral("cannot save the site");
    project.close(WebProject::CloseWithoutSaving);
    return saved;
}

// The files a gen_site run says it found changed and wrote; a page it reads and builds again to
// the same result is not among them, but its time is in the pass's.
inline int writtenFiles(const QString &output)
{
    static const QRegularExpression built(QStringLiteral("^Generating the resource "),
                                          QRegularExpression::MultilineOption);
    return int(output.count(built));
}

// The unchanged pass over the first: at most this, as on the benchmarks' own sites.
constexpr double unchangedGoal = 0.05;

// gen_site as a whole process over a starting site of pageCount pages written into site: a first
// pass into work and a pass with nothing changed, in runs rounds (each after the first into a
// folder of its own beside work) whose medians count, then one after an added page was edited.
// Prints the figures and returns 1 when the site cannot be made, a run fails or the unchanged
// pass takes more than 5 % of the first.
inline int measureGeneration(const QString &genSite, const QString &site, const QString &work,
                             int pageCount, int runs = 1)
{
    const auto print = [](const QString &line) {
        std::printf("%s\n", qUtf8Printable(line));
        std::fflush(stdout);
    };
    QString error;
    if (!writeSite(site, pageCount, &error)) {
        print(QStringLiteral("cannot make the starting site: %1").arg(error));
        return 1;
    }
    QList<WholeProcess::Times> firsts;
    QList<WholeProcess::Times> unchangedRuns;
    for (int round = 0; round < runs; ++round) {
        const QString roundWork = round == 0 ? work : work + QString::number(round);
        firsts.append(WholeProcess::run(genSite, {site, roundWork}));
        unchangedRuns.append(WholeProcess::run(genSite, {site, roundWork}));
    }
    const WholeProcess::Times first = WholeProcess::median(firsts);
    const WholeProcess::Times unchanged = WholeProcess::median(unchangedRuns);
    const bool edited = editPage(site, pageCount / 2, &error);
    const WholeProcess::Times afterEdit = WholeProcess::run(genSite, {site, work});
    if (!edited || first.wall < 0 || unchanged.wall < 0 || afterEdit.wall < 0 || first.pass <= 0
        || unchanged.pass < 0 || afterEdit.pass < 0) {
        print(QStringLiteral("a starting-site run failed %1").arg(error));
        return 1;
    }
    print(QStringLiteral("%1 pages of %2, medians of %3 rounds, load %4")
              .arg(pageCount)
              .arg(QLatin1String(description()))
              .arg(runs)
              .arg(WholeProcess::loadAverage()));
    // The most files any round's run wrote: an unchanged pass that wrote one is told.
    const auto row = [&](const char *name, const WholeProcess::Times &times,
                         const QList<WholeProcess::Times> &rounds) {
        int written = 0;
        for (const WholeProcess::Times &round : rounds)
            written = std::max(written, writtenFiles(round.output));
        print(QStringLiteral("starting site, %1 gen_site: %2; %3 files written")
                  .arg(QLatin1String(name), WholeProcess::text(times))
                  .arg(written));
    };
    row("first", first, firsts);
    row("unchanged", unchanged, unchangedRuns);
    row("one page edited,", afterEdit, {afterEdit});
    print(QStringLiteral("starting site, one-edit pass/first pass: %1")
              .arg(afterEdit.pass / first.pass, 0, 'f', 3));
    return goalStatus("starting site, unchanged pass/first pass", unchanged.pass / first.pass,
                      unchangedGoal);
}

} // namespace StartingSite
