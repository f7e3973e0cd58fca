/*
 * Binds a colour button to a QColor or a TlvxColor field. The base class reports plain colours and
 * theme colours through two overloads of colorChanged(); both end in a setColor() overload, which
 * writes the bound field, updates the button and emits changed() unless told that it is only
 * showing a value.
 */
#include "editor/PickerColorWidget.h"

#include "editor/PickerAttach.h"

PickerColorWidget::PickerColorWidget(QWidget *parent)
    : ColorControlPicker(parent)
{
    connect(this, qOverload<const QColor &>(&ColorControlPicker::colorChanged), this,
            qOverload<const QColor &>(&PickerColorWidget::onPickerColorChanged));
    connect(this, qOverload<int, QPalette::ColorRole, int>(&ColorControlPicker::colorChanged), this,
            qOverload<int, QPalette::ColorRole, int>(&PickerColorWidget::onPickerColorChanged));
}

void PickerColorWidget::attachValue(QColor *value, QObject *receiver, const char *slot)
{
    setText(QString());
    m_qcolor = value;
    // Passing true for b_init shows the field without emitting changed().
    if (PickerAttach::fieldGiven(value, "PickerColorWidget"))
        setColor(*value, true);
    update();
    PickerAttach::connectChanged(this, receiver, slot);
}

void PickerColorWidget::attachValue(TlvxColor *value, QObject *receiver, const char *slot)
{
    enableDynamicColorManagement(true);
    setText(QString());
    m_tlvxColor = value;
    if (PickerAttach::fieldGiven(value, "PickerColorWidget"))
        setColor(*value, true);
    update();
    PickerAttach::connectChanged(this, receiver, slot);
}

TlvxColor PickerColorWidget::color() const
{
    // A bound field takes precedence over the button's own state, the QColor before the TlvxColor.
    if (m_qcolor)
        return TlvxColor(*m_qcolor);
    if (m_tlvxColor)
        return *m_tlvxColor;
    // With nothing bound, a theme colour is returned as index, role and alpha percentage, so it
    // stays a reference and is not flattened to its present colour.
    if (isDynamicColor()) {
        int n = -1;
        int role = QPalette::NoRole;
        int alpha = 100;
        dynamicColor(&n, &role, &alpha);
        return TlvxColor(n, role, alpha);
    }
    return TlvxColor(ColorControlPicker::color());
}

void PickerColorWidget::setColor(const QColor &col, bool b_init)
{
    if (m_qcolor)
        *m_qcolor = col;
    // A plain colour also goes into a bound TlvxColor.
    if (m_tlvxColor)
        m_tlvxColor->setColor(col);
    ColorControlPicker::setColor(col);
    if (!b_init)
        emit changed();
}

void PickerColorWidget::setColor(const QColor &col)
{
    setColor(col, false);
}

void PickerColorWidget::setColor(const TlvxColor &col, bool b_init)
{
    if (m_tlvxColor)
        *m_tlvxColor = col;
    // A plain colour field can only hold what the theme reference resolves to now.
    if (m_qcolor)
        *m_qcolor = col.toQColor();
    // The button is given the reference itself when the colour is dynamic, so that color() can
    // read it back as one.
    if (col.isDynamic())
        setDynamicColor(col.themeIndex(), col.colorRole(), col.alphaPercent());
    else
        ColorControlPicker::setColor(col.toQColor());
    update();
    if (!b_init)
        emit changed();
}

void PickerColorWidget::setColor(const TlvxColor &col)
{
    setColor(col, false);
}

void PickerColorWidget::onPickerColorChanged(const QColor &col)
{
    setColor(col, false);
}

void PickerColorWidget::onPickerColorChanged(int n, QPalette::ColorRole role, int alpha)
{
    // Packing the three parts into a TlvxColor picks the overload that keeps the theme reference.
    setColor(TlvxColor(n, role, alpha), false);
}
