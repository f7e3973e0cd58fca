#pragma once

class MarketItem;
class MarketItemLanguageData;
class QWidget;

// Registers every class and service that reading, generating and writing a site reach by name
// or through a registry: the stored project and component classes, the generated site-wide
// files, the web font catalogue and the shop's synchronisation; seeds the process-wide generator
// from the clock (the cache-busting numbers of the pages). The site generator and the
// whole-generation benchmark call only this, so that, linked with --gc-sections, they carry none
// of the window's code nor the libraries (web views, QML, help) only that code loads.
void registerSiteClassesAndServices();

// Registers every class and service the program makes from its name or reaches through a
// registry: those of registerSiteClassesAndServices() and, for the window, the editor modules
// and inspector sheets of the components, the resource trees, the choosers of the resource
// library and the dialogs the lower areas open. The program, the other benchmarks and the tests
// call it, so that each of them reads and writes a site with the same classes as the site
// generator.
void registerClassesAndServices();

// Runs the stock editor that fits the article (per combination when it has stockable options)
// over parent and writes the result into the article; true when that changed its stock.
bool editArticleStock(QWidget *parent, MarketItem *item, const MarketItemLanguageData &texts);
