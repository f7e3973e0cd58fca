#pragma once

#include <QDialog>
#include <QPalette>
#include <QPointer>

#include <memory>

class ColorControlPicker;

namespace Ui {
class theme_color_dialogClass;
}

// Lets the user give a colour picker a colour of the theme palette, or go back to the classic
// colour popup.
class ThemeColorDialog : public QDialog
{
    Q_OBJECT

public:
    ThemeColorDialog(QWidget *parent, ColorControlPicker *picker);
    ~ThemeColorDialog() override;

public slots:
    void returnToClassicColor();
    void onColorChanged(int n_col, QPalette::ColorRole role);

private:
    std::unique_ptr<Ui::theme_color_dialogClass> m_ui;
    QPointer<ColorControlPicker> m_picker;
};
