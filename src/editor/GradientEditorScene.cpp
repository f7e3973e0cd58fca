/*
 * Draws a linear gradient between two handles and converts their centres between pixels and the
 * percentages kept in a GradientValue. setGradient() and setColors() only place and colour the
 * handles; updateGradient() must follow to repaint the fill. Dragging repaints and reports at
 * once, but the value changes only when storePoints() is called.
 */
#include "editor/GradientEditorScene.h"

#include "core/util/Util.h"
#include "editor/GradientStopItem.h"
#include "project/GradientValue.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QLinearGradient>
#include <QPen>

#include <cmath>

GradientEditorScene::GradientEditorScene(QObject *parent)
    : QGraphicsScene(parent)
    , m_stop1(new GradientStopItem)
    , m_stop2(new GradientStopItem)
    , m_rect(new QGraphicsRectItem)
{
    m_rect->setPen(Qt::NoPen);
    // The handles have z value 10, so they stay above the fill.
    m_rect->setZValue(0);
    m_rect->setPos(0, 0);
    addItem(m_rect);
    addItem(m_stop1);
    addItem(m_stop2);
}

QSizeF GradientEditorScene::span() const
{
    // In a scene 60 pixels wide, 100 percent stands for 58 pixels. storePoints() divides by this
    // span, so the scene must be at least 3 pixels wide and high.
    return QSizeF(std::trunc(sceneRect().width() - 2), std::trunc(sceneRect().height() - 2));
}

void GradientEditorScene::setGradient(GradientValue *value)
{
    m_rect->setRect(0, 0, sceneRect().width(), sceneRect().height());
    const QSizeF s = span();
    const auto centre = [s](const QPointF &pt) {
        return QPointF(pt.x() * s.width() / 100 + 0.5, pt.y() * s.height() / 100 + 0.5);
    };
    m_stop1->setCenter(centre(value->pt1()));
    m_stop2->setCenter(centre(value->pt2()));
    setColors(value);
}

void GradientEditorScene::setColors(GradientValue *value)
{
    // An unusable colour shows as transparent over the checkerboard.
    const auto usable = [](const TlvxColor &c) {
        return c.isValid() ? c : TlvxColor(QColor(0, 0, 0, 0));
    };
    m_stop1->setColor(usable(value->col1()));
    m_stop2->setColor(usable(value->col2()));
}

void GradientEditorScene::storePoints(GradientValue *value) const
{
    const QSizeF s = span();
    const auto percent = [s](const QPointF &c) {
        return QPointF(Util::roundHalfUp((c.x() + 0.5) * 100 / s.width()),
                       Util::roundHalfUp((c.y() + 0.5) * 100 / s.height()));
    };
    value->setPoints(percent(m_stop1->center()), percent(m_stop2->center()));
}

void GradientEditorScene::updateGradient()
{
    // Half of the 15-pixel handle is cut to 7, which keeps the gradient's ends on whole pixels.
    // The rectangle lies at the scene's origin, so handle positions serve as brush coordinates
    // unchanged.
    const double h = std::trunc(m_stop1->rect().width() * 0.5);
    QLinearGradient gradient(m_stop1->pos() + QPointF(h, h), m_stop2->pos() + QPointF(h, h));
    gradient.setColorAt(0, m_stop1->color().toQColor());
    gradient.setColorAt(1, m_stop2->color().toQColor());
    m_rect->setBrush(gradient);
}

void GradientEditorScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // The base class moves the dragged handle, so it must run before the gradient is read from the
    // handle positions.
    QGraphicsScene::mouseMoveEvent(event);
    if (event->buttons() & Qt::LeftButton) {
        updateGradient();
        emit changed();
    }
}
