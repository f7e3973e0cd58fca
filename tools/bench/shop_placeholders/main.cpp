// The shop blocks of a local preview: 20 pages of six shop blocks in two languages (a product
// list, and an account, a cart and a currency block above it, an account and a cart below it) are
// built while the store counts as unreachable, so that every block is written as its picture, then,
// in the same run, while it answers, so that every block is a container. Each of five trials opens
// a new copy of the site, whose pictures are not drawn yet: its pass of pictures draws them.
// Prints the median times of both passes and the median of the trials' placeholders / containers.
//
//     bench_shop_placeholders <generation fixture site>

#include "../common/TimedGeneration.h"
#include "core/util/FileSystemUtil.h"
#include "core/util/HeapPolicy.h"
#include "project/MultilanguageSettings.h"
#include "project/MultilanguageSupport.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "registration/ClassRegistration.h"
#include "shop/prestashop/blocks/PrestaShopPainter.h"
#include "shop/prestashop/blocks/TlvxDataPrestaShop.h"
#include "shop/prestashop/blocks/TlvxDataPrestaShopAccount.h"
#include "shop/prestashop/blocks/TlvxDataPrestaShopCart.h"
#include "shop/prestashop/blocks/TlvxDataPrestaShopCurrency.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <vector>

namespace {

constexpr int pageCount = 20;
constexpr int trials = 5;

void print(const QString &line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

// The six blocks of every page, by painter kind, where they stand.
struct Block
{
    int kind;
    QRect geometry;
};
const Block pageBlocks[] = {
    {PrestaShopPainter::CartBlock, QRect(600, 10, 175, 30)},
    {PrestaShopPainter::AccountBlock, QRect(10, 10, 400, 17)},
    {PrestaShopPainter::CurrencyBlock, QRect(800, 10, 92, 16)},
    {PrestaShopPainter::ProductBlock, QRect(10, 60, 550, 330)},
    {PrestaShopPainter::CartBlock, QRect(600, 800, 175, 30)},
    {PrestaShopPainter::AccountBlock, QRect(10, 800, 400, 17)},
};

constexpr int blocksPerPass = pageCount * int(std::size(pageBlocks)) * 2;

TlvxDataGeneric *newBlock(const Block &block)
{
    TlvxDataGeneric *component = nullptr;
    switch (block.kind) {
    case PrestaShopPainter::CartBlock:
        component = new TlvxDataPrestaShopCart;
        break;
    case PrestaShopPainter::AccountBlock:
        component = new TlvxDataPrestaShopAccount;
        break;
    case PrestaShopPainter::CurrencyBlock:
        component = new TlvxDataPrestaShopCurrency;
        break;
    default: {
        auto *product = new TlvxDataPrestaShop;
        product->setProducts({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        component = product;
        break;
    }
    }
    component->geometry().setPos(block.geometry.topLeft());
    component->geometry().setSize(block.geometry.size());
    return component;
}

// Writes the pages; an error text when one could not be written.
QString writePages(WebProject *project)
{
    for (int i = 0; i < pageCount; ++i) {
        WebPageData page(project,
                         i == 0 ? QStringLiteral("0.wpml") : QStringLiteral("shop%1.wpml").arg(i));
        MultilanguageSupport languages;
        languages.setEnabled(true);
        page.setMultilanguageSupport(languages);
        for (const Block &block : pageBlocks)
            page.components() << newBlock(block);
        QString error;
        if (!page.save(&error))
            return error.isEmpty() ? QStringLiteral("a page file could not be written") : error;
    }
    return QString();
}

// One preview pass into a new work folder; the time in µs, or -1 when a file failed.
qint64 timedPreview(WebProject *project, const QString &work)
{
    QDir().mkpath(work);
    QElapsedTimer timer;
    timer.start();
    return timedGeneration(project, work, true) < 0 ? -1 : timer.nsecsElapsed() / 1000;
}

template<typename Value> Value median(QList<Value> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

int countIn(const QString &folder, const QString &text)
{
    int count = 0;
    for (const QString &name : QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files)) {
        QFile file(folder + name);
        if (file.open(QIODevice::ReadOnly))
            count += QString::fromUtf8(file.readAll()).count(text);
    }
    return count;
}

// Copies the fixture site to the folder, opens it in two languages with a shop installed and
// writes the pages; an error text when that failed.
QString openedSite(const QString &fixture, WebProject *project, const QString &folder)
{
    if (!FileSystemUtil::copyFolder(fixture, folder))
        return QStringLiteral("cannot copy the site");
    if (!project->open(folder))
        return QStringLiteral("cannot open the site: %1").arg(project->lastError());
    project->multilanguageSettings().setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
    // Without a shop installed, a page leaves its shop blocks out altogether.
    project->setPrestaShopCurrentInstall(QStringLiteral("shop"));
    const QString error = writePages(project);
    return error.isEmpty() ? QString() : QStringLiteral("cannot write the pages: %1").arg(error);
}

} // namespace

int main(int argc, char *argv[])
{
    // As the program does at start-up.
    HeapPolicy::keepFreedMemory();
    QApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        print(QStringLiteral("usage: bench_shop_placeholders <generation fixture site>"));
        return 3;
    }
    registerClassesAndServices();

    QTemporaryDir dir;
    std::vector<std::unique_ptr<WebProject>> projects;
    QList<qint64> placeholderTimes;
    QList<qint64> containerTimes;
    QList<double> ratios;
    for (int trial = 0; trial < trials; ++trial) {
        const QString folder = dir.path() + QStringLiteral("/%1/").arg(trial);
        projects.push_back(std::make_unique<WebProject>());
        WebProject *project = projects.back().get();
        WebProject::setCurrentProject(project);
        const QString error
            = openedSite(app.arguments().at(1), project, folder + QStringLiteral("site/"));
        if (!error.isEmpty()) {
            print(error);
            return 1;
        }
        // Before a preview, the running editor has shown a page of these blocks: while the store
        // is unreachable it draws each block's picture itself, on the GUI thread.
        for (const Block &block : pageBlocks)
            PrestaShopPainter::renderImage(QRect(QPoint(0, 0), block.geometry.size()), block.kind,
                                           project);
        // A first pass, not counted, loads what every pass needs once (the site's files).
        PrestaShopPainter::setShopReachable(true);
        const qint64 warmUp = timedPreview(project, folder + QStringLiteral("$preview-warm-up/"));
        PrestaShopPainter::setShopReachable(false);
        const qint64 pictures
            = timedPreview(project, folder + QStringLiteral("$preview-pictures/"));
        PrestaShopPainter::setShopReachable(true);
        const qint64 containers
            = timedPreview(project, folder + QStringLiteral("$preview-containers/"));
        const int placeholders = countIn(folder + QStringLiteral("$preview-pictures/"),
                                         QStringLiteral("id=\"vq-presta-err-"));
        const int live = countIn(folder + QStringLiteral("$preview-containers/"),
                                 QStringLiteral(".data(\"vqurl\""));
        if (warmUp < 0 || pictures < 0 || containers < 0 || placeholders != blocksPerPass
            || live != blocksPerPass) {
            print(QStringLiteral("generation failed (%1 placeholders, %2 containers of %3 blocks)")
                      .arg(placeholders)
                      .arg(live)
                      .arg(blocksPerPass));
            return 1;
        }
        print(QStringLiteral("trial %1: placeholders %2 ms, containers %3 ms")
                  .arg(trial + 1)
                  .arg(double(pictures) / 1000.0, 0, 'f', 2)
                  .arg(double(containers) / 1000.0, 0, 'f', 2));
        placeholderTimes.append(pictures);
        containerTimes.append(containers);
        ratios.append(double(pictures) / double(qMax<qint64>(containers, 1)));
    }
    print(QStringLiteral("blocks per pass: %1").arg(blocksPerPass));
    print(QStringLiteral("medians: placeholders %1 ms, containers %2 ms")
              .arg(double(median(placeholderTimes)) / 1000.0, 0, 'f', 2)
              .arg(double(median(containerTimes)) / 1000.0, 0, 'f', 2));
    // Trials alternate the two passes and the middle trial's ratio counts, so that a busy moment
    // of the machine weighs on neither pass alone.
    print(QStringLiteral("placeholders / containers: %1").arg(median(ratios), 0, 'f', 3));
    return 0;
}
