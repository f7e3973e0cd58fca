#pragma once

#include "project/SynchronizedContainer.h"

#include <QString>

// The site search index: one script per site language ("vq_search_index_<language>.js") that
// lists the words of the site, where each occurs and the pages with their address, title and
// description, read by the search box in the browser. Its stamp is touched whenever the words of
// the pages change, so that every language file is published again.
class SearchIndexContainer : public SynchronizedContainer
{
public:
    SearchIndexContainer();

    void xmlSerialize(XmlMappingContext *ctx) override;
    int currentVersion() const override { return 8; }
    bool buildFile(GlobalHTMLGenerationContext *, const QString &) override { return false; }
    // Writes the file of every site language that changed since the last publication.
    void publish(GlobalHTMLGenerationContext *ctx, GenerationServices *generation) override;

    quint16 indexCrc() const { return m_indexCrc; }
    void setIndexCrc(quint16 crc) { m_indexCrc = crc; }

    // The published name of a language's file, derived from the stamp's file name.
    QString publishedName(const QString &language) const;
    // Writes the index of the language to path, replacing it in one step; false when it could
    // not be written.
    static bool writeIndexFile(WebProject *project, const QString &path, const QString &language,
                               bool preview);
    static QString buildJavascriptIndex(WebProject *project, const QString &language, bool preview);

private:
    ushort m_indexCrc = 0;
};
