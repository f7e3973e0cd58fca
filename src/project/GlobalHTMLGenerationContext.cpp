#include "project/GlobalHTMLGenerationContext.h"

GlobalHTMLGenerationContext::GlobalHTMLGenerationContext(WebProject *project,
                                                         ProjectGeneration *generator)
    : m_generator(generator)
    , m_project(project)
{}

bool GlobalHTMLGenerationContext::isPreview() const
{
    return false;
}

void GlobalHTMLGenerationContext::addModule(const QString &id)
{
    m_modules.insert(id, true);
}
