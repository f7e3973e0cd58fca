/*
 * Triggers the exporter's QAction in a real main window and checks which modal windows come up.
 * Each test gets a new window and folder from init(); the two that need a site load a fixture copy
 * before they call runCommand(). That method answers the modal windows from a callback while the
 * command is still being carried out, and leaves what it saw in its return value, m_modal and
 * m_questions for the test to compare.
 */
#include "ModalAnswerer.h"
#include "OpenSiteFixture.h"
#include "SiteCommandsSetup.h"
#include "TestMain.h"

#include "app/MainWindow.h"
#include "editor/WysiwygTolvexView.h"
#include "shop/prestashop/ProductExportDialog.h"
#include "widgets/StylizedMessageBox.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The Tools command that opens the product exporter.
class tst_ProductExportCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void nothingWithoutSite();
    void dialogOverTheWindow();
    void unsavedPageKeptUnsaved();

private:
    // Triggers the command and closes every exporter shown; the dialogs seen.
    QList<ProductExportDialog *> runCommand();

    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MainWindow> m_window;
    // Written for each exporter seen: true when it was modal and had the main window as its
    // parent.
    bool m_modal = false;
    // Counts over the whole run, as init() does not reset it; the expected 1 holds while no other
    // test brings up a message box.
    int m_questions = 0;
};

void tst_ProductExportCommand::initTestCase()
{
    prepareWindowTests(m_home.path(), QStringLiteral(VELLORIA_PROGRAM));
}

void tst_ProductExportCommand::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_window = newMainWindow(m_folder->path());
}

void tst_ProductExportCommand::cleanup()
{
    // The window goes first, since its project lies in the folder that is removed next.
    m_window.reset();
    m_folder.reset();
}

QList<ProductExportDialog *> tst_ProductExportCommand::runCommand()
{
    QList<ProductExportDialog *> seen;
    // Has to exist before the trigger, because a modal dialog holds up the code that opened it
    // until somebody closes it.
    ModalAnswerer answerer([&](QWidget *modal) {
        // The question about an unsaved page is answered No.
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            ++m_questions;
            box->buttonBox()->button(QDialogButtonBox::No)->click();
            return;
        }
        auto *dialog = qobject_cast<ProductExportDialog *>(modal);
        // The same dialog may be handed in more than once; it is counted and cancelled a single
        // time, so the list size is the number of dialogs.
        if (!dialog || seen.contains(dialog))
            return;
        seen.append(dialog);
        m_modal = dialog->isModal() && dialog->parentWidget() == m_window.get();
        dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Cancel)
            ->click();
    });
    auto *command = m_window->findChild<QAction *>(QStringLiteral("actionZEVuzuvaProductExporter"));
    // A missing action gives an empty list, the same result as a command that opened nothing.
    if (command)
        command->trigger();
    return seen;
}

void tst_ProductExportCommand::nothingWithoutSite()
{
    QVERIFY(runCommand().isEmpty());
}

void tst_ProductExportCommand::dialogOverTheWindow()
{
    QVERIFY(copyOpenSiteFixture(m_folder->filePath(QStringLiteral("site_1"))));
    QVERIFY(m_window->loadProject(m_folder->filePath(QStringLiteral("site_1")), false, false));
    QCOMPARE(runCommand().size(), 1);
    QVERIFY(m_modal);
    // The dialog lives for its one run.
    QVERIFY(m_window->findChildren<ProductExportDialog *>().isEmpty());
}

void tst_ProductExportCommand::unsavedPageKeptUnsaved()
{
    QVERIFY(copyOpenSiteFixture(m_folder->filePath(QStringLiteral("site_1"))));
    QVERIFY(m_window->loadProject(m_folder->filePath(QStringLiteral("site_1")), false, false));
    m_window->view()->setModified(true);
    // Answering No stops the command before the exporter, so the list is empty although a site is
    // open.
    QVERIFY(runCommand().isEmpty());
    QCOMPARE(m_questions, 1);
    QVERIFY(m_window->view()->isModified());
}

VELLORIA_TEST_MAIN(tst_ProductExportCommand)
#include "tst_ProductExportCommand.moc"
