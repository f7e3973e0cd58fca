#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>

// The shared site fixtures hold component classes of the model tests, which the program and the
// areas above the model do not know: a page holding one fails its generation. Tests that
// generate such a fixture without those classes leave them out of their copy; false when a page
// could not be rewritten.
inline bool removeModelTestComponents(const QString &site)
{
    static const QRegularExpression testComponent(
        QStringLiteral("\\s*<OBJECT type=\"Test(Image|Link)Holder\">.*?</OBJECT>"),
        QRegularExpression::DotMatchesEverythingOption);
    QDirIterator pages(site + QStringLiteral("/web_pages"),
                       {QStringLiteral("*.wpml"), QStringLiteral("*.wtml")}, QDir::Files);
    while (pages.hasNext()) {
        QFile file(pages.next());
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QString content = QString::fromUtf8(file.readAll()).remove(testComponent);
        file.close();
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(content.toUtf8()) < 0)
            return false;
    }
    return true;
}
