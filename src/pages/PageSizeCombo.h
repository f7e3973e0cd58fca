#pragma once

class QComboBox;

// The editable combo boxes of working-area sizes: steps of 100 pixels from a minimum, the stored
// value among them, and whatever is typed taken at once within the allowed range.
namespace PageSizeCombo {

// The largest size offered, unless the stored value is larger still.
constexpr int upperBound = 30000;
constexpr int step = 100;

// Lists the value when below the minimum, the minimum and every step above it below the upper
// bound (the value when larger, else upperBound) with the value among them, then the upper
// bound; the edit text becomes the value.
void fill(QComboBox *combo, int minimum, int value);
// The number in the edit field (0 when none), clamped to the range of fill.
int value(const QComboBox *combo);

} // namespace PageSizeCombo
