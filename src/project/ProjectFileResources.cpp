#include "project/ProjectFileResources.h"

#include "core/util/Crc16.h"
#include "core/util/FileSystemUtil.h"
#include "core/util/OwnThreads.h"
#include "project/ApplicationSettings.h"
#include "project/GenerationServices.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/SitemapContainer.h"
#include "project/SynchronizedContainer.h"
#include "project/WebProject.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Which files a module brings: when none of the modules of a row is required, the row's path
// beginnings are left out of the site.
struct ModuleFiles
{
    QStringList modules;
    QStringList paths;
};

const QList<ModuleFiles> &moduleFiles()
{
    static const QList<ModuleFiles> table = {
        {{QStringLiteral("MARKET_PAGSEGURO")},
         {QStringLiteral("vq_market/3rd_libraries/PagSeguroLibrary/")}},
        {{QStringLiteral("GALLERY")}, {QStringLiteral("vq_gallery/")}},
        {{QStringLiteral("MARKETWELL")}, {QStringLiteral("vq_market/")}},
        {{QStringLiteral("FANCYBOX")}, {QStringLiteral("vq_fancybox/")}},
        {{QStringLiteral("MULTIMEDIA")}, {QStringLiteral("vq_multimedia/")}},
        {{QStringLiteral("BLOG")}, {QStringLiteral("vq_blog/")}},
        {{QStringLiteral("ADMIN")}, {QStringLiteral("vq-admin/")}},
        {{QStringLiteral("SEARCH")}, {QStringLiteral("velloria_search.js")}},
        {{QStringLiteral("DYNMENU")}, {QStringLiteral("velloria_menu.js")}},
        {{QStringLiteral("FORM")}, {QStringLiteral("velloria_form.js")}},
        {{QStringLiteral("FORM5")}, {QStringLiteral("velloria_form5.js")}},
        {{QStringLiteral("DIALOG")}, {QStringLiteral("velloria_dialog.js")}},
        {{QStringLiteral("FLASH")},
         {QStringLiteral("vq_expressInstall.swf"), QStringLiteral("vq_swfobject.js")}},
        {{QStringLiteral("CRITICAL_PHP"), QStringLiteral("COMMON_PHP")},
         {QStringLiteral("vqErrorFunction.php"), QStringLiteral("vqStaticFunction.php")}},
        {{QStringLiteral("CRITICAL_PHP")},
         {QStringLiteral(".htVqGlobalFunction.php"), QStringLiteral("_.htVqGlobalFunction.php")}},
        {{QStringLiteral("COMMON_PHP")}, {QStringLiteral("vqCommonFunction.php")}},
    };
    return table;
}

} // namespace

ProjectFileResources::ProjectFileResources(WebProject *project)
    : m_project(project)
{}

QString ProjectFileResources::folder()
{
    return ApplicationSettings::resourcesProjectFolder() + QStringLiteral("file_resources/");
}

void ProjectFileResources::reload()
{
    m_resources.items.clear();
    scanFolder(folder(), QString());
}

void ProjectFileResources::scanFolder(const QString &root, const QString &relativePath)
{
    const QDir dir(root + relativePath);
    const QFileInfoList entries = dir.entryInfoList(
        {QStringLiteral("*")}, QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
        QDir::Name);
    QString prefix = relativePath;
    if (!prefix.isEmpty() && !prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    for (const QFileInfo &entry : entries) {
        const QString path = prefix + entry.fileName();
        if (entry.isDir()) {
            scanFolder(root, path);
            continue;
        }
        if (!entry.isFile() || FileSystemUtil::isInterruptedWriteName(entry.fileName()))
            continue;
        QFile file(entry.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        MultilangResourceReference reference(path);
        reference.setSyncModification(versionId(file.readAll()));
        reference.setSyncPublication(path);
        m_resources.items.append(reference);
    }
}

QStringList ProjectFileResources::excludedPaths(const QStringList &requiredModules)
{
    // Serves the editor's previews only.
    QStringList excluded{QStringLiteral("velloria_internal.js")};
    for (const ModuleFiles &row : moduleFiles()) {
        const bool required
            = std::any_of(row.modules.cbegin(), row.modules.cend(),
                          [&](const QString &id) { return requiredModules.contains(id); });
        if (!required)
            excluded += row.paths;
    }
    return excluded;
}

void ProjectFileResources::addRequiredFiles(GlobalHTMLGenerationContext *ctx,
                                            GenerationServices *generation) const
{
    if (!ctx || !generation)
        return;
    const QStringList excluded = excludedPaths(ctx->requiredModules());
    // The names the site's own generated files are written as.
    QStringList generated;
    if (m_project) {
        for (const QString &key : m_project->siteFileKeys()) {
            if (const SynchronizedContainer *container = m_project->siteFileAt(key))
                generated.append(SynchronizedContainer::outputName(container->fileName()));
        }
    }
    generated.append(SitemapContainer::sitemapFileName);
    const QString root = folder();
    // The files to copy, after the look at each: their copies, on the calling thread one after
    // the other, were a good part of a first pass's wall time after its pages.
    struct Copy
    {
        QString path;
        QString source;
        QString target;
    };
    QList<Copy> copies;
    for (const MultilangResourceReference &entry : m_resources.items) {
        const QString path = entry.syncPublication();
        if (std::any_of(excluded.cbegin(), excluded.cend(),
                        [&](const QString &start) { return path.startsWith(start); }))
            continue;
        if (generated.contains(path)) {
            generation->emitConsoleInformations(
                QCoreApplication::translate("ProjectFileResources",
                                            "Resource file %1 left out: the site generates it")
                    .arg(path));
            continue;
        }
        const bool unchanged = generation->synchronizationId(nullptr, &entry, QString());
        generation->notifyGeneratedResource(path, unchanged);
        if (unchanged)
            continue;
        const QString target = generation->outputPath(path);
        if (target.isEmpty())
            generation->reportFailure(path);
        else
            copies.append({path, root + entry.key(), target});
    }
    // Each copy makes a file, which on a loaded machine takes as long as a few thousand small
    // items of work: a thread per few files.
    constexpr qint64 copiesPerThread = 4;
    std::vector<char> copied(size_t(copies.size()), 0);
    const int threads = threadsFor(copies.size(), copiesPerThread, QThread::idealThreadCount());
    runOnThreads(int(copies.size()), threads, [&](int index) {
        const Copy &copy = copies.at(index);
        copied[size_t(index)] = FileSystemUtil::copyFile(copy.source, copy.target);
    });
    for (qsizetype index = 0; index < copies.size(); ++index) {
        if (!copied[size_t(index)])
            generation->reportFailure(copies.at(index).path);
    }
}

QString ProjectFileResources::versionId(const QByteArray &content)
{
    return QString::number(Crc16::of(content), 32);
}

QString ProjectFileResources::url(const QString &name, bool localFile) const
{
    for (const MultilangResourceReference &reference : m_resources.items) {
        if (reference.key() != name)
            continue;
        if (!localFile)
            return reference.key() + QStringLiteral("?v=") + reference.syncModification();
        QString path = QDir(folder()).absolutePath() + QLatin1Char('/') + reference.key();
        return path.replace(QLatin1Char('#'), QStringLiteral("%23"));
    }
    return QString();
}

QString ProjectFileResources::includeTag(const QString &name, bool localFile) const
{
    if (name.isEmpty())
        return QString();
    const QString source = url(name, localFile);
    if (name.endsWith(QLatin1String(".js"), Qt::CaseInsensitive))
        return QStringLiteral("<script type=\"text/javascript\"  src=\"%1\"></script>\n")
            .arg(source);
    if (name.endsWith(QLatin1String(".css"), Qt::CaseInsensitive))
        return QStringLiteral(
                   "<link href=\"%1\" rel=\"stylesheet\" type=\"text/css\" media=\"all\"/>\n")
            .arg(source);
    if (name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return QStringLiteral("<img src=\"%1\" style=\"border:0px;\"/>\n").arg(source);
    return QString();
}

void ProjectFileResources::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("resources"), m_resources);
}
