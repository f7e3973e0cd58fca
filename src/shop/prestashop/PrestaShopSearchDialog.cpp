/*
 * Runs a paged product search and gathers the chosen ids in m_selectedIds, which outlives the rows
 * of the result model. Typing restarts a timer whose timeout sends a request through the current
 * synchroniser. The answer for the dialog's language reaches showPage, which swaps the rows and
 * selects again those whose ids are kept; a failed product request ends there too, as an empty
 * page. The target model is written to in accept() alone.
 */
#include "shop/prestashop/PrestaShopSearchDialog.h"
#include "ui_PrestaShopSearchDialog.h"

#include "shop/prestashop/PrestaShopPictures.h"
#include "shop/prestashop/PrestaShopProductDelegate.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "widgets/StylizedButtonV2.h"

#include <QEvent>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {
// The synchroniser's productsFromVariantList knows this text: with the dollar signs dropped, "all"
// marks an answer from which no product counts as missing.
const QString allProductsExpression = QStringLiteral("$all$");
} // namespace

PrestaShopSearchDialog::PrestaShopSearchDialog(PrestaShopProductModel *target, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::PrestaShopSearchDialog)
    , m_resultsModel(new PrestaShopProductModel(this))
    , m_targetModel(target)
    , m_searchTimer(new QTimer(this))
{
    PrestaShopPictures::ensureLoaded();
    // Must come before any use of the form's widgets. It also connects the on_..._... slots by
    // name, so those names have to match the object names in the form.
    m_ui->setupUi(this);
    setOwnTexts();
    m_ui->lMessage->clear();

    m_ui->lvProducts->setModel(m_resultsModel);
    m_ui->lvProducts->setItemDelegate(new PrestaShopProductDelegate(m_ui->lvProducts));
    m_ui->lPage->clear();
    connect(m_ui->dbbButtons, &QDialogButtonBox::accepted, this, &PrestaShopSearchDialog::accept);
    connect(m_ui->dbbButtons, &QDialogButtonBox::rejected, this, &PrestaShopSearchDialog::reject);

    // The results use the target's language and synchroniser; without a target the language stays
    // empty and the rows show placeholders.
    if (m_targetModel) {
        m_resultsModel->setLanguage(m_targetModel->language());
        m_resultsModel->setSynchronizer(m_targetModel->synchronizer());
    }

    // One request goes out after half a second without typing, not one for each key.
    m_searchTimer->setInterval(500);
    m_searchTimer->setSingleShot(true);

    m_synchronizer = PrestaShopSynchronizer::current();
    // The dialog still opens without a synchroniser, but none of the connections below are made:
    // no search is sent and the Ok button stays disabled.
    if (!m_synchronizer) {
        qWarning("%s: No PrestaShopSynchronizer available.", Q_FUNC_INFO);
        updateButtonsState();
        return;
    }
    connect(m_synchronizer, &PrestaShopSynchronizer::error, this,
            &PrestaShopSearchDialog::synchronizer_error);
    connect(m_synchronizer,
            qOverload<const QString &, const PrestaShopProductModel::Product::List &>(
                &PrestaShopSynchronizer::productsReceived),
            this, &PrestaShopSearchDialog::synchronizer_productsReceived);

    const QList<StylizedButtonV2 *> buttons = findChildren<StylizedButtonV2 *>();
    for (StylizedButtonV2 *button : buttons) {
        button->setTheme(QStringLiteral(":/button-themes/gray"));
        button->setKeepIconSize(true);
    }

    connect(m_searchTimer, &QTimer::timeout, this, &PrestaShopSearchDialog::timer_timeout);
    connect(m_resultsModel, &PrestaShopProductModel::changed, this,
            &PrestaShopSearchDialog::updateButtonsState);
    // setModel gives the view a new selection model, so this connection has to follow it.
    connect(m_ui->lvProducts->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PrestaShopSearchDialog::lvProducts_selectionModel_selectionChanged);
    // Going through the button means that a double click does nothing while Ok is disabled.
    connect(m_ui->lvProducts, &QAbstractItemView::doubleClicked,
            m_ui->dbbButtons->button(QDialogButtonBox::Ok), &QAbstractButton::click);

    updateButtonsState();
    m_searchTimer->start();
}

PrestaShopSearchDialog::~PrestaShopSearchDialog()
{
    // Only the form object is deleted here; the result model and the timer are children of the
    // dialog.
    delete m_ui;
}

QString PrestaShopSearchDialog::searchText() const
{
    const QString text = m_ui->leSearch->text().trimmed();
    return text.isEmpty() ? allProductsExpression : text;
}

void PrestaShopSearchDialog::on_leSearch_textChanged(const QString &)
{
    // Starting a running timer begins its interval anew.
    m_searchTimer->start();
    m_ui->lMessage->clear();
}

void PrestaShopSearchDialog::timer_timeout()
{
    // With searchPageSize at 9 this asks for 10 products; showPage enables the next button only
    // when more than 9 came.
    if (m_synchronizer)
        m_synchronizer->requestProducts(language(), searchText(), 1, searchPageSize + 1);
}

void PrestaShopSearchDialog::on_sbPrevious_clicked()
{
    // showPage disables this button on page 1, which keeps the page number from falling to 0. The
    // size of the last request is repeated, 10 after a search, so that all pages are cut alike.
    if (m_synchronizer)
        m_synchronizer->requestProducts(language(), searchText(),
                                        m_synchronizer->lastPageNumber() - 1,
                                        m_synchronizer->lastPageSize());
}

void PrestaShopSearchDialog::on_sbNext_clicked()
{
    if (m_synchronizer)
        m_synchronizer->requestProducts(language(), searchText(),
                                        m_synchronizer->lastPageNumber() + 1,
                                        m_synchronizer->lastPageSize());
}

void PrestaShopSearchDialog::lvProducts_selectionModel_selectionChanged(
    const QItemSelection &selected, const QItemSelection &deselected)
{
    // Ids are kept instead of indexes, because the rows are replaced with each page.
    for (const QModelIndex &index : deselected.indexes())
        m_selectedIds.remove(QString::number(m_resultsModel->productAt(index).id));
    for (const QModelIndex &index : selected.indexes())
        m_selectedIds.insert(QString::number(m_resultsModel->productAt(index).id));
    updateButtonsState();
}

void PrestaShopSearchDialog::synchronizer_productsReceived(
    const QString &language, const PrestaShopProductModel::Product::List &products)
{
    // Product lists of other languages answer the inspectors of other blocks.
    if (language == this->language())
        showPage(products);
}

void PrestaShopSearchDialog::synchronizer_error(int service, int, const QString &error)
{
    // Only the failures of product requests concern the result page.
    if (service != PrestaShopSynchronizer::Products)
        return;
    // showPage leaves the message alone, so it stays until the search text changes. The ids chosen
    // so far are kept as well.
    m_ui->lMessage->setText(error);
    showPage({});
}

void PrestaShopSearchDialog::showPage(const PrestaShopProductModel::Product::List &products)
{
    // Emptying the view deselects its items: the persistent selection survives the new page.
    const QSet<QString> selection = m_selectedIds;
    // The changed() signals sent in here update the Ok button and the count from a selection that
    // is being emptied; the call at the end of this method sets them right.
    m_resultsModel->setProducts(products);
    m_selectedIds = selection;

    QList<int> rows;
    for (const PrestaShopProductModel::Product &product : products) {
        if (m_selectedIds.contains(QString::number(product.id))) {
            const QModelIndex index = m_resultsModel->indexOfProduct(product, 0);
            // An answer may repeat an id that the model holds once, so a row already noted is
            // passed over.
            if (index.isValid() && !rows.contains(index.row()))
                rows.append(index.row());
        }
    }
    std::sort(rows.begin(), rows.end());
    QItemSelection restored;
    // Joins adjacent rows into ranges: rows 0, 1, 2 and 5 become 0 to 2 and 5 to 5. A single
    // select call then reports them all.
    for (qsizetype first = 0; first < rows.size();) {
        qsizetype last = first;
        while (last + 1 < rows.size() && rows.at(last + 1) == rows.at(last) + 1)
            ++last;
        restored.select(m_resultsModel->index(rows.at(first), 0),
                        m_resultsModel->index(rows.at(last), 0));
        first = last + 1;
    }
    if (!restored.isEmpty())
        m_ui->lvProducts->selectionModel()->select(restored, QItemSelectionModel::Select);

    // An empty page has no number to show and nothing to turn to.
    if (products.isEmpty()) {
        m_ui->sbPrevious->setEnabled(false);
        m_ui->sbNext->setEnabled(false);
        m_ui->lPage->clear();
    } else {
        const int page = m_synchronizer ? m_synchronizer->lastPageNumber() : 1;
        m_ui->sbPrevious->setEnabled(page > 1);
        m_ui->lPage->setText(tr("Page #%1").arg(page));
        m_ui->sbNext->setEnabled(products.size() > searchPageSize);
    }
    updateButtonsState();
}

void PrestaShopSearchDialog::updateButtonsState()
{
    // The count covers the ids chosen on all pages, not just the rows shown.
    m_ui->dbbButtons->button(QDialogButtonBox::Ok)->setEnabled(!m_selectedIds.isEmpty());
    m_ui->lCount->setText(tr("%1 product(s) to import.").arg(m_selectedIds.size()));
}

void PrestaShopSearchDialog::accept()
{
    PrestaShopProductModel::Product::List chosen
        = PrestaShopProductModel::toProductList(m_selectedIds.values());
    // A QSet has no fixed order, so sorting makes the products arrive by ascending id; addProducts
    // drops those the target already holds.
    std::sort(chosen.begin(), chosen.end());
    if (m_targetModel)
        m_targetModel->addProducts(chosen);
    QDialog::accept();
}

void PrestaShopSearchDialog::retranslateUi()
{
    m_ui->retranslateUi(this);
    setOwnTexts();
    // The count text is composed in code, so it has to be built again in the new language.
    updateButtonsState();
}

void PrestaShopSearchDialog::setOwnTexts()
{
    m_ui->leSearch->setPromptText(tr("Type some text to filter the list"));
    m_ui->dbbButtons->button(QDialogButtonBox::Ok)->setText(tr("Add selection and close"));
}

void PrestaShopSearchDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
