#include "project/WysiwygClipboardItem.h"

WysiwygClipboardItem::WysiwygClipboardItem(const QString &key, const QString &pathResources,
                                           const QString &keyPage)
{
    set(key, pathResources, keyPage);
}

void WysiwygClipboardItem::set(const QString &key, const QString &pathResources,
                               const QString &keyPage)
{
    m_key = key;
    m_pathResources = pathResources;
    m_keyPage = keyPage;
}

void WysiwygClipboardItem::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("key"), m_key);
    xmlMap(ctx, QStringLiteral("path_resources"), m_pathResources);
    xmlMap(ctx, QStringLiteral("key_page"), m_keyPage);
}
