/*
 * Checks the sheet that edits a product block. Selecting a block binds the sheet to it and sends
 * requests for the store's lists; the answers fill the sheet's widgets, and choices go back into
 * the block through the scene's undo stack. The tests therefore set the stub's replies and the
 * shop's address first, select a block with known data, wait for the lists, and then compare the
 * block's data, the widgets and the number of undo steps, which have to agree. Site, window and
 * view are new for each test, while the stub serves the whole run.
 */
#include "../../generation/GenerationTestSite.h"
#include "MainWindowStandIn.h"
#include "ModalAnswerer.h"
#include "NamedChild.h"
#include "RequestsInFlight.h"
#include "ShopPageView.h"
#include "ShopStub.h"
#include "SiteProgramFolder.h"
#include "TestMain.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygModuleGeneric.h"
#include "shop/prestashop/PrestaShopNetworkManager.h"
#include "shop/prestashop/PrestaShopRegistration.h"
#include "shop/prestashop/PrestaShopSearchDialog.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "shop/prestashop/blocks/TlvxDataPrestaShop.h"
#include "shop/prestashop/blocks/editor/GeneralPrestaShopInspector.h"
#include "shop/prestashop/blocks/editor/PrestaShopCustomizationInspector.h"
#include "shop/prestashop/blocks/editor/PrestaShopEditorClasses.h"
#include "shop/prestashop/blocks/editor/ShopWebProfile.h"
#include "widgets/StylizedButtonGroup.h"
#include "widgets/StylizedButtonV2.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTranslator>
#include <QUndoStack>

#include <memory>

namespace {

// Category 7, the one productBlock stores, sits one level below category 3. The sheet shows that
// depth by indenting the name, so the expected text is "  Shirts" with two leading spaces.
const QByteArray categoriesWithSeven
    = R"({"success": true, "data": [{"id_category": 3, "name": "Clothes", "child": [
         {"id_category": 7, "name": "Shirts", "child": null}]}]})";
// Leaves 3 as the first and only category, so it is what a stored 7 has to be replaced with.
const QByteArray categoriesWithoutSeven
    = R"({"success": true, "data": [{"id_category": 3, "name": "Clothes"}]})";
// "layout1" comes first and so is the replacement for a layout the store does not list; "layout2"
// is left out, so position and number differ: "layout3" is at index 1.
const QByteArray storeLayouts = R"({"success": true, "data": ["layout1", "layout3"]})";

// Names the store's layouts in the sheet's context, as a catalogue of the interface would.
class LayoutTranslator : public QTranslator
{
public:
    // A translator without a loaded catalogue reports itself as empty, and installTranslator
    // returns false for such a one; the test checks that result.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // "layout" has six letters, so mid(6) leaves the number: "layout3" becomes "Layout 3".
        // Texts of other contexts are left alone.
        if (QLatin1String(context) == QLatin1String("GeneralPrestaShopInspector")
            && QLatin1String(source).startsWith(QLatin1String("layout")))
            return QStringLiteral("Layout %1").arg(QLatin1String(source).mid(6));
        // A null string tells Qt that there is no translation here, so the source text or another
        // translator is used.
        return QString();
    }
};

// Block data that fits the stub's default replies: category 7 and "layout1" are both on offer
// there. The filter is 0 for hand-picked products, 1 for a category and 2 for a brand. A test that
// wants the sheet to replace something changes a reply or a field.
TlvxDataPrestaShop productBlock(int filter = 1, const QStringList &products = {})
{
    TlvxDataPrestaShop data;
    data.setFilterType(filter);
    data.setCategoryId(7);
    data.setBrandId(1);
    data.setLayoutName(QStringLiteral("layout1"));
    data.setProducts(products);
    return data;
}

QStringList listedIds(QListView *view)
{
    QStringList ids;
    // Keeps the order of the rows, which the tests compare as well. The product's id is in the
    // user role, not in the text shown.
    for (int row = 0; row < view->model()->rowCount(); ++row)
        ids << view->model()->index(row, 0).data(Qt::UserRole).toString();
    return ids;
}

} // namespace

// The product block's general sheet in the page editor, against the stand-in shop interface.
class tst_shop_inspector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void sheetSettings();
    void storedCategoryAgainstTheStore_data();
    void storedCategoryAgainstTheStore();
    void undoneReplacementStaysUndone();
    void filterVisibility_data();
    void filterVisibility();
    void layoutsTranslatedAndStoredAsSent();
    void eachBindingAsksEveryLanguage();
    void addedProductsAreSavedAndDeleteIsUndoable();
    void buttonsAndKeys();
    void backOfficeAsksTheMainWindow();

private:
    WysiwygComponent *select(const TlvxDataPrestaShop &data);
    TlvxDataPrestaShop *live(WysiwygComponent *item) const;
    GeneralPrestaShopInspector *sheet() const;
    // In a QUndoStack, count() includes steps that were undone and can be redone, while index() is
    // the present position. After an undo the index is one less and the count unchanged.
    QUndoStack *undo() const { return m_view->pageScene()->undoStack(); }
    // Looked up on each use and not stored, since each test opens a site of its own.
    PrestaShopSynchronizer *synchronizer() const { return PrestaShopSynchronizer::current(); }
    // The store's lists of the language reached the synchroniser (and so the sheet).
    bool listsReceived(const QString &lang) const;
    // The sheet on screen in an active window, so that focus and shortcuts work.
    bool showSheet();

    SiteProgramFolder m_program;
    std::unique_ptr<ShopStub> m_stub;
    std::unique_ptr<GenerationTestSite> m_site;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<WysiwygTolvexView> m_view;
    QString m_language = QStringLiteral("en");
};

// The stub and its catalogue of 20 products are set up once. init clears only the replies laid
// over them, so a request without a reply of its own is answered from the catalogue.
void tst_shop_inspector::initTestCase()
{
    QVERIFY(m_program.makeCurrent());
    registerPrestaShopHooks();
    registerPrestaShopEditorClasses();
    m_stub = std::make_unique<ShopStub>();
    QVERIFY(m_stub->start());
    m_stub->setCatalogue(20);
}

void tst_shop_inspector::init()
{
    m_stub->clearReplies();
    // Replies and address are in place before a block can be selected, because the selection
    // itself sends the requests.
    m_stub->setReply(QStringLiteral("categories"), categoriesWithSeven);
    m_stub->setReply(QStringLiteral("layouts"), storeLayouts);
    m_site = std::make_unique<GenerationTestSite>();
    QVERIFY(m_site->opened);
    QVERIFY(synchronizer());
    synchronizer()->setBaseUrl(m_stub->baseUrl());
    m_window = std::make_unique<MainWindow>();
    m_view = shopPageView(&m_language);
    // Needs both the window and the view, so it comes after the two are made and before the page
    // is opened.
    m_site->project.connectSignals(m_window.get(), m_view.get());
    // A page of every language: its blocks are edited in the view's language.
    WebPageData *page = m_site->project.page(QStringLiteral("0.wpml"), true);
    QVERIFY(page);
    // Switched on before the page is opened, so the view shows it as a page of several languages
    // from the start.
    page->multilanguageSupport().setEnabled(true);
    QVERIFY(m_site->project.openPage(QStringLiteral("0.wpml")));
    // Last, so that requests sent while the site and its page were opened are not taken for those
    // of a test.
    m_stub->clearRequests();
}

void tst_shop_inspector::cleanup()
{
    // The project's signals are connected to the window and the view, so the window goes last. It
    // may be gone already, as the back office test drops it itself; resetting an empty pointer
    // does nothing.
    m_view.reset();
    m_site.reset();
    m_window.reset();
}

void tst_shop_inspector::cleanupTestCase()
{
    // The blocks are rendered in this test as well, so the shared web profile is shut down once
    // the last view is gone.
    ShopWebProfile::shutdown();
}

// Writes the data to an XML dump and has the scene build a block from it, so later changes to the
// argument do not reach the block. Creating a block this way adds no undo step: the layout test
// counts from before the call and finds just the step of the replacement. Returns null, and
// selects nothing, if the scene has no block of the new id.
WysiwygComponent *tst_shop_inspector::select(const TlvxDataPrestaShop &data)
{
    WysiwygTlvxScene *scene = m_view->pageScene();
    const QString id = scene->createComponentFromDump(
        QStringLiteral("TlvxDataPrestaShop"), data.toXmlString(QStringLiteral("dump"), true), true,
        QString(), false);
    WysiwygComponent *item = scene->componentById(id);
    if (item)
        scene->selectComponents({item});
    return item;
}

// Asked for again in each check and not kept in a variable, so that the data read is what the
// block holds after an undo or a redo. The item must not be null.
TlvxDataPrestaShop *tst_shop_inspector::live(WysiwygComponent *item) const
{
    return dynamic_cast<TlvxDataPrestaShop *>(item->getData());
}

// One sheet serves the blocks in turn, so a pointer to it or to its widgets stays good while the
// selection changes within a test.
GeneralPrestaShopInspector *tst_shop_inspector::sheet() const
{
    return qobject_cast<GeneralPrestaShopInspector *>(
        m_view->inspector()->sheet(QStringLiteral("GeneralPrestaShopInspector")));
}

bool tst_shop_inspector::listsReceived(const QString &lang) const
{
    // A negative id in the first entry marks a list the store has not sent yet. constFirst needs
    // an entry to be there, so this relies on the synchroniser giving at least a placeholder.
    const PrestaShopSynchronizer *shop = synchronizer();
    return shop->categories(lang).constFirst().id >= 0 && shop->brands(lang).constFirst().id >= 0
           && !shop->layouts().isEmpty();
}

// Keyboard focus goes only to a widget in an active window, so the sheet is brought up before the
// activation is waited for. Returns false if the window never becomes active, and callers should
// stop there: the focus checks after it could not succeed.
bool tst_shop_inspector::showSheet()
{
    WysiwygInspector *inspector = m_view->inspector();
    inspector->show();
    inspector->showSheet(sheet());
    inspector->activateWindow();
    return QTest::qWaitForWindowActive(inspector) && sheet()->isVisible();
}

void tst_shop_inspector::sheetSettings()
{
    GeneralPrestaShopInspector *general = sheet();
    QVERIFY(general);
    QCOMPARE(general->objectName(), QStringLiteral("GeneralPrestaShopInspector"));
    QCOMPARE(general->windowTitle(), QStringLiteral("GeneralPrestaShopInspector"));
    QCOMPARE(general->minimumSheetHeight(), 0);
    QVERIFY(!general->acceptsMultipleSelection());
    QCOMPARE(general->iconName(), QStringLiteral("prestashop_general.png"));
    // Looks for the icon in the source tree, so a wrong file name fails here and does not merely
    // leave the sheet without a picture.
    QVERIFY(!QImage(QStringLiteral(VELLORIA_SOURCE_DIR "/datas/skins/default/images/wysiwyg/")
                    + general->iconName())
                 .isNull());
    QVERIFY(namedChild<QWidget>(general, "cbAutoSlide")->isHidden());
    auto *buttons = namedChild<StylizedButtonGroup>(general, "sgbButtons");
    QCOMPARE(buttons->orientation(), int(Qt::Vertical));
    // The order counts: it is the order of the buttons in the group, and buttonsAndKeys lists
    // their states the same way.
    QCOMPARE(buttons->buttons(),
             (QList<StylizedButtonV2 *>{namedChild<StylizedButtonV2>(general, "sbItemAdd"),
                                        namedChild<StylizedButtonV2>(general, "sbItemRemove"),
                                        namedChild<StylizedButtonV2>(general, "sbItemUp"),
                                        namedChild<StylizedButtonV2>(general, "sbItemDown")}));
    for (StylizedButtonV2 *button : buttons->buttons()) {
        QCOMPARE(button->theme(), QStringLiteral(":/button-themes/gray"));
        QVERIFY(button->keepIconSize());
    }
    auto *filters = namedChild<QComboBox>(general, "cbFilterType");
    QCOMPARE(filters->count(), 3);
    // The number stored with an entry equals its position, and it is this number that a block
    // keeps as its filter.
    for (int type = 0; type < 3; ++type) {
        QCOMPARE(filters->itemData(type).toInt(), type);
        QCOMPARE(filters->itemText(type), GeneralPrestaShopInspector::filterTypeName(type));
    }
    QCOMPARE(GeneralPrestaShopInspector::filterTypeName(1), QStringLiteral("Categories"));
    // 3 is one past the last filter and gives an empty name.
    QCOMPARE(GeneralPrestaShopInspector::filterTypeName(3), QString());
    QCOMPARE(namedChild<QSpinBox>(general, "sbLayoutProducts")->maximum(), 100);

    // The product block names the sheet first; a multiple selection shows only the sheets that
    // accept one.
    WysiwygComponent *first = select(productBlock());
    QVERIFY(first);
    QCOMPARE(first->module()->inspectorSheetNames(),
             QStringList({"GeneralPrestaShopInspector", "PrestaShopCustomizationInspector",
                          "InspectorGeometry"}));
    QVERIFY(general->isShown());
    WysiwygComponent *second = select(productBlock());
    // Selecting the second block replaced the first in the selection, so both are named here.
    m_view->pageScene()->selectComponents({first, second});
    QVERIFY(!general->isShown());
    QVERIFY(
        m_view->inspector()->sheet(QStringLiteral("PrestaShopCustomizationInspector"))->isShown());
}

void tst_shop_inspector::storedCategoryAgainstTheStore_data()
{
    // The "steps" column is the number of undo steps the sheet itself makes when the store's lists
    // arrive.
    QTest::addColumn<QByteArray>("categories");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("steps");
    // The stored category is on offer, so binding changes nothing and leaves no step.
    QTest::newRow("lists 3 and 7") << categoriesWithSeven << false << 7 << "  Shirts" << 0;
    // 7 is not on offer, so the first category, 3, takes its place as one step that the user can
    // undo.
    QTest::newRow("lacks 7") << categoriesWithoutSeven << false << 3 << "Clothes" << 1;
    // Without an answer the sheet cannot know whether 7 still exists. It keeps the value and shows
    // no choice, so an unreachable shop does not cost the user a setting.
    QTest::newRow("stopped, cache empty") << categoriesWithSeven << true << 7 << QString() << 0;
}

void tst_shop_inspector::storedCategoryAgainstTheStore()
{
    QFETCH(QByteArray, categories);
    QFETCH(bool, stopped);
    QFETCH(int, category);
    QFETCH(QString, shown);
    QFETCH(int, steps);
    // Takes the place of init's reply, and must do so before the selection sends the request.
    m_stub->setReply(QStringLiteral("categories"), categories);
    if (stopped) {
        // A port no test server listens on, so every request is refused at once: the port of a
        // stopped peer may meanwhile be handed to another test's server, which never answers.
        synchronizer()->setBaseUrl(QStringLiteral("http://127.0.0.1:1"));
    }
    // Watches from before the selection, so no failure of the binding goes uncounted.
    QSignalSpy errors(synchronizer(), &PrestaShopSynchronizer::error);

    WysiwygComponent *item = select(productBlock());
    QVERIFY(item);
    // Taken before the event loop runs again: the store's answer cannot have arrived, so a
    // replacement is counted after this point.
    const int before = undo()->count();
    if (stopped) {
        // Every request of the binding failed (the two languages share one layouts request):
        // nothing will arrive, and the sheet took each failure as it was reported.
        QTRY_VERIFY_WITH_TIMEOUT(errors.count() >= 9, 60000);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(listsReceived(m_language), 20000);
    }
    QCOMPARE(live(item)->categoryId(), category);
    QCOMPARE(undo()->count(), before + steps);
    auto *combo = namedChild<QComboBox>(sheet(), "cbCategory");
    QCOMPARE(combo->currentText(), shown);
    // An empty text alone could also come from an entry without a name; the index proves that
    // nothing is chosen.
    QCOMPARE(combo->currentIndex() < 0, shown.isEmpty());
    // The choice the sheet shows is the block's own: the rest of its fields stay.
    QCOMPARE(live(item)->brandId(), 1);
    QCOMPARE(live(item)->layoutName(), QStringLiteral("layout1"));

    // The store's failures change nothing.
    emit synchronizer()->error(PrestaShopSynchronizer::Categories, 1, QStringLiteral("failed"));
    QCOMPARE(live(item)->categoryId(), category);
    QCOMPARE(undo()->count(), before + steps);
    QCOMPARE(combo->currentText(), shown);
}

// Follows one replacement through undo, a later reply and redo. The block goes 7, 3, 7, 3 while
// the count stays at before + 1.
void tst_shop_inspector::undoneReplacementStaysUndone()
{
    m_stub->setReply(QStringLiteral("categories"), categoriesWithoutSeven);
    WysiwygComponent *item = select(productBlock());
    QVERIFY(item);
    const int before = undo()->count();
    QTRY_VERIFY_WITH_TIMEOUT(listsReceived(m_language), 20000);
    QCOMPARE(live(item)->categoryId(), 3);
    QCOMPARE(undo()->count(), before + 1);

    // Undoing binds the sheet again, which must not make the replacement anew.
    undo()->undo();
    QCOMPARE(live(item)->categoryId(), 7);
    // A replacement made anew would push a step and move the index back to before + 1; the count
    // alone would not tell, as a push drops the undone step.
    QCOMPARE(undo()->index(), before);
    QCOMPARE(undo()->count(), before + 1);
    // 7 is the block's value again but not in the store's list, so the combo box has nothing to
    // choose.
    QCOMPARE(namedChild<QComboBox>(sheet(), "cbCategory")->currentIndex(), -1);
    // Nor does a later reply of the store.
    synchronizer()->requestCategories(m_language);
    QSignalSpy received(synchronizer(), &PrestaShopSynchronizer::categoriesReceived);
    // The store's answer can arrive only while the event loop runs, that is within this wait, so a
    // spy made after the request still sees it.
    QVERIFY(received.wait(20000));
    QCOMPARE(live(item)->categoryId(), 7);
    QCOMPARE(undo()->count(), before + 1);

    // Works only if neither the binding nor the reply pushed a step in between, as that would have
    // thrown the undone one away.
    undo()->redo();
    QCOMPARE(live(item)->categoryId(), 3);
    QCOMPARE(namedChild<QComboBox>(sheet(), "cbCategory")->currentText(),
             QStringLiteral("Clothes"));
}

void tst_shop_inspector::filterVisibility_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<bool>("category");
    QTest::addColumn<bool>("brand");
    QTest::addColumn<bool>("products");
    QTest::addColumn<bool>("filler");
    // Without a filter the user picks the products by hand, so their list is shown. It takes the
    // room which the filler fills for the other two filters.
    QTest::newRow("none") << 0 << false << false << true << false;
    QTest::newRow("categories") << 1 << true << false << false << true;
    QTest::newRow("brands") << 2 << false << true << false << true;
}

void tst_shop_inspector::filterVisibility()
{
    QFETCH(int, filter);
    QFETCH(bool, category);
    QFETCH(bool, brand);
    QFETCH(bool, products);
    QFETCH(bool, filler);
    // The sheet starts from another filter's state.
    QVERIFY(select(productBlock(filter == 0 ? 2 : 0)));
    // The block selected before had another filter, 2 for the first row and 0 for the others, so
    // the widgets must really change and cannot pass in their initial state.
    QVERIFY(select(productBlock(filter)));
    GeneralPrestaShopInspector *general = sheet();
    QCOMPARE(namedChild<QComboBox>(general, "cbFilterType")->currentData().toInt(), filter);
    // The inspector is not on screen here, so isVisible would be false for each widget; isHidden
    // tells whether the widget itself was hidden.
    QCOMPARE(!namedChild<QWidget>(general, "wCategory")->isHidden(), category);
    QCOMPARE(!namedChild<QWidget>(general, "wBrand")->isHidden(), brand);
    QCOMPARE(!namedChild<QWidget>(general, "gbProducts")->isHidden(), products);
    QCOMPARE(!namedChild<QWidget>(general, "wFake")->isHidden(), filler);
}

void tst_shop_inspector::layoutsTranslatedAndStoredAsSent()
{
    LayoutTranslator translator;
    // Installed before the selection, so that the names are translated when the combo box is
    // filled.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    TlvxDataPrestaShop kept = productBlock();
    kept.setLayoutName(QStringLiteral("layout3"));
    WysiwygComponent *item = select(kept);
    QVERIFY(item);
    int before = undo()->count();
    QTRY_VERIFY_WITH_TIMEOUT(listsReceived(m_language), 20000);
    auto *layouts = namedChild<QComboBox>(sheet(), "cbLayout");
    QCOMPARE(layouts->count(), 2);
    // The text is for the user and the item data is the store's own name; the block must keep the
    // second, or the shop would be asked for "Layout 1".
    QCOMPARE(layouts->itemText(0), QStringLiteral("Layout 1"));
    QCOMPARE(layouts->itemData(0).toString(), QStringLiteral("layout1"));
    QCOMPARE(layouts->currentText(), QStringLiteral("Layout 3"));
    QCOMPARE(live(item)->layoutName(), QStringLiteral("layout3"));
    QCOMPARE(undo()->count(), before);

    // A layout the store no longer offers becomes its first, as one step.
    TlvxDataPrestaShop gone = productBlock();
    gone.setLayoutName(QStringLiteral("layout9"));
    // Taken before the selection this time: the lists are here already, so the replacement happens
    // inside select.
    before = undo()->count();
    item = select(gone);
    QCOMPARE(live(item)->layoutName(), QStringLiteral("layout1"));
    QCOMPARE(undo()->count(), before + 1);
    QCOMPARE(layouts->currentText(), QStringLiteral("Layout 1"));
    undo()->undo();
    QCOMPARE(live(item)->layoutName(), QStringLiteral("layout9"));
    // After the undo "layout9" stays with the block, although the store does not offer it, and no
    // entry matches.
    QCOMPARE(layouts->currentIndex(), -1);
    QCOMPARE(undo()->count(), before + 1);

    // The user's choice stores the layout's own name.
    layouts->setCurrentIndex(1);
    // Qt sends activated only for a choice the user makes, not for setCurrentIndex, so the test
    // sends it by hand.
    emit layouts->activated(1);
    QCOMPARE(live(item)->layoutName(), QStringLiteral("layout3"));
    QCoreApplication::removeTranslator(&translator);
}

void tst_shop_inspector::eachBindingAsksEveryLanguage()
{
    // Turns each info request into one line of q, lang and exp: "products fr $12$". The layouts
    // request has neither language nor expression, and trimming takes off the blanks that join
    // leaves. Being a set, it ignores order and repeats.
    const auto asked = [this] {
        QSet<QString> result;
        for (const QJsonObject &request : m_stub->requests()) {
            const QJsonObject get = request.value(QStringLiteral("get")).toObject();
            // The block's own rendering is no request of the sheet's.
            if (get.value(QStringLiteral("service")).toString() != QLatin1String("info"))
                continue;
            result << QStringList({get.value(QStringLiteral("q")).toString(),
                                   get.value(QStringLiteral("lang")).toString(),
                                   get.value(QStringLiteral("exp")).toString()})
                          .join(QLatin1Char(' '))
                          .trimmed();
        }
        return result;
    };
    // Both languages of the site are asked, not only the one being edited. The products are asked
    // by id, 12 being the one in the block.
    const QSet<QString> expected{"categories fr",    "brands fr",        "tags fr",
                                 "products fr $12$", "categories en",    "brands en",
                                 "tags en",          "products en $12$", "layouts"};
    WysiwygComponent *item = select(productBlock(0, {QStringLiteral("12")}));
    QVERIFY(item);
    // The store's answers, not the cached content the binding announced.
    QSignalSpy tags(synchronizer(), &PrestaShopSynchronizer::tagsReceived);
    // productsReceived has overloads, so the one with the language has to be picked by its type.
    QSignalSpy products(synchronizer(),
                        qOverload<const QString &>(&PrestaShopSynchronizer::productsReceived));
    QTRY_COMPARE_WITH_TIMEOUT(asked(), expected, 20000);

    // Selecting it again asks again, once the first answers are in (all of them): the shop
    // client sends a request only once while it waits for its answer.
    m_view->pageScene()->clearSelection();
    // Both signals carry the language as their first argument. It is true once answers for both
    // languages have come, however often each came.
    const auto answered = [](const QSignalSpy &spy) {
        QSet<QString> languages;
        for (const QList<QVariant> &signal : spy)
            languages << signal.constFirst().toString();
        return languages == QSet<QString>{QStringLiteral("fr"), QStringLiteral("en")};
    };
    QTRY_VERIFY_WITH_TIMEOUT(listsReceived(m_language) && answered(tags) && answered(products)
                                 && nothingInFlight(synchronizer()->networkManager()),
                             20000);
    // Empties the log, so that what is read next was sent by the second selection.
    m_stub->clearRequests();
    m_view->pageScene()->selectComponents({item});
    QTRY_COMPARE_WITH_TIMEOUT(asked(), expected, 20000);
}

void tst_shop_inspector::addedProductsAreSavedAndDeleteIsUndoable()
{
    WysiwygComponent *item = select(productBlock(0));
    QVERIFY(item);
    QTRY_VERIFY_WITH_TIMEOUT(listsReceived(m_language), 20000);
    const int before = undo()->count();
    GeneralPrestaShopInspector *general = sheet();
    auto *list = namedChild<QListView>(general, "lvProducts");

    // The search dialog finds 12 and 15 among the products named with a 1.
    bool searched = false;
    // The click on Add does not return while the dialog is open, so the dialog is worked from this
    // callback, which runs again and again. The first run types the search text, later ones leave
    // until both products are listed, and the last selects them and presses OK.
    ModalAnswerer answerer([&searched](QWidget *modal) {
        auto *dialog = qobject_cast<PrestaShopSearchDialog *>(modal);
        if (!dialog)
            return;
        if (!searched) {
            searched = true;
            dialog->findChild<QLineEdit *>()->setText(QStringLiteral("1"));
            return;
        }
        auto *found = namedChild<QListView>(dialog, "lvProducts");
        const QStringList ids = listedIds(found);
        if (!ids.contains(QStringLiteral("12")) || !ids.contains(QStringLiteral("15")))
            return;
        // Select adds to the selection; ClearAndSelect would leave only 15 chosen.
        for (const char *id : {"12", "15"})
            found->selectionModel()->select(
                found->model()->index(ids.indexOf(QLatin1String(id)), 0),
                QItemSelectionModel::Select);
        namedChild<QDialogButtonBox>(dialog, "dbbButtons")->button(QDialogButtonBox::Ok)->click();
    });
    namedChild<StylizedButtonV2>(general, "sbItemAdd")->click();
    QCOMPARE(live(item)->products(), QStringList({"12", "15"}));
    QCOMPARE(listedIds(list), QStringList({"12", "15"}));
    // Two products added in one go of the dialog are one step, so a single undo takes both back.
    QCOMPARE(undo()->count(), before + 1);

    QVERIFY(m_site->project.savePage());
    QFile page(m_site->sitePath() + QStringLiteral("web_pages/0.wpml"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    // The file keeps the ids in one attribute, in list order, with a semicolon between them.
    QVERIFY(page.readAll().contains("<products val=\"12;15\"/>"));

    // Delete in the list removes the selected product as one step; undo brings it back.
    QVERIFY(showSheet());
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    // Row 0 is product 12, so 15 is what must remain after the key.
    list->selectionModel()->select(list->model()->index(0, 0), QItemSelectionModel::Select);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(live(item)->products(), QStringList({"15"}));
    QCOMPARE(listedIds(list), QStringList({"15"}));
    QCOMPARE(undo()->count(), before + 2);
    undo()->undo();
    QCOMPARE(live(item)->products(), QStringList({"12", "15"}));
    QCOMPARE(listedIds(list), QStringList({"12", "15"}));
}

void tst_shop_inspector::buttonsAndKeys()
{
    WysiwygComponent *item = select(productBlock(0, {"3", "12", "15"}));
    QVERIFY(item);
    QVERIFY(showSheet());
    GeneralPrestaShopInspector *general = sheet();
    auto *list = namedChild<QListView>(general, "lvProducts");
    auto *add = namedChild<StylizedButtonV2>(general, "sbItemAdd");
    auto *remove = namedChild<StylizedButtonV2>(general, "sbItemRemove");
    auto *up = namedChild<StylizedButtonV2>(general, "sbItemUp");
    auto *down = namedChild<StylizedButtonV2>(general, "sbItemDown");
    // Reads the four buttons in the order add, remove, up, down.
    const auto states = [&] {
        return QList<bool>{add->isEnabled(), remove->isEnabled(), up->isEnabled(),
                           down->isEnabled()};
    };
    // Nothing is selected yet, so only adding is possible.
    QCOMPARE(states(), QList<bool>({true, false, false, false}));
    QItemSelectionModel *selection = list->selectionModel();
    selection->select(list->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    // The first row cannot go up; below, the last row, 2, cannot go down.
    QCOMPARE(states(), QList<bool>({true, true, false, true}));
    selection->select(list->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(states(), QList<bool>({true, true, true, true}));
    selection->select(list->model()->index(2, 0), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(states(), QList<bool>({true, true, true, false}));

    // Up moves the selection as one step.
    const int before = undo()->count();
    up->click();
    // Row 2, product 15, changes places with 12 above it: 3, 12, 15 becomes 3, 15, 12.
    QCOMPARE(live(item)->products(), QStringList({"3", "15", "12"}));
    QCOMPARE(undo()->count(), before + 1);

    // With the focus elsewhere the sheet leaves the keys alone.
    auto *perPage = namedChild<QSpinBox>(general, "sbLayoutProducts");
    perPage->setFocus();
    QTRY_VERIFY(perPage->hasFocus());
    // False means that the sheet did not take the keys, so they are left to the focused widget;
    // otherwise Delete in the number field would remove products.
    QVERIFY(!general->handleKeySequence(QKeySequence(QKeySequence::SelectAll)));
    QVERIFY(!general->handleKeySequence(QKeySequence(QKeySequence::Delete)));
    // The key now edits the number in the spin box, and the three products stay.
    QTest::keyClick(perPage, Qt::Key_Backspace);
    QCOMPARE(live(item)->products().size(), 3);

    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    QVERIFY(general->handleKeySequence(QKeySequence(QKeySequence::SelectAll)));
    QCOMPARE(selection->selectedIndexes().size(), 3);
    // With all rows selected there is no place to move to in either direction, so only add and
    // remove stay enabled.
    QCOMPARE(states(), QList<bool>({true, true, false, false}));
    selection->select(list->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(list, Qt::Key_Backspace);
    // Row 0 held product 3, so 15 and 12 remain. The count is at before + 2: one step for the move
    // and one for this removal.
    QCOMPARE(live(item)->products(), QStringList({"15", "12"}));
    QCOMPARE(undo()->count(), before + 2);
    QVERIFY(general->handleKeySequence(QKeySequence(QKeySequence::SelectAll)));
    QVERIFY(general->handleKeySequence(QKeySequence(QKeySequence::Delete)));
    QVERIFY(live(item)->products().isEmpty());
    // The removal also empties the selection, so the buttons are back in their first state.
    QCOMPARE(states(), QList<bool>({true, false, false, false}));
}

void tst_shop_inspector::backOfficeAsksTheMainWindow()
{
    QVERIFY(select(productBlock()));
    namedChild<QPushButton>(sheet(), "pbBackoffice")->click();
    QCOMPARE(m_window->backOfficeRequests, 1);
    m_window.reset();
    // Has to come before the click. It keeps the expected warning out of the output, and Qt Test
    // also fails the test if the warning never comes, so this line is the check for the case
    // without a window.
    QTest::ignoreMessage(QtWarningMsg, "The main window cannot open the shop's back office");
    namedChild<QPushButton>(sheet(), "pbBackoffice")->click();
}

VELLORIA_TEST_MAIN(tst_shop_inspector)
#include "tst_shop_inspector.moc"
