/*
 * Prepares the two kinds of help window with their folders, collection file and language filter.
 * showTopic() builds a window, runs it modally and deletes it, while showHelpWindow() creates the
 * shared HelpWindow once and afterwards only matches its language and shows it. The paths source
 * is asked again when a window is built, and a message appears when it gives nothing. Source and
 * main window are kept in variables of this file, so they have to be set before the first request.
 */
#include "help/HelpSystem.h"

#include "core/language/LanguageManager.h"
#include "help/DocumentationBuilder.h"
#include "help/HelpWindow.h"
#include "widgets/GUI_WidgetUtils.h"
#include "widgets/HelpTopic.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QPointer>

namespace {

constexpr int topicWindowWidth = 800;
constexpr int topicWindowHeight = 600;
constexpr int sharedWindowMinimumWidth = 850;

std::function<HelpPaths()> pathsSource;
// A guarded pointer: a main window that is already destroyed reads as null here and gets no
// connections.
QPointer<QObject> mainWindow;

HelpPaths helpPaths()
{
    return pathsSource ? pathsSource() : HelpPaths();
}

void showUnavailable(QWidget *parent)
{
    StylizedMessageBox::information(
        parent, QString(),
        QCoreApplication::translate("HelpSystem", "Can't get application settings"),
        QCoreApplication::translate("HelpSystem", "The help system will not be available."),
        QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

} // namespace

void HelpSystem::setPathsSource(std::function<HelpPaths()> source)
{
    pathsSource = std::move(source);
}

void HelpSystem::registerTopicOpener()
{
    HelpTopic::setOpener(&HelpSystem::showTopic);
}

QString HelpSystem::filterName(const QString &language)
{
    return QStringLiteral("%1 %2").arg(DocumentationBuilder::helpNameAndVersion().first, language);
}

bool HelpSystem::showTopic(const QString &topic)
{
    const HelpPaths paths = helpPaths();
    QWidget *parent = QApplication::activeWindow();
    if (paths.isEmpty()) {
        showUnavailable(parent);
        return false;
    }
    QString wanted = filterName(paths.language);
    QPointer<HelpWindow> window = new HelpWindow(paths.collectionFile, parent);
    window->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint);
    window->setDocumentationSourcePath(paths.manualsFolder);
    window->setDocumentationOutputPath(paths.docFolder);
    if (!window->customFilters().contains(wanted))
        wanted = filterName(QStringLiteral("en"));
    window->setCurrentFilter(wanted);
    // If the contents of the filter are not built yet, the window keeps the address and loads it
    // from the event loop that exec() runs.
    window->showHelp(QUrl(DocumentationBuilder::topicUrl(topic)));
    window->setFullView(false);
    // setFullView() gives the window a size of its own, so this size has to come after it.
    window->resize(topicWindowWidth, topicWindowHeight);
    GUI_WidgetUtils::centerOnParent(window, parent);
    window->exec();
    // The guarded pointer is null if the parent took the window with it during exec(); deleting
    // null does nothing.
    delete window;
    return true;
}

void HelpSystem::setMainWindow(QObject *window)
{
    mainWindow = window;
}

void HelpSystem::showHelpWindow()
{
    if (!HelpWindow::exists()) {
        auto *parent = qobject_cast<QWidget *>(mainWindow.data());
        const HelpPaths paths = helpPaths();
        if (paths.isEmpty()) {
            showUnavailable(parent);
            return;
        }
        HelpWindow *window = HelpWindow::instance(paths.collectionFile, parent);
        window->setWindowFlags(Qt::Tool);
        window->setDocumentationSourcePath(paths.manualsFolder);
        window->setDocumentationOutputPath(paths.docFolder);
        window->resize(qMax(window->width(), sharedWindowMinimumWidth), window->height());
        // The main window is known here only as an object: its slots are found by name.
        if (mainWindow) {
            // Connected before the first show(), so that the main window also hears
            // aboutToShow(true).
            QObject::connect(window, SIGNAL(aboutToShow(bool)), mainWindow,
                             SLOT(help_aboutToShow(bool)));
            QObject::connect(window, SIGNAL(aboutToHide()), mainWindow, SLOT(help_aboutToHide()));
        }
    }
    // A window that already exists is reused, so its filter is matched to the interface language
    // at each call.
    setLanguage(LanguageManager::currentLanguage());
    HelpWindow::sharedWindow()->show();
}

void HelpSystem::showContents()
{
    showHelpWindow();
    if (HelpWindow::exists())
        HelpWindow::sharedWindow()->showContents();
}

bool HelpSystem::openTopicInHelpWindow(const QString &topic)
{
    return HelpWindow::showLinkIfOpen(topic);
}

QString HelpSystem::helpLanguage()
{
    if (!HelpWindow::exists())
        return QString();
    QString filter = HelpWindow::sharedWindow()->currentFilter();
    // Undoes filterName(): with the name removed, " de" is left, and trimming makes it "de".
    return filter.remove(DocumentationBuilder::helpNameAndVersion().first).trimmed();
}

void HelpSystem::setLanguage(const QString &language)
{
    if (!HelpWindow::exists())
        return;
    HelpWindow *window = HelpWindow::sharedWindow();
    window->setCurrentFilter(HelpWindow::chooseFilter(window->customFilters(), language));
}

void HelpSystem::closeHelpWindow()
{
    if (HelpWindow::exists())
        HelpWindow::sharedWindow()->close();
}

void HelpSystem::destroyHelpWindow()
{
    delete HelpWindow::sharedWindow();
}
