/*
 * Tests the shop catalogue in the page editor end to end: the module that fills and draws it, its
 * general and design sheets, their undo steps and the currency options. Before a test, init()
 * opens a fresh site and a view on its page; the test then places catalogues through the scene,
 * selects them to bind the sheets, and works the sheets' widgets. Results are read back from the
 * live data, the list's rows, the undo stack, and the rendered or published HTML. Two tests use a
 * view without a page instead. The current project is shared by the whole process, so a test that
 * clears it must restore it.
 */
#include "MarketEditorTestSite.h"
#include "TestMain.h"
#include "components/market/TlvxDataMarketPlace.h"
#include "components/market/TlvxLanguageDataMarketPlace.h"
#include "components/market/editor/InspectorMarketPlace_design.h"
#include "components/market/editor/InspectorMarketPlace_general.h"
#include "components/market/editor/MarketListView.h"
#include "components/market/editor/MarketListViewItem.h"
#include "components/market/editor/TlvxModuleMarketPlace.h"
#include "core/util/HtmlUtil.h"
#include "editor/ComponentRenderService.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/WebProject.h"
#include "project/shop/MarketOptions.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The cast is unchecked, so item must be a catalogue. What comes back is the working copy that the
// sheets edit, not the module's snapshot.
TlvxDataMarketPlace *live(WysiwygComponent *item)
{
    return static_cast<TlvxDataMarketPlace *>(item->getData());
}

// A change of the stored catalogue, made to its working copy too, as if the page had been read
// with it.
void changeStored(WysiwygComponent *item, const std::function<void(TlvxDataMarketPlace *)> &change)
{
    // The change runs twice, once on each copy, so it must give the same result both times and
    // keep no state between calls. Callers deselect first and select again afterwards, so the
    // sheets are bound to the changed values.
    change(live(item));
    change(static_cast<TlvxDataMarketPlace *>(item->module()->getDataSnapshot()));
}

// Texts titled after their language and index.
void addTexts(TlvxDataMarketPlace *market, const QString &code, int count)
{
    // Without a second argument the call yields an entry to fill even for a language the catalogue
    // lacks; savedAndReopened() passes false to learn that there is none.
    TlvxLanguageDataMarketPlace *texts = market->languageData(code);
    // A new language's texts start as those shown until then.
    texts->items.items.clear();
    // Numbering starts at 0, unlike the samples' "New item 1": code "de" with count 2 gives "de 0"
    // and "de 1".
    for (int i = 0; i < count; ++i) {
        MarketItemLanguageData entry;
        entry.title = code + QLatin1Char(' ') + QString::number(i);
        texts->items.items.append(entry);
    }
}

// In article order, so that entry i belongs to article i. The list is empty for a language without
// texts of its own; shownTitles() is the one that falls back.
QStringList titles(const TlvxDataMarketPlace *market, const QString &code)
{
    QStringList texts;
    for (const MarketItemLanguageData &entry : market->itemTexts(code))
        texts << entry.title;
    return texts;
}

// The titles the language's page shows: a language without texts of its own shows those of
// the default language.
QStringList shownTitles(const TlvxDataMarketPlace *market, const QString &code)
{
    const WebProject *project = WebProject::currentProject();
    return titles(market, market->languageDataList().shownLanguage(
                              code, project ? project->defaultLanguage() : QString()));
}

// Column 0 holds the title; the price is in column 1.
QStringList rowNames(const MarketListView *list)
{
    QStringList names;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        names << list->topLevelItem(i)->text(0);
    return names;
}

// Rows count from 0 and must exist, since topLevelItem() returns null past the end. They are
// selected in the order given, which lets a test select from bottom to top and check that the
// commands still follow the row order.
void selectRows(MarketListView *list, const QList<int> &rows)
{
    list->clearSelection();
    for (int row : rows)
        list->topLevelItem(row)->setSelected(true);
}

// The tooltip is the button's identity here, so rewording one in the sheet means changing the
// tests too. Null when no button carries it.
StylizedButton *sheetButton(QWidget *sheet, const QString &toolTip)
{
    const QList<StylizedButton *> buttons = sheet->findChildren<StylizedButton *>();
    for (StylizedButton *button : buttons) {
        if (button->toolTip() == toolTip)
            return button;
    }
    return nullptr;
}

// Serves only to be compared with an earlier result for the same catalogue, which tells whether
// the generated definition changed; the root name just has to stay the same between the two.
QString definitionOf(const TlvxDataMarketPlace *market)
{
    return market->definitionFile().toXmlString(QStringLiteral("d"), false);
}

// Chooses the entry of a bound list as a user does.
void choose(QComboBox *box, int data)
{
    // The entry is found by its data, not by its text or position, so reordering the list does not
    // disturb the tests.
    const int index = box->findData(data);
    // A failed check leaves this function only; the test is marked as failed but its caller runs
    // on.
    QVERIFY(index >= 0);
    // setCurrentIndex() does not emit activated(), which Qt keeps for user interaction, so it is
    // emitted by hand. The index is set first so that a handler reading the box already finds the
    // new entry.
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// A view with no page open, whose components edit the texts of pages without languages.
std::unique_ptr<WysiwygTolvexView> blankView(const QString *language)
{
    // The view receives a pointer to the language, not a copy, so the string must outlive it.
    // Callers declare the string before the view, which makes it the last of the two to be
    // destroyed.
    auto view = std::make_unique<WysiwygTolvexView>();
    view->initialize(nullptr);
    view->setSelectedLanguage(language);
    return view;
}

// A catalogue without articles placed on the view's page, as a page read from its file places it.
WysiwygComponent *placeEmptyCatalogue(WysiwygTolvexView &view)
{
    // The dump of a default catalogue goes through the scene's loading path, which adds no
    // samples, whereas addNewElement() delivers four. The scene gives back an id, through which
    // the component is then looked up.
    const TlvxDataMarketPlace stored;
    const QString id = view.pageScene()->createComponentFromDump(
        stored.className(), stored.toXmlString(QStringLiteral("dump"), true), true, QString(),
        false);
    return view.pageScene()->componentById(id);
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and around each row of its _data()
// function, so no test sees the site, view or undo stack of another. The sheets are looked up anew
// at each use instead of being kept, which spares the tests from holding pointers into a view that
// is gone.
class tst_MarketEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // Module
    void newCatalogueHasSamples();
    void samplesWithoutProject();
    void savedAndReopened();
    void minimumSizeAndGrips();
    void paintingKeepsClipAndShowsIconWhenEmpty();
    // General sheet and commands
    void sheetsAndButtons();
    void moveButtonsFollowSelection_data();
    void moveButtonsFollowSelection();
    void removalSelectsSuccessor_data();
    void removalSelectsSuccessor();
    void commandsAreUndoStepsOfTheirOwn();
    void textsStayAlignedWithArticles();
    void deleteWithoutSelectionDoesNothing();
    void shortcutsWhileTheListHasFocus();
    void duplicatesAreNumbered();
    // Design sheet
    void designLists();
    void designControlsStoreTheirValues_data();
    void designControlsStoreTheirValues();
    void designEditReframesThroughGeneralSheet();
    void twoCataloguesWithDifferentLayouts();
    void designEditAfterBoundCatalogueWasDeleted();
    // Shop options
    void acceptedCurrencyRewritesPrices();
    void acceptedCurrencyRedrawsTheCanvas();

private:
    // This is the scene of the site's view. Tests working on a blankView() must go through that
    // view's own pageScene().
    WysiwygTlvxScene *scene() const { return m_view->pageScene(); }
    QUndoStack *undoStack() const { return scene()->undoStack(); }
    WysiwygComponent *addCatalogue();
    // Selecting binds the inspector's sheets to these catalogues, so it has to come before any use
    // of the list or of a design control. An empty list is passed before stored data is changed
    // behind the sheets' back.
    void select(const QList<WysiwygComponent *> &items) { scene()->selectComponents(items); }
    InspectorMarketPlace_general *general() const
    {
        // Null if the inspector has no sheet of that name or the sheet is of another type.
        return qobject_cast<InspectorMarketPlace_general *>(
            m_view->inspector()->sheet(QStringLiteral("InspectorMarketPlace_general")));
    }
    InspectorMarketPlace_design *design() const
    {
        return qobject_cast<InspectorMarketPlace_design *>(
            m_view->inspector()->sheet(QStringLiteral("InspectorMarketPlace_design")));
    }
    MarketListView *list() const { return general()->listView(); }
    // Finds the control by its object name and its type together: a right name with the wrong T
    // gives null as well.
    template<typename T> T *designWidget(const char *name) const
    {
        return design()->findChild<T *>(QLatin1String(name));
    }

    // Declared ahead of the view so that, even without cleanup(), the view is destroyed before the
    // site it edits.
    std::unique_ptr<MarketEditorTestSite> m_site;
    std::unique_ptr<WysiwygTolvexView> m_view;
    // Taken from the site by init(), so it is valid for the current test only.
    WebPageData *m_page = nullptr;
    // The view reads the language through a pointer to this member. It also decides where the
    // texts go: the samples of a new catalogue are stored under "fr" and none under "en".
    QString m_language = QStringLiteral("fr");
};

void tst_MarketEditor::initTestCase()
{
    registerMarketEditorTestClasses();
}

void tst_MarketEditor::cleanupTestCase()
{
    // The preview views go while the application is whole.
    ComponentRenderService::shutdown();
}

void tst_MarketEditor::init()
{
    m_site = std::make_unique<MarketEditorTestSite>();
    // A failed check in init() keeps Qt Test from running the test function, so the tests
    // themselves can rely on the site, the view and the page.
    QVERIFY(m_site->opened);
    m_view = m_site->openPageView(&m_language);
    QVERIFY(m_view);
    m_page = m_site->page;
}

void tst_MarketEditor::cleanup()
{
    // The view goes first, while the page, the project and the language it refers to still exist.
    m_view.reset();
    m_site.reset();
}

WysiwygComponent *tst_MarketEditor::addCatalogue()
{
    // The path of an element newly added by the user: unlike placeEmptyCatalogue(), it yields a
    // catalogue with four sample articles whose pictures have been brought into the site's image
    // library.
    return scene()->addNewElement(QStringLiteral("TlvxDataMarketPlace"), QString());
}

// ---------------------------------------------------------------------------------------------
// Module

void tst_MarketEditor::newCatalogueHasSamples()
{
    // The fixture may already have images of its own, so the import is measured as growth over
    // this list.
    const QStringList before = m_site->imageFiles();
    // Sample pictures count from 0, so 3 is the last of the four. Checking it first tells a
    // picture that cannot be found apart from an import that fails.
    QVERIFY(QFileInfo::exists(TlvxModuleMarketPlace::samplePicture(3)));
    WysiwygComponent *item = addCatalogue();
    QVERIFY2(!live(item)->marketItems().items.items.at(0).th_img.key().isEmpty(),
             qPrintable(m_site->project.lastError()));
    QVERIFY(item);
    auto *module = qobject_cast<TlvxModuleMarketPlace *>(item->module());
    QVERIFY(module);
    QSignalSpy loaded(module, &TlvxModuleGeneric::webkitContentLoaded);
    TlvxDataMarketPlace *market = live(item);
    QCOMPARE(market->geometry().size(), QSize(550, 330));
    const MarketItemList &items = market->marketItems();
    QCOMPARE(items.count(), 4);
    QCOMPARE(titles(market, "fr"),
             (QStringList{"New item 1", "New item 2", "New item 3", "New item 4"}));
    QVERIFY(market->itemTexts(QStringLiteral("en")).isEmpty());
    QStringList keys;
    for (int i = 0; i < 4; ++i) {
        const MarketItem &article = items.items.items.at(i);
        QCOMPARE(article.ind_def_img, i);
        // Prices run 1000, 1100, 1200, 1300. They are whole hundredths of the currency unit: the
        // shop options tests expect the 1000 of the first article to be written as
        // formatPrice(10).
        QCOMPARE(article.price, qint64(1000 + 100 * i));
        QVERIFY(!article.th_img.key().isEmpty());
        // Thumbnail and large picture share one library key, so four articles add four files and
        // not eight.
        QCOMPARE(article.big_img.key(), article.th_img.key());
        keys << article.th_img.key();
    }
    QCOMPARE(m_site->imageFiles().size(), before.size() + 4);

    // The same pictures again: the library already holds them.
    WysiwygComponent *second = addCatalogue();
    QCOMPARE(m_site->imageFiles().size(), before.size() + 4);
    QCOMPARE(live(second)->marketItems().items.items.at(2).th_img.key(), keys.at(2));

    // Rendering ends asynchronously. wait() sees only signals that arrive after it is called, so a
    // rendering that has already been announced must be recognised by the count first.
    QVERIFY(loaded.count() > 0 || loaded.wait(30000));
    const QImage picture = module->renderCache().toImage();
    QVERIFY(!picture.isNull());
    // A blank rendering has one colour throughout, so a single pixel unlike the corner proves that
    // something was drawn. Taking every seventh pixel both ways keeps this cheap: a picture of 550
    // by 330 needs at most 79 by 48 samples.
    const QColor corner = picture.pixelColor(0, 0);
    bool varied = false;
    for (int y = 0; y < picture.height() && !varied; y += 7) {
        for (int x = 0; x < picture.width() && !varied; x += 7)
            varied = picture.pixelColor(x, y) != corner;
    }
    QVERIFY(varied);
}

void tst_MarketEditor::samplesWithoutProject()
{
    QString language;
    const std::unique_ptr<WysiwygTolvexView> view = blankView(&language);
    WysiwygComponent *item = placeEmptyCatalogue(*view);
    WysiwygModuleGeneric *module = item->module();
    QVERIFY(qobject_cast<TlvxModuleMarketPlace *>(module));
    TlvxDataMarketPlace *market = live(item);
    // The project is taken away only around the refresh, which is the step that creates the
    // samples.
    WebProject::setCurrentProject(nullptr);
    module->refreshContent(true);
    // Put back before the first check, because a failing check returns from the test at once and
    // would leave the process without a current project.
    WebProject::setCurrentProject(&m_site->project);
    QCOMPARE(market->marketItems().count(), 4);
    // The blank view's language is empty, so the texts are stored under the empty code.
    QCOMPARE(titles(market, QString()).constLast(), QStringLiteral("New item 4"));
    // Without a project there is no image library to hold the pictures, so the keys stay empty,
    // while the index of the sample picture and the price (1000 + 3 * 100 = 1300 for the last) are
    // set as usual.
    for (const MarketItem &article : market->marketItems().items.items)
        QVERIFY(article.th_img.key().isEmpty());
    QCOMPARE(market->marketItems().items.items.at(3).ind_def_img, 3);
    QCOMPARE(market->marketItems().items.items.at(3).price, qint64(1300));
}

void tst_MarketEditor::savedAndReopened()
{
    WysiwygComponent *item = addCatalogue();
    // The id is what finds the catalogue again once the page has been read back; item is not used
    // past that point.
    const QString id = item->getComponentId();
    select({item});
    sheetButton(general(), QStringLiteral("Add item(s)"))->click();
    m_view->onWebProject_saving_page(m_page, true);
    // Counted after saving, so that the comparison at the end shows that reading the page back
    // imports no picture a second time.
    const int files = m_site->imageFiles().size();

    m_view->onWebProject_reading_page(m_page);
    WysiwygComponent *reopened = scene()->componentById(id);
    QVERIFY(reopened);
    TlvxDataMarketPlace *market = live(reopened);
    // The four samples and the one added. A reopened catalogue that already has articles must not
    // be given samples again.
    QCOMPARE(market->marketItems().count(), 5);
    QCOMPARE(titles(market, "fr").size(), 5);
    QCOMPARE(titles(market, "fr").constLast(), QStringLiteral("New item 5"));
    // English, without texts of its own, shows the French titles, the new article's too.
    QVERIFY(!market->languageData(QStringLiteral("en"), false));
    QCOMPARE(shownTitles(market, "en"), titles(market, "fr"));
    QCOMPARE(m_site->imageFiles().size(), files);
}

void tst_MarketEditor::minimumSizeAndGrips()
{
    WysiwygComponent *item = addCatalogue();
    QVERIFY(item->minimumSize() != QSize(150, 100));
    // The minimum size is not in force right after the catalogue is added; a property change, here
    // one that names no property, applies it.
    item->module()->onPropertyChanged(QString());
    QCOMPARE(item->minimumSize(), QSize(150, 100));
    // Kept as text, since the data object itself is changed in place and would always equal
    // itself.
    const QString definition = definitionOf(live(item));
    item->module()->updateLiveStyle();
    QVERIFY(definitionOf(live(item)) != definition);
}

void tst_MarketEditor::paintingKeepsClipAndShowsIconWhenEmpty()
{
    // Before its page's picture is rendered, what the module paints is its own.
    QString language;
    const std::unique_ptr<WysiwygTolvexView> view = blankView(&language);
    WysiwygComponent *item = placeEmptyCatalogue(*view);
    WysiwygModuleGeneric *module = item->module();
    TlvxDataMarketPlace *market = live(item);
    // The same size as the image below, so that the whole component falls inside it.
    market->setSize(QSize(300, 200));

    const auto paintOnce = [&](bool clipping) {
        QImage image(300, 200, QImage::Format_ARGB32);
        // Starting from full transparency, any pixel the module touches with visible colour shows
        // up as a non-zero alpha.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        const QRegion clip(10, 10, 50, 50);
        // setClipRegion() switches clipping on, so setClipping() has to come after it; the other
        // way round, the case without clipping would never be tested.
        painter.setClipRegion(clip);
        painter.setClipping(clipping);
        module->paint(&painter);
        // A failing QCOMPARE leaves through a bare return, which does not fit a lambda that
        // returns an image. The inner lambda returns nothing and takes that return, so the outer
        // one still delivers its image.
        [&] {
            QCOMPARE(painter.hasClipping(), clipping);
            if (clipping)
                QCOMPARE(painter.clipRegion(), clip);
        }();
        // The painter has to be finished before the image it draws on is handed back and read.
        painter.end();
        return image;
    };
    const auto painted = [](const QImage &image) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) != 0)
                    return true;
            }
        }
        return false;
    };
    QVERIFY(painted(paintOnce(false)));
    // The image is dropped here: the checks inside paintOnce() are what count, namely that
    // clipping is still on and its region unchanged.
    paintOnce(true);
    // A single article, even one without texts or picture, is enough for the icon to disappear. As
    // no page picture has been rendered, the module then paints nothing at all.
    market->marketItems().items.items.append(MarketItem());
    QVERIFY(!painted(paintOnce(false)));
}

// ---------------------------------------------------------------------------------------------
// General sheet and commands

void tst_MarketEditor::sheetsAndButtons()
{
    WysiwygComponent *item = addCatalogue();
    WysiwygModuleGeneric *module = item->module();
    QCOMPARE(module->inspectorSheetNames(),
             (QStringList{"InspectorMarketPlace_general", "InspectorMarketPlace_design",
                          "InspectorDialogCustomization", "InspectorGeometry"}));
    QCOMPARE(module->inspectorTitle(), QStringLiteral("MarketPlace properties"));
    QCOMPARE(general()->iconName(), QStringLiteral("market_general.png"));
    QCOMPARE(design()->iconName(), QStringLiteral("market_design.png"));
    // The sheets merely name their icons, so the files are looked for in the source tree; a
    // missing one would otherwise show only on screen.
    for (const char *icon : {"market_general.png", "market_design.png"})
        QVERIFY(QFileInfo::exists(
            QStringLiteral(VELLORIA_SOURCE_DIR "/datas/skins/default/images/wysiwyg/")
            + QLatin1String(icon)));

    select({item});
    auto *group = general()->findChild<StylizedGroupButton *>("grp_button_treview");
    QStringList order;
    // Spacers in the layout have no widget and are skipped, which leaves the buttons in the order
    // the user sees them.
    for (int i = 0; i < group->layout()->count(); ++i) {
        if (QWidget *button = group->layout()->itemAt(i)->widget())
            order << button->toolTip();
    }
    QCOMPARE(order, (QStringList{"Add item(s)", "Remove item(s)", "Item properties",
                                 "Duplicate item(s)", "Move item(s) up", "Move item(s) down"}));
    QCOMPARE(rowNames(list()), titles(live(item), "fr"));
    list()->clearSelection();
    // Adding needs no selection; the other five commands act on selected rows and must be disabled
    // without any.
    for (const QString &tip : order)
        QCOMPARE(sheetButton(general(), tip)->isEnabled(), tip == QLatin1String("Add item(s)"));
    // Without the shop's dialogs the two buttons wait for them.
    QVERIFY(!general()->findChild<QWidget *>("pbSettings")->isEnabled());
    QVERIFY(!general()->findChild<QWidget *>("pbStock")->isEnabled());
}

void tst_MarketEditor::moveButtonsFollowSelection_data()
{
    // Up is allowed as long as row 0 is not selected, and down as long as the last row is not.
    // With four articles, rows 0 and 3 together block both directions, while rows 1 and 2 block
    // neither.
    QTest::addColumn<int>("articles");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::newRow("one of one") << 1 << QList<int>{0} << false << false;
    QTest::newRow("first of several") << 4 << QList<int>{0} << false << true;
    QTest::newRow("first and last") << 4 << QList<int>{0, 3} << false << false;
    QTest::newRow("middle") << 4 << QList<int>{1, 2} << true << true;
}

void tst_MarketEditor::moveButtonsFollowSelection()
{
    QFETCH(int, articles);
    QFETCH(QList<int>, selected);
    QFETCH(bool, up);
    QFETCH(bool, down);
    WysiwygComponent *item = addCatalogue();
    select({item});
    // A new catalogue has four articles. The top row is removed until the wanted number is left,
    // which for "one of one" means three rounds; the row is selected afresh each time because a
    // removal changes the selection.
    while (list()->topLevelItemCount() > articles) {
        selectRows(list(), {0});
        general()->removeMarketItem();
    }
    selectRows(list(), selected);
    QCOMPARE(sheetButton(general(), "Move item(s) up")->isEnabled(), up);
    QCOMPARE(sheetButton(general(), "Move item(s) down")->isEnabled(), down);
    QVERIFY(sheetButton(general(), "Remove item(s)")->isEnabled());
}

void tst_MarketEditor::removalSelectsSuccessor_data()
{
    // The rows of "removed" count from 0 while the titles count from 1, so {2, 1} stands for "New
    // item 3" and "New item 2". Afterwards the row above the first removed one is selected; when
    // the top row went too, the new top row is selected, and when nothing is left, nothing is.
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QStringList>("selectedAfter");
    QTest::newRow("rows 2 and 3") << QList<int>{2, 1}
                                  << QStringList{"New item 1", "New item 4", "New item 5"}
                                  << QStringList{"New item 1"};
    QTest::newRow("rows 1 and 2") << QList<int>{1, 0}
                                  << QStringList{"New item 3", "New item 4", "New item 5"}
                                  << QStringList{"New item 3"};
    QTest::newRow("all") << QList<int>{4, 0, 2, 1, 3} << QStringList{} << QStringList{};
}

void tst_MarketEditor::removalSelectsSuccessor()
{
    QFETCH(QList<int>, removed);
    QFETCH(QStringList, left);
    QFETCH(QStringList, selectedAfter);
    WysiwygComponent *item = addCatalogue();
    select({item});
    // A fifth article, so that rows remain below the removed ones.
    sheetButton(general(), QStringLiteral("Add item(s)"))->click();
    // Clicked in this order: the rows are still walked top to bottom.
    selectRows(list(), removed);
    sheetButton(general(), QStringLiteral("Remove item(s)"))->click();
    QCOMPARE(rowNames(list()), left);
    // The list's rows and the stored texts are compared separately, since removing an article has
    // to take its text out along with it.
    QCOMPARE(titles(live(item), "fr"), left);
    QStringList selected;
    for (QTreeWidgetItem *row : list()->selectedItems())
        selected << row->text(0);
    QCOMPARE(selected, selectedAfter);
}

void tst_MarketEditor::commandsAreUndoStepsOfTheirOwn()
{
    WysiwygComponent *item = addCatalogue();
    select({item});
    // A design edit before the commands stays a step of its own.
    auto *width = designWidget<QSpinBox>("cb_product_width");
    width->setValue(260);
    // Counted after the design edit, so the edit is included and must survive the undo of the
    // removal.
    const int steps = undoStack()->count();

    selectRows(list(), {1});
    sheetButton(general(), QStringLiteral("Remove item(s)"))->click();
    QCOMPARE(live(item)->marketItems().count(), 3);
    undoStack()->undo();
    QCOMPARE(live(item)->marketItems().count(), 4);
    // Had the removal been merged into the design step, undoing it would have taken the width back
    // from 260 as well.
    QCOMPARE(live(item)->design().prod_width, 260);
    sheetButton(general(), QStringLiteral("Add item(s)"))->click();
    QCOMPARE(titles(live(item), "fr"),
             (QStringList{"New item 1", "New item 2", "New item 3", "New item 4", "New item 5"}));
    // An added article starts at 1000; it does not carry on the samples' series with 1400.
    QCOMPARE(live(item)->marketItems().items.items.constLast().price, qint64(1000));
    // The undone removal still counted as a step until the addition was pushed, which discards
    // what could be redone. One step replaces the other, so the total is steps + 1 and not steps +
    // 2.
    QCOMPARE(undoStack()->count(), steps + 1);

    // Two identical commands in a row must stay apart too: five articles become seven, and one
    // undo leaves six, in the data and in the list alike.
    sheetButton(general(), QStringLiteral("Add item(s)"))->click();
    sheetButton(general(), QStringLiteral("Add item(s)"))->click();
    QCOMPARE(live(item)->marketItems().count(), 7);
    undoStack()->undo();
    QCOMPARE(live(item)->marketItems().count(), 6);
    QCOMPARE(list()->topLevelItemCount(), 6);
}

void tst_MarketEditor::textsStayAlignedWithArticles()
{
    WysiwygComponent *item = addCatalogue();
    select({});
    // A language the site does not list keeps its texts, cut to the article count.
    changeStored(item, [](TlvxDataMarketPlace *market) { addTexts(market, "de", 6); });
    select({item});
    selectRows(list(), {0});
    sheetButton(general(), QStringLiteral("Move item(s) down"))->click();
    QCOMPARE(titles(live(item), "fr"),
             (QStringList{"New item 2", "New item 1", "New item 3", "New item 4"}));
    QCOMPARE(shownTitles(live(item), "en"), titles(live(item), "fr"));
    // The move swaps the first two French titles but leaves the order of these texts alone; of the
    // six entries, only "de 4" and "de 5", beyond the four articles, are dropped.
    QCOMPARE(titles(live(item), "de"), (QStringList{"de 0", "de 1", "de 2", "de 3"}));
    // The selection follows the article from row 0 to row 1, so the button can be clicked
    // repeatedly to move it further.
    QVERIFY(list()->topLevelItem(1)->isSelected());
}

void tst_MarketEditor::deleteWithoutSelectionDoesNothing()
{
    WysiwygComponent *item = addCatalogue();
    select({item});
    list()->clearSelection();
    const int steps = undoStack()->count();
    const QString critical = live(item)->criticalIdModif();
    const QString stockState = m_site->stockFile->modificationId();
    // Called directly, because the button is disabled without a selection and its click() would do
    // nothing. The undo stack, the catalogue's modification id and the stock file must all be left
    // as they were.
    general()->removeMarketItem();
    QCOMPARE(undoStack()->count(), steps);
    QCOMPARE(live(item)->criticalIdModif(), critical);
    QCOMPARE(m_site->stockFile->modificationId(), stockState);
    QCOMPARE(live(item)->marketItems().count(), 4);
}

void tst_MarketEditor::shortcutsWhileTheListHasFocus()
{
    WysiwygComponent *item = addCatalogue();
    select({item});
    const QKeySequence remove(QKeySequence::Delete);
    const QKeySequence all(QKeySequence::SelectAll);
    // With the focus on the sheet but not in its list, both shortcuts are declined, so that Delete
    // pressed elsewhere cannot remove articles.
    general()->setFocus();
    QVERIFY(!general()->handleKeySequence(remove));
    QVERIFY(!general()->handleKeySequence(all));
    // A widget can have the focus only in the active window, and the window system grants that
    // with a delay, hence the activation here and the polling check below.
    m_view->inspector()->activateWindow();
    list()->setFocus();
    QTRY_VERIFY(list()->hasFocus());
    QVERIFY(general()->handleKeySequence(all));
    QCOMPARE(list()->selectedItems().size(), 4);
    // Select All has just marked every row, so the selection is narrowed to one; otherwise Delete
    // would empty the list instead of leaving three.
    selectRows(list(), {3});
    QVERIFY(general()->handleKeySequence(remove));
    QCOMPARE(live(item)->marketItems().count(), 3);
    selectRows(list(), {0});
    // Sent as a real key event to the list, so Backspace is tested along the way it takes from the
    // keyboard and not through handleKeySequence().
    QTest::keyClick(list(), Qt::Key_Backspace);
    QCOMPARE(live(item)->marketItems().count(), 2);
}

void tst_MarketEditor::duplicatesAreNumbered()
{
    WysiwygComponent *item = addCatalogue();
    select({});
    changeStored(item, [](TlvxDataMarketPlace *market) { addTexts(market, "en", 4); });
    select({item});
    // Selected from bottom to top on purpose: the copies still follow the row order, so row 0 is
    // copied to row 4 and row 2 to row 5.
    selectRows(list(), {2, 0});
    sheetButton(general(), QStringLiteral("Duplicate item(s)"))->click();
    const TlvxDataMarketPlace *market = live(item);
    QCOMPARE(titles(market, "fr").mid(4),
             (QStringList{"New item 1 - duplicate 0", "New item 3 - duplicate 1"}));
    // The suffix goes only on the titles of the language being edited. English has texts of its
    // own here, and they are copied unchanged, at the same positions as their articles.
    QCOMPARE(titles(market, "en"), (QStringList{"en 0", "en 1", "en 2", "en 3", "en 0", "en 2"}));
    QCOMPARE(market->marketItems().items.items.at(4).price,
             market->marketItems().items.items.at(0).price);
    // The row's own article is read, as the unique id is what must differ: a copy shares its price
    // with the original but not its identity.
    const auto uniqueId = [this](int row) {
        return static_cast<MarketListViewItem *>(list()->topLevelItem(row))->item.uniqueId;
    };
    QVERIFY(uniqueId(4) != uniqueId(0));
    QVERIFY(uniqueId(5) != uniqueId(2));
    QVERIFY(!list()->topLevelItem(4)->isSelected());
}

// ---------------------------------------------------------------------------------------------
// Design sheet

void tst_MarketEditor::designLists()
{
    WysiwygComponent *item = addCatalogue();
    select({});
    changeStored(item, [](TlvxDataMarketPlace *market) {
        market->design().prod_title_size_text = 30;
        market->design().prod_desc_size_text = 14;
    });
    select({item});
    const auto texts = [](QComboBox *box) {
        QStringList all;
        for (int i = 0; i < box->count(); ++i)
            all << box->itemText(i);
        return all;
    };
    auto *titleSize = designWidget<QComboBox>("cb_size_font_title");
    QCOMPARE(titleSize->count(), 31);
    // The stored size 30 has no entry among the list's 31, so the box shows no choice at all
    // instead of a neighbouring size the catalogue does not have.
    QCOMPARE(titleSize->currentIndex(), -1);
    QCOMPARE(designWidget<QComboBox>("cb_size_font_desc")->currentText(), QStringLiteral("14"));
    QCOMPARE(designWidget<QComboBox>("cb_prod_image_margin")->count(), 20);
    auto *titleHeight = designWidget<QComboBox>("cb_prod_title_height");
    QCOMPARE(titleHeight->count(), 36);
    QCOMPARE(titleHeight->itemText(0), QStringLiteral("No title"));
    QCOMPARE(titleHeight->itemText(1), QStringLiteral("10 px"));
    QCOMPARE(titleHeight->currentText(), QStringLiteral("25 px"));
    QCOMPARE(texts(designWidget<QComboBox>("cb_images_maximum_resolution")),
             (QStringList{"320x320", "500x500", "600x600", "800x800", "1024x1024"}));
    QCOMPARE(designWidget<QComboBox>("cb_images_maximum_resolution")->currentText(),
             QStringLiteral("600x600"));
    QCOMPARE(designWidget<QSpinBox>("cb_product_width")->value(), 240);
    // With keyboard tracking off, a number being typed is reported once it is complete. Otherwise
    // typing 300 would store 3, then 30, then 300.
    QVERIFY(!designWidget<QSpinBox>("cb_product_width")->keyboardTracking());
    // A box can neither vanish nor outgrow any page.
    for (const char *name : {"cb_product_width", "cb_product_height"}) {
        QCOMPARE(designWidget<QSpinBox>(name)->minimum(), 50);
        QCOMPARE(designWidget<QSpinBox>(name)->maximum(), 1500);
    }

    auto *zones = designWidget<QComboBox>("cb_stacked_layout");
    auto *stack = designWidget<QStackedWidget>("stacked_layout");
    const QStringList pages
        = {"page_global", "page_title", "page_description", "page_price", "page_image"};
    // An entry's data is not its position: the second entry carries 4 and must open the title
    // page. The page has to be chosen by the entry, so neither number can be swapped for the
    // other.
    const QList<int> data = {0, 4, 1, 2, 3};
    for (int i = 0; i < zones->count(); ++i) {
        QCOMPARE(zones->itemData(i).toInt(), data.at(i));
        emit zones->activated(i);
        QCOMPARE(stack->currentWidget()->objectName(), pages.at(i));
    }
}

void tst_MarketEditor::designControlsStoreTheirValues_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value"); // typed number, picked colour, or empty: one click
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");

    // For numbers, the text typed and the text stored are the same, so one argument fills both
    // columns.
    const auto number = [](const char *control, const char *value, const char *key) {
        QTest::newRow(control) << control << value << key << value;
    };
    number("cb_product_width", "300", "prod_width");
    number("cb_product_height", "200", "prod_height");
    number("cb_layout_index", "3", "layout_product_type");
    number("bt_prod_global_outer_margin", "3", "prod_global_outer_margin");
    number("cb_size_font_subtitle", "20", "prod_desc_csize_subtitle");
    number("cb_size_font_desc", "13", "prod_desc_size_text");
    number("cb_prod_desc_outer_margin", "4", "prod_desc_margin");
    number("cb_size_font_title", "18", "prod_title_size_text");
    number("cb_prod_title_height", "0", "prod_title_height");
    number("cb_size_font_price", "16", "prod_price_size_text");
    number("cb_prod_image_margin", "5", "prod_img_margin");
    number("cb_size_font_card_link", "14", "size_link_goto_card");
    number("cb_images_maximum_resolution", "800", "img_max_resolution");
    // One click flips a box, so the stored text expected is the opposite of the default of a new
    // catalogue.
    const auto click = [](const char *control, const char *key, const char *stored) {
        QTest::newRow(control) << control << QString() << key << stored;
    };
    click("cb_prod_has_shadow", "prod_has_shadow", "true");
    click("cb_prod_has_add_to_cart_link", "prod_has_addtocrt_button", "false");
    click("cb_display_detailed_desc", "display_detailed_description", "true");
    click("cb_crop_thumbnail", "crop_thumb", "false");
    click("cb_display_card_link", "display_link_card", "false");
    // The colour is given with a leading # as QColor reads it, and stored without it.
    const auto colour = [](const char *control, const char *key) {
        QTest::newRow(control) << control << "#123456" << key << "123456";
    };
    colour("bt_prod_global_col_bg", "prod_global_bg_gradient");
    colour("bt_prod_global_col_border", "prod_global_col_border");
    colour("bt_col_subtitle", "prod_desc_col_subtitle");
    colour("bt_col_desc_1", "prod_desc_col_text_1");
    colour("bt_prod_title_col_bg", "prod_title_col_bg");
    colour("bt_prod_title_col_text", "prod_title_col_text");
    colour("bt_prod_price_col_bg", "prod_price_col_bg");
    colour("bt_col_price", "prod_price_col_text_1");
    colour("bt_col_card_link", "col_link_goto_card");
}

// Each control of the design sheet, used as a person does, changes its own stored value in one
// undo step.
void tst_MarketEditor::designControlsStoreTheirValues()
{
    QFETCH(QString, control);
    QFETCH(QString, value);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    WysiwygComponent *item = addCatalogue();
    select({item});
    // The value under a key of the catalogue's page XML: its own, or that of its colour.
    const auto storedValue = [&] {
        // Reading the XML instead of the fields also covers the writing of the value. The first
        // element of that name counts; an unknown key gives a null element and so an empty text,
        // which fails the comparison after the edit.
        QDomDocument document;
        document.setContent(live(item)->toXmlString(QStringLiteral("c"), false));
        const QDomElement element
            = document.documentElement().elementsByTagName(key).at(0).toElement();
        return element.hasAttribute(QStringLiteral("val"))
                   ? element.attribute(QStringLiteral("val"))
                   : element.firstChildElement(QStringLiteral("col"))
                         .attribute(QStringLiteral("val"));
    };
    // The row must ask for something other than the default, otherwise the control would report no
    // change and the final comparison would pass without proving anything.
    QVERIFY(storedValue() != stored);
    const int steps = undoStack()->count();
    QWidget *widget = designWidget<QWidget>(qPrintable(control));
    QVERIFY(widget);
    // The kind of control decides how it is used: a spin box reports setValue() by itself, a list
    // needs activated() as well, and a check box toggles on a click.
    if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
        spin->setValue(value.toInt());
    } else if (auto *list = qobject_cast<QComboBox *>(widget)) {
        const int index = list->findData(value.toInt());
        QVERIFY(index >= 0);
        list->setCurrentIndex(index);
        emit list->activated(index);
    } else if (auto *check = qobject_cast<QCheckBox *>(widget)) {
        check->click();
    } else {
        // What remains are the colour buttons. Their signal is raised by name, without knowing
        // their class; invokeMethod() returns false if the widget has no such signal.
        QVERIFY(QMetaObject::invokeMethod(widget, "colorChanged", Q_ARG(QColor, QColor(value))));
    }
    QCOMPARE(storedValue(), stored);
    // Exactly one step: an edit that also recomputes other data must not leave a second one
    // behind.
    QCOMPARE(undoStack()->count(), steps + 1);
}

void tst_MarketEditor::designEditReframesThroughGeneralSheet()
{
    WysiwygComponent *item = addCatalogue();
    select({item});
    const QString definition = definitionOf(live(item));
    // The size is copied, because the edit below changes the article's framing.
    const QSize thumbnail
        = live(item)->marketItems().items.items.at(0).th_img.transformation().size();
    const int steps = undoStack()->count();
    designWidget<QSpinBox>("cb_product_height")->setValue(300);
    // The new height and the reframing of the pictures share one step, so the single undo below
    // brings back both the height of 135 and the former framing.
    QCOMPARE(undoStack()->count(), steps + 1);
    const MarketItem &first = live(item)->marketItems().items.items.at(0);
    QVERIFY(first.th_img.transformation().size() != thumbnail);
    QVERIFY(definitionOf(live(item)) != definition);
    // The general sheet's rows carry the new framing too.
    const auto *row = static_cast<MarketListViewItem *>(list()->topLevelItem(0));
    QCOMPARE(row->item.th_img.transformation().size(), first.th_img.transformation().size());
    const QSize framed = first.th_img.transformation().size();
    undoStack()->undo();
    QCOMPARE(live(item)->design().prod_height, 135);
    QVERIFY(live(item)->marketItems().items.items.at(0).th_img.transformation().size() != framed);
}

void tst_MarketEditor::twoCataloguesWithDifferentLayouts()
{
    WysiwygComponent *first = addCatalogue();
    WysiwygComponent *second = addCatalogue();
    select({});
    changeStored(second,
                 [](TlvxDataMarketPlace *market) { market->design().layout_product_type = 2; });
    select({first, second});
    auto *layouts = designWidget<QComboBox>("cb_layout_index");
    // The two catalogues disagree on the layout, so the list shows no entry; choosing one then
    // applies it to both.
    QCOMPARE(layouts->currentIndex(), -1);
    choose(layouts, 3);
    QCOMPARE(live(first)->design().layout_product_type, 3);
    QCOMPARE(live(second)->design().layout_product_type, 3);
}

void tst_MarketEditor::designEditAfterBoundCatalogueWasDeleted()
{
    // The removed component's sheets are not bound again to it, off the page.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("dev error")));
    WysiwygComponent *a = addCatalogue();
    WysiwygComponent *b = addCatalogue();
    WysiwygComponent *c = addCatalogue();
    select({a});
    // Makes sure the general sheet really is bound to the catalogue that is about to be removed.
    QVERIFY(general()->currentMarket());
    // A QPointer turns null when its object is deleted. The module is not necessarily gone when
    // removeComponents() returns, so the check below runs the event loop until it is.
    const QPointer<WysiwygModuleGeneric> moduleA = a->module();
    scene()->removeComponents({a->getComponentId()});
    QTRY_VERIFY(!moduleA);
    select({b, c});
    // Each catalogue is compared with its own earlier definition, which shows that the edit was
    // carried through to both and not just to the first one selected.
    const QString definitionB = definitionOf(live(b));
    const QString definitionC = definitionOf(live(c));
    choose(designWidget<QComboBox>("cb_layout_index"), 3);
    QCOMPARE(live(b)->design().layout_product_type, 3);
    QCOMPARE(live(c)->design().layout_product_type, 3);
    QVERIFY(definitionOf(live(b)) != definitionB);
    QVERIFY(definitionOf(live(c)) != definitionC);

    auto *crop = designWidget<QCheckBox>("cb_crop_thumbnail");
    QVERIFY(crop->isChecked());
    // The framing mode used while cropping is on. After the click, every article of both
    // catalogues must have left it, not only the flag in the design.
    const int fitted
        = live(b)->marketItems().items.items.at(0).th_img.transformation().aspectRatio();
    crop->click();
    for (WysiwygComponent *item : {b, c}) {
        QVERIFY(!live(item)->design().crop_thumb);
        for (const MarketItem &article : live(item)->marketItems().items.items)
            QVERIFY(article.th_img.transformation().aspectRatio() != fitted);
    }
}

// ---------------------------------------------------------------------------------------------
// Shop options

void tst_MarketEditor::acceptedCurrencyRewritesPrices()
{
    MarketOptions::options(&m_site->project)->setCurrencyCode(QStringLiteral("EUR"));
    QVERIFY(MarketOptions::save());
    WysiwygComponent *item = addCatalogue();
    select({item});
    // Publishing works from the page as saved, so the catalogue on the canvas has to be saved
    // before the pass.
    m_view->onWebProject_saving_page(m_page, true);
    QVERIFY(m_site->run());

    // The page of each language shows the first article's price as the shop writes it.
    const auto pricesShown = [this](const QString &sign) {
        // The stored 1000 is written as 10 units of the currency. The label is converted to HTML
        // text so that it can be searched for in the pages, where the currency sign may be
        // encoded.
        const QString label
            = HtmlUtil::toHtmlText(MarketOptions::options(&m_site->project)->formatPrice(10));
        // Checks that the options now in force use the expected sign; without this, a label still
        // in the former currency could match pages that had not changed either.
        if (!label.contains(HtmlUtil::toHtmlText(sign)))
            return false;
        const QStringList pages = m_site->publishedCataloguePages();
        // One page for French and one for English. The count is checked as well because all_of()
        // is true for an empty list.
        return pages.size() == 2
               && std::all_of(pages.cbegin(), pages.cend(),
                              [&label](const QString &page) { return page.contains(label); });
    };
    QVERIFY(pricesShown(QStringLiteral("\u20ac")));

    // A copy, not a pointer: options() hands out the object that the next line changes, and the
    // sheet needs the former values to compare with.
    const MarketOptions before = *MarketOptions::options(&m_site->project);
    MarketOptions::options(&m_site->project)->setCurrencyCode(QStringLiteral("USD"));
    QVERIFY(MarketOptions::save());
    general()->applyAcceptedOptions(before);
    // The rows of the list are rewritten at once, before anything is published.
    QVERIFY(list()->topLevelItem(0)->text(1).contains(QLatin1Char('$')));
    m_site->newPass();
    QVERIFY(m_site->run());
    QVERIFY(pricesShown(QStringLiteral("$")));
}

// The canvas shows the prices in the accepted currency at once, not after a later edit.
void tst_MarketEditor::acceptedCurrencyRedrawsTheCanvas()
{
    MarketOptions::options(&m_site->project)->setCurrencyCode(QStringLiteral("USD"));
    QVERIFY(MarketOptions::save());
    WysiwygComponent *item = addCatalogue();
    auto *module = qobject_cast<TlvxModuleMarketPlace *>(item->module());
    QSignalSpy loaded(module, &TlvxModuleGeneric::webkitContentLoaded);
    select({item});
    // The first rendering has to be over before the currency changes, so that the next signal can
    // only stem from the change.
    QVERIFY(loaded.wait(30000));
    // The first article's price as the shop writes it with the options of the moment.
    const auto priceLabel = [this] {
        return HtmlUtil::toHtmlText(MarketOptions::options(&m_site->project)->formatPrice(10));
    };
    const QString dollars = priceLabel();
    QVERIFY(module->lastComponentHtml().contains(dollars));

    loaded.clear();
    const MarketOptions before = *MarketOptions::options(&m_site->project);
    MarketOptions::options(&m_site->project)->setCurrencyCode(QStringLiteral("EUR"));
    QVERIFY(MarketOptions::save());
    general()->applyAcceptedOptions(before);
    const QString euros = priceLabel();
    // If the two labels were equal, the last two checks could not tell a redrawn canvas from an
    // old one.
    QVERIFY(euros != dollars);
    // Nothing is edited in between, so accepting the options must by itself start the new
    // rendering.
    QVERIFY(loaded.wait(30000));
    QVERIFY(module->lastComponentHtml().contains(euros));
    QVERIFY(!module->lastComponentHtml().contains(dollars));
}

// The .moc file is included below because the test class, with its Q_OBJECT, is declared in this
// source file and not in a header.
VELLORIA_TEST_MAIN(tst_MarketEditor)
#include "tst_MarketEditor.moc"
