/*
 * Tests how the flash, sound and video components are drawn on the canvas and edited in the
 * inspector. Before a test function or data row runs, a copy of the fixture site is opened as the
 * current project and a fresh view is built on it. A test then fills a data object and hands it to
 * add(), which creates the component from the object's XML and selects it, so that the inspector's
 * sheets are bound to it. From there it either paints the module into an image and looks at
 * pixels, or works a sheet's widgets and compares the component's data and the number of undo
 * steps. The view, the current-project pointer and the project are taken down in that order
 * afterwards.
 */
#include "TestEnvironment.h"
#include "TestMain.h"
#include "components/media/MediaXmlClasses.h"
#include "components/media/TlvxDataFlash.h"
#include "components/media/TlvxDataFrame.h"
#include "components/media/TlvxDataSound.h"
#include "components/media/TlvxDataVideo.h"
#include "components/media/TlvxDataVideoV4.h"
#include "components/media/editor/InspectorFlash_general.h"
#include "components/media/editor/InspectorFlash_variables.h"
#include "components/media/editor/InspectorSound_design.h"
#include "components/media/editor/InspectorSound_general.h"
#include "components/media/editor/InspectorVideo_general.h"
#include "components/media/editor/InspectorVideo_generalV3.h"
#include "components/media/editor/MediaEditorClasses.h"
#include "components/media/editor/TlvxModuleFlash.h"
#include "components/media/editor/TlvxModuleSound.h"
#include "components/media/editor/TlvxModuleVideo.h"
#include "components/media/editor/TlvxModuleVideoV3.h"
#include "core/util/FileSystemUtil.h"
#include "editor/ComponentRenderService.h"
#include "editor/PickerBoolCheckWidget.h"
#include "editor/PickerBoolGroupWidget.h"
#include "editor/PickerColorWidget.h"
#include "editor/TlvxLinkWidget.h"
#include "editor/UIFlashVariablesEditor.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebProject.h"
#include "widgets/PlainTextHighlighter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QUndoStack>

#include <memory>

using Points = QList<QPoint>;
// Columns of a QtTest data table are stored by meta-type; this makes a list of points usable with
// addColumn and QFETCH in soundBar().
Q_DECLARE_METATYPE(Points)

namespace {

// Uses bounds rather than equality, so that a slightly blended pixel still counts: over black,
// (220,0,0) passes while a half covered (128,0,0) does not. Alpha is not looked at; an untouched
// transparent pixel reads as (0,0,0) and so is not red.
bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

// The colours of a bar whose icons, separator and background tell apart at a glance.
void setTestDesign(PlayerBarDesign &design)
{
    design.main_col_icon = TlvxColor(QColor(Qt::red));
    design.nav_display_button_gradient = false;
    // Both background colours are the same black, so the colour expected of a bar pixel does not
    // depend on where between the two it lies. soundBar() compares such a pixel with exact black.
    design.nav_bg_col_1 = TlvxColor(QColor(Qt::black));
    design.nav_bg_col_2 = TlvxColor(QColor(Qt::black));
    design.nav_border_col = TlvxColor(QColor(Qt::black));
    design.nav_col_separator = TlvxColor(QColor(Qt::green));
}

QStringList itemTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

} // namespace

// The members hold the state of one test at a time: init() fills m_project and m_view, cleanup()
// empties them. Only the temporary folder and the language string live for the whole run.
class tst_MediaPlayerEditors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void newComponentsAndMinimumSizes();
    void soundBar_data();
    void soundBar();
    void hiddenSoundBarShowsIcon();
    void flashPlaceholder();
    void videoIcon();
    void unsetVideoIsToldOnTheCanvas();
    void flashSheets();
    void flashVariableEditIsOneStep();
    void soundGeneralSheet();
    void soundDesignColourIsOneStep();
    void pastedVideoCodeIsOneStep();
    void olderVideoDefaults();
    void olderVideoSheet();
    void olderVideoVariableEditIsOneStep();
    void otherComponentsBindNothing();

private:
    // Returns null when the scene has no component for the new id. The item belongs to the scene
    // of the current test and must not be kept past cleanup().
    WysiwygComponent *add(const QString &className, const XmlMapping &data);
    QImage paint(WysiwygComponent *item) const;
    // The sheet is looked up by name and then cast, so a name that does not fit T gives null just
    // as a missing sheet does. The sheet is shared: it shows whichever component was bound last,
    // not the one that was current when the pointer was fetched.
    template<class T> T *sheet(const char *name) const
    {
        return qobject_cast<T *>(m_view->inspector()->sheet(QLatin1String(name)));
    }
    // The stack belongs to the page scene, so it starts anew with the view of each test. add() may
    // leave steps of its own on it, which is why the tests compare with a count taken after adding
    // instead of with fixed numbers.
    QUndoStack *undo() const { return m_view->pageScene()->undoStack(); }

    // Declared first and so removed last, after the project and view that work on files inside it.
    QTemporaryDir m_dir;
    std::unique_ptr<WebProject> m_project;
    std::unique_ptr<WysiwygTolvexView> m_view;
    // The view is given the address of this string, so it has to be a member that outlasts the
    // view, not a local of init().
    QString m_language = QStringLiteral("fr");
};

// Done once and ahead of the first init(), because that opens a project and the tests then create
// components by class name.
void tst_MediaPlayerEditors::initTestCase()
{
    registerProjectXmlClasses();
    registerMediaXmlClasses();
    registerMediaEditorClasses();
}

void tst_MediaPlayerEditors::cleanupTestCase()
{
    // Runs after the last cleanup(), when no view or project is left that could still ask the
    // service for a picture.
    ComponentRenderService::shutdown();
}

void tst_MediaPlayerEditors::init()
{
    // The folder is named after the test function, so tests do not see each other's changes. The
    // rows of a data-driven test have the same function name and share one folder: the second row
    // copies the fixture over what the first left.
    const QString site = m_dir.path() + QStringLiteral("/%1/").arg(QTest::currentTestFunction());
    // A QVERIFY that fails here leaves init(), and QtTest then does not run the test function, so
    // the tests can rely on an open project and a view.
    QVERIFY(FileSystemUtil::copyFolder(
        TestEnvironment::fixture(QStringLiteral("image_editor/site")), site));
    m_project = std::make_unique<WebProject>();
    QVERIFY(m_project->open(site, true));
    // Only the raw pointer is registered; m_project stays the owner. It is set before the view is
    // built, so the view finds a current project from its first step on.
    WebProject::setCurrentProject(m_project.get());
    m_view = std::make_unique<WysiwygTolvexView>();
    m_view->setCursorPath(
        QStringLiteral(VELLORIA_SOURCE_DIR "/datas/skins/default/images/wysiwyg/"));
    m_view->initialize(nullptr);
    m_view->setSelectedLanguage(&m_language);
    m_view->pageScene()->setSceneRect(QRectF(0, 0, 2000, 1500));
}

void tst_MediaPlayerEditors::cleanup()
{
    // The reverse of init(): the view goes while its project still exists, and the project is
    // withdrawn as the current one before it is destroyed, since currentProject() would otherwise
    // return a dangling pointer.
    m_view.reset();
    WebProject::setCurrentProject(nullptr);
    m_project.reset();
}

// The component is built from the XML text of the data, not from the object itself. A caller may
// therefore change the same object and add it again, as flashPlaceholder() does, without touching
// the component made before; and what the component holds has to be read from item->getData().
WysiwygComponent *tst_MediaPlayerEditors::add(const QString &className, const XmlMapping &data)
{
    WysiwygTlvxScene *scene = m_view->pageScene();
    const QString id = scene->createComponentFromDump(
        className, data.toXmlString(QStringLiteral("dump"), true), true, QString(), false);
    WysiwygComponent *item = scene->componentById(id);
    // Selecting binds the inspector's sheets to the new component. A second add() moves the
    // selection, and with it the sheets, to the newer one.
    if (item)
        scene->selectComponents({item});
    return item;
}

// Calls the module directly, without the scene, so that nothing but the component's own drawing
// reaches the image. Pixel (0,0) is the component's top left corner, and since the image starts
// transparent, an alpha of 0 means that nothing was painted there.
QImage tst_MediaPlayerEditors::paint(WysiwygComponent *item) const
{
    QImage image(item->getData()->geometry().size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item->module()->paint(&painter);
    painter.end();
    return image;
}

void tst_MediaPlayerEditors::newComponentsAndMinimumSizes()
{
    // One row for each class: the size a new component gets, the least size it may be given, its
    // sheets in order and the inspector's title. The two video classes differ only in their
    // general sheet.
    const struct
    {
        const char *className;
        QSize size;
        QSize minimum;
        QStringList sheets;
        QString title;
    } cases[] = {
        {"TlvxDataFlash",
         QSize(100, 100),
         QSize(5, 5),
         {"InspectorFlash_general", "InspectorFlash_variables", "InspectorGeometry"},
         "Flash properties"},
        {"TlvxDataSound",
         QSize(240, 20),
         QSize(150, 20),
         {"InspectorSound_general", "InspectorSound_design", "InspectorGeometry"},
         "Sound properties"},
        {"TlvxDataVideoV4",
         QSize(260, 220),
         QSize(100, 100),
         {"InspectorVideo_general", "InspectorGeometry"},
         "Video properties"},
        {"TlvxDataVideo",
         QSize(260, 220),
         QSize(100, 100),
         {"InspectorVideo_generalV3", "InspectorGeometry"},
         "Video properties"},
    };
    for (const auto &entry : cases) {
        const QString className = QLatin1String(entry.className);
        // Created without a dump, unlike in add(), so the size seen here is the class's default
        // and not one set by the test.
        WysiwygComponent *item = m_view->pageScene()->addNewElement(className, QString());
        QVERIFY2(item, entry.className);
        QCOMPARE(item->getData()->geometry().size(), entry.size);
        // Called by hand with an empty property name before the minimum size is read, so that the
        // module has had the chance to set it on the component.
        item->module()->onPropertyChanged(QString());
        QCOMPARE(item->minimumSize(), entry.minimum);
        QCOMPARE(item->module()->inspectorSheetNames(), entry.sheets);
        QCOMPARE(item->module()->inspectorTitle(), entry.title);
        // Called without a sheet and with the same data as both old and new value, the modules
        // have to answer false.
        QVERIFY(
            !item->module()->onInspectorValueChanged(nullptr, item->getData(), item->getData()));
    }
}

void tst_MediaPlayerEditors::soundBar_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("volume");
    QTest::addColumn<int>("separator");
    // The points in "icons" must be red and those in "free" must not. The same point can change
    // sides between rows: (212,10) lies on the speaker in the first row and has to be empty in the
    // second, where the volume control is off.
    QTest::addColumn<Points>("icons");
    QTest::addColumn<Points>("free");

    // Height 20: a 4, s 13, g 1; start slot at 4, play at 18, separator at 32; speaker slot at
    // 210 (its box from 211), ramp at 223.
    QTest::newRow("20 high, volume")
        << QSize(240, 20) << true << 32 << Points{{12, 10}, {20, 10}, {212, 10}, {234, 11}}
        << Points{{224, 8}, {205, 10}};
    // The ramp alone stands at 220.
    QTest::newRow("20 high, no volume")
        << QSize(240, 20) << false << 32 << Points{{12, 10}, {20, 10}, {231, 11}}
        << Points{{212, 10}, {221, 8}};
    // 28 pixels of room, 30 needed: no right-hand icon.
    QTest::newRow("60 wide, volume")
        << QSize(60, 20) << true << 32 << Points{{20, 10}} << Points{{45, 11}, {55, 11}};
    // At the same width of 60 the ramp alone does fit, so (51,11) is red here although both
    // right-hand icons are left out in the row before.
    QTest::newRow("60 wide, no volume")
        << QSize(60, 20) << false << 32 << Points{{20, 10}, {51, 11}} << Points{{41, 8}};
    // Height 100: a 30-pixel bar from 35; a 6, s 20, g 1; play at 27, separator at 48, speaker
    // slot at 195, ramp at 215.
    QTest::newRow("100 high") << QSize(240, 100) << true << 48
                              << Points{{30, 50}, {197, 50}, {233, 52}}
                              << Points{{30, 33}, {216, 46}};
}

void tst_MediaPlayerEditors::soundBar()
{
    QFETCH(QSize, size);
    QFETCH(bool, volume);
    QFETCH(int, separator);
    QFETCH(Points, icons);
    QFETCH(Points, free);
    TlvxDataSound data;
    data.geometry().setSize(size);
    setTestDesign(data.options().navbar_graphic);
    data.options().navbar_graphic.nav_display_vol_control = volume;
    WysiwygComponent *item = add(QStringLiteral("TlvxDataSound"), data);
    QVERIFY(item);
    const QImage image = paint(item);
    // The pixel row through the middle of the bar: 20 / 2 = 10 for the low sizes. The fixed 50
    // belongs to the height of 100, the one taller size in the table.
    const int middle = size.height() <= 29 ? size.height() / 2 : 50;
    QCOMPARE(image.pixelColor(separator, middle), QColor(Qt::green));
    // With the pixel to its left not green, the separator is known to start exactly at the given
    // column; the comparison before would also hold for a wider line that began earlier.
    QVERIFY(image.pixelColor(separator - 1, middle) != QColor(Qt::green));
    // A failure names the point, since a row has several of them.
    for (const QPoint &point : icons)
        QVERIFY2(isRed(image.pixel(point)),
                 qPrintable(QStringLiteral("%1,%2").arg(point.x()).arg(point.y())));
    for (const QPoint &point : free)
        QVERIFY2(!isRed(image.pixel(point)),
                 qPrintable(QStringLiteral("%1,%2").arg(point.x()).arg(point.y())));
    if (size.height() == 100) {
        // The bar covers the rows 35 to 64 and its outline row 65, so 34 and 66 are the nearest
        // rows that have to stay untouched.
        QCOMPARE(qAlpha(image.pixel(100, 34)), 0);
        QCOMPARE(image.pixelColor(100, 36), QColor(Qt::black));
        // The border's outline takes the row below the bar.
        QCOMPARE(qAlpha(image.pixel(100, 66)), 0);
    }
}

void tst_MediaPlayerEditors::hiddenSoundBarShowsIcon()
{
    TlvxDataSound data;
    data.geometry().setSize(QSize(240, 60));
    setTestDesign(data.options().navbar_graphic);
    data.options().navbar_graphic.is_visible = false;
    WysiwygComponent *item = add(QStringLiteral("TlvxDataSound"), data);
    const QImage image = paint(item);
    // The green-tinted placeholder of a component with content, no bar.
    const QColor corner = image.pixelColor(120, 50);
    // Compares the channels with each other instead of with one exact colour, so the test holds
    // for any greenish tint; the alpha makes sure that something was painted at all.
    QVERIFY2(corner.green() > corner.blue() && corner.alpha() > 0, qPrintable(corner.name()));
    QVERIFY(image.pixelColor(32, 30) != QColor(Qt::green));
}

void tst_MediaPlayerEditors::flashPlaceholder()
{
    TlvxDataFlash data;
    data.geometry().setSize(QSize(120, 120));
    WysiwygComponent *empty = add(QStringLiteral("TlvxDataFlash"), data);
    // Taken near the lower left corner of the 120 by 120 component. Without a link the placeholder
    // is bluish there, with one it is greenish, and only the stronger channel is tested.
    const QColor blue = paint(empty).pixelColor(10, 110);
    QVERIFY2(blue.blue() > blue.green(), qPrintable(blue.name()));

    data.file().setType(HyperLink::WebLink);
    data.file().setUrl(QStringLiteral("http://example.org/m.swf"));
    WysiwygComponent *linked = add(QStringLiteral("TlvxDataFlash"), data);
    // Serves twice: for the tint of a linked component and as the reference picture for the two
    // captions below.
    const QImage unnamed = paint(linked);
    const QColor green = unnamed.pixelColor(10, 110);
    QVERIFY2(green.green() > green.blue(), qPrintable(green.name()));

    // An empty description is captioned "flash".
    data.setDescription(QStringLiteral("flash"));
    QCOMPARE(paint(add(QStringLiteral("TlvxDataFlash"), data)), unnamed);
    // The counterpart of the comparison before, which would also hold if no caption were drawn:
    // another text must give another picture.
    data.setDescription(QStringLiteral("Intro movie"));
    QVERIFY(paint(add(QStringLiteral("TlvxDataFlash"), data)) != unnamed);
}

void tst_MediaPlayerEditors::videoIcon()
{
    TlvxDataVideoV4 data;
    data.geometry().setSize(QSize(260, 220));
    // Any code that is not blank will do, since the test wants the drawing of a video that is set.
    // The older class keeps its code in source() instead.
    data.setOnlineCode(QStringLiteral("ID"));
    TlvxDataVideo older;
    older.geometry().setSize(QSize(260, 220));
    older.source().online_code = QStringLiteral("ID");
    for (const QImage &image : {paint(add(QStringLiteral("TlvxDataVideoV4"), data)),
                                paint(add(QStringLiteral("TlvxDataVideo"), older))}) {
        // The class icon's dark blue body stands in the placeholder.
        int iconPixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Accepts a channel that is less than 12 away from the icon's (52,73,94), so
                // blended pixels still count: (60,80,100) is off by 8, 7 and 6 and is counted,
                // (70,73,94) is off by 18 and is not. More than 100 such pixels are needed, so
                // that a few stray ones do not pass for the icon.
                if (qAbs(c.red() - 0x34) < 12 && qAbs(c.green() - 0x49) < 12
                    && qAbs(c.blue() - 0x5e) < 12)
                    ++iconPixels;
            }
        }
        QVERIFY2(iconPixels > 100, qPrintable(QString::number(iconPixels)));
    }
}

// A video without code publishes nothing: the canvas shows the user so, whether the video is
// selected or not, and shows the video once it has its code.
void tst_MediaPlayerEditors::unsetVideoIsToldOnTheCanvas()
{
    // Counts the pixels with any opacity, which works because paint() starts from a transparent
    // image. The comparison adds 0 or 1 for each pixel.
    const auto drawnPixels = [](const QImage &image) {
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                drawn += qAlpha(image.pixel(x, y)) > 0;
        }
        return drawn;
    };
    TlvxDataVideoV4 data;
    data.geometry().setSize(QSize(260, 220));
    // Blanks and line breaks alone count as no code.
    data.setOnlineCode(QStringLiteral(" \n "));
    WysiwygComponent *unset = add(QStringLiteral("TlvxDataVideoV4"), data);
    data.setOnlineCode(QStringLiteral("ID"));
    WysiwygComponent *set = add(QStringLiteral("TlvxDataVideoV4"), data);
    // Code of another service publishes nothing either: the canvas says so, not a video.
    data.setOnlineCode(QStringLiteral("https://vimeo.com/123"));
    WysiwygComponent *unknown = add(QStringLiteral("TlvxDataVideoV4"), data);
    QVERIFY(unset && set && unknown);
    const QImage selectedUnset = paint(unset);
    m_view->pageScene()->selectComponents({});
    const QImage unselectedUnset = paint(unset);
    const QImage unselectedUnknown = paint(unknown);
    // More than half of the 260 by 220 pixels, that is over 28600, have to be painted, so a thin
    // outline or a line of text alone would not be enough.
    for (const QImage &image : {selectedUnset, unselectedUnset, unselectedUnknown})
        QVERIFY2(drawnPixels(image) > image.width() * image.height() / 2,
                 qPrintable(QString::number(drawnPixels(image))));
    QVERIFY(unselectedUnset != paint(set));
    // Missing code and code that is not understood must look different, or the user could not tell
    // which of the two is the case.
    QVERIFY(unselectedUnknown != unselectedUnset);
}

void tst_MediaPlayerEditors::flashSheets()
{
    TlvxDataFlash data;
    data.setDescription(QStringLiteral("intro"));
    data.setLoops(true);
    WysiwygComponent *item = add(QStringLiteral("TlvxDataFlash"), data);
    auto *general = sheet<InspectorFlash_general>("InspectorFlash_general");
    auto *variables = sheet<InspectorFlash_variables>("InspectorFlash_variables");
    QVERIFY(general && variables);
    QCOMPARE(itemTexts(general->linkWidget()->typeCombo()),
             QStringList({"No link", "Internal file link", "WWW link"}));
    QCOMPARE(general->descriptionEdit()->text(), QStringLiteral("intro"));
    QVERIFY(variables->loopCheck()->isChecked());
    QVERIFY(!variables->fullscreenCheck()->isChecked());

    // Counted after add(), so the comparisons below see only the steps caused by the sheet.
    const int steps = undo()->count();
    general->descriptionEdit()->setText(QStringLiteral("outro"));
    QCOMPARE(undo()->count(), steps + 1);
    // The data is asked of the item again for each comparison, so that the test does not depend on
    // an edit or an undo leaving the same object in place.
    QCOMPARE(dynamic_cast<TlvxDataFlash *>(item->getData())->description(),
             QStringLiteral("outro"));
    undo()->undo();
    QCOMPARE(dynamic_cast<TlvxDataFlash *>(item->getData())->description(),
             QStringLiteral("intro"));
    variables->fullscreenCheck()->click();
    // Again one more than at the start, not two: pushing a command onto a QUndoStack first deletes
    // the commands that were undone, here the change of the description.
    QCOMPARE(undo()->count(), steps + 1);
    QVERIFY(dynamic_cast<TlvxDataFlash *>(item->getData())->usesFullscreen());
}

void tst_MediaPlayerEditors::flashVariableEditIsOneStep()
{
    TlvxDataFlash data;
    data.flashVariables().items = {{QStringLiteral("color"), QStringLiteral("red")}};
    WysiwygComponent *item = add(QStringLiteral("TlvxDataFlash"), data);
    // The table view is reached by its object name because the editor widget is used without an
    // accessor for it. Column 0 of its model holds the name of a variable and column 1 its value.
    auto *variables = sheet<InspectorFlash_variables>("InspectorFlash_variables");
    auto *table
        = variables->variablesEditor()->findChild<QTreeView *>(QStringLiteral("tvVariables"));
    QVERIFY(table);
    QAbstractItemModel *model = table->model();
    QCOMPARE(model->rowCount(), 1);
    const int steps = undo()->count();
    // Sets the value through the model, as a finished cell edit does. A result of false would mean
    // that the model refused the edit.
    QVERIFY(model->setData(model->index(0, 1), QStringLiteral("blue")));
    QCOMPARE(undo()->count(), steps + 1);
    auto *flash = dynamic_cast<TlvxDataFlash *>(item->getData());
    // The edit has to change the entry in place; a second "color" entry would also carry the new
    // value.
    QCOMPARE(flash->flashVariables().items.size(), 1);
    QCOMPARE(flash->flashVariables().items.at(0).value, QStringLiteral("blue"));
    undo()->undo();
    QCOMPARE(dynamic_cast<TlvxDataFlash *>(item->getData())->flashVariables().items.at(0).value,
             QStringLiteral("red"));
}

void tst_MediaPlayerEditors::soundGeneralSheet()
{
    TlvxDataSound data;
    data.options().default_volume = 35;
    data.options().option_loop = true;
    WysiwygComponent *item = add(QStringLiteral("TlvxDataSound"), data);
    auto *general = sheet<InspectorSound_general>("InspectorSound_general");
    QVERIFY(general);
    QCOMPARE(general->minimumSheetHeight(), 0);
    QCOMPARE(itemTexts(general->linkWidget()->typeCombo()),
             QStringList({"No link", "Internal file link", "WWW link"}));
    QComboBox *volume = general->volumeCombo();
    // 21 entries run from 0 to 100 in steps of 5, so the entry at index i stands for i * 5
    // percent: index 7 is 35, index 20 is 100.
    QCOMPARE(volume->count(), 21);
    QCOMPARE(volume->itemText(0), QStringLiteral("0%"));
    QCOMPARE(volume->itemText(20), QStringLiteral("100%"));
    QCOMPARE(volume->itemData(7).toInt(), 35);
    QCOMPARE(volume->currentData().toInt(), 35);
    QVERIFY(general->loopCheck()->isChecked());
    QVERIFY(!general->autoplayCheck()->isChecked());

    const int steps = undo()->count();
    volume->setCurrentIndex(10);
    // setCurrentIndex() does not emit activated(), which QComboBox keeps for a choice by the user,
    // so the test emits it itself. Both calls together must leave a single step on the stack.
    emit volume->activated(10);
    QCOMPARE(undo()->count(), steps + 1);
    QCOMPARE(dynamic_cast<TlvxDataSound *>(item->getData())->options().default_volume, 50);

    // A volume that is no multiple of 5 leaves the entry shown before.
    data.options().default_volume = 33;
    add(QStringLiteral("TlvxDataSound"), data);
    QCOMPARE(volume->currentData().toInt(), 50);
}

void tst_MediaPlayerEditors::soundDesignColourIsOneStep()
{
    TlvxDataSound data;
    WysiwygComponent *item = add(QStringLiteral("TlvxDataSound"), data);
    auto *design = sheet<InspectorSound_design>("InspectorSound_design");
    QVERIFY(design);
    // A new sound component has its bar and its volume control switched on; the steps below start
    // from there.
    QVERIFY(design->navbarGroup()->isChecked());
    QVERIFY(design->volumeControlCheck()->isChecked());
    const int steps = undo()->count();
    design->startGradientButton()->setColorAndSendSignal(QColor(Qt::red));
    QCOMPARE(undo()->count(), steps + 1);
    // A reference into the component's data, so it is read here and not used again after the undo
    // below.
    const PlayerBarDesign &bar
        = dynamic_cast<TlvxDataSound *>(item->getData())->options().navbar_graphic;
    QCOMPARE(bar.nav_bg_col_1.toQColor(), QColor(Qt::red));
    // Only the first of the two background colours may change; the second keeps its default.
    QCOMPARE(bar.nav_bg_col_2.toQColor(), QColor(QStringLiteral("#cccccc")));

    undo()->undo();
    design->navbarGroup()->setChecked(false);
    // The undone colour change is dropped when this step is pushed, so the count is again one
    // above the start.
    QCOMPARE(undo()->count(), steps + 1);
    QVERIFY(!dynamic_cast<TlvxDataSound *>(item->getData())->options().navbar_graphic.is_visible);
}

void tst_MediaPlayerEditors::pastedVideoCodeIsOneStep()
{
    TlvxDataVideoV4 data;
    WysiwygComponent *item = add(QStringLiteral("TlvxDataVideoV4"), data);
    auto *general = sheet<InspectorVideo_general>("InspectorVideo_general");
    QVERIFY(general);
    QCOMPARE(general->codeEdit()->tabStopDistance(), 40.0);
    const int steps = undo()->count();
    const QString code
        = QStringLiteral("<iframe width=\"560\" height=\"315\"\nsrc=\"x\"></iframe>");
    // Selecting everything and inserting replaces the text in one go, as a paste does. The code
    // has a line break in it, which must neither split the edit into several steps nor be lost
    // from the stored text.
    general->codeEdit()->selectAll();
    general->codeEdit()->insertPlainText(code);
    QCOMPARE(undo()->count(), steps + 1);
    QCOMPARE(dynamic_cast<TlvxDataVideoV4 *>(item->getData())->onlineCode(), code);

    // Code from which no video can be taken is said so below it.
    const auto *state = general->findChild<QLabel *>(QStringLiteral("lCodeNotUnderstood"));
    QVERIFY(state);
    // isHidden() tells whether the label itself was hidden. isVisible() would be of no use, as it
    // is also false for a shown label whose window is not on screen.
    QVERIFY(state->isHidden());
    general->codeEdit()->selectAll();
    general->codeEdit()->insertPlainText(QStringLiteral("https://vimeo.com/123"));
    QVERIFY(!state->isHidden());
    QCOMPARE(state->text(), InspectorVideo_general::notUnderstoodText());
    // Code that is understood has to take the message away again, not merely keep it from
    // appearing.
    general->codeEdit()->selectAll();
    general->codeEdit()->insertPlainText(QStringLiteral("https://youtu.be/ID"));
    QVERIFY(state->isHidden());
}

void tst_MediaPlayerEditors::olderVideoDefaults()
{
    // The order counts, because the values below are read by position: 3 is "showtime", 4
    // "showplayer", 5 "playercolor" and the last one "iconplaybgcolor".
    const QStringList names{"autoload",       "showstop",        "showvolume",      "showtime",
                            "showplayer",     "playercolor",     "bgcolor",         "bgcolor1",
                            "bgcolor2",       "buttoncolor",     "buttonovercolor", "slidercolor1",
                            "slidercolor2",   "sliderovercolor", "showiconplay",    "iconplaycolor",
                            "iconplaybgcolor"};
    WysiwygComponent *item
        = m_view->pageScene()->addNewElement(QStringLiteral("TlvxDataVideo"), QString());
    QVERIFY(item);
    const auto &variables = dynamic_cast<TlvxDataVideo *>(item->getData())->flashVariables().items;
    QStringList stored;
    for (const FlashVariableEntry &variable : variables)
        stored << variable.name;
    QCOMPARE(stored, names);
    QCOMPARE(variables.at(3).value, QStringLiteral("2"));
    QCOMPARE(variables.at(4).value, QStringLiteral("autohide"));
    QCOMPARE(variables.at(5).value, QStringLiteral("#232323"));
    QCOMPARE(variables.last().value, QStringLiteral("#232323"));
    // The rows describe how a parameter may be edited and carry neither its name nor its value.
    // They match the stored variables by position: row 4, with its three choices, goes with
    // "showplayer".
    for (const FlashVariable &row : TlvxModuleVideoV3::flvPlayerParameters()) {
        QVERIFY(!row.nameEditable && !row.deletable && row.valueEditable);
        QVERIFY(row.name.isEmpty() && row.value.isEmpty() && !row.toolTip.isEmpty());
    }
    QCOMPARE(TlvxModuleVideoV3::flvPlayerParameters().at(4).typeData.toStringList(),
             QStringList({"autohide", "always", "never"}));

    // A component read from a page keeps its own variables.
    TlvxDataVideo read;
    // One variable that is none of the 17 defaults: if the defaults were added to a component
    // built from a dump, the size would no longer be 1.
    read.flashVariables().items = {{QStringLiteral("a"), QStringLiteral("1")}};
    WysiwygComponent *kept = add(QStringLiteral("TlvxDataVideo"), read);
    QCOMPARE(dynamic_cast<TlvxDataVideo *>(kept->getData())->flashVariables().items.size(), 1);
}

void tst_MediaPlayerEditors::olderVideoSheet()
{
    TlvxDataVideo data;
    data.source().online_code = QStringLiteral("http://youtu.be/k");
    WysiwygComponent *item = add(QStringLiteral("TlvxDataVideo"), data);
    auto *general = sheet<InspectorVideo_generalV3>("InspectorVideo_generalV3");
    QVERIFY(general);
    QCOMPARE(general->minimumSheetHeight(), 0);
    QCOMPARE(general->linkWidget()->fileFilters(), QStringList{"*.flv"});
    QCOMPARE(itemTexts(general->linkWidget()->typeCombo()),
             QStringList({"No link", "Internal file link", "WWW link"}));
    QCOMPARE(itemTexts(general->typeCombo()), QStringList({"Online video", "Flash video"}));
    QCOMPARE(general->volumeCombo()->count(), 21);
    QCOMPARE(general->volumeCombo()->currentText(), QStringLiteral("100%"));
    QCOMPARE(general->pages()->currentWidget(), general->onlinePage());
    QCOMPARE(general->onlineCodeEdit()->toPlainText(), data.source().online_code);

    const int steps = undo()->count();
    // The index of the entry is also the stored type: 0 for online video, 1 for Flash video. As
    // with the volume, activated() has to be emitted by hand.
    general->typeCombo()->setCurrentIndex(1);
    emit general->typeCombo()->activated(1);
    QCOMPARE(undo()->count(), steps + 1);
    QCOMPARE(dynamic_cast<TlvxDataVideo *>(item->getData())->source().type, 1);
    QCOMPARE(general->pages()->currentWidget(), general->flashPage());
    undo()->undo();
    QCOMPARE(dynamic_cast<TlvxDataVideo *>(item->getData())->source().type, 0);
    general->fullscreenCheck()->click();
    QCOMPARE(undo()->count(), steps + 1);
    QVERIFY(dynamic_cast<TlvxDataVideo *>(item->getData())->usesFullscreen());
    // Moves the combo off its first entry without activated(), so that a combo left alone by the
    // next binding can be told from one reset to entry 0.
    general->typeCombo()->setCurrentIndex(1);

    // A type the sheet does not offer changes neither the page nor the combo.
    data.source().type = 2;
    add(QStringLiteral("TlvxDataVideo"), data);
    QCOMPARE(general->pages()->currentWidget(), general->flashPage());
    QCOMPARE(general->typeCombo()->currentIndex(), 1);
}

void tst_MediaPlayerEditors::olderVideoVariableEditIsOneStep()
{
    TlvxDataVideo data;
    data.flashVariables().items = {{QStringLiteral("showstop"), QStringLiteral("1")}};
    WysiwygComponent *item = add(QStringLiteral("TlvxDataVideo"), data);
    auto *general = sheet<InspectorVideo_generalV3>("InspectorVideo_generalV3");
    auto *table = general->variablesEditor()->findChild<QTreeView *>(QStringLiteral("tvVariables"));
    QVERIFY(table);
    QAbstractItemModel *model = table->model();
    // The player's known variables are offered as rows of their own.
    QCOMPARE(model->rowCount(), 17);
    // The row is searched by name, since the component's single variable is shown among the 17
    // rows and need not be the first.
    int row = 0;
    while (row < model->rowCount() && model->index(row, 0).data().toString() != "showstop")
        ++row;
    QVERIFY(row < model->rowCount());
    const int steps = undo()->count();
    QVERIFY(model->setData(model->index(row, 1), QStringLiteral("0")));
    QCOMPARE(undo()->count(), steps + 1);
    auto *video = dynamic_cast<TlvxDataVideo *>(item->getData());
    // Searches the whole list, because the edit may have stored other variables besides the
    // changed one.
    bool found = false;
    for (const FlashVariableEntry &variable : video->flashVariables().items)
        found = found || (variable.name == "showstop" && variable.value == "0");
    QVERIFY(found);
    undo()->undo();
    // Fetched anew after the undo instead of using the earlier pointer.
    video = dynamic_cast<TlvxDataVideo *>(item->getData());
    QCOMPARE(video->flashVariables().items.at(0).value, QStringLiteral("1"));
}

void tst_MediaPlayerEditors::otherComponentsBindNothing()
{
    // A frame is neither flash nor sound, so these two sheets have to ignore its data even when
    // they are called with it directly.
    TlvxDataFrame frame;
    WysiwygComponent *item = add(QStringLiteral("TlvxDataFrame"), frame);
    QVERIFY(item);
    auto *general = sheet<InspectorFlash_general>("InspectorFlash_general");
    auto *sound = sheet<InspectorSound_general>("InspectorSound_general");
    // Drops any earlier binding first, so that a step recorded below could only come from binding
    // the frame.
    general->resetBindings();
    sound->resetBindings();
    general->initMapProperties(item->getData(), item->module());
    sound->initMapProperties(item->getData(), item->module());
    // The link types are refilled all the same.
    QCOMPARE(general->linkWidget()->typeCombo()->count(), 3);
    const int steps = undo()->count();
    // The widgets still react to input, but with nothing bound no edit may reach the undo stack.
    general->descriptionEdit()->setText(QStringLiteral("x"));
    sound->loopCheck()->click();
    QCOMPARE(undo()->count(), steps);
}

VELLORIA_TEST_MAIN(tst_MediaPlayerEditors)
#include "tst_MediaPlayerEditors.moc"
