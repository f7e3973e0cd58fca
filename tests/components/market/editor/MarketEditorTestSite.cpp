/*
 * Prepares a site folder for tests of the market editor and makes it the working folder of the
 * process for as long as the object lives. The other methods let a test look at the image files,
 * read the published catalogue pages and open the site's page in an editor view.
 */
#include "MarketEditorTestSite.h"

#include "components/image/ImageXmlClasses.h"
#include "components/market/MarketXmlClasses.h"
#include "components/market/TlvxDataMarketPlace.h"
#include "components/market/editor/MarketEditorClasses.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygTolvexView.h"

#include <QDir>
#include <QDirIterator>

MarketEditorTestSite::MarketEditorTestSite()
    : m_previousFolder(QDir::currentPath())
{
    project.loadVirtualDirs(false);
    stockFile = new TestSiteFile(TlvxDataMarketPlace::stockFileKey);
    project.registerSiteFile(stockFile);
    printForm = new TestSiteFile(QStringLiteral("vq_market_print_form.php"));
    project.registerSiteFile(printForm);
    // The program finds its application data under its working folder.
    const QString market = QStringLiteral("datas/resources_project/web_resources/market/");
    // QFile::copy creates no folders, so the target path has to exist before the four pictures, 0
    // to 3, are copied.
    QDir(dir.path()).mkpath(market);
    for (int i = 0; i < 4; ++i) {
        const QString name = QStringLiteral("vq-market-def%1.jpg").arg(i);
        QFile::copy(QStringLiteral(VELLORIA_SOURCE_DIR "/") + market + name,
                    dir.path() + QLatin1Char('/') + market + name);
    }
    QDir::setCurrent(dir.path());
}

MarketEditorTestSite::~MarketEditorTestSite()
{
    // Runs before the members are destroyed, so the process has left the folder of dir by then.
    QDir::setCurrent(m_previousFolder);
}

QStringList MarketEditorTestSite::imageFiles() const
{
    return QDir(project.projectContext().imagesPath()).entryList(QDir::Files, QDir::Name);
}

// Returns the contents of the pages, not their names, in no fixed order; files that cannot be
// opened are skipped.
QStringList MarketEditorTestSite::publishedCataloguePages() const
{
    QStringList pages;
    QDirIterator files(workPath(), {QStringLiteral("*.html")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        if (text.contains(QLatin1String("vq-market-prod")))
            pages.append(text);
    }
    return pages;
}

// Returns null when the page cannot be had. Languages are switched on before the view reads the
// page, and the caller owns the view.
std::unique_ptr<WysiwygTolvexView> MarketEditorTestSite::openPageView(QString *language)
{
    page = project.page(QStringLiteral("0.wpml"));
    if (!page)
        return nullptr;
    page->multilanguageSupport().setEnabled(true);
    auto view = std::make_unique<WysiwygTolvexView>();
    view->initialize(nullptr);
    view->setSelectedLanguage(language);
    view->onWebProject_reading_page(page);
    view->inspector()->show();
    return view;
}

void registerMarketEditorTestClasses()
{
    // The static is initialised once, so repeated calls register nothing again.
    static const bool registered = [] {
        registerImageXmlClasses();
        registerMarketXmlClasses();
        registerMarketEditorClasses();
        return true;
    }();
    Q_UNUSED(registered);
}
