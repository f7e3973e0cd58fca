/*
 * Renders small test components through the shared ComponentRenderService and checks the preview
 * page's text, the resulting pixels, the timing of reloads and the sharing of views. A data object
 * yields HTML, its module asks the service for a picture, and the result is read from renderCache
 * once webkitContentLoaded has fired. initTestCase sets the working folder and the current project
 * the tests rely on; cleanupTestCase shuts the service down before it lets go of both. The pixel
 * checks share one layout: the view is 60 pixels wider and higher than the component, whose corner
 * lies at (30, 30).
 */
#include "TestMain.h"
#include "TestWaits.h"
#include "editor/ComponentRenderJob.h"
#include "editor/ComponentRenderPage.h"
#include "editor/ComponentRenderService.h"
#include "editor/TlvxModuleGeneric.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygComponentButton.h"
#include "editor/WysiwygScene.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/TlvxDataGeneric.h"

#include "CanvasTestClasses.h"
#include "ProcessTree.h"

#include "core/xml/XmlMappingRegistration.h"
#include "project/ProjectFileResources.h"
#include "project/WebProject.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A box of its background colour, with the position markers a page writer resolves.
class RenderBoxData : public TlvxDataGeneric
{
public:
    QString className() const override { return QStringLiteral("RenderBoxData"); }
    WysiwygModuleGeneric *createModule() override;
    // Position and z-index are written as markers that carry the real values, so a component at
    // (250, 45) yields left:#_VQ_POSITIONX_(250)#px, and whoever builds the page decides what
    // replaces them. Width and height go in as plain numbers. The colour and the extra content are
    // filled in by one two-argument call, so a percent sign followed by a digit inside them is not
    // taken for another placeholder.
    QString componentHtml(HTMLElementTemplateContext *) override
    {
        const QSize size = geometry().size();
        return QStringLiteral("<div style=\"position:absolute;left:#_VQ_POSITIONX_(%1)#px;"
                              "top:#_VQ_POSITIONY_(%2)#px;width:%3px;height:%4px;"
                              "z-index:#_VQ_ZINDEX_(%5)#;background:%6;\">%7</div>")
            .arg(geometry().pos().x())
            .arg(geometry().pos().y())
            .arg(size.width())
            .arg(size.height())
            .arg(geometry().z())
            .arg(color, extra);
    }

    QString color = QStringLiteral("#3366cc");
    // Further content inside the box.
    QString extra;
};

// The render page, telling which main-frame navigations it refused.
class WatchedRenderPage : public ComponentRenderPage
{
    Q_OBJECT

public:
    explicit WatchedRenderPage(QWebEngineProfile *profile)
        : ComponentRenderPage(profile, nullptr)
    {}

signals:
    // Carries the refused address, so a test can wait for the refusal with a QSignalSpy instead of
    // polling the page.
    void navigationRefused(const QUrl &url);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        // The base class makes the decision and its answer is returned unchanged, so the test sees
        // the sandbox rules of ComponentRenderPage itself. Refusals in subframes are passed on
        // without a signal.
        const bool accepted = ComponentRenderPage::acceptNavigationRequest(url, type, isMainFrame);
        if (isMainFrame && !accepted)
            emit navigationRefused(url);
        return accepted;
    }
};

// Green only when its script sees the preview flag and the editor's script object.
class RenderGreenData : public RenderBoxData
{
public:
    // The box starts red, so a script that does not run, or that finds one of its conditions
    // unmet, leaves a colour the test can tell from green. The script sits directly inside the
    // box, which makes currentScript.parentNode the box's own div.
    RenderGreenData()
    {
        color = QStringLiteral("#ff0000");
        extra = QStringLiteral(
            "<script type=\"text/javascript\">if (document.internalPreview === true && "
            "typeof Translator === 'object' && Translator.m_lang_for_filename === '') "
            "document.currentScript.parentNode.style.background = '#00ff00';</script>");
    }
    QString className() const override { return QStringLiteral("RenderGreenData"); }
};

// A module that renders its data as the concrete components do.
class RenderTestModule : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    // Sets the renderer up without regard to the flag. The tests ask for a picture themselves,
    // through reloadWebKitRenderer or onPropertyChanged.
    void refreshContent(bool) override { initializingWebKitRenderer(); }
    void paint(QPainter *painter) override { paintWebKitRenderer(painter); }
    QStringList inspectorSheetNames() const override { return {}; }
    QString inspectorTitle() const override { return QStringLiteral("Render test"); }
    // Lets a test point the page at another base folder; longPageWithoutBaseFolder uses it to name
    // one that does not exist.
    void setBaseUrl(const QString &url) { m_baseUrl = url; }
};

WysiwygModuleGeneric *RenderBoxData::createModule()
{
    return new RenderTestModule;
}

// Builds a module the way the tests need it: geometry first, then the data, then the renderer. The
// static_cast holds for RenderBoxData and for RenderGreenData, which inherits createModule and so
// also yields a RenderTestModule. Another data class passed here must keep to that.
std::unique_ptr<RenderTestModule> makeModule(RenderBoxData *data, const QSize &size,
                                             const QPoint &pos = QPoint(10, 10), int z = 1)
{
    data->geometry().setSize(size);
    data->geometry().setPos(pos);
    data->geometry().setZ(z);
    std::unique_ptr<RenderTestModule> module(static_cast<RenderTestModule *>(data->createModule()));
    module->setData(data);
    module->refreshContent(true);
    return module;
}

// Alpha is kept, so a value of 0 tells that nothing was painted at that point, while a painted box
// gives 255.
QColor pixel(const QPixmap &picture, int x, int y)
{
    return picture.toImage().pixelColor(x, y);
}

// Allows a difference of 2 in each channel, alpha included, for rounding on the way from the page
// to the picture. #3366cc therefore matches #3567ca but not #3666cc, whose red is off by 3.
bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2
           && qAbs(a.blue() - b.blue()) <= 2 && qAbs(a.alpha() - b.alpha()) <= 2;
}

} // namespace

class tst_ComponentRendering : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void previewPageText();
    void viewportAndPainting();
    void picturesFollowSize();
    void greenOnlyInPreview();
    void sandbox();
    void longPageThroughWorkingFile();
    void longPageWithoutBaseFolder();
    void debounce();
    void reloadWhileLoadingIsPostponed();
    void resizingAsksAtOnce();
    void disabledRendererPaintsNothing();
    void goneOwnerIsDropped();
    void manyComponentsSharePool();
    void endlessScriptFreesItsView();
    void canvasRemoveUndoAndResize();

private:
    // Waits for the module's next picture.
    static bool waitForPicture(RenderTestModule &module, int timeout = 20000);

    QTemporaryDir m_dir;
    QString m_previousFolder;
    WebProject *m_project = nullptr;
};

void tst_ComponentRendering::initTestCase()
{
    // The names equal what className() returns. canvasRemoveUndoAndResize passes that name with an
    // XML dump to createComponentFromDump, so the class has to be registered before that test
    // runs.
    XmlMappingRegistration::add<RenderBoxData>(QStringLiteral("RenderBoxData"));
    XmlMappingRegistration::add<RenderGreenData>(QStringLiteral("RenderGreenData"));
    // The application data is found from the program's working folder.
    m_previousFolder = QDir::currentPath();
    // Has to come before the first use of ProjectFileResources::folder(), which the next check
    // makes. A wrong folder thus fails here and not later as a page without its script.
    QVERIFY(QDir::setCurrent(VELLORIA_SOURCE_DIR));
    QVERIFY(QFileInfo::exists(ProjectFileResources::folder() + "velloria_internal.js"));
    QVERIFY(m_dir.isValid());
    m_project = new WebProject(this);
    QVERIFY(m_project->open(m_dir.path() + "/site", true));
    // The images folder has to exist for longPageThroughWorkingFile, which lists it afterwards to
    // see that no working file stayed behind.
    QVERIFY(QDir().mkpath(m_project->projectContext().imagesPath()));
    m_project->staticFiles()->reload();
    WebProject::setCurrentProject(m_project);
}

void tst_ComponentRendering::cleanupTestCase()
{
    // Views go before their profile: Qt then reports no page left behind.
    QStringList messages;
    // A message handler is a plain function pointer, so the lambda cannot capture anything. The
    // static pointer gives it access to the local list.
    static QStringList *captured = nullptr;
    captured = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { *captured << text; });
    ComponentRenderService::shutdown();
    // The previous handler returns before the check, since the check may leave the function and
    // the list that the lambda writes to dies with it.
    qInstallMessageHandler(previous);
    QVERIFY2(messages.filter("Release of profile").isEmpty(), qPrintable(messages.join('\n')));
    WebProject::setCurrentProject(nullptr);
    QDir::setCurrent(m_previousFolder);
}

bool tst_ComponentRendering::waitForPicture(RenderTestModule &module, int timeout)
{
    // The spy starts on entry and misses earlier signals. A caller must therefore not return to
    // the event loop between asking for a picture and calling this, or the picture may arrive
    // unseen and the wait run into its timeout.
    QSignalSpy loaded(&module, &TlvxModuleGeneric::webkitContentLoaded);
    return loaded.wait(timeout);
}

void tst_ComponentRendering::previewPageText()
{
    auto *data = new RenderBoxData;
    data->extra = QStringLiteral("<img src=\"#_VQ_IMG_ROOT_#a.png\"/>");
    data->geometry().setRot(45);
    // Position (250, 45), z 12 and the rotation of 45 degrees are chosen so that they would show
    // up in the page text if the preview used them. The expected page has left and top 30, z-index
    // 0 and no rotation at all.
    auto module = makeModule(data, QSize(100, 50), QPoint(250, 45), 12);
    const QString internal
        = QDir(ProjectFileResources::folder()).absolutePath() + "/velloria_internal.js";
    const QString expected
        = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\"  "
          "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
          "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n"
          "<head>\n"
          "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=utf-8\"/>\n"
          "<script type=\"text/javascript\"  src=\""
          + internal
          + "\"></script>\n"
            "<script type='text/javascript'>\n"
            "document.internalPreview = true\n"
            "Translator.m_lang_for_filename = \"\"</script>\n"
            "</head>\n"
            "<body style=\"margin:0px;\">\n"
            "<div style=\"position:absolute;left:30px;top:30px;width:100px;height:50px;"
            "z-index:0;background:#3366cc;\"><img src=\"a.png\"/></div>"
            "</body>\n"
            "</html>\n";
    QCOMPARE(module->previewPageText(), expected);
    // The component's HTML is kept with its markers unresolved: the preview's own position and
    // image root go into the page text and not back into this copy.
    QVERIFY(module->lastComponentHtml().contains("#_VQ_POSITIONX_(250)#"));
    QVERIFY(module->lastComponentHtml().contains("#_VQ_IMG_ROOT_#"));
}

void tst_ComponentRendering::viewportAndPainting()
{
    auto module = makeModule(new RenderBoxData, QSize(100, 50));
    // 100 + 60 by 50 + 60: a margin of 30 pixels on each side leaves room for what a component
    // paints outside its box.
    QCOMPARE(module->rendererViewportSize(), QSize(160, 110));
    module->reloadWebKitRenderer();
    QVERIFY(module->isRendererLoading());
    QVERIFY(waitForPicture(*module));
    QVERIFY(!module->isRendererLoading());
    const QPixmap cache = module->renderCache();
    QCOMPARE(cache.size(), QSize(160, 110));
    // (80, 55) is the centre of the 160 by 110 picture and so also the centre of the box.
    QVERIFY(near(pixel(cache, 80, 55), QColor("#3366cc")));
    QCOMPARE(pixel(cache, 5, 5).alpha(), 0);
    // These two points pin the box's corner to the pixel: (30, 30) is its first pixel and (29, 29)
    // lies just outside it. A margin off by one fails one of them.
    QCOMPARE(pixel(cache, 30, 30).alpha(), 255);
    QCOMPARE(pixel(cache, 29, 29).alpha(), 0);

    // Painted with the component's corner on the item's origin.
    QImage canvas(200, 150, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.translate(40, 40);
    module->paint(&painter);
    painter.end();
    QVERIFY(near(canvas.pixelColor(40, 40), QColor("#3366cc")));
    // With the corner at (40, 40), a box of 100 by 50 ends at 40 + 99 = 139 and 40 + 49 = 89. The
    // white at (39, 39) and (140, 90) shows that the picture's transparent margin is laid around
    // the box and covers nothing.
    QVERIFY(near(canvas.pixelColor(139, 89), QColor("#3366cc")));
    QCOMPARE(canvas.pixelColor(39, 39), QColor(Qt::white));
    QCOMPARE(canvas.pixelColor(140, 90), QColor(Qt::white));
}

void tst_ComponentRendering::picturesFollowSize()
{
    auto *data = new RenderBoxData;
    auto module = makeModule(data, QSize(100, 50));
    module->reloadWebKitRenderer();
    QVERIFY(waitForPicture(*module));
    QCOMPARE(module->renderCache().size(), QSize(160, 110));

    // A new size drops the picture at once; the next one has the new size.
    data->geometry().setSize(QSize(120, 40));
    module->onPropertyChanged(QString());
    QVERIFY(module->renderCache().isNull());
    QCOMPARE(module->rendererViewportSize(), QSize(180, 100));
    QVERIFY(waitForPicture(*module));
    const QPixmap cache = module->renderCache();
    QCOMPARE(cache.size(), QSize(180, 100));
    // The box of 120 by 40 covers 30 to 149 across and 30 to 69 down, so this is its last pixel
    // and (150, 70) the first one beyond it. A stretched old picture would not meet both checks.
    QVERIFY(near(pixel(cache, 149, 69), QColor("#3366cc")));
    QCOMPARE(pixel(cache, 150, 70).alpha(), 0);

    // An unchanged size keeps the picture.
    module->onPropertyChanged(QString());
    // The old picture stays in place until the new one arrives, so an edit that leaves the size
    // alone does not blank the component.
    QVERIFY(!module->renderCache().isNull());
    QVERIFY(waitForPicture(*module));
}

void tst_ComponentRendering::greenOnlyInPreview()
{
    auto module = makeModule(new RenderGreenData, QSize(100, 50));
    module->reloadWebKitRenderer();
    QVERIFY(waitForPicture(*module));
    QVERIFY2(near(pixel(module->renderCache(), 80, 55), QColor("#00ff00")),
             qPrintable(pixel(module->renderCache(), 80, 55).name()));
}

// Scripts of a preview run but cannot take the page elsewhere or open windows, and their dialogs
// show nothing.
void tst_ComponentRendering::sandbox()
{
    const QString elsewhere = m_dir.path() + "/elsewhere.html";
    QFile file(elsewhere);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<html><body>elsewhere</body></html>");
    file.close();
    const QString target = QUrl::fromLocalFile(elsewhere).toString();
    // The page uses the service's own profile, so it has to be gone before cleanupTestCase shuts
    // the service down. As a local it is destroyed at the end of this test.
    WatchedRenderPage page(ComponentRenderService::instance()->profile());
    QSignalSpy finished(&page, &QWebEnginePage::loadFinished);
    QSignalSpy refused(&page, &WatchedRenderPage::navigationRefused);
    // Loading the HTML is itself a main-frame navigation, so it needs this one permission. The
    // script's later change of location gets none and has to be refused.
    page.allowNextNavigation();
    page.setHtml(QStringLiteral("<html><body><script>"
                                "alert('a'); confirm('b'); prompt('c');"
                                "window.opened = window.open('%1') ? 'opened' : 'none';"
                                "setTimeout(function() { location.href = '%1'; }, 0);"
                                "</script></body></html>")
                     .arg(target),
                 QUrl::fromLocalFile(m_dir.path() + "/"));
    // The first page of a profile starts its renderer process: slow on a busy machine.
    QVERIFY(finished.wait(30000));
    // The script's move to the other page is asked for once its timer ran.
    QVERIFY(refused.wait(30000));
    QCOMPARE(refused.first().first().toUrl(), QUrl(target));
    QCoreApplication::processEvents();
    // The events are processed first so that a navigation let through by mistake would have had a
    // chance to show in the page's address.
    QVERIFY(page.url() != QUrl(target));
    QVariant opened;
    // The answer comes later through the event loop, hence the repeated comparison below. The
    // value none also tells that the script got past alert, confirm and prompt without waiting for
    // anyone.
    page.runJavaScript(QStringLiteral("window.opened"), [&](const QVariant &v) { opened = v; });
    VELLORIA_TRY_COMPARE(opened, QVariant(QStringLiteral("none")), 5000);
}

void tst_ComponentRendering::longPageThroughWorkingFile()
{
    auto *data = new RenderBoxData;
    // Beyond what an in-memory page may hold.
    data->extra = QStringLiteral("<!--%1-->").arg(QString(2 * 1024 * 1024, QLatin1Char('x')));
    auto module = makeModule(data, QSize(100, 50));
    module->reloadWebKitRenderer();
    QVERIFY(waitForPicture(*module));
    QVERIFY(near(pixel(module->renderCache(), 80, 55), QColor("#3366cc")));
    // The images folder was empty before, so a file found here is the page's working file, which
    // has to be removed once the picture is made.
    const QStringList left = QDir(m_project->projectContext().imagesPath()).entryList(QDir::Files);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(',')));
}

// Without a folder for the working file the job ends without a picture instead of waiting.
void tst_ComponentRendering::longPageWithoutBaseFolder()
{
    auto *data = new RenderBoxData;
    data->extra = QStringLiteral("<!--%1-->").arg(QString(2 * 1024 * 1024, QLatin1Char('x')));
    auto module = makeModule(data, QSize(100, 50));
    module->setBaseUrl(QUrl::fromLocalFile(m_dir.path() + "/missing/").toString());
    module->reloadWebKitRenderer();
    // The module reports the end of the job even though no page was shown. The wait is shorter
    // than usual because the job must fail at once and not sit out the time allowed for a stalled
    // page.
    QVERIFY(waitForPicture(*module, 5000));
    QVERIFY(!module->isRendererLoading());
    // The cache has the full view size but is transparent at the box's centre: the module has a
    // picture to paint, with none of the page in it.
    QCOMPARE(module->renderCache().size(), QSize(160, 110));
    QCOMPARE(pixel(module->renderCache(), 80, 55).alpha(), 0);
}

void tst_ComponentRendering::debounce()
{
    auto module = makeModule(new RenderBoxData, QSize(100, 50));
    // The spy exists before the first edit, so the count checked at the end covers the whole
    // burst.
    QSignalSpy started(ComponentRenderService::instance(), &ComponentRenderService::jobStarted);
    QElapsedTimer clock;
    clock.start();
    qint64 lastEdit = 0;
    for (int i = 0; i < 3; ++i) {
        // The edits come 40 ms apart: a debounce counted from the first would start too early.
        if (i > 0)
            QVERIFY(QTest::qWaitFor([&] { return clock.elapsed() - lastEdit >= 40; }));
        module->onPropertyChanged(QStringLiteral("<dump/>"));
        lastEdit = clock.elapsed();
    }
    QVERIFY(started.wait(2000));
    const qint64 startedAt = clock.elapsed();
    // Coarse timers may fire 5 % early.
    QVERIFY2(startedAt - lastEdit >= 190 && startedAt - lastEdit < 600,
             qPrintable(QString::number(startedAt - lastEdit)));
    QVERIFY(waitForPicture(*module));
    // Three edits, one job: the burst is merged, and the job names the module as its owner.
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().first().value<QObject *>(), module.get());
}

void tst_ComponentRendering::reloadWhileLoadingIsPostponed()
{
    auto module = makeModule(new RenderBoxData, QSize(100, 50));
    QSignalSpy started(ComponentRenderService::instance(), &ComponentRenderService::jobStarted);
    module->reloadWebKitRenderer();
    QCOMPARE(started.count(), 1);
    QElapsedTimer clock;
    clock.start();
    module->reloadWebKitRenderer();
    // The second request neither starts a job at once nor gets lost: the count stays at 1 here,
    // and the wait below sees the postponed start after the delay.
    QCOMPARE(started.count(), 1);
    QVERIFY(started.wait(3000));
    // Coarse timers may fire 5 % early.
    QVERIFY2(clock.elapsed() >= 190, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(waitForPicture(*module));
}

// While a grip resizes, the newest size is asked for at once, even while a picture is made.
void tst_ComponentRendering::resizingAsksAtOnce()
{
    ComponentRenderService *service = ComponentRenderService::instance();
    auto *data = new RenderBoxData;
    auto module = makeModule(data, QSize(100, 50));
    QSignalSpy started(service, &ComponentRenderService::jobStarted);
    module->reloadWebKitRenderer();
    data->geometry().setSize(QSize(120, 60));
    module->onPropertyChanged(QStringLiteral("resizing"));
    // The second job may already run in another view or still wait in the queue, depending on the
    // views that are free. The sum is 2 either way, and it is checked before the event loop runs,
    // so no delay can be involved.
    QCOMPARE(started.count() + service->queuedJobCount(), 2);
    VELLORIA_TRY_COMPARE(module->renderCache().size(), QSize(180, 120), 20000);
    // On a busy machine the picture of the first size may still arrive before the newest one.
    VELLORIA_TRY_VERIFY(!module->isRendererLoading()
                            && near(pixel(module->renderCache(), 149, 89), QColor("#3366cc")),
                        20000);
}

void tst_ComponentRendering::disabledRendererPaintsNothing()
{
    auto module = makeModule(new RenderBoxData, QSize(100, 50));
    module->reloadWebKitRenderer();
    QVERIFY(waitForPicture(*module));
    module->reloadWebKitRenderer();
    // Switched off while a second picture is being made: the running job must be dropped too,
    // otherwise its picture would arrive after the renderer was disabled.
    module->setRendererEnabled(false);
    QVERIFY(!module->isRendererLoading());
    QVERIFY(!ComponentRenderService::instance()->hasJob(module.get()));

    QImage canvas(200, 150, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.translate(40, 40);
    module->paint(&painter);
    // Stays white although the first picture had already arrived, so disabling also stops the
    // painting of a finished picture.
    QCOMPARE(canvas.pixelColor(80, 60), QColor(Qt::white));

    // Nothing but this call follows the switching off, so asking for a reload also has to turn the
    // painting on again.
    module->reloadWebKitRenderer();
    QVERIFY(waitForPicture(*module));
    module->paint(&painter);
    painter.end();
    // Canvas point (80, 60) is (40, 20) within the component and, with the margin of 30, (70, 50)
    // in the cache. The message prints both, which tells a missing picture from a wrongly painted
    // one.
    QVERIFY2(near(canvas.pixelColor(80, 60), QColor("#3366cc")),
             qPrintable(canvas.pixelColor(80, 60).name(QColor::HexArgb) + " cache "
                        + pixel(module->renderCache(), 70, 50).name(QColor::HexArgb)));
}

void tst_ComponentRendering::goneOwnerIsDropped()
{
    ComponentRenderService *service = ComponentRenderService::instance();
    auto survivor = makeModule(new RenderBoxData, QSize(60, 60));
    QList<RenderTestModule *> gone;
    // Two jobs more than there are views, so some must wait even when the pool starts out free.
    // The deletion then hits owners with running jobs as well as owners with queued ones.
    for (int i = 0; i < ComponentRenderService::poolSize + 2; ++i) {
        RenderTestModule *module = makeModule(new RenderBoxData, QSize(50, 50)).release();
        module->reloadWebKitRenderer();
        gone.append(module);
    }
    survivor->reloadWebKitRenderer();
    QVERIFY(service->queuedJobCount() > 0);
    qDeleteAll(gone);
    // The list still holds the old addresses, used here merely as keys to ask the service about.
    for (RenderTestModule *module : std::as_const(gone))
        QVERIFY(!service->hasJob(module));
    QVERIFY(waitForPicture(*survivor));
    // A view whose owner is gone has to become free by itself; without that the pool would shrink
    // with each component deleted in the middle of a render.
    VELLORIA_TRY_COMPARE(service->busyViewCount(), 0, 5000);
    QCOMPARE(service->queuedJobCount(), 0);
}

void tst_ComponentRendering::manyComponentsSharePool()
{
    ComponentRenderService *service = ComponentRenderService::instance();
    std::vector<std::unique_ptr<RenderTestModule>> modules;
    int pictures = 0;
    int maxProcesses = 0;
    int maxViews = 0;
    // Taken at each job start, when views and their processes are most likely to be at their peak,
    // and once more after the last picture.
    auto sample = [&] {
        maxProcesses = qMax(maxProcesses, descendantProcessCount());
        maxViews = qMax(maxViews, service->viewCount());
    };
    connect(service, &ComponentRenderService::jobStarted, this, sample);
    for (int i = 0; i < 40; ++i) {
        auto *data = new RenderBoxData;
        // Hues 9 degrees apart, from 0 to 351, give the 40 components different colours, and the
        // widths from 40 to 79 differ as well. A picture delivered to the wrong module thus fails
        // on size or colour.
        data->color = QColor::fromHsv(i * 9, 200, 200).name();
        modules.push_back(makeModule(data, QSize(40 + i, 30), QPoint(i * 10, i * 5), i));
        connect(modules.back().get(), &TlvxModuleGeneric::webkitContentLoaded, this,
                [&] { ++pictures; });
        modules.back()->onPropertyChanged(QString());
    }
    VELLORIA_TRY_COMPARE(pictures, 40, 60000);
    sample();
    // The connection has this test object as its context and would outlive the function, while the
    // lambda refers to the function's local variables.
    disconnect(service, &ComponentRenderService::jobStarted, this, nullptr);
    for (int i = 0; i < 40; ++i) {
        const QPixmap cache = modules[size_t(i)]->renderCache();
        // The width is 40 + i and the height 30, each with 60 added for the margins: component 5
        // gets 105 by 90.
        QCOMPARE(cache.size(), QSize(100 + i, 90));
        QVERIFY(near(pixel(cache, 30, 30), QColor::fromHsv(i * 9, 200, 200)));
    }
    QVERIFY(maxViews <= ComponentRenderService::poolSize);
    QVERIFY2(maxProcesses <= ComponentRenderService::poolSize + 2,
             qPrintable(QString::number(maxProcesses)));
}

void tst_ComponentRendering::endlessScriptFreesItsView()
{
    ComponentRenderService *service = ComponentRenderService::instance();
    // With the whole pool free, both jobs below go to the first view, so the second one shows
    // whether that view recovered.
    VELLORIA_TRY_COMPARE(service->busyViewCount(), 0, 5000);
    QObject owner;
    bool delivered = false;
    QPixmap picture;
    // Hands jobs straight to the service without a module. The callback writes to locals of the
    // test, so each job is waited for before the next starts; delivered is reset first, or the
    // second wait would end at once on the first job's result.
    const auto render = [&](const QString &body) {
        delivered = false;
        ComponentRenderJob job;
        job.html = QStringLiteral("<html><body style=\"margin:0;background:#3366cc\">%1</body>"
                                  "</html>")
                       .arg(body);
        job.size = QSize(40, 30);
        job.owner = &owner;
        job.deliver = [&](const QPixmap &result) {
            picture = result;
            delivered = true;
        };
        service->render(job);
    };

    // The stalled job ends without a picture, so that its component shows its placeholder.
    QElapsedTimer clock;
    clock.start();
    render(QStringLiteral("<script>while (true) {}</script>"));
    VELLORIA_TRY_VERIFY(delivered, 30000);
    QVERIFY(picture.isNull());
    // Shows that the job ended through the service's time limit and not through an early failure
    // to load.
    QVERIFY(clock.elapsed() >= 14000);

    // The same view (the first free one) renders the next job at once, in a fresh renderer.
    QCOMPARE(service->busyViewCount(), 0);
    clock.restart();
    render(QString());
    VELLORIA_TRY_VERIFY(delivered, 10000);
    QVERIFY(clock.elapsed() < 10000);
    QVERIFY(!picture.isNull());
    QVERIFY(near(pixel(picture, 20, 15), QColor(0x33, 0x66, 0xcc)));
}

// On a shown canvas: a component added from its data gets its picture; its red button removes
// it in one undo step; undo brings it back with a picture; a resize made through the scene's
// undo stack gives a picture of the new size after the reload delay.
void tst_ComponentRendering::canvasRemoveUndoAndResize()
{
    WysiwygScene scene;
    TestEditorView view;
    QVERIFY(showEditor(view, scene, QSizeF(1000, 800)));
    const QColor colour("#3366cc");
    // Reads one point from a fresh snapshot of the scene. Where no item paints, the alpha is 0,
    // which the checks after the removal and beside the resized box rely on.
    auto snapshotAt = [&scene](const QPoint &point) {
        return scene.renderSnapshot(QSize(800, 800), false).toImage().pixelColor(point);
    };
    // The centre of the component, which is placed at (100, 100) with a size of 100 by 50.
    const QPoint inside(150, 125);

    RenderBoxData data;
    data.geometry().setPos(QPoint(100, 100));
    data.geometry().setSize(QSize(100, 50));
    const QString id = scene.createComponentFromDump(
        data.className(), data.toXmlString(QStringLiteral("dump"), true), true, QString(), false);
    WysiwygComponent *item = scene.componentById(id);
    QVERIFY(item);
    VELLORIA_TRY_VERIFY(near(snapshotAt(inside), colour), 20000);

    // Selected alone, the component shows its red button; a click on it removes it.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      view.mapFromScene(QPointF(inside)));
    QVERIFY(item->isSelectedAlone());
    WysiwygComponentButton *remove = nullptr;
    const QList<QGraphicsItem *> extras = item->gripsAndButtons();
    for (QGraphicsItem *extra : extras) {
        auto *button = qgraphicsitem_cast<WysiwygComponentButton *>(extra);
        if (button && button->theme() == 0)
            remove = button;
    }
    QVERIFY(remove);
    QVERIFY(remove->isVisible());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      view.mapFromScene(remove->sceneBoundingRect().center()));
    QCOMPARE(scene.componentById(id), nullptr);
    // One step in all: the removal was recorded once, and creating the component from its dump
    // added none.
    QCOMPARE(scene.undoStack()->count(), 1);
    // The removed item and its module go from the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(snapshotAt(inside).alpha(), 0);

    scene.undo();
    // The earlier pointer belongs to the removed item, so the component has to be looked up again
    // by its id, which undo keeps.
    item = scene.componentById(id);
    QVERIFY(item);
    QCOMPARE(item->geometry().size(), QSize(100, 50));
    auto *module = qobject_cast<RenderTestModule *>(item->module());
    QVERIFY(module);
    // The restored component starts without a picture, so the colour seen below comes from a new
    // render.
    QVERIFY(module->renderCache().isNull());
    VELLORIA_TRY_VERIFY(near(snapshotAt(inside), colour), 20000);
    QCOMPARE(module->renderCache().size(), QSize(160, 110));

    // A resize through the undo stack drops the picture; the next one, about 200 ms later,
    // has the new size.
    QSignalSpy started(ComponentRenderService::instance(), &ComponentRenderService::jobStarted);
    WysiwygComponentGeometricData bigger = item->geometry();
    bigger.setSize(QSize(140, 70));
    const int steps = scene.undoStack()->index();
    QElapsedTimer clock;
    clock.start();
    scene.pushResize(item, bigger, true);
    QCOMPARE(scene.undoStack()->index(), steps + 1);
    QVERIFY(module->renderCache().isNull());
    QCOMPARE(module->rendererViewportSize(), QSize(200, 130));
    QVERIFY(started.wait(2000));
    // Coarse timers may fire 5 % early.
    QVERIFY2(clock.elapsed() >= 190, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(waitForPicture(*module));
    QCOMPARE(module->renderCache().size(), QSize(200, 130));
    // The box now covers 100 to 239 across and 100 to 169 down. (230, 160) lay outside the old
    // size and is inside the new one, while (245, 175) is beyond both.
    QVERIFY(near(snapshotAt(QPoint(230, 160)), colour));
    QCOMPARE(snapshotAt(QPoint(245, 175)).alpha(), 0);
}

VELLORIA_TEST_MAIN(tst_ComponentRendering)
#include "tst_ComponentRendering.moc"
