/*
 * Checks how the look of a button is read, stored, chosen for a state and published. Properties
 * are read from XML, either fixture files or text built in the test, including older keys that are
 * turned into the current ones. The resting, over and active states each hold colours and pictures
 * of their own, and lookups and publication choose between them by flags, by what a state
 * personalises and by the page being made. Publication runs against a stub that records the keys
 * it is given, so that choice and order can be compared.
 */
#include "GenerationServicesStub.h"
#include "TestMain.h"
#include "components/shared/ButtonGraphicProperties.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ResourceReference.h"
#include "project/ResourceReferenceOperation.h"

#include <QTest>

namespace {

// A file that cannot be read only causes a warning, and the properties are returned as they are.
// It is left to the comparisons of the caller to fail.
ButtonGraphicProperties readFixture(const QString &name)
{
    ButtonGraphicProperties props;
    const QString path = QStringLiteral(VELLORIA_FIXTURES_DIR "/components/buttons/") + name;
    QString error;
    if (!props.loadFromFile(path, QStringLiteral("graphic_props"), &error))
        qWarning() << "cannot read" << path << error;
    return props;
}

// The pointers lead into props, which has to outlive them. givePictures() relies on the order
// normal, over, active, because it pairs the states with its prefixes by index.
QList<ButtonStateProperties *> statesOf(ButtonGraphicProperties &props)
{
    return {&props.stateNormal(), &props.stateOver(), &props.stateActive()};
}

// Gives every picture of the three states a key of its own: n-bg.png, n-picto.png, o-..., a-...
void givePictures(ButtonGraphicProperties &props)
{
    const QStringList prefixes{"n", "o", "a"};
    const QList<ButtonStateProperties *> states = statesOf(props);
    for (int i = 0; i < states.size(); ++i) {
        states[i]->background().image().setRef(prefixes[i] + QStringLiteral("-bg.png"));
        states[i]->picto().setRef(prefixes[i] + QStringLiteral("-picto.png"));
    }
}

} // namespace

class tst_ButtonGraphicProperties : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void storedFormHoldsCurrentKeysOnly();
    void olderShapeCodes_data();
    void olderShapeCodes();
    void olderStyleAndShadowKeys_data();
    void olderStyleAndShadowKeys();
    void baseColourRepairedOnReading();
    void derivedColours();
    void stateChoice();
    void imageSizes();
    void publishedImages_data();
    void publishedImages();
    void failedPublicationReported();
    void resourcesOfStates();
};

void tst_ButtonGraphicProperties::defaults()
{
    const ButtonGraphicProperties props;
    QCOMPARE(props.corner(), 30);
    QCOMPARE(props.textStyle().size(), 12.0);
    QCOMPARE(props.textStyle().alignment(), 4);
    QVERIFY(props.isEnabledOver());
    QVERIFY(!props.isEnabledActive());
    QCOMPARE(props.stateNormal().background().color().toQColor(), QColor("#575f7d"));
    QCOMPARE(props.stateOver().background().color().toQColor(), QColor("#eb8015"));
    QCOMPARE(props.stateActive().background().color().toQColor(), QColor("#eb8015"));
    QCOMPARE(props.stateNormal().fontColor().toQColor(), QColor(Qt::white));
    QCOMPARE(props.stateNormal().borderColor().alphaPercent(), 0);
    QVERIFY(!props.stateActive().isPersonalizedBg());
    QVERIFY(!props.stateActive().isPersonalizedPicto());
    QVERIFY(!props.stateActive().isPersonalizedText());
    QCOMPARE(props.stateNormal().bg3dColor().toQColor().alpha(), 128);
    QCOMPARE(props.stateNormal().pictoPercentSize(), 60);
}

void tst_ButtonGraphicProperties::storedFormHoldsCurrentKeysOnly()
{
    ButtonGraphicProperties props = readFixture(QStringLiteral("shape_type.xml"));
    const QString xml = props.toXmlString(QStringLiteral("graphic_props"), true);
    for (const char *older : {"but_shape_type", "has_3d_effect", "has_shadow"})
        QVERIFY2(!xml.contains(QLatin1String(older)), older);
    const QStringList order{"<corner ",       "<link>",         "<text-style>",    "<text-margin ",
                            "<shadow>",       "<button_style ", "<state_normal>",  "<state_over>",
                            "<state_active>", "<enabled_over ", "<enabled_active "};
    // Each element is searched from the start of the text and must lie after the one before it. A
    // missing element gives -1, which fails even for the first one, since -1 is not greater than
    // this starting value.
    int previous = -1;
    for (const QString &element : order) {
        const int at = xml.indexOf(element);
        QVERIFY2(at > previous, qPrintable(element));
        previous = at;
    }

    ButtonGraphicProperties again;
    QVERIFY(again.fromXmlString(xml, QStringLiteral("graphic_props")));
    QCOMPARE(again.toXmlString(QStringLiteral("graphic_props"), true), xml);
    QCOMPARE(again.corner(), 100);
    QCOMPARE(again.stateNormal().borderColor().toQColor(),
             props.stateNormal().borderColor().toQColor());
}

void tst_ButtonGraphicProperties::olderShapeCodes_data()
{
    QTest::addColumn<int>("shapeType");
    QTest::addColumn<int>("corner");
    QTest::newRow("square") << 0 << 0;
    QTest::newRow("rounded ends") << 1 << 100;
    QTest::newRow("square too") << 2 << 0;
    QTest::newRow("half") << 3 << 50;
    QTest::newRow("default") << 4 << 30;
    // Code 7 stands for no known shape, so the corner of 12 that the fixture holds is left as it
    // was.
    QTest::newRow("unknown keeps the corner") << 7 << 12;
}

void tst_ButtonGraphicProperties::olderShapeCodes()
{
    QFETCH(int, shapeType);
    QFETCH(int, corner);
    QString xml;
    {
        QFile file(
            QStringLiteral(VELLORIA_FIXTURES_DIR "/components/buttons/shape_type_unknown.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        xml = QString::fromUtf8(file.readAll());
    }
    // The fixture holds code 7 and each row puts its own code in that place. The text must match
    // exactly, or nothing is replaced and the row would test code 7 again.
    xml.replace(QStringLiteral("<but_shape_type val=\"7\"/>"),
                QStringLiteral("<but_shape_type val=\"%1\"/>").arg(shapeType));
    ButtonGraphicProperties props;
    QVERIFY(props.fromXmlString(xml, QStringLiteral("graphic_props")));
    QCOMPARE(props.corner(), corner);
    // The colours are derived as for a plain button, even for the aqua style read here.
    QVERIFY(props.isButtonStyle2());
    for (ButtonStateProperties *state : statesOf(props)) {
        // Qt scales the brightness by these percentages: darker(150) divides it by 1.5, so 150
        // becomes 100, and lighter(120) multiplies it by 1.2, so 150 becomes 180.
        const QColor base = state->background().color().toQColor();
        QCOMPARE(state->borderColor().toQColor(), base.darker(150));
        QCOMPARE(state->innerBorderColor().toQColor(), base.lighter(120));
        QCOMPARE(state->bg3dColor().toQColor(), base.darker(150));
    }
}

void tst_ButtonGraphicProperties::olderStyleAndShadowKeys_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("shadow");
    QTest::newRow("3-D effect and style") << "3d_effect.xml" << 1 << false;
    QTest::newRow("3-D effect alone, shadow") << "3d_effect_only.xml" << 2 << true;
}

void tst_ButtonGraphicProperties::olderStyleAndShadowKeys()
{
    QFETCH(QString, fixture);
    QFETCH(int, style);
    QFETCH(bool, shadow);
    const ButtonGraphicProperties props = readFixture(fixture);
    QCOMPARE(props.buttonStyle(), style);
    QCOMPARE(props.shadow().isEnabled(), shadow);
}

void tst_ButtonGraphicProperties::baseColourRepairedOnReading()
{
    const ButtonGraphicProperties invalid = readFixture(QStringLiteral("invalid_base_color.xml"));
    // An invalid base colour becomes transparent black, which is still a valid QColor. A state
    // without a colour element, as in the second half, keeps the default instead.
    QCOMPARE(invalid.stateNormal().background().color().toQColor(), QColor(0, 0, 0, 0));

    ButtonGraphicProperties missing;
    QVERIFY(missing.fromXmlString(QStringLiteral("<graphic_props><state_normal/></graphic_props>"),
                                  QStringLiteral("graphic_props")));
    QCOMPARE(missing.stateNormal().background().color().toQColor(), QColor("#575f7d"));
}

void tst_ButtonGraphicProperties::derivedColours()
{
    ButtonStateProperties state;
    const QColor base("#3366cc");
    state.background().color().setColor(base);
    // The base has to be set before this call, since the other colours are worked out from it
    // here. With true the border takes the base itself, not the darker shade expected in
    // olderShapeCodes().
    state.deriveColors(true);
    QCOMPARE(state.borderColor().toQColor(), base);
    QColor innerLine(Qt::white);
    innerLine.setAlphaF(0.4f);
    QCOMPARE(state.innerBorderColor().toQColor(), innerLine);
    // The brightness of the base is 204, and 204 * 1.5 = 306 passes 255, so Qt caps it and lowers
    // the saturation instead.
    QCOMPARE(state.bg3dColor().toQColor(), base.lighter(150));
    QVERIFY(!state.borderColor().isDynamic());
}

void tst_ButtonGraphicProperties::stateChoice()
{
    ButtonGraphicProperties props;
    props.stateNormal().picto().setRef(QStringLiteral("n.png"));
    props.stateOver().setPersonalizedPicto(false);
    props.stateOver().setFontUnderline(true);
    props.stateOver().fontColor().setColor(QColor(Qt::red));

    ImageResourceReference picto;
    int percent = -1;
    bool found = true;
    // The flags are over, then active. When the over state has its own pictogram switched off, the
    // resting one does not take its place: found becomes false and the outputs stay untouched,
    // which is why percent starts at -1.
    props.pictoForState(true, false, picto, percent, &found);
    QVERIFY(!found);
    QVERIFY(!picto.isDefined());
    QCOMPARE(percent, -1);
    props.pictoForState(false, false, picto, percent, &found);
    QVERIFY(found);
    QCOMPARE(picto.ref(), QStringLiteral("n.png"));

    // The active state sets nothing of its own by default: the resting look applies.
    ColorImageFill fill;
    QColor border, inner, relief;
    // With both flags set the active state decides and over is ignored, otherwise #eb8015 would
    // come back here.
    props.backgroundForState(true, true, fill, border, inner, relief);
    QCOMPARE(fill.color().toQColor(), QColor("#575f7d"));
    props.backgroundForState(true, false, fill, border, inner, relief);
    QCOMPARE(fill.color().toQColor(), QColor("#eb8015"));

    TextStyle style;
    bool shadow = true;
    props.textStyleForState(true, false, style, shadow);
    QCOMPARE(style.color().toQColor(), QColor(Qt::red));
    QVERIFY(style.isUnderlined());
    QVERIFY(!shadow);
    QCOMPARE(style.size(), 12.0);
    // The same style object is filled a second time, so this call has to replace the red and clear
    // the underline left by the over state.
    props.textStyleForState(true, true, style, shadow);
    QCOMPARE(style.color().toQColor(), QColor(Qt::white));
    QVERIFY(!style.isUnderlined());
}

void tst_ButtonGraphicProperties::imageSizes()
{
    ButtonGraphicProperties props;
    props.setImagesSize(QSize(101, 33));
    for (ButtonStateProperties *state : statesOf(props)) {
        // The pictogram takes 60 % of each side by default, rounded to the nearest pixel: 101 *
        // 0.6 = 60.6 gives 61 and 33 * 0.6 = 19.8 gives 20. Cutting off the fraction would give 60
        // x 19. The background takes the full size and may be stretched.
        QCOMPARE(state->picto().transformation().size(), QSize(61, 20));
        QVERIFY(state->picto().transformation().keepRatio());
        const ImageTransformation &background = state->background().image().transformation();
        QCOMPARE(background.size(), QSize(101, 33));
        QVERIFY(!background.keepRatio());
        QVERIFY(!background.limitMaxIsRealSize());
    }
}

void tst_ButtonGraphicProperties::publishedImages_data()
{
    QTest::addColumn<bool>("onLinkedPage");
    QTest::addColumn<bool>("enabledOver");
    QTest::addColumn<bool>("enabledActive");
    QTest::addColumn<QStringList>("keys");
    const QStringList normal{"n-bg.png", "n-picto.png"};
    const QStringList over{"o-bg.png", "o-picto.png"};
    const QStringList active{"a-bg.png", "a-picto.png"};
    // Within a state the background comes before the pictogram. The active pictures are published
    // only on the page the button links to, where they replace those of the other two states. With
    // the active state off, that page is treated like any other.
    QTest::newRow("resting and over") << false << true << true << normal + over;
    QTest::newRow("no over state") << false << false << true << normal;
    QTest::newRow("linked page") << true << true << true << active;
    QTest::newRow("linked page, no active state") << true << true << false << normal + over;
}

void tst_ButtonGraphicProperties::publishedImages()
{
    QFETCH(bool, onLinkedPage);
    QFETCH(bool, enabledOver);
    QFETCH(bool, enabledActive);
    QFETCH(QStringList, keys);
    ButtonGraphicProperties props;
    givePictures(props);
    props.setEnabledOver(enabledOver);
    props.setEnabledActive(enabledActive);
    props.link().setLinkType(HyperLink::InternalPageLink);
    // The page made below is a.wpml, so this address decides whether the button stands on the page
    // it links to.
    props.link().setUrl(onLinkedPage ? QStringLiteral("a.wpml") : QStringLiteral("b.wpml"));

    GenerationServicesStub generation;
    GlobalHTMLGenerationContext global(nullptr, &generation);
    PageHTMLGenerationContext page(&global, QStringLiteral("a.wpml"));
    QVERIFY(props.generateImages(&page));
    QCOMPARE(generation.publishedKeys, keys);
}

void tst_ButtonGraphicProperties::failedPublicationReported()
{
    ButtonGraphicProperties props;
    givePictures(props);
    // A state without a pictogram makes the whole publication report a failure, even when the
    // last picture published was taken.
    props.stateOver().picto().setRef(QString());
    GenerationServicesStub generation;
    GlobalHTMLGenerationContext global(nullptr, &generation);
    PageHTMLGenerationContext page(&global, QStringLiteral("x.wpml"));
    QVERIFY(!props.generateImages(&page));
    // The active state is off by default, which leaves two states with two keys each. The count of
    // 4 shows that the empty pictogram does not stop the remaining publications.
    QCOMPARE(generation.publishedKeys.size(), 4);
    QVERIFY(!props.stateOver().publishImages(&page));
}

void tst_ButtonGraphicProperties::resourcesOfStates()
{
    ButtonGraphicProperties props;
    givePictures(props);
    ResourceReferenceOperation collect(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    // The active state is off here and its pictures are collected all the same, unlike in
    // publication. The keys are sorted afterwards, so the order of collection is not part of the
    // check.
    props.collectResources(&collect);
    QStringList keys = collect.imageKeys();
    keys.sort();
    QCOMPARE(keys, (QStringList{"a-bg.png", "a-picto.png", "n-bg.png", "n-picto.png", "o-bg.png",
                                "o-picto.png"}));
}

VELLORIA_TEST_MAIN(tst_ButtonGraphicProperties)
#include "tst_ButtonGraphicProperties.moc"
