/*
 * Asks the shop's web service for its categories, brands, products, tags, layouts and pictures,
 * keeps the answers in tables and announces them by signals. A JSON request carries its kind, and
 * its language if it has one, in the address; jsonFinished reads them back from there, so nothing
 * is noted per request. Pictures are matched through m_requestedImages instead and are kept in
 * QPixmapCache and in the project's cache folder. saveCacheToDisk and loadCacheFromDisk carry the
 * tables over from one opening of the site to the next.
 */
#include "shop/prestashop/PrestaShopSynchronizer.h"

#include "core/util/PlainHttpAddress.h"
#include "core/xml/MD5.h"
#include "project/Identity.h"
#include "project/WebProject.h"
#include "shop/prestashop/PrestaShopJsonValues.h"
#include "shop/prestashop/PrestaShopNetworkManager.h"
#include "shop/prestashop/PrestaShopPictures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QUrlQuery>
#include <QWidget>

namespace {

// Every value is encoded whole (UTF-8, "+" and "&" included): PHP reads a bare "+" as a blank
// and a bare "&" or "#" would cut the value.
QString encoded(const QString &value)
{
    // The encoded bytes are plain ASCII, so fromLatin1 loses nothing: "a+b&c" becomes "a%2Bb%26c".
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString queryValue(const QUrl &url, const QString &key)
{
    // Undoes encoded(): "%2B" comes back as "+".
    return QUrlQuery(url).queryItemValue(key, QUrl::FullyDecoded);
}

// A cache file larger than this comes from elsewhere and is not read.
constexpr qint64 maximumCacheFileSize = 32 * 1024 * 1024;

// The name becomes a path segment of an address. A slash, a dot, a question mark or an empty name
// does not match.
bool isPlainFolderName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return plain.match(name).hasMatch();
}

// Walks the tree depth first, so that an entry is followed at once by its children, and shows the
// level by two blanks each: "Shoes" below the top entry "Women" comes right after it as "  Shoes".
template<class Entry>
QList<Entry> flattenTree(const QVariantList &data, int depth, const QString &idMember)
{
    QList<Entry> entries;
    const QString indent(2 * depth, QLatin1Char(' '));
    for (const QVariant &element : data) {
        const QVariantMap m = element.toMap();
        const QVariantList children = m.value(QStringLiteral("child")).toList();
        // An element that is no map gives id 0 and a name made of the indent alone.
        entries.append(Entry(int(m.value(idMember).toLongLong()),
                             indent + m.value(QStringLiteral("name")).toString()));
        if (!children.isEmpty())
            entries += flattenTree<Entry>(children, depth + 1, idMember);
    }
    return entries;
}

} // namespace

PrestaShopSynchronizer::PrestaShopSynchronizer(QObject *parent)
    : QObject(parent)
    , m_networkManager(new PrestaShopNetworkManager(this))
{
    qRegisterMetaType<PrestaShopProductModel::Product::List>();
    PrestaShopPictures::ensureLoaded();
    connect(m_networkManager, &PrestaShopNetworkManager::finished, this,
            &PrestaShopSynchronizer::replyFinished);
    connect(
        m_networkManager,
        qOverload<QNetworkReply *, const QVariantMap &>(&PrestaShopNetworkManager::jsonFinished),
        this, &PrestaShopSynchronizer::jsonFinished);
    connect(m_networkManager,
            qOverload<QNetworkReply *, const QPixmap &, const QByteArray &>(
                &PrestaShopNetworkManager::imageFinished),
            this, &PrestaShopSynchronizer::imageFinished);
}

PrestaShopSynchronizer::~PrestaShopSynchronizer()
{
    // The manager is a child, destroyed only by the QObject destructor when the members of this
    // class are already gone; a reply ending then must not reach the slots here.
    m_networkManager->disconnect(this);
    disconnect();
}

PrestaShopSynchronizer *PrestaShopSynchronizer::current()
{
    // Null while no project is open, so callers have to check.
    WebProject *project = WebProject::openedProject();
    return project ? project->prestaShopSynchronizer() : nullptr;
}

void PrestaShopSynchronizer::setBaseUrl(const QString &url)
{
    // Compared with the address as set: one moved from https back to http must reach the
    // addresses the site itself uses.
    if (url == m_baseUrl)
        return;
    m_baseUrl = url;
    m_plainBaseUrl = plainHttpAddress(url);
}

// ---------------------------------------------------------------------------------------------
// Requests

void PrestaShopSynchronizer::sendInfoRequest(const QString &url)
{
    // Sends and keeps no note: the answer reaches jsonFinished, which works out from the address
    // what was asked.
    m_networkManager->getJson(QNetworkRequest(QUrl(url)));
}

void PrestaShopSynchronizer::requestCategories(const QString &lang)
{
    // The language in the address is also the key under which jsonFinished stores the answer.
    sendInfoRequest(QStringLiteral("%1/vq/index.php?service=info&lang=%2&q=categories")
                        .arg(m_baseUrl, encoded(lang)));
}

void PrestaShopSynchronizer::requestBrands(const QString &lang)
{
    sendInfoRequest(QStringLiteral("%1/vq/index.php?service=info&lang=%2&q=brands")
                        .arg(m_baseUrl, encoded(lang)));
}

void PrestaShopSynchronizer::requestProducts(const QString &lang, const QString &expression,
                                             int pageNumber, int pageSize)
{
    // Remembered when the request is sent; the search dialog reads both back for its page label
    // and its previous and next buttons.
    m_lastPageNumber = pageNumber;
    m_lastPageSize = pageSize;
    // One pass over the template: an expression holding "%4" stays as it is.
    sendInfoRequest(
        QStringLiteral("%1/vq/index.php?service=info&lang=%2&q=products&exp=%3&pn=%4&ps=%5")
            .arg(m_baseUrl, encoded(lang), encoded(expression), QString::number(pageNumber),
                 QString::number(pageSize)));
}

void PrestaShopSynchronizer::requestProductsByIds(const QString &lang, const QStringList &ids,
                                                  int pageNumber, int pageSize)
{
    m_lastPageNumber = pageNumber;
    m_lastPageSize = pageSize;
    // Ids 4 and 9 give "exp=$4,9$". The ids are encoded one by one so that the commas between them
    // stay bare. The leading dollar sign later tells productsFromVariantList that the answer
    // belongs to a list of ids and that absent ones are gone from the shop.
    QStringList encodedIds;
    for (const QString &id : ids)
        encodedIds << encoded(id);
    sendInfoRequest(
        QStringLiteral("%1/vq/index.php?service=info&lang=%2&q=products&exp=$%3$&pn=%4&ps=%5")
            .arg(m_baseUrl, encoded(lang), encodedIds.join(QLatin1Char(',')),
                 QString::number(pageNumber), QString::number(pageSize)));
}

void PrestaShopSynchronizer::requestTags(const QString &lang)
{
    sendInfoRequest(QStringLiteral("%1/vq/index.php?service=info&lang=%2&q=tags")
                        .arg(m_baseUrl, encoded(lang)));
}

void PrestaShopSynchronizer::requestLayouts()
{
    // Layouts are the same for all languages: the address names none and the answer replaces the
    // single list m_layouts.
    sendInfoRequest(QStringLiteral("%1/vq/index.php?service=info&q=layouts").arg(m_baseUrl));
}

void PrestaShopSynchronizer::requestInstallState()
{
    sendInfoRequest(installStateUrl());
}

void PrestaShopSynchronizer::requestEmailPasswordChange(
    const QPair<QString, QString> &emailPassword)
{
    const QString digest = securityDigest(Q_FUNC_INFO);
    if (digest.isEmpty())
        return;
    // The address keeps "q=email", by which requestTypeFromUrl recognises the answer; the values
    // themselves travel in the body.
    QNetworkRequest request(
        QUrl(QStringLiteral("%1/vq/index.php?service=info&q=email").arg(m_baseUrl)));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    const QString body
        = QStringLiteral("exp=%1&email=%2&password=%3")
              .arg(digest, encoded(emailPassword.first), encoded(emailPassword.second));
    // Kept only when postJson reports success. jsonFinished needs them for emailPasswordChanged
    // and empties both when the answer comes, whether the change succeeded or not.
    if (m_networkManager->postJson(request, body.toLatin1())) {
        m_pendingEmail = emailPassword.first;
        m_pendingPassword = emailPassword.second;
    }
}

// ---------------------------------------------------------------------------------------------
// Addresses

QString PrestaShopSynchronizer::securityDigest(const char *function) const
{
    // The digest is made from the token that the open project holds for its current install.
    // Without a project the result is empty and the warning names the calling method; callers then
    // give up instead of building an address without a digest.
    WebProject *project = WebProject::openedProject();
    if (!project) {
        qWarning("%s: No active project to generate url.", function);
        return QString();
    }
    return MD5::hashLatin1(project->prestaShopSecurityToken(project->prestaShopCurrentInstall()));
}

QString PrestaShopSynchronizer::adminFolderRequestUrl() const
{
    const QString digest = securityDigest(Q_FUNC_INFO);
    if (digest.isEmpty())
        return QString();
    // This address is only handed out: requestTypeFromUrl has no entry for "backoffice", so it
    // would yield -1 for it.
    return QStringLiteral("%1/vq/index.php?service=info&lang=en&q=backoffice&exp=%2")
        .arg(m_baseUrl, digest);
}

QString PrestaShopSynchronizer::importImagesUrl() const
{
    const QString digest = securityDigest(Q_FUNC_INFO);
    if (digest.isEmpty())
        return QString();
    return QStringLiteral("%1/vq/index.php?service=ImagesImporter&exp=%2").arg(m_baseUrl, digest);
}

QString PrestaShopSynchronizer::installStateUrl() const
{
    return QStringLiteral("%1/vq/index.php?service=info&q=installState").arg(m_baseUrl);
}

QString PrestaShopSynchronizer::productRendererUrl(const QString &lang, ProductFilter filter,
                                                   const QString &value, int pageNumber,
                                                   int pageSize, const QString &layout,
                                                   bool exactScheme) const
{
    // Indexed by the filter's number, so the order of the names must follow the values of
    // ProductFilter.
    static const QStringList filterNames{QStringLiteral("list"), QStringLiteral("category"),
                                         QStringLiteral("brand"), QStringLiteral("tag")};
    // A number outside the list gives an empty address instead of reading past the end.
    if (filter < 0 || filter >= filterNames.size())
        return QString();
    const QString layoutName = layout.isEmpty() ? QStringLiteral("layout1") : layout;
    // All values go into one arg() call, which replaces the markers in a single pass: a "%5" that
    // comes from a value is not taken for a marker.
    return QStringLiteral(
               "%1/vq/index.php?service=PrRenderer&lang=%2&filter=%3&q=%4&pn=%5&ps=%6&layout=%7")
        .arg(base(exactScheme), encoded(lang), filterNames.at(filter), encoded(value),
             QString::number(pageNumber), QString::number(pageSize), encoded(layoutName));
}

QString PrestaShopSynchronizer::rendererUrl(const QString &service, const QString &lang,
                                            bool exactScheme) const
{
    // The service goes in unencoded, which suits the fixed names that the three callers below
    // pass.
    return QStringLiteral("%1/vq/index.php?service=%2&lang=%3")
        .arg(base(exactScheme), service, encoded(lang));
}

QString PrestaShopSynchronizer::accountRendererUrl(const QString &lang, bool exactScheme) const
{
    return rendererUrl(QStringLiteral("AcRenderer"), lang, exactScheme);
}

QString PrestaShopSynchronizer::cartRendererUrl(const QString &lang, bool exactScheme) const
{
    return rendererUrl(QStringLiteral("CaRenderer"), lang, exactScheme);
}

QString PrestaShopSynchronizer::currencyRendererUrl(const QString &lang, bool exactScheme) const
{
    return rendererUrl(QStringLiteral("CuRenderer"), lang, exactScheme);
}

QString PrestaShopSynchronizer::backOfficeUrl(const QString &adminFolder) const
{
    // The folder stands in the path, where a slash or a question mark would change which page is
    // opened, so other names are refused and not encoded.
    if (!isPlainFolderName(adminFolder)) {
        qWarning("%s: Not a back office folder name: %s", Q_FUNC_INFO, qPrintable(adminFolder));
        return QString();
    }
    return QStringLiteral("%1/%2/index.php?controller=AdminLogin&redirect=AdminHome")
        .arg(m_baseUrl, adminFolder);
}

QUrl PrestaShopSynchronizer::backOfficeLoginUrl(const QString &adminFolder, const QString &email,
                                                const QString &password) const
{
    if (!isPlainFolderName(adminFolder)) {
        qWarning("%s: Not a back office folder name: %s", Q_FUNC_INFO, qPrintable(adminFolder));
        return QUrl();
    }
    return QUrl(QStringLiteral("%1/%2/index.php?controller=AdminLogin&email=%3&passwd=%4"
                               "&redirect=AdminHome&submitLogin=Connexion")
                    .arg(m_baseUrl, adminFolder, encoded(email), encoded(password)));
}

// ---------------------------------------------------------------------------------------------
// Shared operations

int PrestaShopSynchronizer::requestTypeFromUrl(const QUrl &url)
{
    // Service and kind are compared in lower case: installStateUrl writes "installState", which is
    // found below as "installstate".
    if (queryValue(url, QStringLiteral("service")).toLower() != QLatin1String("info"))
        return -1;
    static const QStringList kinds{QStringLiteral("categories"),   QStringLiteral("brands"),
                                   QStringLiteral("products"),     QStringLiteral("tags"),
                                   QStringLiteral("installstate"), QStringLiteral("layouts"),
                                   QStringLiteral("email")};
    // Runs parallel to kinds: the position found there is looked up here, so a new kind needs an
    // entry at the same place in both lists.
    static const QList<int> values{Categories,   Brands,  Products, Tags,
                                   InstallState, Layouts, Email};
    const qsizetype found = kinds.indexOf(queryValue(url, QStringLiteral("q")).toLower());
    return found < 0 ? -1 : values.at(found);
}

QString PrestaShopSynchronizer::languageFromUrl(const QUrl &url)
{
    // Empty when the address names no language, as for layouts and the install state.
    return queryValue(url, QStringLiteral("lang"));
}

QString PrestaShopSynchronizer::cacheFolder(bool make)
{
    WebProject *project = WebProject::openedProject();
    if (!project)
        return QString();
    const QString folder = project->projectContext().cachePath();
    // Reads as (not make, or mkpath succeeded) ? folder : empty. Without make the folder is named
    // but not created. mkpath also succeeds for a folder that exists, so with make an empty result
    // means that it could not be made or that the project names none.
    return !make || QDir().mkpath(folder) ? folder : QString();
}

QString PrestaShopSynchronizer::shopUrl()
{
    WebProject *project = WebProject::openedProject();
    const Identity &identity = Identity::instance();
    if (!project || identity.userName().isEmpty())
        return QString();
    QString url = identity.webSpaceRootUrl();
    // A root with or without one closing slash gives the same address, since the slash is put back
    // together with the install's name.
    if (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    if (!url.isEmpty())
        url += QLatin1Char('/') + project->prestaShopCurrentInstall();
    return url;
}

// The language becomes part of a picture's file name and may come from a cache file, so nothing
// that could lead to another folder may pass. "fr" and "pt-BR" match; an empty text, "../x" and
// names of more than 16 characters do not.
bool PrestaShopSynchronizer::isSafeLanguage(const QString &lang)
{
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_-]{1,16}$"));
    return safe.match(lang).hasMatch();
}

QString PrestaShopSynchronizer::imageFilePath(const QString &lang, int productId) const
{
    const QString folder = cacheFolder();
    // Callers take an empty path to mean that there is no disk copy to read, write or remove.
    if (folder.isEmpty() || !isSafeLanguage(lang))
        return QString();
    // Product 12 in "fr" is kept as "fr-12.jpg".
    return QStringLiteral("%1/%2-%3.jpg").arg(folder, lang, QString::number(productId));
}

QString PrestaShopSynchronizer::imageCacheKey(const QString &lang, int productId) const
{
    // QPixmapCache is shared by the whole application, so the ending keeps these keys apart from
    // those of other pictures.
    return QStringLiteral("%1-%2-prestashop-image").arg(lang, QString::number(productId));
}

PrestaShopProductDetails PrestaShopSynchronizer::product(const QString &lang, int productId) const
{
    // An unknown product gives a record with the id asked for and no name or address: the model
    // then shows a numbered name, and requestImage stops at the empty address.
    return m_products.value(lang).value(productId,
                                        PrestaShopProductDetails(productId, QString(), QString()));
}

QHash<int, PrestaShopProductDetails> PrestaShopSynchronizer::products(const QString &lang) const
{
    return m_products.value(lang);
}

PrestaShopSynchronizer::TagList
PrestaShopSynchronizer::tagsFromVariantList(const QVariantList &data)
{
    TagList tags;
    for (const QVariant &element : data) {
        const QVariantMap m = element.toMap();
        tags.append(
            {m.value(QStringLiteral("name")).toString(), m.value(QStringLiteral("times")).toInt()});
    }
    return tags;
}

// ---------------------------------------------------------------------------------------------
// Replies

void PrestaShopSynchronizer::replyFinished(QNetworkReply *)
{}

PrestaShopCategoryModel::Category::List
PrestaShopSynchronizer::categories(const QString &lang) const
{
    // A language without an answer yet gives a list of one default entry, not an empty list as
    // tags() does.
    return m_categories.value(lang, {PrestaShopCategoryModel::Category()});
}

PrestaShopBrandModel::Brand::List PrestaShopSynchronizer::brands(const QString &lang) const
{
    return m_brands.value(lang, {PrestaShopBrandModel::Brand()});
}

PrestaShopSynchronizer::TagList PrestaShopSynchronizer::tags(const QString &lang) const
{
    return m_tags.value(lang);
}

PrestaShopCategoryModel::Category::List
PrestaShopSynchronizer::categoriesFromVariantList(const QVariantList &data, int depth)
{
    return flattenTree<PrestaShopCategoryModel::Category>(data, depth,
                                                          QStringLiteral("id_category"));
}

PrestaShopBrandModel::Brand::List
PrestaShopSynchronizer::brandsFromVariantList(const QVariantList &data, int depth)
{
    return flattenTree<PrestaShopBrandModel::Brand>(data, depth, QStringLiteral("id_brand"));
}

// Stores the products of an answer in the language's table and returns their ids. After a request
// by ids it also drops what the shop no longer has: if 4 and 9 were asked and only 4 came back,
// the picture file, cached pixmap and table entry of 9 are removed. The id 9 is still returned,
// after those received, so that it is reported along with them.
PrestaShopProductModel::Product::List
PrestaShopSynchronizer::productsFromVariantList(const QString &lang, const QVariantList &data,
                                                const QUrl &requestUrl)
{
    // The answer does not need to say what was asked: the expression is read back from the address
    // of its request.
    QString exp = queryValue(requestUrl, QStringLiteral("exp")).trimmed();
    const bool listMode = exp.startsWith(QLatin1Char('$'));
    QSet<QString> asked;
    if (listMode) {
        exp.remove(QLatin1Char('$'));
        const QStringList parts = exp.split(QLatin1Char(','));
        asked = QSet<QString>(parts.cbegin(), parts.cend());
    }
    // Absence means something only for a list of ids. A search such as "shoe" has no leading
    // dollar sign, and "$all$" ends up as "all"; neither removes anything.
    const bool removesMissing = listMode && exp != QLatin1String("all");

    PrestaShopProductModel::Product::List result;
    // Makes the table for a new language, so that the language counts as cached even when the
    // answer holds no product.
    QHash<int, PrestaShopProductDetails> &table = m_products[lang];
    for (const QVariant &element : data) {
        const QVariantMap m = element.toMap();
        const int id = m.value(QStringLiteral("id")).toInt();
        // Product is made implicitly from the id.
        result.append(id);
        table.insert(id, PrestaShopProductDetails(id, m.value(QStringLiteral("name")).toString(),
                                                  m.value(QStringLiteral("imgURL")).toString()));
        if (removesMissing)
            asked.remove(QString::number(id));
    }
    if (removesMissing) {
        for (const QString &text : std::as_const(asked)) {
            const int id = text.toInt();
            const QString path = imageFilePath(lang, id);
            if (!path.isEmpty())
                QFile::remove(path);
            QPixmapCache::remove(imageCacheKey(lang, id));
            result.append(id);
            table.remove(id);
        }
    }
    return result;
}

void PrestaShopSynchronizer::jsonFinished(QNetworkReply *reply, const QVariantMap &json)
{
    const QUrl url = reply->request().url();
    const int kind = requestTypeFromUrl(url);
    // Handled before the common check, because the pending values must be cleared on failure too.
    // A failed change then goes on to the error signal below like other requests.
    if (kind == Email) {
        // The password is kept only while its change is under way.
        const QString sentEmail = std::exchange(m_pendingEmail, QString());
        const QString sentPassword = std::exchange(m_pendingPassword, QString());
        if (json.value(QStringLiteral("success")).toBool()) {
            const QString email = json.value(QStringLiteral("data"))
                                      .toMap()
                                      .value(QStringLiteral("email"))
                                      .toString();
            // An answer that names no email stands for the one that was sent.
            emit emailPasswordChanged(email.isEmpty() ? sentEmail : email, sentPassword);
            return;
        }
    }
    if (!json.value(QStringLiteral("success")).toBool()) {
        // The kind goes along so that listeners can pass over failures of requests that are not
        // theirs, as the search dialog does; it is -1 for an address that was not recognised.
        emit error(kind, json.value(QStringLiteral("messageId")).toInt(),
                   json.value(QStringLiteral("message")).toString());
        return;
    }
    const QString lang = languageFromUrl(url);
    const QVariant data = json.value(QStringLiteral("data"));
    switch (kind) {
    case Categories:
        // Here and in the cases below the table is filled before the signal, since listeners read
        // it from their slots.
        m_categories.insert(lang, categoriesFromVariantList(data.toList(), 0));
        emit categoriesReceived(lang);
        break;
    case Brands:
        m_brands.insert(lang, brandsFromVariantList(data.toList(), 0));
        emit brandsReceived(lang);
        break;
    case Products: {
        const PrestaShopProductModel::Product::List ids
            = productsFromVariantList(lang, data.toList(), url);
        // The first signal makes the product models fetch their names again; the second hands the
        // ids of this answer to those showing a result, such as the search dialog.
        emit productsReceived(lang);
        emit productsReceived(lang, ids);
        break;
    }
    case Tags:
        m_tags.insert(lang, tagsFromVariantList(data.toList()));
        emit tagsReceived(lang);
        break;
    case InstallState:
        // Listeners get the whole answer here, not just its data member.
        emit installStateReceived(json);
        break;
    case Layouts:
        m_layouts = data.toStringList();
        // Sorted, so that the order shown does not depend on the shop's.
        std::sort(m_layouts.begin(), m_layouts.end());
        emit layoutsReceived();
        break;
    default:
        break;
    }
}

QStringList PrestaShopSynchronizer::cachedLanguages() const
{
    QSet<QString> languages;
    for (const QString &lang : m_categories.keys())
        languages.insert(lang);
    for (const QString &lang : m_brands.keys())
        languages.insert(lang);
    for (const QString &lang : m_products.keys())
        languages.insert(lang);
    for (const QString &lang : m_tags.keys())
        languages.insert(lang);
    // An answer whose address names no language is stored under the empty key. It must not be
    // listed: requestContent takes an empty language to mean all cached ones and would call itself
    // without end.
    languages.remove(QString());
    QStringList result(languages.cbegin(), languages.cend());
    result.sort();
    return result;
}

void PrestaShopSynchronizer::emitCachedContent(const QString &lang)
{
    QStringList languages = cachedLanguages();
    // The language asked for is announced even when nothing is cached for it, so that its
    // listeners refresh as well.
    if (!lang.isEmpty() && !languages.contains(lang))
        languages.append(lang);
    for (const QString &l : std::as_const(languages)) {
        emit categoriesReceived(l);
        emit brandsReceived(l);
        emit productsReceived(l);
        emit tagsReceived(l);
        emit layoutsReceived();
        emit imageReceived(l);
    }
}

void PrestaShopSynchronizer::requestContent(const QStringList &productIds, const QString &lang)
{
    // An empty language stands for all cached ones. The calls made here pass a real language, so
    // this goes one level deep; with nothing cached, nothing is sent.
    if (lang.isEmpty()) {
        for (const QString &l : cachedLanguages())
            requestContent(productIds, l);
        return;
    }
    requestCategories(lang);
    requestBrands(lang);
    // The page is as long as the list of ids, so one page holds them all.
    requestProductsByIds(lang, productIds, 1, int(productIds.size()));
    requestLayouts();
    requestTags(lang);
    // The picture's address comes from the product table, and the product request above has not
    // been answered yet. A product unknown until now is therefore skipped here; image() asks for
    // its picture when it is first shown.
    for (const QString &id : productIds)
        requestImage(lang, id.toInt());
}

void PrestaShopSynchronizer::updateCachedContent()
{
    // Products cached for one language are asked for in all cached languages; the set drops the
    // repeats.
    QSet<QString> ids;
    for (const QHash<int, PrestaShopProductDetails> &table : std::as_const(m_products)) {
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            ids.insert(QString::number(it.key()));
    }
    QStringList idList(ids.cbegin(), ids.cend());
    idList.sort();
    requestContent(idList, QString());
    // The shop blocks of the page shown are redrawn by the main window, which lies above.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("MainWindow")) {
            // The window's type is known here only by name, and so is its method: it must be
            // callable through the meta-object, and a renamed one would fail at run time, not at
            // compile time.
            QMetaObject::invokeMethod(widget, "refreshPrestaShopComponents");
            break;
        }
    }
}

void PrestaShopSynchronizer::showError(int service, int errorId, const QString &error,
                                       QWidget *parent)
{
    Q_UNUSED(service)
    QString text;
    // Error numbers known here get a translated text; other numbers show the shop's own message.
    switch (errorId) {
    case 35:
        text = tr("The parameter 'email' is not valid");
        break;
    case 37:
        text = tr("The parameters 'password' is not valid");
        break;
    case 38:
        text = tr("An employee with this email was not found");
        break;
    case 39:
        text = tr("An error occurs while updating the employee password");
        break;
    default:
        text = error;
        break;
    }
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Warning);
    // The shop's text is shown as it is, never interpreted as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    // The shop's message stays within reach even when a translated text has replaced it above.
    box.setDetailedText(error);
    box.exec();
}

void PrestaShopSynchronizer::showError(int service, int errorId, const QString &error)
{
    showError(service, errorId, error, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Cache file and pictures

namespace {

// Names are written with the indent that flattenTree gave them, so the flat list shows the same
// tree after loading without being built again.
template<class Entry> QVariantList entriesToVariant(const QList<Entry> &entries)
{
    QVariantList list;
    for (const Entry &entry : entries)
        list.append(
            QVariantMap{{QStringLiteral("id"), entry.id}, {QStringLiteral("name"), entry.name}});
    return list;
}

template<class Entry> QList<Entry> entriesFromVariant(const QVariant &value)
{
    QList<Entry> entries;
    for (const QVariant &element : PrestaShopJsonValues::list(value)) {
        const QVariantMap m = PrestaShopJsonValues::map(element);
        Entry entry;
        // An element that is no map still adds a default entry, so the entries after it keep their
        // positions.
        if (element.typeId() == QMetaType::QVariantMap) {
            entry.id = PrestaShopJsonValues::integer(m.value(QStringLiteral("id")), -1);
            entry.name = PrestaShopJsonValues::text(m.value(QStringLiteral("name")));
        }
        entries.append(entry);
    }
    return entries;
}

// The members of a per-language table whose key may name a picture file; others are skipped.
template<class Table, class Write> QVariantMap languageMap(const Table &table, Write write)
{
    QVariantMap map;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (PrestaShopSynchronizer::isSafeLanguage(it.key()))
            map.insert(it.key(), write(it.value()));
    }
    return map;
}

// The counterpart of languageMap, with the same check on the keys: a language read from the file
// would otherwise reach the picture file names.
template<class Read> void readLanguages(const QVariant &value, Read read)
{
    const QVariantMap map = PrestaShopJsonValues::map(value);
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (PrestaShopSynchronizer::isSafeLanguage(it.key()))
            read(it.key(), it.value());
    }
}

} // namespace

// Builds the content of the cache file. Its five member names are the ones readCacheRoot looks up,
// so both methods have to change together.
QVariantMap PrestaShopSynchronizer::cacheRoot() const
{
    QVariantMap root;
    root.insert(QStringLiteral("categories"),
                languageMap(m_categories, entriesToVariant<PrestaShopCategoryModel::Category>));
    root.insert(QStringLiteral("brands"),
                languageMap(m_brands, entriesToVariant<PrestaShopBrandModel::Brand>));
    // A plain list is enough, as each record holds its own id; its order is that of the hash and
    // may differ from one save to the next.
    root.insert(QStringLiteral("products"),
                languageMap(m_products, [](const QHash<int, PrestaShopProductDetails> &table) {
                    QVariantList list;
                    for (const PrestaShopProductDetails &details : table)
                        list.append(details.toVariant());
                    return list;
                }));
    root.insert(QStringLiteral("tags"), languageMap(m_tags, [](const TagList &tags) {
                    QVariantList list;
                    for (const auto &tag : tags)
                        list.append(QVariantMap{{QStringLiteral("name"), tag.first},
                                                {QStringLiteral("times"), tag.second}});
                    return list;
                }));
    root.insert(QStringLiteral("layouts"), m_layouts);
    return root;
}

void PrestaShopSynchronizer::readCacheRoot(const QVariantMap &root)
{
    using namespace PrestaShopJsonValues;
    // Nothing is cleared in this method: tags and layouts are appended, so a second call without
    // the clearing done by loadCacheFromDisk would double them.
    readLanguages(root.value(QStringLiteral("categories")), [this](const QString &lang,
                                                                   const QVariant &value) {
        m_categories.insert(lang, entriesFromVariant<PrestaShopCategoryModel::Category>(value));
    });
    readLanguages(root.value(QStringLiteral("brands")),
                  [this](const QString &lang, const QVariant &value) {
                      m_brands.insert(lang, entriesFromVariant<PrestaShopBrandModel::Brand>(value));
                  });
    readLanguages(root.value(QStringLiteral("products")),
                  [this](const QString &lang, const QVariant &value) {
                      // The table is made even for an empty list, so a language without products
                      // is still cached after a save and a load.
                      QHash<int, PrestaShopProductDetails> &table = m_products[lang];
                      for (const QVariant &element : list(value)) {
                          PrestaShopProductDetails details;
                          // An element that is no map leaves the new record at id -1, and the
                          // table then holds it under that key.
                          details.fromVariant(element);
                          table.insert(details.id, details);
                      }
                  });
    readLanguages(root.value(QStringLiteral("tags")),
                  [this](const QString &lang, const QVariant &value) {
                      TagList &tags = m_tags[lang];
                      for (const QVariant &element : list(value)) {
                          const QVariantMap m = map(element);
                          tags.append({text(m.value(QStringLiteral("name"))),
                                       integer(m.value(QStringLiteral("times")))});
                      }
                  });
    for (const QVariant &layout : list(root.value(QStringLiteral("layouts"))))
        m_layouts.append(text(layout));
}

bool PrestaShopSynchronizer::loadCacheFromDisk()
{
    // Opening a site only reads its cache: a site without one gains no folder.
    const QString folder = cacheFolder(false);
    if (folder.isEmpty())
        return false;
    // Cleared before the file is looked at, so that a site without a usable cache starts empty and
    // does not show the content loaded before. Only when no folder is known do the tables stay as
    // they are.
    m_categories.clear();
    m_brands.clear();
    m_products.clear();
    m_tags.clear();
    m_layouts.clear();

    const QString path = QStringLiteral("%1/%2").arg(folder, cacheFileName);
    QFile file(path);
    // Having no cache yet is no failure; neither is an empty file, below.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("%s: Can not read cache", Q_FUNC_INFO);
        return false;
    }
    // The size is checked before reading, so an oversized file is never taken into memory; one of
    // exactly 32 MiB is still read.
    if (file.size() > maximumCacheFileSize) {
        qWarning("%s: Can not unserialize cache", Q_FUNC_INFO);
        return false;
    }
    const QByteArray text = file.readAll();
    if (text.isEmpty())
        return true;
    bool ok = false;
    // The whole text is parsed before any table is filled, so a damaged file leaves them empty and
    // not half filled.
    const QVariant parsed = PrestaShopNetworkManager::parseJson(text, &ok);
    if (!ok) {
        qWarning("%s: Can not unserialize cache", Q_FUNC_INFO);
        return false;
    }
    readCacheRoot(PrestaShopJsonValues::map(parsed));
    return true;
}

bool PrestaShopSynchronizer::saveCacheToDisk()
{
    const QString folder = cacheFolder();
    if (folder.isEmpty())
        return false;
    bool ok = false;
    // The text is complete before the file is opened, so a failure here does not touch the earlier
    // cache.
    const QByteArray text = PrestaShopNetworkManager::serializeJson(cacheRoot(), &ok);
    if (!ok) {
        qWarning("%s: Can not serialize cache", Q_FUNC_INFO);
        return false;
    }
    // Written aside and renamed: a failed write keeps the earlier file whole. Unbuffered, so that
    // the byte count is the written one: the commit would accept a short write under a
    // file-size limit. A failure is the caller's to report.
    QSaveFile file(QStringLiteral("%1/%2").arg(folder, cacheFileName));
    // The tests run from left to right: commit() puts the new file in place only after every byte
    // was written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(text) != text.size()
        || !file.commit()) {
        file.cancelWriting();
        return false;
    }
    return true;
}

// Looks in the quickest place first: the pixmap cache, then the picture file, then the shop. The
// shop answers later, so the placeholder is returned for now, and imageReceived tells the caller
// to ask again.
QPixmap PrestaShopSynchronizer::image(const QString &lang, int productId) const
{
    const QString key = imageCacheKey(lang, productId);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    const QString path = imageFilePath(lang, productId);
    if (!path.isEmpty() && pixmap.load(path)) {
        // A picture that does not fit the cache is still returned; it is only read from disk again
        // the next time.
        if (!QPixmapCache::insert(key, pixmap))
            qWarning("%s: Can not insert pixmap in cache %s", Q_FUNC_INFO, qPrintable(path));
        return pixmap;
    }
    // requestImage notes the address in m_requestedImages and so cannot be const, while looking at
    // a picture is a const operation for callers.
    const_cast<PrestaShopSynchronizer *>(this)->requestImage(lang, productId);
    return QPixmap(placeholderPicture);
}

void PrestaShopSynchronizer::requestImage(const QString &lang, int productId)
{
    const QString address = product(lang, productId).url;
    const QUrl url(address);
    const QPair<QString, int> wanted(lang, productId);
    // A view asks again at each repaint while the picture is under way, and imageReceived itself
    // makes the models ask once more. The entry stays after the answer, so a picture that could
    // not be decoded is not fetched again and again.
    if (m_requestedImages.contains(url) && m_requestedImages.value(url) == wanted)
        return;
    // The shop's address may name anything; only a web address is fetched.
    const QString scheme = url.scheme().toLower();
    if (address.isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return;
    // Noted before sending: imageFinished finds the language and the product by this address.
    m_requestedImages.insert(url, wanted);
    m_networkManager->getImage(QNetworkRequest(url));
}

void PrestaShopSynchronizer::imageFinished(QNetworkReply *reply, const QPixmap &pixmap,
                                           const QByteArray &content)
{
    // The address as requested, under which it was noted; that of the reply itself can differ
    // after a redirection.
    const QUrl url = reply->request().url();
    // An address that was not noted gives an empty language, for which imageFilePath returns no
    // path, so nothing is written to disk.
    const QPair<QString, int> asked = m_requestedImages.value(url, {QString(), 0});
    const QString &lang = asked.first;
    const int id = asked.second;
    const QString path = imageFilePath(lang, id);

    QPixmap picture(pixmap.size());
    // Content that cannot be decoded is not stored, but the signals at the end still go out.
    if (picture.loadFromData(content)) {
        {
            // The inner block ends the painter before the picture is saved and cached. The frame
            // becomes part of the saved file, so pictures loaded from disk already have it.
            QPainter painter(&picture);
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::NoBrush);
            // A one-pixel outline covers one pixel more than the size given: a picture of 100 by
            // 80 needs 99 and 79 for the line to lie on its outermost pixels.
            painter.drawRect(0, 0, picture.width() - 1, picture.height() - 1);
        }
        // Without a cache folder the picture lives in memory only.
        if (!path.isEmpty() && !picture.save(path, "jpg")) {
            // Forgetting the address lets a later image() fetch the picture again; nothing is
            // announced for this attempt.
            m_requestedImages.remove(url);
            return;
        }
        if (!QPixmapCache::insert(imageCacheKey(lang, id), picture))
            qWarning("%s: Can not insert pixmap in cache %s", Q_FUNC_INFO, qPrintable(path));
    }
    // The first signal makes the product models refresh; the second hands over the picture itself.
    emit imageReceived(lang);
    emit imageReceived(lang, id, picture);
}
