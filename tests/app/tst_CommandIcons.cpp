#include "OpenSiteFixture.h"
#include "TestHome.h"
#include "TestMain.h"

#include "app/MainWindow.h"
#include "project/ApplicationSettings.h"
#include "project/Identity.h"
#include "project/ProjectXmlClasses.h"
#include "users/UsersChoiceButton.h"
#include "users/UsersChoiceDlg.h"

#include <QDateTime>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QWidgetAction>

namespace {

// A picture that really paints: an icon whose file is missing is null or paints nothing.
bool paints(const QIcon &icon)
{
    return !icon.isNull() && !icon.pixmap(QSize(16, 16)).isNull();
}

QString describe(const QAction *action, const QString &where)
{
    return QStringLiteral("%1 > %2 (%3)")
        .arg(where, action->text(),
             action->objectName().isEmpty() ? QStringLiteral("unnamed") : action->objectName());
}

// Every command of a menu and of its submenus, the submenus' own entries included.
void menuCommands(QMenu *menu, const QString &where, QList<QPair<QAction *, QString>> *commands)
{
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        commands->append({action, where});
        if (QMenu *submenu = action->menu())
            menuCommands(submenu, where + QStringLiteral(" > ") + action->text(), commands);
    }
}

} // namespace

// Every command the main window offers, in its menus and its tool bars, and every tile of the
// welcome dialog shows a picture: a command without one is hard to find again on the tool bar
// and leaves a hole in its menu.
class tst_CommandIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyCommandHasAPicture();
    void everyWelcomeTileHasAPicture();

private:
    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_folder;
};

void tst_CommandIcons::initTestCase()
{
    useTemporaryHome(m_home.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QCoreApplication::setApplicationName(QStringLiteral("Velloria4"));
    registerProjectXmlClasses();
    QDir::setCurrent(QFileInfo(QStringLiteral(VELLORIA_PROGRAM)).absolutePath());
}

void tst_CommandIcons::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    const QString data = m_folder->filePath(QStringLiteral("data")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(data));
    ApplicationSettings::setCustomDataFolder(data);
    ApplicationSettings::instance()->setLastSuccessfulUpdateCheck(QDateTime::currentDateTime());
    Identity::instance().reset();
}

void tst_CommandIcons::cleanup()
{
    m_folder.reset();
}

void tst_CommandIcons::everyCommandHasAPicture()
{
    MainWindow window;
    QCoreApplication::removePostedEvents(&window, QEvent::MetaCall);
    // With a site open the menus hold the editing and insertion commands too.
    const QString site = m_folder->filePath(QStringLiteral("site_1"));
    QVERIFY(copyOpenSiteFixture(site));
    QVERIFY(window.loadProject(site, false, false));

    QList<QPair<QAction *, QString>> commands;
    for (QAction *title : window.menuBar()->actions()) {
        if (title->menu())
            menuCommands(title->menu(), title->text(), &commands);
    }
    const QList<QToolBar *> toolBars = window.findChildren<QToolBar *>();
    QVERIFY(!toolBars.isEmpty());
    for (QToolBar *toolBar : toolBars) {
        for (QAction *action : toolBar->actions()) {
            if (!action->isSeparator() && !qobject_cast<QWidgetAction *>(action))
                commands.append({action, toolBar->objectName()});
        }
    }
    QVERIFY(commands.size() > 1);

    bool allPainted = true;
    for (const auto &[action, where] : std::as_const(commands)) {
        if (!paints(action->icon())) {
            // Listed one a line: a failure message would cut a long list short.
            qWarning("Without a picture: %s", qUtf8Printable(describe(action, where)));
            allPainted = false;
        }
    }
    QVERIFY2(allPainted, "Some commands have no picture; they are listed above.");
}

void tst_CommandIcons::everyWelcomeTileHasAPicture()
{
    UsersChoiceDlg dialog(nullptr, nullptr);
    const QList<UsersChoiceButton *> tiles = dialog.findChildren<UsersChoiceButton *>();
    QVERIFY(!tiles.isEmpty());
    for (UsersChoiceButton *tile : tiles) {
        QVERIFY2(paints(tile->tileIcon()), qPrintable(tile->objectName()));
        // The picture lies inside the tile, clear of its texts.
        QRect title;
        QRect description;
        tile->textRectangles(&title, &description);
        QVERIFY(tile->rect().contains(tile->tileIconRect()));
        QVERIFY2(!tile->tileIconRect().intersects(title.united(description)),
                 qPrintable(tile->objectName()));
    }
}

VELLORIA_TEST_MAIN(tst_CommandIcons)
#include "tst_CommandIcons.moc"
