#pragma once

#include "project/WebProjectInfos.h"

#include <QFileInfo>
#include <QString>

// One profile of the welcome list: its "user.xml" (which need not exist), its name (the folder's)
// and the date and size its "lastModified.info" records. Two entries are equal when they name the
// same profile file; they sort by name, ignoring case.
class ProjectEntry
{
public:
    ProjectEntry() = default;
    explicit ProjectEntry(const QFileInfo &file);

    const QFileInfo &file() const { return m_file; }
    const QString &name() const { return m_name; }
    const WebProjectInfos &infos() const { return m_infos; }

    bool operator==(const ProjectEntry &other) const { return m_file == other.m_file; }
    bool operator!=(const ProjectEntry &other) const { return !(*this == other); }
    bool operator<(const ProjectEntry &other) const;

private:
    QFileInfo m_file;
    QString m_name;
    WebProjectInfos m_infos;
};
