/*
 * Reads a version list from XML bytes and picks the first valid entry; xmlSerialize ties the
 * entries to the name "version_list".
 */
#include "app/VersionList.h"

#include "core/xml/XmlElement.h"

#include <QByteArray>

void VersionList::xmlSerialize(XmlMappingContext *context)
{
    xmlMap(context, QStringLiteral("version_list"), versions);
}

bool VersionList::read(const QByteArray &data)
{
    const qsizetype end = data.indexOf('\0');
    XmlDocument document;
    if (!document.setContent(end < 0 ? data : data.left(end)))
        return false;
    return fromDocument(document, rootName);
}

bool VersionList::firstValidVersion(AppVersion *out) const
{
    for (const AppVersion &version : versions.items) {
        if (version.isValid()) {
            // A null out only asks whether a valid entry exists; without one, out is left
            // untouched.
            if (out)
                *out = version;
            return true;
        }
    }
    return false;
}
