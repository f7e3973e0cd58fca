#pragma once

class QComboBox;
class QObject;
class QVariant;

// What attaching a bound picker has in common for every kind of field.
namespace PickerAttach {

// True for a field; a null one is refused with a warning naming the picker, so that nothing is
// read from it or written into it.
bool fieldGiven(const void *field, const char *pickerName);
// Connects the picker's changed() to the slot (a SLOT() text) when receiver and slot are given.
void connectChanged(QObject *picker, QObject *receiver, const char *slot);
// Selects the item whose Qt::UserRole data is the value (exact, case-sensitive); the selection
// stays when no item carries it.
void selectItemData(QComboBox *combo, const QVariant &value);

} // namespace PickerAttach
