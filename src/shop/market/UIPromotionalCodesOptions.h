#pragma once

#include <QDialog>
#include <QPair>
#include <QString>
#include <QStringList>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class StylizedButton;
class StylizedGroupButton;

// A promotional code (first) and its value text (second): an amount, or a percentage when it
// ends with "%".
using PairPromoCode = QPair<QString, QString>;

// The promotional codes of the e-shop, edited as "code=value" entries. The list items are the
// dialog's only copy while it is open; the caller takes codes() after an accepted run.
class UIPromotionalCodesOptions : public QDialog
{
    Q_OBJECT

public:
    UIPromotionalCodesOptions(const QStringList &entries, QWidget *parent);
    ~UIPromotionalCodesOptions() override;

    QStringList codes() const;
    // Shows the pair as "code (value)" and keeps it as the item's data.
    static void updateItem(QListWidgetItem *item, const PairPromoCode &pair);
    // "code=value" read into its pair; a missing part is empty.
    static PairPromoCode readEntry(const QString &entry);

public slots:
    void accept() override;

protected slots:
    void addEntry();
    void removeEntry();
    void on_lwCodes_itemSelectionChanged();
    void on_leCode_textChanged(const QString &text);
    void on_dsbValue_valueChanged(double value);
    void on_cbPercent_toggled(bool checked);

private:
    void buildForm();
    QListWidgetItem *selectedItem() const;
    void refuse(QListWidgetItem *item, const QString &message);

    // Numbers the new entries for the whole run of the program.
    static int promoCodeCounter;

    QListWidget *lwCodes = nullptr;
    QLabel *lCode = nullptr;
    QLineEdit *leCode = nullptr;
    QLabel *lValue = nullptr;
    QDoubleSpinBox *dsbValue = nullptr;
    QCheckBox *cbPercent = nullptr;
    StylizedGroupButton *sgbEdit = nullptr;
    StylizedButton *pbAddCode = nullptr;
    StylizedButton *pbRemoveCode = nullptr;
};
