#include "TestMain.h"
#include "help/DocumentationBuilder.h"
#include "widgets/HelpTopic.h"

#include <QCoreApplication>
#include <QHelpEngineCore>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

namespace {

// The explaining text of a topic page: its body without tags and without the way back.
QString topicText(const QByteArray &page)
{
    QString body = QString::fromUtf8(page);
    body = body.mid(body.indexOf(QLatin1String("doc-table")));
    body.remove(QRegularExpression(QStringLiteral("<a [^>]*>[^<]*</a>")));
    body.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return body.simplified();
}

} // namespace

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
    // Every topic a dialog or a menu opens explains it: a few paragraphs, not a line.
    for (const QString &topic : HelpTopic::allTopics()) {
        const auto pageUrl = [&topic](const QString &code) {
            return QUrl(QStringLiteral("qthelp://com.quorvel.velloria4.%1/qdoc/%2")
                            .arg(code, DocumentationBuilder::topicUrl(topic)));
        };
        const QUrl page = pageUrl(language);
        const QByteArray content = engine.fileData(page);
        QVERIFY2(content.contains("doc-table"), qPrintable(page.toString()));
        QVERIFY2(content.count("<p>") >= 3, qPrintable(page.toString()));
        const QString text = topicText(content);
        const qsizetype sentences
            = text.count(QRegularExpression(QStringLiteral("[.:;!?](\\s|$)")));
        QVERIFY2(sentences >= 4 && text.size() > 400, qPrintable(page.toString() + ": " + text));
        // A page in another language is no copy of the English one.
        if (language != QLatin1String("en"))
            QVERIFY2(text != topicText(engine.fileData(pageUrl(QStringLiteral("en")))),
                     qPrintable(page.toString()));
    }
}

VELLORIA_TEST_GUILESS_MAIN(tst_helpcollection)
#include "tst_helpcollection.moc"
