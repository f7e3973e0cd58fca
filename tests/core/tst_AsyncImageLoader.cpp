#include "TestMain.h"
#include "TestWaits.h"
#include "core/util/AsyncImageLoader.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

class tst_AsyncImageLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unreadableImageSkipped_data();
    void unreadableImageSkipped();
    void emptyList();
    void stopDuringDecode();
    void loadAfterStopLoadsNewListOnly();
    void nonThreadedReturnsFirst();
    void requestOptionsApplied();
    void destroyWaitsForDecode();

private:
    QVector<ImageLoadRequest> requests(const QStringList &names, const QSize &size) const;
    static bool settled(AsyncImageLoader &loader);
    QString m_folder;
    QTemporaryDir m_dir;
};

void tst_AsyncImageLoader::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_folder = m_dir.path() + QLatin1Char('/');
    QImage red(80, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(m_folder + "a.png"));
    QVERIFY(red.save(m_folder + "c.jpg"));
    QFile broken(m_folder + "b.png");
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not an image");
    broken.close();
    // A photograph large enough that its decode lasts while the test stops the loader.
    QImage big(4000, 3000, QImage::Format_RGB32);
    big.fill(Qt::darkGreen);
    QVERIFY(big.save(m_folder + "big.png"));
}

QVector<ImageLoadRequest> tst_AsyncImageLoader::requests(const QStringList &names,
                                                         const QSize &size) const
{
    QVector<ImageLoadRequest> list;
    for (const QString &name : names) {
        ImageLoadRequest request;
        request.key = name;
        request.fileName = m_folder + name;
        request.size = size;
        list.append(request);
    }
    return list;
}

// A loader reports from what it posts to itself: the end of a worker run, then the step that run
// defers. Once its worker has stopped and two rounds of posted events are delivered, nothing it
// started can report any more, unless a step started another run.
bool tst_AsyncImageLoader::settled(AsyncImageLoader &loader)
{
    if (!QTest::qWaitFor([&loader] { return !loader.isRunning(); }, 30000))
        return false;
    return TestWaits::postedEventsDelivered(2) && !loader.isRunning();
}

void tst_AsyncImageLoader::unreadableImageSkipped_data()
{
    QTest::addColumn<bool>("threaded");
    QTest::newRow("threaded") << true;
    QTest::newRow("non-threaded") << false;
}

void tst_AsyncImageLoader::unreadableImageSkipped()
{
    QFETCH(bool, threaded);
    AsyncImageLoader loader;
    QStringList order;
    connect(&loader, &AsyncImageLoader::loaded, this, [&](const QString &key, const QImage &image) {
        QCOMPARE(image.size(), QSize(20, 10));
        order.append(key);
    });
    connect(&loader, &AsyncImageLoader::loadingFinished, this,
            [&] { order.append(QStringLiteral("finished")); });
    loader.load(requests({"a.png", "b.png", "c.jpg"}, QSize(20, 20)), threaded);
    QTRY_COMPARE(order, QStringList({"a.png", "c.jpg", "finished"}));
    QVERIFY(settled(loader));
    QCOMPARE(order.size(), 3);
}

void tst_AsyncImageLoader::emptyList()
{
    AsyncImageLoader threadedLoader;
    QSignalSpy threadedFinished(&threadedLoader, &AsyncImageLoader::loadingFinished);
    QSignalSpy threadedLoaded(&threadedLoader, &AsyncImageLoader::loaded);
    threadedLoader.load({}, true);
    QTRY_COMPARE(threadedFinished.size(), 1);

    AsyncImageLoader plainLoader;
    QSignalSpy plainFinished(&plainLoader, &AsyncImageLoader::loadingFinished);
    plainLoader.load({}, false);
    QVERIFY(settled(plainLoader));
    QVERIFY(settled(threadedLoader));
    QCOMPARE(plainFinished.size(), 0);
    QCOMPARE(threadedFinished.size(), 1);
    QCOMPARE(threadedLoaded.size(), 0);
}

void tst_AsyncImageLoader::stopDuringDecode()
{
    AsyncImageLoader loader;
    QSignalSpy finished(&loader, &AsyncImageLoader::loadingFinished);
    QSignalSpy loaded(&loader, &AsyncImageLoader::loaded);
    loader.load(requests({"big.png", "a.png"}, QSize(100, 80)), true);
    QVERIFY(loader.isRunning());
    loader.stop();
    QVERIFY(!loader.isRunning());
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(settled(loader));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(loaded.size(), 0);
}

void tst_AsyncImageLoader::loadAfterStopLoadsNewListOnly()
{
    AsyncImageLoader loader;
    QStringList keys;
    int finishedCount = 0;
    connect(&loader, &AsyncImageLoader::loaded, this,
            [&](const QString &key) { keys.append(key); });
    connect(&loader, &AsyncImageLoader::loadingFinished, this, [&] { ++finishedCount; });
    loader.load(requests({"big.png", "a.png", "c.jpg"}, QSize(30, 30)), true);
    loader.stop();
    // Before the stopped run has reported: its late step must not act on the new list.
    loader.load(requests({"c.jpg"}, QSize(30, 30)), true);
    QTRY_COMPARE(finishedCount, 1);
    QVERIFY(settled(loader));
    QCOMPARE(keys, QStringList({"c.jpg"}));
    QCOMPARE(finishedCount, 1);
}

void tst_AsyncImageLoader::nonThreadedReturnsFirst()
{
    AsyncImageLoader loader;
    QSignalSpy loaded(&loader, &AsyncImageLoader::loaded);
    loader.load(requests({"a.png"}, QSize(40, 40)), false);
    QCOMPARE(loaded.size(), 0);
    QTRY_COMPARE(loaded.size(), 1);
    QCOMPARE(loaded.at(0).at(0).toString(), QStringLiteral("a.png"));
}

void tst_AsyncImageLoader::requestOptionsApplied()
{
    AsyncImageLoader loader;
    QSignalSpy loaded(&loader, &AsyncImageLoader::loaded);
    QVector<ImageLoadRequest> list = requests({"a.png"}, QSize(40, 40));
    list[0].rotation = 90;
    loader.load(list, true);
    QTRY_COMPARE(loaded.size(), 1);
    // 80 × 40 turned upright fits 40 × 40 as 20 × 40.
    QCOMPARE(loaded.at(0).at(1).value<QImage>().size(), QSize(20, 40));

    list[0].rotation = 0;
    list[0].scaleMode = 2;
    list[0].cropRect = QRectF(0, 0, 50, 100);
    loader.load(list, true);
    QTRY_COMPARE(loaded.size(), 2);
    // The left half is a 40 × 40 square that fills the box.
    QCOMPARE(loaded.at(1).at(1).value<QImage>().size(), QSize(40, 40));
}

void tst_AsyncImageLoader::destroyWaitsForDecode()
{
    auto *loader = new AsyncImageLoader;
    loader->load(requests({"big.png"}, QSize(100, 80)), true);
    QVERIFY(loader->isRunning());
    std::atomic<bool> ended{false};
    connect(
        loader, &QThread::finished, this, [&] { ended = true; }, Qt::DirectConnection);
    delete loader;
    QVERIFY(ended);
}

VELLORIA_TEST_MAIN(tst_AsyncImageLoader)
#include "tst_AsyncImageLoader.moc"
