#pragma once

#include "shop/market/PaymentValueMap.h"

#include <QHash>
#include <QWidget>

#include <memory>

class MarketOptions;
class QListWidget;
class QListWidgetItem;
class StylizedButton;
class StylizedGroupButton;
class TypePayment_generic_Dialog;

// The payment methods the e-shop accepts: one checkable row per method, the checked rows in
// their order from top to bottom being the accepted list. A row opens the settings dialog of its
// method. The widget stores nothing itself: the options dialog loads and reads it.
class TypePaymentListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TypePaymentListWidget(QWidget *parent = nullptr);
    ~TypePaymentListWidget() override;

    // Both must outlive the widget; the rows' dialogs edit them.
    void init(MarketOptions *options, PaymentValueMap *values);

    // A payment key's display label: "Custom Script n" for a one-character script number, else
    // the key's web message in the interface language.
    static QString paymentLabel(const QString &key);
    // The settings dialog of a payment key, titled with its display name; null for an unknown
    // key. values and options (the custom scripts) must outlive it.
    static std::unique_ptr<TypePayment_generic_Dialog> createDialog(const QString &key,
                                                                    QWidget *parent,
                                                                    PaymentValueMap *values,
                                                                    MarketOptions *options);

    QStringList checkedPayments() const;
    void movePayment(const QString &key, int row);
    void setPaymentChecked(const QString &key, bool checked);
    void setPaymentEnabled(const QString &key, bool enabled);
    bool isPaymentEnabled(const QString &key) const;
    // Edit (0), Up (1), Down (2); null for another index.
    StylizedButton *button(int index) const;

signals:
    void paymentChanged();

public slots:
    void resetItems();
    void updateButtonsState();

protected slots:
    void on_lwAcceptedPayment_itemActivated(QListWidgetItem *item);
    void on_lwAcceptedPayment_itemSelectionChanged();
    void on_sbPaymentListEdit_clicked();
    void on_sbPaymentListUp_clicked();
    void on_sbPaymentListDown_clicked();

private:
    QListWidgetItem *itemOf(const QString &key) const;
    QString keyOf(const QListWidgetItem *item) const;
    void addRow(const QString &key, const QString &label);

    MarketOptions *m_options = nullptr;
    PaymentValueMap *m_values = nullptr;
    QHash<QString, QListWidgetItem *> m_items;

    QListWidget *lwAcceptedPayment;
    StylizedGroupButton *sgbPaymentList;
    StylizedButton *sbPaymentListEdit;
    StylizedButton *sbPaymentListUp;
    StylizedButton *sbPaymentListDown;
};
