#pragma once

#include "resources/VirtualTreeView.h"

#include <QHash>
#include <QPointer>

#include <optional>

// The site's pages, or its templates, in their virtual folders. The page actions (new page or
// template, duplicate, set as home page) go to the owner; a page is removed one at a time after
// the check of its uses; renaming a row renames the page, never its file.
class ResourcesPagesTreeView : public VirtualTreeView
{
    Q_OBJECT

public:
    explicit ResourcesPagesTreeView(QWidget *parent = nullptr, bool templateMode = false,
                                    bool lightStyle = false);

    void setTemplateMode(bool templateMode);
    bool isTemplateMode() const { return m_templateMode; }
    bool isLightStyle() const { return m_lightStyle; }
    // Creates the page actions, connected by name to the slots of the parent object.
    void createPageActions();
    void setOwner(QObject *owner) { m_owner = owner; }
    QObject *owner() const { return m_owner; }
    void setPrestaMode(bool prestaMode) { m_prestaMode = prestaMode; }
    bool isPrestaMode() const { return m_prestaMode; }
    bool isEditing() const { return state() == QAbstractItemView::EditingState; }
    void remove() override;
    // Sets the translated texts of the actions; the owner calls it on every retranslation.
    void createActions() override;

    QAction *duplicateAction() const { return m_duplicateAction; }
    QAction *setHomePageAction() const { return m_setHomePageAction; }
    QAction *addPageAction() const { return m_addPageAction; }
    // Whether the pages folder holds the template file; while the rows are built, each
    // template's file is looked at once, not once for each page built on it.
    bool isTemplateFile(const QString &name) const;
    // Adds the entries of the context menu as it would open now.
    void fillContextMenu(QMenu *menu);

    static const QIcon &pageIcon() { return s_pageIcon; }
    static const QIcon &homePageIcon() { return s_homePageIcon; }
    static const QIcon &templateIcon() { return s_templateIcon; }
    static const QIcon &pageFlagIcon() { return s_pageFlagIcon; }
    static const QIcon &homePageFlagIcon() { return s_homePageFlagIcon; }
    static const QIcon &templateFlagIcon() { return s_templateFlagIcon; }

public slots:
    void refreshAllItems();
    void execContextMenu();
    void onItemChanged(VirtualTreeViewItem *item);
    void showPageInformation();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void updateActions() override;
    VirtualTreeViewItem *createItem(VirtualDirectory *node) override;

private:
    void loadPageIcons();
    void applyPalette();
    void tell(const QString &text, const QString &informativeText);
    // The owner's page properties action, when the owner offers one.
    QAction *ownerPagePropertiesAction() const;

    bool m_templateMode = false;
    QPointer<QObject> m_owner;
    QPointer<QAction> m_duplicateAction;
    QPointer<QAction> m_setHomePageAction;
    QPointer<QAction> m_addPageAction;
    bool m_lightStyle = false;
    bool m_prestaMode = false;
    // The templates looked at while the rows are built; none at other times.
    mutable std::optional<QHash<QString, bool>> m_templateFiles;

    static QIcon s_pageIcon;
    static QIcon s_homePageIcon;
    static QIcon s_templateIcon;
    static QIcon s_pageFlagIcon;
    static QIcon s_homePageFlagIcon;
    static QIcon s_templateFlagIcon;
};
