#pragma once

#include "project/DropShadow.h"
#include "project/GradientValue.h"
#include "project/ImageResourceReference.h"
#include "widgets/TlvxColor.h"

#include <QList>
#include <QRect>
#include <QString>

class HTMLElementTemplateContext;
class QPainter;
class ResourceReferenceOperation;

// The background of a component: an image or a colour or gradient fill, an opacity, a border
// with rounded corners and a drop shadow.
class BackgroundProperties : public XmlMapping
{
public:
    BackgroundProperties();
    void xmlSerialize(XmlMappingContext *ctx) override;

    ImageResourceReference *bgImage() { return &m_bgImage; }
    // A new reference to the library image, committed at once.
    void setImage(const QString &key);
    int opacity() const { return m_opacity; }
    void setOpacity(int percent) { m_opacity = percent; }
    int &opacityField() { return m_opacity; }
    int borderSize() const { return m_borderSize; }
    void setBorderSize(int pixels) { m_borderSize = pixels; }
    int &borderSizeField() { return m_borderSize; }
    TlvxColor &borderColor() { return m_borderColor; }
    const TlvxColor &borderColor() const { return m_borderColor; }
    DropShadow &shadow() { return m_shadow; }
    const DropShadow &shadow() const { return m_shadow; }
    GradientValue &gradient() { return m_gradient; }
    const GradientValue &gradient() const { return m_gradient; }
    QColor backgroundColor() const { return m_gradient.col1().toQColor(); }
    void setBackgroundColor(const QColor &color) { m_gradient.col1().setColor(color); }

    QString cornerSize() const { return m_cornerSize; }
    void setCornerSize(int radius);
    void setCornerSizes(int topLeft, int topRight, int bottomRight, int bottomLeft);
    void setCornerSizes(const QList<int> &radii);
    // Always four radii: top-left, top-right, bottom-right, bottom-left.
    QList<int> cornerSizes() const;
    // How many radii corner_size holds as stored: 1 for one radius of all corners, 4 for one
    // each.
    int storedCornerCount() const { return int(m_cornerSize.split(QLatin1Char(';')).size()); }
    int maxCornerSize() const;

    bool hasBackground() const;
    // The fill of a component of that size: its image, or else its colour or gradient, then its
    // opacity; the null text without a background.
    QString toCss(HTMLElementTemplateContext *ctx, const QSize &size) const;
    void repairColors();
    // Paints the border ring inside rect (right and bottom inclusive).
    void paintBorder(QPainter *painter, const QRect &rect) const;
    void applyResourceOperation(ResourceReferenceOperation *op);

private:
    ImageResourceReference m_bgImage;
    int m_opacity = 100;
    int m_borderSize = 0;
    TlvxColor m_borderColor;
    DropShadow m_shadow;
    GradientValue m_gradient;
    QString m_cornerSize = QStringLiteral("");
};
