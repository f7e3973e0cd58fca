#pragma once

#include <QAbstractSpinBox>
#include <QWidget>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QSlider;
class QSpinBox;

// Opacity control: a 0..100 slider coupled with a percent spin box and an optional label. The
// value -1 shows a "mixed" state (several objects with different opacities selected) until the
// user changes the value.
class TransparencySlider : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)

public:
    enum LabelMode { LabelText = 0, LabelIcon = 1, LabelHidden = 2 };

    explicit TransparencySlider(QWidget *parent = nullptr,
                                Qt::Orientation orientation = Qt::Horizontal);

    int value() const;

    void setLabelMode(int mode);
    int labelMode() const { return m_labelMode; }

    // Horizontal puts the label beside the slider row, vertical above it.
    void setOrientation(Qt::Orientation orientation);
    Qt::Orientation orientation() const;

    void setSliderVisible(bool visible);
    bool isSliderVisible() const;

    void setAlignment(Qt::Alignment alignment);

    void setButtonSymbols(QAbstractSpinBox::ButtonSymbols symbols);
    QAbstractSpinBox::ButtonSymbols buttonSymbols() const;

    // Sets the attribute on the widget and on its slider.
    void setChildAttribute(Qt::WidgetAttribute attribute, bool on);

    QSize minimumSizeHint() const override;

signals:
    void valueChanged(int value);

public slots:
    void setValue(int n);
    void onOpacityChanged(int value);

private:
    QBoxLayout *m_mainLayout;
    QHBoxLayout *m_rowLayout;
    QLabel *m_label;
    QSlider *m_slider;
    QSpinBox *m_spinBox;
    int m_labelMode = LabelText;
};
