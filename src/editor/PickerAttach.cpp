/*
 * Shared steps of the bound pickers' attachValue(): checking the field, connecting the receiver
 * and selecting a combo box item.
 */
#include "editor/PickerAttach.h"

#include <QComboBox>
#include <QObject>
#include <QtDebug>

namespace PickerAttach {

bool fieldGiven(const void *field, const char *pickerName)
{
    if (!field)
        qWarning("%s::attachValue: no field to edit", pickerName);
    return field != nullptr;
}

void connectChanged(QObject *picker, QObject *receiver, const char *slot)
{
    // The text-based connect is needed because the picker is known here only as a QObject, which
    // declares no changed().
    if (receiver && slot)
        QObject::connect(picker, SIGNAL(changed()), receiver, slot);
}

void selectItemData(QComboBox *combo, const QVariant &value)
{
    const int index
        = combo->findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

} // namespace PickerAttach
