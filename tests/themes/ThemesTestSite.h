/*
 * Builds a disposable site for a test: the constructor copies the fixture into a temporary folder,
 * opens it, makes it the current project and puts its palette in force. Each call of run()
 * generates the site with a fresh pass, while project, publication and synchronization state carry
 * over, so a second run starts from what the first left. The current project is shared by the
 * whole program, so sites should not overlap in lifetime.
 */
#pragma once

// A copy of a fixture site opened as the program opens a site (with the theme palette made
// current as the main window does), and generation passes over it into "$distant/".

#include "core/util/FileSystemUtil.h"
#include "generation/ProjectGeneration.h"
#include "generation/PublisherInformations.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "generation/sitefiles/SiteFilesRegistration.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebProject.h"
#include "themes/GlobalWebUISettingsFile.h"
#include "themes/ThemesRegistration.h"
#include "widgets/ThemePalette.h"

#include <QTemporaryDir>

#include <memory>

class ThemesTestSite
{
public:
    // fixture: a folder below tests/fixtures; empty for a new site without project file.
    explicit ThemesTestSite(const QString &fixture)
    {
        // A local static is initialized once per process, so several sites in one test program
        // register the classes a single time, before the first project is opened.
        static const bool registered = [] {
            registerProjectXmlClasses();
            registerGenerationSiteFiles();
            registerThemeSiteFiles();
            return true;
        }();
        Q_UNUSED(registered);
        if (!fixture.isEmpty())
            FileSystemUtil::copyFolder(QStringLiteral(VELLORIA_FIXTURES_DIR "/") + fixture,
                                       sitePath());
        else
            FileSystemUtil::makePath(sitePath());
        opened = project.open(sitePath(), fixture.isEmpty());
        WebProject::setCurrentProject(&project);
        if (GlobalWebUISettingsFile *file = settings()) {
            ThemePalette::setCurrent(file->colorHarmony().palette());
            file->setPalette(ThemePalette::current());
        }
        publication.project = &project;
        publication.workPath = dir.path() + QStringLiteral("/$distant/");
        newPass();
    }
    // Runs before the members are destroyed, so the current project is reset while the project
    // object still exists.
    ~ThemesTestSite() { WebProject::setCurrentProject(nullptr); }

    QString sitePath() const { return dir.path() + QStringLiteral("/site/"); }
    QString workPath() const { return publication.workPath; }
    GlobalWebUISettingsFile *settings() const { return GlobalWebUISettingsFile::of(&project); }

    void newPass()
    {
        pass = std::make_unique<ProjectGeneration>(nullptr, &publication, &state);
        QObject::connect(pass.get(), &ProjectGeneration::consoleInformations,
                         [this](const QString &line) { console.append(line); });
    }
    bool run()
    {
        console.clear();
        newPass();
        pass->startGeneration();
        return pass->buildWebSite();
    }

    // Members are destroyed in reverse order: the pass goes before the state and publication whose
    // addresses it holds, and the folder goes last.
    QTemporaryDir dir;
    WebProject project;
    bool opened = false;
    WebSiteSynchronizationStatus state;
    PublisherInformations publication;
    std::unique_ptr<ProjectGeneration> pass;
    QStringList console;
};
