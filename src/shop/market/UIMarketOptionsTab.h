#pragma once

#include <QStringList>
#include <QWidget>

class MarketOptions;
class UIMarketOptions;

// A page of the e-shop options dialog that loads, shows and writes its own part of the dialog's
// working options; the dialog drives every such page through init(), refresh() and apply().
class UIMarketOptionsTab : public QWidget
{
    Q_OBJECT

public:
    // options (the dialog's working copy) and dialog, the parent, must outlive the page.
    UIMarketOptionsTab(MarketOptions *options, UIMarketOptions *dialog);

    virtual bool isValid() = 0;
    // Writes the page's values into the options; false stops the dialog's apply step.
    virtual bool apply() = 0;
    virtual void init() = 0;
    virtual void refresh() = 0;

public slots:
    virtual void retranslateUi();

protected:
    void changeEvent(QEvent *event) override;

    QString interfaceLanguage() const;
    // The shop's countries as the dialog's country lists show them.
    QStringList selectedCountries() const;
    QString currentCurrencySymbol() const;
    QStringList acceptedPaymentTypes() const;

    MarketOptions *options;
    UIMarketOptions *dialog;
};
