#pragma once

#include "../../../generation/GenerationTestSite.h"

#include <QString>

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

    TestSiteFile *stockFile = nullptr;
    TestSiteFile *printForm = nullptr;

private:
    QString m_previousFolder;
};

void registerMarketEditorTestClasses();
