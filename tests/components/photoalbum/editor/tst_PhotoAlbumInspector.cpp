/*
 * Operates the photo album's inspector sheets through their own widgets and checks what lands in
 * the album, on the undo stack and in the definition file. Each test gets a fresh site and view:
 * init() opens the site, writes five photos, installs an image chooser and has the view read page
 * 0.wpml, and cleanup() takes these down in reverse. A test builds an album and passes it to
 * addAlbum(), which recreates it in the scene from XML, then selects the component so that the
 * sheets bind to it. Results are read back through live(). Photos and texts are matched by
 * position: text i of a language belongs to photo i.
 */
#include "AlbumEditorTestSite.h"
#include "ModalAnswerer.h"
#include "TestMain.h"
#include "components/photoalbum/TlvxDataPhotoAlbum.h"
#include "components/photoalbum/TlvxLanguageDataPhotoAlbum.h"
#include "components/photoalbum/editor/InspectorPhotoAlbum_comments.h"
#include "components/photoalbum/editor/InspectorPhotoAlbum_diaporama.h"
#include "components/photoalbum/editor/InspectorPhotoAlbum_general.h"
#include "components/photoalbum/editor/InspectorPhotoAlbum_settings1.h"
#include "components/photoalbum/editor/PhotoAlbumImageListItem.h"
#include "components/photoalbum/editor/PhotoAlbumImagesView.h"
#include "components/photoalbum/editor/PhotoAlbumThumbnailPropertiesDlg.h"
#include "editor/ComponentRenderService.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygModuleGeneric.h"
#include "editor/WysiwygPropertiesManager.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/WebPageData.h"
#include "widgets/StylizedButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QUndoStack>

#include <memory>

namespace {

// A name's index here is the photo's number in the texts and in the expected orders: c.jpg is
// number 2, so its French description is "fr d 2" and its tooltip "fr t 2".
const QStringList photoNames = {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"};

// The album's descriptions (or tooltips) in a language, in the order of its texts list.
QStringList storedTexts(const TlvxDataPhotoAlbum *album, const QString &code, bool tooltips = false)
{
    QStringList texts;
    const TlvxLanguageDataPhotoAlbum *language = album->findLanguageData(code);
    // A language the album has no data for gives an empty list, which differs from a list of five
    // empty texts, so the comparison fails plainly instead of reading through null.
    if (!language)
        return texts;
    for (const PhotoAlbumImageLanguageData &item : language->items())
        texts << (tooltips ? item.tooltip() : item.description());
    return texts;
}

// Builds the texts of albumWithTexts() in another order: "fr" with {2, 0, 1} gives "fr d 2", "fr d
// 0", "fr d 1". The kind is "d" for descriptions or "t" for tooltips and must match the letters
// written there. The order may be shorter than the album, as after a removal.
QStringList expectedTexts(const QString &code, const QList<int> &order, const char *kind = "d")
{
    QStringList texts;
    for (int i : order)
        texts << QStringLiteral("%1 %2 %3").arg(code, QLatin1String(kind)).arg(i);
    return texts;
}

// A Classic album of the five photos with a description and a tooltip per photo in the
// languages given.
TlvxDataPhotoAlbum *albumWithTexts(const QStringList &languages)
{
    // The caller owns the returned album and hands it on to addAlbum(), which deletes it.
    TlvxDataPhotoAlbum *album = makeAlbum(photoNames);
    for (const QString &code : languages) {
        // A new language's texts start as those shown until then.
        album->languageData(code)->clearItems();
        // addItem() appends, so the list has to be empty at this point: any item left in it would
        // push the new texts away from the photos with the same index.
        for (int i = 0; i < photoNames.size(); ++i) {
            PhotoAlbumImageLanguageData texts;
            texts.setDescription(QStringLiteral("%1 d %2").arg(code).arg(i));
            texts.setTooltip(QStringLiteral("%1 t %2").arg(code).arg(i));
            album->languageData(code)->addItem(texts);
        }
    }
    return album;
}

// Finds a button by its exact tooltip among all descendants of the widget given, which may be a
// sheet or a dialog. The first match is returned, and null when there is none.
StylizedButton *sheetButton(QWidget *sheet, const QString &toolTip)
{
    for (StylizedButton *button : sheet->findChildren<StylizedButton *>()) {
        if (button->toolTip() == toolTip)
            return button;
    }
    return nullptr;
}

// Selects exactly the rows given and makes the last one current. NoUpdate keeps the selection as
// built: without it setCurrentItem() would apply the list's selection mode and could leave just
// the current row selected. The list of rows must not be empty, as constLast() needs an element,
// and each row must exist.
void selectRows(QListWidget *list, const QList<int> &rows)
{
    list->clearSelection();
    for (int row : rows)
        list->item(row)->setSelected(true);
    list->setCurrentItem(list->item(rows.constLast()), QItemSelectionModel::NoUpdate);
}

} // namespace

// Qt Test calls the private slots by itself, with init() before and cleanup() after each run of a
// test. A slot with a partner ending in _data runs once per row of the table that the partner
// fills. The private members below are helpers and state, and are not run as tests.
class tst_PhotoAlbumInspector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // Images and source
    void sourceAndFormItems();
    void movingCarriesTextsAndUndoes();
    void removingKeepsListsAligned();
    void undoneDescriptionStaysUndone();
    void photosTurnedInTheDialogShowTurned_data();
    void photosTurnedInTheDialogShowTurned();
    void textsOfOtherLanguagesFollowTheirPhotos();
    void addingChosenImages();
    void moveButtonsFollowSelection();
    void deleteKeyWhereTheFocusIs();
    void zoomAndResolution();
    void flickrIdsAcceptOnlyIdCharacters();
    // Gallery settings
    void settingsItems();
    void visibilityPerType_data();
    void visibilityPerType();
    void typeChangeSetsMarginOnce();
    void unlistedThumbnailSizeKept();
    void twoAlbumsSelected();
    void slideshowAlbumPublishesSlideshowFilesOnly();
    void slideshowSheet();
    void commentSheet_data();
    void commentSheet();
    void albumSheetsBoundToAnotherKind();

private:
    WysiwygComponent *addAlbum(TlvxDataPhotoAlbum *album);
    void select(const QList<WysiwygComponent *> &items);
    InspectorPhotoAlbum_general *general() const;
    InspectorPhotoAlbum_settings1 *settings() const;
    // Asks the inspector for a sheet under its class name, so the type alone is enough to name it.
    // The cast is checked: a sheet of another class comes back as null, which the callers test
    // with QVERIFY.
    template<typename Sheet> Sheet *sheet() const
    {
        return qobject_cast<Sheet *>(
            m_view->inspector()->sheet(QString::fromLatin1(Sheet::staticMetaObject.className())));
    }
    // The album's definition as XML text. Tests take it before and after an edit: a different text
    // shows that the edit renewed the definition, an equal one that it was left alone.
    QString definitionOf(WysiwygComponent *item) const
    {
        return live(item)->definitionFile().toXmlString(QStringLiteral("d"), false);
    }
    PhotoAlbumImagesView *imageList() const;
    // The tests rely on addAlbum() and select() leaving no step here, so a count of 1 means the
    // edits made through the sheets and nothing else.
    QUndoStack *undoStack() const { return m_view->pageScene()->undoStack(); }
    static TlvxDataPhotoAlbum *live(WysiwygComponent *item);

    std::unique_ptr<AlbumEditorTestSite> m_site;
    std::unique_ptr<WysiwygTolvexView> m_view;
    // The view is given the address of this string, not just its value, so it has to be a member
    // that outlives the view. "fr" is the language being edited in these tests.
    QString m_language = QStringLiteral("fr");
    // What the chooser returns at the next click on the add button. init() resets the call count
    // but not this list, so a test that adds photos sets it first.
    QStringList m_chosen;
    int m_chooserCalls = 0;
};

void tst_PhotoAlbumInspector::cleanupTestCase()
{
    // The preview views go while the application is whole.
    ComponentRenderService::shutdown();
}

void tst_PhotoAlbumInspector::initTestCase()
{
    // Done once, ahead of the first init(), since addAlbum() later asks the scene for a component
    // by class name.
    registerAlbumEditorTestClasses();
}

void tst_PhotoAlbumInspector::init()
{
    m_site = std::make_unique<AlbumEditorTestSite>();
    // A check that fails in init() makes Qt Test pass over the test function, so the tests can
    // take the site, the photos and the page for granted.
    QVERIFY(m_site->opened);
    // The landscape shape matters: photosTurnedInTheDialogShowTurned() looks for the bands left
    // beside a photo of this size once it is turned.
    for (const QString &name : photoNames)
        QVERIFY(m_site->writePhoto(name, QSize(400, 300)));
    m_chooserCalls = 0;
    // Answers at once in place of a dialog and counts how often it was asked. The hook is static
    // and the lambda captures this object, so it stays installed beyond the test unless cleanup()
    // takes it out.
    InspectorPhotoAlbum_general::setImageChooser(
        [this](QWidget *, const QString &, const QString &) {
            ++m_chooserCalls;
            return m_chosen;
        });
    WebPageData *page = m_site->project.page(QStringLiteral("0.wpml"));
    QVERIFY(page);
    // The albums carry texts in more than one language, so the page's support for that is switched
    // on before the view reads the page.
    page->multilanguageSupport().setEnabled(true);
    m_view = std::make_unique<WysiwygTolvexView>();
    m_view->initialize(nullptr);
    m_view->setSelectedLanguage(&m_language);
    m_view->onWebProject_reading_page(page);
    m_view->inspector()->show();
}

void tst_PhotoAlbumInspector::cleanup()
{
    // The view goes first because it works on a page of the site's project, and the site is
    // destroyed last. The members are declared site first, view second, so their own destruction
    // would follow the same order.
    m_view.reset();
    InspectorPhotoAlbum_general::setImageChooser({});
    m_site.reset();
}

// Takes ownership of the album and deletes it on return. The scene builds its own component from
// the XML dump, so the pointer passed in must not be used afterwards; tests read the component's
// data through live() instead. A property reaches the component only if the dump carries it.
WysiwygComponent *tst_PhotoAlbumInspector::addAlbum(TlvxDataPhotoAlbum *album)
{
    std::unique_ptr<TlvxDataPhotoAlbum> owned(album);
    WysiwygScene *scene = m_view->pageScene();
    const QString id = scene->createComponentFromDump(
        album->className(), album->toXmlString(QStringLiteral("dump"), true), true, QString(),
        false);
    return scene->componentById(id);
}

void tst_PhotoAlbumInspector::select(const QList<WysiwygComponent *> &items)
{
    m_view->pageScene()->selectComponents(items);
}

// The cast is static, unlike the one in sheet(), so the name and the type have to agree here.
// sourceAndFormItems() checks that the sheet exists before using it.
InspectorPhotoAlbum_general *tst_PhotoAlbumInspector::general() const
{
    return static_cast<InspectorPhotoAlbum_general *>(
        m_view->inspector()->sheet(QStringLiteral("InspectorPhotoAlbum_general")));
}

InspectorPhotoAlbum_settings1 *tst_PhotoAlbumInspector::settings() const
{
    return static_cast<InspectorPhotoAlbum_settings1 *>(
        m_view->inspector()->sheet(QStringLiteral("InspectorPhotoAlbum_settings1")));
}

// Despite its object name the widget is a list: selectRows() takes it as a QListWidget, with rows
// rather than tree items.
PhotoAlbumImagesView *tst_PhotoAlbumInspector::imageList() const
{
    return general()->findChild<PhotoAlbumImagesView *>(QStringLiteral("treeview_images"));
}

// The component must be an album, as the cast is not checked. Tests call this anew for each check
// instead of keeping the pointer, so an edit or undo that replaced the data object would not leave
// them reading the old one.
TlvxDataPhotoAlbum *tst_PhotoAlbumInspector::live(WysiwygComponent *item)
{
    return static_cast<TlvxDataPhotoAlbum *>(item->getData());
}

void tst_PhotoAlbumInspector::sourceAndFormItems()
{
    QVERIFY(general());
    QCOMPARE(general()->iconName(), QStringLiteral("inspect_photoalbum_general.png"));
    QCOMPARE(settings()->iconName(), QStringLiteral("inspect_photoalbum_settings1.png"));
    // iconName() gives no more than a name, so the pictures themselves are looked up in the
    // default skin of the source tree.
    for (const char *icon : {"inspect_photoalbum_general.png", "inspect_photoalbum_settings1.png",
                             "inspect_photoalbum_diaporama.png", "inspect_photoalbum_comments.png"})
        QVERIFY(QFileInfo::exists(
            QStringLiteral(VELLORIA_SOURCE_DIR "/datas/skins/default/images/wysiwyg/")
            + QLatin1String(icon)));
    auto *resolution = general()->findChild<QComboBox *>("cb_images_maximum_resolution");
    QStringList texts;
    for (int i = 0; i < resolution->count(); ++i)
        texts << resolution->itemText(i);
    QCOMPARE(texts, (QStringList{"320x320", "600x600", "800x800", "1024x1024", "1240x1240",
                                 "1600x1600", "Original size"}));
    // The last entry is not a size: it carries -1, the value zoomAndResolution() expects in the
    // album after choosing it.
    QCOMPARE(resolution->itemData(6).toInt(), -1);

    // Source and user id are set before the album enters the scene, so the sheet has to show them
    // from the binding alone: page 1 of the stack, with the id filled in.
    TlvxDataPhotoAlbum *album = makeAlbum(photoNames);
    album->setGallerySourceKey(TlvxDataPhotoAlbum::flickrSource);
    album->setGalleryThirdPartyUserId(QStringLiteral("12345@N01"));
    WysiwygComponent *item = addAlbum(album);
    select({item});
    auto *pages = general()->findChild<QStackedWidget *>("stackedWidget_gallery_source");
    QCOMPARE(pages->currentIndex(), 1);
    QCOMPARE(general()->findChild<QLineEdit *>("edit_user_gallery_id")->text(),
             QStringLiteral("12345@N01"));
    auto *source = general()->findChild<QComboBox *>("cb_gallery_source");
    QCOMPARE(source->itemText(0), QStringLiteral("Velloria"));
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the test emits it right after. The index comes first, so that a slot reading the box
    // finds the new entry. The other combo boxes are operated with the same pair of calls.
    source->setCurrentIndex(0);
    emit source->activated(0);
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(live(item)->gallerySourceKey(), QString());
    QCOMPARE(undoStack()->count(), 1);
}

void tst_PhotoAlbumInspector::movingCarriesTextsAndUndoes()
{
    WysiwygComponent *item = addAlbum(albumWithTexts({"fr", "en"}));
    select({item});
    PhotoAlbumImagesView *list = imageList();
    QCOMPARE(list->count(), 5);
    StylizedButton *up = sheetButton(general(), QStringLiteral("Move photo(s) up"));
    // Photo 2 goes from row 2 to row 0 in two clicks: 0 1 2 3 4, then 0 2 1 3 4, then 2 0 1 3 4.
    // Nothing is selected again between the clicks, so the selection has to travel with the photo
    // or the second click would move another one.
    selectRows(list, {2});
    up->click();
    up->click();
    const QList<int> moved = {2, 0, 1, 3, 4};
    for (const QString code : {"fr", "en"}) {
        QCOMPARE(storedTexts(live(item), code), expectedTexts(code, moved));
        QCOMPARE(storedTexts(live(item), code, true), expectedTexts(code, moved, "t"));
    }
    QCOMPARE(live(item)->imageList().imageNames(),
             (QStringList{"c.jpg", "a.jpg", "b.jpg", "d.jpg", "e.jpg"}));
    QVERIFY(list->item(0)->isSelected());

    // One undo takes back both clicks, so the two moves form a single step, and the redo below
    // brings both back. Names, texts and the list shown must return together; a list left in the
    // moved order would no longer match the album by position.
    undoStack()->undo();
    QCOMPARE(live(item)->imageList().imageNames(), photoNames);
    for (const QString code : {"fr", "en"})
        QCOMPARE(storedTexts(live(item), code), expectedTexts(code, {0, 1, 2, 3, 4}));
    QCOMPARE(static_cast<PhotoAlbumImageListItem *>(imageList()->item(0))->imageName(),
             QStringLiteral("a.jpg"));
    undoStack()->redo();
    for (const QString code : {"fr", "en"})
        QCOMPARE(storedTexts(live(item), code, true), expectedTexts(code, moved, "t"));
}

void tst_PhotoAlbumInspector::removingKeepsListsAligned()
{
    WysiwygComponent *item = addAlbum(albumWithTexts({"fr", "en"}));
    select({item});
    PhotoAlbumImagesView *list = imageList();
    // The rows are apart because the first removal shifts the rest: with row 1 gone, d.jpg sits in
    // row 2, and removing index 3 would take e.jpg instead. Photos 0, 2 and 4 must remain, with
    // their texts in both languages.
    selectRows(list, {1, 3});
    sheetButton(general(), QStringLiteral("Remove photo(s)"))->click();
    QCOMPARE(list->count(), 3);
    QCOMPARE(live(item)->imageList().imageNames(), (QStringList{"a.jpg", "c.jpg", "e.jpg"}));
    for (const QString code : {"fr", "en"})
        QCOMPARE(storedTexts(live(item), code), expectedTexts(code, {0, 2, 4}));
}

// Checks that a later edit does not bring back an undone text. The undo has to reach the sheet's
// list item as well as the album: if the item for photo 0 still held "edited", moving photo 4
// could write that text into the album again.
void tst_PhotoAlbumInspector::undoneDescriptionStaysUndone()
{
    WysiwygComponent *item = addAlbum(albumWithTexts({"fr", "en"}));
    select({item});
    PhotoAlbumImagesView *list = imageList();
    list->setCurrentRow(0);
    {
        // The dialog is modal, so the click that opens it does not return until it is closed, and
        // the answer must be in place beforehand. The callback ignores a modal widget of another
        // class. The enclosing block ends the answerer's life as soon as the click is done.
        ModalAnswerer answerer([](QWidget *modal) {
            auto *dialog = qobject_cast<PhotoAlbumThumbnailPropertiesDlg *>(modal);
            if (!dialog)
                return;
            dialog->findChild<QTextEdit *>("edit_description")->setPlainText("edited");
            dialog->findChild<QDialogButtonBox *>("buttonBox")
                ->button(QDialogButtonBox::Ok)
                ->click();
        });
        sheetButton(general(), QStringLiteral("Photo properties"))->click();
    }
    QCOMPARE(storedTexts(live(item), "fr").constFirst(), QStringLiteral("edited"));
    undoStack()->undo();
    QCOMPARE(storedTexts(live(item), "fr"), expectedTexts("fr", {0, 1, 2, 3, 4}));

    // Photo 4 moves past photo 3 and photo 0 is not involved, yet its text is the one at stake in
    // the checks that follow.
    selectRows(list, {4});
    sheetButton(general(), QStringLiteral("Move photo(s) up"))->click();
    const QList<int> moved = {0, 1, 2, 4, 3};
    QCOMPARE(storedTexts(live(item), "fr"), expectedTexts("fr", moved));
    QCOMPARE(static_cast<PhotoAlbumImageListItem *>(list->item(0))
                 ->image()
                 .languageData("fr")
                 .description(),
             QStringLiteral("fr d 0"));
}

void tst_PhotoAlbumInspector::photosTurnedInTheDialogShowTurned_data()
{
    // In both rows the list item ends up turned. They differ in the stored album, which has the
    // rotation after OK and still 0 after Cancel.
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("OK") << true;
    QTest::newRow("Next, then Cancel") << false;
}

void tst_PhotoAlbumInspector::photosTurnedInTheDialogShowTurned()
{
    QFETCH(bool, confirmed);
    WysiwygComponent *item = addAlbum(albumWithTexts({"fr"}));
    select({item});
    PhotoAlbumImagesView *list = imageList();
    const auto iconsShown = [list]() {
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->icon().isNull())
                return false;
        }
        return true;
    };
    // Icons may arrive later than the rows, so the test waits until each row has one. The turn
    // then has to replace an icon already shown, not merely supply the first.
    QTRY_VERIFY(iconsShown());
    list->setCurrentRow(0);
    QListWidgetItem *first = list->item(0);
    {
        ModalAnswerer answerer([confirmed](QWidget *modal) {
            auto *dialog = qobject_cast<PhotoAlbumThumbnailPropertiesDlg *>(modal);
            if (!dialog)
                return;
            sheetButton(dialog, QStringLiteral("Rotate clockwise"))->click();
            if (confirmed) {
                dialog->findChild<QDialogButtonBox *>("buttonBox")
                    ->button(QDialogButtonBox::Ok)
                    ->click();
            } else {
                // Moves on from the turned photo with the dialog still open, then rejects it. The
                // turn has thus been left behind in the dialog before the cancel comes.
                dialog->findChild<QPushButton *>("bt_next")->click();
                dialog->reject();
            }
        });
        sheetButton(general(), QStringLiteral("Photo properties"))->click();
    }
    // The dialog must update the item in place. Rebuilding the list would delete the item, and the
    // pointer used from here on would dangle.
    QCOMPARE(list->item(0), first);
    // The rotation is read from the item instead of being written as a number, so the test does
    // not depend on how a clockwise turn is expressed. It just must not be 0.
    const int turned = static_cast<PhotoAlbumImageListItem *>(first)
                           ->image()
                           .bigImage()
                           .transformation()
                           .rotation();
    QVERIFY(turned != 0);
    QCOMPARE(live(item)->imageList().at(0).bigImage().transformation().rotation(),
             confirmed ? turned : 0);
    // The 400 × 300 photo, turned, stands between white bands in its icon.
    QTRY_VERIFY(!first->icon().isNull());
    // The cache key is made from the photo's name and its rotation, so the turned picture has an
    // entry of its own. The icon must equal that entry pixel for pixel; an icon left from before
    // the turn would differ.
    QPixmap cached;
    QVERIFY(QPixmapCache::find(
        PhotoAlbumImagesView::pixmapCacheKey(photoNames.constFirst(), turned), &cached));
    QCOMPARE(first->icon().pixmap(cached.size()).toImage(), cached.toImage());
    // A quarter turn makes 400 × 300 into 300 × 400, taller than wide. The point at x = 2, half
    // way down, is just inside the left edge and so in the band, not on the photo.
    QCOMPARE(cached.toImage().pixelColor(2, cached.height() / 2), QColor(Qt::white));
}

void tst_PhotoAlbumInspector::textsOfOtherLanguagesFollowTheirPhotos()
{
    // English is no longer one of the project's languages, but the album still holds English
    // texts. A move that went by the project's languages would leave them in the old order, under
    // the wrong photos.
    m_site->project.multilanguageSettings().setLanguages({"fr"});
    WysiwygComponent *item = addAlbum(albumWithTexts({"fr", "en"}));
    select({item});
    selectRows(imageList(), {0});
    sheetButton(general(), QStringLiteral("Move photo(s) down"))->click();
    const QList<int> moved = {1, 0, 2, 3, 4};
    QCOMPARE(storedTexts(live(item), "fr"), expectedTexts("fr", moved));
    QCOMPARE(storedTexts(live(item), "en"), expectedTexts("en", moved));
}

void tst_PhotoAlbumInspector::addingChosenImages()
{
    QVERIFY(m_site->writePhoto(QStringLiteral("f.jpg"), QSize(40, 30)));
    QVERIFY(m_site->writePhoto(QStringLiteral("g.jpg"), QSize(40, 30)));
    WysiwygComponent *item = addAlbum(albumWithTexts({"fr"}));
    select({item});
    StylizedButton *add = sheetButton(general(), QStringLiteral("Add photo(s)"));
    QVERIFY(add->isEnabled());

    // An empty answer, as from a cancelled choice, must leave no undo step, though the chooser has
    // been asked once.
    m_chosen = {};
    add->click();
    QCOMPARE(m_chooserCalls, 1);
    QCOMPARE(undoStack()->count(), 0);

    const QString definition = live(item)->definitionFile().toXmlString(QStringLiteral("d"), false);
    // b.jpg is in the album already: the count stays at five, yet the choice still makes an undo
    // step and renews the definition.
    m_chosen = {"b.jpg"};
    add->click();
    QCOMPARE(undoStack()->count(), 1);
    QVERIFY(live(item)->definitionFile().toXmlString(QStringLiteral("d"), false) != definition);
    QCOMPARE(live(item)->imageList().count(), 5);

    // Of these, c.jpg is a duplicate and is left out. The other two are appended in the order
    // chosen, not sorted, so g.jpg comes before f.jpg and 5 + 2 makes 7.
    m_chosen = {"g.jpg", "c.jpg", "f.jpg"};
    add->click();
    QCOMPARE(live(item)->imageList().imageNames(),
             (QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "g.jpg", "f.jpg"}));
    // Index 5 is g.jpg, the first of the new photos. Its thumbnail reference must be there
    // straight after adding, with no save in between.
    QVERIFY(live(item)->imageList().at(5).thumbnail().hasRef());
    QCOMPARE(imageList()->count(), 7);
    // The texts list is extended at the next commit.
    QCOMPARE(storedTexts(live(item), "fr").size(), 5);
    // Any edit that commits would do. Here f.jpg in row 6 changes places with g.jpg, and as
    // neither has a text, the result is the five old texts followed by two empty ones.
    selectRows(imageList(), {6});
    sheetButton(general(), QStringLiteral("Move photo(s) up"))->click();
    const QStringList extended
        = expectedTexts("fr", {0, 1, 2, 3, 4}) + QStringList{QString(), QString()};
    QCOMPARE(storedTexts(live(item), "fr"), extended);

    // Without a chooser the button is off.
    InspectorPhotoAlbum_general::setImageChooser({});
    // The button's state is settled when the sheet binds, so the album is deselected and selected
    // again for the missing chooser to take effect.
    select({});
    select({item});
    QVERIFY(!add->isEnabled());
}

void tst_PhotoAlbumInspector::moveButtonsFollowSelection()
{
    WysiwygComponent *item = addAlbum(albumWithTexts({"fr"}));
    select({item});
    PhotoAlbumImagesView *list = imageList();
    StylizedButton *up = sheetButton(general(), QStringLiteral("Move photo(s) up"));
    StylizedButton *down = sheetButton(general(), QStringLiteral("Move photo(s) down"));
    StylizedButton *remove = sheetButton(general(), QStringLiteral("Remove photo(s)"));
    list->clearSelection();
    QVERIFY(!remove->isEnabled());
    QVERIFY(!up->isEnabled());
    // Row 0 has nowhere to go, which switches "up" off for the whole selection, although row 2
    // could move. Going down, each selected photo changes places with the one below: a b c d e
    // becomes b a d c e, and the selection follows to rows 1 and 3.
    selectRows(list, {0, 2});
    QVERIFY(remove->isEnabled());
    QVERIFY(!up->isEnabled());
    QVERIFY(down->isEnabled());
    down->click();
    QCOMPARE(live(item)->imageList().imageNames(),
             (QStringList{"b.jpg", "a.jpg", "d.jpg", "c.jpg", "e.jpg"}));
    QVERIFY(list->item(1)->isSelected());
    QVERIFY(list->item(3)->isSelected());
    QCOMPARE(list->selectedItems().size(), 2);
}

void tst_PhotoAlbumInspector::deleteKeyWhereTheFocusIs()
{
    // What Delete does depends on the keyboard focus, and a widget gets that only in a shown and
    // active window. Hence the waits for exposure and focus before any key is tried.
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    WysiwygComponent *item = addAlbum(albumWithTexts({"fr"}));
    select({item});
    m_view->inspector()->showSheet(general());
    PhotoAlbumImagesView *list = imageList();
    selectRows(list, {1});
    QApplication::setActiveWindow(list->window());
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    WysiwygScene *scene = m_view->pageScene();
    // With the focus on the list, the scene's Delete must be passed to the sheet: the selected
    // photo goes, 5 to 4, and the album component stays on the page.
    scene->action_global_Delete();
    QCOMPARE(live(item)->imageList().count(), 4);
    QVERIFY(scene->componentById(item->getComponentId()));

    QVERIFY(general()->handleKeySequence(QKeySequence(QKeySequence::SelectAll)));
    QCOMPARE(list->selectedItems().size(), 4);

    // Backspace on the list removes too.
    selectRows(list, {0});
    QTest::keyClick(list, Qt::Key_Backspace);
    QCOMPARE(live(item)->imageList().count(), 3);

    // With the focus on the view, the sheet must refuse the key by returning false, and the same
    // action now removes the whole album.
    QApplication::setActiveWindow(m_view.get());
    m_view->setFocus();
    QTRY_VERIFY(!list->hasFocus());
    QVERIFY(!general()->handleKeySequence(QKeySequence(QKeySequence::Delete)));
    // The id is copied first, because the component may be gone after the deletion and must not be
    // asked for it then.
    const QString id = item->getComponentId();
    scene->action_global_Delete();
    QVERIFY(!scene->componentById(id));
}

void tst_PhotoAlbumInspector::zoomAndResolution()
{
    WysiwygComponent *item = addAlbum(albumWithTexts({"fr"}));
    select({item});
    auto *slider = general()->findChild<QSlider *>("slider_thumbnail");
    // Unlike setCurrentIndex() with activated(), setValue() emits valueChanged() by itself when
    // the value differs, so no signal is sent by hand here.
    slider->setValue(50);
    QCOMPARE(live(item)->uiThumbnailSize(), 50);
    QCOMPARE(imageList()->iconSize(), QSize(95, 93));

    auto *resolution = general()->findChild<QComboBox *>("cb_images_maximum_resolution");
    resolution->setCurrentIndex(6);
    emit resolution->activated(6);
    QCOMPARE(live(item)->imagesMaxResolution(), -1);
    QCOMPARE(live(item)->imageList().count(), 5);

    // The JPEG option renames the published photos: the definition file is written again.
    const QString definition = live(item)->definitionFile().toXmlString(QStringLiteral("d"), false);
    general()->findChild<QCheckBox *>("cb_optimize_with_jpeg")->setChecked(true);
    QVERIFY(live(item)->optimImagesWithJpeg());
    QVERIFY(live(item)->definitionFile().toXmlString(QStringLiteral("d"), false) != definition);
    // Zoom, resolution and JPEG option, three edits in a row on the same album, leave one step
    // between them.
    QCOMPARE(undoStack()->count(), 1);
}

void tst_PhotoAlbumInspector::flickrIdsAcceptOnlyIdCharacters()
{
    TlvxDataPhotoAlbum *album = makeAlbum(photoNames);
    album->setGallerySourceKey(TlvxDataPhotoAlbum::flickrSource);
    WysiwygComponent *item = addAlbum(album);
    select({item});
    for (const char *name : {"edit_user_gallery_id", "edit_album_gallery_id"}) {
        auto *edit = general()->findChild<QLineEdit *>(QLatin1String(name));
        edit->setFocus();
        // keyClicks() types one character at a time, so a refused character is dropped and the
        // typing goes on. Here the quote and the angle brackets disappear, while letters, digits,
        // "@", "_", "-" and "." stay. setText() would not do for this check, as it bypasses a line
        // edit's validator.
        QTest::keyClicks(edit, QStringLiteral("12@N0\"><script>_a-b.c"));
        QCOMPARE(edit->text(), QStringLiteral("12@N0script_a-b.c"));
    }
    QCOMPARE(live(item)->galleryThirdPartyUserId(), QStringLiteral("12@N0script_a-b.c"));
    QCOMPARE(live(item)->galleryThirdPartyAlbumId(), QStringLiteral("12@N0script_a-b.c"));
}

void tst_PhotoAlbumInspector::settingsItems()
{
    // Joins each entry's label and data, as in "90%=90", so that one comparison covers both what
    // is shown and what is stored, along with the order.
    const auto texts = [this](const char *name) {
        auto *combo = settings()->findChild<QComboBox *>(QLatin1String(name));
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i) + QLatin1Char('=') + combo->itemData(i).toString();
        return items;
    };
    QCOMPARE(texts("cb_image_compression"),
             (QStringList{"Default compression (recommended)=-1", "Better quality=100", "90%=90",
                          "80%=80", "70%=70", "60%=60", "50%=50", "40%=40", "30%=30", "20%=20",
                          "10%=10", "Lowest quality=0"}));
    const QStringList spacing = texts("selector_images_spacing");
    // 0 to 40 in steps of one makes 41 entries, as both ends count.
    QCOMPARE(spacing.size(), 41);
    QCOMPARE(spacing.constFirst(), QStringLiteral("0%=0"));
    QCOMPARE(spacing.constLast(), QStringLiteral("40%=40"));
    QCOMPARE(texts("cb_gallery_type"),
             (QStringList{"Classic=0", "Scrolling single image=1", "Diaporama auto=2"}));

    WysiwygComponent *item = addAlbum(makeAlbum(photoNames));
    select({item});
    QStringList sizes;
    // 30 to 170 in steps of ten gives 15 sizes, with 100 at index 7. arg() replaces both %1 marks
    // with the same number, so label and data are equal.
    for (int size = 30; size <= 170; size += 10)
        sizes << QStringLiteral("%1=%1").arg(size);
    QCOMPARE(texts("thumbnail_size"), sizes);
    QCOMPARE(texts("thumbnail_size_2"), sizes);
}

void tst_PhotoAlbumInspector::visibilityPerType_data()
{
    // The type is the index in the box as well as the stored value. "popup" tells whether the
    // option is shown and "popupEnabled" whether it can be used: type 2 shows it but locks it.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("normalMode");
    QTest::addColumn<bool>("fullscreen");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<bool>("popup");
    QTest::addColumn<bool>("popupEnabled");
    QTest::newRow("Classic") << 0 << true << true << false << false << false;
    QTest::newRow("Scrolling single image") << 1 << false << true << true << true << true;
    QTest::newRow("Diaporama auto") << 2 << false << false << true << true << false;
}

void tst_PhotoAlbumInspector::visibilityPerType()
{
    QFETCH(int, type);
    WysiwygComponent *item = addAlbum(makeAlbum(photoNames));
    select({item});
    auto *types = settings()->findChild<QComboBox *>("cb_gallery_type");
    types->setCurrentIndex(type);
    emit types->activated(type);
    QCOMPARE(live(item)->design().galleryType(), type);
    // isHidden() looks at the widget's own state. isVisible() would also depend on its parents and
    // would be false for a widget on a sheet that is not on screen.
    const auto shown = [this](const char *name) {
        return !settings()->findChild<QWidget *>(QLatin1String(name))->isHidden();
    };
    // QTEST compares with the named column of the current row, so these columns need no QFETCH.
    QTEST(shown("widget_thumbnail_geometry"), "normalMode");
    QTEST(shown("widget_thumbnail_fullscreen_mode"), "fullscreen");
    QTEST(shown("widget_crop_slideshow_image"), "fit");
    QTEST(shown("widget_open_image_when_clicking"), "popup");
    QTEST(settings()->findChild<QWidget *>("widget_open_image_when_clicking")->isEnabled(),
          "popupEnabled");
    // The option for navigation arrows stays hidden with each of the three types.
    QVERIFY(!shown("cb_display_nav_arrows"));
}

void tst_PhotoAlbumInspector::typeChangeSetsMarginOnce()
{
    TlvxDataPhotoAlbum *album = makeAlbum(photoNames);
    album->design().setInnerSlideshowImageMargin(6);
    WysiwygComponent *item = addAlbum(album);
    select({item});
    auto *types = settings()->findChild<QComboBox *>("cb_gallery_type");
    // Choosing the type the album already has, 0, must change nothing, so the margin stays at 6.
    // The change from 0 to 2 further down resets it to 0 and renews the definition.
    emit types->activated(0);
    QCOMPARE(live(item)->design().innerSlideshowImageMargin(), 6);
    const QString definition = live(item)->definitionFile().toXmlString(QStringLiteral("d"), false);
    types->setCurrentIndex(2);
    emit types->activated(2);
    QCOMPARE(live(item)->design().galleryType(), 2);
    QCOMPARE(live(item)->design().innerSlideshowImageMargin(), 0);
    QVERIFY(live(item)->definitionFile().toXmlString(QStringLiteral("d"), false) != definition);

    // For a single image, no popup means no full-screen list.
    auto *popup = settings()->findChild<QCheckBox *>("cb_dont_open_popup_when_clicking");
    types->setCurrentIndex(1);
    emit types->activated(1);
    // setChecked() signals only a change. Going to true and then to false makes sure the box is
    // switched off at least once, whatever state the binding left it in. The other check box below
    // gets the same treatment.
    popup->setChecked(true);
    popup->setChecked(false);
    QVERIFY(!settings()->findChild<QWidget *>("widget_thumbnail_fullscreen_mode")->isEnabled());
    auto *activated = settings()->findChild<QCheckBox *>("cb_thumbnail_fullscreen_mode");
    activated->setChecked(true);
    activated->setChecked(false);
    QVERIFY(!settings()->findChild<QWidget *>("thumbnail_size_2")->isEnabled());
}

void tst_PhotoAlbumInspector::unlistedThumbnailSizeKept()
{
    // 65 is not among the listed sizes 30, 40 and so on up to 170. The box falls back to its first
    // entry, 30, but binding must not write that into the album: 65 stays until the user picks a
    // size.
    TlvxDataPhotoAlbum *album = makeAlbum(photoNames, 65);
    WysiwygComponent *item = addAlbum(album);
    select({item});
    auto *sizes = settings()->findChild<QComboBox *>("thumbnail_size");
    QCOMPARE(sizes->currentText(), QStringLiteral("30"));
    QCOMPARE(live(item)->config().thumbnailSize(), 65);
    sizes->setCurrentIndex(7);
    emit sizes->activated(7);
    QCOMPARE(live(item)->config().thumbnailSize(), 100);

    auto *shadow = settings()->findChild<QCheckBox *>("thumbnail_has_shadow");
    shadow->setChecked(true);
    QVERIFY(live(item)->config().hasThumbnailShadow());
    auto *compression = settings()->findChild<QComboBox *>("cb_image_compression");
    // What is stored is the entry's data, not its index: index 0 gives -1 and index 3 gives 80.
    compression->setCurrentIndex(0);
    emit compression->activated(0);
    QCOMPARE(live(item)->customImageCompression(), -1);
    compression->setCurrentIndex(3);
    emit compression->activated(3);
    QCOMPARE(live(item)->customImageCompression(), 80);
}

void tst_PhotoAlbumInspector::twoAlbumsSelected()
{
    WysiwygComponent *first = addAlbum(makeAlbum(photoNames));
    WysiwygComponent *second = addAlbum(makeAlbum(photoNames));
    select({first, second});
    // With two albums selected the sheet for a single album's photos is not offered, while the
    // settings sheet still is.
    QVERIFY(!general()->isShown());
    QVERIFY(settings()->isShown());
    auto *navigator = settings()->findChild<QComboBox *>("cb_type_display_page_navigator");
    navigator->setCurrentIndex(2);
    emit navigator->activated(2);
    QCOMPARE(live(first)->design().typeDisplayPageNavigator(), 2);
    QCOMPARE(live(second)->design().typeDisplayPageNavigator(), 2);

    // Unlike the page navigator, which reaches both albums, the thumbnail size goes only to the
    // album the sheet is bound to; the other keeps its 100.
    auto *sizes = settings()->findChild<QComboBox *>("thumbnail_size");
    sizes->setCurrentIndex(0);
    emit sizes->activated(0);
    // The test does not assume which of the two albums the sheet took. It compares data pointers
    // to find out, and 1 - bound is then the index of the other.
    const int bound = settings()->currentAlbum() == second->module()->getDataSnapshot() ? 1 : 0;
    const QList<WysiwygComponent *> items = {first, second};
    QCOMPARE(live(items.at(bound))->config().thumbnailSize(), 30);
    QCOMPARE(live(items.at(1 - bound))->config().thumbnailSize(), 100);
}

void tst_PhotoAlbumInspector::slideshowAlbumPublishesSlideshowFilesOnly()
{
    WysiwygComponent *item = addAlbum(albumWithTexts({"fr"}));
    select({item});
    auto *types = settings()->findChild<QComboBox *>("cb_gallery_type");
    types->setCurrentIndex(2);
    emit types->activated(2);
    QCOMPARE(live(item)->design().innerSlideshowImageMargin(), 0);

    WebPageData *page = m_site->project.page(QStringLiteral("0.wpml"));
    // The view first puts its scene into the page and the project then saves the page. The album
    // read from the page below carries the edited type only after this.
    m_view->onWebProject_saving_page(page, false);
    QVERIFY(m_site->project.savePage(QStringLiteral("0.wpml")));
    QCOMPARE(page->components().size(), 1);
    const auto *saved = dynamic_cast<const TlvxDataPhotoAlbum *>(page->components().constFirst());
    QVERIFY(saved);
    // Each photo must refer to its slideshow picture alone. A thumbnail or big image reference
    // left over from the Classic type would ask for files this type does not show.
    for (const PhotoAlbumImage &photo : saved->imageList().images()) {
        QVERIFY(!photo.thumbnail().hasRef());
        QVERIFY(!photo.bigImage().hasRef());
        QVERIFY(photo.slideshowImage().hasRef());
    }
    QVERIFY(m_site->run());
    // The album's own folder holds its photos' copies.
    QStringList published;
    // The iterator does not enter subfolders, as no flag asks for that, so just the files lying
    // directly in the album's folder are listed.
    QDirIterator files(m_site->workPath() + saved->albumFolder(), {QStringLiteral("*.jpg")},
                       QDir::Files);
    while (files.hasNext())
        published << QFileInfo(files.next()).fileName();
    // The count is checked before the names, so an empty folder cannot pass by way of a loop that
    // never runs. Extra copies would raise the count, and ones of another kind would fail on the
    // prefix.
    QCOMPARE(published.size(), 5);
    for (const QString &name : published)
        QVERIFY2(name.startsWith(QLatin1String("sl_")), qPrintable(name));
}

void tst_PhotoAlbumInspector::slideshowSheet()
{
    auto *slideshow = sheet<InspectorPhotoAlbum_diaporama>();
    QVERIFY(slideshow);
    QCOMPARE(slideshow->iconName(), QStringLiteral("inspect_photoalbum_diaporama.png"));
    auto *delay = slideshow->findChild<QComboBox *>(QStringLiteral("cb_default_diaporama_time"));
    // Entry i stands for i + 1 seconds, from 1 to 15. Index 9, chosen below, is therefore 10 s,
    // and the 3 s shown on binding is index 2.
    QCOMPARE(delay->count(), 15);
    QCOMPARE(delay->itemText(0), QStringLiteral("1 s"));
    QCOMPARE(delay->itemText(14), QStringLiteral("15 s"));
    QCOMPARE(delay->itemData(14).toInt(), 15);

    WysiwygComponent *item = addAlbum(makeAlbum(photoNames));
    select({item});
    QVERIFY(slideshow->isShown());
    QCOMPARE(delay->currentText(), QStringLiteral("3 s"));
    // The working copy holds texts for the language being edited from the binding on.
    QVERIFY(slideshow->currentAlbum()->findLanguageData(m_language));
    const QString definition = definitionOf(item);
    delay->setCurrentIndex(9);
    emit delay->activated(9);
    QCOMPARE(live(item)->defaultDiaporamaTime(), 10);
    QVERIFY(definitionOf(item) != definition);
    // The renewed definition joins the edit: one step.
    QCOMPARE(undoStack()->count(), 1);
    undoStack()->undo();
    QCOMPARE(live(item)->defaultDiaporamaTime(), 3);

    // click() acts as a user would: it flips the box and emits clicked(), which setChecked() does
    // not.
    slideshow->findChild<QCheckBox *>(QStringLiteral("cb_show_diaporama_button"))->click();
    slideshow->findChild<QCheckBox *>(QStringLiteral("cb_random_diaporama"))->click();
    QVERIFY(live(item)->design().enabledDiaporama());
    QVERIFY(live(item)->design().randomDiaporamaStartup());
}

void tst_PhotoAlbumInspector::commentSheet_data()
{
    // "key" is the element's name in the design's XML, and "stored" the value expected after
    // flipping the widget once. The start value is thus the opposite: the first two options begin
    // switched on, the last two off.
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("stored");
    QTest::newRow("comment zone") << "cb_enabled_comment_zone"
                                  << "display_comment_zone" << false;
    QTest::newRow("tooltip") << "cb_display_tooltip_on_selector"
                             << "display_tooltip_on_selector" << false;
    QTest::newRow("number of images") << "cb_display_comment_number_img"
                                      << "comment_display_ImageNumber" << true;
    QTest::newRow("comment in tooltip") << "cb_fill_comment_in_tooltip_by_default"
                                        << "tooltip_display_comment_by_default" << true;
}

void tst_PhotoAlbumInspector::commentSheet()
{
    QFETCH(QString, widget);
    QFETCH(QString, key);
    QFETCH(bool, stored);
    auto *comments = sheet<InspectorPhotoAlbum_comments>();
    QVERIFY(comments);
    QCOMPARE(comments->iconName(), QStringLiteral("inspect_photoalbum_comments.png"));
    WysiwygComponent *item = addAlbum(makeAlbum(photoNames));
    select({item});
    const QString definition = definitionOf(item);
    QWidget *edited = comments->findChild<QWidget *>(widget);
    // Some options are the title check of a group box and others plain check boxes. QGroupBox has
    // no click(), so its state is flipped by hand.
    if (auto *group = qobject_cast<QGroupBox *>(edited))
        group->setChecked(!group->isChecked());
    else
        qobject_cast<QCheckBox *>(edited)->click();
    // Searching the design's XML for the element with its value lets one check serve all four
    // rows, without a getter for each option.
    const QString dump = live(item)->design().toXmlString(QStringLiteral("design"), false);
    QVERIFY2(
        dump.contains(QStringLiteral("<%1 val=\"%2\"/>")
                          .arg(key, stored ? QStringLiteral("true") : QStringLiteral("false"))),
        qPrintable(dump));
    QVERIFY(definitionOf(item) != definition);
    QCOMPARE(undoStack()->count(), 1);
    // A cleared group disables what it holds.
    QCOMPARE(comments->findChild<QWidget *>(QStringLiteral("cb_display_comment_number_img"))
                 ->isEnabled(),
             widget != QLatin1String("cb_enabled_comment_zone"));
    // This box is disabled in the "tooltip" row alone, the one that clears its group, and must
    // stay enabled in the other three.
    QCOMPARE(comments->findChild<QWidget *>(QStringLiteral("cb_fill_comment_in_tooltip_by_default"))
                 ->isEnabled(),
             widget != QLatin1String("cb_display_tooltip_on_selector"));
}

void tst_PhotoAlbumInspector::albumSheetsBoundToAnotherKind()
{
    WysiwygComponent *item = addAlbum(makeAlbum(photoNames));
    select({item});
    auto *slideshow = sheet<InspectorPhotoAlbum_diaporama>();
    auto *comments = sheet<InspectorPhotoAlbum_comments>();
    QVERIFY(slideshow->currentAlbum());
    // Binding with null as the second argument must leave a sheet without an album, even though
    // the first argument is still an album's data.
    slideshow->initMapProperties(live(item), nullptr);
    comments->initMapProperties(live(item), nullptr);
    QVERIFY(!slideshow->currentAlbum());
    QVERIFY(!comments->currentAlbum());
    const QString definition = definitionOf(item);
    // A sheet that had kept its former album would take this signal as an edit of it. With none
    // bound, the definition must stay as it was and no undo step may appear.
    emit slideshow->propertiesManager()->propertiesChanged();
    emit comments->propertiesManager()->propertiesChanged();
    QCOMPARE(definitionOf(item), definition);
    QCOMPARE(undoStack()->count(), 0);
}

// The test class is declared in a .cpp, so the output of moc is included after it, where the class
// is already complete.
VELLORIA_TEST_MAIN(tst_PhotoAlbumInspector)
#include "tst_PhotoAlbumInspector.moc"
