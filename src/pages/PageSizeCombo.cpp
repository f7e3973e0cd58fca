/*
 * Fills an editable combo box with sizes and reads the typed number back; the validator set by
 * fill carries the range to value, so no other state is kept.
 */
#include "pages/PageSizeCombo.h"

#include <QComboBox>
#include <QIntValidator>

#include <algorithm>

namespace PageSizeCombo {

void fill(QComboBox *combo, int minimum, int value)
{
    const int top = std::max(value, upperBound);
    combo->setEditable(true);
    combo->setValidator(new QIntValidator(minimum, top, combo));
    combo->setCompleter(nullptr);
    QList<int> sizes;
    // With minimum 300 and value 1250 this gives 300, 400 up to 29900; 1250 and 30000 are then
    // added and sorted in.
    for (int size = minimum; size < top; size += step)
        sizes.append(size);
    sizes.append(value);
    sizes.append(top);
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    combo->clear();
    for (const int size : std::as_const(sizes))
        combo->addItem(QString::number(size), size);
    // Adding the first item to an empty combo box selects it, so the edit text is set last.
    combo->setEditText(QString::number(value));
}

int value(const QComboBox *combo)
{
    // Text without a number gives 0, which the clamp raises to the minimum.
    const int typed = combo->currentText().toInt(nullptr, 10);
    const auto *range = qobject_cast<const QIntValidator *>(combo->validator());
    return range ? std::clamp(typed, range->bottom(), range->top()) : typed;
}

} // namespace PageSizeCombo
