/*
 * Instantiates the shared registry once and forwards tree creation to it.
 */
#include "editor/ResourceKeyTree.h"

template class FactoryRegistry<ResourceKeyTree, QWidget *>;

ResourceKeyTree *ResourceKeyTree::create(const QString &name, QWidget *parent)
{
    return Registry::create(name, parent);
}
