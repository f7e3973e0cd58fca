#pragma once

#include "widgets/ColorControlPicker.h"
#include "widgets/TlvxColor.h"

// A colour button standing for one colour field of a dialog's data, either a QColor or a
// TlvxColor. A bound TlvxColor follows the theme: a palette colour chosen by the user stays a
// reference to the theme. Each choice is written into the field and announced by changed();
// attaching only shows the field.
class PickerColorWidget : public ColorControlPicker
{
    Q_OBJECT

public:
    explicit PickerColorWidget(QWidget *parent = nullptr);

    // The field must outlive the picker; a null field is refused with a warning. When receiver
    // and slot (a SLOT() text) are both given, changed() is connected to it.
    void attachValue(QColor *value, QObject *receiver = nullptr, const char *slot = nullptr);
    // Also lets the chooser offer the theme palette's colours.
    void attachValue(TlvxColor *value, QObject *receiver = nullptr, const char *slot = nullptr);

    // The bound value, or what the button shows when nothing is bound.
    TlvxColor color() const;

public slots:
    // b_init: only show the colour, without reporting a change.
    void setColor(const QColor &col, bool b_init);
    void setColor(const QColor &col);
    void setColor(const TlvxColor &col, bool b_init);
    void setColor(const TlvxColor &col);

signals:
    void changed();

protected slots:
    void onPickerColorChanged(const QColor &col);
    void onPickerColorChanged(int n, QPalette::ColorRole role, int alpha);

private:
    QColor *m_qcolor = nullptr;
    TlvxColor *m_tlvxColor = nullptr;
};
