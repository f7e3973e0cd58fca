#include "TestMain.h"
#include "core/util/HtmlUtil.h"
#include "registration/ClassRegistration.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>

namespace {

// Set for the copy of this program that starts as the program does and prints its tags.
const char printTagsVariable[] = "VELLORIA_PRINT_INCLUDE_TAGS";

// Starts as every program of the build starts, then writes the shop's include tags.
int printIncludeTags(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    registerSiteClassesAndServices();
    for (int i = 0; i < 4; ++i) {
        std::fputs(qPrintable(HtmlUtil::versionedIncludeTag(QStringLiteral("vqIntTools.js"))),
                   stdout);
        std::fputs(qPrintable(HtmlUtil::versionedIncludeTag(QStringLiteral("vqSlider.css"))),
                   stdout);
    }
    std::fflush(stdout);
    return 0;
}

} // namespace

// The numbers that make browsers load the shop's scripts again differ from one run of the
// program to the next: a browser must not keep the copy of an earlier generation.
class tst_IncludeVersions : public QObject
{
    Q_OBJECT

private slots:
    void versionsDifferBetweenRuns()
    {
        QStringList runs;
        for (int run = 0; run < 2; ++run) {
            QProcess copy;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QString::fromLatin1(printTagsVariable), QStringLiteral("1"));
            copy.setProcessEnvironment(environment);
            copy.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY2(copy.waitForFinished(60000), qPrintable(copy.errorString()));
            QCOMPARE(copy.exitCode(), 0);
            QString versions;
            const QString output = QString::fromUtf8(copy.readAllStandardOutput());
            static const QRegularExpression version(QStringLiteral("\\?v=(\\d{4})\""));
            for (const QRegularExpressionMatch &match : version.globalMatch(output))
                versions += match.captured(1) + QLatin1Char(' ');
            QCOMPARE(versions.count(QLatin1Char(' ')), 8);
            runs.append(versions);
        }
        QVERIFY2(runs.at(0) != runs.at(1), qPrintable(runs.at(0)));
    }
};

VELLORIA_TEST_ENTRY(tst_IncludeVersions)
{
    if (qEnvironmentVariableIsSet(printTagsVariable))
        return printIncludeTags(argc, argv);
    QCoreApplication app(argc, argv);
    tst_IncludeVersions test;
    return TestMain::exec(&test, argc, argv);
}
#include "tst_IncludeVersions.moc"
