/*
 * Triggers the main window's translation commands and checks what each leaves behind. A
 * ModalAnswerer chooses French in the dialog, then either edits a text and accepts or cancels.
 * Afterwards the test lists the .ts and .qm files in the translations folder and compares the
 * stamp of the current project's message container with the one taken before. Each data row runs
 * with a new folder and window from init().
 */
#include "ModalAnswerer.h"
#include "OpenSiteFixture.h"
#include "SiteCommandsSetup.h"
#include "TestMain.h"

#include "app/MainWindow.h"
#include "help/MessageTranslatorDialog.h"
#include "project/ApplicationSettings.h"
#include "project/SynchronizedContainer.h"
#include "project/WebProject.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

// The main window's two translation commands: what they open and what follows an edit.
class tst_TranslatorCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commands_data();
    void commands();

private:
    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MainWindow> m_window;
};

void tst_TranslatorCommands::initTestCase()
{
    prepareWindowTests(m_home.path(), QStringLiteral(VELLORIA_PROGRAM));
}

void tst_TranslatorCommands::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_window = newMainWindow(m_folder->path());
}

void tst_TranslatorCommands::cleanup()
{
    // Destroyed before the folder that it was given at creation.
    m_window.reset();
    m_folder.reset();
}

// Each row names the action, the files expected afterwards and whether a text is edited. The file
// names stand in alphabetical order because the folder is listed by name.
void tst_TranslatorCommands::commands_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<bool>("edit");
    // One save of the interface texts writes and compiles the files of both its prefixes.
    QTest::newRow("interface texts")
        << "aTraductor" << QStringList{"app_fr.qm", "app_fr.ts", "quorvel_fr.qm", "quorvel_fr.ts"}
        << true;
    QTest::newRow("site texts") << "actionWeb_message_traductor"
                                << QStringList{"web_fr.qm", "web_fr.ts"} << true;
    QTest::newRow("site texts, nothing edited")
        << "actionWeb_message_traductor" << QStringList() << false;
}

void tst_TranslatorCommands::commands()
{
    QFETCH(QString, action);
    QFETCH(QStringList, written);
    QFETCH(bool, edit);
    QVERIFY(copyOpenSiteFixture(m_folder->filePath(QStringLiteral("site_1"))));
    QVERIFY(m_window->loadProject(m_folder->filePath(QStringLiteral("site_1")), false, false));
    SynchronizedContainer *messages
        = WebProject::currentProject()->siteFile(WebProject::commonMessageContainerKey);
    QVERIFY(messages);
    // Taken after the site is loaded and before the command runs, so a difference can only come
    // from the command.
    const QString stamp = messages->modificationId();

    auto *command = m_window->findChild<QAction *>(action);
    QVERIFY(command);
    QString title;
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *dialog = qobject_cast<MessageTranslatorDialog *>(modal);
        // The title doubles as a mark that the dialog was handled, so the steps below run once.
        if (!dialog || !title.isEmpty())
            return;
        title = dialog->windowTitle();
        auto *languages = dialog->findChild<QComboBox *>("cb_lang_source");
        const int french = languages->findData(QStringLiteral("fr"));
        languages->setCurrentIndex(french);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so it is emitted by hand for whatever listens to it.
        emit languages->activated(french);
        if (edit) {
            dialog->findChild<QTableWidget *>("tableWidget")->selectRow(0);
            dialog->findChild<QPlainTextEdit *>("edit_source1")->setPlainText("NEWTEXT");
        }
        dialog->findChild<QDialogButtonBox *>("buttonBox")
            ->button(edit ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
            ->click();
    });
    command->trigger();
    // Also fails if no translator dialog appeared, since title is then still empty.
    QCOMPARE(title, command->text());
    const QString work = ApplicationSettings::translationsPath();
    // The complete list is compared, so a surplus .ts or .qm file fails as well as a missing one.
    // The cancelled row expects none.
    QCOMPARE(QDir(work).entryList({QStringLiteral("*.ts"), QStringLiteral("*.qm")}, QDir::Files,
                                  QDir::Name),
             written);
    // The generated sites' messages are written again only after the site texts changed.
    const bool renewed = messages->modificationId() != stamp;
    // Interface texts with an edit expect false, site texts with an edit expect true, and site
    // texts that were cancelled expect false.
    QCOMPARE(renewed, action == "actionWeb_message_traductor" && edit);
}

VELLORIA_TEST_MAIN(tst_TranslatorCommands)
#include "tst_TranslatorCommands.moc"
