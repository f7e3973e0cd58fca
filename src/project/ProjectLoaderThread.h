#pragma once

#include <QStringList>
#include <QThread>

class WebProject;

// Lists the pages of the opened site, builds the folder trees, the resource list and the stored
// page summaries and brings the site to the current format (or, for a site just imported or
// restored, renews it for a complete regeneration). No page is held: opening a large site costs
// what it shows, the summaries read only the pages changed since the last opening, and a page is
// read into memory when it is first asked for. Runs while the GUI thread waits in the loader
// dialog; nothing else uses the project meanwhile.
class ProjectLoaderThread : public QThread
{
    Q_OBJECT

public:
    ProjectLoaderThread(WebProject *project, bool refresh, const QString &defaultMessageLanguage);

    // The loading work on the calling thread, for the tools that generate a site without the
    // loader dialog.
    void load();

signals:
    void loadingProgress(int n, int total);
    void messageProgress(const QString &mess);

protected:
    void run() override;

private:
    // Reads the folder trees and brings the page summaries up to date; the number of page files.
    int loadTreesAndSummaries();
    // Rescans the catalogue of the program's web files, with their version ids.
    void reloadStaticFiles();

    WebProject *m_project;
    QString m_defaultMessageLanguage;
    bool m_refresh;
};
