#pragma once

#include <QWidget>

#include <memory>

class PageBkProperties;
class VirtualTreeViewItem;

namespace Ui {
class TemplatePageBgPropertiesWidgetClass;
}

// The background of a page built on a master: the master chosen in the tree of masters beside
// their snapshots, and the forced height of the working area. Edits go straight into the
// properties given.
class TemplatePageBgPropertiesWidget : public QWidget
{
    Q_OBJECT

public:
    TemplatePageBgPropertiesWidget(QWidget *parent, PageBkProperties *properties);
    ~TemplatePageBgPropertiesWidget() override;

    static constexpr int minimumHeight = 300;

public slots:
    void onWorkspaceHeightChange();
    void onWorkspaceHeightChange(int index);
    void onEditHeightChanged(const QString &text);

private slots:
    void onMasterChanged(VirtualTreeViewItem *item);

private:
    std::unique_ptr<Ui::TemplatePageBgPropertiesWidgetClass> m_ui;
    PageBkProperties *m_bkProperties;
};
