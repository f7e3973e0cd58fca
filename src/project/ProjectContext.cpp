#include "project/ProjectContext.h"

#include "core/xml/XmlMappingContext.h"

void ProjectContext::xmlSerialize(XmlMappingContext *ctx)
{
    // A reloaded home page always counts as not yet published.
    if (ctx->isWriting())
        m_homePage.setSyncPublication(QString());
    xmlMap(ctx, QStringLiteral("home_page"), m_homePage);
}

void ProjectContext::setHomePage(const QString &pageFileName)
{
    m_homePage = FileResourceReference(pageFileName);
    markHomePageModified();
}

void ProjectContext::markHomePageModified()
{
    m_homePage.setModified();
    m_homePage.updateSyncModification();
}
