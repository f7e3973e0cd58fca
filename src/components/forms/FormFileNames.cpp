#include "components/forms/FormFileNames.h"

#include "project/DefinitionFileResource.h"

QString FormFileNames::fileName(const QString &prefix, const QString &page, const QString &unid,
                                const QString &suffix)
{
    QString name = prefix + page + QLatin1Char('_') + unid;
    return name.replace(QLatin1Char('.'), QLatin1Char('_')) + suffix;
}

void FormFileNames::rename(DefinitionFileResource &record, const QString &name)
{
    if (record.definitionFileName() == name)
        return;
    record.setFolder(QString());
    record.setDefinitionFileName(name);
    // The file is published under its reference's name, the markup names the record's: a renamed
    // file is a new file, or the page would name one never written. A record read back from its
    // page gets its name again under the same reference, which stays as it was.
    if (record.reference().key() != name)
        record.updateReference();
}
