#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>

// Where copied components come from, or where they are pasted: the site's project file path
// (key), the site's resources folder and the page's file name.
class WysiwygClipboardItem : public XmlMapping
{
public:
    WysiwygClipboardItem() = default;
    WysiwygClipboardItem(const QString &key, const QString &pathResources, const QString &keyPage);

    QString className() const override { return QStringLiteral("WysiwygClipboardItem"); }
    void xmlSerialize(XmlMappingContext *ctx) override;

    void set(const QString &key, const QString &pathResources, const QString &keyPage);
    QString key() const { return m_key; }
    QString pathResources() const { return m_pathResources; }
    QString keyPage() const { return m_keyPage; }

private:
    QString m_key;
    QString m_pathResources;
    QString m_keyPage;
};
