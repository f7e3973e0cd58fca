#include "TestMain.h"
#include "help/DocumentationBuilder.h"

#include <QCoreApplication>
#include <QHelpEngineCore>
#include <QTest>
#include <QUrl>

// The help collection that every build makes from the program's manual.
class tst_helpcollection : public QObject
{
    Q_OBJECT

private slots:
    void everyHelpTopicIsInEachLanguage_data();
    void everyHelpTopicIsInEachLanguage();
};

void tst_helpcollection::everyHelpTopicIsInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("fr") << QStringLiteral("fr");
}

void tst_helpcollection::everyHelpTopicIsInEachLanguage()
{
    QFETCH(QString, language);
    QHelpEngineCore engine(QStringLiteral(VELLORIA_HELP_COLLECTION_DIR "/manual.qhc"));
    QVERIFY(engine.setupData());
    const QString filter = QStringLiteral("velloria4 ") + language;
    QVERIFY(engine.customFilters().contains(filter));
    QStringList attributes = engine.filterAttributes(filter);
    attributes.sort();
    QCOMPARE(attributes, (QStringList{language, QStringLiteral("velloria4")}));
    for (const char *topic : {"tolvex_settings", "generalauto", "general_manuelle", "database",
                              "general_manuelle_mail", "ebusiness", "export"}) {
        const QUrl page(QStringLiteral("qthelp://com.quorvel.velloria4.%1/qdoc/%2")
                            .arg(language, DocumentationBuilder::topicUrl(QLatin1String(topic))));
        QVERIFY2(engine.fileData(page).contains("doc-table"), qPrintable(page.toString()));
    }
}

VELLORIA_TEST_GUILESS_MAIN(tst_helpcollection)
#include "tst_helpcollection.moc"
