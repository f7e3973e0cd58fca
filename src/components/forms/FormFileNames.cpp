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
}
