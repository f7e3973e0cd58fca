/*
 * Reads the web-font catalogue's JSON file and serves its families, address forms and variants
 * from lists shared by the whole program. Each list getter locks those lists, lets a fill function
 * load them if that has not yet succeeded, and returns a copy. WebFontVersionManager chooses which
 * of two catalogue files is read, and calls itemCount() here to compare them. registerClasses()
 * offers the same lists through the WebFontCatalogSource interface.
 */
#include "themes/WebFontCatalog.h"

#include "core/xml/XmlMappingRegistration.h"
#include "project/WebFontCatalogSource.h"
#include "themes/FontComboBox.h"
#include "themes/WebFontSet.h"
#include "themes/WebFontVersionManager.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMultiMap>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QUrl>

namespace {

// The mutex guards the flags and the lists alike. Families and variants have separate flags, so
// asking for families does not load the variants.
struct CatalogLists
{
    QMutex mutex;
    bool familiesFilled = false;
    bool variantsFilled = false;
    QStringList families;
    QHash<QString, QString> urlForms;
    QMultiMap<QString, QString> variants;
};

CatalogLists &catalogLists()
{
    static CatalogLists lists;
    return lists;
}

QString &cssHostValue()
{
    static QString host = QStringLiteral("fonts.googleapis.com");
    return host;
}

QJsonArray catalogItems(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object().value(QStringLiteral("items")).toArray();
}

// Unlike catalogItems(), this reports failure, and it counts a catalogue without items as one. The
// fill functions then leave their flag unset and try the file again on the next call.
bool readCatalogItems(QJsonArray &items)
{
    QFile file(WebFontVersionManager::googleCatalogPath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        return false;
    items = document.object().value(QStringLiteral("items")).toArray();
    return !items.isEmpty();
}

// Catalogue names and variants reach every generated page's head: only plain font names and
// variant words pass.
bool isAccepted(const QString &value, const QRegularExpression &pattern, const char *what)
{
    if (pattern.match(value).hasMatch())
        return true;
    qWarning().noquote() << "web font catalogue:" << what << "ignored:" << value.left(100);
    return false;
}

bool isAcceptedFamily(const QString &family)
{
    static const QRegularExpression pattern(QStringLiteral("^[\\p{L}\\p{N} ._-]{0,100}$"));
    return isAccepted(family, pattern, "family");
}

bool isAcceptedVariant(const QString &variant)
{
    static const QRegularExpression pattern(QStringLiteral("^[a-z0-9]+$"));
    return isAccepted(variant, pattern, "variant");
}

// Blanks are exempt from the percent-encoding and then become plus signs: "Open Sans" gives
// "Open+Sans".
QString urlForm(const QString &family)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(family, " "))
        .replace(QLatin1Char(' '), QLatin1Char('+'));
}

// The caller must hold lists.mutex. The flag is tested before the file is read, so a filled list
// costs no file access.
void fillFamilies(CatalogLists &lists)
{
    QJsonArray items;
    if (lists.familiesFilled || !readCatalogItems(items))
        return;
    for (const QJsonValue &item : qAsConst(items)) {
        const QString family = item.toObject().value(QStringLiteral("family")).toString().trimmed();
        if (!isAcceptedFamily(family))
            continue;
        // An empty name passes the pattern and stays in this list, but gets no address form.
        lists.families.append(family);
        if (!family.isEmpty())
            lists.urlForms.insert(family.toLower(), urlForm(family));
    }
    lists.familiesFilled = true;
}

void fillVariants(CatalogLists &lists)
{
    QJsonArray items;
    if (lists.variantsFilled || !readCatalogItems(items))
        return;
    for (const QJsonValue &item : qAsConst(items)) {
        const QJsonObject object = item.toObject();
        const QString family = object.value(QStringLiteral("family")).toString().trimmed();
        if (!isAcceptedFamily(family))
            continue;
        const QJsonArray variants = object.value(QStringLiteral("variants")).toArray();
        for (const QJsonValue &variant : variants) {
            // An entry that is not a JSON string reads as empty text, which the pattern refuses
            // because it needs at least one character.
            if (isAcceptedVariant(variant.toString()))
                lists.variants.insert(family, variant.toString());
        }
    }
    lists.variantsFilled = true;
}

class RegisteredCatalog : public WebFontCatalogSource
{
public:
    QStringList googleFamilies() const override { return WebFontCatalog::googleFamilies(); }
    QHash<QString, QString> urlForms() const override { return WebFontCatalog::urlForms(); }
    QString cssHost() const override { return WebFontCatalog::cssHost(); }
    QStringList familyVariants(const QString &family) const override
    {
        return WebFontCatalog::googleVariants(family);
    }
};

} // namespace

QStringList WebFontCatalog::webSafeFamilies()
{
    return {QStringLiteral("Arial"), QStringLiteral("Verdana"), QStringLiteral("Georgia"),
            QStringLiteral("Courier"), QStringLiteral("Times New Roman")};
}

// The returned copy is made before the locker is destroyed, so callers can use it without holding
// the lock.
QStringList WebFontCatalog::googleFamilies()
{
    CatalogLists &lists = catalogLists();
    QMutexLocker locker(&lists.mutex);
    fillFamilies(lists);
    return lists.families;
}

QHash<QString, QString> WebFontCatalog::urlForms()
{
    CatalogLists &lists = catalogLists();
    QMutexLocker locker(&lists.mutex);
    fillFamilies(lists);
    return lists.urlForms;
}

// QMultiMap::values() yields the latest insertion first: a file listing "regular" and then "700"
// gives "700", "regular". An unknown family gives an empty list.
QStringList WebFontCatalog::googleVariants(const QString &family)
{
    CatalogLists &lists = catalogLists();
    QMutexLocker locker(&lists.mutex);
    fillVariants(lists);
    return lists.variants.values(family);
}

QString WebFontCatalog::cssHost()
{
    return cssHostValue();
}

void WebFontCatalog::setCssHost(const QString &host)
{
    cssHostValue() = host;
}

int WebFontCatalog::itemCount(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? itemCount(file.readAll()) : 0;
}

// Malformed JSON or a missing "items" array counts as 0, so such a file loses any comparison with
// a filled one.
int WebFontCatalog::itemCount(const QByteArray &json)
{
    return int(catalogItems(json).size());
}

// The name given for WebFontSet is the same string that its className() returns.
void WebFontCatalog::registerClasses()
{
    WebFontCatalogRegistry::add<RegisteredCatalog>(WebFontCatalogSource::catalogName());
    FontFamilyChooserRegistry::add<FontComboBox>(FontFamilyChooser::chooserName());
    XmlMappingRegistration::add<WebFontSet>(QStringLiteral("WebFontSet"));
}
