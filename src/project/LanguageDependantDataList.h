#pragma once

#include "core/xml/XmlMapping.h"

#include <QList>
#include <QString>

class LanguageDependantData;
class ResourceReferenceOperation;

// The per-language items of one owner, at most one per code in normal use. The list owns its
// items and writes them as "OBJECT" children of the element that holds it.
class LanguageDependantDataList : public XmlMapping
{
public:
    LanguageDependantDataList() = default;
    LanguageDependantDataList(const LanguageDependantDataList &other);
    LanguageDependantDataList &operator=(const LanguageDependantDataList &other);
    ~LanguageDependantDataList() override;

    const QList<LanguageDependantData *> &items() const { return m_items; }
    int count() const { return int(m_items.size()); }
    LanguageDependantData *item(const QString &code) const;
    // The item of a code; when missing and create is set, a new item of the registered class.
    LanguageDependantData *data(const QString &code, bool create, const char *className);
    void clear();
    void applyResourceOperation(ResourceReferenceOperation *op);

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QList<LanguageDependantData *> m_items;
};
