#include "shop/market/UITVAOptions.h"

#include "ui_UITVAOptions.h"
#include "widgets/GUI_WidgetUtils.h"

UITVAOptions::UITVAOptions(const TvaProperties &current, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::UITVAOptions>())
{
    ui->setupUi(this);
    ui->lwTypes->setCurrentRow(current.type);
    ui->dsbPersoTVA->setValue(current.value);
    on_lwTypes_itemSelectionChanged();
    GUI_WidgetUtils::fixDialogSize(this);
}

UITVAOptions::~UITVAOptions() = default;

// The selected row rather than the current one: the list makes its first row current when it
// takes the focus, which would turn a kept default tax into no tax.
int UITVAOptions::selectedRow() const
{
    const QList<QListWidgetItem *> selected = ui->lwTypes->selectedItems();
    return selected.isEmpty() ? -1 : ui->lwTypes->row(selected.first());
}

int UITVAOptions::tvaType() const
{
    const int row = selectedRow();
    return row < 0 ? int(TVA_DEFAULT) : row;
}

double UITVAOptions::tvaValue() const
{
    return ui->dsbPersoTVA->value();
}

void UITVAOptions::on_lwTypes_itemSelectionChanged()
{
    ui->wTVA->setEnabled(selectedRow() == TVA_PERSONALIZED);
}
