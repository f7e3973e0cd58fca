/*
 * Builds the welcome window in code, picks which of its three pages to show, and turns clicks and
 * keys on the profile list into work on the profile folders. The constructor lays out the form,
 * attaches the model, then chooses the page and selects the recent profile. The actions take the
 * name from the list's selection, change folders and cached settings, and then refresh the model
 * before choosing the page again. Opening is the one path to accept(); the other exits pass
 * through reject(), which may clear the caller's flag. The static functions work without a dialog
 * instance and share the process-wide settings and web space objects.
 */
#include "users/UsersChoiceDlg.h"

#include "core/language/LanguageManager.h"
#include "core/util/SystemUtil.h"
#include "core/util/Util.h"
#include "project/ApplicationSettings.h"
#include "project/CustomConnexionSettings.h"
#include "project/Identity.h"
#include "project/UserSettings.h"
#include "project/WebProject.h"
#include "project/WebSpaceHolder.h"
#include "users/EntryRename.h"
#include "users/MainWindowServices.h"
#include "users/NewUserDlg.h"
#include "users/PreviousVersionMigration.h"
#include "users/ProjectsModel.h"
#include "users/ProjectsModelDelegate.h"
#include "users/PublishingInformationEdit.h"
#include "users/UIRemoveUserConfirmation.h"
#include "users/UsersChoiceButton.h"
#include "widgets/GUI_WidgetUtils.h"
#include "widgets/QvAdvancedTextBrowser.h"
#include "widgets/StylizedButtonV2.h"
#include "widgets/StylizedMessageBox.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// This path is also the key under which paintEvent() keeps the decoded picture in QPixmapCache.
const QString welcomeBackground = QStringLiteral(":/mod_welcome_dialog/background.jpg");
const QString welcomeThemes = QStringLiteral(":/mod_welcome_dialog/");
// The pages place their children at fixed coordinates drawn for this width, so changing it means
// revisiting the rectangles in setupForm(). setState() switches between the two heights only.
constexpr int dialogWidth = 499;
constexpr int firstTimeHeight = 356;
constexpr int projectsHeight = 539;

// Returns a reference to a function-local static, so setFolderChooser() can assign through it and
// askNewDataFolder() sees the replacement. It is built at the first call.
UsersChoiceDlg::FolderChooser &folderChooser()
{
    static UsersChoiceDlg::FolderChooser chooser
        = [](QWidget *parent, const QString &caption, const QString &folder) {
              return QFileDialog::getExistingDirectory(parent, caption, folder,
                                                       QFileDialog::ShowDirsOnly);
          };
    return chooser;
}

// Looks a text up in the "UsersChoiceDlgClass" translation context, whereas tr() in this class
// uses "UsersChoiceDlg". Moving a string from one to the other loses its existing translation.
QString formText(const char *text)
{
    return QCoreApplication::translate("UsersChoiceDlgClass", text);
}

QString labelStyle(int pixelSize)
{
    return QStringLiteral("font-family: Arial; font-size: %1px; font-weight: bold; "
                          "color: #4b4748;")
        .arg(pixelSize);
}

// The page owns the label, so callers may ignore the returned pointer.
QLabel *versionLabel(QWidget *page, const QString &name)
{
    auto *label = new QLabel(page);
    label->setObjectName(name);
    label->setGeometry(6, 6, 61, 21);
    label->setStyleSheet(labelStyle(12));
    label->setAlignment(Qt::AlignCenter);
    label->setText(WebProject::applicationVersionText());
    return label;
}

// The geometry is in the page's coordinates. The theme and the tile icon are names relative to
// welcomeThemes: "button-help-theme" becomes ":/mod_welcome_dialog/button-help-theme".
UsersChoiceButton *choiceButton(QWidget *page, const QString &name, const QRect &geometry,
                                const QString &theme, const QString &tileIcon,
                                const QMargins &margins, const QString &title,
                                const QString &description)
{
    auto *button = new UsersChoiceButton(page);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setTheme(welcomeThemes + theme);
    button->setTileIcon(QIcon(welcomeThemes + tileIcon));
    button->setTextMargins(margins);
    button->setTitle(title);
    button->setDescription(description);
    return button;
}

StylizedButtonV2 *smallButton(QWidget *page, const QString &name, const QRect &geometry,
                              const QString &theme)
{
    auto *button = new StylizedButtonV2(page);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setTheme(welcomeThemes + theme);
    return button;
}

// A failure is only logged: the profile change itself has happened.
void saveProgramSettings(ApplicationSettings *settings)
{
    if (!settings->save())
        qWarning("The program settings could not be written to %s",
                 qUtf8Printable(ApplicationSettings::settingsFilePath()));
}

// Renaming has to act on the folder entry itself, and a path ending in a slash can resolve to what
// a link points to instead. "data/site//" becomes "data/site"; the loop also stops on an empty
// string, so "/" becomes empty.
QString withoutTrailingSlash(QString path)
{
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

// The order matters: setupForm() creates the view and the action that the model, the delegate and
// buildMenu() need, and the page and the selection are set once all of them are in place. The
// mayContinue pointer is kept, not copied from, so what it points to must outlive the dialog's
// use; it may be null.
UsersChoiceDlg::UsersChoiceDlg(QWidget *parent, bool *mayContinue, Qt::WindowFlags flags)
    : QDialog(parent, flags | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    , m_mayContinue(mayContinue)
{
    setupForm();
    m_model = new ProjectsModel(m_tvProjects);
    m_delegate = new ProjectsModelDelegate(m_tvProjects);

    // The view shows its own actions as its context menu, so this line is what puts Rename there.
    m_tvProjects->addAction(m_aRenameSelectedProject);
    m_tvProjects->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_tvProjects->setModel(m_model);
    m_tvProjects->setItemDelegate(m_delegate);
    // The first column fits the folder picture plus 28 pixels of room: a picture 46 pixels wide
    // would give a column of 74.
    m_tvProjects->setColumnWidth(0, QPixmap(ProjectsModel::folderPicture).width() + 28);
    QPalette palette = m_tvProjects->palette();
    // A fully transparent base lets the background drawn by paintEvent() show through the list, in
    // each of the three colour groups, so it does not turn opaque when the window loses focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, QColor(0, 0, 0, 0));
        palette.setColor(group, QPalette::Window, QColor(0, 0, 0, 0));
    }
    palette.setColor(QPalette::All, QPalette::Highlight, QColor(QStringLiteral("#625d5e")));
    palette.setColor(QPalette::All, QPalette::HighlightedText, QColor(QStringLiteral("#ffffff")));
    palette.setColor(QPalette::All, QPalette::Text, QColor(QStringLiteral("#ffffff")));
    m_tvProjects->setPalette(palette);

    m_cbShowAtStartup->setChecked(ApplicationSettings::instance()->showWelcomeDialogAtStartup());
    buildMenu();
    // This has to follow setModel(), which gives the view a new selection model; a connection made
    // earlier would stay on the old one.
    connect(m_tvProjects->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &UsersChoiceDlg::tvProjects_selectionChanged);
    GUI_WidgetUtils::fixDialogSize(this);
    // Push buttons in a dialog are auto-default, so Enter could press Close. Clearing both flags
    // leaves Enter to the list, where eventFilter() opens the profile.
    for (QAbstractButton *button : m_buttonBox->buttons()) {
        if (auto *push = qobject_cast<QPushButton *>(button)) {
            push->setAutoDefault(false);
            push->setDefault(false);
        }
    }
    setState(initialState());
    selectUser(ApplicationSettings::instance()->recentUser());
    // With an empty list the selection does not change and no signal comes, so the rename action
    // gets its first state from this direct call.
    tvProjects_selectionChanged();
    m_tvProjects->installEventFilter(this);
}

UsersChoiceDlg::~UsersChoiceDlg() = default;

// Creates the widgets that the rest of the class reaches through its members; nothing else may run
// before it. Parents own what is created here, so there is no matching clean-up in the destructor.
void UsersChoiceDlg::setupForm()
{
    setObjectName(QStringLiteral("UsersChoiceDlgClass"));
    resize(dialogWidth, projectsHeight);
    setWindowTitle(QString());
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(9);
    // With no margins the pages begin at the dialog's top-left corner, so a child's coordinates in
    // a page are also the dialog's. paintEvent() relies on this for the separator.
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    m_swStates = new QStackedWidget(this);
    m_swStates->setObjectName(QStringLiteral("swStates"));
    verticalLayout->addWidget(m_swStates);

    const QString createTitle = tr("Create a web project");
    const QString createDescription = tr("Start here the creation of a web site");
    // The left margin of 105 pixels keeps the text clear of the tile picture at the button's left.
    const QMargins wideMargins(105, 22, 10, 10);

    m_wFirstTime = new QWidget(m_swStates);
    m_wFirstTime->setObjectName(QStringLiteral("wFirstTime"));
    versionLabel(m_wFirstTime, QStringLiteral("lFirstTimeVersion"));
    auto *welcome = new QLabel(formText("Welcome on"), m_wFirstTime);
    welcome->setObjectName(QStringLiteral("lFirstTimeWelcome"));
    welcome->setGeometry(0, 20, 499, 16);
    welcome->setStyleSheet(labelStyle(16));
    welcome->setAlignment(Qt::AlignCenter);
    auto *firstProject = choiceButton(
        m_wFirstTime, QStringLiteral("sbFirstTimeProject"), QRect(86, 138, 332, 87),
        QStringLiteral("button-project-short-theme"), QStringLiteral("tile-project.png"),
        wideMargins, createTitle, createDescription);
    auto *firstHelp
        = choiceButton(m_wFirstTime, QStringLiteral("sbFirstTimeHelp"), QRect(86, 247, 332, 77),
                       QStringLiteral("button-help-theme"), QStringLiteral("tile-help.png"),
                       QMargins(105, 10, 10, 10), tr("Quick startup guide"),
                       tr("Access advice to start the creation"));
    // Pages must be added in the order of the State enum, since setCurrentIndex(Projects) below
    // uses the enum value as the index: this one is 0, the import page 1 and the project list 2.
    m_swStates->addWidget(m_wFirstTime);

    m_wFirstTimeV3 = new QWidget(m_swStates);
    m_wFirstTimeV3->setObjectName(QStringLiteral("wFirstTimeV3"));
    auto *v3Project = choiceButton(
        m_wFirstTimeV3, QStringLiteral("sbFirstTimeV3Project"), QRect(86, 138, 332, 87),
        QStringLiteral("button-project-short-theme"), QStringLiteral("tile-project.png"),
        wideMargins, createTitle, createDescription);
    auto *v3Migrate = choiceButton(
        m_wFirstTimeV3, QStringLiteral("sbFirstTimeV3Migrate"), QRect(86, 237, 332, 85),
        QStringLiteral("button-v3-theme"), QStringLiteral("tile-import.png"), wideMargins,
        tr("Import your VU3 sites"), tr("Click here to import your sites created with VU3"));
    versionLabel(m_wFirstTimeV3, QStringLiteral("lFirstTimeV3Version"));
    m_swStates->addWidget(m_wFirstTimeV3);

    m_wProjects = new QWidget(m_swStates);
    m_wProjects->setObjectName(QStringLiteral("wProjects"));
    auto *projectsProject = choiceButton(
        m_wProjects, QStringLiteral("sbProjectsProject"), QRect(55, 383, 392, 87),
        QStringLiteral("button-project-long-theme"), QStringLiteral("tile-project.png"),
        wideMargins, createTitle, createDescription);
    versionLabel(m_wProjects, QStringLiteral("lProjectsVersion"));
    m_lHorizontalSeparator = new QLabel(m_wProjects);
    m_lHorizontalSeparator->setObjectName(QStringLiteral("lHorizontalSeparator"));
    // The top of this label, 490, also tells paintEvent() where the white strip at the bottom
    // begins, so moving the label moves the strip.
    m_lHorizontalSeparator->setGeometry(0, 490, 499, 8);
    m_lHorizontalSeparator->setPixmap(QPixmap(QStringLiteral(":/mod_welcome_dialog/gradient.png")));
    m_lHorizontalSeparator->setScaledContents(true);

    auto *layoutWidget = new QWidget(m_wProjects);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget_2"));
    layoutWidget->setGeometry(10, 502, 481, 32);
    auto *horizontalLayout = new QHBoxLayout(layoutWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(16);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    m_cbShowAtStartup = new QCheckBox(formText("Show at startup"), layoutWidget);
    m_cbShowAtStartup->setObjectName(QStringLiteral("cbShowAtStartup"));
    horizontalLayout->addWidget(m_cbShowAtStartup);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal, layoutWidget);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    horizontalLayout->addWidget(m_buttonBox);

    // The list is flat: there are no branches to show or expand, and in-place editing is off, so a
    // double click is free to open a profile and renaming goes through its own dialog.
    m_tvProjects = new QTreeView(m_wProjects);
    m_tvProjects->setObjectName(QStringLiteral("tvProjects"));
    m_tvProjects->setGeometry(59, 155, 384, 169);
    m_tvProjects->header()->hide();
    m_tvProjects->setRootIsDecorated(false);
    m_tvProjects->setItemsExpandable(false);
    m_tvProjects->setExpandsOnDoubleClick(false);
    m_tvProjects->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tvProjects->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_tvProjects->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_tvProjects->setIconSize(QSize(46, 32));
    m_tvProjects->setFrameShape(QFrame::NoFrame);
    m_tvProjects->setFrameShadow(QFrame::Plain);
    m_tvProjects->setAutoFillBackground(true);
    m_tvProjects->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto *frame = new QLabel(m_wProjects);
    frame->setObjectName(QStringLiteral("lProjectsFrame"));
    // The frame is 4 pixels larger than the list on each side: 59 - 55 and 155 - 151 at the left
    // and top, 447 - 443 and 328 - 324 at the right and bottom. It is created after the list, so
    // it is stacked above it; change both rectangles together.
    frame->setGeometry(55, 151, 392, 177);
    frame->setPixmap(QPixmap(QStringLiteral(":/mod_welcome_dialog/frame.png")));
    frame->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // It lies over the list's edges.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_sbProjectsDelete = smallButton(m_wProjects, QStringLiteral("sbProjectsDelete"),
                                     QRect(58, 331, 38, 31), QStringLiteral("button-delete-theme"));
    m_sbProjectsMenu = smallButton(m_wProjects, QStringLiteral("sbProjectsMenu"),
                                   QRect(302, 331, 38, 31), QStringLiteral("button-misc-theme"));
    // The menu opens on the press itself, which is why this button has no clicked connection
    // below.
    m_sbProjectsMenu->setPopupMode(QToolButton::InstantPopup);
    m_sbProjectsOpen = smallButton(m_wProjects, QStringLiteral("sbProjectsOpen"),
                                   QRect(348, 331, 95, 31), QStringLiteral("button-theme"));
    // Borrows the text from the "QDialogButtonBox" context, so the button reads like a standard
    // Open button.
    m_sbProjectsOpen->setText(LanguageManager::translate("QDialogButtonBox", "Open"));
    m_sbProjectsOpen->setTextVisible(true);
    m_sbProjectsOpen->setStyleSheet(QStringLiteral("font-size: 13px;"));
    m_sbProjectsOpen->setTextColor(StylizedButtonV2::Hovered, Qt::black);
    m_sbProjectsOpen->setTextColor(StylizedButtonV2::Pressed, Qt::black);

    auto *title = new QLabel(formText("Choose a web project"), m_wProjects);
    title->setObjectName(QStringLiteral("lProjectsTitle"));
    title->setGeometry(100, 128, 341, 21);
    title->setStyleSheet(labelStyle(14));
    auto *logo = new QLabel(m_wProjects);
    logo->setObjectName(QStringLiteral("lLogo"));
    logo->setGeometry(57, 122, 38, 29);
    logo->setPixmap(QPixmap(QStringLiteral(":/mod_welcome_dialog/logo.png")));
    m_swStates->addWidget(m_wProjects);

    // The same action object serves the list's context menu, the button's menu and the shortcut,
    // so one setEnabled() call covers them all.
    m_aRenameSelectedProject = new QAction(formText("Rename selected user"), this);
    m_aRenameSelectedProject->setObjectName(QStringLiteral("aRenameSelectedProject"));
    m_aRenameSelectedProject->setShortcut(QKeySequence(QStringLiteral("Alt+R")));

    // Only a starting page; the constructor replaces it through setState().
    m_swStates->setCurrentIndex(Projects);
    // Close has the reject role, so pressing it emits rejected() and ends in this class's
    // reject().
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &UsersChoiceDlg::reject);
    // Wires on_tvProjects_doubleClicked and on_aRenameSelectedProject_triggered by object name, so
    // it must come after both objects exist and are named. Changing either name breaks the link
    // with no compile error. The remaining slots do not follow the on_ pattern and are connected
    // by hand.
    QMetaObject::connectSlotsByName(this);

    for (UsersChoiceButton *button : {firstProject, v3Project, projectsProject})
        connect(button, &QAbstractButton::clicked, this, &UsersChoiceDlg::createNewUser);
    connect(firstHelp, &QAbstractButton::clicked, this, &UsersChoiceDlg::openHelp);
    connect(v3Migrate, &QAbstractButton::clicked, this, &UsersChoiceDlg::migrateV3WebSites);
    connect(m_sbProjectsDelete, &QAbstractButton::clicked, this,
            &UsersChoiceDlg::removeCurrentUser);
    connect(m_sbProjectsOpen, &QAbstractButton::clicked, this, &UsersChoiceDlg::openCurrentUser);
}

// Edit and Preferences are new actions that borrow only the text of the main window's actions and
// call this dialog's slots, so the dialog can act on its own selection and refresh its list.
// Without main window services the menu holds Rename alone.
void UsersChoiceDlg::buildMenu()
{
    auto *menu = new QMenu(m_sbProjectsMenu);
    MainWindowServices *window = MainWindowServices::instance();
    if (window && window->editCurrentUserAction()) {
        QAction *edit = menu->addAction(window->editCurrentUserAction()->text());
        connect(edit, &QAction::triggered, this, &UsersChoiceDlg::editCurrentUser);
    }
    menu->addAction(m_aRenameSelectedProject);
    if (window && window->preferencesAction()) {
        QAction *preferences = menu->addAction(window->preferencesAction()->text());
        connect(preferences, &QAction::triggered, this,
                &UsersChoiceDlg::editApplicationPreferences);
    }
    m_sbProjectsMenu->setMenu(menu);
}

// ---------------------------------------------------------------------------------------------
// Pages and selection

int UsersChoiceDlg::initialState() const
{
    // Existing profiles win over a folder of the previous version: the import page is offered only
    // while there is no profile at all.
    if (!ApplicationSettings::userNames().isEmpty())
        return Projects;
    if (QFileInfo(SystemUtil::standardFolder(0) + PreviousVersionMigration::previousFolderName())
            .isDir())
        return FirstTimeV3;
    return FirstTime;
}

// Changes title, height and page together. A value outside the enum leaves all three as they are.
// It does not read the model, so callers that changed the profiles pass it a fresh initialState().
void UsersChoiceDlg::setState(int state)
{
    switch (state) {
    case FirstTime:
    case FirstTimeV3:
        setWindowTitle(tr("Web project creation"));
        setFixedHeight(firstTimeHeight);
        m_swStates->setCurrentWidget(state == FirstTime ? m_wFirstTime : m_wFirstTimeV3);
        break;
    case Projects:
        setWindowTitle(tr("Web projects management"));
        setFixedHeight(projectsHeight);
        m_swStates->setCurrentWidget(m_wProjects);
        // Gives the list the keyboard at once, so Space or Enter opens the selected profile
        // without a click.
        m_tvProjects->viewport()->setFocus(Qt::OtherFocusReason);
        break;
    default:
        break;
    }
}

// Finds a profile by its user.xml and wraps an empty file info when there is none, so a folder
// without that file has no entry. cleanPath() folds doubled slashes: folder "/data/" and name
// "site" give "/data//site/user.xml", then "/data/site/user.xml". arg() applies to the literal
// alone, so a percent sign in the folder's path is left untouched.
ProjectEntry UsersChoiceDlg::userEntry(const QString &name) const
{
    const QString path
        = QDir::cleanPath(m_model->folder() + QStringLiteral("/%1/user.xml").arg(name));
    return QFileInfo::exists(path) ? ProjectEntry(QFileInfo(path)) : ProjectEntry(QFileInfo());
}

void UsersChoiceDlg::selectUser(const QString &name)
{
    // Reread first, because callers come here right after a profile was created or renamed and the
    // old rows would not hold it.
    m_model->update();
    QModelIndex index = m_model->indexOf(userEntry(name), 0);
    // An unknown name, such as a recent profile whose folder is gone, falls back to the first row.
    if (!index.isValid())
        index = m_model->index(0, 0);
    m_tvProjects->setCurrentIndex(index);
    m_tvProjects->viewport()->setFocus(Qt::OtherFocusReason);
}

// Returns an empty name when nothing is selected or the row is out of range; the actions take that
// as nothing to do. A selected row can yield one index per column, all with the same row, so the
// first is enough.
QString UsersChoiceDlg::selectedUserName() const
{
    const QModelIndexList selected = m_tvProjects->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return QString();
    const int row = selected.first().row();
    if (row < 0 || row >= m_model->entries().size())
        return QString();
    return m_model->entries().at(row).name();
}

void UsersChoiceDlg::tvProjects_selectionChanged()
{
    m_aRenameSelectedProject->setEnabled(m_tvProjects->selectionModel()->hasSelection());
}

// ---------------------------------------------------------------------------------------------
// Loading, creating and renaming profiles

void UsersChoiceDlg::showInformation(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Information, QString(), text, QMessageBox::Ok, parent);
    box.setDefaultButton(static_cast<QPushButton *>(nullptr));
    box.exec();
}

// The result tells only whether the web space was restored. Missing settings are reported and
// replaced by defaults, and loading goes on. That message appears even without a parent, while a
// failed restore is shown only with one.
bool UsersChoiceDlg::loadUser(const QString &name, QWidget *parent)
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    if (!settings->userSettings(name, false)) {
        QMessageBox::information(nullptr, QString(),
                                 QStringLiteral("Can't found user webspace configuration"),
                                 QMessageBox::Ok);
        settings->userSettings(name, true);
    }
    const bool restored = WebSpaceHolder::instance().restore(name);
    if (!restored && parent)
        showInformation(parent, QStringLiteral("Configuration error !"));
    return restored;
}

// The replacement holds for the whole process, not for one dialog. It must be callable: invoking
// an empty std::function throws std::bad_function_call.
void UsersChoiceDlg::setFolderChooser(const FolderChooser &chooser)
{
    folderChooser() = chooser;
}

// True means try again, not that the folder has changed. A cancelled chooser or a folder with
// entries in it keeps the old data folder, and the loop in createUser() then tests it and asks
// once more if needed. False comes only from Cancel in the question.
bool UsersChoiceDlg::askNewDataFolder(QWidget *parent)
{
    const QString dataFolder = ApplicationSettings::dataFolderPath();
    const int answer = StylizedMessageBox::question(
        parent, ApplicationSettings::applicationName(),
        tr("no write access on user path %1").arg(dataFolder), tr("Choose a new empty data folder"),
        QString(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QDialogButtonBox::Ok);
    if (answer == QDialogButtonBox::Cancel)
        return false;
    const QString folder = folderChooser()(
        parent, LanguageManager::translate("AppPreferencesDialog", "Choose a global data folder"),
        dataFolder);
    // Hidden and system entries do not count: such a folder is taken as empty.
    if (!folder.isEmpty()
        && QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
        ApplicationSettings::setCustomDataFolder(folder);
    return true;
}

QString UsersChoiceDlg::createUser(QWidget *parent)
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    // Set when a profile could not be saved although the settings file could be written, so that
    // the next round asks for another folder.
    bool profileNotWritten = false;
    for (;;) {
        // The flag is tested first, so after a failed save the folder question comes before
        // ensureSettingsFile() is called again. The flag is then cleared, and from there only that
        // check decides whether to ask once more. The loop ends with a usable folder or with the
        // user's Cancel, which returns an empty name.
        while (profileNotWritten || !settings->ensureSettingsFile()) {
            profileNotWritten = false;
            if (!askNewDataFolder(parent))
                return QString();
        }
        // A new dialog is made in each round, so after a failed save the name is asked for again.
        NewUserDlg dialog(parent);
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        const QString name = dialog.userName();
        UserSettings *user = settings->userSettings(name, true);
        if (user) {
            user->setCustomConnexionSettings(CustomConnexionSettings());
            // The program settings are saved only once the profile itself is on disk.
            if (user->save()) {
                saveProgramSettings(settings);
                return name;
            }
        }
        // Nothing was made: the cached defaults must not pass for a profile.
        settings->removeFromCache(name);
        profileNotWritten = true;
    }
}

// Nothing in the settings changes until the folder has been renamed. newName must not be null; it
// is written as soon as the dialog is accepted, so it means something only when the result is
// true.
bool UsersChoiceDlg::renameUser(const QString &currentName, QString *newName, QWidget *parent)
{
    // An empty name would stand for the data folder itself.
    if (currentName.isEmpty())
        return false;
    NewUserDlg dialog(parent);
    dialog.setWindowTitle(tr("Rename the project"));
    dialog.setUserName(currentName);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *newName = dialog.userName();
    // Keeping the name counts as not renamed, so callers skip their refresh and the open site is
    // not closed for nothing.
    if (*newName == currentName)
        return false;
    const QString oldPath = withoutTrailingSlash(ApplicationSettings::userFolderPath(currentName));
    const QString newPath = withoutTrailingSlash(ApplicationSettings::userFolderPath(*newName));

    // The open site is saved where it lies before its folder may move; a user who keeps its
    // page keeps the profile as it is.
    if (WebProject *project = WebProject::currentProject()) {
        if (!project->close(WebProject::CloseAsking))
            return false;
    }
    const QFileInfo oldFolder(oldPath);
    // exists() follows links and is false for one whose target is gone; the second test still lets
    // such an entry be renamed.
    if (!oldFolder.exists() && !oldFolder.isSymLink())
        return false;
    QString error;
    // The rename refuses to replace an existing entry, so choosing another profile's name ends in
    // the error message and leaves that profile alone.
    if (!EntryRename::renameNoReplace(oldPath, newPath, &error)) {
        StylizedMessageBox::information(parent, QString(), QStringLiteral("rename error"), error,
                                        QString(), QDialogButtonBox::Ok,
                                        QDialogButtonBox::NoButton);
        return false;
    }
    ApplicationSettings *settings = ApplicationSettings::instance();
    // Passing false asks for existing settings only, so no defaults are created under the old
    // name.
    if (UserSettings *user = settings->userSettings(currentName, false))
        user->setName(*newName);
    if (settings->recentUser() == currentName) {
        settings->setRecentUser(*newName);
        saveProgramSettings(settings);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Actions of the dialog

void UsersChoiceDlg::createNewUser()
{
    const QString name = createUser(this);
    if (name.isEmpty())
        return;
    // The selection comes first because openCurrentUser() takes the profile from the list. The
    // page is switched before opening, so if the web space cannot be restored the user is left on
    // the list with the new profile shown.
    selectUser(name);
    setState(initialState());
    openCurrentUser();
}

// On a failed load the dialog stays open, so another profile can be tried.
void UsersChoiceDlg::openCurrentUser()
{
    const QString name = selectedUserName();
    if (name.isEmpty())
        return;
    if (!loadUser(name, this))
        return;
    // The check box is read here alone, so leaving the dialog without opening a profile drops a
    // change made to it.
    ApplicationSettings::instance()->setShowWelcomeDialogAtStartup(m_cbShowAtStartup->isChecked());
    // Set before accept(), so the name is ready when the caller's exec() returns; it stays empty
    // after a rejected run.
    m_chosenUserName = name;
    accept();
}

// The index is not needed, since the click has already selected the row that openCurrentUser()
// reads.
void UsersChoiceDlg::on_tvProjects_doubleClicked(const QModelIndex &)
{
    openCurrentUser();
}

void UsersChoiceDlg::on_aRenameSelectedProject_triggered()
{
    QString newName;
    if (!renameUser(selectedUserName(), &newName, window()))
        return;
    m_model->update();
    // The old name no longer has a folder, so the selection has to be restored by the new one.
    selectUser(newName);
}

void UsersChoiceDlg::editCurrentUser()
{
    const QString name = selectedUserName();
    if (name.isEmpty())
        return;
    ApplicationSettings *settings = ApplicationSettings::instance();
    UserSettings *user = settings->userSettings(name, false);
    if (!user
        || !PublishingInformationEdit::editPublishingInformation(*user, parentWidget(), QString()))
        return;
    settings->save();
    // Only the signed-in profile's web space and window follow the new settings.
    if (name != Identity::instance().userName() || !WebSpaceHolder::instance().restore(name)
        || !Identity::instance().assign(name, WebSpaceHolder::instance().webSpace()))
        return;
    settings->setRecentUser(name);
    if (MainWindowServices *window = MainWindowServices::instance())
        window->initializeApplicationWithIdentity();
}

void UsersChoiceDlg::migrateV3WebSites()
{
    PreviousVersionMigration migration(this);
    if (!migration.run())
        return;
    m_model->update();
    // The profiles may be new altogether, so the first row is selected; initialState() then leads
    // from the import page to the list if there is now a profile.
    m_tvProjects->setCurrentIndex(m_model->index(0, 0));
    setState(initialState());
}

// The list is reread after the action has run because the preferences may point to another data
// folder. If that one holds no profile, the dialog turns to a first-time page.
void UsersChoiceDlg::editApplicationPreferences()
{
    if (MainWindowServices *window = MainWindowServices::instance()) {
        if (QAction *preferences = window->preferencesAction())
            preferences->trigger();
    }
    m_model->update();
    m_tvProjects->setCurrentIndex(m_model->index(0, 0));
    setState(initialState());
}

void UsersChoiceDlg::openHelp()
{
    QDesktopServices::openUrl(
        QUrl(QvAdvancedTextBrowser::linkUrl(QStringLiteral("startup_guide"))));
}

// The profile is not deleted: its folder is renamed in place to "~removed_", the name and the day,
// so "shop" becomes "~removed_shop_" followed by year, month and day. Its files remain in the data
// folder.
void UsersChoiceDlg::removeCurrentUser()
{
    const QString name = selectedUserName();
    if (name.isEmpty())
        return;
    const QString newName = QStringLiteral("~removed_") + name
                            + QDate::currentDate().toString(QStringLiteral("_yyyy-MM-dd"));
    // Both facts are taken before the folder moves, while the names still match what is on disk.
    const bool isCurrent = Identity::instance().userName() == name;
    WebProject *project = WebProject::openedProject();
    const QString dataFolder = ApplicationSettings::dataFolderPath();

    // The message is a template with three places. The three-argument arg() fills them in one
    // pass, so a "%2" inside a profile's name is not taken for a place.
    UIRemoveUserConfirmation confirmation(window());
    // The names and the path are plain text inside the rich-text message.
    confirmation.setMessage(confirmation.message().arg(
        name.toHtmlEscaped(), newName.toHtmlEscaped(), dataFolder.toHtmlEscaped()));
    if (confirmation.exec() != QDialog::Accepted)
        return;

    // Hidden and system entries are listed too, since they can also collide with the new name.
    // This matters when a profile of the same name is removed twice in one day.
    const QStringList entries
        = QDir(dataFolder)
              .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    const QString uniqueName = Util::uniqueName(entries, newName, QString());
    // Renamed first: when it fails, nothing else changes.
    QString error;
    // The names are appended directly, so dataFolder has to bring its own trailing slash.
    if (!EntryRename::renameNoReplace(dataFolder + name, dataFolder + uniqueName, &error)) {
        StylizedMessageBox::information(window(), QString(), QStringLiteral("rename error"), error,
                                        QString(), QDialogButtonBox::Ok,
                                        QDialogButtonBox::NoButton);
        return;
    }
    // The site lay in the folder that has just moved: nothing of it may be written again.
    if (isCurrent && project)
        project->close(WebProject::CloseDiscarding);
    ApplicationSettings *settings = ApplicationSettings::instance();
    // Without this, a later profile of the same name could be given the removed one's cached
    // settings.
    settings->removeFromCache(name);
    if (isCurrent) {
        settings->setRecentUser(QString());
        saveProgramSettings(settings);
    }
    m_model->update();
    m_tvProjects->setCurrentIndex(m_model->index(0, 0));
    // Once the last profile is gone, this brings back a first-time page.
    setState(initialState());
}

// ---------------------------------------------------------------------------------------------
// Closing, keys and painting

bool UsersChoiceDlg::leavingEndsProgram() const
{
    const WebProject *project = WebProject::currentProject();
    // A missing current project does not count by itself: with at least one profile the result is
    // true only if a project object exists and is not opened.
    return m_model->rowCount(QModelIndex()) == 0 || (project && !project->isOpened());
}

void UsersChoiceDlg::reject()
{
    // The flag is only ever cleared here, so the caller must set it to true before running the
    // dialog. The test comes before QDialog::reject(), while the dialog is still running.
    if (m_mayContinue && leavingEndsProgram())
        *m_mayContinue = false;
    QDialog::reject();
}

void UsersChoiceDlg::keyPressEvent(QKeyEvent *event)
{
    // A stray Escape must not end the program: the window's close button still does.
    if (m_mayContinue && event->matches(QKeySequence::Cancel) && leavingEndsProgram()) {
        // Accepting the event keeps the key from travelling on to a parent. When the caller gave
        // no flag, Escape closes the dialog as usual.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void UsersChoiceDlg::closeEvent(QCloseEvent *event)
{
    // Sends the window's close button through the same path as Close, so the caller's flag follows
    // one rule.
    reject();
    event->accept();
}

bool UsersChoiceDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tvProjects && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Enter on the numeric keypad arrives with KeypadModifier set; without masking it out,
        // that key would fail the NoModifier test. Combinations with Ctrl, Alt or Shift still
        // reach the view.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers == Qt::NoModifier
            && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return
                || key->key() == Qt::Key_Enter)) {
            openCurrentUser();
            // The key is used up here, so the view does not also handle it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void UsersChoiceDlg::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPixmap background;
    // Painting happens often, so the decoded picture is kept in the cache. The cache may drop it
    // at some point, hence the reload on a miss.
    if (!QPixmapCache::find(welcomeBackground, &background)) {
        background.load(welcomeBackground);
        QPixmapCache::insert(welcomeBackground, background);
    }
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.drawPixmap(0, 0, background);
    // Grey continues below the picture to the bottom edge: a picture 300 pixels high on the
    // 539-pixel page leaves rows 300 to 538 to fill.
    painter.fillRect(QRect(0, background.height(), width(), height() - background.height()),
                     QColor(QStringLiteral("#7f7a7c")));
    // On the project page the white strip covers rows 490 to 538, which is 49 rows behind the
    // check box and Close. The first-time pages are 356 high, so a strip from 490 lies outside
    // them and nothing white appears.
    const int separatorTop = m_lHorizontalSeparator->geometry().top();
    painter.fillRect(QRect(0, separatorTop, width(), height() - separatorTop),
                     QColor(QStringLiteral("#ffffff")));
}
