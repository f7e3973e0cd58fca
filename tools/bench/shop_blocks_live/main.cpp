// The editor's page with live shop blocks: a page of 40 boxes drawn by the program's renderer is
// opened once alone and, in the same run, with a product list, an account, a cart and a currency
// block drawn from the stand-in shop interface on loopback. Prints both times to the last
// picture, their ratio, the longest gap of a 10 ms timer on the GUI thread while the page with
// the shop blocks was drawn, and the WebEngine processes then alive beside the bound they must
// stay within (the renderer's views, the shop views and two more). Both compared pages open
// after a page of each kind was opened once, so that neither pays for starting WebEngine or
// making the shop's browser profile; that first page with shop blocks is printed apart.
//
//     bench_shop_blocks_live

#include "../../../tests/generation/GenerationTestSite.h"
#include "ProcessTree.h"
#include "ShopStub.h"
#include "SiteProgramFolder.h"
#include "core/xml/XmlMappingRegistration.h"
#include "editor/ComponentRenderService.h"
#include "editor/TlvxModuleGeneric.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/ApplicationSettings.h"
#include "project/CustomConnexionSettings.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/Identity.h"
#include "project/ModuleRegistry.h"
#include "project/ProjectFileResources.h"
#include "project/UserSettings.h"
#include "project/WebSpace.h"
#include "shop/prestashop/PrestaShopRegistration.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "shop/prestashop/blocks/TlvxDataPrestaShop.h"
#include "shop/prestashop/blocks/editor/AbstractPrestaShopModule.h"
#include "shop/prestashop/blocks/editor/PrestaShopEditorClasses.h"
#include "shop/prestashop/blocks/editor/ShopBlockView.h"
#include "shop/prestashop/blocks/editor/ShopWebProfile.h"
#include "shop/prestashop/blocks/editor/TlvxModulePrestaShop.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int boxCount = 40;
constexpr int timeoutMs = 60000;
constexpr double maximumRatio = 3;
constexpr qint64 maximumGapMs = 100;

void print(const QString &line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

// A coloured box with a line of text, drawn by the program's renderer like the page's own
// components.
class BenchBoxData : public TlvxDataGeneric
{
public:
    QString className() const override { return QStringLiteral("BenchBoxData"); }
    QString componentHtml(HTMLElementTemplateContext *) override
    {
        const QSize size = geometry().size();
        return QStringLiteral("<div style=\"position:absolute;left:#_VQ_POSITIONX_(%1)#px;"
                              "top:#_VQ_POSITIONY_(%2)#px;width:%3px;height:%4px;"
                              "z-index:#_VQ_ZINDEX_(%5)#;background:#3366cc;color:#fff;"
                              "font:12px sans-serif\">Box %6</div>")
            .arg(geometry().pos().x())
            .arg(geometry().pos().y())
            .arg(size.width())
            .arg(size.height())
            .arg(geometry().z())
            .arg(number);
    }

    int number = 0;
};

class BenchBoxModule : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    void refreshContent(bool) override { initializingWebKitRenderer(); }
    void paint(QPainter *painter) override { paintWebKitRenderer(painter); }
    QStringList inspectorSheetNames() const override { return {}; }
    QString inspectorTitle() const override { return QStringLiteral("Box"); }
};

// The longest interval between two ticks of a 10 ms timer since the last restart.
class GapWatch : public QObject
{
public:
    GapWatch()
    {
        m_timer.setInterval(10);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this,
                [this] { m_longest = qMax(m_longest, m_clock.restart()); });
    }
    void restart()
    {
        m_longest = 0;
        m_clock.start();
        m_timer.start();
    }
    qint64 longest() const { return m_longest; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

bool hasPicture(WysiwygComponent *item)
{
    auto *module = qobject_cast<TlvxModuleGeneric *>(item->module());
    if (!module || module->renderCache().isNull() || module->isRendererLoading())
        return false;
    auto *shop = qobject_cast<AbstractPrestaShopModule *>(module);
    return !shop || shop->isLoaded();
}

// Waits until every item shows its picture; false on the time-out.
bool waitPictures(const QList<WysiwygComponent *> &items)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (std::all_of(items.begin(), items.end(), hasPicture))
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return false;
}

bool pointShopAt(const ShopStub &stub)
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    UserSettings *user = settings->userSettings(QStringLiteral("bench"), true);
    if (!user)
        return false;
    user->customConnexionSettings().setHostCode(CustomConnexionSettings::customHostCode());
    settings->setRecentUser(QStringLiteral("bench"));
    CustomConnexionSettings connexion;
    connexion.setHostCode(CustomConnexionSettings::customHostCode());
    connexion.setInternetAdress(stub.baseUrl());
    WebSpace webSpace;
    if (!webSpace.buildFromConnexionSettings(connexion))
        return false;
    Identity::instance().assign(QStringLiteral("bench"), webSpace);
    // The site's shop folder stays empty: the stub answers at the root.
    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    if (!synchronizer)
        return false;
    synchronizer->setBaseUrl(stub.baseUrl());
    return true;
}

// A page editor of the open site.
std::unique_ptr<WysiwygTolvexView> makeView(QString *language)
{
    auto view = std::make_unique<WysiwygTolvexView>();
    view->setCursorPath(QStringLiteral(VELLORIA_SOURCE_DIR "/datas/skins/default/images/wysiwyg/"));
    view->initialize(nullptr);
    view->setSelectedLanguage(language);
    view->pageScene()->setSceneRect(QRectF(0, 0, 2000, 1500));
    return view;
}

QList<WysiwygComponent *> addBoxes(WysiwygTlvxScene *scene)
{
    QList<WysiwygComponent *> items;
    for (int i = 0; i < boxCount; ++i) {
        auto *data = new BenchBoxData;
        data->number = i + 1;
        data->geometry().setSize(QSize(110, 60));
        const QPoint position(10 + (i % 8) * 120, 400 + (i / 8) * 70);
        if (WysiwygComponent *item
            = scene->addComponent(data, QStringLiteral("add box"), &position, false, nullptr))
            items << item;
    }
    return items;
}

QList<WysiwygComponent *> addShopBlocks(WysiwygTlvxScene *scene)
{
    QList<WysiwygComponent *> items;
    for (const char *name : {"TlvxDataPrestaShop", "TlvxDataPrestaShopAccount",
                             "TlvxDataPrestaShopCart", "TlvxDataPrestaShopCurrency"}) {
        WysiwygComponent *item = scene->addNewElement(QString::fromLatin1(name), QString());
        if (!item)
            continue;
        if (auto *list = qobject_cast<TlvxModulePrestaShop *>(item->module())) {
            list->productData()->setProducts({QStringLiteral("1"), QStringLiteral("2")});
            list->onPropertyChanged(QStringLiteral("products"));
        }
        items << item;
    }
    return items;
}

struct Pass
{
    qint64 elapsed = -1;
    qint64 gap = 0;
    int processes = 0;
    // The renderer's views, the shop views and two more.
    int processBound = 0;
};

// Opens a page editor, fills it and times it until every item shows its picture.
Pass timePage(bool withShopBlocks, GapWatch *watch)
{
    QString language = QStringLiteral("en");
    std::unique_ptr<WysiwygTolvexView> view = makeView(&language);
    QElapsedTimer clock;
    watch->restart();
    clock.start();
    QList<WysiwygComponent *> items = addBoxes(view->pageScene());
    if (withShopBlocks)
        items += addShopBlocks(view->pageScene());
    Pass pass;
    if (items.size() == boxCount + (withShopBlocks ? 4 : 0) && waitPictures(items))
        pass.elapsed = clock.elapsed();
    pass.gap = watch->longest();
    // The shop stub's PHP server runs below the program too.
    pass.processes = descendantProcessCount("QtWebEngineProc");
    pass.processBound
        = ComponentRenderService::instance()->viewCount() + ShopWebProfile::liveViewCount() + 2;
    return pass;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);

    SiteProgramFolder program;
    if (!program.makeCurrent()) {
        print(QStringLiteral("cannot prepare the program folder"));
        return 2;
    }
    registerPrestaShopHooks();
    registerPrestaShopEditorClasses();
    XmlMappingRegistration::add<BenchBoxData>(QStringLiteral("BenchBoxData"));
    ModuleRegistry::add<BenchBoxModule>(QStringLiteral("BenchBoxData"));
    ShopStub stub;
    if (!stub.start()) {
        print(QStringLiteral("cannot start the shop stub (php)"));
        return 2;
    }
    int result = 0;
    {
        GenerationTestSite site;
        if (!site.opened || !pointShopAt(stub)) {
            print(QStringLiteral("cannot open the site"));
            return 2;
        }
        site.project.staticFiles()->reload();
        stub.setStateFile(QStringLiteral("pages"), "2");

        GapWatch watch;
        // Starts the WebEngine processes, then makes the shop's profile: neither compared pass
        // pays for them. The profile's cost is printed apart.
        timePage(false, &watch);
        const Pass first = timePage(true, &watch);
        const Pass plain = timePage(false, &watch);
        const Pass shop = timePage(true, &watch);
        if (first.elapsed < 0 || plain.elapsed < 0 || shop.elapsed < 0) {
            print(QStringLiteral("a picture never came (%1 s)").arg(timeoutMs / 1000));
            return 1;
        }
        print(QStringLiteral("first page with shop blocks (shop profile made): %1 ms, longest GUI "
                             "timer gap %2 ms")
                  .arg(first.elapsed)
                  .arg(first.gap));
        const double ratio = double(shop.elapsed) / double(qMax<qint64>(plain.elapsed, 1));
        print(QStringLiteral("40 boxes: %1 ms").arg(plain.elapsed));
        print(QStringLiteral("40 boxes and 4 shop blocks: %1 ms").arg(shop.elapsed));
        print(QStringLiteral("with / without shop blocks: %1").arg(ratio, 0, 'f', 2));
        print(QStringLiteral("longest GUI timer gap: %1 ms (without shop blocks: %2 ms)")
                  .arg(shop.gap)
                  .arg(plain.gap));
        print(
            QStringLiteral("WebEngine processes: %1 (bound %2; without shop blocks: %3, bound %4)")
                .arg(shop.processes)
                .arg(shop.processBound)
                .arg(plain.processes)
                .arg(plain.processBound));
        if (ratio > maximumRatio || shop.gap > maximumGapMs || shop.processes > shop.processBound)
            result = 1;
    }
    // Views before their profiles, as the program does when it quits: the application object's
    // late clean-up comes too late for web views.
    ShopWebProfile::shutdown();
    ComponentRenderService::shutdown();
    Identity::instance().reset();
    return result;
}

#include "main.moc"
