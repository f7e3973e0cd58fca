#include "help/DocumentationBuilder.h"

#include <QCoreApplication>
#include <QRegularExpression>

QString DocumentationBuilder::topicUrl(const QString &link)
{
    if (link.isEmpty() || link.startsWith(QLatin1String("http")))
        return link;
    if (!link.contains(QLatin1Char('#')))
        return link + QStringLiteral(".html");
    const QStringList parts = link.split(QLatin1Char('#'), Qt::SkipEmptyParts);
    return QStringLiteral("%1.html#%2").arg(parts.value(0), parts.value(1));
}

QString DocumentationBuilder::topicAlias(const QString &page)
{
    QString alias = page;
    return alias.remove(QStringLiteral(".html"));
}

QPair<QString, QString> DocumentationBuilder::helpNameAndVersion()
{
    static const QRegularExpression pattern(QStringLiteral("(\\w+)(\\s+[\\.\\d]+)?"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    const QString applicationName = QCoreApplication::applicationName();
    const QRegularExpressionMatch match = pattern.match(applicationName);
    QString name = match.captured(1);
    QString version = match.captured(2);
    if (name.isEmpty())
        name = applicationName;
    if (version.isEmpty())
        version = QStringLiteral("1.0");
    return {name.trimmed().toLower(), version.trimmed().toLower()};
}
