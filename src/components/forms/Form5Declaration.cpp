/*
 * Reads the declaration file, strips it to its JSON and keeps the parsed value in a cache shared
 * by the threads. One mutex guards the cache, its folder and the counter, and it stays locked
 * during the parsing, so that two first callers do not both parse.
 */
#include "components/forms/Form5Declaration.h"

#include "components/forms/Form5Templates.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex declarationMutex;
QVariant declarationCache;
QString declarationFolder;
int declarationParses = 0;

} // namespace

QVariant Form5Declaration::value()
{
    const QMutexLocker lock(&declarationMutex);
    const QString folder = Form5Templates::folder();
    // A value parsed from another folder is stale and must not be returned, even if the new
    // folder's file then fails to load.
    if (folder != declarationFolder) {
        declarationCache = QVariant();
        declarationFolder = folder;
    }
    if (!declarationCache.isNull())
        return declarationCache;
    QByteArray bytes;
    if (!Form5Templates::read(Form5Templates::declarationFile, &bytes))
        return declarationCache;
    QString text = QString::fromUtf8(bytes);
    text.remove(QStringLiteral("<!--"));
    text.remove(QStringLiteral("-->"));
    text.remove(QStringLiteral("vqFormDesignerFactory.vqFormDataMapping="));
    const QByteArray json = text.toUtf8();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Counts failed parses too, but not files that could not be opened.
    ++declarationParses;
    if (error.error != QJsonParseError::NoError) {
        const int line = 1 + int(json.left(error.offset).count('\n'));
        qWarning() << QStringLiteral("getFormDeJsDeclaration ") << line << QStringLiteral(" ")
                   << error.errorString();
        return declarationCache;
    }
    declarationCache = document.toVariant();
    return declarationCache;
}

int Form5Declaration::parseCount()
{
    const QMutexLocker lock(&declarationMutex);
    return declarationParses;
}

QHash<QString, QString> Form5Declaration::htmlTemplates(const QVariant &declaration)
{
    QHash<QString, QString> templates;
    if (declaration.typeId() != QMetaType::QVariantMap)
        return templates;
    const QVariantMap types = declaration.toMap();
    for (auto it = types.constBegin(); it != types.constEnd(); ++it) {
        const QVariant type = it.value();
        // A type whose value is no object still gets its key, with an empty template.
        templates.insert(it.key(), type.typeId() == QMetaType::QVariantMap
                                       ? type.toMap().value(QStringLiteral("html")).toString()
                                       : QString());
    }
    return templates;
}
