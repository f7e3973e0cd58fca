// The whole generation of a large site measured against copying its result in the same run: a
// site of 1,000 pages with 20 components each (texts with markup and a link, pictures of the
// site's library and colour zones, in turn), one master page and one footer page, is
// written into a temporary folder and generated once (every page written), the generated tree is
// copied with cp -r, and the site is generated again with nothing changed. Prints the three
// times and both ratios against the copy, and the time of reading the page files alone; the last
// line is the first generation's ratio (goal: at most 5).

#include "../common/ComponentSite.h"
#include "../common/TimedGeneration.h"
#include "core/util/HeapPolicy.h"
#include "project/ProjectLoaderThread.h"
#include "project/WebProject.h"
#include "registration/ClassRegistration.h"
#include "registration/ProgramFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {

constexpr int pageCount = 1000;
constexpr int boxesPerPage = 20;

void print(const QString &line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    // The heap as the program has it.
    HeapPolicy::keepFreedMemory();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!enterProgramFolder()) {
        print(QStringLiteral("no program data (datas/) above %1")
                  .arg(QCoreApplication::applicationDirPath()));
        return 1;
    }
    registerClassesAndServices();

    QTemporaryDir dir;
    const QString site = dir.path() + QStringLiteral("/site/");
    const QString work = dir.path() + QStringLiteral("/$distant/");
    const QString copy = dir.path() + QStringLiteral("/copy");
    QDir().mkpath(work);
    QDir().mkpath(site);
    {
        WebProject project;
        if (!project.open(site, true)) {
            print(QStringLiteral("cannot create the site: %1").arg(project.lastError()));
            return 1;
        }
        if (!ComponentSite::writePictures(&project)) {
            print(QStringLiteral("cannot write the pictures in %1")
                      .arg(project.projectContext().imagesPath()));
            return 1;
        }
        QString error;
        bool saved = ComponentSite::savePage(&project, QStringLiteral("master.wtml"), boxesPerPage,
                                             0, QString(), QStringLiteral("footer.wpml"), &error)
                     && ComponentSite::savePage(&project, QStringLiteral("footer.wpml"), 4, 0,
                                                QString(), QString(), &error);
        for (int i = 0; saved && i < pageCount; ++i)
            saved
                = ComponentSite::savePage(&project, QStringLiteral("p%1.wpml").arg(i), boxesPerPage,
                                          i, QStringLiteral("master.wtml"), QString(), &error);
        project.projectContext().setHomePage(QStringLiteral("p0.wpml"));
        if (!saved || !project.save()) {
            print(QStringLiteral("cannot write the site: %1").arg(error));
            return 1;
        }
        project.close(WebProject::CloseWithoutSaving);
    }

    // Reading the page files is part of the first generation; it is also timed on its own, in a
    // second opening of the site, to show how the generation's time divides.
    qint64 reading = 0;
    {
        WebProject reader;
        if (!reader.open(site)) {
            print(QStringLiteral("cannot open the site: %1").arg(reader.lastError()));
            return 1;
        }
        QElapsedTimer timer;
        timer.start();
        for (const QString &name : reader.pageNames(WebProject::AllPageKinds))
            reader.page(name);
        reading = timer.elapsed();
        reader.close(WebProject::CloseWithoutSaving);
    }

    WebProject project;
    WebProject::setCurrentProject(&project);
    if (!project.open(site)) {
        print(QStringLiteral("cannot open the site: %1").arg(project.lastError()));
        return 1;
    }
    // As the program loads a site, the catalogue of its web files included.
    ProjectLoaderThread loader(&project, false, QString());
    loader.load();
    const qint64 first = timedGeneration(&project, work);
    QElapsedTimer timer;
    timer.start();
    if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), work, copy}) != 0) {
        print(QStringLiteral("cp -r failed"));
        return 1;
    }
    const qint64 copied = qMax<qint64>(1, timer.elapsed());
    const qint64 second = timedGeneration(&project, work);
    WebProject::setCurrentProject(nullptr);
    if (first < 0 || second < 0) {
        print(QStringLiteral("the generation failed"));
        return 1;
    }
    print(QStringLiteral("%1 pages x %2 components (text, image, colour zone), %3 threads")
              .arg(pageCount)
              .arg(boxesPerPage)
              .arg(QThread::idealThreadCount()));
    print(QStringLiteral("first generation: %1 ms").arg(first));
    print(QStringLiteral("reading the page files alone: %1 ms").arg(reading));
    print(QStringLiteral("cp -r of the result: %1 ms").arg(copied));
    print(QStringLiteral("second generation (nothing changed): %1 ms").arg(second));
    print(QStringLiteral("unchanged/copy ratio: %1").arg(double(second) / copied, 0, 'f', 2));
    print(QStringLiteral("generation/copy ratio: %1").arg(double(first) / copied, 0, 'f', 2));
    return 0;
}
