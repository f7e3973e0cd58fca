#pragma once

#include "app/ActionRegistry.h"

#include "editor/WysiwygTolvexView.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <memory>

class AppVersionManager;
class LayerCompFactory;
class LayerManagerWidget;
class QComboBox;
class QvBrowserLauncher;
class WebProject;

namespace Ui {
class MainWindowClass;
}

// The program's only main window: it holds the open site for its whole life, opens, creates
// and switches sites behind the loader dialog, keeps its title, runs the update check and,
// when it closes, closes the site and stops the services. While no site is open the menu bar,
// the tool bar, the view and the docks are disabled.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The program's main window among the top-level widgets, or null.
    static MainWindow *instance();
    // "[*]" + "%1 site n°%3 ( %2 )" for a site of the web space; the application name alone
    // without a current site (negative index).
    static QString windowTitleText(int siteIndex, const QString &userName);

    WysiwygTolvexView *view() const { return m_view; }
    LayerManagerWidget *layerManager() const;
    WebProject *project() const { return m_project; }
    ActionRegistry &actionRegistry() { return m_actionRegistry; }
    int pendingSiteIndex() const { return m_pendingSiteIndex; }
    bool isPageSaved() const;
    QString currentSiteLanguage() const { return m_currentSiteLanguage; }
    // The site folder given on the command line, opened by startApplication() in place of the
    // profile's site.
    void setStartSiteFolder(const QString &folder) { m_startSiteFolder = folder; }
    // Replaces the open site's content by a site model; the blank model "empty" when a site is
    // required and none was chosen.
    bool chooseSiteModel(bool siteRequired, QString &modelPath);

public slots:
    void startApplication();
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

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setSiteWidgetsEnabled(bool enabled);

    std::unique_ptr<Ui::MainWindowClass> m_ui;
    QPointer<WysiwygTolvexView> m_view;
    LayerCompFactory *m_layerFactory = nullptr;
    QPointer<LayerManagerWidget> m_layerManager;
    QvBrowserLauncher *m_browserLauncher = nullptr;
    WebProject *m_project = nullptr;
    QComboBox *m_siteSelector = nullptr;
    ActionRegistry m_actionRegistry;
    QPointer<AppVersionManager> m_updateCheck;
    QTimer m_changeSiteTimer;
    QString m_currentSiteLanguage;
    QString m_startSiteFolder;
    int m_pendingSiteIndex = -1;
    bool m_closingOnSignal = false;
};
