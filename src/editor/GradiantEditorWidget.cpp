/*
 * Shows the gradient scene in a view without scroll bars, over a transparency pattern, and passes
 * gradient values down and the scene's changed() signal up.
 */
#include "editor/GradiantEditorWidget.h"

#include "editor/GradientEditorScene.h"

GradiantEditorWidget::GradiantEditorWidget(QWidget *parent)
    : QGraphicsView(parent)
    , m_scene(new GradientEditorScene(this))
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setScene(m_scene);
    m_scene->setBackgroundBrush(QPixmap(QStringLiteral(":/images/img_transparent_motif.png")));
    connect(m_scene, &GradientEditorScene::changed, this, &GradiantEditorWidget::changed);
}

void GradiantEditorWidget::setGradient(GradientValue *value)
{
    m_value = value;
    // This comes before setGradient() because the scene turns percentages into pixels by its
    // rectangle: a view 62 pixels wide gives a scene of 60.
    m_scene->setSceneRect(0, 0, width() - 2, height() - 2);
    m_scene->setGradient(value);
    m_scene->updateGradient();
}

void GradiantEditorWidget::storePoints(GradientValue *value)
{
    m_scene->storePoints(value);
}

void GradiantEditorWidget::colorsChanged(GradientValue *value)
{
    m_scene->setColors(value);
    m_scene->updateGradient();
}
