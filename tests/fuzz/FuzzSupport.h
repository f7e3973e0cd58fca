#pragma once

// Shared by the fuzz targets of the stored-file readers: the application and the classes the
// readers need, a scratch site to read from, and the check that what was read is written back
// in a form that reads again.

#include "core/xml/XmlDocumentParser.h"
#include "core/xml/XmlElement.h"
#include "core/xml/XmlMapping.h"
#include "project/ComponentTestClasses.h"
#include "project/WebProject.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace Fuzz {

inline void initialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the whole run; the readers' diagnostics would only slow it down.
    new QGuiApplication(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    registerComponentTestClasses();
}

// An empty site in a folder of its own, opened once for the whole run.
inline WebProject &site()
{
    static QTemporaryDir *folder = new QTemporaryDir;
    static WebProject *project = [] {
        const QString path = folder->path() + QStringLiteral("/u/web_sites/site/");
        QDir().mkpath(path + QStringLiteral("web_pages"));
        QDir().mkpath(path + QStringLiteral("resources/images"));
        QDir().mkpath(path + QStringLiteral("resources/tolvex_files"));
        auto *opened = new WebProject;
        opened->open(path, true);
        return opened;
    }();
    return *project;
}

inline void writeFile(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
}

// A document the mapping writes and its own reader refuses would lose the site at the next
// opening: whatever was read must be written back readable.
inline void checkWrittenBack(const XmlMapping &object, const QString &rootName)
{
    XmlDocument document;
    const QByteArray written = object.toXmlString(rootName, true).toUtf8();
    if (!XmlDocumentParser::parse(written, document, QString())
        || document.documentElement().tagName() != rootName) {
        std::fprintf(stderr, "written back unreadable:\n%s\n", written.constData());
        std::abort();
    }
}

} // namespace Fuzz
