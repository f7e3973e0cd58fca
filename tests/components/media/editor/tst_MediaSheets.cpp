#include "TestEnvironment.h"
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
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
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
#include <QSignalBlocker>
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
    explicit TemplatesTestTree(QWidget *parent)
        : m_view(new QTreeWidget(parent))
    {
        setParent(m_view);
        connect(m_view, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
            if (item)
                emit keyChosen(item->text(0));
        });
    }

    QTreeWidget *view() const override { return m_view; }
    void setCurrentKey(const QString &key) override
    {
        const QSignalBlocker blocker(m_view);
        const QList<QTreeWidgetItem *> found = m_view->findItems(key, Qt::MatchExactly);
        m_view->setCurrentItem(found.isEmpty() ? nullptr : found.first());
    }
    void reload() override
    {
        m_view->clear();
        if (WebProject *project = WebProject::currentProject()) {
            const QStringList names = project->pageNames(WebProject::Templates);
            for (const QString &name : names)
                m_view->addTopLevelItem(new QTreeWidgetItem({name}));
        }
    }
    void setPageSaved(bool) override {}
    void setRemovalAllowed(bool) override {}
    void setDragAllowed(bool) override {}

private:
    QTreeWidget *m_view;
};

} // namespace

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
    void templateFrameSheet();

private:
    WysiwygComponent *add(const QString &className, const XmlMapping &data);
    WysiwygComponent *selectHtml(const QString &code, const QStringList &attached);
    template<class T> T *sheet(const char *name) const
    {
        return qobject_cast<T *>(m_view->inspector()->sheet(QLatin1String(name)));
    }
    QString filesPath() const { return m_project->projectContext().filesPath(); }

    QTemporaryDir m_dir;
    std::unique_ptr<WebProject> m_project;
    std::unique_ptr<WysiwygTolvexView> m_view;
    QString m_language = QStringLiteral("fr");
};

void tst_MediaSheets::initTestCase()
{
    registerProjectXmlClasses();
    registerMediaXmlClasses();
    registerMediaEditorClasses();
    ResourceKeyTree::Registry::add<TemplatesTestTree>(ResourceKeyTree::templatesTreeName());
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
}

void tst_MediaSheets::init()
{
    const QString site = m_dir.path() + QStringLiteral("/%1/").arg(QTest::currentTestFunction());
    QVERIFY(FileSystemUtil::copyFolder(
        TestEnvironment::fixture(QStringLiteral("image_editor/site")), site));
    m_project = std::make_unique<WebProject>();
    QVERIFY(m_project->open(site, true));
    WebProject::setCurrentProject(m_project.get());
    QVERIFY(QDir().mkpath(filesPath()));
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
    qputenv("MEDIA_TEST_KEY", "photo.jpg");
}

void tst_MediaSheets::cleanup()
{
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
    item->module()->onPropertyChanged(QString());
    QCOMPARE(item->minimumSize(), QSize(10, 10));
}

void tst_MediaSheets::htmlBindingInvalidatesUnknownMarkers()
{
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
    cursor.setPosition(8);
    general->codeEdit()->setTextCursor(cursor);
    QUndoStack *undo = m_view->pageScene()->undoStack();
    const int steps = undo->count();
    general->onInsertUrl();
    QCOMPARE(undo->count(), steps + 1);
    const auto *data = dynamic_cast<TlvxDataHtml *>(item->getData());
    QCOMPARE(data->htmlData().code(), QStringLiteral("a VQ_INTERN_URL[photo.jpg] b"));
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
    cursor.setPosition(2);
    general->codeEdit()->setTextCursor(cursor);
    int start = 0;
    int end = 0;
    QString name;
    QVERIFY(!general->markerAtCursor(cursor, start, end, name));
    QCOMPARE(start, -1);
    general->onInsertUrl();
    const auto *data = dynamic_cast<TlvxDataHtml *>(item->getData());
    QCOMPARE(data->htmlData().code(),
             QStringLiteral("a VQ_INTERN_URL[photo.jpg]VQ_INTERN_URL[photo.jpg]"));
    QCOMPARE(data->htmlData().attachedFiles().size(), 2);
}

void tst_MediaSheets::pathKeyInsertsNothing()
{
    qputenv("MEDIA_TEST_KEY", "../../secret");
    WysiwygComponent *item = selectHtml(QStringLiteral("code"), {});
    auto *general = sheet<InspectorHtml_general>("InspectorHtml_general");
    general->onInsertUrl();
    QCOMPARE(dynamic_cast<TlvxDataHtml *>(item->getData())->htmlData().code(),
             QStringLiteral("code"));
}

void tst_MediaSheets::unboundSheetOffersNoInsertion()
{
    selectHtml(QStringLiteral("code"), {});
    auto *general = sheet<InspectorHtml_general>("InspectorHtml_general");
    general->resetBindings();
    QVERIFY(!general->addFileButton()->isEnabled());
    TlvxDataFrame frame;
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
    QCOMPARE(general->frameIdLabel()->text(), QStringLiteral("ID: <b>frm-My_frame__1</b>"));
    QCOMPARE(general->linkWidget()->typeCombo()->count(), 4);
    // The frames of the page are offered as link targets.
    const QComboBox *targets = general->linkWidget()->targetCombo();
    const int target = targets->findData(QStringLiteral("frm-My_frame__1"));
    QVERIFY(target >= 0);
    QCOMPARE(targets->itemText(target), QStringLiteral("#frm-My_frame__1"));
    auto *description = general->findChild<QLineEdit *>(QStringLiteral("component_description"));
    description->setText(QStringLiteral("side"));
    QCOMPARE(general->frameIdLabel()->text(), QStringLiteral("ID: <b>frm-side</b>"));
    QCOMPARE(dynamic_cast<TlvxDataFrame *>(item->getData())->description(), QStringLiteral("side"));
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
    QCOMPARE(general->pages()->currentIndex(), hasTemplates ? 1 : 0);
    if (!hasTemplates) {
        WebPageData page(m_project.get(), QStringLiteral("tpl.wtml"));
        QVERIFY(page.save());
        m_view->pageScene()->selectComponents({});
        m_view->pageScene()->selectComponents({item});
        QCOMPARE(general->pages()->currentIndex(), 1);
    }
    QUndoStack *undo = m_view->pageScene()->undoStack();
    const int steps = undo->count();
    tree->setCurrentItem(tree->topLevelItem(0));
    QCOMPARE(undo->count(), steps + 1);
    const auto *data = dynamic_cast<TlvxDataTemplateFrame *>(item->getData());
    QCOMPARE(data->link().type(), int(HyperLink::InternalPageLink));
    QCOMPARE(data->link().getUrl(), tree->topLevelItem(0)->text(0));

    // Binding again selects the framed template without a step.
    m_view->pageScene()->selectComponents({});
    m_view->pageScene()->selectComponents({item});
    QCOMPARE(undo->count(), steps + 1);
    QCOMPARE(tree->currentItem()->text(0), data->link().getUrl());
}

QTEST_MAIN(tst_MediaSheets)
#include "tst_MediaSheets.moc"
