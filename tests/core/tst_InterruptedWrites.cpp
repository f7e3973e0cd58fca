/*
 * Checks how FileSystemUtil recognises the names of half-finished writes and what its folder
 * walks, its folder copy and its clean-up do with such files. Two tests work on names alone, first
 * a table of fixed cases, then generated names compared with a regular expression. The other two
 * build small trees in temporary folders, run the walk, copy or removal, and read the folders back
 * with QDir, so the result is judged from the disk as well as from return values.
 */
#include "TestMain.h"
#include "core/util/FileSystemUtil.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The path is prepared first because QFile::open does not create missing folders, and samples such
// as "sub/doc.pdf" need one. The result is true when the single byte was accepted, so callers can
// put the call straight into QVERIFY.
bool writeSample(const QString &path)
{
    FileSystemUtil::makePath(path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

} // namespace

// What a kill in the middle of a whole-file write leaves behind is never listed, copied or kept.
class tst_InterruptedWrites : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void quickRefusalAgreesWithThePattern();
    void walksSkipLeftovers();
    void staleLeftoversRemoved();
};

// The rows sit on both sides of each limit. "holiday.2019.albums" ends in a dot and six letters,
// yet is refused because the part before, "2019", holds no letter; "x.aBcDeF" is refused because
// no extension stands between the name and the six characters.
void tst_InterruptedWrites::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("leftover");
    QTest::newRow("page") << "0.wpml.aBcDeF" << true;
    QTest::newRow("project file, digits of an older Qt") << "web_project.xml.Ab1234" << true;
    QTest::newRow("image") << "photo.JPG.QwErTy" << true;
    QTest::newRow("copy") << ".copy-x9Yz01" << true;
    QTest::newRow("shortest") << "a.b.cDeFgH" << true;
    QTest::newRow("copy, five characters") << ".copy-x9Yz0" << false;
    QTest::newRow("copy, seven characters") << ".copy-x9Yz012" << false;
    QTest::newRow("dot and six characters, no name before") << "x.aBcDeF" << false;
    QTest::newRow("page itself") << "0.wpml" << false;
    QTest::newRow("five letters") << "0.wpml.aBcDe" << false;
    QTest::newRow("seven letters") << "0.wpml.aBcDeFg" << false;
    QTest::newRow("no extension before") << "readme.aBcDeF" << false;
    QTest::newRow("number before") << "holiday.2019.albums" << false;
    QTest::newRow("working file") << "$files_info.xml" << false;
    QTest::newRow("other punctuation") << "0.wpml.aB-DeF" << false;
}

void tst_InterruptedWrites::names()
{
    QFETCH(QString, name);
    QFETCH(bool, leftover);
    QCOMPARE(FileSystemUtil::isInterruptedWriteName(name), leftover);
}

// The names refused before the pattern is tried are refused by the pattern too: seeded names
// made of the pieces leftovers and site files are made of.
void tst_InterruptedWrites::quickRefusalAgreesWithThePattern()
{
    // The middle part of the second alternative is one to nine letters or digits with at least one
    // letter that has at most four characters on either side: "c1" fits, "2019" does not. The
    // anchors make the whole name count, so a seventh character at the end refuses it.
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("\\.copy-[A-Za-z0-9]{6}|.+\\.[A-Za-z0-9]{0,4}[A-Za-z][A-Za-z0-9]{0,4}"
                       "\\.[A-Za-z0-9]{6}")));
    const QStringList pieces{".", ".copy-", "wpml", "x", "Z", "9", "-", "aB", "c1", "2019", "$"};
    // A fixed seed yields the same names on each run, so a failure can be repeated. The upper
    // bound of bounded() is excluded, which gives one to seven pieces; ".copy-", "wpml" and "c1"
    // together make the leftover ".copy-wpmlc1".
    QRandomGenerator random(20261229);
    int leftovers = 0;
    for (int round = 0; round < 50000; ++round) {
        QString name;
        const int count = int(random.bounded(1, 8));
        for (int piece = 0; piece < count; ++piece)
            name += pieces.at(int(random.bounded(int(pieces.size()))));
        const bool expected = pattern.match(name).hasMatch();
        leftovers += expected ? 1 : 0;
        QVERIFY2(FileSystemUtil::isInterruptedWriteName(name) == expected, qPrintable(name));
    }
    // The walk reached names of both kinds.
    QVERIFY(leftovers > 0);
}

void tst_InterruptedWrites::walksSkipLeftovers()
{
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("from/"));
    for (const char *name :
         {"a.png", "a.png.aBcDeF", "sub/doc.pdf", "sub/doc.pdf.XyZaBc", "sub/.copy-aBc123"})
        QVERIFY(writeSample(from + QLatin1String(name)));

    // findFiles reports paths relative to the start folder, so the file below it appears as
    // "sub/doc.pdf". The list is compared unsorted, which makes the order part of the check.
    QStringList found;
    FileSystemUtil::findFiles(from, found, true);
    QCOMPARE(found, (QStringList{QStringLiteral("a.png"), QStringLiteral("sub/doc.pdf")}));

    QStringList listed;
    for (const QFileInfo &info : FileSystemUtil::fileList(from))
        listed.append(info.fileName());
    // Sorted so that the comparison does not depend on the order in which fileList walks the
    // folders.
    listed.sort();
    QCOMPARE(listed, (QStringList{QStringLiteral("a.png"), QStringLiteral("doc.pdf")}));

    const QString to = dir.filePath(QStringLiteral("to"));
    QVERIFY(FileSystemUtil::copyFolder(from, to));
    // QDir::Hidden matters here: names with a leading dot are hidden on Unix, and a copied
    // ".copy-aBc123" would otherwise go unnoticed.
    QCOMPARE(QDir(to).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.png")});
    QCOMPARE(QDir(to + QStringLiteral("/sub")).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("doc.pdf")});
}

void tst_InterruptedWrites::staleLeftoversRemoved()
{
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    for (const char *name :
         {"web_project.xml", "web_project.xml.aBcDeF", "p/0.wpml", "p/0.wpml.QwErTy",
          "p/.copy-aBc123", "p/1.wpml.NoTarg", "p/data.backup.sqlite"})
        QVERIFY(writeSample(root + QLatin1String(name)));
    // A linked folder is not entered: what lies behind it belongs elsewhere.
    QTemporaryDir outside;
    // The pair would qualify for removal, as the target lies beside its leftover. Following the
    // link would therefore raise the count below to four and delete the second file.
    QVERIFY(writeSample(outside.filePath(QStringLiteral("x.xml"))));
    QVERIFY(writeSample(outside.filePath(QStringLiteral("x.xml.aBcDeF"))));
    QVERIFY(QFile::link(outside.path(), root + QStringLiteral("link")));

    // The three are "web_project.xml.aBcDeF", "p/0.wpml.QwErTy" and "p/.copy-aBc123". The last
    // carries no target name, so it goes without one being looked for beside it.
    QCOMPARE(FileSystemUtil::removeInterruptedWrites(root), 3);
    QCOMPARE(QDir(root).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("web_project.xml")});
    // A leftover without its target, and a user's file that only looks like one, stay.
    QCOMPARE(QDir(root + QStringLiteral("p")).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{QStringLiteral("0.wpml"), QStringLiteral("1.wpml.NoTarg"),
                          QStringLiteral("data.backup.sqlite")}));
    QVERIFY(QFile::exists(outside.filePath(QStringLiteral("x.xml.aBcDeF"))));
}

VELLORIA_TEST_GUILESS_MAIN(tst_InterruptedWrites)
#include "tst_InterruptedWrites.moc"
