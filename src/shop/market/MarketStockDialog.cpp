/*
 * Lists the project's items with their stock behind a search filter and opens the fitting editor
 * for the selected row. Accepted edits go into the model first; accept() then has the model
 * persist them before the dialog closes. The view works on the filter model, so its indexes must
 * be mapped before they are used on the source model.
 */
#include "shop/market/MarketStockDialog.h"
#include "ui_MarketStockDialog.h"

#include "project/WebProject.h"
#include "shop/market/AbstractMarketStockItemEditor.h"
#include "shop/market/MarketStockFilterModel.h"
#include "shop/market/MarketStockModel.h"

MarketStockDialog::MarketStockDialog(QWidget *parent, const QString &languageCode)
    : QDialog(parent)
    , ui(new Ui::MarketStockDialog)
    , m_project(WebProject::currentProject())
    , m_model(new MarketStockModel(this))
{
    m_model->setItems(MarketStockItem::listItems(m_project, languageCode));
    ui->setupUi(this);
    ui->leFilter->setPromptText(tr("Enter a search keyword to filter the items..."));
    ui->tvItems->setModel(m_model->filterModel());
    ui->tvItems->hideColumn(MarketStockModel::CheckColumn);
    ui->tvItems->setFocus(Qt::OtherFocusReason);
    // Sizes the columns ahead of CodeColumn to their contents, which is why the items are loaded
    // first.
    for (int column = MarketStockModel::CheckColumn; column < MarketStockModel::CodeColumn;
         ++column)
        ui->tvItems->resizeColumnToContents(column);
    // Nothing has signalled a selection yet, so the edit button's first state is set by hand.
    tvItems_selectionModel_selectionChanged();
    connect(ui->leFilter, &SearchEdit::textChanged, m_model, &MarketStockModel::setFilterString);
    // Connected after setModel(), which gives the view a new selection model; an earlier
    // connection would stay on the old one.
    connect(ui->tvItems->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MarketStockDialog::tvItems_selectionModel_selectionChanged);
}

MarketStockDialog::~MarketStockDialog()
{
    delete ui;
}

QList<MarketStockItem *> MarketStockDialog::modifiedItems()
{
    return m_model->modifiedItems();
}

void MarketStockDialog::accept()
{
    m_model->persistData();
    QDialog::accept();
}

void MarketStockDialog::tvItems_selectionModel_selectionChanged()
{
    const QModelIndexList selected = ui->tvItems->selectionModel()->selectedIndexes();
    ui->tbEdit->setEnabled(!selected.isEmpty() && selected.first().isValid());
}

void MarketStockDialog::on_tvItems_doubleClicked(QModelIndex)
{
    // Going through the button means a double click does nothing while editing is disabled.
    ui->tbEdit->click();
}

void MarketStockDialog::on_tbEdit_clicked()
{
    const QModelIndexList selected = ui->tvItems->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    // A filter applied while the editor runs moves the rows of the view, not those of the model.
    const QModelIndex index = m_model->mapToSource(selected.first());
    // The editor works on a local row, and its results reach the model only through the setData()
    // calls below, so cancelling changes nothing there.
    MarketStockItem row = m_model->item(selected.first());
    bool enabled = false;
    QString text;
    if (!AbstractMarketStockItemEditor::run(&row, this, &enabled, &text))
        return;
    m_model->setData(index, enabled, MarketStockItem::StockManagedRole);
    m_model->setData(index, text, MarketStockItem::StockTextRole);
}
