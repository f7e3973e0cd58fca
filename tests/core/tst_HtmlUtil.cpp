#include "core/util/HtmlUtil.h"

#include <QTest>

class tst_HtmlUtil : public QObject
{
    Q_OBJECT

private slots:
    void escapeJavaScript_data();
    void escapeJavaScript();
};

void tst_HtmlUtil::escapeJavaScript_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("plain ascii") << QStringLiteral("a b~{}") << QStringLiteral("a b~{}");
    QTest::newRow("apostrophe") << QStringLiteral("It's") << QStringLiteral("It\\u0027s");
    QTest::newRow("double quote") << QStringLiteral("a\"b") << QStringLiteral("a\\u0022b");
    QTest::newRow("backslash") << QStringLiteral("a\\b") << QStringLiteral("a\\u005cb");
    QTest::newRow("crlf keeps the line feed")
        << QStringLiteral("a\r\nb") << QStringLiteral("a\\nb");
    QTest::newRow("tab and other controls dropped")
        << (QStringLiteral("a\tb") + QChar(0x7f) + QChar(0x85) + QChar(1)) << QStringLiteral("ab");
    QTest::newRow("accent and euro")
        << (QString(QChar(0xe9)) + QChar(0x20ac)) << QStringLiteral("\\u00e9\\u20ac");
    QTest::newRow("non-breaking space") << QString(QChar(0xa0)) << QStringLiteral("\\u00a0");
    QTest::newRow("emoji as two surrogates")
        << QString::fromUcs4(U"\U0001F600") << QStringLiteral("\\ud83d\\ude00");
    QTest::newRow("soft hyphen and byte-order mark kept")
        << (QString(QChar(0xad)) + QChar(0xfeff)) << QStringLiteral("\\u00ad\\ufeff");
    QTest::newRow("private use kept") << QString(QChar(0xe000)) << QStringLiteral("\\ue000");
    QTest::newRow("line separator kept") << QString(QChar(0x2028)) << QStringLiteral("\\u2028");
    QTest::newRow("unassigned dropped")
        << (QStringLiteral("a") + QChar(0x0378)) << QStringLiteral("a");
}

void tst_HtmlUtil::escapeJavaScript()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(HtmlUtil::escapeJavaScript(input), expected);
}

QTEST_GUILESS_MAIN(tst_HtmlUtil)
#include "tst_HtmlUtil.moc"
