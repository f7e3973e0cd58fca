/*
 * Ties an option page to its dialog: questions about language, countries, currency and payments
 * are passed on at each call, so no answer is cached here.
 */
#include "shop/market/UIMarketOptionsTab.h"

#include "shop/market/UIMarketOptions.h"

#include <QEvent>

// As Qt parent, the dialog deletes this page with itself; the getters need it non-null.
UIMarketOptionsTab::UIMarketOptionsTab(MarketOptions *options, UIMarketOptions *dialog)
    : QWidget(dialog)
    , options(options)
    , dialog(dialog)
{}

void UIMarketOptionsTab::retranslateUi()
{}

void UIMarketOptionsTab::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Qt sends this event after a translator is installed or removed, so tr() already yields the
    // new texts.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

QString UIMarketOptionsTab::interfaceLanguage() const
{
    return dialog->interfaceLanguage();
}

QStringList UIMarketOptionsTab::selectedCountries() const
{
    return dialog->selectedCountries();
}

QString UIMarketOptionsTab::currentCurrencySymbol() const
{
    return dialog->currentCurrencySymbol();
}

QStringList UIMarketOptionsTab::acceptedPaymentTypes() const
{
    return dialog->acceptedPaymentTypes();
}
