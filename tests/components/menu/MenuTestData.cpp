/*
 * Builds small menus for the tests and flattens their trees into label lists, parents before
 * children, so that a whole menu can be compared in one step.
 */
#include "MenuTestData.h"

#include "components/menu/TlvxLanguageDataDynMenu.h"

namespace MenuTestData {

DynMenuNode item(const QString &label, const QString &url)
{
    DynMenuNode node;
    node.setNodeData(DynMenuNodeData(label));
    if (!url.isEmpty())
        node.link().hyperLink().setWebUrl(url);
    return node;
}

void fill(TlvxDataDynMenu &menu, const QString &language, const QStringList &labels,
          const QStringList &subLabels)
{
    DynMenuTree &tree = menu.menuTree();
    tree.clear();
    for (int i = 0; i < labels.size(); ++i) {
        DynMenuNode node = item(labels.at(i));
        if (i == 0) {
            // Sub-items go in before the node is handed to the tree.
            for (const QString &sub : subLabels)
                node.appendChild(item(sub));
        }
        tree.appendRoot(node);
    }
    // Labels are stored per language apart from the structure, so they are copied over once the
    // tree is complete.
    tree.storeLanguageData(menu.languageData(language));
}

namespace {

void collect(const QVector<DynMenuNode> &nodes, QStringList &labels)
{
    for (const DynMenuNode &node : nodes) {
        labels << node.nodeData().label();
        collect(node.childs(), labels);
    }
}

} // namespace

QStringList preOrderLabels(const DynMenuTree &tree)
{
    QStringList labels;
    collect(tree.childs(), labels);
    return labels;
}

} // namespace MenuTestData
