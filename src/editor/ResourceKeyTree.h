#pragma once

#include "core/util/FactoryRegistry.h"

#include <QObject>
#include <QString>

class QTreeWidget;
class QWidget;

// A tree of the open site's pages or library files from which an editor picks one key. The
// trees belong to the resources area, which registers a factory for each kind under
// pagesTreeName() and filesTreeName(); without them an editor shows no tree.
class ResourceKeyTree : public QObject
{
    Q_OBJECT

public:
    using Registry = FactoryRegistry<ResourceKeyTree, QWidget *>;

    static QString pagesTreeName() { return QStringLiteral("pages"); }
    static QString filesTreeName() { return QStringLiteral("files"); }
    // The site's templates only, read-only.
    static QString templatesTreeName() { return QStringLiteral("templates"); }
    // A new tree of that kind shown in parent, or null when none is registered; the tree's
    // view is a child of parent and owns the returned object.
    static ResourceKeyTree *create(const QString &name, QWidget *parent);

    virtual QTreeWidget *view() const = 0;
    // Makes the row of that key current (none for an empty key) without announcing it.
    virtual void setCurrentKey(const QString &key) = 0;
    // Rebuilds the rows from the open site.
    virtual void reload() = 0;
    // Whether the page open in the editor is saved, which the tree's file commands require.
    virtual void setPageSaved(bool saved) = 0;
    virtual void setRemovalAllowed(bool allowed) = 0;
    virtual void setDragAllowed(bool allowed) = 0;

signals:
    // The current row became a page or file (never a folder) of that key.
    void keyChosen(const QString &key);
    // A page or file was double-clicked.
    void sig_keyDoubleClic();
};

extern template class FactoryRegistry<ResourceKeyTree, QWidget *>;
