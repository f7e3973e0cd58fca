/*
 * Builds an installer archive at run time and makes it visible as a Qt resource for as long as the
 * object lives. The constructor is a chain in which each step uses the file made by the one
 * before: PHP source, zip, resource list, compiled resource, registration. A failed zip or
 * resource step ends with m_registered still false, so callers must check isRegistered() before
 * relying on the archive.
 */
#include "CarriedShopVersion.h"

#include "TestFiles.h"

#include <QLibraryInfo>
#include <QProcess>
#include <QResource>

CarriedShopVersion::CarriedShopVersion(const QString &shopVersion, const QString &apiVersion)
{
    const QString name = QStringLiteral("vq-api-%1.zip").arg(shopVersion);
    const QString info = QStringLiteral("vq/WInfo.php");
    if (!TestFiles::writeFile(
            m_folder.filePath(QStringLiteral("tree/") + info),
            QStringLiteral("<?php\nclass WInfo\n{\n    public static $apiVersion = \"%1\";\n"
                           "    public static $forPrestaVersion = \"%2\";\n}\n")
                .arg(apiVersion, shopVersion)
                .toUtf8()))
        return;
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral(VELLORIA_SOURCE_DIR "/tools/pack_zip.py"), m_folder.filePath(name),
                  m_folder.filePath(QStringLiteral("tree")), info});
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return;
    const QString qrc = m_folder.filePath(QStringLiteral("carried.qrc"));
    TestFiles::writeFile(qrc, QStringLiteral("<RCC><qresource prefix=\"/prestashop/installer\">"
                                             "<file>%1</file></qresource></RCC>")
                                  .arg(name)
                                  .toUtf8());
    m_rcc = m_folder.filePath(QStringLiteral("carried.rcc"));
    const QString rcc
        = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/rcc");
    QProcess process;
    process.setWorkingDirectory(m_folder.path());
    process.start(rcc, {QStringLiteral("--binary"), qrc, QStringLiteral("-o"), m_rcc});
    m_registered = process.waitForFinished(30000) && process.exitCode() == 0
                   && QResource::registerResource(m_rcc);
}

CarriedShopVersion::~CarriedShopVersion()
{
    // The destructor body runs before m_folder is destroyed, so the resource file still exists
    // while it is unregistered.
    if (m_registered)
        QResource::unregisterResource(m_rcc);
}
