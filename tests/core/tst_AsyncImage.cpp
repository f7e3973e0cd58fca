#include "TestMain.h"
#include "TestWaits.h"
#include "core/util/AsyncImage.h"
#include "core/util/AsyncImageFactory.h"
#include "core/util/AsyncImageRequest.h"
#include "core/util/AsynchronousImage.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

// Records the signals of a holder in the order they arrive, and where they arrive. loaded(int)
// comes through the receiver slot that a load names, since each load disconnects it from
// everything else.
class SignalLog : public QObject
{
    Q_OBJECT

public:
    QStringList names;
    QList<int> statuses;
    bool offGuiThread = false;

    void watch(AsynchronousImage *holder)
    {
        connect(
            holder, qOverload<const AsynchronousImage *, QImage>(&AsynchronousImage::image_loaded),
            this, [this](const AsynchronousImage *, const QImage &) { note("image_loaded(obj)"); });
        connect(holder, qOverload<QImage>(&AsynchronousImage::image_loaded), this,
                [this](const QImage &) { note("image_loaded"); });
    }
    // Loads through the holder with this log as the receiver of loaded(int).
    void load(AsynchronousImage *holder, const AsyncImageRequest &request, bool threaded = true)
    {
        holder->load(request, this, SLOT(onLoaded(int)), threaded);
    }

public slots:
    void onLoaded(int status)
    {
        statuses << status;
        note("loaded");
    }

private:
    void note(const char *name)
    {
        names << QString::fromLatin1(name);
        if (QThread::currentThread() != qApp->thread())
            offGuiThread = true;
    }
};

// Counts the loaded() signals of an AsyncImage, which reach only the receiver a load names.
class LoadCounter : public QObject
{
    Q_OBJECT

public:
    int count = 0;
    // The place of the last delivery among every counter's deliveries.
    int deliveredAt = 0;
    static inline int deliveries = 0;
    static constexpr const char *slot = SLOT(onLoaded());

public slots:
    void onLoaded()
    {
        ++count;
        deliveredAt = ++deliveries;
    }
};

const QStringList signalOrder{"image_loaded(obj)", "image_loaded", "loaded"};

} // namespace

class tst_AsyncImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void holdersThroughFactory();
    void holderLoadedTwice();
    void factoryDeletedLaterIsMadeAnew();
    void holderReadsLargePhotoAtFullSize();
    void holderWithoutThreadOrFile();
    void asyncImageSecondFileWhileDecoding();
    void asyncImagesOneAtATime();
    void asyncImageDestroyedWhileDecoding();
    void asyncImageSynchronous();
    void asyncImageSynchronousWhileDecoding();

private:
    QString makeImage(const QString &name, const QSize &size, QRgb color);
    QString largePhoto();
    QString slowFile();

    QTemporaryDir m_dir;
    QString m_largePhoto;
    QString m_slowFile;
};

void tst_AsyncImage::initTestCase()
{
    // Any warning fails the run, among them the one for a pixmap made outside the GUI thread.
    qputenv("QT_FATAL_WARNINGS", "1");
    QVERIFY(m_dir.isValid());
}

QString tst_AsyncImage::makeImage(const QString &name, const QSize &size, QRgb color)
{
    const QString file = m_dir.filePath(name);
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    if (!image.save(file))
        return QString();
    return file;
}

QString tst_AsyncImage::largePhoto()
{
    if (m_largePhoto.isEmpty()) {
        QImage photo(9000, 6000, QImage::Format_RGB32);
        photo.fill(qRgb(20, 120, 220));
        const QString file = m_dir.filePath("large.jpg");
        if (photo.save(file, "jpeg", 50))
            m_largePhoto = file;
    }
    return m_largePhoto;
}

// An image that takes a noticeable time to read: noise does not compress.
QString tst_AsyncImage::slowFile()
{
    if (m_slowFile.isEmpty()) {
        QImage noise(2000, 2000, QImage::Format_RGB32);
        QRandomGenerator random(5);
        for (int y = 0; y < noise.height(); ++y) {
            auto *line = reinterpret_cast<quint32 *>(noise.scanLine(y));
            for (int x = 0; x < noise.width(); ++x)
                line[x] = random.generate() | 0xFF000000u;
        }
        const QString file = m_dir.filePath("slow.png");
        if (noise.save(file, "png", 100))
            m_slowFile = file;
    }
    return m_slowFile;
}

void tst_AsyncImage::holdersThroughFactory()
{
    constexpr int count = 50;
    QStringList files;
    for (int i = 0; i < count; ++i) {
        files << makeImage(QString("h%1.png").arg(i), QSize(200 + i, 150), qRgb(i * 5, 0, 0));
        QVERIFY(!files.last().isEmpty());
    }
    std::vector<std::unique_ptr<AsynchronousImage>> holders;
    std::vector<SignalLog> logs(count);
    for (int i = 0; i < count; ++i) {
        holders.push_back(std::make_unique<AsynchronousImage>());
        logs[i].watch(holders.back().get());
        AsyncImageRequest request(files[i]);
        request.setTargetSize(QSize(100, 100));
        logs[i].load(holders.back().get(), request);
    }
    // Half of them go away or are cleared while queued or being read.
    for (int i = 0; i < count; i += 2) {
        if (i % 4 == 0)
            holders[i].reset();
        else
            holders[i]->clear();
    }
    for (int i = 1; i < count; i += 2)
        QTRY_VERIFY_WITH_TIMEOUT(logs[i].names.contains("loaded"), 20000);
    QVERIFY(TestWaits::imageFactoryResultsDelivered());

    for (int i = 0; i < count; ++i) {
        QVERIFY(!logs[i].offGuiThread);
        if (i % 2 == 0) {
            QCOMPARE(logs[i].names, QStringList());
            if (holders[i]) {
                QVERIFY(holders[i]->image().isNull());
                QVERIFY(holders[i]->pixmap().isNull());
            }
            continue;
        }
        QCOMPARE(logs[i].names, signalOrder);
        const AsynchronousImage &holder = *holders[i];
        const QSize fitted = QSize(200 + i, 150).scaled(100, 100, Qt::KeepAspectRatio);
        QCOMPARE(holder.image().size(), fitted);
        QCOMPARE(holder.pixmap().size(), fitted);
        QCOMPARE(holder.request().sourceSize(), QSize(200 + i, 150));
    }
}

void tst_AsyncImage::holderLoadedTwice()
{
    const QString first = slowFile();
    QVERIFY(!first.isEmpty());
    const QString second = makeImage("second.png", QSize(30, 20), qRgb(0, 255, 0));
    const QString lead = makeImage("lead.png", QSize(3, 3), 0);
    for (const bool whileReading : {false, true}) {
        AsynchronousImage leader;
        SignalLog leaderLog;
        if (whileReading)
            leaderLog.load(&leader, AsyncImageRequest(lead));
        AsynchronousImage holder;
        SignalLog log;
        log.watch(&holder);
        log.load(&holder, AsyncImageRequest(first));
        // The factory takes up the next load before it lets go of its queue after posting a
        // result: once the leader's has arrived, the first file is being read.
        if (whileReading)
            QTRY_VERIFY_WITH_TIMEOUT(leaderLog.names.contains("loaded"), 20000);
        // On a busy machine the first file may be read and delivered while the leader's result
        // is awaited; it then counts as a load of its own, and the second must still come alone.
        const QStringList beforeSecond = log.names;
        if (!beforeSecond.isEmpty())
            QCOMPARE(beforeSecond, signalOrder);
        log.names.clear();
        log.load(&holder, AsyncImageRequest(second));
        QTRY_VERIFY_WITH_TIMEOUT(log.names.contains("loaded"), 20000);
        QVERIFY(TestWaits::imageFactoryResultsDelivered());
        QCOMPARE(log.names, signalOrder);
        QCOMPARE(holder.image().size(), QSize(30, 20));
        QCOMPARE(holder.request().fileName(), second);
    }
}

void tst_AsyncImage::factoryDeletedLaterIsMadeAnew()
{
    const QString file = makeImage("renewed.png", QSize(40, 30), qRgb(0, 0, 255));
    QPointer<AsyncImageFactory> previous = AsyncImageFactory::instance();
    AsyncImageFactory::deleteInstanceLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(previous.isNull());

    AsynchronousImage holder;
    SignalLog log;
    log.load(&holder, AsyncImageRequest(file));
    QTRY_VERIFY_WITH_TIMEOUT(log.names.contains("loaded"), 20000);
    QCOMPARE(holder.image().size(), QSize(40, 30));
}

void tst_AsyncImage::holderReadsLargePhotoAtFullSize()
{
    const QString file = largePhoto();
    QVERIFY(!file.isEmpty());
    AsynchronousImage holder;
    SignalLog log;
    log.load(&holder, AsyncImageRequest(file));
    QTRY_COMPARE_WITH_TIMEOUT(log.statuses, QList<int>{0}, 20000);
    QCOMPARE(holder.image().size(), QSize(9000, 6000));
    QCOMPARE(holder.request().sourceSize(), QSize(9000, 6000));
}

void tst_AsyncImage::holderWithoutThreadOrFile()
{
    AsynchronousImage holder;
    SignalLog log;
    log.watch(&holder);
    log.load(&holder, AsyncImageRequest(m_dir.filePath("missing.png")));
    QCOMPARE(log.names, signalOrder);
    QCOMPARE(log.statuses, QList<int>{1});
    QVERIFY(holder.image().isNull());

    const QString file = makeImage("now.png", QSize(12, 8), qRgb(1, 2, 3));
    log.load(&holder, AsyncImageRequest(file), false);
    QCOMPARE(log.statuses, (QList<int>{1, 0}));
    QCOMPARE(holder.pixmap().size(), QSize(12, 8));

    const QImage now = holder.loadNow(AsyncImageRequest(makeImage("n.png", QSize(3, 3), 0)));
    QCOMPARE(now.size(), QSize(3, 3));
    QCOMPARE(holder.image().size(), QSize(12, 8));
    QCOMPARE(log.statuses.size(), 2);

    // A later load with another receiver disconnects the first one.
    SignalLog other;
    other.load(&holder, AsyncImageRequest(file), false);
    QCOMPARE(other.statuses, QList<int>{0});
    QCOMPARE(log.statuses.size(), 2);
}

void tst_AsyncImage::asyncImageSecondFileWhileDecoding()
{
    const QString first = slowFile();
    QVERIFY(!first.isEmpty());
    const QString second = makeImage("a2.png", QSize(40, 30), qRgb(0, 0, 255));
    AsyncImage image;
    LoadCounter loaded;
    image.loadImage(AsyncImageRequest(first), &loaded, LoadCounter::slot, true);
    QVERIFY(image.isRunning());
    image.loadImage(AsyncImageRequest(second), &loaded, LoadCounter::slot, true);
    // The second picture is shown by the same step that announces it: by then the first's
    // decode has ended too, and it announced nothing.
    QTRY_COMPARE_WITH_TIMEOUT(image.pixmap().size(), QSize(40, 30), 20000);
    QCOMPARE(loaded.count, 1);
    QVERIFY(!image.isRunning());
    QCOMPARE(image.request().fileName(), second);
}

void tst_AsyncImage::asyncImagesOneAtATime()
{
    const QString first = slowFile();
    QVERIFY(!first.isEmpty());
    const QString second = makeImage("b2.png", QSize(7, 9), 0);
    AsyncImage a;
    AsyncImage b;
    LoadCounter loadedA;
    LoadCounter loadedB;
    a.loadImage(AsyncImageRequest(first), &loadedA, LoadCounter::slot, true);
    b.loadImage(AsyncImageRequest(second), &loadedB, LoadCounter::slot, true);
    // The second waits for the first to finish before decoding.
    QVERIFY(!b.isRunning());
    QTRY_COMPARE_WITH_TIMEOUT(loadedA.count, 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(loadedB.count, 1, 5000);
    // The small picture, decoded at once if it ran beside the large one, arrives after it.
    QVERIFY(loadedA.deliveredAt < loadedB.deliveredAt);
    QCOMPARE(a.pixmap().size(), QSize(2000, 2000));
    QCOMPARE(b.pixmap().size(), QSize(7, 9));
}

void tst_AsyncImage::asyncImageDestroyedWhileDecoding()
{
    const QString first = slowFile();
    QVERIFY(!first.isEmpty());
    auto doomed = std::make_unique<AsyncImage>();
    doomed->loadImage(AsyncImageRequest(first), nullptr, nullptr, true);
    QVERIFY(doomed->isRunning());
    doomed.reset();

    // The decode slot of the destroyed image is free again.
    AsyncImage next;
    LoadCounter loaded;
    next.loadImage(AsyncImageRequest(makeImage("c.png", QSize(4, 4), 0)), &loaded,
                   LoadCounter::slot, true);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count, 1, 3000);
    QCOMPARE(next.pixmap().size(), QSize(4, 4));
}

void tst_AsyncImage::asyncImageSynchronous()
{
    AsyncImage image;
    LoadCounter loaded;
    image.loadImage(AsyncImageRequest(makeImage("s.png", QSize(6, 2), 0)), &loaded,
                    LoadCounter::slot, false);
    QCOMPARE(loaded.count, 1);
    QCOMPARE(image.pixmap().size(), QSize(6, 2));

    image.loadImage(AsyncImageRequest(m_dir.filePath("missing.png")), &loaded, LoadCounter::slot,
                    false);
    QCOMPARE(loaded.count, 2);
    QVERIFY(image.pixmap().isNull());
}

// A synchronous load replaces a decode in progress: one loaded(), its own picture, and the
// program-wide decode slot free again for every other image.
void tst_AsyncImage::asyncImageSynchronousWhileDecoding()
{
    const QString first = slowFile();
    QVERIFY(!first.isEmpty());
    AsyncImage image;
    LoadCounter loaded;
    image.loadImage(AsyncImageRequest(first), &loaded, LoadCounter::slot, true);
    QVERIFY(image.isRunning());
    image.loadImage(AsyncImageRequest(makeImage("sync.png", QSize(5, 3), 0)), &loaded,
                    LoadCounter::slot, false);
    QCOMPARE(loaded.count, 1);
    QCOMPARE(image.pixmap().size(), QSize(5, 3));
    // The replaced decode's end is delivered now and changes nothing.
    QCoreApplication::processEvents();
    QCOMPARE(loaded.count, 1);
    QCOMPARE(image.pixmap().size(), QSize(5, 3));

    // Another image starts decoding at once (the slow file keeps it running meanwhile).
    AsyncImage other;
    LoadCounter otherLoaded;
    other.loadImage(AsyncImageRequest(first), &otherLoaded, LoadCounter::slot, true);
    QVERIFY(other.isRunning());
    QTRY_COMPARE_WITH_TIMEOUT(otherLoaded.count, 1, 20000);
    QCOMPARE(other.pixmap().size(), QSize(2000, 2000));
}

VELLORIA_TEST_MAIN(tst_AsyncImage)
#include "tst_AsyncImage.moc"
