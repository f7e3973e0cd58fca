/*
 * Lets the user pick products of the opened project and writes them as csv files into a chosen
 * folder. The tree view shows a filter model on top of m_model: the search field narrows it, and
 * both the header's check box and the export go by the rows it still shows. accept gathers the
 * checked rows, asks for the folder, remembers it in the user settings and runs the exporter. It
 * closes the dialog only after a successful export.
 */
#include "shop/prestashop/ProductExportDialog.h"
#include "ui_ProductExportDialog.h"

#include "project/ApplicationSettings.h"
#include "project/UserSettings.h"
#include "project/WebProject.h"
#include "shop/market/MarketStockFilterModel.h"
#include "shop/market/MarketStockItem.h"
#include "shop/market/MarketStockModel.h"
#include "shop/prestashop/MarketStockHeaderView.h"
#include "shop/prestashop/VQProductToPSCSVProduct.h"
#include "widgets/HelpTopic.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

ProductExportDialog::ProductExportDialog(QWidget *parent, const QStringList &languages,
                                         const QString &language)
    : QDialog(parent)
    , ui(new Ui::ProductExportDialog)
    , m_project(WebProject::openedProject())
    , m_model(new MarketStockModel(this))
    , m_languages(languages)
    , m_language(language)
{
    m_model->setItems(MarketStockItem::listItems(m_project, m_language));
    ui->setupUi(this);
    ui->leFilter->setPromptText(tr("Enter a search keyword to filter the items..."));

    auto *header = new MarketStockHeaderView(this);
    ui->tvItems->setHeader(header);
    // The spare width goes to TitleColumn, set to Stretch below, and not to the last column.
    header->setStretchLastSection(false);

    // The column calls below need the model in place, since the header has no sections before
    // that.
    ui->tvItems->setModel(m_model->filterModel());
    ui->tvItems->setColumnHidden(MarketStockModel::QuantityColumn, true);
    ui->tvItems->setFocus(Qt::OtherFocusReason);

    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Export"));

    // The last column is left out: with 5 columns, 0 to 3 are fitted to their contents.
    for (int column = 0; column <= m_model->columnCount() - 2; ++column)
        ui->tvItems->resizeColumnToContents(column);
    header->setSectionResizeMode(MarketStockModel::CheckColumn, QHeaderView::Fixed);
    header->setSectionResizeMode(MarketStockModel::TitleColumn, QHeaderView::Stretch);

    connect(ui->leFilter, &SearchEdit::textChanged, m_model, &MarketStockModel::setFilterString);
    connect(header, &MarketStockHeaderView::checkBoxClicked, this,
            qOverload<bool>(&ProductExportDialog::selectAll));
    connect(ui->buttonBox, &QDialogButtonBox::helpRequested, this,
            &ProductExportDialog::requestHelp);
}

ProductExportDialog::~ProductExportDialog()
{
    delete ui;
}

// The address is kept in two places: the model gets it at once, the exporter only when accept
// creates it, so it has to be set before the export.
void ProductExportDialog::setImageBaseUrl(const QString &url)
{
    m_imageBaseUrl = url;
    m_model->setImageBaseUrl(url);
}

void ProductExportDialog::selectAll(bool select)
{
    if (select)
        selectAll();
    else
        unselectAll();
}

void ProductExportDialog::selectAll()
{
    // Clears the source model first, so items checked earlier but now hidden by the filter lose
    // their mark and only the visible rows end up checked.
    unselectAll();
    QAbstractItemModel *view = m_model->filterModel();
    for (int row = 0; row < view->rowCount(); ++row)
        view->setData(view->index(row, MarketStockModel::CheckColumn), Qt::Checked,
                      Qt::CheckStateRole);
}

void ProductExportDialog::unselectAll()
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->setData(m_model->index(row, MarketStockModel::CheckColumn), Qt::Unchecked,
                         Qt::CheckStateRole);
}

void ProductExportDialog::requestHelp()
{
    HelpTopic::show(HelpTopic::productExport);
}

QList<int> ProductExportDialog::checkedRows() const
{
    QList<int> rows;
    const QAbstractItemModel *view = m_model->filterModel();
    // Checked items hidden by the filter are left out. The rows found are mapped to positions in
    // m_model, because row 0 of a filtered view may be, say, row 7 of the model.
    for (int row = 0; row < view->rowCount(); ++row) {
        const QModelIndex index = view->index(row, MarketStockModel::CheckColumn);
        if (index.data(Qt::CheckStateRole).toInt() == Qt::Checked)
            rows.append(m_model->mapToSource(index).row());
    }
    return rows;
}

void ProductExportDialog::accept()
{
    const QList<int> rows = checkedRows();
    if (rows.isEmpty()) {
        QMessageBox::information(
            this, QString(),
            tr("You can not export empty list, pleaase check one or more products."),
            QMessageBox::Ok);
        return;
    }
    UserSettings *user = ApplicationSettings::instance()->currentUserSettings();
    if (!user)
        return;
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Choose a directory for the csv files to create"), user->productsExportPath(),
        QFileDialog::Options());
    // Cancelling the folder choice gives an empty path; the dialog stays open with its checks
    // intact.
    if (folder.isEmpty())
        return;
    // Stored before the export runs, so the folder is remembered even if writing the files fails.
    user->setProductsExportPath(folder);
    user->save();

    VQProductToPSCSVProduct exporter;
    exporter.setImageBaseUrl(m_imageBaseUrl);
    if (!exporter.exportProducts(rows, m_languages, ui->cbInsertImages->isChecked(),
                                 ui->leCategory->text().trimmed(), folder)) {
        QMessageBox::information(
            this, QString(),
            tr("There was an error while creating the csv files: %1").arg(exporter.lastError()),
            QMessageBox::Ok);
        return;
    }
    QDialog::accept();
}
