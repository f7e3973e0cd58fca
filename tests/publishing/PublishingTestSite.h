#pragma once

// A copy of the small fixture site with a server access file, opened as the program opens a
// site, and one publication of it run as the program runs one: step 1 on this thread, step 2 on
// a worker thread, signals collected on this thread.

#include "generation/PublisherInformations.h"
#include "project/WebProject.h"
#include "project/WebSpace.h"

#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class Publisher;

// What one publication reported.
struct PublicationRun
{
    bool result = false;
    int status = -1;
    QString lastError;
    QStringList console;
    QStringList messages;
    // Remote paths of the uploads begun, and of the uploads and removals that succeeded.
    QStringList started;
    QStringList uploaded;
    QStringList removed;
    QList<int> states;
    int workListSize = 0;
};

class PublishingTestSite
{
public:
    static inline const QString htaccessText = QStringLiteral("Options -Indexes\n");

    PublishingTestSite();
    ~PublishingTestSite();

    bool opened() const { return m_opened; }
    QString sitePath() const { return m_dir.path() + QStringLiteral("/site/"); }
    QString tempPath(const QString &name) const { return m_dir.filePath(name); }

    // Publish into a local folder; a custom FTP server (publication root "/www/") on a port.
    void setLocalTarget(const QString &folder, const QString &siteFolder = QString());
    void setFtpTarget(quint16 port, const QString &user, const QString &password,
                      const QString &siteFolder = QString(), int protocol = 0,
                      const QString &tlsPin = QString());
    void setWebSpace(const CustomConnexionSettings &settings, const QString &siteFolder);

    // One publication (or preview); beforeStep2 runs on this thread between the two steps.
    PublicationRun publish(bool preview = false,
                           const std::function<void(Publisher &)> &beforeStep2 = {});

    // Relative paths of the files below a folder, hidden ones included, sorted.
    static QStringList treeOf(const QString &folder);

    // Marks the page modified, so that its file is built and published again.
    void touchPage(const QString &name);
    // A page of the site linking to a file of the site's library.
    bool addLibraryFile(const QString &page, const QString &name, const QByteArray &content);

    WebProject project;
    PublisherInformations infos;

private:
    QTemporaryDir m_dir;
    bool m_opened = false;
};
