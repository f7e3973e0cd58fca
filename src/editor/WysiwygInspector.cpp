/*
 * Keeps the property sheets in step with the selected components and runs the window's fading and
 * placing. A selection change decides which sheets are shown, refreshes the working copy of each
 * bound module from its live data and then binds the sheets to those copies. Edits therefore start
 * from the copies, and undo or redo has to bring them level with the live data again. Visibility
 * follows the opacity that one shared timeline drives, while m_position holds the place used at
 * the next showing.
 */
#include "editor/WysiwygInspector.h"

#include "editor/InspectorResources.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspectorGeometry.h"
#include "editor/WysiwygInspectorSheet.h"
#include "editor/WysiwygModuleGeneric.h"
#include "editor/WysiwygPropertiesManager.h"
#include "editor/WysiwygScene.h"
#include "editor/WysiwygStackedWidget.h"
#include "editor/WysiwygToolBar.h"
#include "editor/WysiwygView.h"
#include "project/WysiwygDataGeneric.h"
#include "widgets/QvEventFilter.h"
#include "widgets/StylizedSizeGrip.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QTimeLine>

WysiwygInspector::WysiwygInspector(QWidget *parent, WysiwygScene *scene)
    : QWidget(parent)
    , m_toolBar(new WysiwygToolBar(this))
    , m_timeLine(new QTimeLine(300, this))
    , m_scene(scene)
{
    InspectorResources::ensureLoaded();
    auto *stack = new WysiwygStackedWidget(m_toolBar);
    m_toolBar->setWindow(this);
    m_toolBar->setStackedWidget(stack);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_toolBar);
    auto *sheets = new QHBoxLayout;
    sheets->setSpacing(0);
    sheets->setContentsMargins(8, 4, 8, 8);
    sheets->addWidget(stack);
    layout->addLayout(sheets);
    auto *grip = new StylizedSizeGrip(this);
    grip->setThreshold(0);
    grip->setMargin(6);
    grip->setPixmap(QPixmap(QStringLiteral(":/inspectors/sizegrip.png")));
    layout->addWidget(grip, 0, Qt::AlignRight | Qt::AlignBottom);

    // The window starts fully transparent and hidden; fadeIn() brings it up.
    setWindowOpacity(0);
    setWindowTitle(QStringLiteral("Inspector"));
    // Timeline frames are opacity percentages, from 0 to 100.
    connect(m_timeLine, &QTimeLine::frameChanged, this, &WysiwygInspector::setOpacityValue);
    // A fade whose range is empty (a fade out just after a fade in began) changes no frame:
    // its end still decides the visibility, or an invisible window would stay shown.
    connect(m_timeLine, &QTimeLine::finished, this,
            [this] { setOpacityValue(m_timeLine->endFrame()); });

    // The size comes before the clamping, which reads width().
    resize(210, 350);
    keepInsideDesktop();
    move(m_position);
    m_closedByUser = false;
    fadeOut(true);

    connect(m_toolBar, &WysiwygToolBar::buttonClicked, this,
            &WysiwygInspector::toolBar_buttonClicked);
    if (scene)
        connect(scene->undoStack(), &QUndoStack::indexChanged, this,
                &WysiwygInspector::undoStackChanged);
}

// ---------------------------------------------------------------------------------------------
// Sheets

void WysiwygInspector::addSheet(WysiwygInspectorSheet *sheet)
{
    if (!sheet)
        return;
    // Without a scene the icon name is used as the whole path.
    const QString folder = m_scene ? m_scene->cursorPath() : QString();
    const QIcon icon(QPixmap(folder + sheet->iconName()));
    m_toolBar->addSheet(sheet, sheet->windowTitle(), icon);
    // The sheet's text fields keep their own edit keys.
    QvEventFilter::instance()->registerEditActions(sheet);
}

WysiwygInspectorSheet *WysiwygInspector::sheet(const QString &className) const
{
    // Null when the tool bar finds no widget or the widget is not an inspector sheet.
    return qobject_cast<WysiwygInspectorSheet *>(m_toolBar->sheetByClassName(className));
}

WysiwygScene *WysiwygInspector::scene() const
{
    return m_scene;
}

WysiwygInspectorGeometry *WysiwygInspector::geometrySheet() const
{
    return qobject_cast<WysiwygInspectorGeometry *>(sheet(QStringLiteral("InspectorGeometry")));
}

WysiwygInspectorSheet *WysiwygInspector::currentSheet() const
{
    return m_toolBar->currentSheet();
}

void WysiwygInspector::showSheet(WysiwygInspectorSheet *sheet)
{
    m_toolBar->showSheet(sheet);
}

QList<WysiwygModuleGeneric *> WysiwygInspector::boundModules() const
{
    QList<WysiwygModuleGeneric *> modules;
    for (const QPointer<WysiwygModuleGeneric> &module : m_boundModules) {
        // The QPointer turned null when its module was destroyed.
        if (!module)
            continue;
        // A component taken off the page lives on in its removal's undo step until the new
        // selection reaches the inspector: it is edited no more, and asks its page in vain.
        const WysiwygComponent *item = module->component();
        if (item && !item->getScene())
            continue;
        modules.append(module);
    }
    return modules;
}

// Drops the sheet's old bindings first, then attaches every bound module and hands the sheet that
// module's working copy, never the live data. With several modules initMapProperties() runs once
// for each, in selection order, so whatever a sheet keeps from a single call comes from the last
// one.
void WysiwygInspector::bindSheet(WysiwygInspectorSheet *sheet)
{
    sheet->setScene(m_scene);
    sheet->resetBindings();
    const QList<WysiwygModuleGeneric *> modules = boundModules();
    for (WysiwygModuleGeneric *module : modules) {
        sheet->attachModule(module);
        WysiwygDataGeneric *copy = module->getDataSnapshot();
        // The module stays attached even when it has no working copy to show.
        if (!copy)
            continue;
        if (!sheet->acceptsMultipleSelection())
            sheet->setCurrentData(copy);
        sheet->initMapProperties(copy, module);
    }
}

void WysiwygInspector::bindShownSheets(const std::function<bool(WysiwygInspectorSheet *)> &which)
{
    const QList<QWidget *> sheets = m_toolBar->allSheets();
    for (QWidget *widget : sheets) {
        auto *sheet = qobject_cast<WysiwygInspectorSheet *>(widget);
        if (sheet && sheet->isShown() && which(sheet))
            bindSheet(sheet);
    }
}

void WysiwygInspector::refreshSheets()
{
    // A window that is not on screen is left alone; the next selection change binds its sheets.
    if (m_closedByUser || isHidden())
        return;
    bindShownSheets([](WysiwygInspectorSheet *) { return true; });
}

void WysiwygInspector::refreshGeometrySheet()
{
    qWarning("WysiwygInspector::refreshGeometrySheet()");
    if (m_closedByUser || isHidden())
        return;
    bindShownSheets(
        [](WysiwygInspectorSheet *sheet) { return sheet->inherits("WysiwygInspectorGeometry"); });
}

void WysiwygInspector::undoStackChanged()
{
    // The change a sheet makes itself leaves the working copies equal to the live data, and
    // binding again would reset a field being typed in.
    if (WysiwygPropertiesManager::isPushing())
        return;
    // An undo or redo may have changed a bound component without changing the selection: the
    // working copies follow the live data again, or the next edit would write the undone
    // values back.
    bool changed = false;
    const QList<WysiwygModuleGeneric *> modules = boundModules();
    // All copies are compared before any sheet is bound, so one undo step touching several
    // components causes one binding.
    for (WysiwygModuleGeneric *module : modules) {
        WysiwygDataGeneric *live = module->getData();
        WysiwygDataGeneric *copy = module->getDataSnapshot();
        if (!live || !copy)
            continue;
        // Both sides are compared as XML text, so a difference that does not reach the dump is not
        // noticed.
        const QString liveDump = live->toXmlString(QStringLiteral("dump"), true);
        if (liveDump == copy->toXmlString(QStringLiteral("dump"), true))
            continue;
        // The copy is overwritten in place rather than replaced, because bound sheets hold
        // pointers into it.
        copy->copy(*live);
        changed = true;
    }
    // After the user closed the window the copies are still updated, only the binding is skipped.
    if (changed && !m_closedByUser)
        bindShownSheets([](WysiwygInspectorSheet *) { return true; });
}

// ---------------------------------------------------------------------------------------------
// Selection, geometry and tabs

namespace {

// The sheets a module's component shows, in its order; those for in-place editing last.
QStringList sheetNamesOf(const WysiwygModuleGeneric *module)
{
    QStringList names = module->inspectorSheetNames();
    const WysiwygComponent *item = module->component();
    if (item && item->isInPlaceEditing()) {
        const QStringList secondary = module->secondarySheetNames();
        // A name already listed keeps its earlier place and is not repeated.
        for (const QString &name : secondary) {
            if (!names.contains(name))
                names.append(name);
        }
    }
    return names;
}

} // namespace

void WysiwygInspector::slot_selectionChanged(const QList<WysiwygComponent *> &list)
{
    slot_selectionChanged(list, true);
}

// Rebuilds the window for a new selection: hide the tabs, pick the sheets that all selected
// modules list, order and show them, refresh the working copies, and bind last. With b_init_sheet
// false the last binding is left out and the sheets stay unbound until another call binds them.
void WysiwygInspector::slot_selectionChanged(const QList<WysiwygComponent *> &list,
                                             bool b_init_sheet)
{
    const QList<QWidget *> sheets = m_toolBar->allSheets();
    for (QWidget *widget : sheets) {
        if (auto *sheet = qobject_cast<WysiwygInspectorSheet *>(widget))
            sheet->setShown(false);
    }
    const QList<QWidget *> previouslyShown = m_toolBar->shownSheets();
    for (QWidget *widget : previouslyShown) {
        if (auto *sheet = qobject_cast<WysiwygInspectorSheet *>(widget))
            sheet->resetBindings();
    }
    // An empty selection stops here: the sheets are marked as not shown, while the title, the tab
    // buttons and the list of bound modules stay as they were.
    if (list.isEmpty())
        return;

    QList<WysiwygModuleGeneric *> modules;
    for (WysiwygComponent *component : list) {
        // A component without a module takes no part in choosing sheets and is not counted in the
        // title.
        if (component->module())
            modules.append(component->module());
    }
    m_boundModules.clear();
    const int n = modules.size();
    const bool several = n > 1;
    if (several)
        setWindowTitle(tr("Properties inspector (%1 elements)").arg(n));

    // Read before the buttons are hidden, so that the tab in use can be offered again further
    // down.
    WysiwygInspectorSheet *previous = currentSheet();
    for (QWidget *widget : sheets) {
        if (QWidget *button = m_toolBar->buttonForSheet(widget))
            button->hide();
    }

    for (QWidget *widget : sheets) {
        auto *sheet = qobject_cast<WysiwygInspectorSheet *>(widget);
        if (!sheet)
            continue;
        const QString className = QString::fromLatin1(sheet->metaObject()->className());
        bool shown = true;
        for (WysiwygModuleGeneric *module : modules) {
            // One sheet that takes a single component is enough to rule it out for a larger
            // selection, whatever the modules list.
            if (several && !sheet->acceptsMultipleSelection()) {
                shown = false;
                break;
            }
            // Every module has to list the sheet: with a text and an image selected, a sheet only
            // the text lists is hidden.
            if (!sheetNamesOf(module).contains(className)) {
                shown = false;
                break;
            }
            // Several sheets can reach the same module, so it is added the first time only;
            // otherwise bindSheet() would attach it repeatedly.
            if (!m_boundModules.contains(module))
                m_boundModules.append(module);
            if (!several)
                setWindowTitle(module->inspectorTitle());
        }
        sheet->setShown(shown);
        if (QWidget *button = m_toolBar->buttonForSheet(sheet))
            button->setVisible(shown);
    }

    // The tabs in the order the component lists its sheets: its own before the shared ones.
    if (!modules.isEmpty()) {
        QList<QWidget *> ordered;
        // With several modules the first one selected sets the order of the tabs.
        const QStringList names = sheetNamesOf(modules.first());
        for (const QString &name : names) {
            if (QWidget *sheet = m_toolBar->sheetByClassName(name))
                ordered.append(sheet);
        }
        m_toolBar->orderSheets(ordered);
    }
    m_toolBar->showSheet(m_toolBar->shownSheetOrFirst(previous));

    // This must come before the binding, which fills the fields from the copies; a stale copy
    // would show old values and write them back at the next edit.
    const QList<WysiwygModuleGeneric *> bound = boundModules();
    for (WysiwygModuleGeneric *module : bound) {
        if (module->getData() && module->getDataSnapshot())
            module->getDataSnapshot()->copy(*module->getData());
    }
    if (b_init_sheet)
        bindShownSheets([](WysiwygInspectorSheet *) { return true; });
    // This counts the selected components, including those without a module, unlike the title.
    if (WysiwygInspectorGeometry *geometry = geometrySheet())
        geometry->setSingleSelection(list.size() == 1);
    m_toolBar->animatedAdjustSize();
}

// Only the displayed numbers change here; nothing is bound again.
void WysiwygInspector::geometryChanged(const WysiwygComponentGeometricData &geo)
{
    if (WysiwygInspectorGeometry *geometry = geometrySheet())
        geometry->showGeometry(geo);
}

// The button is not needed, since the tool bar already knows its current sheet; every bound module
// is told of it.
void WysiwygInspector::toolBar_buttonClicked(WysiwygToolBarButton *)
{
    WysiwygInspectorSheet *current = currentSheet();
    if (!current)
        return;
    const QList<WysiwygModuleGeneric *> modules = boundModules();
    for (WysiwygModuleGeneric *module : modules)
        module->onCurrentSheetChanged(current);
}

// ---------------------------------------------------------------------------------------------
// Showing and hiding

void WysiwygInspector::setOpacityValue(int value)
{
    // A value of 40 gives an opacity of 0.4 and leaves the visibility as it is; only the two end
    // values change it.
    setWindowOpacity(value / 100.0);
    if (value == 0)
        setVisible(false);
    else if (value == 100)
        setVisible(true);
}

void WysiwygInspector::fadeOut(bool immediately)
{
    // A hidden window has nothing to fade: shown for a fade, it would flash up over the page
    // after the user closed it (fully where the window system cannot make it transparent).
    if (immediately || isHidden()) {
        // The timeline stops first, or the next frame of a running fade would raise the opacity
        // again.
        m_timeLine->stop();
        setOpacityValue(0);
        return;
    }
    // Fading starts from the present opacity, so a window caught at 0.6 runs from 60 to 0 without
    // a jump.
    m_timeLine->setFrameRange(int(windowOpacity() * 100), 0);
    // A running timeline takes the new range as it goes; QTimeLine warns when started twice.
    if (m_timeLine->state() != QTimeLine::Running)
        m_timeLine->start();
}

void WysiwygInspector::fadeIn()
{
    m_timeLine->setFrameRange(int(windowOpacity() * 100), 100);
    if (m_timeLine->state() != QTimeLine::Running)
        m_timeLine->start();
    // This happens at most until a position is known, so that a place chosen by the user is not
    // overwritten.
    if (!m_placed)
        placeBesideTheCanvas();
    keepInsideDesktop();
    move(m_position);
    // The window is shown now because setOpacityValue() would do so only at 100, and the fade
    // would go unseen.
    setVisible(true);
    // The editor keeps the keyboard focus.
    if (QWidget *owner = parentWidget()) {
        owner->raise();
        owner->activateWindow();
    }
}

// At the right edge of the visible canvas, below its top: never over the main window's menus
// and tool bars.
void WysiwygInspector::placeBesideTheCanvas()
{
    const WysiwygView *view = m_scene ? m_scene->getView() : nullptr;
    // m_placed stays false here, so the next fadeIn() tries again.
    if (!view || !view->isVisible())
        return;
    constexpr int gap = 10;
    const QWidget *canvas = view->viewport();
    const QPoint topRight = canvas->mapToGlobal(QPoint(canvas->width(), 0));
    // With the canvas's top right corner at (1000, 80) and a width of 210, the window goes to
    // (780, 90).
    m_position = QPoint(topRight.x() - width() - gap, topRight.y() + gap);
    m_placed = true;
}

void WysiwygInspector::setRememberedPosition(const QPoint &position)
{
    // Only the next fadeIn() moves the window there.
    m_position = position;
    m_placed = true;
}

void WysiwygInspector::keepInsideDesktop()
{
    const QRect area = screen()->availableGeometry();
    // The right limit is applied last and wins over the left one. On an area from 0 to 1919, a
    // window 210 wide at x 1900 moves to 1709.
    m_position.setX(qMin(area.right() - width(), qMax(m_position.x(), area.left())));
    // Vertically only about the top 20 pixels have to stay inside, so a tall window may run off
    // the bottom.
    m_position.setY(qMin(area.bottom() - 20, qMax(m_position.y(), area.top())));
}

void WysiwygInspector::reopen()
{
    // For a hidden window this sets the opacity to 0, so the fade in starts from nothing; for a
    // visible one fadeIn() turns the fade round before it gets anywhere.
    fadeOut(false);
    m_closedByUser = false;
    fadeIn();
}

// ---------------------------------------------------------------------------------------------
// Events

void WysiwygInspector::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
    // A key still unaccepted after the base class has seen it goes on to the view.
    if (event->isAccepted() || !m_scene)
        return;
    if (WysiwygView *view = m_scene->getView())
        view->handleKeyPress(event);
}

void WysiwygInspector::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        // Neither minimised nor maximised.
        event->ignore();
        // Everything but the active flag is dropped. The event this causes finds nothing left to
        // drop, which ends the recursion.
        setWindowState(windowState() & Qt::WindowActive);
        return;
    }
    if (event->type() == QEvent::WindowTitleChange)
        m_toolBar->setWindowTitle(windowTitle());
    QWidget::changeEvent(event);
}

void WysiwygInspector::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // Moves by the user and by the code both end up here, so m_position is always the latest
    // place.
    m_position = pos();
}

void WysiwygInspector::closeEvent(QCloseEvent *event)
{
    if (m_scene)
        m_scene->endInPlaceEditing();
    // From here until reopen() the refresh methods and undo steps bind no sheets.
    m_closedByUser = true;
    fadeOut(false);
    QWidget::closeEvent(event);
}
