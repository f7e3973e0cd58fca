// The program that the save-crash test kills: it opens the site given as its argument and saves
// every page and then the project, round after round, each round writing its number into every
// page and then into the project, and tells on its output when it is saving and when a round
// was saved whole.

#include "../SaveCrashSite.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

void tell(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 2)
        return 2;
    registerProjectTestClasses();
    WebProject project;
    if (!project.open(QString::fromLocal8Bit(argv[1])))
        return 3;
    // A round cut short is done again, so that pages hold the last whole round or the next.
    int round = SaveCrashSite::projectRound(project) + 1;
    if (round <= 0)
        return 4;
    tell("saving");
    for (;; ++round) {
        for (int i = 0; i < SaveCrashSite::pageCount; ++i) {
            const QString name = SaveCrashSite::pageName(i);
            WebPageData *page = project.page(name);
            if (!page)
                return 5;
            SaveCrashSite::setRound(page, round);
            if (!project.savePage(name))
                return 6;
        }
        SaveCrashSite::setProjectRound(project, round);
        if (!project.save())
            return 7;
        tell(QByteArray("saved ") + QByteArray::number(round));
    }
}
