#include "project/WebFontUsageList.h"

#include "project/WebFontGlyphIndex.h"

#include <QSet>

WebFontUsageList::WebFontUsageList(const QList<WebFontUsage> &usages)
{
    m_items.items = QVector<WebFontUsage>(usages.cbegin(), usages.cend());
}

WebFontUsageList::WebFontUsageList(const WebFontGlyphIndex &index)
    : WebFontUsageList(index.usages())
{}

WebFontUsageList &WebFontUsageList::operator=(const WebFontUsageList &other)
{
    m_items.items = other.m_items.items;
    return *this;
}

void WebFontUsageList::xmlSerialize(XmlMappingContext *ctx)
{
    SynchronizedContainer::xmlSerialize(ctx);
    xmlMap(ctx, QStringLiteral("items"), m_items);
}

QList<WebFontUsage> WebFontUsageList::usages() const
{
    return QList<WebFontUsage>(m_items.items.cbegin(), m_items.items.cend());
}

QStringList WebFontUsageList::families() const
{
    QSet<QString> families;
    for (const WebFontUsage &usage : m_items.items)
        families.insert(usage.family());
    return QStringList(families.cbegin(), families.cend());
}
