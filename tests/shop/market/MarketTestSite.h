#pragma once

#include "project/HyperLink.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class WebProject;

// A current project in a temporary folder, with the picture "vq_files/logo.png" (600 x 200) in
// its resources, and a program folder made current, into which a test writes the application
// data it needs. Both end with the object.
class MarketTestSite
{
public:
    MarketTestSite();
    ~MarketTestSite();
    MarketTestSite(const MarketTestSite &) = delete;
    MarketTestSite &operator=(const MarketTestSite &) = delete;

    bool isValid() const;
    WebProject *project() const { return m_project.get(); }
    // Writes a file below the program folder ("datas/resources_project/..."), folders included.
    bool writeProgramFile(const QString &relativePath, const QByteArray &bytes);
    static HyperLink fileLink(const QString &name);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<WebProject> m_project;
    QString m_earlierFolder;
    bool m_valid = false;
};
