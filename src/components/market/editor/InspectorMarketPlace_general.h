#pragma once

#include "editor/WysiwygInspectorSheet.h"

#include <QStringList>

#include <functional>
#include <memory>

class MarketListView;
class MarketOptions;
class QTreeWidgetItem;
class StylizedButton;
class TlvxDataMarketPlace;

namespace Ui {
class inspect_marketplace_generalClass;
}

// The catalogue's first sheet, for one catalogue at a time: the list of its articles (name and
// price) with the buttons that add, remove, edit, duplicate and move them, and the buttons of
// the shop's options and stock. While the sheet is bound, the rows are the catalogue's working
// copy: every command changes the rows, then writes them all back as one undo step.
class InspectorMarketPlace_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    // Runs the shop options dialog over parent; true when the user accepted it.
    using OptionsDialog = std::function<bool(QWidget *parent)>;
    // Runs the shop's stock dialog.
    using StockEditor = std::function<void()>;

    explicit InspectorMarketPlace_general(QWidget *parent = nullptr);
    ~InspectorMarketPlace_general() override;

    // The dialogs of the areas above; their buttons stay disabled while none is set.
    static void setOptionsDialog(OptionsDialog dialog);
    static void setStockEditor(StockEditor editor);

    bool handleKeySequence(const QKeySequence &sequence) override;
    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override;
    bool acceptsMultipleSelection() const override { return false; }
    // Forgets the catalogue: a sheet left unbound never writes into a component that is no
    // longer selected, or no longer exists.
    void resetBindings() override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    // Writes every row back into the catalogue (articles with their pictures framed anew, the
    // texts of every listed language) and records it; a step made not mergeable stays an undo
    // step of its own.
    void saveMarketItems(bool mergeable);
    // True while the sheet holds this catalogue's working copy.
    bool isBoundTo(const WysiwygDataGeneric *data) const;
    // What follows accepted shop options, before being the options as they were: the settings
    // script and the print form are written again, and every page too when the price or weight
    // labels changed, so that published prices show the new currency.
    void applyAcceptedOptions(const MarketOptions &before);

    MarketListView *listView() const;
    TlvxDataMarketPlace *currentMarket() const { return marketData; }
    QString currentLanguage() const { return currentLangCode; }

public slots:
    void addMarketItem();
    void editCurrentMarketItemProperties();
    void removeMarketItem();
    void upCurrentMarketItem();
    void downCurrentMarketItem();
    void duplicateMarketItem();
    void on_pbSettings_clicked();
    void on_pbStock_clicked();
    void on_treeview_items_itemSelectionChanged();

private:
    void refreshMarketItems();
    // A new critical id; a box when the site has no stock file to mark.
    void renewCriticalId();
    // The selected rows, top to bottom.
    QList<QTreeWidgetItem *> selectedRows() const;

    std::unique_ptr<Ui::inspect_marketplace_generalClass> ui;
    TlvxDataMarketPlace *marketData = nullptr;
    QString currentLangCode;
    QStringList langCodes;
    StylizedButton *m_addButton;
    StylizedButton *m_removeButton;
    StylizedButton *m_upButton;
    StylizedButton *m_downButton;
    StylizedButton *m_editButton;
    StylizedButton *m_duplicateButton;
};
