#pragma once

#include "resources/ResourceUsage.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class ResourceReference;
class WebProject;

namespace Ui {
class ResourcesReferenceViewerDialog;
}

// Lists where a resource about to be removed is still used and asks whether to remove it
// anyway: Yes accepts the dialog.
class ResourcesReferenceViewerDialog : public QDialog
{
    Q_OBJECT

public:
    ResourcesReferenceViewerDialog(QWidget *parent, WebProject *project,
                                   const ResourceUsageList &usages);
    ~ResourcesReferenceViewerDialog() override;

    // The pages that use the reference, empty when nothing does; the places of the uses go to
    // usages when given. A library file is searched both as a file link and as a reference,
    // since a component may hold it either way.
    static QStringList findReferences(WebProject *project, ResourceReference *reference,
                                      ResourceUsageList *usages = nullptr);
    // The text of one list entry; empty when the page of the use does not load.
    static QString usageText(WebProject *project, const ResourceUsage &usage);
    // "Component Name" in the translation context of the component's module.
    static QString componentDisplayName(const QString &dataClassName);

private:
    static QStringList findTemplateUses(WebProject *project, const QString &templateName,
                                        ResourceUsageList *usages);
    void fillList();

    std::unique_ptr<Ui::ResourcesReferenceViewerDialog> m_form;
    WebProject *m_project;
    ResourceUsageList m_usages;
};
