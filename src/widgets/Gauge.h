#pragma once

#include <QWidget>

class QLabel;
class QPixmap;

// A horizontal bar showing how much of a byte quantity is used, with the sizes 0, half the
// maximum and the maximum written under it.
class Gauge : public QWidget
{
    Q_OBJECT

public:
    explicit Gauge(QWidget *parent = nullptr);

    quint64 max() const { return m_max; }
    quint64 value() const { return m_value; }

    void setLabelsVisible(bool visible);
    void setBackPixmap(const QPixmap &pixmap);
    void setForePixmap(const QPixmap &pixmap);

public slots:
    // Lays the bar out again; hides QWidget::update for this class.
    void update();
    void setMax(quint64 max);
    void setValue(quint64 value);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_valueLabels[3] = {};
    QLabel *m_barLabel = nullptr;
    QLabel *m_fillLabel = nullptr;
    quint64 m_max = 0;
    quint64 m_value = 0;
};
