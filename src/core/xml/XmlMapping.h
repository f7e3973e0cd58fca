#pragma once

#include "core/xml/XmlElement.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QByteArray;
class QColor;
class QDateTime;
class XmlDocument;
class QPoint;
class QPointF;
class QRect;
class QRectF;
class QSize;
class StoredDateTime;
class XmlMappingContext;

// Base of every persisted object. A derived class maps all of its fields in one routine,
// xmlSerialize(), which both writes and reads them: each xmlMap() call asks the context which
// way the pass goes. The element names given to the mappers are the file format.
class XmlMapping
{
public:
    // Element name of the items of polymorphic lists and of vectors of mapped values.
    static inline const QString listItemTag = QStringLiteral("OBJECT");
    // Attribute holding the value of a scalar field.
    static inline const QString valAttribute = QStringLiteral("val");

    // Who may read a file that saveToFile() writes: as the folder and the user's mask decide, or
    // its owner alone (files holding passwords or keys). An existing file takes the new mode.
    enum class FileAccess { Default, OwnerOnly };

    XmlMapping() = default;
    XmlMapping(const XmlMapping &) = default;
    XmlMapping &operator=(const XmlMapping &) = default;
    virtual ~XmlMapping();

    virtual bool operator==(const XmlMapping &other) const;
    virtual bool operator!=(const XmlMapping &other) const;
    // Default root element name of the object.
    virtual QString xmlTagName() const;
    // Name under which the class is registered and written in type attributes.
    virtual QString className() const;
    virtual void copyFrom(const XmlMapping &other);
    virtual void xmlSerialize(XmlMappingContext *context) = 0;
    virtual void xmlSerializeElement(XmlMappingContext *context, const QString &name,
                                     bool withType);

    bool serialize(XmlMappingContext *context, const QString &name);
    QString toXmlString(const QString &name, bool withDeclaration) const;
    bool fromXmlString(const QString &xml, const QString &rootName);
    bool fromDocument(const XmlDocument &document, const QString &rootName);
    bool saveToFile(const QString &fileName, const QString &rootName = QString(),
                    QString *error = nullptr, FileAccess access = FileAccess::Default) const;
    bool loadFromFile(const QString &fileName, const QString &rootName = QString(),
                      QString *error = nullptr);
    bool isEqual(const XmlMapping &other) const;

    // Class registry: objects made by registered class name. The caller owns the result, which
    // is null for a name that is not registered.
    static XmlMapping *createInstance(const QString &name);
    XmlMapping *clone() const;
    bool isClass(const char *name) const;

    // Value mappers: write the field, or read it from the child element named name (from
    // element itself when it is not null). Reading a missing element leaves the field as it
    // was and gives false.
    static bool xmlMap(XmlMappingContext *context, const QString &name, QString &value,
                       XmlElement element = XmlElement());
    static bool xmlMapTrimmed(XmlMappingContext *context, const QString &name, QString &value,
                              XmlElement element = XmlElement());
    static bool xmlMap(XmlMappingContext *context, const QString &name, bool &value,
                       XmlElement element = XmlElement());
    static bool xmlMap(XmlMappingContext *context, const QString &name, int &value,
                       XmlElement element = XmlElement());
    static bool xmlMap(XmlMappingContext *context, const QString &name, ushort &value,
                       XmlElement element = XmlElement());
    static bool xmlMap(XmlMappingContext *context, const QString &name, qint64 &value,
                       XmlElement element = XmlElement());
    static bool xmlMap(XmlMappingContext *context, const QString &name, quint64 &value,
                       XmlElement element = XmlElement());
    static bool xmlMap(XmlMappingContext *context, const QString &name, double &value,
                       XmlElement element = XmlElement());
    static bool xmlMap(XmlMappingContext *context, const QString &name, QByteArray &value,
                       XmlElement element = XmlElement());
    static bool xmlMap(XmlMappingContext *context, const QString &name, QDateTime &value,
                       XmlElement element = XmlElement());
    // Read, the text is kept with the moment of the reading, and converted only when asked for.
    static bool xmlMap(XmlMappingContext *context, const QString &name, StoredDateTime &value,
                       XmlElement element = XmlElement());
    static bool xmlMap(XmlMappingContext *context, const QString &name, QColor &value,
                       XmlElement element = XmlElement());
    static bool xmlMap(XmlMappingContext *context, const QString &name, QSize &value,
                       XmlElement element = XmlElement());
    static bool xmlMap(XmlMappingContext *context, const QString &name, QPoint &value,
                       XmlElement element = XmlElement());
    static bool xmlMap(XmlMappingContext *context, const QString &name, QPointF &value,
                       XmlElement element = XmlElement());
    static bool xmlMap(XmlMappingContext *context, const QString &name, QRect &value,
                       XmlElement element = XmlElement());
    static bool xmlMap(XmlMappingContext *context, const QString &name, QRectF &value,
                       XmlElement element = XmlElement());
    static bool xmlMap(XmlMappingContext *context, const QString &name, QStringList &value,
                       XmlElement element = XmlElement());
    static bool xmlMap(XmlMappingContext *context, const QString &name, QList<int> &value,
                       XmlElement element = XmlElement());
    // A string map: one child per entry with key and val attributes; always true.
    static bool xmlMap(XmlMappingContext *context, const QString &name,
                       QMap<QString, QString> &value, XmlElement element = XmlElement());
    // A member object as a child element; its routine runs even when the element is missing.
    static bool xmlMap(XmlMappingContext *context, const QString &name, XmlMapping &member,
                       XmlElement element = XmlElement());
    // A polymorphic list that owns its items, each written with its class name; always true.
    static bool xmlMap(XmlMappingContext *context, const QString &name, QList<XmlMapping *> &list,
                       XmlElement element = XmlElement());

    // The date-time a stored text stands for: "yyyy-MM-ddTHH:mm:ss" in local time, or what
    // QDateTime's ISO conversion reads from any other text.
    static QDateTime dateTimeFromText(const QString &text);

    static XmlElement findElement(XmlMappingContext *context, const QString &name,
                                  const XmlElement &element);
    static bool hasElement(XmlMappingContext *context, const QString &name);
    static bool hasChildElement(XmlMappingContext *context, const QString &name);

    static QString escapeXml(const QString &text);
    static QString escapeIfWriting(XmlMappingContext *context, const QString &text);
    static QString escapeJavaScript(const QString &text);
};
