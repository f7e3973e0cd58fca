/*
 * Puts buttons on the scene of one shared ButtonEditorCanvas and checks their data, their modules
 * and what the modules draw. Elements come either from addNewElement, which gives them the
 * starting look, or from an XML dump, which must keep the stored look. The canvas lives from
 * initTestCase to cleanupTestCase and the tests leave components behind, so undo steps are counted
 * from a value read at the start of a test. Drawing is asynchronous and has to be awaited before
 * pixels are read.
 */
#include "ButtonEditorCanvas.h"
#include "ComponentGrips.h"
#include "GenerationServicesStub.h"
#include "TestMain.h"
#include "components/button/TlvxDataButtonV4.h"
#include "components/button/TlvxLanguageDataButton.h"
#include "components/button/editor/TlvxModuleButton.h"
#include "components/button/editor/TlvxModuleButtonV4.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/WebProject.h"

#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <memory>

namespace {

// Works for both generations, since the fourth generation's data derives from the first's. The
// cast gives null for other data, so it is meant for items known to hold a button.
TlvxDataButton *buttonOf(WysiwygComponent *item)
{
    return dynamic_cast<TlvxDataButton *>(item->getData());
}

} // namespace

// Buttons of both generations on the page canvas: the look of a new button, its drawing through
// the renderer, its least size and the state pictures following its size.
class tst_ButtonModule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void newButton_data();
    void newButton();
    void drawnFromItsMarkup();
    void blogLinkButton();
    void loadedButtonKeepsItsLook();
    void gripStopsAtLeastSize();
    void statePicturesFollowTheSize();

private:
    // Both shortcuts go through m_canvas and are valid only between initTestCase and
    // cleanupTestCase.
    WysiwygTlvxScene *scene() const { return m_canvas->scene(); }
    WysiwygTolvexView *view() const { return m_canvas->view(); }

    std::unique_ptr<ButtonEditorCanvas> m_canvas;
};

void tst_ButtonModule::initTestCase()
{
    m_canvas = std::make_unique<ButtonEditorCanvas>();
    // A failure here makes Qt Test leave out the test functions, so they can rely on an open
    // project and a view.
    QVERIFY(m_canvas->open());
}

void tst_ButtonModule::cleanupTestCase()
{
    // Ends the view and the site here instead of leaving them to the destructor of the test
    // object.
    m_canvas.reset();
}

void tst_ButtonModule::init()
{
    // Runs before each test function and each data row. It drops the selection but not the
    // components, which stay on the scene.
    scene()->clearSelection();
}

void tst_ButtonModule::newButton_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("moduleClass");
    QTest::newRow("first generation") << "TlvxDataButton"
                                      << "TlvxModuleButton";
    QTest::newRow("fourth generation") << "TlvxDataButtonV4"
                                       << "TlvxModuleButtonV4";
}

void tst_ButtonModule::newButton()
{
    QFETCH(QString, className);
    QFETCH(QString, moduleClass);
    WysiwygComponent *item = scene()->addNewElement(className, QString());
    QVERIFY(item);
    // Compares the exact class name; a cast would accept a subclass as well.
    QCOMPARE(QString::fromLatin1(item->module()->metaObject()->className()), moduleClass);
    TlvxDataButton *data = buttonOf(item);
    QCOMPARE(data->className(), className);
    QCOMPARE(data->geometry().size(), QSize(130, 30));
    // Only the language being edited (the empty code while no multi-language page is open) has a
    // label.
    const QString edited = qobject_cast<TlvxModuleGeneric *>(item->module())->getCurrentLangCode();
    // The site has two languages, yet the button holds a single entry: adding it does not create
    // texts for the site's languages.
    QCOMPARE(m_canvas->project()->multilanguageSettings().languages().size(), 2);
    QCOMPARE(data->getLanguages(), QStringList{edited});
    QCOMPARE(data->languageData(edited)->label(), QStringLiteral("Sample text"));

    const ButtonGraphicProperties &props = data->graphicProps();
    QCOMPARE(props.buttonStyle(), int(ButtonGraphicProperties::AquaStyle));
    QVERIFY(props.isEnabledOver());
    QVERIFY(props.isEnabledActive());
    // Pairs each state with its expected background. The over and active states share the darker
    // grey.
    const QList<QPair<const ButtonStateProperties *, QColor>> states{
        {&props.stateNormal(), QColor("#5c5c5c")},
        {&props.stateOver(), QColor("#3d3d3d")},
        {&props.stateActive(), QColor("#3d3d3d")}};
    for (const auto &[state, background] : states) {
        QVERIFY(state->isPersonalizedBg());
        QVERIFY(state->isPersonalizedText());
        QVERIFY(state->chainColors());
        QCOMPARE(state->fontColor().toQColor(), QColor(Qt::white));
        QCOMPARE(state->background().color().toQColor(), background);
        QVERIFY(!state->background().color().isDynamic());
        // The expected colours are computed, not written down: a fresh state gets the background
        // alone and derives the rest from it. The background must be set first because it is the
        // input, and true selects the aqua rule, which matches the style checked above.
        ButtonStateProperties derived;
        derived.background().color().setColor(background);
        derived.deriveColors(true);
        QCOMPARE(state->borderColor().toQColor(), derived.borderColor().toQColor());
        QCOMPARE(state->innerBorderColor().toQColor(), derived.innerBorderColor().toQColor());
        QCOMPARE(state->bg3dColor().toQColor(), derived.bg3dColor().toQColor());
        QVERIFY(!state->bg3dColor().isDynamic());
    }

    QCOMPARE(item->minimumSize(), QSize(5, 5));
    QVERIFY(item->module()->canRotate());
    QVERIFY(!item->module()->onInspectorValueChanged(nullptr, data, data));
    // The list comparison also fixes the order in which the sheets are named.
    QCOMPARE(item->module()->inspectorSheetNames(),
             (QStringList{"InspectorButton_general", "InspectorButton_text", "InspectorHyperlink",
                          "InspectorGeometry"}));
    QCOMPARE(item->module()->inspectorTitle(), QStringLiteral("Button properties"));
}

void tst_ButtonModule::drawnFromItsMarkup()
{
    WysiwygComponent *item = scene()->addNewElement(QStringLiteral("TlvxDataButton"), QString());
    auto *module = qobject_cast<TlvxModuleButton *>(item->module());
    QSignalSpy loaded(module, &TlvxModuleGeneric::webkitContentLoaded);
    // The markup and the picture exist once the signal has come, so both checks below depend on
    // this wait.
    QVERIFY(loaded.wait(30000));
    QVERIFY(module->lastComponentHtml().contains(QStringLiteral("vq-button")));
    // The face of the aqua button beside its label: an opaque grey near the resting colour.
    const QColor face = ButtonEditorCanvas::paintModule(item).pixelColor(12, 15);
    // paintModule starts from a transparent picture, so full alpha shows that something opaque was
    // drawn at this point.
    QCOMPARE(face.alpha(), 255);
    QVERIFY2(qAbs(face.red() - face.green()) <= 8 && qAbs(face.green() - face.blue()) <= 8,
             qPrintable(face.name()));
    // The range is wide because the aqua shading changes the brightness: 0x5c is 92, so a red
    // value from 44 to 140 passes.
    QVERIFY2(qAbs(face.red() - 0x5c) <= 48, qPrintable(face.name()));
}

void tst_ButtonModule::blogLinkButton()
{
    QUndoStack *undo = scene()->undoStack();
    // Read before the element is added, so that the whole addition is counted below.
    const int steps = undo->count();
    // The scene is asked for a blog but adds a first generation button whose link is a blog link.
    WysiwygComponent *item = scene()->addNewElement(QStringLiteral("TlvxDataBlog"), QString());
    QVERIFY(item);
    QVERIFY(qobject_cast<TlvxModuleButton *>(item->module()));
    QVERIFY(!qobject_cast<TlvxModuleButtonV4 *>(item->module()));
    TlvxDataButton *data = buttonOf(item);
    QCOMPARE(data->className(), QStringLiteral("TlvxDataButton"));
    QVERIFY(data->graphicProps().link().isBlogLink());
    // The blog knows the button by the id of its data: the link carries it, and so does the page.
    QVERIFY(!data->unid().isEmpty());
    QCOMPARE(data->graphicProps().link().getUrl(), data->unid());
    const QString edited = qobject_cast<TlvxModuleGeneric *>(item->module())->getCurrentLangCode();
    QCOMPARE(data->languageData(edited)->label(), QStringLiteral("Sample % comments"));
    {
        // The contexts are built on one another and on the stub. They are declared in that order,
        // so they are destroyed in reverse and none outlives what it was given.
        GenerationServicesStub generation;
        generation.site = m_canvas->project();
        GlobalHTMLGenerationContext global(m_canvas->project(), &generation);
        PageHTMLGenerationContext page(&global, QStringLiteral("0.wpml"));
        // The page is set to the edited code, because that is where the new button's label is
        // kept.
        page.setLanguages(edited, edited);
        HTMLElementTemplateContext element(&page);
        const QString html = data->componentHtml(&element);
        QVERIFY2(html.contains(QStringLiteral("blog_id(%1)").arg(data->unid())), qPrintable(html));
    }
    // The button, its link and its label together make one step, so a single undo removes them
    // all.
    QCOMPARE(undo->count(), steps + 1);
    // Copied before the undo, because the item may not outlive its removal from the scene.
    const QString id = item->getComponentId();
    undo->undo();
    QVERIFY(!scene()->componentById(id));
}

void tst_ButtonModule::loadedButtonKeepsItsLook()
{
    // The stored values differ on purpose from those of a new button, and 3 by 3 lies below the
    // least size of 5 by 5. Loading must neither fill in the starting look nor enlarge the button.
    TlvxDataButtonV4 stored;
    stored.geometry().setPos(QPoint(300, 300));
    stored.setSize(QSize(3, 3));
    stored.graphicProps().setButtonStyle(ButtonGraphicProperties::UniformStyle);
    stored.graphicProps().setEnabledActive(false);
    stored.graphicProps().stateNormal().background().color().setColor(QColor("#123456"));
    stored.languageData(QStringLiteral("fr"))->setLabel(QStringLiteral("Bonjour"));
    const QString id = scene()->createComponentFromDump(
        stored.className(), stored.toXmlString(QStringLiteral("dump"), true), true, QString(),
        false);
    WysiwygComponent *item = scene()->componentById(id);
    QVERIFY(item);
    const TlvxDataButton *data = buttonOf(item);
    // Comparing the dumps covers whatever the XML holds, not just the values set above.
    QCOMPARE(data->toXmlString(QStringLiteral("dump"), true),
             stored.toXmlString(QStringLiteral("dump"), true));
    // The least size is still 5 by 5 although the button is smaller, so it limits resizing and not
    // loading.
    QCOMPARE(item->minimumSize(), QSize(5, 5));
}

void tst_ButtonModule::gripStopsAtLeastSize()
{
    // The drag is made with mouse events at viewport positions, so the view needs a size and an
    // exposed window first.
    view()->resize(1000, 800);
    view()->show();
    QVERIFY(QTest::qWaitForWindowExposed(view()));
    // With attraction on, the edge could snap to the grid and the final size would depend on the
    // grid.
    scene()->enableGridAttraction(false);
    WysiwygComponent *item = scene()->addNewElement(QStringLiteral("TlvxDataButton"), QString());
    scene()->selectComponents({item});
    WysiwygComponentGrip *grip = componentGrip(item, 4);
    QVERIFY(grip);
    // The press lands 4 by 4 inside the grip and not on its corner.
    const QPointF from = grip->pos() + QPointF(4, 4);
    QWidget *viewport = view()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, view()->mapFromScene(from));
    // The moves add up to 200 left and 60 up, more than the 130 by 30 of the button. After the
    // second move the size would be 30 by 0 and after the third it would be negative, so the limit
    // has to hold during the drag.
    for (int i = 1; i <= 4; ++i)
        QTest::mouseMove(viewport, view()->mapFromScene(from + QPointF(-50, -15) * i));
    // Releases where the last move ended, so the release adds no distance.
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier,
                        view()->mapFromScene(from + QPointF(-200, -60)));
    QCOMPARE(item->geometry().size(), QSize(5, 5));
    // The view is shared, so it is hidden again for the tests that follow.
    view()->hide();
}

void tst_ButtonModule::statePicturesFollowTheSize()
{
    WysiwygComponent *item = scene()->addNewElement(QStringLiteral("TlvxDataButtonV4"), QString());
    TlvxDataButton *data = buttonOf(item);
    ButtonGraphicProperties &props = data->graphicProps();
    QList<ButtonStateProperties *> states{&props.stateNormal(), &props.stateOver(),
                                          &props.stateActive()};
    for (ButtonStateProperties *state : states) {
        state->setPictoPercentSize(50);
        state->picto().setRef(QStringLiteral("picto.png"));
        state->background().image().setRef(QStringLiteral("face.png"));
    }
    // The size is written straight to the data, so the test calls the module's hook itself to have
    // the pictures adjusted.
    data->setSize(QSize(200, 50));
    item->module()->onPropertyChanged(QString());
    for (const ButtonStateProperties *state : states) {
        // The picto takes its percentage of the button: 50 percent of 200 by 50 is 100 by 25, with
        // the ratio kept. The background picture takes the full 200 by 50 and may be stretched.
        QCOMPARE(state->picto().transformation().size(), QSize(100, 25));
        QVERIFY(state->picto().transformation().keepRatio());
        QCOMPARE(state->background().image().transformation().size(), QSize(200, 50));
        QVERIFY(!state->background().image().transformation().keepRatio());
    }
}

VELLORIA_TEST_MAIN(tst_ButtonModule)
#include "tst_ButtonModule.moc"
