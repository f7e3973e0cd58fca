#pragma once

#include "core/xml/XmlMapping.h"
#include "core/xml/XmlMappingVector.h"
#include "project/HyperLink.h"

#include <QRegularExpression>
#include <QString>

#include <functional>

class ResourceReferenceOperation;

// Custom HTML code as the user typed it, whether it is written at all, and the resource files
// that its markers "VQ_INTERN_URL[name]" name (file links, one per marker, duplicates kept).
class HtmlCodeItem : public XmlMapping
{
public:
    static inline const QString internUrlMarker = QStringLiteral("VQ_INTERN_URL");
    static inline const QString invalidMarker = QStringLiteral("VQ_INTERN_URL[*invalid*]");

    // The marker expression: the name ends at the first "]" and holds no ")".
    static const QRegularExpression &internUrlPattern();
    // Only a file name of the resource folder may be a marker's name: a path could make
    // publication copy a file from outside the site.
    static bool isUsableMarkerName(const QString &name);
    // The names of the markers of a code, in order, duplicates kept, unusable names left out.
    static QStringList markerNames(const QString &code);
    // The code with every marker replaced by what the function answers for its file name.
    static QString replaceMarkers(const QString &code,
                                  const std::function<QString(const QString &name)> &replacement);

    QString code() const { return m_code; }
    void setCode(const QString &code) { m_code = code; }
    bool isActive() const { return m_active; }
    void setActive(bool on) { m_active = on; }
    QString &codeField() { return m_code; }
    bool &activeField() { return m_active; }
    const QVector<HyperLink> &attachedFiles() const { return m_attachedFiles.items; }

    void clearAttachedFiles() { m_attachedFiles.items.clear(); }
    void addAttachedFile(const QString &name);
    // Rewrites into the invalid marker every marker whose name is no attached file link (and,
    // with checkFiles, no file of filesFolder, given with its trailing separator).
    void checkInternalUrls(bool checkFiles, const QString &filesFolder);
    // Hands each attached file link to the operation, except links whose name is a path: a
    // received page file may carry one, and publication must not copy what it names.
    void applyResourceOperation(ResourceReferenceOperation *op);

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    bool isAttached(const QString &name, bool checkFiles, const QString &filesFolder) const;

    QString m_code;
    bool m_active = true;
    XmlMappingVector<HyperLink> m_attachedFiles;
};
