/*
 * Runs one pattern, which functionMessage() builds from the gcc spelling of a message, against
 * seven variants of that message. Qt Test calls the test body once for each row of the data table,
 * and each row says whether the pattern must match.
 */
#include "FunctionMessage.h"
#include "TestMain.h"

#include <QTest>

// The shop's warnings begin with Q_FUNC_INFO, which each compiler spells its own way; the tests
// that wait for them must match both spellings and nothing else.
class tst_FunctionMessage : public QObject
{
    Q_OBJECT

private slots:
    void matchesBothSpellings_data();
    void matchesBothSpellings();
};

void tst_FunctionMessage::matchesBothSpellings_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("matches");
    QTest::newRow("gcc") << "static bool U::unzip(const QString&, QWidget*): Can't open" << true;
    QTest::newRow("clang") << "static bool U::unzip(const QString &, QWidget *): Can't open"
                           << true;
    QTest::newRow("other text") << "static bool U::unzip(const QString&, QWidget*): Can't read"
                                << false;
    // This row and the next hold the pattern to the whole message: a match inside a longer text
    // does not count.
    QTest::newRow("text after") << "static bool U::unzip(const QString&, QWidget*): Can't open it"
                                << false;
    QTest::newRow("text before") << "a static bool U::unzip(const QString&, QWidget*): Can't open"
                                 << false;
    QTest::newRow("two spaces") << "static bool U::unzip(const QString  &, QWidget*): Can't open"
                                << false;
    QTest::newRow("other argument")
        << "static bool U::unzip(const QStrin&, QWidget*): Can't open" << false;
}

void tst_FunctionMessage::matchesBothSpellings()
{
    QFETCH(QString, message);
    QFETCH(bool, matches);
    const QRegularExpression pattern = functionMessage(
        QStringLiteral("static bool U::unzip(const QString&, QWidget*): Can't open"));
    // An invalid QRegularExpression matches nothing, so without this check the rows that expect
    // false would pass on a broken pattern.
    QVERIFY(pattern.isValid());
    QCOMPARE(pattern.match(message).hasMatch(), matches);
}

VELLORIA_TEST_MAIN(tst_FunctionMessage)
#include "tst_FunctionMessage.moc"
