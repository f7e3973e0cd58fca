#include "app/StartupPreparation.h"

#include "widgets/QvAdvancedTextBrowser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_StartupPreparation : public QObject
{
    Q_OBJECT

private slots:
    void linksFollowTheLanguage_data();
    void linksFollowTheLanguage();
    void overridesReplaceTheHosts();
    void workingFolderIsTheProgramFolder();
};

void tst_StartupPreparation::linksFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("faq");
    QTest::addColumn<QString>("changelog");
    QTest::newRow("fr") << "fr"
                        << "/DA4/fr/help_fr.html"
                        << "/download/VQ/v4/velloria4-changes.html";
    QTest::newRow("de") << "de"
                        << "/DA4/help.html"
                        << "/download/VQ/v4/velloria4-changes_en.html";
}

void tst_StartupPreparation::linksFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, faq);
    QFETCH(QString, changelog);
    registerWebLinks(language, QStringLiteral("missing.ini"));
    QVERIFY2(
        QvAdvancedTextBrowser::linkUrl(QStringLiteral("faq")).startsWith(QLatin1String("https://")),
        qPrintable(QvAdvancedTextBrowser::linkUrl(QStringLiteral("faq"))));
    QVERIFY(QvAdvancedTextBrowser::linkUrl(QStringLiteral("faq")).endsWith(faq));
    QVERIFY(QvAdvancedTextBrowser::linkUrl(QStringLiteral("changelog")).endsWith(changelog));
    QVERIFY(QvAdvancedTextBrowser::linkUrl(QStringLiteral("version"))
                .endsWith(QLatin1String("/download/VQ/v4/tolvex4-version.xml")));
    QCOMPARE(QvAdvancedTextBrowser::linkUrl(QStringLiteral("download_url")),
             QvAdvancedTextBrowser::linkUrl(QStringLiteral("corporate_site")));
}

void tst_StartupPreparation::overridesReplaceTheHosts()
{
    QTemporaryDir folder;
    const QString ini = folder.filePath(QStringLiteral("web_links.ini"));
    QFile file(ini);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("product_site=http://127.0.0.1:1\ndownload_site=http://127.0.0.1:2\n");
    file.close();
    registerWebLinks(QStringLiteral("en"), ini);
    QCOMPARE(QvAdvancedTextBrowser::linkUrl(QStringLiteral("startup_guide")),
             QStringLiteral("http://127.0.0.1:1/DA4/getting_started.html"));
    QCOMPARE(QvAdvancedTextBrowser::linkUrl(QStringLiteral("version")),
             QStringLiteral("http://127.0.0.1:2/download/VQ/v4/tolvex4-version.xml"));
}

void tst_StartupPreparation::workingFolderIsTheProgramFolder()
{
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    prepareWorkingFolder();
    QCOMPARE(QDir::currentPath(), QCoreApplication::applicationDirPath());
    QDir::setCurrent(previous);
}

QTEST_MAIN(tst_StartupPreparation)
#include "tst_StartupPreparation.moc"
