/*
 * Drives the product search dialog, its item delegate and the cache cleaner against a stub shop
 * that serves a numbered catalogue and logs the requests it gets. The stub lives for the whole
 * run, while each test opens a new site and points that site's synchronizer at the stub. Tests
 * that need a page wrap their action in a helper that runs an event loop until the synchronizer
 * reports products or an error. They then compare the widgets, the stub's log and the target model
 * that receives the chosen products.
 */
#include "FunctionMessage.h"
#include "OpenSite.h"
#include "ProductIds.h"
#include "ShopStub.h"
#include "TestMain.h"

#include "shop/prestashop/PSCacheCleanerWidget.h"
#include "shop/prestashop/PrestaShopProductDelegate.h"
#include "shop/prestashop/PrestaShopProductModel.h"
#include "shop/prestashop/PrestaShopRegistration.h"
#include "shop/prestashop/PrestaShopSearchDialog.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "widgets/StylizedButtonV2.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using ProductList = PrestaShopProductModel::Product::List;

// Finds a child by object name and type at any depth, and gives null when either doesn't match.
// The parent keeps ownership.
template<class T> T *searchChild(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// The expression, page number and page size of each products request the stub received.
QStringList productRequests(const ShopStub &stub)
{
    // Requests for other services are skipped. The first page of the whole catalogue, for example,
    // reads "$all$ 1 10".
    QStringList result;
    for (const QJsonObject &request : stub.requests()) {
        const QJsonObject get = request.value("get").toObject();
        if (get.value("q").toString() == "products")
            result << QString("%1 %2 %3")
                          .arg(get.value("exp").toString(), get.value("pn").toString(),
                               get.value("ps").toString());
    }
    return result;
}

// The ids are sorted because selectedIndexes() promises no order, and the tests compare with fixed
// lists.
QList<int> selectedIds(QListView *view)
{
    QList<int> result;
    for (const QModelIndex &index : view->selectionModel()->selectedIndexes())
        result << index.data(Qt::UserRole).toInt();
    std::sort(result.begin(), result.end());
    return result;
}

} // namespace

class tst_ProductSearchDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formAsOpened();
    void openingAsksTheFirstPageAfterAPause();
    void typingAsksOnceWhenItRests();
    void blanksSearchEverything();
    void selectionIsKeptAcrossPages();
    void anEmptyNextPageEndsPaging();
    void otherLanguagesAndServicesLeaveThePage();
    void doubleClickAddsAndCloses();
    void withoutSiteNothingIsAsked();

    void delegateDrawsSeparatorsOnlyInLists();
    void cleanerForm();
    void cleanerAsksEverythingAgain();

private:
    // A dialog for the target, shown, once its first page arrived.
    std::unique_ptr<PrestaShopSearchDialog> openDialog(PrestaShopProductModel *target);
    // Runs the action and waits for the page it asks.
    bool waitForPage(const std::function<void()> &action);

    // Shared by all tests, so whatever a test changes in it has to be put back: init clears the
    // log and cleanup restores the catalogue.
    ShopStub m_stub;
    std::unique_ptr<OpenSite> m_site;
};

void tst_ProductSearchDialog::initTestCase()
{
    QVERIFY(m_stub.start());
    // With ten products per page, 25 products make pages of 10, 10 and 5, enough for paging
    // forward and back.
    m_stub.setCatalogue(25);
    // Comes before the first site is opened; init then relies on an open site having a
    // synchronizer.
    registerPrestaShopHooks();
}

void tst_ProductSearchDialog::init()
{
    m_site = std::make_unique<OpenSite>();
    QVERIFY(m_site->opened);
    QVERIFY(PrestaShopSynchronizer::current());
    // The synchronizer goes away with its site, so the address has to be set again for each test.
    PrestaShopSynchronizer::current()->setBaseUrl(m_stub.baseUrl());
    m_stub.clearRequests();
}

// One test shrinks the catalogue to 20. Restoring it here also covers the case where that test
// stops halfway.
void tst_ProductSearchDialog::cleanup()
{
    m_site.reset();
    m_stub.setCatalogue(25);
}

// True means that some answer came, and an error counts as one, whatever service it concerns.
// False means ten seconds passed in silence.
bool tst_ProductSearchDialog::waitForPage(const std::function<void()> &action)
{
    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    // An answer may arrive while the action is still running. Quitting a loop that hasn't started
    // has no effect, so without this flag the wait would then last the full ten seconds.
    bool answered = false;
    QEventLoop loop;
    // Quitting doesn't return at once: the loop ends after the running signal has been delivered,
    // so slots connected later, such as those of a dialog built inside the action, have handled
    // the page by the time the test goes on.
    const auto done = [&] {
        answered = true;
        loop.quit();
    };
    // Connected before the action runs, so that an immediate answer isn't lost. The overload is
    // named because the signal exists with more than one signature.
    const QMetaObject::Connection products = connect(
        synchronizer,
        qOverload<const QString &, const ProductList &>(&PrestaShopSynchronizer::productsReceived),
        &loop, done);
    const QMetaObject::Connection errors
        = connect(synchronizer, &PrestaShopSynchronizer::error, &loop, done);
    action();
    if (!answered) {
        // The loop is the timer's context, so a timer still pending when the function returns is
        // dropped with it.
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // The slots refer to local variables and must not outlive this call.
    disconnect(products);
    disconnect(errors);
    return answered;
}

std::unique_ptr<PrestaShopSearchDialog>
tst_ProductSearchDialog::openDialog(PrestaShopProductModel *target)
{
    std::unique_ptr<PrestaShopSearchDialog> dialog;
    // The dialog is built inside the action because opening it is what leads to the first request;
    // the wait must already be listening by then.
    const bool arrived = waitForPage([&] {
        dialog = std::make_unique<PrestaShopSearchDialog>(target, nullptr);
        dialog->show();
    });
    // On a timeout the dialog is destroyed and null returned, which the callers check first.
    return arrived ? std::move(dialog) : nullptr;
}

void tst_ProductSearchDialog::formAsOpened()
{
    PrestaShopProductModel target;
    target.setLanguage("en");
    // Never shown and never waited for, so these are the values before any page has arrived.
    PrestaShopSearchDialog dialog(&target);
    QCOMPARE(dialog.objectName(), QString("PrestaShopSearchDialog"));
    QCOMPARE(dialog.windowTitle(), QString("New-Marketwell products search"));
    QCOMPARE(dialog.size(), QSize(810, 560));
    // The requests seen in the other tests ask for ten products, one more than this constant.
    QCOMPARE(PrestaShopSearchDialog::searchPageSize, 9);
    QVERIFY(searchChild<QLabel>(&dialog, "lMessage")->text().isEmpty());
    // Shop messages end up in this label; as plain text their markup is shown and not interpreted.
    QCOMPARE(searchChild<QLabel>(&dialog, "lMessage")->textFormat(), Qt::PlainText);
    QVERIFY(searchChild<QLabel>(&dialog, "lPage")->text().isEmpty());
    QCOMPARE(searchChild<QLabel>(&dialog, "lCount")->text(), QString("0 product(s) to import."));
    auto *buttons = searchChild<QDialogButtonBox>(&dialog, "dbbButtons");
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    // Nothing is selected yet, so there is nothing to add.
    QVERIFY(!ok->isEnabled());
    QCOMPARE(ok->text(), QString("Add selection and close"));
    QVERIFY(buttons->button(QDialogButtonBox::Cancel));
    for (const char *name : {"sbPrevious", "sbNext"}) {
        auto *button = searchChild<StylizedButtonV2>(&dialog, name);
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->theme(), QString(":/button-themes/gray"));
        QVERIFY(button->keepIconSize());
        QVERIFY(!button->icon().isNull());
    }
    QVERIFY(!searchChild<QLabel>(&dialog, "lIcon")->pixmap().isNull());
    auto *view = searchChild<QListView>(&dialog, "lvProducts");
    QCOMPARE(view->viewMode(), QListView::IconMode);
    QVERIFY(view->uniformItemSizes());
    QCOMPARE(view->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
    QCOMPARE(view->selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(qobject_cast<PrestaShopProductDelegate *>(view->itemDelegate()));
    auto *model = qobject_cast<PrestaShopProductModel *>(view->model());
    // The dialog lists its results in a model of its own, which takes over the language of the
    // target.
    QCOMPARE(model->language(), QString("en"));
}

void tst_ProductSearchDialog::openingAsksTheFirstPageAfterAPause()
{
    PrestaShopProductModel target;
    target.setLanguage("en");
    target.setSynchronizer(PrestaShopSynchronizer::current());
    // Started before the dialog is built, so the time covers the pause and the reply. There is
    // just a lower bound, which a slow machine can't break.
    QElapsedTimer clock;
    clock.start();
    auto dialog = openDialog(&target);
    QVERIFY(dialog);
    QVERIFY(clock.elapsed() >= 450);
    // One request in all: everything, page 1, ten products.
    QCOMPARE(productRequests(m_stub), QStringList({"$all$ 1 10"}));
    auto *view = searchChild<QListView>(dialog.get(), "lvProducts");
    QCOMPARE(view->model()->rowCount(), 10);
    QCOMPARE(view->model()->index(0, 0).data().toString(), QString("Product 1"));
    QVERIFY(searchChild<StylizedButtonV2>(dialog.get(), "sbNext")->isEnabled());
    QVERIFY(!searchChild<StylizedButtonV2>(dialog.get(), "sbPrevious")->isEnabled());
    QCOMPARE(searchChild<QLabel>(dialog.get(), "lPage")->text(), QString("Page #1"));
}

void tst_ProductSearchDialog::typingAsksOnceWhenItRests()
{
    PrestaShopProductModel target;
    auto dialog = openDialog(&target);
    QVERIFY(dialog);
    m_stub.clearRequests();
    auto *field = dialog->findChild<QLineEdit *>();
    auto *timer = dialog->findChild<QTimer *>();
    QVERIFY(field && timer);
    QVERIFY(waitForPage([&] {
        // The check after "ab" shows the timer running; "c" then arrives within the pause and
        // starts it anew. One request for "abc" must follow, and none for "a" or "ab".
        QTest::keyClicks(field, "ab");
        QVERIFY(timer->isActive());
        QTest::keyClicks(field, "c");
    }));
    QVERIFY(!timer->isActive());
    // The opening page's request may reach the stub's log after it was cleared: only what the
    // typing asked is judged.
    const QStringList asked = productRequests(m_stub).filter(QRegularExpression("^(?!\\$all\\$ )"));
    QVERIFY2(asked == QStringList({"abc 1 10"}), qPrintable(productRequests(m_stub).join(", ")));
    // No product holds "abc": the shop's error reply shows and the page empties.
    QCOMPARE(searchChild<QLabel>(dialog.get(), "lMessage")->text(), QString("No product found"));
    QCOMPARE(searchChild<QListView>(dialog.get(), "lvProducts")->model()->rowCount(), 0);

    // Typing again clears the message at once.
    QVERIFY(waitForPage([&] {
        // The message has to be looked at inside the action, before the answer for "ab" arrives,
        // since that answer may set a message again.
        QTest::keyClick(field, Qt::Key_Backspace);
        QVERIFY(searchChild<QLabel>(dialog.get(), "lMessage")->text().isEmpty());
    }));
}

void tst_ProductSearchDialog::blanksSearchEverything()
{
    PrestaShopProductModel target;
    auto dialog = openDialog(&target);
    QVERIFY(dialog);
    m_stub.clearRequests();
    // Three blanks are trimmed to nothing, and an empty search asks for everything.
    QVERIFY(waitForPage([&] { QTest::keyClicks(dialog->findChild<QLineEdit *>(), "   "); }));
    QCOMPARE(dialog->searchText(), QString("$all$"));
    QCOMPARE(productRequests(m_stub), QStringList({"$all$ 1 10"}));
    // Typed after the three blanks already in the field, which makes "    2 ". Trimmed at both
    // ends, it is searched as "2".
    QVERIFY(waitForPage([&] { QTest::keyClicks(dialog->findChild<QLineEdit *>(), " 2 "); }));
    QCOMPARE(productRequests(m_stub).last(), QString("2 1 10"));
}

void tst_ProductSearchDialog::selectionIsKeptAcrossPages()
{
    PrestaShopProductModel target;
    target.setLanguage("en");
    target.setSynchronizer(PrestaShopSynchronizer::current());
    // The target already holds product 2, which is also picked below, to show that it isn't added
    // twice.
    target.setProducts({2});
    auto dialog = openDialog(&target);
    QVERIFY(dialog);
    auto *view = searchChild<QListView>(dialog.get(), "lvProducts");
    auto *count = searchChild<QLabel>(dialog.get(), "lCount");
    auto *next = searchChild<StylizedButtonV2>(dialog.get(), "sbNext");
    auto *previous = searchChild<StylizedButtonV2>(dialog.get(), "sbPrevious");
    QItemSelectionModel *selection = view->selectionModel();
    // Rows 0 and 1 are products 1 and 2. Row 5 is picked and dropped again, so the count is 2 and
    // not 3.
    selection->select(view->model()->index(0, 0), QItemSelectionModel::Select);
    selection->select(view->model()->index(1, 0), QItemSelectionModel::Select);
    selection->select(view->model()->index(5, 0), QItemSelectionModel::Select);
    selection->select(view->model()->index(5, 0), QItemSelectionModel::Deselect);
    QCOMPARE(count->text(), QString("2 product(s) to import."));

    m_stub.clearRequests();
    QVERIFY(waitForPage([&] { next->click(); }));
    // Under load Qt may send the opening page's request again on a new connection after the log
    // was cleared, and the stub may log it after the next one; what matters here is that the
    // button asked for its page, and that page is shown.
    QVERIFY(productRequests(m_stub).contains(QString("$all$ 2 10")));
    // Page 2 starts with product 11, after the ten of page 1.
    QTRY_COMPARE_WITH_TIMEOUT(view->model()->index(0, 0).data(Qt::UserRole).toInt(), 11, 10000);
    // The view has nothing selected on the new page, yet the count still holds the two products
    // picked on the first.
    QVERIFY(selectedIds(view).isEmpty());
    QCOMPARE(count->text(), QString("2 product(s) to import."));
    QVERIFY(previous->isEnabled());
    QCOMPARE(searchChild<QLabel>(dialog.get(), "lPage")->text(), QString("Page #2"));
    // Adds product 11 to 1 and 2, which makes three across both pages.
    selection->select(view->model()->index(0, 0), QItemSelectionModel::Select);
    QCOMPARE(count->text(), QString("3 product(s) to import."));

    m_stub.clearRequests();
    QVERIFY(waitForPage([&] { previous->click(); }));
    QVERIFY(productRequests(m_stub).contains(QString("$all$ 1 10")));
    // Back on page 1 the earlier picks are selected again from what the dialog remembers; product
    // 11 isn't on this page and so isn't in the list.
    QTRY_COMPARE_WITH_TIMEOUT(selectedIds(view), QList<int>({1, 2}), 10000);
    // Adjacent rows come back as one range.
    QCOMPARE(selection->selection().size(), 1);
    QCOMPARE(count->text(), QString("3 product(s) to import."));
    // Leaves a picture of the dialog in the temporary folder; the test checks no more than that it
    // could be saved.
    QVERIFY(dialog->grab().save(QDir::temp().filePath("velloria_product_search_dialog.png")));

    QSignalSpy accepted(dialog.get(), &QDialog::accepted);
    searchChild<QDialogButtonBox>(dialog.get(), "dbbButtons")
        ->button(QDialogButtonBox::Ok)
        ->click();
    QCOMPARE(accepted.count(), 1);
    // Product 2 was there before and keeps its place; 1 and 11 follow in the order they were
    // picked.
    QCOMPARE(productIds(target.products()), QList<int>({2, 1, 11}));
}

void tst_ProductSearchDialog::anEmptyNextPageEndsPaging()
{
    // Twenty products fill exactly two pages. Page 2 is full, so Next stays enabled, and it is
    // page 3 that turns out empty.
    m_stub.setCatalogue(20);
    PrestaShopProductModel target;
    auto dialog = openDialog(&target);
    QVERIFY(dialog);
    auto *next = searchChild<StylizedButtonV2>(dialog.get(), "sbNext");
    auto *previous = searchChild<StylizedButtonV2>(dialog.get(), "sbPrevious");
    auto *page = searchChild<QLabel>(dialog.get(), "lPage");
    auto *view = searchChild<QListView>(dialog.get(), "lvProducts");
    view->selectionModel()->select(view->model()->index(3, 0), QItemSelectionModel::Select);
    QVERIFY(waitForPage([&] { next->click(); }));
    QVERIFY(next->isEnabled());
    QVERIFY(waitForPage([&] { next->click(); }));
    QCOMPARE(productRequests(m_stub).last(), QString("$all$ 3 10"));
    // The empty page turns both buttons off and clears the page number, so paging back isn't
    // offered from here.
    QVERIFY(!next->isEnabled());
    QVERIFY(!previous->isEnabled());
    QVERIFY(page->text().isEmpty());
    QCOMPARE(view->model()->rowCount(), 0);
    QCOMPARE(searchChild<QLabel>(dialog.get(), "lMessage")->text(), QString("No product found"));
    // The product picked on page 1 still counts although the list is now empty.
    QCOMPARE(searchChild<QLabel>(dialog.get(), "lCount")->text(),
             QString("1 product(s) to import."));
}

void tst_ProductSearchDialog::otherLanguagesAndServicesLeaveThePage()
{
    PrestaShopProductModel target;
    target.setLanguage("en");
    auto dialog = openDialog(&target);
    QVERIFY(dialog);
    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    auto *view = searchChild<QListView>(dialog.get(), "lvProducts");
    auto *message = searchChild<QLabel>(dialog.get(), "lMessage");
    // The signals are emitted by hand, without the stub, to imitate answers meant for someone
    // else: French products for an English dialog, and an error of the categories service. Neither
    // may touch the page.
    emit synchronizer->productsReceived("fr", ProductList{40, 41});
    emit synchronizer->error(PrestaShopSynchronizer::Categories, 1, "Categories failed");
    QCOMPARE(view->model()->rowCount(), 10);
    QVERIFY(message->text().isEmpty());
    QVERIFY(searchChild<StylizedButtonV2>(dialog.get(), "sbNext")->isEnabled());

    // The same products in the dialog's own language do replace the page, ten rows becoming two.
    emit synchronizer->productsReceived("en", ProductList{40, 41});
    QCOMPARE(view->model()->rowCount(), 2);
    // Shop texts show as they are, never as markup.
    emit synchronizer->error(PrestaShopSynchronizer::Products, 1, "<b>Down</b>");
    QCOMPARE(message->text(), QString("<b>Down</b>"));
    QCOMPARE(view->model()->rowCount(), 0);
}

void tst_ProductSearchDialog::doubleClickAddsAndCloses()
{
    PrestaShopProductModel target;
    auto dialog = openDialog(&target);
    QVERIFY(dialog);
    // The item's position and the mouse events need a window that is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto *view = searchChild<QListView>(dialog.get(), "lvProducts");
    const QPoint point = view->visualRect(view->model()->index(2, 0)).center();
    QSignalSpy accepted(dialog.get(), &QDialog::accepted);
    // A plain click comes first, as in a real double click, and selects the item. Row 2 of the
    // first page is product 3.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, point);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(productIds(target.products()), QList<int>({3}));
}

void tst_ProductSearchDialog::withoutSiteNothingIsAsked()
{
    // Closes the site opened by init, and its synchronizer with it, before the dialog is built.
    m_site.reset();
    QVERIFY(!PrestaShopSynchronizer::current());
    PrestaShopProductModel target;
    target.setProducts({5});
    // Has to be announced before the constructor runs. If the warning doesn't come, or its text
    // differs, the test fails.
    QTest::ignoreMessage(QtWarningMsg,
                         functionMessage(QStringLiteral(
                             "PrestaShopSearchDialog::PrestaShopSearchDialog("
                             "PrestaShopProductModel*, QWidget*): No PrestaShopSynchronizer "
                             "available.")));
    PrestaShopSearchDialog dialog(&target);
    QVERIFY(!dialog.findChild<QTimer *>()->isActive());
    QVERIFY(!searchChild<StylizedButtonV2>(&dialog, "sbNext")->isEnabled());
    QVERIFY(!searchChild<StylizedButtonV2>(&dialog, "sbPrevious")->isEnabled());
    dialog.accept();
    // Accepting without a selection leaves the target's own products as they were.
    QCOMPARE(productIds(target.products()), QList<int>({5}));
    QVERIFY(productRequests(m_stub).isEmpty());
}

void tst_ProductSearchDialog::delegateDrawsSeparatorsOnlyInLists()
{
    PrestaShopProductModel model;
    model.setProducts({1, 2});
    QListView view;
    QPalette palette = view.palette();
    palette.setColor(QPalette::Base, Qt::white);
    // Red serves as a marker: a separator drawn in the text colour can be told from the white
    // ground by its pixels.
    palette.setColor(QPalette::Text, QColor(255, 0, 0));
    view.setPalette(palette);
    view.setModel(&model);
    // setItemDelegate() doesn't take ownership, so the view is passed as parent to delete the
    // delegate.
    view.setItemDelegate(new PrestaShopProductDelegate(&view));
    view.setIconSize(QSize(48, 48));
    view.resize(300, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    const QRect rect = view.visualRect(model.index(0, 0));
    QImage picture = view.viewport()->grab().toImage();
    // A grabbed picture has device pixels. At a ratio of 2 the view's point (55, 40) is found at
    // (110, 80), so coordinates are scaled before reading.
    const qreal scale = picture.devicePixelRatio();
    // Takes the picture by reference, so after the second grab below the same function reads the
    // new picture.
    const auto at = [&](int x, int y) {
        return picture.pixelColor(QPoint(x, y) * scale);
    };
    // With icons 48 pixels wide the line starts 55 pixels from the item's left edge and ends 5
    // pixels before its right edge. The neighbouring pixel on either side must not be red, which
    // pins both ends exactly.
    QCOMPARE(at(rect.left() + 55, rect.bottom()), QColor(255, 0, 0));
    QCOMPARE(at(rect.right() - 5, rect.bottom()), QColor(255, 0, 0));
    QVERIFY(at(rect.left() + 54, rect.bottom()) != QColor(255, 0, 0));
    QVERIFY(at(rect.right() - 4, rect.bottom()) != QColor(255, 0, 0));

    view.setViewMode(QListView::IconMode);
    // Lays the items out at once; otherwise the rectangles could still be those of the list mode.
    view.doItemsLayout();
    QCOMPARE(view.visualRect(model.index(0, 0)).size(), QSize(150, 150));
    picture = view.viewport()->grab().toImage();
    const QRect item = view.visualRect(model.index(0, 0));
    // Tests the whole bottom row of the item, since a separator could start elsewhere in this
    // mode.
    for (int x = item.left(); x <= item.right(); ++x)
        QVERIFY(at(x, item.bottom()) != QColor(255, 0, 0));
}

void tst_ProductSearchDialog::cleanerForm()
{
    PSCacheCleanerWidget cleaner;
    QCOMPARE(cleaner.objectName(), QString("PSCacheCleanerWidget"));
    QCOMPARE(cleaner.title(), QString("Reload"));
    QVERIFY(cleaner.isFlat());
    QCOMPARE(cleaner.size(), QSize(241, 180));
    auto *button = searchChild<QPushButton>(&cleaner, "pbUpdateCache");
    QCOMPARE(button->text(), QString("Reload"));
    QVERIFY(!button->icon().isNull());
    QVERIFY(searchChild<QLabel>(&cleaner, "lReload")
                ->text()
                .startsWith("You can refresh all the New-Marketwell components by clicking the "
                            "'Update' button"));
    QVERIFY(searchChild<QLabel>(&cleaner, "lReload")->wordWrap());

    // Without a site there is no synchronizer, so the click may only warn. The expected message is
    // announced before the click, and the stub's log must stay empty.
    m_site.reset();
    QTest::ignoreMessage(QtWarningMsg, "void PSCacheCleanerWidget::on_pbUpdateCache_clicked(): No "
                                       "PrestaShopSynchronizer available.");
    button->click();
    QVERIFY(m_stub.requests().isEmpty());
}

void tst_ProductSearchDialog::cleanerAsksEverythingAgain()
{
    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    // Puts product 4 into the synchronizer under a name the stub never uses, so a changed name can
    // come from nothing but a new request.
    synchronizer->productsFromVariantList("en", {QVariantMap{{"id", 4}, {"name", "Old name"}}},
                                          QUrl("http://shop.test/?exp=x"));
    PSCacheCleanerWidget cleaner;
    searchChild<QPushButton>(&cleaner, "pbUpdateCache")->click();
    // The reply arrives through the event loop, hence the wait of up to ten seconds. The stub
    // names its products by number.
    QTRY_COMPARE_WITH_TIMEOUT(synchronizer->product("en", 4).name, QString("Product 4"), 10000);
    // A known product is asked for by its id, as page 1 with one entry. The list is searched and
    // not compared whole, since the refresh may ask for more.
    QVERIFY(productRequests(m_stub).contains("$4$ 1 1"));
}

VELLORIA_TEST_MAIN(tst_ProductSearchDialog)
#include "tst_ProductSearchDialog.moc"
