#pragma once

#include "core/xml/XmlMappingVector.h"
#include "project/FilesInfoEntry.h"

#include <QMap>
#include <QString>

class WebProject;

// The list of the files the user added to the site ("$files_info.xml" in the files folder):
// a modification id and an import source per file, kept in line with the folder.
class FilesInfo : public XmlMapping
{
public:
    static inline const QString fileName = QStringLiteral("$files_info.xml");
    static inline const QString rootName = QStringLiteral("list_items");

    QString xmlTagName() const override { return rootName; }
    void xmlSerialize(XmlMappingContext *ctx) override;

    // Reads the list of the project's files folder and brings it in line with the folder;
    // false (entries empty) when the list cannot be read.
    bool load(const WebProject *project);
    bool save();
    // Stores the entry under its key; an entry without modification id gets a new one.
    void setEntry(const FilesInfoEntry &entry);
    bool find(const QString &key, FilesInfoEntry *entry) const;

    QMap<QString, FilesInfoEntry> entries() const { return m_entries; }
    QString path() const { return m_path; }

private:
    static void giveNewId(FilesInfoEntry &entry);

    XmlMappingVector<FilesInfoEntry> m_items;
    QMap<QString, FilesInfoEntry> m_entries;
    QString m_path;
};
