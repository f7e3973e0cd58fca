#include "widgets/Gauge.h"

#include "core/util/FileSystemUtil.h"
#include "widgets/GaugeWheelResources.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>

Gauge::Gauge(QWidget *parent)
    : QWidget(parent)
{
    GaugeWheelResources::ensureLoaded();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);

    m_barLabel = new QLabel;
    m_barLabel->setObjectName(QStringLiteral("bar"));
    m_barLabel->setScaledContents(true);
    m_fillLabel = new QLabel(m_barLabel);
    m_fillLabel->setObjectName(QStringLiteral("fill"));
    m_fillLabel->setScaledContents(true);

    auto *labelsLayout = new QHBoxLayout;
    labelsLayout->setContentsMargins(0, 0, 0, 0);
    labelsLayout->setSpacing(0);
    const Qt::Alignment alignments[3]
        = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignVCenter,
           Qt::AlignRight | Qt::AlignVCenter};
    for (int i = 0; i < 3; ++i) {
        m_valueLabels[i] = new QLabel;
        m_valueLabels[i]->setAlignment(alignments[i]);
        QFont font = m_valueLabels[i]->font();
        font.setPointSize(11);
        m_valueLabels[i]->setFont(font);
        labelsLayout->addWidget(m_valueLabels[i]);
    }

    m_barLabel->setPixmap(QPixmap(QStringLiteral(":/images/jauge_back.png")));
    m_fillLabel->setPixmap(QPixmap(QStringLiteral(":/images/jauge_fore.png")));

    layout->addWidget(m_barLabel);
    layout->addLayout(labelsLayout);
}

void Gauge::setLabelsVisible(bool visible)
{
    for (QLabel *label : m_valueLabels)
        label->setVisible(visible);
    update();
}

void Gauge::setBackPixmap(const QPixmap &pixmap)
{
    m_barLabel->setPixmap(pixmap);
}

void Gauge::setForePixmap(const QPixmap &pixmap)
{
    m_fillLabel->setPixmap(pixmap);
}

void Gauge::update()
{
    m_barLabel->resize(width(), m_barLabel->height());
    const int barWidth = m_barLabel->width();
    int fillWidth = 0;
    if (m_max > 0) {
        // A value above the maximum fills the whole bar: the fill label is clipped by the bar.
        const double fill = double(barWidth) / double(m_max) * double(m_value);
        fillWidth = int(std::min(fill, double(barWidth)));
    }
    m_fillLabel->setGeometry(0, 0, fillWidth, m_barLabel->height());
}

void Gauge::setMax(quint64 max)
{
    m_max = max;
    update();
    const quint64 values[3] = {0, m_max >> 1, m_max};
    for (int i = 0; i < 3; ++i)
        m_valueLabels[i]->setText(FileSystemUtil::sizeText(qint64(values[i])));
}

void Gauge::setValue(quint64 value)
{
    m_value = value;
    update();
}

void Gauge::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    update();
}
