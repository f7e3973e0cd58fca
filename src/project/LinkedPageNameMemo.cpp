/*
 * Keeps custom page names for one project and tells each thread which memo is current. Calls for
 * another project find and keep nothing. The names are shared between threads under a lock, while
 * the current pointer exists once per thread and needs none.
 */
#include "project/LinkedPageNameMemo.h"

#include <mutex>

namespace {

thread_local LinkedPageNameMemo *currentMemo = nullptr;

} // namespace

LinkedPageNameMemo::LinkedPageNameMemo(const WebProject *project)
    : m_project(project)
{}

std::optional<QString> LinkedPageNameMemo::find(const WebProject *project,
                                                const QString &pageName) const
{
    if (project != m_project)
        return std::nullopt;
    const std::shared_lock lock(m_mutex);
    const auto found = m_customNames.constFind(pageName);
    // An empty name can be a kept result; only nullopt means that nothing is kept.
    if (found == m_customNames.cend())
        return std::nullopt;
    return found.value();
}

void LinkedPageNameMemo::keep(const WebProject *project, const QString &pageName,
                              const QString &customName)
{
    if (project != m_project)
        return;
    const std::lock_guard lock(m_mutex);
    m_customNames.insert(pageName, customName);
}

LinkedPageNameMemo *LinkedPageNameMemo::current()
{
    return currentMemo;
}

LinkedPageNameMemo::Scope::Scope(LinkedPageNameMemo *memo)
    : m_previous(currentMemo)
{
    // Scopes nest: the inner one puts back the outer memo, so they must end in reverse order on
    // the thread that opened them.
    currentMemo = memo;
}

LinkedPageNameMemo::Scope::~Scope()
{
    currentMemo = m_previous;
}
