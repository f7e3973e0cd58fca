/*
 * Checks how colour harmonies are compared, stored as XML and collected in a bundle. Small helpers
 * build harmonies from a rule, a main colour and a palette; the tests pass them through a bundle,
 * save it into a temporary folder and read it back. Two cases are driven by data tables: which
 * harmonies count as duplicates, and which damaged files must be kept aside before a save replaces
 * them.
 */
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "themes/ColorHarmony.h"
#include "themes/ColorHarmonyBundle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Without a name the colours are set directly. With one, the palette is read back from a small XML
// text, into which the name goes unescaped, so it must hold no markup characters.
ThemePalette paletteOf(const QList<QColor> &colors, const QString &name = QString())
{
    ThemePalette palette;
    palette.setColors(colors);
    if (!name.isEmpty()) {
        // A palette takes its name from the stored form only.
        QString text;
        // QColor::name() gives "#rrggbb", and mid(1) drops the "#", so the first two of fiveColors
        // become "113355,336699,". Alpha is not part of that form, so a named palette suits opaque
        // colours only.
        for (const QColor &color : colors)
            text += color.name().mid(1) + QLatin1Char(',');
        palette.fromXmlString(
            QStringLiteral("<p><name val=\"%1\"/><colors val=\"%2\"/></p>").arg(name, text),
            QStringLiteral("p"));
    }
    return palette;
}

ColorHarmony harmonyOf(int rule, const QColor &main, const QList<QColor> &colors,
                       const QString &name = QString(), const QString &paletteName = QString())
{
    ColorHarmony harmony;
    harmony.setRule(rule);
    harmony.setMainColor(main);
    harmony.setPalette(paletteOf(colors, paletteName));
    harmony.setName(name);
    return harmony;
}

const QList<QColor> fiveColors = {QColor("#113355"), QColor("#336699"), QColor("#268ab1"),
                                  QColor("#88aacc"), QColor("#ddeeff")};

} // namespace

// Lets a harmony travel through QVariant, which the test data table needs for its ColorHarmony
// column.
Q_DECLARE_METATYPE(ColorHarmony)

class tst_ColorHarmony : public QObject
{
    Q_OBJECT

private slots:
    void addHarmony_data();
    void addHarmony();
    void removeHarmony();
    void storedForm();
    void roundTrip();
    void unreadableFileKeptBeforeSave_data();
    void unreadableFileKeptBeforeSave();
};

// Each row gives a harmony to add after the first one and the bundle size expected afterwards: 1
// when it is not taken in, 2 when it is.
void tst_ColorHarmony::addHarmony_data()
{
    QTest::addColumn<ColorHarmony>("second");
    QTest::addColumn<int>("count");
    // Must stay equal to the harmony that addHarmony() puts into the bundle first, or the first
    // row no longer tests a duplicate.
    const ColorHarmony first = harmonyOf(3, QColor("#268ab1"), fiveColors, "A", "pa");
    QTest::newRow("same twice") << first << 1;
    // Neither the harmony's name nor its palette's name counts in the comparison.
    QTest::newRow("other names") << harmonyOf(3, QColor("#268ab1"), fiveColors, "B", "pb") << 1;
    QTest::newRow("other rule") << harmonyOf(1, QColor("#268ab1"), fiveColors) << 2;
    QTest::newRow("other main colour") << harmonyOf(3, QColor("#268ab2"), fiveColors) << 2;
    // Only the last digit of the fifth colour differs, ff against fe in blue, which is enough to
    // make another harmony.
    QTest::newRow("one colour other")
        << harmonyOf(3, QColor("#268ab1"), fiveColors.mid(0, 4) << QColor("#ddeefe")) << 2;
    QTest::newRow("fewer colours") << harmonyOf(3, QColor("#268ab1"), fiveColors.mid(0, 4)) << 2;
    // This one differs from the first in rule and palette, so a count of 1 means it was refused,
    // not recognized as a duplicate.
    QTest::newRow("empty palette") << harmonyOf(0, QColor("#268ab1"), {}) << 1;
}

void tst_ColorHarmony::addHarmony()
{
    QFETCH(ColorHarmony, second);
    QFETCH(int, count);
    ColorHarmonyBundle bundle;
    bundle.addHarmony(harmonyOf(3, QColor("#268ab1"), fiveColors, "A", "pa"));
    bundle.addHarmony(second);
    QCOMPARE(bundle.harmonies().size(), count);
    // The first of equal harmonies stays, with its name.
    QCOMPARE(bundle.harmonies().first().name(), QStringLiteral("A"));
}

// An index outside the list is ignored: 0 on an empty bundle, then -1 and 3 on a bundle of three,
// where 2 is the last valid one.
void tst_ColorHarmony::removeHarmony()
{
    ColorHarmonyBundle bundle;
    bundle.removeHarmony(0);
    QVERIFY(bundle.harmonies().isEmpty());
    // The rules differ so that none is dropped as a duplicate; each rule number doubles as the
    // name, which shows later which entry went.
    for (int rule : {1, 2, 3})
        bundle.addHarmony(harmonyOf(rule, Qt::red, fiveColors, QString::number(rule)));
    bundle.removeHarmony(-1);
    bundle.removeHarmony(3);
    QCOMPARE(bundle.harmonies().size(), 3);
    // Removing the middle entry closes the gap: names 1, 2, 3 become 1, 3 in the same order.
    bundle.removeHarmony(1);
    QCOMPARE(bundle.harmonies().size(), 2);
    QCOMPARE(bundle.harmonies().at(0).name(), QStringLiteral("1"));
    QCOMPARE(bundle.harmonies().at(1).name(), QStringLiteral("3"));
}

// Pins the file format from both sides: what the reader accepts in the fixture, then the exact
// text the writer produces from the same harmonies.
void tst_ColorHarmony::storedForm()
{
    ColorHarmonyBundle bundle;
    QVERIFY(bundle.load(TestEnvironment::fixture("themes/harmonies/favourites.xml")));
    const QList<ColorHarmony> harmonies = bundle.harmonies();
    // Every element of the list is a harmony, whatever its name.
    QCOMPARE(harmonies.size(), 3);
    QCOMPARE(harmonies.at(0).name(), QStringLiteral("Sea & sky"));
    QCOMPARE(harmonies.at(0).rule(), 3);
    QCOMPARE(harmonies.at(0).palette().colors(), fiveColors);
    // A list of colours without the final "," reads the same; alphas are kept.
    QColor halfRed(255, 0, 0, 128);
    QCOMPARE(harmonies.at(1).mainColor(), halfRed);
    QCOMPARE(harmonies.at(1).palette().colors(),
             (QList<QColor>{halfRed, QColor("#00ff00"), QColor("#0000ff")}));
    QCOMPARE(harmonies.at(2).rule(), 7);

    QTemporaryDir dir;
    const QString path = dir.filePath(ColorHarmonyBundle::fileName());
    QVERIFY(bundle.save(path));
    const QByteArray text = TestFiles::readFile(path);
    QVERIFY(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\""));
    QVERIFY(text.contains("<harmony_bundle>\n  <list>\n    <OBJECT>\n"));
    // The main colour keeps its alpha in a separate attribute, in decimal, and an opaque colour
    // such as 268ab1 is written without it.
    QVERIFY(text.contains("<main_color val=\"ff0000\" alpha=\"128\""));
    QVERIFY(text.contains("<main_color val=\"268ab1\"/>"));
    // In the palette list alpha follows the colour as two hex digits, so 128 becomes 80 and
    // half-transparent red is ff000080. Opaque colours stay at six digits, and each entry ends
    // with a comma, the last included.
    QVERIFY(text.contains("<colors val=\"ff000080,00ff00,0000ff,\""));
    QVERIFY(text.contains("<rule_harmony val=\"7\""));
    // Element names that the reader tolerates are not preserved: the writer uses OBJECT for list
    // entries.
    QVERIFY(!text.contains("<harmony>"));
}

void tst_ColorHarmony::roundTrip()
{
    // The angle brackets in the name test XML escaping, and alpha 200 tests that transparency
    // survives.
    const ColorHarmony harmony
        = harmonyOf(5, QColor(10, 20, 30, 200), fiveColors, "Named <one>", "palette name");
    ColorHarmony copy;
    QVERIFY(copy.fromXmlString(harmony.toXmlString(QStringLiteral("dump"), true),
                               QStringLiteral("dump")));
    // Names are compared one by one because harmonies differing only in names count as duplicates,
    // so equality alone would not show a lost name.
    QCOMPARE(copy.name(), harmony.name());
    QCOMPARE(copy.mainColor(), harmony.mainColor());
    QCOMPARE(copy.rule(), 5);
    QCOMPARE(copy.palette().colors(), fiveColors);
    QCOMPARE(copy.palette().name(), QStringLiteral("palette name"));
    QVERIFY(copy == harmony);
    // Reading fails when the root element is not the expected one, here "other" instead of "dump".
    QVERIFY(!copy.fromXmlString(harmony.toXmlString(QStringLiteral("other"), false),
                                QStringLiteral("dump")));

    // Written and read back, a bundle keeps order and names.
    ColorHarmonyBundle bundle;
    bundle.addHarmony(harmony);
    bundle.addHarmony(harmonyOf(2, Qt::blue, fiveColors.mid(1), "second"));
    QTemporaryDir dir;
    // The folder "sub" does not exist yet, so saving has to create it.
    const QString path = dir.filePath("sub/" + ColorHarmonyBundle::fileName());
    QVERIFY(bundle.save(path));
    ColorHarmonyBundle reread;
    QVERIFY(reread.load(path));
    QCOMPARE(reread.harmonies().size(), 2);
    QCOMPARE(reread.harmonies().at(0).name(), QStringLiteral("Named <one>"));
    QCOMPARE(reread.harmonies().at(0).mainColor().alpha(), 200);
    QCOMPARE(reread.harmonies().at(1).name(), QStringLiteral("second"));
    QCOMPARE(reread.harmonies().at(1).palette().colors(), fiveColors.mid(1));

    // No file: an empty bundle, and nothing kept aside when it is saved.
    ColorHarmonyBundle fresh;
    // A missing file makes load() return false just as a damaged one does, but the save that
    // follows must treat the two differently.
    QVERIFY(!fresh.load(dir.filePath("none.xml")));
    QVERIFY(fresh.harmonies().isEmpty());
    QVERIFY(fresh.save(dir.filePath("none.xml")));
    QVERIFY(!QFile::exists(dir.filePath("$corrupted_none.xml")));
}

// Two kinds of unreadable input: XML that breaks off, and well-formed XML whose root element is
// not that of a bundle.
void tst_ColorHarmony::unreadableFileKeptBeforeSave_data()
{
    QTest::addColumn<QByteArray>("damaged");
    QTest::newRow("truncated") << TestFiles::readFile(
        TestEnvironment::fixture("themes/harmonies/truncated.xml"));
    QTest::newRow("other root") << QByteArray("<?xml version=\"1.0\"?>\n<dump><list/></dump>\n");
}

// A failed load must not cost the user the file: the next save first keeps the damaged content
// under a "$corrupted_" name, then writes the new bundle to the original path.
void tst_ColorHarmony::unreadableFileKeptBeforeSave()
{
    QFETCH(QByteArray, damaged);
    QTemporaryDir dir;
    const QString path = dir.filePath(ColorHarmonyBundle::fileName());
    // An older copy is never written over.
    QFile older(dir.filePath("$corrupted_tlvx_harmony.xml"));
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write("older");
    older.close();
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();

    ColorHarmonyBundle bundle;
    // The same bundle object must do both the failed load and the later save, since the save
    // depends on what the load found.
    QVERIFY(!bundle.load(path));
    QVERIFY(bundle.harmonies().isEmpty());
    bundle.addHarmony(harmonyOf(3, Qt::red, fiveColors, "kept"));
    QVERIFY(bundle.save(path));

    QCOMPARE(TestFiles::readFile(dir.filePath("$corrupted_tlvx_harmony.xml")), QByteArray("older"));
    // The damaged content is kept byte for byte, not as a repaired or rewritten form.
    QCOMPARE(TestFiles::readFile(dir.filePath("$corrupted_1_tlvx_harmony.xml")), damaged);
    ColorHarmonyBundle reread;
    QVERIFY(reread.load(path));
    QCOMPARE(reread.harmonies().size(), 1);
    // A second save keeps no further copy.
    QVERIFY(bundle.save(path));
    // The three files are the older copy, the numbered copy and the saved bundle; a fourth would
    // mean the second save had set the good file aside.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

// The moc output is included below because the class with Q_OBJECT is defined in this source file,
// not in a header.
VELLORIA_TEST_MAIN(tst_ColorHarmony)
#include "tst_ColorHarmony.moc"
