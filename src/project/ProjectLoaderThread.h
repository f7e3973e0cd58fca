#pragma once

#include <QStringList>
#include <QThread>

class WebProject;

// Reads every page of the opened site into its page cache, then builds the folder trees, the
// image referential and the resource list and brings the site to the current format (or, for
// a site just imported or restored, renews it for a complete regeneration). Runs while the GUI
// thread waits in the loader dialog; nothing else uses the project meanwhile.
class ProjectLoaderThread : public QThread
{
    Q_OBJECT

public:
    ProjectLoaderThread(WebProject *project, bool refresh, const QString &defaultMessageLanguage);

    // The loading work on the calling thread, for the tools that generate a site without the
    // loader dialog.
    void load();

    // Web fonts used by the site's pages that this computer lacks; read after the run.
    QStringList missingFonts() const { return m_missingFonts; }

signals:
    void loadingProgress(int n, int total);
    void messageProgress(const QString &mess);

protected:
    void run() override;

private:
    // Gives the pictures of pages converted from older classes their published names.
    void nameConvertedPictures(const QStringList &pages);
    // Rescans the catalogue of the program's web files, with their version ids.
    void reloadStaticFiles();

    QStringList m_missingFonts;
    WebProject *m_project;
    QString m_defaultMessageLanguage;
    bool m_refresh;
};
