/*
 * Keeps the bound block's data, the store content held by the synchronizer and the widgets in
 * step. initMapProperties maps the fields, loads the stored products, connects to the current
 * synchronizer and requests content. The received slots then refill the combo boxes, let
 * settleChoice decide on the value and write it to the block if it differs. Product edits run the
 * other way, from m_productModel through products_changed into the data. Both paths end in
 * recordChange. A null m_data means that no block is bound, and the slots then write nothing.
 */
#include "shop/prestashop/blocks/editor/GeneralPrestaShopInspector.h"

#include "ui_GeneralPrestaShopInspector.h"

#include "editor/WysiwygPropertiesManager.h"
#include "shop/prestashop/PrestaShopBrandModel.h"
#include "shop/prestashop/PrestaShopCategoryModel.h"
#include "shop/prestashop/PrestaShopProductDelegate.h"
#include "shop/prestashop/PrestaShopProductModel.h"
#include "shop/prestashop/PrestaShopSearchDialog.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "shop/prestashop/ShopMainWindow.h"
#include "shop/prestashop/blocks/TlvxDataPrestaShop.h"
#include "shop/prestashop/blocks/editor/TlvxModulePrestaShop.h"
#include "widgets/GUI_ItemViewUtils.h"

#include <QCoreApplication>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// True when the list holds an entry of the store: the placeholder shown while nothing was
// received has an id below 0.
bool offersStoreEntries(const QComboBox *combo)
{
    // A list holding only id -1 gives false, one that also holds 0 or 12 gives true. An item
    // without data counts as an entry too, since an invalid QVariant converts to 0.
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i, Qt::UserRole).toInt() >= 0)
            return true;
    }
    return false;
}

} // namespace

GeneralPrestaShopInspector::GeneralPrestaShopInspector(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui::GeneralPrestaShopInspector>())
    , m_categoryModel(new PrestaShopCategoryModel(this))
    , m_brandModel(new PrestaShopBrandModel(this))
    , m_productModel(new PrestaShopProductModel(this))
{
    // setupUi also connects the slots named on_, widget, signal. Renaming a widget or such a slot
    // on one side only still compiles but cuts the connection.
    ui->setupUi(this);
    ui->cbAutoSlide->hide();

    // The type is stored as item data, from which on_cbFilterType_currentIndexChanged reads it, so
    // the row order carries no meaning there.
    for (int type : {0, 1, 2})
        ui->cbFilterType->addItem(QIcon(), filterTypeName(type), type);

    ui->cbCategory->setModel(m_categoryModel);
    ui->cbBrand->setModel(m_brandModel);
    ui->lvProducts->setModel(m_productModel);
    // A view does not take ownership of its delegate; the parent given here deletes it.
    ui->lvProducts->setItemDelegate(new PrestaShopProductDelegate(ui->lvProducts));

    for (StylizedButtonV2 *button : {ui->sbItemAdd, ui->sbItemRemove, ui->sbItemUp, ui->sbItemDown})
        button->setKeepIconSize(true);
    ui->sgbButtons->setOrientation(Qt::Vertical);
    ui->sgbButtons->setTheme(QStringLiteral(":/button-themes/gray"));
    for (StylizedButtonV2 *button : {ui->sbItemAdd, ui->sbItemRemove, ui->sbItemUp, ui->sbItemDown})
        ui->sgbButtons->addButton(button);

    updateButtonsState();
    // Only while the list has the focus: elsewhere these keys edit what has it.
    GUI_ItemViewUtils::installDeleteShortcuts(ui->lvProducts, ui->sbItemRemove, SLOT(click()),
                                              nullptr, Qt::WidgetShortcut);

    // The selection model exists only since setModel above. Setting another model later would
    // replace it and leave this connection on the old one.
    connect(ui->lvProducts->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &GeneralPrestaShopInspector::updateButtonsState);
    connect(m_productModel, &PrestaShopProductModel::changed, this,
            &GeneralPrestaShopInspector::products_changed);
}

// Defaulted where the Ui type is complete, as the unique_ptr needs for deleting it.
GeneralPrestaShopInspector::~GeneralPrestaShopInspector() = default;

QString GeneralPrestaShopInspector::filterTypeName(int type)
{
    switch (type) {
    case 0:
        return tr("None");
    case 1:
        return tr("Categories");
    case 2:
        return tr("Brands");
    default:
        return QString();
    }
}

bool GeneralPrestaShopInspector::handleKeySequence(const QKeySequence &sequence)
{
    // False leaves the key to the caller, so Delete and Select All act on the products only while
    // their list has the focus.
    if (!ui->lvProducts->hasFocus())
        return false;
    if (sequence.matches(QKeySequence(QKeySequence::Delete)) == QKeySequence::ExactMatch) {
        // click() does nothing on a disabled button, so Delete without a selection removes nothing
        // but still counts as handled.
        ui->sbItemRemove->click();
        return true;
    }
    if (sequence.matches(QKeySequence(QKeySequence::SelectAll)) == QKeySequence::ExactMatch) {
        ui->lvProducts->selectAll();
        return true;
    }
    return false;
}

void GeneralPrestaShopInspector::resetBindings()
{
    // The QPointer is null once the synchronizer is destroyed; its connections are gone by then,
    // so there is nothing to disconnect.
    if (m_synchronizer) {
        disconnect(m_synchronizer, &PrestaShopSynchronizer::error, this,
                   &GeneralPrestaShopInspector::synchronizer_error);
        disconnect(m_synchronizer, &PrestaShopSynchronizer::categoriesReceived, this,
                   &GeneralPrestaShopInspector::synchronizer_categoriesReceived);
        disconnect(m_synchronizer, &PrestaShopSynchronizer::brandsReceived, this,
                   &GeneralPrestaShopInspector::synchronizer_brandsReceived);
        disconnect(m_synchronizer, &PrestaShopSynchronizer::layoutsReceived, this,
                   &GeneralPrestaShopInspector::synchronizer_layoutsReceived);
    }
    m_synchronizer = nullptr;
    WysiwygInspectorSheet::resetBindings();
    // From here on products_changed and the received slots find no block to write to.
    m_data = nullptr;
    m_module = nullptr;
}

void GeneralPrestaShopInspector::initMapProperties(WysiwygDataGeneric *data,
                                                   WysiwygModuleGeneric *module)
{
    // Cleared first, so that each early return below leaves the sheet without a block instead of
    // writing to the previous one.
    m_data = nullptr;
    m_module = nullptr;
    auto *block = qobject_cast<TlvxModulePrestaShop *>(module);
    auto *blockData = dynamic_cast<TlvxDataPrestaShop *>(data);
    if (!block || !blockData)
        return;
    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    if (!synchronizer) {
        qWarning("%s: No PrestaShopSynchronizer available.", Q_FUNC_INFO);
        return;
    }
    m_data = blockData;
    m_module = module;
    // Categories and brands received in another language are ignored by boundSender.
    m_language = block->getCurrentLangCodeOrDefault();

    WysiwygPropertiesManager *manager = propertiesManager();
    manager->addComboBox(ui->cbFilterType, &blockData->filterTypeField());
    manager->addComboBox(ui->cbCategory, &blockData->categoryIdField());
    manager->addComboBox(ui->cbBrand, &blockData->brandIdField());
    manager->addComboBoxString(ui->cbLayout, &blockData->layoutNameField());
    manager->addSpinBox(ui->sbLayoutProducts, &blockData->layoutProductsField());
    manager->addCheckBox(ui->cbAutoSlide, &blockData->autoSlideField());
    // Called directly because mapping a block with the same filter type as the last one need not
    // change the index, and without a change no signal would set the visibility.
    on_cbFilterType_currentIndexChanged(ui->cbFilterType->currentIndex());

    // Showing the stored list is no edit of it.
    {
        // m_data is already set, so an unblocked changed signal would reach products_changed and
        // record an undo step just for selecting the block.
        const QSignalBlocker blocker(m_productModel);
        m_productModel->setLanguage(m_language);
        m_productModel->setProducts(PrestaShopProductModel::toProductList(blockData->products()));
    }
    // The view missed the blocked model's signals.
    ui->lvProducts->reset();
    ui->lvProducts->viewport()->update();
    updateButtonsState();
    m_productModel->setSynchronizer(synchronizer);

    m_synchronizer = synchronizer;
    // Binding again without resetBindings in between must not stack connections, or each answer
    // would be handled twice.
    connect(synchronizer, &PrestaShopSynchronizer::error, this,
            &GeneralPrestaShopInspector::synchronizer_error, Qt::UniqueConnection);
    connect(synchronizer, &PrestaShopSynchronizer::categoriesReceived, this,
            &GeneralPrestaShopInspector::synchronizer_categoriesReceived, Qt::UniqueConnection);
    connect(synchronizer, &PrestaShopSynchronizer::brandsReceived, this,
            &GeneralPrestaShopInspector::synchronizer_brandsReceived, Qt::UniqueConnection);
    connect(synchronizer, &PrestaShopSynchronizer::layoutsReceived, this,
            &GeneralPrestaShopInspector::synchronizer_layoutsReceived, Qt::UniqueConnection);

    // Comes after m_data, m_language and the connections are set, because the slots drop whatever
    // arrives before that.
    synchronizer->emitCachedContent(m_language);

    QStringList languages = block->getLanguageList();
    // The sheet's own language may be missing from the block's list or already in it. With the
    // list en, fr and the language fr, removing duplicates leaves one request each for en and fr.
    languages.append(m_language);
    languages.removeDuplicates();
    const QStringList products = blockData->products();
    for (const QString &language : std::as_const(languages)) {
        if (!language.isEmpty())
            synchronizer->requestContent(products, language);
    }
}

void GeneralPrestaShopInspector::on_cbFilterType_currentIndexChanged(int index)
{
    // For index -1 itemData is invalid and converts to 0, a valid type, so the index needs its own
    // test. Type 1 shows wCategory and wFake and hides the other two; type 0 shows gbProducts
    // alone.
    const int type = ui->cbFilterType->itemData(index).toInt();
    if (index < 0 || type < 0 || type > 2)
        return;
    ui->wCategory->setVisible(type == 1);
    ui->wBrand->setVisible(type == 2);
    ui->gbProducts->setVisible(type == 0);
    ui->wFake->setVisible(type != 0);
}

PrestaShopSynchronizer *GeneralPrestaShopInspector::boundSender(const QString &lang) const
{
    // sender() is set only while a slot runs from a signal, so calling a received slot directly
    // yields null here and has no effect.
    auto *synchronizer = qobject_cast<PrestaShopSynchronizer *>(sender());
    return m_data && synchronizer && lang == m_language ? synchronizer : nullptr;
}

QVariant GeneralPrestaShopInspector::settleChoice(QComboBox *combo, const QVariant &stored,
                                                  bool offered, Replacement &replacement)
{
    // Example: 7 is stored and the list offers 3 and 5. The index is -1, so the first entry is
    // shown, 3 is returned and 7 is remembered with the module. If the user undoes that, 7 is
    // stored again and matches the record; the combo box then shows no entry and 7 is returned, so
    // the caller writes nothing.
    int index = combo->findData(stored, Qt::UserRole);
    QVariant value = stored;
    // A replacement the user undid is not made again.
    const bool undone
        = replacement.module && replacement.module == m_module && replacement.from == stored;
    if (index < 0 && offered && !undone) {
        index = 0;
        value = combo->itemData(0, Qt::UserRole);
        // One record is kept per choice, and a later replacement overwrites it. Should the module
        // be destroyed, its QPointer turns null and the record no longer matches.
        replacement = {m_module, stored};
    }
    // Without the stored entry the combo box shows none rather than a choice the block lacks.
    combo->setCurrentIndex(index);
    return value;
}

void GeneralPrestaShopInspector::recordChange()
{
    // Apart from the user's edits before it, so that undoing it restores the stored choice.
    propertiesManager()->notifyPropertyChanged(false);
}

void GeneralPrestaShopInspector::synchronizer_categoriesReceived(const QString &lang)
{
    PrestaShopSynchronizer *synchronizer = boundSender(lang);
    if (!synchronizer)
        return;
    // The model must be refilled before settleChoice, which searches the combo box for the stored
    // id.
    m_categoryModel->setCategories(synchronizer->categories(lang));
    const int id = settleChoice(ui->cbCategory, m_data->categoryId(),
                                offersStoreEntries(ui->cbCategory), m_categoryReplacement)
                       .toInt();
    // Writing only a different id keeps the mere arrival of store content from adding an undo
    // step.
    if (id != m_data->categoryId()) {
        m_data->setCategoryId(id);
        recordChange();
    }
}

void GeneralPrestaShopInspector::synchronizer_brandsReceived(const QString &lang)
{
    PrestaShopSynchronizer *synchronizer = boundSender(lang);
    if (!synchronizer)
        return;
    m_brandModel->setBrands(synchronizer->brands(lang));
    // Brands have a Replacement of their own, so undoing a category replacement does not hold back
    // one for the brand.
    const int id = settleChoice(ui->cbBrand, m_data->brandId(), offersStoreEntries(ui->cbBrand),
                                m_brandReplacement)
                       .toInt();
    if (id != m_data->brandId()) {
        m_data->setBrandId(id);
        recordChange();
    }
}

void GeneralPrestaShopInspector::synchronizer_layoutsReceived()
{
    // Layouts arrive without a language, so boundSender cannot be used and its other two
    // conditions are tested here.
    auto *synchronizer = qobject_cast<PrestaShopSynchronizer *>(sender());
    if (!m_data || !synchronizer)
        return;
    {
        // Refilling is no choice of the user's.
        const QSignalBlocker blocker(ui->cbLayout);
        ui->cbLayout->clear();
        const QStringList layouts = synchronizer->layouts();
        // The user sees the translated name, while the untranslated one is kept as item data;
        // settleChoice compares that one with the stored name, so the stored value does not depend
        // on the interface language.
        for (const QString &layout : layouts)
            ui->cbLayout->addItem(QIcon(),
                                  QCoreApplication::translate("GeneralPrestaShopInspector",
                                                              layout.toUtf8().constData()),
                                  layout);
    }
    // The list was cleared and holds only the synchronizer's layouts, with no placeholder row, so
    // a count above 0 is enough to allow a replacement.
    const QString name = settleChoice(ui->cbLayout, m_data->layoutName(), ui->cbLayout->count() > 0,
                                      m_layoutReplacement)
                             .toString();
    if (name != m_data->layoutName()) {
        m_data->setLayoutName(name);
        recordChange();
    }
}

// An error leaves the lists and the stored choices as they are.
void GeneralPrestaShopInspector::synchronizer_error(int, int, const QString &)
{}

void GeneralPrestaShopInspector::on_sbItemAdd_clicked()
{
    // The dialog works on the sheet's own model, so a changed signal from it reaches
    // products_changed while exec() is still running.
    PrestaShopSearchDialog dialog(m_productModel, window());
    dialog.exec();
}

void GeneralPrestaShopInspector::on_sbItemRemove_clicked()
{
    // This handler and the two for moving touch only the model; the block's data follows when the
    // model emits changed.
    m_productModel->removeProducts(ui->lvProducts->selectionModel()->selectedIndexes());
}

void GeneralPrestaShopInspector::on_sbItemUp_clicked()
{
    m_productModel->moveUp(ui->lvProducts->selectionModel()->selectedIndexes());
}

void GeneralPrestaShopInspector::on_sbItemDown_clicked()
{
    m_productModel->moveDown(ui->lvProducts->selectionModel()->selectedIndexes());
}

void GeneralPrestaShopInspector::on_pbBackoffice_clicked()
{
    // The method is named by a string that the compiler does not check, so a failed call shows up
    // only as this warning.
    if (!ShopMainWindow::invoke("openPrestaShopBackOffice"))
        qWarning("The main window cannot open the shop's back office");
}

void GeneralPrestaShopInspector::products_changed()
{
    // Done even without a block, since the row count and positions that decide the buttons may
    // have changed.
    updateButtonsState();
    if (!m_data)
        return;
    // The whole list is written each time, so order and removals need no separate handling.
    m_data->setProducts(PrestaShopProductModel::toStringList(m_productModel->products()));
    recordChange();
}

void GeneralPrestaShopInspector::updateButtonsState()
{
    const QModelIndexList selected = ui->lvProducts->selectionModel()->selectedIndexes();
    int first = -1;
    int last = -1;
    for (const QModelIndex &index : selected) {
        // -1 stands for no row yet and must be tested here, because std::min would otherwise keep
        // it; std::max replaces it by itself.
        first = first < 0 ? index.row() : std::min(first, index.row());
        last = std::max(last, index.row());
    }
    const bool any = !selected.isEmpty();
    ui->sbItemRemove->setEnabled(any);
    // The outermost selected rows decide. With five rows and rows 1 and 3 selected, both
    // directions are enabled; with rows 0 and 4, neither is, as 0 is the top and 4 the last row.
    ui->sbItemUp->setEnabled(any && first > 0);
    ui->sbItemDown->setEnabled(any && last < m_productModel->rowCount() - 1);
    ui->sbItemAdd->setEnabled(true);
}
