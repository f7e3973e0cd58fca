/*
 * Provides the components and site copies that the page editor tests work on. A current box and an
 * older box are registered by class name, and the older one turns itself into the current one
 * through migrateComponent(). PageEditorSites copies the fixture sites to a temporary folder and
 * fills in their placeholders, so tests can change files there without touching the fixtures.
 */
#include "PageEditorTestClasses.h"

#include "TestEnvironment.h"
#include "core/util/FileSystemUtil.h"
#include "core/xml/XmlMappingContext.h"
#include "core/xml/XmlMappingRegistration.h"
#include "project/ModuleRegistry.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebProject.h"

#include <QDir>
#include <QFile>
#include <QPainter>

PageBoxData::PageBoxData()
{
    setSize(QSize(40, 40));
}

void PageBoxData::xmlSerializeData(XmlMappingContext *context)
{
    TlvxDataGeneric::xmlSerializeData(context);
    xmlMap(context, QStringLiteral("label"), label);
}

void PageBoxModule::paint(QPainter *painter)
{
    // Fills from the origin, so only the size of the geometry matters here, not its position.
    painter->fillRect(QRect(QPoint(0, 0), getData()->geometry().size()), Qt::darkGreen);
}

XmlMapping *PageOlderBoxData::migrateComponent(double)
{
    // No pointer to the new box is kept here; the caller receives the only one.
    auto *current = new PageBoxData;
    current->geometry().setPos(rect().topLeft());
    current->geometry().setSize(rect().size());
    current->geometry().setZ(zIndex());
    // A label "abc" becomes "abc converted", which tells a migrated box from one that was created
    // directly.
    current->label = label + QStringLiteral(" converted");
    return current;
}

void PageOlderBoxData::xmlSerializeFields(XmlMappingContext *context)
{
    xmlMap(context, QStringLiteral("label"), label);
}

void registerPageEditorTestClasses()
{
    registerProjectXmlClasses();
    XmlMappingRegistration::add<PageBoxData>(QStringLiteral("TlvxDataPageBox"));
    XmlMappingRegistration::add<PageOlderBoxData>(QStringLiteral("WebCompColorizedZoneData"));
    ModuleRegistry::add<PageBoxModule>(QStringLiteral("TlvxDataPageBox"));
}

bool blockPageWrites(const QString &site)
{
    const QString pages = site + QStringLiteral("web_pages");
    if (!QDir(pages).removeRecursively())
        return false;
    // The folder has to be gone before a file can take its name; the empty file stays on disk
    // after the handle closes.
    QFile blocker(pages);
    return blocker.open(QIODevice::WriteOnly);
}

bool replaceInFile(const QString &path, const QByteArray &from, const QByteArray &to)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray content = file.readAll();
    // The file must be closed before it can be opened again for writing, and its content is
    // already in memory when Truncate empties it.
    file.close();
    content.replace(from, to);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) >= 0;
}

PageEditorSites::PageEditorSites()
{
    const QByteArray version = WebProject::applicationVersionText().toUtf8();
    // The chain stops at the first step that fails and leaves m_valid false, so check isValid()
    // before using the paths.
    m_valid = m_dir.isValid()
              && FileSystemUtil::copyFolder(TestEnvironment::fixture(QStringLiteral("page_editor")),
                                            m_dir.path())
              && replaceInFile(siteA() + QStringLiteral("web_project.xml"), "@version@", version)
              && replaceInFile(siteB() + QStringLiteral("web_project.xml"), "@version@", version);
}

QByteArray PageEditorSites::clipboardFixture(const QString &name) const
{
    QFile file(TestEnvironment::fixture(QStringLiteral("clipboard/") + name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll()
        .replace("@SITE_A@", siteA().toUtf8())
        .replace("@SITE_B@", siteB().toUtf8())
        .replace("@TMP@", root().toUtf8());
}
