#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class WysiwygInspectorSheet;

// The inspector sheets of the component families, which the page editor's view creates for its
// inspector before the sheets that every component shares. The families register their sheets
// at start-up; tabs keep the order of registration.
namespace InspectorSheetRegistry {

using Factory = std::function<WysiwygInspectorSheet *(QWidget *parent)>;

// Adds the sheet's factory under the sheet's class name; a name registered before keeps its
// place and takes the new factory.
void add(const QString &className, const Factory &factory);
template<class T> void add(const QString &className)
{
    add(className, [](QWidget *parent) -> WysiwygInspectorSheet * { return new T(parent); });
}
// The registered class names, in the order of registration.
QStringList names();
// A new sheet of every registered class, in the order of registration.
QList<WysiwygInspectorSheet *> createAll(QWidget *parent);

} // namespace InspectorSheetRegistry
