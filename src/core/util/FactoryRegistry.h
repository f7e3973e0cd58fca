#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

// How a lower area creates or reaches objects of a higher one without depending on it: the lower
// area names a base class it knows and declares FactoryRegistry<Base> for it; the higher area
// registers its factories under names once at start-up, by explicit calls (no registration
// objects built before main()). A name nobody registered creates nothing.
//
// The table of each registry must exist once in the program: the area that declares a registry
// instantiates it explicitly in one of its sources ("template class FactoryRegistry<Base>;") and
// its header says "extern template class FactoryRegistry<Base>;".
template<class Base, class... Args> class FactoryRegistry
{
public:
    using Factory = std::function<Base *(Args...)>;

    // Stores factory under name, replacing a factory stored under that name before.
    static void add(const QString &name, Factory factory)
    {
        table().insert(name, std::move(factory));
    }
    template<class T> static void add(const QString &name)
    {
        add(name, [](Args... args) -> Base * { return new T(args...); });
    }
    static bool contains(const QString &name) { return table().contains(name); }
    // The registered names, in ascending order.
    static QStringList names()
    {
        QStringList result = table().keys();
        result.sort();
        return result;
    }

    // A new object made by the factory of name, owned by the caller; null when none is stored.
    static Base *create(const QString &name, Args... args)
    {
        const auto found = table().constFind(name);
        return found == table().constEnd() ? nullptr : (*found)(args...);
    }

private:
    static QHash<QString, Factory> &table();
};

template<class Base, class... Args>
QHash<QString, typename FactoryRegistry<Base, Args...>::Factory> &
FactoryRegistry<Base, Args...>::table()
{
    static QHash<QString, Factory> factories;
    return factories;
}
