/*
 * Runs the editor's main window: it signs a user in, opens one of that user's sites, and carries
 * out the commands for editing, previewing, publishing, backing up and shop work. startApplication
 * leads through chooseUser to changeWebSite, whose timer ends in loadProject. One WebProject
 * object is reused for the sites opened; many commands ask WebProject::currentProject for it,
 * which is null while a publication runs. The signed-in Identity, the site selector and the open
 * site have to agree, or a publication would go to the wrong place. Single-shot timers split the
 * slow steps, with m_localSite and m_pendingSiteIndex carrying the choice across.
 */
#include "app/MainWindow.h"

#include "ui_MainWindow.h"

#include "app/AppVersionManager.h"
#include "app/BackOfficeLoginPage.h"
#include "app/ComponentLayoutPair.h"
#include "app/ConnexionSettingsFile.h"
#include "app/SiteArchivePaths.h"
#include "app/WebAdmin.h"

#include "core/language/LanguageManager.h"
#include "core/util/AsyncImageFactory.h"
#include "core/util/DebugWidget.h"
#include "core/util/FileCopier.h"
#include "core/util/FileIdentity.h"
#include "core/util/FileSystemUtil.h"
#include "core/util/HeapPolicy.h"
#include "core/util/QvBrowserLauncher.h"
#include "core/util/SystemUtil.h"
#include "core/xml/XmlMappingRegistration.h"
#include "editor/ComponentIconResources.h"
#include "editor/InspectorDialogCustomization.h"
#include "editor/LayerCompFactory.h"
#include "editor/LayerManagerWidget.h"
#include "editor/LayoutRuleProxy.h"
#include "editor/TlvxModuleGeneric.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygModuleGeneric.h"
#include "editor/WysiwygTlvxScene.h"
#include "generation/PublisherInformations.h"
#include "generation/StateReading.h"
#include "help/HelpSystem.h"
#include "help/MessageTranslatorDialog.h"
#include "help/TranslationFiles.h"
#include "pages/GlobalPageController.h"
#include "pages/WebPageSelectorControl.h"
#include "pages/WebSitePropertiesDlg.h"
#include "project/ApplicationSettings.h"
#include "project/Identity.h"
#include "project/ProjectContext.h"
#include "project/ProjectFileResources.h"
#include "project/ProjectLoaderDialog.h"
#include "project/SearchIndexContainer.h"
#include "project/SitemapContainer.h"
#include "project/TlvxDataGeneric.h"
#include "project/UserSettings.h"
#include "project/WebFontUsageList.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "project/WebSpaceHolder.h"
#include "project/WysiwygDataGeneric.h"
#include "project/shop/PSExposablePropertyGroupList.h"
#include "publishing/PublisherThread.h"
#include "publishing/UIPublisher.h"
#include "publishing/WebSpaceManagementDialog.h"
#include "publishing/preview/MiniHttpServer.h"
#include "publishing/settings/ExtendedPropertiesDialog.h"
#include "resources/ResourcesManagerDialog.h"
#include "resources/WebSiteChooserDlg.h"
#include "shop/market/MarketStockDialog.h"
#include "shop/market/MarketStockItem.h"
#include "shop/market/MarketStockSynchronizedContainer.h"
#include "shop/prestashop/PSBackOfficeUrlDialog.h"
#include "shop/prestashop/PSManagerDialog.h"
#include "shop/prestashop/PrestaShopNetworkManager.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "shop/prestashop/PrestashopResources.h"
#include "shop/prestashop/ProductExportDialog.h"
#include "shop/prestashop/blocks/TlvxDataPrestaShop.h"
#include "shop/prestashop/blocks/editor/CustomWebPage.h"
#include "shop/prestashop/blocks/editor/ToolButton.h"
#include "shop/prestashop/style/editor/PSCustomizationDialog.h"
#include "themes/FontComboBox.h"
#include "themes/GlobalWebUISettingsFile.h"
#include "themes/UIWebUISettings.h"
#include "themes/WebFontVersionManager.h"
#include "themes/WebThemeEditor.h"
#include "themes/WebUIDialogCssFile.h"
#include "users/AppPreferencesDialog.h"
#include "users/PublishingInformationEdit.h"
#include "users/UIAbout.h"
#include "users/UsersChoiceDlg.h"
#include "vfs/BackupManager.h"
#include "vfs/UITolvexBackupManager.h"
#include "widgets/ColorCtrlFrame.h"
#include "widgets/CopyDialog.h"
#include "widgets/QvAdvancedTextBrowser.h"
#include "widgets/StylizedMessageBox.h"
#include "widgets/ThemePalette.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsView>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmapCache>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <cstdio>

namespace {

// Milliseconds between a pick in the site selector and the switch; a new pick in that time
// restarts the wait.
constexpr int changeSiteDelay = 10;
// The shop interface is asked for its version this long after the title last changed.
constexpr int shopCheckDelay = 15000;
constexpr int modalDialogPollDelay = 200;
// Pages read for the thumbnails and the pages visited stay in memory up to this many; past it,
// all but the page shown are let go at the next change of page.
constexpr int pagesHeldInMemory = 64;
// Three days less one second.
constexpr qint64 updateCheckInterval = 259199;

QString applicationName()
{
    return QCoreApplication::applicationName();
}

} // namespace

// Builds the window in an order that later steps rely on: the form first, then the project, the
// canvas and its scene, the commands, and after them the docks, which place their toggles beside
// actions already in the menus. No site is opened here; the site widgets stay disabled and
// startApplication runs from the event loop.
MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                              | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint
                              | Qt::MacWindowToolBarButtonHint)
    , m_ui(std::make_unique<Ui::MainWindowClass>())
{
    qRegisterMetaType<ComponentLayoutPair>("ComponentLayoutPair");
    CustomWebPage::setJavaScriptLogEnabled(false);
    DebugWidget::instance(this);
    m_ui->setupUi(this);
    MainWindowServices::setInstance(this);
    HelpSystem::setMainWindow(this);
    // Qt shows the modified mark at "[*]"; setWindowModified, driven by the view's modified signal
    // below, needs this placeholder in the title.
    setWindowTitle(windowTitle() + QStringLiteral("[*]"));
    // Made before retranslateWindow below: that fills the menus, and fillShopMenu does nothing
    // while m_shopMenu is null.
    createShopMenu();
    setUnifiedTitleAndToolBarOnMac(true);

    m_browserLauncher = new QvBrowserLauncher(this);
    // Without the program's own icon (tests, an embedding host) the form's picture stays.
    if (!QApplication::windowIcon().isNull())
        m_ui->actionVisit_portal->setIcon(QApplication::windowIcon());

    m_project = new WebProject(this);
    WebProject::setCurrentProject(m_project);
    connect(m_project, &WebProject::sig_project_closed, this,
            &MainWindow::onProject_sig_project_closed);
    // Queued: the page just left may still be in use while the signal is sent.
    connect(m_project, &WebProject::sig_page_loaded, this, &MainWindow::limitPagesInMemory,
            Qt::QueuedConnection);

    m_siteSelector = new QComboBox(this);
    m_siteSelector->setObjectName(QStringLiteral("site_selector"));
    m_siteSelector->setMinimumSize(70, 25);
    QFont selectorFont = m_siteSelector->font();
    selectorFont.setPixelSize(11);
    m_siteSelector->setFont(selectorFont);
    // activated comes only from the user's own choice, so the setCurrentIndex calls made during a
    // site switch do not start another one.
    connect(m_siteSelector, &QComboBox::activated, this, &MainWindow::changeWebSite);
    m_siteSelector->setVisible(false);

    m_view = m_ui->graphicsView;
    m_view->initialize(this);
    // The view gets the address of m_currentSiteLanguage, as the pages dock does later, so both
    // read the value that updateProjectLangInfos keeps up to date.
    m_view->setSelectedLanguage(&m_currentSiteLanguage);
    m_view->createRulers(m_ui->widget_horizontal_rule, m_ui->widget_vertical_rule, m_ui->lCorner);
    connect(m_view, &WysiwygView::modified, this, &QWidget::setWindowModified);
    connect(m_view, &WysiwygView::modified, m_ui->actionSave_page, &QAction::setEnabled);
    m_project->connectSignals(this, m_view);
    m_layerFactory = new LayerCompFactory(this);
    // The layer factory gets the scene's own undo stack, so what it records lands in the same
    // history as the scene's edits.
    m_layerFactory->setUndoStack(m_view->pageScene()->undoStack());
    m_view->pageScene()->setLayerFactory(m_layerFactory);
    setContextMenuPolicy(Qt::NoContextMenu);

    connect(&m_project->pageHistory(), &WebPageHistory::enabledPrev, m_ui->actionPrevious_page,
            &QAction::setEnabled);
    connect(&m_project->pageHistory(), &WebPageHistory::enabledNext, m_ui->actionNext_page,
            &QAction::setEnabled);

    m_ui->actionCreate_user->setShortcut(QKeySequence::New);
    m_ui->actionUsers_management->setShortcut(QKeySequence::Open);
    connect(m_ui->actionUsers_management, &QAction::triggered, this, &MainWindow::changeIdentity);
    connect(m_ui->actionActivate_page_rules, &QAction::toggled, this,
            &MainWindow::setRuleVisibility);
    connect(m_ui->action_newWebSite, &QAction::triggered, this, &MainWindow::newProject);
    connect(m_ui->action_About, &QAction::triggered, this, &MainWindow::about);
    connect(m_ui->actionThemeEditor, &QAction::triggered, this, &MainWindow::editWebTheme);
    // The theme button of every colour popup opens the same editor.
    ColorCtrlFrame::setThemeEditor(this, "editWebTheme");
    // closeAllWindows sends close events, so leaving through the menu passes the saving and asking
    // of closeEvent and can be refused there.
    connect(m_ui->actionQuit, &QAction::triggered, qApp, &QApplication::closeAllWindows);

    // The menu is laid out as properties, separator, separator, save. createPagesDock finds the
    // gap by counting back from actionSave_page, so the save action must stay right after the
    // second separator.
    m_ui->menuPages_Masters->addAction(m_ui->actionPage_properties);
    m_ui->menuPages_Masters->addSeparator();
    // The pages dock puts its page commands here.
    m_ui->menuPages_Masters->addSeparator();
    m_ui->menuPages_Masters->addAction(m_ui->actionSave_page);

    // A check the user asks for shows its progress and its outcome.
    connect(m_ui->actionApplication_update, &QAction::triggered, this,
            [this] { launchCheckingApplicationUpdate(true); });

    connect(m_ui->actionShow_Undo_History, &QAction::triggered, m_view,
            &WysiwygView::showUndoHistory);
    m_actionRegistry.registerAction(QStringLiteral("page_properties"), m_ui->actionPage_properties);
    // The canvas offers the page's properties in its context menu and on a double click on an
    // empty spot.
    m_view->pageScene()->setPagePropertiesAction(m_ui->actionPage_properties);
    m_ui->actionShow_Undo_History->setShortcut(QKeySequence(QStringLiteral("SHIFT+CTRL+H")));
    connectCommands();
    connectPublicationCommands();
    updateShowActions();
    // Runs before the two docks are made; rebuildEditMenus and setPagesDockTitle skip a dock that
    // is null, and the docks take their own places in the View menu afterwards.
    retranslateWindow(false);

    m_layerManager = new LayerManagerWidget(this, m_layerFactory, m_view->pageScene());
    addDockWidget(Qt::RightDockWidgetArea, m_layerManager);
    connect(m_layerManager, &LayerManagerWidget::modified, m_view, &WysiwygView::setModified);
    // The dock's toggle goes right after the undo history's, or to the top of the menu.
    const QList<QAction *> viewActions = m_ui->menuView->actions();
    // An undo action that is not found gives -1, so the place becomes entry 0. Past the end of the
    // list value gives null, and insertAction with null appends.
    const int undoAt = viewActions.indexOf(m_ui->actionShow_Undo_History);
    m_layerManager->toggleViewAction()->setIcon(
        QIcon(QStringLiteral(":/images/actions/layers_dock.png")));
    m_ui->menuView->insertAction(viewActions.value(undoAt + 1), m_layerManager->toggleViewAction());
    createPagesDock();

    if (QWidget *addButton = m_ui->mainToolBar->widgetForAction(m_ui->actionAddComponent)) {
        // The style sheet selects the button by its name.
        if (addButton->objectName().isEmpty())
            addButton->setObjectName(m_ui->actionAddComponent->objectName());
        addButton->setStyleSheet(QStringLiteral("%1#%2 { margin-top: 8px; }")
                                     .arg(QString::fromLatin1(addButton->metaObject()->className()),
                                          addButton->objectName()));
        m_ui->mainToolBar->layout()->setAlignment(addButton, Qt::AlignTop | Qt::AlignHCenter);
    }

    m_changeSiteTimer.setSingleShot(true);
    m_changeSiteTimer.setInterval(changeSiteDelay);
    connect(&m_changeSiteTimer, &QTimer::timeout, this, &MainWindow::onTimerChangeWebSite);
    // retranslateWindow above has already started this timer without an interval; setting the
    // interval of a running timer restarts it with the full delay, before the event loop can let
    // it fire.
    m_shopCheckTimer.setSingleShot(true);
    m_shopCheckTimer.setInterval(shopCheckDelay);
    connect(&m_shopCheckTimer, &QTimer::timeout, this,
            &MainWindow::checkPrestaShopApiVersion_timeout);
    // Stays so until loadProject has a site open; onProject_sig_project_closed returns to this
    // state.
    setSiteWidgetsEnabled(false);
    // A zero timer fires once the event loop runs, so the sign-in dialog and the loading of a site
    // do not happen inside this constructor.
    QTimer::singleShot(0, this, &MainWindow::startApplication);
    if (ApplicationSettings::runsFromSourceTree()) {
        auto *closeSite = new QShortcut(QKeySequence::Close, this);
        connect(closeSite, &QShortcut::activated, this, &MainWindow::closeCurrentProject);
    }
    createLanguagesMenu();
    // The dialog customisation sheet of the inspector opens the interface colours too.
    InspectorDialogCustomization::setDialogOpener(
        [this](QWidget *parent) { editWebUISettings(parent); });
}

// The opener set in the constructor captures this window, so it is taken back before the window
// goes.
MainWindow::~MainWindow()
{
    InspectorDialogCustomization::setDialogOpener(nullptr);
}

void MainWindow::editWebUISettings(QWidget *parent)
{
    UIWebUISettings dialog(m_view, parent);
    dialog.exec();
}

void MainWindow::on_actionWeb_user_interface_settings_triggered()
{
    editWebUISettings(this);
}

void MainWindow::onPageSettingsChanged()
{
    const WebPageData *page = m_view ? m_view->currentPage() : nullptr;
    if (m_pagesDock)
        m_pagesDock->setMultilanguageEnabled(page && page->multilanguageSupport().isEnabled());
}

void MainWindow::onResourcesManager()
{
    ResourcesManagerDialog::openManager(this, QString());
}

void MainWindow::launchImageExplorer()
{
    ResourcesManagerDialog::openManager(this, QStringLiteral("images"));
}

void MainWindow::launchFileExplorer()
{
    ResourcesManagerDialog::openManager(this, QStringLiteral("files"));
    if (m_view && m_view->inspector())
        m_view->inspector()->refreshSheets();
}

// Finds the window by looking through the top-level widgets, so there is no pointer to keep valid;
// null before the window is made or after it is gone. ensurePageSaved gets its window this way.
MainWindow *MainWindow::instance()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (auto *window = qobject_cast<MainWindow *>(widget))
            return window;
    }
    return nullptr;
}

// A negative index means no site and gives the bare program name. Otherwise the two-argument arg
// fills %1 and %2 first and the number then takes %3, counted from 1: index 0 of user u1 reads
// "site n°1 ( u1 )" after the program name.
QString MainWindow::windowTitleText(int siteIndex, const QString &userName)
{
    if (siteIndex < 0)
        return applicationName();
    return QStringLiteral("[*]")
           + tr("%1 site n°%3 ( %2 )").arg(applicationName(), userName).arg(siteIndex + 1);
}

Identity &MainWindow::currentIdentity()
{
    return Identity::instance();
}

// A check is due when none was ever stored or when more than 259199 seconds have passed: 259200,
// exactly three days, is due, 259199 is not. A stored time in the future gives a negative
// difference and no check.
bool MainWindow::isUpdateCheckDue(const QDateTime &lastCheck, const QDateTime &now)
{
    return !lastCheck.isValid() || lastCheck.secsTo(now) > updateCheckInterval;
}

QAction *MainWindow::editCurrentUserAction() const
{
    return m_ui->actionEdit_current_user;
}

QAction *MainWindow::preferencesAction() const
{
    return m_ui->action_Preferences;
}

bool MainWindow::isUserChoiceDialogOpen() const
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (qobject_cast<UsersChoiceDlg *>(widget))
            return true;
    }
    return false;
}

LayerManagerWidget *MainWindow::layerManager() const
{
    return m_layerManager;
}

WebPageSelectorControl *MainWindow::pagesDock() const
{
    return m_pagesDock;
}

// Needs the layer dock and the page menu of the constructor: its commands are placed by the
// position of actionSave_page and its toggle by that of the layer dock's toggle. The site
// selector, made earlier as a child of the window, is handed to the dock here.
void MainWindow::createPagesDock()
{
    m_pageController = new GlobalPageController(this);
    m_pagesDock = new WebPageSelectorControl();
    addDockWidget(Qt::LeftDockWidgetArea, m_pagesDock);
    m_pagesDock->initialize(m_project, m_pageController, &m_currentSiteLanguage);
    m_pagesDock->addWidget(m_siteSelector);

    // The dock's commands go between the two separators of the page menu.
    const QList<QAction *> pageActions = m_ui->menuPages_Masters->actions();
    // The entry just before the save action is the second separator; in a menu of properties,
    // separator, separator, save that is index 3 - 1 = 2. Inserting each command before it keeps
    // them in the order listed.
    QAction *before = pageActions.value(pageActions.indexOf(m_ui->actionSave_page) - 1);
    for (QAction *action : {m_pagesDock->newPageAction(), m_pagesDock->newTemplateAction(),
                            m_pagesDock->homePageAction(), m_pagesDock->removeAction()}) {
        if (action)
            m_ui->menuPages_Masters->insertAction(before, action);
    }
    // Its toggle follows the layer dock's.
    const QList<QAction *> viewActions = m_ui->menuView->actions();
    const int layersAt = viewActions.indexOf(m_layerManager->toggleViewAction());
    m_pagesDock->toggleViewAction()->setIcon(
        QIcon(QStringLiteral(":/images/actions/pages_dock.png")));
    m_ui->menuView->insertAction(viewActions.value(layersAt + 1), m_pagesDock->toggleViewAction());

    connect(m_pagesDock, &WebPageSelectorControl::langChanged, m_view,
            &WysiwygTolvexView::onSelectorLangChanged);
    connect(m_pagesDock, &WebPageSelectorControl::langChanged, this,
            &MainWindow::refreshPrestaShopComponents);
    connect(m_view, &WysiwygTolvexView::sig_snapShotWebPageChanged, m_pagesDock,
            &WebPageSelectorControl::refreshWebPage);
    connect(m_pagesDock, &WebPageSelectorControl::langDialogSettingsRequired, m_view,
            qOverload<>(&WysiwygTolvexView::editPageProperties_langTab));
    connect(m_ui->actionPage_properties, &QAction::triggered, m_view,
            qOverload<>(&WysiwygTolvexView::editPageProperties));
    connect(m_view, &WysiwygTolvexView::pagePropertiesChanged, this,
            &MainWindow::onPageSettingsChanged);
    auto *prestaMode = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+Shift+Meta+P")), this);
    prestaMode->setContext(Qt::ApplicationShortcut);
    connect(prestaMode, &QShortcut::activated, m_pageController,
            &GlobalPageController::onPrestaMode);
}

bool MainWindow::isPageSaved() const
{
    return !m_view || !m_view->isWindowModified();
}

void MainWindow::setSiteWidgetsEnabled(bool enabled)
{
    menuBar()->setEnabled(enabled);
    m_ui->mainToolBar->setEnabled(enabled);
    if (m_view)
        m_view->setEnabled(enabled);
    const QList<QDockWidget *> docks = findChildren<QDockWidget *>();
    for (QDockWidget *dock : docks)
        dock->setEnabled(enabled);
}

// ---------------------------------------------------------------------------------------------
// Start and site switching

void MainWindow::startApplication()
{
    // First step after the event loop starts: the window's look comes back from the settings, then
    // a user is signed in and a site opened. A start site given beforehand opens by itself;
    // otherwise the signed-in user's remembered site opens. A sign-in that fails ends the start
    // with no site.
    ApplicationSettings *settings = ApplicationSettings::instance();
    if (settings->appWindowGeometry().isEmpty())
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        restoreGeometry(settings->appWindowGeometry());
    restoreState(settings->appWindowState(), 0);
    if (m_pagesDock && m_pagesDock->splitter())
        m_pagesDock->splitter()->restoreState(settings->pageSelectorSplitterState());
    // Without a place kept from an earlier session, the inspector shows beside the canvas.
    if (m_view && m_view->inspector() && !settings->inspectorPosition().isNull())
        m_view->inspector()->setRememberedPosition(settings->inspectorPosition());
    // restoreGeometry may have changed the maximized state, which the two show actions depend on.
    updateShowActions();

    if (!m_startSiteFolder.isEmpty()) {
        // The site given on the command line opens in place of the profile's; the recent
        // profile signs in only where no dialog is needed.
        if (chooseUser(false, true)) {
            // The rulers are set here because initializeApplicationWithIdentity, which does it
            // otherwise, would also switch to the user's remembered site.
            if (UserSettings *user = showIdentity())
                setRuleVisibility(user->useLayoutRules());
        }
        loadProject(m_startSiteFolder, false, false);
        return;
    }
    if (!chooseUser(true, true))
        return;
    initializeApplicationWithIdentity();
    if (isUpdateCheckDue(settings->lastSuccessfulUpdateCheck(), QDateTime::currentDateTime()))
        launchCheckingApplicationUpdate(false);
    WebFontVersionManager::checkForUpdate();
}

// Signs a user in and fills the current identity. At startup with the welcome dialog switched off,
// the recent user is loaded without asking, provided its name is still known and its profile
// loads; otherwise the dialog asks, if it may be shown. Without a choice the result is false, and
// neither the recent user nor the identity is set to a new name.
bool MainWindow::chooseUser(bool mayShowDialog, bool atStartup)
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    QString name;
    bool ok = false;
    if (atStartup && !settings->showWelcomeDialogAtStartup()) {
        name = settings->recentUser();
        ok = !name.isEmpty() && ApplicationSettings::userNames().contains(name)
             && UsersChoiceDlg::loadUser(name, nullptr);
    }
    if (mayShowDialog && !ok) {
        if (m_view && m_view->inspector())
            m_view->inspector()->hide();
        bool mayContinue = true;
        // The dialog reports through mayContinue whether the program may go on without a choice: a
        // plain cancel keeps the user signed in so far, while false resets the identity and closes
        // the windows.
        UsersChoiceDlg dialog(this, &mayContinue);
        if (dialog.exec() == QDialog::Accepted) {
            name = dialog.chosenUserName();
            ok = true;
        } else if (!mayContinue) {
            currentIdentity().reset();
            QApplication::closeAllWindows();
            return false;
        }
    }
    const QStringList damaged = ApplicationSettings::takeDamagedFileReports();
    if (!damaged.isEmpty())
        displayWarning(QString(), damaged.join(QLatin1Char('\n')));
    if (!ok)
        return false;
    settings->setRecentUser(name);
    return currentIdentity().assign(name, WebSpaceHolder::instance().webSpace());
}

void MainWindow::changeIdentity()
{
    // The user signed in so far keeps its recent site and rulers.
    saveUserDatas();
    // Copied by value, because chooseUser changes the one identity object and the recent user in
    // place; the copies are what keepsEarlierUser puts back.
    const Identity earlier = currentIdentity();
    const QString earlierRecentUser = ApplicationSettings::instance()->recentUser();
    if (chooseUser(true, false) && !keepsEarlierUser(earlier, earlierRecentUser))
        initializeApplicationWithIdentity();
}

// Returns true when the switch to the user just assigned was undone. The name test comes first:
// the same user signed in again needs no closing here, so closeCurrentProject, with its question,
// is called only for a different one.
bool MainWindow::keepsEarlierUser(const Identity &earlier, const QString &earlierRecentUser)
{
    // The open site belongs to the earlier user: it is closed before another user's site opens,
    // and when the user keeps its unsaved page the earlier user stays signed in with it, or a
    // publication would send it into the other user's web space.
    if (currentIdentity().userName() == earlier.userName() || closeCurrentProject())
        return false;
    currentIdentity() = earlier;
    ApplicationSettings::instance()->setRecentUser(earlierRecentUser);
    return true;
}

// Refills the selector from the current web space, in the order of the site indexes, because
// changeWebSite takes the position in the list as the site's index. With one site or none the
// selector is hidden, as there is nothing to choose. Refilling loses the earlier selection, so
// code that switches sites sets the index again.
void MainWindow::showSites()
{
    m_siteSelector->clear();
    const WebSpace &webSpace = currentIdentity().webSpace();
    for (int index = 0; index < webSpace.sitesCount(); ++index) {
        WebSpaceSite site;
        if (webSpace.site(index, site))
            m_siteSelector->addItem(site.name());
    }
    m_siteSelector->setVisible(webSpace.sitesCount() > 1);
}

// Brings the selector in line with the identity and returns the user's settings, or null when
// there are none. Read-only files in the profile folder are only reported; the settings are
// returned all the same.
UserSettings *MainWindow::showIdentity()
{
    const Identity &identity = currentIdentity();
    showSites();
    UserSettings *user = ApplicationSettings::instance()->userSettings(identity.userName(), true);
    if (!user)
        return nullptr;
    const int readOnly = FileSystemUtil::countReadOnlyFiles(user->folderPath(), true, false);
    if (readOnly > 0)
        StylizedMessageBox::information(
            nullptr, QString(),
            tr("%1 files are read only in your user path=%2").arg(readOnly).arg(user->folderPath()),
            QString(), QString(), QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    return user;
}

// Opens the remembered site of the user just signed in. The site itself is loaded later, from the
// timer that changeWebSite starts, so it is not yet open when this returns.
void MainWindow::initializeApplicationWithIdentity()
{
    if (!m_project)
        return;
    UserSettings *user = showIdentity();
    if (!user)
        return;
    // Cleared so that changeWebSite does not take the new user's site for the pending one: with
    // both the earlier and the new user on site 0, the request would otherwise be dropped as no
    // change.
    m_pendingSiteIndex = -1;
    changeWebSite(user->recentWebsiteIndex());
    setRuleVisibility(user->useLayoutRules());
}

// Stores the choice with the user, shows or hides the rulers and sets the menu action. setChecked
// emits toggled only on a change, so the call this slot gets back from its own action ends after
// one more round.
void MainWindow::setRuleVisibility(bool visible)
{
    if (UserSettings *user
        = ApplicationSettings::instance()->userSettings(currentIdentity().userName(), true))
        user->setUseLayoutRules(visible);
    // The view's rulers show themselves and the corner, and draw the page's guides only while
    // they are shown.
    if (LayoutRuleProxy *rulers = m_view ? m_view->rulers() : nullptr)
        rulers->setRuleVisibility(visible);
    m_ui->actionActivate_page_rules->setChecked(visible);
}

// Writes the signed-in user's settings. The result is also false when the current name has no
// settings, so false alone does not mean a failed write.
bool MainWindow::saveUserDatas()
{
    UserSettings *user
        = ApplicationSettings::instance()->userSettings(currentIdentity().userName(), false);
    return user && user->save();
}

// A web space without host code stops publication, web space management and the visit of the site.
// The publishing editor opens at once, but the answer stays false even if a host is entered there:
// the user repeats the command.
bool MainWindow::checkWebSpaceHost()
{
    if (!currentIdentity().webSpace().hostCode().isEmpty())
        return true;
    StylizedMessageBox::information(this, windowTitle(),
                                    tr("Can't do this operation,Host is not set"),
                                    tr("Try setting a host for your web space."), QString(),
                                    QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    editCurrentUser(QString());
    return false;
}

// Notes the wanted site and starts the short timer. An index outside the selector falls back to 0:
// a remembered index 4 in a web space of 3 sites opens the first. An index equal to the pending
// one is dropped, so choosing the same site again loads nothing.
void MainWindow::changeWebSite(int index)
{
    if (index < 0 || index >= m_siteSelector->count())
        index = 0;
    if (index == m_pendingSiteIndex)
        return;
    m_pendingSiteIndex = index;
    m_changeSiteTimer.start();
}

// Does the switch that changeWebSite asked for. When another site is open it is closed first, and
// only after that do the user's remembered index, the identity and the selector move to the new
// one. The title and the shop check follow even when the new site could not be loaded.
void MainWindow::onTimerChangeWebSite()
{
    if (!m_project)
        return;
    Identity &identity = currentIdentity();
    // A user who keeps the unsaved page keeps the open site: the identity, the selector and the
    // remembered site must go on naming it, or a publication would send it to the other site.
    // Signed in again meanwhile (new publishing information), the identity may have lost the
    // open site, as when the web space has fewer sites now: the identity the site was loaded
    // under still names it.
    if (leavesOpenSite(identity.siteProjectFilePath(m_pendingSiteIndex))
        && !closeCurrentProject()) {
        if (namesOpenSite(m_openSiteIdentity)) {
            identity = m_openSiteIdentity;
            showSites();
        }
        m_pendingSiteIndex = identity.currentSiteIndex();
        m_siteSelector->setCurrentIndex(m_pendingSiteIndex);
        return;
    }
    UserSettings *user = ApplicationSettings::instance()->userSettings(identity.userName(), true);
    // The index remembered before this switch. The question about the shop link below is asked
    // only when it differs, so opening the same site at the next start does not ask.
    const int old = user ? user->recentWebsiteIndex() : -1;
    if (user)
        user->setRecentWebsiteIndex(m_pendingSiteIndex);
    if (identity.setCurrentSite(m_pendingSiteIndex)) {
        m_siteSelector->setCurrentIndex(m_pendingSiteIndex);
        m_ui->actionVisit_website->setToolTip(
            tr("tooltip_visit_current_site %1").arg(identity.currentSiteUrl(m_project, false)));
        // A site of the web space that was never opened has no folder yet: it starts from the
        // blank model.
        const QString projectFile = identity.projectFilePath();
        // loadProject tells a folder from a file by looking at the disk and then opens the project
        // file's folder, so that folder has to be there even when the file is not.
        if (!QDir().mkpath(QFileInfo(projectFile).absolutePath()))
            qWarning("The site folder of %s could not be made", qUtf8Printable(projectFile));
        loadProject(projectFile, false, false);
        // Kept only when the loading really ended with this site open: loadProject may have been
        // refused or have failed.
        if (namesOpenSite(identity))
            m_openSiteIdentity = identity;
    }
    updateWindowTitle();
    checkPrestaShopApiVersion();
    WebProject *project = WebProject::openedProject();
    if (project && user && project->hasPrestaShopInstall() && old != m_pendingSiteIndex
        && !user->customConnexionSettings().prestaShopInstallSettings().shopLink.getUrl().isEmpty()
        && QMessageBox::question(
               this, QString(),
               tr("Do you want to update you shop home page link to one of the pages of this "
                  "site?"),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
               == QMessageBox::Yes)
        installPrestaShop(1);
}

// False when no site is open or projectFile is empty: then there is nothing to leave. The files
// are compared as QFileInfo objects and not as text, so another spelling of the same path is not
// taken for another site.
bool MainWindow::leavesOpenSite(const QString &projectFile) const
{
    const WebProject *open = WebProject::openedProject();
    return open && !projectFile.isEmpty()
           && QFileInfo(open->projectContext().projectPath() + WebProject::defaultProjectFileName)
                  != QFileInfo(projectFile);
}

// Asks more than that the open site is not left: the identity must have a current site and a site
// must be open, because leavesOpenSite also says false when either is missing.
bool MainWindow::namesOpenSite(const Identity &identity) const
{
    return identity.currentSiteIndex() >= 0 && WebProject::openedProject()
           && !leavesOpenSite(identity.projectFilePath());
}

// Needed again after each opening, since onProject_sig_project_closed clears both titles. Numbers
// count from 1 for the user: index 0 shows as site 1. Without a site the dock bears the user's
// name alone.
void MainWindow::updateWindowTitle()
{
    const Identity &identity = currentIdentity();
    const int siteIndex = identity.currentSiteIndex();
    setWindowTitle(windowTitleText(siteIndex, identity.userName()));
    setPagesDockTitle(siteIndex < 0
                          ? identity.userName()
                          : tr("Site N°%1 ( %2 )").arg(siteIndex + 1).arg(identity.userName()));
}

void MainWindow::setPagesDockTitle(const QString &title)
{
    if (!m_pagesDock)
        return;
    m_pagesDock->setWindowTitle(title);
    // A dock's title also renames its toggle in the View menu: give it its own text back.
    m_pagesDock->toggleViewAction()->setText(tr("Pages' Dock Visible"));
}

// ---------------------------------------------------------------------------------------------
// Opening, creating and closing sites

bool MainWindow::closeCurrentProject()
{
    // True when the way is free: nothing was open, or the site was closed. False means that the
    // site stays open, so callers must stop and keep or put back the state that belongs to it.
    WebProject *project = WebProject::currentProject();
    return !project || project->close(WebProject::CloseAsking);
}

// Opens the site at path, a site folder or its project file, in place of the open one. After
// reading the project file it makes sure that there are pages, runs the loading dialog, opens the
// start page and enables the window. saveAfterLoading writes the site once it is loaded;
// useInterfaceLanguage loads it in the program's language and not in its own default. A false
// result means that no start page was opened.
bool MainWindow::loadProject(const QString &path, bool saveAfterLoading, bool useInterfaceLanguage)
{
    if (!m_project || !closeCurrentProject())
        return false;

    const QFileInfo info(path);
    const QString projectFile
        = info.isDir() ? QFileInfo(path + QLatin1Char('/') + WebProject::defaultProjectFileName)
                             .absoluteFilePath()
                       : info.absoluteFilePath();
    const QString siteFolder = QFileInfo(projectFile).absolutePath();
    const bool hasProjectFile = QFileInfo::exists(projectFile);
    // Only a folder without project file is opened with defaults: an existing file that does
    // not read stays untouched, where a later save would write the defaults over it.
    if (!m_project->open(hasProjectFile ? projectFile : siteFolder, !hasProjectFile)) {
        displayWarning(QString(),
                       tr("The site %1 cannot be opened.\n%2")
                           .arg(QDir::toNativeSeparators(siteFolder), m_project->lastError()));
        return false;
    }
    m_ui->mainToolBar->setEnabled(true);

    // A site without page files has nothing to show, so it is filled from a model. That is the
    // normal case for a site of the web space opened for the first time, whose folder is still
    // empty.
    if (!m_project->hasPageFiles(WebProject::Pages)) {
        // A site with settings of its own is replaced by a model only when the user agrees.
        if (hasProjectFile && !confirmSiteReplacement()) {
            m_project->close(WebProject::CloseWithoutSaving);
            return false;
        }
        QString model;
        // chooseSiteModel closes the project and copies the model into its folder, so the site has
        // to be opened again below, this time without allowing defaults, because the model brings
        // its own files.
        if (!chooseSiteModel(true, model))
            return false;
        if (!m_project->open(siteFolder, false)) {
            displayWarning(QString(),
                           tr("The site %1 cannot be opened.\n%2")
                               .arg(QDir::toNativeSeparators(siteFolder), m_project->lastError()));
            return false;
        }
        // A site just made from a model is written once after loading and starts in the program's
        // language, whatever the caller asked for.
        saveAfterLoading = true;
        useInterfaceLanguage = true;
    }

    // The site's colours follow its own theme palette from the first page drawn on.
    GlobalWebUISettingsFile::takeSitePalette(m_project);

    QString language = m_project->defaultLanguage();
    if (useInterfaceLanguage && !LanguageManager::currentLanguage().isEmpty())
        language = LanguageManager::currentLanguage();
    {
        // The block ends the dialog's life before the freed memory is given back, so what the
        // loader itself held is included.
        ProjectLoaderDialog loader(this, m_project, saveAfterLoading, language);
        loader.exec();
    }
    // The loading's threads freed what they read the site with; kept in their own heaps, it
    // would only add to what the window's rows and the first page then take.
    HeapPolicy::releaseFreedMemory();
    // Taken while the summaries are those the loading brought up to date, without a look at
    // every page file again.
    QStringList missingFonts;
    WebFontUsageList::missingWebFonts(m_project, missingFonts);
    m_project->emitProjectLoaded();

    if (!WebProject::currentProject())
        return false;
    if (saveAfterLoading)
        m_project->save();

    // Comes before the start page, so that the canvas and the pages dock know the site's languages
    // when the page opens.
    updateProjectLangInfos();
    const QString page = openStartPage();
    setSiteWidgetsEnabled(true);
    // Closing the previous site took the site and the user out of the title.
    updateWindowTitle();
    warnOfMissingFonts(missingFonts);
    std::fprintf(stderr, "site opened: %s, page %s\n", qUtf8Printable(siteFolder),
                 qUtf8Printable(page));
    std::fflush(stderr);
    return true;
}

// Runs after each page loaded, through the queued connection of the constructor. Up to 64 pages
// stay in memory; with the 65th the project lets go of those not in use.
void MainWindow::limitPagesInMemory()
{
    // Never while a publication works on the project (it is then no current project).
    if (WebProject::currentProject() != m_project || !m_project->isOpened())
        return;
    if (m_project->cachedPageNames().size() > pagesHeldInMemory)
        m_project->releaseInactivePages();
}

// Returns the name of the page opened, or an empty string when none could be; loadProject counts
// as successful in both cases.
QString MainWindow::openStartPage()
{
    // The home page first; a page file that does not read (moved aside when it holds no page)
    // gives way to the next one. Opening a large site reads only the page it shows, and lists
    // its pages only when the home page is not there.
    const QString homePage = m_project->projectContext().homePage();
    const auto open = [this](const QString &page) {
        return m_project->openPage(page, true) ? page : QString();
    };
    // page is asked to read the file before openPage shows it, so a home page that cannot be read
    // is not opened and the search goes on below.
    if (m_project->hasPageFile(homePage, WebProject::Pages) && m_project->page(homePage, true))
        return open(homePage);
    for (const QString &page : m_project->pageFileNames(WebProject::Pages)) {
        if (page != homePage && m_project->page(page, true))
            return open(page);
    }
    return QString();
}

void MainWindow::warnOfMissingFonts(const QStringList &missingFonts)
{
    if (missingFonts.isEmpty())
        return;
    QMessageBox::information(
        nullptr, QString(),
        tr("Somes web fonts used in your project are not installed in your computer, it "
           "strongly recommended to install this fonts before modify your project\nHere "
           "is concerned web fonts:\n\n%1")
            .arg(missingFonts.join(QLatin1Char('\n'))),
        QMessageBox::Ok);
}

// Changes the site's colours. The harmony chosen goes into the site's settings and becomes the
// program's current palette; the style file and all pages are then marked as modified before the
// save, since they were made with the old colours. False when no site is open or the dialog was
// cancelled, with nothing changed.
bool MainWindow::editWebTheme()
{
    WebProject *project = WebProject::currentProject();
    GlobalWebUISettingsFile *settings = GlobalWebUISettingsFile::of(project);
    if (!settings)
        return false;
    const ColorHarmony stored = settings->colorHarmony();
    WebThemeEditor editor(this);
    editor.setWindowTitle(m_ui->actionThemeEditor->text());
    editor.setColorHarmony(stored);
    if (editor.exec() != QDialog::Accepted)
        return false;
    // The site may have been closed while the dialog was open.
    settings = GlobalWebUISettingsFile::of(project);
    if (!settings)
        return false;
    const ColorHarmony harmony = editor.colorHarmony();
    settings->setColorHarmony(harmony);
    settings->setModified();
    project->setSiteFileModified(WebUIDialogCssFile::publishedName);
    ThemePalette::setCurrent(harmony.palette());
    if (m_view)
        m_view->refreshLook();
    project->markAllPagesModified(true);
    project->save();
    return true;
}

// Replaces the open site by one made from a model in the same folder. chooseSiteModel has by then
// asked, closed the site and copied the model; loadProject opens the result in the program's
// language and saves it.
void MainWindow::newProject()
{
    QString model;
    if (chooseSiteModel(false, model) && m_project)
        loadProject(m_project->projectContext().projectPath(), true, true);
}

// Fills the open site's folder from a model chosen by the user. With siteRequired, a cancelled
// choice falls back to the blank model of the library, and no confirmation is asked here because
// loadProject has asked where it was needed; without it, a cancel changes nothing. True only when
// the copy was made; the project is closed by then and the caller has to open it.
bool MainWindow::chooseSiteModel(bool siteRequired, QString &modelPath)
{
    if (!m_project)
        return false;
    const QString siteFolder = m_project->projectContext().projectPath();
    WebSiteChooserDlg chooser(this, tr("title_create_a_new_site"));
    if (chooser.exec() == QDialog::Accepted) {
        if (!siteRequired && !confirmSiteReplacement())
            return false;
        modelPath = chooser.selectedSitePath();
    }
    if (modelPath.isEmpty()) {
        // A site that must exist starts from the blank model when no model was chosen.
        if (!siteRequired)
            return false;
        modelPath = ApplicationSettings::librarySitesFolder() + QStringLiteral("empty/");
    }
    if (!QFileInfo(modelPath).isDir()) {
        displayWarning(
            QString(),
            tr("The site model %1 is missing.").arg(QDir::toNativeSeparators(modelPath)));
        return false;
    }

    // Read before the project closes: the model takes the place of the site's files, and
    // createFromModel needs these values to carry the shop's install and tokens into the new site.
    const QString shopInstall = m_project->prestaShopCurrentInstall();
    const QMap<QString, QString> shopTokens = m_project->prestaShopSecurityTokens();
    m_project->close(WebProject::CloseWithoutSaving);
    QString openError;
    const WebProject::ModelCopy made
        = WebProject::createFromModel(modelPath, siteFolder, shopInstall, shopTokens, &openError);
    if (made == WebProject::ModelCopy::NotCopied) {
        displayWarning(QString(), tr("The site model could not be copied into %1.")
                                      .arg(QDir::toNativeSeparators(siteFolder)));
    } else if (made == WebProject::ModelCopy::NotOpened) {
        displayWarning(QString(), tr("The site %1 cannot be opened.\n%2")
                                      .arg(QDir::toNativeSeparators(siteFolder), openError));
    }
    return made == WebProject::ModelCopy::Made;
}

// Runs at each closing, also the one inside loadProject: the window is disabled and both titles
// are emptied until loadProject enables and names them again. The pixmap cache belongs to the
// whole program, so pictures of the closed site would otherwise stay in it.
void MainWindow::onProject_sig_project_closed()
{
    QPixmapCache::clear();
    setSiteWidgetsEnabled(false);
    setWindowTitle(applicationName() + QStringLiteral("[*]"));
    setPagesDockTitle(QString());
}

// While a modal dialog is open, the call is put off and repeated every 200 ms: loadProject would
// close the site that the dialog may be working on. The window comes to the front afterwards even
// when the loading failed.
void MainWindow::openSiteFolder(const QString &folder)
{
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(modalDialogPollDelay, this, [this, folder] { openSiteFolder(folder); });
        return;
    }
    loadProject(folder, false, false);
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

// ---------------------------------------------------------------------------------------------
// Update check

void MainWindow::launchCheckingApplicationUpdate()
{
    launchCheckingApplicationUpdate(false);
}

void MainWindow::launchCheckingApplicationUpdate(bool showDialog)
{
    // One check at a time: a second request while the server has not answered is dropped.
    if (m_updateCheck && m_updateCheck->isPending())
        return;
    m_updateCheck = new AppVersionManager(this);
    connect(m_updateCheck, &AppVersionManager::sig_have_to_close_app, this,
            &MainWindow::onHaveToCloseApp);
    m_updateCheck->start(showDialog);
}

// Answers the accepted update notice: it opens the download page and closes the program. An
// unsaved page stops it before anything is opened. The version comes from sender(), so this works
// only as a slot of an AppVersionManager; any other call ends at the null test.
void MainWindow::onHaveToCloseApp()
{
    if (!isPageSaved()) {
        StylizedMessageBox::information(
            this, windowTitle(), tr("can't close app to download setup because page is not saved"),
            tr("Save the current page and retry."), QString(), QDialogButtonBox::Ok,
            QDialogButtonBox::Ok);
        return;
    }
    auto *manager = qobject_cast<AppVersionManager *>(sender());
    if (!manager)
        return;
    // The address comes from the network: only a web page is handed to the system.
    const QUrl url(manager->newestVersion().url());
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) {
        qWarning("The download address of the new version is not a web address: %s",
                 qUtf8Printable(url.toDisplayString()));
        return;
    }
    QDesktopServices::openUrl(url);
    QApplication::closeAllWindows();
}

// ---------------------------------------------------------------------------------------------
// Window commands and project messages

void MainWindow::displayWarning(const QString &title, const QString &text)
{
    StylizedMessageBox::information(nullptr, title.isEmpty() ? applicationName() : title, text,
                                    QString(), QString(), QDialogButtonBox::Ok,
                                    QDialogButtonBox::Ok);
}

void MainWindow::onPageSaved(const QString &)
{}

void MainWindow::showMaximized()
{
    QMainWindow::showMaximized();
    updateShowActions();
}

void MainWindow::showNormal()
{
    QMainWindow::showNormal();
    updateShowActions();
}

void MainWindow::updateShowActions()
{
    const bool maximized = windowState().testFlag(Qt::WindowMaximized);
    m_ui->actionShow_normal->setVisible(maximized);
    m_ui->actionShow_maximized->setVisible(!maximized);
}

// ---------------------------------------------------------------------------------------------
// Closing

void MainWindow::closeOnSignal()
{
    // For a close that nobody can answer: while the flag is set, closeEvent saves a modified page
    // without asking. closeAllWindows sends the close events before it returns, so the flag holds
    // for this one closing only.
    m_closingOnSignal = true;
    QApplication::closeAllWindows();
    m_closingOnSignal = false;
}

// Writes the program's and the user's settings, then closes the site, and only when that succeeded
// stops the browser launcher, the preview server and the help. The settings come first, so they
// are stored even when the close is then refused.
void MainWindow::closeEvent(QCloseEvent *event)
{
    AsyncImageFactory::deleteInstanceLater();
    ApplicationSettings *settings = ApplicationSettings::instance();
    if (m_view && m_view->inspector())
        settings->setInspectorPosition(m_view->inspector()->rememberedPosition());
    settings->setAppWindowGeometry(saveGeometry());
    settings->setAppWindowState(saveState(0));
    if (m_pagesDock && m_pagesDock->splitter())
        settings->setPageSelectorSplitterState(m_pagesDock->splitter()->saveState());
    const bool settingsSaved = settings->save();
    if (!settingsSaved)
        qWarning("The program settings could not be written to %s",
                 qUtf8Printable(ApplicationSettings::settingsFilePath()));
    const bool userSaved = saveUserDatas();
    if (!userSaved && !currentIdentity().userName().isEmpty())
        qWarning("The settings of the user %s could not be written",
                 qUtf8Printable(currentIdentity().userName()));
    qInfo("virtual void MainWindow::closeEvent(QCloseEvent*)\nSaving writeSettings %s "
          "\"%s\"\nSaving saveUserDatas %s",
          settingsSaved ? "true" : "false", qUtf8Printable(settings->recentUser()),
          userSaved ? "true" : "false");

    bool closed = true;
    if (m_project) {
        int mode = WebProject::CloseWithoutSaving;
        // Three ways to close: an unmodified page needs no question, a modified one is asked
        // about, and on a signal it is saved, because a question would wait for an answer that may
        // not come.
        if (!isPageSaved())
            mode = m_closingOnSignal ? WebProject::CloseSaving : WebProject::CloseAsking;
        closed = m_project->close(mode);
        if (!closed && m_closingOnSignal)
            qWarning("The page or the site could not be saved: the window stays open.");
    }
    // An ignored close event keeps the window, and with it the site, the preview server and the
    // help as they were.
    if (!closed) {
        event->ignore();
        return;
    }
    // These end only now: after a refused close the user goes on working and still needs them.
    m_browserLauncher->stop();
    m_previewServer->stop();
    HelpSystem::closeHelpWindow();
    HelpSystem::destroyHelpWindow();
    if (m_project)
        m_project->releaseResources();
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// Menus and component insertion

namespace {

const QString componentActionAlias = QStringLiteral("components_class_v3");
// The source text that is translated in the context of a component's class to get the name shown;
// each context can hold its own translation of it.
const char componentNameKey[] = "Component Name";
const QString formDesignerClass = QStringLiteral("TlvxDataContactForm5");
constexpr int fixedToolBarWidth = 1200;

// The component kinds of the Insert menu, a separator between groups.
const QList<QStringList> insertMenuGroups = {
    {QStringLiteral("TlvxDataImage"), QStringLiteral("TlvxDataRichText"),
     QStringLiteral("TlvxDataColorZone"), QStringLiteral("TlvxDataButtonV4"),
     QStringLiteral("TlvxDataPhotoAlbum"), QStringLiteral("TlvxDataDynMenu"),
     QStringLiteral("TlvxDataTemplateFrame")},
    {QStringLiteral("TlvxDataSearchEngine"), QStringLiteral("TlvxDataContactForm"),
     formDesignerClass, QStringLiteral("TlvxDataGoogleMap")},
    {QStringLiteral("TlvxDataPrestaShop"), QStringLiteral("TlvxDataPrestaShopCart"),
     QStringLiteral("TlvxDataPrestaShopAccount"), QStringLiteral("TlvxDataPrestaShopCurrency")},
    {QStringLiteral("TlvxDataSound"), QStringLiteral("TlvxDataVideoV4"),
     QStringLiteral("TlvxDataFlash")},
    {QStringLiteral("TlvxDataAnchor"), QStringLiteral("TlvxDataFrame"),
     QStringLiteral("TlvxDataHtml")},
};
// The older kinds, in the submenu.
const QList<QStringList> olderComponentGroups = {
    {QStringLiteral("TlvxDataForm"), QStringLiteral("TlvxDataVideo")},
    {QStringLiteral("TlvxDataMarketPlace"), QStringLiteral("TlvxDataButton")},
};
// The scene's edit actions in the Edition menu; an empty name stands for a separator.
const QStringList editionMenuEntries = {QStringLiteral("undo"),
                                        QStringLiteral("redo"),
                                        QString(),
                                        QStringLiteral("cut"),
                                        QStringLiteral("copy"),
                                        QStringLiteral("paste"),
                                        QStringLiteral("delete"),
                                        QString(),
                                        QStringLiteral("duplicate"),
                                        QString(),
                                        QStringLiteral("select_all"),
                                        QStringLiteral("unselect")};

// Adds each group after a separator, unless the menu is still empty, so a menu does not begin with
// one.
void appendComponentGroups(MainWindow *window, QMenu *menu, ActionRegistry &registry,
                           const QList<QStringList> &groups)
{
    const bool sourceTree = ApplicationSettings::runsFromSourceTree();
    for (const QStringList &group : groups) {
        if (!menu->isEmpty())
            menu->addSeparator();
        for (const QString &className : group) {
            if (className != formDesignerClass || sourceTree)
                window->componentAction(menu, registry, className);
        }
    }
}

} // namespace

// Gets the name users see for a data class. Translations are looked up under the class name of the
// module, so an object of the data class is made just to ask which module it creates; a class that
// cannot be made or gives no module is looked up under its own name.
QString MainWindow::componentDisplayName(const QString &className)
{
    QString context = className;
    std::unique_ptr<XmlMapping> object(XmlMapping::createInstance(className));
    if (auto *data = dynamic_cast<WysiwygDataGeneric *>(object.get())) {
        const std::unique_ptr<WysiwygModuleGeneric> module(data->createModule());
        if (module)
            context = QString::fromLatin1(module->metaObject()->className());
    }
    const QString name
        = QCoreApplication::translate(context.toLatin1().constData(), componentNameKey);
    // translate returns the source text when the context holds no entry, so getting the key back
    // means untranslated: TlvxDataSound then reads "*TlvxDataSound* (untranslated)".
    if (name == QLatin1String(componentNameKey))
        return QStringLiteral("*%1* (untranslated)").arg(className);
    return name;
}

// One action per component class serves all menus: the first call makes it with the window as
// parent and registers it, later calls find it. Text, tool tip and enabled state are set each
// time, which is how a new interface language reaches actions already made.
QAction *MainWindow::componentAction(QMenu *menu, ActionRegistry &registry,
                                     const QString &className)
{
    QAction *action = registry.action(className);
    if (!action) {
        ComponentIconResources::ensureLoaded();
        QIcon icon;
        icon.addFile(QStringLiteral(":/icones_components/") + className + QStringLiteral(".png"),
                     QSize(), QIcon::Normal, QIcon::Off);
        action = new QAction(icon, className, this);
        // addNewComponent reads the class name from here, so the visible text can change with the
        // language.
        action->setData(className);
        connect(action, &QAction::triggered, this, &MainWindow::addNewComponent);
        registry.registerAction(className, action, componentActionAlias);
    }
    const QString name = componentDisplayName(className);
    action->setText(name);
    action->setToolTip(tr("Add %1").arg(name));
    // A kind whose data class the program does not hold cannot be inserted.
    action->setEnabled(XmlMappingRegistration::creator(className) != nullptr);
    menu->addAction(action);
    return action;
}

// Fills menu from scratch, both the lasting Insert menu and the short-lived one of
// raiseMenuInsertAllComponents. clear deletes only actions that the menu itself owns, so the
// component actions, which belong to the window, survive and are added again.
void MainWindow::fillInsertMenu(QMenu *menu, ActionRegistry &registry)
{
    // The submenu of an earlier fill goes with it.
    qDeleteAll(menu->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly));
    menu->clear();
    appendComponentGroups(this, menu, registry, insertMenuGroups);
    menu->addSeparator();
    auto *older = new QMenu(tr("VU3 Components"), menu);
    older->setIcon(QIcon(QStringLiteral(":/images/actions/older_components.png")));
    menu->addMenu(older);
    appendComponentGroups(this, older, registry, olderComponentGroups);
    older->addAction(m_ui->actionStockManager);
    if (ApplicationSettings::runsFromSourceTree())
        menu->addAction(QStringLiteral("-- New components --"))->setEnabled(false);
    fillShopMenu(registry);
}

void MainWindow::createShopMenu()
{
    m_shopMenu = new QMenu(this);
    m_shopMenu->setObjectName(QStringLiteral("shop_menu"));
    m_shopMenu->menuAction()->setIcon(
        QIcon(QStringLiteral(":/icones_components/TlvxDataPrestaShop.png")));
    auto *button = new ToolButton(m_ui->mainToolBar);
    button->setObjectName(QStringLiteral("shop_menu_button"));
    // The menu's own action is the button's default action, so the text and icon given to it show
    // on the button.
    button->setDefaultAction(m_shopMenu->menuAction());
    m_ui->mainToolBar->insertWidget(m_ui->actionAddComponent, button);
}

void MainWindow::fillShopMenu(ActionRegistry &registry)
{
    // The shop menu is filled once; later fills only refresh the shared component actions.
    if (!m_shopMenu || !m_shopMenu->actions().isEmpty())
        return;
    m_installShopAction = new QAction(QIcon(QStringLiteral(":/images/actions/presta-install.png")),
                                      QString(), this);
    m_installShopAction->setObjectName(QStringLiteral("install_shop_action"));
    connect(m_installShopAction, &QAction::triggered, this,
            qOverload<>(&MainWindow::installPrestaShop));
    m_shopMenu->addAction(m_installShopAction);
    m_shopMenu->addAction(m_ui->actionBackofficeUrl);
    m_shopMenu->addSeparator();
    for (const char *className : {"TlvxDataPrestaShop", "TlvxDataPrestaShopCart",
                                  "TlvxDataPrestaShopAccount", "TlvxDataPrestaShopCurrency"})
        componentAction(m_shopMenu, registry, QString::fromLatin1(className));
    retranslateShopMenu();
}

void MainWindow::retranslateShopMenu()
{
    if (!m_shopMenu)
        return;
    m_shopMenu->menuAction()->setText(tr("New-Marketwell"));
    m_shopMenu->menuAction()->setIconText(tr("New-Marketwell"));
    m_shopMenu->menuAction()->setToolTip(tr("New-Marketwell Components"));
    if (m_installShopAction)
        m_installShopAction->setText(tr("Install New-Marketwell..."));
}

// Builds the Edition, arrangement and Insert menus again: at the start, after a change of
// interface language and when the site's languages are settled. createEditActions has to run
// before the loop, which adds the scene's actions by name.
void MainWindow::rebuildEditMenus()
{
    WebProject *project = WebProject::currentProject();
    WysiwygTlvxScene *scene = m_view ? m_view->pageScene() : nullptr;
    QMenu *edition = m_ui->menuEdition;
    edition->clear();
    if (scene) {
        scene->rebuildArrangementActions(m_ui->menuDisposition);
        scene->createEditActions();
        for (const QString &name : editionMenuEntries) {
            if (name.isEmpty())
                edition->addSeparator();
            else
                scene->addActionToWidget(edition, name);
        }
    }
    fillInsertMenu(m_ui->menuInsertion, m_actionRegistry);
    // The transfer between languages makes sense only in a site of several languages; in others it
    // is taken out of the menu.
    if (scene && scene->languageTransferAction()) {
        if (project && project->multilanguageSettings().isMultilanguage()) {
            edition->addSeparator();
            edition->addAction(scene->languageTransferAction());
        } else {
            edition->removeAction(scene->languageTransferAction());
        }
    }
    if (m_layerManager)
        m_layerManager->toggleViewAction()->setText(tr("Layers' Dock Visible"));
}

// Gives the form's tool bar buttons the data and tool tip of the registered component actions. A
// button belongs to a component when its object name without the first six characters is a
// registered class: actionTlvxDataImage gives TlvxDataImage, while actionAddComponent gives
// AddComponent, which is not registered, and is passed over.
void MainWindow::setupToolBarComponentActions()
{
    const QList<QAction *> actions = m_ui->mainToolBar->actions();
    for (QAction *action : actions) {
        const QString className = action->objectName().mid(6);
        const QAction *registered = m_actionRegistry.action(className);
        if (className.isEmpty() || !registered)
            continue;
        QString moduleClass = className;
        // The name is translated in the module's context, found here by text alone: TlvxDataImage
        // becomes TlvxModuleImage. The rich text class is the exception, its module being
        // TlvxModuleText.
        moduleClass.replace(QLatin1String("Data"), QLatin1String("Module"));
        if (moduleClass == QLatin1String("TlvxModuleRichText"))
            moduleClass = QStringLiteral("TlvxModuleText");
        const QString name
            = QCoreApplication::translate(moduleClass.toLatin1().constData(), componentNameKey);
        action->setData(registered->data());
        action->setToolTip(registered->toolTip());
        action->setText(name);
        action->setIconText(name);
        // This method runs again at each change of language; without UniqueConnection one click
        // would then insert the component several times.
        connect(action, &QAction::triggered, this, &MainWindow::addNewComponent,
                Qt::UniqueConnection);
    }
    connect(m_ui->actionAddComponent, &QAction::triggered, this,
            &MainWindow::raiseMenuInsertAllComponents, Qt::UniqueConnection);
}

// Sets the texts that the window builds in code. Without a change of language the form's own texts
// are still right, so retranslateUi and the rebuild of the view are left out.
void MainWindow::retranslateWindow(bool languageChanged)
{
    WebProject *project = WebProject::currentProject();
    if (languageChanged)
        m_ui->retranslateUi(this);
    // Comes before setupToolBarComponentActions, which copies from the component actions that this
    // call registers and renames.
    rebuildEditMenus();
    updateWindowTitle();
    checkPrestaShopApiVersion();
    m_ui->actionVisit_website->setToolTip(
        tr("tooltip_visit_current_site %1").arg(currentIdentity().currentSiteUrl(project, false)));
    // The tool bar's component buttons take the texts of the component actions again.
    setupToolBarComponentActions();
    // The inspector and its sheets are the costliest part of the window: made again only for
    // a new language.
    if (m_view && languageChanged)
        m_view->reinitialize();
    m_siteSelector->setToolTip(tr("tooltip_choose_web_site"));
    if (m_pagesDock)
        m_pagesDock->retranslate();
    retranslateShopMenu();
}

void MainWindow::raiseMenuInsertAllComponents()
{
    QMenu menu(this);
    fillInsertMenu(&menu, m_actionRegistry);
    menu.exec(QCursor::pos());
}

// Slot of the component actions and of the tool bar's buttons alike: the class name comes from the
// data of the action that sent the signal, and an action without it is ignored. The focus then
// goes to the view, so the next keys reach the canvas and not the menu or tool bar.
void MainWindow::addNewComponent()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action || !m_view)
        return;
    const QString className = action->data().toString();
    if (className.isEmpty())
        return;
    m_view->addNewComponent(className, action->toolTip());
    m_view->setFocus(Qt::OtherFocusReason);
}

void MainWindow::on_menuEdition_aboutToShow()
{
    setFocus(Qt::OtherFocusReason);
}

void MainWindow::about()
{
    if (m_view)
        m_view->hideInspector();
    UIAbout dialog(this);
    dialog.exec();
}

// ---------------------------------------------------------------------------------------------
// Editing and view commands

void MainWindow::connectCommands()
{
    m_wordDetector.setWord(QStringLiteral("czoowhh"));
    connect(&m_wordDetector, &KeyPresserStringDetection::keyDetected, this,
            &MainWindow::onEditExtentedProperties);
    connect(m_ui->actionCreate_user, &QAction::triggered, this, &MainWindow::createIdentity);
    connect(m_ui->actionEdit_current_user, &QAction::triggered, this,
            qOverload<>(&MainWindow::editCurrentUser));
    connect(m_ui->actionSave_page, &QAction::triggered, this, &MainWindow::save);
    connect(m_ui->actionRefresh_all_website, &QAction::triggered, this,
            qOverload<>(&MainWindow::refreshWebSite));
    connect(m_ui->actionZoom_Initial, &QAction::triggered, this, &MainWindow::showZoomInitial);
    connect(m_ui->actionZoom_In, &QAction::triggered, this, &MainWindow::showZoomIn);
    connect(m_ui->actionZoom_Out, &QAction::triggered, this, &MainWindow::showZoomOut);
    connect(m_ui->actionPrevious_page, &QAction::triggered, this, &MainWindow::goPrev);
    connect(m_ui->actionNext_page, &QAction::triggered, this, &MainWindow::goNext);
    connect(m_ui->actionBlogs_comment_management, &QAction::triggered, this,
            &MainWindow::managementCommentsOfBlogsComponents);
    connect(m_ui->actionSite_properties, &QAction::triggered, this,
            qOverload<>(&MainWindow::editWebSiteProperties));
    connect(m_ui->action_Preferences, &QAction::triggered, this, &MainWindow::editAppPreferences);
    connect(m_ui->actionResourcesExplorer, &QAction::triggered, this,
            &MainWindow::onResourcesManager);
    connect(m_ui->actionImages_explorer, &QAction::triggered, this,
            &MainWindow::launchImageExplorer);
    connect(m_ui->actionFiles_explorer, &QAction::triggered, this, &MainWindow::launchFileExplorer);

    // The snapping of the editor starts as the settings say; the attraction between
    // components is on at every start.
    const FrameworkComponentSettings snapping
        = *ApplicationSettings::instance()->frameworkComponentSettings();
    // Checked before toggled is connected below, so showing the stored state does not store it
    // again.
    m_ui->actionActivate_magnetic_grid->setChecked(snapping.isMagneticGridEnabled());
    m_ui->actionActivate_magnetism_between_elements->setChecked(
        snapping.isInterComponentAttractionEnabled());
    if (WysiwygScene *scene = m_view->pageScene()) {
        scene->enableGridAttraction(snapping.isMagneticGridEnabled(), snapping.magneticGridStep(),
                                    snapping.magneticGridSensibility());
        scene->enableAttractionInterComponents(snapping.isInterComponentAttractionEnabled());
    }
    connect(m_ui->actionActivate_magnetic_grid, &QAction::toggled, this,
            &MainWindow::switchStateMagneticGrid);
    connect(m_ui->actionActivate_magnetism_between_elements, &QAction::toggled, this,
            &MainWindow::switchStateInterComponentAttraction);
    m_backOfficeLoginPage = new BackOfficeLoginPage(this);
    m_ui->mainToolBar->insertAction(m_ui->actionAddComponent,
                                    m_ui->aMarketwellBackOfficeManagementToolBar);
    connect(m_ui->aMarketwellBackOfficeManagementToolBar, &QAction::triggered, this,
            &MainWindow::on_aMarketwellBackOfficeManagementMenu_triggered);
}

// Applies changed preferences to what is already open: font choosers, pictures, snapping, the
// language and the data folder. The folder and the picture settings are copied before the dialog,
// because afterwards the settings object holds the new values and there would be nothing to
// compare them with.
void MainWindow::editAppPreferences()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    const QString dataFolder = ApplicationSettings::dataFolderPath();
    const ImageImportSettings images = *settings->imageSettings();
    AppPreferencesDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Every font chooser shows the kind of font list the settings name. A chooser that changes
    // its list deletes its inner box and the widgets below it: the choosers are gathered first,
    // so that no deleted widget is looked at.
    const auto fontList = static_cast<FontComboBox::Type>(settings->fontComboBoxDisplay());
    QList<QPointer<FontComboBox>> fontChoosers;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (auto *fonts = qobject_cast<FontComboBox *>(widget))
            fontChoosers.append(fonts);
    }
    for (const QPointer<FontComboBox> &fonts : std::as_const(fontChoosers)) {
        if (fonts && fonts->type() != fontList)
            fonts->setType(fontList);
    }
    WysiwygScene *scene = m_view ? m_view->pageScene() : nullptr;
    if (scene)
        scene->clearSelection();
    if (m_view)
        m_view->hideInspector();
    if (WebProject::openedProject()) {
        save();
        // Pictures already published follow the new import settings only when rebuilt.
        if (!images.isEqual(*settings->imageSettings()))
            refreshWebSite(false);
    }
    const FrameworkComponentSettings snapping = *settings->frameworkComponentSettings();
    if (scene) {
        scene->enableGridAttraction(snapping.isMagneticGridEnabled(), snapping.magneticGridStep(),
                                    snapping.magneticGridSensibility());
        scene->enableAttractionInterComponents(snapping.isInterComponentAttractionEnabled());
    }
    // The snapping switches of the menu show the new state without storing it again.
    {
        const QSignalBlocker gridSilent(m_ui->actionActivate_magnetic_grid);
        const QSignalBlocker attractionSilent(m_ui->actionActivate_magnetism_between_elements);
        m_ui->actionActivate_magnetic_grid->setChecked(snapping.isMagneticGridEnabled());
        m_ui->actionActivate_magnetism_between_elements->setChecked(
            snapping.isInterComponentAttractionEnabled());
    }
    if (dialog.isLanguageChanged()) {
        retranslateApplicationWithCurrentLang();
        HelpSystem::setLanguage(LanguageManager::currentLanguage());
    }
    if (ApplicationSettings::dataFolderPath() == dataFolder)
        return;
    // Another data folder: its own settings and profiles take over.
    const bool welcomeOpen = isUserChoiceDialogOpen();
    // The open site was opened under the old settings, so it is closed before they are read anew.
    // When it stays open and no user choice dialog is up, the program is asked to quit instead of
    // mixing the two folders.
    if (closeCurrentProject()) {
        settings->load();
        if (welcomeOpen)
            return;
        changeIdentity();
        return;
    }
    if (!welcomeOpen)
        m_ui->actionQuit->trigger();
}

// Writes the page and the site when there is something to write. True also when nothing had
// changed; false when no site is current or a write failed.
bool MainWindow::save()
{
    WebProject *project = WebProject::currentProject();
    if (!project)
        return false;
    // The sitemap carries the address the signed-in user publishes to. A new address is written
    // into the site file at once: the site as stored is the site that is published, whoever
    // generates it.
    bool addressChanged = false;
    if (SitemapContainer *sitemap = project->sitemap()) {
        const QString base = currentIdentity().currentSitePageUrl(project, false, QString());
        // Only a changed address marks the sitemap, so a save with an unmodified page and the same
        // address writes nothing.
        if (sitemap->base() != base) {
            sitemap->setBase(base);
            sitemap->setModified();
            addressChanged = true;
        }
    }
    // A failed write is reported by the project; the page then keeps its unsaved state.
    // The first save of a session reads every page of the site, for the pictures' names and the
    // search index: seconds on a large site, during which the window does not answer.
    const bool pageModified = m_view && m_view->isModified();
    bool saved = true;
    if (pageModified || addressChanged) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // A modified page is written before the site file, and && leaves the site file alone when
        // the page could not be written. A change of address alone needs the site file only.
        saved = pageModified ? project->savePage() && project->save() : project->save();
        QGuiApplication::restoreOverrideCursor();
    }
    if (m_view)
        m_view->setFocus(Qt::OtherFocusReason);
    return saved;
}

// Asks before a command that works on the stored page. True means that the page is stored now; the
// answer No, a failed save or a missing window give false, and the caller must stop.
bool MainWindow::ensurePageSaved()
{
    MainWindow *window = instance();
    if (window && window->isPageSaved())
        return true;
    const QString text = tr("page have to be saved to perform this operation");
    const QString advice = tr("Save the current page and retry.");
    if (!window) {
        StylizedMessageBox::information(nullptr, QString(), text, advice, QString(),
                                        QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return false;
    }
    // Closing the question counts as saving.
    if (StylizedMessageBox::question(window, QString(), text, advice, QString(),
                                     QDialogButtonBox::Save | QDialogButtonBox::No,
                                     QDialogButtonBox::NoButton)
        == QDialogButtonBox::No)
        return false;
    return window->save();
}

void MainWindow::switchStateMagneticGrid(bool on)
{
    if (WysiwygScene *scene = m_view ? m_view->pageScene() : nullptr)
        scene->enableGridAttraction(on, -1, -1);
    ApplicationSettings *settings = ApplicationSettings::instance();
    FrameworkComponentSettings snapping = *settings->frameworkComponentSettings();
    snapping.setMagneticGrid(on, -1, -1);
    settings->setFrameworkComponentSettings(snapping);
}

// Changes the scene at once and the settings for later. The settings are read into a copy, changed
// and handed back whole, so the grid values set by the other switch are kept.
void MainWindow::switchStateInterComponentAttraction(bool on)
{
    if (WysiwygScene *scene = m_view ? m_view->pageScene() : nullptr)
        scene->enableAttractionInterComponents(on);
    ApplicationSettings *settings = ApplicationSettings::instance();
    FrameworkComponentSettings snapping = *settings->frameworkComponentSettings();
    snapping.setInterComponentAttraction(on);
    settings->setFrameworkComponentSettings(snapping);
}

void MainWindow::showZoomInitial()
{
    if (m_view)
        m_view->resetZoom();
}

void MainWindow::showZoomIn()
{
    if (m_view)
        m_view->zoomIn();
}

void MainWindow::showZoomOut()
{
    if (m_view)
        m_view->zoomOut();
}

// At either end of the history the project is asked for no page and opens nothing.
void MainWindow::goPrev()
{
    if (WebProject *project = WebProject::currentProject())
        project->openPage(project->pageHistory().back(), false);
}

void MainWindow::goNext()
{
    if (WebProject *project = WebProject::currentProject())
        project->openPage(project->pageHistory().forward(), false);
}

void MainWindow::managementCommentsOfBlogsComponents()
{
    WebAdmin::openPage(WebAdmin::blogPage, currentIdentity(), QString());
}

void MainWindow::refreshWebSite()
{
    refreshWebSite(true);
}

// Resets what was generated so far and saves, then reloads the page so that the canvas shows the
// result. askConfirmation is false for editAppPreferences, where changed picture settings already
// call for the rebuild.
void MainWindow::refreshWebSite(bool askConfirmation)
{
    if (!ensurePageSaved())
        return;
    WebProject *project = WebProject::currentProject();
    if (!project || !project->isOpened())
        return;
    // Closing the question counts as a yes.
    if (askConfirmation
        && StylizedMessageBox::question(this, tr("Need confirmation..."),
                                        tr("Are you sure you want to refresh your Web site ?"),
                                        tr("It will be totally regenerated."), QString(),
                                        QDialogButtonBox::Yes | QDialogButtonBox::Cancel,
                                        QDialogButtonBox::NoButton)
               == QDialogButtonBox::Cancel)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    project->resetGeneration();
    project->save();
    if (m_view)
        m_view->reloadCurrentPage();
    QGuiApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------------------------------------
// Profiles

bool MainWindow::createIdentity()
{
    // Makes a new profile and signs it in. The order matters: the earlier user's settings are
    // written while the identity still names that user, then the identity and the recent user are
    // copied, and only then replaced, so keepsEarlierUser can put them back when the open site is
    // not closed.
    if (m_view)
        m_view->hideInspector();
    const QString name = UsersChoiceDlg::createUser(this);
    if (name.isEmpty() || !WebSpaceHolder::instance().restore(name))
        return false;
    // The user signed in so far keeps its recent site and rulers.
    saveUserDatas();
    const Identity earlier = currentIdentity();
    const QString earlierRecentUser = ApplicationSettings::instance()->recentUser();
    ApplicationSettings::instance()->setRecentUser(name);
    if (!currentIdentity().assign(name, WebSpaceHolder::instance().webSpace()))
        return false;
    if (keepsEarlierUser(earlier, earlierRecentUser))
        return false;
    saveUserDatas();
    initializeApplicationWithIdentity();
    return true;
}

// The identity still holds the old name after the renaming, so it is assigned again under the new
// one and the remembered site is opened anew.
void MainWindow::on_aRenameCurrentUser_triggered()
{
    QString newName;
    if (!UsersChoiceDlg::renameUser(currentIdentity().userName(), &newName, window()))
        return;
    ApplicationSettings::instance()->setRecentUser(newName);
    if (currentIdentity().assign(newName, WebSpaceHolder::instance().webSpace()))
        initializeApplicationWithIdentity();
    else
        QMessageBox::information(
            this, QString(), tr("Can not initialize the project %1").arg(newName), QMessageBox::Ok);
}

bool MainWindow::editCurrentUser()
{
    return editCurrentUser(QString());
}

// Edits the publishing information, opened at the tab named; an empty name opens wGeneral. After
// an accepted dialog the web space is restored from the user's stored information and the identity
// assigned anew, since it was made from the old values. True only when all of that worked, which
// installPrestaShop takes as leave to try again.
bool MainWindow::editCurrentUser(const QString &tabName)
{
    const QString page = tabName.isEmpty() ? QStringLiteral("wGeneral") : tabName;
    UserSettings *user
        = ApplicationSettings::instance()->userSettings(currentIdentity().userName());
    if (!user || !PublishingInformationEdit::editPublishingInformation(*user, this, page))
        return false;
    const QString name = user->name();
    if (!WebSpaceHolder::instance().restore(name)
        || !currentIdentity().assign(name, WebSpaceHolder::instance().webSpace()))
        return false;
    ApplicationSettings::instance()->setRecentUser(name);
    resumeWithNewIdentity(*user);
    return true;
}

void MainWindow::resumeWithNewIdentity(const UserSettings &user)
{
    // Information that still holds the open site keeps it open at the page being edited; else
    // the remembered site of the new web space, or its first one, opens.
    Identity &identity = currentIdentity();
    // setCurrentSite comes first because namesOpenSite judges by the current site. In this branch
    // only the selector, the remembered identity and the title are renewed; the project is not
    // loaded again.
    if (identity.setCurrentSite(user.recentWebsiteIndex()) && namesOpenSite(identity)) {
        showIdentity();
        m_siteSelector->setCurrentIndex(identity.currentSiteIndex());
        m_openSiteIdentity = identity;
        updateWindowTitle();
        return;
    }
    initializeApplicationWithIdentity();
}

// ---------------------------------------------------------------------------------------------
// Site properties

void MainWindow::updateProjectLangInfos()
{
    // Chooses the language being edited after the site or its languages changed. With fr and en
    // offered while de was edited, it moves to fr, the first; a language still offered stays; a
    // site that is not multilingual has an empty code. The view and the pages dock hold the
    // address of this member, so it is changed in place.
    const WebProject *project = WebProject::currentProject();
    if (!project)
        return;
    const MultilanguageSettings &languages = project->multilanguageSettings();
    if (!languages.isMultilanguage()) {
        m_currentSiteLanguage.clear();
    } else {
        const QStringList codes = languages.languages();
        if (!codes.contains(m_currentSiteLanguage))
            m_currentSiteLanguage = codes.value(0);
    }
    // The page may have been read before the site's languages were known: the canvas edits the
    // language chosen here from now on.
    if (m_view)
        m_view->applyLanguage();
    if (m_pagesDock) {
        m_pagesDock->updateLanguageSettings(languages);
        onPageSettingsChanged();
    }
    rebuildEditMenus();
}

void MainWindow::editWebSiteProperties()
{
    editWebSiteProperties(QString());
}

void MainWindow::editWebSiteProperties(const QString &defaultTab)
{
    WebProject *project = WebProject::currentProject();
    if (!project)
        return;
    // A failed write is reported by the project; the properties may still be edited.
    save();
    const ProjectGeneralSettings general = project->generalSettings();
    const MultilanguageSettings languages = project->multilanguageSettings();
    WebSitePropertiesDlg dialog(this, defaultTab, general, languages,
                                m_view ? m_view->getCurrentLangCode() : QString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    applyWebSiteProperties(general, languages, dialog.generalSettings(),
                           dialog.multilanguageSettings());
}

// Writes the accepted properties and redraws the window for them. The page shown is marked
// modified before applySiteProperties runs, then the languages are settled, and only after that is
// the page read again. Returns whether the writing worked; the window is refreshed either way.
bool MainWindow::applyWebSiteProperties(const ProjectGeneralSettings &oldGeneral,
                                        const MultilanguageSettings &oldLanguages,
                                        const ProjectGeneralSettings &newGeneral,
                                        const MultilanguageSettings &newLanguages)
{
    WebProject *project = WebProject::currentProject();
    if (!project)
        return false;
    // The page shown is written again with the others when the site's properties change.
    if (m_view && (!oldGeneral.isEqual(newGeneral) || !oldLanguages.isEqual(newLanguages)))
        m_view->setModified(true);
    const bool written = project->applySiteProperties(newGeneral, newLanguages);
    updateProjectLangInfos();
    if (m_view) {
        m_view->refreshAfterSiteProperties();
        m_view->reloadCurrentPage();
    }
    return written;
}

// ---------------------------------------------------------------------------------------------
// Interface languages

void MainWindow::createLanguagesMenu()
{
    // Builds a menu of interface languages whose tool bar entry starts hidden; Ctrl+Shift+L shows
    // or hides it, and two more shortcuts switch to French or English directly. The code kept in
    // each action's data is what devLanguageTriggered and the later check marks go by.
    m_languagesMenu = new QMenu(tr("Interface language"), this);
    m_languagesMenu->setIcon(
        QIcon(QStringLiteral(":/images/actions/transfert_languages_datas.png")));
    m_languagesGroup = new QActionGroup(m_languagesMenu);
    m_languagesGroup->setExclusive(true);
    const QString current = LanguageManager::currentLanguage();
    const QStringList codes = LanguageManager::availableLanguages();
    for (const QString &code : codes) {
        QAction *action = m_languagesMenu->addAction(LanguageManager::languageName(code, code));
        action->setData(code);
        action->setCheckable(true);
        action->setChecked(code == current);
        m_languagesGroup->addAction(action);
    }
    connect(m_languagesGroup, &QActionGroup::triggered, this, &MainWindow::devLanguageTriggered);
    m_ui->mainToolBar->addAction(m_languagesMenu->menuAction());
    m_languagesMenu->menuAction()->setVisible(false);

    const auto addShortcut = [this](const char *keys, void (MainWindow::*slot)()) {
        auto *shortcut = new QShortcut(QKeySequence(QString::fromLatin1(keys)), this);
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    addShortcut("Ctrl+Shift+L", &MainWindow::toggleLanguagesMenuAction);
    addShortcut("Ctrl+Shift+F", &MainWindow::devLanguageTriggeredFR);
    addShortcut("Ctrl+Shift+E", &MainWindow::devLanguageTriggeredEN);
}

// Rebuilds the program's texts for the current language. The catalogues are read again first,
// because a translator dialog may have changed them; then the settings are stored, the window is
// retranslated, and last the check mark follows.
void MainWindow::retranslateApplicationWithCurrentLang()
{
    const QString language = LanguageManager::currentLanguage();
    qWarning("trans: %s", qUtf8Printable(language));
    ApplicationSettings *settings = ApplicationSettings::instance();
    settings->setApplicationLanguage(language);
    // Every catalogue of the installed and the user's folders is read again, the language made
    // current again, and it is kept at once.
    LanguageManager::reload(ApplicationSettings::translationsPath(),
                            ApplicationSettings::languagesFolder());
    qDebug().noquote() << " listCodesLang =" << LanguageManager::availableLanguages().join(", ");
    if (!settings->save())
        qWarning("The program settings could not be written to %s",
                 qUtf8Printable(ApplicationSettings::settingsFilePath()));
    retranslateWindow(true);
    const QList<QAction *> actions = m_languagesGroup->actions();
    for (QAction *action : actions) {
        // setChecked does not emit the group's triggered signal, so marking the language does not
        // switch to it again.
        if (action->data().toString() == language)
            action->setChecked(true);
    }
}

void MainWindow::switchInterfaceLanguage(const QString &code)
{
    ApplicationSettings::instance()->setApplicationLanguage(code);
    LanguageManager::setCurrentLanguage(code);
    retranslateApplicationWithCurrentLang();
    HelpSystem::setLanguage(code);
}

// Runs the translator on the message files with the given prefixes. The result tells the caller
// whether the texts have to be built again, which is costly and left out otherwise.
bool MainWindow::runMessageTranslator(const QString &title, const QStringList &prefixes,
                                      const QString &name, const QStringList &excludedContexts)
{
    // The user's folder follows the data folder, which a change of profile may move.
    TranslationFiles::setWorkFolder(ApplicationSettings::translationsPath());
    TranslationFiles::setReferencesFolder(ApplicationSettings::languagesFolder()
                                          + QStringLiteral("references/"));
    MessageTranslatorDialog dialog(this, prefixes, name, excludedContexts);
    dialog.setWindowTitle(title);
    dialog.exec();
    return dialog.needsRetranslation();
}

void MainWindow::on_actionWeb_message_traductor_triggered()
{
    if (!runMessageTranslator(m_ui->actionWeb_message_traductor->text(), {QStringLiteral("web_")},
                              QStringLiteral("web_message"), {}))
        return;
    WebProject *project = WebProject::currentProject();
    if (!project)
        return;
    // The message file belongs to the site's own files, so it is marked as modified when its texts
    // were translated anew.
    project->setSiteFileModified(WebProject::commonMessageContainerKey);
    retranslateApplicationWithCurrentLang();
}

void MainWindow::on_aTraductor_triggered()
{
    if (runMessageTranslator(m_ui->aTraductor->text(),
                             {QStringLiteral("quorvel_"), QStringLiteral("app_")},
                             QStringLiteral("app"), TranslationFiles::excludedContexts))
        retranslateApplicationWithCurrentLang();
}

void MainWindow::devLanguageTriggered(QAction *action)
{
    if (action)
        switchInterfaceLanguage(action->data().toString());
}

void MainWindow::devLanguageTriggeredFR()
{
    switchInterfaceLanguage(QStringLiteral("fr"));
    m_ui->mainToolBar->setFixedWidth(fixedToolBarWidth);
}

void MainWindow::devLanguageTriggeredEN()
{
    switchInterfaceLanguage(QStringLiteral("en"));
}

void MainWindow::toggleLanguagesMenuAction()
{
    if (!m_languagesMenu)
        return;
    QAction *action = m_languagesMenu->menuAction();
    action->setVisible(!action->isVisible());
}

// ---------------------------------------------------------------------------------------------
// Typed word

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // The base class handles the key first; the detector only looks at the event and takes nothing
    // from it.
    QMainWindow::keyPressEvent(event);
    m_wordDetector.processKeyPress(event);
}

void MainWindow::onEditExtentedProperties()
{
    qDebug("edit ext props");
    ExtendedPropertiesDialog dialog(this);
    dialog.exec();
}

// ---------------------------------------------------------------------------------------------
// Preview, publication and browsing

namespace {

// Milliseconds between the save and the start of the publishing pass. The listing of the pages has
// to come before it, which the assertion below checks at compile time.
constexpr int publicationDelay = 200;
constexpr int browserOpeningDelay = 100;
// Once the page saved by the command has settled in the pages' folder, a listing of it is kept
// for as long as the folder stays as it is.
constexpr int pageListingDelay = int(2 * FileIdentity::settledNanoseconds / 1'000'000);
static_assert(pageListingDelay < publicationDelay);

} // namespace

void MainWindow::connectPublicationCommands()
{
    m_previewServer = new MiniHttpServer(this);
    connect(m_previewServer, &MiniHttpServer::serverStarted, this,
            &MainWindow::slot_httpServerStarted);
    connect(m_previewServer, &MiniHttpServer::serverStartFailed, this, [](const QString &message) {
        StylizedMessageBox::information(nullptr, QString(), tr("The preview cannot be shown."),
                                        message, QString(), QDialogButtonBox::Ok,
                                        QDialogButtonBox::NoButton);
    });
    connect(m_ui->actionTest_website, &QAction::triggered, this, &MainWindow::previewSite);
    connect(m_ui->actionPublish_Website, &QAction::triggered, this,
            &MainWindow::webSynchronization);
    connect(m_ui->actionVisit_website, &QAction::triggered, this, &MainWindow::visitCurrentSite);
    connect(m_ui->actionVisit_portal, &QAction::triggered, this, &MainWindow::visitCorporatePortal);
    connect(m_ui->actionWeb_space_management, &QAction::triggered, this,
            &MainWindow::onManageWebSite);
}

void MainWindow::onManageWebSite()
{
    if (!checkWebSpaceHost())
        return;
    const Identity &identity = currentIdentity();
    WebSpaceManagementDialog dialog(this, identity.webSpace(), identity.currentSite(),
                                    WebProject::currentProject());
    dialog.exec();
}

void MainWindow::previewSite()
{
    launchSynchronization(true);
}

void MainWindow::webSynchronization()
{
    if (WebProject::currentProject())
        launchSynchronization(false);
}

// First half of a preview or publication: it notes which of the two it is, prepares the reading of
// the earlier state, saves, and leaves the rest to two timers. The pass itself starts 200 ms
// later, so the window can handle events in between.
void MainWindow::launchSynchronization(bool preview)
{
    // Kept in a member because temporized_launchSynchronization and the opening of the browser run
    // later, when the argument is gone.
    m_localSite = preview;
    if (const WebProject *project = WebProject::currentProject()) {
        const ProjectContext &context = project->projectContext();
        // Preview and publication each have their own work folder and so their own status file.
        m_stateReading = std::make_unique<StateReading>(
            (preview ? context.previewPath() : context.distantPath())
            + WebSiteSynchronizationStatus::fileName);
    }
    save();
    // The pass begins by listing the site's pages, whose folder the save changed: listed during
    // the delay, it is taken as it stands. On a large site that listing took a good part of the
    // pass of a preview after one edit.
    QTimer::singleShot(pageListingDelay, this, [] {
        if (const WebProject *project = WebProject::currentProject())
            project->pageFileNames(WebProject::AllPageKinds);
    });
    QTimer::singleShot(publicationDelay, this, &MainWindow::temporized_launchSynchronization);
}

// Second half: hands the site to the publisher dialog. The state reading moves into a local first,
// so the member is empty for the next pass and the object lives as long as the dialog may use it.
// Meanwhile the project is silent and not current; both are undone here after the dialog.
void MainWindow::temporized_launchSynchronization()
{
    // Let go on every way out.
    const std::unique_ptr<StateReading> stateReading = std::move(m_stateReading);
    AsyncImageFactory::deleteInstanceLater();
    WebProject *project = WebProject::currentProject();
    if (!project)
        return;
    // A preview stays on this computer and needs no host; a publication does.
    if (!m_localSite && !checkWebSpaceHost())
        return;

    // The pass writes the pages held in memory as they are there, and skips the unchanged ones
    // only when they are read from their files: all but the page shown (saved just before) are
    // let go first, and those the pass read are let go after it.
    project->releaseInactivePages();
    // Nothing may react to the project while the publisher works on it.
    project->blockSignals(true);
    // With no current project, save, limitPagesInMemory and the other commands that ask for one do
    // nothing while the publisher works.
    WebProject::setCurrentProject(nullptr);

    const Identity &identity = currentIdentity();
    PublisherInformations infos;
    infos.preview = m_localSite;
    infos.webSiteUrl = identity.currentSiteUrl(project, m_localSite);
    infos.mUrlWebSpaceRoot = identity.webSpaceRootUrl();
    infos.mCompleteUrlWebSpace = identity.currentSitePageUrl(project, false, QString());
    infos.workPath = m_localSite ? project->projectContext().previewPath()
                                 : project->projectContext().distantPath();
    infos.user = identity.userName();
    infos.webSpace = identity.webSpace();
    infos.site = identity.currentSite();
    infos.project = project;
    infos.stateReading = stateReading.get();
    // A local publication goes to a folder, so the folder's path takes the place of both
    // addresses.
    if (!m_localSite && infos.webSpace.isLocalPublication()) {
        infos.webSiteUrl = infos.webSpace.localSitePath(infos.site);
        infos.mUrlWebSpaceRoot = infos.webSiteUrl;
    }
    {
        UIPublisher dialog(this, &infos);
        connect(&dialog, &UIPublisher::openWebSite, this, &MainWindow::launchWebSite);
        dialog.exec();
    }
    // The pages read by the pass go while signals are still blocked; only then may the window
    // react to the project again.
    project->releaseInactivePages();
    project->blockSignals(false);
    WebProject::setCurrentProject(project);
    // The shop blocks draw only for the current project.
    refreshPrestaShopComponents();
}

void MainWindow::openBrowserLater(const QString &address)
{
    m_addressToOpen = address;
    QTimer::singleShot(browserOpeningDelay, this, &MainWindow::slot_temporizedOpeningBrowser);
}

// Two ways to the browser: a local site is given to the preview server, which reports an address
// later through slot_httpServerStarted; any other address goes to the chosen browser at once, and
// a failure shows it to the user.
void MainWindow::slot_temporizedOpeningBrowser()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    if (!settings->userSettings(currentIdentity().userName(), false))
        return;
    if (m_localSite) {
        // The server announces the address to show through serverStarted.
        m_previewServer->previewUrl(m_addressToOpen);
        return;
    }
    if (!m_browserLauncher->openUrl(m_addressToOpen, settings->internetBrowser()))
        showBrowserFailure(m_addressToOpen);
}

void MainWindow::slot_httpServerStarted(const QString &urlServer)
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    if (!settings->userSettings(currentIdentity().userName(), false))
        return;
    m_browserLauncher->stop();
    if (m_browserLauncher->openUrl(urlServer, settings->internetBrowser()))
        return;
    showBrowserFailure(urlServer);
    // Another browser program may be chosen there.
    m_ui->action_Preferences->trigger();
}

// The text is shown as rich text because of its bold tags, so the address is escaped: an ampersand
// in it could otherwise be read as markup.
void MainWindow::showBrowserFailure(const QString &address)
{
    StylizedMessageBox::information(
        nullptr, QString(), tr("error_launch_navigator"),
        tr("Open this address in a web browser: %1")
            .arg(QStringLiteral("<b>%1</b>").arg(address.toHtmlEscaped())),
        QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

// Opens the published site. For a local publication m_localSite is set, so the folder is shown
// through the preview server as a preview would be; for others the site's address goes straight to
// the browser.
void MainWindow::visitCurrentSite()
{
    if (!checkWebSpaceHost())
        return;
    WebProject *project = WebProject::currentProject();
    if (!project)
        return;
    m_localSite = false;
    const Identity &identity = currentIdentity();
    if (!ApplicationSettings::instance()->userSettings(identity.userName(), false))
        return;
    QString address = identity.currentSiteUrl(project, false);
    if (identity.webSpace().isLocalPublication()) {
        m_localSite = true;
        address = identity.webSpace().localSitePath(identity.currentSite());
    }
    openBrowserLater(address);
}

// Shows the site the last pass was for: the published one through visitCurrentSite, or the preview
// at the page now on the canvas, in the language being edited. Without a page on the canvas the
// page name stays empty.
void MainWindow::launchWebSite()
{
    WebProject *project = WebProject::currentProject();
    if (!project)
        return;
    if (!m_localSite) {
        visitCurrentSite();
        return;
    }
    QString page;
    if (const WebPageData *shown = m_view ? m_view->currentPage() : nullptr)
        page = project->pageHtmlFileName(shown, m_currentSiteLanguage, false);
    openBrowserLater(currentIdentity().currentSitePageUrl(project, true, page));
}

void MainWindow::visitCorporatePortal()
{
    if (!ApplicationSettings::instance()->userSettings(currentIdentity().userName(), false))
        return;
    m_browserLauncher->openUrl(QvAdvancedTextBrowser::linkUrl(QStringLiteral("corporate_site")),
                               QString());
}

void MainWindow::on_aHelpSystem_triggered()
{
    HelpSystem::showContents();
}

void MainWindow::on_aShowDebugWidget_triggered()
{
    DebugWidget::showView();
}

void MainWindow::help_aboutToShow(bool)
{}

void MainWindow::help_aboutToHide()
{}

// Edits the stock and writes the pages whose items changed. True also when there was nothing to
// do: no open site, an unsaved page kept, or a cancelled dialog. False means that at least one
// write failed.
bool MainWindow::editMarketStock()
{
    WebProject *project = WebProject::currentProject();
    if (!project || !project->isOpened() || !ensurePageSaved())
        return true;
    QStringList pages;
    {
        MarketStockDialog dialog(this, m_currentSiteLanguage);
        if (dialog.exec() != QDialog::Accepted)
            return true;
        // The rows are read inside the block, while the dialog they come from exists. Ten items
        // changed on two pages give two names, so each page is saved once.
        const QList<MarketStockItem *> modified = dialog.modifiedItems();
        for (const MarketStockItem *row : modified) {
            if (!pages.contains(row->pageName()))
                pages.append(row->pageName());
        }
    }
    // Each failed page is reported by the project; the other pages are still written.
    bool written = true;
    // savePage stands first in the expression, so it runs for the remaining pages even after one
    // has failed.
    for (const QString &page : std::as_const(pages))
        written = project->savePage(page) && written;
    if (!project->setSiteFileModified(MarketStockSynchronizedContainer::publishedName))
        QMessageBox::warning(nullptr, QString(), QStringLiteral("dev error on_pbStock_clicked"),
                             QMessageBox::Ok, QMessageBox::NoButton);
    written = project->save() && written;
    if (m_view)
        m_view->reloadCurrentPage();
    return written;
}

void MainWindow::on_actionStockManager_triggered()
{
    editMarketStock();
}

// Redraws the shop blocks on the canvas. The type test comes before the static_cast, which would
// be wrong for other items; modules whose data class name does not contain prestashop, in whatever
// case, are passed over.
void MainWindow::refreshPrestaShopComponents()
{
    if (!m_view)
        return;
    const QList<QGraphicsItem *> items = m_view->items();
    for (QGraphicsItem *item : items) {
        if (item->type() != WysiwygComponent::Type)
            continue;
        auto *module
            = qobject_cast<TlvxModuleGeneric *>(static_cast<WysiwygComponent *>(item)->module());
        const WysiwygDataGeneric *data = module ? module->getData() : nullptr;
        if (!data || !data->className().toLower().contains(QLatin1String("prestashop")))
            continue;
        if (!QMetaObject::invokeMethod(module, "reloadWebKitRenderer"))
            qWarning("The shop block %s could not be redrawn", qUtf8Printable(data->className()));
    }
}

// ---------------------------------------------------------------------------------------------
// Shop actions

namespace {

const char *const shopActionTypeProperty = "PSActionTypeProperty";
const char *const shopActionDataProperty = "PSActionTypeDataProperty";

enum ShopActionType { BackOfficeAction = 0, StyleSheetsAction = 1, BackOfficeUrlAction = 2 };

} // namespace

// Tells the user what is missing, publishing parameters or an installed shop, and then returns
// false. Without user settings it returns false in silence.
bool MainWindow::checkShopReady()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    UserSettings *user = settings ? settings->currentUserSettings() : nullptr;
    if (!user)
        return false;
    const CustomConnexionSettings connexion = user->customConnexionSettings();
    if (!connexion.hasHostCode()) {
        QMessageBox::information(this, QString(),
                                 tr("Your publishing parameters are invalid.\nPlease configure "
                                    "your publishing parameters and retry."),
                                 QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }
    WebProject *project = WebProject::openedProject();
    if (!project || !project->hasPrestaShopInstall()) {
        QMessageBox::information(this, QString(),
                                 tr("Your shop looks to be not installed.\nInstall your shop and "
                                    "retry."),
                                 QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }
    return true;
}

void MainWindow::openPrestaShopBackOffice()
{
    m_ui->aMarketwellBackOfficeManagementMenu->activate(QAction::Trigger);
}

void MainWindow::on_aMarketwellBackOfficeManagementMenu_triggered()
{
    sendShopAction(m_psBackOfficeReply, BackOfficeAction);
}

void MainWindow::on_actionBackofficeUrl_triggered()
{
    sendShopAction(m_psBackOfficeUrlReply, BackOfficeUrlAction);
}

void MainWindow::sendShopAction(QPointer<QNetworkReply> &pending, int type)
{
    if (checkShopReady())
        postShopAction(pending, type);
}

// Asks the shop for its admin folder, the first step of all three shop commands, and returns the
// reply or null. pending is the QPointer kept for this kind of request: it becomes null when the
// reply, released in ps_action_finished, is deleted, and until then a second click sends nothing.
QNetworkReply *MainWindow::postShopAction(QPointer<QNetworkReply> &pending, int type)
{
    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    if (pending || !synchronizer)
        return nullptr;
    // The security digest travels in the body, never in the address.
    QNetworkReply *reply = synchronizer->networkManager()->getToPost(
        QNetworkRequest(QUrl(synchronizer->adminFolderRequestUrl())));
    pending = reply;
    reply->setProperty(shopActionTypeProperty, type);
    connect(reply, &QNetworkReply::finished, this, &MainWindow::ps_action_finished);
    return reply;
}

// Opens the shop's style sheets for the first component bound to the inspector; without one, or
// with another kind of component, it stays with the product block and an empty layout name. The
// dialog opens only after the shop has answered, so the target waits on the reply as a property.
void MainWindow::editPrestaShopStyleSheets(int)
{
    if (!checkShopReady())
        return;
    ComponentLayoutPair target(PSExposablePropertyGroupList::Product, QString());
    const QList<WysiwygModuleGeneric *> modules = m_view && m_view->inspector()
                                                      ? m_view->inspector()->boundModules()
                                                      : QList<WysiwygModuleGeneric *>();
    const WysiwygDataGeneric *data = modules.isEmpty() ? nullptr : modules.first()->getData();
    const QString className = data ? data->className() : QString();
    static const QList<QPair<QString, int>> kinds{
        {QStringLiteral("TlvxDataPrestaShopAccount"), PSExposablePropertyGroupList::Account},
        {QStringLiteral("TlvxDataPrestaShopCart"), PSExposablePropertyGroupList::Cart},
        {QStringLiteral("TlvxDataPrestaShopCurrency"), PSExposablePropertyGroupList::Currency},
        {QStringLiteral("TlvxDataPrestaShop"), PSExposablePropertyGroupList::Product}};
    for (const auto &kind : kinds) {
        // The whole name is compared, ignoring case, so TlvxDataPrestaShopCart does not match the
        // entry of TlvxDataPrestaShop.
        if (className.compare(kind.first, Qt::CaseInsensitive) == 0) {
            target.kind = kind.second;
            break;
        }
    }
    if (const auto *product = dynamic_cast<const TlvxDataPrestaShop *>(data);
        product && target.kind == PSExposablePropertyGroupList::Product)
        target.layout = product->layoutName();
    if (QNetworkReply *reply = postShopAction(m_psStyleSheetsReply, StyleSheetsAction))
        reply->setProperty(shopActionDataProperty, QVariant::fromValue(target));
}

void MainWindow::on_actionPSStyleSheetsEditor_triggered()
{
    editPrestaShopStyleSheets();
}

// Common end of the three shop requests; the kind stored on the reply decides what opens. The
// answer counts only when it parses as JSON with success true; for the two back office commands
// its data field then gives the admin folder. deleteLater keeps the reply readable until this slot
// has returned.
void MainWindow::ps_action_finished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    reply->deleteLater();
    bool parsed = false;
    const QVariantMap json = PrestaShopNetworkManager::parseJson(reply->readAll(), &parsed).toMap();
    const int type = reply->property(shopActionTypeProperty).toInt();
    // The shop's own message is preferred; an answer without one, such as after a network error,
    // is explained by the reply's error text.
    if (!parsed || !json.value(QStringLiteral("success")).toBool()) {
        const QString message = json.contains(QStringLiteral("message"))
                                    ? json.value(QStringLiteral("message")).toString()
                                    : reply->errorString();
        showShopActionFailure(type, json.value(QStringLiteral("messageId")).toInt(), message);
        return;
    }
    if (type == StyleSheetsAction) {
        const ComponentLayoutPair target(reply->property(shopActionDataProperty));
        PSCustomizationDialog dialog(target.kind, target.layout, this);
        dialog.exec();
        return;
    }
    if (type != BackOfficeAction && type != BackOfficeUrlAction)
        return;
    // Looked up again, since the site or the user may have changed while the request was under
    // way. The user's settings are needed only for the login.
    ApplicationSettings *settings = ApplicationSettings::instance();
    UserSettings *user = settings ? settings->currentUserSettings() : nullptr;
    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    if (!synchronizer || (type == BackOfficeAction && !user)) {
        StylizedMessageBox::information(
            this, QString(),
            tr("Can't open the admin interface: the synchronizer is not available."), QString(),
            QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return;
    }
    const QString adminFolder = json.value(QStringLiteral("data")).toString();
    if (type == BackOfficeAction)
        openBackOfficeLoggedIn(*synchronizer, *user, adminFolder);
    else
        showBackOfficeUrl(*synchronizer, adminFolder);
}

// Chooses the text by the shop's messageId first and by the kind of command after that; a missing
// id reads as 0 and so goes by the kind.
void MainWindow::showShopActionFailure(int type, int messageId, const QString &message)
{
    QString text;
    if (messageId == 4)
        text = tr("You can not do the requested action because there is a wrong token in your "
                  "shop installation.");
    else if (type == BackOfficeAction)
        text = tr("Can't found the admin interface (%1).").arg(message);
    else if (type == BackOfficeUrlAction)
        text = tr("Can't found the shop interface (%1).").arg(message);
    else if (type == StyleSheetsAction)
        text = tr("Can't edit stylesheets, your New-Marketwell installation seems invalid (%1).")
                   .arg(message);
    // The shop's message is plain text: markup in it is shown, never rendered.
    if (Qt::mightBeRichText(text))
        text = Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
    StylizedMessageBox::information(this, QString(), text, QString(), QString(),
                                    QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

// The login address holds the password, so it is not given to the system: write puts its values
// into a private local page, and only that page's file address is opened. An empty login address
// or page path is reported as a failure.
void MainWindow::openBackOfficeLoggedIn(const PrestaShopSynchronizer &synchronizer,
                                        const UserSettings &user, const QString &adminFolder)
{
    const PrestaShopInstallSettings &shop
        = user.customConnexionSettings().prestaShopInstallSettings();
    const QUrl login
        = synchronizer.backOfficeLoginUrl(adminFolder, shop.email, shop.adminPassword.value());
    if (login.isEmpty()) {
        showShopActionFailure(BackOfficeAction, 0, tr("no valid admin folder"));
        return;
    }
    const QString page = m_backOfficeLoginPage->write(login);
    if (page.isEmpty()) {
        showShopActionFailure(BackOfficeAction, 0, tr("the login page can not be written"));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}

void MainWindow::showBackOfficeUrl(const PrestaShopSynchronizer &synchronizer,
                                   const QString &adminFolder)
{
    const QString address = synchronizer.backOfficeUrl(adminFolder);
    if (address.isEmpty()) {
        showShopActionFailure(BackOfficeUrlAction, 0, tr("no valid admin folder"));
        return;
    }
    PSBackOfficeUrlDialog dialog(this);
    dialog.setUrl(address);
    dialog.exec();
}

// ---------------------------------------------------------------------------------------------
// Site archives

namespace {

// Folders below the data folder, each emptied before use: for the restored archive, the staged
// copy of an imported site, and the diagnostic copy.
const QString restoreWorkFolder = QStringLiteral("~temp/tolvex_tmp/");
const QString importStagingFolder = QStringLiteral("~temp/import/");
const QString diagnosticFolder = QStringLiteral("~temp/debugBackup");

} // namespace

// Common start of the archive commands. The three references are set in any case; false means that
// there is no current project or no user settings, and the caller must stop before using them.
bool MainWindow::prepareArchiveCommand(WebProject *&project, UserSettings *&user, QString &key)
{
    if (m_view)
        m_view->hideInspector();
    project = WebProject::currentProject();
    const Identity &identity = currentIdentity();
    user = ApplicationSettings::instance()->userSettings(identity.userName(), false);
    key = SiteArchivePaths::siteKey(identity.currentSiteIndex());
    return project && user;
}

void MainWindow::on_aBackupWebSite_triggered()
{
    on_aBackupWebSite_triggered(QString());
}

// Packs a site folder into a zip file. An empty str takes the open site and asks the user; a
// folder in str, ending with a slash, comes from the diagnostic command, is packed without the
// question, and gets its settings without passwords. The settings file is meant to lie in the
// source folder only while the archive is written.
void MainWindow::on_aBackupWebSite_triggered(const QString &str)
{
    WebProject *project = nullptr;
    UserSettings *user = nullptr;
    QString key;
    if (!prepareArchiveCommand(project, user, key))
        return;
    save();
    // save writes only when the page or the address changed; the project is written here in each
    // case, so the archive starts from its present state.
    project->save();
    const QString source = str.isEmpty() ? project->projectContext().projectPath() : str;
    const QString documents = SystemUtil::standardFolder(0);
    const Identity &identity = currentIdentity();
    const QString fileName = SiteArchivePaths::backupFileName(
        identity.userName(), identity.currentSiteIndex(), QDateTime::currentDateTime());
    const QString folder = SiteArchivePaths::startFolder(*user, key, documents, true);
    const QString archive = QFileDialog::getSaveFileName(
        this, tr("Choose a filename for your backup"), folder + fileName, tr("Zip Files (*.zip)"));
    if (archive.isEmpty())
        return;
    SiteArchivePaths::rememberFolder(*user, key, archive);
    const QStringList forbidden
        = SiteArchivePaths::forbiddenFolders(documents, SystemUtil::standardFolder(2));

    const CustomConnexionSettings connexion = user->customConnexionSettings();
    bool withSettings = false;
    if (connexion.hasHostCode()) {
        QPixmap icon(QStringLiteral(":/images/infos.png"));
        if (icon.isNull())
            icon = style()->standardPixmap(QStyle::SP_MessageBoxInformation);
        StylizedMessageBox box(this, icon, tr("Do you want to continue the backup?"), QString(),
                               QString());
        box.setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No);
        box.setDefaultButton(QDialogButtonBox::Yes);
        auto *keepSettings = new QCheckBox(tr("Save the connexion settings."), &box);
        keepSettings->setStyleSheet(QStringLiteral("*{font-size:11px;font-weight:normal}"));
        keepSettings->setChecked(project->generalSettings().saveCustomSettingsOnBackup());
        if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
            grid->addWidget(keepSettings, 3, 1);
        box.setMinimumWidth(box.sizeHint().width() + icon.width());
        // The box is built in both cases, because its check box holds the stored choice; a
        // diagnostic copy uses that choice without showing it.
        if (str.isEmpty()) {
            box.exec();
            if (box.clickedStandardButton() != QDialogButtonBox::Yes)
                return;
        }
        // Stored in the project before packing, so the answer is the default of the check box next
        // time.
        ProjectGeneralSettings general = project->generalSettings();
        general.setSaveCustomSettingsOnBackup(keepSettings->isChecked());
        project->setGeneralSettings(general);
        project->save();
        withSettings = keepSettings->isChecked();
    }

    // A copy left by an earlier backup must never travel in this archive.
    const QString settingsFile = ConnexionSettingsFile::path(source);
    if (!ConnexionSettingsFile::remove(settingsFile)) {
        StylizedMessageBox::information(
            this, applicationName(), tr("The backup cannot be made."),
            tr("The file %1 could not be removed.").arg(QDir::toNativeSeparators(settingsFile)),
            QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return;
    }
    QString error;
    // The diagnostic copy is meant for others: it carries no password.
    if (withSettings
        && !ConnexionSettingsFile::write(settingsFile, connexion, !str.isEmpty(), &error))
        qWarning("Can't backup connexion settings: %s - %s", qUtf8Printable(settingsFile),
                 qUtf8Printable(error));
    {
        UITolvexBackupManager dialog(source, archive, BackupManager::Zip, this, project, this);
        dialog.setSourceReadOnly(true);
        dialog.setTargetReadOnly(true);
        dialog.setForbiddenFolders(forbidden);
        dialog.setExcludedFolderPattern(QStringLiteral("$"));
        dialog.exec();
    }
    // Tried whether or not the archive was made, because a file that stays would leave connexion
    // settings in the site folder.
    if (!ConnexionSettingsFile::remove(settingsFile))
        qWarning("Can't remove temp cnnexion settings file: %s", qUtf8Printable(settingsFile));
}

// Only a clear Yes counts, so closing the question leaves the site alone.
bool MainWindow::confirmSiteReplacement()
{
    return StylizedMessageBox::question(
               this, applicationName(), tr("msgbox_confirm_import_project"),
               tr("If you click on \"yes\", the current web site will be permanently deleted."),
               QString(), QDialogButtonBox::Yes | QDialogButtonBox::Cancel,
               QDialogButtonBox::NoButton)
           == QDialogButtonBox::Yes;
}

// Replaces the open site by a zip backup. The dialog unpacks into a work folder, which has to be
// empty first, since leftovers of an earlier restore would mix with the new files. Connexion
// settings that came with the archive are looked for in the site folder afterwards and offered
// last.
void MainWindow::on_aRestoreWebSite_triggered()
{
    WebProject *project = nullptr;
    UserSettings *user = nullptr;
    QString key;
    if (!prepareArchiveCommand(project, user, key))
        return;
    const QString projectPath
        = FileSystemUtil::withTrailingSlash(project->projectContext().projectPath());
    const QString defaultName = QDir(projectPath).dirName() + QStringLiteral(".zip");

    const QString folder
        = SiteArchivePaths::startFolder(*user, key, user->projectsBackupFolder(), false);
    const QString archive = QFileDialog::getOpenFileName(
        this, tr("Select the backup to restore"), folder + defaultName, tr("Zip Files (*.zip)"));
    if (archive.isEmpty())
        return;
    SiteArchivePaths::rememberFolder(*user, key, archive);
    if (!confirmSiteReplacement())
        return;

    const QString work = ApplicationSettings::dataFolderPath() + restoreWorkFolder;
    FileSystemUtil::countReadOnlyFiles(work, true, true);
    QStringList errors;
    if (!FileSystemUtil::removeFolder(work, true, &errors)) {
        StylizedMessageBox::information(this, applicationName(), tr("Can't delete tmp path"),
                                        errors.isEmpty() ? QString() : errors.last(), QString(),
                                        QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return;
    }
    {
        // The dialog refuses unsafe archives and keeps the site until the new one is in place.
        UITolvexBackupManager dialog(archive, work, BackupManager::Unzip, this, project, this);
        dialog.setSourceReadOnly(true);
        dialog.setTargetReadOnly(true);
        dialog.exec();
    }
    restoreConnexionSettings(ConnexionSettingsFile::path(projectPath), user,
                             ApplicationSettings::instance());
}

// Replaces the open site by a copy of another site folder. The source is checked before the user
// is asked: it must not be the open site and must open as a project. The current site's files stay
// in place until importSiteFolder has its own copy ready.
void MainWindow::on_aImportWebSite_triggered()
{
    WebProject *project = nullptr;
    UserSettings *user = nullptr;
    QString key;
    if (!prepareArchiveCommand(project, user, key))
        return;
    const QString projectPath
        = FileSystemUtil::withTrailingSlash(project->projectContext().projectPath());

    const QString folder
        = SiteArchivePaths::startFolder(*user, key, user->projectsBackupFolder(), false);
    QString dir = QFileDialog::getExistingDirectory(
        this, tr("select a folder to get your site backup"), folder, QFileDialog::ShowDirsOnly);
    if (dir.isEmpty())
        return;
    dir = FileSystemUtil::withTrailingSlash(dir);
    const QString userSite = QStringLiteral("web_sites/site_1/");
    // Accepts the folder of a whole user profile too: when it has no project file itself but
    // web_sites/site_1/ below it has one, that site is taken.
    if (!QFileInfo::exists(dir + WebProject::defaultProjectFileName)
        && QFileInfo::exists(dir + userSite + WebProject::defaultProjectFileName))
        dir += userSite;

    const auto refuse = [this](const QString &reason) {
        StylizedMessageBox::information(this, applicationName(), tr("novalid_selected_project"),
                                        reason, QString(), QDialogButtonBox::Ok,
                                        QDialogButtonBox::NoButton);
    };
    // Links and other spellings of the open site's folder are the open site too.
    if (QFileInfo(dir).canonicalFilePath() == QFileInfo(projectPath).canonicalFilePath()) {
        refuse(tr("The project will not be imported because it's current project"));
        return;
    }
    {
        // A project made for this test only shows that the folder opens; it is closed discarding,
        // so that the test does not save into the source.
        WebProject candidate;
        if (!candidate.open(dir)) {
            refuse(tr("The project will not be imported because it's invalid."));
            return;
        }
        candidate.close(WebProject::CloseDiscarding);
    }
    // The question comes before the import, and the connexion settings are offered only after a
    // successful one, when their file lies in the new site folder.
    if (!confirmSiteReplacement() || !importSiteFolder(dir))
        return;
    restoreConnexionSettings(ConnexionSettingsFile::path(projectPath), user,
                             ApplicationSettings::instance());
    SiteArchivePaths::rememberFolder(*user, key, dir);
}

// Copies the files found below source, one request each, and waits in the dialog until the copier
// is done. False when there is nothing to copy, a copy is refused or the dialog ends without
// success. Links are not followed: their paths go to leftOut, for a message later.
bool MainWindow::copySiteFiles(const QString &source, const QString &target, QStringList *leftOut)
{
    QStringList files;
    if (FileSystemUtil::findFiles(source, files, true) == 0)
        return false;
    FileCopier copier(this);
    // The dialog listens before the first copy starts, so that it sees the copier's end.
    CopyDialog dialog(&copier, this);
    dialog.setAutoClose(true);
    for (const QString &path : files) {
        if (QFileInfo(source + path).isSymLink()) {
            leftOut->append(source + path);
            continue;
        }
        FileSystemUtil::makePath(target + path);
        if (copier.copy(source + path, target + path,
                        FileCopier::Force | FileCopier::NonInteractive)
            < 0) {
            qWarning("The file %s cannot be copied", qUtf8Printable(source + path));
            // One refused file ends the whole copy, since a site with a gap must not replace the
            // old one.
            copier.cancelAll();
            return false;
        }
    }
    return dialog.exec() == QDialog::Accepted;
}

// Puts a copy of source in the place of the open site in steps that can be undone: copy into the
// staging folder, open the copy as a test, move the old site aside, move the copy in, load it. The
// old folder is deleted only after the new site has loaded; after an earlier failure it is moved
// back or was never moved.
bool MainWindow::importSiteFolder(const QString &source)
{
    const QString siteFolder = QDir::cleanPath(m_project->projectContext().projectPath());
    const QString staging = ApplicationSettings::dataFolderPath() + importStagingFolder;
    QStringList errors;
    if (!FileSystemUtil::removeFolder(staging, true, &errors) || !QDir().mkpath(staging)) {
        displayWarning(QString(), tr("The folder %1 cannot be prepared for the import.\n%2")
                                      .arg(QDir::toNativeSeparators(staging), errors.join('\n')));
        return false;
    }
    QStringList links;
    bool staged = copySiteFiles(source, staging, &links);
    // A copy that does not open is treated like a failed copy: the current site is still open and
    // in its place here.
    if (staged) {
        WebProject copy;
        staged = copy.open(staging);
        copy.close(WebProject::CloseDiscarding);
    }
    if (!staged) {
        FileSystemUtil::removeFolder(staging, true);
        displayWarning(QString(), tr("The site could not be copied from %1; the current site "
                                     "was left as it was.")
                                      .arg(QDir::toNativeSeparators(source)));
        return false;
    }

    // The site has to be closed before its folder is renamed; unsaved changes are dropped, as the
    // user has agreed to lose the site.
    m_project->close(WebProject::CloseDiscarding);
    const QFileInfo siteInfo(siteFolder);
    // The name lies beside the site folder, so the move is a plain rename within one parent:
    // site_1 becomes .site_1.old- followed by fourteen digits of the current time, which keeps it
    // apart from an older leftover.
    const QString aside = siteInfo.absolutePath() + QStringLiteral("/.") + siteInfo.fileName()
                          + QStringLiteral(".old-")
                          + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    // Undoes the exchange and returns false, so the caller can return its result. A new copy
    // already in place is removed first, because rename does not replace a folder with content;
    // the old site is then loaded again and the user told.
    const auto putBack = [&](bool newCopyInPlace) {
        if (newCopyInPlace)
            FileSystemUtil::removeFolder(siteFolder, true);
        if (!QDir().rename(aside, siteFolder))
            qWarning("The site folder %s could not be put back from %s", qUtf8Printable(siteFolder),
                     qUtf8Printable(aside));
        FileSystemUtil::removeFolder(staging, true);
        loadProject(siteFolder, false, false);
        displayWarning(QString(), tr("The site could not be imported from %1; the current site "
                                     "was put back.")
                                      .arg(QDir::toNativeSeparators(source)));
        return false;
    };
    // When this first move fails the old folder is still in its place, so there is nothing to put
    // back, only to load again.
    if (!QDir().rename(siteFolder, aside)) {
        FileSystemUtil::removeFolder(staging, true);
        loadProject(siteFolder, false, false);
        displayWarning(
            QString(),
            tr("The site folder %1 cannot be replaced.").arg(QDir::toNativeSeparators(siteFolder)));
        return false;
    }
    if (!QDir().rename(QDir::cleanPath(staging), siteFolder))
        return putBack(false);
    if (!loadProject(siteFolder, true, false)) {
        // The project is closed before putBack deletes the folder that the failed loading may have
        // left open.
        m_project->close(WebProject::CloseDiscarding);
        return putBack(true);
    }
    // The import has succeeded by now, so a former folder that cannot be removed is only logged.
    if (!FileSystemUtil::removeFolder(aside, true, &errors))
        qWarning("The former site folder %s could not be removed: %s", qUtf8Printable(aside),
                 qUtf8Printable(errors.join(QLatin1Char(' '))));
    if (!links.isEmpty()) {
        QStringList lines;
        for (const QString &link : std::as_const(links))
            lines.append(tr("Link left out: %1").arg(QDir::toNativeSeparators(link)));
        displayWarning(QString(), lines.join(QLatin1Char('\n')));
    }
    return true;
}

// Offers the connexion settings that came with a backup and then deletes the file, whatever the
// answer, because it may hold passwords. Accepted settings are stored, and the user is signed in
// again from them, which can change the web space that the open site belongs to.
void MainWindow::restoreConnexionSettings(const QString &file, UserSettings *user,
                                          ApplicationSettings *settings)
{
    if (!user || !QFileInfo::exists(file))
        return;
    const CustomConnexionSettings current = user->customConnexionSettings();
    CustomConnexionSettings restored;
    const bool loaded = restored.loadFromFile(file, ConnexionSettingsFile::rootName());
    if (loaded) {
        // These two values stay as the user has them now; set before the comparison, they do not
        // count as a difference.
        restored.setEnabledMultisite(current.enabledMultisite());
        restored.setExtendedSitePath(current.extendedSitePath());
    }
    if (loaded && !restored.isEqual(current)
        && StylizedMessageBox::question(
               this, QString(),
               tr("The backup connexion settings are different than the current one, do you "
                  "want to update it?"),
               QString(), QString(), QDialogButtonBox::Yes | QDialogButtonBox::No,
               QDialogButtonBox::NoButton)
               == QDialogButtonBox::Yes) {
        user->setCustomConnexionSettings(restored);
        if (!user->save())
            qWarning("The settings of the user %s could not be written",
                     qUtf8Printable(user->name()));
        if (settings && !settings->save())
            qWarning("The program settings could not be written to %s",
                     qUtf8Printable(ApplicationSettings::settingsFilePath()));
        // The identity was made from the former settings; resumeWithNewIdentity keeps the open
        // site when the new ones still name it.
        if (WebSpaceHolder::instance().restore(user->name())) {
            if (currentIdentity().assign(user->name(), WebSpaceHolder::instance().webSpace()))
                resumeWithNewIdentity(*user);
            else
                qWarning("%s: Can't initialize user", Q_FUNC_INFO);
        }
    }
    if (!ConnexionSettingsFile::remove(file))
        qWarning("Can't remove temp connexion settings file: %s", qUtf8Printable(file));
}

// Makes a small archive for a diagnosis: the empty site model with the open site's project file
// laid over it, built as web_sites/site_1 like a user profile. It stops when the FTP host, login,
// password or the address is missing, and otherwise hands the folder to the backup command.
void MainWindow::on_aDebugBackup_triggered()
{
    if (m_view)
        m_view->hideInspector();
    WebProject *project = WebProject::currentProject();
    if (!project)
        return;
    save();
    project->save();
    const UserSettings *user
        = ApplicationSettings::instance()->userSettings(currentIdentity().userName(), false);
    const CustomConnexionSettings connexion
        = user ? user->customConnexionSettings() : CustomConnexionSettings();
    const FtpSettings &ftp = connexion.ftpSettings();
    const QString address = connexion.internetAdress();
    if (ftp.host.isEmpty() || ftp.login.isEmpty() || ftp.password.value().isEmpty()
        || address.isEmpty() || address == QLatin1String("http://")) {
        QMessageBox::warning(this, tr("User settings problem"),
                             tr("You have to correctly complete your user settings"),
                             QMessageBox::Ok);
        return;
    }

    const QString base = ApplicationSettings::dataFolderPath() + diagnosticFolder;
    const QString site = base + QStringLiteral("/web_sites/site_1");
    const QString model = ApplicationSettings::librarySitesFolder() + QStringLiteral("empty");
    const QString projectFile = site + QLatin1Char('/') + WebProject::defaultProjectFileName;
    QStringList errors;
    // What an earlier run left there would travel in this archive.
    bool prepared = FileSystemUtil::removeFolder(base, true, &errors) && QDir().mkpath(site);
    if (prepared && QFileInfo(model).isDir())
        prepared = FileSystemUtil::copyFolder(model, site);
    else if (prepared)
        qWarning("The empty site model %s is missing", qUtf8Printable(model));
    // QFile::copy does not overwrite, so the model's own project file is removed before the open
    // site's takes its place.
    prepared = prepared && (!QFileInfo::exists(projectFile) || QFile::remove(projectFile))
               && QFile::copy(project->projectContext().projectPath()
                                  + WebProject::defaultProjectFileName,
                              projectFile);
    // The final slash is needed: the backup command puts the name of the settings file straight
    // after this path.
    if (prepared)
        on_aBackupWebSite_triggered(site + QLatin1Char('/'));
    else
        StylizedMessageBox::information(
            this, applicationName(), tr("The diagnostic copy cannot be prepared."),
            tr("The folder %1 could not be written.\n%2")
                .arg(QDir::toNativeSeparators(base), errors.join(QLatin1Char('\n'))),
            QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    // Runs also after a failed preparation, so that a half-made copy does not stay.
    if (!FileSystemUtil::removeFolder(base, true, &errors))
        qWarning("The diagnostic copy %s could not be removed", qUtf8Printable(base));
}

// A site that is not multilingual passes a list with a single entry, m_currentSiteLanguage, which
// updateProjectLangInfos leaves empty for such a site.
void MainWindow::on_actionZEVuzuvaProductExporter_triggered()
{
    WebProject *project = WebProject::openedProject();
    if (!project || !ensurePageSaved())
        return;
    const MultilanguageSettings &multilanguage = project->multilanguageSettings();
    const QStringList languages = multilanguage.isMultilanguage()
                                      ? multilanguage.languages()
                                      : QStringList{m_currentSiteLanguage};
    ProductExportDialog dialog(this, languages, m_currentSiteLanguage);
    dialog.setImageBaseUrl(currentIdentity().currentSite().urlWithSlash());
    dialog.exec();
}

// ---------------------------------------------------------------------------------------------
// Shop installation and interface version

void MainWindow::installPrestaShop()
{
    installPrestaShop(-1);
}

// Opens the shop manager when the publishing settings allow an installation. Otherwise the first
// hindrance is named, in the order local publication, invalid parameters, incomplete database, and
// the publishing editor opens. After an accepted change the method calls itself again, so several
// hindrances are met one after the other until all are gone or the user cancels. action goes
// through to the dialog unchanged.
void MainWindow::installPrestaShop(int action)
{
    ApplicationSettings *application = ApplicationSettings::instance();
    UserSettings *user = application ? application->currentUserSettings() : nullptr;
    if (!user)
        return;
    CustomConnexionSettings settings = user->customConnexionSettings();
    const bool local = settings.typePublication() == CustomConnexionSettings::LocalPublication;
    const bool invalid = !settings.hasHostCode() || settings.isHostFromCatalogue();
    const bool database = settings.databaseSettings().isComplete();
    if (!local && !invalid && database) {
        PSManagerDialog dialog(&settings, this, action);
        dialog.exec();
        return;
    }
    QString text;
    QString page;
    if (local) {
        text = tr("You choose local publication, this is not compatible with the shop install. "
                  "Disable it now.");
    } else if (invalid) {
        text = tr("Your publishing parameters are not valid. Edit them now.");
    } else {
        text = tr("Your MySQL publishing parameters are not valid. Edit them now.");
        page = QStringLiteral("wDB");
    }
    QMessageBox::information(this, QString(), text, QMessageBox::Ok, QMessageBox::NoButton);
    if (editCurrentUser(page))
        installPrestaShop(action);
}

// Each call starts the 15 seconds anew, so several title changes in a row lead to one check after
// the last.
void MainWindow::checkPrestaShopApiVersion()
{
    m_shopCheckTimer.start();
}

void MainWindow::checkPrestaShopApiVersion_timeout()
{
    // The answer may open a question, so the check waits another round while a modal dialog is
    // open.
    if (QApplication::activeModalWidget()) {
        m_shopCheckTimer.start();
        return;
    }
    const Identity &identity = currentIdentity();
    const int siteIndex = identity.currentSiteIndex();
    // A site is asked about once per user name and index while the window lives. It is noted
    // before the answer comes, so a shop that does not answer is not asked again either.
    if (m_queriedShopSites.value(identity.userName()).contains(siteIndex))
        return;
    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    if (!synchronizer)
        return;
    // current may return the same synchronizer as before; without UniqueConnection one answer
    // would then be handled twice.
    connect(synchronizer, &PrestaShopSynchronizer::installStateReceived, this,
            &MainWindow::synchronizer_installStateReceived, Qt::UniqueConnection);
    m_queriedShopSites[identity.userName()].insert(siteIndex);
    synchronizer->requestInstallState();
}

// Compares the interface version the shop reports with the one the program holds for that shop
// version. Only an older one leads to the question; an equal or newer one ends in silence.
void MainWindow::synchronizer_installStateReceived(const QVariantMap &json)
{
    const QVariantMap data = json.value(QStringLiteral("data")).toMap();
    const QString prestaVersion = data.value(QStringLiteral("prestaVersion")).toString();
    const QString apiVersion = data.value(QStringLiteral("apiVersion")).toString();
    const QString local = PrestashopResources::getLocalApiVersion(prestaVersion);
    if (PrestashopResources::compareVersions(apiVersion, local) < 0
        && StylizedMessageBox::question(
               this, QString(),
               tr("An api update is available for your shop.\nDo you want to update it now?"),
               tr("If you choose 'no', you could do it later from the publishing parameters "
                  "dialog."),
               QString(), QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::Yes)
               == QDialogButtonBox::Yes)
        installPrestaShop(0);
}
