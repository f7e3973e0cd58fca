#pragma once

#include <QPointer>
#include <QScrollArea>

class ListLayerWidget;

// The frameless scroll area of the layer list; it keeps the list as wide as itself.
class LayerWidgetScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit LayerWidgetScrollArea(QWidget *parent = nullptr);

    ListLayerWidget *layerList() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<ListLayerWidget> m_list;
};
