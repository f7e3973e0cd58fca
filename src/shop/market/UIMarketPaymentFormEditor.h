#pragma once

#include "shop/market/PaymentFormValueMap.h"

#include <QDialog>

class MarketOptions;
class QListWidget;
class QPushButton;
class StylizedButton;
class StylizedGroupButton;

// The seller's own checkout form: its code (edited in UIMarketPaymentFormScriptEditor) and up
// to five attached project files. Works on a copy of the options dialog's form values, which the
// caller takes back after an accepted run.
class UIMarketPaymentFormEditor : public QDialog
{
    Q_OBJECT

public:
    // target and options must outlive the editor; options is only read.
    UIMarketPaymentFormEditor(const QString &title, PaymentFormValueMap *target,
                              const MarketOptions *options, QWidget *parent);
    ~UIMarketPaymentFormEditor() override;

    const PaymentFormValueMap &values() const { return m_values; }
    void refreshLinks();

public slots:
    void accept() override;

protected slots:
    void on_pbEditPaymentFormScript_clicked();
    void on_sbAddPaymentFormScriptLink_clicked();
    void on_sbRemovePaymentFormScriptLink_clicked();
    void on_sbEditPaymentFormScriptLink_clicked();
    void on_lwPaymentFormScriptLinks_itemSelectionChanged();

private:
    void buildForm();

    PaymentFormValueMap *m_target;
    const MarketOptions *m_options;
    PaymentFormValueMap m_values;

    QPushButton *pbEditPaymentFormScript = nullptr;
    StylizedGroupButton *sgbPaymentFormScript = nullptr;
    StylizedButton *sbAddPaymentFormScriptLink = nullptr;
    StylizedButton *sbRemovePaymentFormScriptLink = nullptr;
    StylizedButton *sbEditPaymentFormScriptLink = nullptr;
    QListWidget *lwPaymentFormScriptLinks = nullptr;
};
