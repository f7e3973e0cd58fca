#include "generation/SynchroElement.h"

#include "core/xml/XmlMappingContext.h"

#include <QFileInfo>

SynchroElement::SynchroElement(const QString &name, const QString &id)
    : m_name(name)
    , m_id(idBytes(id))
{}

ShortBytes SynchroElement::idBytes(const QString &id)
{
    return ShortBytes(id.toUtf8());
}

void SynchroElement::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("name"), m_name);
    QString text = id();
    if (xmlMap(ctx, QStringLiteral("id"), text) && !ctx->isWriting())
        m_id = idBytes(text);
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
