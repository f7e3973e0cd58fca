/*
 * Links a grid of theme colours to one colour picker. A click in the grid gives the picker that
 * theme reference and closes the dialog, while the button for the classic colours closes it and
 * hands over to the picker. The picker is held by a weak pointer, so it may be destroyed while the
 * dialog is open and is tested before each use.
 */
#include "widgets/ThemeColorDialog.h"

#include "ui_ThemeColorDialog.h"
#include "widgets/ColorControlPicker.h"
#include "widgets/ColorCtrlFrame.h" // completes the type behind ColorControlPicker::popup()

#include <QPushButton>

ThemeColorDialog::ThemeColorDialog(QWidget *parent, ColorControlPicker *picker)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::theme_color_dialogClass>())
    , m_picker(picker)
{
    m_ui->setupUi(this);
    setCursor(Qt::ArrowCursor);

    if (m_picker && m_picker->isDynamicColor()) {
        int index = -1;
        int role = -1;
        m_picker->dynamicColor(&index, &role, nullptr);
        m_ui->widget_colors->setCurrentColor(index, role);
    }

    connect(m_ui->bt_return_to_classic_color, &QPushButton::clicked, this,
            &ThemeColorDialog::returnToClassicColor);
    connect(m_ui->buttonBox->button(QDialogButtonBox::Close), &QPushButton::clicked, this,
            &QDialog::reject);
    connect(m_ui->widget_colors, &ThemeColorWidget::colorChanged, this,
            &ThemeColorDialog::onColorChanged);

    // Locks the dialog at the size that setupUi() gave it.
    setFixedSize(size());
}

ThemeColorDialog::~ThemeColorDialog() = default;

void ThemeColorDialog::onColorChanged(int n_col, QPalette::ColorRole role)
{
    if (m_picker) {
        m_picker->applyThemeColor(n_col, role, 100);
        m_picker->update();
    }
    close();
}

void ThemeColorDialog::returnToClassicColor()
{
    // Closing comes first, so the dialog is already hidden when the picker takes over.
    close();
    if (m_picker)
        m_picker->onChooseColor();
}
