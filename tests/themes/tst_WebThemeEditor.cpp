/*
 * Works the harmony dialog through its child widgets and compares its colorHarmony() with palettes
 * computed by ThemePalette::fromHarmony() and with the favourites file. The helpers find widgets
 * by object name or tool tip; the cases then set a list row, a slider or a button colour and read
 * the result straight away, as Qt delivers these signals within the call. Each case builds its own
 * editor, but the favourites file and the current palette outlive it. A case that depends on
 * favourites therefore calls useFavorites() before it constructs the editor.
 */
#include "SettingsSandbox.h"
#include "TestEnvironment.h"
#include "editor/PickerColorWidget.h"
#include "project/ApplicationSettings.h"
#include "themes/ColorHarmonyBundle.h"
#include "themes/WebThemeEditor.h"
#include "widgets/HarmonyCircleWidget.h"
#include "widgets/StylizedButton.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSet>
#include <QSlider>
#include <QTest>
#include <QTimer>

namespace {

// The widget found is dereferenced at once, so i has to name an existing button; the cases use 0
// to 4.
QColor buttonColor(const WebThemeEditor &editor, int i)
{
    return editor.findChild<PickerColorWidget *>(QStringLiteral("bt_color%1").arg(i))
        ->color()
        .toQColor();
}

QList<QColor> buttonColors(const WebThemeEditor &editor)
{
    QList<QColor> colors;
    for (int i = 0; i < 5; ++i)
        colors << buttonColor(editor, i);
    return colors;
}

// QColor's own comparison also looks at the colour model and at 16-bit components, so equal
// colours reached by different routes can differ. Packed 8-bit values with alpha avoid that.
QList<QRgb> rgbOf(const QList<QColor> &colors)
{
    QList<QRgb> values;
    for (const QColor &color : colors)
        values << color.rgba();
    return values;
}

// The main colour as the black slider leaves it: its black level in whole per cent.
QColor withSliderBlack(const QColor &color)
{
    // int() cuts and does not round. For #268ab1 the largest channel is 177, 177 / 255 is 0.694,
    // the slider gets 69 and the level passed on is 0.69, so the colour can come back slightly
    // changed.
    return WebThemeEditor::withBlackLevel(color, int((1.0 - color.blackF()) * 100) / 100.0);
}

QComboBox *ruleList(const WebThemeEditor &editor)
{
    return editor.findChild<QComboBox *>(QStringLiteral("cb_rule_harmony"));
}

QComboBox *favorites(const WebThemeEditor &editor)
{
    return editor.findChild<QComboBox *>(QStringLiteral("cb_predefined_palettes"));
}

QSlider *slider(const WebThemeEditor &editor, const char *name)
{
    return editor.findChild<QSlider *>(QLatin1String(name));
}

// Returns the first button with exactly this tool tip, or null. Most callers use the result
// unchecked, so a changed text shows up as a crash there.
StylizedButton *favoriteButton(const WebThemeEditor &editor, const QString &toolTip)
{
    for (StylizedButton *button : editor.findChildren<StylizedButton *>()) {
        if (button->toolTip() == toolTip)
            return button;
    }
    return nullptr;
}

void chooseRule(const WebThemeEditor &editor, int rule)
{
    // Rule numbers are not row numbers, because the list has no 4: rule 6 sits in row 5. A rule
    // not in the list gives row -1, which clears the selection.
    ruleList(editor)->setCurrentIndex(ruleList(editor)->findData(rule));
}

QString favoritesPath()
{
    return ColorHarmonyBundle::filePath();
}

// An empty name leaves no favourites file at all.
void useFavorites(const QString &fixture)
{
    // QFile::copy() does not overwrite, so the old file has to go first.
    QFile::remove(favoritesPath());
    if (!fixture.isEmpty())
        QVERIFY(QFile::copy(TestEnvironment::fixture(fixture), favoritesPath()));
}

} // namespace

class tst_WebThemeEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fresh();
    void rules();
    void blackLevel();
    void colourSetByHand();
    void favourites();
    void chooseFavourite();
    void drivenEditor();
    void siteWithoutMainColour();
};

void tst_WebThemeEditor::initTestCase()
{
    // The favourites file is copied and saved here, which needs the folder to exist.
    QDir().mkpath(ApplicationSettings::dataFolderPath());
    // A known palette for the whole run; fresh() expects the buttons of a new editor to show it.
    ThemePalette::setCurrent(ThemePalette());
}

void tst_WebThemeEditor::fresh()
{
    useFavorites(QString());
    WebThemeEditor editor;
    QCOMPARE(ruleList(editor)->currentText(), QStringLiteral("No rule"));
    QCOMPARE(rgbOf(buttonColors(editor)), rgbOf(ThemePalette::current().colors()));
    // The main colour starts as red even though no button has to show it while there is no rule.
    QCOMPARE(editor.colorHarmony().mainColor(), QColor(Qt::red));
    QCOMPARE(editor.colorHarmony().rule(), 0);
    QVERIFY(editor.colorHarmony().name().isEmpty());
    // The dialog is never shown in this case, so isVisible() would be false for every child.
    // isHidden() tells whether the widget itself was hidden.
    QVERIFY(favorites(editor)->isHidden());
    // Row 0 is the prompt, so favourites start at row 1.
    QCOMPARE(favorites(editor)->count(), 1);
    QCOMPARE(favorites(editor)->itemText(0), QStringLiteral("Choose Harmony..."));
    QVERIFY(!favoriteButton(editor, "Delete the menu")->isEnabled());
    QVERIFY(!editor.findChild<HarmonyCircleWidget *>()->isEnabled());
    QVERIFY(slider(editor, "slider_coef")->isHidden());
    QVERIFY(slider(editor, "slider_black")->isHidden());
}

void tst_WebThemeEditor::rules()
{
    WebThemeEditor editor;
    QList<int> data;
    for (int i = 0; i < ruleList(editor)->count(); ++i)
        data << ruleList(editor)->itemData(i).toInt();
    // The data of the rows is what setting a rule relies on, so both its values and its order are
    // fixed here.
    QCOMPARE(data, (QList<int>{0, 1, 2, 3, 5, 6, 7}));

    chooseRule(editor, ColorHarmony::Analogous);
    QCOMPARE(slider(editor, "slider_coef")->value(), 25);
    QVERIFY(!slider(editor, "slider_coef")->isHidden());
    QVERIFY(editor.findChild<HarmonyCircleWidget *>()->isEnabled());
    const QList<QColor> before = buttonColors(editor);
    // Button 2, the middle one, shows the main colour under a rule.
    QCOMPARE(before.at(2).rgba(), QColor(Qt::red).rgba());
    // The slider counts in per cent: 25 stands for the coefficient 0.25.
    QCOMPARE(editor.colorHarmony().palette(), ThemePalette::fromHarmony(1, QColor(Qt::red), 0.25));
    slider(editor, "slider_coef")->setValue(60);
    const QList<QColor> after = buttonColors(editor);
    QCOMPARE(after.at(2).rgba(), QColor(Qt::red).rgba());
    // The coefficient moves the four other colours and leaves the middle one alone.
    for (int i : {0, 1, 3, 4})
        QVERIFY(after.at(i) != before.at(i));
    QCOMPARE(editor.colorHarmony().palette(), ThemePalette::fromHarmony(1, QColor(Qt::red), 0.6));

    chooseRule(editor, ColorHarmony::Compound);
    // The 60 set above does not carry over: the new rule brings its own value, and the palette
    // uses it although the slider is hidden.
    QCOMPARE(slider(editor, "slider_coef")->value(), 100);
    QVERIFY(slider(editor, "slider_coef")->isHidden());
    QVERIFY(!slider(editor, "slider_black")->isHidden());
    QCOMPARE(editor.colorHarmony().palette(), ThemePalette::fromHarmony(6, QColor(Qt::red), 1.0));

    chooseRule(editor, ColorHarmony::NoRule);
    QVERIFY(!editor.findChild<HarmonyCircleWidget *>()->isEnabled());
    QVERIFY(slider(editor, "slider_coef")->isHidden());
    QVERIFY(slider(editor, "slider_black")->isHidden());
    // The colours of the last rule stay.
    QCOMPARE(editor.colorHarmony().palette(), ThemePalette::fromHarmony(6, QColor(Qt::red), 1.0));
}

void tst_WebThemeEditor::blackLevel()
{
    WebThemeEditor editor;
    chooseRule(editor, ColorHarmony::Triad);
    // The slider runs against the black level: 5 leaves a black level of 0.95, and 100 would leave
    // none.
    slider(editor, "slider_black")->setValue(5);
    const QColor main = editor.colorHarmony().mainColor();
    QVERIFY(main.isValid());
    // A tolerance, because QColor keeps its components as 16-bit integers and 0.95 need not come
    // back exactly.
    QVERIFY(qAbs(main.blackF() - 0.95) < 0.001);
    QCOMPARE(editor.colorHarmony().palette(), ThemePalette::fromHarmony(3, main, 1.0));
    QCOMPARE(buttonColor(editor, 2).rgba(), main.rgba());
    // The slider keeps its value across rule changes.
    chooseRule(editor, ColorHarmony::Shades);
    QCOMPARE(slider(editor, "slider_black")->value(), 5);
    // The same main colour as under the previous rule, so the black level is not applied a second
    // time.
    QCOMPARE(editor.colorHarmony().palette(), ThemePalette::fromHarmony(7, main, 1.0));
}

void tst_WebThemeEditor::colourSetByHand()
{
    WebThemeEditor editor;
    chooseRule(editor, ColorHarmony::Triad);
    QList<QColor> colors = buttonColors(editor);
    // Button 0 is not the main colour's button, so setting it drops the rule, while the four other
    // colours keep what the rule gave them.
    editor.findChild<PickerColorWidget *>("bt_color0")->setColor(QColor("#123456"), false);
    colors[0] = QColor("#123456");
    QCOMPARE(ruleList(editor)->currentText(), QStringLiteral("No rule"));
    QCOMPARE(editor.colorHarmony().rule(), 0);
    QCOMPARE(rgbOf(editor.colorHarmony().palette().colors()), rgbOf(colors));
    QCOMPARE(rgbOf(buttonColors(editor)), rgbOf(colors));

    // Without a rule the reference goes into the palette alone.
    editor.findChild<PickerColorWidget *>("bt_color2")->setColor(QColor("#abcdef"), false);
    colors[2] = QColor("#abcdef");
    QCOMPARE(rgbOf(editor.colorHarmony().palette().colors()), rgbOf(colors));
    // Still red, although button 2 now shows another colour.
    QCOMPARE(editor.colorHarmony().mainColor(), QColor(Qt::red));

    // With a rule it becomes the main colour, its black level goes to the slider and the others
    // follow it.
    chooseRule(editor, ColorHarmony::Monochromatic);
    editor.findChild<PickerColorWidget *>("bt_color2")->setColor(QColor("#336699"), false);
    const QColor main = withSliderBlack(QColor("#336699"));
    QCOMPARE(editor.colorHarmony().mainColor().rgba(), main.rgba());
    QCOMPARE(editor.colorHarmony().palette(), ThemePalette::fromHarmony(2, main, 1.0));
}

void tst_WebThemeEditor::favourites()
{
    useFavorites(QString());
    WebThemeEditor editor;
    StylizedButton *add = favoriteButton(editor, "Add harmony");
    StylizedButton *remove = favoriteButton(editor, "Delete the menu");
    QVERIFY(add && remove);
    chooseRule(editor, ColorHarmony::Shades);
    add->click();
    // The second click adds nothing, since an equal harmony is already listed.
    add->click();
    ColorHarmonyBundle bundle;
    // The same bundle is loaded again after each step, so the sizes below hold only if load()
    // replaces the earlier content.
    QVERIFY(bundle.load(favoritesPath()));
    QCOMPARE(bundle.harmonies().size(), 1);
    QCOMPARE(bundle.harmonies().first(), editor.colorHarmony());
    QCOMPARE(favorites(editor)->count(), 2);
    QVERIFY(!favorites(editor)->isHidden());
    QVERIFY(remove->isEnabled());
    // Five colours make 104 here and three make 64 in chooseFavourite(), which fits 20 pixels a
    // colour plus 4.
    QCOMPARE(favorites(editor)->iconSize(), QSize(104, 20));

    // "Choose Harmony..." selected: nothing is removed.
    favorites(editor)->setCurrentIndex(0);
    remove->click();
    QVERIFY(bundle.load(favoritesPath()));
    QCOMPARE(bundle.harmonies().size(), 1);

    favorites(editor)->setCurrentIndex(1);
    remove->click();
    QVERIFY(bundle.load(favoritesPath()));
    // The file stays loadable once the last favourite is gone; it is just empty.
    QVERIFY(bundle.harmonies().isEmpty());
    QVERIFY(favorites(editor)->isHidden());
    QVERIFY(!remove->isEnabled());

    // Cancel keeps what was added to the file.
    add->click();
    editor.reject();
    QVERIFY(bundle.load(favoritesPath()));
    QCOMPARE(bundle.harmonies().size(), 1);
}

void tst_WebThemeEditor::chooseFavourite()
{
    useFavorites("themes/harmonies/favourites.xml");
    WebThemeEditor editor;
    // The prompt and three favourites.
    QCOMPARE(favorites(editor)->count(), 4);
    QCOMPARE(favorites(editor)->itemText(1), QStringLiteral("Sea & sky"));
    QVERIFY(favorites(editor)->itemText(2).isEmpty());
    QVERIFY(favoriteButton(editor, "Delete the menu")->isEnabled());

    // A "No rule" favourite of three colours.
    favorites(editor)->setCurrentIndex(2);
    const ColorHarmony chosen = editor.colorHarmony();
    QCOMPARE(chosen.rule(), 0);
    // The palette stays at three colours and keeps the alpha of 128; it is not filled up to five.
    QCOMPARE(rgbOf(chosen.palette().colors()),
             rgbOf({QColor(255, 0, 0, 128), QColor("#00ff00"), QColor("#0000ff")}));
    QCOMPARE(buttonColor(editor, 1).rgba(), QColor("#00ff00").rgba());
    // Buttons past the end of the palette show black.
    QCOMPARE(buttonColor(editor, 3).rgba(), QColor(Qt::black).rgba());
    QCOMPARE(ruleList(editor)->currentText(), QStringLiteral("No rule"));

    // A favourite with a rule brings its rule, and its main colour to the black slider, which
    // computes the colours again.
    favorites(editor)->setCurrentIndex(1);
    const QColor main = withSliderBlack(QColor("#268ab1"));
    QCOMPARE(editor.colorHarmony().rule(), 3);
    QCOMPARE(ruleList(editor)->currentText(), QStringLiteral("Triad"));
    // 177 / 255 = 0.694, cut to 69.
    QCOMPARE(slider(editor, "slider_black")->value(), 69);
    QCOMPARE(editor.colorHarmony().mainColor().rgba(), main.rgba());
    QCOMPARE(editor.colorHarmony().palette(), ThemePalette::fromHarmony(3, main, 1.0));
    QCOMPARE(buttonColor(editor, 2).rgba(), main.rgba());

    // A three-colour favourite alone gets a 64 × 20 icon.
    ColorHarmonyBundle bundle;
    ColorHarmony three = chosen;
    bundle.addHarmony(three);
    // Replaces the fixture on disk, so the second editor has to be built after this line to see
    // the single favourite.
    QVERIFY(bundle.save(favoritesPath()));
    WebThemeEditor small;
    QCOMPARE(favorites(small)->iconSize(), QSize(64, 20));
}

void tst_WebThemeEditor::drivenEditor()
{
    useFavorites(QString());
    WebThemeEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    chooseRule(editor, ColorHarmony::Triad);
    slider(editor, "slider_black")->setValue(5);
    favoriteButton(editor, "Add harmony")->click();
    // exec() blocks, so the key press is queued beforehand and delivered by the dialog's own event
    // loop. Without it exec() would not return. The editor as context cancels the timer if the
    // editor goes first.
    QTimer::singleShot(0, &editor, [&editor] {
        QTest::keyClick(QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                          : &editor,
                        Qt::Key_Return);
    });
    QCOMPARE(editor.exec(), int(QDialog::Accepted));
    // Read after the dialog has closed: accepting it keeps the harmony.
    const ColorHarmony harmony = editor.colorHarmony();
    QVERIFY(qAbs(harmony.mainColor().blackF() - 0.95) < 0.001);
    QCOMPARE(harmony.palette(), ThemePalette::fromHarmony(3, harmony.mainColor(), 1.0));
    ColorHarmonyBundle bundle;
    QVERIFY(bundle.load(favoritesPath()));
    QCOMPARE(bundle.harmonies().size(), 1);
    QCOMPARE(bundle.harmonies().first(), harmony);

    // The favourite's row shows its five colours in a 104 × 20 picture.
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QCOMPARE(favorites(editor)->iconSize(), QSize(104, 20));
    // The closed list paints only its current row, so the favourite has to be selected to appear
    // in the picture.
    favorites(editor)->setCurrentIndex(1);
    const QImage grab = favorites(editor)->grab().toImage();
    QSet<QRgb> shown;
    for (int y = 0; y < grab.height(); ++y) {
        for (int x = 0; x < grab.width(); ++x)
            shown.insert(grab.pixel(x, y));
    }
    // rgb() gives an alpha of 255, like the opaque pixels grabbed. The match is exact, so the icon
    // has to be painted in flat, unblended colours.
    for (const QColor &color : harmony.palette().colors())
        QVERIFY(shown.contains(color.rgb()));
}

void tst_WebThemeEditor::siteWithoutMainColour()
{
    // A new site's harmony: the default palette, no rule and no main colour.
    ColorHarmony site;
    ThemePalette palette;
    palette.setDefaultColors();
    site.setPalette(palette);
    WebThemeEditor editor;
    editor.setColorHarmony(site);
    QCOMPARE(rgbOf(buttonColors(editor)), rgbOf(palette.colors()));
    chooseRule(editor, ColorHarmony::Triad);
    // The rule starts from #feaf3f and not from the red of a fresh editor. Its largest channel is
    // 254, 254 / 255 is 0.996, and the cut leaves 0.99.
    const QColor main = withSliderBlack(QColor("#feaf3f"));
    QCOMPARE(editor.colorHarmony().mainColor().rgba(), main.rgba());
    QCOMPARE(editor.colorHarmony().palette().colors().size(), 5);
    QCOMPARE(editor.colorHarmony().palette(), ThemePalette::fromHarmony(3, main, 1.0));
}

SETTINGS_TEST_MAIN(tst_WebThemeEditor)
#include "tst_WebThemeEditor.moc"
