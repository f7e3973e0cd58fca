#pragma once

#include "core/xml/XmlMapping.h"
#include "widgets/TlvxColor.h"

#include <QBrush>
#include <QPointF>
#include <QSize>
#include <QSizeF>

// A fill that is a plain colour or a two-colour linear gradient. The end points are in percent
// of the filled box, x across and y down.
class GradientValue : public XmlMapping
{
public:
    GradientValue();
    ~GradientValue() override = default;

    QPointF pt1() const { return m_pt1; }
    QPointF pt2() const { return m_pt2; }
    void setPoints(const QPointF &pt1, const QPointF &pt2);
    TlvxColor &col1() { return m_col1; }
    TlvxColor &col2() { return m_col2; }
    const TlvxColor &col1() const { return m_col1; }
    const TlvxColor &col2() const { return m_col2; }
    bool hasGradient() const { return m_hasGradient; }
    void setHasGradient(bool on) { m_hasGradient = on; }

    bool isValid() const;
    // The end points in pixels for a box of that size; a diagonal gradient keeps the direction
    // of its colour bands from percent space.
    void endPoints(const QSizeF &size, QPointF *start, QPointF *end) const;
    bool brush(QBrush *out, const QSizeF &size, int opacity) const;
    QColor sampleColor() const;

    // CSS background declarations of a box of that size, or the parameter form read by the
    // page script ("x1 y1 x2 y2 colour1 colour2", or one colour).
    QString toCssBackground(const QSize &size, bool asParameters = false) const;
    // The same, appended to text.
    void appendCssBackground(QString &text, const QSize &size, bool asParameters = false) const;
    // The class-and-parameter text "vq-bg-gradient param[grad(...) border(...)] ".
    QString toGradientParamClass(const QSize &size, int borderWidth,
                                 const QColor &borderColor) const;
    // The same, appended to text.
    void appendGradientParamClass(QString &text, const QSize &size, int borderWidth,
                                  const QColor &borderColor) const;

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QPointF m_pt1{30, 50};
    QPointF m_pt2{70, 50};
    TlvxColor m_col1;
    TlvxColor m_col2;
    bool m_hasGradient = false;
};
