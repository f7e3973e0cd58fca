#include "HelpTestCollection.h"
#include "TestFiles.h"

#include "core/language/LanguageManager.h"
#include "help/HelpWindow.h"
#include "help/WebViewProtocolHandler.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A copy of the program's manual, without the language folders left out.
bool copyManual(const QString &target, const QStringList &leftOut = {})
{
    const QString source = QStringLiteral(VELLORIA_SOURCE_DIR "/manuals");
    QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString relative = files.next().mid(source.size() + 1);
        if (leftOut.contains(relative.section(QLatin1Char('/'), 0, 0)))
            continue;
        if (!TestFiles::writeFile(QDir(target).filePath(relative),
                                  TestFiles::readFile(files.filePath())))
            return false;
    }
    return true;
}

// The installed collection and help files; the help engine keeps its search index beside them.
// The installed manuals, each with its time of writing, and whether the collection is there. The
// collection's bytes are left out: the help engine that has it open writes to it by itself.
QList<QByteArray> installedFiles(const QString &folder)
{
    QList<QByteArray> files;
    for (const char *name : {"en.qch", "fr.qch"}) {
        const QString path = QDir(folder).filePath(QLatin1String(name));
        files << TestFiles::readFile(path)
              << QFileInfo(path).lastModified().toString(Qt::ISODateWithMs).toUtf8();
    }
    files << QByteArray::number(QFileInfo::exists(QDir(folder).filePath("manual.qhc")));
    return files;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

// The help window's Compile: every language with sources built, the collection generated,
// installed and reopened.
class tst_helpcompile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void compilesTheOneLanguageWithSources();
    void failedLanguageKeepsTheOpenCollection();
};

void tst_helpcompile::initTestCase()
{
    LanguageManager::setAvailableLanguages({QStringLiteral("en"), QStringLiteral("fr")});
}

void tst_helpcompile::compilesTheOneLanguageWithSources()
{
    QTemporaryDir folder;
    QVERIFY(copyManual(folder.filePath(QStringLiteral("sources")), {QStringLiteral("en")}));
    HelpWindow window(folder.filePath(QStringLiteral("out/manual.qhc")));
    QVERIFY(window.customFilters().isEmpty());
    window.setDocumentationSourcePath(folder.filePath(QStringLiteral("sources/")));
    window.setDocumentationOutputPath(folder.filePath(QStringLiteral("out/")));

    window.findChild<QAction *>(QStringLiteral("aCompile"))->trigger();

    // Only the language with sources is installed; the help engine may already have begun its
    // search index beside the collection.
    const QStringList installed = TestFiles::entryNames(folder.filePath(QStringLiteral("out")));
    QVERIFY2(installed.contains(QStringLiteral("fr.qch"))
                 && installed.contains(QStringLiteral("manual.qhc"))
                 && !installed.contains(QStringLiteral("en.qch")),
             qPrintable(installed.join(' ')));
    QCOMPARE(window.customFilters(), QStringList{QStringLiteral("velloria4 fr")});
}

void tst_helpcompile::failedLanguageKeepsTheOpenCollection()
{
    QTemporaryDir folder;
    const QString sources = folder.filePath(QStringLiteral("sources/"));
    const QString out = folder.filePath(QStringLiteral("out"));
    QVERIFY(copyManual(sources));
    HelpWindow window(out + QStringLiteral("/manual.qhc"));
    window.setDocumentationSourcePath(sources);
    window.setDocumentationOutputPath(out + QLatin1Char('/'));
    QAction *compile = window.findChild<QAction *>(QStringLiteral("aCompile"));
    compile->trigger();
    const QStringList filters{QStringLiteral("velloria4 en"), QStringLiteral("velloria4 fr")};
    QCOMPARE(sorted(window.customFilters()), filters);
    const QList<QByteArray> installed = installedFiles(out);
    QVERIFY(!installed.contains(QByteArray()));

    // The English pages now name a picture that does not exist: the first language fails.
    QVERIFY(TestFiles::writeFile(sources + QStringLiteral("en/broken.html"),
                                 "<body><rubrique alias=\"broken\">Broken</rubrique>"
                                 "<img src=\"missing.png\"></body>"));
    QVERIFY(QFile::remove(sources + QStringLiteral("generated/manual.qhcp")));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Can't find/copy image: ")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                           "^Can't generate help file from \".*/en/\"$")));
    compile->trigger();

    QVERIFY(!QFileInfo::exists(sources + QStringLiteral("generated/manual.qhcp")));
    QVERIFY(installedFiles(out) == installed);
    QCOMPARE(sorted(window.customFilters()), filters);
}

HELP_TEST_MAIN(tst_helpcompile)
#include "tst_helpcompile.moc"
