#pragma once

// A copy of the generation fixture site opened as the program opens a site, with a pass over it
// that builds into the site's "$distant/" folder, and the writer classes of the generation tests.

#include "TestFiles.h"
#include "core/util/FileSystemUtil.h"
#include "core/xml/XmlMappingContext.h"
#include "core/xml/XmlMappingRegistration.h"
#include "generation/ProjectGeneration.h"
#include "generation/PublisherInformations.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "generation/sitefiles/SiteFilesRegistration.h"
#include "project/DefinitionFileResource.h"
#include "project/HyperLink.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ProjectXmlClasses.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SynchronizedContainer.h"
#include "project/TlvxDataGeneric.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include <QFile>
#include <QIODevice>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A component that links to a file of the site's own files.
class TestFileLinkData : public TlvxDataGeneric
{
public:
    QString className() const override { return QStringLiteral("TestFileLinkData"); }
    void xmlSerializeData(XmlMappingContext *ctx) override
    {
        TlvxDataGeneric::xmlSerializeData(ctx);
        xmlMap(ctx, QStringLiteral("link"), link);
    }
    void applyResourceOperation(ResourceReferenceOperation *op) override
    {
        TlvxDataGeneric::applyResourceOperation(op);
        op->processLink(&link, op->currentPageName());
    }

    HyperLink link;
};

// A site-wide file whose content is a text, or whose writing fails.
class TestSiteFile : public SynchronizedContainer
{
public:
    explicit TestSiteFile(const QString &name, const QByteArray &text = "site file")
        : content(text)
    {
        setFileName(name);
        setModified();
    }
    void setValid(bool valid) { setContentValid(valid); }
    bool buildFile(GlobalHTMLGenerationContext *, const QString &path) override
    {
        ++builds;
        return FileSystemUtil::writeFile(path, content);
    }

    QByteArray content;
    int builds = 0;
};

// A per-language definition script of a component kind.
class TestDefinitionFile : public DefinitionFileResource
{
public:
    TestDefinitionFile()
    {
        setDefinitionFileName(QStringLiteral("photo-album-definition.js"));
        updateReference();
    }
    void writeContent(PageHTMLGenerationContext *ctx, QIODevice *file, TlvxDataGeneric *) override
    {
        file->write("var language = '" + ctx->urlLanguage().toUtf8() + "';\n");
    }
};

class GenerationTestSite
{
public:
    GenerationTestSite()
    {
        static const bool registered = [] {
            registerProjectXmlClasses();
            registerGenerationSiteFiles();
            XmlMappingRegistration::add<TestFileLinkData>(QStringLiteral("TestFileLinkData"));
            return true;
        }();
        Q_UNUSED(registered);
        FileSystemUtil::copyFolder(QStringLiteral(VELLORIA_FIXTURES_DIR "/generation/site"),
                                   sitePath());
        opened = project.open(sitePath());
        WebProject::setCurrentProject(&project);
        publication.project = &project;
        publication.workPath = dir.path() + QStringLiteral("/$distant/");
        newPass();
    }
    ~GenerationTestSite() { WebProject::setCurrentProject(nullptr); }

    QString sitePath() const { return dir.path() + QStringLiteral("/site/"); }
    QString workPath() const { return publication.workPath; }

    // A new pass over the same state, as the next publication makes.
    void newPass()
    {
        pass = std::make_unique<ProjectGeneration>(nullptr, &publication, &state);
        QObject::connect(pass.get(), &ProjectGeneration::consoleInformations,
                         [this](const QString &line) { console.append(line); });
        // The image phase, the last to set the progress bar's maximum, sets it to the size of the
        // queue it builds: taken then, the queue is what the pass asked for, which a whole pass
        // lets go of once built.
        QObject::connect(pass.get(), &ProjectGeneration::progressBarMaximumChanged,
                         [this] { queuedImages = pass->imageJobs(); });
    }
    bool run()
    {
        console.clear();
        queuedImages.clear();
        pass->startGeneration();
        return pass->buildWebSite();
    }
    // One pass as the next publication makes it: the state read back from its file, no page in
    // memory; on that many threads when workers is given. The pages the pass read and wrote, in
    // name order.
    QStringList nextPass(int workers = 0)
    {
        const QString stateFile = workPath() + WebSiteSynchronizationStatus::fileName;
        QFile stored(stateFile);
        state.loadFromData(stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray());
        stored.close();
        project.clearPageCache();
        newPass();
        if (workers > 0)
            pass->setWorkerCount(workers);
        if (!run() || !pass->failedFiles().isEmpty() || !state.saveToFile(stateFile))
            return {QStringLiteral("(the pass failed)")};
        QStringList read = pass->writtenPages();
        read.sort();
        return read;
    }
    // Gives the site's files (or only the pages named) a modification time an hour back, a
    // second later at each call: a pass then takes them as settled, whenever it runs, and a file
    // settled again differs from its last pass.
    bool settle(const QStringList &pages = QStringList())
    {
        QStringList files;
        for (const QString &page : pages)
            files.append(sitePath() + QStringLiteral("web_pages/") + page);
        return TestFiles::backdate(pages.isEmpty() ? QStringList{sitePath()} : files,
                                   3600 - ++settled);
    }
    // Adds a page holding one component that links to a file of the site's files.
    void addPageLinkingTo(const QString &fileName)
    {
        WebPageData page(&project, QStringLiteral("1.wpml"));
        auto *component = new TestFileLinkData;
        component->link.setUrl(fileName);
        component->link.setType(HyperLink::InternalFileLink);
        page.components().append(component);
        page.save();
    }

    QTemporaryDir dir;
    WebProject project;
    bool opened = false;
    WebSiteSynchronizationStatus state;
    PublisherInformations publication;
    std::unique_ptr<ProjectGeneration> pass;
    QStringList console;
    // The images the last run queued, as its image phase found them.
    QVector<ImageJob> queuedImages;
    int settled = 0;
};
