/*
 * Turns older components into current ones in steps that the single conversions share. createData
 * makes the new object by class name and fills in id, geometry, hidden languages and, by flag, the
 * background; the create template then checks its type. Language items and stored values travel as
 * XML text: one object writes it and another reads it back. Failure shows as a null result from
 * createData and as the original object from withStoredValues.
 */
#include "components/legacy/OlderComponentConversion.h"

#include "project/ComponentLanguageData.h"
#include "project/LanguageDependantData.h"
#include "project/TlvxDataGeneric.h"
#include "project/WebCompData.h"

#include <QDomDocument>

#include <memory>

namespace {

// Writing and reading back must name the same root element, so both take it from here.
const QString dumpRoot = QStringLiteral("dump");

// The child element of parent named key, appended when missing.
QDomElement childElement(QDomElement parent, const QString &key)
{
    QDomElement child = parent.firstChildElement(key);
    if (child.isNull())
        child = parent.appendChild(parent.ownerDocument().createElement(key)).toElement();
    return child;
}

// If target has an element a with x=1 and y=2, and values has a with x=5, then naming a in merged
// gives x=5 and y=2; otherwise the whole of a is replaced and y is gone. merged holds names, not
// paths, so it applies at every depth the recursion reaches.
void replaceKeys(QDomElement target, const QDomElement &values, const QStringList &merged)
{
    for (QDomElement value = values.firstChildElement(); !value.isNull();
         value = value.nextSiblingElement()) {
        const QString key = value.tagName();
        if (merged.contains(key)) {
            replaceKeys(childElement(target, key), value, merged);
            continue;
        }
        // A node belongs to its document, so a deep copy is imported for insertion and values
        // keeps its own.
        const QDomNode copy = target.ownerDocument().importNode(value, true);
        const QDomElement current = target.firstChildElement(key);
        if (current.isNull())
            target.appendChild(copy);
        else
            target.replaceChild(copy, current);
    }
}

} // namespace

TlvxDataGeneric *OlderComponentConversion::createData(WebCompData &older, double version,
                                                      const QString &className, int steps)
{
    // Exact comparison works because 2.5 has an exact binary form.
    if (version != formatVersion)
        return nullptr;
    XmlMapping *object = XmlMapping::createInstance(className);
    // The object may be null or of an unrelated class; the cast gives null for both, and deleting
    // null does nothing.
    auto *data = dynamic_cast<TlvxDataGeneric *>(object);
    if (!data) {
        delete object;
        return nullptr;
    }
    // Before anything names files after the id.
    if (!older.conversionUnid().isEmpty())
        data->setUnid(older.conversionUnid());
    const QRect rect = older.rect();
    WysiwygComponentGeometricData &geometry = data->geometry();
    geometry.setPos(rect.topLeft());
    geometry.setSize(QSize(rect.width(), rect.height()));
    geometry.setZ(older.zIndex());
    geometry.setKeepRatio(false);
    if (steps & RatioFromSize) {
        QSize ratio = geometry.size();
        // Has an effect only together with RatioFromSize: a size of 200 by 100 with a border of 5
        // gives a ratio size of 190 by 90.
        if (steps & BorderCompensation) {
            const int border = older.background()->borderSize();
            ratio -= QSize(2 * border, 2 * border);
        }
        geometry.setKeptRatioSize(ratio);
    }
    data->setHiddenLanguages(older.hiddenLanguages());
    if (steps & Background)
        data->background() = *older.background();
    return data;
}

// Accepts null, which create passes on when createData has already failed.
void OlderComponentConversion::deleteData(TlvxDataGeneric *data)
{
    delete data;
}

void OlderComponentConversion::copyLanguageItems(const WebCompData &older,
                                                 WysiwygDataGeneric *target,
                                                 const QString &itemClassName)
{
    for (const LanguageDependantData *item : older.languageDataList().items()) {
        if (item)
            copyLanguageItem(*item, target->getLanguageData(item->lang(), true, itemClassName));
    }
}

void OlderComponentConversion::copyLanguageItem(const LanguageDependantData &older,
                                                ComponentLanguageData *target)
{
    // A language for which the target gave no item is skipped without notice.
    if (target)
        target->fromXmlString(older.toXmlString(dumpRoot, false), dumpRoot);
}

TlvxDataGeneric *OlderComponentConversion::withStoredValues(TlvxDataGeneric *data,
                                                            const QString &key,
                                                            const XmlMapping &values,
                                                            const QStringList &merged)
{
    QDomDocument dump;
    QDomDocument written;
    // Both texts are parsed before anything is changed, so this return hands back data as it came.
    if (!dump.setContent(data->toXmlString(dumpRoot, false))
        || !written.setContent(values.toXmlString(key, false)))
        return data;
    replaceKeys(childElement(dump.documentElement(), key), written.documentElement(), merged);
    // The result is read into a second object, so a failed read leaves data intact and the
    // unique_ptr frees the partly filled one.
    std::unique_ptr<XmlMapping> object(XmlMapping::createInstance(data->className()));
    auto *result = dynamic_cast<TlvxDataGeneric *>(object.get());
    if (!result || !result->fromXmlString(dump.toString(-1), dumpRoot))
        return data;
    // Deleted only once the replacement is complete. The caller must go on with the returned
    // pointer, as the one passed in may no longer be valid.
    delete data;
    return static_cast<TlvxDataGeneric *>(object.release());
}
