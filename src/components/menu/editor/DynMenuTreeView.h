#pragma once

#include <QList>
#include <QPoint>
#include <QStringList>
#include <QTreeWidget>

class DynMenuTree;
class DynMenuTreeItem;
class TlvxDataDynMenu;

// The entries of one menu component below a fixed "ROOT" item: the user adds, removes, reorders
// and drags them. After each change the labels of every language go straight into the
// component's per-language data, and the structure (links and nesting, no labels) is emitted as
// a dump for the properties manager to record.
class DynMenuTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit DynMenuTreeView(QWidget *parent = nullptr);

    // The component edited, its language being edited and all its languages. Takes effect at the
    // next load; a null component makes loads and write-backs do nothing.
    void setContext(TlvxDataDynMenu *component, const QString &language,
                    const QStringList &languages);
    TlvxDataDynMenu *component() const { return m_component; }
    QString currentLanguage() const { return m_currentLanguage; }

    // Writes the labels of every language into the component, then emits the structure.
    void emitXmlValue();
    // A new last child of the current item labelled "new menu" in the current language; answers
    // that parent, or null when no item is current. The caller writes back.
    QTreeWidgetItem *addNewItem();
    // Removes the current entry, asking first when it has sub-entries; true when removed. The
    // caller writes back.
    bool removeCurrentItem();
    DynMenuTreeItem *rootItem() const { return m_rootItem; }
    // The entries in depth-first pre-order, the root left out.
    QList<DynMenuTreeItem *> preOrderItems() const;

public slots:
    // Loads the structure and the labels of every language; an empty text is ignored.
    void setXmlValue(const QString &data);
    void expandCurrentItem();

signals:
    void valueXmlChanged(const QString &data);
    void sig_keyDelete();
    void sig_keyReturn();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void rebuild();
    // Entries of each language's list, matched to the entries in pre-order.
    void distributeLabels();
    bool dropAllowed(QTreeWidgetItem *target) const;

    QString m_currentLanguage;
    TlvxDataDynMenu *m_component = nullptr;
    QStringList m_otherLanguages;
    DynMenuTree *m_menuTree = nullptr;
    QList<QTreeWidgetItem *> m_draggedItems;
    DynMenuTreeItem *m_rootItem = nullptr;
    QPoint m_pressPosition;
};
