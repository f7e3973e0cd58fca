#include "generation/WebSiteSynchronizationStatus.h"

#include "core/xml/XmlDocumentParser.h"
#include "core/xml/XmlElement.h"
#include "core/xml/XmlMappingContext.h"
#include "project/ResourceReference.h"
#include "project/WebProject.h"

#include <QFileInfo>

WebSiteSynchronizationStatus::WebSiteSynchronizationStatus(QObject *parent)
    : QObject(parent)
{}

void WebSiteSynchronizationStatus::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("id_modification_project"), m_idModificationProject);
    xmlMap(ctx, QStringLiteral("synchro_elements"), m_synchroElements);
    // Absent from states written before pages were recorded, and from states without a page
    // record (then every page is read): the file keeps its earlier form.
    if (ctx->isWriting() && m_pageRecordItems.items.isEmpty())
        return;
    xmlMap(ctx, QStringLiteral("page_inputs"), m_pageInputs);
    xmlMap(ctx, QStringLiteral("page_records"), m_pageRecordItems);
}

QString WebSiteSynchronizationStatus::folderOf(const QString &name)
{
    const QString folder = QFileInfo(name).path();
    if (folder == QLatin1String(".") || folder == QLatin1String("/"))
        return QString();
    return folder + QLatin1Char('/');
}

bool WebSiteSynchronizationStatus::isSafeName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QChar(0)) || name.contains(QLatin1Char('\r'))
        || name.contains(QLatin1Char('\n')) || (name.size() >= 2 && name.at(1) == QLatin1Char(':')))
        return false;
    return !name.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

bool WebSiteSynchronizationStatus::checkElement(const QString &name, const QString &id, bool used)
{
    const auto found = m_elements.find(name);
    if (found != m_elements.end()) {
        if (id.isEmpty())
            return false;
        if (found->id() == id) {
            found->setUsed(used);
            found->setUnchanged(true);
            return true;
        }
    }
    addElement(name, id, used);
    return false;
}

bool WebSiteSynchronizationStatus::checkResource(const QString &prefix,
                                                 const ResourceReference *ref,
                                                 const WebProject *project, const QString &language,
                                                 const QString &target, const QString &name)
{
    if (!ref)
        return false;
    const QString elementName = prefix + (name.isEmpty() ? ref->publishedImage() : name);
    QString id = ref->syncModification();
    if (ref->type() == ResourceReference::File) {
        const bool multilanguage = project && project->multilanguageSettings().isMultilanguage();
        id = language + QLatin1Char('#') + target + QLatin1Char('#')
             + QLatin1Char(multilanguage ? '1' : '0') + QLatin1Char('#') + id;
    }
    return checkElement(elementName, id, true);
}

bool WebSiteSynchronizationStatus::keepElement(const QString &name)
{
    const auto found = m_elements.find(name);
    if (found == m_elements.end() || found->id().isEmpty())
        return false;
    found->setUsed(true);
    found->setUnchanged(true);
    return true;
}

void WebSiteSynchronizationStatus::setPageInputs(const QString &inputs)
{
    if (inputs == m_pageInputs)
        return;
    m_pageInputs = inputs;
    m_pageRecords.clear();
    m_keptPageRecords.clear();
}

bool WebSiteSynchronizationStatus::pageRecord(const QString &page, PageSourceRecord &record) const
{
    const auto found = m_pageRecords.constFind(page);
    if (found == m_pageRecords.constEnd())
        return false;
    record = *found;
    return true;
}

void WebSiteSynchronizationStatus::setPageRecord(const PageSourceRecord &record)
{
    m_pageRecords.insert(record.page, record);
    m_keptPageRecords.insert(record.page);
}

void WebSiteSynchronizationStatus::keepPageRecord(const QString &page)
{
    if (m_pageRecords.contains(page))
        m_keptPageRecords.insert(page);
}

void WebSiteSynchronizationStatus::removePageRecord(const QString &page)
{
    m_pageRecords.remove(page);
    m_keptPageRecords.remove(page);
}

void WebSiteSynchronizationStatus::addElement(const QString &name, const QString &id, bool used)
{
    SynchroElement element(name, id);
    element.setUsed(used);
    insert(name, element);
}

void WebSiteSynchronizationStatus::insert(const QString &name, const SynchroElement &element)
{
    // A name recorded again replaces its element: its folder holds no further file.
    const bool known = m_elements.contains(name);
    m_elements.insert(name, element);
    const QString folder = folderOf(name);
    if (!folder.isEmpty() && !known)
        ++m_folderCounts[folder];
}

void WebSiteSynchronizationStatus::removeElement(const QString &name)
{
    const QString folder = folderOf(name);
    if (!folder.isEmpty()) {
        const auto found = m_folderCounts.find(folder);
        if (found == m_folderCounts.end())
            m_folderCounts.insert(folder, 0);
        else
            --*found;
    }
    m_elements.remove(name);
}

void WebSiteSynchronizationStatus::removeElements(const QStringList &names)
{
    for (const QString &name : names)
        removeElement(name);
}

bool WebSiteSynchronizationStatus::element(const QString &name, SynchroElement &element) const
{
    const auto found = m_elements.constFind(name);
    if (found == m_elements.constEnd())
        return false;
    element = *found;
    return true;
}

void WebSiteSynchronizationStatus::setAllUsed(bool used)
{
    for (SynchroElement &element : m_elements)
        element.setUsed(used);
}

bool WebSiteSynchronizationStatus::listChanges(QStringList &unused, QStringList &changed) const
{
    unused.clear();
    changed.clear();
    for (const SynchroElement &element : m_elements) {
        if (!element.isUsed())
            unused.append(element.name());
        else if (!element.isUnchanged())
            changed.append(element.name());
    }
    return !unused.isEmpty() || !changed.isEmpty();
}

QString WebSiteSynchronizationStatus::describe() const
{
    QString text;
    for (const SynchroElement &element : m_elements) {
        if (element.isUsed())
            text += QStringLiteral(" *");
        text += element.name();
        if (!element.isUnchanged())
            text += QStringLiteral(" +");
        text += QStringLiteral("<br>");
    }
    return text;
}

bool WebSiteSynchronizationStatus::loadFromData(const QByteArray &data)
{
    XmlDocument document;
    if (data.isEmpty()) {
        loadFromDocument(document);
        return true;
    }
    XmlDocumentParser::parse(data, document, fileName);
    return loadFromDocument(document);
}

bool WebSiteSynchronizationStatus::loadFromDocument(const XmlDocument &document)
{
    m_elements.clear();
    m_folderCounts.clear();
    m_synchroElements.items.clear();
    m_pageInputs.clear();
    m_pageRecords.clear();
    m_keptPageRecords.clear();
    m_pageRecordItems.items.clear();
    const bool read = fromDocument(document, xmlTagName());
    for (const SynchroElement &element : std::as_const(m_synchroElements.items)) {
        // Names decide what is removed from the web space: one that could reach outside the site
        // is dropped.
        if (isSafeName(element.name()))
            insert(element.name(), SynchroElement(element.name(), element.id()));
    }
    m_synchroElements.items.clear();
    for (const PageSourceRecord &record : std::as_const(m_pageRecordItems.items)) {
        if (!record.page.isEmpty() && !record.sources.isEmpty())
            m_pageRecords.insert(record.page, record);
    }
    m_pageRecordItems.items.clear();
    return read;
}

bool WebSiteSynchronizationStatus::saveToFile(const QString &path)
{
    m_synchroElements.items.clear();
    for (const SynchroElement &element : std::as_const(m_elements)) {
        if (element.isUsed())
            m_synchroElements.items.append(SynchroElement(element.name(), element.id()));
    }
    m_pageRecordItems.items.clear();
    for (const PageSourceRecord &record : std::as_const(m_pageRecords)) {
        if (m_keptPageRecords.contains(record.page))
            m_pageRecordItems.items.append(record);
    }
    const bool saved = XmlMapping::saveToFile(path, xmlTagName());
    m_pageRecordItems.items.clear();
    return saved;
}
