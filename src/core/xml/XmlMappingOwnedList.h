#pragma once

#include "core/xml/XmlMapping.h"
#include "core/xml/XmlMappingContext.h"

#include <QList>
#include <QString>

// A list that owns polymorphic items of the base class T and stores them as "OBJECT" elements,
// each typed by its class, directly in the element that holds the list. Copies clone every
// item; reading drops elements whose class is unknown or not a T.
template<class T> class XmlMappingOwnedList : public XmlMapping
{
public:
    XmlMappingOwnedList() = default;
    XmlMappingOwnedList(const XmlMappingOwnedList &other)
        : XmlMapping(other)
    {
        *this = other;
    }
    XmlMappingOwnedList &operator=(const XmlMappingOwnedList &other)
    {
        if (this == &other)
            return *this;
        clear();
        for (const T *item : other.m_items) {
            if (T *copy = cloneItem(item))
                m_items.append(copy);
        }
        return *this;
    }
    ~XmlMappingOwnedList() override { clear(); }

    const QList<T *> &items() const { return m_items; }
    void clear()
    {
        qDeleteAll(m_items);
        m_items.clear();
    }

    void xmlSerialize(XmlMappingContext *ctx) override
    {
        QList<XmlMapping *> objects;
        if (ctx->isWriting()) {
            for (T *item : std::as_const(m_items))
                objects.append(item);
            xmlMap(ctx, QString(), objects);
            return;
        }
        clear();
        xmlMap(ctx, QString(), objects);
        for (XmlMapping *object : std::as_const(objects)) {
            if (auto *item = dynamic_cast<T *>(object))
                m_items.append(item);
            else
                delete object;
        }
    }

    // A new item of the registered class, or null when the class is unknown or not a T.
    static T *createItem(const QString &className)
    {
        XmlMapping *object = createInstance(className);
        auto *item = dynamic_cast<T *>(object);
        if (!item)
            delete object;
        return item;
    }
    static T *cloneItem(const T *item)
    {
        XmlMapping *copy = item->clone();
        auto *data = dynamic_cast<T *>(copy);
        if (!data)
            delete copy;
        return data;
    }

protected:
    // The item shown for a language, the one rule of every per-language list: the language's
    // own; else the default language's; else the item of no language (an owner without
    // languages); else the first one stored (its language was removed). So adding or removing
    // a language, changing the default one or switching an owner's languages never hides what
    // one of its items holds. Null and empty codes are equal.
    T *shownItem(const QString &code, const QString &defaultCode) const
    {
        for (const QString &candidate : {code, defaultCode, QString()}) {
            for (T *item : m_items) {
                if (item->lang() == candidate)
                    return item;
            }
        }
        return m_items.isEmpty() ? nullptr : m_items.first();
    }
    // The item of from takes the code to, as its owner changes its languages. An item that to
    // already has stays when keepExisting (nothing changes), else gives way. False when nothing
    // changed.
    bool recode(const QString &from, const QString &to, bool keepExisting)
    {
        T *source = nullptr;
        T *target = nullptr;
        for (T *item : std::as_const(m_items)) {
            if (!source && item->lang() == from)
                source = item;
            else if (!target && item->lang() == to)
                target = item;
        }
        if (!source || from == to || (target && keepExisting))
            return false;
        if (target) {
            m_items.removeOne(target);
            delete target;
        }
        source->setLang(to);
        return true;
    }

    // The language copy of resource operations: target (when given) leaves the list and a copy
    // of source (when given) under the code comes last.
    void replaceByCopy(const T *source, T *target, const QString &code)
    {
        T *copy = source ? cloneItem(source) : nullptr;
        if (copy)
            copy->setLang(code);
        if (target) {
            m_items.removeOne(target);
            delete target;
        }
        if (copy)
            m_items.append(copy);
    }

    QList<T *> m_items;
};
