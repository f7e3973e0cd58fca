#include "TestMain.h"
#include "app/VersionList.h"
#include "core/util/AppVersion.h"

#include <QTest>

class tst_AppVersion : public QObject
{
    Q_OBJECT

private slots:
    void validity_data();
    void validity();
    void comparison_data();
    void comparison();
    void equalityCoversEveryField();
    void listTakesTheFirstValidEntry();
    void listRefusesOtherDocuments_data();
    void listRefusesOtherDocuments();
};

void tst_AppVersion::validity_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("valid");
    QTest::newRow("three parts") << "4.6.26" << true;
    QTest::newRow("two parts") << "4.7" << false;
    QTest::newRow("four parts") << "4.7.0.1" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("empty part kept") << "4..1" << true;
}

void tst_AppVersion::validity()
{
    QFETCH(QString, number);
    QFETCH(bool, valid);
    const AppVersion version(number);
    QCOMPARE(version.isValid(), valid);
    QCOMPARE(version.number(), number);
}

void tst_AppVersion::comparison_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("greater");
    QTest::addColumn<bool>("less");
    QTest::newRow("integer minor") << "4.10.0"
                                   << "4.9.3" << true << false;
    QTest::newRow("equal") << "4.6.26"
                           << "4.6.26" << false << false;
    QTest::newRow("patch") << "4.6.25"
                           << "4.6.26" << false << true;
    QTest::newRow("non-numeric counts 0") << "4.x.1"
                                          << "4.0.0" << true << false;
}

void tst_AppVersion::comparison()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, greater);
    QFETCH(bool, less);
    QCOMPARE(AppVersion(first).isGreaterThan(AppVersion(second)), greater);
    QCOMPARE(AppVersion(first).isLessThan(AppVersion(second)), less);
}

void tst_AppVersion::equalityCoversEveryField()
{
    VersionList list;
    QVERIFY(list.read("<tolvex_version><version_list>"
                      "<OBJECT><number val=\"4.1.0\"/><url val=\"https://a/\"/></OBJECT>"
                      "<OBJECT><number val=\"4.1.0\"/><url val=\"https://b/\"/></OBJECT>"
                      "<OBJECT><number val=\"4.1.0\"/><url val=\"https://a/\"/></OBJECT>"
                      "</version_list></tolvex_version>"));
    const QVector<AppVersion> &items = list.versions.items;
    QCOMPARE(items.size(), 3);
    QVERIFY(items.at(0) != items.at(1));
    QVERIFY(items.at(0) == items.at(2));
    QCOMPARE(items.at(0).displayNumber(), QStringLiteral("4.1.0"));
}

void tst_AppVersion::listTakesTheFirstValidEntry()
{
    QByteArray data = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<tolvex_version><version_list>"
                      "<OBJECT><os val=\"mac\"/><number val=\"4.99.0\"/>"
                      "<auto_notification val=\"true\"/></OBJECT>"
                      "<OBJECT><os val=\"win\"/><number val=\"4.7\"/></OBJECT>"
                      "<OBJECT><os val=\"win\"/><number val=\"4.7.0\"/>"
                      "<auto_notification val=\"true\"/><url val=\"https://x/setup\"/></OBJECT>"
                      "<OBJECT><number val=\"4.8.0\"/></OBJECT>"
                      "</version_list></tolvex_version>";
    // Whatever follows a zero byte is not part of the list.
    data += QByteArray(1, '\0') + "garbage";
    VersionList list;
    QVERIFY(list.read(data));
    AppVersion newest;
    QVERIFY(list.firstValidVersion(&newest));
    QCOMPARE(newest.number(), QStringLiteral("4.7.0"));
    QCOMPARE(newest.os(), QStringLiteral("win"));
    QVERIFY(newest.autoNotification());
    QCOMPARE(newest.url(), QStringLiteral("https://x/setup"));
}

void tst_AppVersion::listRefusesOtherDocuments_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("html error page") << QByteArray("<html><body>404</body></html>");
    QTest::newRow("broken xml") << QByteArray("<tolvex_version><version_list>");
}

void tst_AppVersion::listRefusesOtherDocuments()
{
    QFETCH(QByteArray, data);
    VersionList list;
    QVERIFY(!list.read(data));
    QVERIFY(!list.firstValidVersion(nullptr));
}

VELLORIA_TEST_MAIN(tst_AppVersion)
#include "tst_AppVersion.moc"
