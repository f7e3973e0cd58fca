/*
 * Tests the resources dialog in its three modes and through its static openers. Those openers
 * block while their dialog is open, so answering() runs them as work while a ModalAnswerer passes
 * the open dialog to a handler, which inspects it, acts on it and closes it. Results travel back
 * in local variables that are compared once the call has returned. Each test row has a fresh site
 * and a MainWindow whose pageSaved property tells the dialog whether the page is saved.
 */
#include "TestCatalogues.h"
#include "TestMain.h"
#include "TestWaits.h"
#include "core/util/AsyncImageLoader.h"
#include "project/WebProject.h"
#include "resources/PreviewImageItem.h"
#include "resources/PreviewImagesWidget.h"
#include "resources/ResourcesFilesTreeView.h"
#include "resources/ResourcesImagesTreeView.h"
#include "resources/ResourcesManagerDialog.h"
#include "resources/VirtualTreeViewItem.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedMessageBox.h"

#include "ModalAnswerer.h"
#include "ResourceSite.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The window the dialog asks whether the open page is saved, found by its class name.
class MainWindow : public QMainWindow
{
    Q_OBJECT
    Q_PROPERTY(bool pageSaved READ isPageSaved)

public:
    // Read by name through the property system, so the class name and the property name both have
    // to stay as they are.
    bool isPageSaved() const { return saved; }
    // Set directly by a test that needs an unsaved page; saved is the normal state.
    bool saved = true;
};

class tst_ResourcesManagerDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void form();
    void modes_data();
    void modes();
    void openManagerTab_data();
    void openManagerTab();
    void managementIgnoresDoubleClick();
    void choosers_data();
    void choosers();
    void thumbnailsChooseExactly_data();
    void thumbnailsChooseExactly();
    void acceptWaits();
    void chooseFileFilters();
    void thumbnailDeleteRemoves();
    void withoutMainWindow();

private:
    // Runs work while handler answers each new modal widget; the texts of the message boxes.
    QStringList answering(const std::function<void()> &work,
                          const std::function<void(QWidget *)> &handler);

    std::unique_ptr<ResourceSite> m_site;
    std::unique_ptr<MainWindow> m_window;
};

void tst_ResourcesManagerDialog::init()
{
    m_site = std::make_unique<ResourceSite>();
    QVERIFY(m_site->isValid());
    // The window has to exist before a dialog asks for the page state; withoutMainWindow() removes
    // it again to see what happens then.
    m_window = std::make_unique<MainWindow>();
}

void tst_ResourcesManagerDialog::cleanup()
{
    m_window.reset();
    m_site.reset();
}

// Message boxes are answered here with OK and their texts collected; other modal widgets go to
// handler, which has to close them or work never returns. texts and last are declared before the
// answerer, so they outlive the lambda that refers to them.
QStringList tst_ResourcesManagerDialog::answering(const std::function<void()> &work,
                                                  const std::function<void(QWidget *)> &handler)
{
    QStringList texts;
    QWidget *last = nullptr;
    ModalAnswerer answerer([&](QWidget *modal) {
        // A widget that is still open may be reported again. Without this check acceptWaits(),
        // whose dialog stays open for a while after the signal, could emit the double click twice
        // and restart its clock.
        if (modal == last)
            return;
        last = modal;
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            texts.append(box->text());
            box->buttonBox()->button(QDialogButtonBox::Ok)->click();
            return;
        }
        handler(modal);
    });
    work();
    return texts;
}

void tst_ResourcesManagerDialog::form()
{
    ResourcesManagerDialog dialog;
    QCOMPARE(dialog.size(), QSize(790, 695));
    QCOMPARE(dialog.tabWidget()->count(), 2);
    QCOMPARE(dialog.tabWidget()->currentIndex(), 0);
    QVERIFY(dialog.imagesTree()->isImagesTree());
    QVERIFY(dialog.filesTree()->isFilesTree());
    QVERIFY(!dialog.filesTree()->isReadOnly());
    QCOMPARE(dialog.imagesTree()->columnWidth(0), 180);
    QCOMPARE(dialog.filesTree()->columnWidth(0), 400);
    QCOMPARE(dialog.imagesTree()->headerItem()->text(0), QStringLiteral("Images"));
    QVERIFY(dialog.preview()->isWrapping());
    QVERIFY(dialog.preview()->uniformItemSizes());
    // The two group buttons: remove and new folder, and for files also refresh.
    const QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>();
    QStringList texts;
    for (QPushButton *button : buttons)
        texts.append(button->text());
    // The list also holds the buttons of the button box, so the texts are looked up one by one
    // instead of comparing the whole list.
    for (const char *text :
         {"Add images", "Clean obsolete images", "Add files", "Clean obsolete files"})
        QVERIFY2(texts.contains(QString::fromLatin1(text)), text);
    QCOMPARE(dialog.findChildren<StylizedButton *>().size(), 5);
    // The titles: an empty one becomes the default.
    dialog.setWindowTitle(QString());
    // The default replaces an empty title and nothing else: "Pick" set below survives the same
    // call.
    dialog.applyDefaultTitle();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("title"));
    dialog.setWindowTitle("Pick");
    dialog.applyDefaultTitle();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Pick"));
}

void tst_ResourcesManagerDialog::modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<bool>("okShown");

    // Mode 0 shows both tabs and hides OK, as there is nothing to choose; modes 1 and 2 keep the
    // one tab that fits the choice and show OK.
    QTest::newRow("management") << 0 << QStringList{"Images", "Files"} << false;
    QTest::newRow("image choice") << 1 << QStringList{"Images"} << true;
    QTest::newRow("file choice") << 2 << QStringList{"Files"} << true;
}

void tst_ResourcesManagerDialog::modes()
{
    QFETCH(int, mode);
    QFETCH(QStringList, tabs);
    QFETCH(bool, okShown);
    // The user reads the English catalogue's words, never its keys.
    QTemporaryDir catalogues;
    // The catalogue is installed before the dialog is built, so that its texts are translated from
    // the start. The folder is declared first and is therefore removed after english is gone.
    const auto english
        = TestCatalogues::installReference(QStringLiteral("app_en"), catalogues.path());
    QVERIFY(english);

    ResourcesManagerDialog dialog;
    dialog.setMode(mode);
    // isVisible() is false for a child of a window that is not shown, so without this call the OK
    // check would fail in the choice modes and prove nothing in management mode.
    dialog.show();
    QStringList shown;
    for (int i = 0; i < dialog.tabWidget()->count(); ++i)
        shown.append(dialog.tabWidget()->tabText(i));
    QCOMPARE(shown, tabs);
    QCOMPARE(dialog.buttonBox()->button(QDialogButtonBox::Ok)->isVisible(), okShown);
}

void tst_ResourcesManagerDialog::openManagerTab_data()
{
    QTest::addColumn<QString>("tabName");
    QTest::addColumn<int>("tab");
    // The name is compared exactly: "files" opens tab 1, while an empty name, "images" and even
    // "Files" with a capital open tab 0.
    QTest::newRow("files") << "files" << 1;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("images") << "images" << 0;
    QTest::newRow("other") << "Files" << 0;
}

void tst_ResourcesManagerDialog::openManagerTab()
{
    QFETCH(QString, tabName);
    QFETCH(int, tab);
    // The starting values are ones the checks reject, so the test fails if the handler never meets
    // the dialog.
    int shownTab = -1;
    QString title;
    bool saved = false;
    int thumbnails = 0;
    const QStringList texts = answering(
        [&] { ResourcesManagerDialog::openManager(nullptr, tabName); },
        [&](QWidget *modal) {
            auto *dialog = qobject_cast<ResourcesManagerDialog *>(modal);
            if (!dialog)
                return;
            shownTab = dialog->tabWidget()->currentIndex();
            title = dialog->windowTitle();
            thumbnails = dialog->preview()->count();
            // A picture of the window for a person to look at, on request.
            if (!qEnvironmentVariableIsEmpty("VELLORIA_SCREENSHOT")) {
                QVERIFY(QTest::qWaitForWindowExposed(dialog));
                QVERIFY(QTest::qWaitFor(
                    [dialog] { return !dialog->preview()->loader()->isRunning(); }, 30000));
                QVERIFY(TestWaits::postedEventsDelivered(2));
                dialog->grab().save(qEnvironmentVariable("VELLORIA_SCREENSHOT"));
            }
            // Asked while the dialog is open. The window reports a saved page, so the answer is
            // true and no message box appears, which the empty texts confirm.
            saved = dialog->imagesTree()->checkPageSaved();
            // Ends the blocking openManager() call; the checks after answering() run from here on.
            dialog->reject();
        });
    QCOMPARE(shownTab, tab);
    QCOMPARE(title, QStringLiteral("title"));
    // The thumbnails of the top level: logo, photo and small.
    QCOMPARE(thumbnails, 3);
    QVERIFY(saved);
    QVERIFY(texts.isEmpty());
}

void tst_ResourcesManagerDialog::managementIgnoresDoubleClick()
{
    ResourcesManagerDialog dialog;
    dialog.setMode(0);
    dialog.show();
    // The signals are emitted directly, so neither a current row nor a real mouse event is needed
    // to reach the dialog's reaction.
    emit dialog.imagesTree()->sig_keyDoubleClic();
    emit dialog.filesTree()->sig_keyDoubleClic();
    emit dialog.preview()->sig_keyDoubleClic();
    // A chooser closes 150 ms after a double click: a timer longer than that has fired.
    QVERIFY(TestWaits::timersDueWithin(250));
    // Visibility is the telling check: a result of 0 is also what a rejected dialog would have.
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
}

void tst_ResourcesManagerDialog::choosers_data()
{
    QTest::addColumn<QString>("chooser");
    QTest::addColumn<QString>("currentKey");
    QTest::addColumn<QString>("select");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QStringList>("result");
    // Whether OK can be pressed: a chooser waits for a choice.
    QTest::addColumn<bool>("okEnabled");

    // select names a key, a folder path ending with "/", or nothing.
    QTest::newRow("image: current key") << "image"
                                        << "photo.jpg"
                                        << "" << true << QStringList{"photo.jpg"} << true;
    // A key the tree does not know leaves no choice, so OK stays disabled and the result is empty
    // even though the row asks for OK.
    QTest::newRow("image: unknown key, OK") << "image"
                                            << "nothing.png"
                                            << "" << true << QStringList{} << false;
    QTest::newRow("image: cancelled") << "image"
                                      << "photo.jpg"
                                      << "" << false << QStringList{} << true;
    // The same folder gives different results by opener: chooseImage() returns just beach.jpg,
    // chooseImages() in the next row returns beach.jpg and wide.png.
    QTest::newRow("image: folder gives its first file")
        << "image"
        << ""
        << "Holidays/" << true << QStringList{"beach.jpg"} << true;
    QTest::newRow("images: folder gives every file")
        << "images"
        << ""
        << "Holidays/" << true << QStringList{"beach.jpg", "wide.png"} << true;
    QTest::newRow("file: current key") << "file"
                                       << "doc.pdf"
                                       << "" << true << QStringList{"doc.pdf"} << true;
}

// One test body serves three openers. chooseImage() and chooseFile() return a single string, which
// is wrapped in a list so that it compares like the list from chooseImages().
void tst_ResourcesManagerDialog::choosers()
{
    QFETCH(QString, chooser);
    QFETCH(QString, currentKey);
    QFETCH(QString, select);
    QFETCH(bool, accept);
    QFETCH(QStringList, result);
    QFETCH(bool, okEnabled);

    QStringList chosen;
    bool okWasEnabled = false;
    QString title;
    answering(
        [&] {
            if (chooser == "image")
                chosen = QStringList(
                    ResourcesManagerDialog::chooseImage(nullptr, "Pick", currentKey, QString()));
            else if (chooser == "images")
                chosen = ResourcesManagerDialog::chooseImages(nullptr, QString(), currentKey);
            else
                chosen = QStringList(
                    ResourcesManagerDialog::chooseFile(nullptr, "File", currentKey, {}));
            // A cancelled single choice comes back as an empty string; removing it turns "nothing
            // chosen" into the empty list used in the rows.
            chosen.removeAll(QString());
        },
        [&](QWidget *modal) {
            auto *dialog = qobject_cast<ResourcesManagerDialog *>(modal);
            if (!dialog)
                return;
            title = dialog->windowTitle();
            // Folders are looked up in the images tree, so the file row leaves select empty and
            // relies on its current key.
            if (!select.isEmpty()) {
                VirtualTreeViewItem *folder = dialog->imagesTree()->findFolderItem(select);
                QVERIFY(folder);
                dialog->imagesTree()->setCurrentItem(folder);
            }
            QPushButton *ok = dialog->buttonBox()->button(QDialogButtonBox::Ok);
            // Noted before the click, because an accepted click closes the dialog.
            okWasEnabled = ok->isEnabled();
            // OK without a choice keeps the window open: nothing is chosen.
            if (accept)
                ok->click();
            // Clicking a disabled button does nothing, so in the "unknown key" row the dialog is
            // still open here and has to be rejected for the opener to return.
            if (!accept || !okWasEnabled)
                dialog->reject();
        });
    QCOMPARE(okWasEnabled, okEnabled);
    QCOMPARE(chosen, result);
    // chooseImages() is given an empty title and so shows the default one; the other two openers
    // keep the title they were passed.
    QCOMPARE(title, chooser == "image"  ? QString("Pick")
                    : chooser == "file" ? QString("File")
                                        : QString("title"));
}

void tst_ResourcesManagerDialog::thumbnailsChooseExactly_data()
{
    QTest::addColumn<QStringList>("clicked");
    // Keys have to be listed in sorted order, because the chosen keys are sorted before the
    // comparison.
    QTest::newRow("one photo") << QStringList{"wide.png"};
    QTest::newRow("two photos") << QStringList{"beach.jpg", "wide.png"};
}

// Clicking the folder alone would choose every file in it, as the choosers rows show. The photos
// clicked afterwards have to replace that choice: with "one photo" the result is wide.png alone,
// without beach.jpg.
void tst_ResourcesManagerDialog::thumbnailsChooseExactly()
{
    QFETCH(QStringList, clicked);
    // As a user adds photos to an album: the folder clicked in the tree, then photos clicked
    // among its thumbnails, the later ones with Ctrl.
    bool expanded = false;
    QStringList chosen;
    answering(
        [&] { chosen = ResourcesManagerDialog::chooseImages(nullptr, QString(), QString()); },
        [&](QWidget *modal) {
            auto *dialog = qobject_cast<ResourcesManagerDialog *>(modal);
            if (!dialog)
                return;
            ResourcesImagesTreeView *tree = dialog->imagesTree();
            // A click gives the keyboard focus only in the active window, and the tree and the
            // thumbnails pass on only the selections made with the focus. The window becomes
            // active a moment after it is shown, later than this first call when building it
            // took long. A missing folder or thumbnail closes the window: the checks below then
            // fail at once instead of the test waiting on an open dialog.
            VirtualTreeViewItem *folder = tree->findFolderItem(QStringLiteral("Holidays/"));
            if (!QTest::qWaitForWindowActive(dialog, 60000) || !folder) {
                dialog->reject();
                return;
            }
            // Read before the click, so it tells whether the dialog itself opened the folder's
            // row.
            expanded = folder->isExpanded();
            // Item views take mouse events on their viewport, and visualItemRect() gives its
            // coordinates there, so the click goes to the viewport and not to the tree.
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                              tree->visualItemRect(folder).center());
            PreviewImagesWidget *preview = dialog->preview();
            // Thumbnails are made on other threads: a busy machine takes its time.
            if (!QTest::qWaitFor([&] { return preview->itemByKey(clicked.first()); }, 60000)) {
                dialog->reject();
                return;
            }
            // The first photo gets a plain click, which starts a new selection, and later ones add
            // to it with Ctrl. For beach.jpg and wide.png that means a plain click and then a Ctrl
            // click.
            for (const QString &key : std::as_const(clicked)) {
                const QRect shown = preview->visualItemRect(preview->itemByKey(key));
                QTest::mouseClick(preview->viewport(), Qt::LeftButton,
                                  key == clicked.first() ? Qt::NoModifier : Qt::ControlModifier,
                                  shown.center());
            }
            dialog->buttonBox()->button(QDialogButtonBox::Ok)->click();
        });
    QVERIFY(expanded);
    chosen.sort();
    QCOMPARE(chosen, clicked);
}

void tst_ResourcesManagerDialog::acceptWaits()
{
    QElapsedTimer clock;
    const QStringList texts = answering(
        [&] {
            QCOMPARE(ResourcesManagerDialog::chooseImage(nullptr, "Pick", "small.png", QString()),
                     QStringLiteral("small.png"));
        },
        [&](QWidget *modal) {
            if (auto *dialog = qobject_cast<ResourcesManagerDialog *>(modal)) {
                clock.start();
                emit dialog->preview()->sig_keyDoubleClic();
                // The window must still be there right after the signal; closing within the emit
                // would fail here.
                QVERIFY(dialog->isVisible());
            }
        });
    // The bound lies a little under the 150 ms delay, leaving room for a timer that fires slightly
    // early.
    QVERIFY(clock.elapsed() >= 145);
    QVERIFY(texts.isEmpty());
}

void tst_ResourcesManagerDialog::chooseFileFilters()
{
    // The plain "*" is expected to become a readable entry, while "*.pdf" stays as given and the
    // order is kept.
    QStringList filters;
    answering(
        [&] {
            ResourcesManagerDialog::chooseFile(nullptr, "File", "", {"*", "*.pdf"});
        },
        [&](QWidget *modal) {
            if (auto *dialog = qobject_cast<ResourcesManagerDialog *>(modal)) {
                // Copied while the dialog is open, since the opener owns it and the tree cannot be
                // relied on after the call.
                filters = dialog->filesTree()->fileFilters();
                dialog->reject();
            }
        });
    QCOMPARE(filters, QStringList({"Any files (*)", "*.pdf"}));
}

void tst_ResourcesManagerDialog::thumbnailDeleteRemoves()
{
    // Delete in the thumbnails runs the removal of the images tree, which first wants the page
    // saved.
    m_window->saved = false;
    ResourcesManagerDialog dialog;
    // This dialog is built directly and not by an opener, so the test passes on the page state
    // itself, here false from the window.
    dialog.setPageSaved(ResourcesManagerDialog::currentPageSaved());
    // Gives the removal a file to work on, so the refusal comes from the unsaved page and not from
    // an empty selection.
    dialog.imagesTree()->setCurrentKey("photo.jpg", false);
    const QStringList texts
        = answering([&] { emit dialog.preview()->sig_keyDelete(); }, [](QWidget *) {});
    // The message shows that the signal reached the removal; the check after it shows that the
    // removal stopped before touching the file.
    QCOMPARE(texts, QStringList({"page have to be saved to perform this operation"}));
    QVERIFY(QFile::exists(m_site->imagesPath() + "photo.jpg"));
}

void tst_ResourcesManagerDialog::withoutMainWindow()
{
    m_window.reset();
    // Starts as true so that the false checked below can only come from the call. With no window
    // to ask, the page counts as not saved and the user is told with a message box.
    bool saved = true;
    const QStringList texts
        = answering([&] { saved = ResourcesManagerDialog::currentPageSaved(); }, [](QWidget *) {});
    QVERIFY(!saved);
    QCOMPARE(texts, QStringList({"error can't retriece save page property!"}));
}

VELLORIA_TEST_MAIN(tst_ResourcesManagerDialog)
#include "tst_ResourcesManagerDialog.moc"
