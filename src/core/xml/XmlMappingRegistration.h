#pragma once

#include <QString>
#include <QStringList>

class XmlMapping;

// Entry of the class registry: the classes that polymorphic lists recreate from their type
// attribute. Each area registers its classes from one explicit function (for instance
// registerProjectXmlClasses()) that the program calls at start-up: registration objects built
// before main() would be dropped with their object files when nothing else in a static library
// refers to them.
class XmlMappingRegistration
{
public:
    using Creator = XmlMapping *(*)();

    // Stores creator under name, replacing a creator stored under that name before.
    XmlMappingRegistration(const QString &name, Creator creator);

    // Registers T, default-constructed, under name; T::className() must return that name.
    template<class T> static void add(const QString &name)
    {
        XmlMappingRegistration(name, []() -> XmlMapping * { return new T; });
    }

    QString name() const { return m_name; }

    // The creator registered under name (exact, case-sensitive match), or null.
    static Creator creator(const QString &name);
    static QStringList registeredNames();

private:
    QString m_name;
};
