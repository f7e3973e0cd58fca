/*
 * Checks which strings MultilanguageSettings::isSafeLanguageCode accepts, using one table of codes
 * with the expected answers. Qt Test runs the data slot first, then calls the test slot of the
 * same stem once for each row.
 */
#include "TestMain.h"
#include "project/MultilanguageSettings.h"

#include <QTest>

class tst_MultilanguageSettings : public QObject
{
    Q_OBJECT

private slots:
    void safeLanguageCode_data();
    void safeLanguageCode();
};

// Two or three letters, then any parts of a separator and two to eight letters or digits: what
// a generated file name may take of a language code.
void tst_MultilanguageSettings::safeLanguageCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("safe");
    // The refused rows sit close to the limits: "engl" has four letters in its first part, "en-U"
    // one character after the separator and "en-abcdefghi" nine. The two rows ending in a line
    // break matter because a regular expression's $ also matches just before a final newline.
    const QList<QPair<const char *, bool>> rows{{"en", true},
                                                {"FRA", true},
                                                {"en-US", true},
                                                {"zh_Hant_TW", true},
                                                {"de-1996", true},
                                                {"sr-Latn-RS", true},
                                                {"x", false},
                                                {"", false},
                                                {"engl", false},
                                                {"en-", false},
                                                {"en--US", false},
                                                {"en-U", false},
                                                {"en-abcdefghi", false},
                                                {"e1", false},
                                                {"12", false},
                                                {"-en", false},
                                                {"en/US", false},
                                                {"../en", false},
                                                {"en US", false},
                                                {"en\n", false},
                                                {"en-US\n", false},
                                                {"\u00e9n", false},
                                                {"en.html", false},
                                                {"en-US_x1", true}};
    for (const auto &[code, safe] : rows) {
        const QString text = QString::fromUtf8(code);
        // The replacement works on a copy: the row name shows a visible \n on one line, while the
        // tested text keeps its real line break.
        QTest::newRow(qPrintable(QString(text).replace(u'\n', QStringLiteral("\\n"))))
            << text << safe;
    }
}

void tst_MultilanguageSettings::safeLanguageCode()
{
    QFETCH(QString, code);
    QFETCH(bool, safe);
    QCOMPARE(MultilanguageSettings::isSafeLanguageCode(code), safe);
}

VELLORIA_TEST_APPLESS_MAIN(tst_MultilanguageSettings)
#include "tst_MultilanguageSettings.moc"
