#pragma once

#include <QString>

// A store installed without the program in a folder of a web root: its settings file naming the
// database on the loopback port under the table prefix, and a page. With withInterface, it also
// holds the program's interface folder, which the importer leaves alone.
namespace ImportableStore {

QString databasePassword();
bool write(const QString &webRoot, const QString &folder, const QString &prefix,
           const QString &version, quint16 databasePort, bool withInterface = false);

} // namespace ImportableStore
