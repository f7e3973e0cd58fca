#pragma once

#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QString>

class QAction;
class QWidget;

// Finds the window's actions by name or by alias, so that an action made in one place can be
// shown in several menus and tool bars. Does not own the actions; entries are only added.
class ActionRegistry
{
public:
    // A later action under the same name replaces the earlier one; an alias collects every
    // action registered with it.
    void registerAction(const QString &name, QAction *action, const QString &alias = QString());
    QAction *action(const QString &name) const;
    void addActionTo(QWidget *widget, const QString &name) const;
    QList<QAction *> actionsOfAlias(const QString &alias) const;

private:
    QMap<QString, QAction *> m_names;
    QMultiMap<QString, QAction *> m_aliases;
};
