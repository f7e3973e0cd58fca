#pragma once

#include "shop/prestashop/PrestaShopProductModel.h"

#include <QDialog>
#include <QItemSelection>
#include <QPointer>
#include <QSet>
#include <QString>

class PrestaShopSynchronizer;
class QTimer;

namespace Ui {
class PrestaShopSearchDialog;
}

// Searches the shop's products page by page and appends the chosen ones to a product list. The
// selection is kept across pages and searches.
class PrestaShopSearchDialog : public QDialog
{
    Q_OBJECT

public:
    // Products asked per page; the first page asks one more, to learn whether a next page exists.
    static const int searchPageSize = 9;

    explicit PrestaShopSearchDialog(PrestaShopProductModel *target, QWidget *parent = nullptr);
    ~PrestaShopSearchDialog() override;

    // The search field's text, trimmed; "$all$" (every product) when that is empty.
    QString searchText() const;

public slots:
    void accept() override;
    virtual void retranslateUi();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_leSearch_textChanged(const QString &text);
    void on_sbPrevious_clicked();
    void on_sbNext_clicked();
    void timer_timeout();
    void lvProducts_selectionModel_selectionChanged(const QItemSelection &selected,
                                                    const QItemSelection &deselected);
    void synchronizer_productsReceived(const QString &language,
                                       const PrestaShopProductModel::Product::List &products);
    void synchronizer_error(int service, int errorId, const QString &error);
    void updateButtonsState();

private:
    // The texts the form does not hold: the search field's prompt and the Ok button's text.
    void setOwnTexts();
    void showPage(const PrestaShopProductModel::Product::List &products);
    QString language() const { return m_resultsModel->language(); }

    Ui::PrestaShopSearchDialog *m_ui;
    PrestaShopProductModel *m_resultsModel;
    PrestaShopProductModel *m_targetModel;
    QTimer *m_searchTimer;
    QPointer<PrestaShopSynchronizer> m_synchronizer;
    QSet<QString> m_selectedIds;
};
