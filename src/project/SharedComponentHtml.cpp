#include "project/SharedComponentHtml.h"

#include "project/HTMLElementTemplateContext.h"
#include "project/PageBuildRecord.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/TlvxDataGeneric.h"

#include <mutex>
#include <optional>

namespace {

// Some tens of megabytes at most, far more than the shared components of any site take.
constexpr qsizetype sizeBudget = qsizetype(16) << 20;

} // namespace

bool SharedComponentHtml::Key::operator==(const Key &other) const
{
    return data == other.data && z == other.z && offset == other.offset && page == other.page
           && unid == other.unid && language == other.language && urlLanguage == other.urlLanguage
           && siteLanguage == other.siteLanguage;
}

size_t qHash(const SharedComponentHtml::Key &key, size_t seed)
{
    return qHashMulti(seed, key.data, key.page, key.unid, key.language, key.urlLanguage,
                      key.siteLanguage, key.offset.x(), key.offset.y(), key.z);
}

void SharedComponentHtml::append(TlvxDataGeneric *data, PageHTMLGenerationContext *ctx, int z)
{
    // A component held by a page cached afresh is another object: its address, with its page
    // and id, tells the writings of one object from those of another that took its place.
    const Key key{data,
                  data->getOwnerPageName(),
                  data->unid(),
                  ctx->language(),
                  ctx->urlLanguage(),
                  ctx->siteLanguage(),
                  ctx->offset(),
                  z};
    PageBuildRecord *record = PageBuildRecord::current();
    {
        std::shared_lock lock(m_lock);
        const auto found = m_written.constFind(key);
        if (found != m_written.cend()) {
            const Written written = found.value();
            lock.unlock();
            ctx->append(written.html);
            if (!written.css.isEmpty())
                ctx->addCss(written.css);
            if (record)
                record->addReads(written.pagesRead, written.linksRead);
            return;
        }
    }

    // What the writing asks of the pass is caught apart, then recorded for the page as it would
    // have been. A page written without a record is written as it always was, and not kept: what
    // its writing asked is not known.
    PageBuildRecord asked;
    if (record)
        asked.searchIndex = record->searchIndex;
    const bool searchIndex = asked.searchIndex;
    HTMLElementTemplateContext element(ctx);
    QString html;
    {
        std::optional<PageBuildRecord::Scope> scope;
        if (record)
            scope.emplace(&asked);
        html = data->componentHtml(&element);
    }
    if (record)
        record->add(asked);
    QString resolved;
    resolved.reserve(html.size());
    HTMLElementTemplateContext::appendResolvingPageMarkers(resolved, html, z);
    ctx->append(resolved);

    const bool asksOnlyReads = asked.modules.isEmpty() && asked.files.isEmpty()
                               && asked.elements.isEmpty() && asked.claims.isEmpty()
                               && asked.picturesRead.isEmpty() && asked.searchIndex == searchIndex;
    if (!record || element.readsPage() || !asksOnlyReads)
        return;
    const qsizetype size = resolved.size() + element.css().size();
    const std::lock_guard lock(m_lock);
    if (m_size + size > sizeBudget || m_written.contains(key))
        return;
    m_size += size;
    m_written.insert(key, {resolved, element.css(), asked.pagesRead, asked.linksRead});
}
