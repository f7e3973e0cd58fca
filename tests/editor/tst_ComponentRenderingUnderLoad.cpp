#include "TestMain.h"
#include "TestWaits.h"
#include "editor/ComponentRenderService.h"
#include "editor/TlvxModuleGeneric.h"
#include "project/TlvxDataGeneric.h"

#include "project/ProjectFileResources.h"
#include "project/WebProject.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Components whose pages reach their final state in different ways: at once, after their
// scripts or fonts, after an image or a frame loaded, or with nothing (or everything) to paint.
enum class LoadKind {
    Box,
    Text,
    ScriptBuilt,
    Image,
    Frame,
    Shadow,
    OpaquePage,
    Empty,
    CoveringLayer,
};

const QList<LoadKind> loadKinds = {LoadKind::Box,        LoadKind::Text,  LoadKind::ScriptBuilt,
                                   LoadKind::Image,      LoadKind::Frame, LoadKind::Shadow,
                                   LoadKind::OpaquePage, LoadKind::Empty, LoadKind::CoveringLayer};

class LoadKindData : public TlvxDataGeneric
{
public:
    QString className() const override { return QStringLiteral("LoadKindData"); }
    WysiwygModuleGeneric *createModule() override;
    QString componentHtml(HTMLElementTemplateContext *) override
    {
        const QSize size = geometry().size();
        const QString box = QStringLiteral("position:absolute;left:#_VQ_POSITIONX_(0)#px;"
                                           "top:#_VQ_POSITIONY_(0)#px;width:%1px;height:%2px;")
                                .arg(size.width())
                                .arg(size.height());
        switch (kind) {
        case LoadKind::Box:
            return QStringLiteral("<div style=\"%1background:#3366cc\"></div>").arg(box);
        case LoadKind::Text:
            return QStringLiteral("<div style=\"%1font:15px 'DejaVu Sans';color:#202020\">"
                                  "Fresh bread every morning, cakes to order</div>")
                .arg(box);
        case LoadKind::ScriptBuilt:
            // Drawn by the page's script once the page has loaded, as the forms are.
            return QStringLiteral(
                       "<div id=\"built\" style=\"%1\"></div><script>"
                       "window.addEventListener('load', function () {"
                       " var host = document.getElementById('built');"
                       " for (var i = 0; i < 12; ++i) {"
                       "  var row = document.createElement('div');"
                       "  row.style.cssText = 'height:6px;margin-bottom:2px;background:hsl('"
                       "   + i * 30 + ',70%,50%)';"
                       "  host.appendChild(row); } });</script>")
                .arg(box);
        case LoadKind::Image:
            // Unscaled: how a browser filters a scaled picture varies from one frame to another.
            return QStringLiteral("<img src=\"load.png\" style=\"%1object-fit:none\"/>").arg(box);
        case LoadKind::Frame:
            return QStringLiteral("<iframe style=\"%1border:0\" srcdoc=\"<body style='margin:0;"
                                  "background:#22aa44'><p style='font:12px DejaVu Sans'>in a "
                                  "frame</p></body>\"></iframe>")
                .arg(box);
        case LoadKind::Shadow:
            return QStringLiteral("<div style=\"%1border-radius:12px;box-shadow:4px 6px 10px "
                                  "rgba(0,0,0,0.5);background:linear-gradient(#ffcc00,#cc3300)\">"
                                  "</div>")
                .arg(box);
        case LoadKind::OpaquePage:
            return QStringLiteral("<style>body { background:#ffee88 }</style>"
                                  "<div style=\"%1background:#884400\"></div>")
                .arg(box);
        case LoadKind::Empty:
            return QString();
        case LoadKind::CoveringLayer:
            // A layer over the whole view, as high as a page can put one.
            return QStringLiteral("<div style=\"position:fixed;left:0;top:0;right:0;bottom:0;"
                                  "z-index:2147483647;background:#551177\"></div>");
        }
        return QString();
    }

    LoadKind kind = LoadKind::Box;
};

class LoadKindModule : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    void refreshContent(bool) override { initializingWebKitRenderer(); }
    void paint(QPainter *painter) override { paintWebKitRenderer(painter); }
    QStringList inspectorSheetNames() const override { return {}; }
    QString inspectorTitle() const override { return QStringLiteral("Load test"); }
};

WysiwygModuleGeneric *LoadKindData::createModule()
{
    return new LoadKindModule;
}

std::unique_ptr<LoadKindModule> makeLoadModule(LoadKind kind, const QSize &size)
{
    auto *data = new LoadKindData;
    data->kind = kind;
    data->geometry().setSize(size);
    data->geometry().setPos(QPoint(40, 40));
    std::unique_ptr<LoadKindModule> module(static_cast<LoadKindModule *>(data->createModule()));
    module->setData(data);
    module->refreshContent(true);
    return module;
}

// Keeps every core of the machine busy from the test's own threads while it exists.
class BusyCores
{
public:
    BusyCores()
    {
        for (int i = 0; i < QThread::idealThreadCount(); ++i) {
            m_threads.emplace_back([this] {
                while (!m_stop.load(std::memory_order_relaxed)) {
                }
            });
        }
    }
    ~BusyCores()
    {
        m_stop = true;
        for (std::thread &thread : m_threads)
            thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

} // namespace

class tst_ComponentRenderingUnderLoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyPictureIsTheSettledOne();

private:
    // The pictures of the modules, each taken when its module received it.
    static void render(const std::vector<std::unique_ptr<LoadKindModule>> &modules,
                       QList<QImage> &pictures);

    QTemporaryDir m_dir;
    QString m_previousFolder;
    WebProject *m_project = nullptr;
};

void tst_ComponentRenderingUnderLoad::initTestCase()
{
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(VELLORIA_SOURCE_DIR));
    QVERIFY(m_dir.isValid());
    m_project = new WebProject(this);
    QVERIFY(m_project->open(m_dir.path() + "/site", true));
    const QString images = m_project->projectContext().imagesPath();
    QVERIFY(QDir().mkpath(images));
    m_project->staticFiles()->reload();
    WebProject::setCurrentProject(m_project);

    // A picture large enough to be decoded while the page is painted.
    QImage picture(1200, 900, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 1200, 900);
    gradient.setColorAt(0, QColor("#0044aa"));
    gradient.setColorAt(1, QColor("#ffaa00"));
    painter.fillRect(picture.rect(), gradient);
    painter.end();
    QVERIFY(picture.save(QDir(images).filePath("load.png")));
}

void tst_ComponentRenderingUnderLoad::cleanupTestCase()
{
    ComponentRenderService::shutdown();
    WebProject::setCurrentProject(nullptr);
    QDir::setCurrent(m_previousFolder);
}

void tst_ComponentRenderingUnderLoad::render(
    const std::vector<std::unique_ptr<LoadKindModule>> &modules, QList<QImage> &pictures)
{
    pictures = QList<QImage>(qsizetype(modules.size()));
    int received = 0;
    for (size_t i = 0; i < modules.size(); ++i) {
        LoadKindModule *module = modules[i].get();
        connect(module, &TlvxModuleGeneric::webkitContentLoaded, module,
                [&pictures, &received, module, i] {
                    pictures[qsizetype(i)] = module->renderCache().toImage();
                    ++received;
                });
        module->reloadWebKitRenderer();
    }
    // A render that stalls ends after 15 s without a picture; the wait only bounds a hang.
    const int timeout = 60000 + 200 * int(modules.size());
    VELLORIA_TRY_COMPARE(received, int(modules.size()), timeout);
    for (const auto &module : modules)
        disconnect(module.get(), &TlvxModuleGeneric::webkitContentLoaded, nullptr, nullptr);
}

// Each kind at two sizes is rendered on a quiet machine; then 200 components of those kinds are
// rendered while the test's own threads keep every core busy, and each picture must be the
// quiet one exactly: none taken before its page showed its final state, none stalled.
void tst_ComponentRenderingUnderLoad::everyPictureIsTheSettledOne()
{
    const QList<QSize> sizes = {QSize(120, 60), QSize(90, 110)};
    std::vector<std::unique_ptr<LoadKindModule>> settledModules;
    for (const QSize &size : sizes) {
        for (LoadKind kind : loadKinds)
            settledModules.push_back(makeLoadModule(kind, size));
    }
    QList<QImage> settled;
    render(settledModules, settled);
    if (QTest::currentTestFailed())
        return;
    for (qsizetype i = 0; i < settled.size(); ++i) {
        const QSize size = sizes[i / loadKinds.size()];
        QCOMPARE(settled[i].size(), size + QSize(60, 60));
    }
    // Spot checks that the quiet pictures show their final state.
    const auto at = [&](LoadKind kind, int x, int y) {
        return settled[loadKinds.indexOf(kind)].pixelColor(x, y);
    };
    QCOMPARE(at(LoadKind::Box, 90, 60), QColor("#3366cc"));
    QCOMPARE(at(LoadKind::OpaquePage, 5, 5), QColor("#ffee88"));
    QCOMPARE(at(LoadKind::CoveringLayer, 5, 5), QColor("#551177"));
    QCOMPARE(at(LoadKind::Empty, 90, 60).alpha(), 0);
    // The script's rows: 6 pixels of colour, then a gap of 2.
    QCOMPARE(at(LoadKind::ScriptBuilt, 90, 32).alpha(), 255);
    QCOMPARE(at(LoadKind::ScriptBuilt, 90, 37).alpha(), 0);
    QCOMPARE(at(LoadKind::Frame, 90, 60).alpha(), 255);
    QVERIFY(at(LoadKind::Image, 90, 60).blue() > 0 && at(LoadKind::Image, 90, 60).alpha() == 255);

    std::vector<std::unique_ptr<LoadKindModule>> modules;
    QList<qsizetype> settledIndex;
    for (int i = 0; i < 200; ++i) {
        const qsizetype index = i % settled.size();
        settledIndex.append(index);
        modules.push_back(
            makeLoadModule(loadKinds[index % loadKinds.size()], sizes[index / loadKinds.size()]));
    }
    QElapsedTimer clock;
    clock.start();
    QList<QImage> pictures;
    {
        BusyCores busy;
        render(modules, pictures);
    }
    qInfo("200 pictures under load in %lld ms", clock.elapsed());
    if (QTest::currentTestFailed())
        return;
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        QVERIFY2(pictures[i] == settled[settledIndex[i]],
                 qPrintable(QStringLiteral("component %1 (kind %2, size %3)")
                                .arg(i)
                                .arg(settledIndex[i] % loadKinds.size())
                                .arg(settledIndex[i] / loadKinds.size())));
    }
}

VELLORIA_TEST_MAIN(tst_ComponentRenderingUnderLoad)
#include "tst_ComponentRenderingUnderLoad.moc"
