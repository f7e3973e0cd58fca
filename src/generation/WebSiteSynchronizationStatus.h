#pragma once

#include "core/util/FileIdentity.h"
#include "core/util/SortedTable.h"
#include "core/xml/XmlMapping.h"
#include "core/xml/XmlMappingVector.h"
#include "generation/PageSourceRecord.h"
#include "generation/SynchroElement.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QIODevice;
class SynchronizationJournal;

class XmlDocument;
class ResourceReference;
class WebProject;

// The synchronisation state of a generated site: every file of it with the id of its content,
// stored as "quorvel_synchronization.xml". The generation records what it builds in it and learns
// what is unchanged; the difference of two states tells the publisher what to upload and remove.
// Used by one thread at a time.
class WebSiteSynchronizationStatus : public QObject, public XmlMapping
{
    Q_OBJECT

public:
    static inline const QString fileName = QStringLiteral("quorvel_synchronization.xml");

    explicit WebSiteSynchronizationStatus(QObject *parent = nullptr);
    ~WebSiteSynchronizationStatus() override;

    QString xmlTagName() const override { return QStringLiteral("synchro_status"); }
    void xmlSerialize(XmlMappingContext *ctx) override;

    QString idModificationProject() const { return m_idModificationProject; }
    void setIdModificationProject(const QString &id);

    // True when name is recorded with this id (it is then marked used and unchanged). An empty id
    // changes nothing recorded; otherwise name is recorded anew with the id, changed.
    bool checkElement(const QString &name, const QString &id, bool used);
    // checkElement for a resource reference: its name (name, else its published name) after the
    // prefix, its modification id; the id of a file reference also tells the language, the target
    // and whether the site is multi-language. False without a reference.
    bool checkResource(const QString &prefix, const ResourceReference *ref,
                       const WebProject *project, const QString &language, const QString &target,
                       const QString &name);
    // The element checkResource checks, ref not null: made without the state, so that writers
    // on several threads make it before they take their turn at the state.
    static SynchroElement resourceElement(const QString &prefix, const ResourceReference *ref,
                                          const WebProject *project, const QString &language,
                                          const QString &target, const QString &name);
    // Whether name is recorded with an id, as a file built by a pass.
    bool isElementBuilt(const QString &name) const;
    // Marks name used and unchanged when it is recorded with an id; false otherwise.
    bool keepElement(const QString &name);
    // The element of name when it is recorded with an id, else null: isElementBuilt() with the
    // element found, so that a pass keeping a large site's pages finds each one once. Safe from
    // several threads while the state does not change.
    const SynchroElement *builtElement(const QString &name) const;
    // The same for names looked up mostly in their order, from hint, which this moves.
    const SynchroElement *builtElement(const QString &name, qsizetype &hint) const;
    // Marks used and unchanged elements that builtElement() gave, the state unchanged since.
    void keepBuiltElements(const std::vector<const SynchroElement *> &elements);
    void addElement(const QString &name, const QString &id, bool used);
    void insert(const QString &name, SynchroElement element);
    void removeElement(const QString &name);
    void removeElements(const QStringList &names);
    bool element(const QString &name, SynchroElement &element) const;
    void setAllUsed(bool used);
    // Names of the elements not used, and of those used and changed, in name order; true when
    // either list is not empty.
    bool listChanges(QStringList &unused, QStringList &changed) const;
    QString describe() const;

    // How many elements the state holds, used or not.
    qsizetype elementCount() const { return m_elements.size(); }
    // The names of the elements, in name order.
    QStringList elementNames() const;
    // Calls visit with each element, in name order.
    void forEachElement(const std::function<void(const SynchroElement &)> &visit) const;
    // The element of that name, with an id or not; null when there is none.
    const SynchroElement *findElement(const QString &name) const { return m_elements.find(name); }

    // The site-wide inputs of the pages the page records were made with; records made with
    // other inputs are dropped when they are set.
    QString pageInputs() const { return m_pageInputs; }
    void setPageInputs(const QString &inputs);
    // Records how a page was written in this pass (replacing an earlier record), or keeps the
    // earlier one; only the records set or kept since loading are saved.
    void setPageRecord(const PageSourceRecord &record);
    void setPageRecord(PageSourceRecord &&record);
    void keepPageRecord(const QString &page);
    // keepPageRecord() for records that pageRecords() holds, found already.
    void keepPageRecords(const std::vector<const PageSourceRecord *> &records);
    void removePageRecord(const QString &page);
    qsizetype pageRecordCount() const { return m_pageRecords.size(); }
    // The record of that page, or null. Safe from several threads while the state does not
    // change.
    const PageSourceRecord *findPageRecord(const QString &page) const
    {
        return m_pageRecords.find(page);
    }
    // The same for pages looked up mostly in the order of their names, from hint, which this
    // moves (SortedTable::findNear()).
    const PageSourceRecord *findPageRecord(const QString &page, qsizetype &hint) const
    {
        return m_pageRecords.findNear(page, hint);
    }
    // Calls visit with each record, in page order.
    void forEachPageRecord(const std::function<void(const PageSourceRecord &)> &visit) const;
    // For each folder ("a/b/") that held elements of this state, how many it holds now; 0 for a
    // folder this state emptied.
    const QMap<QString, int> &folderCounts() const { return m_folderCounts; }

    // Called with a stretch of the bytes being read, from and to, that the reading is past.
    using BytesPassed = std::function<void(const char *, const char *)>;
    // Replaces the state by the one in the bytes. Empty bytes give an empty state; false (an
    // empty state) for bytes that are no such state. bytesRead, when given, is called once the
    // bytes are no longer needed, before what they hold is entered into the state: a large
    // site's state file lies in memory whole while it is read. bytesPassed, when given, is
    // called, from the reading's threads, with stretches of a megabyte or so the reading is past:
    // it comes back to them only to read the bytes again another way, which a caller whose bytes
    // map a file can let go of meanwhile.
    bool loadFromData(const QByteArray &data, const std::function<void()> &bytesRead = nullptr,
                      const BytesPassed &bytesPassed = nullptr);
    // Exchanges what this state and other hold.
    void swapContent(WebSiteSynchronizationStatus &other);
    bool loadFromDocument(const XmlDocument &document);
    // Whether the bytes loadFromData() last took stand exactly as a save of the whole state
    // they gave writes it: in its form, its order and its blanks, nothing dropped.
    bool isLoadedAsWritten() const { return m_loadedAsWritten; }
    // Notes that the file of that identity holds the bytes this state was just loaded from: when
    // they are the very bytes it writes, a save that finds every element used, every record kept
    // and nothing else changed since leaves the file as it is, without making its bytes. Known
    // as the bytes are read: a large site's state (some 200 MB at 100,000 pages) written again
    // to compare took most of a processor's second of a pass that finds nothing changed.
    void noteLoadedFrom(const FileIdentity &file);
    // Writes the used elements; false when the file could not be written whole. A file that
    // holds these bytes already is left as it is. Once the file of the journal is saved, the
    // journal is cleared.
    bool saveToFile(const QString &path);

    // Keeps, from now until the state is saved at stateFile, the names of the recorded files
    // that a pass is about to write again (given another id) in a journal beside that file.
    // What an interrupted pass left in it is forgotten first: those files, and the pages whose
    // records name them, are unknown and built again.
    void openJournal(const QString &stateFile);
    // The open journal, or null.
    SynchronizationJournal *journal() const { return m_journal.get(); }
    // The file's bytes: the used elements and the page records set or kept since loading.
    QByteArray toBytes() const;
    // Writes what toBytes() gives to device a piece at a time, never holding a large site's
    // state whole; false, and nothing more written, once the device does not take a piece whole.
    bool writeTo(QIODevice *device) const;

    // The folder key of a name ("a/b/" for "a/b/c.html"), empty for a name at the root.
    static QString folderOf(const QString &name);
    // A name that may stand in a state: relative, inside the site, without "\", NUL or a line
    // break.
    static bool isSafeName(const QString &name);

signals:
    void message(const QString &text);

private:
    // Whether the file known to hold this state whole holds what a save would write now.
    bool isAsStored() const;
    // What the file at path holds is this state's whole, as a save left it, or no longer known.
    void noteSaved(const QString &path);
    // The persisted lists, filled from the state while the mapping writes it.
    void fillStoredItems();
    // Enters the persisted lists just read into the state and empties them; false when an item
    // was dropped or came out of the maps' order.
    bool takeStoredItems();
    // Marks a record of this state kept.
    void markKept(PageSourceRecord &record);
    // saveToFile() but for the journal.
    bool writeFile(const QString &path);
    // Notes in the journal, when one is open, that the recorded file of found is about to be
    // written with the content of id.
    void noteRewritten(const SynchroElement &found, const QString &id);

    SortedTable<SynchroElement, &SynchroElement::nameOf> m_elements;
    QMap<QString, int> m_folderCounts;
    QString m_idModificationProject;
    XmlMappingVector<SynchroElement> m_synchroElements;
    QString m_pageInputs;
    // Each record marked whether it is kept: a set of the kept pages' names took a large site's
    // unchanged pass tens of milliseconds to fill, and held every name again.
    SortedTable<PageSourceRecord, &PageSourceRecord::pageOf> m_pageRecords;
    qsizetype m_keptRecordCount = 0;
    XmlMappingVector<PageSourceRecord> m_pageRecordItems;
    // How many elements are not used.
    qsizetype m_unusedCount = 0;
    // The file that holds the elements and records as they are, every one of them, with the
    // modification id and the page inputs; forgotten at any change to them.
    std::optional<FileIdentity> m_stored;
    bool m_loadedAsWritten = false;
    std::unique_ptr<SynchronizationJournal> m_journal;
};
