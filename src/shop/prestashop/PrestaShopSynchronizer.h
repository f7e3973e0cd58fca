#pragma once

#include "shop/prestashop/PrestaShopBrandModel.h"
#include "shop/prestashop/PrestaShopCategoryModel.h"
#include "shop/prestashop/PrestaShopProductDetails.h"
#include "shop/prestashop/PrestaShopProductModel.h"

#include <QHash>
#include <QObject>
#include <QPair>
#include <QPixmap>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class PrestaShopNetworkManager;
class QNetworkReply;
class QWidget;

// The open site's client of the shop interface ("vq/index.php" of the user's store): builds
// every service, renderer and back-office address, sends the information requests, keeps what
// the replies bring per language (categories, brands, products, tags, layout names) with the
// product pictures, and keeps both in the site's "$cache/" from one run to the next.
class PrestaShopSynchronizer : public QObject
{
    Q_OBJECT

public:
    enum RequestType {
        Categories = 0,
        Brands = 1,
        Products = 2,
        Tags = 3,
        InstallState = 4,
        Layouts = 5,
        Email = 6,
    };
    Q_ENUM(RequestType)

    enum ProductFilter { FilterList = 0, FilterCategory = 1, FilterBrand = 2, FilterTag = 3 };
    Q_ENUM(ProductFilter)

    // (name, times used) pairs.
    using TagList = QList<QPair<QString, int>>;

    static inline const QString cacheFileName = QStringLiteral("prestashop.cache.json");
    static inline const QString placeholderPicture
        = QStringLiteral(":/prestashop/thumbnail-not-available.png");

    explicit PrestaShopSynchronizer(QObject *parent = nullptr);
    ~PrestaShopSynchronizer() override;

    // The synchroniser of the open site; null when none is open.
    static PrestaShopSynchronizer *current();

    PrestaShopNetworkManager *networkManager() const { return m_networkManager; }

    void setBaseUrl(const QString &url);
    QString baseUrl() const { return m_baseUrl; }
    QString plainBaseUrl() const { return m_plainBaseUrl; }
    int lastPageNumber() const { return m_lastPageNumber; }
    int lastPageSize() const { return m_lastPageSize; }

    void requestCategories(const QString &lang);
    void requestBrands(const QString &lang);
    void requestProducts(const QString &lang, const QString &expression, int pageNumber,
                         int pageSize);
    void requestProductsByIds(const QString &lang, const QStringList &ids, int pageNumber,
                              int pageSize);
    void requestTags(const QString &lang);
    void requestLayouts();
    void requestInstallState();
    // Posted, never in an address: the reply announces the new e-mail with this password.
    void requestEmailPasswordChange(const QPair<QString, QString> &emailPassword);

    // Addresses whose "exp" must travel in a form body (getToPost / getToPostJson).
    QString adminFolderRequestUrl() const;
    QString importImagesUrl() const;
    QString installStateUrl() const;
    QString productRendererUrl(const QString &lang, ProductFilter filter, const QString &value,
                               int pageNumber, int pageSize, const QString &layout,
                               bool exactScheme) const;
    QString accountRendererUrl(const QString &lang, bool exactScheme) const;
    QString cartRendererUrl(const QString &lang, bool exactScheme) const;
    QString currencyRendererUrl(const QString &lang, bool exactScheme) const;
    // Empty, with a warning, when adminFolder is not one plain folder name.
    QString backOfficeUrl(const QString &adminFolder) const;
    QUrl backOfficeLoginUrl(const QString &adminFolder, const QString &email,
                            const QString &password) const;

    static int requestTypeFromUrl(const QUrl &url);
    static QString languageFromUrl(const QUrl &url);
    // The open site's "$cache/" (created when missing, unless only read from); empty when no site
    // is open or the folder cannot be made.
    static QString cacheFolder(bool make = true);
    static QString shopUrl();
    // Empty when there is no cache folder or the language is no plain language code.
    QString imageFilePath(const QString &lang, int productId) const;
    QString imageCacheKey(const QString &lang, int productId) const;
    PrestaShopProductDetails product(const QString &lang, int productId) const;
    QHash<int, PrestaShopProductDetails> products(const QString &lang) const;
    QStringList layouts() const { return m_layouts; }
    static TagList tagsFromVariantList(const QVariantList &data);

    // Replies.
    PrestaShopCategoryModel::Category::List categories(const QString &lang) const;
    PrestaShopBrandModel::Brand::List brands(const QString &lang) const;
    TagList tags(const QString &lang) const;
    static PrestaShopCategoryModel::Category::List
    categoriesFromVariantList(const QVariantList &data, int depth);
    static PrestaShopBrandModel::Brand::List brandsFromVariantList(const QVariantList &data,
                                                                   int depth);
    PrestaShopProductModel::Product::List
    productsFromVariantList(const QString &lang, const QVariantList &data, const QUrl &requestUrl);
    void emitCachedContent(const QString &lang);
    void requestContent(const QStringList &productIds, const QString &lang);

    // Cache file and pictures.
    bool loadCacheFromDisk();
    bool saveCacheToDisk();
    QPixmap image(const QString &lang, int productId) const;
    void requestImage(const QString &lang, int productId);

    // A language code that may name a file: [A-Za-z0-9_-]{1,16}.
    static bool isSafeLanguage(const QString &lang);

public slots:
    void updateCachedContent();
    void showError(int service, int errorId, const QString &error, QWidget *parent);
    void showError(int service, int errorId, const QString &error);

signals:
    void error(int service, int errorId, const QString &error);
    void categoriesReceived(const QString &lang);
    void brandsReceived(const QString &lang);
    void productsReceived(const QString &lang);
    void productsReceived(const QString &lang,
                          const PrestaShopProductModel::Product::List &products);
    void tagsReceived(const QString &lang);
    void imageReceived(const QString &lang);
    void imageReceived(const QString &lang, int productId, const QPixmap &pixmap);
    void layoutsReceived();
    void installStateReceived(const QVariantMap &map);
    void emailPasswordChanged(const QString &email, const QString &password);

protected slots:
    void replyFinished(QNetworkReply *reply);
    void jsonFinished(QNetworkReply *reply, const QVariantMap &json);
    void imageFinished(QNetworkReply *reply, const QPixmap &pixmap, const QByteArray &content);

private:
    void sendInfoRequest(const QString &url);
    QString securityDigest(const char *function) const;
    QString rendererUrl(const QString &service, const QString &lang, bool exactScheme) const;
    QString base(bool exactScheme) const { return exactScheme ? m_baseUrl : m_plainBaseUrl; }
    QStringList cachedLanguages() const;
    QVariantMap cacheRoot() const;
    void readCacheRoot(const QVariantMap &root);

    PrestaShopNetworkManager *m_networkManager = nullptr;
    QString m_plainBaseUrl;
    QString m_baseUrl;
    int m_lastPageNumber = -1;
    int m_lastPageSize = -1;
    QHash<QString, PrestaShopCategoryModel::Category::List> m_categories;
    QHash<QString, PrestaShopBrandModel::Brand::List> m_brands;
    QHash<QString, QHash<int, PrestaShopProductDetails>> m_products;
    QHash<QString, TagList> m_tags;
    QHash<QUrl, QPair<QString, int>> m_requestedImages;
    QStringList m_layouts;
    // The password of the pending e-mail change, forgotten once its reply arrived.
    QString m_pendingEmail;
    QString m_pendingPassword;
};
