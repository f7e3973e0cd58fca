/*
 * Works on its own copy of the entry: the constructor puts the title into the line edit, and
 * layerData() reads it back, so it must be called while the dialog still exists.
 */
#include "editor/LayerProprertyDialog.h"

#include "editor/LayerResources.h"

#include "ui_LayerProprertyDialog.h"

LayerProprertyDialog::LayerProprertyDialog(QWidget *parent, const LayerItemData &data)
    : QDialog(parent)
    , m_ui(new Ui::LayerProprertyDialog)
    , m_data(data)
{
    LayerResources::ensureLoaded();
    m_ui->setupUi(this);
    m_ui->lineEdit->setText(m_data.title);
    setFixedSize(size());
}

LayerProprertyDialog::~LayerProprertyDialog()
{
    delete m_ui;
}

LayerItemData LayerProprertyDialog::layerData() const
{
    LayerItemData data = m_data;
    data.title = m_ui->lineEdit->text();
    return data;
}
