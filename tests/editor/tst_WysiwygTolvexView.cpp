/*
 * Runs the page editor's view inside a real project, built afresh for each test from sites on
 * disk, with a stub standing in for the main window. A test usually opens a page, edits it through
 * the view's scene and then checks three places: the scene's items, the page data behind them and
 * the files written. The project drives the view through connected signals, so it has to be
 * connected before a page is opened. Modal questions are answered by a helper that runs while the
 * box waits. Clipboard tests also compare folder contents before and after a paste, and ruler
 * tests follow guide positions from the file to the screen and back.
 */
#include "ModalAnswerer.h"
#include "PageEditorTestClasses.h"
#include "TestCatalogues.h"
#include "TestMain.h"

#include "core/util/AsyncImage.h"
#include "editor/LayoutRuleCursorWidget.h"
#include "editor/LayoutRuleProxy.h"
#include "editor/LayoutRuleWidget.h"
#include "editor/UnderConstructionItem.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygInspectorGeometry.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/ApplicationSettings.h"
#include "project/VirtualFileRecord.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "project/WysiwygClipboardData.h"
#include "widgets/StylizedMessageBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// What a question box showed, and the button it was answered with.
struct AskedQuestion
{
    int count = 0;
    QString title;
    QString text;
    QString informativeText;
    QDialogButtonBox::StandardButtons buttons;
    // Keeps NoButton when the box marks none of its push buttons as default.
    QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::NoButton;
};

// Answers every StylizedMessageBox with the button and records the last one. Two answers close the
// box unanswered: NoButton as its title bar's button does, Abort as the Escape key does.
std::unique_ptr<ModalAnswerer> answerQuestions(AskedQuestion &asked,
                                               QDialogButtonBox::StandardButton answer)
{
    // The callback writes through a reference, so the AskedQuestion has to outlive the returned
    // object. Callers declare it first for that reason.
    return std::make_unique<ModalAnswerer>([&asked, answer](QWidget *modal) {
        auto *box = qobject_cast<StylizedMessageBox *>(modal);
        // Modal widgets of other kinds are left alone, neither counted nor closed.
        if (!box)
            return;
        ++asked.count;
        asked.title = box->windowTitle();
        asked.text = box->text();
        asked.informativeText = box->informativeText();
        asked.buttons = box->buttonBox()->standardButtons();
        // Being the default is a property of QPushButton, not of QAbstractButton, so each button
        // is cast before it is asked.
        for (QAbstractButton *button : box->buttonBox()->buttons()) {
            auto *push = qobject_cast<QPushButton *>(button);
            if (push && push->isDefault())
                asked.defaultButton = box->buttonBox()->standardButton(push);
        }
        // The answer comes last because it ends the box whose texts and buttons were just
        // recorded. Apart from the two special values, the answer must be a button the box has,
        // since button() gives null for a missing one.
        if (answer == QDialogButtonBox::NoButton)
            box->close();
        else if (answer == QDialogButtonBox::Abort)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->buttonBox()->button(answer)->click();
    });
}

// QTest runs init and cleanup around each data row as well as around each plain test, so no
// project, view or site is carried from one row to the next. A slot ending in _data supplies the
// rows of the slot with the same name.
class tst_WysiwygTolvexView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readingPage();
    void savingPage();
    void savingWithoutReset();
    void failedWriteKeepsModified();
    void templateSnapshots();
    void isolatedLayerWritesNoSnapshot();
    void closingSite();
    void languageCodes_data();
    void languageCodes();
    void sceneRect();
    void banner();
    void backgroundPicture();
    void doubleClickOpensPageProperties();
    void contextMenuOnEmptySpot();
    void maskingInLanguage();
    void copyAndPasteIntoSamePage();
    void copyIntoOtherSite();
    void hostileDumps_data();
    void hostileDumps();
    void closingQuestion_data();
    void closingQuestion();
    void closingCancelledKeepsPage();
    void deleteQuestion_data();
    void deleteQuestion();
    void deleteWithoutProject();
    void guidesOfPage();
    void hiddenGuidesSurviveSaving();

private:
    // Leaves the project on the given page, closing an open site first and discarding its changes.
    // False means that closing, opening the folder or opening the page failed.
    bool openSite(const QString &folder, const QString &page);
    WysiwygTlvxScene *scene() const { return m_view->pageScene(); }
    // Null when no component on the scene carries the label.
    WysiwygComponent *component(const QString &label) const;
    QList<WysiwygComponent *> components() const;
    QString snapshot(const QString &page) const;

    std::unique_ptr<PageEditorSites> m_sites;
    std::unique_ptr<WebProject> m_project;
    std::unique_ptr<MainWindowStub> m_mainWindow;
    std::unique_ptr<WysiwygTolvexView> m_view;
    // The view is given the address of this string, so it must outlive the view, and a test
    // changes the selected language by assigning to it.
    QString m_language = QStringLiteral("en");
};

namespace {

// Null when the component's data is of a different class. Callers that work on arbitrary
// components check for that.
PageBoxData *boxData(const WysiwygComponent *item)
{
    return dynamic_cast<PageBoxData *>(item->getData());
}

// Gives "label=z" for each item. Sorting by text makes the result independent of the order in
// which the scene lists its items. Each item must have PageBoxData, as the label is read without a
// check.
QStringList zValueTexts(const QList<WysiwygComponent *> &items)
{
    QStringList values;
    for (const WysiwygComponent *item : items)
        values.append(boxData(item)->label + QLatin1Char('=')
                      + QString::number(item->geometry().z()));
    values.sort();
    return values;
}

// Every file below a folder with its size.
QStringList fileTree(const QString &folder)
{
    QStringList files;
    // Hidden files are listed too. Two equal lists mean that no file was added, removed or changed
    // in size.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files.append(it.filePath() + QLatin1Char(':') + QString::number(it.fileInfo().size()));
    }
    files.sort();
    return files;
}

// A file that cannot be opened reads as empty, so a search for text in it fails rather than
// passing by accident.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putOnClipboard(const QByteArray &dump)
{
    auto *mime = new QMimeData;
    mime->setData(WysiwygClipboardData::mimeType(), dump);
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(mime);
}

} // namespace

void tst_WysiwygTolvexView::initTestCase()
{
    registerPageEditorTestClasses();
}

void tst_WysiwygTolvexView::init()
{
    // The fixture object survives from test to test, so a language set by an earlier one has to be
    // put back.
    m_language = QStringLiteral("en");
    m_sites = std::make_unique<PageEditorSites>();
    QVERIFY(m_sites->isValid());
    m_project = std::make_unique<WebProject>();
    // The project becomes the current one before the view exists, so the view can find it from its
    // first call on.
    WebProject::setCurrentProject(m_project.get());
    m_mainWindow = std::make_unique<MainWindowStub>();
    m_view = std::make_unique<WysiwygTolvexView>();
    m_view->initialize(nullptr);
    m_view->setSelectedLanguage(&m_language);
    // Connected before the page is opened, because the view learns of an opened page through these
    // signals.
    m_project->connectSignals(m_mainWindow.get(), m_view.get());
    QVERIFY(openSite(m_sites->siteA(), QStringLiteral("index.wpml")));
}

void tst_WysiwygTolvexView::cleanup()
{
    // The view goes first, while the project whose pages it shows still exists. The current
    // project is then cleared before the object is freed, so the static pointer does not dangle.
    // The sites go last, after everything that had them open.
    m_view.reset();
    WebProject::setCurrentProject(nullptr);
    m_project.reset();
    m_mainWindow.reset();
    m_sites.reset();
}

bool tst_WysiwygTolvexView::openSite(const QString &folder, const QString &page)
{
    // Edits are dropped here without a question, so a test that changed a file on disk can reopen
    // the site and read its own version.
    if (m_project->isOpened() && !m_project->close(WebProject::CloseWithoutSaving))
        return false;
    return m_project->open(folder) && m_project->openPage(page);
}

QList<WysiwygComponent *> tst_WysiwygTolvexView::components() const
{
    QList<WysiwygComponent *> result;
    const QList<QGraphicsItem *> all = scene()->items();
    // The scene also holds items that are not components, such as the construction banner. The
    // type check is what makes the static cast valid.
    for (QGraphicsItem *item : all) {
        if (item->type() == WysiwygComponent::Type)
            result.append(static_cast<WysiwygComponent *>(item));
    }
    return result;
}

WysiwygComponent *tst_WysiwygTolvexView::component(const QString &label) const
{
    const QList<WysiwygComponent *> all = components();
    for (WysiwygComponent *item : all) {
        if (boxData(item) && boxData(item)->label == label)
            return item;
    }
    return nullptr;
}

QString tst_WysiwygTolvexView::snapshot(const QString &page) const
{
    // Joins the two parts without a separator, so snapsPath() has to end with one.
    return m_project->projectContext().snapsPath() + WebPageData::snapshotName(page);
}

void tst_WysiwygTolvexView::readingPage()
{
    WebPageData *page = m_project->page(QStringLiteral("index.wpml"));
    QCOMPARE(m_view->currentPage(), page);
    // The template's element of a hidden layer is not built; the other stays behind.
    QVERIFY(!component("tpl_hidden"));
    QVERIFY(component("tpl_shown") && component("tpl_shown")->isTemplateElement());
    // The filter keeps three labels and drops the rest, such as the template's element. The z
    // values are 4 apart, with "second" at the bottom on 0 and "first" on top at 8.
    QCOMPARE(zValueTexts(components()).filter(QRegularExpression("^(first|second|lost)=")),
             QStringList({"first=8", "lost=4", "second=0"}));
    QVERIFY(!m_view->isModified());
    // Building the scene and moving "lost" back onto the page are part of reading, so they leave
    // neither an undo step nor a modified page.
    QCOMPARE(scene()->undoStack()->count(), 0);
    // The view's inspector holds the geometry sheet.
    QVERIFY(m_view->inspector() && m_view->inspector()->geometrySheet());

    // The component left of the page comes back with its left edge at 1, in the page too.
    QCOMPARE(component("lost")->geometry().pos(), QPoint(1, 40));
    // The page data is checked separately from the item: a correction made on the item alone would
    // be lost on saving.
    const auto *lost = dynamic_cast<PageBoxData *>(page->components().at(2));
    QCOMPARE(lost->geometry().pos(), QPoint(1, 40));

    scene()->selectComponents({component("first")});
    scene()->moveSelectionBy(QPointF(3, 0));
    QVERIFY(m_view->isModified());
    // Reloading with an unsaved move pending has to restore the stacking and clear both the
    // modified flag and the undo history.
    m_view->reloadCurrentPage();
    QCOMPARE(zValueTexts(components()).filter(QRegularExpression("^(first|second|lost)=")),
             QStringList({"first=8", "lost=4", "second=0"}));
    QVERIFY(!m_view->isModified());
    QCOMPARE(scene()->undoStack()->count(), 0);
    // The page ends loading 50 ms after reading, also without any rendering.
    QTRY_VERIFY(!m_view->isPageLoading());
}

void tst_WysiwygTolvexView::savingPage()
{
    scene()->selectComponents({component("first")});
    scene()->moveSelectionBy(QPointF(5, 7));
    QVERIFY(m_view->isModified());
    // Removed first, so that the picture found later must come from this save.
    QFile::remove(snapshot("index.wpml"));
    QSignalSpy snapshots(m_view.get(), &WysiwygTolvexView::sig_snapShotWebPageChanged);

    QVERIFY(m_project->savePage());
    QVERIFY(!m_view->isModified());
    // The main window stub records the pages it was told are saved. One save gives one entry.
    QCOMPARE(m_mainWindow->saved, QStringList({"index.wpml"}));
    QCOMPARE(snapshots.count(), 1);
    QCOMPARE(QImage(snapshot("index.wpml")).size(), QSize(200, 200));

    // A second project reads the files again, so the positions compared below come from the disk
    // and not from the memory of the first one.
    WebProject reread;
    QVERIFY(reread.open(m_sites->siteA()));
    WebPageData *page = reread.page(QStringLiteral("index.wpml"));
    QVERIFY(page);
    QStringList positions;
    for (XmlMapping *object : page->components()) {
        const auto *data = dynamic_cast<PageBoxData *>(object);
        positions.append(QStringLiteral("%1@%2,%3")
                             .arg(data->label)
                             .arg(data->geometry().pos().x())
                             .arg(data->geometry().pos().y()));
    }
    positions.sort();
    // "first" started at 100,50 and was moved by 5,7, which gives 105,57. "lost" is stored at its
    // corrected left edge 1, although the user did not touch it.
    QCOMPARE(positions, QStringList({"first@105,57", "lost@1,40", "second@300,200"}));
    // Layers and guides are kept exactly as they were read.
    QCOMPARE(int(page->layerContainer().items.items.size()), 1);
    QCOMPARE(page->layerContainer().items.items.at(0).title, QStringLiteral("Front"));
    const QByteArray file = fileBytes(m_sites->siteA() + "web_pages/index.wpml");
    QVERIFY(file.contains("<indexes val=\"26;46\"/>"));
    QVERIFY(file.contains("<indexes val=\"106\"/>"));
}

void tst_WysiwygTolvexView::savingWithoutReset()
{
    scene()->selectComponents({component("second")});
    scene()->moveSelectionBy(QPointF(0, 10));
    QFile::remove(snapshot("index.wpml"));
    // The copy has to contain the unsaved move, yet taking it is not a save: the page stays
    // modified and no snapshot is written. The caller owns the copy.
    std::unique_ptr<WebPageData> copy(m_project->currentPageCopy());
    QVERIFY(copy);
    QVERIFY(m_view->isModified());
    QVERIFY(!QFile::exists(snapshot("index.wpml")));
    bool moved = false;
    for (XmlMapping *object : copy->components()) {
        const auto *data = dynamic_cast<PageBoxData *>(object);
        // "second" starts at 300,200, so the move by 10 downwards has to show as 300,210 in the
        // copy.
        moved |= data->label == "second" && data->geometry().pos() == QPoint(300, 210);
    }
    QVERIFY(moved);
}

void tst_WysiwygTolvexView::failedWriteKeepsModified()
{
    scene()->selectComponents({component("second")});
    scene()->moveSelectionBy(QPointF(0, 10));
    QVERIFY(blockPageWrites(m_sites->siteA()));
    QTimer closer;
    // A modal box raised by the failed write would hold up savePage in its own event loop. The
    // timer still fires in that loop and closes the box, trying again every 20 ms.
    connect(&closer, &QTimer::timeout, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    closer.start(20);

    QVERIFY(!m_project->savePage());
    QVERIFY(m_view->isModified());
    // The main window must not hear of a save that did not reach the disk, just as the modified
    // flag must survive it.
    QVERIFY(m_mainWindow->saved.isEmpty());
}

void tst_WysiwygTolvexView::templateSnapshots()
{
    QVERIFY(m_project->openPage(QStringLiteral("base.wtml")));
    scene()->selectComponents({component("tpl_shown")});
    scene()->moveSelectionBy(QPointF(0, 4));
    QSignalSpy snapshots(m_view.get(), &WysiwygTolvexView::sig_snapShotWebPageChanged);
    QVERIFY(m_project->savePage());
    QStringList names;
    for (const QList<QVariant> &arguments : std::as_const(snapshots))
        names.append(arguments.at(0).toString());
    // The template is announced first, followed by index.wpml and plain.wpml, whose pictures
    // change with it. building.wpml does not appear. The comparison fixes the order too.
    QCOMPARE(names, QStringList({"base.wtml", "index.wpml", "plain.wpml"}));
}

void tst_WysiwygTolvexView::isolatedLayerWritesNoSnapshot()
{
    // A page still loading (its components' pictures still coming) defers its snapshot.
    QTRY_VERIFY_WITH_TIMEOUT(!m_view->isPageLoading(), 30000);
    QFile::remove(snapshot("index.wpml"));
    // While one layer is isolated the scene does not show the whole page, so a picture taken now
    // would misrepresent it. Both ways to a snapshot, the timer's slot and saving, have to skip
    // it. The value -1 ends the isolation.
    scene()->setIsolatedLayer(7);
    // Set by hand, so that clearing it below proves the save itself went through without a
    // snapshot.
    m_view->setModified(true);
    m_view->onTimeoutSnapshot();
    QVERIFY(m_project->savePage());
    QVERIFY(!m_view->isModified());
    QVERIFY(!QFile::exists(snapshot("index.wpml")));
    scene()->setIsolatedLayer(-1);
    // A page still drawing its components has its picture taken once the last one is drawn.
    m_view->onTimeoutSnapshot();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(snapshot("index.wpml")), 30000);
}

void tst_WysiwygTolvexView::closingSite()
{
    scene()->selectComponents({component("first")});
    scene()->moveSelectionBy(QPointF(1, 1));
    QVERIFY(m_project->close(WebProject::CloseWithoutSaving));
    QVERIFY(!m_view->currentPage());
    QVERIFY(m_view->getCurrentLangCode().isEmpty());
    QVERIFY(components().isEmpty());
    // The move made before closing was on the undo stack. Undoing now must neither bring back nor
    // touch a component of the closed page.
    scene()->editAction(QStringLiteral("undo"))->trigger();
    QVERIFY(components().isEmpty());
    QCOMPARE(scene()->undoStack()->count(), 0);
    // Nothing dangles: the timers and a new reading find no page of the closed site.
    m_view->onTimeoutSnapshot();
    m_view->updateLanguageCodes();
}

void tst_WysiwygTolvexView::languageCodes_data()
{
    QTest::addColumn<bool>("multilingualSite");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("secondary");
    QTest::newRow("one language") << false << "index.wpml"
                                  << ""
                                  << "";
    QTest::newRow("page and template with languages") << true << "index.wpml"
                                                      << "fr"
                                                      << "fr";
    // "default" is a marker rather than a language code. The rows are built before init has
    // created a project, so the test itself puts the project's default language in its place.
    QTest::newRow("template alone with languages") << true << "plain.wpml"
                                                   << ""
                                                   << "default";
}

void tst_WysiwygTolvexView::languageCodes()
{
    QFETCH(bool, multilingualSite);
    QFETCH(QString, page);
    // The settings are a copy, so the change takes effect when they are handed back to the
    // project.
    MultilanguageSettings languages = m_project->multilanguageSettings();
    languages.setMultilanguage(multilingualSite);
    m_project->setMultilanguageSettings(languages);
    // Assigned after the view received the string's address. The view sees "fr" without another
    // call to setSelectedLanguage.
    m_language = QStringLiteral("fr");
    // index.wpml is already open from init. Going to another page first makes the next openPage a
    // real change of page, which reads the language and the settings again.
    QVERIFY(m_project->openPage(QStringLiteral("building.wpml")));
    QVERIFY(m_project->openPage(page));
    // French is selected in each row. A site with one language yields no codes at all, and a page
    // without languages of its own yields an empty current code even when its template has some.
    QTEST(m_view->getCurrentLangCode(), "current");
    QFETCH(QString, secondary);
    QCOMPARE(m_view->getSecondaryLangCode(),
             secondary == "default" ? m_project->defaultLanguage() : secondary);
}

void tst_WysiwygTolvexView::sceneRect()
{
    QVERIFY(m_project->openPage(QStringLiteral("building.wpml")));
    // The scene is larger than the page by 10 to the left and right and 10 below: a page of 1000
    // by 2000 gives x from -10 to 1010 and y from 0 to 2010.
    QCOMPARE(scene()->sceneRect(), QRectF(-10, 0, 1020, 2010));
    auto *wide = new PageBoxData;
    wide->geometry().setPos(QPoint(1100, 10));
    wide->geometry().setSize(QSize(100, 20));
    m_view->currentPage()->components().append(wide);
    m_view->updateSceneRect();
    // The added component ends at 1100 + 100 = 1200, beyond the page's width. The scene then spans
    // -10 to 1210, a width of 1220, while the height stays as it was.
    QCOMPARE(scene()->sceneRect(), QRectF(-10, 0, 1220, 2010));

    // The page's height below its template counts.
    QVERIFY(m_project->openPage(QStringLiteral("index.wpml")));
    QCOMPARE(scene()->sceneRect(), QRectF(-10, 0, 820, 3010));
}

void tst_WysiwygTolvexView::banner()
{
    QVERIFY(m_project->openPage(QStringLiteral("building.wpml")));
    UnderConstructionItem *banner = m_view->bannerItem();
    QVERIFY(banner);
    // The largest 32-bit signed integer, which keeps the strip above the components.
    QCOMPARE(banner->zValue(), 2147483647.0);
    m_view->resize(400, 300);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    // Scrolled away from the top, so that the strip is seen to follow the visible area rather than
    // stay at the page's upper edge.
    m_view->verticalScrollBar()->setValue(600);
    // The strip is placed while the view paints. This first grab brings it to the scrolled
    // position, and the second one, after the events, gives the picture to check.
    m_view->viewport()->grab();
    QCoreApplication::processEvents();
    const QImage picture = m_view->viewport()->grab().toImage();

    QVERIFY(banner->isVisible());
    QCOMPARE(banner->text(), QStringLiteral("Under Construction"));
    QCOMPARE(banner->rect().topLeft(), m_view->mapToScene(QPoint(0, 0)));
    // The expected height is worked out anew from the same text, an 11 pixel bold font and the
    // width at which the text wraps. The strip adds 7 to the text's height, so the check holds on
    // machines with different fonts.
    QFont font;
    font.setPixelSize(11);
    font.setWeight(QFont::Bold);
    QStaticText text(QStringLiteral("Under Construction"));
    text.setTextWidth(m_view->viewport()->width());
    text.prepare(QTransform(), font);
    QCOMPARE(banner->rect().height(), int(text.size().height()) + 7.0);
    // The strip's amber shows at the top of the visible area, the page's white below it.
    const QColor top = picture.pixelColor(2, 1);
    QVERIFY2(top.red() > 200 && top.green() > 150 && top.blue() < 150, qPrintable(top.name()));
    QCOMPARE(picture.pixelColor(2, 150), QColor(Qt::white));

    // Without the flag the strip goes at the next repaint.
    m_view->currentPage()->setUnderConstruction(false);
    // Clearing the flag on the page does not touch the item. Painting reads the flag and hides the
    // strip, hence the grab before the check.
    m_view->viewport()->grab();
    QVERIFY(!banner->isVisible());
}

void tst_WysiwygTolvexView::backgroundPicture()
{
    // The template's picture arrives from its loading thread.
    QTRY_VERIFY(!scene()->pageBackground().picture.isNull());
    QCOMPARE(scene()->pageBackground().color, QColor(0xe0, 0xf0, 0xff));
    m_view->resize(500, 400);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    // Counts sample points of exactly the picture's red. One point in every 7 by 7 block is looked
    // at, which is enough to tell some from none.
    auto redPixels = [this] {
        const QImage picture = m_view->viewport()->grab().toImage();
        int count = 0;
        for (int y = 0; y < picture.height(); y += 7) {
            for (int x = 0; x < picture.width(); x += 7)
                count += picture.pixelColor(x, y) == QColor(200, 0, 0);
        }
        return count;
    };
    QVERIFY(redPixels() > 0);
    // The background picture is painted at normal zoom and left out once the view is enlarged.
    // Resetting the zoom brings it back.
    m_view->zoomIn();
    QCOMPARE(redPixels(), 0);
    m_view->resetZoom();
    QVERIFY(redPixels() > 0);

    // A picture that arrives after another page was opened is not painted under it.
    QVERIFY(m_project->openPage(QStringLiteral("plain.wpml")));
    QVERIFY(m_project->openPage(QStringLiteral("building.wpml")));
    // Each picture asked for is handed over once, and its loader goes then.
    QTRY_VERIFY_WITH_TIMEOUT(
        m_view->findChildren<AsyncImage *>(Qt::FindDirectChildrenOnly).isEmpty(), 20000);
    // Checked after the loaders are gone. Before that, an empty picture could just mean that a
    // late one had not arrived yet.
    QVERIFY(scene()->pageBackground().picture.isNull());
    QCOMPARE(scene()->pageBackground().color, QColor(Qt::white));
}

void tst_WysiwygTolvexView::doubleClickOpensPageProperties()
{
    QAction properties;
    scene()->setPagePropertiesAction(&properties);
    QSignalSpy triggered(&properties, &QAction::triggered);
    m_view->resize(600, 500);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    // A spot of the page with no component under it. It is converted from scene coordinates
    // because the mouse events are sent to the viewport.
    const QPoint empty = m_view->mapFromScene(QPointF(600, 450));
    QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, {}, empty);
    QCOMPARE(triggered.count(), 1);

    // With a selection the double click goes to the canvas.
    scene()->selectComponents({component("first")});
    QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, {},
                       m_view->mapFromScene(QPointF(110, 60)));
    // The point 110,60 lies inside "first", whose corner is at 100,50. The count stays at 1, so
    // the second double click did not reach the page properties.
    QCOMPARE(triggered.count(), 1);
}

void tst_WysiwygTolvexView::contextMenuOnEmptySpot()
{
    QAction properties(QStringLiteral("Page properties"));
    scene()->setPagePropertiesAction(&properties);
    scene()->clearSelection();
    QMenu menu;
    scene()->buildContextMenu(&menu);
    QList<QAction *> entries;
    for (QAction *action : menu.actions()) {
        if (!action->isSeparator())
            entries.append(action);
    }
    // Pointers are compared, so the menu has to offer the scene's own actions, which share their
    // enabled state with other places, and not copies. The order counts, while separators were
    // left out above.
    const QList<QAction *> expected{scene()->editAction(QStringLiteral("paste")), &properties,
                                    scene()->editAction(QStringLiteral("select_all")),
                                    scene()->editAction(QStringLiteral("unselect")),
                                    scene()->languageTransferAction()};
    QCOMPARE(entries, expected);
    QVERIFY(!scene()->editAction(QStringLiteral("copy"))->isEnabled());
}

void tst_WysiwygTolvexView::maskingInLanguage()
{
    // Fills the menu and describes each entry as text|enabled|checked|icon. The caller provides
    // the menu, so its actions are still alive when the test triggers one of them.
    auto entries = [](WysiwygComponent *item, QMenu &menu) {
        item->module()->contextMenu(&menu);
        QStringList texts;
        for (QAction *action : menu.actions()) {
            if (!action->isSeparator())
                texts.append(QStringLiteral("%1|%2|%3|%4")
                                 .arg(action->text())
                                 .arg(action->isEnabled() ? "on" : "off")
                                 .arg(action->isChecked() ? "checked" : "-")
                                 .arg(action->icon().isNull() ? "no flag" : "flag"));
        }
        return texts;
    };
    QMenu hiddenInFrench;
    // "second" is hidden in French: its French entry is checked and offers to show it again, while
    // the English entry is disabled.
    QCOMPARE(entries(component("second"), hiddenInFrench),
             QStringList({"Mask component in 'English'|off|-|flag",
                          "Show component in 'French'|on|checked|flag"}));

    WysiwygComponent *first = component("first");
    QMenu menu;
    // Called to fill the menu; the texts are not needed here.
    entries(first, menu);
    const int steps = scene()->undoStack()->count();
    menu.actions().at(0)->trigger();
    QCOMPARE(boxData(first)->hiddenLanguages(), QStringList({"en"}));
    // English is the selected language, so masking in English takes the item off the canvas at
    // once. Undoing has to restore both the list in the data and the visibility.
    QVERIFY(!first->isVisible());
    // One click makes exactly one undo step, so a single undo reverts it.
    QCOMPARE(scene()->undoStack()->count(), steps + 1);
    scene()->undo();
    QVERIFY(boxData(first)->hiddenLanguages().isEmpty());
    QVERIFY(first->isVisible());
}

void tst_WysiwygTolvexView::copyAndPasteIntoSamePage()
{
    WysiwygComponent *first = component("first");
    QCOMPARE(first->geometry().pos(), QPoint(100, 50));
    scene()->selectComponents({first});
    scene()->action_copySelection();
    QVERIFY(scene()->canPaste());
    // Each further paste of the same copy shifts by another 10,10, so the copies do not cover one
    // another: 100,50 leads to 110,60 and then to 120,70.
    for (const QPoint expected : {QPoint(110, 60), QPoint(120, 70)}) {
        scene()->action_pasteSelection();
        QCOMPARE(scene()->undoStack()->undoText(), QStringLiteral("Paste elements(1)"));
        const QList<WysiwygComponent *> pasted = scene()->selectedComponents();
        QCOMPARE(int(pasted.size()), 1);
        QCOMPARE(pasted.first()->geometry().pos(), expected);
        // A pasted component needs an identifier of its own, as it shares the page with the one it
        // was copied from.
        QVERIFY(boxData(pasted.first())->unid() != boxData(first)->unid());
    }
    // An empty copy keeps the clipboard and restarts the cascade.
    scene()->clearSelection();
    QVERIFY(!scene()->copyToClipboard({}, "k", "p", "index.wpml"));
    QVERIFY(scene()->canPaste());
    QCOMPARE(WysiwygClipboardData::pasteOffset(), QPoint(0, 0));
}

void tst_WysiwygTolvexView::copyIntoOtherSite()
{
    scene()->selectComponents({component("first")});
    scene()->action_copySelection();
    // The clipboard outlasts the change of site, so the paste works from the dump alone while the
    // site it came from is closed.
    QVERIFY(openSite(m_sites->siteB(), QStringLiteral("index.wpml")));
    scene()->action_pasteSelection();

    const QList<WysiwygComponent *> pasted = components();
    // This page starts without components, so the pasted one is the only one and needs no lookup
    // by label.
    QCOMPARE(int(pasted.size()), 1);
    // Positions stay as copied; the picture is brought over under a new name.
    QCOMPARE(pasted.first()->geometry().pos(), QPoint(100, 50));
    const QString picture = boxData(pasted.first())->background().bgImage()->key();
    QVERIFY(picture != QStringLiteral("logo.png"));
    const QString images = m_sites->siteB() + "resources/images/";
    QCOMPARE(fileBytes(images + picture),
             fileBytes(m_sites->siteA() + "resources/images/logo.png"));
    // The target site has its own logo.png with different content. Bringing the picture over under
    // the old name would have replaced it, which is why a new name is needed.
    QVERIFY(fileBytes(images + "logo.png") != fileBytes(images + picture));
}

void tst_WysiwygTolvexView::hostileDumps_data()
{
    QTest::addColumn<QString>("fixture");
    // An empty key leaves the dump as it is stored. Otherwise it replaces the site folder in the
    // dump's project path.
    QTest::addColumn<QByteArray>("sourceKey");
    // The labels expected on the page after pasting. An empty list means that nothing is pasted.
    QTest::addColumn<QStringList>("pasted");
    QTest::newRow("resources folder of another program")
        << "resources_etc.xml" << QByteArray() << QStringList({"etc"});
    QTest::newRow("key naming no project file")
        << "key_without_file.xml" << QByteArray() << QStringList({"nofile"});
    QTest::newRow("objects of other classes")
        << "other_classes.xml" << QByteArray() << QStringList({"layered"});
    QTest::newRow("image name leaving the folder")
        << "image_traversal.xml" << QByteArray() << QStringList({"traversal"});
    QTest::newRow("older class under this site's key")
        << "older_same_site.xml" << QByteArray() << QStringList();
    // Uses the same dump as the row before, with its source changed from site_b/ to site_a/. An
    // object of the older class is dropped when the dump claims to come from the open site, and
    // converted when it comes from another.
    QTest::newRow("older class from another site")
        << "older_same_site.xml" << QByteArray("site_a/") << QStringList({"older converted"});
}

void tst_WysiwygTolvexView::hostileDumps()
{
    QFETCH(QString, fixture);
    QFETCH(QByteArray, sourceKey);
    // Files a hostile dump might reach for.
    QVERIFY(QDir().mkpath(m_sites->root() + "donor/resources/images"));
    QVERIFY(QFile::copy(m_sites->siteA() + "resources/images/logo.png",
                        m_sites->root() + "donor/resources/images/logo.png"));
    QVERIFY(
        QFile::copy(m_sites->siteA() + "resources/images/logo.png", m_sites->siteA() + "x.png"));
    QVERIFY(openSite(m_sites->siteB(), QStringLiteral("index.wpml")));
    // Taken after the extra files are in place and the target site is open, so that any later
    // difference is due to the paste. It covers the whole root: both sites and the donor folder.
    const QStringList before = fileTree(m_sites->root());

    QByteArray dump = m_sites->clipboardFixture(fixture);
    // Turns "site_b/web_project.xml" into, for example, "site_a/web_project.xml".
    if (!sourceKey.isEmpty())
        dump.replace("site_b/web_project.xml", sourceKey + "web_project.xml");
    putOnClipboard(dump);
    scene()->action_pasteSelection();

    QStringList labels;
    for (WysiwygComponent *item : components()) {
        QVERIFY(boxData(item));
        labels.append(boxData(item)->label);
    }
    // The opened page was empty, so these labels belong to pasted components alone.
    QTEST(labels, "pasted");
    // Applies to the rows that paste something too: the component may arrive, but no file may be
    // created, removed or resized anywhere below the root.
    QCOMPARE(fileTree(m_sites->root()), before);
}

void tst_WysiwygTolvexView::closingQuestion_data()
{
    QTest::addColumn<bool>("modified");
    // Buttons travel through the table as int and are cast back in the test.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("save");
    // No question is asked for an unchanged page, so the answer in this row goes unused.
    QTest::newRow("unchanged") << false << int(QDialogButtonBox::Yes) << true << false;
    QTest::newRow("yes") << true << int(QDialogButtonBox::Yes) << true << true;
    QTest::newRow("no") << true << int(QDialogButtonBox::No) << true << false;
    QTest::newRow("cancel") << true << int(QDialogButtonBox::Cancel) << false << false;
    QTest::newRow("closed by the title bar")
        << true << int(QDialogButtonBox::NoButton) << false << false;
    QTest::newRow("escape") << true << int(QDialogButtonBox::Abort) << false << false;
}

void tst_WysiwygTolvexView::closingQuestion()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    // The user reads the English catalogue's words, never its keys.
    QTemporaryDir catalogues;
    // Held in a variable for the whole test, since the texts below are the catalogue's. Declared
    // after the folder, it is destroyed before the folder is.
    const auto english
        = TestCatalogues::installReference(QStringLiteral("app_en"), catalogues.path());
    QVERIFY(english);
    m_view->setModified(modified);
    // Starts the snapshot timer even in the row where the page counts as unchanged, so each row
    // has a pending snapshot to drop.
    m_view->onPageModified(true);
    QVERIFY(m_view->isSnapshotPending());
    QSignalSpy snapshots(m_view.get(), &WysiwygTolvexView::sig_snapShotWebPageChanged);
    AskedQuestion asked;
    const auto answerer = answerQuestions(asked, QDialogButtonBox::StandardButton(answer));

    // The starting values are the opposite of what the "unchanged" and "no" rows expect, so the
    // call has to write both of them.
    bool accept = false;
    bool save = true;
    m_view->onConfirmationClosingCurrentPage(accept, save);
    QTEST(accept, "accept");
    QTEST(save, "save");
    QCOMPARE(asked.count, modified ? 1 : 0);
    if (modified) {
        QVERIFY(asked.title.isEmpty());
        QCOMPARE(asked.text, QStringLiteral("Do you want to save the changes made to this page "
                                            "before leaving it?"));
        QCOMPARE(asked.informativeText, QStringLiteral("If you click \"No\", your work is lost"));
        QCOMPARE(asked.buttons,
                 QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
        QCOMPARE(asked.defaultButton, QDialogButtonBox::Yes);
    }
    // The pending snapshot of the page being left is dropped: nothing is left to take it.
    QVERIFY(!m_view->isSnapshotPending());
    // Gives a snapshot that was already queued the chance to run, so that the count of 0 means
    // something.
    QCoreApplication::processEvents();
    QCOMPARE(snapshots.count(), 0);
}

// Through the project: staying on the page keeps it current with its changes, and a page
// left after Yes is written.
void tst_WysiwygTolvexView::closingCancelledKeepsPage()
{
    WebPageData *index = m_project->page(QStringLiteral("index.wpml"));
    scene()->selectComponents({component("first")});
    scene()->moveSelectionBy(QPointF(4, 0));
    // Shared by both blocks below, so its count runs on from 1 to 2.
    AskedQuestion asked;
    {
        // The inner scope ends this answerer before the next one is set up, so that a box gets one
        // answer and not two.
        const auto answerer = answerQuestions(asked, QDialogButtonBox::Cancel);
        // Cancelling makes openPage itself fail, so the caller can tell that the page did not
        // change.
        QVERIFY(!m_project->openPage(QStringLiteral("plain.wpml")));
    }
    QCOMPARE(asked.count, 1);
    QCOMPARE(m_view->currentPage(), index);
    QVERIFY(m_view->isModified());

    {
        const auto answerer = answerQuestions(asked, QDialogButtonBox::Yes);
        QVERIFY(m_project->openPage(QStringLiteral("plain.wpml")));
    }
    QCOMPARE(asked.count, 2);
    QCOMPARE(m_mainWindow->saved, QStringList({"index.wpml"}));
    QVERIFY(!m_view->isModified());
    QCOMPARE(m_view->currentPage(), m_project->page(QStringLiteral("plain.wpml")));
}

void tst_WysiwygTolvexView::deleteQuestion_data()
{
    QTest::addColumn<QString>("id");
    // The question's text, with %1 where the page's name goes.
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("accept");
    const QString page = QStringLiteral("Do you really want to delete the page %1?");
    const QString tpl = QStringLiteral("Do you really want to delete the template %1?");
    QTest::newRow("page ok") << "plain.wpml" << page << int(QDialogButtonBox::Ok) << true;
    QTest::newRow("page cancel") << "plain.wpml" << page << int(QDialogButtonBox::Cancel) << false;
    QTest::newRow("template ok") << "base.wtml" << tpl << int(QDialogButtonBox::Ok) << true;
    // A page the project cannot give is named by nothing.
    QTest::newRow("unknown page") << "missing.wpml" << page << int(QDialogButtonBox::Ok) << true;
}

void tst_WysiwygTolvexView::deleteQuestion()
{
    QFETCH(QString, id);
    QFETCH(QString, key);
    QFETCH(int, answer);
    // The user reads the English catalogue's words, never its keys.
    QTemporaryDir catalogues;
    const auto english
        = TestCatalogues::installReference(QStringLiteral("app_en"), catalogues.path());
    QVERIFY(english);

    // Stays empty for "missing.wpml", for which the project has no page. The question then reads
    // "Do you really want to delete the page ?", and Ok is still passed on as accepted.
    QString name;
    // The name the user sees in the page tree.
    if (WebPageData *page = m_project->page(id))
        name = page->virtualFile().virtualPath() + page->virtualFile().virtualName();
    AskedQuestion asked;
    const auto answerer = answerQuestions(asked, QDialogButtonBox::StandardButton(answer));
    // Ok and Cancel are both non-zero, so this starts as false and the Ok rows need the call to
    // set it.
    bool accept = !answer;
    m_view->onConfirmationDeleteCurrentPage(id, accept);
    QTEST(accept, "accept");
    QCOMPARE(asked.count, 1);
    QCOMPARE(asked.title, ApplicationSettings::applicationName());
    QCOMPARE(asked.text, key.arg(name));
    QCOMPARE(asked.informativeText, QStringLiteral("Deleting cannot be undone."));
    QCOMPARE(asked.buttons, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Deleting is final, so the Enter key must lead to Cancel.
    QCOMPARE(asked.defaultButton, QDialogButtonBox::Cancel);
}

void tst_WysiwygTolvexView::deleteWithoutProject()
{
    QVERIFY(m_project->close(WebProject::CloseWithoutSaving));
    AskedQuestion asked;
    const auto answerer = answerQuestions(asked, QDialogButtonBox::Ok);
    // Starts as true, so the refusal has to be written by the call. Without an open site there is
    // nothing to delete.
    bool accept = true;
    m_view->onConfirmationDeleteCurrentPage(QStringLiteral("plain.wpml"), accept);
    QVERIFY(!accept);
    // The question would have been asked within the call.
    QCOMPARE(asked.count, 0);
}

namespace {

// The rulers as the main window hands them to the view.
struct ViewRulers
{
    explicit ViewRulers(WysiwygTolvexView *view)
        : horizontal(new LayoutRuleWidget(&host))
        , vertical(new LayoutRuleWidget(&host))
        , corner(new QWidget(&host))
    {
        // Has to happen before the page is opened, so that the guides read from the file find
        // rulers to appear on. Both tests below create this object first and then reopen the site.
        view->createRulers(horizontal, vertical, corner);
    }

    QList<int> horizontalPositions() const
    {
        QList<int> result;
        for (const LayoutRuleCursorWidget *handle : horizontal->cursors())
            result.append(handle->position());
        return result;
    }

    // Declared before the pointers because members are built in this order and the rulers take it
    // as their parent. As the parent it also deletes them, so the pointers need no cleanup.
    QWidget host;
    LayoutRuleWidget *horizontal;
    LayoutRuleWidget *vertical;
    QWidget *corner;
};

// Values are given as the file stores them, 6 more than the position on the page. The text to
// replace is the fixture's own pair of guides, so this works on a page whose guides are still
// untouched.
bool storeHorizontalGuides(const QString &site, const QByteArray &values)
{
    return replaceInFile(site + "web_pages/index.wpml", "<indexes val=\"26;46\"/>",
                         "<indexes val=\"" + values + "\"/>");
}

} // namespace

void tst_WysiwygTolvexView::guidesOfPage()
{
    ViewRulers rulers(m_view.get());
    // The file is changed behind the project opened by init. The reopening that follows discards
    // that project's state unsaved, so the edit is read and not overwritten.
    QVERIFY(storeHorizontalGuides(m_sites->siteA(), "106;306"));
    QVERIFY(openSite(m_sites->siteA(), QStringLiteral("index.wpml")));
    // The stored 106 and 306 become 100 and 300 on the ruler.
    QCOMPARE(rulers.horizontalPositions(), QList<int>({100, 300}));
    // The rulers measure the page without the scene's margins: 10 on either side horizontally and
    // 10 below. For this page that is 820 - 20 = 800 and 3010 - 10 = 3000.
    QCOMPARE(m_view->rulers()->pageLength(Qt::Horizontal), int(scene()->sceneRect().width()) - 20);
    QCOMPARE(m_view->rulers()->pageLength(Qt::Vertical), int(scene()->sceneRect().height()) - 10);

    m_view->resize(900, 600);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    // Reads one pixel of each guide's column, at row 300 of the viewport. The column is mapped
    // from scene coordinates, as the page's edge need not lie at the viewport's.
    const auto guideColours = [this] {
        const QImage picture = m_view->viewport()->grab().toImage();
        QStringList colours;
        for (int x : {100, 300})
            colours.append(picture.pixelColor(m_view->mapFromScene(QPointF(x, 0)).x(), 300).name());
        return colours;
    };
    // The guides are loaded at this point but not drawn. They appear once the rulers are made
    // visible.
    QVERIFY(!guideColours().contains(QStringLiteral("#00ffff")));
    m_view->rulers()->setRuleVisibility(true);
    QCOMPARE(guideColours(), QStringList({"#00ffff", "#00ffff"}));

    const QString file = m_sites->siteA() + "web_pages/index.wpml";
    QVERIFY(m_project->savePage());
    // The 6 is added again on writing, so an untouched guide returns to the same number and does
    // not drift from save to save.
    QVERIFY(fileBytes(file).contains("<indexes val=\"106;306\"/>"));

    // A handle dragged 20 pixels right is a change of the page.
    QWidget *handle = rulers.horizontal->cursors().at(0);
    const QPoint grip(6, 5);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(grip), QPointF(handle->mapToGlobal(grip)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &press);
    const QPoint moved = grip + QPoint(20, 0);
    // A move event names no button of its own and reports the held one in the buttons argument,
    // which tells a drag from mere hovering.
    QMouseEvent move(QEvent::MouseMove, QPointF(moved), QPointF(handle->mapToGlobal(moved)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    QVERIFY(m_view->isModified());
    QVERIFY(m_project->savePage());
    // 106 + 20 = 126 for the dragged guide, while the other keeps 306.
    QVERIFY(fileBytes(file).contains("<indexes val=\"126;306\"/>"));
}

void tst_WysiwygTolvexView::hiddenGuidesSurviveSaving()
{
    ViewRulers rulers(m_view.get());
    QVERIFY(storeHorizontalGuides(m_sites->siteA(), "106;306"));
    QVERIFY(openSite(m_sites->siteA(), QStringLiteral("index.wpml")));
    // The rulers start out hidden. Saving in that state must not be mistaken for a page without
    // guides.
    QVERIFY(!m_view->rulers()->isRuleVisible());
    scene()->selectComponents({component("first")});
    // An unrelated edit, so that the page is really modified and written again.
    scene()->moveSelectionBy(QPointF(2, 0));
    QVERIFY(m_project->savePage());
    QVERIFY(fileBytes(m_sites->siteA() + "web_pages/index.wpml")
                .contains("<indexes val=\"106;306\"/>"));
    QVERIFY(openSite(m_sites->siteA(), QStringLiteral("index.wpml")));
    // Read back from the saved file, the guides stand where they were although they were never
    // shown.
    QCOMPARE(rulers.horizontalPositions(), QList<int>({100, 300}));
}

// The test class with its Q_OBJECT macro is declared in this source file and not in a header, so
// the generated meta-object code has to be included after it.
VELLORIA_TEST_MAIN(tst_WysiwygTolvexView)
#include "tst_WysiwygTolvexView.moc"
