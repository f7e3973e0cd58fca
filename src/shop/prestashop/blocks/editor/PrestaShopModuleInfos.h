#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// How a shop block module describes itself to the module base, with its two load flags.
struct PrestaShopModuleInfos
{
    // 0 product list, 1 account, 2 cart, 3 currency; also the painter's picture kind.
    int kind = 0;
    QString title;
    QStringList inspectorNames;
    QSize defaultSize{100, 100};
    QSize minimumSize{0, 0};
    // A bound of -1 leaves that side unbounded.
    QSize maximumSize{16777215, 16777215};
    // The rendering of the block is complete.
    bool loaded = false;
    // jQuery was injected into the page of the current load.
    bool jQueryLoaded = false;
};
