#include "generation/SynchroElement.h"

#include <QFileInfo>

SynchroElement::SynchroElement(const QString &name, const QString &id)
    : m_name(name)
    , m_id(id)
{}

void SynchroElement::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("name"), m_name);
    xmlMap(ctx, QStringLiteral("id"), m_id);
}

bool SynchroElement::operator<(const SynchroElement &other) const
{
    const QString a = QFileInfo(remotePath()).path();
    const QString b = QFileInfo(other.remotePath()).path();
    if (a.size() == b.size())
        return a != b ? a < b : size() < other.size();
    if (a.startsWith(b))
        return true;
    if (b.startsWith(a))
        return false;
    return a.size() < b.size();
}
