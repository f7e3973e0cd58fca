/*
 * Checks how market stock is edited: the text format that holds quantities per option combination,
 * the simple and advanced item editors that read and write it, and the dialog that lists the rows
 * of a whole site. The editor tests build a single item in memory through ItemSetup and ItemRow,
 * then drive the widgets by object name and compare texts, values and icon images. Edits stay in
 * the row until persistData() or the dialog's accept() writes them to the MarketItem, and several
 * tests compare both sides of that step. Tests that open real modal dialogs first install a
 * ModalAnswerer whose callback fills in and closes each editor. Only the dialog test needs a
 * project on disk, which openSite() prepares.
 */
#include "ModalAnswerer.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "components/market/MarketItem.h"
#include "components/market/MarketXmlClasses.h"
#include "core/util/FileSystemUtil.h"
#include "generation/sitefiles/SiteFilesRegistration.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebProject.h"
#include "shop/market/AdvancedMarketStockItemEditor.h"
#include "shop/market/MarketStockDialog.h"
#include "shop/market/MarketStockItem.h"
#include "shop/market/MarketStockModel.h"
#include "shop/market/MarketStockOptionDelegate.h"
#include "shop/market/MarketStockRegistration.h"
#include "shop/market/SimpleMarketStockItemEditor.h"
#include "widgets/SearchEdit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <memory>

namespace {

// Icons are compared as rendered 16x16 images because QIcon has no equality operator. A null icon
// becomes a null QImage, so a test can expect "no icon" by comparing with QImage().
QImage editorIconImage(const QIcon &icon)
{
    return icon.isNull() ? QImage() : icon.pixmap(16, 16).toImage();
}

// For icons given by path: MarketStockItem::stateIcon() yields a path, whereas indicatorIcon()
// yields an icon directly.
QImage pictureImage(const QString &path)
{
    return editorIconImage(QIcon(path));
}

// The tests expect level 0 when every combination under a value is in stock, 1 when some are and 2
// when none is.
QImage indicatorImage(int level)
{
    return editorIconImage(MarketStockItem::indicatorIcon(level));
}

// The values of one item: three option groups given by their value names (a count beyond the
// names leaves the last values unnamed), their stockable flags and the stock text.
struct ItemSetup
{
    // Missing entries are harmless here: ItemRow reads these lists with value(), which returns an
    // empty list, 0, false or an empty string beyond the end. A default ItemSetup therefore
    // describes an item without option values.
    QList<QStringList> names;
    QList<int> counts;
    QList<bool> stockable = {true, true, true};
    // Either a single quantity such as "7", or lines joined by "|" in the form
    // first/second/third=quantity. The indexes are zero-based, -1 stands for a group that takes no
    // part, and the quantities -1 and -2 mean out of stock and in replenishment.
    QString stock;
    bool managed = true;
    QStringList titles = {QStringLiteral("Size"), QStringLiteral("Colour"), QString()};
};

// Three sizes by two colours give 6 combinations. The default text puts 5 pieces on M in blue
// (1/1) and marks S in red (0/0) as in replenishment; the other four have no line. The third group
// has no values, so its place in each key is -1.
ItemSetup shirt(const QString &stock = QStringLiteral("1/1/-1=5|0/0/-1=-2"))
{
    ItemSetup setup;
    setup.names = {{"S", "M", "L"}, {"red", "blue"}, {}};
    setup.counts = {3, 2, 0};
    setup.stock = stock;
    return setup;
}

// A stock row on an item of its own, as the catalogue's item dialog builds one.
class ItemRow
{
public:
    // The row is handed the address of m_item, so the two have to live together. Tests edit
    // through row() and look at item() to see what has been written back.
    explicit ItemRow(const ItemSetup &setup)
    {
        m_item.nb_option_0_vals = setup.counts.value(0);
        m_item.nb_option_1_vals = setup.counts.value(1);
        m_item.nb_option_2_vals = setup.counts.value(2);
        m_item.m_option_0_stockable = setup.stockable.value(0);
        m_item.m_option_1_stockable = setup.stockable.value(1);
        m_item.m_option_2_stockable = setup.stockable.value(2);
        m_item.info_quantity = setup.stock;
        m_item.managed_stock = setup.managed;
        MarketItemLanguageData texts;
        texts.options_0_title = setup.titles.value(0);
        texts.options_1_title = setup.titles.value(1);
        texts.options_2_title = setup.titles.value(2);
        texts.options_0 = setup.names.value(0);
        texts.options_1 = setup.names.value(1);
        texts.options_2 = setup.names.value(2);
        m_row = MarketStockItem(MarketStockItemRef(QStringLiteral("vq_stock_p/market_st1"), 0),
                                &m_item, QStringLiteral("stock.wpml"), texts);
    }

    MarketStockItem *row() { return &m_row; }
    MarketItem &item() { return m_item; }

private:
    MarketItem m_item;
    MarketStockItem m_row;
};

// Finds a widget at any depth below the parent by its object name. The result is null when the
// name or the type does not match, and most callers use it unchecked, so renaming a widget in a
// form means changing the names here too.
template<typename T> T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

void select(AdvancedMarketStockItemEditor &editor, int group, int row)
{
    editor.optionList(group)->setCurrentRow(row);
}

// Asks the list's delegate for the icon it would paint, so the editor need not be shown or
// rendered.
QImage optionImage(AdvancedMarketStockItemEditor &editor, int group, int row)
{
    auto *delegate
        = qobject_cast<MarketStockOptionDelegate *>(editor.optionList(group)->itemDelegate());
    return editorIconImage(delegate->optionIcon(editor.optionList(group)->model()->index(row, 0)));
}

// setChecked() does not emit clicked(), so the slot that reacts to a user's click is invoked by
// name afterwards. Without that call only the check mark would change.
void setStockManaged(AdvancedMarketStockItemEditor &editor, bool managed)
{
    child<QGroupBox>(&editor, "gbEnableStock")->setChecked(managed);
    QVERIFY(QMetaObject::invokeMethod(&editor, "on_gbEnableStock_clicked"));
}

} // namespace

// QTest runs the private slots in the order of their declaration and takes the rows for a test
// from the slot of the same name ending in _data. openSite() sits in the plain private section so
// that it is not run as a test.
class tst_MarketStockEditors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void stateList();
    void simpleEditorReads_data();
    void simpleEditorReads();
    void simpleEditorStores_data();
    void simpleEditorStores();
    void simpleEditorBackToZero();

    void indicators();
    void noSelection();
    void typingWritesTheLine();
    void keysFindOnlyTheirLine();
    void groupsThatTakeNoPart();
    void valueNames();
    void middleGroup();
    void managementOffKeepsTheLines();
    void fittingEditorAndCancel();

    void stockDialog();

private:
    // The stock site with the page of a mug and a shirt, open and current.
    bool openSite();

    // Members are destroyed in reverse order, so the project goes before the temporary directory
    // that holds its files is removed.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WebProject> m_project;
};

// Runs once before the tests, so the classes are registered by the time items are built or
// openSite() opens the project.
void tst_MarketStockEditors::initTestCase()
{
    registerProjectXmlClasses();
    registerMarketXmlClasses();
    registerGenerationSiteFiles();
    registerMarketStockClasses();
}

// Both editors have to offer the same two states. The item data carries the negative number that
// goes into the stock text, while the other tests select states by index, so the order matters as
// well.
void tst_MarketStockEditors::stateList()
{
    ItemRow item(ItemSetup{});
    SimpleMarketStockItemEditor simple(item.row());
    ItemRow combinations(shirt());
    AdvancedMarketStockItemEditor advanced(combinations.row());
    for (QDialog *editor : {static_cast<QDialog *>(&simple), static_cast<QDialog *>(&advanced)}) {
        auto *states = child<QComboBox>(editor, "cbState");
        QCOMPARE(states->count(), 2);
        QCOMPARE(states->itemText(0), QStringLiteral("Stock is in replenishment"));
        QCOMPARE(states->itemData(0).toInt(), -2);
        QCOMPARE(states->itemText(1), QStringLiteral("Stock out"));
        QCOMPARE(states->itemData(1).toInt(), -1);
        QVERIFY(states->itemIcon(0).isNull() && states->itemIcon(1).isNull());
        // The largest 32-bit int; simpleEditorReads() relies on this limit for its oversized
        // quantity.
        QCOMPARE(child<QSpinBox>(editor, "sbStock")->maximum(), 2147483647);
        QVERIFY(editor->windowTitle().isEmpty());
    }
}

// The state widgets are expected only when the quantity is 0. Empty and non-numeric texts both
// read as "Stock out", and 9999999999 does not fit an int, so it is held at the spin box's
// maximum.
void tst_MarketStockEditors::simpleEditorReads_data()
{
    QTest::addColumn<QString>("stock");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<bool>("stateShown");
    QTest::addColumn<QString>("state");
    QTest::newRow("quantity") << "7" << 7 << false << QString();
    QTest::newRow("empty") << "" << 0 << true << "Stock out";
    QTest::newRow("out of stock") << "-1" << 0 << true << "Stock out";
    QTest::newRow("replenishment") << "-2" << 0 << true << "Stock is in replenishment";
    QTest::newRow("no number") << "x" << 0 << true << "Stock out";
    QTest::newRow("beyond the spin box") << "9999999999" << 2147483647 << false << QString();
}

void tst_MarketStockEditors::simpleEditorReads()
{
    QFETCH(QString, stock);
    QFETCH(int, quantity);
    QFETCH(bool, stateShown);
    QFETCH(QString, state);
    ItemSetup setup;
    setup.stock = stock;
    ItemRow item(setup);
    SimpleMarketStockItemEditor editor(item.row());
    QCOMPARE(child<QSpinBox>(&editor, "sbStock")->value(), quantity);
    auto *states = child<QComboBox>(&editor, "cbState");
    // isHidden() reports whether the widget itself was hidden. isVisible() would be false for
    // every child here, because the editor window is not shown.
    QCOMPARE(!states->isHidden(), stateShown);
    QCOMPARE(!child<QLabel>(&editor, "lState")->isHidden(), stateShown);
    if (stateShown)
        QCOMPARE(states->currentText(), state);
    QVERIFY(editor.isStockEnabled());
}

// "stored" is the text meant for the item and "shown" the one that spells out the state. They
// differ only for out of stock: quantity 0 with state index 1 is stored as an empty text but shown
// as -1. In the first row the state is ignored because 12 is above 0.
void tst_MarketStockEditors::simpleEditorStores_data()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("quantity") << 12 << 1 << "12"
                              << "12";
    QTest::newRow("out of stock") << 0 << 1 << ""
                                  << "-1";
    QTest::newRow("replenishment") << 0 << 0 << "-2"
                                   << "-2";
}

void tst_MarketStockEditors::simpleEditorStores()
{
    QFETCH(int, quantity);
    QFETCH(int, state);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    ItemSetup setup;
    setup.stock = QStringLiteral("3");
    ItemRow item(setup);
    SimpleMarketStockItemEditor editor(item.row());
    // The quantity is set before the state, since changing the quantity can put the state back to
    // "Stock out", as simpleEditorBackToZero() checks.
    child<QSpinBox>(&editor, "sbStock")->setValue(quantity);
    child<QComboBox>(&editor, "cbState")->setCurrentIndex(state);
    QCOMPARE(editor.stockText(true), stored);
    QCOMPARE(editor.stockText(false), shown);

    // Switching management off keeps the quantity.
    child<QGroupBox>(&editor, "gbEnableStock")->setChecked(false);
    QVERIFY(!editor.isStockEnabled());
    QCOMPARE(editor.stockText(true), stored);
}

// A replenishment state does not survive a detour through a positive quantity: from -2 to 4 and
// back to 0, the editor ends on "Stock out" and stores an empty text.
void tst_MarketStockEditors::simpleEditorBackToZero()
{
    ItemSetup setup;
    setup.stock = QStringLiteral("-2");
    ItemRow item(setup);
    SimpleMarketStockItemEditor editor(item.row());
    auto *stock = child<QSpinBox>(&editor, "sbStock");
    auto *states = child<QComboBox>(&editor, "cbState");
    QCOMPARE(states->currentData().toInt(), -2);
    stock->setValue(4);
    QVERIFY(states->isHidden());
    stock->setValue(0);
    QVERIFY(!states->isHidden());
    QCOMPARE(states->currentText(), QStringLiteral("Stock out"));
    QCOMPARE(editor.stockText(true), QString());
}

void tst_MarketStockEditors::indicators()
{
    ItemRow item(shirt());
    AdvancedMarketStockItemEditor editor(item.row());
    QCOMPARE(editor.activeFlags(), QList<bool>({true, true, false}));
    select(editor, 0, 1);
    // S has only a replenishment line and L has no line, so both count as without stock. M has
    // blue in stock but not red, which gives the middle level.
    QCOMPARE(optionImage(editor, 0, 0), indicatorImage(2));
    QCOMPARE(optionImage(editor, 0, 1), indicatorImage(1));
    QCOMPARE(optionImage(editor, 0, 2), indicatorImage(2));
    // The last active group shows the state of each full combination instead of a level. With M
    // chosen, red has no line and counts as -1, while blue has 5.
    QCOMPARE(optionImage(editor, 1, 0), pictureImage(MarketStockItem::stateIcon(-1)));
    QCOMPARE(optionImage(editor, 1, 1), pictureImage(MarketStockItem::stateIcon(5)));
    // The completed combination is M in blue.
    select(editor, 1, 1);
    QCOMPARE(child<QSpinBox>(&editor, "sbStock")->value(), 5);
    QVERIFY(child<QComboBox>(&editor, "cbState")->isHidden());
    // The first number counts combinations without stock, the second all of them: 3 x 2 = 6, of
    // which only M in blue has any.
    QCOMPARE(child<QLabel>(&editor, "lInformations")->text(),
             QStringLiteral("5/6 combination(s) with no stock."));

    // Every combination under a value in stock: green.
    ItemRow full(shirt(QStringLiteral("0/0/-1=1|0/1/-1=2")));
    AdvancedMarketStockItemEditor fullEditor(full.row());
    QCOMPARE(optionImage(fullEditor, 0, 0), indicatorImage(0));
    QCOMPARE(optionImage(fullEditor, 0, 1), indicatorImage(2));
    // The last group shows nothing before a first value is chosen.
    QCOMPARE(optionImage(fullEditor, 1, 0), QImage());
}

// Without a complete selection there is no line to edit, so the inputs are disabled and show the
// defaults. The text is empty too, and combinations without a line count as out of stock, hence
// 6/6.
void tst_MarketStockEditors::noSelection()
{
    ItemRow item(shirt(QString()));
    AdvancedMarketStockItemEditor editor(item.row());
    auto *stock = child<QSpinBox>(&editor, "sbStock");
    auto *states = child<QComboBox>(&editor, "cbState");
    QVERIFY(!stock->isEnabled());
    QVERIFY(!states->isEnabled());
    QCOMPARE(stock->value(), 0);
    QCOMPARE(states->currentText(), QStringLiteral("Stock out"));
    QCOMPARE(child<QLabel>(&editor, "lInformations")->text(),
             QStringLiteral("6/6 combination(s) with no stock."));
    for (int row = 0; row < 3; ++row)
        QCOMPARE(optionImage(editor, 0, row), indicatorImage(2));
    // With true the key is empty until each active group has a selection; with false it is
    // returned as it stands, with -1 for the groups without one.
    QCOMPARE(editor.currentKey(true), QString());
    QCOMPARE(editor.currentKey(false), QStringLiteral("-1/-1/-1"));
}

void tst_MarketStockEditors::typingWritesTheLine()
{
    ItemRow item(shirt());
    AdvancedMarketStockItemEditor editor(item.row());
    QSignalSpy repaints(&editor, &AdvancedMarketStockItemEditor::updateListWidgetsRequested);
    select(editor, 0, 2);
    select(editor, 1, 0);
    auto *stock = child<QSpinBox>(&editor, "sbStock");
    QVERIFY(stock->isEnabled());
    // Selecting may already have asked for a repaint, so the spy is emptied to count only what
    // typing causes.
    repaints.clear();
    stock->setValue(5);
    QVERIFY(!repaints.isEmpty());
    // L in red (2/0) had no line, so a new one is appended and the existing lines keep their
    // order. Two combinations now have stock, which leaves 4 of 6 without, and L rises to the
    // middle level.
    QCOMPARE(editor.stockText(true), QStringLiteral("1/1/-1=5|0/0/-1=-2|2/0/-1=5"));
    QCOMPARE(child<QLabel>(&editor, "lInformations")->text(),
             QStringLiteral("4/6 combination(s) with no stock."));
    QCOMPARE(optionImage(editor, 0, 2), indicatorImage(1));

    // Back to 0 with "Stock out": the line says -1 and the stored text leaves it out.
    stock->setValue(0);
    QCOMPARE(child<QComboBox>(&editor, "cbState")->currentText(), QStringLiteral("Stock out"));
    QCOMPARE(editor.stockText(false), QStringLiteral("1/1/-1=5|0/0/-1=-2|2/0/-1=-1"));
    QCOMPARE(editor.stockText(true), QStringLiteral("1/1/-1=5|0/0/-1=-2"));

    // A changed quantity replaces its line in place.
    select(editor, 0, 1);
    select(editor, 1, 1);
    QCOMPARE(stock->value(), 5);
    stock->setValue(8);
    QCOMPARE(editor.stockText(true), QStringLiteral("1/1/-1=8|0/0/-1=-2"));
    // Replenishment is kept and counts as no stock.
    select(editor, 0, 0);
    select(editor, 1, 0);
    QCOMPARE(child<QComboBox>(&editor, "cbState")->currentData().toInt(), -2);
    QCOMPARE(child<QLabel>(&editor, "lInformations")->text(),
             QStringLiteral("5/6 combination(s) with no stock."));
}

// "0/1/1" is also the beginning of "0/1/10=4", which stands first in the text, so a search by
// prefix would return the wrong line. A shortened key such as "0/1" and an empty key must find
// nothing.
void tst_MarketStockEditors::keysFindOnlyTheirLine()
{
    ItemSetup setup;
    setup.names = {{}, {}, {}};
    setup.counts = {2, 2, 12};
    setup.stock = QStringLiteral("0/1/10=4|0/1/1=6");
    ItemRow item(setup);
    AdvancedMarketStockItemEditor editor(item.row());
    // Starts at a value that is neither a line number nor the -1 reported for "not found", so each
    // result must have been written by the call.
    int position = -2;
    QCOMPARE(editor.findCombinationLine(QStringLiteral("0/1/10"), &position),
             QStringLiteral("0/1/10=4"));
    QCOMPARE(position, 0);
    QCOMPARE(editor.findCombinationLine(QStringLiteral("0/1/1"), &position),
             QStringLiteral("0/1/1=6"));
    QCOMPARE(position, 1);
    QCOMPARE(editor.findCombinationLine(QStringLiteral("0/1"), &position), QString());
    QCOMPARE(position, -1);
    QCOMPARE(editor.findCombinationLine(QString(), &position), QString());
    QCOMPARE(position, -1);
    // 2 x 2 x 12 combinations; the counts decide this, as no value has a name.
    QCOMPARE(editor.combinationCount(), 48);
}

// Two groups drop out for different reasons: the colours have values but are not stockable, and
// the third group is stockable but has no values. Both appear as -1 in the key, so choosing a size
// alone completes it.
void tst_MarketStockEditors::groupsThatTakeNoPart()
{
    ItemSetup setup = shirt(QStringLiteral("1/-1/-1=3|1/1/-1=5"));
    setup.stockable = {true, false, true};
    ItemRow item(setup);
    AdvancedMarketStockItemEditor editor(item.row());
    QVERIFY(editor.optionGroupBox(0)->isEnabled());
    QVERIFY(!editor.optionGroupBox(1)->isEnabled());
    QVERIFY(!editor.optionGroupBox(2)->isEnabled());
    QCOMPARE(editor.optionGroupBox(0)->title(), QStringLiteral("Size"));
    // A group without a title gets five spaces rather than an empty title.
    QCOMPARE(editor.optionGroupBox(2)->title(), QStringLiteral("     "));
    select(editor, 0, 1);
    QCOMPARE(editor.currentKey(true), QStringLiteral("1/-1/-1"));
    QCOMPARE(child<QSpinBox>(&editor, "sbStock")->value(), 3);
    // The line of a group that is no longer stockable goes.
    QCOMPARE(editor.stockText(true), QStringLiteral("1/-1/-1=3"));
    // A single active group is the last: it shows states.
    QCOMPARE(optionImage(editor, 0, 1), pictureImage(MarketStockItem::stateIcon(3)));
    QCOMPARE(optionImage(editor, 0, 0), pictureImage(MarketStockItem::stateIcon(-1)));
    QCOMPARE(optionImage(editor, 1, 0), QImage());
}

// Whitespace is trimmed at the ends and collapsed inside, in value names and titles alike. The
// count rules the list length: 4 values with 2 names give two generated names, numbered by their
// zero-based row, hence "Option 2" and "Option 3".
void tst_MarketStockEditors::valueNames()
{
    ItemSetup setup;
    setup.names = {{" A  big ", "B"}, {}, {}};
    setup.counts = {4, 0, 0};
    setup.titles = {QStringLiteral("  Model \t one "), QString(), QString()};
    ItemRow item(setup);
    AdvancedMarketStockItemEditor editor(item.row());
    QStringList names;
    for (int row = 0; row < editor.optionList(0)->count(); ++row)
        names.append(editor.optionList(0)->item(row)->text());
    QCOMPARE(names, QStringList({"A big", "B", "Option 2", "Option 3"}));
    QCOMPARE(editor.optionGroupBox(0)->title(), QStringLiteral("Model one"));
    QCOMPARE(editor.optionList(1)->count(), 0);
}

// With three active groups the second shows levels, but only for the value chosen in the first. Of
// the four combinations under S only blue in wool has no stock, so S is at level 1, red at 0 and
// blue at 1. M has no lines and is at level 2.
void tst_MarketStockEditors::middleGroup()
{
    ItemSetup setup;
    setup.names = {{"S", "M"}, {"red", "blue"}, {"cotton", "wool"}};
    setup.counts = {2, 2, 2};
    setup.stock = QStringLiteral("0/0/0=1|0/0/1=2|0/1/0=3");
    ItemRow item(setup);
    AdvancedMarketStockItemEditor editor(item.row());
    QCOMPARE(optionImage(editor, 1, 0), QImage());
    QCOMPARE(optionImage(editor, 0, 0), indicatorImage(1));
    QCOMPARE(optionImage(editor, 0, 1), indicatorImage(2));
    select(editor, 0, 0);
    QCOMPARE(optionImage(editor, 1, 0), indicatorImage(0));
    QCOMPARE(optionImage(editor, 1, 1), indicatorImage(1));
    // The last group waits for both other values.
    QCOMPARE(optionImage(editor, 2, 0), QImage());
    select(editor, 1, 1);
    QCOMPARE(optionImage(editor, 2, 0), pictureImage(MarketStockItem::stateIcon(3)));
    QCOMPARE(optionImage(editor, 2, 1), pictureImage(MarketStockItem::stateIcon(-1)));
}

// Switching management off makes all groups inactive, but unlike a group that is no longer
// stockable it must not drop any lines from the stored text.
void tst_MarketStockEditors::managementOffKeepsTheLines()
{
    ItemRow item(shirt());
    AdvancedMarketStockItemEditor editor(item.row());
    select(editor, 0, 2);
    select(editor, 1, 0);
    child<QSpinBox>(&editor, "sbStock")->setValue(3);

    setStockManaged(editor, false);
    QCOMPARE(editor.activeFlags(), QList<bool>({false, false, false}));
    QVERIFY(!editor.optionGroupBox(0)->isEnabled());
    QVERIFY(!child<QSpinBox>(&editor, "sbStock")->isEnabled());
    QCOMPARE(child<QLabel>(&editor, "lInformations")->text(),
             QStringLiteral("0/0 combination(s) with no stock."));
    QCOMPARE(optionImage(editor, 0, 0), QImage());
    QCOMPARE(editor.stockText(true), QStringLiteral("1/1/-1=5|0/0/-1=-2|2/0/-1=3"));

    setStockManaged(editor, true);
    // Setting a list to the row it already has causes no change, so the selection goes to S and
    // back to L. The colour is not selected again; showing 3 requires that red is still chosen.
    select(editor, 0, 0);
    select(editor, 0, 2);
    QCOMPARE(child<QSpinBox>(&editor, "sbStock")->value(), 3);
}

// editRow() picks the editor that fits the item and returns whether it was accepted. The same two
// rows are first cancelled, which must leave their texts alone, and the plain one is then
// accepted.
void tst_MarketStockEditors::fittingEditorAndCancel()
{
    ItemRow plain(ItemSetup{});
    ItemRow combinations(shirt());
    QStringList opened;
    bool accept = false;
    // The callback captures by reference, so setting accept later changes how the next editor is
    // closed. Other modal widgets are ignored.
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *editor = qobject_cast<AbstractMarketStockItemEditor *>(modal);
        if (!editor)
            return;
        opened.append(QLatin1String(editor->metaObject()->className()));
        // The advanced editor opens without a selection and its spin box is disabled, so only the
        // simple editor receives the 9.
        if (auto *stock = child<QSpinBox>(editor, "sbStock"); stock && stock->isEnabled())
            stock->setValue(9);
        auto *buttons = child<QDialogButtonBox>(editor, "dbbButtons");
        buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    QVERIFY(!AbstractMarketStockItemEditor::editRow(plain.row(), nullptr));
    QVERIFY(!AbstractMarketStockItemEditor::editRow(combinations.row(), nullptr));
    QCOMPARE(opened, QStringList({"SimpleMarketStockItemEditor", "AdvancedMarketStockItemEditor"}));
    QCOMPARE(plain.row()->data(MarketStockItem::StockTextRole).toString(), QString());
    QCOMPARE(combinations.row()->data(MarketStockItem::StockTextRole).toString(),
             QStringLiteral("1/1/-1=5|0/0/-1=-2"));

    accept = true;
    QVERIFY(AbstractMarketStockItemEditor::editRow(plain.row(), nullptr));
    QCOMPARE(plain.row()->data(MarketStockItem::StockTextRole).toString(), QStringLiteral("9"));
    // Accepting the editor changes only the row; the item keeps its old text until persistData()
    // is called.
    QCOMPARE(plain.item().info_quantity, QString());
    plain.row()->persistData();
    QCOMPARE(plain.item().info_quantity, QStringLiteral("9"));
}

// Works on a copy in a temporary directory, so the fixtures stay unchanged. The trailing slash of
// the path is needed because the page's path is appended to it directly. QFile::copy() does not
// overwrite, so the site fixture must not contain a stock.wpml of its own. The project becomes the
// current one only after it has opened.
bool tst_MarketStockEditors::openSite()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_project = std::make_unique<WebProject>();
    const QString site = m_dir->filePath(QStringLiteral("site/"));
    if (!FileSystemUtil::copyFolder(TestEnvironment::fixture(QStringLiteral("shop/stock_site")),
                                    site)
        || !QFile::copy(
            TestEnvironment::fixture(QStringLiteral("shop/stock_editor_page/stock.wpml")),
            site + QStringLiteral("web_pages/stock.wpml"))
        || !m_project->open(site))
        return false;
    WebProject::setCurrentProject(m_project.get());
    return true;
}

void tst_MarketStockEditors::stockDialog()
{
    QVERIFY(openSite());
    auto dialog = std::make_unique<MarketStockDialog>(nullptr, QStringLiteral("en"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Stock Manager"));
    QCOMPARE(child<QLabel>(dialog.get(), "lFilter")->text(),
             QStringLiteral("Market item filtering"));
    QCOMPARE(child<QLabel>(dialog.get(), "label")->text(), QStringLiteral(":"));
    QVERIFY(!child<QLabel>(dialog.get(), "lLogo")->pixmap().isNull());
    auto *view = child<QTreeView>(dialog.get(), "tvItems");
    auto *edit = child<QWidget>(dialog.get(), "tbEdit");
    QVERIFY(view->isColumnHidden(0));
    QVERIFY(!edit->isEnabled());
    QCOMPARE(view->model()->rowCount(), 7);

    // The rows of the page of the mug and the shirt, by product code.
    const auto rowOf = [&view](const QString &code) {
        const QModelIndexList found = view->model()->match(
            view->model()->index(0, MarketStockModel::CodeColumn), Qt::DisplayRole, code);
        return found.isEmpty() ? QModelIndex() : found.first();
    };
    QStringList opened;
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *editor = qobject_cast<AbstractMarketStockItemEditor *>(modal);
        if (!editor)
            return;
        // The quantity is noted before anything is changed, so the list shows what each editor
        // opened with.
        opened.append(QLatin1String(editor->metaObject()->className()) + QLatin1Char('=')
                      + QString::number(child<QSpinBox>(editor, "sbStock")->value()));
        if (auto *advanced = qobject_cast<AdvancedMarketStockItemEditor *>(editor)) {
            select(*advanced, 0, 2);
            select(*advanced, 1, 0);
        }
        child<QSpinBox>(editor, "sbStock")->setValue(6);
        child<QDialogButtonBox>(editor, "dbbButtons")->button(QDialogButtonBox::Ok)->click();
    });
    const QModelIndex shirtRow = rowOf(QStringLiteral("TEE-1"));
    view->setCurrentIndex(shirtRow);
    QVERIFY(edit->isEnabled());
    QMetaObject::invokeMethod(dialog.get(), "on_tvItems_doubleClicked",
                              Q_ARG(QModelIndex, shirtRow));
    const QModelIndex mugRow = rowOf(QStringLiteral("MUG-1"));
    view->setCurrentIndex(mugRow);
    QMetaObject::invokeMethod(dialog.get(), "on_tbEdit_clicked");
    QMetaObject::invokeMethod(dialog.get(), "on_tbEdit_clicked");
    // The shirt opens with 0 because nothing is selected. The mug opens with 2 and then with 6, so
    // the second editor starts from the pending edit and not from the item, which still holds 2.
    QCOMPARE(opened,
             QStringList({"AdvancedMarketStockItemEditor=0", "SimpleMarketStockItemEditor=2",
                          "SimpleMarketStockItemEditor=6"}));
    // The mug was edited twice but is listed once.
    QCOMPARE(dialog->modifiedItems().size(), 2);
    for (const MarketStockItem *row : dialog->modifiedItems())
        QCOMPARE(row->pageName(), QStringLiteral("stock.wpml"));
    QCOMPARE(
        view->model()->data(mugRow.siblingAtColumn(MarketStockModel::QuantityColumn)).toString(),
        QStringLiteral("6 in stock"));

    // Nothing reaches the items before OK.
    const QList<MarketStockItem> rows = dialog->model()->items();
    // These pointers are read again after the first dialog has been destroyed, so the items have
    // to outlive it.
    MarketItem *shirtItem = nullptr;
    MarketItem *mugItem = nullptr;
    for (const MarketStockItem &row : rows) {
        if (row.data(MarketStockItem::ProductCodeRole) == QStringLiteral("TEE-1"))
            shirtItem = row.item();
        if (row.data(MarketStockItem::ProductCodeRole) == QStringLiteral("MUG-1"))
            mugItem = row.item();
    }
    QVERIFY(shirtItem && mugItem);
    QCOMPARE(mugItem->info_quantity, QStringLiteral("2"));
    dialog->accept();
    QCOMPARE(mugItem->info_quantity, QStringLiteral("6"));
    QCOMPARE(shirtItem->info_quantity, QStringLiteral("1/1/-1=5|0/0/-1=-2|2/0/-1=6"));
    dialog.reset();

    // Cancel leaves the items as they are.
    dialog = std::make_unique<MarketStockDialog>(nullptr, QStringLiteral("en"));
    // The old view was destroyed with the first dialog, so the variable must be set again before
    // rowOf() is used.
    view = child<QTreeView>(dialog.get(), "tvItems");
    view->setCurrentIndex(rowOf(QStringLiteral("MUG-1")));
    QMetaObject::invokeMethod(dialog.get(), "on_tbEdit_clicked");
    dialog->reject();
    QCOMPARE(mugItem->info_quantity, QStringLiteral("6"));

    // The keyword filters the rows once the typing paused.
    child<SearchEdit>(dialog.get(), "leFilter")->setText(QStringLiteral("mug"));
    // Right after the text is set all 7 rows are still there, which shows that the filter is
    // delayed. QTRY_COMPARE then keeps processing events until only the mug is left or its timeout
    // expires.
    QCOMPARE(view->model()->rowCount(), 7);
    QTRY_COMPARE(view->model()->rowCount(), 1);
    // The current project is a plain pointer to the object owned by m_project, so it is cleared
    // before that object goes away.
    WebProject::setCurrentProject(nullptr);
}

// The test class is defined in this source file, so the moc output has to be included here for its
// Q_OBJECT code to be compiled.
VELLORIA_TEST_MAIN(tst_MarketStockEditors)
#include "tst_MarketStockEditors.moc"
