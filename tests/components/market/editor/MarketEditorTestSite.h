#pragma once

#include "../../../generation/GenerationTestSite.h"

#include <QString>

#include <memory>

class WysiwygTolvexView;

// The generation fixture site (languages fr and en) as the current project, with the shop's
// stock and print-form files registered and the sample pictures of the catalogue found where the
// program finds them, under a working folder of the test's own.
class MarketEditorTestSite : public GenerationTestSite
{
public:
    MarketEditorTestSite();
    ~MarketEditorTestSite();

    // The files of the site's image library.
    QStringList imageFiles() const;
    // The texts of the published pages that show a catalogue, as the last pass wrote them.
    QStringList publishedCataloguePages() const;
    // A view editing the page "0.wpml", made multilingual, in language (kept alive by the
    // caller), with its inspector shown; null when the site has no such page.
    std::unique_ptr<WysiwygTolvexView> openPageView(QString *language);

    WebPageData *page = nullptr;

    TestSiteFile *stockFile = nullptr;
    TestSiteFile *printForm = nullptr;

private:
    QString m_previousFolder;
};

void registerMarketEditorTestClasses();
