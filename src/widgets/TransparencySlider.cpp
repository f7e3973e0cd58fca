/*
 * Combines a label, a slider and a spin box into one control for an opacity from 0 to 100. A
 * change in either child, and a call to setValue() with a real opacity, runs through
 * onOpacityChanged(), which brings both children to the same number and then reports it once. A
 * special value shows a mixed state without reporting anything. The layout direction is the only
 * record of the orientation.
 */
#include "widgets/TransparencySlider.h"

#include "widgets/ColorPickerResources.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

namespace {

// Lies outside 0 to 100, so it cannot be confused with a real opacity.
const int mixedValue = -1;
const char percentSuffix[] = "%";

} // namespace

TransparencySlider::TransparencySlider(QWidget *parent, Qt::Orientation orientation)
    : QWidget(parent)
    , m_mainLayout(new QBoxLayout(QBoxLayout::LeftToRight, this))
    , m_rowLayout(new QHBoxLayout)
    , m_label(new QLabel(this))
    , m_slider(new QSlider(Qt::Horizontal, this))
    , m_spinBox(new QSpinBox(this))
{
    // Comes before setLabelMode(), whose icon is loaded from a resource path.
    ColorPickerResources::ensureLoaded();

    m_slider->setRange(0, 100);
    m_slider->setPageStep(10);
    m_slider->setValue(0);
    m_slider->setTickPosition(QSlider::NoTicks);
    m_slider->setTickInterval(10);

    m_spinBox->setRange(0, 100);
    m_spinBox->setSuffix(QString::fromLatin1(percentSuffix));
    // Typing 75 reports 75 once the entry is finished, not 7 and then 75.
    m_spinBox->setKeyboardTracking(false);

    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->setSpacing(6);
    m_rowLayout->addWidget(m_slider, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_rowLayout->addWidget(m_spinBox, 0, Qt::AlignLeft | Qt::AlignVCenter);

    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->addWidget(m_label, 0);
    m_mainLayout->addLayout(m_rowLayout);

    QFont font = m_label->font();
    font.setPixelSize(11);
    m_label->setFont(font);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setCursor(Qt::ArrowCursor);

    connect(m_spinBox, &QSpinBox::valueChanged, this, &TransparencySlider::onOpacityChanged);
    connect(m_slider, &QSlider::valueChanged, this, &TransparencySlider::onOpacityChanged);

    setOrientation(orientation);
    setLabelMode(LabelText);
    // Sets suffix and children to their first state. Nobody outside can be connected yet, so the
    // signal sent here goes unheard.
    onOpacityChanged(0);
}

int TransparencySlider::value() const
{
    return m_slider->value();
}

void TransparencySlider::setLabelMode(int mode)
{
    m_labelMode = mode;
    switch (mode) {
    case LabelText:
        // QLabel drops its pixmap when it gets a text, and its text when it gets a pixmap, so the
        // modes can be switched in either order without clearing the label. The tool tip is needed
        // only with the icon, where no word is visible.
        m_label->setText(tr("Opacity"));
        m_label->setToolTip(QString());
        m_label->setHidden(false);
        break;
    case LabelIcon:
        m_label->setPixmap(QPixmap(QStringLiteral(":/color_picker/gradient-icon.png")));
        m_label->setToolTip(tr("Opacity"));
        m_label->setHidden(false);
        break;
    case LabelHidden:
        m_label->setHidden(true);
        break;
    // An unknown mode is stored, but the label keeps its look.
    default:
        break;
    }
}

void TransparencySlider::setOrientation(Qt::Orientation orientation)
{
    if (orientation == Qt::Horizontal) {
        m_mainLayout->setDirection(QApplication::layoutDirection() == Qt::RightToLeft
                                       ? QBoxLayout::RightToLeft
                                       : QBoxLayout::LeftToRight);
    } else {
        m_mainLayout->setDirection(QBoxLayout::TopToBottom);
    }
}

Qt::Orientation TransparencySlider::orientation() const
{
    const QBoxLayout::Direction direction = m_mainLayout->direction();
    // Both horizontal directions count, since setOrientation() picks one by the application's
    // layout direction.
    return direction == QBoxLayout::LeftToRight || direction == QBoxLayout::RightToLeft
               ? Qt::Horizontal
               : Qt::Vertical;
}

void TransparencySlider::setSliderVisible(bool visible)
{
    m_slider->setHidden(!visible);
}

bool TransparencySlider::isSliderVisible() const
{
    // isHidden() tells whether the slider itself was hidden. isVisible() would also be false as
    // long as a parent is not shown.
    return !m_slider->isHidden();
}

void TransparencySlider::setAlignment(Qt::Alignment alignment)
{
    m_mainLayout->setAlignment(alignment);
}

void TransparencySlider::setButtonSymbols(QAbstractSpinBox::ButtonSymbols symbols)
{
    m_spinBox->setButtonSymbols(symbols);
}

QAbstractSpinBox::ButtonSymbols TransparencySlider::buttonSymbols() const
{
    return m_spinBox->buttonSymbols();
}

void TransparencySlider::setChildAttribute(Qt::WidgetAttribute attribute, bool on)
{
    setAttribute(attribute, on);
    // The label and the spin box do not get the attribute.
    m_slider->setAttribute(attribute, on);
}

QSize TransparencySlider::minimumSizeHint() const
{
    QSize size = QWidget::minimumSizeHint();
    size.setHeight(qMax(size.height(), 25));
    return size;
}

void TransparencySlider::setValue(int n)
{
    if (n == mixedValue) {
        // Without the blockers the children would call onOpacityChanged(), which restores the "%"
        // suffix, removes the "#" and emits valueChanged(). As it is, the box shows "#100",
        // value() returns 100 and no signal is sent.
        const QSignalBlocker sliderBlocker(m_slider);
        const QSignalBlocker spinBlocker(m_spinBox);
        m_spinBox->setPrefix(QStringLiteral("#"));
        m_spinBox->setSuffix(QString());
        m_spinBox->setValue(100);
        m_slider->setValue(100);
        return;
    }
    m_spinBox->setPrefix(QString());
    m_spinBox->setSuffix(QString::fromLatin1(percentSuffix));
    // The slot is called directly, so valueChanged() is emitted even if the number is the one
    // already shown: setting 40 twice reports it twice.
    onOpacityChanged(n);
}

void TransparencySlider::onOpacityChanged(int value)
{
    if (value == mixedValue)
        return;
    // The first real opacity after a mixed state, also one the user enters, brings the normal
    // percent display back.
    m_spinBox->setPrefix(QString());
    m_spinBox->setSuffix(QString::fromLatin1(percentSuffix));
    {
        // The children follow without calling back, so each change is reported once.
        const QSignalBlocker sliderBlocker(m_slider);
        const QSignalBlocker spinBlocker(m_spinBox);
        m_spinBox->setValue(value);
        m_slider->setValue(value);
    }
    // The blockers have ended with their block and both children agree by now, so a receiver that
    // calls value() gets the new opacity.
    emit valueChanged(value);
}
