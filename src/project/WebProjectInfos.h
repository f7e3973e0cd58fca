#pragma once

#include "core/xml/XmlMapping.h"

#include <QDateTime>
#include <QString>

class WebProject;

// "lastModified.info", two folder levels above a site folder: when the site was last saved
// and the size of the folder the projects list shows for it, read without opening the site.
// Reading and writing it never fail visibly: a site without the file keeps the defaults.
class WebProjectInfos : public XmlMapping
{
public:
    static inline const QString fileName = QStringLiteral("lastModified.info");
    static inline const QString rootName = QStringLiteral("WebProjectInfos");

    WebProjectInfos() = default;
    // Reads folder + "/lastModified.info" when it can.
    explicit WebProjectInfos(const QString &folderPath);

    QString xmlTagName() const override { return rootName; }
    void xmlSerialize(XmlMappingContext *ctx) override;

    static QString filePath(const WebProject *project);
    void load(const WebProject *project);
    // The time now, and the size of the folder holding the file as it stands before a save.
    void refresh(const WebProject *project);
    void save(const WebProject *project) const;
    // The site lies in a profile's "web_sites" folder, the only place the projects list shows.
    // Two levels above a site opened from anywhere else lies no profile, perhaps the root of the
    // disk: nothing is measured or written there.
    static bool isInProfile(const WebProject *project);

    QDateTime lastModified() const { return m_lastModified; }
    qint64 size() const { return m_size; }

private:
    QDateTime m_lastModified;
    qint64 m_size = -1;
};
