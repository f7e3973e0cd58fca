#pragma once

#include "project/SynchronizedContainer.h"

#include <QString>

// The site search index: one script per site language ("vq_search_index_<language>.js") that
// lists the words of the site, where each occurs and the pages with their address, title and
// description, read by the search box in the browser. A language's file is written again whenever
// its content differs from the one the last pass recorded.
class SearchIndexContainer : public SynchronizedContainer
{
public:
    SearchIndexContainer();

    void xmlSerialize(XmlMappingContext *ctx) override;
    int currentVersion() const override { return 8; }
    bool buildFile(GlobalHTMLGenerationContext *, const QString &) override { return false; }
    // Writes the file of every site language whose content changed since the last publication.
    void publish(GlobalHTMLGenerationContext *ctx, GenerationServices *generation) override;

    quint16 indexCrc() const { return m_indexCrc; }
    void setIndexCrc(quint16 crc) { m_indexCrc = crc; }

    // The published name of a language's file, derived from the stamp's file name.
    QString publishedName(const QString &language) const;
    static QString buildJavascriptIndex(WebProject *project, const QString &language, bool preview);

private:
    ushort m_indexCrc = 0;
};
