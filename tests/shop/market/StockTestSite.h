#pragma once

#include "generation/PublisherInformations.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "project/WebProject.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class ProjectGeneration;

// A copy of a fixture site opened as the program opens a site, current while the object lives,
// with generation passes that build into the folder "$distant/" beside it and keep the
// synchronisation state from one pass to the next, as publications do.
class StockTestSite
{
public:
    explicit StockTestSite(const QString &fixture);
    ~StockTestSite();
    StockTestSite(const StockTestSite &) = delete;
    StockTestSite &operator=(const StockTestSite &) = delete;

    bool isOpened() const { return m_opened; }
    WebProject &project() { return m_project; }
    QString workPath() const { return m_publication.workPath; }
    // Runs a new pass; true when it ran through. The console lines of the pass are kept.
    bool generate();
    const QStringList &console() const { return m_console; }
    QStringList failedFiles() const { return m_failedFiles; }

private:
    QTemporaryDir m_dir;
    WebProject m_project;
    bool m_opened = false;
    WebSiteSynchronizationStatus m_state;
    PublisherInformations m_publication;
    QStringList m_console;
    QStringList m_failedFiles;
};
