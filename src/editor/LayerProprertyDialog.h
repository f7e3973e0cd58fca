#pragma once

#include "project/LayerItemData.h"

#include <QDialog>

namespace Ui {
class LayerProprertyDialog;
}

// Renames one entry of the layer tree; the entry's other fields come back as they were.
class LayerProprertyDialog : public QDialog
{
    Q_OBJECT

public:
    LayerProprertyDialog(QWidget *parent, const LayerItemData &data);
    ~LayerProprertyDialog() override;

    // The entry with the title typed in.
    LayerItemData layerData() const;

private:
    Ui::LayerProprertyDialog *m_ui;
    LayerItemData m_data;
};
