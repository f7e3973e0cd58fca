// The whole first generation of a large site measured against copying its result, each as a
// process of its own: a site of 1,000 pages (or --pages N) with 20 components each (texts of a
// paragraph with markup and a link, pictures of the site's library, colour zones, buttons
// linking to other pages and a menu), one master page with a menu and one footer page, is
// written into a temporary folder; this program then runs itself on it to generate it once
// (opening the site, reading every page and writing the whole result), the generated tree is
// copied with cp -r, and the site is generated again with nothing changed. Prints the wall and
// processor times of each run and the first generation's wall time over the copy's, and exits
// with 1 when that ratio is over the goal (3 unless --goal R says otherwise).
//
// bench_generate --make-site DIR [--pages N] only writes the site into DIR, and
// bench_generate --pass DIR OUT only generates DIR into OUT: run by an outside timer, they
// measure the same runs.

#include "../common/Goal.h"
#include "../common/TimedGeneration.h"
#include "components/button/TlvxDataButtonV4.h"
#include "components/button/TlvxDataColorZone.h"
#include "components/image/TlvxDataImage.h"
#include "components/menu/DynMenuNode.h"
#include "components/menu/TlvxDataDynMenu.h"
#include "components/text/TlvxDataRichText.h"
#include "components/text/TlvxLanguageDataRichText.h"
#include "core/util/HeapPolicy.h"
#include "project/HyperLink.h"
#include "project/LanguageDependantDataPage.h"
#include "project/ProjectLoaderThread.h"
#include "project/WebPageData.h"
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

#include <sys/resource.h>

#include <cstdio>

namespace {

constexpr int defaultPageCount = 1000;
constexpr int boxesPerPage = 20;
constexpr int pictureCount = 10;
constexpr int menuItems = 6;
constexpr double defaultGoal = 3.0;

void print(const QString &line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

QString pageName(int index)
{
    return QStringLiteral("p%1.wpml").arg(index);
}

// About 420 characters of running text in three runs: plain, bold and a link.
QString paragraph(int page, int box)
{
    const QString font = QStringLiteral("f=DejaVu%20Sans s=14.00");
    return QStringLiteral("<vq_text_04><%1 >Page %2, paragraph %3. The lighthouse keepers of the "
                          "northern coast kept a log of every ship that passed, the weather of "
                          "each day and the state of the lamp; <%1 b=1 >their notes, read "
                          "today, tell how the harbour grew<%1 > from a fishing village into "
                          "a port that sent timber and grain across the sea, and how the town "
                          "around it changed with every season. <%1 lnk=http://example.org/%3| "
                          ">Read the keepers' log<%1 > for the whole story.")
        .arg(font)
        .arg(page)
        .arg(box);
}

TlvxDataGeneric *textBox(int page, int box)
{
    auto *text = new TlvxDataRichText;
    text->languageData(QString(), true)->setText(paragraph(page, box));
    return text;
}

TlvxDataGeneric *imageBox(int page, int box)
{
    auto *image = new TlvxDataImage;
    image->rollOver().setImage(QStringLiteral("pic%1.png").arg((page + box) % pictureCount));
    return image;
}

TlvxDataGeneric *colourZone(int box)
{
    auto *zone = new TlvxDataColorZone;
    zone->background().setBackgroundColor(QColor(20 * (box % 12), 128, 200));
    return zone;
}

TlvxDataGeneric *button(int page, int box, int pageCount)
{
    auto *button = new TlvxDataButtonV4;
    ButtonGraphicProperties &look = button->graphicProps();
    look.stateNormal().background().color().setColor(QColor(40, 90, 140));
    look.stateOver().background().color().setColor(QColor(60, 120, 180));
    look.link().setLinkType(HyperLink::InternalPageLink);
    look.link().setUrl(pageName((page + box + 1) % pageCount));
    button->setLabel(QString(), QStringLiteral("Next page %1").arg(box));
    return button;
}

TlvxDataGeneric *menu(int pageCount)
{
    auto *menu = new TlvxDataDynMenu;
    DynMenuTree &tree = menu->menuTree();
    for (int i = 0; i < menuItems; ++i) {
        DynMenuNode node;
        node.setNodeData(DynMenuNodeData(QStringLiteral("Chapter %1").arg(i + 1)));
        node.link().hyperLink().setLinkType(HyperLink::InternalPageLink);
        node.link().hyperLink().setUrl(pageName(i * pageCount / menuItems));
        tree.appendRoot(node);
    }
    tree.storeLanguageData(menu->languageData(QString()));
    return menu;
}

// Of every 20 boxes: 8 texts, 4 pictures, 3 colour zones, 4 buttons and a menu.
TlvxDataGeneric *component(int page, int box, int pageCount)
{
    static const char kinds[boxesPerPage + 1] = "tiztbtiztbtiztbtiztm";
    switch (kinds[box % boxesPerPage]) {
    case 't':
        return textBox(page, box);
    case 'i':
        return imageBox(page, box);
    case 'z':
        return colourZone(box);
    case 'b':
        return button(page, box, pageCount);
    default:
        return menu(pageCount);
    }
}

bool savePage(WebProject *project, const QString &name, const QList<TlvxDataGeneric *> &boxes,
              int seed, const QString &templateName, const QString &footer)
{
    WebPageData page(project, name);
    page.pageProperties().setTemplateName(templateName);
    page.pageProperties().setPageFooter(footer);
    auto *item = dynamic_cast<LanguageDependantDataPage *>(page.languageData(QString(), true));
    if (item) {
        item->setWebTitle(QStringLiteral("Page %1").arg(seed));
        item->setWebDescription(QStringLiteral("The description of page %1").arg(seed));
    }
    for (int i = 0; i < boxes.size(); ++i) {
        TlvxDataGeneric *data = boxes.at(i);
        data->newUnid();
        data->geometry().setPos(QPoint(20 + (i % 4) * 200, 40 + (i / 4) * 160 + seed % 7));
        data->geometry().setSize(QSize(180, 140));
        data->geometry().setZ(i);
        page.components().append(data);
    }
    QString error;
    if (!page.save(&error)) {
        print(error);
        return false;
    }
    return true;
}

bool makeSite(const QString &site, int pageCount)
{
    QDir().mkpath(site);
    WebProject project;
    if (!project.open(site, true)) {
        print(QStringLiteral("cannot create the site: %1").arg(project.lastError()));
        return false;
    }
    const QString images = project.projectContext().imagesPath();
    QDir().mkpath(images);
    for (int i = 0; i < pictureCount; ++i) {
        QImage picture(QSize(320, 200), QImage::Format_RGB32);
        picture.fill(QColor(25 * i, 90, 160));
        if (!picture.save(images + QStringLiteral("pic%1.png").arg(i))) {
            print(QStringLiteral("cannot write the pictures in %1").arg(images));
            return false;
        }
    }
    // The master holds a text, a picture and the menu; the footer a text and a button.
    bool saved = savePage(&project, QStringLiteral("master.wtml"),
                          {textBox(0, 0), imageBox(0, 1), menu(pageCount)}, 0, QString(),
                          QStringLiteral("footer.wpml"))
                 && savePage(&project, QStringLiteral("footer.wpml"),
                             {textBox(0, 0), button(0, 0, pageCount)}, 0, QString(), QString());
    for (int i = 0; saved && i < pageCount; ++i) {
        QList<TlvxDataGeneric *> boxes;
        for (int box = 0; box < boxesPerPage; ++box)
            boxes.append(component(i, box, pageCount));
        saved = savePage(&project, pageName(i), boxes, i, QStringLiteral("master.wtml"), QString());
    }
    project.projectContext().setHomePage(pageName(0));
    if (!saved || !project.save()) {
        print(QStringLiteral("cannot write the site"));
        return false;
    }
    project.close(WebProject::CloseWithoutSaving);
    return true;
}

// One pass as the program makes it: the site opened and loaded with the catalogue of its web
// files, then generated into out with the state out holds.
bool generate(const QString &site, const QString &out)
{
    QDir().mkpath(out);
    WebProject project;
    WebProject::setCurrentProject(&project);
    if (!project.open(site)) {
        print(QStringLiteral("cannot open the site: %1").arg(project.lastError()));
        return false;
    }
    ProjectLoaderThread loader(&project, false, QString());
    loader.load();
    const bool done = timedGeneration(&project, QDir(out).absolutePath() + QLatin1Char('/')) >= 0;
    WebProject::setCurrentProject(nullptr);
    if (!done)
        print(QStringLiteral("the generation failed"));
    return done;
}

struct RunTimes
{
    double wall = -1;
    double cpu = -1;
};

double childrenCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A whole process from start to exit: its wall time and the processor time it and its children
// used, both in seconds; a wall time of -1 when it failed.
RunTimes timedRun(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double cpuBefore = childrenCpuSeconds();
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    const bool finished = process.waitForFinished(-1);
    RunTimes times;
    const double wall = double(timer.nsecsElapsed()) / 1e9;
    times.cpu = childrenCpuSeconds() - cpuBefore;
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        times.wall = wall;
    else
        print(QStringLiteral("%1 failed: %2").arg(program, QString::fromUtf8(process.readAll())));
    return times;
}

QString timesText(const RunTimes &times)
{
    return QStringLiteral("%1 s wall, %2 s processor")
        .arg(times.wall, 0, 'f', 3)
        .arg(times.cpu, 0, 'f', 3);
}

int usage()
{
    print(QStringLiteral("usage: bench_generate [--pages N] [--goal RATIO]\n"
                         "       bench_generate --make-site DIR [--pages N]\n"
                         "       bench_generate --pass DIR OUT"));
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    // The heap as the program has it.
    HeapPolicy::keepFreedMemory();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    int pageCount = defaultPageCount;
    double goal = defaultGoal;
    QString makeSiteIn;
    QStringList pass;
    while (!arguments.isEmpty()) {
        const QString option = arguments.takeFirst();
        bool valid = !arguments.isEmpty();
        if (option == QLatin1String("--pages") && valid)
            pageCount = arguments.takeFirst().toInt(&valid);
        else if (option == QLatin1String("--goal") && valid)
            goal = arguments.takeFirst().toDouble(&valid);
        else if (option == QLatin1String("--make-site") && valid)
            makeSiteIn = arguments.takeFirst();
        else if (option == QLatin1String("--pass") && arguments.size() >= 2)
            pass = {arguments.takeFirst(), arguments.takeFirst()};
        else
            valid = false;
        if (!valid || pageCount < menuItems || goal <= 0)
            return usage();
    }
    if (!enterProgramFolder()) {
        print(QStringLiteral("no program data (datas/) above %1")
                  .arg(QCoreApplication::applicationDirPath()));
        return 1;
    }
    registerClassesAndServices();
    if (!pass.isEmpty())
        return generate(pass.at(0), pass.at(1)) ? 0 : 1;
    if (!makeSiteIn.isEmpty())
        return makeSite(QDir(makeSiteIn).absolutePath() + QLatin1Char('/'), pageCount) ? 0 : 1;

    QTemporaryDir dir;
    const QString site = dir.path() + QStringLiteral("/site/");
    const QString work = dir.path() + QStringLiteral("/$distant");
    const QString copy = dir.path() + QStringLiteral("/copy");
    if (!makeSite(site, pageCount))
        return 1;
    const QString self = QCoreApplication::applicationFilePath();
    const RunTimes first = timedRun(self, {QStringLiteral("--pass"), site, work});
    const RunTimes copied = timedRun(QStringLiteral("cp"), {QStringLiteral("-r"), work, copy});
    const RunTimes second = timedRun(self, {QStringLiteral("--pass"), site, work});
    if (first.wall < 0 || copied.wall < 0 || second.wall < 0)
        return 1;
    print(QStringLiteral("%1 pages x %2 components (text, image, colour zone, button, menu), "
                         "%3 threads")
              .arg(pageCount)
              .arg(boxesPerPage)
              .arg(QThread::idealThreadCount()));
    print(QStringLiteral("first generation: %1").arg(timesText(first)));
    print(QStringLiteral("cp -r of the result: %1").arg(timesText(copied)));
    print(QStringLiteral("second generation (nothing changed): %1").arg(timesText(second)));
    print(QStringLiteral("unchanged/copy ratio: %1").arg(second.wall / copied.wall, 0, 'f', 2));
    return goalStatus("generation/copy ratio", first.wall / copied.wall, goal);
}
