/*
 * Builds the box from its form and passes a click on its button to the synchronizer current at
 * that moment.
 */
#include "shop/prestashop/PSCacheCleanerWidget.h"
#include "ui_PSCacheCleanerWidget.h"

#include "shop/prestashop/PrestaShopPictures.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"

PSCacheCleanerWidget::PSCacheCleanerWidget(QWidget *parent)
    : QGroupBox(parent)
    , m_ui(new Ui::PSCacheCleanerWidget)
{
    PrestaShopPictures::ensureLoaded();
    m_ui->setupUi(this);
}

PSCacheCleanerWidget::~PSCacheCleanerWidget()
{
    delete m_ui;
}

// Connected by name in setupUi, so renaming the slot or the button breaks the link without a
// compile error.
void PSCacheCleanerWidget::on_pbUpdateCache_clicked()
{
    if (PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current())
        synchronizer->updateCachedContent();
    else
        qWarning("%s: No PrestaShopSynchronizer available.", Q_FUNC_INFO);
}
