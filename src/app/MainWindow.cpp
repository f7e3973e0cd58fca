#include "app/MainWindow.h"

#include "ui_MainWindow.h"

#include "app/AppVersionManager.h"
#include "app/ComponentLayoutPair.h"

#include "core/language/LanguageManager.h"
#include "core/util/AsyncImageFactory.h"
#include "core/util/DebugWidget.h"
#include "core/util/FileSystemUtil.h"
#include "core/util/QvBrowserLauncher.h"
#include "editor/LayerCompFactory.h"
#include "editor/LayerManagerWidget.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygTlvxScene.h"
#include "project/ApplicationSettings.h"
#include "project/Identity.h"
#include "project/ProjectContext.h"
#include "project/ProjectLoaderDialog.h"
#include "project/UserSettings.h"
#include "project/WebProject.h"
#include "project/WebSpaceHolder.h"
#include "users/UsersChoiceDlg.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QGraphicsView>
#include <QPixmapCache>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <cstdio>

namespace {

constexpr int changeSiteDelay = 10;
constexpr int modalDialogPollDelay = 200;
// Three days less one second.
constexpr qint64 updateCheckInterval = 259199;

QString applicationName()
{
    return QCoreApplication::applicationName();
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                              | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint
                              | Qt::MacWindowToolBarButtonHint)
    , m_ui(std::make_unique<Ui::MainWindowClass>())
{
    qRegisterMetaType<ComponentLayoutPair>("ComponentLayoutPair");
    DebugWidget::instance(this);
    m_ui->setupUi(this);
    MainWindowServices::setInstance(this);
    setWindowTitle(windowTitle() + QStringLiteral("[*]"));
    setUnifiedTitleAndToolBarOnMac(true);

    m_browserLauncher = new QvBrowserLauncher(this);
    m_ui->actionVisit_portal->setIcon(QApplication::windowIcon());

    m_project = new WebProject(this);
    WebProject::setCurrentProject(m_project);
    connect(m_project, &WebProject::sig_project_closed, this,
            &MainWindow::onProject_sig_project_closed);

    m_siteSelector = new QComboBox(this);
    m_siteSelector->setMinimumSize(70, 25);
    QFont selectorFont = m_siteSelector->font();
    selectorFont.setPixelSize(11);
    m_siteSelector->setFont(selectorFont);
    connect(m_siteSelector, &QComboBox::activated, this, &MainWindow::changeWebSite);
    // Shown in the tool bar while the window has no pages dock to hold it.
    m_siteSelectorAction = m_ui->mainToolBar->addWidget(m_siteSelector);
    m_siteSelectorAction->setVisible(false);

    m_view = m_ui->graphicsView;
    m_view->initialize(this);
    m_view->setSelectedLanguage(&m_currentSiteLanguage);
    connect(m_view, &WysiwygView::modified, this, &QWidget::setWindowModified);
    connect(m_view, &WysiwygView::modified, m_ui->actionSave_page, &QAction::setEnabled);
    m_project->connectSignals(this, m_view);
    m_layerFactory = new LayerCompFactory(this);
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
    connect(m_ui->actionQuit, &QAction::triggered, qApp, &QApplication::closeAllWindows);

    m_ui->menuPages_Masters->addAction(m_ui->actionPage_properties);
    m_ui->menuPages_Masters->addSeparator();
    m_ui->menuPages_Masters->addSeparator();
    m_ui->menuPages_Masters->addAction(m_ui->actionSave_page);

    // A check the user asks for shows its progress and its outcome.
    connect(m_ui->actionApplication_update, &QAction::triggered, this,
            [this] { launchCheckingApplicationUpdate(true); });

    connect(m_ui->actionShow_Undo_History, &QAction::triggered, m_view,
            &WysiwygView::showUndoHistory);
    m_actionRegistry.registerAction(QStringLiteral("page_properties"), m_ui->actionPage_properties);
    m_ui->actionShow_Undo_History->setShortcut(QKeySequence(QStringLiteral("SHIFT+CTRL+H")));
    updateShowActions();
    updateWindowTitle();

    m_layerManager = new LayerManagerWidget(this, m_layerFactory, m_view->pageScene());
    addDockWidget(Qt::RightDockWidgetArea, m_layerManager);
    connect(m_layerManager, &LayerManagerWidget::modified, m_view, &WysiwygView::setModified);
    // The dock's toggle goes right after the undo history's, or to the top of the menu.
    const QList<QAction *> viewActions = m_ui->menuView->actions();
    const int undoAt = viewActions.indexOf(m_ui->actionShow_Undo_History);
    m_ui->menuView->insertAction(viewActions.value(undoAt + 1), m_layerManager->toggleViewAction());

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
    setSiteWidgetsEnabled(false);
    QTimer::singleShot(0, this, &MainWindow::startApplication);
    if (ApplicationSettings::runsFromSourceTree()) {
        auto *closeSite = new QShortcut(QKeySequence::Close, this);
        connect(closeSite, &QShortcut::activated, this, &MainWindow::closeCurrentProject);
    }
}

MainWindow::~MainWindow() = default;

MainWindow *MainWindow::instance()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (auto *window = qobject_cast<MainWindow *>(widget))
            return window;
    }
    return nullptr;
}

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
    ApplicationSettings *settings = ApplicationSettings::instance();
    if (settings->appWindowGeometry().isEmpty())
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        restoreGeometry(settings->appWindowGeometry());
    restoreState(settings->appWindowState(), 0);
    updateShowActions();

    if (!m_startSiteFolder.isEmpty()) {
        // The site given on the command line opens in place of the profile's; the recent
        // profile signs in only where no dialog is needed.
        if (chooseUser(false, true)) {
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
}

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
    if (!ok)
        return false;
    settings->setRecentUser(name);
    return currentIdentity().assign(name, WebSpaceHolder::instance().webSpace());
}

void MainWindow::changeIdentity()
{
    // The user signed in so far keeps its recent site and rulers.
    saveUserDatas();
    if (chooseUser(true, false))
        initializeApplicationWithIdentity();
}

UserSettings *MainWindow::showIdentity()
{
    const Identity &identity = currentIdentity();
    m_siteSelector->clear();
    const WebSpace &webSpace = identity.webSpace();
    for (int index = 0; index < webSpace.sitesCount(); ++index) {
        WebSpaceSite site;
        if (webSpace.site(index, site))
            m_siteSelector->addItem(site.name());
    }
    m_siteSelectorAction->setVisible(webSpace.sitesCount() > 1);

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

void MainWindow::initializeApplicationWithIdentity()
{
    if (!m_project)
        return;
    UserSettings *user = showIdentity();
    if (!user)
        return;
    m_pendingSiteIndex = -1;
    changeWebSite(user->recentWebsiteIndex());
    setRuleVisibility(user->useLayoutRules());
}

void MainWindow::setRuleVisibility(bool visible)
{
    UserSettings *user
        = ApplicationSettings::instance()->userSettings(currentIdentity().userName(), true);
    if (!user)
        return;
    user->setUseLayoutRules(visible);
    m_ui->widget_horizontal_rule->setVisible(visible);
    m_ui->widget_vertical_rule->setVisible(visible);
    m_ui->lCorner->setVisible(visible);
    m_ui->actionActivate_page_rules->setChecked(visible);
}

bool MainWindow::saveUserDatas()
{
    UserSettings *user
        = ApplicationSettings::instance()->userSettings(currentIdentity().userName(), false);
    return user && user->save();
}

bool MainWindow::checkWebSpaceHost()
{
    if (!currentIdentity().webSpace().hostCode().isEmpty())
        return true;
    StylizedMessageBox::information(this, windowTitle(),
                                    tr("Can't do this operation,Host is not set"),
                                    tr("Try setting a host for your web space."), QString(),
                                    QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    return false;
}

void MainWindow::changeWebSite(int index)
{
    if (index < 0 || index >= m_siteSelector->count())
        index = 0;
    if (index == m_pendingSiteIndex)
        return;
    m_pendingSiteIndex = index;
    m_changeSiteTimer.start();
}

void MainWindow::onTimerChangeWebSite()
{
    if (!m_project)
        return;
    Identity &identity = currentIdentity();
    if (UserSettings *user
        = ApplicationSettings::instance()->userSettings(identity.userName(), true))
        user->setRecentWebsiteIndex(m_pendingSiteIndex);
    if (identity.setCurrentSite(m_pendingSiteIndex)) {
        m_siteSelector->setCurrentIndex(m_pendingSiteIndex);
        m_ui->actionVisit_website->setToolTip(
            tr("tooltip_visit_current_site %1").arg(identity.currentSiteUrl(m_project, false)));
        // A site of the web space that was never opened has no folder yet: it starts from the
        // blank model.
        const QString projectFile = identity.projectFilePath();
        if (!QDir().mkpath(QFileInfo(projectFile).absolutePath()))
            qWarning("The site folder of %s could not be made", qUtf8Printable(projectFile));
        loadProject(projectFile, false, false);
    }
    updateWindowTitle();
}

void MainWindow::updateWindowTitle()
{
    const Identity &identity = currentIdentity();
    setWindowTitle(windowTitleText(identity.currentSiteIndex(), identity.userName()));
}

// ---------------------------------------------------------------------------------------------
// Opening, creating and closing sites

bool MainWindow::closeCurrentProject()
{
    WebProject *project = WebProject::currentProject();
    return !project || project->close(WebProject::CloseAsking);
}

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
    QStringList pages = m_project->pageNames(WebProject::Pages);
    m_ui->mainToolBar->setEnabled(true);

    if (pages.isEmpty()) {
        // A site with settings of its own is replaced by a model only when the user agrees.
        if (hasProjectFile
            && StylizedMessageBox::question(
                   this, applicationName(), tr("msgbox_confirm_import_project"),
                   tr("If you click on \"yes\", the current web site will be permanently "
                      "deleted."),
                   QString(), QDialogButtonBox::Yes | QDialogButtonBox::Cancel,
                   QDialogButtonBox::NoButton)
                   != QDialogButtonBox::Yes) {
            m_project->close(WebProject::CloseWithoutSaving);
            return false;
        }
        QString model;
        if (!chooseSiteModel(true, model))
            return false;
        if (!m_project->open(siteFolder, false)) {
            displayWarning(QString(),
                           tr("The site %1 cannot be opened.\n%2")
                               .arg(QDir::toNativeSeparators(siteFolder), m_project->lastError()));
            return false;
        }
        pages = m_project->pageNames(WebProject::Pages);
        saveAfterLoading = true;
        useInterfaceLanguage = true;
    }

    QString language = m_project->defaultLanguage();
    if (useInterfaceLanguage && !LanguageManager::currentLanguage().isEmpty())
        language = LanguageManager::currentLanguage();
    {
        ProjectLoaderDialog loader(this, m_project, saveAfterLoading, language);
        loader.exec();
    }
    m_project->emitProjectLoaded();

    if (!WebProject::currentProject())
        return false;
    if (saveAfterLoading)
        m_project->save();

    const QString homePage = m_project->projectContext().homePage();
    const QString page = pages.contains(homePage) ? homePage : pages.value(0);
    m_project->openPage(page, true);
    setSiteWidgetsEnabled(true);
    std::fprintf(stderr, "site opened: %s, page %s\n", qUtf8Printable(siteFolder),
                 qUtf8Printable(page));
    std::fflush(stderr);
    return true;
}

void MainWindow::newProject()
{
    QString model;
    if (chooseSiteModel(false, model) && m_project)
        loadProject(m_project->projectContext().projectPath(), true, true);
}

bool MainWindow::chooseSiteModel(bool siteRequired, QString &modelPath)
{
    if (!m_project)
        return false;
    const QString siteFolder = m_project->projectContext().projectPath();
    if (modelPath.isEmpty()) {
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

    const QString shopInstall = m_project->prestaShopCurrentInstall();
    const QMap<QString, QString> shopTokens = m_project->prestaShopSecurityTokens();
    m_project->close(WebProject::CloseWithoutSaving);
    WebProject::clearSiteFolder(siteFolder);
    if (!FileSystemUtil::copyFolder(modelPath, siteFolder)) {
        displayWarning(QString(), tr("The site model could not be copied into %1.")
                                      .arg(QDir::toNativeSeparators(siteFolder)));
        return false;
    }
    WebProject site;
    if (!site.open(siteFolder, false)) {
        displayWarning(QString(), tr("The site %1 cannot be opened.\n%2")
                                      .arg(QDir::toNativeSeparators(siteFolder), site.lastError()));
        return false;
    }
    site.setPrestaShopCurrentInstall(shopInstall);
    site.setPrestaShopSecurityTokens(shopTokens);
    const bool saved = site.save();
    site.close(WebProject::CloseWithoutSaving);
    return saved;
}

void MainWindow::onProject_sig_project_closed()
{
    QPixmapCache::clear();
    setSiteWidgetsEnabled(false);
    setWindowTitle(applicationName() + QStringLiteral("[*]"));
}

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
    m_closingOnSignal = true;
    QApplication::closeAllWindows();
    m_closingOnSignal = false;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    AsyncImageFactory::deleteInstanceLater();
    ApplicationSettings *settings = ApplicationSettings::instance();
    settings->setAppWindowGeometry(saveGeometry());
    settings->setAppWindowState(saveState(0));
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
        if (!isPageSaved())
            mode = m_closingOnSignal ? WebProject::CloseSaving : WebProject::CloseAsking;
        closed = m_project->close(mode);
        if (!closed && m_closingOnSignal)
            qWarning("The page or the site could not be saved: the window stays open.");
    }
    if (!closed) {
        event->ignore();
        return;
    }
    m_browserLauncher->stop();
    if (m_project)
        m_project->releaseResources();
    event->accept();
}
