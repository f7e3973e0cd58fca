/*
 * Supplies the tabs for the cart, account and currency blocks from one shared form. Each small
 * subclass passes only data to the base constructor: an object name, a style kind, a pointer to
 * the synchroniser method that gives the renderer address, a tree width and jQuery statements. The
 * base wires the form and starts the first load; once the page has loaded, PSCustomizationPage
 * asks corrections() for the statements and runs them before the wrapper script.
 */
#include "shop/prestashop/style/editor/PSCustomizationBlockPage.h"

#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "ui_PSCustomizationBlockPage.h"

namespace {

const QString blockWrapperPath = QStringLiteral("/wrapper/vqIntOrac.js");
const QString blockHandlerCall = QStringLiteral("vqOracHandler.custom();");

} // namespace

PSCustomizationBlockPage::PSCustomizationBlockPage(const QString &name, int styleKind,
                                                   RendererUrl renderer, int minimumWidth,
                                                   const QStringList &corrections, QWidget *parent)
    : PSCustomizationPage(parent)
    , m_ui(std::make_unique<Ui::PSCustomizationBlockPage>())
    , m_renderer(renderer)
    , m_corrections(corrections)
{
    setObjectName(name);
    m_ui->setupUi(this);
    // Must come before reloadPreview(): it stores the preview that loadPreview() tests for null
    // and connects the load signals that freeze and restyle it.
    setUpForm(m_ui->wvPreview, m_ui->tvProperties, m_ui->pbRestore, minimumWidth,
              {styleKind, blockWrapperPath, blockHandlerCall});
    reloadPreview();
}

PSCustomizationBlockPage::~PSCustomizationBlockPage() = default;

QTreeView *PSCustomizationBlockPage::propertiesView() const
{
    return m_ui->tvProperties;
}

QStringList PSCustomizationBlockPage::corrections(const QString &) const
{
    return m_corrections;
}

void PSCustomizationBlockPage::reloadPreview()
{
    // The member pointer is applied to the synchroniser current at this moment. Without one
    // nothing is loaded and the preview stays as it is.
    if (PrestaShopSynchronizer *current = synchronizer())
        loadPreview((current->*m_renderer)(currentLanguage(), true));
}

PSCustomizationPageCart::PSCustomizationPageCart(QWidget *parent)
    : PSCustomizationBlockPage(
        QStringLiteral("PSCustomizationPageCart"), PSExposablePropertyGroupList::Cart,
        &PrestaShopSynchronizer::cartRendererUrl, 330,
        {QStringLiteral("$('#cart_block').css('display','block')"),
         QStringLiteral("$('#header_user').css('top','5px').css('left','5px')"),
         QStringLiteral("$('#cart_block').css('top','47px').css('left','5px')")},
        parent)
{}

// The second entry holds two statements whose order matters: the copy of #vqAccount is appended to
// the body first, so that last() can pick the login element in the copy and turn it into a logout
// one.
PSCustomizationPageAccount::PSCustomizationPageAccount(QWidget *parent)
    : PSCustomizationBlockPage(
        QStringLiteral("PSCustomizationPageAccount"), PSExposablePropertyGroupList::Account,
        &PrestaShopSynchronizer::accountRendererUrl, 280,
        {QStringLiteral("$('#header_user').css('top','5px').css('left','5px')"),
         QStringLiteral("$('body').append($('#vqAccount').clone().css({'position':'absolute',"
                        "'top':'50px'}));$('#header_user_info "
                        ".login').last().removeClass('login').addClass('logout');")},
        parent)
{}

PSCustomizationPageCurrency::PSCustomizationPageCurrency(QWidget *parent)
    : PSCustomizationBlockPage(QStringLiteral("PSCustomizationPageCurrency"),
                               PSExposablePropertyGroupList::Currency,
                               &PrestaShopSynchronizer::currencyRendererUrl, 280,
                               {QStringLiteral("$('body').css('margin','5px')")}, parent)
{}
