#include "SiteCommandsSetup.h"
#include "TestMain.h"

#include "app/ActionRegistry.h"
#include "app/MainWindow.h"
#include "app/ProgramClasses.h"
#include "editor/ComponentRenderService.h"
#include "editor/LayerManagerWidget.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygInspectorSheet.h"
#include "editor/WysiwygModuleGeneric.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "pages/WebPageSelectorControl.h"
#include "project/MultilanguageSettings.h"
#include "project/ProjectGeneralSettings.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "resources/ResourcesPagesTreeView.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

namespace {

// QObject::isSignalConnected is protected; its address, taken through a class that makes it
// public, calls it on any object.
struct SignalPeek : QObject
{
    using QObject::isSignalConnected;
};

bool hasReceiver(const QObject *object, const QMetaMethod &signal)
{
    return object && (object->*(&SignalPeek::isSignalConnected))(signal);
}

// Whether any signal the object declares beyond QObject's has a receiver.
bool anySignalHasAReceiver(const QObject *object)
{
    const QMetaObject *meta = object->metaObject();
    for (int index = QObject::staticMetaObject.methodCount(); index < meta->methodCount();
         ++index) {
        const QMetaMethod method = meta->method(index);
        if (method.methodType() == QMetaMethod::Signal && hasReceiver(object, method))
            return true;
    }
    return false;
}

// Whether triggering the action reaches anything: its own triggered or toggled signal, the
// triggered signal of its group, or that of a menu or tool bar showing it (the language menu
// hands out its entries by their data).
bool reachesAReceiver(const QAction *action)
{
    static const QMetaMethod triggered = QMetaMethod::fromSignal(&QAction::triggered);
    static const QMetaMethod toggled = QMetaMethod::fromSignal(&QAction::toggled);
    static const QMetaMethod groupTriggered = QMetaMethod::fromSignal(&QActionGroup::triggered);
    static const QMetaMethod menuTriggered = QMetaMethod::fromSignal(&QMenu::triggered);
    static const QMetaMethod toolBarTriggered = QMetaMethod::fromSignal(&QToolBar::actionTriggered);
    if (hasReceiver(action, triggered) || hasReceiver(action, toggled)
        || hasReceiver(action->actionGroup(), groupTriggered))
        return true;
    const QList<QObject *> shownIn = action->associatedObjects();
    for (const QObject *object : shownIn) {
        if (hasReceiver(qobject_cast<const QMenu *>(object), menuTriggered)
            || hasReceiver(qobject_cast<const QToolBar *>(object), toolBarTriggered))
            return true;
    }
    return false;
}

// Controls of the sheets that rightly have no receiver, as "sheet class/object name".
const QStringList sheetControlsWithoutReceiver = {
    // The link editor's blog page holds the blog's "Display email" box, which only the
    // hyperlink sheet binds; these sheets offer no blog links, so the page never shows.
    QStringLiteral("InspectorVideo_generalV3/cb_has_email"),
    QStringLiteral("InspectorFrame_general/cb_has_email"),
    QStringLiteral("InspectorFlash_general/cb_has_email"),
    QStringLiteral("InspectorSound_general/cb_has_email"),
};

bool isInputControl(const QWidget *widget)
{
    // The inner editors of combo and spin boxes belong to their box.
    const QWidget *parent = widget->parentWidget();
    if (qobject_cast<const QComboBox *>(parent) || qobject_cast<const QAbstractSpinBox *>(parent))
        return false;
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QComboBox *>(widget)
           || qobject_cast<const QLineEdit *>(widget)
           || qobject_cast<const QAbstractSpinBox *>(widget)
           || qobject_cast<const QAbstractSlider *>(widget)
           || qobject_cast<const QTextEdit *>(widget)
           || qobject_cast<const QPlainTextEdit *>(widget);
}

} // namespace

// Every command the main window offers, from its menus, tool bars, dock title bars and context
// menus, and every control of the component sheets, leads somewhere: one wired to nothing is a
// command that silently does nothing.
class tst_WindowActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyCommandHasAReceiver_data();
    void everyCommandHasAReceiver();
    void everySheetControlHasAReceiver();

private:
    WysiwygTlvxScene *scene() const { return m_window->view()->pageScene(); }
    // Adds the action or, for a submenu, its entries, once filled as showing it fills them.
    void collect(QAction *action, const QString &where);
    void collectMenu(QMenu *menu, const QString &where);
    void collectBars();
    void collectContextMenus();
    // The Insert menu's commands of the kinds the program holds.
    QList<QAction *> insertableKinds() const;

    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MainWindow> m_window;
    QString m_site;
    // Every action found, in the order found, with where it was first found.
    QList<QPair<QPointer<QAction>, QString>> m_found;
    QSet<QAction *> m_seen;
    QSet<QMenu *> m_seenMenus;
    // Context menus built for the walk stay alive while their actions are checked.
    std::vector<std::unique_ptr<QMenu>> m_menus;
};

void tst_WindowActions::initTestCase()
{
    prepareWindowTests(m_home.path(), QStringLiteral(VELLORIA_PROGRAM));
    registerProgramClasses();
}

void tst_WindowActions::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_window = newMainWindow(m_folder->path());
    m_site = startWithNewSite(m_window.get(), m_folder->path());
    QVERIFY(!m_site.isEmpty());
}

void tst_WindowActions::cleanup()
{
    m_found.clear();
    m_seen.clear();
    m_seenMenus.clear();
    m_menus.clear();
    m_window.reset();
    m_folder.reset();
    ComponentRenderService::shutdown();
}

void tst_WindowActions::collectMenu(QMenu *menu, const QString &where)
{
    if (!menu || m_seenMenus.contains(menu))
        return;
    m_seenMenus.insert(menu);
    // Menus filled as they open are filled so.
    emit menu->aboutToShow();
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions)
        collect(action, where);
}

void tst_WindowActions::collect(QAction *action, const QString &where)
{
    if (!action || action->isSeparator() || qobject_cast<QWidgetAction *>(action))
        return;
    if (QMenu *menu = action->menu()) {
        collectMenu(menu, where + QStringLiteral(" > ") + action->text().remove(QLatin1Char('&')));
        return;
    }
    if (m_seen.contains(action))
        return;
    m_seen.insert(action);
    m_found.append({action, where});
}

void tst_WindowActions::collectBars()
{
    const QList<QAction *> bar = m_window->menuBar()->actions();
    for (QAction *action : bar)
        collect(action, QStringLiteral("menu bar"));
    // The dock title bars are tool bars too.
    const QList<QToolBar *> toolBars = m_window->findChildren<QToolBar *>();
    for (QToolBar *toolBar : toolBars) {
        const QString where = QStringLiteral("tool bar ") + toolBar->objectName();
        const QList<QAction *> actions = toolBar->actions();
        for (QAction *action : actions)
            collect(action, where);
        // Buttons put on a bar as widgets (the shop menu's).
        const QList<QToolButton *> buttons = toolBar->findChildren<QToolButton *>();
        for (QToolButton *button : buttons) {
            collect(button->defaultAction(), where);
            collectMenu(button->menu(), where);
        }
    }
    const QList<QDockWidget *> docks = m_window->findChildren<QDockWidget *>();
    for (QDockWidget *dock : docks)
        collect(dock->toggleViewAction(), QStringLiteral("dock ") + dock->objectName());
}

QList<QAction *> tst_WindowActions::insertableKinds() const
{
    QList<QAction *> kinds
        = m_window->actionRegistry().actionsOfAlias(QStringLiteral("components_class_v3"));
    kinds.removeIf([](const QAction *kind) { return !kind->isEnabled(); });
    return kinds;
}

void tst_WindowActions::collectContextMenus()
{
    const auto sceneMenu = [this](const QString &where) {
        auto &menu = m_menus.emplace_back(std::make_unique<QMenu>());
        scene()->buildContextMenu(menu.get());
        collectMenu(menu.get(), where);
    };
    scene()->clearSelection();
    sceneMenu(QStringLiteral("canvas menu, empty spot"));
    const QList<QAction *> kinds = insertableKinds();
    for (QAction *kind : kinds) {
        kind->trigger();
        QCOMPARE(scene()->selectedComponents().size(), 1);
        sceneMenu(QStringLiteral("canvas menu on ") + kind->data().toString());
    }

    LayerManagerWidget *layers = m_window->layerManager();
    QVERIFY(layers);
    for (int index = 0; index < 8; ++index)
        collect(layers->layerAction(index), QStringLiteral("layer dock menu"));

    const QList<QPair<ResourcesPagesTreeView *, QString>> trees
        = {{m_window->pagesDock()->pagesTree(), QStringLiteral("pages tree menu")},
           {m_window->pagesDock()->mastersTree(), QStringLiteral("masters tree menu")}};
    for (const auto &[tree, where] : trees) {
        QVERIFY(tree);
        auto &menu = m_menus.emplace_back(std::make_unique<QMenu>());
        tree->fillContextMenu(menu.get());
        collectMenu(menu.get(), where);
    }
}

void tst_WindowActions::everyCommandHasAReceiver_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::newRow("one language") << QStringList();
    // A site in two languages adds the language transfer to the canvas and the Edit menu, and
    // each component's entries that show or hide it in a language.
    QTest::newRow("two languages") << QStringList{QStringLiteral("en"), QStringLiteral("fr")};
}

void tst_WindowActions::everyCommandHasAReceiver()
{
    QFETCH(QStringList, languages);
    if (!languages.isEmpty()) {
        // As the site properties dialog's OK applies them.
        WebProject *project = m_window->project();
        const ProjectGeneralSettings general = project->generalSettings();
        MultilanguageSettings twoLanguages;
        twoLanguages.setMultilanguage(true);
        twoLanguages.setLanguages(languages);
        QVERIFY(m_window->applyWebSiteProperties(general, project->multilanguageSettings(), general,
                                                 twoLanguages));
        // The home page in both languages, as its properties set it.
        WebPageData *home = project->page(QStringLiteral("0.wpml"));
        QVERIFY(home);
        home->multilanguageSupport().setEnabled(true);
        QVERIFY(home->save() && project->save() && m_window->loadProject(m_site, false, false));
        QCOMPARE(m_window->view()->getCurrentLangCode(), languages.first());
    }
    collectBars();
    collectContextMenus();
    if (QTest::currentTestFailed())
        return;

    QStringList unwired;
    for (const auto &[action, where] : std::as_const(m_found)) {
        if (action && action->isEnabled() && !reachesAReceiver(action))
            unwired.append(QStringLiteral("\"%1\" (%2) in %3")
                               .arg(action->text(), action->objectName(), where));
    }
    // The float and close buttons of the dock title bars are plain buttons.
    const QList<QDockWidget *> docks = m_window->findChildren<QDockWidget *>();
    for (const QDockWidget *dock : docks) {
        const QList<QToolButton *> buttons
            = dock->titleBarWidget() ? dock->titleBarWidget()->findChildren<QToolButton *>()
                                     : QList<QToolButton *>();
        for (const QToolButton *button : buttons) {
            if (!button->defaultAction() && !anySignalHasAReceiver(button)
                && !button->objectName().startsWith(QLatin1String("qt_")))
                unwired.append(QStringLiteral("a title bar button of ") + dock->objectName());
        }
    }
    QVERIFY2(unwired.isEmpty(), qPrintable(unwired.join(QLatin1Char('\n'))));
    // The walk reached what it should: the shop menu behind its tool button, the per-language
    // entries of a component's menu.
    const auto found = [this](const QString &text) {
        return std::any_of(m_found.cbegin(), m_found.cend(),
                           [&text](const auto &entry) { return entry.first->text() == text; });
    };
    QVERIFY(found(QStringLiteral("Install New-Marketwell...")));
    QCOMPARE(found(QStringLiteral("Hide the component in 'French'")), !languages.isEmpty());
}

// Each sheet a component shows is bound to it when selected: a control of those sheets that
// nothing listens to stores nothing.
void tst_WindowActions::everySheetControlHasAReceiver()
{
    QStringList unwired;
    const QList<QAction *> kinds = insertableKinds();
    for (QAction *kind : kinds) {
        kind->trigger();
        const QList<WysiwygComponent *> selected = scene()->selectedComponents();
        QCOMPARE(selected.size(), 1);
        const QStringList sheetNames = selected.first()->module()->inspectorSheetNames();
        for (const QString &name : sheetNames) {
            WysiwygInspectorSheet *sheet = m_window->view()->inspector()->sheet(name);
            if (!sheet)
                continue;
            const QString sheetClass = QString::fromLatin1(sheet->metaObject()->className());
            const QList<QWidget *> widgets = sheet->findChildren<QWidget *>();
            for (const QWidget *widget : widgets) {
                // A disabled control is one the sheet does not offer for this component.
                if (!isInputControl(widget) || !widget->isEnabled()
                    || anySignalHasAReceiver(widget))
                    continue;
                const auto *tool = qobject_cast<const QToolButton *>(widget);
                if (tool && tool->defaultAction())
                    continue;
                const QString key = sheetClass + QLatin1Char('/') + widget->objectName();
                if (!sheetControlsWithoutReceiver.contains(key) && !unwired.contains(key))
                    unwired.append(key);
            }
        }
    }
    QVERIFY2(unwired.isEmpty(), qPrintable(unwired.join(QLatin1Char('\n'))));
}

VELLORIA_TEST_MAIN(tst_WindowActions)
#include "tst_WindowActions.moc"
