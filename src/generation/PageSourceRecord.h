#pragma once

#include "core/xml/XmlMapping.h"
#include "generation/PageSourceList.h"
#include "project/PageBuildRecord.h"

#include <QSet>
#include <QString>
#include <QStringList>

// A page as the last pass of a work folder wrote it: the page files its writing read, each with
// the fingerprint its file had before the reading, and what its writing asked of the pass. Kept
// in the synchronisation state, so that a pass finding the same fingerprints repeats the requests
// instead of reading the page.
class PageSourceRecord : public XmlMapping
{
public:
    QString xmlTagName() const override { return QStringLiteral("page_record"); }
    void xmlSerialize(XmlMappingContext *ctx) override;

    QString page;
    // The page of a record, as a table of records orders them.
    static const QString &pageOf(const PageSourceRecord &record) { return record.page; }
    // Page file name and fingerprint, the page's own first.
    PageSourceList sources;
    PageBuildRequests requests;
    // Whether the state holding the record keeps it for its next save: set and read by that
    // state only, never stored.
    bool kept = false;

    // Has the request lists share one copy where they can: a large site's records are held
    // through a whole pass, pages of one shape ask for the same modules (known holds the lists
    // met so far, this one added when new), and a page's files are most often the names it
    // checked.
    void shareLists(QSet<QStringList> &known);
};

// Its members are moved as they are, so that a large state's table of records grows in place.
Q_DECLARE_TYPEINFO(PageSourceRecord, Q_RELOCATABLE_TYPE);
