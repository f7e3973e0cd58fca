/*
 * Checks the list models for categories, brands and products through their public interface: the
 * rows and texts they give, the signals they send and how a selection fares when rows are moved or
 * removed. The tests share no state, as each builds the models it needs, so they can run in any
 * order. Names reach the product model in two steps, first into a synchroniser's table for a
 * language and then through the model set to that synchroniser and language. Signal spies are
 * mostly created after the setup, so that the counts cover only the calls under test.
 */
#include "ProductIds.h"
#include "TestMain.h"
#include "shop/prestashop/PrestaShopBrandModel.h"
#include "shop/prestashop/PrestaShopCategoryModel.h"
#include "shop/prestashop/PrestaShopProductModel.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"

#include <QIcon>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

using Product = PrestaShopProductModel::Product;
using ProductList = Product::List;

// A selection model gives its indexes in no promised order, so the rows are sorted before they are
// compared with a fixed list.
QList<int> rows(const QModelIndexList &indexes)
{
    QList<int> result;
    for (const QModelIndex &index : indexes)
        result << index.row();
    std::sort(result.begin(), result.end());
    return result;
}

// A synchroniser whose table for "en" names the products: an empty name stays unnamed.
void nameProducts(PrestaShopSynchronizer &synchronizer, const QMap<int, QString> &names)
{
    QVariantList data;
    // The picture address is left empty on purpose, so a product named here has nothing to fetch
    // and shows the fallback picture.
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        data << QVariantMap{{"id", it.key()}, {"name", it.value()}, {"imgURL", QString()}};
    synchronizer.productsFromVariantList("en", data, QUrl("http://shop.test/?exp=x"));
}

// Icons have no equality operator, so both sides are drawn at the same size and in the same pixel
// format and compared as images. A variant without an icon gives a null image, and two null images
// compare equal, so a caller has to check that the expected one is not null.
QImage pictureOf(const QVariant &decoration)
{
    return decoration.value<QIcon>()
        .pixmap(QSize(64, 64))
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the test of the same name, which then runs once per row.
class tst_ShopModels : public QObject
{
    Q_OBJECT

private slots:
    void listModelsShowTheirRowsAndPlaceholder_data();
    void listModelsShowTheirRowsAndPlaceholder();
    void listModelsSignalOnlyRealChanges();
    void invalidIndexesGiveNoId();

    void productsShowTheSynchronizersNames();
    void productsWithoutSynchronizerShowTheirIds();
    void namesWithMarkupShowLiterally();
    void addingSkipsTheProductsHeld();
    void settingAFilledModelSignalsTwice();
    void removingClearsTheSelection_data();
    void removingClearsTheSelection();
    void movingKeepsTheSelectionOnItsProducts_data();
    void movingKeepsTheSelectionOnItsProducts();
    void movesLeavingTheListDoNothing_data();
    void movesLeavingTheListDoNothing();
    void languageChangesRefreshTheRows();
    void synchronizerSignalsRefreshTheRows();
    void conversions();
};

void tst_ShopModels::listModelsShowTheirRowsAndPlaceholder_data()
{
    // A flag picks the model because the two classes have setters and getters of different names;
    // the checks after that go through their common base class.
    QTest::addColumn<bool>("brands");
    QTest::addColumn<QString>("placeholder");
    QTest::newRow("categories") << false << "No categories available.";
    QTest::newRow("brands") << true << "No brands available.";
}

void tst_ShopModels::listModelsShowTheirRowsAndPlaceholder()
{
    QFETCH(bool, brands);
    QFETCH(QString, placeholder);
    std::unique_ptr<PrestaShopListModel> model;
    // The entry with id -1 and no name is the placeholder row. The leading spaces in "  Shoes"
    // have to come back untouched.
    const PrestaShopListEntry::List entries{{-1, QString()}, {3, "Home"}, {4, "  Shoes"}};
    if (brands) {
        auto *brandModel = new PrestaShopBrandModel;
        brandModel->setBrands(entries);
        QCOMPARE(brandModel->brand(brandModel->index(2, 0)).name, QString("  Shoes"));
        // An invalid index yields an entry with id -1, the same id the placeholder row carries, so
        // callers can treat both as no choice.
        QCOMPARE(brandModel->brand(QModelIndex()).id, -1);
        model.reset(brandModel);
    } else {
        auto *categoryModel = new PrestaShopCategoryModel;
        categoryModel->setCategories(entries);
        QCOMPARE(categoryModel->category(categoryModel->index(2, 0)).name, QString("  Shoes"));
        QCOMPARE(categoryModel->category(QModelIndex()).id, -1);
        model.reset(categoryModel);
    }
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->columnCount(), 1);
    // The list is flat: a valid row used as parent has neither rows nor columns below it.
    QCOMPARE(model->rowCount(model->index(1, 0)), 0);
    QCOMPARE(model->columnCount(model->index(1, 0)), 0);

    const QModelIndex holder = model->index(0, 0);
    QCOMPARE(model->data(holder).toString(), placeholder);
    QCOMPARE(model->data(holder, Qt::EditRole).toString(), placeholder);
    QCOMPARE(model->data(holder, Qt::UserRole), QVariant(-1));
    // Qt::UserRole + 1 gives the stored name, which is empty for the placeholder, while the
    // display and edit roles give the substitute text.
    QCOMPARE(model->data(holder, Qt::UserRole + 1).toString(), QString());
    QVERIFY(!(model->flags(holder) & Qt::ItemIsSelectable));
    QVERIFY(!(model->flags(holder) & Qt::ItemIsEnabled));

    const QModelIndex shoes = model->index(2, 0);
    QCOMPARE(model->data(shoes).toString(), QString("  Shoes"));
    QCOMPARE(model->data(shoes, Qt::UserRole), QVariant(4));
    QCOMPARE(model->data(shoes, Qt::UserRole + 1).toString(), QString("  Shoes"));
    QVERIFY(!model->data(shoes, Qt::ToolTipRole).isValid());
    QVERIFY(model->flags(shoes) & Qt::ItemIsSelectable);
    QVERIFY(model->flags(shoes) & Qt::ItemIsEnabled);
}

void tst_ShopModels::listModelsSignalOnlyRealChanges()
{
    PrestaShopCategoryModel model;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // Setting an empty list on an empty model and clearing it must send no row signals.
    model.setCategories({});
    model.clear();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(removed.count(), 0);

    model.setCategories({{1, "A"}, {2, "  B"}});
    model.appendCategories({{3, "C"}});
    QCOMPARE(inserted.count(), 2);
    // The arguments of rowsInserted are parent, first and last. Two rows were there already, so
    // the one appended row is first = 2 and last = 2.
    QCOMPARE(inserted.at(1).at(1).toInt(), 2);
    QCOMPARE(inserted.at(1).at(2).toInt(), 2);
    QCOMPARE(model.category(model.index(2, 0)).id, 3);
    model.setCategories({{7, "Z"}});
    // Replacing three rows gives a single removal signal, so the old rows leave as one block.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QString("Z"));
}

void tst_ShopModels::invalidIndexesGiveNoId()
{
    PrestaShopCategoryModel categories;
    PrestaShopBrandModel brands;
    PrestaShopProductModel products;
    categories.setCategories({{1, "A"}});
    brands.setBrands({{1, "A"}});
    products.setProducts({1});
    for (const QAbstractItemModel *model : {static_cast<QAbstractItemModel *>(&categories),
                                            static_cast<QAbstractItemModel *>(&brands),
                                            static_cast<QAbstractItemModel *>(&products)}) {
        // The id role answers -1 even for an invalid index, whereas the display role gives an
        // invalid variant. Code reading ids therefore needs no validity check first.
        QCOMPARE(model->data(QModelIndex(), Qt::UserRole), QVariant(-1));
        QVERIFY(!model->data(QModelIndex(), Qt::DisplayRole).isValid());
        // Row 5 lies past the single row, so index() itself returns an invalid index.
        QCOMPARE(model->data(model->index(5, 0), Qt::UserRole), QVariant(-1));
    }
    QCOMPARE(products.productAt(QModelIndex()).id, -1);
    QVERIFY(!products.indexOfProduct(9).isValid());
    QCOMPARE(products.indexOfProduct(1).row(), 0);
}

void tst_ShopModels::productsShowTheSynchronizersNames()
{
    // Created on the heap so that it can be deleted while the model still points to it.
    auto *synchronizer = new PrestaShopSynchronizer;
    // Three cases follow from this table: 12 has a name, 13 is listed with an empty one and 14 is
    // not listed at all. The last two both show as "Product #" and the id.
    nameProducts(*synchronizer, {{12, "Hummingbird T-shirt"}, {13, QString()}});
    PrestaShopProductModel model;
    model.setSynchronizer(synchronizer);
    model.setLanguage("en");
    model.setProducts({12, 13, 14});
    QCOMPARE(model.synchronizer(), synchronizer);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QString("Hummingbird T-shirt"));
    QCOMPARE(model.data(model.index(0, 0), Qt::EditRole).toString(),
             QString("Hummingbird T-shirt"));
    QCOMPARE(model.data(model.index(1, 0)).toString(), QString("Product #13"));
    QCOMPARE(model.data(model.index(2, 0)).toString(), QString("Product #14"));
    QCOMPARE(model.data(model.index(2, 0), Qt::UserRole), QVariant(14));
    QVERIFY(!model.data(model.index(0, 0), Qt::StatusTipRole).isValid());
    // Nothing cached and no address to fetch: the fallback picture.
    const QImage fallback = pictureOf(QIcon(QPixmap(PrestaShopSynchronizer::placeholderPicture)));
    // Without this check a picture that failed to load would make the next comparison pass, null
    // against null.
    QVERIFY(!fallback.isNull());
    QCOMPARE(pictureOf(model.data(model.index(1, 0), Qt::DecorationRole)), fallback);

    // The synchroniser goes away before the model: the ids are shown.
    delete synchronizer;
    // The model must notice the deletion by itself, as nobody calls setSynchronizer again.
    QCOMPARE(model.synchronizer(), nullptr);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QString("Product #12"));
}

void tst_ShopModels::productsWithoutSynchronizerShowTheirIds()
{
    PrestaShopProductModel model;
    model.setProducts({5});
    QCOMPARE(model.data(model.index(0, 0)).toString(), QString("Product #5"));
    QCOMPARE(model.data(model.index(0, 0), Qt::ToolTipRole).toString(),
             QString("<qt>Product #5</qt>"));
    QCOMPARE(pictureOf(model.data(model.index(0, 0), Qt::DecorationRole)),
             pictureOf(QIcon(QPixmap(PrestaShopSynchronizer::placeholderPicture))));
}

void tst_ShopModels::namesWithMarkupShowLiterally()
{
    PrestaShopSynchronizer synchronizer;
    nameProducts(synchronizer, {{1, "<b>Bold</b> & <img src=x>"}});
    PrestaShopProductModel model;
    model.setSynchronizer(&synchronizer);
    model.setLanguage("en");
    model.setProducts({1});
    // The <qt> wrapper makes Qt read the tip as rich text, so markup inside the name has to be
    // escaped or it would be rendered. The display text stays as it is.
    const QString escaped("<qt>&lt;b&gt;Bold&lt;/b&gt; &amp; &lt;img src=x&gt;</qt>");
    QCOMPARE(model.data(model.index(0, 0), Qt::ToolTipRole).toString(), escaped);
    QCOMPARE(model.data(model.index(0, 0), Qt::WhatsThisRole).toString(), escaped);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QString("<b>Bold</b> & <img src=x>"));
}

void tst_ShopModels::addingSkipsTheProductsHeld()
{
    PrestaShopProductModel model;
    QSignalSpy changed(&model, &PrestaShopProductModel::changed);
    model.clear();
    QCOMPARE(changed.count(), 0);
    // Repeats within one call are dropped too, and the first occurrence sets the place: 3, 1, 3,
    // 2, 1 becomes 3, 1, 2 with one signal for the whole batch.
    model.addProducts({3, 1, 3, 2, 1});
    QCOMPARE(productIds(model.products()), QList<int>({3, 1, 2}));
    QCOMPARE(changed.count(), 1);
    // Every id here is already held, so neither call changes the list or signals.
    model.addProducts({1, 2});
    model.addProduct(3);
    QCOMPARE(changed.count(), 1);
    model.addProduct(9);
    QCOMPARE(productIds(model.products()), QList<int>({3, 1, 2, 9}));
    QCOMPARE(changed.count(), 2);
}

void tst_ShopModels::settingAFilledModelSignalsTwice()
{
    PrestaShopProductModel model;
    model.setProducts({1, 2});
    QSignalSpy changed(&model, &PrestaShopProductModel::changed);
    model.setProducts({4, 5});
    // Replacing a filled list signals twice, so a listener must cope with being called more than
    // once per set. Setting an empty list adds just one more.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(productIds(model.products()), QList<int>({4, 5}));
    model.setProducts({});
    QCOMPARE(changed.count(), 3);
    QCOMPARE(model.rowCount(), 0);
}

void tst_ShopModels::removingClearsTheSelection_data()
{
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<QList<int>>("left");
    // The products are 10 to 14, so row n holds product 10 + n: removing rows 1 and 3 takes out 11
    // and 13.
    QTest::newRow("two rows") << QList<int>{1, 3} << QList<int>{10, 12, 14};
    // Row 2 named twice must cost only product 12; removing it twice over would also take 13,
    // which has moved up into its place.
    QTest::newRow("a row named twice") << QList<int>{2, 2} << QList<int>{10, 11, 13, 14};
    QTest::newRow("outside the list") << QList<int>{5, 9} << QList<int>{10, 11, 12, 13, 14};
}

void tst_ShopModels::removingClearsTheSelection()
{
    QFETCH(QList<int>, removed);
    QFETCH(QList<int>, left);
    PrestaShopProductModel model;
    model.setProducts({10, 11, 12, 13, 14});
    // Has ten rows so that rows 5 and 9 give valid indexes that belong to a different model.
    QStandardItemModel other(10, 1);
    QItemSelectionModel selection(&model);
    // Rows 0 and 4 are in none of the removed sets, so their products survive. If the selection is
    // empty afterwards, the call cleared it, not the loss of the rows.
    selection.select(model.index(0, 0), QItemSelectionModel::Select);
    selection.setCurrentIndex(model.index(4, 0), QItemSelectionModel::Select);
    QModelIndexList indexes;
    for (int row : removed)
        indexes << (row < model.rowCount() ? model.index(row, 0) : other.index(row, 0));

    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    QSignalSpy changed(&model, &PrestaShopProductModel::changed);
    model.removeProducts(indexes);
    QCOMPARE(productIds(model.products()), left);
    QCOMPARE(layout.count(), 1);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!selection.hasSelection());
    QVERIFY(!selection.currentIndex().isValid());

    // An empty list of indexes is a true no-op, unlike a list of foreign indexes, which still
    // signals once.
    model.removeProducts(QModelIndexList());
    QCOMPARE(changed.count(), 1);
}

void tst_ShopModels::movingKeepsTheSelectionOnItsProducts_data()
{
    QTest::addColumn<bool>("down");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<QList<int>>("selectedAfter");
    // Products are numbered like their starting rows, so the columns read alike: moving rows 2 and
    // 3 down puts product 4 above them, giving 0, 1, 4, 2, 3 with the selection on rows 3 and 4.
    QTest::newRow("rows 2, 3 down")
        << true << QList<int>{2, 3} << QList<int>{0, 1, 4, 2, 3} << QList<int>{3, 4};
    // Rows apart from each other move one step each: 1 changes places with 2, and 3 with 4.
    QTest::newRow("rows 1, 3 down")
        << true << QList<int>{1, 3} << QList<int>{0, 2, 1, 4, 3} << QList<int>{2, 4};
    QTest::newRow("rows 1, 2 up") << false << QList<int>{1, 2} << QList<int>{1, 2, 0, 3, 4}
                                  << QList<int>{0, 1};
    QTest::newRow("rows 2, 4 up") << false << QList<int>{2, 4} << QList<int>{0, 2, 1, 4, 3}
                                  << QList<int>{1, 3};
}

void tst_ShopModels::movingKeepsTheSelectionOnItsProducts()
{
    QFETCH(bool, down);
    QFETCH(QList<int>, selected);
    QFETCH(QList<int>, order);
    QFETCH(QList<int>, selectedAfter);
    PrestaShopProductModel model;
    model.setProducts({0, 1, 2, 3, 4});
    QItemSelectionModel selection(&model);
    for (int row : selected)
        selection.select(model.index(row, 0), QItemSelectionModel::Select);
    // The current item is a row that only makes way: it stays on its product.
    const int bystander = order.at(down ? selected.first() : selected.last());
    // For rows 2 and 3 down, order.at(2) is 4, the product that jumps above them. NoUpdate makes
    // it current without adding it to the selection, which would change what is moved.
    selection.setCurrentIndex(model.index(bystander, 0), QItemSelectionModel::NoUpdate);
    QSignalSpy changed(&model, &PrestaShopProductModel::changed);
    if (down)
        model.moveDown(selection.selectedIndexes());
    else
        model.moveUp(selection.selectedIndexes());
    QCOMPARE(productIds(model.products()), order);
    QCOMPARE(rows(selection.selectedIndexes()), selectedAfter);
    QCOMPARE(model.productAt(selection.currentIndex()).id, bystander);
    QCOMPARE(changed.count(), 1);
}

void tst_ShopModels::movesLeavingTheListDoNothing_data()
{
    QTest::addColumn<bool>("down");
    QTest::addColumn<QList<int>>("moved");
    // -1 stands for an invalid index, 10 + n for row n of another model.
    QTest::newRow("first row up") << false << QList<int>{0, 2};
    QTest::newRow("last row down") << true << QList<int>{2, 4};
    QTest::newRow("invalid index up") << false << QList<int>{2, -1};
    QTest::newRow("invalid index down") << true << QList<int>{-1};
    QTest::newRow("other model's row") << true << QList<int>{1, 12};
    QTest::newRow("nothing") << true << QList<int>{};
}

void tst_ShopModels::movesLeavingTheListDoNothing()
{
    QFETCH(bool, down);
    QFETCH(QList<int>, moved);
    PrestaShopProductModel model;
    model.setProducts({0, 1, 2, 3, 4});
    // Row 2 exists here as well as in the tested model, so only the owning model tells the two
    // indexes apart.
    QStandardItemModel other(5, 1);
    QModelIndexList indexes;
    for (int row : moved)
        indexes << (row < 0     ? QModelIndex()
                    : row >= 10 ? other.index(row - 10, 0)
                                : model.index(row, 0));
    QSignalSpy changed(&model, &PrestaShopProductModel::changed);
    // Watching the signal sent before a layout change shows that a refused move is turned down
    // before anything starts.
    QSignalSpy layout(&model, &QAbstractItemModel::layoutAboutToBeChanged);
    if (down)
        model.moveDown(indexes);
    else
        model.moveUp(indexes);
    QCOMPARE(productIds(model.products()), QList<int>({0, 1, 2, 3, 4}));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(layout.count(), 0);
}

void tst_ShopModels::languageChangesRefreshTheRows()
{
    PrestaShopProductModel model;
    QSignalSpy data(&model, &QAbstractItemModel::dataChanged);
    // The language is stored even while the list is empty, but there are no rows to refresh and so
    // no signal.
    model.setLanguage("en");
    QCOMPARE(model.language(), QString("en"));
    QCOMPARE(data.count(), 0);
    model.setProducts({1, 2, 3});
    model.setLanguage("en");
    QCOMPARE(data.count(), 0);
    model.setLanguage("fr");
    QCOMPARE(data.count(), 1);
    // One signal spans all three rows, from first to last, instead of one signal per row.
    QCOMPARE(data.at(0).at(0).toModelIndex(), model.index(0, 0));
    QCOMPARE(data.at(0).at(1).toModelIndex(), model.index(2, 0));
}

void tst_ShopModels::synchronizerSignalsRefreshTheRows()
{
    PrestaShopSynchronizer first;
    PrestaShopSynchronizer second;
    PrestaShopProductModel model;
    model.setProducts({1});
    model.setSynchronizer(&first);
    QSignalSpy data(&model, &QAbstractItemModel::dataChanged);
    // The model's language was never set, yet both signals refresh the rows: the language they
    // carry is not used as a filter.
    emit first.productsReceived("de");
    emit first.imageReceived("en");
    QCOMPARE(data.count(), 2);
    model.setSynchronizer(&second);
    // The count stays at 2, so the former synchroniser is disconnected on the switch, and the
    // switch itself sends no dataChanged.
    emit first.productsReceived("en");
    QCOMPARE(data.count(), 2);
    emit second.imageReceived("en");
    QCOMPARE(data.count(), 3);
}

void tst_ShopModels::conversions()
{
    // Text that is no number becomes id 0 and keeps its place in the list, so "x" comes back as
    // "0" when converted the other way.
    QCOMPARE(productIds(PrestaShopProductModel::toProductList({"12", "x", "7"})),
             QList<int>({12, 0, 7}));
    QCOMPARE(PrestaShopProductModel::toStringList({12, 0, 7}), QStringList({"12", "0", "7"}));
    QVERIFY(Product(3) < Product(4));
    // Products compare by id, and a plain number can stand in for one.
    QVERIFY(Product(3) == 3);
}

// The class with Q_OBJECT is declared in a .cpp, so its moc code is included at the end, where the
// class is already known.
VELLORIA_TEST_MAIN(tst_ShopModels)
#include "tst_ShopModels.moc"
