#pragma once

class MarketItem;
class MarketItemLanguageData;
class QWidget;

// Registers every class and service the program makes from its name or reaches through a
// registry: the stored project and component classes, their editor modules and inspector
// sheets, the generated site-wide files, the resource trees, the choosers of the resource
// library and the dialogs the lower areas open. The program, the site generator, the
// benchmarks and the tests that generate all call it, so that each of them reads and writes a
// site with the same classes.
void registerClassesAndServices();

// Runs the stock editor that fits the article (per combination when it has stockable options)
// over parent and writes the result into the article; true when that changed its stock.
bool editArticleStock(QWidget *parent, MarketItem *item, const MarketItemLanguageData &texts);
