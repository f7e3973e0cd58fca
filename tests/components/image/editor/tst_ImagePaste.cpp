/*
 * Checks what the scene does with mime data that carries picture files, whether it comes from the
 * clipboard through the paste action or is handed to pasteMimeData() with a position. The pictures
 * are written to the temporary folder by pictureFiles(), imported into the site's images folder,
 * and a single one becomes a selected image component in one undo step. The tests compare
 * component and undo counts before and after, then read the geometry from the new component's
 * data.
 */
#include "ImageEditorTestSite.h"
#include "TestMain.h"

#include "components/image/TlvxDataImage.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygTlvxScene.h"
#include "project/ApplicationSettings.h"
#include "project/WysiwygClipboardData.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

#include <memory>

// Pictures pasted or dropped on an empty spot of the page become image components.
class tst_ImagePaste : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pastedPictureBecomesImage_data();
    void pastedPictureBecomesImage();
    void pictureWinsOverTextAndComponents();
    void severalPicturesAddNothing();

private:
    // Mime data carrying the picture files written into the temporary folder.
    QMimeData *pictureFiles(const QList<QSize> &sizes) const;

    std::unique_ptr<ImageEditorTestSite> m_site;
};

void tst_ImagePaste::init()
{
    ApplicationSettings::instance()->imageSettings()->setMaxImportedImageSize(1024);
    ApplicationSettings::instance()->imageSettings()->setImageDragging(false,
                                                                       QStringLiteral("JPEG"));
    m_site = std::make_unique<ImageEditorTestSite>();
    QVERIFY(m_site->open());
}

// The clipboard outlives the test and may still name files in the temporary folder, so it is
// emptied before the site removes that folder.
void tst_ImagePaste::cleanup()
{
    QGuiApplication::clipboard()->clear();
    m_site.reset();
}

// The caller owns the result, unless it passes it on to the clipboard, which takes ownership. When
// a file cannot be written, the data comes back without any file, and the caller's checks fail.
QMimeData *tst_ImagePaste::pictureFiles(const QList<QSize> &sizes) const
{
    auto *mime = new QMimeData;
    QList<QUrl> urls;
    for (const QSize &size : sizes) {
        // The number is the count of files so far, which gives pasted0.png, pasted1.png and so on.
        const QString path = m_site->tempPath() + QStringLiteral("/pasted%1.png").arg(urls.size());
        if (!ImageEditorTestSite::writePicture(path, size, QColor(30, 144, 255), "PNG"))
            return mime;
        urls << QUrl::fromLocalFile(path);
    }
    mime->setUrls(urls);
    return mime;
}

void tst_ImagePaste::pastedPictureBecomesImage_data()
{
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QSize>("shown");
    // A position beyond the page is taken back inside it by the picture's shown size.
    QTest::addColumn<bool>("clampedToArea");

    // The longer side is limited to 200: 400 by 100 is halved to 200 by 50, and the tall picture
    // below becomes 50 by 200. At 150 by 120 both sides are within the limit, so nothing is
    // scaled.
    QTest::newRow("wide picture pasted")
        << QSize(400, 100) << false << QPoint() << QSize(200, 50) << false;
    QTest::newRow("tall picture dropped")
        << QSize(100, 400) << true << QPoint(300, 250) << QSize(50, 200) << false;
    QTest::newRow("small picture keeps its size")
        << QSize(150, 120) << true << QPoint(40, 60) << QSize(150, 120) << false;
    QTest::newRow("dropped left of and above the page")
        << QSize(80, 80) << true << QPoint(-30, -40) << QSize(80, 80) << false;
    QTest::newRow("dropped beyond the page")
        << QSize(120, 90) << true << QPoint(5000, 5000) << QSize(120, 90) << true;
}

void tst_ImagePaste::pastedPictureBecomesImage()
{
    QFETCH(QSize, natural);
    QFETCH(bool, dropped);
    QFETCH(QPoint, at);
    QFETCH(QSize, shown);
    QFETCH(bool, clampedToArea);

    WysiwygTlvxScene *scene = m_site->scene();
    QUndoStack *undo = scene->undoStack();
    const int steps = undo->count();
    const int components = scene->allComponents().size();
    if (dropped) {
        // pasteMimeData() leaves the data with the caller here, so it is held by a smart pointer.
        // In the other branch the clipboard becomes the owner.
        const std::unique_ptr<QMimeData> mime(pictureFiles({natural}));
        QVERIFY(scene->pasteMimeData(mime.get(), &at));
    } else {
        QGuiApplication::clipboard()->setMimeData(pictureFiles({natural}));
        QAction *paste = scene->editAction(QStringLiteral("paste"));
        // The action has to notice the new clipboard content by itself before it can be triggered.
        QVERIFY(paste->isEnabled());
        paste->trigger();
    }

    QCOMPARE(undo->count(), steps + 1);
    QCOMPARE(scene->allComponents().size(), components + 1);
    // The new component must be the one selected, and this is also how the test finds it.
    const QList<WysiwygComponent *> selected = scene->selectedComponents();
    QCOMPARE(selected.size(), 1);
    const TlvxDataImage *data = ImageEditorTestSite::data(selected.first());
    QVERIFY(data);
    QCOMPARE(data->geometry().size(), shown);
    // The ratio is kept from the natural size, even when the picture is shown smaller.
    QCOMPARE(data->geometry().keptRatioSize(), natural);
    QVERIFY(data->geometry().keepRatio());
    QCOMPARE(data->geometry().rot(), 0);
    const QString key = data->rollOver().image().ref();
    QVERIFY2(key.startsWith(QStringLiteral("pasted")), qPrintable(key));
    QVERIFY(QFile::exists(m_site->imagesPath() + key));

    // Negative coordinates become 0, so (-30, -40) gives (0, 0). A paste without a position is
    // expected at (0, 0) too.
    QPoint expected(qMax(at.x(), 0), qMax(at.y(), 0));
    if (clampedToArea) {
        const QRectF area = scene->visibleWorkArea();
        // The picture is moved back until its right and bottom sides meet those of the area, so
        // for 120 by 90 the corner is the area's width less 120 and its height less 90.
        expected = QPoint(int(area.width()) - shown.width(), int(area.height()) - shown.height());
    }
    QCOMPARE(data->geometry().pos(), expected);

    undo->undo();
    QCOMPARE(scene->allComponents().size(), components);
}

void tst_ImagePaste::pictureWinsOverTextAndComponents()
{
    WysiwygTlvxScene *scene = m_site->scene();
    WysiwygComponent *copied = m_site->addImage(QPoint(10, 10), QSize(50, 50), QString());
    scene->selectComponents({copied});
    scene->editAction(QStringLiteral("copy"))->trigger();
    const QMimeData *components = QGuiApplication::clipboard()->mimeData();
    QVERIFY(WysiwygClipboardData::hasComponents(components));

    // One set of mime data offers a picture file, the copied component and a text, so the scene
    // has to choose between them.
    std::unique_ptr<QMimeData> mime(pictureFiles({QSize(60, 40)}));
    for (const QString &format : components->formats())
        mime->setData(format, components->data(format));
    mime->setText(QStringLiteral("a caption"));
    const int count = scene->allComponents().size();
    const QPoint at(100, 100);
    QVERIFY(scene->pasteMimeData(mime.get(), &at));
    // The count alone does not tell which one was taken, since pasting the copied component would
    // add one too. The natural size of 60 by 40 below proves that it was the picture.
    QCOMPARE(scene->allComponents().size(), count + 1);
    const TlvxDataImage *data = ImageEditorTestSite::data(scene->selectedComponents().value(0));
    QVERIFY(data);
    QCOMPARE(data->geometry().keptRatioSize(), QSize(60, 40));
}

void tst_ImagePaste::severalPicturesAddNothing()
{
    WysiwygTlvxScene *scene = m_site->scene();
    const int steps = scene->undoStack()->count();
    const int count = scene->allComponents().size();
    const std::unique_ptr<QMimeData> mime(pictureFiles({QSize(60, 40), QSize(70, 30)}));
    const QPoint at(10, 10);
    // True is returned although no component is added: the data counts as handled once its
    // pictures have been imported.
    QVERIFY(scene->pasteMimeData(mime.get(), &at));
    QCOMPARE(scene->allComponents().size(), count);
    QCOMPARE(scene->undoStack()->count(), steps);
    // The imported pictures stay in the site's images.
    QVERIFY(QFile::exists(m_site->imagesPath() + QStringLiteral("pasted0.png")));
}

VELLORIA_TEST_MAIN(tst_ImagePaste)
#include "tst_ImagePaste.moc"
