#pragma once

#include <QDialog>
#include <QModelIndex>

#include <functional>

class ProjectEntry;
class ProjectsModel;
class ProjectsModelDelegate;
class QAction;
class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QStackedWidget;
class QTreeView;
class StylizedButtonV2;
class UsersChoiceButton;

// The welcome dialog: a first-start page while no profile exists, else the list of the profiles
// of the data folder, in which one is created, opened, renamed or removed. Accepted only once
// the chosen profile's web space was restored; a rejected run clears the caller's keep-running
// flag when there is no profile or no site is open. The operations the main window shares are
// static.
class UsersChoiceDlg : public QDialog
{
    Q_OBJECT

public:
    enum State { FirstTime = 0, FirstTimeV3 = 1, Projects = 2 };

    // Picks a folder: parent, caption, start folder; empty when cancelled.
    using FolderChooser = std::function<QString(QWidget *, const QString &, const QString &)>;

    UsersChoiceDlg(QWidget *parent, bool *mayContinue, Qt::WindowFlags flags = {});
    ~UsersChoiceDlg() override;

    QString chosenUserName() const { return m_chosenUserName; }

    // Prepares a profile for use: settings in the cache (defaults, after telling so, when it
    // has none) and its web space restored into WebSpaceHolder. With a parent a failure is shown.
    static bool loadUser(const QString &name, QWidget *parent);
    // Creates a profile after checking the data folder can be written; its name, or empty.
    static QString createUser(QWidget *parent);
    // Asks a new name and renames the profile's folder, closing the open site first (asking
    // about its page); the settings cache and the recent user follow. True once renamed.
    static bool renameUser(const QString &currentName, QString *newName, QWidget *parent);
    // The folder chooser used after "no write access"; QFileDialog's by default.
    static void setFolderChooser(const FolderChooser &chooser);

    void setState(int state);
    int initialState() const;
    QString selectedUserName() const;
    void selectUser(const QString &name);
    ProjectEntry userEntry(const QString &name) const;

    ProjectsModel *projectsModel() const { return m_model; }
    QTreeView *projectsView() const { return m_tvProjects; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void on_aRenameSelectedProject_triggered();
    void on_tvProjects_doubleClicked(const QModelIndex &index);
    void tvProjects_selectionChanged();
    void createNewUser();
    void editCurrentUser();
    void removeCurrentUser();
    void openCurrentUser();
    void editApplicationPreferences();
    void migrateV3WebSites();
    void openHelp();
    void reject() override;

private:
    // Whether leaving the dialog without a choice ends the program: there is no profile, or no
    // site is open.
    bool leavingEndsProgram() const;
    static void showInformation(QWidget *parent, const QString &text);
    static bool askNewDataFolder(QWidget *parent);
    void setupForm();
    void buildMenu();

    bool *m_mayContinue = nullptr;
    QString m_chosenUserName;
    ProjectsModel *m_model = nullptr;
    ProjectsModelDelegate *m_delegate = nullptr;

    QStackedWidget *m_swStates = nullptr;
    QWidget *m_wFirstTime = nullptr;
    QWidget *m_wFirstTimeV3 = nullptr;
    QWidget *m_wProjects = nullptr;
    QLabel *m_lHorizontalSeparator = nullptr;
    QCheckBox *m_cbShowAtStartup = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
    QTreeView *m_tvProjects = nullptr;
    StylizedButtonV2 *m_sbProjectsDelete = nullptr;
    StylizedButtonV2 *m_sbProjectsMenu = nullptr;
    StylizedButtonV2 *m_sbProjectsOpen = nullptr;
    QAction *m_aRenameSelectedProject = nullptr;
};
