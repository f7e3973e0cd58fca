#include "project/ApplicationSettings.h"

#include <QImageReader>
#include <QRegularExpression>
#include <QTest>

class tst_ApplicationSettings : public QObject
{
    Q_OBJECT

private slots:
    void constants();
    void generatedFilesPattern_data();
    void generatedFilesPattern();
    void imageFormats();
    void programPlacement();
};

void tst_ApplicationSettings::constants()
{
    QCOMPARE(ApplicationSettings::generatedFilePrefix(), QStringLiteral("vq_"));
    QCOMPARE(ApplicationSettings::siteFilesFolderName(), QStringLiteral("vq_files"));
    QVERIFY(ApplicationSettings::generatedFilesPattern().startsWith(
        "quorvel.*\\.js|quorvel.*\\.xml|quorvel.*\\.css|vq_.*/.*tolvex_files/.*|vq_files/.*|"));
    QVERIFY(ApplicationSettings::generatedFilesPattern().endsWith("|_\\.ht.*|\\.htVq.*\\.php"));
    QCOMPARE(ApplicationSettings::generatedFilesPattern().count('|'), 22);
}

void tst_ApplicationSettings::generatedFilesPattern_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("generated");
    for (const char *name :
         {"vq_files/scripts/x.js", "vq-admin/index.php", "tlvx_menu.js", "sitemap.xml",
          "sitemap_fr.xml", "quorvel_synchronization.xml", "_.htaccess", ".htVq_pass.php",
          "jquery.js", "logo.png", "photos/a.gif", "vq_files/a/b.css"})
        QTest::newRow(name) << name << true;
    for (const char *name : {"jquery.min.js", "index.php", "Vq_x.js", "Logo.PNG", "index.html"})
        QTest::newRow(name) << name << false;
}

void tst_ApplicationSettings::generatedFilesPattern()
{
    QFETCH(QString, name);
    QFETCH(bool, generated);
    const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(ApplicationSettings::generatedFilesPattern()));
    QVERIFY(pattern.isValid());
    QCOMPARE(pattern.match(name).hasMatch(), generated);
}

void tst_ApplicationSettings::imageFormats()
{
    QCOMPARE(ApplicationSettings::writableImageFormats(), QStringList({"JPEG", "PNG"}));
    const QStringList extensions = ApplicationSettings::supportedImageExtensions();
    QVERIFY(extensions.contains("png"));
    QCOMPARE(extensions.count("jpg"), 1);
    QCOMPARE(extensions.count("jpe"), 1);
    for (const QString &extension : extensions)
        QCOMPARE(extension, extension.toLower());
    const QString filter = ApplicationSettings::imageFileFilter();
    QVERIFY(filter.startsWith("*."));
    QCOMPARE(filter.split(';'),
             QStringList(extensions).replaceInStrings(QRegularExpression("^"), "*."));
}

// A test program lies in the build tree, whose path holds no "bin/windows": it runs as an
// installed program does.
void tst_ApplicationSettings::programPlacement()
{
    QVERIFY(!QCoreApplication::applicationDirPath().contains("bin/windows"));
    QVERIFY(!ApplicationSettings::runsFromSourceTree());
    QCoreApplication::setApplicationName(QStringLiteral("Velloria4"));
    QCOMPARE(ApplicationSettings::applicationName(), QStringLiteral("Velloria4"));
}

QTEST_GUILESS_MAIN(tst_ApplicationSettings)
#include "tst_ApplicationSettings.moc"
