// Incremental publication measured against lftp in the same run: a site of about 1,000 files in
// a dozen folders (pages, and ready-made web files in sub-folders) is generated through the
// project and published to a pyftpdlib server on loopback, then published again unchanged. The
// same generated tree is then mirrored twice by lftp (mirror -R --only-newer) to another folder of
// the same server. Prints the files sent and the seconds of each whole run, and last the ratio of
// our whole no-change publication to lftp's whole no-change mirror (goal: 0 files sent, ratio at
// most 1); the exit status is 1 when either goal is missed.
//
//     bench_publish <ftpd.py>

#include "../common/Goal.h"
#include "generation/PublisherInformations.h"
#include "project/CustomConnexionSettings.h"
#include "project/ProjectFileResources.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "publishing/Publisher.h"
#include "registration/ClassRegistration.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <memory>

namespace {

constexpr int pageCount = 150;
constexpr int folderCount = 12;
constexpr int filesPerFolder = 70;

void print(const QString &line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

// Ready-made web files of 1 to 16 kB in sub-folders of the program's resources folder.
bool writeResources(const QString &root)
{
    QRandomGenerator random(7);
    for (int folder = 0; folder < folderCount; ++folder) {
        const QString path
            = root + QStringLiteral("bench_%1/").arg(folder, 2, 10, QLatin1Char('0'));
        if (!QDir().mkpath(path))
            return false;
        for (int i = 0; i < filesPerFolder; ++i) {
            QByteArray content;
            const int size = 1024 + int(random.bounded(15 * 1024));
            content.reserve(size);
            while (content.size() < size)
                content += "var v" + QByteArray::number(random.generate()) + " = 1;\n";
            QFile file(path + QStringLiteral("file_%1.js").arg(i));
            if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
                return false;
        }
    }
    return true;
}

bool writeSite(const QString &site)
{
    WebProject project;
    if (!QDir().mkpath(site) || !project.open(site, true))
        return false;
    for (int i = 0; i < pageCount; ++i) {
        WebPageData page(&project, QStringLiteral("p%1.wpml").arg(i));
        if (!page.save())
            return false;
    }
    project.projectContext().setHomePage(QStringLiteral("p0.wpml"));
    const bool saved = project.save();
    project.close(WebProject::CloseWithoutSaving);
    return saved;
}

struct Measure
{
    int status = -1;
    int sent = 0;
    double seconds = 0;
};

// One publication as the program runs it: step 1 here, step 2 on a worker thread.
Measure publish(PublisherInformations *infos)
{
    Measure measure;
    QElapsedTimer timer;
    timer.start();
    Publisher publisher(nullptr, infos);
    QObject::connect(&publisher, &Publisher::transfertFinished,
                     [&](const QString &, bool success) { measure.sent += success ? 1 : 0; });
    std::atomic<bool> done{false};
    if (publisher.doTraitment_1()) {
        std::unique_ptr<QThread> worker(
            QThread::create([&publisher, &done] { done = publisher.doTraitment_2(); }));
        worker->start();
        while (!worker->wait(5))
            QCoreApplication::processEvents();
    }
    const qint64 end = timer.nsecsElapsed();
    QCoreApplication::processEvents();
    measure.status = publisher.status();
    measure.seconds = end / 1e9;
    if (!done && measure.status != Publisher::StatusAlreadyPublished)
        print(QStringLiteral("publication failed: %1").arg(publisher.lastError()));
    return measure;
}

int countStores(const QString &log)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return int(QString::fromUtf8(file.readAll())
                   .count(QRegularExpression(QStringLiteral("^STOR "),
                                             QRegularExpression::MultilineOption)));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        print(QStringLiteral("usage: bench_publish <ftpd.py>"));
        return 2;
    }
    const QString script = QFileInfo(app.arguments().at(1)).absoluteFilePath();
    registerClassesAndServices();

    QTemporaryDir dir;
    const QString site = dir.filePath(QStringLiteral("site/"));
    const QString ftpRoot = dir.filePath(QStringLiteral("ftp"));
    const QString log = dir.filePath(QStringLiteral("ftpd.log"));
    // The ready-made web files are read relative to the working folder, as the program does.
    QDir::setCurrent(dir.path());
    if (!writeResources(dir.filePath(ProjectFileResources::folder())) || !writeSite(site)
        || !QDir().mkpath(ftpRoot + QStringLiteral("/www"))) {
        print(QStringLiteral("cannot write the site"));
        return 1;
    }

    QProcess server;
    // The server's log of every command would fill a pipe nobody reads and stop it.
    server.setStandardErrorFile(QProcess::nullDevice());
    server.start(QStringLiteral("/usr/bin/python3"),
                 {script, QStringLiteral("--root"), ftpRoot, QStringLiteral("--user"),
                  QStringLiteral("u"), QStringLiteral("--password"), QStringLiteral("p"),
                  QStringLiteral("--log"), log});
    QString output;
    QRegularExpressionMatch port;
    while (!port.hasMatch() && server.waitForReadyRead(10000)) {
        output += QString::fromUtf8(server.readAll());
        port = QRegularExpression(QStringLiteral("port (\\d+)")).match(output);
    }
    if (!port.hasMatch()) {
        print(QStringLiteral("the FTP server did not start: %1").arg(output));
        return 1;
    }

    WebProject project;
    WebProject::setCurrentProject(&project);
    if (!project.open(site)) {
        print(QStringLiteral("cannot open the site: %1").arg(project.lastError()));
        return 1;
    }
    project.staticFiles()->reload();
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    FtpSettings &ftp = settings.ftpSettings();
    ftp.host = QStringLiteral("127.0.0.1");
    ftp.port = port.captured(1).toInt();
    ftp.login = QStringLiteral("u");
    ftp.password.setValue(QStringLiteral("p"));
    ftp.path = QStringLiteral("/www/");
    PublisherInformations infos;
    infos.project = &project;
    infos.workPath = project.projectContext().distantPath();
    infos.webSpace.buildFromConnexionSettings(settings);

    const Measure first = publish(&infos);
    const Measure second = publish(&infos);

    const QString lftp
        = QStringLiteral("set ftp:ssl-allow no; open -u u,p ftp://127.0.0.1:%1; mirror -R "
                         "--only-newer '%2' /lftp")
              .arg(port.captured(1), infos.workPath);
    Measure mirrors[2];
    for (Measure &mirror : mirrors) {
        const int before = countStores(log);
        QElapsedTimer timer;
        timer.start();
        mirror.status = QProcess::execute(QStringLiteral("lftp"), {QStringLiteral("-c"), lftp});
        mirror.seconds = timer.nsecsElapsed() / 1e9;
        mirror.sent = countStores(log) - before;
    }
    server.kill();
    server.waitForFinished();
    WebProject::setCurrentProject(nullptr);
    if (first.status != Publisher::StatusPublished
        || second.status != Publisher::StatusAlreadyPublished || mirrors[0].status != 0
        || mirrors[1].status != 0) {
        print(QStringLiteral("a run failed: statuses %1 %2, lftp %3 %4")
                  .arg(first.status)
                  .arg(second.status)
                  .arg(mirrors[0].status)
                  .arg(mirrors[1].status));
        return 1;
    }

    const auto row = [](const QString &name, const Measure &measure) {
        print(QStringLiteral("%1 %2 files sent %3 s")
                  .arg(name, -24)
                  .arg(measure.sent, 5)
                  .arg(measure.seconds, 8, 'f', 3));
    };
    print(
        QStringLiteral("%1 files in %2 folders of the work tree")
            .arg(QDir(infos.workPath).entryList(QDir::Files).size() + folderCount * filesPerFolder)
            .arg(folderCount));
    row(QStringLiteral("publish, first"), first);
    row(QStringLiteral("publish, no change"), second);
    row(QStringLiteral("lftp mirror, first"), mirrors[0]);
    row(QStringLiteral("lftp mirror, no change"), mirrors[1]);
    // Both sides are timed whole: our publication from its start (generation, comparison and
    // transfer) against lftp's process from its start.
    const int sentStatus = second.sent == 0 ? 0 : 1;
    if (sentStatus)
        print(QStringLiteral("the unchanged publication sent %1 files (goal: 0)").arg(second.sent));
    return goalStatus("no-change publication / lftp no-change mirror",
                      second.seconds / qMax(1e-9, mirrors[1].seconds), 1.0)
           | sentStatus;
}
