/*
 * Drives the layer list of the page editor together with the scene, view and project it is wired
 * to. Before each test a site is copied to a temporary folder and opened on its index page, and
 * afterwards everything is torn down. Tests change layers through the dock, the rows or simulated
 * mouse input, then read the effect from the components on the scene, from the rows, or from the
 * saved page read back by a second project. Message boxes and dialogs block the call that opens
 * them, so their answer has to be queued before that call.
 */
#include "ModalAnswerer.h"
#include "PageEditorTestClasses.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "core/util/FileSystemUtil.h"
#include "editor/LayerCompFactory.h"
#include "editor/LayerDragData.h"
#include "editor/LayerManagerWidget.h"
#include "editor/LayerProprertyDialog.h"
#include "editor/ListLayerWidget.h"
#include "editor/ListLayerWidgetItem.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "widgets/StylizedMessageBox.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// Stands for the main window that the project reports to.
class LayerMainWindowStub : public QObject
{
    Q_OBJECT

public slots:
    // Empty slots are enough: the project needs a receiver for its signals, but the tests look at
    // neither of them.
    void onPageSaved(const QString &) {}
    void displayWarning(const QString &, const QString &) {}
};

// Many tests use bare ids of the index page. Folder F is 0 and holds A (1) and B (2); C (3), D (4)
// and E (5) follow at the top level. A starts hidden, E locked, and C and D associated. The
// components a1, a2, b1, c1, d1 and e1 lie on the layers of the same letter, and free1 and free2
// have layer -1.
class tst_LayerManagerWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void storedForm();
    void layerStates();
    void isolation();
    void newIds();
    void damagedTreeOpens();
    void dock();
    void creatingLayers();
    void layerOfComponentsIsOneUndoStep();
    void renameAloneIsSaved();
    void refusedRequests();
    void folderWithOneLayer();
    void associations();
    void removingFolder();
    void sceneSelectionSelectsEntry();
    void attraction();
    void dropPositions_data();
    void dropPositions();
    void droppingRows();
    void dropRules();
    void moveTrace();
    void dragPayload();
    void mouse();
    void painting();
    void contextMenu();

private:
    bool openPage(const QString &name);
    WysiwygTlvxScene *scene() const { return m_view->pageScene(); }
    ListLayerWidget *list() const { return m_dock->getLayerList(); }
    ListLayerWidgetItem *row(const QString &title) const;
    WysiwygComponent *component(const QString &label) const;
    QStringList tree() const;
    QStringList savedTree(const QString &page);
    void select(const QStringList &titles);
    // Answers the next modal message box with the button and returns its text afterwards.
    void answerNextBox(QMessageBox::StandardButton button);

    // The dock is built from raw pointers to the factory and the scene, and the scene also gets
    // the factory, so cleanup destroys these objects in an explicit order.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WebProject> m_project;
    std::unique_ptr<LayerMainWindowStub> m_mainWindow;
    std::unique_ptr<WysiwygTolvexView> m_view;
    std::unique_ptr<LayerCompFactory> m_factory;
    std::unique_ptr<LayerManagerWidget> m_dock;
    // The view receives the address of this string, so it has to live at least as long as the
    // view.
    QString m_language = QStringLiteral("en");
    // Text of the last box answered by answerNextBox. It stays empty when no box was open, which
    // makes the comparison in the test fail.
    QString m_boxText;
};

namespace {

// Gives the XML form that insertLayer takes, so tests can also create rows with it.
QString dumpOf(const LayerItemData &data)
{
    return data.toXmlString(QStringLiteral("dump"), true);
}

// Builds the data a drag of these rows would carry. The caller owns the result.
QMimeData *payload(const QList<int> &ids)
{
    auto *mime = new QMimeData;
    mime->setData(LayerDragData::mimeType(), LayerDragData::encode(ids));
    return mime;
}

} // namespace

void tst_LayerManagerWidget::initTestCase()
{
    registerPageEditorTestClasses();
}

// QtTest calls this before each test, so every test starts from the untouched fixture with
// index.wpml open.
void tst_LayerManagerWidget::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Tests save pages, so they work on a copy and leave the fixture as it is.
    QVERIFY(FileSystemUtil::copyFolder(TestEnvironment::fixture(QStringLiteral("page_layers")),
                                       m_dir->path()));
    // The fixture carries a placeholder, which is replaced by the version text of the running
    // application before the project reads the file.
    QVERIFY(replaceInFile(m_dir->path() + QStringLiteral("/site/web_project.xml"), "@version@",
                          WebProject::applicationVersionText().toUtf8()));
    m_project = std::make_unique<WebProject>();
    WebProject::setCurrentProject(m_project.get());
    m_mainWindow = std::make_unique<LayerMainWindowStub>();
    m_view = std::make_unique<WysiwygTolvexView>();
    m_view->initialize(nullptr);
    m_view->setSelectedLanguage(&m_language);
    // Wired as the main window wires them.
    m_factory = std::make_unique<LayerCompFactory>();
    // Layer changes go on the scene's own undo stack. The tests that compare step counts rely on
    // there being one shared stack.
    m_factory->setUndoStack(scene()->undoStack());
    scene()->setLayerFactory(m_factory.get());
    m_dock = std::make_unique<LayerManagerWidget>(nullptr, m_factory.get(), scene());
    // Some dock edits, such as associations, push no undo step. This signal is what marks the page
    // as modified for them.
    connect(m_dock.get(), &LayerManagerWidget::modified, m_view.get(), &WysiwygView::setModified);
    m_project->connectSignals(m_mainWindow.get(), m_view.get());
    m_view->resize(800, 600);
    m_view->show();
    m_dock->resize(260, 400);
    m_dock->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QVERIFY(QTest::qWaitForWindowExposed(m_dock.get()));
    // The site is opened last, when the dock, the view and the project's signals are all
    // connected.
    QVERIFY(m_project->open(m_dir->path() + QStringLiteral("/site")));
    QVERIFY(openPage(QStringLiteral("index.wpml")));
}

// The dock goes first because it works on the factory and the scene, and the view goes before the
// factory its scene points to. The current project is cleared before the project is deleted, so no
// dangling pointer is left. The temporary folder is removed last.
void tst_LayerManagerWidget::cleanup()
{
    m_dock.reset();
    m_view.reset();
    m_factory.reset();
    WebProject::setCurrentProject(nullptr);
    m_project.reset();
    m_mainWindow.reset();
    m_dir.reset();
}

// The page left behind is not saved: its changes are dropped when the view asks.
bool tst_LayerManagerWidget::openPage(const QString &name)
{
    // The answerer lives until the function returns, so it covers the whole page change. It
    // presses No in a StylizedMessageBox and leaves other modal windows alone.
    const ModalAnswerer discard([](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal))
            box->buttonBox()->button(QDialogButtonBox::No)->click();
    });
    return m_project->openPage(name);
}

// Returns the first match in display order, or null when no row has the title. Some tests use the
// null as proof that a title is absent; where the result is used directly, the row has to exist.
ListLayerWidgetItem *tst_LayerManagerWidget::row(const QString &title) const
{
    const QList<ListLayerWidgetItem *> rows = list()->allItems();
    for (ListLayerWidgetItem *item : rows) {
        if (item->title() == title)
            return item;
    }
    return nullptr;
}

// Finds a component by the label in its data and returns null once it is gone from the scene,
// which is how removal is checked. The pointer should be looked up again after a page change or an
// undo.
WysiwygComponent *tst_LayerManagerWidget::component(const QString &label) const
{
    const QList<QGraphicsItem *> items = scene()->items();
    for (QGraphicsItem *item : items) {
        auto *component = qgraphicsitem_cast<WysiwygComponent *>(item);
        // Scene items of another kind and components with other data end up as null here and are
        // skipped.
        const auto *data = component ? dynamic_cast<PageBoxData *>(component->getData()) : nullptr;
        if (data && data->label == label)
            return component;
    }
    return nullptr;
}

// The list as "title/depth" in display order.
QStringList tst_LayerManagerWidget::tree() const
{
    QStringList entries;
    const QList<ListLayerWidgetItem *> rows = list()->allItems();
    for (const ListLayerWidgetItem *item : rows)
        entries.append(item->title() + QLatin1Char('/') + QString::number(item->depth()));
    return entries;
}

// The stored items of a page read back from its file, as "title<parent".
QStringList tst_LayerManagerWidget::savedTree(const QString &page)
{
    // A second project reads the files from disk, so the result shows what was really saved and
    // not what the open page holds in memory.
    WebProject reread;
    // An unreadable site gives a list that no expected tree equals, so the comparison fails with a
    // telling word.
    if (!reread.open(m_dir->path() + QStringLiteral("/site")))
        return {QStringLiteral("unreadable")};
    WebPageData *data = reread.page(page);
    QStringList entries;
    for (const LayerItemData &item : std::as_const(data->layerContainer().items.items))
        entries.append(item.title + QLatin1Char('<') + QString::number(item.idParent));
    return entries;
}

// The current row is cleared along with the selection, because it decides where new layers are
// inserted. Each title has to exist in the list.
void tst_LayerManagerWidget::select(const QStringList &titles)
{
    list()->clearSelection(nullptr);
    list()->setCurrentItem(nullptr);
    for (const QString &title : titles)
        list()->setItemSelected(row(title), true);
}

// The timer fires inside the event loop of the modal box, so this has to be called before the
// action that opens the box. One call answers one box, and the box must offer the given button.
void tst_LayerManagerWidget::answerNextBox(QMessageBox::StandardButton button)
{
    m_boxText.clear();
    QTimer::singleShot(0, this, [this, button] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The text is taken before the click, as the box may be gone once it is answered.
        m_boxText = box->text();
        box->button(button)->click();
    });
}

void tst_LayerManagerWidget::storedForm()
{
    LayerItemData data;
    data.title = QStringLiteral("T");
    data.id = 4;
    const QString dump = dumpOf(data);
    const QStringList order{"id_parent", "id",      "opened", "folder",
                            "title",     "blocked", "hidden", "associated_layer"};
    // Each tag must start after the one before it. A missing tag gives -1, which is never greater
    // than the last position, so it fails as well.
    int last = -1;
    for (const QString &name : order) {
        // The trailing blank keeps the search for id from matching id_parent.
        const int at = dump.indexOf(QLatin1Char('<') + name + QLatin1Char(' '));
        QVERIFY2(at > last, qPrintable(name));
        last = at;
    }

    // A page without stored layers saves an empty tree; a page's tree saves in pre-order.
    QVERIFY(openPage(QStringLiteral("plain.wpml")));
    QVERIFY(list()->allItems().isEmpty());
    QCOMPARE(list()->height(), 0);
    // Nothing was edited, so the page is marked as modified by hand before it is saved.
    m_view->setModified(true);
    QVERIFY(m_project->savePage());
    QVERIFY(savedTree(QStringLiteral("plain.wpml")).isEmpty());
    QFile plain(m_dir->path() + QStringLiteral("/site/web_pages/plain.wpml"));
    QVERIFY(plain.open(QIODevice::ReadOnly));
    const QByteArray stored = plain.readAll();
    // The container must be written even when it holds nothing; leaving it out would not match.
    QVERIFY(QRegularExpression(QStringLiteral("<layer_container>\\s*<items>\\s*</items>"))
                .match(QString::fromUtf8(stored))
                .hasMatch());

    QVERIFY(openPage(QStringLiteral("index.wpml")));
    QCOMPARE(tree(), QStringList({"F/0", "A/1", "B/1", "C/0", "D/0", "E/0"}));
    m_view->setModified(true);
    QVERIFY(m_project->savePage());
    // A parent stands before its children, and -1 marks the top level: A<0 and B<0 lie in F, whose
    // id is 0.
    QCOMPARE(savedTree(QStringLiteral("index.wpml")),
             QStringList({"F<-1", "A<0", "B<0", "C<-1", "D<-1", "E<-1"}));
}

void tst_LayerManagerWidget::layerStates()
{
    // A hidden, E locked, C and D associated; free1 and free2 without layer.
    QVERIFY(m_factory->isLayerHidden(1));
    QVERIFY(!m_factory->isLayerHidden(2));
    QVERIFY(m_factory->isLayerLocked(5));
    // Hidden and locked both make a component inactive, but only hidden makes it invisible, as e1
    // on the next line shows.
    QVERIFY(!component("a1")->isActive() && !component("a1")->isVisible());
    QVERIFY(!component("e1")->isActive() && component("e1")->isVisible());
    QVERIFY(component("b1")->isActive());

    // An id without entry is neither hidden nor locked, and linked only to its own id.
    QVERIFY(!m_factory->isLayerHidden(77) && !m_factory->isLayerLocked(77));
    QVERIFY(m_factory->areLinked(component("free1"), component("free2")));
    QVERIFY(!m_factory->areLinked(component("free1"), component("b1")));
    QVERIFY(m_factory->areLinked(component("c1"), component("d1")));
    QVERIFY(!m_factory->areLinked(component("b1"), component("c1")));

    // A hidden folder hides the layers inside it; showing it shows them again.
    row(QStringLiteral("F"))->setLayerVisible(false);
    QVERIFY(m_factory->isLayerHidden(2));
    QVERIFY(!component("b1")->isVisible());
    row(QStringLiteral("F"))->setLayerVisible(true);
    QVERIFY(!m_factory->isLayerHidden(2));
    QVERIFY(component("b1")->isVisible());
    // A is hidden by its own flag, so hiding and showing the folder around it must leave that flag
    // alone.
    QVERIFY(m_factory->isLayerHidden(1));

    // A layer associated with a locked one is locked; dissolving the association frees it.
    row(QStringLiteral("C"))->setBlocked(true);
    // Only C was locked. D, with id 4, follows through the association.
    QVERIFY(m_factory->isLayerLocked(4));
    QVERIFY(!component("d1")->isActive());
    row(QStringLiteral("D"))->setAssociatedLayer(-1);
    QVERIFY(!m_factory->isLayerLocked(4));
}

void tst_LayerManagerWidget::isolation()
{
    const QString snapshot = m_project->projectContext().snapsPath()
                             + WebPageData::snapshotName(QStringLiteral("index.wpml"));
    // A file from an earlier snapshot would hide the result, as the test later checks that none is
    // written.
    QFile::remove(snapshot);
    select({QStringLiteral("A")});
    m_dock->isolateSelectedLayer();
    QCOMPARE(scene()->isolatedLayerId(), 1);
    QVERIFY(m_dock->layerAction(4)->isChecked());
    // Only A's components are active, although A is hidden; nothing is linked.
    QVERIFY(component("a1")->isActive() && component("a2")->isActive());
    QVERIFY(!component("b1")->isActive() && !component("free1")->isActive());
    // Two components of the same layer, and two without a layer, normally count as linked.
    // Isolation suspends both cases.
    QVERIFY(!m_factory->areLinked(component("a1"), component("a2")));
    QVERIFY(!m_factory->areLinked(component("free1"), component("free2")));
    // A snapshot is requested while A is isolated, and no file may appear.
    m_view->createSnapShot(m_view->currentPage(), true);
    QVERIFY(!QFile::exists(snapshot));

    // With nothing selected the button ends the isolation; so does isolating A again.
    list()->clearSelection(nullptr);
    // The button has to stay enabled with an empty selection, or there would be no way to leave
    // the isolation from here.
    QVERIFY(m_dock->layerAction(4)->isEnabled() && m_dock->layerAction(4)->isChecked());
    m_dock->isolateSelectedLayer();
    QCOMPARE(scene()->isolatedLayerId(), -1);
    select({QStringLiteral("A")});
    m_dock->isolateSelectedLayer();
    m_dock->isolateSelectedLayer();
    QCOMPARE(scene()->isolatedLayerId(), -1);

    // Removing the isolated layer ends the isolation first.
    m_dock->isolateSelectedLayer();
    // A has id 1 and was isolated again just above.
    QVERIFY(list()->removeLayer(1));
    QCOMPARE(scene()->isolatedLayerId(), -1);
}

void tst_LayerManagerWidget::newIds()
{
    // Ids 0..5 are entries; a component on layer 6 without entry keeps 6 taken, also while
    // another layer is isolated and the component is inactive.
    QCOMPARE(list()->newLayerId(), 6);
    // The component is put on layer 6 through its geometry alone, so the scene knows the id while
    // the list has no row for it.
    WysiwygComponentGeometricData geometry = component("free1")->geometry();
    geometry.setLayer(6);
    scene()->setComponentGeometry(component("free1")->getComponentId(), geometry);
    select({QStringLiteral("B")});
    m_dock->isolateSelectedLayer();
    QVERIFY(!component("free1")->isActive());
    QCOMPARE(list()->newLayerId(), 7);
    // The value shared by C and D is taken, and the next free one is 1.
    QCOMPARE(list()->newAssociationId(), 1);
}

// Loading has to end with one finite depth for each row, here a chain of 0, 1 and 2. The hidden
// state must also reach the component z1 from these entries.
void tst_LayerManagerWidget::damagedTreeOpens()
{
    QVERIFY(openPage(QStringLiteral("loop.wpml")));
    QCOMPARE(tree(), QStringList({"X/0", "Y/1", "Z/2"}));
    QVERIFY(m_factory->isLayerHidden(12));
    QVERIFY(!component("z1")->isVisible());
}

void tst_LayerManagerWidget::dock()
{
    QCOMPARE(m_dock->objectName(), QStringLiteral("layer_manager"));
    QVERIFY(m_dock->minimumWidth() >= 180);
    QCOMPARE(m_dock->palette().color(QPalette::Window), QColor(QStringLiteral("#2a2e2f")));
    QCOMPARE(m_dock->windowTitle(), QStringLiteral("Layers"));
    // An index without an action gives null, so a caller can test for it.
    QVERIFY(!m_dock->layerAction(8));
    QCOMPARE(m_dock->layerAction(3)->text(), QStringLiteral("layer_lock"));
    QVERIFY(m_dock->layerAction(3)->isCheckable());

    // Closing the site empties the dock.
    QVERIFY(m_project->close(WebProject::CloseWithoutSaving));
    QVERIFY(list()->allItems().isEmpty());
}

void tst_LayerManagerWidget::creatingLayers()
{
    QVERIFY(openPage(QStringLiteral("plain.wpml")));
    QSignalSpy modified(m_dock.get(), &LayerManagerWidget::modified);
    m_dock->createNewLayer();
    // The number in the title is the new id: 0 on this empty page, but 6 and then 7 on the index
    // page, where 0 to 5 are in use.
    QCOMPARE(tree(), QStringList({"New layer 0/0"}));
    QCOMPARE(list()->currentItem(), row(QStringLiteral("New layer 0")));
    QVERIFY(row(QStringLiteral("New layer 0"))->isSelected());
    QVERIFY(!modified.isEmpty());
    QVERIFY(m_view->isModified());
    // The new layer became the current row. Without clearing it, the next one would be inserted at
    // its place, not at the end.
    list()->setCurrentItem(nullptr);
    list()->clearSelection(nullptr);
    m_dock->createNewLayer();
    QCOMPARE(tree(), QStringList({"New layer 0/0", "New layer 1/0"}));

    // Inside a folder: at the current layer's place, or at the end of the current folder.
    QVERIFY(openPage(QStringLiteral("index.wpml")));
    select({QStringLiteral("B")});
    m_dock->createNewLayer();
    // With B current, the new layer takes its place inside F and pushes B down, at depth 1.
    QCOMPARE(tree(), QStringList({"F/0", "A/1", "New layer 6/1", "B/1", "C/0", "D/0", "E/0"}));
    select({QStringLiteral("F")});
    m_dock->createNewFolder();
    // With the folder itself current, the new entry goes behind its last child. Only the first
    // five rows, F and its content, are compared.
    QCOMPARE(tree().mid(0, 5),
             QStringList({"F/0", "A/1", "New layer 6/1", "B/1", "New folder 7/1"}));
}

void tst_LayerManagerWidget::layerOfComponentsIsOneUndoStep()
{
    QVERIFY(openPage(QStringLiteral("plain.wpml")));
    m_dock->createNewLayer();
    scene()->selectComponents({component("p1"), component("p2")});
    // The count before the action is also the index of the command it pushes, which the text check
    // below makes use of.
    const int steps = scene()->undoStack()->count();
    m_dock->putInCurrentLayer();
    // Two components change their layer, yet the stack grows by one, so a single undo covers both.
    QCOMPARE(scene()->undoStack()->count(), steps + 1);
    QVERIFY(scene()->undoStack()->text(steps).startsWith(QStringLiteral("change layer")));
    QCOMPARE(component("p1")->getLayerId(), 0);
    QCOMPARE(component("p2")->getLayerId(), 0);

    row(QStringLiteral("New layer 0"))->setLayerVisible(false);
    QVERIFY(!component("p1")->isVisible() && !component("p2")->isVisible());
    // A component that is no longer visible must not stay selected, or later commands would act on
    // it unseen.
    QVERIFY(!component("p1")->isSelected());
    QVERIFY(m_project->savePage());
    // The hidden flag is first checked in the stored data and afterwards, with the page reopened,
    // in the row and the components.
    WebProject reread;
    QVERIFY(reread.open(m_dir->path() + QStringLiteral("/site")));
    QVERIFY(reread.page(QStringLiteral("plain.wpml"))->layerContainer().isLayerHidden(0));

    // Leaving the page and coming back builds the rows and components anew from the page. It was
    // saved above, so dropping unsaved changes on the way loses nothing.
    QVERIFY(openPage(QStringLiteral("index.wpml")));
    QVERIFY(openPage(QStringLiteral("plain.wpml")));
    QVERIFY(row(QStringLiteral("New layer 0"))->layerData().hidden);
    QVERIFY(!component("p1")->isVisible() && !component("p2")->isVisible());
}

void tst_LayerManagerWidget::renameAloneIsSaved()
{
    QVERIFY(!m_view->isModified());
    // The dialog blocks editLayerProperties, so its input is queued first and runs inside the
    // dialog's event loop.
    QTimer::singleShot(0, this, [] {
        auto *dialog = qobject_cast<LayerProprertyDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Rename item..."));
        QCOMPARE(dialog->size(), QSize(400, 102));
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(QStringLiteral("Top"));
        dialog->accept();
    });
    m_dock->editLayerProperties(row(QStringLiteral("B")));
    QVERIFY(row(QStringLiteral("Top")));
    QVERIFY(m_view->isModified());
    QVERIFY(m_project->savePage());
    // The parent is still 0: renaming must not move the row out of F.
    QVERIFY(savedTree(QStringLiteral("index.wpml")).contains(QStringLiteral("Top<0")));

    // An empty title is taken as it is; Cancel changes nothing.
    QTimer::singleShot(0, this, [] {
        auto *dialog = qobject_cast<LayerProprertyDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->clear();
        dialog->accept();
    });
    m_dock->editLayerProperties(row(QStringLiteral("Top")));
    QVERIFY(row(QString()));
    QTimer::singleShot(0, this, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    m_dock->editLayerProperties(row(QString()));
    QVERIFY(row(QString()));
}

void tst_LayerManagerWidget::refusedRequests()
{
    // Every refusal below must leave this count as it is, which is checked once at the end.
    const int steps = scene()->undoStack()->count();
    list()->clearSelection(nullptr);
    answerNextBox(QMessageBox::Ok);
    m_dock->putInCurrentLayer();
    QCOMPARE(m_boxText, QStringLiteral("You have to select a layer"));

    // F holds two layers, so the target would be ambiguous. With a single layer inside, a folder
    // is accepted, as folderWithOneLayer shows.
    select({QStringLiteral("F")});
    answerNextBox(QMessageBox::Ok);
    m_dock->putInCurrentLayer();
    QCOMPARE(m_boxText, QStringLiteral("You have to select only one a layer"));

    select({QStringLiteral("B")});
    // The layer is valid this time, so the missing components are the only reason left to refuse.
    scene()->clearSelection();
    answerNextBox(QMessageBox::Ok);
    m_dock->putInCurrentLayer();
    QCOMPARE(m_boxText, QStringLiteral("You have to select an element"));

    list()->clearSelection(nullptr);
    answerNextBox(QMessageBox::Ok);
    m_dock->lockSelectedElement();
    QCOMPARE(m_boxText, QStringLiteral("You have to select a element"));

    answerNextBox(QMessageBox::Ok);
    // The id is passed directly here. -1 stands for no layer and is refused as a target, and free1
    // stays where it was.
    m_dock->putComponentsInLayer({component("free1")}, -1);
    QCOMPARE(m_boxText, QStringLiteral("You have to select a layer"));
    QCOMPARE(scene()->undoStack()->count(), steps);
    QCOMPARE(component("free1")->getLayerId(), -1);
}

void tst_LayerManagerWidget::folderWithOneLayer()
{
    // Moves A (1) above C (3), which takes it out of the folder and leaves B as the only layer in
    // F.
    QVERIFY(list()->moveItem(1, 3, ListLayerWidget::DropAbove));
    QCOMPARE(tree(), QStringList({"F/0", "B/1", "A/0", "C/0", "D/0", "E/0"}));
    select({QStringLiteral("F")});
    scene()->selectComponents({component("free1")});
    m_dock->putInCurrentLayer();
    // The folder was selected, but the component lands on B, whose id is 2, and not on the
    // folder's id 0.
    QCOMPARE(component("free1")->getLayerId(), 2);
}

void tst_LayerManagerWidget::associations()
{
    const int steps = scene()->undoStack()->count();
    // The row is looked up on each call, so the value is always the current one. -1 means no
    // association.
    auto associated = [this](const QString &title) {
        return row(title)->layerData().associatedLayer;
    };
    // Two free layers take the smallest free value; again dissolves both.
    select({QStringLiteral("B"), QStringLiteral("E")});
    m_dock->associateSelectedElement();
    QCOMPARE(associated("B"), 1);
    QCOMPARE(associated("E"), 1);
    // The selection is unchanged, so the same command now works the other way and frees both
    // layers.
    m_dock->associateSelectedElement();
    QCOMPARE(associated("B"), -1);
    QCOMPARE(associated("E"), -1);

    // A free layer joins an association: all three get a new value. Dissolving one of three
    // keeps two; dissolving one of two dissolves both.
    select({QStringLiteral("B"), QStringLiteral("C")});
    m_dock->associateSelectedElement();
    QCOMPARE(QList<int>({associated("B"), associated("C"), associated("D")}),
             QList<int>({1, 1, 1}));
    select({QStringLiteral("B")});
    m_dock->associateSelectedElement();
    // B leaves and the other two keep their shared value. When C leaves next, D would be alone, so
    // it is reset to -1 as well.
    QCOMPARE(QList<int>({associated("B"), associated("C"), associated("D")}),
             QList<int>({-1, 1, 1}));
    select({QStringLiteral("C")});
    m_dock->associateSelectedElement();
    QCOMPARE(QList<int>({associated("C"), associated("D")}), QList<int>({-1, -1}));
    // Association edits are no undo steps.
    QCOMPARE(scene()->undoStack()->count(), steps);
    // The modified signal of the dock has marked the page, although the undo stack did not grow.
    QVERIFY(m_view->isModified());
}

void tst_LayerManagerWidget::removingFolder()
{
    select({QStringLiteral("F")});
    const int steps = scene()->undoStack()->count();
    // Cancel must leave the rows, the components and the undo stack untouched, so the same removal
    // can be tried again below.
    answerNextBox(QMessageBox::Cancel);
    m_dock->removeSelectedElements();
    QCOMPARE(m_boxText, QStringLiteral("Some Layers contains elements, are you sure you want to "
                                       "remove associated elements ?"));
    QCOMPARE(tree().size(), 6);
    QVERIFY(component("a1") && component("b1"));
    QCOMPARE(scene()->undoStack()->count(), steps);

    // The components of the layers inside the folder go with it, in one undo step.
    answerNextBox(QMessageBox::Ok);
    m_dock->removeSelectedElements();
    QCOMPARE(tree(), QStringList({"C/0", "D/0", "E/0"}));
    QVERIFY(!component("a1") && !component("a2") && !component("b1"));
    QCOMPARE(scene()->undoStack()->count(), steps + 1);
    // The removal was a single step, so one undo has to bring back all three components, including
    // those of the hidden layer A.
    scene()->undoStack()->undo();
    QVERIFY(component("a1") && component("a2") && component("b1"));
}

void tst_LayerManagerWidget::sceneSelectionSelectsEntry()
{
    // The list follows the page's selection when a mouse button is released on the canvas.
    const QPoint b1 = m_view->mapFromScene(component("b1")->sceneBoundingRect().center());
    // A graphics view receives its mouse events in the viewport, and mapFromScene gives the point
    // in that widget's coordinates.
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, b1);
    QVERIFY(component("b1")->isSelected());
    QCOMPARE(list()->selectedItems(), QList<ListLayerWidgetItem *>({row(QStringLiteral("B"))}));
    // A selected component stands for its whole association.
    scene()->selectComponents({component("c1")});
    // Only c1 was selected, but d1 joins it because the layers C and D are associated.
    QCOMPARE(scene()->selectedComponents().size(), 2);
    QVERIFY(scene()->selectedComponents().contains(component("d1")));
}

void tst_LayerManagerWidget::attraction()
{
    // Components without layer attract each other; components of one layer do not.
    const QPointF nearFree2 = component("free2")->pos() - QPointF(61, 0);
    // The candidates are worked out for a proposed position, here just to the left of free2,
    // without moving free1 there. Both have layer -1, so being linked does not rule out attraction
    // in this case.
    QVERIFY(component("free1")->attractionCandidates(nearFree2).contains(component("free2")));
    // A is hidden in the fixture, and its components would be inactive and invisible in the check
    // that follows.
    row(QStringLiteral("A"))->setLayerVisible(true);
    const QPointF nearA2 = component("a2")->pos() - QPointF(61, 0);
    QVERIFY(!component("a1")->attractionCandidates(nearA2).contains(component("a2")));
    const QPointF nearD1 = component("d1")->pos() - QPointF(61, 0);
    // The two lie on different layers, but the association makes them count as one, so they do not
    // attract each other either.
    QVERIFY(!component("c1")->attractionCandidates(nearD1).contains(component("d1")));
}

void tst_LayerManagerWidget::dropPositions_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("position");
    // The rows test both sides of each border in a row 30 pixels high: 0 to 6 drops above, 7 to 21
    // into, and 22 to 29 below.
    QTest::newRow("0") << 0 << int(ListLayerWidget::DropAbove);
    QTest::newRow("6") << 6 << int(ListLayerWidget::DropAbove);
    QTest::newRow("7") << 7 << int(ListLayerWidget::DropInto);
    QTest::newRow("21") << 21 << int(ListLayerWidget::DropInto);
    QTest::newRow("22") << 22 << int(ListLayerWidget::DropBelow);
    QTest::newRow("29") << 29 << int(ListLayerWidget::DropBelow);
}

void tst_LayerManagerWidget::dropPositions()
{
    QFETCH(int, y);
    QFETCH(int, position);
    // E is a layer and not a folder, yet the middle band still reports DropInto. Whether a drop is
    // allowed is decided elsewhere, as dropRules shows.
    ListLayerWidgetItem *e = row(QStringLiteral("E"));
    // The start value matches no expected position, so the comparison also proves that dropTarget
    // wrote its result.
    int found = -1;
    QCOMPARE(e->dropTarget(QPoint(60, y), &found), e->id());
    QCOMPARE(found, position);
}

void tst_LayerManagerWidget::droppingRows()
{
    // t, a, b at the top level of the plain page.
    QVERIFY(openPage(QStringLiteral("plain.wpml")));
    // Each row is inserted before the next id is requested, since newLayerId counts the existing
    // rows as taken.
    for (const char *title : {"t", "a", "b"}) {
        LayerItemData data;
        data.id = list()->newLayerId();
        data.title = QLatin1String(title);
        list()->insertLayer(dumpOf(data), -1);
    }
    ListLayerWidgetItem *t = row(QStringLiteral("t"));
    ListLayerWidgetItem *a = row(QStringLiteral("a"));
    const std::unique_ptr<QMimeData> mime(payload({a->id(), row(QStringLiteral("b"))->id()}));

    // Data of the format that no row of this list dragged changes nothing.
    QWidget stranger;
    QVERIFY(!t->dropAt(QPoint(60, 25), mime.get(), &stranger));
    QVERIFY(!t->dropAt(QPoint(60, 25), mime.get(), nullptr));
    // An event sent by hand belongs to no running drag, so it has no source widget and must be
    // refused like the null source above.
    QDropEvent event(QPointF(60, 25), Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t, &event);
    QCOMPARE(tree(), QStringList({"t/0", "a/0", "b/0"}));

    // The height 25 falls in the lower band, so the rows go directly below t one after the other.
    // First a gives t, a, b; then b is put below t as well, which gives t, b, a.
    QVERIFY(t->dropAt(QPoint(60, 25), mime.get(), a));
    QCOMPARE(tree(), QStringList({"t/0", "b/0", "a/0"}));
    QVERIFY(row(QStringLiteral("a"))->isSelected() && row(QStringLiteral("b"))->isSelected());
    QVERIFY(m_project->savePage());
    QCOMPARE(savedTree(QStringLiteral("plain.wpml")), QStringList({"t<-1", "b<-1", "a<-1"}));

    // The height 2 means above t. Starting from t, b, a, first a gives a, t, b, and then b lands
    // between them: a, b, t.
    QVERIFY(t->dropAt(QPoint(60, 2), mime.get(), a));
    QCOMPARE(tree(), QStringList({"a/0", "b/0", "t/0"}));
}

void tst_LayerManagerWidget::dropRules()
{
    ListLayerWidgetItem *f = row(QStringLiteral("F"));
    ListLayerWidgetItem *e = row(QStringLiteral("E"));
    // A folder onto itself or its child is refused.
    const std::unique_ptr<QMimeData> folder(payload({f->id()}));
    // The middle of the row means into F, and F itself is being dragged. Dropping it on its child
    // A would likewise put the folder inside itself.
    QVERIFY(!f->dragMoveAt(QPoint(60, 15), folder.get(), f));
    // A refused move must not leave a mark that promises a drop.
    QVERIFY(!list()->hasDropIndicator());
    QVERIFY(!row(QStringLiteral("A"))->dropAt(QPoint(60, 15), folder.get(), f));
    QCOMPARE(tree(), QStringList({"F/0", "A/1", "B/1", "C/0", "D/0", "E/0"}));

    // A move over another row shows the indicator; a layer below a folder becomes its first
    // child.
    const std::unique_ptr<QMimeData> layer(payload({e->id()}));
    // The lower band of a folder leads inside it, not to the next top-level place, so E ends up at
    // depth 1 in front of A.
    QVERIFY(f->dragMoveAt(QPoint(60, 25), layer.get(), e));
    QCOMPARE(list()->dropTargetItem(), f);
    QVERIFY(f->dropAt(QPoint(60, 25), layer.get(), e));
    QCOMPARE(tree(), QStringList({"F/0", "E/1", "A/1", "B/1", "C/0", "D/0"}));

    // An empty folder followed by a top-level layer loads back with the layer outside.
    QVERIFY(list()->moveItem(5, 3, ListLayerWidget::DropAbove));
    // The ids are E (5), A (1) and B (2), each moved above C (3). Each one lands behind the row
    // moved before it, which gives the order E, A, B and leaves F empty.
    QVERIFY(list()->moveItem(1, 3, ListLayerWidget::DropAbove));
    QVERIFY(list()->moveItem(2, 3, ListLayerWidget::DropAbove));
    QCOMPARE(tree(), QStringList({"F/0", "E/0", "A/0", "B/0", "C/0", "D/0"}));
    // Saving and changing pages twice makes the list load from the stored form, where the depth
    // has to come from the parent and not from the position behind F.
    QVERIFY(m_project->savePage());
    QVERIFY(openPage(QStringLiteral("plain.wpml")));
    QVERIFY(openPage(QStringLiteral("index.wpml")));
    QCOMPARE(tree(), QStringList({"F/0", "E/0", "A/0", "B/0", "C/0", "D/0"}));
}

void tst_LayerManagerWidget::moveTrace()
{
    // The developer trace of a move is one line made of its parts, without added blanks.
    const int e = row(QStringLiteral("E"))->id();
    const int c = row(QStringLiteral("C"))->id();
    const QByteArray trace = "moveItem " + QByteArray::number(e) + " to " + QByteArray::number(c)
                             + " drop_pos=" + QByteArray::number(ListLayerWidget::DropBelow);
    // This is a check and not only a filter: the test fails when the exact message does not
    // arrive. It has to be registered before the move that prints it.
    QTest::ignoreMessage(QtDebugMsg, trace.constData());
    QVERIFY(list()->moveItem(e, c, ListLayerWidget::DropBelow));
}

void tst_LayerManagerWidget::dragPayload()
{
    const QByteArray bytes = LayerDragData::encode({3, 5});
    QVERIFY(bytes.contains("<list_layers val=\"3;5\"/>"));
    // The appended bytes start with a zero, so their length of 9 is given explicitly; otherwise
    // the text would end at once. Decoding must ignore the zero and what follows it.
    QCOMPARE(LayerDragData::decode(bytes + QByteArray("\0<garbage", 9)), QList<int>({3, 5}));
    // Bytes that are not XML give an empty list, so such a drag carries no rows.
    QCOMPARE(LayerDragData::decode(QByteArray("not xml")), QList<int>());
}

void tst_LayerManagerWidget::mouse()
{
    // A starts hidden. It is shown first so that a1 can be selected and the click on the eye has
    // something to hide.
    row(QStringLiteral("A"))->setLayerVisible(true);
    ListLayerWidgetItem *a = row(QStringLiteral("A"));
    scene()->selectComponents({component("a1")});
    QVERIFY(component("a1")->isSelected());

    // The first press a program gets counts as the second of a double click: spend it far
    // away from the rows.
    QWidget pad;
    pad.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pad));
    QTest::mouseClick(&pad, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));

    // The eye hides the layer and deselects its components.
    QTest::mouseClick(a, Qt::LeftButton, Qt::NoModifier, a->eyeRect().center());
    QVERIFY(a->layerData().hidden);
    QVERIFY(!component("a1")->isSelected() && !component("a1")->isVisible());

    // A double click on the eye (a press, then the double click) toggles it twice and opens no
    // dialog.
    QTest::mouseClick(a, Qt::LeftButton, Qt::NoModifier, a->eyeRect().center());
    QTest::mouseDClick(a, Qt::LeftButton, Qt::NoModifier, a->eyeRect().center());
    QVERIFY(a->layerData().hidden);
    QVERIFY(!QApplication::activeModalWidget());

    // A click on the title selects the row only; on the thumbnail also the first component.
    ListLayerWidgetItem *b = row(QStringLiteral("B"));
    // With nothing selected on the scene, the checks below can tell a click on the title from one
    // on the thumbnail.
    scene()->clearSelection();
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->titleRect().center());
    QCOMPARE(list()->selectedItems(), QList<ListLayerWidgetItem *>({b}));
    QVERIFY(scene()->selectedItems().isEmpty());
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->iconRect().center());
    QVERIFY(component("b1")->isSelected());

    // Control toggles; Shift selects the range from the current row.
    ListLayerWidgetItem *e = row(QStringLiteral("E"));
    // B is the current row from the clicks before, so the range is B, C, D and E, four rows.
    QTest::mouseClick(e, Qt::LeftButton, Qt::ShiftModifier, e->titleRect().center());
    QCOMPARE(list()->selectedItems().size(), 4);
    QTest::mouseClick(b, Qt::LeftButton, Qt::ControlModifier, b->titleRect().center());
    QVERIFY(!b->isSelected());
    // The current row must not stay on the deselected B. It moves to C, here the first row still
    // selected.
    QCOMPARE(list()->currentItem(), row(QStringLiteral("C")));
}

void tst_LayerManagerWidget::painting()
{
    ListLayerWidgetItem *b = row(QStringLiteral("B"));
    // The picture sits 5 pixels inside the icon area on each side, so the area itself is 51 by 30
    // and fills the height of the row.
    QCOMPARE(b->iconRect().adjusted(5, 5, -5, -5).size(), QSize(41, 20));
    select({QStringLiteral("B")});
    const QImage picture = b->grab().toImage();
    // The gradient runs from the top edge to the bottom one; pixels sample it at their centre.
    const auto near = [](const QColor &a, const QColor &b) {
        // Each colour channel may differ by 2, since even the first and last pixel rows lie half a
        // pixel inside the gradient.
        return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2
               && qAbs(a.blue() - b.blue()) <= 2;
    };
    // The samples are taken near the right edge, in the first and the last of the 30 pixel rows.
    QVERIFY(near(picture.pixelColor(b->width() - 3, 0), QColor(QStringLiteral("#6aaaf8"))));
    QVERIFY(near(picture.pixelColor(b->width() - 3, 29), QColor(QStringLiteral("#2873d5"))));
    // The thumbnail paints the layer's components without asking for a fresh rendering.
    QCOMPARE(scene()->thumbnailLayerId(), -1);
}

void tst_LayerManagerWidget::contextMenu()
{
    // The selection comes before the menu is built, as the entry triggered at the end acts on the
    // selected component.
    scene()->selectComponents({component("free1")});
    QMenu menu;
    scene()->buildContextMenu(&menu);
    QMenu *layers = nullptr;
    for (QAction *action : menu.actions()) {
        // The submenu is found by its text, as the scene hands out no pointer to it.
        if (action->menu() && action->text() == QStringLiteral("Layers"))
            layers = action->menu();
    }
    QVERIFY(layers);
    QAction *addInB = nullptr;
    for (QAction *action : layers->actions()) {
        if (action->text() == QStringLiteral("Add in 'B'"))
            addInB = action;
    }
    QVERIFY(addInB);
    // The menu shows the dock's own action object, so enabled and checked states are shared and
    // cannot drift apart.
    QVERIFY(layers->actions().contains(m_dock->layerAction(1)));
    addInB->trigger();
    // The entry is chosen by the title B, and the component receives the matching id 2.
    QCOMPARE(component("free1")->getLayerId(), 2);
}

// Both classes with Q_OBJECT are declared in this source file, so the moc output has to be
// included below.
VELLORIA_TEST_MAIN(tst_LayerManagerWidget)
#include "tst_LayerManagerWidget.moc"
