#pragma once

#include <QWidget>

// The row of action buttons above the layer list, closed by a dark rule at its bottom edge.
class LayerButtonsWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};
