// The shop blocks of a local preview: 20 pages of six shop blocks in two languages (a product
// list, and an account, a cart and a currency block above it, an account and a cart below it) are
// built while the store counts as unreachable, so that every block is written as its picture, then,
// in the same run, while it answers, so that every block is a container. Prints both passes' times
// in the first of five alternating rounds and their medians, and the first round's
// placeholders / containers.
//
//     bench_shop_placeholders <generation fixture site>

#include "../common/TimedGeneration.h"
#include "core/util/FileSystemUtil.h"
#include "core/util/HeapPolicy.h"
#include "generation/sitefiles/SiteFilesRegistration.h"
#include "project/MultilanguageSettings.h"
#include "project/MultilanguageSupport.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "shop/prestashop/PrestaShopRegistration.h"
#include "shop/prestashop/blocks/PrestaShopPainter.h"
#include "shop/prestashop/blocks/TlvxDataPrestaShop.h"
#include "shop/prestashop/blocks/TlvxDataPrestaShopAccount.h"
#include "shop/prestashop/blocks/TlvxDataPrestaShopCart.h"
#include "shop/prestashop/blocks/TlvxDataPrestaShopCurrency.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int pageCount = 20;
constexpr int rounds = 5;

void print(const QString &line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

TlvxDataGeneric *placed(TlvxDataGeneric *block, int x, int y, int width, int height)
{
    block->geometry().setPos(QPoint(x, y));
    block->geometry().setSize(QSize(width, height));
    return block;
}

TlvxDataPrestaShop *productList(int x, int y)
{
    auto *product = new TlvxDataPrestaShop;
    product->setProducts({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    placed(product, x, y, 550, 330);
    return product;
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
        page.components() << placed(new TlvxDataPrestaShopCart, 600, 10, 175, 30)
                          << placed(new TlvxDataPrestaShopAccount, 10, 10, 400, 17)
                          << placed(new TlvxDataPrestaShopCurrency, 800, 10, 92, 16)
                          << productList(10, 60)
                          << placed(new TlvxDataPrestaShopCart, 600, 800, 175, 30)
                          << placed(new TlvxDataPrestaShopAccount, 10, 800, 400, 17);
        QString error;
        if (!page.save(&error))
            return error.isEmpty() ? QStringLiteral("a page file could not be written") : error;
    }
    return QString();
}

// One preview pass into a new work folder; the time in ms, or -1 when a file failed.
qint64 timedPreview(WebProject *project, const QString &work)
{
    QDir().mkpath(work);
    return timedGeneration(project, work, true);
}

// The middle time, or -1 when a pass failed.
qint64 median(QList<qint64> times)
{
    std::sort(times.begin(), times.end());
    return times.first() < 0 ? -1 : times.at(times.size() / 2);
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
    registerProjectXmlClasses();
    registerGenerationSiteFiles();
    registerPrestaShopHooks();

    QTemporaryDir dir;
    const QString site = dir.path() + QStringLiteral("/site/");
    if (!FileSystemUtil::copyFolder(app.arguments().at(1), site)) {
        print(QStringLiteral("cannot copy the site"));
        return 1;
    }
    WebProject project;
    WebProject::setCurrentProject(&project);
    if (!project.open(site)) {
        print(QStringLiteral("cannot open the site: %1").arg(project.lastError()));
        return 1;
    }
    project.multilanguageSettings().setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
    const QString error = writePages(&project);
    if (!error.isEmpty()) {
        print(QStringLiteral("cannot write the pages: %1").arg(error));
        return 1;
    }

    const QString pictures = dir.path() + QStringLiteral("/$preview-pictures-");
    const QString containers = dir.path() + QStringLiteral("/$preview-containers-");
    // A first pass, not counted, loads what every pass needs once (the site's files), and a
    // picture drawn aside loads the fonts and image readers, as the running editor has them.
    PrestaShopPainter::renderImage(QRect(0, 0, 550, 330), PrestaShopPainter::ProductBlock,
                                   &project);
    PrestaShopPainter::setShopReachable(true);
    if (timedPreview(&project, dir.path() + QStringLiteral("/$preview-warm-up/")) < 0) {
        print(QStringLiteral("generation failed"));
        return 1;
    }
    // Rounds alternate the two passes, each into a new folder, and the medians are compared, so
    // that a busy moment of the machine weighs on neither pass alone.
    QList<qint64> placeholderTimes;
    QList<qint64> containerTimes;
    for (int round = 0; round < rounds; ++round) {
        const QString suffix = QString::number(round) + QLatin1Char('/');
        PrestaShopPainter::setShopReachable(false);
        placeholderTimes.append(timedPreview(&project, pictures + suffix));
        PrestaShopPainter::setShopReachable(true);
        containerTimes.append(timedPreview(&project, containers + suffix));
    }
    const qint64 placeholderTime = median(placeholderTimes);
    const qint64 containerTime = median(containerTimes);
    const int blocks = pageCount * 6 * 2;
    const int placeholders
        = countIn(pictures + QStringLiteral("0/"), QStringLiteral("id=\"vq-presta-err-"));
    const int live = countIn(containers + QStringLiteral("0/"), QStringLiteral(".data(\"vqurl\""));
    if (placeholderTime < 0 || containerTime < 0 || placeholders != blocks || live != blocks) {
        print(QStringLiteral("generation failed (%1 placeholders, %2 containers of %3 blocks)")
                  .arg(placeholders)
                  .arg(live)
                  .arg(blocks));
        return 1;
    }
    print(QStringLiteral("blocks per pass: %1").arg(blocks));
    // The pictures are drawn once a process: the first round pays for them, as the first preview
    // of a session does; the later rounds reuse them. The goal holds for the first round.
    const double first
        = double(placeholderTimes.first()) / double(qMax<qint64>(containerTimes.first(), 1));
    const double later = double(placeholderTime) / double(qMax<qint64>(containerTime, 1));
    print(QStringLiteral("first round: placeholders %1 ms, containers %2 ms")
              .arg(placeholderTimes.first())
              .arg(containerTimes.first()));
    print(QStringLiteral("medians: placeholders %1 ms, containers %2 ms, ratio %3")
              .arg(placeholderTime)
              .arg(containerTime)
              .arg(later, 0, 'f', 3));
    print(QStringLiteral("placeholders / containers: %1").arg(first, 0, 'f', 3));
    return 0;
}
