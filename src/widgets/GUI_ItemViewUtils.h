#pragma once

#include <Qt>

class QAbstractItemView;
class QListWidget;
class QObject;
class QTreeWidget;
class QWidget;

// Behaviours shared by the lists of inspector sheets and option dialogs: Delete and Backspace
// remove the selection, up and down buttons move the selected entries as a block.
namespace GUI_ItemViewUtils {

// Members are signatures in Qt's string form (SLOT(...) or SIGNAL(...)); either may be null.
void installDeleteShortcuts(QWidget *widget, QObject *receiver, const char *activatedMember,
                            const char *ambiguousMember, Qt::ShortcutContext context);

void moveSelectedItemsUp(QListWidget *list);
void moveSelectedItemsDown(QListWidget *list);
// Tree forms: moves top-level items only.
void moveSelectedItemsUp(QTreeWidget *tree);
void moveSelectedItemsDown(QTreeWidget *tree);

void canMoveSelectedRows(QAbstractItemView *view, bool *canUp, bool *canDown);
// For trees: both false unless every selected index has the same parent.
void canMoveSelectedSiblings(QAbstractItemView *view, bool *canUp, bool *canDown);
// Both false when the selection holds an index that is not top-level.
void canMoveSelectedTopLevelRows(QAbstractItemView *view, bool *canUp, bool *canDown);

} // namespace GUI_ItemViewUtils
