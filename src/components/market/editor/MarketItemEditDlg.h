#pragma once

#include "components/market/MarketItem.h"
#include "components/market/MarketItemLanguageData.h"
#include "project/ImageResourceReference.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class InspectorMarketPlace_general;
class MarketListView;
class MarketListViewItem;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class StylizedButton;

namespace Ui {
class MarketItemEditDlgClass;
}

// The modal editor of one catalogue article: its texts in one language, picture, price, weight,
// product code, more-info link, option groups with their values and the custom prices of value
// combinations. It edits working copies of a row of the general sheet's list, can walk through
// that list, and on saving writes the row and has the sheet write the catalogue back.
class MarketItemEditDlg : public QDialog
{
    Q_OBJECT

public:
    // Edits the stock of the working article over parent (texts of the dialog's language given);
    // true when it changed the article's stock fields.
    using StockEditor = std::function<bool(QWidget *parent, MarketItem *item,
                                           const MarketItemLanguageData &texts)>;
    // What the user chose when asked about a changed article.
    enum class SaveAnswer { Save, Discard, Stay };

    MarketItemEditDlg(QWidget *parent, const QString &language);
    ~MarketItemEditDlg() override;

    // The stock editor of the area above; "Edit Stock" stays disabled while none is set.
    static void setStockEditor(StockEditor editor);

    void loadCurrentItem();
    void saveCurrentItem();
    void collectForm();
    // Save when nothing changed; otherwise the user's answer, Stay when the box was closed
    // without one.
    SaveAnswer askSaveChanges();
    MarketListViewItem *currentListItem();

    // The rows of the selected values joined by "/" (-1 for a group without values); a null
    // text while a group that has values has none selected.
    QString selectedOptionSequence() const;
    // Renumbers the custom prices after removedRow of group was removed (both -1: none), drops
    // those that no longer fit the groups, sorts them and shows them.
    void refreshCustomPrices(int group, int removedRow);
    void makeOptionValuesEditable();
    void updateStockableChecks();

    bool isModified() const { return modified; }
    const MarketItem &workingItem() const { return item; }
    const MarketItemLanguageData &workingTexts() const { return itemTexts; }

    MarketListView *listView = nullptr;
    int currentRow = -1;
    InspectorMarketPlace_general *sheet = nullptr;

public slots:
    void onChange();
    void onImageChanged();
    void onPreviousItem();
    void onNextItem();
    void onEditStock();
    void on_pbEditMoreInfoLink_clicked();
    void onOptionNameChanged(const QString &text);
    void onCustomOptionAdd();
    void onCustomOptionRemove();
    void onCustomOptionEdit();
    void onItemChanged(QListWidgetItem *row);
    void onItemSelectionChanged();
    void on_cbCustomPrice_toggled(bool checked);
    void on_leCustomPrice_editingFinished();

private:
    // The option group (0 to 2) whose widget sent the running signal; -1 for another sender.
    int senderGroup(const std::array<StylizedButton *, 3> &buttons) const;
    int &valueCount(int group);
    QStringList &valueNames(int group);
    QString &groupTitle(int group);
    bool &groupStockable(int group);
    // The index in the custom prices of the entry of sequence; -1 when there is none.
    int customPriceIndex(const QString &sequence) const;
    // Asks about a changed article, then shows the row.
    void moveTo(int row);
    void showLink();

    std::unique_ptr<Ui::MarketItemEditDlgClass> ui;
    MarketItem item;
    MarketItemLanguageData itemTexts;
    QString language;
    std::array<StylizedButton *, 3> addOptionButtons{};
    std::array<StylizedButton *, 3> removeOptionButtons{};
    std::array<StylizedButton *, 3> editOptionButtons{};
    std::array<QLineEdit *, 3> optionTitleFields{};
    std::array<QListWidget *, 3> optionValueLists{};
    std::array<QCheckBox *, 3> stockableChecks{};
    ImageResourceReference imageReference;
    bool modified = false;
};
