// Shows one picture file in a 300 x 200 image component, reloading it several times, and prints
// the median time from a reload to the composed picture and the growth of the peak resident
// memory.
// Usage: bench_image_canvas <picture file> [reloads]

#include "components/image/ImageXmlClasses.h"
#include "components/image/TlvxDataImage.h"
#include "components/image/editor/TlvxModuleImage.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebProject.h"

#include "../common/ProcessMemory.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

// A throwaway site is laid out on disk, opened as a project and made the current one before the
// component gets its data, and the timed loop works on that set-up. The exit status is 2 without a
// picture argument and 1 when a step fails.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_image_canvas <picture file> [reloads]\n");
        return 2;
    }
    const int reloads = argc > 2 ? QByteArray(argv[2]).toInt() : 5;
    registerProjectXmlClasses();
    registerImageXmlClasses();

    QTemporaryDir site;
    const QString images = site.path() + QStringLiteral("/resources/images/");
    QFile projectFile(site.path() + QStringLiteral("/web_project.xml"));
    if (!QDir().mkpath(images) || !projectFile.open(QIODevice::WriteOnly)
        || projectFile.write("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_project/>\n") < 0)
        return 1;
    projectFile.close();
    // The bare file name serves twice: it names the copy under resources/images/ and is the key
    // handed to the component, so /tmp/a/b.jpg becomes b.jpg in both places.
    const QString key = QFileInfo(QString::fromLocal8Bit(argv[1])).fileName();
    if (!QFile::copy(QString::fromLocal8Bit(argv[1]), images + key))
        return 1;
    WebProject project;
    if (!project.open(site.path() + QLatin1Char('/'), true))
        return 1;
    WebProject::setCurrentProject(&project);

    auto *data = new TlvxDataImage;
    data->geometry().setSize(QSize(300, 200));
    data->rollOver().setImage(key);
    TlvxModuleImage module;
    module.setData(data);

    // Taken once the project is open and the component has its data, so that what they already
    // hold is subtracted from the final peak.
    const qint64 startMemory = statusKilobytes("VmRSS");
    std::vector<qint64> times;
    for (int i = 0; i < reloads; ++i) {
        QEventLoop loop;
        // Connected before the reload is asked for. The loop is the receiver, so its destruction
        // at the end of each turn drops the connection and they don't pile up on the module.
        QObject::connect(&module, &TlvxModuleImage::imageReloaded, &loop, &QEventLoop::quit);
        QElapsedTimer timer;
        timer.start();
        module.reloadImage();
        loop.exec();
        times.push_back(timer.elapsed());
    }
    if (module.displayImage().size() != QSize(300, 200)) {
        std::fprintf(stderr, "no picture shown\n");
        return 1;
    }
    std::sort(times.begin(), times.end());
    const double growth = double(statusKilobytes("VmHWM") - startMemory) / 1024;
    // With five reloads the index is 5 / 2 = 2, the third smallest time; an even count takes the
    // upper of the two middle ones.
    std::printf("%lld %.1f\n", static_cast<long long>(times.at(times.size() / 2)), growth);
    // The current project is a local of this function, so the pointer to it is cleared before it
    // goes out of scope.
    WebProject::setCurrentProject(nullptr);
    return 0;
}
