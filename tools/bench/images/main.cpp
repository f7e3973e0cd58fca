// The image phase of a generation measured against the shell doing the same work in the same
// run: 200 JPEG photos of 2400 x 1600, the first half published as they are (byte copies), the
// second half at 800 pixels wide. The baseline copies the first half with cp and resizes the
// second with ImageMagick's convert -resize 800x, both under xargs -P <cores>. Prints both times
// and their ratio (goal: at most 2); the exit status is 1 when the goal is missed or a run fails.

#include "../common/Goal.h"
#include "generation/ProjectGeneration.h"
#include "generation/PublisherInformations.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "project/ImagePublishOptions.h"
#include "project/WebProject.h"
#include "registration/ClassRegistration.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtConcurrentMap>

#include <cstdio>

namespace {

// Both sides split the photos at photoCount / 2: p0 to p99 are copied and p100 to p199 resized.
// Changing the split on one side only would make the ratio compare different work.
constexpr int photoCount = 200;
const QSize photoSize(2400, 1600);

// A photo-like picture: smooth colour fields with grain, so that it compresses as photos do.
bool writePhoto(const QString &path, int seed)
{
    // The generator is local and seeded from the photo's index, so photos can be written in
    // parallel and each run produces the same pictures.
    QRandomGenerator random(quint32(seed) + 1);
    QImage image(photoSize, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, photoSize.width(), photoSize.height());
    gradient.setColorAt(0, QColor::fromHsv(random.bounded(360), 120, 220));
    gradient.setColorAt(1, QColor::fromHsv(random.bounded(360), 200, 90));
    painter.fillRect(image.rect(), gradient);
    for (int i = 0; i < 40; ++i) {
        painter.setBrush(QColor::fromHsv(random.bounded(360), 150, 60 + random.bounded(180)));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(
            QPoint(random.bounded(photoSize.width()), random.bounded(photoSize.height())),
            40 + random.bounded(400), 40 + random.bounded(300));
    }
    // The painter has to be finished with the image before its pixels are changed directly through
    // scanLine.
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // bounded(24) yields 0 to 23, so the grain runs from -12 to 11. One value is added to
            // all three channels, which varies brightness more than colour; qBound holds results
            // such as 250 + 11 at 255.
            const int grain = int(random.bounded(24)) - 12;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + grain, 255), qBound(0, qGreen(p) + grain, 255),
                           qBound(0, qBlue(p) + grain, 255));
        }
    }
    return image.save(path, "JPEG", 85);
}

// Starting the generation and handing over the photos happen before the clock starts; only
// buildImages is timed. Returns milliseconds, or -1 unless all photos were built with no failed
// file.
double imagePhase(WebProject &project, const QString &work)
{
    WebSiteSynchronizationStatus state;
    PublisherInformations publication;
    publication.project = &project;
    publication.workPath = work;
    ProjectGeneration pass(nullptr, &publication, &state);
    pass.startGeneration();
    for (int i = 0; i < photoCount; ++i) {
        ImageResourceReference image(QStringLiteral("p%1.jpg").arg(i));
        image.setSyncModification(QStringLiteral("1"));
        image.setSyncPublication(QStringLiteral("images/p%1.jpg").arg(i));
        ImageTransformation transformation;
        transformation.setKeepRatio(true);
        // The first half asks for the photo's own size, so nothing has to be scaled. With the
        // ratio kept, a 2400 x 1600 photo in an 800 x 800 box comes to 800 x 533, the width the
        // baseline's convert is given.
        transformation.setSize(i < photoCount / 2 ? QSize(2400, 1600) : QSize(800, 800));
        image.setTransformation(transformation);
        pass.publishImage(nullptr, &image, ImagePublishOptions());
    }
    QElapsedTimer timer;
    timer.start();
    const int built = pass.buildImages();
    const double ms = timer.nsecsElapsed() / 1e6;
    if (built != photoCount || !pass.failedFiles().isEmpty()) {
        std::fprintf(stderr, "the pass built %d images, %d failed\n", built,
                     int(pass.failedFiles().size()));
        return -1;
    }
    return ms;
}

// Returns the time of the whole script in milliseconds, the start of the shell included, or -1
// when it fails.
double shellBaseline(const QString &images, const QString &out)
{
    QDir().mkpath(out);
    const int cores = QThread::idealThreadCount();
    QString copies;
    QString resizes;
    for (int i = 0; i < photoCount; ++i)
        (i < photoCount / 2 ? copies : resizes) += QStringLiteral("p%1.jpg\n").arg(i);
    // The first arg call fills %1 to %3 together, the next puts the core count in both places of
    // %4, and the last fills %5. Line breaks in the name lists become a literal \n, which printf
    // turns back into one name per line for xargs. The && makes the resizes wait until the copies
    // have succeeded.
    const QString script
        = QStringLiteral("cd '%1' && printf '%2' | xargs -P %4 -I{} cp {} '%3/{}' && "
                         "printf '%5' | xargs -P %4 -I{} convert {} -resize 800x '%3/{}'")
              .arg(images, copies.replace('\n', QStringLiteral("\\n")), out)
              .arg(cores)
              .arg(resizes.replace('\n', QStringLiteral("\\n")));
    QElapsedTimer timer;
    timer.start();
    QProcess shell;
    // xargs already runs one convert per core: each keeps to one thread.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MAGICK_THREAD_LIMIT"), QStringLiteral("1"));
    shell.setProcessEnvironment(environment);
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    // Without -1 the wait would give up after QProcess's default of 30 seconds.
    shell.waitForFinished(-1);
    const double ms = timer.nsecsElapsed() / 1e6;
    // xargs exits with a non-zero status when one of its commands fails, and the && chain passes
    // that on as the script's exit code, so a single bad copy or resize voids the baseline.
    if (shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0) {
        std::fprintf(stderr, "baseline failed: %s\n", shell.readAllStandardError().constData());
        return -1;
    }
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    registerClassesAndServices();
    QTemporaryDir dir;
    const QString site = dir.path() + QStringLiteral("/site/");
    const QString images = site + QStringLiteral("resources/images/");
    // QImage::save doesn't create folders, so this one has to exist before the photos are written.
    QDir().mkpath(images);
    std::printf("writing %d photos of %dx%d...\n", photoCount, photoSize.width(),
                photoSize.height());
    QList<int> seeds;
    for (int i = 0; i < photoCount; ++i)
        seeds.append(i);
    // Returns only when every photo has been handled, so no writing overlaps the measurements
    // below. The index gives both file name and seed.
    QtConcurrent::blockingMap(
        seeds, [&](int i) { writePhoto(images + QStringLiteral("p%1.jpg").arg(i), i); });

    WebProject project;
    if (!project.open(site, true)) {
        std::fprintf(stderr, "cannot open the site\n");
        return 1;
    }
    // The two runs follow one another, as each may use all cores, and they write to separate
    // folders.
    const double baseline = shellBaseline(images, dir.path() + QStringLiteral("/shell"));
    const double pass = imagePhase(project, site + QStringLiteral("$distant/"));
    // Both functions report failure as -1. The baseline is also the divisor below, so zero is
    // refused as well.
    if (pass < 0 || baseline <= 0) {
        std::fprintf(stderr, "a run failed\n");
        return 1;
    }
    std::printf("cores: %d\nimage phase: %.0f ms\ncp + convert under xargs: %.0f ms\n",
                QThread::idealThreadCount(), pass, baseline);
    // For example, 3000 ms against a baseline of 2000 ms is a ratio of 1.5, within the goal of
    // 2.0.
    return goalStatus("image phase / cp + convert", pass / baseline, 2.0);
}
