/*
 * Tests the stock command of the main window on a copy of a small shop site, from the dialogs down
 * to the files on disk. A StockManagerScript holds the edits to make and is called through a
 * ModalAnswerer for the modal dialogs, while the command itself blocks until they are closed.
 * Results are then read from the page file, the page-saved signal, the modification id of the
 * stock file and the time of the project file. The last test leaves the window aside and calls
 * editArticleStock() on an article built in memory. Sites are copied anew for a test, as the
 * command writes into them.
 */
#include "ModalAnswerer.h"
#include "SiteCommandsSetup.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "TestMain.h"

#include "app/MainWindow.h"
#include "app/ProgramClasses.h"
#include "components/market/MarketItem.h"
#include "components/market/MarketItemLanguageData.h"
#include "components/market/MarketXmlClasses.h"
#include "core/util/FileSystemUtil.h"
#include "editor/WysiwygTolvexView.h"
#include "project/SynchronizedContainer.h"
#include "project/WebProject.h"
#include "registration/ClassRegistration.h"
#include "shop/market/AbstractMarketStockItemEditor.h"
#include "shop/market/AdvancedMarketStockItemEditor.h"
#include "shop/market/MarketStockDialog.h"
#include "shop/market/MarketStockItem.h"
#include "shop/market/MarketStockRegistration.h"
#include "shop/market/MarketStockSynchronizedContainer.h"
#include "shop/market/SimpleMarketStockItemEditor.h"
#include "widgets/SearchEdit.h"
#include "widgets/StylizedMessageBox.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <functional>
#include <memory>

namespace {

// Also the name expected in the page-saved signal and in the message about a failed page, besides
// being the file name.
const QString stockPage = QStringLiteral("stock.wpml");

// What the user does in the stock manager: filters by the keyword, edits the rows of the product
// codes one after the other with their quantities (L in red for a shirt), then closes the dialog
// with the button. The editors report the quantity they start from; message boxes are answered
// with Ok (or No when asked to save) and their texts kept.
class StockManagerScript
{
public:
    QString keyword;
    // Read in parallel with quantities, both indexed by m_edits: code i gets quantity i. The two
    // lists must have the same length.
    QStringList codes;
    QList<int> quantities;
    QDialogButtonBox::StandardButton closing = QDialogButtonBox::Ok;
    QDialogButtonBox::StandardButton boxAnswer = QDialogButtonBox::Ok;
    // Run once the edits are done, before the dialog closes.
    std::function<void()> beforeClosing;

    QStringList boxTexts;
    QList<int> startQuantities;
    // Counts different dialogs, not calls: the same dialog is handed to the script several times.
    int dialogsOpened = 0;

    // One call makes one step for the modal widget it is given, and the script relies on being
    // called again for the next. With one edit the steps are: set the filter, request the editor,
    // fill in and accept the editor, close the dialog.
    void answer(QWidget *modal)
    {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            boxTexts.append(box->text());
            box->buttonBox()->button(boxAnswer)->click();
        } else if (auto *editor = qobject_cast<AbstractMarketStockItemEditor *>(modal)) {
            if (auto *advanced = qobject_cast<AdvancedMarketStockItemEditor *>(editor)) {
                // The third value of the first option and the first of the second, which the page
                // stores as "2/0/-1". It is chosen before the quantity is read, because the spin
                // box then shows the stock of that combination.
                advanced->optionList(0)->setCurrentRow(2);
                advanced->optionList(1)->setCurrentRow(0);
            }
            auto *stock = editor->findChild<QSpinBox *>(QStringLiteral("sbStock"));
            startQuantities.append(stock->value());
            // m_edits moves on here and not when the editor is requested, so the code and the
            // quantity of one edit use the same index.
            stock->setValue(quantities.at(m_edits++));
            // Cleared before the click, since the stock dialog may be handed to the script again
            // as soon as the editor closes.
            m_editorPending = false;
            editor->findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))
                ->button(QDialogButtonBox::Ok)
                ->click();
        } else if (auto *dialog = qobject_cast<MarketStockDialog *>(modal)) {
            answerStockDialog(dialog);
        }
    }

private:
    void answerStockDialog(MarketStockDialog *dialog)
    {
        // The editor was requested but has not been answered yet. Acting now would request it a
        // second time.
        if (m_editorPending)
            return;
        // First sight of this dialog: only the keyword is entered, and the rows are looked at in a
        // later call, once the filter has had time to apply.
        if (m_dialog != dialog) {
            m_dialog = dialog;
            ++dialogsOpened;
            dialog->findChild<SearchEdit *>(QStringLiteral("leFilter"))->setText(keyword);
            return;
        }
        auto *view = dialog->findChild<QTreeView *>(QStringLiteral("tvItems"));
        // The keyword is expected to leave exactly one row. Any other count means the filter has
        // not taken effect yet, so the step is tried again at the next call. Without a keyword
        // there is nothing to wait for.
        if (!keyword.isEmpty() && view->model()->rowCount() != 1)
            return;
        if (m_edits < quantities.size()) {
            QAbstractItemModel *rows = view->model();
            // Column 4 shows the product code. The search starts at row 0, wants the exact text
            // and stops at the first hit.
            const QModelIndexList found = rows->match(rows->index(0, 4), Qt::DisplayRole,
                                                      codes.at(m_edits), 1, Qt::MatchExactly);
            QVERIFY(!found.isEmpty());
            view->setCurrentIndex(found.first());
            // Set before the click is queued, so no call that comes in between can queue another
            // one.
            m_editorPending = true;
            // Opened once this answer returned, from the dialog's own loop.
            QMetaObject::invokeMethod(dialog->findChild<QWidget *>(QStringLiteral("tbEdit")),
                                      "click", Qt::QueuedConnection);
            return;
        }
        if (beforeClosing)
            beforeClosing();
        dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
            ->button(closing)
            ->click();
    }

    // Compared by address only, to tell a dialog seen for the first time from one already being
    // answered.
    MarketStockDialog *m_dialog = nullptr;
    int m_edits = 0;
    bool m_editorPending = false;
};

// The q list of the catalogue of the stock page in a stock file.
QJsonArray stockPageQuantities(const QByteArray &file)
{
    // Content that does not parse gives an empty document, then an empty array, and so the empty
    // result at the end, the same as when the catalogue is not listed.
    const QJsonArray items = QJsonDocument::fromJson(file).object().value("items").toArray();
    for (const QJsonValue &item : items) {
        if (item["id"].toString() == QStringLiteral("vq_stock_p/market_st1"))
            return item["q"].toArray();
    }
    return {};
}

// Puts the file's time one day back, so that a later write stands out in writtenLately() without
// waiting for the clock to advance.
void ageFile(const QString &path)
{
    QFile file(path);
    // setFileTime() works on an open file only. ReadWrite opens it without truncating, so the
    // content stays as it was.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-1),
                             QFileDevice::FileModificationTime));
}

bool writtenLately(const QString &path)
{
    // Ten minutes leave room for a slow run and are still far from the day set by ageFile(), so an
    // aged file passes only if it was written again.
    return QFileInfo(path).lastModified() > QDateTime::currentDateTime().addSecs(-600);
}

} // namespace

class tst_StockCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void editedTwiceThenSaved();
    void twoItemsOfOnePage();
    void noPageWritten_data();
    void noPageWritten();
    void failedPageIsReported();
    void declinedPageSaveOpensNothing();
    void articleEditorRunsTheFittingEditor_data();
    void articleEditorRunsTheFittingEditor();

private:
    bool openSite();
    // Runs the stock command with the script answering its dialogs.
    bool runStockCommand(StockManagerScript &script);
    // m_site already ends with a slash, so the parts are simply appended. It is empty until
    // openSite() has run.
    QString pagePath() const { return m_site + QStringLiteral("web_pages/") + stockPage; }
    QString projectFile() const { return m_site + QStringLiteral("web_project.xml"); }
    QString stockStamp() const;

    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MainWindow> m_window;
    QString m_site;
};

void tst_StockCommand::initTestCase()
{
    prepareWindowTests(m_home.path(), QStringLiteral(VELLORIA_PROGRAM));
    // The market and stock classes are registered once, before a window loads a site whose pages
    // hold market items.
    registerMarketXmlClasses();
    registerMarketStockClasses();
}

void tst_StockCommand::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_window = newMainWindow(m_folder->path());
}

void tst_StockCommand::cleanup()
{
    // The window is closed before its folder is deleted, because the loaded project lies in that
    // folder.
    m_window.reset();
    m_folder.reset();
}

bool tst_StockCommand::openSite()
{
    // The steps are chained, so the first failure skips the rest and returns false. The page is
    // added before the project is loaded, and QFile::copy() refuses an existing target, so the
    // site fixture must not contain that page. Write permission is set explicitly because a copy
    // takes over the permissions of its source, and the command has to write this page.
    m_site = m_folder->filePath(QStringLiteral("site/"));
    return FileSystemUtil::copyFolder(TestEnvironment::fixture(QStringLiteral("shop/stock_site")),
                                      m_site)
           && QFile::copy(
               TestEnvironment::fixture(QStringLiteral("shop/stock_editor_page/") + stockPage),
               pagePath())
           && QFile::setPermissions(pagePath(), QFile::ReadOwner | QFile::WriteOwner)
           && m_window->loadProject(m_site, false, false);
}

bool tst_StockCommand::runStockCommand(StockManagerScript &script)
{
    // Lives until the command returns, which covers the dialogs it opens. The script is captured
    // by reference, so the caller can read the recorded texts and quantities afterwards.
    ModalAnswerer answerer([&script](QWidget *modal) { script.answer(modal); });
    return m_window->editMarketStock();
}

QString tst_StockCommand::stockStamp() const
{
    // The container can be absent from the project, which gives an empty stamp. A test that only
    // compares two stamps sees a container that appears as a change too.
    const SynchronizedContainer *container
        = m_window->project()->siteFileAt(MarketStockSynchronizedContainer::publishedName);
    return container ? container->modificationId() : QString();
}

void tst_StockCommand::editedTwiceThenSaved()
{
    QVERIFY(openSite());
    const QString stamp = stockStamp();
    QVERIFY(!stamp.isEmpty());
    QSignalSpy saved(m_window->project(), &WebProject::sig_page_saved);

    StockManagerScript script;
    script.keyword = QStringLiteral("mug");
    // The same article twice: the first editor starts at the 2 of the page and stages 5, the
    // second must start at that 5 although nothing has been written yet.
    script.codes = {QStringLiteral("MUG-1"), QStringLiteral("MUG-1")};
    script.quantities = {5, 5};
    QVERIFY(runStockCommand(script));
    QCOMPARE(script.dialogsOpened, 1);
    // The second editor starts from what the first staged.
    QCOMPARE(script.startQuantities, QList<int>({2, 5}));
    QVERIFY(script.boxTexts.isEmpty());

    QVERIFY(TestFiles::readFile(pagePath()).contains("<info_quantity val=\"5\"/>"));
    // Two edits but one save: the page is written when the dialog is accepted, not after each
    // edit.
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.first().first().toString(), stockPage);
    QVERIFY(stockStamp() != stamp);
    // Built again from the items of the project, to show that the quantity published in the stock
    // file agrees with the one in the page. Quantities are strings in the q list.
    const QByteArray file = MarketStockSynchronizedContainer::fileContent(
        MarketStockItem::listItems(m_window->project(), m_window->currentSiteLanguage()));
    QCOMPARE(stockPageQuantities(file).first().toString(), QStringLiteral("5"));
}

void tst_StockCommand::twoItemsOfOnePage()
{
    QVERIFY(openSite());
    QSignalSpy saved(m_window->project(), &WebProject::sig_page_saved);
    StockManagerScript script;
    // No keyword here, so both rows stay visible. MUG-1 has a single quantity, while TEE-1 opens
    // the editor with option lists, and its combination "2/0/-1" starts from 0.
    script.codes = {QStringLiteral("MUG-1"), QStringLiteral("TEE-1")};
    script.quantities = {4, 3};
    QVERIFY(runStockCommand(script));
    QCOMPARE(script.startQuantities, QList<int>({2, 0}));
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.first().first().toString(), stockPage);
    const QByteArray page = TestFiles::readFile(pagePath());
    QVERIFY(page.contains("<info_quantity val=\"4\"/>"));
    // Entries are separated by "|", each with one index per option, -1 where there is none, then
    // the quantity. The new "2/0/-1=3" is added while the other entries, the negative one
    // included, keep their values.
    QVERIFY(page.contains("<info_quantity val=\"1/1/-1=5|0/0/-1=-2|2/0/-1=3\"/>"));
}

void tst_StockCommand::noPageWritten_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("closing");
    QTest::addColumn<bool>("siteSaved");
    // OK without change still marks the stock file and saves the site.
    QTest::newRow("ok without change") << false << int(QDialogButtonBox::Ok) << true;
    QTest::newRow("cancel after an edit") << true << int(QDialogButtonBox::Cancel) << false;
}

void tst_StockCommand::noPageWritten()
{
    QFETCH(bool, edited);
    QFETCH(int, closing);
    QFETCH(bool, siteSaved);
    QVERIFY(openSite());
    const QString stamp = stockStamp();
    const QByteArray page = TestFiles::readFile(pagePath());
    // Aged after the site is loaded and before the command runs, so a recent time can only come
    // from the command.
    ageFile(projectFile());
    QSignalSpy saved(m_window->project(), &WebProject::sig_page_saved);

    StockManagerScript script;
    if (edited) {
        script.keyword = QStringLiteral("mug");
        script.codes = {QStringLiteral("MUG-1")};
        script.quantities = {9};
    }
    script.closing = QDialogButtonBox::StandardButton(closing);
    // Goes through the menu action instead of runStockCommand(), which also covers the connection
    // from the action to the command.
    ModalAnswerer answerer([&script](QWidget *modal) { script.answer(modal); });
    m_window->findChild<QAction *>(QStringLiteral("actionStockManager"))->trigger();
    QCOMPARE(script.dialogsOpened, 1);
    // In the cancelled row the editor was opened and accepted with 9. The edit existed, and it is
    // the closing of the stock dialog that drops it.
    QCOMPARE(script.startQuantities.size(), edited ? 1 : 0);
    QCOMPARE(saved.size(), 0);
    QCOMPARE(TestFiles::readFile(pagePath()), page);
    // The stamp and the project file go together: both change after OK, neither after Cancel.
    QCOMPARE(stockStamp() != stamp, siteSaved);
    QCOMPARE(writtenLately(projectFile()), siteSaved);
    // Listed again from the project in memory, since an unchanged file alone would not show that
    // the staged 9 stayed out of the article.
    const QList<MarketStockItem> rows = MarketStockItem::listItems(m_window->project(), QString());
    for (const MarketStockItem &row : rows) {
        if (row.data(MarketStockItem::ProductCodeRole) == QStringLiteral("MUG-1"))
            QCOMPARE(row.item()->info_quantity, QStringLiteral("2"));
    }
}

void tst_StockCommand::failedPageIsReported()
{
    QVERIFY(openSite());
    const QString stamp = stockStamp();
    ageFile(projectFile());
    StockManagerScript script;
    // Once the items are listed, a folder where the page file was: it cannot be replaced by
    // the page.
    script.beforeClosing = [this] {
        // Done from beforeClosing because the page has to be readable while the dialog lists its
        // items. Removed any earlier, it would have no row to edit.
        QFile::remove(pagePath());
        QDir().mkpath(pagePath());
    };
    script.keyword = QStringLiteral("mug");
    script.codes = {QStringLiteral("MUG-1")};
    script.quantities = {5};
    // The command returns false for the page that failed, yet the stock file is still marked and
    // the site still saved, as the last two checks show.
    QVERIFY(!runStockCommand(script));
    QCOMPARE(script.boxTexts.size(), 1);
    QVERIFY2(script.boxTexts.first().contains(stockPage), qPrintable(script.boxTexts.first()));
    QVERIFY(QFileInfo(pagePath()).isDir());
    QVERIFY(stockStamp() != stamp);
    QVERIFY(writtenLately(projectFile()));
}

void tst_StockCommand::declinedPageSaveOpensNothing()
{
    QVERIFY(openSite());
    // An unsaved change in the open page makes the command ask before it opens the stock manager.
    m_window->view()->setModified(true);
    StockManagerScript script;
    script.boxAnswer = QDialogButtonBox::No;
    // Declining is not a failure: the command returns true, after one question and without a stock
    // dialog.
    QVERIFY(runStockCommand(script));
    QCOMPARE(script.boxTexts, QStringList({QStringLiteral("Save the page to do this")}));
    QCOMPARE(script.dialogsOpened, 0);
}

void tst_StockCommand::articleEditorRunsTheFittingEditor_data()
{
    QTest::addColumn<bool>("combinations");
    QTest::addColumn<QDialogButtonBox::StandardButton>("closing");
    QTest::addColumn<QString>("stock");

    // The last column is searched for only in the accepted rows. In the cancelled ones it repeats
    // the starting quantity, and the article is compared with its own earlier value.
    QTest::newRow("one quantity") << false << QDialogButtonBox::Ok << "7";
    QTest::newRow("one quantity, cancelled") << false << QDialogButtonBox::Cancel << "2";
    QTest::newRow("per combination") << true << QDialogButtonBox::Ok << "2/-1/-1=7";
    QTest::newRow("per combination, cancelled") << true << QDialogButtonBox::Cancel << "0/-1/-1=2";
}

// The article editor's "Edit Stock" goes through the program's hook: the editor that fits the
// article opens and an accepted quantity lands in the article itself.
void tst_StockCommand::articleEditorRunsTheFittingEditor()
{
    QFETCH(bool, combinations);
    QFETCH(QDialogButtonBox::StandardButton, closing);
    QFETCH(QString, stock);
    MarketItem item;
    item.managed_stock = true;
    // With combinations the stock starts as one entry, 2 pieces of the first value: index 0 for
    // the only option in use and -1 for the two others.
    item.info_quantity = combinations ? QStringLiteral("0/-1/-1=2") : QStringLiteral("2");
    MarketItemLanguageData texts;
    texts.title = QStringLiteral("Shirt");
    if (combinations) {
        // Three values, in step with the three texts below, so row 2 of the option list is "L".
        // Marking the option as stockable gives the article a stock per value.
        item.nb_option_0_vals = 3;
        item.m_option_0_stockable = true;
        texts.options_0
            = QStringList{QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("L")};
    }
    const QString before = item.info_quantity;
    QString opened;
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *editor = qobject_cast<AbstractMarketStockItemEditor *>(modal);
        if (!editor)
            return;
        // The class name is copied while the editor exists. The callback cannot return it, so it
        // is checked once the call is over.
        opened = QString::fromLatin1(editor->metaObject()->className());
        if (auto *advanced = qobject_cast<AdvancedMarketStockItemEditor *>(editor))
            advanced->optionList(0)->setCurrentRow(2);
        editor->findChild<QSpinBox *>(QStringLiteral("sbStock"))->setValue(7);
        editor->findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))
            ->button(closing)
            ->click();
    });
    const bool accepted = closing == QDialogButtonBox::Ok;
    // Blocks until the callback has clicked the button, and returns whether the editor was
    // accepted. The article is changed in place through the pointer.
    QCOMPARE(editArticleStock(nullptr, &item, texts), accepted);
    QCOMPARE(opened, QString::fromLatin1(combinations ? "AdvancedMarketStockItemEditor"
                                                      : "SimpleMarketStockItemEditor"));
    // Split at "|" to compare whole entries: "2/-1/-1=7" must be one of them, and the entry that
    // was there before may stay beside it. A single quantity has no separator and is compared as
    // it is.
    if (accepted)
        QVERIFY2(item.info_quantity.split(QLatin1Char('|')).contains(stock),
                 qPrintable(item.info_quantity));
    else
        QCOMPARE(item.info_quantity, before);
}

VELLORIA_TEST_MAIN(tst_StockCommand)
#include "tst_StockCommand.moc"
