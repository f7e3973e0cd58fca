#pragma once

#include "app/ActionRegistry.h"
#include "app/KeyPresserStringDetection.h"

#include "editor/WysiwygTolvexView.h"
#include "project/Identity.h"
#include "users/MainWindowServices.h"

#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <memory>

class AppVersionManager;
class BackOfficeLoginPage;
class GlobalPageController;
class ApplicationSettings;
class LayerCompFactory;
class LayerManagerWidget;
class MiniHttpServer;
class MultilanguageSettings;
class PrestaShopSynchronizer;
class ProjectGeneralSettings;
class QActionGroup;
class QComboBox;
class QDateTime;
class QKeyEvent;
class QMenu;
class QNetworkReply;
class StateReading;
class UserSettings;
class QvBrowserLauncher;
class WebPageSelectorControl;
class WebProject;

namespace Ui {
class MainWindowClass;
}

// The program's only main window: it holds the open site for its whole life, opens, creates
// and switches sites behind the loader dialog, keeps its title, runs the update check and,
// when it closes, closes the site and stops the services. While no site is open the menu bar,
// the tool bar, the view and the docks are disabled. At start it lets the user choose a profile,
// whose identity decides the sites offered and the site opened.
class MainWindow : public QMainWindow, public MainWindowServices
{
    Q_OBJECT
    // Read by the lower areas, which find the window by its class name.
    Q_PROPERTY(QString currentLanguage READ currentSiteLanguage)
    Q_PROPERTY(bool pageSaved READ isPageSaved)

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The program's main window among the top-level widgets, or null.
    static MainWindow *instance();
    // "[*]" + "%1 site n°%3 ( %2 )" for a site of the web space; the application name alone
    // without a current site (negative index).
    static QString windowTitleText(int siteIndex, const QString &userName);
    // The signed-in user, its web space and its current site.
    static Identity &currentIdentity();
    // Whether an automatic update check is due: more than 259199 s after the last successful
    // one, or when none was ever recorded.
    static bool isUpdateCheckDue(const QDateTime &lastCheck, const QDateTime &now);

    WysiwygTolvexView *view() const { return m_view; }
    LayerManagerWidget *layerManager() const;
    WebPageSelectorControl *pagesDock() const;
    GlobalPageController *pageController() const { return m_pageController; }
    WebProject *project() const { return m_project; }
    ActionRegistry &actionRegistry() { return m_actionRegistry; }
    int pendingSiteIndex() const { return m_pendingSiteIndex; }
    // Whether a change of site waits to be carried out.
    bool isSiteChangePending() const { return m_changeSiteTimer.isActive(); }
    // Invokable by name: the editors that need it lie in lower areas.
    Q_INVOKABLE bool isPageSaved() const;
    QString currentSiteLanguage() const { return m_currentSiteLanguage; }
    // The site folder given on the command line, opened by startApplication() in place of the
    // profile's site.
    void setStartSiteFolder(const QString &folder) { m_startSiteFolder = folder; }
    // Replaces the open site's content by a site model: when no site is required, the model the
    // user picks in the model chooser, once the replacement is confirmed; otherwise the blank
    // model "empty" unless a model is given.
    bool chooseSiteModel(bool siteRequired, QString &modelPath);
    // Chooses the profile and makes it the identity: at start-up the recent one silently when
    // the welcome dialog is off and its web space restores, else through the welcome dialog when
    // mayShowDialog. A dialog closed with no profile or no site ends the program.
    bool chooseUser(bool mayShowDialog, bool atStartup);
    // Writes the signed-in user's settings; false when there is none or it fails.
    bool saveUserDatas();
    bool isUserChoiceDialogOpen() const;
    // True when the signed-in user's web space names a host; otherwise tells the user that the
    // command needs one and answers false, so that the command stops.
    bool checkWebSpaceHost();

    QAction *editCurrentUserAction() const override;
    QAction *preferencesAction() const override;

    // Menus and commands

    // The insertion action of a component class, made and registered on first use, its texts
    // refreshed and appended to the menu. A class the program cannot create stays, disabled.
    QAction *componentAction(QMenu *menu, ActionRegistry &registry, const QString &className);
    // The name of a component kind in the interface: "Component Name" translated in the context
    // of its module's class, "*<class>* (untranslated)" without a translation.
    static QString componentDisplayName(const QString &className);
    // Clears the menu and fills it with every component kind offered for insertion.
    void fillInsertMenu(QMenu *menu, ActionRegistry &registry);
    // Refills the Edition, Disposition and Insertion menus from the page scene's actions.
    void rebuildEditMenus();
    // Binds the tool bar's component buttons to the registered component actions.
    void setupToolBarComponentActions();
    // Refreshes the window's own texts; after a change of language also those of the form and
    // the view's inspector, which the window's building made in the language it had.
    void retranslateWindow(bool languageChanged);
    // True when the page shown has no unsaved change, or when the user chose to save it and it
    // was saved.
    static bool ensurePageSaved();
    // Applies accepted site properties: the settings replace the site's, the generated files
    // and pages they affect are marked and written, the project is saved and the page shown
    // again. False when a page or the project could not be written (the project reports it).
    bool applyWebSiteProperties(const ProjectGeneralSettings &oldGeneral,
                                const MultilanguageSettings &oldLanguages,
                                const ProjectGeneralSettings &newGeneral,
                                const MultilanguageSettings &newLanguages);
    QMenu *languagesMenu() const { return m_languagesMenu; }

    // Preview, publication and browsing

    MiniHttpServer *previewServer() const { return m_previewServer; }
    // Whether addresses open through the preview server: after a preview, or a visit of a site
    // published into a local folder.
    bool isLocalSite() const { return m_localSite; }
    // Saves the page, then runs the publisher dialog 200 ms later for a preview or a
    // publication.
    void launchSynchronization(bool preview);
    // Opens the address (or file) in the browser 100 ms later.
    void openBrowserLater(const QString &address);

    // Site archives

    // Writes the folder into a zip archive chosen by the user. An empty folder stands for the
    // open site, with the question about the publication settings; a given folder (the
    // diagnostic copy) is saved without it, and its copy of the settings carries no password.
    void on_aBackupWebSite_triggered(const QString &str);
    // Offers to take over the publication settings a restored or imported site carried in
    // file; the file is removed in every case.
    void restoreConnexionSettings(const QString &file, UserSettings *user,
                                  ApplicationSettings *settings);

public slots:
    void startApplication();
    // Chooses a profile again; the one signed in keeps its data.
    void changeIdentity();
    void initializeApplicationWithIdentity() override;
    // Shows or hides the rulers and remembers it in the signed-in user's settings.
    void setRuleVisibility(bool visible);
    void changeWebSite(int index);
    void onTimerChangeWebSite();
    bool loadProject(const QString &path, bool saveAfterLoading, bool useInterfaceLanguage);
    void newProject();
    bool closeCurrentProject();
    void onProject_sig_project_closed();
    void updateWindowTitle();
    void launchCheckingApplicationUpdate();
    void launchCheckingApplicationUpdate(bool showDialog);
    void onHaveToCloseApp();
    void displayWarning(const QString &title, const QString &text);
    void onPageSaved(const QString &id);
    void showMaximized();
    void showNormal();
    void updateShowActions();
    // A site folder handed over by a later start: opened once no modal dialog is open, then
    // the window is raised.
    void openSiteFolder(const QString &folder);
    // SIGTERM or SIGINT: closes the windows, saving an unsaved page without a question.
    void closeOnSignal();

    // Menus and commands
    void raiseMenuInsertAllComponents();
    // Inserts a component of the class carried by the sending action, as one undo step.
    void addNewComponent();
    void on_menuEdition_aboutToShow();
    // Writes the page shown when it has unsaved changes, then the project; false when one of
    // them could not be written (the page then stays modified).
    bool save();
    void switchStateMagneticGrid(bool on);
    // Lasts until the program ends: the setting is never stored.
    void switchStateInterComponentAttraction(bool on);
    void showZoomInitial();
    void showZoomIn();
    void showZoomOut();
    void goPrev();
    void goNext();
    // Opens the published site's administration of blog comments in the browser.
    void managementCommentsOfBlogsComponents();
    // Creates a profile and signs it in; false when none was made or it cannot be used.
    bool createIdentity();
    void on_aRenameCurrentUser_triggered();
    // Edits the signed-in user's publishing information on the named page of the publication
    // settings (the general page when empty) and signs the user in again with it; true when
    // the settings were accepted and the identity renewed.
    bool editCurrentUser();
    bool editCurrentUser(const QString &tabName);
    // Throws away everything generated so far, so that the next publication writes the whole
    // site again; asks first.
    void refreshWebSite();
    void refreshWebSite(bool askConfirmation);
    // The editing language follows the site's languages: empty on a site with one language,
    // the first language when the current one is no longer listed.
    void updateProjectLangInfos();
    void retranslateApplicationWithCurrentLang();
    void devLanguageTriggered(QAction *action);
    void devLanguageTriggeredFR();
    void devLanguageTriggeredEN();
    void toggleLanguagesMenuAction();
    // The translation editors of the generated sites' texts and of the interface texts; the
    // interface is translated again when translations were written.
    void on_actionWeb_message_traductor_triggered();
    void on_aTraductor_triggered();
    // Exports e-shop articles of the open site as a shop's product import files.
    void on_actionZEVuzuvaProductExporter_triggered();
    void onEditExtentedProperties();
    // The site's theme colours in the theme editor; true when they were changed and applied.
    bool editWebTheme();
    // The colours of the generated site's interface, over parent.
    void editWebUISettings(QWidget *parent);
    void on_actionWeb_user_interface_settings_triggered();
    // The resources manager, modal, on its default tab, its images tab or its files tab; after
    // the files tab the inspector binds its sheets again (a file may have been removed).
    // The pages dock's language bar follows the multi-language flag of the page shown.
    void onPageSettingsChanged();
    void onResourcesManager();
    void launchImageExplorer();
    void launchFileExplorer();
    void about();
    // Saves, then edits the site properties on copies of the site's settings, which replace
    // the site's when the dialog is accepted; defaultTab names the page shown first.
    void editWebSiteProperties();
    void editWebSiteProperties(const QString &defaultTab);
    // Edits the program's preferences, then brings the editor in line: snapping, interface
    // language, the open site, and another data folder's settings and profiles.
    void editAppPreferences();

    // Preview, publication and browsing
    void previewSite();
    void webSynchronization();
    void temporized_launchSynchronization();
    void slot_temporizedOpeningBrowser();
    void slot_httpServerStarted(const QString &urlServer);
    // Tells the user that no browser opened the address, and which address to open.
    void showBrowserFailure(const QString &address);
    void visitCurrentSite();
    void launchWebSite();
    void visitCorporatePortal();
    void onManageWebSite();
    void on_aHelpSystem_triggered();
    void on_aShowDebugWidget_triggered();
    // The help window's announcements need no answer from the window.
    void help_aboutToShow(bool);
    void help_aboutToHide();
    // Redraws the shop blocks of the page shown.
    void refreshPrestaShopComponents();
    // The back office with the user logged in (type 0) and the back-office address (type 2):
    // each asks the shop for its admin folder, one request of each kind at a time.
    void openPrestaShopBackOffice();
    void on_aMarketwellBackOfficeManagementMenu_triggered();
    void on_actionBackofficeUrl_triggered();
    // Acts on the answer of a shop action request, the sender.
    void ps_action_finished();
    // Asks the shop for its back office (type 1), then opens the style customisation dialog on
    // the first bound shop block's kind and product layout; type is ignored (-1 in every call).
    void editPrestaShopStyleSheets(int type = -1);
    void on_actionPSStyleSheetsEditor_triggered();
    // Runs the stock manager over the open site once the page shown is saved; after OK writes
    // each page whose stock changed once, marks the published stock file, saves the project and
    // shows the page again. False when a page or the project could not be written (the project
    // reports which).
    bool editMarketStock();
    void on_actionStockManager_triggered();
    // Checks the publishing settings, then runs the shop manager with the action (-1 none,
    // 0 update the shop interface, 1 edit the shop's home link).
    void installPrestaShop();
    void installPrestaShop(int action);
    // 15 s later, asks the shop of the current user and site for its interface version, once
    // per run; an older interface than the program's is offered an update.
    void checkPrestaShopApiVersion();
    void checkPrestaShopApiVersion_timeout();
    void synchronizer_installStateReceived(const QVariantMap &json);

    // Site archives
    void on_aBackupWebSite_triggered();
    void on_aRestoreWebSite_triggered();
    void on_aImportWebSite_triggered();
    void on_aDebugBackup_triggered();

public:
    // True when the signed-in user has a host and the open site a shop installation; otherwise
    // tells the user what is missing.
    bool checkShopReady();
    BackOfficeLoginPage *backOfficeLoginPage() const { return m_backOfficeLoginPage; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // True when a site is open and the given project file is another site's.
    bool leavesOpenSite(const QString &projectFile) const;
    // True when a site is open and it is the identity's current site.
    bool namesOpenSite(const Identity &identity) const;
    // After the identity took the user's new publishing information: gives it a current site,
    // the open one when the web space still holds it.
    void resumeWithNewIdentity(const UserSettings &user);
    // After another user was signed in: closes the earlier user's open site; true, with the
    // earlier user signed in again, when the user keeps its unsaved page.
    bool keepsEarlierUser(const Identity &earlier, const QString &earlierRecentUser);
    // Opens the home page, or the first page that reads; its name, or empty when none does.
    QString openStartPage();
    // Tells the user of the catalogue fonts the site uses that this computer lacks.
    void warnOfMissingFonts(const QStringList &missingFonts);
    // Lets go of the pages held in memory but those shown once there are many.
    void limitPagesInMemory();
    // Runs the translation editor on a family of translation files; true when the interface
    // must be translated again.
    bool runMessageTranslator(const QString &title, const QStringList &prefixes,
                              const QString &name, const QStringList &excludedContexts);
    void setSiteWidgetsEnabled(bool enabled);
    // The pages dock's title, its View menu toggle keeping its own text.
    void setPagesDockTitle(const QString &title);
    // Fills the site selector from the identity's web space and warns of read-only files of
    // the profile; the user's settings, or null.
    UserSettings *showIdentity();
    // Fills the site selector from the identity's web space.
    void showSites();
    void createLanguagesMenu();
    void switchInterfaceLanguage(const QString &code);
    // Creates the page controller and the pages dock, with its menu entries and connections.
    void createPagesDock();
    // Connects the commands of the menus and tool bar and sets their first states.
    void connectCommands();
    void connectPublicationCommands();
    // Hides the inspector and takes what a site archive command works with: the open site, the
    // signed-in user's settings and the key of the site's archive folder. False without site or
    // user.
    bool prepareArchiveCommand(WebProject *&project, UserSettings *&user, QString &key);
    // The deletion question of a restore or an import; true only for Yes.
    bool confirmSiteReplacement();
    // Replaces the open site's folder by the site in source: copied into a staging folder,
    // checked, then swapped in; the old folder goes only once the new site is loaded, and any
    // failure puts it back and reopens it.
    bool importSiteFolder(const QString &source);
    // Copies the non-hidden files of source into target behind the copy dialog.
    // Copies the site's files; links are left out (listed in leftOut), never followed to what
    // they point to outside the site.
    bool copySiteFiles(const QString &source, const QString &target, QStringList *leftOut);

    std::unique_ptr<Ui::MainWindowClass> m_ui;
    QPointer<WysiwygTolvexView> m_view;
    LayerCompFactory *m_layerFactory = nullptr;
    QPointer<LayerManagerWidget> m_layerManager;
    GlobalPageController *m_pageController = nullptr;
    QPointer<WebPageSelectorControl> m_pagesDock;
    QvBrowserLauncher *m_browserLauncher = nullptr;
    WebProject *m_project = nullptr;
    QComboBox *m_siteSelector = nullptr;
    ActionRegistry m_actionRegistry;
    QPointer<AppVersionManager> m_updateCheck;
    QTimer m_changeSiteTimer;
    QString m_currentSiteLanguage;
    QString m_startSiteFolder;
    int m_pendingSiteIndex = -1;
    // The identity the open site was loaded under, kept for when the identity changes and the
    // user keeps the site.
    Identity m_openSiteIdentity;
    bool m_closingOnSignal = false;
    KeyPresserStringDetection m_wordDetector;
    QMenu *m_languagesMenu = nullptr;
    QActionGroup *m_languagesGroup = nullptr;
    MiniHttpServer *m_previewServer = nullptr;
    bool m_localSite = false;
    // The work folder's state, read while the page is saved before a publication or a preview.
    std::unique_ptr<StateReading> m_stateReading;
    QString m_addressToOpen;
    // Shop actions: the pending request of each kind, null when idle.
    void sendShopAction(QPointer<QNetworkReply> &pending, int type);
    // Posts the back-office request unless one of this kind is pending; the reply or null.
    QNetworkReply *postShopAction(QPointer<QNetworkReply> &pending, int type);
    void showShopActionFailure(int type, int messageId, const QString &message);
    void openBackOfficeLoggedIn(const PrestaShopSynchronizer &synchronizer,
                                const UserSettings &user, const QString &adminFolder);
    void showBackOfficeUrl(const PrestaShopSynchronizer &synchronizer, const QString &adminFolder);
    QPointer<QNetworkReply> m_psBackOfficeReply;
    QPointer<QNetworkReply> m_psBackOfficeUrlReply;
    QPointer<QNetworkReply> m_psStyleSheetsReply;
    BackOfficeLoginPage *m_backOfficeLoginPage = nullptr;
    QTimer m_shopCheckTimer;
    // The sites, by user, whose shop was asked for its install state during this run.
    QMap<QString, QSet<int>> m_queriedShopSites;
    // The shop menu, a button of the tool bar; its install entry exists once the menu is filled.
    QMenu *m_shopMenu = nullptr;
    QAction *m_installShopAction = nullptr;
    void createShopMenu();
    void fillShopMenu(ActionRegistry &registry);
    void retranslateShopMenu();
};
