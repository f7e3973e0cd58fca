/*
 * Posts product picture lists to the import service of an installed store and checks the JSON
 * reply, the queue file, the database rows and the written pictures. initTestCase() starts the
 * database first, because the store is installed with its port, and then puts the source pictures
 * under the web root. The tests share that store and run in the order of their declaration, so the
 * refused requests come while no queue exists yet.
 */
#include "InstallerSite.h"
#include "PhpTool.h"
#include "ShopDatabase.h"
#include "TestFiles.h"

#include <QCryptographicHash>
#include <QImage>
#include <QJsonObject>
#include <QTest>

// The picture import service of the shop interface over a store database of its own (MariaDB
// on loopback); the pictures are served by the same PHP server as the store.
namespace {

using Items = InstallerSite::Items;

const QByteArray securityToken = "images-security-token";

// The lower-case hex MD5 of the token, 32 characters long, which the service expects in the posted
// field "exp".
QString digest()
{
    return QString::fromLatin1(
        QCryptographicHash::hash(securityToken, QCryptographicHash::Md5).toHex());
}

} // namespace

class tst_ShopImagesImporter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refusedWithoutThePostedDigest();
    void importsBatchByBatch();

private:
    // The service name goes in front of the caller's fields in the posted form. The query stays
    // apart, so a test can send a field by the wrong way.
    InstallerSite::Reply importer(const Items &form, const Items &query = {})
    {
        return m_site.postTo(QStringLiteral("shop/vq/index.php"),
                             Items{{"service", "ImagesImporter"}} + form, query);
    }
    QString picture(const QString &name) const
    {
        return m_site.address(QStringLiteral("pics/") + name);
    }

    // Members are destroyed in reverse order, so the site goes before the database its store is
    // connected to.
    ShopDatabase m_database;
    InstallerSite m_site;
};

void tst_ShopImagesImporter::initTestCase()
{
    // A skip here skips the tests of the whole class.
    if (PhpTool::program().isEmpty() || !ShopDatabase::isAvailable())
        QSKIP("php or MariaDB is not installed");
    QVERIFY2(m_database.start(QStringLiteral(VELLORIA_FIXTURES_DIR "/shop-db/schema.sql")),
             qPrintable(m_database.log()));
    QVERIFY(m_site.start());
    QVERIFY(m_site.installStore(QStringLiteral("shop"), m_database.port(), securityToken));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString pictures = m_site.root() + QStringLiteral("/pics/");
    QVERIFY(QDir().mkpath(pictures));
    // In form encoding a bare plus sign means a space, so this name also shows whether the address
    // arrives unchanged.
    QVERIFY(image.save(pictures + QStringLiteral("a+b.png")));
    QVERIFY(image.save(pictures + QStringLiteral("two.jpg")));
    QVERIFY(TestFiles::writeFile(pictures + QStringLiteral("text.png"), "<?php echo 1;"));
}

void tst_ShopImagesImporter::refusedWithoutThePostedDigest()
{
    const QString csv
        = QStringLiteral("\"Id\";\"Images URLs\"\n1;\"%1\"\n").arg(picture("a+b.png"));
    // No digest, the right digest in the query instead of the form, and a posted digest that has
    // the right length but the wrong value.
    for (const auto &[form, query] :
         {QPair<Items, Items>{{{"data", csv}}, {}},
          QPair<Items, Items>{{{"data", csv}}, {{"exp", digest()}}},
          QPair<Items, Items>{{{"data", csv}, {"exp", QString(32, 'a')}}, {}}}) {
        const QJsonObject json = importer(form, query).json();
        QCOMPARE(json.value("success").toBool(), false);
        QCOMPARE(json.value("messageId").toInt(), 4);
    }
    // A refused request must not leave work behind for a later batch.
    QVERIFY(!QFileInfo::exists(m_site.root() + "/shop/vq/vq-images-queue.php"));
}

void tst_ShopImagesImporter::importsBatchByBatch()
{
    // Seven pictures, five a batch: of the first five only the two of product 1 can be
    // imported; of the last two, the picture that is one.
    const QString csv = QStringLiteral("\"Id\";\"Images URLs\"\n"
                                       "1;\"%1,%2\"\n"
                                       "2;\"file:///etc/passwd,ftp://127.0.0.1/x.png\"\n"
                                       "99;\"%1\"\n"
                                       "2;\"%3,%1\"\n")
                            .arg(picture("a+b.png"), picture("two.jpg"), picture("text.png"));
    QJsonObject json = importer({{"exp", digest()}, {"data", csv}}).json();
    QCOMPARE(json.value("success").toBool(), true);
    QCOMPARE(json.value("messageId").toInt(), 51);
    // The five entries used up are two of product 1, two of product 2 with other schemes, and one
    // for product 99. Entries that fail count towards the batch too.
    QCOMPARE(json.value("data").toObject().value("importedItemsCount").toInt(), 2);

    // What waits for the next batch is not shown by the web server.
    const QString queue = m_site.root() + "/shop/vq/vq-images-queue.php";
    // Checked before the download, since the reply for a missing file would hold no address
    // either.
    QVERIFY(QFileInfo::exists(queue));
    QVERIFY(!m_site.get("shop/vq/vq-images-queue.php", {}).body.contains("http"));

    // Without "data" the service goes on with the queue: text.png holds no image, a+b.png is
    // imported, and the emptied queue is deleted.
    json = importer({{"exp", digest()}}).json();
    QCOMPARE(json.value("messageId").toInt(), 52);
    QCOMPARE(json.value("data").toObject().value("importedItemsCount").toInt(), 1);
    QVERIFY(!QFileInfo::exists(queue));

    // Row 12 was there before. Product 1 gets positions 2 and 3 and keeps its cover, while the
    // first picture of product 2 takes position 1 and becomes the cover.
    QCOMPARE(m_database.query("SELECT id_image, id_product, position, IFNULL(cover, 0) FROM "
                              "ps_image ORDER BY id_image"),
             QByteArray("12\t1\t1\t1\n13\t1\t2\t0\n14\t1\t3\t0\n15\t2\t1\t1\n"));
    // The digits of the id name the folders: picture 13 lies in 1/3.
    for (const char *path :
         {"/shop/img/p/1/3/13.jpg", "/shop/img/p/1/4/14.jpg", "/shop/img/p/1/5/15.jpg"}) {
        // Read strictly as JPEG, so a PNG that was merely renamed gives a null image, whose size
        // is not 40 by 30.
        const QImage written(m_site.root() + QLatin1String(path), "JPEG");
        QCOMPARE(written.size(), QSize(40, 30));
    }

    // With nothing posted and nothing waiting, the call is an error and not an empty success.
    json = importer({{"exp", digest()}}).json();
    QCOMPARE(json.value("success").toBool(), false);
    QCOMPARE(json.value("messageId").toInt(), 50);
}

QTEST_MAIN(tst_ShopImagesImporter)
#include "tst_ShopImagesImporter.moc"
