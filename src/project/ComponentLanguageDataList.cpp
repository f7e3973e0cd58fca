#include "project/ComponentLanguageDataList.h"

#include "project/ResourceReferenceOperation.h"
#include "project/TlvxLanguageDataGeneric.h"

#include <QDebug>

namespace {

void applyTo(ComponentLanguageData *item, ResourceReferenceOperation *op)
{
    if (auto *generic = dynamic_cast<TlvxLanguageDataGeneric *>(item))
        generic->applyResourceOperation(op);
}

} // namespace

QStringList ComponentLanguageDataList::languages() const
{
    QStringList codes;
    for (const ComponentLanguageData *item : m_items)
        codes.append(item->lang());
    return codes;
}

ComponentLanguageData *ComponentLanguageDataList::convert(qsizetype index, const QString &className)
{
    ComponentLanguageData *old = m_items.at(index);
    qWarning().noquote() << QStringLiteral("probleme INCOMPATIBILITE \"%1\" \"%2\"")
                                .arg(old->className(), className);
    ComponentLanguageData *converted = createItem(className);
    if (!converted)
        return old;
    const QString dumpTag = QStringLiteral("dump");
    converted->fromXmlString(old->toXmlString(dumpTag, true), dumpTag);
    m_items[index] = converted;
    delete old;
    return converted;
}

ComponentLanguageData *ComponentLanguageDataList::find(const QString &code, bool create,
                                                       const QString &className)
{
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        ComponentLanguageData *item = m_items.at(i);
        if (!className.isEmpty() && item->className() != className)
            item = convert(i, className);
        if (item->matchesLanguage(code))
            return item;
    }
    if (!create || className.isEmpty())
        return nullptr;
    ComponentLanguageData *created = createItem(className);
    if (!created)
        return nullptr;
    created->setLang(code);
    m_items.append(created);
    return created;
}

QString ComponentLanguageDataList::shownLanguage(const QString &code,
                                                 const QString &defaultCode) const
{
    const ComponentLanguageData *item = shownItem(code, defaultCode);
    return item ? item->lang() : code;
}

void ComponentLanguageDataList::applyResourceOperation(ResourceReferenceOperation *op)
{
    if (op->type() == ResourceReferenceOperation::TYPE_OP_COPY_LANG_DATAS) {
        const QString targetCode = op->secondNameArgument();
        replaceByCopy(find(op->nameArgument(), false, QString()),
                      find(targetCode, false, QString()), targetCode);
        return;
    }
    // Only the search index may be limited to one language.
    const QString code = op->type() == ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE
                             ? op->nameArgument()
                             : QString();
    const QList<ComponentLanguageData *> items = m_items;
    for (ComponentLanguageData *item : items) {
        if (code.isEmpty() || item->matchesLanguage(code))
            applyTo(item, op);
    }
}
