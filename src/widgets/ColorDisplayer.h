#pragma once

#include <QColor>
#include <QFrame>

// Plain preview of one colour, in a raised styled frame.
class ColorDisplayer : public QFrame
{
    Q_OBJECT

public:
    explicit ColorDisplayer(QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};
