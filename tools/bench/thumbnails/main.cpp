// Thumbnails of a folder of large photographs through the thumbnail list, with fast scaled JPEG
// decoding on, then off, in the same run. Prints both times and their ratio, the longest gap of
// a 10 ms timer of the GUI thread and the growth of the resident memory; exits with 1 when the
// ratio is below 4, a gap reaches 100 ms or the growth reaches 150 MB.
// Usage: bench_thumbnails <folder of JPEG files>

#include "core/util/AsyncImageLoader.h"
#include "resources/PreviewImagesWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

struct Pass
{
    qint64 milliseconds = 0;
    int thumbnails = 0;
    qint64 longestGap = 0;
};

// A list that stops decoding for this long has stopped for good.
constexpr int stalledMs = 60000;

// Loads every entry once; the watch timer keeps its own account meanwhile. The list decodes what
// is in view and a view above and below it: each time a batch ends, it is scrolled a view
// further, as by someone looking through the folder, until every thumbnail is decoded or its
// end is reached.
Pass loadAll(PreviewImagesWidget &widget, const QVector<PreviewImageEntry> &entries, bool fast,
             qint64 &longestGap)
{
    Pass pass;
    longestGap = 0;
    widget.setFastJpeg(fast);
    widget.resetDisplayedSource();
    widget.verticalScrollBar()->setValue(0);
    QEventLoop loop;
    QTimer stalled;
    stalled.setSingleShot(true);
    stalled.setInterval(stalledMs);
    QObject::connect(&stalled, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto counted = QObject::connect(widget.loader(), &AsyncImageLoader::loaded, [&] {
        ++pass.thumbnails;
        stalled.start();
    });
    const auto ended
        = QObject::connect(widget.loader(), &AsyncImageLoader::loadingFinished, &loop, [&] {
              QScrollBar *bar = widget.verticalScrollBar();
              if (pass.thumbnails >= entries.size() || bar->value() >= bar->maximum())
                  loop.quit();
              else
                  bar->setValue(bar->value() + bar->pageStep());
          });
    QElapsedTimer timer;
    timer.start();
    widget.setEntries(entries, &widget);
    stalled.start();
    loop.exec();
    pass.milliseconds = timer.elapsed();
    pass.longestGap = longestGap;
    QObject::disconnect(counted);
    QObject::disconnect(ended);
    return pass;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_thumbnails <folder of JPEG files>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QVector<PreviewImageEntry> entries;
    const QStringList names = folder.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    for (const QString &name : names)
        entries.append({name, name, folder.filePath(name)});
    if (entries.isEmpty()) {
        std::fprintf(stderr, "no JPEG file in %s\n", argv[1]);
        return 2;
    }

    PreviewImagesWidget widget;
    widget.resize(800, 600);
    widget.show();

    const qint64 startMemory = residentBytes();
    qint64 peakMemory = startMemory;
    qint64 longestGap = 0;
    QElapsedTimer sinceTick;
    sinceTick.start();
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, sinceTick.restart());
        peakMemory = std::max(peakMemory, residentBytes());
    });
    watch.start();

    const Pass fast = loadAll(widget, entries, true, longestGap);
    const Pass slow = loadAll(widget, entries, false, longestGap);
    longestGap = std::max(fast.longestGap, slow.longestGap);
    watch.stop();

    const double ratio = fast.milliseconds > 0 ? double(slow.milliseconds) / fast.milliseconds
                                               : double(slow.milliseconds);
    const double growth = double(peakMemory - startMemory) / (1024 * 1024);
    std::printf("images: %lld\n", static_cast<long long>(entries.size()));
    std::printf("fast decoding: %lld ms (%d thumbnails, longest timer gap %lld ms)\n",
                static_cast<long long>(fast.milliseconds), fast.thumbnails,
                static_cast<long long>(fast.longestGap));
    std::printf("full decoding: %lld ms (%d thumbnails, longest timer gap %lld ms)\n",
                static_cast<long long>(slow.milliseconds), slow.thumbnails,
                static_cast<long long>(slow.longestGap));
    std::printf("speed-up: %.2f\n", ratio);
    std::printf("longest GUI timer gap: %lld ms\n", static_cast<long long>(longestGap));
    std::printf("resident memory growth: %.1f MB\n", growth);
    const bool complete = fast.thumbnails == entries.size() && slow.thumbnails == entries.size();
    return complete && ratio >= 4 && longestGap < 100 && growth < 150 ? 0 : 1;
}
