#pragma once

#include "core/xml/XmlMappingOwnedList.h"
#include "project/ComponentLanguageData.h"

#include <QStringList>

class ResourceReferenceOperation;

// The per-language items of one component, owned, at most one per language code. Stored as the
// "OBJECT" elements of the element that holds the list, each typed by its item class.
class ComponentLanguageDataList : public XmlMappingOwnedList<ComponentLanguageData>
{
public:
    QStringList languages() const;

    // The item of the language. With a class name, every item of another class met on the way
    // is converted into that class first (the keys both share carry over), and with create a
    // missing item is made of that class. An empty class name only finds.
    ComponentLanguageData *find(const QString &code, bool create, const QString &className);
    void applyResourceOperation(ResourceReferenceOperation *op);
    // The code of the item shown for a language (XmlMappingOwnedList::shownItem); the code
    // itself in a list without items.
    QString shownLanguage(const QString &code, const QString &defaultCode) const;
    // Appends a copy of the item under the code.
    void addCopy(const ComponentLanguageData *item, const QString &code)
    {
        replaceByCopy(item, nullptr, code);
    }
    using XmlMappingOwnedList::recode;
    using XmlMappingOwnedList::shownItem;

private:
    ComponentLanguageData *convert(qsizetype index, const QString &className);
    // A language of the site without an item of its own shows the texts of another
    // (shownItem): the search finds the component in that language by those texts.
    void indexShownTexts(ResourceReferenceOperation *op) const;
};
