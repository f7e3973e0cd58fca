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

int UITVAOptions::tvaType() const
{
    const int row = ui->lwTypes->currentRow();
    return row < 0 ? int(TVA_DEFAULT) : row;
}

double UITVAOptions::tvaValue() const
{
    return ui->dsbPersoTVA->value();
}

void UITVAOptions::on_lwTypes_itemSelectionChanged()
{
    ui->wTVA->setEnabled(ui->lwTypes->currentRow() == TVA_PERSONALIZED);
}
