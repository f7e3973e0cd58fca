#pragma once

#include "widgets/TransparencySlider.h"

// Opacity slider of a property inspector: writes the chosen value straight into a bound int
// field and announces the change.
class PickerTransparencySliderWidget : public TransparencySlider
{
    Q_OBJECT

public:
    explicit PickerTransparencySliderWidget(QWidget *parent = nullptr);

    // Binds the field and shows its value; changed() goes to the receiver's slot when both are
    // given (a SLOT() signature).
    void attachValue(int *value, QObject *receiver = nullptr, const char *slot = nullptr);

signals:
    void changed();

public slots:
    void onChanged(int n);

private:
    int *m_value = nullptr;
};
