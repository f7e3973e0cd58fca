/*
 * Drives the article editor dialog of the market place component from the outside, through its
 * widgets, and checks what it shows, what it keeps in its working copy and what it writes to the
 * catalogue. Each test gets a fresh site and page view, fills a catalogue, opens the editor on a
 * row and then types, clicks or selects as a user would. Results are read at two levels: the
 * dialog's working item and texts before a save, and the component's own data afterwards. Dialogs
 * that block are answered by a timer armed before the step that opens them. The language code is
 * shared with the page view, so tests that switch it must switch both.
 */
#include "MarketEditorTestSite.h"
#include "TestMain.h"
#include "components/market/TlvxDataMarketPlace.h"
#include "components/market/TlvxLanguageDataMarketPlace.h"
#include "components/market/editor/InspectorMarketPlace_general.h"
#include "components/market/editor/MarketItemEditDlg.h"
#include "components/market/editor/MarketListView.h"
#include "components/market/editor/MarketListViewItem.h"
#include "editor/ComponentRenderService.h"
#include "editor/PickerImageWidget.h"
#include "editor/TlvxLinkDialog.h"
#include "editor/TlvxLinkWidget.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygModuleGeneric.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/MarketItemListing.h"
#include "project/ResourceReferenceOperation.h"
#include "project/WebProject.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The cast is unchecked, so the item must be a TlvxDataMarketPlace component. The pointer leads to
// the component's own data, which the stored() and storedTexts() helpers read to see what a save
// has really written.
TlvxDataMarketPlace *liveMarket(WysiwygComponent *item)
{
    return static_cast<TlvxDataMarketPlace *>(item->getData());
}

// The titles of the site's articles as a listing pass in the language hands them on.
QStringList listedTitles(WebProject &project, const QString &language)
{
    // Collects one title per add() call, in the order of the pass. The operation is given the
    // address of this local object, so the pass has to be finished before the function returns the
    // titles.
    class TitleListing : public MarketItemListing
    {
    public:
        void add(const QString &, int, MarketItem *, const QString &,
                 const MarketItemLanguageData &texts) override
        {
            titles.append(texts.title);
        }
        QStringList titles;
    } listing;
    ResourceReferenceOperation op;
    op.initListingMarketItem(language, &listing);
    project.applyResourceOperation(&op);
    return listing.titles;
}

// Runs action on the next modal dialog of type T once it is shown.
template<typename T> void onNextModal(const std::function<void(T *)> &action)
{
    // A modal dialog runs its own event loop and blocks the calling test, so this must be called
    // before the step that opens the dialog. The timer keeps polling every 10 ms until a visible T
    // is the active modal widget; a modal dialog of another type is left alone because the cast
    // gives null.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the action runs, since the action may process events itself and a second
        // tick would then act on the dialog again. The timer is deleted later and not at once
        // because this code runs inside its own signal.
        timer->stop();
        timer->deleteLater();
        action(dialog);
    });
    timer->start();
}

// Answers the next question box with a button, or closes it without one (NoButton).
void answerNextBox(QDialogButtonBox::StandardButton button, QStringList *texts = nullptr)
{
    // The list is captured as a pointer and filled only when the box appears, so it must live
    // until the step that opens the box has returned.
    onNextModal<StylizedMessageBox>([button, texts](StylizedMessageBox *box) {
        if (texts) {
            // Adds four entries per box: title, text, informative text, and "1" or "0" for whether
            // Yes is the default button. A box without a Yes button gives "0".
            QPushButton *yes = box->buttonBox()->button(QDialogButtonBox::Yes);
            *texts << box->windowTitle() << box->text() << box->informativeText()
                   << QString::number(yes && yes->isDefault());
        }
        // Escape dismisses the box without choosing a button, which lets a test tell a cancelled
        // question from an answered No.
        if (button == QDialogButtonBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->buttonBox()->button(button)->click();
    });
}

// Prices are whole cents, so article(100) shows as 1.00 and a typed 12.34 is stored as 1234. The
// three counts say how many values each option group has; they should agree with the name lists
// given to texts(), unless a test wants names to be missing.
MarketItem article(qint64 price, int values0 = 0, int values1 = 0, int values2 = 0)
{
    MarketItem item;
    item.price = price;
    item.nb_option_0_vals = values0;
    item.nb_option_1_vals = values1;
    item.nb_option_2_vals = values2;
    return item;
}

// Argument order follows the option groups, so values0 belongs with the values0 count of
// article(). Lists left out stay empty, which fits a group without values.
MarketItemLanguageData texts(const QString &title, const QStringList &values0 = {},
                             const QStringList &values1 = {}, const QStringList &values2 = {})
{
    MarketItemLanguageData data;
    data.title = title;
    data.options_0 = values0;
    data.options_1 = values1;
    data.options_2 = values2;
    return data;
}

// Names are numbered from 0: valuesOf(3) gives v0, v1, v2, so a name shows the row it stands in. A
// count of 0 gives an empty list.
QStringList valuesOf(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("v%1").arg(i);
    return names;
}

HyperLink webLink()
{
    HyperLink link;
    link.setType(HyperLink::WebLink);
    link.setUrl(QStringLiteral("https://example.org/"));
    return link;
}

// Reads the text the rows display, which can differ from the names in the working texts: a row may
// show "a;b" while the working copy already holds "a,b".
QStringList rowTexts(const QListWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, calls init() and cleanup()
// around every test function and data row, and uses one object for all of them. Members that
// cleanup() doesn't reset therefore carry over into the next test.
class tst_MarketItemEditDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // Form
    void formAfterBuilding();
    // Custom prices
    void typedPriceIsStoredExactly_data();
    void typedPriceIsStoredExactly();
    void incompleteSelectionHasNoSequence();
    void removingValueRenumbersPrices();
    void twelveValuesKeepSequencesDistinct();
    void zeroAndUncheckingRemoveEntries();
    void valueCountChangesDropEveryEntry();
    void priceWithoutSequenceIsRefused();
    void storedPriceTexts_data();
    void storedPriceTexts();
    // Options
    void addedValueIsNumberedAndSelected();
    void missingNamesAreNumberedAndSaved();
    void stockableFollowsValues();
    void renamedValuesKeepTheirPlaces();
    // Dialog and navigation
    void navigationButtons_data();
    void navigationButtons();
    void leavingChangedArticle();
    void closingQuestionKeepsArticle();
    void editCommandOpensFirstSelectedRow();
    void namesShowInOtherLanguagesUntilTranslated();
    // Saving
    void okWithoutChangeWritesNothing();
    void savedFieldsAreNormalised();
    void newPictureChangesThumbnailOnly();
    void moreInfoLink();
    void stockSetupMarksStockFile_data();
    void stockSetupMarksStockFile();
    void missingStockFileIsReported();

private:
    WysiwygTlvxScene *scene() const { return m_view->pageScene(); }
    InspectorMarketPlace_general *general() const
    {
        return qobject_cast<InspectorMarketPlace_general *>(
            m_view->inspector()->sheet(QStringLiteral("InspectorMarketPlace_general")));
    }
    MarketListView *list() const { return general()->listView(); }
    // A catalogue of these articles and their "fr" texts, bound to the general sheet.
    void makeCatalogue(const QList<MarketItem> &articles,
                       const QList<MarketItemLanguageData> &articleTexts);
    // The three articles "A", "B", "C" priced 1, 2 and 3.
    void makeThreeArticles();
    // A shown editor on a row of the sheet's list.
    MarketItemEditDlg *openEditor(int row);
    // Looks a widget up by type and object name inside the open dialog, so openEditor() must have
    // run. The warning names the missing widget, which tells a renamed form field from a failing
    // check.
    template<typename T> T *field(const char *name) const
    {
        T *widget = m_dialog->findChild<T *>(QLatin1String(name));
        if (!widget)
            qWarning("no widget %s", name);
        return widget;
    }
    // Groups are counted from 0 here but from 1 in the widget names: group 0 is lwOption1, group 2
    // is lwOption3.
    QListWidget *values(int group) const
    {
        return field<QListWidget>(group == 0 ? "lwOption1"
                                             : (group == 1 ? "lwOption2" : "lwOption3"));
    }
    // Index 0 adds a value, 1 removes the selected one and 2 edits it, as the tool tips checked in
    // formAfterBuilding() show.
    StylizedButton *optionButton(int group, int index) const
    {
        const char *row = group == 0 ? "sgbOption1" : (group == 1 ? "sgbOption2" : "sgbOption3");
        return field<StylizedGroupButton>(row)->buttons().at(index);
    }
    // Types a price into the custom price field and leaves it with Return.
    void typeCustomPrice(const QString &text);
    // Entries of the working copy, each written as the value index of the three groups, then "="
    // and the price. "1/2/-1=9.9" is value 1 of the first group with value 2 of the second; -1
    // stands for a group without values.
    QStringList prices() const { return m_dialog->workingItem().option_custom_prices; }
    // Gives a reference into the component's article list, so it shouldn't be kept across a save
    // or a reload of the page.
    const MarketItem &stored(int index) const
    {
        return liveMarket(m_component)->marketItems().items.items.at(index);
    }
    // Texts are kept per language in a list parallel to the articles: entry i names article i. The
    // language is whatever m_language holds at the time of the call.
    MarketItemLanguageData storedTexts(int index) const
    {
        return liveMarket(m_component)->itemTexts(m_language).at(index);
    }

    // The order matters: members are destroyed from last to first, so the dialog goes before the
    // view it works on, and the view before the site whose page it shows.
    std::unique_ptr<MarketEditorTestSite> m_site;
    std::unique_ptr<WysiwygTolvexView> m_view;
    std::unique_ptr<MarketItemEditDlg> m_dialog;
    // Neither pointer is owned here. m_page comes from the site, and m_component is created by the
    // scene and has to be fetched again by its id once the page has been read anew.
    WebPageData *m_page = nullptr;
    WysiwygComponent *m_component = nullptr;
    // The page view is opened with the address of this member. Its value survives from one test to
    // the next, so a test that switches the language has to end on "fr" again.
    QString m_language = QStringLiteral("fr");
};

void tst_MarketItemEditDlg::initTestCase()
{
    registerMarketEditorTestClasses();
}

void tst_MarketItemEditDlg::cleanupTestCase()
{
    ComponentRenderService::shutdown();
}

// Runs before each test function and each data row. When a check fails here, Qt Test skips the
// test function, so tests can rely on an open site and a view.
void tst_MarketItemEditDlg::init()
{
    m_site = std::make_unique<MarketEditorTestSite>();
    QVERIFY(m_site->opened);
    m_view = m_site->openPageView(&m_language);
    QVERIFY(m_view);
    m_page = m_site->page;
}

// Also runs after a failed test. The dialog is taken down first because it points to the list and
// the sheet of the view. The stock editor is set on the class and not on a dialog, so it would
// otherwise stay installed for the tests that follow.
void tst_MarketItemEditDlg::cleanup()
{
    m_dialog.reset();
    m_view.reset();
    m_site.reset();
    MarketItemEditDlg::setStockEditor({});
}

// Takes one text entry per article, in the same order. Both the component's data and the module's
// snapshot are filled alike, so that neither still holds the articles the new component started
// with.
void tst_MarketItemEditDlg::makeCatalogue(const QList<MarketItem> &articles,
                                          const QList<MarketItemLanguageData> &articleTexts)
{
    m_component = scene()->addNewElement(QStringLiteral("TlvxDataMarketPlace"), QString());
    QVERIFY(m_component);
    for (auto *market : {liveMarket(m_component), static_cast<TlvxDataMarketPlace *>(
                                                      m_component->module()->getDataSnapshot())}) {
        market->marketItems().items.items = articles;
        market->languageData(m_language)->items.items = articleTexts;
    }
    // The sheet takes the catalogue anew when it is bound again.
    scene()->selectComponents({});
    scene()->selectComponents({m_component});
    // Confirms that the sheet has really picked up the new articles; openEditor() works on rows of
    // this list.
    QCOMPARE(list()->topLevelItemCount(), articles.size());
}

void tst_MarketItemEditDlg::makeThreeArticles()
{
    makeCatalogue({article(100), article(200), article(300)}, {texts("A"), texts("B"), texts("C")});
}

// The list, the sheet and the row must be set before loadCurrentItem(), which fills the form from
// them. The dialog is shown and not executed, so the test keeps control. A second call replaces
// the first dialog, and changes not saved in it are lost.
MarketItemEditDlg *tst_MarketItemEditDlg::openEditor(int row)
{
    m_dialog = std::make_unique<MarketItemEditDlg>(m_view.get(), m_language);
    m_dialog->listView = list();
    m_dialog->sheet = general();
    m_dialog->currentRow = row;
    m_dialog->loadCurrentItem();
    m_dialog->show();
    return m_dialog.get();
}

// Types into the line edit inside the spin box after selecting its content, so the old price is
// replaced and not extended. Return then ends the editing, which is the moment the dialog takes
// the price over. The field must be enabled, so a full combination has to be selected and the box
// checked first.
void tst_MarketItemEditDlg::typeCustomPrice(const QString &text)
{
    auto *price = field<QDoubleSpinBox>("leCustomPrice");
    QVERIFY(price->isEnabled());
    auto *edit = price->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(price, Qt::Key_Return);
}

// ---------------------------------------------------------------------------------------------
// Form

void tst_MarketItemEditDlg::formAfterBuilding()
{
    makeThreeArticles();
    openEditor(0);
    QCOMPARE(m_dialog->objectName(), QStringLiteral("MarketItemEditDlgClass"));
    QCOMPARE(field<QTabWidget>("tabWidget")->currentIndex(), 0);
    auto *custom = field<QCheckBox>("cbCustomPrice");
    auto *price = field<QDoubleSpinBox>("leCustomPrice");
    // An article without option values has no combination that could carry a price of its own, so
    // both the field and its check box start disabled.
    QVERIFY(!price->isEnabled());
    QVERIFY(!custom->isEnabled());
    // Enabled by hand only to test the link between the two widgets: the price field follows the
    // check box even though this article could not use it.
    custom->setEnabled(true);
    custom->setChecked(true);
    QVERIFY(price->isEnabled());
    custom->setChecked(false);
    QVERIFY(!price->isEnabled());
    QVERIFY(field<QListWidget>("lwCustomPrices")->isHidden());
    for (const char *name : {"edit_price", "leWeight", "leCustomPrice"}) {
        // The upper limit leaves room for prices in the millions such as 1234567.89, and the lower
        // one keeps negative prices and weights from being entered.
        QCOMPARE(field<QDoubleSpinBox>(name)->maximum(), 1000000000.0);
        QCOMPARE(field<QDoubleSpinBox>(name)->minimum(), 0.0);
    }
    // The number of decimals fits the stored whole numbers: two for prices in cents, three for
    // weights in thousandths, so 1.234 is stored as 1234.
    QCOMPARE(field<QDoubleSpinBox>("edit_price")->decimals(), 2);
    QCOMPARE(field<QDoubleSpinBox>("leWeight")->decimals(), 3);
    QCOMPARE(field<QLineEdit>("edit_code_product")->maxLength(), 15);
    QCOMPARE(optionButton(1, 0)->toolTip(), QStringLiteral("Add a new option"));
    QCOMPARE(optionButton(1, 1)->toolTip(), QStringLiteral("Remove the selected option"));
    QCOMPARE(optionButton(1, 2)->toolTip(), QStringLiteral("Edit the selected option"));
    // An empty group has nothing to remove or edit.
    QVERIFY(!optionButton(2, 1)->isEnabled());
    QVERIFY(!optionButton(2, 2)->isEnabled());
    // Nothing edits the stock of an article until the stock editors are installed.
    QVERIFY(!field<QPushButton>("bt_edit_stock")->isEnabled());
    QVERIFY(!field<QPushButton>("bt_edit_stock")->icon().isNull());
}

// ---------------------------------------------------------------------------------------------
// Custom prices

void tst_MarketItemEditDlg::typedPriceIsStoredExactly_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("json");

    // With 2, 3 and 0 values, rows 1 and 2 are selected and the third group is skipped, which
    // gives the sequence 1/2/-1. The same three numbers appear as the "tab" array in the published
    // JSON.
    QTest::newRow("two groups") << QList<int>{2, 3, 0} << QList<int>{1, 2, -1} << "9.9"
                                << "1/2/-1=9.9"
                                << "{\"tab\":[1,2,-1],\"pr\":9.9}";
    QTest::newRow("cents") << QList<int>{1, 1, 0} << QList<int>{0, 0, -1} << "12345.67"
                           << "0/0/-1=12345.67"
                           << "{\"tab\":[0,0,-1],\"pr\":12345.67}";
    // Guards against prices written with six significant digits, which would turn 1234567.89 into
    // 1.23457e+06 and lose the cents.
    QTest::newRow("millions") << QList<int>{1, 0, 0} << QList<int>{0, -1, -1} << "1234567.89"
                              << "0/-1/-1=1234567.89"
                              << "{\"tab\":[0,-1,-1],\"pr\":1234567.89}";
}

void tst_MarketItemEditDlg::typedPriceIsStoredExactly()
{
    QFETCH(QList<int>, counts);
    QFETCH(QList<int>, rows);
    QFETCH(QString, typed);
    QFETCH(QString, entry);
    QFETCH(QString, json);
    makeCatalogue({article(100, counts[0], counts[1], counts[2])},
                  {texts("A", valuesOf(counts[0]), valuesOf(counts[1]), valuesOf(counts[2]))});
    openEditor(0);
    field<QTabWidget>("tabWidget")->setCurrentIndex(1);
    for (int group = 0; group < 3; ++group) {
        // A row of -1 marks a group without values, where there is nothing to select.
        if (rows[group] >= 0)
            values(group)->setCurrentRow(rows[group]);
    }
    QVERIFY(field<QCheckBox>("cbCustomPrice")->isEnabled());
    field<QCheckBox>("cbCustomPrice")->click();
    // Checking the box only opens the field; no entry exists until a price has been entered.
    QVERIFY(prices().isEmpty());
    typeCustomPrice(typed);
    QCOMPARE(prices(), QStringList{entry});
    QCOMPARE(rowTexts(field<QListWidget>("lwCustomPrices")), QStringList{entry});
    QVERIFY(m_dialog->isModified());

    m_dialog->saveCurrentItem();
    QCOMPARE(stored(0).option_custom_prices, QStringList{entry});
    // The catalogue's definition file publishes the price as typed.
    HTMLElementTemplateContext ctx;
    QString line;
    QTextStream stream(&line);
    stored(0).writeJson(&ctx, stream, storedTexts(0));
    stream.flush();
    // The brackets are part of the searched text, so the array must hold exactly this one price
    // and nothing besides it.
    QVERIFY2(line.contains(QStringLiteral("\"custom_prices\":[") + json + QLatin1Char(']')),
             qPrintable(line));
}

// A sequence is complete once each group that has values has a selected row. The third group is
// empty here and counts as done with -1, so after value 1 only the second group is still open;
// choosing its row 0 gives 1/0/-1.
void tst_MarketItemEditDlg::incompleteSelectionHasNoSequence()
{
    makeCatalogue({article(100, 2, 3, 0)}, {texts("A", valuesOf(2), valuesOf(3))});
    openEditor(0);
    values(0)->setCurrentRow(1);
    QVERIFY(m_dialog->selectedOptionSequence().isNull());
    QVERIFY(!field<QCheckBox>("cbCustomPrice")->isEnabled());
    QVERIFY(!field<QCheckBox>("cbCustomPrice")->isChecked());
    values(1)->setCurrentRow(0);
    QCOMPARE(m_dialog->selectedOptionSequence(), QStringLiteral("1/0/-1"));
    QVERIFY(field<QCheckBox>("cbCustomPrice")->isEnabled());
}

// Prices refer to values by index, so removing a value must shift the ones behind it. Removing "b"
// at index 1 drops 1/0/-1=6, and 2/0/-1=7 becomes 1/0/-1=7, so "c" keeps its price of 7.
void tst_MarketItemEditDlg::removingValueRenumbersPrices()
{
    MarketItem item = article(100, 3, 1, 0);
    item.option_custom_prices = {"0/0/-1=5", "1/0/-1=6", "2/0/-1=7"};
    makeCatalogue({item}, {texts("A", {"a", "b", "c"}, {"x"})});
    openEditor(0);
    values(0)->setCurrentRow(1);
    optionButton(0, 1)->click();
    QCOMPARE(prices(), (QStringList{"0/0/-1=5", "1/0/-1=7"}));
    QCOMPARE(rowTexts(values(0)), (QStringList{"a", "c"}));
    QCOMPARE(m_dialog->workingTexts().options_0, (QStringList{"a", "c"}));
    QCOMPARE(m_dialog->workingItem().nb_option_0_vals, 2);
    QVERIFY(m_dialog->isModified());
}

// With twelve values "0/0/1" is also the beginning of "0/0/11". A lookup by the start of the text
// would find 8 for value 1, since that entry comes first in the list; the whole sequence has to be
// compared.
void tst_MarketItemEditDlg::twelveValuesKeepSequencesDistinct()
{
    MarketItem item = article(100, 1, 1, 12);
    item.option_custom_prices = {"0/0/11=8", "0/0/1=4"};
    makeCatalogue({item}, {texts("A", {"a"}, {"b"}, valuesOf(12))});
    openEditor(0);
    values(0)->setCurrentRow(0);
    values(1)->setCurrentRow(0);
    values(2)->setCurrentRow(1);
    QVERIFY(field<QCheckBox>("cbCustomPrice")->isChecked());
    QCOMPARE(field<QDoubleSpinBox>("leCustomPrice")->value(), 4.0);
    values(2)->setCurrentRow(11);
    QCOMPARE(field<QDoubleSpinBox>("leCustomPrice")->value(), 8.0);
    // The entries end up ordered by index, 1 before 11, although they were given the other way
    // round. Sorting them as plain text would put "0/0/11=8" first, because the digit 1 sorts
    // before the equals sign.
    QCOMPARE(prices(), (QStringList{"0/0/1=4", "0/0/11=8"}));
}

void tst_MarketItemEditDlg::zeroAndUncheckingRemoveEntries()
{
    MarketItem item = article(100, 3, 0, 0);
    item.option_custom_prices = {"0/-1/-1=5", "1/-1/-1=6"};
    makeCatalogue({item}, {texts("A", {"a", "b", "c"})});
    openEditor(0);
    auto *custom = field<QCheckBox>("cbCustomPrice");
    auto *price = field<QDoubleSpinBox>("leCustomPrice");

    // The price shown last is not given to a combination without price when the emptied
    // field is left untouched; 0 for it changes nothing either.
    values(0)->setCurrentRow(0);
    // Moves from a combination priced 5 to one without a price, so a value left behind in the
    // field would show up as a wrong new entry.
    values(0)->setCurrentRow(2);
    QVERIFY(!custom->isChecked());
    custom->click();
    emit price->editingFinished();
    QCOMPARE(prices(), (QStringList{"0/-1/-1=5", "1/-1/-1=6"}));
    QVERIFY(!m_dialog->isModified());
    typeCustomPrice(QStringLiteral("0"));
    QCOMPARE(prices(), (QStringList{"0/-1/-1=5", "1/-1/-1=6"}));
    QVERIFY(!m_dialog->isModified());

    // 0 removes the combination's price.
    values(0)->setCurrentRow(0);
    // Selecting a combination that has a price checks the box again and loads that price.
    QVERIFY(custom->isChecked());
    QCOMPARE(price->value(), 5.0);
    typeCustomPrice(QStringLiteral("0"));
    QCOMPARE(prices(), QStringList{"1/-1/-1=6"});
    QVERIFY(m_dialog->isModified());
    // After the removal the field is blank and does not read 0.00, so no price can be mistaken for
    // a price of zero.
    QVERIFY(price->cleanText().isEmpty());

    // So does unchecking the box.
    values(0)->setCurrentRow(1);
    QVERIFY(custom->isChecked());
    QCOMPARE(price->cleanText(), QStringLiteral("6.00"));
    custom->click();
    QVERIFY(prices().isEmpty());
    QVERIFY(price->cleanText().isEmpty());
}

// Entries are dropped altogether when a group goes from no values to one or from one to none,
// because that group's place in every sequence changes between -1 and a real index. Removing one
// of several values only renumbers, as removingValueRenumbersPrices() shows.
void tst_MarketItemEditDlg::valueCountChangesDropEveryEntry()
{
    MarketItem item = article(100, 2, 1, 0);
    item.option_custom_prices = {"0/0/-1=5", "1/0/-1=6"};
    makeCatalogue({item}, {texts("A", {"a", "b"}, {"x"})});

    // The first value of an empty group: -1 no longer names it.
    openEditor(0);
    // Adds the first value to the third group. Both stored entries end in -1, which no longer
    // describes a full combination.
    optionButton(2, 0)->click();
    QVERIFY(prices().isEmpty());
    QCOMPARE(m_dialog->workingItem().nb_option_2_vals, 1);

    // The only value of a group removed.
    openEditor(0);
    // The first round was never saved, so the reopened editor starts from the two stored prices
    // again.
    QCOMPARE(prices().size(), 2);
    values(1)->setCurrentRow(0);
    optionButton(1, 1)->click();
    QVERIFY(prices().isEmpty());
    QCOMPARE(m_dialog->workingItem().nb_option_1_vals, 0);
}

// Only the first of two filled groups has a selection, so the price field would normally be
// disabled. It is enabled by hand to reach the check made when editing ends; the price of 7 must
// then be refused and leave the article unmodified.
void tst_MarketItemEditDlg::priceWithoutSequenceIsRefused()
{
    makeCatalogue({article(100, 2, 2, 0)}, {texts("A", valuesOf(2), valuesOf(2))});
    openEditor(0);
    values(0)->setCurrentRow(0);
    auto *price = field<QDoubleSpinBox>("leCustomPrice");
    price->setEnabled(true);
    price->setValue(7);
    QStringList seen;
    onNextModal<StylizedMessageBox>([&seen](StylizedMessageBox *box) {
        seen << box->windowTitle() << box->text() << box->informativeText();
        box->buttonBox()->button(QDialogButtonBox::Ok)->click();
    });
    emit price->editingFinished();
    QCOMPARE(seen, (QStringList{"Invalid sequence...", "The option sequence is invalid.",
                                "Please select a value for each option."}));
    QVERIFY(prices().isEmpty());
    QVERIFY(!m_dialog->isModified());
}

void tst_MarketItemEditDlg::storedPriceTexts_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown");

    // An underscore in a stored price is read as the decimal point: 12_5 shows as 12.50.
    QTest::newRow("underscore") << "0/-1/-1=12_5"
                                << "12.50";
    // Prices stored with an exponent are still understood, but only as exactly as they were
    // written: 1.23457e+06 shows as 1234570.00.
    QTest::newRow("exponent") << "0/-1/-1=1.23457e+06"
                              << "1234570.00";
    // A text that is no number leaves the field blank. The entry still counts as a price, so the
    // box is checked and unchecking it is the way to remove it.
    QTest::newRow("not a number") << "0/-1/-1=abc"
                                  << "";
}

void tst_MarketItemEditDlg::storedPriceTexts()
{
    QFETCH(QString, entry);
    QFETCH(QString, shown);
    MarketItem item = article(100, 1, 0, 0);
    item.option_custom_prices = {entry};
    makeCatalogue({item}, {texts("A", {"a"})});
    openEditor(0);
    auto *price = field<QDoubleSpinBox>("leCustomPrice");
    values(0)->setCurrentRow(0);
    QVERIFY(field<QCheckBox>("cbCustomPrice")->isChecked());
    QCOMPARE(price->cleanText(), shown);

    // Leaving the field keeps the price.
    price->setFocus();
    // Finishing the edit without typing must not rewrite the entry from the shown text; otherwise
    // merely passing through the field would alter or drop an unusual price and mark the article
    // as changed.
    emit price->editingFinished();
    QCOMPARE(prices().size(), 1);
    QVERIFY(!m_dialog->isModified());
    QCOMPARE(price->cleanText(), shown);

    // Unchecking removes it, whatever its text.
    field<QCheckBox>("cbCustomPrice")->click();
    QVERIFY(prices().isEmpty());
    QVERIFY(m_dialog->isModified());
}

// ---------------------------------------------------------------------------------------------
// Options

void tst_MarketItemEditDlg::addedValueIsNumberedAndSelected()
{
    makeCatalogue({article(100, 0, 2, 0)}, {texts("A", {}, {"s", "m"})});
    openEditor(0);
    optionButton(1, 0)->click();
    // A new value is appended, and its number is the new count of values: with two present it
    // becomes 3.
    QCOMPARE(rowTexts(values(1)), (QStringList{"s", "m", "New option value 3"}));
    QCOMPARE(values(1)->currentRow(), 2);
    QVERIFY(values(1)->item(2)->isSelected());
    QVERIFY(values(1)->item(2)->flags() & Qt::ItemIsEditable);
    QVERIFY(optionButton(1, 1)->isEnabled());
    QCOMPARE(m_dialog->workingTexts().options_1, (QStringList{"s", "m", "New option value 3"}));
    QCOMPARE(m_dialog->workingItem().nb_option_1_vals, 3);
    QVERIFY(m_dialog->isModified());
}

// The article claims two values but has no names for them, so the list fills in "Option 0" and
// "Option 1", counted from 0. This alone does not count as a change; the title is edited so that
// the save takes place and stores the names with it.
void tst_MarketItemEditDlg::missingNamesAreNumberedAndSaved()
{
    makeCatalogue({article(100, 2, 0, 0)}, {texts("A")});
    openEditor(0);
    QCOMPARE(rowTexts(values(0)), (QStringList{"Option 0", "Option 1"}));
    QVERIFY(!m_dialog->isModified());
    field<QLineEdit>("edit_title")->setText(QStringLiteral("A2"));
    m_dialog->saveCurrentItem();
    QCOMPARE(storedTexts(0).options_0, (QStringList{"Option 0", "Option 1"}));
}

// An option group can only be marked as stockable while it has values, so its check box follows
// the first value added and the last one removed. cbOption2 belongs to group 1.
void tst_MarketItemEditDlg::stockableFollowsValues()
{
    makeCatalogue({article(100, 1, 0, 0)}, {texts("A", {"a"})});
    openEditor(0);
    QVERIFY(field<QCheckBox>("cbOption1")->isEnabled());
    QVERIFY(!field<QCheckBox>("cbOption2")->isEnabled());
    optionButton(1, 0)->click();
    QVERIFY(field<QCheckBox>("cbOption2")->isEnabled());
    values(0)->setCurrentRow(0);
    optionButton(0, 1)->click();
    QVERIFY(!field<QCheckBox>("cbOption1")->isEnabled());
}

// Names are cleaned on their way into the working texts: outer spaces go, runs of spaces become
// one, a semicolon becomes a comma, and a blank name is refused in favour of the old one. No row
// may vanish or split in two, since prices and counts refer to values by index.
void tst_MarketItemEditDlg::renamedValuesKeepTheirPlaces()
{
    makeCatalogue({article(100, 4, 0, 0)}, {texts("A", {"a", "b", "c", "d"})});
    // Reading the page again replaces its components, so the old pointer is of no use afterwards;
    // the id is what finds the component again.
    const QString id = m_component->getComponentId();
    openEditor(0);
    QListWidget *names = values(0);
    names->item(0)->setText(QStringLiteral("   "));
    names->item(1)->setText(QStringLiteral("a;b"));
    names->item(2)->setText(QStringLiteral("  x   y "));
    // The emptied row shows its name again; the others show what was typed.
    QCOMPARE(rowTexts(names), (QStringList{"a", "a;b", "  x   y ", "d"}));
    QCOMPARE(m_dialog->workingTexts().options_0, (QStringList{"a", "a,b", "x y", "d"}));
    field<QLineEdit>("leOption1")->setText(QStringLiteral("  Colour   name "));
    m_dialog->saveCurrentItem();
    m_dialog.reset();

    // Saving and reading the page takes the names through their stored form, which proves that
    // four names still come back as four.
    m_view->onWebProject_saving_page(m_page, true);
    m_view->onWebProject_reading_page(m_page);
    m_component = scene()->componentById(id);
    QVERIFY(m_component);
    QCOMPARE(storedTexts(0).options_0, (QStringList{"a", "a,b", "x y", "d"}));
    QCOMPARE(storedTexts(0).options_0_title, QStringLiteral("Colour name"));
    QCOMPARE(stored(0).nb_option_0_vals, 4);
}

// ---------------------------------------------------------------------------------------------
// Dialog and navigation

void tst_MarketItemEditDlg::navigationButtons_data()
{
    QTest::addColumn<int>("articles");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("next");

    QTest::newRow("first") << 3 << 0 << false << true;
    QTest::newRow("middle") << 3 << 1 << true << true;
    QTest::newRow("last") << 3 << 2 << true << false;
    QTest::newRow("only") << 1 << 0 << false << false;
}

// Titles are the row numbers, so the last check also shows that the requested row was loaded. A
// single article is both first and last and has neither button.
void tst_MarketItemEditDlg::navigationButtons()
{
    QFETCH(int, articles);
    QFETCH(int, row);
    QFETCH(bool, previous);
    QFETCH(bool, next);
    QList<MarketItem> items;
    QList<MarketItemLanguageData> itemTexts;
    for (int i = 0; i < articles; ++i) {
        items << article(100 * i);
        itemTexts << texts(QString::number(i));
    }
    makeCatalogue(items, itemTexts);
    openEditor(row);
    QCOMPARE(field<QPushButton>("bt_previous")->isEnabled(), previous);
    QCOMPARE(field<QPushButton>("bt_next")->isEnabled(), next);
    QCOMPARE(field<QLineEdit>("edit_title")->text(), QString::number(row));
}

void tst_MarketItemEditDlg::leavingChangedArticle()
{
    makeThreeArticles();
    openEditor(0);
    QStringList question;
    field<QLineEdit>("edit_title")->setText(QStringLiteral("A changed"));
    answerNextBox(QDialogButtonBox::No, &question);
    field<QPushButton>("bt_next")->click();
    // The final "1" says that Yes is the default button, so pressing Return at the question saves
    // the changes.
    QCOMPARE(question,
             (QStringList{"Save datas...", "Datas have changed, do you want to save them ?",
                          "If you click 'No' the changes will be lost.", "1"}));
    // After No the dialog still moves on, but neither the list nor the stored texts have taken the
    // typed title.
    QCOMPARE(m_dialog->currentRow, 1);
    QCOMPARE(field<QLineEdit>("edit_title")->text(), QStringLiteral("B"));
    QCOMPARE(list()->topLevelItem(0)->text(0), QStringLiteral("A"));
    QCOMPARE(storedTexts(0).title, QStringLiteral("A"));

    field<QLineEdit>("edit_title")->setText(QStringLiteral("B changed"));
    // Yes saves before the move: row 1 is written to the list and the catalogue, and row 0 is then
    // loaded as an unmodified article.
    answerNextBox(QDialogButtonBox::Yes);
    field<QPushButton>("bt_previous")->click();
    QCOMPARE(m_dialog->currentRow, 0);
    QCOMPARE(field<QLineEdit>("edit_title")->text(), QStringLiteral("A"));
    QCOMPARE(list()->topLevelItem(1)->text(0), QStringLiteral("B changed"));
    QCOMPARE(storedTexts(1).title, QStringLiteral("B changed"));
    QVERIFY(!m_dialog->isModified());
}

// Dismissing the question cancels the move altogether. The row, the typed title and the modified
// state all stay, and nothing is written.
void tst_MarketItemEditDlg::closingQuestionKeepsArticle()
{
    makeThreeArticles();
    openEditor(0);
    field<QLineEdit>("edit_title")->setText(QStringLiteral("A changed"));
    answerNextBox(QDialogButtonBox::NoButton);
    field<QPushButton>("bt_next")->click();
    QCOMPARE(m_dialog->currentRow, 0);
    QCOMPARE(field<QLineEdit>("edit_title")->text(), QStringLiteral("A changed"));
    QVERIFY(m_dialog->isModified());
    QCOMPARE(storedTexts(0).title, QStringLiteral("A"));
}

// Row 2 is selected before row 1, yet the editor opens on row 1: the position in the list decides,
// not the order of selecting.
void tst_MarketItemEditDlg::editCommandOpensFirstSelectedRow()
{
    makeThreeArticles();
    list()->clearSelection();
    list()->topLevelItem(2)->setSelected(true);
    list()->topLevelItem(1)->setSelected(true);
    QString shown;
    onNextModal<MarketItemEditDlg>([&shown](MarketItemEditDlg *dialog) {
        auto *title = dialog->findChild<QLineEdit *>(QStringLiteral("edit_title"));
        shown = title->text();
        title->setText(QStringLiteral("B edited"));
        dialog->accept();
    });
    // An accepted edit has to be exactly one undo step, so a single undo takes it back.
    const int steps = scene()->undoStack()->count();
    emit list()->sig_keyDoubleClic();
    QCOMPARE(shown, QStringLiteral("B"));
    QCOMPARE(list()->topLevelItem(1)->text(0), QStringLiteral("B edited"));
    QCOMPARE(storedTexts(1).title, QStringLiteral("B edited"));
    QCOMPARE(scene()->undoStack()->count(), steps + 1);
}

// An article named on the default language's page keeps that name on the page of a language
// without texts of its own, also when that page was shown before; a name typed there stays.
void tst_MarketItemEditDlg::namesShowInOtherLanguagesUntilTranslated()
{
    // Uses the articles a new component starts with. makeCatalogue() would already give them names
    // in the current language, and the test needs them to be unnamed until the first rename.
    m_component = scene()->addNewElement(QStringLiteral("TlvxDataMarketPlace"), QString());
    QVERIFY(m_component);
    // Switches the member and the view together, binds the sheet again and paints the component,
    // as really showing the page would. The painting goes to an off-screen image and matters
    // because drawing must not create texts for the language either.
    const auto showIn = [this](const QString &code) {
        m_language = code;
        m_view->onSelectorLangChanged(code);
        scene()->selectComponents({});
        scene()->selectComponents({m_component});
        QImage canvas(m_component->boundingRect().size().toSize(), QImage::Format_ARGB32);
        QPainter painter(&canvas);
        m_component->module()->paint(&painter);
    };
    // Goes through the real edit command and its modal dialog, so the name takes the same path as
    // one typed by a user.
    const auto rename = [this](int row, const QString &title) {
        list()->clearSelection();
        list()->topLevelItem(row)->setSelected(true);
        onNextModal<MarketItemEditDlg>([title](MarketItemEditDlg *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("edit_title"))->setText(title);
            dialog->accept();
        });
        emit list()->sig_keyDoubleClic();
    };
    // The published page of each language, by the language its html element names.
    const auto published = [this] {
        // The page is saved first so that the publishing pass sees the latest edits. If the pass
        // fails the map stays empty, and the comparison of its keys reports it.
        m_view->onWebProject_saving_page(m_page, true);
        m_site->newPass();
        QMap<QString, QString> pages;
        if (!m_site->run())
            return pages;
        const QStringList texts = m_site->publishedCataloguePages();
        for (const QString &text : texts) {
            for (const QString &code : {QStringLiteral("fr"), QStringLiteral("en")}) {
                if (text.contains(QStringLiteral("lang=\"%1\"").arg(code)))
                    pages.insert(code, text);
            }
        }
        return pages;
    };

    // Shown, and its articles moved there, the English page makes no texts of its own.
    showIn(QStringLiteral("en"));
    // Down on row 0 and then up on row 1 puts the same article back, so the order is unchanged and
    // only a side effect on the texts could remain.
    for (const QString &move :
         {QStringLiteral("Move item(s) down"), QStringLiteral("Move item(s) up")}) {
        const QList<StylizedButton *> buttons = general()->findChildren<StylizedButton *>();
        const auto button
            = std::find_if(buttons.cbegin(), buttons.cend(),
                           [&move](StylizedButton *b) { return b->toolTip() == move; });
        QVERIFY(button != buttons.cend());
        list()->clearSelection();
        list()->topLevelItem(move.contains(QLatin1String("up")) ? 1 : 0)->setSelected(true);
        (*button)->click();
    }
    // With false as second argument the result is null while the language has no texts, so showing
    // the page and moving rows has created none.
    QVERIFY(!liveMarket(m_component)->languageData(QStringLiteral("en"), false));
    showIn(QStringLiteral("fr"));
    rename(0, QStringLiteral("Chaise"));
    rename(1, QStringLiteral("Table"));
    QMap<QString, QString> pages = published();
    // A QMap hands out its keys sorted, hence "en" before "fr".
    QCOMPARE(pages.keys(), (QStringList{"en", "fr"}));
    for (auto page = pages.cbegin(); page != pages.cend(); ++page) {
        QVERIFY2(page.value().contains(QLatin1String("Chaise")), qPrintable(page.key()));
        QVERIFY2(page.value().contains(QLatin1String("Table")), qPrintable(page.key()));
        QVERIFY2(!page.value().contains(QLatin1String("New item 1")), qPrintable(page.key()));
    }

    // The stock lists the articles by the names their page shows.
    QCOMPARE(listedTitles(m_site->project, QStringLiteral("en")).mid(0, 2),
             (QStringList{"Chaise", "Table"}));

    showIn(QStringLiteral("en"));
    QCOMPARE(list()->topLevelItem(0)->text(0), QStringLiteral("Chaise"));
    // From here on English has a name of its own for this article, and the French one must not
    // follow it.
    rename(0, QStringLiteral("Chair"));
    showIn(QStringLiteral("fr"));
    QCOMPARE(list()->topLevelItem(0)->text(0), QStringLiteral("Chaise"));
    pages = published();
    // Neither name contains the other, so the checks for "Chair" and "Chaise" cannot satisfy each
    // other by accident.
    QVERIFY(pages.value(QStringLiteral("en")).contains(QLatin1String("Chair")));
    QVERIFY(!pages.value(QStringLiteral("en")).contains(QLatin1String("Chaise")));
    QVERIFY(pages.value(QStringLiteral("fr")).contains(QLatin1String("Chaise")));
    QVERIFY(!pages.value(QStringLiteral("fr")).contains(QLatin1String("Chair")));
}

// ---------------------------------------------------------------------------------------------
// Saving

void tst_MarketItemEditDlg::okWithoutChangeWritesNothing()
{
    // Both states are noted before the editor opens, so loading an article is covered as well as
    // saving it without a change.
    makeThreeArticles();
    const int steps = scene()->undoStack()->count();
    const QString stockState = m_site->stockFile->modificationId();
    openEditor(1);
    QVERIFY(!m_dialog->isModified());
    m_dialog->saveCurrentItem();
    QCOMPARE(scene()->undoStack()->count(), steps);
    QCOMPARE(m_site->stockFile->modificationId(), stockState);
}

// Covers two articles. The first has a code of 20 characters, above the limit of 15 for typed
// codes; a line edit cuts text to its limit, so the field must make room for it or a mere price
// change would shorten the code.
void tst_MarketItemEditDlg::savedFieldsAreNormalised()
{
    MarketItem item = article(100);
    item.ind_def_img = 2;
    item.code_product = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    makeCatalogue({item, article(200)}, {texts("A"), texts("B")});
    openEditor(0);
    // A code longer than a typed one survives a save that changes only the price.
    QCOMPARE(field<QLineEdit>("edit_code_product")->text(), item.code_product);
    field<QDoubleSpinBox>("edit_price")->setValue(12.34);
    m_dialog->saveCurrentItem();
    QCOMPARE(stored(0).code_product, item.code_product);
    QCOMPARE(stored(0).price, qint64(1234));
    // Saving resets this index from 2 to -1, although no field touched it.
    QCOMPARE(stored(0).ind_def_img, -1);

    openEditor(1);
    // The wider limit was for the first article only; the next one gets 15 again.
    QCOMPARE(field<QLineEdit>("edit_code_product")->maxLength(), 15);
    field<QLineEdit>("edit_code_product")->setText(QStringLiteral("  A   B  "));
    field<QDoubleSpinBox>("leWeight")->setValue(1.234);
    m_dialog->saveCurrentItem();
    QCOMPARE(stored(1).code_product, QStringLiteral("A B"));
    QCOMPARE(stored(1).weight, qint64(1234));
    openEditor(1);
    QCOMPARE(field<QLineEdit>("edit_code_product")->text(), QStringLiteral("A B"));

    // The sub title is tidied like the title; the description is kept exactly as typed.
    const QString description = QStringLiteral("  First line\n\n  second   line ");
    field<QLineEdit>("edit_title_2")->setText(QStringLiteral("  Blue   cotton "));
    field<QPlainTextEdit>("pteDescription")->setPlainText(description);
    // The same dialog saves a second time here, so the first save must have left it ready for
    // further changes.
    m_dialog->saveCurrentItem();
    QCOMPARE(storedTexts(1).title, QStringLiteral("B"));
    QCOMPARE(storedTexts(1).sub_title, QStringLiteral("Blue cotton"));
    QCOMPARE(storedTexts(1).description, description);
    QCOMPARE(storedTexts(0).sub_title, QString());
    openEditor(1);
    QCOMPARE(field<QLineEdit>("edit_title_2")->text(), QStringLiteral("Blue cotton"));
    QCOMPARE(field<QPlainTextEdit>("pteDescription")->toPlainText(), description);
}

void tst_MarketItemEditDlg::newPictureChangesThumbnailOnly()
{
    // Writes a real picture into the site's images folder, so that the picker has a file to load
    // under the name the chooser returns.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(m_site->project.projectContext().imagesPath() + "new.png"));
    MarketItem item = article(100);
    item.th_img.setRef(QStringLiteral("old.png"));
    item.big_img.setRef(QStringLiteral("big.png"));
    makeCatalogue({item}, {texts("A")});
    openEditor(0);
    PickerImageWidget::setImageChooser(
        [](QWidget *, const QString &, const QString &) { return QStringLiteral("new.png"); });
    auto *picker = field<PickerImageWidget>("bt_image_0");
    // The spy has to exist before the choice is made, or a signal sent straight away would be
    // missed.
    QSignalSpy loaded(picker, &PickerImageWidget::new_image_has_been_loaded);
    picker->onSelectImage();
    // The chooser is shared by all pickers, so it is removed at once, ahead of the checks that
    // could leave the test early.
    PickerImageWidget::setImageChooser({});
    // The picture may be ready immediately or only after a while; the count covers the first case
    // and the wait of up to ten seconds the second.
    QVERIFY(loaded.count() > 0 || loaded.wait(10000));
    QCOMPARE(m_dialog->workingItem().th_img.ref(), QStringLiteral("new.png"));
    QCOMPARE(m_dialog->workingItem().big_img.ref(), QStringLiteral("big.png"));
    QVERIFY(m_dialog->isModified());
}

// The same link is set twice: once followed by reject(), which must leave the label, the link and
// the modified state as they were, and once by accept(), which must change all three.
void tst_MarketItemEditDlg::moreInfoLink()
{
    makeThreeArticles();
    openEditor(0);
    auto *description = field<QLabel>("lMoreInfoLinkInfos");
    const QString before = description->text();
    int options = 0;
    QString title;
    // Capturing by reference works because the click below returns only after the link dialog has
    // closed, while the local variables still exist.
    onNextModal<TlvxLinkDialog>([&](TlvxLinkDialog *dialog) {
        options = dialog->linkWidget()->options();
        title = dialog->windowTitle();
        dialog->onValueChanged(webLink());
        dialog->reject();
    });
    field<QPushButton>("pbEditMoreInfoLink")->click();
    QCOMPARE(options, 45);
    QCOMPARE(title, QStringLiteral("Edit hyperlink"));
    QCOMPARE(description->text(), before);
    QCOMPARE(m_dialog->workingItem().link_more_info.type(), int(HyperLink::NoLink));
    QVERIFY(!m_dialog->isModified());

    onNextModal<TlvxLinkDialog>([](TlvxLinkDialog *dialog) {
        dialog->onValueChanged(webLink());
        dialog->accept();
    });
    field<QPushButton>("pbEditMoreInfoLink")->click();
    QCOMPARE(m_dialog->workingItem().link_more_info.getUrl(),
             QStringLiteral("https://example.org/"));
    QVERIFY(description->text() != before);
    QVERIFY(m_dialog->isModified());
}

// Only changes that affect the stock mark the stock file: the number of values, the stockable
// flags and the quantities. A new title is saved without touching it.
void tst_MarketItemEditDlg::stockSetupMarksStockFile_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("marked");

    QTest::newRow("title") << "title" << false;
    QTest::newRow("value count") << "value" << true;
    QTest::newRow("stockable") << "stockable" << true;
    QTest::newRow("quantities") << "stock" << true;
}

void tst_MarketItemEditDlg::stockSetupMarksStockFile()
{
    QFETCH(QString, change);
    QFETCH(bool, marked);
    // Stands in for the real stock dialog: it fills in quantities for the one value, 7 pieces for
    // 0/-1/-1, and returns true to report a change. It has to be installed before the editor
    // opens.
    MarketItemEditDlg::setStockEditor(
        [](QWidget *, MarketItem *item, const MarketItemLanguageData &) {
            item->managed_stock = true;
            item->info_quantity = QStringLiteral("0/-1/-1=7");
            return true;
        });
    makeCatalogue({article(100, 1, 0, 0)}, {texts("A", {"a"})});
    openEditor(0);
    const QString stockState = m_site->stockFile->modificationId();
    if (change == "title")
        field<QLineEdit>("edit_title")->setText(QStringLiteral("A2"));
    else if (change == "value")
        optionButton(0, 0)->click();
    else if (change == "stockable")
        field<QCheckBox>("cbOption1")->click();
    else
        field<QPushButton>("bt_edit_stock")->click();
    QVERIFY(m_dialog->isModified());
    m_dialog->saveCurrentItem();
    QCOMPARE(m_site->stockFile->modificationId() != stockState, marked);
    if (change == "stock")
        QCOMPARE(stored(0).info_quantity, QStringLiteral("0/-1/-1=7"));
}

// The stockable box is toggled because a change to the stock setup is what makes the save reach
// for the stock file. The error box is expected, and the article must be stored and count as
// unmodified all the same.
void tst_MarketItemEditDlg::missingStockFileIsReported()
{
    makeCatalogue({article(100, 1, 0, 0)}, {texts("A", {"a"})});
    openEditor(0);
    field<QCheckBox>("cbOption1")->click();
    QString reported;
    onNextModal<QMessageBox>([&reported](QMessageBox *box) {
        reported = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    // Without a site there is no stock file to mark; the article is saved all the same.
    WebProject::setCurrentProject(nullptr);
    m_dialog->saveCurrentItem();
    // Put back before the checks, since a failing check leaves the function at once and the
    // clean-up would then run without a current project.
    WebProject::setCurrentProject(&m_site->project);
    QCOMPARE(reported, QStringLiteral("dev error on_pbStock_clicked"));
    QCOMPARE(stored(0).m_option_0_stockable, false);
    QVERIFY(!m_dialog->isModified());
}

// The class with Q_OBJECT is declared in a source file and not in a header, so its generated moc
// code has to be included at the end.
VELLORIA_TEST_MAIN(tst_MarketItemEditDlg)
#include "tst_MarketItemEditDlg.moc"
