/*
 * Reads and writes whole files and takes XML apart for the settings tests: the bytes from readAll
 * go to rootOf, and its element to childNames.
 */
#include "SettingsTestFiles.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace SettingsTestFiles {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    // QVERIFY leaves this function only, so the caller goes on after a failure.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

QDomElement rootOf(const QByteArray &xml)
{
    static QDomDocument document;
    document.setContent(xml);
    return document.documentElement();
}

QStringList childNames(const QDomElement &element)
{
    QStringList names;
    // Walking from element to element skips text and comments; a null element gives an empty list.
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names.append(child.tagName());
    return names;
}

} // namespace SettingsTestFiles
