#pragma once

#include <QToolButton>

// A small flat button of a dock title bar that never shows a hover or pressed frame.
class DockWidgetTitleBarButton : public QToolButton
{
    Q_OBJECT

public:
    explicit DockWidgetTitleBarButton(QWidget *titleBar, const QSize &size);

protected:
    void paintEvent(QPaintEvent *event) override;
};
