/*
 * Keeps a catalogue's articles on screen as editable rows and writes them back whole. Binding
 * fills the rows from the catalogue; the article commands then change the rows and end in
 * saveMarketItems, which rebuilds the article list and the texts from them in row order, so that
 * article i and text i stay paired. marketData is the shared state: null means unbound, and the
 * article commands then return at once. Adding, removing, moving and duplicating also renew the
 * critical id, before the save that records the step.
 */
#include "components/market/editor/InspectorMarketPlace_general.h"

#include "components/market/MarketItemLayout.h"
#include "components/market/TlvxDataMarketPlace.h"
#include "components/market/TlvxLanguageDataMarketPlace.h"
#include "components/market/editor/MarketItemEditDlg.h"
#include "components/market/editor/MarketListView.h"
#include "components/market/editor/MarketListViewItem.h"
#include "components/market/editor/TlvxModuleMarketPlace.h"
#include "editor/InspectorResources.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygModuleGeneric.h"
#include "editor/WysiwygPropertiesManager.h"
#include "editor/WysiwygScene.h"
#include "editor/WysiwygView.h"
#include "project/SynchronizedContainer.h"
#include "project/WebProject.h"
#include "project/shop/MarketOptions.h"
#include "widgets/GUI_ItemViewUtils.h"
#include "widgets/GUI_WidgetUtils.h"
#include "widgets/StylizedButton.h"

#include "ui_inspect_marketplace_generalClass.h"

#include <QHeaderView>
#include <QKeySequence>
#include <QMessageBox>

#include <algorithm>

namespace {

// Numbers the titles of duplicated articles for the whole run of the program.
int marketDuplicateCounter = 0;

// A function-local static is built on the first call, so a dialog can be installed at start-up
// whatever the order in which other statics are initialised. It is empty until set and is tested
// before use, since calling an empty std::function throws.
InspectorMarketPlace_general::OptionsDialog &marketOptionsDialog()
{
    static InspectorMarketPlace_general::OptionsDialog dialog;
    return dialog;
}

InspectorMarketPlace_general::StockEditor &marketStockEditor()
{
    static InspectorMarketPlace_general::StockEditor editor;
    return editor;
}

// The cast is unchecked: it holds because the rows put into this list are created as
// MarketListViewItem.
MarketListViewItem *marketRow(QTreeWidgetItem *item)
{
    return static_cast<MarketListViewItem *>(item);
}

} // namespace

// The slots on_pbSettings_clicked, on_pbStock_clicked and on_treeview_items_itemSelectionChanged
// have no connect here: setupUi links them by name, so renaming a slot or its widget cuts the link
// without a compile error.
InspectorMarketPlace_general::InspectorMarketPlace_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui::inspect_marketplace_generalClass>())
{
    InspectorResources::ensureLoaded();
    ui->setupUi(this);
    QHeaderView *header = ui->treeview_items->header();
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);

    ui->grp_button_treview->setOrientation(Qt::Vertical);
    const auto makeButton = [this](const char *icon, const QString &toolTip) {
        return InspectorResources::listButton(this, icon, toolTip);
    };
    m_addButton = makeButton("add.png", tr("Add item(s)"));
    m_removeButton = makeButton("minus.png", tr("Remove item(s)"));
    m_upButton = makeButton("up.png", tr("Move item(s) up"));
    m_downButton = makeButton("down.png", tr("Move item(s) down"));
    m_editButton = makeButton("edit.png", tr("Item properties"));
    m_duplicateButton = makeButton("duplicate.png", tr("Duplicate item(s)"));
    connect(m_addButton, &StylizedButton::clicked, this,
            &InspectorMarketPlace_general::addMarketItem);
    connect(m_removeButton, &StylizedButton::clicked, this,
            &InspectorMarketPlace_general::removeMarketItem);
    connect(m_upButton, &StylizedButton::clicked, this,
            &InspectorMarketPlace_general::upCurrentMarketItem);
    connect(m_downButton, &StylizedButton::clicked, this,
            &InspectorMarketPlace_general::downCurrentMarketItem);
    connect(m_editButton, &StylizedButton::clicked, this,
            &InspectorMarketPlace_general::editCurrentMarketItemProperties);
    connect(m_duplicateButton, &StylizedButton::clicked, this,
            &InspectorMarketPlace_general::duplicateMarketItem);
    // These need selected rows, and there are none yet; on_treeview_items_itemSelectionChanged
    // sets them from then on. Adding needs no selection, so its button is left out.
    for (StylizedButton *button :
         {m_removeButton, m_editButton, m_upButton, m_downButton, m_duplicateButton})
        button->setEnabled(false);
    for (StylizedButton *button :
         {m_addButton, m_removeButton, m_editButton, m_duplicateButton, m_upButton, m_downButton})
        ui->grp_button_treview->addButton(button);

    connect(ui->treeview_items, &MarketListView::sig_keyDoubleClic, this,
            &InspectorMarketPlace_general::editCurrentMarketItemProperties);
    for (QWidget *widget :
         {static_cast<QWidget *>(ui->treeview_items), static_cast<QWidget *>(ui->pbSettings),
          static_cast<QWidget *>(ui->pbStock)})
        GUI_WidgetUtils::setFontSize(widget, 11, false);
    // Qt::WidgetShortcut limits the keys to the times when the list itself has the focus, so
    // Delete typed elsewhere removes no article.
    GUI_ItemViewUtils::installDeleteShortcuts(ui->treeview_items, this, SLOT(removeMarketItem()),
                                              nullptr, Qt::WidgetShortcut);
    // Read once per sheet: a dialog installed later does not enable the buttons of a sheet that is
    // already built.
    ui->pbSettings->setEnabled(bool(marketOptionsDialog()));
    ui->pbStock->setEnabled(bool(marketStockEditor()));
}

// Defined here, where the generated form class is complete: the header only declares it, and
// unique_ptr needs the full type to delete it.
InspectorMarketPlace_general::~InspectorMarketPlace_general() = default;

void InspectorMarketPlace_general::setOptionsDialog(OptionsDialog dialog)
{
    marketOptionsDialog() = std::move(dialog);
}

void InspectorMarketPlace_general::setStockEditor(StockEditor editor)
{
    marketStockEditor() = std::move(editor);
}

QString InspectorMarketPlace_general::iconName() const
{
    return QStringLiteral("market_general.png");
}

MarketListView *InspectorMarketPlace_general::listView() const
{
    return ui->treeview_items;
}

// The rows stay in the list until the next binding fills it again; it is the null marketData that
// stops the commands from writing them anywhere.
void InspectorMarketPlace_general::resetBindings()
{
    WysiwygInspectorSheet::resetBindings();
    marketData = nullptr;
    currentLangCode.clear();
    langCodes.clear();
}

bool InspectorMarketPlace_general::isBoundTo(const WysiwygDataGeneric *data) const
{
    // Only the addresses are compared, so marketData is not dereferenced and may be stale when
    // this is asked.
    if (!marketData || !data || data != marketData)
        return false;
    // The manager forgets a module that was deleted: the catalogue's copy went with it.
    const QList<WysiwygModuleGeneric *> modules = propertiesManager()->boundModules();
    // Exactly one bound module must hold this data; none or several count as not bound.
    return modules.size() == 1 && modules.constFirst()->getDataSnapshot() == data;
}

void InspectorMarketPlace_general::initMapProperties(WysiwygDataGeneric *data,
                                                     WysiwygModuleGeneric *module)
{
    // Cleared first, so that a failed binding leaves the sheet unbound instead of tied to the
    // previous catalogue.
    marketData = nullptr;
    TlvxDataMarketPlace *market = TlvxModuleMarketPlace::boundMarket(data, module);
    if (!market)
        return;
    // The unchecked cast relies on boundMarket returning null for a module of another kind.
    const auto *marketModule = static_cast<const TlvxModuleMarketPlace *>(module);
    currentLangCode = marketModule->getCurrentLangCode();
    langCodes = marketModule->getLanguageList();
    marketData = market;
    // Reads marketData, langCodes and currentLangCode, so all three have to be set by now.
    refreshMarketItems();
}

// Discards the rows and builds them anew from the catalogue, so the selection and any row change
// not yet saved are lost. The texts are fetched once per language, then picked by article index.
void InspectorMarketPlace_general::refreshMarketItems()
{
    if (!marketData)
        return;
    MarketListView *list = ui->treeview_items;
    list->setUpdatesEnabled(false);
    list->clear();
    const MarketItemList &items = marketData->marketItems();
    // Each language's texts as the catalogue shows them: showing the list makes no language's
    // texts of its own.
    const WebProject *project = WebProject::currentProject();
    const QString defaultLanguage = project ? project->defaultLanguage() : QString();
    QMap<QString, QList<MarketItemLanguageData>> shown;
    for (const QString &code : std::as_const(langCodes))
        shown.insert(code, marketData->itemTexts(marketData->languageDataList().shownLanguage(
                               code, defaultLanguage)));
    for (int i = 0; i < items.count(); ++i) {
        auto *row = new MarketListViewItem(list);
        for (const QString &code : std::as_const(langCodes)) {
            const QList<MarketItemLanguageData> &texts = shown[code];
            // A language may hold fewer texts than there are articles: with 5 articles and 3
            // texts, rows 3 and 4 get default texts instead of an index out of range.
            row->setLanguageData(code, i < texts.size() ? texts.at(i) : MarketItemLanguageData());
        }
        // Comes after the loop, because it reads the current language's texts back from the row.
        row->setMarketItem(items.items.items.at(i), currentLangCode,
                           row->languageData(currentLangCode));
    }
    list->setUpdatesEnabled(true);
    // The new rows are not selected, so the buttons that need a selection have to be turned off.
    on_treeview_items_itemSelectionChanged();
}

QList<QTreeWidgetItem *> InspectorMarketPlace_general::selectedRows() const
{
    // Qt promises no order here, hence the sort by row index. removeMarketItem needs it to find
    // the row to select next, duplicateMarketItem to append the copies in list order, and the edit
    // command to open the topmost row.
    QList<QTreeWidgetItem *> rows = ui->treeview_items->selectedItems();
    const MarketListView *list = ui->treeview_items;
    std::sort(rows.begin(), rows.end(), [list](QTreeWidgetItem *a, QTreeWidgetItem *b) {
        return list->indexOfTopLevelItem(a) < list->indexOfTopLevelItem(b);
    });
    return rows;
}

// Works in three passes: the articles with their pictures, the texts of the languages that have
// their own, then the cut of surplus texts. The catalogue is changed in place and recorded only at
// the end, so any early return belongs before items.clear().
void InspectorMarketPlace_general::saveMarketItems(bool mergeable)
{
    if (!marketData)
        return;
    if (propertiesManager()->boundModules().isEmpty()) {
        // The catalogue was deleted since the binding.
        marketData = nullptr;
        return;
    }
    MarketItemLayout layout;
    marketData->computeLayout(layout);
    const MarketDesign &design = marketData->design();
    // A QRect made from two corners includes both, hence the minus one: a width of 200 runs from x
    // 0 to 199.
    const QRect box(QPoint(0, 0), QPoint(design.prod_width - 1, design.prod_height - 1));
    MarketItemList &items = marketData->marketItems();
    items.clear();
    MarketListView *list = ui->treeview_items;
    const int count = list->topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        // A reference, not a copy: the new framing reaches the row's article too, so row and
        // catalogue stay equal.
        MarketItem &item = marketRow(list->topLevelItem(i))->item;
        // The zones are computed with regard to whether the article has a picture, so layout is
        // filled again for each article before its picture is framed with it.
        design.computeZones(design.layout_product_type, *marketData, layout, box,
                            item.th_img.hasRef());
        item.updateImageTransformations(*marketData, layout);
        items.items.items.append(item);
    }
    // A language without texts of its own keeps showing those of the default language, as every
    // component does: only the languages with texts of their own are written (the commands that
    // change a text make the edited language's first), so that moving, removing or reframing
    // articles on a page makes none.
    QStringList written;
    // Passing false asks for a language without making it. The list is complete before any text is
    // cleared, and the calls below that could make a language run only for those found here.
    for (const QString &code : std::as_const(langCodes)) {
        if (marketData->languageData(code, false))
            written.append(code);
    }
    for (const QString &code : std::as_const(written))
        marketData->languageData(code)->items.items.clear();
    for (int i = 0; i < count; ++i) {
        MarketListViewItem *row = marketRow(list->topLevelItem(i));
        // A new article has the texts it was given in every language until translated.
        for (const QString &code : std::as_const(written))
            marketData->languageData(code)->items.items.append(
                row->hasLanguageData(code) ? row->languageData(code) : row->shownTexts());
    }
    const QStringList languages = marketData->getLanguages();
    // Covers the catalogue's own language list, so a language that the sheet does not list is cut
    // too. After going from 5 articles to 4, such a language would otherwise keep a fifth text.
    for (const QString &code : languages) {
        if (TlvxLanguageDataMarketPlace *texts = marketData->languageData(code, false))
            texts->truncateItems(count);
    }
    marketData->updateDefinitionReference();
    // Comes last, once articles and texts agree, as this call records the step.
    propertiesManager()->notifyPropertyChanged(mergeable);
}

void InspectorMarketPlace_general::renewCriticalId()
{
    // marketData is used without a test: each command that calls this has checked it. A failure
    // only shows the box, and the command goes on to save.
    if (!marketData->renewCriticalIdModif())
        QMessageBox::warning(nullptr, QString(), QStringLiteral("dev error on_pbStock_clicked"),
                             QMessageBox::Ok);
}

void InspectorMarketPlace_general::addMarketItem()
{
    if (!marketData)
        return;
    // Called for its effect: the edited language gets texts of its own, so that saveMarketItems
    // writes the new title into it.
    marketData->languageData(currentLangCode);
    renewCriticalId();
    MarketItem item;
    item.renewUniqueId();
    item.price = 1000;
    MarketItemLanguageData texts;
    MarketListView *list = ui->treeview_items;
    // Counted before the new row joins the list: with 3 articles the title ends in 4.
    texts.title = tr("New item %1").arg(list->topLevelItemCount() + 1);
    auto *row = new MarketListViewItem(list);
    row->setMarketItem(item, currentLangCode, texts);
    saveMarketItems(false);
}

void InspectorMarketPlace_general::removeMarketItem()
{
    if (!marketData)
        return;
    const QList<QTreeWidgetItem *> rows = selectedRows();
    // A removal of nothing would still renew the critical id, which empties every visitor's
    // cart at the next publication.
    if (rows.isEmpty())
        return;
    renewCriticalId();
    MarketListView *list = ui->treeview_items;
    list->setUpdatesEnabled(false);
    // The row to select afterwards is the first unselected one found just above a removed row,
    // going down. From A B C D, removing B and D picks A; removing A and C finds nothing above A,
    // then B above C.
    QTreeWidgetItem *successor = nullptr;
    for (QTreeWidgetItem *row : rows) {
        const int index = list->indexOfTopLevelItem(row);
        QTreeWidgetItem *above = index > 0 ? list->topLevelItem(index - 1) : nullptr;
        if (!successor && above && !above->isSelected())
            successor = above;
        // Deleting a QTreeWidgetItem also takes it out of its tree, so the rows below move up and
        // the next index is asked for anew.
        delete row;
    }
    list->setUpdatesEnabled(true);
    saveMarketItems(false);
    // Reached when the removed rows were a block at the top. An emptied list gives null here, and
    // nothing is selected.
    if (!successor)
        successor = list->topLevelItem(0);
    if (successor) {
        list->clearSelection();
        list->setCurrentItem(successor);
        successor->setSelected(true);
    }
    // Called directly, so that the buttons are right even when no row is left to select.
    on_treeview_items_itemSelectionChanged();
}

void InspectorMarketPlace_general::upCurrentMarketItem()
{
    if (!marketData)
        return;
    // Only the rows move here; the catalogue learns the new order when saveMarketItems reads them
    // back, so the move has to come first.
    ui->treeview_items->upCurrentMarketItem();
    renewCriticalId();
    saveMarketItems(false);
}

void InspectorMarketPlace_general::downCurrentMarketItem()
{
    if (!marketData)
        return;
    ui->treeview_items->downCurrentMarketItem();
    renewCriticalId();
    saveMarketItems(false);
}

void InspectorMarketPlace_general::duplicateMarketItem()
{
    if (!marketData)
        return;
    marketData->languageData(currentLangCode);
    MarketListView *list = ui->treeview_items;
    // Collected before the loop, so the copies appended to the list are not duplicated in turn.
    const QList<QTreeWidgetItem *> rows = selectedRows();
    for (QTreeWidgetItem *selected : rows) {
        MarketListViewItem *source = marketRow(selected);
        MarketItem item = source->item;
        // The copied article still carries the source's id, which must not stay on the copy.
        item.uniqueId.clear();
        item.renewUniqueId();
        MarketItemLanguageData texts = source->languageData(currentLangCode);
        // Only the current language gets the suffix; the others keep the source's title. The
        // counter starts at 0 and goes up with each copy, whichever article is copied.
        texts.title += tr(" - duplicate %1").arg(marketDuplicateCounter++);
        auto *row = new MarketListViewItem(list);
        const QStringList languages = source->languages();
        for (const QString &code : languages)
            row->setLanguageData(code, source->languageData(code));
        // Must follow the loop, which may have given the current language the source's plain
        // title.
        row->setMarketItem(item, currentLangCode, texts);
    }
    renewCriticalId();
    saveMarketItems(false);
}

void InspectorMarketPlace_general::editCurrentMarketItemProperties()
{
    if (!marketData)
        return;
    marketData->languageData(currentLangCode);
    const QList<QTreeWidgetItem *> rows = selectedRows();
    if (rows.isEmpty())
        return;
    // Moving to another article inside the dialog saves through the sheet, so the save after
    // exec() concerns just the article shown last. loadCurrentItem finds its article through
    // listView and currentRow, which have to be set before it.
    MarketItemEditDlg dialog(view(), currentLangCode);
    dialog.listView = ui->treeview_items;
    dialog.sheet = this;
    dialog.currentRow = ui->treeview_items->indexOfTopLevelItem(rows.constFirst());
    dialog.loadCurrentItem();
    if (dialog.exec() == QDialog::Accepted)
        dialog.saveCurrentItem();
}

// Returns true only for a key it has used. Without the focus on the list, Delete and Select All
// are left to whatever else handles them.
bool InspectorMarketPlace_general::handleKeySequence(const QKeySequence &sequence)
{
    MarketListView *list = ui->treeview_items;
    if (!list->hasFocus())
        return false;
    if (sequence.matches(QKeySequence(QKeySequence::Delete)) == QKeySequence::ExactMatch) {
        removeMarketItem();
        return true;
    }
    if (sequence.matches(QKeySequence(QKeySequence::SelectAll)) == QKeySequence::ExactMatch) {
        list->selectAll();
        return true;
    }
    return false;
}

void InspectorMarketPlace_general::on_treeview_items_itemSelectionChanged()
{
    const bool any = !ui->treeview_items->selectedItems().isEmpty();
    m_removeButton->setEnabled(any);
    m_editButton->setEnabled(any);
    m_duplicateButton->setEnabled(any);
    bool canUp = false;
    bool canDown = false;
    // Moving depends on where the selected rows stand, not just on there being some.
    GUI_ItemViewUtils::canMoveSelectedTopLevelRows(ui->treeview_items, &canUp, &canDown);
    m_upButton->setEnabled(canUp);
    m_downButton->setEnabled(canDown);
}

void InspectorMarketPlace_general::on_pbSettings_clicked()
{
    WebProject *project = WebProject::currentProject();
    if (!project || !marketOptionsDialog())
        return;
    // A copy, not the pointer: the dialog may change the project's options in place, and the old
    // values are needed for the comparison afterwards.
    const MarketOptions before = *MarketOptions::options(project);
    if (marketOptionsDialog()(view()))
        applyAcceptedOptions(before);
}

void InspectorMarketPlace_general::applyAcceptedOptions(const MarketOptions &before)
{
    WebProject *project = WebProject::currentProject();
    if (!project)
        return;
    if (!MarketOptions::applyAccepted(project, before))
        QMessageBox::warning(nullptr, QString(), QStringLiteral("dev error on_pbSettings_clicked"),
                             QMessageBox::Ok);
    if (!MarketOptions::labelsDiffer(before, *MarketOptions::options(project)))
        return;
    // The rows and the canvas show the prices with the labels of the new options at once, not
    // only after the catalogue's next edit.
    refreshMarketItems();
    if (WysiwygScene *canvas = scene()) {
        const QList<WysiwygComponent *> components = canvas->allComponents();
        for (WysiwygComponent *component : components) {
            // qobject_cast gives null for a module of another type, which is skipped.
            if (auto *catalogue = qobject_cast<TlvxModuleMarketPlace *>(component->module()))
                catalogue->reloadWebKitRenderer();
        }
    }
}

void InspectorMarketPlace_general::on_pbStock_clicked()
{
    if (marketStockEditor())
        marketStockEditor()();
}
