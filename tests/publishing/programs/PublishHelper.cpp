// The program that the interrupted-publication tests run and kill: it makes, edits and publishes
// the benchmarks' varied site as the program's window publishes it, with every class and service
// of the program registered.
//
//     velloria_publish_helper make <site folder> <pages>
//     velloria_publish_helper edit <site folder> <pages> <marker>     every page's first text
//     velloria_publish_helper publish <site folder> <port> <remote folder>
//
// Exit status: 0 on success (a publication that found everything published included), 1 on
// failure, 2 on bad arguments.

#include "../../../tools/bench/common/ComponentSite.h"
#include "../../../tools/bench/common/SitePublication.h"
#include "registration/ClassRegistration.h"
#include "registration/ProgramFolder.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

void tell(const QString &line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() < 3)
        return 2;
    const QString command = arguments.at(0);
    const QString site = QFileInfo(arguments.at(1)).absoluteFilePath() + QLatin1Char('/');
    if (!enterProgramFolder()) {
        tell(QStringLiteral("no program data above %1").arg(application.applicationDirPath()));
        return 1;
    }
    registerClassesAndServices();
    QString error;
    if (command == QLatin1String("make") && arguments.size() == 3) {
        ComponentSite::writeSite(site, arguments.at(2).toInt(), &error);
    } else if (command == QLatin1String("edit") && arguments.size() == 4) {
        error = ComponentSite::editEveryPage(site, arguments.at(2).toInt(), arguments.at(3));
    } else if (command == QLatin1String("publish") && arguments.size() == 4) {
        SitePublication::loadProgramSettings();
        const SitePublication::Outcome outcome
            = SitePublication::publish(site, arguments.at(2).toInt(), arguments.at(3));
        tell(QStringLiteral("status %1, %2 files sent").arg(outcome.status).arg(outcome.sent));
        if (outcome.status != Publisher::StatusPublished
            && outcome.status != Publisher::StatusAlreadyPublished)
            error = outcome.error.isEmpty() ? QStringLiteral("not published") : outcome.error;
    } else {
        return 2;
    }
    if (!error.isEmpty()) {
        tell(error);
        return 1;
    }
    return 0;
}
