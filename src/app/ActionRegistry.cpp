/*
 * Keeps two lookups over the same action pointers, one by name and one by alias; addActionTo goes
 * through action, so an unknown name adds nothing to the widget.
 */
#include "app/ActionRegistry.h"

#include <QAction>
#include <QWidget>

void ActionRegistry::registerAction(const QString &name, QAction *action, const QString &alias)
{
    if (!action)
        return;
    m_names.insert(name, action);
    if (!alias.isEmpty())
        m_aliases.insert(alias, action);
}

QAction *ActionRegistry::action(const QString &name) const
{
    return m_names.value(name, nullptr);
}

void ActionRegistry::addActionTo(QWidget *widget, const QString &name) const
{
    if (QAction *found = action(name); found && widget)
        widget->addAction(found);
}

// An alias nobody used gives an empty list.
QList<QAction *> ActionRegistry::actionsOfAlias(const QString &alias) const
{
    return m_aliases.values(alias);
}
