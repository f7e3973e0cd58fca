#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The translation sources (.ts) of the program's catalogues, as the tests that check the
// interface's wording read them.
namespace TranslationSources {

struct Message
{
    QString context;
    QString source;
    QString translation;
    // False for an entry lupdate or a translator left unfinished, vanished or obsolete: lrelease
    // leaves it out of the compiled catalogue.
    bool finished = false;
};

using Key = QPair<QString, QString>; // context, source

// The messages of one translation source by context and source text; empty with error set when
// the file cannot be read or parsed.
QHash<Key, Message> read(const QString &path, QString *error = nullptr);

// The folder of the catalogue sources in the source tree.
QString referencesFolder();

// The messages of every catalogue source of one language (app_, quorvel_, web_), merged: a text
// found in several keeps its first finished translation.
QHash<Key, Message> readLanguage(const QString &code, QString *error = nullptr);

} // namespace TranslationSources
