/*
 * Edits one article at a time on private copies, item and itemTexts, and hands them to the list
 * row only on saving. loadCurrentItem fills the copies and the form; options, custom prices, link
 * and picture then change the copies at once, while collectForm reads the plain fields before a
 * save or the stock editor. The slots set modified, without which nothing is saved; loading and
 * saving clear it. Custom prices refer to option values by row number, so adding or removing a
 * value has to go through refreshCustomPrices.
 */
#include "components/market/editor/MarketItemEditDlg.h"

#include "components/market/TlvxDataMarketPlace.h"
#include "components/market/editor/InspectorMarketPlace_general.h"
#include "components/market/editor/MarketListView.h"
#include "components/market/editor/MarketListViewItem.h"
#include "core/util/DecimalText.h"
#include "editor/TlvxLinkDialog.h"
#include "project/WebProject.h"
#include "project/shop/MarketOptions.h"
#include "widgets/GUI_WidgetUtils.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedMessageBox.h"

#include "ui_MarketItemEditDlg.h"

#include <QMessageBox>
#include <QPixmap>
#include <QSignalBlocker>

namespace {

// Shared by all instances of the dialog and empty until setStockEditor is called; the stock button
// is disabled in a dialog built before that.
MarketItemEditDlg::StockEditor &installedItemStockEditor()
{
    static MarketItemEditDlg::StockEditor editor;
    return editor;
}

// The sequence part of a custom price entry: the text before its first "=".
QString customPriceSequence(const QString &entry)
{
    // The entry "2/-1/0=12.5" gives "2/-1/0"; a text without "=" comes back whole.
    return entry.section(QLatin1Char('='), 0, 0);
}

// The price part of a custom price entry, between its first and second "=".
QString customPricePart(const QString &entry)
{
    // The entry "2/-1/0=12.5" gives "12.5"; a text without "=" gives an empty string.
    return entry.section(QLatin1Char('='), 1, 1);
}

// Reads the price of an entry in cents, "_" standing for the decimal point as in older
// catalogues; false for a text that is not an amount.
bool customPriceUnits(const QString &entry, qint64 *units)
{
    // With "0/1/-1=12_50" the price part "12_50" becomes "12.50", which reads as 1250 cents.
    QString text = customPricePart(entry);
    text.replace(QLatin1Char('_'), QLatin1Char('.'));
    return DecimalText::toUnits(text, MarketItem::priceDecimals, units);
}

// Turns a price into whole units, so that two prices are compared as integers and not as doubles:
// 12.5 becomes 1250.
qint64 unitsOfPrice(double price)
{
    qint64 units = 0;
    DecimalText::toUnits(DecimalText::fromDouble(price), MarketItem::priceDecimals, &units);
    return units;
}

// A value name as stored: the names of a group are kept joined by ";", so a ";" inside a name
// would read back as two names and move every later value.
QString storableValueName(const QString &text)
{
    // simplified() trims the ends and folds inner spaces before the replacement: " Red;  dark "
    // becomes "Red; dark", then "Red, dark".
    QString name = text.simplified();
    name.replace(QLatin1Char(';'), QLatin1Char(','));
    return name;
}

int firstSelectedRow(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.constFirst());
}

} // namespace

// The three option groups are handled through arrays, in which an index from 0 to 2 means the same
// group for title fields, lists, checks and buttons. Their order must stay the same in all of
// them.
MarketItemEditDlg::MarketItemEditDlg(QWidget *parent, const QString &language)
    : QDialog(parent)
    , ui(std::make_unique<Ui::MarketItemEditDlgClass>())
    , language(language)
{
    ui->setupUi(this);
    optionTitleFields = {ui->leOption1, ui->leOption2, ui->leOption3};
    optionValueLists = {ui->lwOption1, ui->lwOption2, ui->lwOption3};
    stockableChecks = {ui->cbOption1, ui->cbOption2, ui->cbOption3};
    // This list only mirrors item.option_custom_prices; refreshCustomPrices refills it after
    // changes.
    ui->lwCustomPrices->hide();

    connect(ui->bt_previous, &QPushButton::clicked, this, &MarketItemEditDlg::onPreviousItem);
    connect(ui->bt_next, &QPushButton::clicked, this, &MarketItemEditDlg::onNextItem);
    connect(ui->bt_edit_stock, &QPushButton::clicked, this, &MarketItemEditDlg::onEditStock);
    ui->bt_edit_stock->setEnabled(bool(installedItemStockEditor()));

    MarketOptions *options = MarketOptions::options();
    const QString currency = QLatin1Char(' ') + options->currencyFormat();
    ui->edit_price->setSuffix(currency);
    ui->leCustomPrice->setSuffix(currency);
    ui->leWeight->setSuffix(QLatin1Char(' ') + options->weightUnit());
    // QDoubleSpinBox rounds a value to its decimals, so the precision is set before
    // loadCurrentItem puts in any amount.
    ui->edit_price->setDecimals(MarketItem::priceDecimals);
    ui->leCustomPrice->setDecimals(MarketItem::priceDecimals);
    ui->leWeight->setDecimals(MarketItem::weightDecimals);

    // The picker is given the address of a member, which must stay valid as long as the picker
    // does. onImageChanged copies the key from there into the article.
    ui->bt_image_0->attachValue(&imageReference, nullptr, nullptr);
    connect(ui->bt_image_0, &PickerImageWidget::new_image_has_been_loaded, this,
            &MarketItemEditDlg::onImageChanged);

    for (QWidget *widget :
         {static_cast<QWidget *>(ui->bt_previous), static_cast<QWidget *>(ui->bt_next),
          static_cast<QWidget *>(ui->lwOption1), static_cast<QWidget *>(ui->lwOption2),
          static_cast<QWidget *>(ui->lwOption3)})
        GUI_WidgetUtils::setFontSize(widget, 11, false);

    const std::array<StylizedGroupButton *, 3> rows
        = {ui->sgbOption1, ui->sgbOption2, ui->sgbOption3};
    const auto makeButton = [](StylizedGroupButton *row, const char *icon, const QString &toolTip) {
        auto *button = new StylizedButton(row);
        button->setEngravedIcon(
            QPixmap(QStringLiteral(":/normal_mac_icones/") + QLatin1String(icon)));
        button->setToolTip(toolTip);
        return button;
    };
    // Remove and edit start disabled because they act on a selected value; onItemSelectionChanged
    // enables them.
    for (int group = 0; group < 3; ++group) {
        StylizedGroupButton *row = rows[group];
        addOptionButtons[group] = makeButton(row, "add.png", tr("Add a new option"));
        removeOptionButtons[group] = makeButton(row, "minus.png", tr("Remove the selected option"));
        editOptionButtons[group] = makeButton(row, "edit.png", tr("Edit the selected option"));
        row->addButton(addOptionButtons[group]);
        row->addButton(removeOptionButtons[group]);
        row->addButton(editOptionButtons[group]);
        removeOptionButtons[group]->setEnabled(false);
        editOptionButtons[group]->setEnabled(false);
    }
    ui->cbCustomPrice->setEnabled(false);

    for (QLineEdit *field : {ui->edit_title, ui->edit_title_2, ui->edit_code_product})
        connect(field, &QLineEdit::textChanged, this, &MarketItemEditDlg::onChange);
    connect(ui->pteDescription, &QPlainTextEdit::textChanged, this, &MarketItemEditDlg::onChange);
    // A typed amount changes the text before the value: every keystroke counts.
    for (QDoubleSpinBox *amount : {ui->edit_price, ui->leWeight})
        connect(amount, &QDoubleSpinBox::textChanged, this, &MarketItemEditDlg::onChange);
    for (int group = 0; group < 3; ++group) {
        // clicked is sent for user clicks and not for setChecked(), so loading an article does not
        // count as an edit here.
        connect(stockableChecks[group], &QCheckBox::clicked, this, &MarketItemEditDlg::onChange);
        connect(optionTitleFields[group], &QLineEdit::textChanged, this,
                &MarketItemEditDlg::onOptionNameChanged);
        connect(addOptionButtons[group], &StylizedButton::clicked, this,
                &MarketItemEditDlg::onCustomOptionAdd);
        connect(removeOptionButtons[group], &StylizedButton::clicked, this,
                &MarketItemEditDlg::onCustomOptionRemove);
        connect(editOptionButtons[group], &StylizedButton::clicked, this,
                &MarketItemEditDlg::onCustomOptionEdit);
        connect(optionValueLists[group], &QListWidget::itemChanged, this,
                &MarketItemEditDlg::onItemChanged);
        connect(optionValueLists[group], &QListWidget::itemSelectionChanged, this,
                &MarketItemEditDlg::onItemSelectionChanged);
    }
    modified = false;
}

MarketItemEditDlg::~MarketItemEditDlg() = default;

void MarketItemEditDlg::setStockEditor(StockEditor editor)
{
    installedItemStockEditor() = std::move(editor);
}

// Returns a reference into item, so callers change the article itself. Any group other than 0 and
// 1 is taken as the third, so the index must be 0 to 2.
int &MarketItemEditDlg::valueCount(int group)
{
    return group == 0 ? item.nb_option_0_vals
                      : (group == 1 ? item.nb_option_1_vals : item.nb_option_2_vals);
}

// Names belong to the language being edited, whereas the number of values belongs to the article;
// loadCurrentItem adds the names a language lacks.
QStringList &MarketItemEditDlg::valueNames(int group)
{
    return group == 0 ? itemTexts.options_0
                      : (group == 1 ? itemTexts.options_1 : itemTexts.options_2);
}

QString &MarketItemEditDlg::groupTitle(int group)
{
    return group == 0 ? itemTexts.options_0_title
                      : (group == 1 ? itemTexts.options_1_title : itemTexts.options_2_title);
}

bool &MarketItemEditDlg::groupStockable(int group)
{
    return group == 0 ? item.m_option_0_stockable
                      : (group == 1 ? item.m_option_1_stockable : item.m_option_2_stockable);
}

// Finds the group for which a shared slot was called, from the object that sent the signal. Title
// fields are matched whichever button array is passed. Outside a signal sender() is null and the
// result is -1.
int MarketItemEditDlg::senderGroup(const std::array<StylizedButton *, 3> &buttons) const
{
    const QObject *source = sender();
    for (int group = 0; group < 3; ++group) {
        if (source && (source == buttons[group] || source == optionTitleFields[group]))
            return group;
    }
    return -1;
}

// Also sets the previous and next buttons for currentRow: on the first of 3 rows only next is
// enabled. An index outside the list gives null, and the callers then load or save nothing.
MarketListViewItem *MarketItemEditDlg::currentListItem()
{
    if (!listView)
        return nullptr;
    const int count = listView->topLevelItemCount();
    ui->bt_previous->setEnabled(currentRow > 0);
    ui->bt_next->setEnabled(currentRow + 1 < count);
    if (currentRow < 0 || currentRow >= count)
        return nullptr;
    return static_cast<MarketListViewItem *>(listView->topLevelItem(currentRow));
}

void MarketItemEditDlg::loadCurrentItem()
{
    MarketListViewItem *row = currentListItem();
    if (!row)
        return;
    // These are copies: the row keeps its old article until saveCurrentItem, which is what makes
    // discarding possible.
    item = row->item;
    itemTexts = row->shownTexts();
    item.normalizeCustomPrices();

    ui->bt_image_0->setImage(item.th_img.ref(), true);
    ui->edit_title->setText(itemTexts.title.simplified());
    ui->edit_title_2->setText(itemTexts.sub_title.simplified());
    ui->pteDescription->setPlainText(itemTexts.description);
    ui->edit_price->setValue(item.priceText().toDouble());
    ui->leWeight->setValue(item.weightText().toDouble());
    showLink();
    // Codes set by the stock dialog may be longer than a typed one: the field never cuts them.
    ui->edit_code_product->setMaxLength(qMax(15, int(item.code_product.size())));
    ui->edit_code_product->setText(item.code_product);

    for (int group = 0; group < 3; ++group) {
        const int count = valueCount(group);
        stockableChecks[group]->setChecked(groupStockable(group));
        stockableChecks[group]->setEnabled(count > 0);
        optionTitleFields[group]->setText(groupTitle(group).simplified());
        QListWidget *list = optionValueLists[group];
        list->clear();
        QStringList &names = valueNames(group);
        for (int i = 0; i < count; ++i) {
            // The article's count decides how many values there are. With 3 values and the single
            // name "Red", "Option 1" and "Option 2" are added, so that names and rows share their
            // indexes.
            if (names.size() <= i)
                names.append(tr("Option %1").arg(i));
            list->addItem(names.at(i).simplified());
        }
    }
    makeOptionValuesEditable();
    ui->lwCustomPrices->clear();
    ui->lwCustomPrices->addItems(item.option_custom_prices);
    // Has to stay last: filling the fields sends the change signals that set modified, and an
    // article merely loaded would count as edited.
    modified = false;
}

// Reads the fields that no slot copies on change. Option titles, value names, custom prices, link
// and picture are already in item and itemTexts.
void MarketItemEditDlg::collectForm()
{
    itemTexts.title = ui->edit_title->text().simplified();
    itemTexts.sub_title = ui->edit_title_2->text().simplified();
    itemTexts.description = ui->pteDescription->toPlainText();
    item.setPriceText(DecimalText::fromDouble(ui->edit_price->value()));
    item.setWeightText(DecimalText::fromDouble(ui->leWeight->value()));
    item.ind_def_img = -1;
    item.code_product = ui->edit_code_product->text().simplified();
    for (int group = 0; group < 3; ++group)
        groupStockable(group) = stockableChecks[group]->isChecked();
    item.normalizeStockInfo();
}

void MarketItemEditDlg::saveCurrentItem()
{
    // An unedited article is not written, so going through the list in the dialog leaves no undo
    // steps.
    if (!modified)
        return;
    collectForm();
    MarketListViewItem *row = currentListItem();
    if (!row)
        return;
    // Compared before setMarketItem overwrites the row's article, the only record here of the
    // former stock set-up.
    const bool sameStock = row->item.sameStockSetup(item);
    row->setMarketItem(item, language, itemTexts);
    // The sheet writes the catalogue from its rows, so the row had to be updated first. Passing
    // false keeps this save an undo step of its own.
    if (sheet)
        sheet->saveMarketItems(false);
    // Only a change of the stock set-up marks the stock file as modified; a new title, which is
    // kept in the texts, does not.
    if (!sameStock) {
        WebProject *project = WebProject::currentProject();
        if (!project || !project->setSiteFileModified(TlvxDataMarketPlace::stockFileKey))
            QMessageBox::warning(this, QString(), QStringLiteral("dev error on_pbStock_clicked"),
                                 QMessageBox::Ok);
    }
    modified = false;
}

MarketItemEditDlg::SaveAnswer MarketItemEditDlg::askSaveChanges()
{
    // With nothing to save no question is asked; saveCurrentItem then returns at once.
    if (!modified)
        return SaveAnswer::Save;
    const int answer = StylizedMessageBox::question(
        this, tr("Save datas..."), tr("Datas have changed, do you want to save them ?"),
        tr("If you click 'No' the changes will be lost."), QString(),
        QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::Yes);
    if (answer == QDialogButtonBox::Yes)
        return SaveAnswer::Save;
    // A box closed without an answer keeps the article and its edits on screen.
    return answer == QDialogButtonBox::No ? SaveAnswer::Discard : SaveAnswer::Stay;
}

void MarketItemEditDlg::moveTo(int row)
{
    const SaveAnswer answer = askSaveChanges();
    if (answer == SaveAnswer::Stay)
        return;
    if (answer == SaveAnswer::Save)
        saveCurrentItem();
    // After Discard the edits vanish here, as loading replaces both working copies. The callers
    // have already checked that row is within the list.
    currentRow = row;
    loadCurrentItem();
}

void MarketItemEditDlg::onPreviousItem()
{
    if (currentRow <= 0)
        return;
    moveTo(currentRow - 1);
}

void MarketItemEditDlg::onNextItem()
{
    if (!listView || currentRow >= listView->topLevelItemCount() - 1)
        return;
    moveTo(currentRow + 1);
}

void MarketItemEditDlg::onChange()
{
    modified = true;
}

void MarketItemEditDlg::onImageChanged()
{
    item.th_img.setRef(imageReference.key());
    modified = true;
}

void MarketItemEditDlg::showLink()
{
    ui->lMoreInfoLinkInfos->setText(
        item.link_more_info.description(WebProject::currentProject(), false));
}

void MarketItemEditDlg::on_pbEditMoreInfoLink_clicked()
{
    // No link, internal pages, internal files and web addresses.
    constexpr int moreInfoLinkOptions = 45;
    TlvxLinkDialog dialog(this, item.link_more_info, moreInfoLinkOptions, nullptr);
    dialog.setWindowTitle(tr("Edit hyperlink"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The article takes the edited link only when the dialog was accepted; a cancelled one changes
    // nothing.
    item.link_more_info = dialog.link();
    showLink();
    modified = true;
}

void MarketItemEditDlg::onEditStock()
{
    const StockEditor &editor = installedItemStockEditor();
    if (!editor)
        return;
    // Puts the typed values into item first, so that the stock editor does not start from those
    // loaded earlier. It receives a pointer to item and can change it directly.
    collectForm();
    if (editor(this, &item, itemTexts))
        modified = true;
}

// Names the selected combination by row numbers, with -1 for a group that has no values: row 2 in
// the first group, an empty second group and row 0 in the third give "2/-1/0". A null string means
// that a group with values has none selected, so callers test isNull().
QString MarketItemEditDlg::selectedOptionSequence() const
{
    QStringList parts;
    for (const QListWidget *list : optionValueLists) {
        if (list->count() == 0) {
            parts << QStringLiteral("-1");
            continue;
        }
        const int row = firstSelectedRow(list);
        if (row < 0)
            return QString();
        parts << QString::number(row);
    }
    return parts.join(QLatin1Char('/'));
}

// The texts must be equal, so stored sequences need the three-part form built by
// selectedOptionSequence: "2/-1" is not found for "2/-1/0".
int MarketItemEditDlg::customPriceIndex(const QString &sequence) const
{
    const QStringList &entries = item.option_custom_prices;
    for (int i = 0; i < entries.size(); ++i) {
        if (customPriceSequence(entries.at(i)) == sequence)
            return i;
    }
    return -1;
}

void MarketItemEditDlg::onOptionNameChanged(const QString &text)
{
    // The sender here is a title field, which senderGroup matches by itself; the button array only
    // fills the parameter.
    const int group = senderGroup(addOptionButtons);
    if (group < 0)
        return;
    groupTitle(group) = text.simplified();
    modified = true;
}

void MarketItemEditDlg::onCustomOptionAdd()
{
    const int group = senderGroup(addOptionButtons);
    if (group < 0)
        return;
    int &count = valueCount(group);
    QStringList &names = valueNames(group);
    // Names stay aligned with the value indexes.
    names = names.mid(0, count);
    // count refers into item, so this changes the article. With 2 values and 4 names, the names
    // were just cut to 2, the count becomes 3 and the new name takes index 2, the same as its row.
    ++count;
    names.append(storableValueName(tr("New option value %1").arg(count)));
    QListWidget *list = optionValueLists[group];
    list->addItem(names.constLast());
    QListWidgetItem *row = list->item(list->count() - 1);
    list->scrollToItem(row);
    list->setCurrentItem(row);
    makeOptionValuesEditable();
    // Needs the new row in the list, because entries are checked against the row counts. When a
    // group gets its first value, entries holding -1 for it no longer fit: "-1/0/-1=5" is dropped
    // once the first group has a row.
    refreshCustomPrices(-1, -1);
    updateStockableChecks();
    modified = true;
}

void MarketItemEditDlg::onCustomOptionRemove()
{
    const int group = senderGroup(removeOptionButtons);
    if (group < 0)
        return;
    QListWidget *list = optionValueLists[group];
    const int row = firstSelectedRow(list);
    if (row < 0)
        return;
    QStringList &names = valueNames(group);
    if (row < names.size())
        names.removeAt(row);
    --valueCount(group);
    // Renumbers the entries before the row is taken out, so that a selection change caused by
    // takeItem looks prices up by the new row numbers.
    refreshCustomPrices(group, row);
    // takeItem hands the item over to the caller, which must delete it.
    delete list->takeItem(row);
    updateStockableChecks();
    modified = true;
}

void MarketItemEditDlg::onCustomOptionEdit()
{
    const int group = senderGroup(editOptionButtons);
    if (group < 0)
        return;
    QListWidget *list = optionValueLists[group];
    const int row = firstSelectedRow(list);
    // This only opens the editor in the list; the new name arrives later through onItemChanged.
    if (row >= 0)
        list->editItem(list->item(row));
    updateStockableChecks();
}

void MarketItemEditDlg::onItemChanged(QListWidgetItem *row)
{
    if (!row)
        return;
    QListWidget *list = row->listWidget();
    for (int group = 0; group < 3; ++group) {
        if (optionValueLists[group] != list)
            continue;
        const int index = list->row(row);
        QStringList &names = valueNames(group);
        if (index < 0 || index >= names.size())
            return;
        const QString name = storableValueName(row->text());
        if (name.isEmpty()) {
            // A value without a name would be dropped when read back: the previous name stays.
            const QSignalBlocker blocker(list);
            // Without the blocker, setText would send itemChanged and enter this slot again.
            row->setText(names.at(index));
            return;
        }
        names[index] = name;
        modified = true;
        return;
    }
}

void MarketItemEditDlg::makeOptionValuesEditable()
{
    for (QListWidget *list : optionValueLists) {
        // setFlags sends itemChanged too, which would mark the article as modified although no
        // name has changed.
        const QSignalBlocker blocker(list);
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem *row = list->item(i);
            if (!(row->flags() & Qt::ItemIsEditable))
                row->setFlags(row->flags() | Qt::ItemIsEditable);
        }
    }
}

void MarketItemEditDlg::onItemSelectionChanged()
{
    const QString sequence = selectedOptionSequence();
    const int entry = sequence.isNull() ? -1 : customPriceIndex(sequence);
    // Setting the check box by code may call on_cbCustomPrice_toggled, but that removes nothing:
    // it returns when the box gets ticked, and the box is unticked here only if the combination
    // has no entry.
    if (entry >= 0) {
        ui->cbCustomPrice->setChecked(true);
        qint64 units = 0;
        if (customPriceUnits(item.option_custom_prices.at(entry), &units)) {
            ui->leCustomPrice->setValue(
                DecimalText::fromUnits(units, MarketItem::priceDecimals).toDouble());
        } else {
            // Unreadable: the field stays empty rather than showing a price that is not stored.
            ui->leCustomPrice->setValue(0);
            ui->leCustomPrice->clear();
        }
    } else {
        ui->cbCustomPrice->setChecked(false);
        ui->leCustomPrice->clear();
    }
    for (int group = 0; group < 3; ++group) {
        const bool selected = firstSelectedRow(optionValueLists[group]) >= 0;
        removeOptionButtons[group]->setEnabled(selected);
        editOptionButtons[group]->setEnabled(selected);
    }
    // A price can be tied to a combination only when each group that has values has one selected.
    ui->cbCustomPrice->setEnabled(!sequence.isNull());
}

void MarketItemEditDlg::on_cbCustomPrice_toggled(bool checked)
{
    const QString sequence = selectedOptionSequence();
    if (ui->leCustomPrice->value() == 0)
        ui->leCustomPrice->clear();
    // Unticking removes the stored price. Ticking stores nothing yet: the entry is made once an
    // amount has been typed.
    if (checked || sequence.isNull())
        return;
    const int entry = customPriceIndex(sequence);
    if (entry < 0)
        return;
    item.option_custom_prices.removeAt(entry);
    ui->leCustomPrice->clear();
    modified = true;
    refreshCustomPrices(-1, -1);
}

// Applies the typed amount to the entry of the selected combination: an amount without an entry
// adds one, zero removes an existing entry, and a different amount replaces it. Zero therefore
// means no custom price, and modified is set only when an entry really changes.
void MarketItemEditDlg::on_leCustomPrice_editingFinished()
{
    const QString sequence = selectedOptionSequence();
    if (sequence.isNull()) {
        if (!ui->leCustomPrice->text().trimmed().isEmpty()) {
            StylizedMessageBox::information(
                this, QStringLiteral("Invalid sequence..."),
                QStringLiteral("The option sequence is invalid."),
                QStringLiteral("Please select a value for each option."), QString(),
                QDialogButtonBox::Ok, QDialogButtonBox::Ok);
        }
        return;
    }
    // An empty field holds no typed price (the value behind it may be an earlier one).
    if (!ui->leCustomPrice->cleanText().trimmed().isEmpty()) {
        const double price = ui->leCustomPrice->value();
        if (price == 0)
            ui->leCustomPrice->clear();
        QStringList &entries = item.option_custom_prices;
        const int entry = customPriceIndex(sequence);
        const QString text = sequence + QLatin1Char('=') + DecimalText::fromDouble(price);
        if (entry < 0 && price != 0) {
            entries.append(text);
            modified = true;
        } else if (entry >= 0 && price == 0) {
            entries.removeAt(entry);
            modified = true;
        } else if (entry >= 0) {
            // Leaving the field without a new price keeps the entry as it is stored.
            qint64 storedUnits = 0;
            // Compared in units, not as text: a stored "12_50" and a field showing 12.5 are both
            // 1250, so the entry keeps its spelling. An entry whose price cannot be read is
            // replaced by the typed one.
            if (!customPriceUnits(entries.at(entry), &storedUnits)
                || storedUnits != unitsOfPrice(price)) {
                entries[entry] = text;
                modified = true;
            }
        }
    }
    refreshCustomPrices(-1, -1);
}

// Brings the custom prices in line with the option values. With a group and a removed row, it
// drops the entries of that value and moves later ones down by one: after removing row 1 of the
// first group, "0/0/-1=5", "1/0/-1=6" and "2/0/-1=7" become "0/0/-1=5" and "1/0/-1=7". With -1 and
// -1 it only drops entries that match no existing combination.
void MarketItemEditDlg::refreshCustomPrices(int group, int removedRow)
{
    QStringList &entries = item.option_custom_prices;
    entries.sort();
    // The loop walks a copy, because entries is changed inside it.
    const QStringList snapshot = entries;
    for (const QString &entry : snapshot) {
        const QString price = customPricePart(entry);
        QStringList parts = customPriceSequence(entry).split(QLatin1Char('/'));
        std::array<int, 3> values{};
        // A missing part counts as 0, and so does one that is not a number, since toInt() then
        // returns 0.
        for (int i = 0; i < 3; ++i)
            values[i] = i < parts.size() ? parts.at(i).toInt() : 0;
        if (group >= 0 && removedRow >= 0) {
            const int value = values[group];
            // The price of a removed value goes with it.
            if (value == removedRow) {
                entries.removeAll(entry);
                continue;
            }
            if (value > removedRow) {
                entries.removeAll(entry);
                values[group] = value - 1;
                entries.append(QStringLiteral("%1/%2/%3=%4")
                                   .arg(values[0])
                                   .arg(values[1])
                                   .arg(values[2])
                                   .arg(price));
                continue;
            }
        }
        for (int i = 0; i < 3; ++i) {
            const int rows = optionValueLists[i]->count();
            // A group of 3 rows accepts 0 to 2, and a group without rows accepts only -1.
            const bool fits = rows == 0 ? values[i] == -1 : values[i] >= 0 && values[i] < rows;
            if (!fits) {
                entries.removeAll(entry);
                break;
            }
        }
    }
    // The entries appended while renumbering stand at the end, so the list is sorted again before
    // it is mirrored.
    entries.sort();
    ui->lwCustomPrices->clear();
    ui->lwCustomPrices->addItems(entries);
}

void MarketItemEditDlg::updateStockableChecks()
{
    // A group can be marked stockable only while it has values, so this runs after each change of
    // a count.
    for (int group = 0; group < 3; ++group)
        stockableChecks[group]->setEnabled(valueCount(group) != 0);
}
