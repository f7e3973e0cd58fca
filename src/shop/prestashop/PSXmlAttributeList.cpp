#include "shop/prestashop/PSXmlAttributeList.h"

#include <QDomDocument>
#include <QFile>
#include <QUrl>

namespace {

QString localName(const QString &path)
{
    if (path.startsWith(QLatin1String("qrc:")))
        return QLatin1Char(':') + QUrl(path).path();
    if (path.startsWith(QLatin1String("file:")))
        return QUrl(path).toLocalFile();
    return path;
}

} // namespace

bool PSXmlAttributeList::read(const QString &path, const QString &elementPath,
                              const QString &attribute, QStringList *values)
{
    QFile file(localName(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument document;
    if (!document.setContent(&file))
        return false;
    const QStringList names = elementPath.split(QLatin1Char('/'));
    QDomElement root = document.documentElement();
    if (root.tagName() != names.first()) {
        values->clear();
        return true;
    }
    QList<QDomElement> level{root};
    for (int i = 1; i < names.size(); ++i) {
        QList<QDomElement> next;
        for (const QDomElement &parent : level) {
            for (QDomElement child = parent.firstChildElement(names.at(i)); !child.isNull();
                 child = child.nextSiblingElement(names.at(i)))
                next.append(child);
        }
        level = next;
    }
    values->clear();
    for (const QDomElement &element : level) {
        if (element.hasAttribute(attribute))
            values->append(element.attribute(attribute));
    }
    return true;
}
