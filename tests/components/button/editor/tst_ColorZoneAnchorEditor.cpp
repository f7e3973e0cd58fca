/*
 * Checks the colour zone and anchor components inside a live editor canvas that the tests share.
 * Most tests add an element to the scene by its data class name, then follow it from data object
 * to module to painted image or inspector sheet. Only the selection is reset between tests, so
 * elements pile up in the scene and each test works on items it added itself. The last test leaves
 * the scene aside: it writes a page file into the project and reads its anchors back through the
 * link widget.
 */
#include "ButtonEditorCanvas.h"
#include "TestMain.h"
#include "components/button/TlvxDataAnchor.h"
#include "components/button/TlvxDataColorZone.h"
#include "components/button/editor/InspectorAnchor_general.h"
#include "components/button/editor/TlvxModuleAnchor.h"
#include "components/button/editor/TlvxModuleColorZone.h"
#include "editor/TlvxLinkWidget.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/WebProject.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <memory>

namespace {

// Accepts the bounds in either order and widens them by 3 on both sides for rounding: for 91 and
// 34, values from 31 to 94 pass.
bool between(int value, int a, int b)
{
    return value >= qMin(a, b) - 3 && value <= qMax(a, b) + 3;
}

} // namespace

// Qt Test runs the private slots in declaration order, with initTestCase() and cleanupTestCase()
// once around them all and init() before each test.
class tst_ColorZoneAnchorEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void newZone();
    void zoneMinimumSizeAndLinkNotice();
    void zoneSheets();
    void newAnchor();
    void anchorNameEdit();
    void linkWidgetOffersPageAnchors();

private:
    // Both accessors borrow from the canvas, so they may be used only between initTestCase() and
    // cleanupTestCase().
    WysiwygTlvxScene *scene() const { return m_canvas->scene(); }
    WysiwygInspector *inspector() const { return m_canvas->inspector(); }

    std::unique_ptr<ButtonEditorCanvas> m_canvas;
};

void tst_ColorZoneAnchorEditor::initTestCase()
{
    m_canvas = std::make_unique<ButtonEditorCanvas>();
    // A failure here makes Qt Test skip the test functions, which is why they use the canvas
    // without checking it.
    QVERIFY(m_canvas->open());
}

void tst_ColorZoneAnchorEditor::cleanupTestCase()
{
    m_canvas.reset();
}

void tst_ColorZoneAnchorEditor::init()
{
    scene()->clearSelection();
}

void tst_ColorZoneAnchorEditor::newZone()
{
    WysiwygComponent *item = scene()->addNewElement(QStringLiteral("TlvxDataColorZone"), QString());
    QVERIFY(item);
    auto *module = qobject_cast<TlvxModuleColorZone *>(item->module());
    QVERIFY(module);
    // wait() counts only emissions that arrive while it runs, so nothing between this line and the
    // wait may spin the event loop.
    QSignalSpy loaded(module, &TlvxModuleGeneric::webkitContentLoaded);
    const TlvxDataColorZone *data = module->zoneData();
    QCOMPARE(data->geometry().size(), QSize(150, 100));
    QCOMPARE(data->background().cornerSizes(), (QList<int>{5, 5, 5, 5}));
    const GradientValue &gradient = data->background().gradient();
    QVERIFY(gradient.hasGradient());
    // Equal x values make the gradient run straight down.
    QCOMPARE(gradient.pt1(), QPointF(0, 0));
    QCOMPARE(gradient.pt2(), QPointF(0, 100));
    QCOMPARE(gradient.col1().toQColor(), QColor("#5ba1f9"));
    QCOMPARE(gradient.col2().toQColor(), QColor("#226fdb"));
    QVERIFY(module->canRotate());

    // The renderer's picture: its centre lies between the two colours.
    QVERIFY(loaded.wait(30000));
    // The middle of the 150 x 100 zone, where an even blend would give about red 62, green 136,
    // blue 234.
    const QColor centre = ButtonEditorCanvas::paintModule(item).pixelColor(75, 50);
    const QColor top("#5ba1f9");
    const QColor bottom("#226fdb");
    QVERIFY2(between(centre.red(), top.red(), bottom.red())
                 && between(centre.green(), top.green(), bottom.green())
                 && between(centre.blue(), top.blue(), bottom.blue()),
             qPrintable(centre.name()));
    // The tolerance in between() lets the end colours themselves through; this rules out a zone
    // filled with just one of them.
    QVERIFY(centre != top && centre != bottom);
}

void tst_ColorZoneAnchorEditor::zoneMinimumSizeAndLinkNotice()
{
    WysiwygComponent *item = scene()->addNewElement(QStringLiteral("TlvxDataColorZone"), QString());
    auto *module = qobject_cast<TlvxModuleColorZone *>(item->module());
    TlvxDataColorZone *data = module->zoneData();
    data->background().setBorderSize(20);
    module->updateLiveStyle();
    // A border of 20 on both sides plus one pixel of content: 2 * 20 + 1 = 41.
    QCOMPARE(item->minimumSize(), QSize(41, 41));

    // With the renderer off, the image holds only what the editor paints itself, so the link
    // notice shows up against transparent pixels.
    module->setRendererEnabled(false);
    const QImage plain = ButtonEditorCanvas::paintModule(item);
    data->link().setWebUrl(QStringLiteral("http://example.org/"));
    const QImage linked = ButtonEditorCanvas::paintModule(item);
    // The notice belongs near the top right corner: (140, 5) gains paint once a link is set, while
    // (10, 90) at the bottom left stays transparent.
    QCOMPARE(plain.pixelColor(140, 5).alpha(), 0);
    QVERIFY(linked.pixelColor(140, 5).alpha() > 0);
    QCOMPARE(linked.pixelColor(10, 90).alpha(), 0);
}

void tst_ColorZoneAnchorEditor::zoneSheets()
{
    WysiwygComponent *item = scene()->addNewElement(QStringLiteral("TlvxDataColorZone"), QString());
    scene()->selectComponents({item});
    QCOMPARE(ButtonEditorCanvas::shownSheets(inspector()),
             (QStringList{"InspectorBackground", "InspectorHyperlink", "InspectorGeometry"}));
    QCOMPARE(inspector()->windowTitle(), QStringLiteral("Color zone properties"));
    auto *opacity = inspector()
                        ->sheet(QStringLiteral("InspectorBackground"))
                        ->findChild<QGroupBox *>(QStringLiteral("gbOpacity"));
    QVERIFY(opacity);
    // isHidden() reports only an explicit hide; isVisible() would also be false whenever a parent
    // is not shown.
    QVERIFY(!opacity->isHidden());
}

void tst_ColorZoneAnchorEditor::newAnchor()
{
    WysiwygComponent *item = scene()->addNewElement(QStringLiteral("TlvxDataAnchor"), QString());
    auto *module = qobject_cast<TlvxModuleAnchor *>(item->module());
    QVERIFY(module);
    TlvxDataAnchor *data = module->anchorData();
    QCOMPARE(data->geometry().size(), QSize(140, 35));
    QVERIFY(!module->canRotate());
    QCOMPARE(module->caption(), QStringLiteral("Component Name"));
    QCOMPARE(module->inspectorTitle(), QStringLiteral("Anchor properties"));
    // Blue placeholder while unnamed, green once named.
    QColor box = ButtonEditorCanvas::paintModule(item).pixelColor(70, 30);
    // Comparing channels keeps the check independent of the exact shade.
    QVERIFY2(box.blue() > box.green(), qPrintable(box.name(QColor::HexArgb)));
    data->setAnchorName(QStringLiteral("intro"));
    QCOMPARE(module->caption(), QStringLiteral("#intro"));
    box = ButtonEditorCanvas::paintModule(item).pixelColor(70, 30);
    QVERIFY2(box.green() > box.blue(), qPrintable(box.name(QColor::HexArgb)));

    QCOMPARE(item->minimumSize(), QSize(1, 1));
    // Naming the anchor directly on its data leaves the minimum size at 1 x 1; it takes this
    // notification to raise it to 100 x 35.
    module->onPropertyChanged(QString());
    QCOMPARE(item->minimumSize(), QSize(100, 35));
}

void tst_ColorZoneAnchorEditor::anchorNameEdit()
{
    WysiwygComponent *first = scene()->addNewElement(QStringLiteral("TlvxDataAnchor"), QString());
    WysiwygComponent *second = scene()->addNewElement(QStringLiteral("TlvxDataAnchor"), QString());
    // With two anchors selected, one edit in the sheet must reach both.
    scene()->selectComponents({first, second});
    QCOMPARE(ButtonEditorCanvas::shownSheets(inspector()),
             (QStringList{"InspectorAnchor_general", "InspectorGeometry"}));
    auto *sheet = qobject_cast<InspectorAnchor_general *>(
        inspector()->sheet(QStringLiteral("InspectorAnchor_general")));
    QVERIFY(sheet);
    QCOMPARE(sheet->iconName(), QStringLiteral("inspect_anchor.png"));
    QVERIFY(QFileInfo::exists(QStringLiteral(
        VELLORIA_SOURCE_DIR "/datas/skins/default/images/wysiwyg/inspect_anchor.png")));
    QLineEdit *edit = sheet->nameEdit();
    // The stack is shared with earlier tests, so only the difference counts.
    const int steps = scene()->undoStack()->count();
    QTest::keyClicks(edit, QStringLiteral("a b.c"));
    // The accented letter is sent as event text without a key code of its own. It is refused like
    // the space and the dot, and the three accepted letters together make a single undo step.
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QStringLiteral("\u00e9"),
                        Qt::NoModifier);
    QCOMPARE(edit->text(), QStringLiteral("abc"));
    QCOMPARE(scene()->undoStack()->count(), steps + 1);
    for (WysiwygComponent *item : {first, second})
        QCOMPARE(dynamic_cast<TlvxDataAnchor *>(item->getData())->anchorName(),
                 QStringLiteral("abc"));

    // Underscore, hyphen and digits are accepted after "abc", giving 3 + 12 = 15 characters; the
    // capitals typed last do not get in.
    QTest::keyClicks(edit, QStringLiteral("_-0123456789ABC"));
    QCOMPARE(edit->text(), QStringLiteral("abc_-0123456789"));
    // Emptying the field is passed on to the data as well, so an anchor can become unnamed again.
    edit->clear();
    QVERIFY(dynamic_cast<TlvxDataAnchor *>(first->getData())->anchorName().isEmpty());
}

void tst_ColorZoneAnchorEditor::linkWidgetOffersPageAnchors()
{
    // A page file holding two anchors as the class stores them.
    QString components;
    for (const char *name : {"intro", "end"}) {
        TlvxDataAnchor anchor;
        anchor.setAnchorName(QLatin1String(name));
        // As an item of the page's component list: an element naming its class.
        components += anchor.toXmlString(QStringLiteral("OBJECT"), false)
                          .replace(QStringLiteral("<OBJECT"),
                                   QStringLiteral("<OBJECT type=\"TlvxDataAnchor\""));
    }
    QFile page(m_canvas->project()->projectContext().webPagesPath()
               + QStringLiteral("anchors.wpml"));
    // Opening for writing creates the file but not its folder.
    QVERIFY(QDir().mkpath(QFileInfo(page).path()));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page><components>"
               + components.toUtf8() + "</components></web_page>\n");
    // Closing flushes the buffered text, so the widget finds the complete page on disk.
    page.close();

    TlvxLinkWidget widget(nullptr, 0x6f, nullptr);
    HyperLink link;
    link.setLinkType(HyperLink::InternalPageLink);
    link.setUrl(QStringLiteral("anchors.wpml"));
    link.setAnchor(QStringLiteral("end"));
    widget.setValue(link);
    QStringList items;
    for (int i = 0; i < widget.anchorCombo()->count(); ++i)
        items << widget.anchorCombo()->itemText(i);
    // The page's anchors keep their file order between the two fixed entries. The link stores the
    // bare name "end", and the "#" is added for display.
    QCOMPARE(items, (QStringList{"Top", "#intro", "#end", "Bottom"}));
    QCOMPARE(widget.anchorCombo()->currentText(), QStringLiteral("#end"));
}

VELLORIA_TEST_MAIN(tst_ColorZoneAnchorEditor)
#include "tst_ColorZoneAnchorEditor.moc"
