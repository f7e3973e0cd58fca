// The cost of a catalogue in repeated publications: a site of 10 pages in French and English, the
// first of which holds a catalogue of 200 articles with a picture each, is written into a
// temporary folder and generated three times with the state of the previous pass: a full
// generation, a pass with nothing changed, and a pass after one article's price was edited.
// Prints the three times; the last two lines are the second and third passes against the first
// (goals: at most 0.1 and 0.2); the exit status is 1 when either is missed.

#include "../common/Goal.h"
#include "../common/TimedGeneration.h"
#include "components/market/TlvxDataMarketPlace.h"
#include "components/market/TlvxLanguageDataMarketPlace.h"
#include "core/util/HeapPolicy.h"
#include "project/MultilanguageSupport.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "registration/ClassRegistration.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {

// The edit in main works on index articleCount / 2, so there must be at least one article, and at
// least one page is needed for the catalogue to exist.
constexpr int pageCount = 10;
constexpr int articleCount = 200;
// Must match the name savePage gives to index 0, the page that receives the catalogue.
const QString cataloguePage = QStringLiteral("p0.wpml");

void print(const QString &line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

// Returns false when a picture or the page cannot be written; main then stops at that page. Pages
// other than index 0 are saved without any component.
bool savePage(WebProject *project, int index)
{
    WebPageData page(project, QStringLiteral("p%1.wpml").arg(index));
    MultilanguageSupport languages;
    languages.setEnabled(true);
    page.setMultilanguageSupport(languages);
    if (index == 0) {
        auto *market = new TlvxDataMarketPlace;
        market->setOwnerPage(&page);
        market->geometry().setPos(QPoint(20, 20));
        market->setSize(QSize(780, 2000));
        const QString images = project->projectContext().imagesPath();
        // QImage::save does not create missing folders, so the folder has to exist before the
        // first picture.
        QDir().mkpath(images);
        for (int i = 0; i < articleCount; ++i) {
            const QString picture = QStringLiteral("article%1.jpg").arg(i);
            QImage image(640, 480, QImage::Format_RGB32);
            // The red part differs for each of the 200 articles, so no two pictures are the same:
            // article 0 gets (0, 100, 200), article 199 gets (199, 100, 101).
            image.fill(QColor(i % 256, 100, 200 - i % 100));
            // The name is joined without a separator, so the images path has to end with one.
            if (!image.save(images + picture))
                return false;
            MarketItem item;
            item.th_img.setRef(picture);
            item.setPriceText(QStringLiteral("%1.95").arg(10 + i));
            // Has to stay equal to the number of texts put in options_0 below, three here.
            item.nb_option_0_vals = 3;
            item.option_custom_prices = {QStringLiteral("1/-1/-1=%1_5").arg(20 + i)};
            market->marketItems().items.items.append(item);
            // Each language list gets one entry per article in the same order as the items, so
            // that index i means the same article in all of them.
            for (const char *language : {"fr", "en"}) {
                MarketItemLanguageData texts;
                texts.title = QStringLiteral("%1 article %2").arg(QLatin1String(language)).arg(i);
                texts.description = QStringLiteral("A description of the article");
                texts.options_0 = {QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("L")};
                market->languageData(QLatin1String(language))->items.items.append(texts);
            }
        }
        page.components().append(market);
    }
    QString error;
    if (!page.save(&error)) {
        print(error);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    HeapPolicy::keepFreedMemory();
    QCoreApplication app(argc, argv);
    registerClassesAndServices();

    QTemporaryDir dir;
    const QString site = dir.path() + QStringLiteral("/site/");
    const QString work = dir.path() + QStringLiteral("/$distant/");
    QDir().mkpath(work);
    QDir().mkpath(site);
    {
        // This project only writes the site. The passes below use a second one that reads it back
        // from disk.
        WebProject project;
        if (!project.open(site, true)) {
            print(QStringLiteral("cannot create the site: %1").arg(project.lastError()));
            return 1;
        }
        MultilanguageSettings languages = project.multilanguageSettings();
        languages.setMultilanguage(true);
        languages.setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
        // The settings were changed in a local copy, so they take effect only once handed back,
        // here before any page is written.
        project.setMultilanguageSettings(languages);
        bool saved = true;
        for (int i = 0; saved && i < pageCount; ++i)
            saved = savePage(&project, i);
        project.projectContext().setHomePage(cataloguePage);
        if (!saved || !project.save()) {
            print(QStringLiteral("cannot write the site"));
            return 1;
        }
        // Everything was saved just above, so closing without saving loses nothing.
        project.close(WebProject::CloseWithoutSaving);
    }

    WebProject project;
    WebProject::setCurrentProject(&project);
    if (!project.open(site)) {
        print(QStringLiteral("cannot open the site: %1").arg(project.lastError()));
        return 1;
    }
    // All passes share one work folder: it is empty for this one, and the later ones find what the
    // previous pass left there. Their order therefore decides what each figure means.
    const qint64 full = timedGeneration(&project, work);
    const qint64 unchanged = timedGeneration(&project, work);
    WebPageData *page = project.page(cataloguePage);
    auto *market
        = page ? dynamic_cast<TlvxDataMarketPlace *>(page->components().value(0)) : nullptr;
    // One test covers a missing page, a page without components and a first component of another
    // type, since each leaves the pointer null.
    if (!market) {
        print(QStringLiteral("the catalogue cannot be read back"));
        return 1;
    }
    // With 200 articles this is index 100, whose price goes from 110.95 to 99.5; its texts and
    // picture stay as they were.
    market->marketItems().items.items[articleCount / 2].setPriceText(QStringLiteral("99.5"));
    market->updateDefinitionReference();
    // Saved before the third pass starts, so the time of saving is not part of its figure.
    if (!page->save()) {
        print(QStringLiteral("cannot save the edited catalogue"));
        return 1;
    }
    const qint64 edited = timedGeneration(&project, work);
    WebProject::setCurrentProject(nullptr);
    // The full time is a divisor below and must be above zero, while a later pass may validly take
    // 0 ms.
    if (full <= 0 || unchanged < 0 || edited < 0) {
        print(QStringLiteral("the generation failed"));
        return 1;
    }
    print(QStringLiteral("%1 pages, %2 articles in 2 languages, %3 threads")
              .arg(pageCount)
              .arg(articleCount)
              .arg(QThread::idealThreadCount()));
    print(QStringLiteral("full generation: %1 ms").arg(full));
    print(QStringLiteral("nothing changed: %1 ms").arg(unchanged));
    print(QStringLiteral("one article edited: %1 ms").arg(edited));
    // The cast keeps the fraction: 150 ms against 2000 ms gives 0.075, within the goal, where
    // integer division would give 0.
    const int unchangedStatus = goalStatus("unchanged / full", double(unchanged) / full, 0.1);
    const int editedStatus = goalStatus("one article edited / full", double(edited) / full, 0.2);
    // Both statuses are already computed, so a miss on the first goal does not hide the result of
    // the second.
    return unchangedStatus | editedStatus;
}
