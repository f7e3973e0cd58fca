#pragma once

#include <QByteArray>
#include <QDomElement>
#include <QString>
#include <QStringList>

// File and XML helpers of the settings tests.
namespace SettingsTestFiles {

// The file's content; empty when it cannot be read.
QByteArray readAll(const QString &path);
// Writes content, creating the missing folders; a failure fails the running test.
void writeFile(const QString &path, const QByteArray &content);
// The document element of xml. It stays valid until the next call.
QDomElement rootOf(const QByteArray &xml);
// The tag names of the element's child elements, in order.
QStringList childNames(const QDomElement &element);

} // namespace SettingsTestFiles
