#pragma once

#include <QString>

#include <functional>

class PrestaShopSynchronizer;
class WebProject;

// The shop connection of a site lies in the shop area, above the site model: the shop area
// fills these hooks once at start-up. Without them a project has no synchroniser.
struct PrestaShopHooks
{
    // Makes the project's synchroniser, a Qt child of the project.
    std::function<PrestaShopSynchronizer *(WebProject *project)> create;
    // A site was opened: the synchroniser takes the shop's base URL and reads its disk cache.
    std::function<void(PrestaShopSynchronizer *synchronizer, const QString &baseUrl)> opened;
    // The site is closing and still counts as open: the synchroniser writes its disk cache.
    std::function<void(PrestaShopSynchronizer *synchronizer)> closing;

    // What a generated page declares of the shop: the file name of the page that hosts the
    // shop, and the shop's base address.
    struct PageHead
    {
        QString shopPage;
        QString base;
    };
    // Asked on the generation thread for every page written; unset, pages declare no shop.
    std::function<PageHead(WebProject *project)> pageHead;

    static PrestaShopHooks &instance();
};
