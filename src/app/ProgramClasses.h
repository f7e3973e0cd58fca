#pragma once

class MarketItem;
class MarketItemLanguageData;
class QWidget;

// Registers the classes the program makes from their names before its window opens: the stored
// project and component classes, their editor modules and inspector sheets, the generated
// site-wide files, the resource trees and the choosers of the resource library.
void registerProgramClasses();

// Runs the stock editor that fits the article (per combination when it has stockable options)
// over parent and writes the result into the article; true when that changed its stock.
bool editArticleStock(QWidget *parent, MarketItem *item, const MarketItemLanguageData &texts);
