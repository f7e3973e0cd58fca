#pragma once

#include "TestFiles.h"
#include "generation/WebSiteSynchronizationStatus.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QRegularExpression>
#include <QString>

namespace GeneratedFiles {

// The files of a folder but a generation state (hidden ones, a work folder's listing among them,
// left out), with the stamps of the generation that pages and the sitemap carry left out.
inline QMap<QString, QByteArray> generatedFiles(const QString &work)
{
    // A page's stamp is its time and a random run of stars.
    static const QRegularExpression generationTime(
        "<!-- \\d{4}-\\d\\d-\\d\\dT[0-9:]+ \\**-->|"
        "\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d(\\+\\d\\d:\\d\\d)?");
    QMap<QString, QByteArray> files;
    QDirIterator it(work, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(work).relativeFilePath(path);
        if (name == WebSiteSynchronizationStatus::fileName)
            continue;
        QByteArray content = TestFiles::readFile(path);
        if (name.endsWith(".html") || name.endsWith(".xml"))
            content = QString::fromUtf8(content).remove(generationTime).toUtf8();
        files.insert(name, content);
    }
    return files;
}

} // namespace GeneratedFiles
