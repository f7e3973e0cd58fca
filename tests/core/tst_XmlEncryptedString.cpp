#include "TestMain.h"
#include "core/xml/Rijndael.h"
#include "core/xml/XmlEncryptedString.h"
#include "core/xml/XmlMappingContext.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An owner mapping its password like the records of the program do.
class Account : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *context) override
    {
        xmlMap(context, QStringLiteral("login"), login);
        xmlMap(context, QStringLiteral("password"), password);
    }

    QString login;
    XmlEncryptedString password;
};

QString passwordLine(const Account &account)
{
    for (const QString &line : account.toXmlString(QStringLiteral("account"), false).split('\n')) {
        if (line.contains(QLatin1String("<password")))
            return line;
    }
    return QString();
}

QString writtenVal(const QString &value)
{
    Account account;
    account.password.setValue(value);
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("val=\"([^\"]*)\"")).match(passwordLine(account));
    return match.captured(1);
}

QString readEncryptedBack(const QString &xml)
{
    Account account;
    account.password.setValue(QStringLiteral("before"));
    account.fromXmlString(xml, QStringLiteral("account"));
    return account.password.value();
}

} // namespace

class tst_XmlEncryptedString : public QObject
{
    Q_OBJECT

private slots:
    void writtenLine();
    void knownValueMatchesOpenssl();
    void digitCounts_data();
    void digitCounts();
    void roundTrip_data();
    void roundTrip();
    void readingClearAndOddForms_data();
    void readingClearAndOddForms();
    void missingElementKeepsValue();
    void defaultKeyAndOwnKey();
    void copyAndCompare();
    void savedFileReadsBack();
};

void tst_XmlEncryptedString::writtenLine()
{
    Account account;
    account.password.setValue(QStringLiteral("Secret pw"));
    QCOMPARE(passwordLine(account),
             QStringLiteral(
                 "  <password encrypted=\"true\"  val=\"01aea639bed5ad37dee758e4eaa81a09\"/>"));

    account.password.setValue(QString());
    QCOMPARE(passwordLine(account), QStringLiteral("  <password encrypted=\"true\"  val=\"\"/>"));
}

void tst_XmlEncryptedString::knownValueMatchesOpenssl()
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("enc"), QStringLiteral("-aes-128-ecb"), QStringLiteral("-nopad"),
                   QStringLiteral("-K"),
                   QString::fromLatin1(XmlEncryptedString::builtInDefaultKey().toHex())});
    openssl.write("Secret pw       ");
    openssl.closeWriteChannel();
    QVERIFY(openssl.waitForFinished(10000));
    const QString expected = QString::fromLatin1(openssl.readAllStandardOutput().toHex());
    QCOMPARE(expected, QStringLiteral("01aea639bed5ad37dee758e4eaa81a09"));
    QCOMPARE(writtenVal(QStringLiteral("Secret pw")), expected);
}

void tst_XmlEncryptedString::digitCounts_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("digits");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("16 bytes") << QStringLiteral("0123456789abcdef") << 32;
    QTest::newRow("17 bytes") << QStringLiteral("0123456789abcdefg") << 64;
    QTest::newRow("16 UTF-8 bytes") << QStringLiteral("éééééééé") << 32;
}

void tst_XmlEncryptedString::digitCounts()
{
    QFETCH(QString, value);
    QFETCH(int, digits);
    const QString val = writtenVal(value);
    QCOMPARE(val.size(), digits);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]*$")).match(val).hasMatch());
    QCOMPARE(writtenVal(value), val); // no chaining, no random start
}

void tst_XmlEncryptedString::roundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << QStringLiteral("Secret pw") << QStringLiteral("Secret pw");
    QTest::newRow("inner whitespace") << QStringLiteral("a  b\tc") << QStringLiteral("a  b\tc");
    QTest::newRow("line feed") << QStringLiteral("one\ntwo") << QStringLiteral("one\ntwo");
    QTest::newRow("leading blanks") << QStringLiteral("  lead") << QStringLiteral("  lead");
    QTest::newRow("markup") << QStringLiteral("<&\"'>") << QStringLiteral("<&\"'>");
    QTest::newRow("accents") << QStringLiteral("mot de passe élevé")
                             << QStringLiteral("mot de passe élevé");
    // Trailing blanks cannot be told from the filling of the last block.
    QTest::newRow("trailing blanks") << QStringLiteral("tail  ") << QStringLiteral("tail");
}

void tst_XmlEncryptedString::roundTrip()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    Account written;
    written.password.setValue(value);
    Account read;
    QVERIFY(read.fromXmlString(written.toXmlString(QStringLiteral("account"), true),
                               QStringLiteral("account")));
    QCOMPARE(read.password.value(), expected);
}

void tst_XmlEncryptedString::readingClearAndOddForms_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("expected");
    QTest::newRow("clear") << QStringLiteral("<password val=\"a  b\"/>") << QStringLiteral("a  b");
    QTest::newRow("capitals") << QStringLiteral(
        "<password encrypted=\"TRUE\" val=\"01aea639bed5ad37dee758e4eaa81a09\"/>")
                              << QStringLiteral("01aea639bed5ad37dee758e4eaa81a09");
    QTest::newRow("digit") << QStringLiteral("<password encrypted=\"1\" val=\"00ff\"/>")
                           << QStringLiteral("00ff");
    QTest::newRow("no val") << QStringLiteral("<password encrypted=\"true\"/>") << QString();
    QTest::newRow("encrypted") << QStringLiteral(
        "<password encrypted=\"true\"  val=\"01AEA639BED5AD37DEE758E4EAA81A09\"/>")
                               << QStringLiteral("Secret pw");
}

// Whatever form was read, the value is written back encrypted.
void tst_XmlEncryptedString::readingClearAndOddForms()
{
    QFETCH(QString, element);
    QFETCH(QString, expected);
    Account account;
    QVERIFY(account.fromXmlString(QStringLiteral("<account>%1</account>").arg(element),
                                  QStringLiteral("account")));
    QCOMPARE(account.password.value(), expected);
    QVERIFY(
        passwordLine(account).startsWith(QLatin1String("  <password encrypted=\"true\"  val=")));
    QCOMPARE(readEncryptedBack(account.toXmlString(QStringLiteral("account"), false)), expected);
}

void tst_XmlEncryptedString::missingElementKeepsValue()
{
    QCOMPARE(readEncryptedBack(QStringLiteral("<account><login val=\"x\"/></account>")),
             QStringLiteral("before"));

    Account account;
    account.password.setValue(QStringLiteral("kept"));
    account.fromXmlString(QStringLiteral("<account/>"), QStringLiteral("account"));
    QVERIFY(passwordLine(account).contains(QLatin1String("encrypted=\"true\"")));
}

void tst_XmlEncryptedString::defaultKeyAndOwnKey()
{
    const QString withBuiltIn = writtenVal(QStringLiteral("Secret pw"));
    XmlEncryptedString::setDefaultKey("another key 1234");
    const QString withOther = writtenVal(QStringLiteral("Secret pw"));
    QVERIFY(withOther != withBuiltIn);
    QCOMPARE(readEncryptedBack(
                 QStringLiteral("<account><password encrypted=\"true\" val=\"%1\"/></account>")
                     .arg(withOther)),
             QStringLiteral("Secret pw"));

    Account own;
    own.password.setKey(XmlEncryptedString::builtInDefaultKey());
    own.password.setValue(QStringLiteral("Secret pw"));
    QVERIFY(passwordLine(own).contains(withBuiltIn));
    XmlEncryptedString::setDefaultKey(XmlEncryptedString::builtInDefaultKey());
    QCOMPARE(XmlEncryptedString::defaultKey(), QByteArray("Tq4Lz8Nw2Hs6Kv9M"));
    QCOMPARE(writtenVal(QStringLiteral("Secret pw")), withBuiltIn);
}

void tst_XmlEncryptedString::copyAndCompare()
{
    XmlEncryptedString first;
    first.setValue(QStringLiteral("a  b\tc"));
    XmlEncryptedString second;
    second.setValue(QStringLiteral("a  b\tc"));
    QVERIFY(first == second);
    second.setValue(QStringLiteral("a b c"));
    QVERIFY(first != second);

    XmlEncryptedString copy;
    copy.copyFrom(first);
    QCOMPARE(copy.value(), QStringLiteral("a  b\tc"));
}

void tst_XmlEncryptedString::savedFileReadsBack()
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("profile.xml"));
    Account written;
    written.login = QStringLiteral("anna");
    written.password.setValue(QStringLiteral("pässword with  two blanks"));
    QVERIFY(written.saveToFile(fileName, QStringLiteral("account")));

    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(!content.contains("pässword"));

    Account read;
    QVERIFY(read.loadFromFile(fileName, QStringLiteral("account")));
    QCOMPARE(read.password.value(), QStringLiteral("pässword with  two blanks"));
}

VELLORIA_TEST_GUILESS_MAIN(tst_XmlEncryptedString)
#include "tst_XmlEncryptedString.moc"
