#pragma once

#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

class GenerationServices;
class WebProject;

// The state of one site generation pass: its project and generator, the union of the script
// and PHP module ids that the pages written so far require, and whether some page asked for
// the site search index.
class GlobalHTMLGenerationContext
{
public:
    GlobalHTMLGenerationContext(WebProject *project, GenerationServices *generator);

    WebProject *project() const { return m_project; }
    GenerationServices *generator() const { return m_generator; }
    bool isPreview() const;

    void addModule(const QString &id);
    // Each id once, in ascending string order.
    QStringList requiredModules() const;

    bool isSearchIndexRequested() const;
    void setSearchIndexRequested(bool requested);

    // True the first time the text is asked about in this pass: a message that every page and
    // language writing the same component would give is given once.
    bool isFirstReport(const QString &text);

private:
    // Pages of one pass are written on several threads at once.
    mutable QMutex m_mutex;
    bool m_searchIndexRequested = false;
    GenerationServices *m_generator;
    QMap<QString, bool> m_modules;
    QSet<QString> m_reports;
    WebProject *m_project;
};
