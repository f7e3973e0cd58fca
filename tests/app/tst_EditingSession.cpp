#include "ComponentPicture.h"
#include "ModalAnswerer.h"
#include "OpenSiteFixture.h"
#include "SiteCommandsSetup.h"
#include "TestMain.h"
#include "TestWaits.h"

#include "app/ActionRegistry.h"
#include "app/MainWindow.h"
#include "app/ProgramClasses.h"
#include "components/forms/TlvxDataContactForm.h"
#include "components/forms/TlvxDataForm.h"
#include "components/forms/TlvxLanguageDataContactForm.h"
#include "components/text/editor/TlvxModuleText.h"

#include "editor/ComponentRenderService.h"
#include "editor/LayerManagerWidget.h"
#include "editor/LayoutRuleProxy.h"
#include "editor/LayoutRuleWidget.h"
#include "editor/ListLayerWidget.h"
#include "editor/ListLayerWidgetItem.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "pages/PreviewPagesWidget.h"
#include "pages/WebPageSelectorControl.h"
#include "project/ApplicationSettings.h"
#include "project/TextStyle.h"
#include "project/TlvxDataGeneric.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "resources/PreviewImageItem.h"
#include "resources/ResourcesManagerDialog.h"
#include "resources/ResourcesPagesTreeView.h"
#include "resources/VirtualTreeViewItem.h"
#include "themes/FontComboBox.h"
#include "users/AppPreferencesDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QUndoStack>
#include <QWindow>

// The real main window with the program's component kinds, their modules and sheets, edited
// as a user does: inserting from the window's actions, editing texts in place, leaving.
class tst_EditingSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void preferencesWithTheInspectorShown();
    void styleKeysWhileEditingAText();
    void typedTextUndoEntry_data();
    void typedTextUndoEntry();
    void inspectorBesideTheCanvas();
    void componentPicturesOutOfSight();
    void layersFollowTheSelection();
    void pagePropertiesFromTheCanvas();
    void guidesFollowTheRulers();
    void captionFollowsARename();
    void pasteBesideItsSource();
    void pastedPictureAndTextBecomeComponents();
    void thumbnailFollowsTheSavedPage();
    void addingAPageKeepsTheOthersThumbnails();
    void saveShowsTheWaitCursor();
    void formSamplesInTheSitesLanguage_data();
    void formSamplesInTheSitesLanguage();
    void openingWarnsOfTheFontsOfEveryPage();

private:
    bool openSite();
    WysiwygTlvxScene *scene() const { return m_window->view()->pageScene(); }
    // Inserts a component of the kind through its action, as the Insertion menu does.
    WysiwygComponent *insert(const QString &kind);
    // The page file's text.
    QByteArray pageFile() const;
    // Inserts a text and edits it in place in the active window: its editor once it has the
    // focus, or null.
    QTextEdit *editNewText(WysiwygComponent *&text);

    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MainWindow> m_window;
    QString m_site;
};

void tst_EditingSession::initTestCase()
{
    prepareWindowTests(m_home.path(), QStringLiteral(VELLORIA_PROGRAM));
    registerProgramClasses();
}

void tst_EditingSession::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_window = newMainWindow(m_folder->path());
}

void tst_EditingSession::cleanup()
{
    m_window.reset();
    m_folder.reset();
    // The editor's render views go while the application is whole, as the program's end of the
    // event loop has them go.
    ComponentRenderService::shutdown();
}

bool tst_EditingSession::openSite()
{
    m_site = m_folder->filePath(QStringLiteral("site_1"));
    m_window->show();
    return copyOpenSiteFixture(m_site) && m_window->loadProject(m_site, false, false)
           && QTest::qWaitForWindowExposed(m_window.get());
}

WysiwygComponent *tst_EditingSession::insert(const QString &kind)
{
    QAction *action = m_window->actionRegistry().action(kind);
    if (!action)
        return nullptr;
    action->trigger();
    const QList<WysiwygComponent *> selected = scene()->selectedComponents();
    return selected.size() == 1 ? selected.first() : nullptr;
}

QTextEdit *tst_EditingSession::editNewText(WysiwygComponent *&text)
{
    text = insert(QStringLiteral("TlvxDataRichText"));
    if (!text)
        return nullptr;
    QApplication::setActiveWindow(m_window.get());
    if (!QTest::qWaitForWindowActive(m_window.get()))
        return nullptr;
    text->setInPlaceEditing(true);
    auto *editor = m_window->view()->viewport()->findChild<QTextEdit *>();
    if (!editor || !editor->isVisible())
        return nullptr;
    return QTest::qWaitFor([editor] { return QApplication::focusWidget() == editor; }) ? editor
                                                                                       : nullptr;
}

QByteArray tst_EditingSession::pageFile() const
{
    QFile page(m_site + QStringLiteral("/web_pages/0.wpml"));
    return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
}

// The inspector's sheets hold font choosers: accepting the preferences passes the font list on
// to them, and the page is saved with its edits.
void tst_EditingSession::preferencesWithTheInspectorShown()
{
    QVERIFY(openSite());
    QVERIFY(insert(QStringLiteral("TlvxDataRichText")));
    QVERIFY(insert(QStringLiteral("TlvxDataButtonV4")));
    WysiwygInspector *inspector = m_window->view()->inspector();
    QTRY_VERIFY(inspector->isVisible());
    QVERIFY(!inspector->findChildren<FontComboBox *>().isEmpty());
    QVERIFY(m_window->view()->isModified());

    bool shown = false;
    {
        ModalAnswerer answerer([&shown](QWidget *modal) {
            if (auto *dialog = qobject_cast<AppPreferencesDialog *>(modal)) {
                shown = true;
                dialog->accept();
            }
        });
        m_window->preferencesAction()->trigger();
    }
    QVERIFY(shown);
    const QList<FontComboBox *> choosers = inspector->findChildren<FontComboBox *>();
    QVERIFY(!choosers.isEmpty());
    for (const FontComboBox *chooser : choosers)
        QVERIFY(chooser->innerComboBox());
    QVERIFY(!m_window->view()->isModified());
    QVERIFY(pageFile().contains("TlvxDataButtonV4"));
}

// While a text is being edited, Ctrl+B, Ctrl+I and Ctrl+U style the text; the window's own
// actions on those keys (the image explorer on Ctrl+I) wait.
void tst_EditingSession::styleKeysWhileEditingAText()
{
    QVERIFY(openSite());
    WysiwygComponent *text = nullptr;
    QTextEdit *editor = editNewText(text);
    QVERIFY(editor);

    int explorers = 0;
    ModalAnswerer answerer([&explorers](QWidget *modal) {
        if (auto *dialog = qobject_cast<ResourcesManagerDialog *>(modal)) {
            ++explorers;
            dialog->reject();
        }
    });
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_U, Qt::ControlModifier);
    // A shortcut acts within its key press: an explorer would have been shown by now.
    QCOMPARE(explorers, 0);
    QTextCharFormat format = editor->currentCharFormat();
    QVERIFY(format.fontWeight() > QFont::Normal);
    QVERIFY(format.fontItalic());
    QVERIFY(format.fontUnderline());
    // A second press switches the style off again.
    QTest::keyClick(editor, Qt::Key_B, Qt::ControlModifier);
    format = editor->currentCharFormat();
    QVERIFY(format.fontWeight() <= QFont::Normal);
    QVERIFY(format.fontItalic());

    // Outside the editor the window's action runs as before.
    text->setInPlaceEditing(false);
    m_window->view()->setFocus();
    QTest::keyClick(m_window->view(), Qt::Key_I, Qt::ControlModifier);
    QTRY_COMPARE(explorers, 1);
}

void tst_EditingSession::typedTextUndoEntry_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("undo");
    QTest::newRow("en") << "en"
                        << "Undo Property changed on 'Text'.";
    QTest::newRow("fr") << "fr"
                        << "Annuler Propriété modifiée sur 'Texte'.";
}

// Edit > Undo after typing in a text names the step in the interface's language and calls the
// component by its kind's name, never by its identifier.
void tst_EditingSession::typedTextUndoEntry()
{
    QFETCH(QString, language);
    QFETCH(QString, undo);
    m_window.reset();
    m_window = newMainWindow(m_folder->path(), language);
    QVERIFY(openSite());
    WysiwygComponent *text = nullptr;
    QTextEdit *editor = editNewText(text);
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("Bonjour"));
    text->setInPlaceEditing(false);

    QAction *undoAction = scene()->editAction(QStringLiteral("undo"));
    QVERIFY(undoAction && undoAction->isEnabled());
    QCOMPARE(undoAction->text(), undo);
}

// The inspector opens over the right side of the canvas, below the menus and tool bars, and
// takes the width of the sheet it shows, within the screen's width.
void tst_EditingSession::inspectorBesideTheCanvas()
{
    QVERIFY(openSite());
    m_window->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(insert(QStringLiteral("TlvxDataRichText")));
    WysiwygInspector *inspector = m_window->view()->inspector();
    QTRY_VERIFY(inspector->isVisible());
    const QWidget *canvas = m_window->view()->viewport();
    const QRect canvasArea(canvas->mapToGlobal(QPoint(0, 0)), canvas->size());
    QVERIFY2(
        canvasArea.contains(inspector->geometry().topLeft()),
        qPrintable(QStringLiteral("inspector at %1,%2").arg(inspector->x()).arg(inspector->y())));
    const QRect screen = inspector->screen()->availableGeometry();
    const auto withinTheScreenWidth = [inspector, &screen] {
        return inspector->x() >= screen.left() && inspector->geometry().right() <= screen.right();
    };

    // A wider sheet, then the text's again: the width follows the sheet shown.
    QVERIFY(insert(QStringLiteral("TlvxDataDynMenu")));
    QTRY_VERIFY(withinTheScreenWidth());
    WysiwygComponent *text = nullptr;
    for (WysiwygComponent *component : scene()->allComponents()) {
        if (component->getData()->className() == QLatin1String("TlvxDataRichText"))
            text = component;
    }
    QVERIFY(text);
    scene()->selectComponents({text});
    QTRY_COMPARE(inspector->width(), qMin(inspector->sizeHint().width(), screen.width()));
    QVERIFY(withinTheScreenWidth());
}

// The pictures of texts, buttons and menus are drawn by web views that never show as windows of
// their own: every window on screen is the main window or one of its own.
void tst_EditingSession::componentPicturesOutOfSight()
{
    QVERIFY(openSite());
    for (const QString &kind :
         {QStringLiteral("TlvxDataRichText"), QStringLiteral("TlvxDataButtonV4"),
          QStringLiteral("TlvxDataDynMenu")})
        QVERIFY(insert(kind));
    ComponentRenderService *renderer = ComponentRenderService::instance();
    VELLORIA_TRY_VERIFY(renderer->viewCount() > 0, 5000);
    VELLORIA_TRY_VERIFY(renderer->busyViewCount() == 0 && renderer->queuedJobCount() == 0, 30000);

    const auto ownWindow = [this](const QWindow *window) {
        for (const QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->windowHandle() != window)
                continue;
            for (const QWidget *owner = widget; owner; owner = owner->parentWidget()) {
                if (owner == m_window.get())
                    return true;
            }
        }
        return false;
    };
    for (const QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible())
            QVERIFY2(ownWindow(window), qPrintable(QStringLiteral("%1 %2x%3 shown")
                                                       .arg(window->objectName())
                                                       .arg(window->width())
                                                       .arg(window->height())));
    }
}

// The Layers dock lists the page's layers with their components: choosing a layer's picture
// there selects its components on the canvas, and selecting all of them on the canvas chooses
// the layer in the dock. The page keeps its layers.
void tst_EditingSession::pagePropertiesFromTheCanvas()
{
    QVERIFY(openSite());
    QAction *properties = m_window->actionRegistry().action(QStringLiteral("page_properties"));
    QVERIFY(properties);
    scene()->clearSelection();
    // The canvas's context menu offers the page's properties.
    QMenu menu;
    scene()->buildContextMenu(&menu);
    QVERIFY(menu.actions().contains(properties));

    // A double click on an empty spot of the page opens them.
    WysiwygTolvexView *view = m_window->view();
    const QRectF area = scene()->visibleWorkArea();
    const QPointF spot(area.right() - 2, area.bottom() - 2);
    QVERIFY(scene()->items(spot).isEmpty());
    view->ensureVisible(QRectF(spot, QSizeF(1, 1)));
    QString opened;
    {
        ModalAnswerer answerer([&opened](QWidget *modal) {
            opened = QString::fromLatin1(modal->metaObject()->className());
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
        });
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                           view->mapFromScene(spot));
    }
    QCOMPARE(opened, QStringLiteral("WebPagePropertiesDlg"));
}

void tst_EditingSession::guidesFollowTheRulers()
{
    QVERIFY(openSite());
    WysiwygTolvexView *view = m_window->view();
    LayoutRuleProxy *rulers = view->rulers();
    QVERIFY(rulers);
    rulers->rule(Qt::Horizontal)->addCursor(120);
    scene()->clearSelection();
    const QPoint onGuide(view->mapFromScene(QPointF(120, 0)).x(), view->viewport()->height() / 2);
    const QColor guide(QStringLiteral("#00ffff"));
    const auto drawn = [&] {
        view->viewport()->repaint();
        return view->viewport()->grab().toImage().pixelColor(onGuide) == guide;
    };

    // The window's ruler switch shows the guide lines with the rulers, and hides both.
    m_window->setRuleVisibility(true);
    QVERIFY(rulers->isRuleVisible());
    QVERIFY(drawn());
    m_window->setRuleVisibility(false);
    QVERIFY(!rulers->isRuleVisible());
    QVERIFY(!drawn());
}

void tst_EditingSession::layersFollowTheSelection()
{
    QVERIFY(openSite());
    LayerManagerWidget *dock = m_window->layerManager();
    dock->show();
    WysiwygComponent *text = insert(QStringLiteral("TlvxDataRichText"));
    WysiwygComponent *button = insert(QStringLiteral("TlvxDataButtonV4"));
    QVERIFY(text && button);
    ListLayerWidget *list = dock->getLayerList();

    dock->layerAction(1)->trigger();
    QCOMPARE(int(list->topLevelItems().size()), 1);
    ListLayerWidgetItem *row = list->topLevelItems().first();
    scene()->selectComponents({text, button});
    const int steps = scene()->undoStack()->count();
    dock->layerAction(2)->trigger();
    QCOMPARE(scene()->undoStack()->count(), steps + 1);
    QCOMPARE(text->getLayerId(), row->id());
    QCOMPARE(button->getLayerId(), row->id());

    scene()->clearSelection();
    list->clearSelection(nullptr);
    QTRY_VERIFY(row->isVisible() && !row->iconRect().isEmpty());
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->iconRect().center());
    QVERIFY(row->isSelected());
    const QList<WysiwygComponent *> chosen = scene()->selectedComponents();
    QCOMPARE(QSet<WysiwygComponent *>(chosen.cbegin(), chosen.cend()),
             QSet<WysiwygComponent *>({text, button}));

    // A click on one of them selects the layer's components and chooses the layer.
    list->clearSelection(nullptr);
    scene()->clearSelection();
    QWidget *canvas = m_window->view()->viewport();
    const QPoint onButton
        = m_window->view()->mapFromScene(button->mapToScene(button->boundingRect().center()));
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, onButton);
    QCOMPARE(int(scene()->selectedComponents().size()), 2);
    QVERIFY(row->isSelected());

    const QString title = row->title();
    QVERIFY(m_window->save());
    QVERIFY(m_window->loadProject(m_site, false, false));
    QCOMPARE(int(list->topLevelItems().size()), 1);
    QCOMPARE(list->topLevelItems().first()->title(), title);
}

// Renaming a page in the pages tree renames its thumbnail's caption at once.
void tst_EditingSession::captionFollowsARename()
{
    QVERIFY(openSite());
    WebPageSelectorControl *pages = m_window->pagesDock();
    ResourcesPagesTreeView *tree = pages->pagesTree();
    PreviewPagesWidget *preview = pages->preview();
    VirtualTreeViewItem *row = tree->findItem(QStringLiteral("1.wpml"));
    QVERIFY(row);
    tree->setCurrentItem(row);
    QTRY_VERIFY(preview->itemByKey(QStringLiteral("1.wpml")));
    QVERIFY(preview->itemByKey(QStringLiteral("1.wpml"))->text() != QLatin1String("Contact us"));

    tree->renameCurrent();
    auto *editor = tree->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->setText(QStringLiteral("Contact us"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(row->text(0), QStringLiteral("Contact us"));
    QCOMPARE(preview->itemByKey(QStringLiteral("1.wpml"))->text(), QStringLiteral("Contact us"));
}

// Each paste of a copied component lands beside the one before, never on top of it, and is one
// step to undo.
void tst_EditingSession::pasteBesideItsSource()
{
    QVERIFY(openSite());
    WysiwygComponent *button = insert(QStringLiteral("TlvxDataButtonV4"));
    QVERIFY(button);
    QList<QPoint> taken{button->geometry().pos()};
    QUndoStack *steps = scene()->undoStack();
    const int before = steps->count();
    scene()->editAction(QStringLiteral("copy"))->trigger();
    QAction *paste = scene()->editAction(QStringLiteral("paste"));
    QTRY_VERIFY(paste->isEnabled());
    for (int pasted = 1; pasted <= 2; ++pasted) {
        paste->trigger();
        QCOMPARE(steps->count(), before + pasted);
        const QList<WysiwygComponent *> selected = scene()->selectedComponents();
        QCOMPARE(int(selected.size()), 1);
        const QPoint at = selected.first()->geometry().pos();
        QVERIFY2(!taken.contains(at),
                 qPrintable(QStringLiteral("pasted on top at %1,%2").arg(at.x()).arg(at.y())));
        taken.append(at);
    }
    const int components = int(scene()->allComponents().size());
    steps->undo();
    QCOMPARE(int(scene()->allComponents().size()), components - 1);
}

// A picture copied from another program (a screenshot, a browser's image with its address as
// text) is pasted as an image showing it; a copied text as a text component holding it.
void tst_EditingSession::pastedPictureAndTextBecomeComponents()
{
    QVERIFY(openSite());
    ApplicationSettings::instance()->imageSettings()->setImageDragging(false,
                                                                       QStringLiteral("PNG"));
    QImage copied(400, 100, QImage::Format_RGB32);
    copied.fill(QColor(30, 144, 255));
    auto *picture = new QMimeData;
    picture->setImageData(copied);
    picture->setText(QStringLiteral("https://example.org/copied.png"));
    QApplication::clipboard()->setMimeData(picture);
    QAction *paste = scene()->editAction(QStringLiteral("paste"));
    QTRY_VERIFY(paste->isEnabled());
    QUndoStack *steps = scene()->undoStack();
    const int before = steps->count();
    paste->trigger();
    QCOMPARE(steps->count(), before + 1);
    WysiwygComponent *image = scene()->selectedComponents().value(0);
    QVERIFY(image);
    QCOMPARE(image->getData()->className(), QStringLiteral("TlvxDataImage"));
    QCOMPARE(image->geometry().pos(), QPoint(0, 0));
    QCOMPARE(image->geometry().size(), QSize(200, 50));
    const QImage shown = settledComponentPicture(image, [] { return true; });
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.pixelColor(100, 25), QColor(30, 144, 255));

    auto *text = new QMimeData;
    text->setText(QStringLiteral("Opening hours"));
    QApplication::clipboard()->setMimeData(text);
    paste->trigger();
    QCOMPARE(steps->count(), before + 2);
    WysiwygComponent *written = scene()->selectedComponents().value(0);
    QVERIFY(written);
    QCOMPARE(written->getData()->className(), QStringLiteral("TlvxDataRichText"));
    QVERIFY(written->isInPlaceEditing());
    auto *module = dynamic_cast<TlvxModuleText *>(written->module());
    QTextEdit *editor = module ? module->textEdit() : nullptr;
    QVERIFY(editor);
    QCOMPARE(editor->toPlainText(), QStringLiteral("Opening hours"));
    QApplication::clipboard()->clear();
}

// The pages dock's picture of a page shows the page as last saved: a change waits for its save.
void tst_EditingSession::thumbnailFollowsTheSavedPage()
{
    QVERIFY(openSite());
    WebPageData *page = m_window->view()->currentPage();
    QVERIFY(page);
    const QString file = page->snapshotFileName();
    const auto picture = [&file] {
        QFile snapshot(file);
        return snapshot.open(QIODevice::ReadOnly) ? snapshot.readAll() : QByteArray();
    };
    auto *strip = m_window->pagesDock()->findChild<PreviewPagesWidget *>();
    QVERIFY(strip);
    const auto thumbnail = [strip, page] {
        PreviewImageItem *item = strip->itemByKey(page->fileName());
        return item ? item->icon().pixmap(strip->iconSize()).toImage() : QImage();
    };
    m_window->view()->onTimeoutSnapshot();
    const QByteArray saved = picture();
    QVERIFY(!saved.isEmpty());
    VELLORIA_TRY_VERIFY(!thumbnail().isNull(), 5000);
    const QImage savedThumbnail = thumbnail();

    QVERIFY(insert(QStringLiteral("TlvxDataColorZone")));
    QVERIFY(m_window->isWindowModified());
    m_window->view()->onTimeoutSnapshot();
    QCOMPARE(picture(), saved);
    QCOMPARE(thumbnail(), savedThumbnail);
    m_window->findChild<QAction *>(QStringLiteral("actionSave_page"))->trigger();
    QVERIFY(!m_window->isWindowModified());
    // The new component's picture comes from the renderer, shortly after the save.
    VELLORIA_TRY_VERIFY(picture() != saved, 15000);
    VELLORIA_TRY_VERIFY(thumbnail() != savedThumbnail, 15000);
}

// The save command shows the wait cursor while it writes the page and the site (the first save
// of a large site reads every page, for seconds), and gives the cursor back after.
void tst_EditingSession::saveShowsTheWaitCursor()
{
    QVERIFY(openSite());
    QVERIFY(insert(QStringLiteral("TlvxDataColorZone")));
    QVERIFY(m_window->isWindowModified());
    WebProject *project = WebProject::currentProject();
    QVERIFY(project);
    std::optional<Qt::CursorShape> whileSaving;
    const QMetaObject::Connection watching
        = connect(project, &WebProject::sig_saving_page, this, [&whileSaving] {
              const QCursor *cursor = QGuiApplication::overrideCursor();
              whileSaving = cursor ? cursor->shape() : Qt::ArrowCursor;
          });
    m_window->findChild<QAction *>(QStringLiteral("actionSave_page"))->trigger();
    disconnect(watching);
    QVERIFY(!m_window->isWindowModified());
    QCOMPARE(whileSaving, std::optional<Qt::CursorShape>(Qt::WaitCursor));
    QVERIFY(!QGuiApplication::overrideCursor());
}

// Adding a page leaves the other pages' pictures as they were saved.
void tst_EditingSession::addingAPageKeepsTheOthersThumbnails()
{
    QVERIFY(openSite());
    WebPageData *home = m_window->view()->currentPage();
    QVERIFY(home);
    const QString homeName = home->fileName();
    auto *strip = m_window->pagesDock()->findChild<PreviewPagesWidget *>();
    QVERIFY(strip);
    const auto thumbnail = [strip](const QString &key) {
        PreviewImageItem *item = strip->itemByKey(key);
        return item ? item->icon().pixmap(strip->iconSize()).toImage() : QImage();
    };
    VELLORIA_TRY_VERIFY(!m_window->view()->isPageLoading(), 15000);
    m_window->view()->onTimeoutSnapshot();
    const QString file = home->snapshotFileName();
    const QImage saved(file);
    QVERIFY(!saved.isNull());
    VELLORIA_TRY_VERIFY(!thumbnail(homeName).isNull(), 5000);
    const QImage savedThumbnail = thumbnail(homeName);

    const QStringList before = m_window->project()->pageFileNames(WebProject::Pages);
    m_window->pagesDock()->newPageAction()->trigger();
    QStringList added = m_window->project()->pageFileNames(WebProject::Pages);
    for (const QString &name : before)
        added.removeAll(name);
    QCOMPARE(added.size(), 1);
    VELLORIA_TRY_COMPARE(m_window->view()->currentPage()->fileName(), added.first(), 15000);
    VELLORIA_TRY_VERIFY(!m_window->view()->isPageLoading(), 15000);
    // The new page's picture is taken once it is drawn; the others stay as they were.
    VELLORIA_TRY_VERIFY(
        !QImage(m_window->project()->page(added.first(), true)->snapshotFileName()).isNull(),
        15000);
    VELLORIA_TRY_VERIFY(!thumbnail(homeName).isNull(), 15000);
    QCOMPARE(QImage(home->snapshotFileName()), saved);
    QCOMPARE(thumbnail(homeName), savedThumbnail);
}

void tst_EditingSession::formSamplesInTheSitesLanguage_data()
{
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("label");
    QTest::newRow("French site") << "en"
                                 << "fr"
                                 << "Message depuis votre site"
                                 << "Champ 1";
    QTest::newRow("English site") << "fr"
                                  << "en"
                                  << "Message from your site"
                                  << "Field 1";
}

// A new mail form's sample labels and mail subject are in the site's language, whatever the
// interface's: visitors read the labels, the site's owner the subject.
void tst_EditingSession::formSamplesInTheSitesLanguage()
{
    QFETCH(QString, interface);
    QFETCH(QString, site);
    QFETCH(QString, title);
    QFETCH(QString, label);
    m_window.reset();
    m_window = newMainWindow(m_folder->path(), interface);
    QVERIFY(openSite());
    m_window->project()->generalSettings().setDefaultMessageLanguage(site);

    WysiwygComponent *contact = insert(QStringLiteral("TlvxDataContactForm"));
    QVERIFY(contact);
    auto *contactData = dynamic_cast<TlvxDataContactForm *>(contact->getData());
    QVERIFY(contactData);
    QCOMPARE(contactData->formEmailTitle(), title);
    QCOMPARE(contactData->languageData(QString())->labels().value(0), label);

    WysiwygComponent *designed = insert(QStringLiteral("TlvxDataForm"));
    QVERIFY(designed);
    auto *designedData = dynamic_cast<TlvxDataForm *>(designed->getData());
    QVERIFY(designedData);
    QCOMPARE(designedData->formEmailTitle(), title);
}

// A page besides the one shown, which the opening never reads, shows a catalogue family that
// this computer lacks, the master an installed one: the opening names the one missing, the
// second time from the page summaries.
void tst_EditingSession::openingWarnsOfTheFontsOfEveryPage()
{
    m_site = m_folder->filePath(QStringLiteral("site_1"));
    QVERIFY(copyOpenSiteFixture(m_site));
    const QString pages = m_site + QStringLiteral("/web_pages/");
    const auto useFont = [&pages](const QString &page, const QByteArray &family) {
        QFile file(pages + page);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QByteArray content = file.readAll();
        file.close();
        const qsizetype at = content.indexOf("  <virtual_name");
        if (at < 0)
            return false;
        content.insert(at, "  <fonts_glyphs>\n    <items>\n      <OBJECT>\n        <family val=\""
                               + family
                               + "\"/>\n        <glyphs val=\"ab\"/>\n      </OBJECT>\n"
                                 "    </items>\n  </fonts_glyphs>\n");
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
               && file.write(content) == content.size();
    };
    QVERIFY(useFont(QStringLiteral("3.wpml"), "roboto"));
    QVERIFY(useFont(QStringLiteral("0.wtml"), "dejavu sans"));
    QVERIFY(!TextStyle::fontFamilies().contains(QStringLiteral("Roboto")));
    QVERIFY(TextStyle::fontFamilies().contains(QStringLiteral("DejaVu Sans")));
    QStringList boxTexts;
    ModalAnswerer answerer([&boxTexts](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            boxTexts.append(box->text());
            box->accept();
        }
    });
    for (int opening = 0; opening < 2; ++opening) {
        boxTexts.clear();
        QVERIFY(m_window->loadProject(m_site, false, false));
        WebProject *project = m_window->project();
        QCOMPARE(project->currentPageName(), QStringLiteral("0.wpml"));
        QVERIFY(!project->cachedPageNames().contains(QStringLiteral("3.wpml")));
        QCOMPARE(boxTexts.size(), 1);
        QVERIFY2(boxTexts.at(0).endsWith(QLatin1String("\n\nRoboto")), qPrintable(boxTexts.at(0)));
    }
}

VELLORIA_TEST_MAIN(tst_EditingSession)
#include "tst_EditingSession.moc"
