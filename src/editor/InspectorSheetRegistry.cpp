#include "editor/InspectorSheetRegistry.h"

#include <QList>
#include <QPair>

namespace {

QList<QPair<QString, InspectorSheetRegistry::Factory>> &sheetFactories()
{
    static QList<QPair<QString, InspectorSheetRegistry::Factory>> factories;
    return factories;
}

} // namespace

namespace InspectorSheetRegistry {

void add(const QString &className, const Factory &factory)
{
    for (auto &entry : sheetFactories()) {
        if (entry.first == className) {
            entry.second = factory;
            return;
        }
    }
    sheetFactories().append({className, factory});
}

QStringList names()
{
    QStringList result;
    for (const auto &entry : std::as_const(sheetFactories()))
        result.append(entry.first);
    return result;
}

QList<WysiwygInspectorSheet *> createAll(QWidget *parent)
{
    QList<WysiwygInspectorSheet *> sheets;
    for (const auto &entry : std::as_const(sheetFactories())) {
        if (WysiwygInspectorSheet *sheet = entry.second(parent))
            sheets.append(sheet);
    }
    return sheets;
}

} // namespace InspectorSheetRegistry
