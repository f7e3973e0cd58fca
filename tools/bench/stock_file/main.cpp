// The cost of the published stock file against a plain pass over the same site: a site of 300
// pages, 100 of which hold a catalogue of 40 articles with combination stock, is written into a
// temporary folder and opened; once every page is loaded, the stock file is built and a pass that
// collects every internal page link runs, each 31 times (the pass takes under a millisecond, and
// over five runs its median moved from 0.8 to 2 ms). Prints the median times and their ratio
// (goal: at most 3); the exit status is 1 when the goal is missed.

#include "components/market/TlvxDataMarketPlace.h"
#include "components/market/TlvxLanguageDataMarketPlace.h"
#include "core/util/HeapPolicy.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/ResourceReferenceOperation.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "registration/ClassRegistration.h"
#include "shop/market/MarketStockSynchronizedContainer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int pageCount = 300;
constexpr int catalogueCount = 100;
constexpr int articleCount = 40;
constexpr int runs = 31;
constexpr double goal = 3.0;

void print(const QString &line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

bool savePage(WebProject *project, int index)
{
    WebPageData page(project, QStringLiteral("p%1.wpml").arg(index));
    if (index < catalogueCount) {
        auto *market = new TlvxDataMarketPlace;
        market->setOwnerPage(&page);
        market->geometry().setPos(QPoint(20, 20));
        for (int i = 0; i < articleCount; ++i) {
            MarketItem item;
            item.managed_stock = true;
            item.nb_option_0_vals = 3;
            item.nb_option_1_vals = 2;
            item.info_quantity = QStringLiteral("0/0/-1=%1|1/1/-1=-2|2/0/-1=7").arg(i);
            item.link_more_info.setType(HyperLink::InternalPageLink);
            item.link_more_info.setUrl(QStringLiteral("p%1.wpml").arg((index + i) % pageCount));
            market->marketItems().items.items.append(item);
            MarketItemLanguageData texts;
            texts.title = QStringLiteral("Article %1 \"%2\"").arg(index).arg(i);
            market->languageData(QString())->items.items.append(texts);
        }
        page.components().append(market);
    }
    return page.save();
}

qint64 median(const std::function<void()> &work)
{
    QList<qint64> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.append(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    return times.at(runs / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    HeapPolicy::keepFreedMemory();
    QCoreApplication app(argc, argv);
    registerClassesAndServices();

    QTemporaryDir dir;
    const QString site = dir.path() + QStringLiteral("/site/");
    QDir().mkpath(site);
    {
        WebProject project;
        WebProject::setCurrentProject(&project);
        if (!project.open(site, true)) {
            print(QStringLiteral("cannot create the site: %1").arg(project.lastError()));
            return 1;
        }
        bool saved = true;
        for (int i = 0; saved && i < pageCount; ++i)
            saved = savePage(&project, i);
        project.projectContext().setHomePage(QStringLiteral("p0.wpml"));
        if (!saved || !project.save()) {
            print(QStringLiteral("cannot write the site"));
            return 1;
        }
        project.close(WebProject::CloseWithoutSaving);
        WebProject::setCurrentProject(nullptr);
    }

    WebProject project;
    WebProject::setCurrentProject(&project);
    if (!project.open(site)) {
        print(QStringLiteral("cannot open the site: %1").arg(project.lastError()));
        return 1;
    }
    const auto linkPass = [&project] {
        ResourceReferenceOperation op;
        op.initRetrieveAllInternalPages();
        project.applyResourceOperation(&op);
    };
    // Every page loaded before anything is measured.
    linkPass();

    GlobalHTMLGenerationContext context(&project, nullptr);
    MarketStockSynchronizedContainer container;
    const QString file = dir.path() + QStringLiteral("/vq_global_market_stock.js");
    bool built = true;
    const qint64 build = median([&] { built = container.buildFile(&context, file) && built; });
    const qint64 pass = median(linkPass);
    WebProject::setCurrentProject(nullptr);
    if (!built || pass <= 0) {
        print(QStringLiteral("the stock file could not be built"));
        return 1;
    }
    const double ratio = double(build) / double(pass);
    print(QStringLiteral("%1 pages, %2 catalogues of %3 articles, stock file of %4 bytes")
              .arg(pageCount)
              .arg(catalogueCount)
              .arg(articleCount)
              .arg(QFileInfo(file).size()));
    print(QStringLiteral("stock file: %1 ms").arg(build / 1e6, 0, 'f', 2));
    print(QStringLiteral("internal page link pass: %1 ms").arg(pass / 1e6, 0, 'f', 2));
    print(QStringLiteral("stock file/link pass ratio: %1 (goal: at most %2)")
              .arg(ratio, 0, 'f', 2)
              .arg(goal));
    return ratio <= goal ? 0 : 1;
}
