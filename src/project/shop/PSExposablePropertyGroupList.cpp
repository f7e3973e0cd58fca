/*
 * Builds the default style groups of the four block kinds from tables and lays the values of the
 * project file over them. preparedDefaults() picks the table and sets the colour constraints;
 * xmlSerialize() on such a list then keeps its groups, types and constraints and takes over values
 * alone. An empty list takes the stored groups themselves, and setConstraints() has to follow if a
 * colour is to show alpha.
 */
#include "project/shop/PSExposablePropertyGroupList.h"

#include "core/xml/XmlMappingContext.h"
#include "project/shop/StoredByName.h"

#include <QColor>
#include <QMap>

#include <initializer_list>

namespace {

// One table row. The value may be empty but not null, because defaultsOf() reads its first
// character.
struct DefaultProperty
{
    const char *group;
    const char *name;
    PSExposableProperty::Type type;
    // Empty: no colour, no image.
    const char *value;
};

PSExposablePropertyGroupList defaultsOf(std::initializer_list<DefaultProperty> table)
{
    PSExposablePropertyGroupList list;
    PSExposablePropertyGroup group;
    for (const DefaultProperty &entry : table) {
        const QString groupName = QString::fromLatin1(entry.group);
        // A group is closed when the name changes, so rows of one group must stand together; a
        // name that returns later would start a second group. The cart table gives "general" with
        // 4 properties and "buyButton" with 3.
        if (group.name() != groupName) {
            if (!group.name().isEmpty())
                list.append(group);
            group = PSExposablePropertyGroup(groupName);
        }
        QVariant value;
        // An empty text leaves the variant unset, so the property is stored without a value
        // element.
        if (*entry.value)
            value = entry.type == PSExposableProperty::Color
                        ? QVariant(QColor(QString::fromLatin1(entry.value)))
                        : QVariant(QString::fromLatin1(entry.value));
        group.append(PSExposableProperty(entry.type, QString::fromLatin1(entry.name), value));
    }
    // No row follows the last group to close it, so it is added here. An empty table leaves the
    // name empty and the list too.
    if (!group.name().isEmpty())
        list.append(group);
    return list;
}

constexpr PSExposableProperty::Type color = PSExposableProperty::Color;
constexpr PSExposableProperty::Type image = PSExposableProperty::Image;

} // namespace

// Group and property names are the keys by which xmlSerialize() finds stored values: after a
// rename the saved value is no longer found and the default stays.
PSExposablePropertyGroupList PSExposablePropertyGroupList::cartDefaults()
{
    return defaultsOf({{"general", "backgroundColor", color, "#eeeeee"},
                       {"general", "fontColor", color, "#000000"},
                       {"general", "cartImage", image, ""},
                       {"general", "separatorColor", color, "#999999"},
                       {"buyButton", "image", image, ""},
                       {"buyButton", "backgroundColor", color, ""},
                       {"buyButton", "fontColor", color, "#000000"}});
}

PSExposablePropertyGroupList PSExposablePropertyGroupList::accountDefaults()
{
    return defaultsOf({{"general", "fontColor", color, "#000000"},
                       {"general", "loginImage", image, ""},
                       {"general", "logoutImage", image, ""}});
}

PSExposablePropertyGroupList PSExposablePropertyGroupList::currencyDefaults()
{
    return defaultsOf({{"general", "backgroundColor", color, "#000000"},
                       {"general", "fontColor", color, "#cccccc"},
                       {"general", "arrowImage", image, ""}});
}

// Two names here are tested elsewhere: PSExposableProperty::imageSize() gives "arrowImage" its 4 x
// 7 size, and setProductConstraints() allows alpha for "backgroundColor".
PSExposablePropertyGroupList PSExposablePropertyGroupList::productDefaults()
{
    return defaultsOf({{"general", "backgroundColor", color, "#ffffff"},
                       {"general", "borderColor", color, "#cccccc"},
                       {"general", "titleFontColor", color, "#000000"},
                       {"general", "descriptionFontColor", color, "#666666"},
                       {"general", "priceFontColor", color, "#990000"},
                       {"seeLink", "fontColor", color, "#0088cc"},
                       {"seeLink", "arrowImage", image, ""},
                       {"buyButton", "image", image, ""},
                       {"buyButton", "color", color, ""},
                       {"buyButton", "fontColor", color, "#000000"}});
}

PSExposablePropertyGroupList PSExposablePropertyGroupList::preparedDefaults(int styleKind)
{
    PSExposablePropertyGroupList list;
    switch (styleKind) {
    case Cart:
        list = cartDefaults();
        break;
    case Account:
        list = accountDefaults();
        break;
    case Currency:
        list = currencyDefaults();
        break;
    case Product:
        list = productDefaults();
        break;
    default:
        // An unknown kind gives an empty list, which xmlSerialize() would then fill with whatever
        // groups are stored.
        return list;
    }
    list.setConstraints(styleKind);
    return list;
}

PSExposablePropertyGroup *PSExposablePropertyGroupList::groupAt(int index)
{
    return index >= 0 && index < count() ? &m_groups[index] : nullptr;
}

PSExposablePropertyGroup *PSExposablePropertyGroupList::findGroup(const QString &name)
{
    // The search runs from the end so that the last of several equal names wins, as in
    // PSExposablePropertyGroup::nameIndex().
    for (qsizetype i = m_groups.size() - 1; i >= 0; --i) {
        if (m_groups.at(i).name() == name)
            return &m_groups[i];
    }
    return nullptr;
}

// Returns a copy, so changes to it do not reach the list; findGroup() is the way to edit. A
// missing name gives an unnamed, empty group.
PSExposablePropertyGroup PSExposablePropertyGroupList::group(const QString &name) const
{
    for (qsizetype i = m_groups.size() - 1; i >= 0; --i) {
        if (m_groups.at(i).name() == name)
            return m_groups.at(i);
    }
    return PSExposablePropertyGroup();
}

// Each colour gets an explicit true or false, which replaces an earlier flag; other kinds keep
// their constraint. An empty name means no alpha at all, and the isEmpty() test keeps an unnamed
// property from matching it.
void PSExposablePropertyGroupList::setColorConstraints(const QString &alphaProperty)
{
    for (PSExposablePropertyGroup &group : m_groups) {
        for (int i = 0; i < group.count(); ++i) {
            PSExposableProperty *property = group.propertyAt(i);
            if (property->type() == PSExposableProperty::Color)
                property->setConstraint(!alphaProperty.isEmpty()
                                        && property->name() == alphaProperty);
        }
    }
}

void PSExposablePropertyGroupList::setCartConstraints()
{
    setColorConstraints(QString());
}

void PSExposablePropertyGroupList::setAccountConstraints()
{
    setColorConstraints(QString());
}

void PSExposablePropertyGroupList::setCurrencyConstraints()
{
    setColorConstraints(QString());
}

void PSExposablePropertyGroupList::setProductConstraints()
{
    // The default "backgroundColor" therefore gives "rgba( 255, 255, 255, 1)", while "borderColor"
    // gives "rgb( 204, 204, 204 )".
    setColorConstraints(QStringLiteral("backgroundColor"));
}

void PSExposablePropertyGroupList::setConstraints(int styleKind)
{
    switch (styleKind) {
    case Cart:
        setCartConstraints();
        break;
    case Account:
        setAccountConstraints();
        break;
    case Currency:
        setCurrencyConstraints();
        break;
    case Product:
        setProductConstraints();
        break;
    default:
        break;
    }
}

void PSExposablePropertyGroupList::xmlSerialize(XmlMappingContext *ctx)
{
    if (ctx->isWriting()) {
        for (PSExposablePropertyGroup &group : m_groups)
            group.xmlSerializeElement(ctx, listItemTag, false);
        return;
    }
    const QMap<QString, PSExposablePropertyGroup> stored
        = readStoredByName<PSExposablePropertyGroup>(ctx);
    // values() comes in the order of the map's keys, so "buyButton" stands before "general"
    // whatever the order in the file.
    if (m_groups.isEmpty()) {
        m_groups = stored.values();
        return;
    }
    // Only the values of the properties the list holds are taken over.
    for (PSExposablePropertyGroup &group : m_groups) {
        // A group missing from the file keeps its defaults, and a stored group the list does not
        // hold is dropped.
        const auto found = stored.constFind(group.name());
        if (found == stored.constEnd())
            continue;
        const PSExposablePropertyGroup &storedGroup = *found;
        for (int i = 0; i < group.count(); ++i) {
            PSExposableProperty *property = group.propertyAt(i);
            const int index = storedGroup.nameIndex().value(property->name(), -1);
            // A stored property without a value counts too: a "fontColor" that was cleared comes
            // back as no colour and not as the default "#000000".
            if (index >= 0)
                property->setValue(storedGroup.propertyCopyAt(index).value());
        }
    }
}
