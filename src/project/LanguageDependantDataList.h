#pragma once

#include "core/xml/XmlMappingOwnedList.h"
#include "project/LanguageDependantData.h"

#include <QString>

class ResourceReferenceOperation;

// The per-language items of one owner, at most one per code in normal use. The list owns its
// items and writes them as "OBJECT" children of the element that holds it.
class LanguageDependantDataList : public XmlMappingOwnedList<LanguageDependantData>
{
public:
    int count() const { return int(m_items.size()); }
    LanguageDependantData *item(const QString &code) const;
    // The item of a code; when missing and create is set, a new item of the registered class.
    LanguageDependantData *data(const QString &code, bool create, const char *className);
    void applyResourceOperation(ResourceReferenceOperation *op);
    using XmlMappingOwnedList::recode;
    using XmlMappingOwnedList::shownItem;
};
