/*
 * Exercises TlvxModuleGeneric and the scene parts it works with, using a small data class and a
 * module that paints little more than its icon. Tests that need a component serialize the data
 * class to XML and let a scene build the item from that dump; the others call a bare module
 * directly. Painting is judged by drawing into a transparent image and looking for pixels of a
 * known colour. initTestCase has to run first, because it registers the data class by name and
 * caches the icon that later paint calls look up.
 */
#include "TestMain.h"
#include "core/xml/XmlMappingRegistration.h"
#include "editor/TlvxModuleGeneric.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygComponentButton.h"
#include "editor/WysiwygScene.h"
#include "project/MultilanguageSettings.h"
#include "project/TlvxDataGeneric.h"
#include "project/WebProject.h"

#include <QComboBox>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

// A component whose content can be missing; the module paints its placeholder.
class ModuleTestData : public TlvxDataGeneric
{
public:
    // The same string serves as the type name in createComponentFromDump, as the registration name
    // in initTestCase and as the first part of the icon's cache key, so all three have to change
    // together.
    QString className() const override { return QStringLiteral("ModuleTestData"); }
    WysiwygModuleGeneric *createModule() override;
    // Together with the item's active state this decides what is painted: an inactive component
    // without content shows neither icon nor link notice, while an active one shows both even when
    // empty.
    bool hasContent() const override { return content; }
    bool hasBackground() const override { return true; }
    void xmlSerializeData(XmlMappingContext *ctx) override
    {
        // The base class maps its own values, geometry and border among them, before the two extra
        // ones. A field left out here would not survive the trip through the dump, and addItem
        // would hand back a component with the default value.
        TlvxDataGeneric::xmlSerializeData(ctx);
        xmlMap(ctx, QStringLiteral("content"), content);
        xmlMap(ctx, QStringLiteral("caption"), caption);
    }

    bool content = false;
    // Plays no part in painting. It carries a recognisable value through dump, removal and undo,
    // to show that subclass data is restored too.
    QString caption;
};

// Q_OBJECT gives the class its own meta-object, and with it the name "ModuleTestModule" that
// displayName() is expected to use as translation context.
class ModuleTestModule : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    void paint(QPainter *painter) override { paintComponentIconInside(painter, QString()); }
    QStringList inspectorSheetNames() const override { return {}; }
    QString inspectorTitle() const override { return QStringLiteral("Test"); }
};

WysiwygModuleGeneric *ModuleTestData::createModule()
{
    // Defined outside the class because ModuleTestModule has to be complete before it can be
    // created. moduleOf relies on this being the concrete type behind every item made from
    // ModuleTestData.
    return new ModuleTestModule;
}

namespace {

// Translates "Component Name" in the context of the test module only.
class ModuleNameTranslator : public QTranslator
{
public:
    // No translation file is loaded, so the base class would report itself empty and
    // installTranslator would return false.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "ModuleTestModule") == 0 && qstrcmp(sourceText, "Component Name") == 0)
            return QStringLiteral("Composant d'essai");
        // A null string means "no translation here", so Qt goes on to other translators and
        // finally to the source text.
        return {};
    }
};

// Builds the item the way a stored component is built: a temporary data object is written to XML
// and the scene creates its own from that, so changing the local object later has no effect.
// pageElement also decides whether the item is active and whether it gets buttons. The returned
// pointer is the scene's item and must not be used after the scene is gone.
WysiwygComponent *addItem(WysiwygScene &scene, bool pageElement, bool content = false,
                          int border = 0, const QSize &size = QSize(60, 60))
{
    ModuleTestData data;
    data.geometry().setPos(QPoint(100, 100));
    data.geometry().setSize(size);
    data.content = content;
    data.caption = QStringLiteral("kept");
    data.background().setBorderSize(border);
    const QString id = scene.createComponentFromDump(data.className(),
                                                     data.toXmlString(QStringLiteral("dump"), true),
                                                     pageElement, QString(), false);
    return scene.componentById(id);
}

ModuleTestModule *moduleOf(WysiwygComponent *item)
{
    // Unchecked cast, valid for items from addItem because their data creates a ModuleTestModule.
    return static_cast<ModuleTestModule *>(item->module());
}

QImage blankImage(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels. Filling it makes alpha 0 mean "nothing was painted here"
    // and lets whole images be compared for equality.
    image.fill(Qt::transparent);
    return image;
}

// Returns the smallest rect around all matching pixels, or a null rect if there are none, which
// callers test with isEmpty(). Gaps inside the shape do not show in the result.
QRect boundsOf(const QImage &image, const std::function<bool(const QColor &)> &matches)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (matches(image.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// The alpha limit keeps the translucent placeholder, with its alpha of 51 or 76, from counting as
// part of the icon. The same holds for the other colour tests here.
bool isMagenta(const QColor &c)
{
    return c.red() > 200 && c.green() < 60 && c.blue() > 200 && c.alpha() > 200;
}

bool isWhite(const QColor &c)
{
    return c.red() > 200 && c.green() > 200 && c.blue() > 200 && c.alpha() > 200;
}

// Calls paint() directly, without a view, so the hover state comes from the option and not from a
// real mouse. The image matches the button's 23 x 23 rect starting at 0,0, so image pixels equal
// button coordinates.
QImage paintButton(WysiwygComponentButton *button, QStyle::State state)
{
    QImage image = blankImage(QSize(23, 23));
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    option.state = state;
    button->paint(&painter, &option, nullptr);
    return image;
}

bool isLabelText(const QColor &c)
{
    return c.red() < 120 && c.green() < 120 && c.blue() < 120 && c.alpha() > 200;
}

// The tolerance covers rounding in translucent painting: at alpha 51 a premultiplied channel has
// steps of 255 / 51 = 5, so a colour can come back about 2.5 off. A mismatch records the failure
// but returns from this helper only, so the caller carries on.
void compareColor(const QColor &actual, const QColor &expected)
{
    QVERIFY2(qAbs(actual.red() - expected.red()) <= 3
                 && qAbs(actual.green() - expected.green()) <= 3
                 && qAbs(actual.blue() - expected.blue()) <= 3
                 && qAbs(actual.alpha() - expected.alpha()) <= 1,
             qPrintable(QStringLiteral("%1 instead of %2")
                            .arg(actual.name(QColor::HexArgb), expected.name(QColor::HexArgb))));
}

// Sends press and release straight to the scene, so no view or window is needed. sendEvent
// delivers at once, so the caller can check the effect on the next line.
void click(QGraphicsScene &scene, const QPointF &pos)
{
    for (QEvent::Type type : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(pos);
        event.setButtonDownScenePos(Qt::LeftButton, pos);
        event.setButton(Qt::LeftButton);
        // buttons() holds what is still down after the event, so it is empty on release, while
        // button() names the one that caused the event.
        event.setButtons(type == QEvent::GraphicsSceneMousePress ? Qt::LeftButton : Qt::NoButton);
        QCoreApplication::sendEvent(&scene, &event);
    }
}

// Keeps the order of gripsAndButtons(). The tests depend on it: index 0 is the red button that
// removes, index 1 the blue one that asks for the inspector.
QList<WysiwygComponentButton *> buttonsOf(WysiwygComponent *item)
{
    QList<WysiwygComponentButton *> buttons;
    const QList<QGraphicsItem *> decorations = item->gripsAndButtons();
    for (QGraphicsItem *decoration : decorations) {
        // The type check filters out the grips and is what makes the cast valid.
        if (decoration->type() == WysiwygComponentButton::Type)
            buttons.append(static_cast<WysiwygComponentButton *>(decoration));
    }
    return buttons;
}

} // namespace

class tst_TlvxModuleGeneric : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void displayName();
    void itemButtons();
    void redButtonRemovesInOneUndoStep();
    void blueButtonAsksForTheInspector();
    void borderRule_data();
    void borderRule();
    void borderRuleOnlyForTheBorderSize();
    void currentLanguageFallsBackToTheDefault();
    void placeholder_data();
    void placeholder();
    void componentIcon();
    void linkNotice_data();
    void linkNotice();

private:
    // Lives as long as the test object, so the icon and the skin picture stay on disk for all test
    // functions and are deleted at the end.
    QTemporaryDir m_dir;
};

void tst_TlvxModuleGeneric::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Without this registration the scene could not turn the class name in addItem back into a
    // ModuleTestData.
    XmlMappingRegistration::add<ModuleTestData>(QStringLiteral("ModuleTestData"));
    // The class icon of the test component, cached before any painting asks for it.
    QImage icon(32, 32, QImage::Format_ARGB32);
    // Magenta occurs neither in the white pictograms nor in the dark label, so isMagenta finds the
    // icon alone.
    icon.fill(Qt::magenta);
    const QString path = m_dir.filePath(QStringLiteral("icon.png"));
    QVERIFY(icon.save(path));
    QVERIFY(!WysiwygModuleGeneric::cachedPixmap(QStringLiteral("ModuleTestData::img_icon"), path,
                                                QSize())
                 ->isNull());
}

void tst_TlvxModuleGeneric::displayName()
{
    ModuleTestModule module;
    // With no translator installed the source text itself comes back.
    QCOMPARE(module.displayName(), QStringLiteral("Component Name"));
    ModuleNameTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCOMPARE(module.displayName(), QStringLiteral("Composant d'essai"));
    QCoreApplication::removeTranslator(&translator);
}

void tst_TlvxModuleGeneric::itemButtons()
{
    WysiwygScene scene;
    WysiwygComponent *item = addItem(scene, true);
    const QList<WysiwygComponentButton *> buttons = buttonsOf(item);
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(buttons.at(0)->theme(), 0);
    QCOMPARE(buttons.at(1)->theme(), 1);
    for (WysiwygComponentButton *button : buttons) {
        QCOMPARE(button->scene(), &scene);
        QCOMPARE(button->rect(), QRectF(0, 0, 23, 23));
        // Buttons exist from the start but stay hidden until the item is selected, which is why
        // the click tests select it first.
        QVERIFY(!button->isVisible());
        QVERIFY(!button->backgroundPixmap().isNull());
        // The white pictograms: 19 x 19 at rest, 21 x 21 under the mouse, centred.
        const QRect normal = boundsOf(paintButton(button, QStyle::State_None), isWhite);
        const QRect hover = boundsOf(paintButton(button, QStyle::State_MouseOver), isWhite);
        QVERIFY(!normal.isEmpty());
        // Centring in 23 pixels gives an offset of (23 - 19) / 2 = 2 at rest and (23 - 21) / 2 = 1
        // under the mouse.
        QVERIFY(QRect(2, 2, 19, 19).contains(normal));
        QVERIFY(QRect(1, 1, 21, 21).contains(hover));
        QVERIFY(hover.width() > normal.width());
    }
    // Template elements get no buttons.
    QVERIFY(buttonsOf(addItem(scene, false)).isEmpty());
}

void tst_TlvxModuleGeneric::redButtonRemovesInOneUndoStep()
{
    WysiwygScene scene;
    scene.setSceneRect(0, 0, 1000, 800);
    WysiwygComponent *item = addItem(scene, true);
    const QString id = item->getComponentId();
    // Taken before the removal, as the reference for the restored component.
    const QString dump = item->getData()->toXmlString(QStringLiteral("dump"), true);
    scene.selectComponents({item});
    WysiwygComponentButton *red = buttonsOf(item).at(0);
    QVERIFY(red->isVisible());

    click(scene, red->sceneBoundingRect().center());
    QCOMPARE(scene.undoStack()->count(), 1);
    QCOMPARE(scene.undoStack()->text(0), QStringLiteral("Remove 'Component Name' !"));
    // From here on item and red must not be used. The component is looked up again by its id,
    // which undo keeps.
    QVERIFY(!scene.componentById(id));

    scene.undo();
    WysiwygComponent *restored = scene.componentById(id);
    QVERIFY(restored);
    QCOMPARE(restored->getData()->toXmlString(QStringLiteral("dump"), true), dump);
    QCOMPARE(static_cast<ModuleTestData *>(restored->getData())->caption, QStringLiteral("kept"));
}

void tst_TlvxModuleGeneric::blueButtonAsksForTheInspector()
{
    WysiwygScene scene;
    scene.setSceneRect(0, 0, 1000, 800);
    WysiwygComponent *item = addItem(scene, true);
    scene.selectComponents({item});
    WysiwygComponentButton *blue = buttonsOf(item).at(1);
    QVERIFY(blue->isVisible());
    // The spy has to exist before the click, since it records only signals sent after its
    // creation.
    QSignalSpy required(&scene, &WysiwygScene::inspector_required);
    click(scene, blue->sceneBoundingRect().center());
    QCOMPARE(required.count(), 1);
    QCOMPARE(scene.undoStack()->count(), 0);
}

void tst_TlvxModuleGeneric::borderRule_data()
{
    QTest::addColumn<int>("oldBorder");
    QTest::addColumn<int>("newBorder");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("rot");
    QTest::addColumn<QRect>("expected");

    // The rect grows by the border change on each side: 10 - 3 = 7 for the position, 100 + 2 * 3 =
    // 106 and 50 + 2 * 3 = 56 for the size. The next row is the exact reverse.
    QTest::newRow("0 to 3") << 0 << 3 << QRect(10, 10, 100, 50) << 0 << QRect(7, 7, 106, 56);
    QTest::newRow("3 to 0") << 3 << 0 << QRect(7, 7, 106, 56) << 0 << QRect(10, 10, 100, 50);
    // 5 - 10 would give -5, so the position stops at 0, while the size still grows by the full 20.
    QTest::newRow("0 to 10, kept on the page")
        << 0 << 10 << QRect(5, 5, 100, 50) << 0 << QRect(0, 0, 120, 70);
    QTest::newRow("unchanged") << 4 << 4 << QRect(10, 10, 100, 50) << 0 << QRect(10, 10, 100, 50);
    // The shift turns with the component: (-3, -3) rotated by 90 degrees becomes (3, -3), so 200,
    // 200 moves to 203, 197. The size is that of the unturned rect and grows as usual.
    QTest::newRow("turned by 90 degrees")
        << 0 << 3 << QRect(200, 200, 100, 50) << 90 << QRect(203, 197, 106, 56);
}

void tst_TlvxModuleGeneric::borderRule()
{
    QFETCH(int, oldBorder);
    QFETCH(int, newBorder);
    QFETCH(QRect, geometry);
    QFETCH(int, rot);
    QFETCH(QRect, expected);

    ModuleTestModule module;
    ModuleTestData before;
    before.background().setBorderSize(oldBorder);
    before.geometry().setPos(geometry.topLeft());
    before.geometry().setSize(geometry.size());
    before.geometry().setRot(rot);
    ModuleTestData after;
    // Both objects start equal, so the border size is the only difference the rule can react to.
    after.copy(before);
    after.background().setBorderSize(newBorder);
    QCOMPARE(module.borderWidth(&after), newBorder);

    QComboBox combo;
    combo.setObjectName(QStringLiteral("cb_border_size"));
    // The rule recognises its control by object name and widget type; true reports that it was
    // applied.
    QVERIFY(module.onInspectorValueChanged(&combo, &before, &after));
    QCOMPARE(QRect(after.geometry().pos(), after.geometry().size()), expected);
    QCOMPARE(after.geometry().rot(), rot);
}

void tst_TlvxModuleGeneric::borderRuleOnlyForTheBorderSize()
{
    ModuleTestModule module;
    ModuleTestData before;
    before.geometry().setPos(QPoint(10, 10));
    before.geometry().setSize(QSize(100, 50));
    ModuleTestData after;
    after.copy(before);
    after.background().setBorderSize(3);

    QComboBox otherCombo;
    otherCombo.setObjectName(QStringLiteral("cb_border_color"));
    QSpinBox spin;
    spin.setObjectName(QStringLiteral("cb_border_size"));
    // One widget has the right type with another name, the other the right name with another type.
    // Neither may trigger the rule, although the border size differs. The casts give the list a
    // single element type.
    for (QWidget *widget : {static_cast<QWidget *>(&otherCombo), static_cast<QWidget *>(&spin)})
        QVERIFY(!module.onInspectorValueChanged(widget, &before, &after));
    QCOMPARE(after.geometry().pos(), QPoint(10, 10));
    QCOMPARE(after.geometry().size(), QSize(100, 50));
}

void tst_TlvxModuleGeneric::currentLanguageFallsBackToTheDefault()
{
    // Outside a page editor the module has no language of its own.
    const char *outsideEditor = "dev error:TlvxModuleGeneric::getCurrentLangCode";
    ModuleTestModule module;
    WebProject::setCurrentProject(nullptr);
    // Covers one message only, so it is repeated before the second call. The test also fails if
    // the warning does not appear.
    QTest::ignoreMessage(QtWarningMsg, outsideEditor);
    QVERIFY(module.getCurrentLangCodeOrDefault().isEmpty());

    WebProject project;
    MultilanguageSettings languages;
    languages.setMultilanguage(true);
    languages.setLanguages({"de", "en"});
    project.setMultilanguageSettings(languages);
    WebProject::setCurrentProject(&project);
    QTest::ignoreMessage(QtWarningMsg, outsideEditor);
    // The first language in the list acts as the default.
    QCOMPARE(module.getCurrentLangCodeOrDefault(), QStringLiteral("de"));
    // The project is a local object, so the global pointer has to be cleared before it is
    // destroyed.
    WebProject::setCurrentProject(nullptr);
}

void tst_TlvxModuleGeneric::placeholder_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("content");
    QTest::addColumn<QColor>("top");
    QTest::addColumn<QColor>("bottom");

    // The colours are the two ends of a vertical gradient. Content lowers the alpha from 76 to 51,
    // and an inactive component gets greys instead of colours.
    QTest::newRow("empty") << true << false << QColor(192, 252, 254, 76) << QColor(5, 95, 192, 76);
    QTest::newRow("with content") << true << true << QColor(176, 255, 184, 51)
                                  << QColor(0, 188, 0, 51);
    QTest::newRow("empty, inactive")
        << false << false << QColor(231, 231, 231, 76) << QColor(79, 79, 79, 76);
    QTest::newRow("with content, inactive")
        << false << true << QColor(216, 216, 216, 51) << QColor(94, 94, 94, 51);
}

void tst_TlvxModuleGeneric::placeholder()
{
    QFETCH(bool, active);
    QFETCH(bool, content);
    QFETCH(QColor, top);
    QFETCH(QColor, bottom);

    WysiwygScene scene;
    WysiwygComponent *item = addItem(scene, active, content);
    QCOMPARE(item->isActive(), active);
    QImage image = blankImage(QSize(40, 40));
    {
        QPainter painter(&image);
        // Sets a brush on purpose, to show that paintPlaceholder leaves the painter with none.
        painter.setBrush(Qt::red);
        moduleOf(item)->paintPlaceholder(&painter, QRect(0, 0, 40, 40));
        QCOMPARE(painter.brush().style(), Qt::NoBrush);
    }
    // Column 20 is in the middle, clear of the rounded corners; rows 0 and 39 are the first and
    // last of the rect.
    compareColor(image.pixelColor(20, 0), top);
    compareColor(image.pixelColor(20, 39), bottom);
    // Rounded corners.
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(image.pixelColor(39, 39).alpha(), 0);
}

void tst_TlvxModuleGeneric::componentIcon()
{
    WysiwygScene scene;
    WysiwygComponent *item = addItem(scene, true);
    WysiwygComponent *inactive = addItem(scene, false);

    // An inactive component without content shows nothing.
    QImage image = blankImage(QSize(120, 120));
    {
        QPainter painter(&image);
        moduleOf(inactive)->paintComponentIcon(&painter, QRect(0, 0, 120, 120),
                                               QStringLiteral("Video"), true);
    }
    // This also proves the image is still blank, so the next block can paint on it again.
    QCOMPARE(image, blankImage(QSize(120, 120)));

    // Icon and label centred together, the label below the icon.
    {
        QPainter painter(&image);
        moduleOf(item)->paintComponentIcon(&painter, QRect(0, 0, 120, 120),
                                           QStringLiteral("  Video  "), true);
    }
    const QRect icon = boundsOf(image, isMagenta);
    const QRect text = boundsOf(image, isLabelText);
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY(qAbs(icon.center().x() - 60) <= 1);
    QVERIFY(!text.isEmpty());
    QVERIFY(text.top() > icon.bottom());
    QVERIFY(qAbs(text.center().x() - 60) <= 2);
    // Icon and label are centred as one block. The wider tolerance leaves room for font metrics,
    // which differ between systems.
    QVERIFY(qAbs((icon.top() + text.bottom()) / 2 - 60) <= 4);

    // Too little room: the icon shrinks into the rect less its 4-pixel margin.
    image = blankImage(QSize(30, 30));
    {
        QPainter painter(&image);
        moduleOf(item)->paintComponentIcon(&painter, QRect(0, 0, 30, 30), QString(), true);
    }
    const QRect small = boundsOf(image, isMagenta);
    // 30 - 2 * 4 leaves 22 pixels. The lower limit of 20 allows for edge pixels that scaling
    // blends too far to count as magenta.
    QVERIFY(small.width() <= 22 && small.height() <= 22 && small.width() >= 20);
    QVERIFY(QRect(4, 4, 22, 22).contains(small));

    // Inside the border: nothing is painted over the border ring.
    WysiwygComponent *bordered = addItem(scene, true, false, 10);
    image = blankImage(QSize(60, 60));
    {
        QPainter painter(&image);
        moduleOf(bordered)->paint(&painter);
    }
    // The border of 10 covers columns 0 to 9, so column 5 must stay untouched. Column 12 is inside
    // it but left of the centred icon, which at 32 pixels wide starts at 14.
    QCOMPARE(image.pixelColor(5, 30).alpha(), 0);
    QVERIFY(image.pixelColor(12, 30).alpha() > 0);
    QVERIFY(isMagenta(image.pixelColor(30, 30)));
}

void tst_TlvxModuleGeneric::linkNotice_data()
{
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("content");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("shown");

    const QStringList link{QStringLiteral("image"), QStringLiteral("link")};
    const QRect wide(10, 10, 100, 50);
    QTest::newRow("link") << link << true << false << wide << true;
    QTest::newRow("no notice") << QStringList() << true << false << wide << false;
    QTest::newRow("other notices")
        << QStringList{QStringLiteral("image")} << true << false << wide << false;
    // 12 pixels are narrower than the 16-pixel picture, so nothing is drawn even though the height
    // would do.
    QTest::newRow("too small") << link << true << false << QRect(10, 10, 12, 50) << false;
    QTest::newRow("inactive without content") << link << false << false << wide << false;
    QTest::newRow("inactive with content") << link << false << true << wide << true;
}

void tst_TlvxModuleGeneric::linkNotice()
{
    QFETCH(QStringList, notices);
    QFETCH(bool, active);
    QFETCH(bool, content);
    QFETCH(QRect, rect);
    QFETCH(bool, shown);

    // The skin picture is read relative to the program's folder, the current folder.
    const QString previous = QDir::currentPath();
    // Runs for each data row; mkpath also succeeds when the folder already exists.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("datas/skins/default/images/wysiwyg")));
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(
        m_dir.filePath(QStringLiteral("datas/skins/default/images/wysiwyg/link_notice.png"))));
    QVERIFY(QDir::setCurrent(m_dir.path()));

    WysiwygScene scene;
    WysiwygComponent *item = addItem(scene, active, content);
    QImage image = blankImage(QSize(120, 80));
    {
        QPainter painter(&image);
        moduleOf(item)->paintLinkNotice(&painter, rect, notices);
    }
    // The current folder belongs to the whole process, so it is put back before the checks below,
    // which can leave the function early.
    QVERIFY(QDir::setCurrent(previous));

    if (!shown) {
        QCOMPARE(image, blankImage(QSize(120, 80)));
        return;
    }
    // QRect::right() is the last column inside the rect. For the wide rect it is 10 + 100 - 1 =
    // 109, so the picture covers columns 94 to 109 in the top right corner. The exact colour match
    // also requires it to be drawn opaque and unscaled.
    QCOMPARE(boundsOf(image, [](const QColor &c) { return c == QColor(Qt::blue); }),
             QRect(rect.right() - 15, rect.top(), 16, 16));
}

// The .moc include that follows is needed because the Q_OBJECT classes are defined in this source
// file; without it their meta-object code would be missing at link time.
VELLORIA_TEST_MAIN(tst_TlvxModuleGeneric)
#include "tst_TlvxModuleGeneric.moc"
