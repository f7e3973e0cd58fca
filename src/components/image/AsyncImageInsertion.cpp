/*
 * Imports pictures into a site's images folder and records them in the images tree, from dropped
 * files, web addresses or pasted pixels. A constructor collects the sources, and execute starts
 * run, which downloads, checks, reduces and writes files in a worker thread. Finished pictures
 * wait in mPending until execute, back in the calling thread, files them in the tree and drops
 * duplicates. The worker never touches the tree: it works on a copy of its keys, and the lists
 * both threads use are guarded by mMutex. A pasted image skips the thread, being saved and
 * registered in the constructor.
 */
#include "components/image/AsyncImageInsertion.h"

#include "core/util/AsyncUrlDownload.h"
#include "core/util/FileSystemUtil.h"
#include "core/util/ImageUtil.h"
#include "project/ApplicationSettings.h"
#include "project/ImageImportService.h"
#include "project/VirtualDirectory.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QMutexLocker>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <cmath>
#include <memory>

namespace {

// The name a new row of the folder shows: another row of the folder showing the same name, the
// row shows its own file name instead, or a numbered one, so that the user tells the two apart.
QString freeNameInFolder(const VirtualDirectory *folder, const QString &name, const QString &key)
{
    // The comparison ignores case and looks at direct children only; a subfolder with the same
    // name is no conflict. The folder must not be null.
    const auto taken = [folder](const QString &candidate) {
        for (const VirtualDirectory *child = folder->firstChild(); child;
             child = child->nextSibling()) {
            if (!child->isFolder() && child->name().compare(candidate, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    if (!taken(name))
        return name;
    if (!taken(key))
        return key;
    // With key "a.png" this gives base "a" and extension ".png", so the loop tries "a (2).png",
    // then "a (3).png". A dot in first place starts no extension, so such a key is numbered at its
    // end.
    const int dot = key.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? key.left(dot) : key;
    const QString extension = dot > 0 ? key.mid(dot) : QString();
    for (int number = 2;; ++number) {
        const QString candidate = QStringLiteral("%1 (%2)%3").arg(base).arg(number).arg(extension);
        if (!taken(candidate))
            return candidate;
    }
}

// A picture whose header claims more pixels than this is refused unread (a compression bomb).
constexpr qint64 maximumImportPixels = 100'000'000;
// A server that sends nothing for this long fails the download.
constexpr int downloadTimeoutMs = 30'000;
constexpr qint64 maximumDownloadBytes = 200LL * 1024 * 1024;
// Pasted pictures have no name of their own: they become vq_import.png, vq_import0.png,
// vq_import1.png and so on, with the suffix of the chosen format.
const QString pastedImageBase = QStringLiteral("vq_import");

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool isTooLarge(const QSize &size)
{
    // A size the header does not give is invalid and passes here. The product is taken in 64 bits
    // because 50000 × 50000 would overflow an int; exactly 10000 × 10000 is still accepted.
    return size.isValid() && qint64(size.width()) * size.height() > maximumImportPixels;
}

// The first of base.suffix, base0.suffix, base1.suffix, ... that neither a file of folder nor
// another tree key bears, ignoring case: the site may be published to a system that does. A
// tree key equal to the name itself is a node whose file is gone; the import takes it over.
QString uniqueImportName(const QString &folder, const QString &base, const QString &suffix,
                         const QStringList &treeKeys)
{
    QSet<QString> taken;
    // Hidden and system entries and subfolders count too, since any of them would collide with the
    // new file.
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot
                                                       | QDir::Hidden | QDir::System);
    for (const QString &entry : entries)
        taken.insert(entry.toLower());
    const auto isTaken = [&](const QString &name) {
        const QString lower = name.toLower();
        if (taken.contains(lower))
            return true;
        for (const QString &key : treeKeys) {
            // A key spelled exactly like the name does not block it, but one that differs only in
            // case does: "Photo.png" in the tree keeps "photo.png" from being used.
            if (key != name && key.toLower() == lower)
                return true;
        }
        return false;
    };
    const QString tail = QLatin1Char('.') + suffix;
    QString name = base + tail;
    // The plain name is tested first and the counter starts at 0, so the second "photo.png"
    // becomes photo0.png and the third photo1.png.
    for (int counter = 0; isTaken(name); ++counter)
        name = base + QString::number(counter) + tail;
    return name;
}

// Formats without transparency show transparent parts white, as the picture looked.
QImage flattenedForFormat(const QImage &image, const QString &format)
{
    if (format.compare(QLatin1String("jpeg"), Qt::CaseInsensitive) != 0 || !image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    // The pixels of a new QImage are undefined, so the white must be laid down before the picture
    // is drawn over it.
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

// PNG at its strongest compression; JPEG at the quality the user's settings give pictures.
int importQuality(const QString &format)
{
    if (format.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
        return 0;
    return ApplicationSettings::instance()->defaultImageQuality();
}

// An empty array means that the format could not be written; importData passes it on and
// writeImage turns it into a refusal.
QByteArray encodedImage(const QImage &image, const QByteArray &format, int quality)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    return writer.write(image) ? data : QByteArray();
}

// The picture's JPEG data at the quality given or, when that would be larger than its source
// (limit bytes), at the highest lower quality that is not: a photo turned upright or reduced is
// never heavier than the one the user chose. Other formats' data as the writer gives it.
QByteArray importData(const QImage &image, const QString &format, qint64 limit)
{
    const QByteArray writerFormat = format.toLatin1();
    const int quality = importQuality(format);
    QByteArray data = encodedImage(image, writerFormat, quality);
    // An empty result of a failed encoding also leaves here, because its size 0 is within the
    // limit.
    if (writerFormat != "jpeg" || data.size() <= limit)
        return data;
    // A binary search over the lower qualities, relying on the data growing with the quality. From
    // quality 85 it searches 1 to 84: 42 is tried first, then 63 if that fits or 21 if not, seven
    // encodings at most. If none fits, data still holds the first encoding at full quality.
    int low = 1;
    int high = quality - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        const QByteArray smaller = encodedImage(image, writerFormat, middle);
        if (!smaller.isEmpty() && smaller.size() <= limit) {
            data = smaller;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return data;
}

// A source text that names an existing file is local whatever a URL parser makes of it.
bool isLocalSource(const QString &source, QString &path)
{
    // When the result is false, path holds the address as localFilePath leaves it, without its
    // query, so callers take it over only on true.
    path = source;
    return QFileInfo::exists(source) || AsyncImageInsertion::localFilePath(QUrl(source), path);
}

bool isWrittenFile(const QString &path)
{
    // An empty file counts as not written, which catches a copy or write that reported success but
    // left no data.
    return QFileInfo(path).isFile() && QFileInfo(path).size() > 0;
}

} // namespace

// Nothing is imported yet: the sources wait until execute starts the thread. The one setting
// serves as both width and height limit.
AsyncImageInsertion::AsyncImageInsertion(QObject *parent, const QVector<InfoInsertion> &sources,
                                         VirtualDirectory *imagesTree)
    : QThread(parent)
    , mSources(sources)
    , mImagesTree(imagesTree)
{
    mMaxWidth = mMaxHeight = ApplicationSettings::instance()->maxImportedImageSize();
}

AsyncImageInsertion::AsyncImageInsertion(QObject *parent, const QMimeData *mimeData,
                                         const QString &imagesFolder,
                                         const QString &virtualFolderPattern,
                                         VirtualDirectory *imagesTree, QWidget *dialogParent)
    : QThread(parent)
    , mImagesTree(imagesTree)
    , mImagesFolder(imagesFolder)
{
    mMaxWidth = mMaxHeight = ApplicationSettings::instance()->maxImportedImageSize();
    // Whenever this constructor returns early, sources and results are both empty, and execute
    // then answers false without starting the thread.
    if (!mimeData)
        return;
    // Everything is taken out of the mime data before any question: a drop's data dies with
    // its event.
    const QStringList found = imageSources(mimeData);
    if (!found.isEmpty()) {
        // The first source's folder decides the virtual folder for the whole drop: its 16-bit
        // checksum, written in hexadecimal, fills the pattern. Later drops from the same disk
        // folder therefore land in the same virtual folder.
        const quint16 folderChecksum
            = qChecksum(QFile::encodeName(QFileInfo(found.first()).absolutePath()));
        const QString folder = virtualFolderPattern.arg(QString::number(folderChecksum, 16));
        if (!confirmResize(dialogParent, found))
            return;
        for (const QString &source : found) {
            InfoInsertion info;
            info.virtualFolder = folder;
            info.source = source;
            info.imagesFolder = mImagesFolder;
            mSources.append(info);
        }
        return;
    }
    // Pixels are used only when no source was found, so a drop that carries both a file and its
    // image imports the file.
    if (!mimeData->hasImage())
        return;
    QImage image = qvariant_cast<QImage>(mimeData->imageData());
    if (!confirmResize(dialogParent, image))
        return;
    const QSize scaled = scaledImportSize(image.size(), mMaxWidth, mMaxHeight);
    // The target already has the right proportions; letting Qt keep the ratio again could shift a
    // side by a pixel.
    if (scaled != image.size())
        image = image.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    InfoInsertion info;
    // The result is filled in at once, which makes execute return true without starting the
    // thread.
    if (savePastedImage(dialogParent, image, info))
        mResults.append(info);
}

AsyncImageInsertion::~AsyncImageInsertion()
{
    // A running QThread must not be destroyed. The abort ends a download early, while a picture
    // being decoded or written is finished first, and wait lasts until then.
    stopTask();
    wait();
}

bool AsyncImageInsertion::canInsert(const QMimeData *mimeData)
{
    // The null test also keeps a null argument from matching the empty cache below.
    if (!mimeData)
        return false;
    // A drag asks at every move: the headers of its files are read once per drag.
    static QPointer<QMimeData> cachedMime;
    // The pointer clears itself when the drag's data is destroyed, so a new object at the same
    // address is not mistaken for the old one. The formats are compared too, as one object can be
    // given new contents. The statics have no lock: call this from one thread only.
    static QStringList cachedFormats;
    static bool cachedAnswer = false;
    if (cachedMime == mimeData && cachedFormats == mimeData->formats())
        return cachedAnswer;
    cachedMime = const_cast<QMimeData *>(mimeData);
    cachedFormats = mimeData->formats();
    cachedAnswer = mimeData->hasImage() || !imageSources(mimeData).isEmpty();
    return cachedAnswer;
}

QStringList AsyncImageInsertion::imageSources(const QMimeData *mimeData)
{
    QStringList found;
    if (!mimeData)
        return found;
    const QList<QUrl> urls = mimeData->urls();
    for (const QUrl &url : urls) {
        QString path;
        if (localFilePath(url, path)) {
            // A local file is accepted by its content or, failing that, by its name. An address is
            // accepted unread; downloadSource checks what it really delivers.
            if (!QImageReader::imageFormat(path).isEmpty()
                || ImageImportService::isPictureFileName(path))
                found.append(path);
        } else if (isWebAddress(url)) {
            found.append(path);
        }
    }
    return found;
}

bool AsyncImageInsertion::localFilePath(const QUrl &url, QString &path)
{
    // On true, path is an existing local file. On false it is the address without its query, so
    // "a.png?w=2" ends in "a.png", and imageSources hands on that text.
    path = url.toLocalFile();
    const QString text = url.toString();
    // A plain path put into a QUrl without the file scheme has no local file part, so its text is
    // tried as a path as well.
    if (QFileInfo::exists(text))
        path = text;
    if (!path.isEmpty() && QFileInfo::exists(path))
        return true;
    path = url.toString(QUrl::RemoveQuery);
    return false;
}

QSize AsyncImageInsertion::scaledImportSize(const QSize &size, int maxWidth, int maxHeight)
{
    // A limit of zero or less means no reduction, and an empty or unknown size is returned
    // untouched.
    if (maxWidth <= 0 || maxHeight <= 0 || size.isEmpty())
        return size;
    const double area = double(size.width()) * size.height();
    const double limit = double(maxWidth) * maxHeight;
    if (area <= limit)
        return size;
    // The limit is an area, so each side shrinks by the square root of the ratio. With 4000 × 3000
    // and limits of 2000, 4 of 12 million pixels give a scale of 0.577 and a size of 2309 × 1732.
    // Rounding down keeps the area within the limit, and a very thin picture keeps at least one
    // pixel per side.
    const double scale = std::sqrt(limit / area);
    return QSize(qMax(1, int(size.width() * scale)), qMax(1, int(size.height() * scale)));
}

bool AsyncImageInsertion::execute(QWidget *parent)
{
    // A pasted picture was already saved by the constructor, so there is nothing left to run.
    if (insertedCount() > 0)
        return true;
    const int count = sources().size();
    if (count == 0) {
        showRefusals(parent);
        return false;
    }

    QMessageBox box(parent);
    box.setWindowTitle(tr("title paste image"));
    box.setStandardButtons(QMessageBox::Abort);
    // The images tree must keep still until the import ends: nothing else may be used meanwhile.
    box.setWindowModality(Qt::ApplicationModal);
    connect(box.button(QMessageBox::Abort), &QAbstractButton::clicked, this,
            &AsyncImageInsertion::stopTask);
    box.show();

    {
        QMutexLocker locker(&mMutex);
        // The keys are copied in the calling thread before the start, because the worker must not
        // read the tree while registerPending changes it.
        mTreeKeys = mImagesTree ? mImagesTree->fileKeys() : QStringList();
    }
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(50);
    connect(&tick, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Both signals come from the import thread. Queued, a quit is delivered inside loop.exec;
    // called directly, it could arrive just before exec starts and be lost.
    connect(this, &AsyncImageInsertion::sourceProcessed, &loop, &QEventLoop::quit,
            Qt::QueuedConnection);
    connect(this, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    tick.start();
    start();
    for (;;) {
        // Registering comes before the label is set, so the count includes what has just arrived.
        // The loop wakes at a signal or after 50 ms at the latest, and tests for the end again.
        registerPending();
        const int done = insertedCount();
        // Once all sources are in, done equals count: the number shown is capped and sourceAt
        // returns an empty entry for the name.
        box.setText(tr("Load image (%1/%2) '%3'")
                        .arg(qMin(done + 1, count))
                        .arg(count)
                        .arg(QFileInfo(sourceAt(done).source).fileName()));
        if (isFinished())
            break;
        loop.exec();
    }
    wait();
    // The worker may have added pictures between the last registration and its end; without this
    // second call they would lie on disk but be missing from the tree and the results.
    registerPending();
    tick.stop();

    const bool aborted = isAborted();
    // Pictures registered before the abort stay in the tree and in insertedImages, although the
    // method answers false.
    if (aborted) {
        box.setText(tr("Abort by user, %1 image loaded !").arg(insertedCount()));
        box.exec();
    } else {
        box.close();
    }
    showRefusals(parent);
    return !aborted && insertedCount() > 0;
}

QVector<InfoInsertion> AsyncImageInsertion::insertedImages() const
{
    // The copy is made under the lock, so the caller can go through it while the import thread
    // goes on.
    QMutexLocker locker(&mMutex);
    return mResults;
}

QVector<InfoInsertion> AsyncImageInsertion::sources() const
{
    QMutexLocker locker(&mMutex);
    return mSources;
}

InfoInsertion AsyncImageInsertion::sourceAt(int index) const
{
    QMutexLocker locker(&mMutex);
    return index >= 0 && index < mSources.size() ? mSources.at(index) : InfoInsertion();
}

int AsyncImageInsertion::insertedCount() const
{
    QMutexLocker locker(&mMutex);
    return mResults.size();
}

bool AsyncImageInsertion::isAborted() const
{
    QMutexLocker locker(&mMutex);
    return mAborted;
}

QStringList AsyncImageInsertion::refusedSources() const
{
    QMutexLocker locker(&mMutex);
    return mRefused;
}

void AsyncImageInsertion::stopTask()
{
    QMutexLocker locker(&mMutex);
    mAborted = true;
    // The download waits in the import thread: its loop is ended there, which ends the download.
    if (mDownloadLoop) {
        // The loop lives on the stack of downloadSource, which clears the pointer under this same
        // mutex before the loop dies. The queued call runs in the loop's own thread and is not
        // lost if exec has yet to begin.
        QEventLoop *loop = mDownloadLoop;
        QMetaObject::invokeMethod(
            loop, [loop] { loop->quit(); }, Qt::QueuedConnection);
    }
}

void AsyncImageInsertion::run()
{
    QVector<InfoInsertion> work;
    QStringList treeKeys;
    {
        QMutexLocker locker(&mMutex);
        // Working on copies keeps the mutex free during downloads and decoding, so the window of
        // execute stays responsive.
        work = mSources;
        treeKeys = mTreeKeys;
    }
    for (int i = 0; i < work.size(); ++i) {
        InfoInsertion info = work.at(i);
        // The source is replaced by a local path below; a refusal must still name what the user
        // gave.
        const QString original = info.source;
        QString reason;
        QString path;
        // A downloaded picture lives in a folder of its own only until it is imported.
        std::unique_ptr<QTemporaryDir> downloads;
        Outcome outcome = Outcome::Written;
        if (isLocalSource(info.source, path)) {
            info.source = path;
        } else {
            downloads = std::make_unique<QTemporaryDir>();
            outcome = downloadSource(info, downloads->isValid() ? downloads->path() : QString(),
                                     &reason);
        }
        if (outcome != Outcome::Refused)
            outcome = writeImage(info, treeKeys, &reason);
        if (outcome == Outcome::Refused) {
            // An empty reason marks a download stopped by the user, which is not reported as a
            // refused picture.
            if (!reason.isEmpty())
                refuse(original, reason);
        } else {
            // The tree gets its node later, in the calling thread, so the list is kept up here for
            // the names of the pictures that follow.
            treeKeys.append(QFileInfo(info.filePath).fileName());
            {
                QMutexLocker locker(&mMutex);
                mSources[i] = info;
                mPending.append({i, info});
            }
            emit sourceProcessed();
        }
        // The test comes after the picture, so an import that has begun is completed and handed
        // over before the thread ends.
        if (isAborted())
            break;
    }
}

AsyncImageInsertion::Outcome
AsyncImageInsertion::downloadSource(InfoInsertion &info, const QString &folder, QString *reason)
{
    const QUrl url(info.source);
    if (!isWebAddress(url)) {
        *reason = tr("only http and https addresses can be imported");
        return Outcome::Refused;
    }
    if (folder.isEmpty()) {
        *reason = tr("no temporary folder could be made");
        return Outcome::Refused;
    }
    // The download object and its event loop are made in the import thread, so the answers are
    // handled there and only this thread waits.
    AsyncUrlDownload download(nullptr, nullptr, false);
    download.setTransferTimeout(downloadTimeoutMs);
    download.setMaximumBodySize(maximumDownloadBytes);
    QEventLoop loop;
    bool success = false;
    QByteArray body;
    connect(&download, &AsyncUrlDownload::downloadFinished, &loop,
            [&](bool ok, const QByteArray &data) {
                success = ok;
                body = data;
                loop.quit();
            });
    {
        QMutexLocker locker(&mMutex);
        // The abort flag is tested and the loop published under one lock: a stop is either seen
        // here or finds the loop to end, with no gap between the two.
        if (mAborted)
            return Outcome::Refused;
        mDownloadLoop = &loop;
    }
    download.download(url);
    // A download that fails or ends at once has already called quit; starting the loop then would
    // wait for a signal that does not come again.
    if (download.isDownloading())
        loop.exec();
    {
        QMutexLocker locker(&mMutex);
        mDownloadLoop = nullptr;
        // An abort that comes after the body is complete does not discard it: the picture is still
        // stored and imported, and run stops after it.
        if (mAborted && !success)
            return Outcome::Refused;
    }
    if (!success) {
        *reason = download.errorString();
        return Outcome::Refused;
    }
    QBuffer buffer(&body);
    QImageReader reader(&buffer);
    // The data itself decides whether this is an image, before anything is stored on disk.
    if (!reader.canRead()) {
        *reason = tr("not an image");
        return Outcome::Refused;
    }
    if (isTooLarge(reader.size())) {
        *reason = tr("the picture is larger than 100 megapixels");
        return Outcome::Refused;
    }
    const QString addressName = url.fileName();
    QString name = webFileName(addressName);
    // The address name is tested before encoding, since webFileName turns "." into "_." and the
    // case could no longer be recognised. A name that cannot be used becomes "download", and
    // writeImage later adds the suffix.
    if (addressName.isEmpty() || addressName == QLatin1String(".")
        || addressName == QLatin1String("..") || !FileSystemUtil::isBareName(name))
        name = QStringLiteral("download");
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    // The flush belongs to the test because a full disk may show only when the buffered data is
    // written out.
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.flush()) {
        *reason = tr("the download could not be stored: %1").arg(file.errorString());
        return Outcome::Refused;
    }
    info.source = path;
    return Outcome::Written;
}

AsyncImageInsertion::Outcome AsyncImageInsertion::writeImage(InfoInsertion &info,
                                                             const QStringList &treeKeys,
                                                             QString *reason) const
{
    // Runs in the import thread from run and in the caller's from importImage, so it stays away
    // from the tree and reports only through the result and reason. The images folder must end in
    // a slash, as the file name is appended to it directly.
    if (!info.virtualFolder.isEmpty() && !info.virtualFolder.endsWith(QLatin1Char('/')))
        info.virtualFolder += QLatin1Char('/');
    FileSystemUtil::makePath(info.imagesFolder);

    QImageReader reader(info.source);
    // The content outranks the extension, so a PNG named .jpg is read as PNG. This must be set
    // before format is asked for.
    reader.setDecideFormatFromContent(true);
    // Phone photos are stored turned, with the turn in their header.
    reader.setAutoTransform(true);
    const QString sourceFormat = QString::fromLatin1(reader.format()).toLower();
    const QString format = ImageUtil::webFormat(sourceFormat);

    // The original name is kept for the tree to show, while the file gets the encoded one: "a
    // b.png" is shown so and stored as a_20b.png.
    info.fileName = QFileInfo(info.source).fileName();
    QString name = webFileName(info.fileName);
    if (name.startsWith(ApplicationSettings::generatedFilePrefix(), Qt::CaseInsensitive))
        name.prepend(QLatin1Char('_'));
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot >= 0 ? name.left(dot) : name;
    // The suffix follows the format that will be written, not the source's name, so name and
    // content agree.
    info.filePath = info.imagesFolder
                    + uniqueImportName(info.imagesFolder, base, ImageUtil::normalizedSuffix(format),
                                       treeKeys);
    const auto unreadable = [&reader, reason](const QString &detail) {
        *reason = tr("the picture cannot be read: %1")
                      .arg(detail.isEmpty() ? reader.errorString() : detail);
        return Outcome::Refused;
    };
    if (sourceFormat.isEmpty())
        return unreadable(QString());

    const QSize stored = reader.size();
    if (isTooLarge(stored)) {
        *reason = tr("the picture is larger than 100 megapixels");
        return Outcome::Refused;
    }
    const bool turned = reader.transformation() != QImageIOHandler::TransformationNone;
    const bool original = mMaxWidth < 0 || mMaxHeight < 0;
    // Decoded at the stored size straight away: a large photo never exists at full size.
    const QSize target = scaledImportSize(stored, mMaxWidth, mMaxHeight);
    // A negative limit fits even when the header gives no size. With a limit of 0 the target
    // equals the stored size, so a picture of known size fits too.
    const bool fits = original || (stored.isValid() && target == stored);
    // With limits of 2000, an upright 1600 × 1200 JPEG is copied if its web format is JPEG too,
    // while the same photo with a turn in its header is encoded again. A GIF is copied at whatever
    // size, because encoding would keep a single frame.
    if (sourceFormat == QLatin1String("gif") || (fits && format == sourceFormat && !turned)) {
        // Copied byte for byte: an animation stays whole, a photo that needs no change keeps
        // its data, which encoding again would only make worse and often heavier. Its first
        // frame is read all the same, so that a file that only begins like a picture is refused.
        const QImage first = reader.read();
        if (first.isNull())
            return unreadable(QString());
        const QSize size = stored.isValid() ? stored : first.size();
        QString copyError;
        if (!FileSystemUtil::copyFile(info.source, info.filePath, {}, &copyError)
            || !isWrittenFile(info.filePath)) {
            // The name was free before this import, so what is removed is only the remainder of a
            // failed copy.
            QFile::remove(info.filePath);
            *reason = tr("the picture could not be stored: %1").arg(copyError);
            return Outcome::Refused;
        }
        info.width = size.width();
        info.height = size.height();
        return Outcome::Written;
    }

    // The scaled size applies before the header's turn, which is why the target is computed from
    // the stored sides.
    if (stored.isValid() && target != stored)
        reader.setScaledSize(target);
    const QImage image = reader.read();
    if (image.isNull())
        return unreadable(QString());
    // Taken from the decoded image, after reduction and turn: a 4000 × 3000 photo turned by 90°
    // and reduced to 2309 × 1732 is recorded as 1732 wide and 2309 high.
    info.width = image.width();
    info.height = image.height();
    const QByteArray data = importData(image, format, QFileInfo(info.source).size());
    if (data.isEmpty() || !FileSystemUtil::writeFile(info.filePath, data)
        || !isWrittenFile(info.filePath)) {
        QFile::remove(info.filePath);
        *reason = tr("the picture could not be stored in %1").arg(info.imagesFolder);
        return Outcome::Refused;
    }
    return Outcome::Written;
}

// Imports one picture at once in the calling thread, without downloading: an address that is no
// local file is refused as unreadable. On refusal the key is empty and the reason joins the list
// showRefusals displays.
QString AsyncImageInsertion::importImage(InfoInsertion &info)
{
    QString reason;
    const QStringList treeKeys = mImagesTree ? mImagesTree->fileKeys() : QStringList();
    QString path;
    if (isLocalSource(info.source, path))
        info.source = path;
    const Outcome outcome = writeImage(info, treeKeys, &reason);
    if (outcome == Outcome::Refused) {
        refuse(info.source, reason);
        info.notDecoded = true;
        info.key.clear();
        return QString();
    }
    registerImage(info);
    return info.key;
}

void AsyncImageInsertion::registerImage(InfoInsertion &info)
{
    // Changes the tree, so it belongs to the calling thread, never to run. The copy just written
    // is deleted if the folder already holds the same picture.
    findDuplicate(mImagesTree, info, info.virtualFolder + info.fileName, true);
    info.notDecoded = false;
}

void AsyncImageInsertion::registerPending()
{
    QVector<PendingImage> pending;
    {
        QMutexLocker locker(&mMutex);
        // The swap empties the list under a short lock. Comparing files can take long and happens
        // without it, so the worker can go on adding pictures.
        pending.swap(mPending);
    }
    for (PendingImage &image : pending) {
        registerImage(image.info);
        QMutexLocker locker(&mMutex);
        // The index is the picture's place in mSources, so the entry there also receives the key
        // and the duplicate flag.
        mSources[image.index] = image.info;
        mResults.append(image.info);
    }
}

void AsyncImageInsertion::refuse(const QString &source, const QString &reason)
{
    QMutexLocker locker(&mMutex);
    mRefused.append(QStringLiteral("%1: %2").arg(source, reason));
}

void AsyncImageInsertion::showRefusals(QWidget *parent)
{
    const QStringList refused = refusedSources();
    if (refused.isEmpty())
        return;
    QMessageBox::warning(parent, tr("title paste image"),
                         tr("These pictures were not imported:") + QLatin1Char('\n')
                             + refused.join(QLatin1Char('\n')));
}

QString AsyncImageInsertion::webFileName(const QString &fileName)
{
    // The result is plain ASCII: "é" becomes _C3_A9 and a space _20. Base and extension are
    // limited to 100 and 16 characters, so with the possible leading underscore a name has at most
    // 117.
    QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(fileName));
    encoded.replace(QLatin1Char('%'), QLatin1Char('_'));
    constexpr int maximumBase = 100;
    // Encoded letters take several characters each: a long "extension" is no file type, and
    // kept whole it would carry the name past the file system's 255 bytes.
    constexpr int maximumExtension = 16;
    QString result;
    const int dot = encoded.lastIndexOf(QLatin1Char('.'));
    if (dot > 0 && encoded.size() - dot <= maximumExtension) {
        QString base = encoded.left(dot).left(maximumBase);
        const QString extension = encoded.mid(dot);
        // Inner dots become underscores unless the extension is .php: "my photo.v2.png" gives
        // my_20photo_v2.png.
        if (extension.compare(QLatin1String(".php"), Qt::CaseInsensitive) != 0)
            base.replace(QLatin1Char('.'), QLatin1Char('_'));
        result = base + extension;
    } else if (dot > 0) {
        // The whole name is the base, its dots out of the way as in any base.
        result = encoded.left(maximumBase);
        result.replace(QLatin1Char('.'), QLatin1Char('_'));
    } else {
        result = encoded.left(maximumBase);
    }
    // A leading dot would hide the file on Unix systems, and a leading dash can be taken for an
    // option by command line tools; ".cover" becomes "_.cover".
    if (result.startsWith(QLatin1Char('-')) || result.startsWith(QLatin1Char('.')))
        result.prepend(QLatin1Char('_'));
    return result;
}

// True means that the picture is new and stands under its own key. False means either a twin, with
// info.duplicate set and info.key naming it, or a file that could not be read, with the key left
// as it was.
bool AsyncImageInsertion::findDuplicate(VirtualDirectory *imagesTree, InfoInsertion &info,
                                        const QString &virtualPath, bool removeCopy)
{
    info.duplicate = false;
    const QString checksumFile = info.checksumFile.isEmpty() ? info.filePath : info.checksumFile;
    quint16 checksum = 0;
    if (!FileSystemUtil::fileChecksum(checksumFile, checksum)) {
        qDebug("computeCRC error");
        return false;
    }
    const QString ownKey = QFileInfo(info.filePath).fileName();
    if (imagesTree) {
        // Files that came into the folder by other ways have no checksum yet: each gets its
        // own at the first test, kept in the tree from then on.
        const QList<VirtualDirectory *> unknown = imagesTree->filesWithChecksum(0);
        for (VirtualDirectory *node : unknown) {
            quint16 known = 0;
            // The picture's own key is left out because a node under it describes an earlier file
            // of that name, while the disk now holds the new one.
            if (node->key() != ownKey && FileSystemUtil::isBareName(node->key())
                && FileSystemUtil::fileChecksum(info.imagesFolder + node->key(), known))
                node->setCrc(known);
        }
        const QList<VirtualDirectory *> candidates = imagesTree->filesWithChecksum(checksum);
        for (const VirtualDirectory *candidate : candidates) {
            // A node under the picture's own name is a stale entry, never its twin. Keys come
            // from a stored file: one that is no plain name is never followed.
            if (candidate->key() == ownKey || !FileSystemUtil::isBareName(candidate->key()))
                continue;
            // The 16-bit checksum only narrows the search, since different files can share it; the
            // comparison of the contents decides.
            if (FileSystemUtil::equalFiles(checksumFile, info.imagesFolder + candidate->key())) {
                if (removeCopy)
                    QFile::remove(info.filePath);
                // From here on the key names the existing twin. If the copy was removed,
                // info.filePath still names the deleted file, so callers should go by the key.
                info.key = candidate->key();
                info.duplicate = true;
                return false;
            }
        }
        QString location = virtualPath;
        while (location.startsWith(QLatin1Char('/')))
            location.remove(0, 1);
        // The stale node keeps its place and shown name and only takes the checksum of the new
        // file, so no second node appears for the same key.
        if (VirtualDirectory *stale = imagesTree->findNode(ownKey); stale && !stale->isFolder())
            stale->setCrc(checksum);
        else {
            // "ab12/photo.png" splits into "ab12/" and "photo.png". Without a slash, lastIndexOf
            // gives -1, the folder part is empty and the whole text is the name.
            const QString folderPath = location.left(location.lastIndexOf(QLatin1Char('/')) + 1);
            const QString name = freeNameInFolder(imagesTree->makePath(folderPath),
                                                  location.mid(folderPath.size()), ownKey);
            imagesTree->createNode(folderPath + name, ownKey, false, checksum);
        }
    }
    // Without a tree there is nothing to compare with, and the picture counts as new.
    info.key = ownKey;
    return true;
}

bool AsyncImageInsertion::confirmResize(QWidget *parent, const QStringList &imageFiles)
{
    const int maximum = ApplicationSettings::instance()->maxImportedImageSize();
    if (maximum <= 0)
        return true;
    // The first file whose size can be read settles the question for the whole drop. Web addresses
    // are passed over, as their size is unknown before the download.
    for (const QString &file : imageFiles) {
        if (!QFileInfo(file).isFile())
            continue;
        const QSize size = ImageUtil::imageSize(file);
        if (size.width() <= 0 || size.height() <= 0)
            continue;
        if (scaledImportSize(size, maximum, maximum) != size)
            return askResize(parent, maximum);
        break;
    }
    return true;
}

bool AsyncImageInsertion::confirmResize(QWidget *parent, const QImage &image)
{
    const int maximum = ApplicationSettings::instance()->maxImportedImageSize();
    if (maximum <= 0 || scaledImportSize(image.size(), maximum, maximum) == image.size())
        return true;
    return askResize(parent, maximum);
}

bool AsyncImageInsertion::savePastedImage(QWidget *parent, const QImage &image, InfoInsertion &info)
{
    info.virtualFolder = QStringLiteral("/");
    ImageImportSettings *settings = ApplicationSettings::instance()->imageSettings();
    QString format;
    if (!settings->openDialogWhenImageDragging()) {
        format = settings->defaultFormatForImageDragging().toUpper();
    } else {
        QStringList choices;
        QStringList sizes;
        for (const QString &candidate : ApplicationSettings::writableImageFormats()) {
            QBuffer encoded;
            encoded.open(QIODevice::WriteOnly);
            // Each format is encoded in memory to learn its size for the question; one that cannot
            // hold the picture is not offered.
            if (flattenedForFormat(image, candidate).save(&encoded, candidate.toLatin1(), 100)) {
                choices.append(candidate);
                sizes.append(FileSystemUtil::sizeText(encoded.size()));
            }
        }
        if (choices.isEmpty())
            return false;
        format = choices.first();
        // With a single possible format there is nothing to choose, and no question appears.
        if (choices.size() > 1) {
            QString text = tr("choose format of image");
            for (int i = 0; i < choices.size(); ++i)
                text += tr("format=%1 size=%2").arg(choices.at(i), sizes.at(i));
            QMessageBox box(QMessageBox::Question, tr("title paste image"), text,
                            QMessageBox::Cancel, parent);
            for (const QString &choice : std::as_const(choices))
                box.addButton(tr("Format %1").arg(choice), QMessageBox::AcceptRole)
                    ->setObjectName(choice);
            box.exec();
            // The format is read from the button's object name, as its text is translated. Cancel
            // carries no format name there, so the test below ends the paste.
            format = box.clickedButton() ? box.clickedButton()->objectName() : QString();
            if (!choices.contains(format))
                return false;
        }
    }
    const QString writerFormat = ImageUtil::jpegFormatName(format);
    const QStringList treeKeys = mImagesTree ? mImagesTree->fileKeys() : QStringList();
    const QString name = uniqueImportName(mImagesFolder, pastedImageBase,
                                          ImageUtil::normalizedSuffix(format), treeKeys);
    const QString path = mImagesFolder + name;
    FileSystemUtil::makePath(path);
    // A pasted picture has no source file to stay lighter than: it is written at full quality,
    // the encoding whose size the format question lists.
    const int quality = writerFormat == QLatin1String("png") ? 0 : 100;
    if (image.isNull()
        || !ImageUtil::writeImageFile(flattenedForFormat(image, writerFormat), path,
                                      writerFormat.toLatin1(), quality)) {
        QFile::remove(path);
        return false;
    }
    info.width = image.width();
    info.height = image.height();
    // The stored file stands as its own source, since pasted pixels come from no file.
    info.source = path;
    info.filePath = path;
    info.imagesFolder = mImagesFolder;
    // The name has no folder part, so the node goes to the root of the tree. The return value is
    // not needed: a new picture and a twin both leave a key in info.
    findDuplicate(mImagesTree, info, name, true);
    return true;
}

bool AsyncImageInsertion::askResize(QWidget *parent, int maximum)
{
    // The limit is a number of pixels, not a side: a wide picture within it keeps its size.
    const QLocale locale;
    QMessageBox box(QMessageBox::Warning, QString(),
                    tr("Pictures of more than %1 pixels (%2 × %2) are reduced to that number of "
                       "pixels, their proportions kept; smaller ones are kept as they are.")
                        .arg(locale.toString(qint64(maximum) * maximum))
                        .arg(maximum),
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Ok);
    // Closing the window counts as Cancel, and the constructor then gives up the whole drop or
    // paste instead of importing at full size.
    return box.exec() == QMessageBox::Ok;
}
