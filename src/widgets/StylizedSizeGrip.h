#pragma once

#include <QPixmap>
#include <QSizeGrip>

// A resize handle drawn with the application's own picture. Dragging it resizes the dialog or
// window that holds it, in steps and only after a small dead zone.
class StylizedSizeGrip : public QSizeGrip
{
    Q_OBJECT

public:
    explicit StylizedSizeGrip(QWidget *parent);

    void setPixmap(const QPixmap &pixmap);
    QPixmap pixmap() const { return m_pixmap; }
    void setMargin(int margin);
    int margin() const { return m_margin; }
    void setStep(int step) { m_step = step; }
    int step() const { return m_step; }
    void setThreshold(int threshold) { m_threshold = threshold; }
    int threshold() const { return m_threshold; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QWidget *container() const;

signals:
    void containerResizingStarted();
    void containerResized();
    void containerResizingFinished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPixmap m_pixmap;
    int m_step = 1;
    int m_threshold = 10;
    QPoint m_pressPos;
    bool m_waitingForThreshold = true;
    int m_margin = 0;
};
