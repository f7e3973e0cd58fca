#pragma once

#include <QGraphicsView>

class GradientEditorScene;
class GradientValue;

// Shows a gradient in a small square with its two end points as draggable handles.
class GradiantEditorWidget : public QGraphicsView
{
    Q_OBJECT

public:
    explicit GradiantEditorWidget(QWidget *parent = nullptr);

    GradientEditorScene *editorScene() const { return m_scene; }
    void setGradient(GradientValue *value);
    void storePoints(GradientValue *value);
    void colorsChanged(GradientValue *value);

signals:
    void changed();

private:
    GradientEditorScene *m_scene;
    GradientValue *m_value = nullptr;
};
