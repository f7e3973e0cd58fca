/*
 * A language item without a code answers with the current project's default language, or stays
 * empty when no project is open; resource operations do nothing here.
 */
#include "project/TlvxLanguageDataGeneric.h"

#include "project/WebProject.h"

void TlvxLanguageDataGeneric::applyResourceOperation(ResourceReferenceOperation *)
{}

QString TlvxLanguageDataGeneric::getLanguage() const
{
    if (!lang().isEmpty())
        return lang();
    if (const WebProject *project = WebProject::currentProject())
        return project->defaultLanguage();
    return lang();
}
