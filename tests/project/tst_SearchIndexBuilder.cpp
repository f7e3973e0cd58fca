/*
 * Checks the word records that a search index yields for given texts, and the glyphs collected for
 * each web font in use. Both follow one pattern: addText() is called one or more times, then the
 * sorted result is compared with what is expected. Texts add up within a builder or index, so each
 * test, and each data row, starts with a new one.
 */
#include "TestMain.h"
#include "project/SearchIndexBuilder.h"
#include "project/WebFontGlyphIndex.h"

#include <QTest>

class tst_SearchIndexBuilder : public QObject
{
    Q_OBJECT

private slots:
    void records_data();
    void records();
    void keysAndEmptyText();
    void weightsAdd();
    void glyphIndex();
};

// Qt Test pairs this with records() by name and runs that once per row.
void tst_SearchIndexBuilder::records_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("sorted") << "Why not stop" << QString()
                            << QStringList({"not:1", "stop:1", "why:1"});
    // The line feed counts as part of the word and shows as a space in the record, so "a\nbc" is
    // one word of four characters.
    QTest::newRow("line feed is no separator")
        << "a\nbc def" << QString() << QStringList({"a bc:1", "def:1"});
    // The single letters between the other separators are dropped, being shorter than the minimum
    // of 3.
    QTest::newRow("punctuation") << "rose,(tulip)|\"lily\"\\x:y?z!w/v.u" << QString()
                                 << QStringList({"lily:1", "rose:1", "tulip:1"});
    // Word and location are both put in lower case and joined by "@"; "of" is too short.
    QTest::newRow("located") << "Lily of"
                             << "0.wpml/ID-1" << QStringList({"lily@0.wpml/id-1:1"});
    QTest::newRow("only separators") << ";;, ." << QString() << QStringList();
}

void tst_SearchIndexBuilder::records()
{
    QFETCH(QString, text);
    QFETCH(QString, location);
    QFETCH(QStringList, expected);
    SearchIndexBuilder builder;
    builder.addText(QStringLiteral("en"), text, location, 1);
    QCOMPARE(builder.records(QStringLiteral("en")), expected);
    // Holds for the row of separators too: a text that isn't empty adds its key even if it yields
    // no word.
    QCOMPARE(builder.keys(), QStringList({"en"}));
}

void tst_SearchIndexBuilder::keysAndEmptyText()
{
    SearchIndexBuilder builder;
    builder.addText(QStringLiteral("fr"), QString(), QString(), 1);
    QVERIFY(builder.keys().isEmpty());
    QVERIFY(builder.records(QStringLiteral("fr")).isEmpty());
    QVERIFY(!builder.wordCounts(QStringLiteral("fr"), false));
    // An empty key is a key like others and sorts first.
    builder.addText(QString(), QStringLiteral("garden"), QString(), 1);
    builder.addText(QStringLiteral("all"), QStringLiteral("ab"), QString(), 1);
    QCOMPARE(builder.keys(), QStringList({"", "all"}));
    QCOMPARE(builder.records(QString()), QStringList({"garden:1"}));
    QCOMPARE(builder.minWordLength(), 3);
    QCOMPARE(builder.minNumberLength(), 4);
}

void tst_SearchIndexBuilder::weightsAdd()
{
    SearchIndexBuilder builder;
    builder.addText(QStringLiteral("en"), QStringLiteral("Rose"), QString(), 1);
    builder.addText(QStringLiteral("en"), QStringLiteral("roses, Rose"), QString(), 15);
    // Weights of the same word add up, 1 + 15 = 16, while "roses" stays a word of its own.
    QCOMPARE(builder.records(QStringLiteral("en")), QStringList({"rose:16", "roses:15"}));
}

void tst_SearchIndexBuilder::glyphIndex()
{
    WebFontGlyphIndex index;
    index.addText(QStringLiteral("\n\n"), false, false, QStringLiteral("Lobster"), QString());
    index.addText(QStringLiteral("baab"), false, false, QStringLiteral("Open Sans"), QString());
    index.addText(QStringLiteral("c\n"), true, false, QStringLiteral("open sans"), QString());
    index.addText(QStringLiteral("x"), false, false, QStringLiteral("Roboto"),
                  QStringLiteral("regular"));
    index.addText(QStringLiteral("y"), false, false, QStringLiteral("Roboto"),
                  QStringLiteral("700italic"));
    index.addText(QStringLiteral("z"), false, false, QStringLiteral("Roboto"),
                  QStringLiteral("bi"));
    const QList<WebFontUsage> usages = index.usages();
    // Six texts give five usages, as the one with nothing but line feeds leaves none.
    QCOMPARE(usages.size(), 5);
    QCOMPARE(usages.at(0).family(), QStringLiteral("open sans"));
    // Glyphs are sorted and listed once each, so "baab" becomes "ab".
    QCOMPARE(usages.at(0).glyphs(), QStringLiteral("ab"));
    QVERIFY(!usages.at(0).isBold());
    QCOMPARE(usages.at(1).glyphs(), QStringLiteral("c"));
    // The family matches ignoring case, but bold text gets a separate usage.
    QVERIFY(usages.at(1).isBold());
    QCOMPARE(usages.at(2).variant(), QStringLiteral("700italic"));
    // A variant such as "700italic" is kept as it is and sets neither flag, whereas "bi" below
    // turns into both flags and an empty variant.
    QVERIFY(!usages.at(2).isBold() && !usages.at(2).isItalic());
    QVERIFY(usages.at(3).isBold() && usages.at(3).isItalic());
    QVERIFY(usages.at(3).variant().isEmpty());
    // "regular" is stored as an empty variant. This text was added before the other two for Roboto
    // but comes last, so the order of the calls doesn't decide.
    QVERIFY(usages.at(4).variant().isEmpty());
    QCOMPARE(usages.at(4).glyphs(), QStringLiteral("x"));
}

VELLORIA_TEST_MAIN(tst_SearchIndexBuilder)
#include "tst_SearchIndexBuilder.moc"
