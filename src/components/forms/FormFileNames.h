#pragma once

#include <QString>

class DefinitionFileResource;

// The names of the files a form publishes, one per form: named after the page that holds the
// form and the form's id.
namespace FormFileNames {

// prefix + page + "_" + unid with every "." as "_", then the suffix.
QString fileName(const QString &prefix, const QString &page, const QString &unid,
                 const QString &suffix);
// Gives the record that name, and its reference when that names another file; a record already
// named so keeps its folder and reference.
void rename(DefinitionFileResource &record, const QString &name);

} // namespace FormFileNames
