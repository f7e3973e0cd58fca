/*
 * Runs real imports into a temporary images folder and a VirtualDirectory tree, from dropped
 * files, pasted pictures, web addresses and another site's resources. A test opens a tree on its
 * own folder, hands the sources to AsyncImageInsertion and lets execute() run to the end while
 * ImportAnswers clicks the message boxes. It then compares the records, the files and the tree,
 * which have to agree. The web tests share one local server process, started by the first test
 * that needs it.
 */
#include "LoopbackPeer.h"
#include "ModalAnswerer.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "components/image/AsyncImageInsertion.h"
#include "components/image/ImageXmlClasses.h"
#include "components/image/TlvxDataImage.h"
#include "core/util/FileSystemUtil.h"
#include "project/ApplicationSettings.h"
#include "project/ProjectXmlClasses.h"
#include "project/VirtualDirectory.h"
#include "project/WebProject.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>

namespace {

// Folder of the tree for one import; %1 is filled with a checksum of the source directory. The
// closing slash belongs to the pattern, while a node's name comes without it.
const QString folderPattern = QStringLiteral("Image import (%1)/");

// Writes a picture of one colour, or of seeded noise, in the given format.
void writeImportPicture(const QString &path, const QSize &size, const char *format, QRgb colour,
                        bool noise = false, int quality = -1)
{
    // Writes one colour or noise. A quality of -1 leaves the choice to Qt's image writer.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    if (noise) {
        // A fixed seed gives the same noise in every run, so file sizes and checksums can be
        // relied on.
        QRandomGenerator random(7);
        for (int y = 0; y < size.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < size.width(); ++x)
                line[x] = 0xFF000000u | (random.generate() & 0xFFFFFFu);
        }
    }
    QVERIFY(image.save(path, format, quality));
}

// The caller owns the returned object and must keep it while an import uses it. Paths starting
// with http become web addresses, the others local file addresses.
QMimeData *fileDrop(const QStringList &paths)
{
    auto *mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(path.startsWith(QLatin1String("http")) ? QUrl(path)
                                                           : QUrl::fromLocalFile(path));
    mime->setUrls(urls);
    return mime;
}

// Hidden files are listed too, so a temporary file left behind by an import would be noticed.
// Sorting by name makes two listings comparable.
QStringList folderFiles(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Answers the questions of an import and remembers what the closing boxes said.
class ImportAnswers
{
public:
    explicit ImportAnswers(QMessageBox::StandardButton resize = QMessageBox::Ok,
                           const QString &format = QString())
        : m_answerer([this, resize, format](QWidget *widget) {
            // The callback may be handed other widgets, or a box not yet on screen. These are left
            // alone.
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (!box || !box->isVisible())
                return;
            const QString text = box->text();
            if (text.startsWith(QLatin1String("Pictures of more than"))) {
                // The questions are counted, because some tests expect none and others exactly
                // one.
                ++resizeQuestions;
                resizeText = text;
                box->button(resize)->click();
            } else if (text.startsWith(QLatin1String("Abort by user"))) {
                abortText = text;
                box->button(QMessageBox::Abort)->click();
            } else if (text.contains(QLatin1String("were not imported"))) {
                refusalText = text;
                box->button(QMessageBox::Ok)->click();
            } else if (text.startsWith(QLatin1String("choose format of image"))) {
                formatText = text;
                // The format buttons are found by object name, such as PNG. A name that no button
                // has, such as "none", ends in Cancel, which is how a test declines the choice.
                QAbstractButton *chosen = box->findChild<QPushButton *>(format);
                (chosen ? chosen : box->button(QMessageBox::Cancel))->click();
            }
        })
    {}

    int resizeQuestions = 0;
    QString resizeText;
    QString abortText;
    QString refusalText;
    QString formatText;

private:
    // Declared last, so the fields its callback writes to are initialised before it and still
    // exist when it is destroyed.
    ModalAnswerer m_answerer;
};

} // namespace

// m_dir lasts for the whole run, and init() makes a folder inside it for each test and data row.
// m_server starts once and is kept for the later web tests.
class tst_ImageImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void webFileName_data();
    void webFileName();
    void scaledImportSize_data();
    void scaledImportSize();
    void namesThroughDrop();
    void staleNodeKeepsItsFile();
    void checksumFileFindsDuplicate();
    void picturesOfEveryKind();
    void unreadableFileOfADrop();
    void sizes_data();
    void sizes();
    void abortKeepsFinishedPictures();
    void pastedPictures();
    void pastedFormats_data();
    void pastedFormats();
    void pastedFormatCancelled();
    void pastedJpegIsTheListedSize();
    void webAddresses();
    void refusedAddresses();
    void silentServerTimesOut();
    void abortEndsDownload();
    void siteImports();

private:
    void openTree(VirtualDirectory &tree) const;
    bool startServer();
    // An address of the server that never answers.
    InfoInsertion silentSource() const;

    QTemporaryDir m_dir;
    QString m_images;
    LoopbackPeer m_server;
    QString m_served;
};

// Runs once, before the first import creates a download.
void tst_ImageImport::initTestCase()
{
    registerProjectXmlClasses();
    registerImageXmlClasses();
    QVERIFY(m_dir.isValid());
    // Downloads go below the system's temporary folder: here the test's own.
    QVERIFY(QDir().mkpath(m_dir.path() + "/tmp"));
    // Qt takes the temporary folder from this variable on Unix, so QDir::tempPath() in the tests
    // gives the same folder.
    qputenv("TMPDIR", QFile::encodeName(m_dir.path() + "/tmp"));
}

// Called before each test and each data row. The settings object belongs to the whole program, so
// limit and paste format are put back here; a row that changes them cannot affect the next one.
void tst_ImageImport::init()
{
    ImageImportSettings *settings = ApplicationSettings::instance()->imageSettings();
    settings->setMaxImportedImageSize(1024);
    settings->setImageDragging(false, QStringLiteral("JPEG"));
    // The path ends in a slash, and the tests append file names to it directly. For the row "no
    // maximum" of sizes the folder is sizes/images/no_maximum/.
    m_images = m_dir.path() + QStringLiteral("/%1/images/").arg(QTest::currentTestFunction());
    // Empty for a test without rows, which then uses the images folder itself.
    const QString dataTag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
    if (!dataTag.isEmpty())
        m_images += dataTag + '/';
    QVERIFY(QDir().mkpath(m_images));
}

// Loads what the folder holds at this moment. Files meant to be known to the tree have to be
// written before the call.
void tst_ImageImport::openTree(VirtualDirectory &tree) const
{
    tree.load(WebProject::imagesTreeKey, m_images, ApplicationSettings::imageFileFilter(),
              QDir::Files | QDir::NoDotAndDotDot);
}

// Names are percent-encoded with an underscore in place of the percent sign: É is C3 89 in UTF-8
// and becomes _C3_89, a blank _20. Dots before the last one become underscores, except in a php
// name. A leading dot or dash gets an underscore in front.
void tst_ImageImport::webFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("accents and blanks")
        << QStringLiteral("Été 2014 (1).JPG") << "_C3_89t_C3_A9_202014_20_281_29.JPG";
    QTest::newRow("inner dots") << "my.photo.v2.png"
                                << "my_photo_v2.png";
    QTest::newRow("php keeps its dots") << "config.inc.php"
                                        << "config.inc.php";
    QTest::newRow("hidden") << ".hidden"
                            << "_.hidden";
    QTest::newRow("dash") << "-x.gif"
                          << "_-x.gif";
    QTest::newRow("unreserved") << "a~b_c-d.png"
                                << "a~b_c-d.png";
    // The limit of 100 applies to the part before the suffix: 101 letters lose one, and .png is
    // kept.
    QTest::newRow("long base") << QString(101, 'b') + ".png" << QString(100, 'b') + ".png";
    QTest::newRow("long without suffix") << QString(120, 'c') << QString(100, 'c');
    // Encoded letters after the dot are no file type: the name stays within 255 bytes.
    QTest::newRow("long encoded suffix")
        << QStringLiteral("report.") + QString(30, QChar(0x5831))
        << (QStringLiteral("report_") + QStringLiteral("_E5_A0_B1").repeated(30)).left(100);
    // No slash survives, so a name cannot lead out of the images folder. The two dots become two
    // underscores and each slash _2F.
    QTest::newRow("separators") << "../a/b.png"
                                << "___2Fa_2Fb.png";
}

void tst_ImageImport::webFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(AsyncImageInsertion::webFileName(name), expected);
}

// The maximum stands for an area, not for a side: 1024 allows 1024 * 1024 = 1048576 pixels. For
// 4000 x 3000 the factor is the square root of 1048576 / 12000000, about 0.2956, and the sides are
// cut down to 1182 and 886. A picture of 2000 x 500 has 1000000 pixels and stays, although one
// side is beyond 1024. With 0 or -1 nothing is scaled.
void tst_ImageImport::scaledImportSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("4000x3000") << QSize(4000, 3000) << 1024 << QSize(1182, 886);
    QTest::newRow("6000x4000") << QSize(6000, 4000) << 1024 << QSize(1254, 836);
    QTest::newRow("area below") << QSize(2000, 500) << 1024 << QSize(2000, 500);
    QTest::newRow("no maximum") << QSize(6000, 4000) << 0 << QSize(6000, 4000);
    QTest::newRow("original size") << QSize(6000, 4000) << -1 << QSize(6000, 4000);
}

void tst_ImageImport::scaledImportSize()
{
    QFETCH(QSize, size);
    QFETCH(int, maximum);
    QFETCH(QSize, expected);
    QCOMPARE(AsyncImageInsertion::scaledImportSize(size, maximum, maximum), expected);
}

// Carries the naming rules through a complete import, where the content and the names already
// taken have a say too. It then repeats the import to show that known pictures are recognised.
void tst_ImageImport::namesThroughDrop()
{
    const QString from = m_dir.path() + "/names/from/";
    QVERIFY(QDir().mkpath(from));
    // Both a.png and a0.png are taken before the drop, so the dropped a.png has to become a1.png.
    writeImportPicture(m_images + "a.png", QSize(5, 5), "PNG", 0xFF000001);
    writeImportPicture(m_images + "a0.png", QSize(5, 5), "PNG", 0xFF000002);
    struct Case
    {
        QString name;
        const char *format;
        QString key;
    };
    // Expected keys after the import. The suffix follows the content: .JPG becomes .jpg, PNG data
    // named photo.jpg becomes photo.png, and a BMP is converted to PNG. A name beginning with vq_
    // gets an underscore in front.
    const QList<Case> cases = {
        {QStringLiteral("Été 2014 (1).JPG"), "JPEG", "_C3_89t_C3_A9_202014_20_281_29.jpg"},
        {"my.photo.v2.png", "PNG", "my_photo_v2.png"},
        {"vq_logo.png", "PNG", "_vq_logo.png"},
        {"photo.jpg", "PNG", "photo.png"},
        {"picture.bmp", "BMP", "picture.png"},
        {"a.png", "PNG", "a1.png"},
        {QString(101, 'b') + ".png", "PNG", QString(100, 'b') + ".png"},
        {"-x.gif", nullptr, "_-x.gif"},
    };
    QStringList paths;
    for (int i = 0; i < cases.size(); ++i) {
        const QString path = from + cases.at(i).name;
        // A row without a format is the animated GIF, copied from a fixture instead of drawn.
        if (cases.at(i).format)
            writeImportPicture(path, QSize(8, 6), cases.at(i).format,
                               qRgb(40 * i, 255 - 30 * i, 9));
        else
            QVERIFY(QFile::copy(TestEnvironment::fixture("image_import/animated.gif"), path));
        paths.append(path);
    }

    VirtualDirectory tree;
    // Opened after a.png and a0.png were written, so the tree knows both.
    openTree(tree);
    // The checksum is taken over the source directory, not the file. All the sources share one
    // directory, so they end up in one folder of the tree.
    const QString folder = folderPattern.arg(
        QString::number(qChecksum(QFile::encodeName(QFileInfo(paths.first()).absolutePath())), 16));
    {
        ImportAnswers answers;
        std::unique_ptr<QMimeData> drop(fileDrop(paths));
        QVERIFY(AsyncImageInsertion::canInsert(drop.get()));
        // The import is given bare pointers to the drop and the tree; both are declared earlier
        // and outlive it.
        AsyncImageInsertion import(nullptr, drop.get(), m_images, folderPattern, &tree, nullptr);
        QVERIFY(import.execute(nullptr));
        const QVector<InfoInsertion> results = import.insertedImages();
        QCOMPARE(results.size(), cases.size());
        // Results are expected in the order of the drop, which is why index i serves for both
        // lists.
        for (int i = 0; i < cases.size(); ++i) {
            const InfoInsertion &result = results.at(i);
            QCOMPARE(result.key, cases.at(i).key);
            QCOMPARE(result.fileName, cases.at(i).name);
            QVERIFY(result.isImported());
            QVERIFY(!result.duplicate);
            QCOMPARE(result.virtualFolder, folder);
            const VirtualDirectory *node = tree.findNode(result.key);
            QVERIFY2(node, qPrintable(result.key));
            // The key is the name on disk, while the node keeps the name the user gave the file.
            QCOMPARE(node->name(), cases.at(i).name);
            QCOMPARE(node->parent()->name() + '/', folder);
            QVERIFY(QFileInfo(m_images + result.key).size() > 0);
        }
        QCOMPARE(answers.resizeQuestions, 0);
        QVERIFY(answers.refusalText.isEmpty());
        // PNG content under a .jpg name is stored as what it is.
        QCOMPARE(QImageReader::imageFormat(m_images + "photo.png"), QByteArray("png"));
        // The animation is copied whole, and the record gives its own size.
        QVERIFY(FileSystemUtil::equalFiles(paths.last(), m_images + "_-x.gif"));
        QCOMPARE(QSize(results.last().width, results.last().height), QSize(30, 20));
    }

    // A second import adds nothing: every picture is recognised.
    const QStringList files = folderFiles(m_images);
    const QStringList keys = tree.fileKeys();
    std::unique_ptr<QMimeData> again(fileDrop(paths));
    // Runs outside the block above, where the answerer has already ended, so this import has to
    // finish without any question.
    AsyncImageInsertion second(nullptr, again.get(), m_images, folderPattern, &tree, nullptr);
    QVERIFY(second.execute(nullptr));
    const QVector<InfoInsertion> results = second.insertedImages();
    QCOMPARE(results.size(), cases.size());
    for (int i = 0; i < cases.size(); ++i) {
        // A recognised picture still gives a record, marked as duplicate and carrying the existing
        // key, so the caller can use it like a new one.
        QVERIFY(results.at(i).duplicate);
        QCOMPARE(results.at(i).key, cases.at(i).key);
    }
    QCOMPARE(folderFiles(m_images), files);
    QCOMPARE(tree.fileKeys(), keys);
}

// A key the tree knows but whose file is missing can be used again. The existing node is kept in
// its folder "old", although the record asks for "new", and no second node appears.
void tst_ImageImport::staleNodeKeepsItsFile()
{
    VirtualDirectory tree;
    openTree(tree);
    // The tree still knows a.png, whose file was deleted outside the program.
    tree.createNode(QStringLiteral("old/a.png"), QStringLiteral("a.png"), false, 1234);
    QVERIFY(QDir().mkpath(m_dir.path() + "/stale"));
    const QString source = m_dir.path() + "/stale/a.png";
    writeImportPicture(source, QSize(6, 6), "PNG", 0xFF336699);

    // The record list is empty because the object is needed only for the direct call of
    // importImage, which runs on this thread.
    AsyncImageInsertion import(nullptr, QVector<InfoInsertion>(), &tree);
    InfoInsertion info;
    info.source = source;
    info.imagesFolder = m_images;
    info.virtualFolder = QStringLiteral("new");
    QCOMPARE(import.importImage(info), QStringLiteral("a.png"));
    QVERIFY(!info.duplicate);
    QVERIFY(QFileInfo(m_images + "a.png").size() > 0);
    const VirtualDirectory *node = tree.findNode("a.png");
    QCOMPARE(node->parent()->name(), QStringLiteral("old"));
    quint16 checksum = 0;
    QVERIFY(FileSystemUtil::fileChecksum(m_images + "a.png", checksum));
    // The node must carry the checksum of the new content, because duplicates are looked up by the
    // stored checksum.
    QCOMPARE(node->crc(), checksum);
    QCOMPARE(tree.fileKeys(), QStringList{"a.png"});
}

// Covers three outcomes of findDuplicate. It returns true only when it registered a new node.
// False means either a duplicate, with the flag and the key filled in, or a file it could not
// read, with the key left empty; a caller has to look at the record to tell these two apart.
void tst_ImageImport::checksumFileFindsDuplicate()
{
    writeImportPicture(m_images + "kept.png", QSize(6, 6), "PNG", 0xFF112233);
    VirtualDirectory tree;
    openTree(tree);
    const QString outside = m_dir.path() + "/outside.png";
    // QFile::copy does not overwrite, so an existing target is removed first.
    QFile::remove(outside);
    QVERIFY(QFile::copy(m_images + "kept.png", outside));

    // The file to test is not yet copied: its checksum file stands for it.
    InfoInsertion info;
    info.checksumFile = outside;
    info.filePath = m_images + "copy.png";
    info.imagesFolder = m_images;
    QVERIFY(!AsyncImageInsertion::findDuplicate(&tree, info, "copy.png", false));
    QVERIFY(info.duplicate);
    QCOMPARE(info.key, QStringLiteral("kept.png"));
    // The file that was compared is the caller's and must still be there after the match.
    QVERIFY(QFile::exists(outside));

    // Only the same bytes count, not the same checksum.
    InfoInsertion other;
    other.checksumFile = m_dir.path() + "/other.png";
    QVERIFY(FileSystemUtil::writeFile(other.checksumFile, QByteArray("\x01\x02", 2)));
    quint16 wanted = 0;
    QVERIFY(FileSystemUtil::fileChecksum(other.checksumFile, wanted));
    // Sets up equal checksums over different content: the node gets the checksum of the two-byte
    // file, while its file holds three bytes. A lookup that trusted the checksum alone would
    // report a duplicate.
    QVERIFY(FileSystemUtil::writeFile(m_images + "same_crc.bin", QByteArray("\x01\x02\x03", 3)));
    tree.createNode("same_crc.bin", "same_crc.bin", false, wanted);
    other.filePath = m_images + "other.png";
    other.imagesFolder = m_images;
    QVERIFY(AsyncImageInsertion::findDuplicate(&tree, other, "sub/other.png", false));
    QVERIFY(!other.duplicate);
    // The path passed in gives the folder of the new node, here sub, and its last part the name.
    QCOMPARE(tree.findNode("other.png")->parent()->name(), QStringLiteral("sub"));

    // An unreadable file registers nothing.
    InfoInsertion missing;
    missing.filePath = m_images + "missing.png";
    missing.imagesFolder = m_images;
    QVERIFY(!AsyncImageInsertion::findDuplicate(&tree, missing, "missing.png", true));
    QVERIFY(missing.key.isEmpty());
    QVERIFY(!tree.findNode("missing.png"));
}

// Seven sources, of which three can be imported and four are refused. execute() still returns
// true, since a refusal does not stop the others and at least one picture came through.
void tst_ImageImport::picturesOfEveryKind()
{
    VirtualDirectory tree;
    openTree(tree);
    // The name ends in .png but the content is plain text, so going by the suffix would let it in.
    const QString text = m_dir.path() + "/notes.png";
    QVERIFY(FileSystemUtil::writeFile(text, "no picture"));
    // A JPEG header followed by nothing a decoder can use, and a GIF signature alone.
    const QString corrupt = m_dir.path() + "/corrupt.jpg";
    QVERIFY(
        FileSystemUtil::writeFile(corrupt, QByteArray("\xFF\xD8\xFF\xE0") + QByteArray(64, 'z')));
    const QString signature = m_dir.path() + "/signature.gif";
    QVERIFY(FileSystemUtil::writeFile(signature, "GIF89a"));
    QVector<InfoInsertion> records;
    for (const QString &source :
         {TestEnvironment::fixture("image_import/exif6.jpg"),
          TestEnvironment::fixture("image_import/cmyk.jpg"),
          TestEnvironment::fixture("image_import/picture.bmp"), text, corrupt, signature,
          TestEnvironment::fixture("images/huge_header.jpg")}) {
        InfoInsertion info;
        info.source = source;
        info.imagesFolder = m_images;
        records.append(info);
    }
    ImportAnswers answers;
    AsyncImageInsertion import(nullptr, records, &tree);
    QVERIFY(import.execute(nullptr));
    const QVector<InfoInsertion> results = import.insertedImages();
    QCOMPARE(results.size(), 3);

    // The phone photo is stored upright: its blue left edge is now the top.
    QCOMPARE(results.at(0).key, QStringLiteral("exif6.jpg"));
    QCOMPARE(QSize(results.at(0).width, results.at(0).height), QSize(20, 40));
    QImageReader stored(m_images + "exif6.jpg");
    // With the automatic rotation off the reader gives the pixels as stored. An image that was
    // merely marked as rotated, and not turned, would fail the size check.
    stored.setAutoTransform(false);
    const QImage upright = stored.read();
    QCOMPARE(upright.size(), QSize(20, 40));
    // JPEG changes colours slightly, so the channels are compared with thresholds, at points a few
    // pixels away from the top and bottom edges.
    QVERIFY(qBlue(upright.pixel(10, 3)) > 200 && qRed(upright.pixel(10, 3)) < 60);
    QVERIFY(qRed(upright.pixel(10, 36)) > 200);

    QCOMPARE(results.at(1).key, QStringLiteral("cmyk.jpg"));
    QVERIFY(results.at(1).isImported());
    QCOMPARE(results.at(2).key, QStringLiteral("picture.png"));
    QCOMPARE(QImageReader::imageFormat(m_images + "picture.png"), QByteArray("png"));

    // What cannot be read as a picture is refused, each with its reason in the closing box,
    // and nothing of it enters the images folder or tree.
    const QStringList refused = import.refusedSources();
    QCOMPARE(refused.size(), 4);
    for (const QString &name : {text, corrupt, signature})
        QVERIFY2(refused.filter(name + ": ").size() == 1
                     && answers.refusalText.contains(name + ": the picture cannot be read"),
                 qPrintable(answers.refusalText));
    // A header claiming 30000 x 30000 pixels is refused unread.
    QVERIFY2(answers.refusalText.contains(QLatin1String("huge_header.jpg"))
                 && answers.refusalText.contains(QLatin1String("100 megapixels")),
             qPrintable(answers.refusalText));
    // File count and tree count must match: a refused picture may leave neither a file without a
    // node nor a node without a file.
    QCOMPARE(folderFiles(m_images).size(), 3);
    QCOMPARE(tree.fileKeys().size(), 3);
}

// The same refusal through a drop instead of a list of records. The good picture is imported all
// the same.
void tst_ImageImport::unreadableFileOfADrop()
{
    const QString picture = m_dir.path() + "/drop/good.png";
    const QString text = m_dir.path() + "/drop/notes.png";
    QVERIFY(QDir().mkpath(m_dir.path() + "/drop"));
    writeImportPicture(picture, QSize(4, 4), "PNG", 0xFF102030);
    QVERIFY(FileSystemUtil::writeFile(text, "no picture"));
    VirtualDirectory tree;
    openTree(tree);
    ImportAnswers answers;
    std::unique_ptr<QMimeData> drop(fileDrop({picture, text}));
    AsyncImageInsertion import(nullptr, drop.get(), m_images, folderPattern, &tree, nullptr);
    QVERIFY(import.execute(nullptr));
    QCOMPARE(import.insertedImages().size(), 1);
    // The file named as a picture is not dropped without a word.
    QVERIFY2(answers.refusalText.contains(text + ": the picture cannot be read"),
             qPrintable(answers.refusalText));
    QCOMPARE(folderFiles(m_images), QStringList{"good.png"});
}

// The column "questions" says how often the user is asked about the size, and "unchanged" whether
// the stored file must equal its source byte for byte.
void tst_ImageImport::sizes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("noise");
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<bool>("unchanged");
    QTest::newRow("scaled") << QSize(4000, 3000) << false << -1 << 1024 << 1 << QSize(1182, 886)
                            << false;
    // The limit is a number of pixels: pictures within it are neither questioned nor touched.
    QTest::newRow("wide, small area")
        << QSize(2000, 500) << false << -1 << 1024 << 0 << QSize(2000, 500) << true;
    QTest::newRow("photo within the limit")
        << QSize(1295, 809) << true << 92 << 1024 << 0 << QSize(1295, 809) << true;
    // 1500 x 1100 is 1650000 pixels, more than the usual limit allows, so these rows would be
    // scaled if 0 or -1 were taken as a limit.
    QTest::newRow("no maximum") << QSize(1500, 1100) << false << -1 << 0 << 0 << QSize(1500, 1100)
                                << true;
    QTest::newRow("original size")
        << QSize(1500, 1100) << false << -1 << -1 << 0 << QSize(1500, 1100) << true;
    // Reduced a little from a heavily compressed photo: re-encoded no heavier than its source.
    QTest::newRow("compressed photo just over the limit")
        << QSize(1100, 1000) << true << 10 << 1024 << 1 << QSize(1073, 976) << false;
}

// Imports one JPEG per row and compares the record, the stored file and the number of questions.
void tst_ImageImport::sizes()
{
    QFETCH(QSize, size);
    QFETCH(bool, noise);
    QFETCH(int, quality);
    QFETCH(int, maximum);
    QFETCH(int, questions);
    QFETCH(QSize, expected);
    QFETCH(bool, unchanged);
    // Set before the import starts. init() puts 1024 back for the next row.
    ApplicationSettings::instance()->imageSettings()->setMaxImportedImageSize(maximum);
    const QString source
        = m_dir.path()
          + QStringLiteral("/big_%1.jpg").arg(QTest::currentDataTag()).replace(' ', '_');
    writeImportPicture(source, size, "JPEG", 0xFF2080C0, noise, quality);
    VirtualDirectory tree;
    openTree(tree);
    ImportAnswers answers;
    std::unique_ptr<QMimeData> drop(fileDrop({source}));
    AsyncImageInsertion import(nullptr, drop.get(), m_images, folderPattern, &tree, nullptr);
    QVERIFY(import.execute(nullptr));
    QCOMPARE(answers.resizeQuestions, questions);
    // For 1024 the question has to name 1048576 pixels, grouped as the current locale does it, and
    // the sides as 1024 × 1024. The product is formed in 64 bits, so a large maximum cannot
    // overflow an int.
    if (questions > 0)
        QVERIFY2(answers.resizeText.contains(QStringLiteral("%1 pixels (%2 × %2)")
                                                 .arg(QLocale().toString(qint64(maximum) * maximum))
                                                 .arg(maximum)),
                 qPrintable(answers.resizeText));
    // value(0) gives an empty record when nothing was imported, so the comparisons below fail in
    // order instead of hitting an assertion.
    const InfoInsertion result = import.insertedImages().value(0);
    QCOMPARE(QSize(result.width, result.height), expected);
    QCOMPARE(QImageReader(m_images + result.key).size(), expected);
    QCOMPARE(FileSystemUtil::equalFiles(source, m_images + result.key), unchanged);
    // Scaling must never make the file heavier. For the unchanged rows the sizes are equal.
    QVERIFY2(QFileInfo(m_images + result.key).size() <= QFileInfo(source).size(),
             qPrintable(QStringLiteral("%1 bytes from %2")
                            .arg(QFileInfo(m_images + result.key).size())
                            .arg(QFileInfo(source).size())));
}

// Aborting keeps what is complete: three of five pictures stay, in the folder as well as in the
// tree, and execute() returns false to report the abort.
void tst_ImageImport::abortKeepsFinishedPictures()
{
    QVector<InfoInsertion> records;
    for (int i = 0; i < 5; ++i) {
        const QString path = m_dir.path() + QStringLiteral("/abort_%1.png").arg(i);
        writeImportPicture(path, QSize(6, 6), "PNG", qRgb(i, 50, 50));
        InfoInsertion info;
        info.source = path;
        info.imagesFolder = m_images;
        records.append(info);
    }
    VirtualDirectory tree;
    openTree(tree);
    ImportAnswers answers;
    AsyncImageInsertion import(nullptr, records, &tree);
    // Abort arrives while the third picture is still the one in progress: the import thread
    // has written it but not yet moved on.
    std::atomic<int> processed{0};
    connect(
        &import, &AsyncImageInsertion::sourceProcessed, &import,
        [&] {
            if (++processed == 3)
                import.stopTask();
        },
        Qt::DirectConnection);
    QVERIFY(!import.execute(nullptr));
    // The false return does not mean that nothing was imported; the count tells how much was.
    QCOMPARE(import.insertedCount(), 3);
    QCOMPARE(answers.abortText, QStringLiteral("Abort by user, 3 image loaded !"));
    QCOMPARE(tree.fileKeys().size(), 3);
    QCOMPARE(folderFiles(m_images).size(), 3);
}

// A pasted picture has no name of its own, so it is stored as vq_import with a number added from
// the second one on. The pastes share one tree, and each expected key depends on those before it.
void tst_ImageImport::pastedPictures()
{
    VirtualDirectory tree;
    openTree(tree);
    QImage first(50, 40, QImage::Format_RGB32);
    first.fill(Qt::red);
    QImage second(30, 20, QImage::Format_RGB32);
    second.fill(Qt::blue);
    // Each call is a complete import. An import that fails gives an empty record, which then fails
    // the check of the key.
    const auto paste = [&](const QImage &image) {
        QMimeData mime;
        mime.setImageData(image);
        AsyncImageInsertion import(nullptr, &mime, m_images, folderPattern, &tree, nullptr);
        const bool done = import.execute(nullptr);
        return done ? import.insertedImages().value(0) : InfoInsertion();
    };
    const InfoInsertion a = paste(first);
    QCOMPARE(a.key, QStringLiteral("vq_import.jpg"));
    QCOMPARE(QSize(a.width, a.height), QSize(50, 40));
    // Pasted pictures go to the top of the tree, not into a folder made from the pattern.
    QCOMPARE(tree.findNode(a.key)->parent(), &tree);
    // The same picture again: recognised, its new file deleted.
    const InfoInsertion again = paste(first);
    QVERIFY(again.duplicate);
    QCOMPARE(again.key, QStringLiteral("vq_import.jpg"));
    // The number tried for the repeated picture is free again, so the next different picture gets
    // vq_import0.jpg.
    QVERIFY(!QFile::exists(m_images + "vq_import0.jpg"));
    QCOMPARE(paste(second).key, QStringLiteral("vq_import0.jpg"));

    // Transparent parts of a picture saved as JPEG turn white, not black.
    QImage clear(20, 20, QImage::Format_ARGB32);
    // The check below allows for the small loss of JPEG, so nearly white is accepted.
    clear.fill(Qt::transparent);
    const InfoInsertion transparent = paste(clear);
    QCOMPARE(transparent.key, QStringLiteral("vq_import1.jpg"));
    QVERIFY(qGray(QImage(m_images + transparent.key).pixel(10, 10)) > 245);

    // A large picture is scaled down once the question is answered.
    ImportAnswers answers;
    QImage large(2000, 1500, QImage::Format_RGB32);
    large.fill(Qt::green);
    // 3000000 pixels are reduced by a factor of about 0.591, and 2000 x 1500 becomes 1182 x 886.
    const InfoInsertion scaled = paste(large);
    QCOMPARE(answers.resizeQuestions, 1);
    QCOMPARE(QSize(scaled.width, scaled.height), QSize(1182, 886));
}

// In the rows without a dialog the setting decides the format, and png in small letters is
// accepted. In the dialog rows setting and choice differ, so the result shows that the user's
// choice wins.
void tst_ImageImport::pastedFormats_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("lower-case setting")
        << false << "png" << QString() << "vq_import.png" << QByteArray("png");
    QTest::newRow("empty setting")
        << false << "" << QString() << "vq_import.jpg" << QByteArray("jpeg");
    QTest::newRow("dialog PNG") << true << "JPEG"
                                << "PNG"
                                << "vq_import.png" << QByteArray("png");
    QTest::newRow("dialog JPEG") << true << "PNG"
                                 << "JPEG"
                                 << "vq_import.jpg" << QByteArray("jpeg");
}

// Key and content are checked separately, as a correct suffix alone would not show which encoder
// was used.
void tst_ImageImport::pastedFormats()
{
    QFETCH(bool, dialog);
    QFETCH(QString, setting);
    QFETCH(QString, choice);
    QFETCH(QString, key);
    QFETCH(QByteArray, format);
    ApplicationSettings::instance()->imageSettings()->setImageDragging(dialog, setting);
    VirtualDirectory tree;
    openTree(tree);
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QMimeData mime;
    mime.setImageData(image);
    ImportAnswers answers(QMessageBox::Ok, choice);
    AsyncImageInsertion import(nullptr, &mime, m_images, folderPattern, &tree, nullptr);
    QVERIFY(import.execute(nullptr));
    QCOMPARE(import.insertedImages().value(0).key, key);
    QCOMPARE(QImageReader::imageFormat(m_images + key), format);
    if (dialog) {
        // The box offers both formats with the size each would have.
        QVERIFY2(answers.formatText.contains(QLatin1String("format=JPEG size="))
                     && answers.formatText.contains(QLatin1String("format=PNG size=")),
                 qPrintable(answers.formatText));
    }
}

void tst_ImageImport::pastedFormatCancelled()
{
    ApplicationSettings::instance()->imageSettings()->setImageDragging(true, "JPEG");
    VirtualDirectory tree;
    openTree(tree);
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QMimeData mime;
    mime.setImageData(image);
    // No button is called "none", so the answerer presses Cancel.
    ImportAnswers answers(QMessageBox::Ok, QStringLiteral("none"));
    AsyncImageInsertion import(nullptr, &mime, m_images, folderPattern, &tree, nullptr);
    // Cancelling the format ends the import without a record and without a file.
    QVERIFY(!import.execute(nullptr));
    QVERIFY(import.insertedImages().isEmpty());
    QVERIFY(folderFiles(m_images).isEmpty());
}

// The size shown in the box and the size of the file have to come from the same encoding settings.
// The same picture is pasted with the box and without it, and both results are compared.
void tst_ImageImport::pastedJpegIsTheListedSize()
{
    // Grain makes the encodings of different qualities differ by kilobytes.
    QImage grain(160, 120, QImage::Format_RGB32);
    // With a fixed seed the picture is the same in every run.
    QRandomGenerator random(7);
    for (int y = 0; y < grain.height(); ++y) {
        for (int x = 0; x < grain.width(); ++x)
            grain.setPixel(x, y, 0xFF000000 | random.bounded(0x1000000));
    }
    VirtualDirectory tree;
    openTree(tree);
    // Returns the size of the stored file, or -1 when the import fails.
    const auto paste = [&](bool dialog, QString *listed) {
        ApplicationSettings::instance()->imageSettings()->setImageDragging(dialog, "JPEG");
        QMimeData mime;
        mime.setImageData(grain);
        ImportAnswers answers(QMessageBox::Ok, QStringLiteral("JPEG"));
        AsyncImageInsertion import(nullptr, &mime, m_images, folderPattern, &tree, nullptr);
        if (!import.execute(nullptr))
            return qint64(-1);
        if (listed)
            *listed = answers.formatText;
        const InfoInsertion info = import.insertedImages().value(0);
        const qint64 size = QFileInfo(info.filePath).size();
        // File and node are removed again, because the second paste of the same picture would
        // otherwise be recognised as a duplicate instead of being written.
        QFile::remove(info.filePath);
        tree.removeByKey(info.key);
        return size;
    };
    QString listed;
    const qint64 chosen = paste(true, &listed);
    QVERIFY(chosen > 0);
    // The user picks JPEG by the size the box gives for it: the file is that size.
    const QString expected
        = QStringLiteral("format=JPEG size=") + FileSystemUtil::sizeText(chosen) + "format=PNG";
    QVERIFY2(listed.contains(expected), qPrintable(listed + " / " + expected));
    // Without the box the picture is written the same way.
    QCOMPARE(paste(false, nullptr), chosen);
}

// Starts the server at the first call and returns true at once when it already has a port. The
// pictures are written before the process starts, and the port is read from what the process
// prints.
bool tst_ImageImport::startServer()
{
    if (m_server.port())
        return true;
    m_served = m_dir.path() + "/served/";
    QDir().mkpath(m_served);
    writeImportPicture(m_served + "photo.jpg", QSize(16, 12), "JPEG", 0xFFAA3300);
    writeImportPicture(m_served + "other.png", QSize(16, 12), "PNG", 0xFF0033AA);
    writeImportPicture(m_served + "slash.png", QSize(16, 12), "PNG", 0xFF33AA00);
    return m_server.start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral(VELLORIA_SOURCE_DIR "/tests/peers/image_server.py"), m_served},
        QRegularExpression(QStringLiteral("port (\\d+)")));
}

// Needs a running server, since the port becomes part of the address; callers run startServer()
// first.
InfoInsertion tst_ImageImport::silentSource() const
{
    InfoInsertion info;
    info.source = QStringLiteral("http://127.0.0.1:%1/silent").arg(m_server.port());
    info.imagesFolder = m_images;
    return info;
}

// Three kinds of address: one with a query, one that ends in a slash, and one that redirects. The
// drop leaves the query out, and the address without a file name gives the key download.png, its
// suffix matching the content.
void tst_ImageImport::webAddresses()
{
    QVERIFY(startServer());
    // A file of the download's name already in the temporary folder stays as it is.
    const QString resident = QDir::tempPath() + "/photo.jpg";
    QVERIFY(FileSystemUtil::writeFile(resident, "someone else's file"));
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(m_server.port());
    VirtualDirectory tree;
    openTree(tree);
    ImportAnswers answers;
    std::unique_ptr<QMimeData> drop(fileDrop(
        {base + "/files/photo.jpg?size=large", base + "/files/", base + "/redirect/other.png"}));
    QCOMPARE(
        AsyncImageInsertion::imageSources(drop.get()),
        QStringList({base + "/files/photo.jpg", base + "/files/", base + "/redirect/other.png"}));
    AsyncImageInsertion import(nullptr, drop.get(), m_images, folderPattern, &tree, nullptr);
    QVERIFY(import.execute(nullptr));
    QVERIFY2(answers.refusalText.isEmpty(), qPrintable(answers.refusalText));
    const QVector<InfoInsertion> results = import.insertedImages();
    QCOMPARE(results.size(), 3);
    QCOMPARE(results.at(0).key, QStringLiteral("photo.jpg"));
    QCOMPARE(results.at(1).key, QStringLiteral("download.png"));
    QCOMPARE(results.at(2).key, QStringLiteral("other.png"));
    // PNG loses nothing, so the pixel must be exactly the one that was served.
    QCOMPARE(QImage(m_images + "other.png").pixel(3, 3),
             QImage(m_served + "other.png").pixel(3, 3));
    for (const InfoInsertion &result : results) {
        QVERIFY(result.isImported());
        QVERIFY(tree.findNode(result.key));
        // The downloaded copy is gone.
        QVERIFY(!QFile::exists(result.source));
    }
    // Read after the import, clean-up included: neither the download nor its removal may touch
    // this file.
    QFile kept(resident);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("someone else's file"));
}

// The good address comes last, so it is only imported if none of the three refusals ends the run.
void tst_ImageImport::refusedAddresses()
{
    QVERIFY(startServer());
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(m_server.port());
    VirtualDirectory tree;
    openTree(tree);
    ImportAnswers answers;
    std::unique_ptr<QMimeData> drop(fileDrop(
        {base + "/missing.png", base + "/text", base + "/huge", base + "/files/photo.jpg"}));
    AsyncImageInsertion import(nullptr, drop.get(), m_images, folderPattern, &tree, nullptr);
    // The huge picture is refused on its announced size, long before the transfer time-out
    // of half a minute that a server holding the rest back would otherwise run into.
    QElapsedTimer clock;
    clock.start();
    QVERIFY(import.execute(nullptr));
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    const QVector<InfoInsertion> results = import.insertedImages();
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.at(0).key, QStringLiteral("photo.jpg"));
    // Every refused address has to be named in the closing box, so the user can see which ones
    // failed.
    for (const QString &refused : {base + "/missing.png", base + "/text", base + "/huge"})
        QVERIFY2(answers.refusalText.contains(refused), qPrintable(answers.refusalText));
    QVERIFY2(answers.refusalText.contains(QLatin1String("not an image")),
             qPrintable(answers.refusalText));
    QVERIFY2(answers.refusalText.contains(QLatin1String("larger than")),
             qPrintable(answers.refusalText));
    QCOMPARE(import.refusedSources().size(), 3);
    QCOMPARE(folderFiles(m_images), QStringList{"photo.jpg"});
}

// The server takes the request and sends nothing. The transfer time-out of about half a minute has
// to end the wait, and 35 seconds leave a margin above it. Nothing was imported, so execute()
// returns false, and the box names the address.
void tst_ImageImport::silentServerTimesOut()
{
    QVERIFY(startServer());
    VirtualDirectory tree;
    openTree(tree);
    const InfoInsertion info = silentSource();
    ImportAnswers answers;
    AsyncImageInsertion import(nullptr, {info}, &tree);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!import.execute(nullptr));
    QVERIFY2(clock.elapsed() < 35000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(answers.refusalText.contains(info.source), qPrintable(answers.refusalText));
    QVERIFY(import.insertedImages().isEmpty());
}

// Abort must interrupt a transfer that is waiting, not take effect only after it. Two seconds are
// far below the time-out, so the time-out cannot be what ends this import.
void tst_ImageImport::abortEndsDownload()
{
    QVERIFY(startServer());
    VirtualDirectory tree;
    openTree(tree);
    const InfoInsertion info = silentSource();
    ImportAnswers answers;
    AsyncImageInsertion import(nullptr, {info}, &tree);
    // The time counts from the click on Abort to the end of the import.
    QElapsedTimer clock;
    // The timer fires while execute() below is running, since the test processes no events before
    // that call. The 300 milliseconds give the download time to start.
    QTimer::singleShot(300, &import, [&] {
        clock.start();
        import.stopTask();
    });
    QVERIFY(!import.execute(nullptr));
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(answers.abortText, QStringLiteral("Abort by user, 0 image loaded !"));
}

// Imports through the project: first pictures that another site's components refer to, then single
// files. It works on a copy of the fixture, because the test changes the site.
void tst_ImageImport::siteImports()
{
    QTemporaryDir dir;
    QVERIFY(FileSystemUtil::copyFolder(TestEnvironment::fixture("open_site"), dir.path()));
    const QString site = dir.path() + "/u/web_sites/site_1/";
    const QString donor = dir.path() + "/donor/resources/";
    QFile projectFile(site + "web_project.xml");
    QVERIFY(projectFile.open(QIODevice::ReadOnly));
    QByteArray content = projectFile.readAll();
    projectFile.close();
    // The fixture holds a placeholder where the version belongs. It is filled with the running
    // program's own version before the project is opened.
    content.replace("@version@", WebProject::applicationVersionText().toUtf8());
    QVERIFY(FileSystemUtil::writeFile(site + "web_project.xml", content));
    const QString images = site + "resources/images/";
    // The site holds the donor's logo already, under another name.
    QVERIFY(QFile::copy(donor + "images/logo.png", images + "brand.png"));

    WebProject project;
    QVERIFY(project.open(site));
    project.loadVirtualDirs(false);
    // Taken after brand.png was added, so the only difference later may be leaf.png.
    const QStringList before = folderFiles(images);
    TlvxDataImage data;
    data.rollOver().image().setRef("logo.png");
    TlvxDataImage leaf;
    leaf.rollOver().image().setRef("leaf.png");
    // The import changes the references inside the component. The logo now points to brand.png,
    // the copy the site already had, while the leaf is new and keeps its name.
    QVERIFY(project.importForeignImages(&data, donor));
    QVERIFY(project.importForeignImages(&leaf, donor));
    QCOMPARE(data.rollOver().image().key(), QStringLiteral("brand.png"));
    QCOMPARE(leaf.rollOver().image().key(), QStringLiteral("leaf.png"));
    QStringList expected = before;
    expected << "leaf.png";
    // folderFiles sorts by name, so the expected list is brought into the same order.
    expected.sort();
    QCOMPARE(folderFiles(images), expected);
    QVERIFY(project.imagesVirtualDir()->findNode("leaf.png"));

    // One file imported on the calling thread, then recognised.
    const QString photo = TestEnvironment::fixture("image_import/exif6.jpg");
    QCOMPARE(project.importImageFile(photo, "Market"), QStringLiteral("exif6.jpg"));
    QCOMPARE(project.imagesVirtualDir()->findNode("exif6.jpg")->parent()->name(),
             QStringLiteral("Market"));
    QCOMPARE(project.importImageFile(photo, "Market"), QStringLiteral("exif6.jpg"));
    // A second copy would need a number, and both ways of forming one are ruled out: in place of
    // the 6, or after it.
    QVERIFY(!QFile::exists(images + "exif0.jpg") && !QFile::exists(images + "exif60.jpg"));
    // A file that does not exist gives an empty key, which is how a caller learns of the failure.
    QVERIFY(project.importImageFile(dir.path() + "/nothing.png", QString()).isEmpty());
}

VELLORIA_TEST_MAIN(tst_ImageImport)
#include "tst_ImageImport.moc"
