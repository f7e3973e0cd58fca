// Imports picture files one by one into a fresh images folder on the calling thread, with the
// maximum import size given, and prints the median time per file and the growth of the peak
// resident memory.
// Usage: bench_image_import <maximum size, -1 for the original size> <picture files...>

#include "components/image/AsyncImageInsertion.h"
#include "project/ApplicationSettings.h"

#include "../common/ProcessMemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_image_import <maximum> <picture files...>\n");
        return 2;
    }
    ApplicationSettings::instance()->imageSettings()->setMaxImportedImageSize(
        QByteArray(argv[1]).toInt());
    QTemporaryDir images;
    const qint64 startMemory = statusKilobytes("VmRSS");
    std::vector<qint64> times;
    AsyncImageInsertion importer(nullptr, QVector<InfoInsertion>(), nullptr);
    for (int i = 2; i < argc; ++i) {
        InfoInsertion info;
        info.source = QString::fromLocal8Bit(argv[i]);
        info.imagesFolder = images.path() + QLatin1Char('/');
        QElapsedTimer timer;
        timer.start();
        importer.importImage(info);
        times.push_back(timer.elapsed());
        if (!info.isImported()) {
            std::fprintf(stderr, "not imported: %s\n", argv[i]);
            return 1;
        }
    }
    std::sort(times.begin(), times.end());
    const qint64 median = times.at(times.size() / 2);
    const double growth = double(statusKilobytes("VmHWM") - startMemory) / 1024;
    std::printf("%lld %.1f\n", static_cast<long long>(median), growth);
    return 0;
}
