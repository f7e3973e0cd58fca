#include "project/GlobalHTMLGenerationContext.h"

#include "project/GenerationServices.h"

GlobalHTMLGenerationContext::GlobalHTMLGenerationContext(WebProject *project,
                                                         GenerationServices *generator)
    : m_generator(generator)
    , m_project(project)
{}

bool GlobalHTMLGenerationContext::isPreview() const
{
    return m_generator && m_generator->isPreview();
}

void GlobalHTMLGenerationContext::addModule(const QString &id)
{
    m_modules.insert(id, true);
}
