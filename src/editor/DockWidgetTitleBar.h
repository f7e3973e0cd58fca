#pragma once

#include <QPixmap>
#include <QPointer>
#include <QToolBar>

class DockWidgetTitleBarButton;
class DockWidgetTitleBarLabel;
class QDockWidget;
class QLabel;

// The dark title band of the program's dock windows: the dock's title in bold white, with
// small flat float and close buttons shown as the dock's features allow. A floating dock is
// kept inside the desktop.
class DockWidgetTitleBar : public QToolBar
{
    Q_OBJECT

public:
    explicit DockWidgetTitleBar(QDockWidget *dock);

    // A strip one pixel wide of the band, tiled across its width; other headers reuse it.
    static QPixmap makeBackgroundPixmap(int height);
    void setIconVisible(bool visible);

    QSize sizeHint() const override;
    DockWidgetTitleBarLabel *titleLabel() const { return m_titleLabel; }
    QAction *floatAction() const { return m_floatAction; }
    QAction *closeAction() const { return m_closeAction; }

public slots:
    void dockWidgetPropertiesChanged();
    void aFloat_triggered();
    void aClose_triggered();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QDockWidget> m_dock;
    QLabel *m_iconLabel;
    DockWidgetTitleBarButton *m_floatButton;
    DockWidgetTitleBarButton *m_closeButton;
    DockWidgetTitleBarLabel *m_titleLabel;
    QAction *m_iconAction;
    QAction *m_floatAction;
    QAction *m_closeAction;
    QAction *m_titleAction;
    QPixmap m_background;
};
