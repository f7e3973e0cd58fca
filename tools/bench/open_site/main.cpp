// Opening a large site the way the program does, measured against parsing its files alone.
// Builds a 1,000-page site of 20 components per page in a temporary folder, opens it with
// WebProject::open and the page loader thread, and compares the best of three timed runs (after
// a warm-up) with QDomDocument::setContent over the same bytes held in memory (goal: at most
// twice as long); the exit status is 1 when the goal is missed.

#include "../common/Goal.h"
#include "core/xml/XmlMappingContext.h"
#include "core/xml/XmlMappingRegistration.h"
#include "project/ComponentLanguageDataList.h"
#include "project/ProjectContext.h"
#include "project/ProjectLoaderThread.h"
#include "project/TlvxDataGeneric.h"
#include "project/TlvxLanguageDataGeneric.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "registration/ClassRegistration.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int pageCount = 1000;
constexpr int componentsPerPage = 20;
constexpr int timedRuns = 3;

class BenchLanguageData : public TlvxLanguageDataGeneric
{
public:
    QString className() const override { return QStringLiteral("BenchLanguageData"); }
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        TlvxLanguageDataGeneric::xmlSerialize(ctx);
        xmlMap(ctx, QStringLiteral("caption"), caption);
    }

    QString caption;
};

class BenchComponentData : public TlvxDataGeneric
{
public:
    QString className() const override { return QStringLiteral("BenchComponentData"); }
    bool hasBackground() const override { return true; }
};

bool buildSite(const QString &folder)
{
    WebProject project;
    if (!project.open(folder, true))
        return false;
    for (int i = 0; i < pageCount; ++i) {
        WebPageData page(&project, QStringLiteral("%1.wpml").arg(i));
        for (int c = 0; c < componentsPerPage; ++c) {
            auto *component = new BenchComponentData;
            component->geometry().setPos(QPoint(10 * c, 20 * c));
            component->geometry().setSize(QSize(200, 100));
            component->geometry().setZ(c);
            component->background().setBackgroundColor(QColor(20 * (c % 12), 128, 200));
            for (const QString &code : {QStringLiteral("fr"), QStringLiteral("en")}) {
                auto *text = static_cast<BenchLanguageData *>(component->languageDataList().find(
                    code, true, QStringLiteral("BenchLanguageData")));
                text->caption
                    = QStringLiteral("Page %1, component %2 (%3)").arg(i).arg(c).arg(code);
            }
            page.components().append(component);
        }
        QString error;
        if (!page.save(&error)) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(error));
            return false;
        }
    }
    project.projectContext().setHomePage(QStringLiteral("0.wpml"));
    const bool saved = project.save();
    project.close(WebProject::CloseWithoutSaving);
    return saved;
}

qint64 openSite(const QString &folder)
{
    QElapsedTimer timer;
    timer.start();
    WebProject project;
    if (!project.open(folder))
        return -1;
    ProjectLoaderThread loader(&project, false, QStringLiteral("en"));
    loader.start();
    loader.wait();
    const qint64 elapsed = timer.elapsed();
    if (project.pageCache().size() != pageCount)
        return -1;
    project.close(WebProject::CloseWithoutSaving);
    return elapsed;
}

qint64 parseFiles(const QList<QByteArray> &files)
{
    QElapsedTimer timer;
    timer.start();
    for (const QByteArray &content : files) {
        QDomDocument document;
        if (!document.setContent(content))
            return -1;
    }
    return timer.elapsed();
}

qint64 bestOf(const std::function<qint64()> &run)
{
    run();
    qint64 best = -1;
    for (int i = 0; i < timedRuns; ++i) {
        const qint64 elapsed = run();
        if (elapsed < 0)
            return -1;
        best = best < 0 ? elapsed : std::min(best, elapsed);
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    registerClassesAndServices();
    XmlMappingRegistration::add<BenchComponentData>(QStringLiteral("BenchComponentData"));
    XmlMappingRegistration::add<BenchLanguageData>(QStringLiteral("BenchLanguageData"));

    QTemporaryDir folder;
    const QString site = folder.filePath(QStringLiteral("bench_site"));
    std::printf("building %d pages of %d components...\n", pageCount, componentsPerPage);
    std::fflush(stdout);
    if (!QDir().mkpath(site) || !buildSite(site)) {
        std::fprintf(stderr, "the bench site could not be built\n");
        return 1;
    }

    QList<QByteArray> files;
    qint64 bytes = 0;
    const QDir pages(site + QStringLiteral("/web_pages"));
    for (const QString &name : pages.entryList({QStringLiteral("*.wpml")}, QDir::Files)) {
        QFile file(pages.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            files.append(file.readAll());
        bytes += files.last().size();
    }
    QFile project(site + QLatin1Char('/') + WebProject::defaultProjectFileName);
    if (project.open(QIODevice::ReadOnly))
        files.append(project.readAll());

    const qint64 open = bestOf([&site] { return openSite(site); });
    const qint64 parse = bestOf([&files] { return parseFiles(files); });
    if (open < 0 || parse < 0) {
        std::fprintf(stderr, "the bench site could not be opened or parsed\n");
        return 1;
    }
    std::printf("pages: %d, page bytes: %lld\n", int(files.size() - 1), bytes);
    std::printf("open (WebProject::open + loader thread): %lld ms\n", open);
    std::printf("QDomDocument::setContent alone: %lld ms\n", parse);
    return goalStatus("opening / parsing the page files",
                      double(open) / double(qMax<qint64>(parse, 1)), 2.0);
}
