#include "ModalAnswerer.h"
#include "OpenSiteFixture.h"
#include "SiteCommandsSetup.h"
#include "TestFiles.h"
#include "TestMain.h"

#include "app/MainWindow.h"
#include "app/ProgramClasses.h"
#include "components/image/TlvxDataImage.h"
#include "components/photoalbum/TlvxDataPhotoAlbum.h"
#include "components/photoalbum/editor/PhotoAlbumImagesView.h"
#include "editor/ComponentRenderService.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/ProjectContext.h"
#include "project/VirtualDirectory.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "resources/ResourcesImagesTreeView.h"
#include "resources/ResourcesManagerDialog.h"
#include "resources/ResourcesReferenceViewerDialog.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedMessageBox.h"

#include <QDialogButtonBox>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// A picture of the library removed in the resources manager of the real window, as a user
// removes it: the list of its uses names every page and component that shows it, albums
// included, and once removed no page, album or sheet keeps it.
class tst_PictureRemoval : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void albumPhotoLeavesWithItsPicture();

private:
    // The page 1.wpml, open in the editor, shows an album of workshop.jpg and sea.jpg, the page
    // 3.wpml an image of workshop.jpg.
    bool prepareSite();

    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MainWindow> m_window;
    QString m_site;
};

void tst_PictureRemoval::initTestCase()
{
    prepareWindowTests(m_home.path(), QStringLiteral(VELLORIA_PROGRAM));
    registerProgramClasses();
}

void tst_PictureRemoval::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_window = newMainWindow(m_folder->path());
}

void tst_PictureRemoval::cleanup()
{
    m_window.reset();
    m_folder.reset();
    ComponentRenderService::shutdown();
}

bool tst_PictureRemoval::prepareSite()
{
    m_site = m_folder->filePath(QStringLiteral("site_1"));
    m_window->show();
    if (!copyOpenSiteFixture(m_site) || !m_window->loadProject(m_site, false, false)
        || !QTest::qWaitForWindowExposed(m_window.get()))
        return false;
    WebProject *project = m_window->project();
    const QString images = project->projectContext().imagesPath();
    for (const char *name : {"workshop.jpg", "sea.jpg"}) {
        QImage picture(QSize(160, 120), QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        if (!picture.save(images + QLatin1String(name)))
            return false;
        project->imagesVirtualDir()->createNode(QLatin1String(name), QLatin1String(name), false, 0);
    }
    // Both pages are made while another page is open in the editor.
    WebPageData *albumPage = project->page(QStringLiteral("1.wpml"));
    WebPageData *imagePage = project->page(QStringLiteral("3.wpml"));
    if (!albumPage || !imagePage || project->currentPageName() == albumPage->fileName())
        return false;
    auto *album = new TlvxDataPhotoAlbum;
    album->setSize(QSize(400, 320));
    album->setOwnerPage(albumPage);
    album->imageList().addImage(QStringLiteral("workshop.jpg"));
    album->imageList().addImage(QStringLiteral("sea.jpg"));
    albumPage->components().append(album);
    auto *image = new TlvxDataImage;
    image->setSize(QSize(160, 120));
    image->setOwnerPage(imagePage);
    image->rollOver().image().setRef(QStringLiteral("workshop.jpg"));
    imagePage->components().append(image);
    return albumPage->save() && imagePage->save() && project->saveVirtualDirs()
           && project->openPage(QStringLiteral("1.wpml"));
}

void tst_PictureRemoval::albumPhotoLeavesWithItsPicture()
{
    QVERIFY(prepareSite());
    WebProject *project = m_window->project();

    QStringList rows;
    QStringList boxes;
    bool removing = false;
    bool closed = false;
    {
        ModalAnswerer answerer([&](QWidget *modal) {
            if (auto *viewer = qobject_cast<ResourcesReferenceViewerDialog *>(modal)) {
                auto *list = viewer->findChild<QListWidget *>();
                for (int i = 0; list && i < list->count(); ++i)
                    rows.append(list->item(i)->text());
                viewer->accept();
            } else if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
                boxes.append(box->text());
                box->buttonBox()->button(QDialogButtonBox::Ok)->click();
            } else if (auto *manager = qobject_cast<ResourcesManagerDialog *>(modal)) {
                if (removing) {
                    closed = true;
                    manager->reject();
                    return;
                }
                removing = true;
                auto *tree = manager->findChild<ResourcesImagesTreeView *>();
                QTreeWidgetItem *row
                    = tree ? tree->findItem(QStringLiteral("workshop.jpg")) : nullptr;
                QWidget *group = manager->findChild<QWidget *>(QStringLiteral("sgbPictures"));
                const QList<StylizedButton *> buttons
                    = group ? group->findChildren<StylizedButton *>() : QList<StylizedButton *>();
                if (!row || buttons.isEmpty()) {
                    manager->reject();
                    return;
                }
                tree->setCurrentItem(row);
                row->setSelected(true);
                // The first of the pictures' buttons is "-", clicked once the answerer is free to
                // answer the boxes it opens.
                StylizedButton *remove = buttons.first();
                QTimer::singleShot(0, remove,
                                   [remove] { QTest::mouseClick(remove, Qt::LeftButton); });
            }
        });
        m_window->findChild<QAction *>(QStringLiteral("actionImages_explorer"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(closed, 10000);
    }

    // One row per use: the album of one page and the image of the other.
    QCOMPARE(rows, QStringList({"Page frame title : One\nResource location : Photo album\n"
                                "Element size : 400px x 320px",
                                "Page frame title : Three\nResource location : Image\n"
                                "Element size : 160px x 120px"}));
    QCOMPARE(boxes, QStringList({"1/1 element removed"}));
    QVERIFY(!QFile::exists(project->projectContext().imagesPath() + "workshop.jpg"));

    // No page file names the picture any more; the album keeps its other photo.
    const QString pages = project->projectContext().webPagesPath();
    const QByteArray albumPage = TestFiles::readFile(pages + "1.wpml");
    QVERIFY(albumPage.contains("sea.jpg"));
    QVERIFY(!albumPage.contains("workshop.jpg"));
    QVERIFY(!TestFiles::readFile(pages + "3.wpml").contains("workshop.jpg"));

    // The album open in the editor, and its sheet, show what the page holds now.
    WysiwygComponent *shown = nullptr;
    for (QGraphicsItem *item : m_window->view()->pageScene()->items()) {
        auto *component = dynamic_cast<WysiwygComponent *>(item);
        if (component && dynamic_cast<TlvxDataPhotoAlbum *>(component->getData()))
            shown = component;
    }
    QVERIFY(shown);
    QCOMPARE(static_cast<TlvxDataPhotoAlbum *>(shown->getData())->imageList().imageNames(),
             QStringList({"sea.jpg"}));
    shown->setSelected(true);
    auto *photos = m_window->view()->inspector()->findChild<PhotoAlbumImagesView *>();
    QVERIFY(photos);
    QTRY_COMPARE(photos->count(), 1);
}

VELLORIA_TEST_MAIN(tst_PictureRemoval)
#include "tst_PictureRemoval.moc"
