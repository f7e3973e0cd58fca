/*
 * Adds a choice of layout to the shared customisation page. The combo box drives the preview:
 * filling it, picking an entry or calling setCurrentLayout() changes its index, and that change
 * requests a new rendering in the selected layout. The address of the loaded frame then decides
 * which spacing corrections are run.
 */
#include "shop/prestashop/style/editor/PSCustomizationPageProduct.h"

#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "ui_PSCustomizationPageProduct.h"

#include <QCoreApplication>

PSCustomizationPageProduct::PSCustomizationPageProduct(QWidget *parent)
    : PSCustomizationPage(parent)
    , m_ui(std::make_unique<Ui::PSCustomizationPageProduct>())
{
    m_ui->setupUi(this);
    // Must precede the filling of the combo box: its first entry already triggers a load, which
    // needs the stored preview and the connected load signals.
    setUpForm(m_ui->wvPreview, m_ui->tvProperties, m_ui->pbRestore, 330,
              {PSExposablePropertyGroupList::Product, QStringLiteral("/wrapper/vqIntProduct.js"),
               QStringLiteral("vqProductHandler.custom();")});
    // The first entry becomes current, which loads the preview.
    if (PrestaShopSynchronizer *current = synchronizer()) {
        // Each entry shows a translated text but keeps the shop's own layout name as its data,
        // which findData() and currentLayout() use whatever the interface language.
        const QStringList layouts = current->layouts();
        for (const QString &layout : layouts)
            m_ui->cbLayouts->addItem(
                QCoreApplication::translate("GeneralPrestaShopInspector", layout.toUtf8()), layout);
    }
}

PSCustomizationPageProduct::~PSCustomizationPageProduct() = default;

QTreeView *PSCustomizationPageProduct::propertiesView() const
{
    return m_ui->tvProperties;
}

void PSCustomizationPageProduct::setCurrentLayout(const QString &layout)
{
    const int index = m_ui->cbLayouts->findData(layout, Qt::UserRole, Qt::MatchExactly);
    // findData() gives -1 for an unknown name, which selects entry 0. Setting the index that is
    // already current emits no signal and so causes no second load.
    m_ui->cbLayouts->setCurrentIndex(index < 0 ? 0 : index);
}

QString PSCustomizationPageProduct::currentLayout() const
{
    return m_ui->cbLayouts->currentData().toString();
}

QStringList PSCustomizationPageProduct::corrections(const QString &frameUrl) const
{
    QStringList fixes;
    // The layout is recognised by its name in the loaded address: one with "layout2" gets 8px
    // below each item, one with "layout3" 18px, and one with neither gets no correction.
    if (frameUrl.contains(QLatin1String("layout2")))
        fixes.append(QStringLiteral("$('#vqProductLayout2 #featured-products_block_center "
                                    "li').css('padding-bottom', '8px')"));
    if (frameUrl.contains(QLatin1String("layout3")))
        fixes.append(QStringLiteral("$('#vqProductLayout3 #featured-products_block_center "
                                    "li').css('padding-bottom', '18px')"));
    return fixes;
}

void PSCustomizationPageProduct::reloadPreview()
{
    PrestaShopSynchronizer *current = synchronizer();
    if (!current || m_ui->cbLayouts->count() == 0)
        return;
    loadPreview(current->productRendererUrl(currentLanguage(),
                                            PrestaShopSynchronizer::FilterCategory,
                                            QStringLiteral("2"), 1, 2, currentLayout(), true));
}

// Connected through its name by setupUi(), so it must keep matching the combo box's object name.
void PSCustomizationPageProduct::on_cbLayouts_currentIndexChanged(int)
{
    reloadPreview();
}
