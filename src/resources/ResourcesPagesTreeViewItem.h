#pragma once

#include "project/PageSummaryList.h"
#include "resources/VirtualTreeViewItem.h"

#include <QColor>

#include <optional>

class ResourcesPagesTreeView;
class WebPageData;

// One row of the pages or templates tree: the home page first and pages under construction
// last, an icon per kind of page, a colour per template that marks the template and the pages
// built on it, and a rename that renames the page itself (its file keeps its name).
class ResourcesPagesTreeViewItem : public VirtualTreeViewItem
{
public:
    enum Role {
        TemplateColourRole = Qt::UserRole + 1000,
        MarkerSizeRole = Qt::UserRole + 1001,
        TemplateModeRole = Qt::UserRole + 1002,
        FolderRole = Qt::UserRole + 1003
    };

    ResourcesPagesTreeViewItem(ResourcesPagesTreeView *view, VirtualDirectory *node);

    QVariant data(int column, int role) const override;
    bool operator<(const QTreeWidgetItem &other) const override;
    void setName(const QString &name) override;
    void updateIcon() override;
    void updateColumn(int column) override;

    bool isHomePage() const;
    bool isTemplateRow() const;
    bool isPageUnderConstruction() const;
    bool isMultilanguagePage() const;
    QColor computeTemplateColour() const;
    QColor templateColour() const { return m_templateColour; }
    // The colour of a template from the number that begins its file name; invalid when the
    // name gives none.
    static QColor colourOfName(const QString &fileName);

private:
    ResourcesPagesTreeView *pagesView() const;
    WebPageData *page() const;
    std::optional<PageSummaryList::Summary> summary() const;
    QColor templateColour(const std::optional<PageSummaryList::Summary> &rowPage) const;
    bool isMultilanguage(const std::optional<PageSummaryList::Summary> &rowPage) const;

    QColor m_templateColour;
    bool m_underConstruction = false;
};
