#pragma once

#include "components/menu/DynMenuTree.h"
#include "project/DynMenuTextStyle.h"
#include "project/TextStyle.h"

#include <QList>
#include <QString>

class DynMenuNode;
class HTMLElementTemplateContext;
class TlvxDataDynMenu;
class TlvxLanguageDataDynMenu;

// The HTML of one menu for one page language: the container with the configuration that the
// site's menu script reads, and the top-level items as stacked boxes (vertical) or as one table
// row (horizontal). It measures nothing: widths, cuts and the visible index are those of the
// editor's last layout refresh.
class DynMenuHtmlWriter
{
public:
    // Takes what it writes from the menu: the language's data, made when missing, and a copy of
    // the items with the language's labels, so that the menu itself is left as it was. The
    // menu's owner keeps the walks of the site's pages out meanwhile, and only meanwhile.
    DynMenuHtmlWriter(TlvxDataDynMenu &menu, HTMLElementTemplateContext *ctx);

    QString html() const;
    // The configuration object, every double quote written as two apostrophes.
    QString configuration() const;

private:
    // Each part is appended to the menu's text: a menu is written on every page that shows it.
    void appendContainerOpening(QString &html) const;
    void appendVerticalItems(QString &html) const;
    void appendHorizontalItems(QString &html) const;
    // Every visible item but the last, and the last too when items are hidden.
    bool hasItemSeparator(int index) const;
    void appendLabel(QString &html, const DynMenuNode &node) const;
    void appendItemClass(QString &html, const DynMenuNode &node, bool rootClass) const;
    // The padding on the side the items are aligned to, none when they are centred.
    void appendSidePadding(QString &html) const;
    // The style of an item's anchor.
    void appendLinkStyle(QString &html) const;
    // The top-level items that do not fit, carried by one extra element.
    QList<const DynMenuNode *> hiddenItems() const;
    // The number of top-level items written.
    int visibleCount() const;

    const TlvxDataDynMenu &m_menu;
    HTMLElementTemplateContext *m_ctx;
    const TlvxLanguageDataDynMenu *m_languageData;
    DynMenuTree m_tree;
    int m_width;
    int m_height;
    int m_visibleIndex;
    bool m_hiddenItemsExist;
    TextStyle m_rootText;
    TextStyle m_subText;
    DynMenuTextStyle m_rootOver;
    DynMenuTextStyle m_subOver;
    QString m_rootCss;
    QString m_alignment;
    bool m_separatorVisible;
    QString m_separatorColor;
};
