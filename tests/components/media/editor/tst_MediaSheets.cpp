/*
 * Tests the sheets and canvas pictures of the HTML code, frame and template frame components. The
 * project and view are set up anew for a test function or data row, and add() creates and selects
 * a component from the XML of a data object. The sheet tests work the widgets and compare data and
 * undo steps, with a fixed answer in place of the file dialog and a plain tree in place of the
 * resources area. Pictures come from the shared ComponentRenderService and arrive later, so those
 * tests wait for webkitContentLoaded before they look at the module's cache, and serve framed
 * pages from a local HTTP server. The setting that disables previews is global, so tests that
 * change it put the old value back.
 */
#include "LoopbackPeer.h"
#include "TestEnvironment.h"
#include "TestMain.h"
#include "TestWaits.h"
#include "components/media/MediaXmlClasses.h"
#include "components/media/TlvxDataFrame.h"
#include "components/media/TlvxDataHtml.h"
#include "components/media/TlvxDataTemplateFrame.h"
#include "components/media/editor/InspectorFrame_general.h"
#include "components/media/editor/InspectorHtml_general.h"
#include "components/media/editor/InspectorTemplateFrame_general.h"
#include "components/media/editor/MediaEditorClasses.h"
#include "components/media/editor/TlvxModuleFrame.h"
#include "components/media/editor/TlvxModuleHtml.h"
#include "core/util/FileSystemUtil.h"
#include "editor/ComponentRenderService.h"
#include "editor/ResourceKeyTree.h"
#include "editor/TlvxLinkWidget.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygPropertyChangeCommand.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/ApplicationSettings.h"
#include "project/ProjectFileResources.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "widgets/PlainTextHighlighter.h"
#include "widgets/StylizedButtonV2.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

#include <memory>

namespace {

// The site's templates as rows keyed by file name, as the resources area's tree offers them.
class TemplatesTestTree : public ResourceKeyTree
{
public:
    // The tree widget belongs to the given parent, and this object then makes itself a child of
    // that widget, so deleting the widget deletes both. No separate owner is needed.
    explicit TemplatesTestTree(QWidget *parent)
        : m_view(new QTreeWidget(parent))
    {
        setParent(m_view);
        // The item is null when the current row is cleared; nothing is chosen then, and no key is
        // sent.
        connect(m_view, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
            if (item)
                emit keyChosen(item->text(0));
        });
    }

    QTreeWidget *view() const override { return m_view; }
    void setCurrentKey(const QString &key) override
    {
        // The widget's signals are held back while the row is set, so keyChosen is sent for a
        // choice in the tree but not for one made by the sheet while binding. templateFrameSheet()
        // relies on it: binding again must not add an undo step.
        const QSignalBlocker blocker(m_view);
        const QList<QTreeWidgetItem *> found = m_view->findItems(key, Qt::MatchExactly);
        // An unknown key leaves no row current, instead of keeping the one chosen before.
        m_view->setCurrentItem(found.isEmpty() ? nullptr : found.first());
    }
    void reload() override
    {
        // Emptied before the project is asked for, so without a current project the tree shows
        // nothing rather than old names.
        m_view->clear();
        if (WebProject *project = WebProject::currentProject()) {
            const QStringList names = project->pageNames(WebProject::Templates);
            for (const QString &name : names)
                m_view->addTopLevelItem(new QTreeWidgetItem({name}));
        }
    }
    // Part of the interface, but without effect here, since this tree offers neither removal nor
    // dragging.
    void setPageSaved(bool) override {}
    void setRemovalAllowed(bool) override {}
    void setDragAllowed(bool) override {}

private:
    QTreeWidget *m_view;
};

} // namespace

// Besides the project and view of the current test, the class keeps the working folder that was
// set when it started, because the run changes it for the whole process.
class tst_MediaSheets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void modules();
    void htmlBindingInvalidatesUnknownMarkers();
    void insertReplacesMarkerUnderCursor();
    void insertBeforeMarkerAddsOne();
    void pathKeyInsertsNothing();
    void unboundSheetOffersNoInsertion();
    void frameSheet();
    void frameCanvasFollowsItsLinkAndSettings();
    void previewOffRendersNothing_data();
    void previewOffRendersNothing();
    void frameLoadsAgainForItsPageOnly_data();
    void frameLoadsAgainForItsPageOnly();
    void templateFrameSheet();
    void canvasPictures_data();
    void canvasPictures();
    void templateFrameClipsAsThePage_data();
    void templateFrameClipsAsThePage();

private:
    // Builds the component from the XML of the data and selects it, which binds the sheets. The
    // data object stays the caller's and may be changed and added again. Returns null when no
    // component was created.
    WysiwygComponent *add(const QString &className, const XmlMapping &data);
    WysiwygComponent *selectHtml(const QString &code, const QStringList &attached);
    // Gives null both for a missing sheet and for one of another type. The sheet follows the
    // selection, so the same pointer shows another component after the next add().
    template<class T> T *sheet(const char *name) const
    {
        return qobject_cast<T *>(m_view->inspector()->sheet(QLatin1String(name)));
    }
    QString filesPath() const { return m_project->projectContext().filesPath(); }

    QTemporaryDir m_dir;
    std::unique_ptr<WebProject> m_project;
    std::unique_ptr<WysiwygTolvexView> m_view;
    // Its address is given to the view, so it must outlast the view of each test.
    QString m_language = QStringLiteral("fr");
    QString m_previousFolder;
};

void tst_MediaSheets::initTestCase()
{
    // The renderer's page takes the application's web files from the program's folder.
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(VELLORIA_SOURCE_DIR));
    registerProjectXmlClasses();
    registerMediaXmlClasses();
    registerMediaEditorClasses();
    // Registered before init() builds a view, so that a template frame's sheet finds a tree under
    // this name when it asks for one.
    ResourceKeyTree::Registry::add<TemplatesTestTree>(ResourceKeyTree::templatesTreeName());
    // Answers in place of a dialog, which would wait for a user. The environment variable is read
    // at each call, so a test can change the answer after init(); pathKeyInsertsNothing() does so.
    TlvxLinkWidget::setFileChooser(
        [](QWidget *, const QString &, const QString &current, const QStringList &) {
            return current == QLatin1String("old.png") ? QStringLiteral("photo.jpg")
                                                       : qEnvironmentVariable("MEDIA_TEST_KEY");
        });
}

void tst_MediaSheets::cleanupTestCase()
{
    // The renderer's views go before the application.
    ComponentRenderService::shutdown();
    QDir::setCurrent(m_previousFolder);
}

void tst_MediaSheets::init()
{
    // One folder for each test function; the rows of a data-driven test work one after the other
    // in the same copy.
    const QString site = m_dir.path() + QStringLiteral("/%1/").arg(QTest::currentTestFunction());
    QVERIFY(FileSystemUtil::copyFolder(
        TestEnvironment::fixture(QStringLiteral("image_editor/site")), site));
    m_project = std::make_unique<WebProject>();
    QVERIFY(m_project->open(site, true));
    WebProject::setCurrentProject(m_project.get());
    QVERIFY(QDir().mkpath(filesPath()));
    // Empty files are enough, because only their names matter here. "gone.png", used by a test
    // below, is left out on purpose.
    for (const char *name : {"old.png", "photo.jpg"}) {
        QFile file(filesPath() + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    m_view = std::make_unique<WysiwygTolvexView>();
    m_view->setCursorPath(
        QStringLiteral(VELLORIA_SOURCE_DIR "/datas/skins/default/images/wysiwyg/"));
    m_view->initialize(nullptr);
    m_view->setSelectedLanguage(&m_language);
    m_view->pageScene()->setSceneRect(QRectF(0, 0, 2000, 1500));
    // Set again before each test, so that a key changed by one test does not reach the next.
    qputenv("MEDIA_TEST_KEY", "photo.jpg");
}

void tst_MediaSheets::cleanup()
{
    // The view is destroyed while its project still exists, and the current-project pointer is
    // cleared before the object it points to goes.
    m_view.reset();
    WebProject::setCurrentProject(nullptr);
    m_project.reset();
}

WysiwygComponent *tst_MediaSheets::add(const QString &className, const XmlMapping &data)
{
    WysiwygTlvxScene *scene = m_view->pageScene();
    const QString id = scene->createComponentFromDump(
        className, data.toXmlString(QStringLiteral("dump"), true), true, QString(), false);
    WysiwygComponent *item = scene->componentById(id);
    if (item)
        scene->selectComponents({item});
    return item;
}

// The code and the list of attached files are set separately: a marker in the text does not add
// its file to the list by itself, so a test has to name both.
WysiwygComponent *tst_MediaSheets::selectHtml(const QString &code, const QStringList &attached)
{
    TlvxDataHtml data;
    data.htmlData().setCode(code);
    for (const QString &name : attached)
        data.htmlData().addAttachedFile(name);
    return add(QStringLiteral("TlvxDataHtml"), data);
}

void tst_MediaSheets::modules()
{
    WysiwygComponent *html = selectHtml(QStringLiteral("x"), {});
    QVERIFY(qobject_cast<TlvxModuleHtml *>(html->module()));
    QCOMPARE(html->module()->inspectorSheetNames(),
             QStringList({"InspectorHtml_general", "InspectorGeometry"}));
    TlvxDataFrame frame;
    WysiwygComponent *item = add(QStringLiteral("TlvxDataFrame"), frame);
    QVERIFY(qobject_cast<TlvxModuleFrame *>(item->module()));
    // Lets the module update the component, whose minimum size is read next.
    item->module()->onPropertyChanged(QString());
    QCOMPARE(item->minimumSize(), QSize(10, 10));
}

void tst_MediaSheets::htmlBindingInvalidatesUnknownMarkers()
{
    // All three names are attached, so being attached is not enough. Only "old.png" is a file of
    // the project; "gone.png" does not exist, and "../x" is a path and not a plain file name.
    WysiwygComponent *item = selectHtml(
        QStringLiteral("VQ_INTERN_URL[old.png] VQ_INTERN_URL[gone.png] VQ_INTERN_URL[../x]"),
        {QStringLiteral("old.png"), QStringLiteral("gone.png"), QStringLiteral("../x")});
    QVERIFY(item);
    auto *general = sheet<InspectorHtml_general>("InspectorHtml_general");
    QVERIFY(general);
    QCOMPARE(general->codeEdit()->toPlainText(),
             QStringLiteral("VQ_INTERN_URL[old.png] VQ_INTERN_URL[*invalid*] "
                            "VQ_INTERN_URL[*invalid*]"));
}

void tst_MediaSheets::insertReplacesMarkerUnderCursor()
{
    WysiwygComponent *item
        = selectHtml(QStringLiteral("a VQ_INTERN_URL[old.png] b"), {QStringLiteral("old.png")});
    auto *general = sheet<InspectorHtml_general>("InspectorHtml_general");
    QVERIFY(general->addFileButton()->isEnabled());
    QTextCursor cursor = general->codeEdit()->textCursor();
    // The marker covers the positions 2 to 23, so 8 lies inside it. textCursor() returns a copy,
    // which has to be set back on the editor before the move counts.
    cursor.setPosition(8);
    general->codeEdit()->setTextCursor(cursor);
    QUndoStack *undo = m_view->pageScene()->undoStack();
    const int steps = undo->count();
    general->onInsertUrl();
    // The code and the list of attached files change together in one step, so a single undo
    // restores the text.
    QCOMPARE(undo->count(), steps + 1);
    const auto *data = dynamic_cast<TlvxDataHtml *>(item->getData());
    QCOMPARE(data->htmlData().code(), QStringLiteral("a VQ_INTERN_URL[photo.jpg] b"));
    // The replaced file leaves the list; only the new one is attached.
    QCOMPARE(data->htmlData().attachedFiles().size(), 1);
    QCOMPARE(data->htmlData().attachedFiles().at(0).getUrl(), QStringLiteral("photo.jpg"));
    undo->undo();
    QCOMPARE(dynamic_cast<TlvxDataHtml *>(item->getData())->htmlData().code(),
             QStringLiteral("a VQ_INTERN_URL[old.png] b"));
}

void tst_MediaSheets::insertBeforeMarkerAddsOne()
{
    WysiwygComponent *item
        = selectHtml(QStringLiteral("a VQ_INTERN_URL[photo.jpg]"), {QStringLiteral("photo.jpg")});
    auto *general = sheet<InspectorHtml_general>("InspectorHtml_general");
    QTextCursor cursor = general->codeEdit()->textCursor();
    // Position 2 is right before the first character of the marker and does not count as inside
    // it, so the insertion must add a marker and leave the existing one whole.
    cursor.setPosition(2);
    general->codeEdit()->setTextCursor(cursor);
    int start = 0;
    int end = 0;
    QString name;
    QVERIFY(!general->markerAtCursor(cursor, start, end, name));
    // Without a marker at the cursor, start is set to -1, replacing the 0 it had before.
    QCOMPARE(start, -1);
    general->onInsertUrl();
    const auto *data = dynamic_cast<TlvxDataHtml *>(item->getData());
    QCOMPARE(data->htmlData().code(),
             QStringLiteral("a VQ_INTERN_URL[photo.jpg]VQ_INTERN_URL[photo.jpg]"));
    // One entry for each marker, even though both name the same file.
    QCOMPARE(data->htmlData().attachedFiles().size(), 2);
}

void tst_MediaSheets::pathKeyInsertsNothing()
{
    // Set before the insertion asks for a file. A key that is a path is refused, and the code
    // stays as it was, without even an empty marker.
    qputenv("MEDIA_TEST_KEY", "../../secret");
    WysiwygComponent *item = selectHtml(QStringLiteral("code"), {});
    auto *general = sheet<InspectorHtml_general>("InspectorHtml_general");
    general->onInsertUrl();
    QCOMPARE(dynamic_cast<TlvxDataHtml *>(item->getData())->htmlData().code(),
             QStringLiteral("code"));
}

void tst_MediaSheets::unboundSheetOffersNoInsertion()
{
    // Starts from a bound sheet, so that the disabled button below is the work of resetBindings()
    // and not merely the initial state.
    selectHtml(QStringLiteral("code"), {});
    auto *general = sheet<InspectorHtml_general>("InspectorHtml_general");
    general->resetBindings();
    QVERIFY(!general->addFileButton()->isEnabled());
    TlvxDataFrame frame;
    // A frame's data is no HTML data, so binding it leaves the sheet unbound. The module may be
    // null here.
    general->initMapProperties(&frame, nullptr);
    QVERIFY(!general->addFileButton()->isEnabled());
}

void tst_MediaSheets::frameSheet()
{
    TlvxDataFrame frame;
    frame.setDescription(QStringLiteral("My frame #1"));
    WysiwygComponent *item = add(QStringLiteral("TlvxDataFrame"), frame);
    QVERIFY(item);
    auto *general = sheet<InspectorFrame_general>("InspectorFrame_general");
    QVERIFY(general);
    // Characters that cannot stand in an id become underscores one by one: the blank and the "#"
    // before the 1 give the two in a row.
    QCOMPARE(general->frameIdLabel()->text(), QStringLiteral("ID: <b>frm-My_frame__1</b>"));
    QCOMPARE(general->linkWidget()->typeCombo()->count(), 4);
    // The frames of the page are offered as link targets.
    const QComboBox *targets = general->linkWidget()->targetCombo();
    // The entry's data is the bare id, while its text has a "#" in front. findData() gives -1 if
    // the frame is not in the list.
    const int target = targets->findData(QStringLiteral("frm-My_frame__1"));
    QVERIFY(target >= 0);
    QCOMPARE(targets->itemText(target), QStringLiteral("#frm-My_frame__1"));
    auto *description = general->findChild<QLineEdit *>(QStringLiteral("component_description"));
    // The id shown and the stored description follow the text at once, without a separate
    // confirmation.
    description->setText(QStringLiteral("side"));
    QCOMPARE(general->frameIdLabel()->text(), QStringLiteral("ID: <b>frm-side</b>"));
    QCOMPARE(dynamic_cast<TlvxDataFrame *>(item->getData())->description(), QStringLiteral("side"));
}

// The canvas shows the framed page only for a web address with its preview on and previews
// allowed by the program; otherwise the placeholder, captioned with the description, else the
// link's description, else "FRAME".
void tst_MediaSheets::frameCanvasFollowsItsLinkAndSettings()
{
    // Makes a frame with its own preview switched on, so that only the type of the link and the
    // program's setting decide whether it is shown.
    const auto frame = [this](int linkType, const QString &url, const QString &description) {
        TlvxDataFrame data;
        data.setSize(QSize(120, 80));
        data.setPreviewEnabled(true);
        data.link().setType(linkType);
        data.link().setUrl(url);
        data.setDescription(description);
        WysiwygComponent *item = add(QStringLiteral("TlvxDataFrame"), data);
        return item ? qobject_cast<TlvxModuleFrame *>(item->module()) : nullptr;
    };
    const auto picture = [](TlvxModuleFrame *module) {
        QImage painted(module->component()->boundingRect().size().toSize(), QImage::Format_ARGB32);
        painted.fill(Qt::white);
        QPainter painter(&painted);
        // The bounding rectangle need not start at (0,0). Moving the painter by its corner keeps
        // drawing at negative coordinates inside the image.
        painter.translate(-module->component()->boundingRect().topLeft());
        module->paint(&painter);
        return painted;
    };

    TlvxModuleFrame *web = frame(HyperLink::WebLink, QStringLiteral("http://127.0.0.1:9/"), {});
    TlvxModuleFrame *page = frame(HyperLink::InternalPageLink, QStringLiteral("p.wpml"), {});
    TlvxModuleFrame *file = frame(HyperLink::InternalFileLink, QStringLiteral("f.pdf"), {});
    QVERIFY(web && page && file);
    QVERIFY(web->isPreviewEnabled());
    // The data asks for a preview in both cases, but a link to a page or file of the project is
    // not a web address, so the module answers no.
    QVERIFY(!page->isPreviewEnabled());
    QVERIFY(!file->isPreviewEnabled());
    page->onPropertyChanged(QString());
    QVERIFY(!ComponentRenderService::instance()->hasJob(page));
    QCOMPARE(page->component()->minimumSize(), QSize(10, 10));

    ApplicationSettings *settings = ApplicationSettings::instance();
    const bool disabled = settings->isHtmlPreviewDisabled();
    settings->setHtmlPreviewDisabled(true);
    // The results are kept in variables and tested only after the setting is restored. A failing
    // QVERIFY returns at once and would leave previews disabled for the tests that follow.
    const bool offWhenDisabled = !web->isPreviewEnabled();
    web->onPropertyChanged(QString());
    const bool noJobWhenDisabled = !ComponentRenderService::instance()->hasJob(web);
    settings->setHtmlPreviewDisabled(disabled);
    QVERIFY(offWhenDisabled);
    QVERIFY(noJobWhenDisabled);

    // Captions, compared through the placeholders they give.
    const QString pageDescription
        = page->frameData()->link().description(WebProject::currentProject(), false);
    QVERIFY(!pageDescription.isEmpty());
    QCOMPARE(picture(page), picture(frame(HyperLink::InternalPageLink, "p.wpml", pageDescription)));
    // Shows that the description really appears: if the caption were not drawn, the comparison
    // before would hold as well.
    QVERIFY(picture(page) != picture(frame(HyperLink::InternalPageLink, "p.wpml", "FRAME")));
    // A web link without address has an empty description.
    const auto unpreviewed = [&](const QString &description) {
        TlvxModuleFrame *module = frame(HyperLink::WebLink, QString(), description);
        module->frameData()->setPreviewEnabled(false);
        return picture(module);
    };
    const QImage unnamed = unpreviewed(QString());
    QCOMPARE(unnamed, unpreviewed(QStringLiteral("FRAME")));
    QVERIFY(unnamed != unpreviewed(QStringLiteral("Side")));
    // The description of an empty link serves as the expected caption: with NoLink the placeholder
    // shows that text, not "FRAME".
    const QString noLink = HyperLink().description(WebProject::currentProject(), false);
    QCOMPARE(picture(frame(HyperLink::NoLink, QString(), {})),
             picture(frame(HyperLink::NoLink, QString(), noLink)));
}

void tst_MediaSheets::previewOffRendersNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("previewChecked");
    // Two switches can turn a preview off, the component's own and the program's; the rows use one
    // at a time.
    QTest::addColumn<bool>("previewsDisabled");
    QTest::newRow("frame, preview unchecked") << "frame" << false << false;
    QTest::newRow("frame, previews off in the program") << "frame" << true << true;
    QTest::newRow("HTML code, previews off in the program") << "html" << true << true;
}

// A component whose preview is off is never rendered (no framed page loaded, no code run),
// neither when it joins the canvas nor after a change; the same component beside it, with its
// preview on and asked later, is rendered.
void tst_MediaSheets::previewOffRendersNothing()
{
    QFETCH(QString, kind);
    QFETCH(bool, previewChecked);
    QFETCH(bool, previewsDisabled);
    m_project->staticFiles()->reload();
    QVERIFY(FileSystemUtil::writeFile(m_dir.filePath(QStringLiteral("web/page.html")),
                                      QByteArray("<html><body>framed</body></html>")));
    LoopbackPeer server;
    QVERIFY(server.startHttpServer(m_dir.filePath(QStringLiteral("web"))));
    TlvxDataFrame frame;
    frame.link().setType(HyperLink::WebLink);
    frame.link().setUrl(QStringLiteral("http://127.0.0.1:%1/page.html").arg(server.port()));
    TlvxDataHtml html;
    html.htmlData().setCode(QStringLiteral("<b>code</b>"));
    const bool isFrame = kind == QLatin1String("frame");
    // Both kinds are prepared, and this reference picks the one the row asks for. The preview flag
    // is set on both objects, since the lambda below does not know which one will be added.
    TlvxDataGeneric &data = isFrame ? static_cast<TlvxDataGeneric &>(frame) : html;
    const QString className
        = isFrame ? QStringLiteral("TlvxDataFrame") : QStringLiteral("TlvxDataHtml");
    const auto setPreview = [&](bool on) {
        frame.setPreviewEnabled(on);
        html.setPreviewEnabled(on);
    };
    data.setSize(QSize(120, 80));
    ApplicationSettings *settings = ApplicationSettings::instance();
    const bool disabled = settings->isHtmlPreviewDisabled();
    // Both switches are set before the component is added, because joining the canvas may already
    // ask for a picture.
    settings->setHtmlPreviewDisabled(previewsDisabled);
    setPreview(previewChecked);
    WysiwygComponent *off = add(className, data);
    auto *offModule = off ? qobject_cast<TlvxModuleGeneric *>(off->module()) : nullptr;
    QSignalSpy offLoaded(offModule, &TlvxModuleGeneric::webkitContentLoaded);
    offModule->onPropertyChanged(QString());

    settings->setHtmlPreviewDisabled(false);
    setPreview(true);
    // A second component from the same data, now allowed to render. Once its picture has arrived,
    // the service has shown that it works and has had the time to render the first one too, so the
    // first one's silence means something.
    WysiwygComponent *on = add(className, data);
    auto *onModule = on ? qobject_cast<TlvxModuleGeneric *>(on->module()) : nullptr;
    QSignalSpy onLoaded(onModule, &TlvxModuleGeneric::webkitContentLoaded);
    const bool loadedBeside = onLoaded.wait(60000);
    // Put back before the first QVERIFY that could leave the function.
    settings->setHtmlPreviewDisabled(disabled);
    QVERIFY(loadedBeside);
    // No picture finished, none waiting and none kept: the three together rule out a render that
    // was merely late.
    QCOMPARE(offLoaded.count(), 0);
    QVERIFY(!ComponentRenderService::instance()->hasJob(offModule));
    QVERIFY(offModule->renderCache().isNull());
}

void tst_MediaSheets::frameLoadsAgainForItsPageOnly_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("loadedAgain");
    QTest::newRow("description") << "description" << false;
    QTest::newRow("address") << "address" << true;
    QTest::newRow("size") << "size" << true;
}

// A framed page is loaded again when its address or its size changes, not for a new description
// (the frame's name, which the page does not show).
void tst_MediaSheets::frameLoadsAgainForItsPageOnly()
{
    QFETCH(QString, change);
    QFETCH(bool, loadedAgain);
    // Two pages with the same content, so the row "address" changes nothing but the address.
    for (const char *name : {"page.html", "other.html"})
        QVERIFY(FileSystemUtil::writeFile(m_dir.filePath(QStringLiteral("web/") + name),
                                          QByteArray("<html><body>framed</body></html>")));
    LoopbackPeer server;
    QVERIFY(server.startHttpServer(m_dir.filePath(QStringLiteral("web"))));
    const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(server.port());
    TlvxDataFrame frame;
    frame.setSize(QSize(120, 80));
    frame.setPreviewEnabled(true);
    frame.link().setType(HyperLink::WebLink);
    frame.link().setUrl(address + QStringLiteral("page.html"));
    ApplicationSettings *settings = ApplicationSettings::instance();
    const bool disabled = settings->isHtmlPreviewDisabled();
    settings->setHtmlPreviewDisabled(false);
    WysiwygComponent *item = add(QStringLiteral("TlvxDataFrame"), frame);
    auto *module = item ? qobject_cast<TlvxModuleFrame *>(item->module()) : nullptr;
    QVERIFY(module);
    // The first load must be over, with a picture kept and the renderer idle. Otherwise its end
    // would be taken below for a second load.
    QVERIFY(TestWaits::until(
        [module] { return !module->renderCache().isNull() && !module->isRendererLoading(); },
        60000));

    // Attached only now, so it counts loads caused by the change and not the first one.
    QSignalSpy loaded(module, &TlvxModuleGeneric::webkitContentLoaded);
    if (change == QLatin1String("description")) {
        auto *general = sheet<InspectorFrame_general>("InspectorFrame_general");
        QVERIFY(general);
        general->findChild<QLineEdit *>(QStringLiteral("component_description"))
            ->setText(QStringLiteral("side"));
        QCOMPARE(module->frameData()->description(), QStringLiteral("side"));
    } else {
        TlvxDataFrame changed;
        // Starts from the component's present data, so that the command differs from it in one
        // property only.
        changed.copyFrom(*module->frameData());
        if (change == QLatin1String("address"))
            changed.link().setUrl(address + QStringLiteral("other.html"));
        else
            changed.setSize(QSize(160, 90));
        // The undo stack takes over the command and carries it out while pushing it, so the
        // component has its new value when push() returns.
        m_view->pageScene()->undoStack()->push(
            new WysiwygPropertyChangeCommand(m_view->pageScene(), item->getComponentId(),
                                             changed.toXmlString(QStringLiteral("dump"), true)));
    }
    bool again = false;
    if (loadedAgain) {
        again = loaded.wait(60000);
    } else {
        // Past the delay after which a change loads the page again.
        QVERIFY(TestWaits::timersDueWithin(400));
        // A second load may have ended, be running or still be waiting in the service; any of the
        // three counts as loading again.
        again = !loaded.isEmpty() || module->isRendererLoading()
                || ComponentRenderService::instance()->hasJob(module);
    }
    settings->setHtmlPreviewDisabled(disabled);
    QCOMPARE(again, loadedAgain);
}

void tst_MediaSheets::templateFrameSheet()
{
    TlvxDataTemplateFrame frame;
    WysiwygComponent *item = add(QStringLiteral("TlvxDataTemplateFrame"), frame);
    QVERIFY(item);
    auto *general = sheet<InspectorTemplateFrame_general>("InspectorTemplateFrame_general");
    QVERIFY(general && general->pageTree());
    QTreeWidget *tree = general->pageTree()->view();
    const bool hasTemplates = !m_project->pageNames(WebProject::Templates).isEmpty();
    // Page 0 is shown when the project has no template to offer, page 1 holds the tree.
    QCOMPARE(general->pages()->currentIndex(), hasTemplates ? 1 : 0);
    if (!hasTemplates) {
        WebPageData page(m_project.get(), QStringLiteral("tpl.wtml"));
        QVERIFY(page.save());
        // The sheet lists the templates when it is bound, so the component has to be deselected
        // and selected again before the new page shows up.
        m_view->pageScene()->selectComponents({});
        m_view->pageScene()->selectComponents({item});
        QCOMPARE(general->pages()->currentIndex(), 1);
    }
    QUndoStack *undo = m_view->pageScene()->undoStack();
    const int steps = undo->count();
    // Stands for a click in the tree: the view's signal passes through, keyChosen is sent, and the
    // sheet stores the link.
    tree->setCurrentItem(tree->topLevelItem(0));
    QCOMPARE(undo->count(), steps + 1);
    const auto *data = dynamic_cast<TlvxDataTemplateFrame *>(item->getData());
    QCOMPARE(data->link().type(), int(HyperLink::InternalPageLink));
    QCOMPARE(data->link().getUrl(), tree->topLevelItem(0)->text(0));

    // Binding again selects the framed template without a step.
    m_view->pageScene()->selectComponents({});
    m_view->pageScene()->selectComponents({item});
    // Setting the current row while binding must not be taken for a choice by the user.
    QCOMPARE(undo->count(), steps + 1);
    QCOMPARE(tree->currentItem()->text(0), data->link().getUrl());
}

void tst_MediaSheets::canvasPictures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("shown");
    QTest::newRow("HTML code, preview on") << "html" << true;
    QTest::newRow("HTML code, preview off") << "html" << false;
    QTest::newRow("frame on a loopback page") << "frame" << true;
    QTest::newRow("frame without preview") << "frame" << false;
    QTest::newRow("template frame") << "template" << true;
    QTest::newRow("template frame without template") << "template" << false;
}

// What the canvas shows: the renderer's picture of the component when it has something to
// show, its placeholder (and no renderer work) otherwise.
void tst_MediaSheets::canvasPictures()
{
    QFETCH(QString, kind);
    QFETCH(bool, shown);
    m_project->staticFiles()->reload();
    const QColor colour(QStringLiteral("#3060c0"));
    // One block that fills its component completely, so the centre of any correct picture has this
    // colour.
    const QString block
        = QStringLiteral("<div style=\"position:absolute;left:0;top:0;width:100%;height:100%;"
                         "background:%1\"></div>")
              .arg(colour.name());
    // Declared outside the branches, so that it still serves the page while the test waits for the
    // picture at the end.
    LoopbackPeer server;
    WysiwygComponent *item = nullptr;
    if (kind == QLatin1String("html")) {
        TlvxDataHtml data;
        data.setSize(QSize(120, 80));
        data.htmlData().setCode(block);
        data.setPreviewEnabled(shown);
        item = add(QStringLiteral("TlvxDataHtml"), data);
    } else if (kind == QLatin1String("frame")) {
        QVERIFY(FileSystemUtil::writeFile(
            m_dir.filePath(QStringLiteral("web/page.html")),
            QStringLiteral("<html><body style=\"margin:0\">%1</body></html>").arg(block).toUtf8()));
        QVERIFY(server.startHttpServer(m_dir.filePath(QStringLiteral("web"))));
        TlvxDataFrame data;
        data.setSize(QSize(120, 80));
        data.link().setType(HyperLink::WebLink);
        data.link().setUrl(QStringLiteral("http://127.0.0.1:%1/page.html").arg(server.port()));
        data.setPreviewEnabled(shown);
        item = add(QStringLiteral("TlvxDataFrame"), data);
    } else {
        auto *framed = new TlvxDataHtml;
        // Larger than the 120 by 80 frame, so the colour reaches the frame's centre.
        framed->setSize(QSize(200, 200));
        framed->htmlData().setCode(block);
        framed->setPreviewEnabled(true);
        WebPageData page(m_project.get(), QStringLiteral("tpl.wtml"));
        page.components().append(framed);
        QVERIFY(page.save());
        TlvxDataTemplateFrame data;
        data.setSize(QSize(120, 80));
        data.link().setType(HyperLink::InternalPageLink);
        // No page of this name is written, so the link points to nothing and the placeholder is
        // expected.
        data.link().setUrl(shown ? QStringLiteral("tpl.wtml") : QStringLiteral("none.wtml"));
        item = add(QStringLiteral("TlvxDataTemplateFrame"), data);
    }
    QVERIFY(item);
    auto *module = qobject_cast<TlvxModuleGeneric *>(item->module());
    QVERIFY(module);
    // Attached before the module is told to update, so that the load this sets off is seen.
    QSignalSpy loaded(module, &TlvxModuleGeneric::webkitContentLoaded);
    module->onPropertyChanged(QString());
    if (!shown) {
        // The placeholder, never a picture of the markup.
        if (kind != QLatin1String("template")) {
            QVERIFY(!ComponentRenderService::instance()->hasJob(module));
            QVERIFY(module->renderCache().isNull());
        }
        QImage painted(item->boundingRect().size().toSize(), QImage::Format_ARGB32);
        painted.fill(Qt::white);
        QPainter painter(&painted);
        painter.translate(-item->boundingRect().topLeft());
        module->paint(&painter);
        painter.end();
        QVERIFY(painted.pixelColor(painted.width() / 2, painted.height() / 2) != colour);
        // An empty canvas would also lack the block's colour. Comparing with a plain white image
        // makes sure that a placeholder was drawn.
        QImage blank(painted.size(), QImage::Format_ARGB32);
        blank.fill(Qt::white);
        QVERIFY(painted != blank);
        return;
    }
    QVERIFY(loaded.wait(60000));
    const QImage picture = module->renderCache().toImage();
    QVERIFY(!picture.isNull());
    const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    // Allows 3 for each channel, as rendering may round colours: for (48,96,192) the red may be 45
    // to 51, the green 93 to 99 and the blue 189 to 195.
    QVERIFY2(qAbs(centre.red() - colour.red()) <= 3 && qAbs(centre.green() - colour.green()) <= 3
                 && qAbs(centre.blue() - colour.blue()) <= 3,
             qPrintable(centre.name()));
}

void tst_MediaSheets::templateFrameClipsAsThePage_data()
{
    // The zone is 60 by 60 and the frame's box 100 by 100. A point of (-1,-1) in "inside" means
    // that no part of the zone is visible.
    QTest::addColumn<QPoint>("zonePos");
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<QPoint>("outside");
    // The page shows the framed zone from the frame's corner and clips it to the frame's box.
    QTest::newRow("zone across the corner") << QPoint(50, 50) << QPoint(75, 75) << QPoint(40, 40);
    // The box ends at pixel 99, so a zone that starts at 100 lies wholly outside it, and even
    // (95,95) has to stay free.
    QTest::newRow("zone past the box") << QPoint(100, 100) << QPoint(-1, -1) << QPoint(95, 95);
}

// The canvas shows of a framed template what the page shows, no more.
void tst_MediaSheets::templateFrameClipsAsThePage()
{
    QFETCH(QPoint, zonePos);
    QFETCH(QPoint, inside);
    QFETCH(QPoint, outside);
    m_project->staticFiles()->reload();
    const QColor colour(QStringLiteral("#3060c0"));
    auto *framed = new TlvxDataHtml;
    framed->geometry().setPos(zonePos);
    framed->setSize(QSize(60, 60));
    framed->htmlData().setCode(
        QStringLiteral("<div style=\"position:absolute;left:0;top:0;width:100%;height:100%;"
                       "background:%1\"></div>")
            .arg(colour.name()));
    framed->setPreviewEnabled(true);
    WebPageData page(m_project.get(), QStringLiteral("clip.wtml"));
    page.components().append(framed);
    // The template has to be on disk before the frame that links to it is added.
    QVERIFY(page.save());
    TlvxDataTemplateFrame data;
    data.setSize(QSize(100, 100));
    data.link().setType(HyperLink::InternalPageLink);
    data.link().setUrl(QStringLiteral("clip.wtml"));
    WysiwygComponent *item = add(QStringLiteral("TlvxDataTemplateFrame"), data);
    QVERIFY(item);
    auto *module = qobject_cast<TlvxModuleGeneric *>(item->module());
    QSignalSpy loaded(module, &TlvxModuleGeneric::webkitContentLoaded);
    module->onPropertyChanged(QString());
    QVERIFY(loaded.wait(60000));

    // Exactly the frame's box and white, which is far from the zone's colour, so an unpainted
    // pixel is not taken for the zone.
    QImage painted(QSize(100, 100), QImage::Format_ARGB32);
    painted.fill(Qt::white);
    QPainter painter(&painted);
    painter.translate(-item->boundingRect().topLeft());
    module->paint(&painter);
    painter.end();
    const auto isZone = [&](const QPoint &at) {
        const QColor shown = painted.pixelColor(at);
        return qAbs(shown.red() - colour.red()) <= 3 && qAbs(shown.green() - colour.green()) <= 3
               && qAbs(shown.blue() - colour.blue()) <= 3;
    };
    // Skipped for the row whose zone is not visible at all.
    if (inside.x() >= 0)
        QVERIFY(isZone(inside));
    QVERIFY2(!isZone(outside), qPrintable(painted.pixelColor(outside).name()));
    // Goes through all pixels left of or above the zone, which finds a zone drawn from the wrong
    // corner even where the single point misses it. With the zone at (50,50) that is 10000 - 2500
    // = 7500 pixels; with it at (100,100) it is the whole image.
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            if (x < zonePos.x() || y < zonePos.y())
                QVERIFY2(!isZone(QPoint(x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
}

// The .moc include has to follow, since the Q_OBJECT class above is defined in this source and not
// in a header.
VELLORIA_TEST_MAIN(tst_MediaSheets)
#include "tst_MediaSheets.moc"
