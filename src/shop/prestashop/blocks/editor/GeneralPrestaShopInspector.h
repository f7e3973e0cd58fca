#pragma once

#include "editor/WysiwygInspectorSheet.h"

#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>

class PrestaShopBrandModel;
class PrestaShopCategoryModel;
class PrestaShopProductModel;
class PrestaShopSynchronizer;
class QComboBox;
class TlvxDataPrestaShop;

namespace Ui {
class GeneralPrestaShopInspector;
}

// The product block's general sheet: which products it shows (a hand-picked list, a category
// or a brand of the store), the store layout and the page size, and the hand-picked list with
// its search, removal and order. The store's categories, brands and layouts follow the project's
// shop client; a block whose stored choice the store no longer offers takes the store's first
// one. Every edit is one undoable property change of the bound block.
class GeneralPrestaShopInspector : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit GeneralPrestaShopInspector(QWidget *parent = nullptr);
    ~GeneralPrestaShopInspector() override;

    bool handleKeySequence(const QKeySequence &sequence) override;
    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override { return QStringLiteral("prestashop_general.png"); }
    bool acceptsMultipleSelection() const override { return false; }
    void resetBindings() override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    // The text of a filter type; empty for a type the sheet does not offer.
    static QString filterTypeName(int type);

public slots:
    void updateButtonsState();
    void products_changed();
    void synchronizer_error(int type, int errorId, const QString &error);
    void synchronizer_categoriesReceived(const QString &lang);
    void synchronizer_brandsReceived(const QString &lang);
    void synchronizer_layoutsReceived();

protected slots:
    void on_cbFilterType_currentIndexChanged(int index);
    void on_sbItemAdd_clicked();
    void on_sbItemRemove_clicked();
    void on_sbItemUp_clicked();
    void on_sbItemDown_clicked();
    void on_pbBackoffice_clicked();

private:
    // The block's choice the sheet last replaced, so that an undone replacement stays undone.
    struct Replacement
    {
        QPointer<WysiwygModuleGeneric> module;
        QVariant from;
    };

    // Shows the stored value in the refilled combo box and answers the value the block is to
    // hold: the stored one, or the first entry when the store offers real entries (offered)
    // without the stored one.
    QVariant settleChoice(QComboBox *combo, const QVariant &stored, bool offered,
                          Replacement &replacement);
    // Records the block's changed working copy as an undo step of its own.
    void recordChange();
    // The received signal's synchroniser when a block is bound and lang is the sheet's language.
    PrestaShopSynchronizer *boundSender(const QString &lang) const;

    std::unique_ptr<Ui::GeneralPrestaShopInspector> ui;
    PrestaShopCategoryModel *m_categoryModel;
    PrestaShopBrandModel *m_brandModel;
    PrestaShopProductModel *m_productModel;
    TlvxDataPrestaShop *m_data = nullptr;
    QPointer<WysiwygModuleGeneric> m_module;
    QPointer<PrestaShopSynchronizer> m_synchronizer;
    QString m_language;
    Replacement m_categoryReplacement;
    Replacement m_brandReplacement;
    Replacement m_layoutReplacement;
};
