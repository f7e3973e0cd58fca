#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

class QTimeLine;
class WysiwygScene;

// The floating properties window of one page editor view. It fades in and out with the
// selection, remembers where the user put it and keeps inside the screen, and hands the keys
// that none of its widgets took to the editor view.
class WysiwygInspector : public QWidget
{
    Q_OBJECT

public:
    WysiwygInspector(QWidget *parent, WysiwygScene *scene);

    WysiwygScene *scene() const { return m_scene; }
    // Hides the window: at once, or by fading its opacity down to 0.
    void fadeOut(bool immediately);
    // Shows the window at its remembered position, fading its opacity up to 1.
    void fadeIn();
    void keepInsideDesktop();
    // Clears the closed-by-user state and shows the window.
    void reopen();
    bool isClosedByUser() const { return m_closedByUser; }
    QPoint rememberedPosition() const { return m_position; }

protected slots:
    void setOpacityValue(int value);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_closedByUser = false;
    QPoint m_position;
    QTimeLine *m_timeLine;
    QPointer<WysiwygScene> m_scene;
};
