#pragma once

#include <QDialog>
#include <QList>
#include <QModelIndex>
#include <QString>

class MarketStockItem;
class MarketStockModel;
class WebProject;

namespace Ui {
class MarketStockDialog;
}

// The stock manager: every catalogue item of the open site with its stock, filtered by a typed
// keyword; the stock editor of the selected item stages its changes, and OK writes them into
// the items. Saving the pages concerned is the caller's task (modifiedItems names them).
class MarketStockDialog : public QDialog
{
    Q_OBJECT

public:
    // The items' texts are those of languageCode on pages with several languages.
    MarketStockDialog(QWidget *parent, const QString &languageCode);
    ~MarketStockDialog() override;

    // The rows changed in the dialog, each with the page file that holds its item; valid while
    // the dialog exists.
    QList<MarketStockItem *> modifiedItems();
    MarketStockModel *model() const { return m_model; }

public slots:
    void accept() override;

private slots:
    void tvItems_selectionModel_selectionChanged();
    void on_tvItems_doubleClicked(QModelIndex index);
    void on_tbEdit_clicked();

private:
    Ui::MarketStockDialog *ui;
    WebProject *m_project;
    MarketStockModel *m_model;
};
