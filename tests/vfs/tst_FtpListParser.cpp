/*
 * Checks the listing parser with tables of single lines in EPLF, Unix, VMS and DOS style, and the
 * month and calendar helpers beside it. A good line has to return 1 and fill the entry; a bad one
 * has to return 0. Unix lines that show a time carry no year, so the parser guesses it from a
 * clock, which is fixed for the whole run and taken out at its end. Expected times come from
 * QDateTime in UTC, independently of the parser's own arithmetic.
 */
#include "TestMain.h"
#include "vfs/FtpListParser.h"

#include <QDateTime>
#include <QTest>

namespace {

// 2013-06-15 12:00 UTC, the "now" of the year guesses.
qint64 fixedNow()
{
    return QDateTime(QDate(2013, 6, 15), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
}

// Months count from 1 here, as in QDate, whereas dateToSeconds() counts them from 0.
qint64 utc(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC).toSecsSinceEpoch();
}

} // namespace

class tst_FtpListParser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void parsesLines_data();
    void parsesLines();
    void rejectsLines_data();
    void rejectsLines();
    void monthNames_data();
    void monthNames();
    void dateToSecondsMatchesCalendar();
    void readsNothingBeyondLength();
};

void tst_FtpListParser::initTestCase()
{
    // The clock is shared by all parser calls, so it has to be in place before the first row;
    // otherwise the guessed years would change with the day of the run.
    setFtpListClock(&fixedNow);
}

void tst_FtpListParser::cleanupTestCase()
{
    setFtpListClock(nullptr);
}

void tst_FtpListParser::parsesLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("name");
    // "d" folder, "f" file, "l" link (file and enterable)
    QTest::addColumn<QString>("kind");
    // -1 means that the line gives no size: sizeKind must then be 0, and the size itself is not
    // compared.
    QTest::addColumn<qint64>("size");
    // In these rows 0 goes with no time at all, 1 with absolute seconds, 2 with a date with hour
    // and minute, and 3 with a date with a year but no time of day.
    QTest::addColumn<int>("timeKind");
    QTest::addColumn<qint64>("time");

    // EPLF facts are closed by commas and the name follows the tab. The fact m gives seconds since
    // 1970 and the slash marks a folder.
    QTest::newRow("eplf folder") << QByteArray("+i1234.5678,m1000000000,/,\tphotos")
                                 << QByteArray("photos") << "d" << qint64(-1) << 1
                                 << qint64(1000000000);
    QTest::newRow("eplf file") << QByteArray("+s2048,r,\tindex.html") << QByteArray("index.html")
                               << "f" << qint64(2048) << 0 << qint64(0);
    // The r has no comma behind it, so it does not count, and the entry is neither file nor
    // folder. The size before it is closed and is kept.
    QTest::newRow("eplf open fact")
        << QByteArray("+s2048,r\tindex.html") << QByteArray("index.html") << "-" << qint64(2048)
        << 0 << qint64(0);
    // 3 March lies before the fixed day, 15 June 2013, so the current year fits.
    QTest::newRow("unix file, year guessed")
        << QByteArray("-rw-r--r--   1 webuser  webgroup     1536 Mar  3 14:07 index.html")
        << QByteArray("index.html") << "f" << qint64(1536) << 2 << utc(2013, 3, 3, 14, 7);
    QTest::newRow("unix folder, no group")
        << QByteArray("drwxr-xr-x   5 webuser  2048 Nov 12  2009 images") << QByteArray("images")
        << "d" << qint64(2048) << 3 << utc(2009, 11, 12);
    // The arrow and the target are cut off the name.
    QTest::newRow("unix link") << QByteArray(
        "lrwxrwxrwx   1 webuser  webgroup       11 Feb  2 08:30 "
        "current -> release-2.1")
                               << QByteArray("current") << "l" << qint64(11) << 2
                               << utc(2013, 2, 2, 8, 30);
    // Only the owner stands between permissions and size, with neither link count nor group.
    QTest::newRow("unix six-letter owner")
        << QByteArray("drwxr-xr-x               folder        4 Oct 30  2008 archive")
        << QByteArray("archive") << "d" << qint64(4) << 3 << utc(2008, 10, 30);
    // 14 September would be 91 days ahead of the clock, so the year before is taken.
    QTest::newRow("unix bracket permissions")
        << QByteArray("- [RW-A----] admin          4096       Sep 14 11:20    notes.txt")
        << QByteArray("notes.txt") << "f" << qint64(4096) << 2 << utc(2012, 9, 14, 11, 20);
    // 5000000000 is above 2147483647 and would not fit a 32-bit size.
    QTest::newRow("unix size beyond 2^31")
        << QByteArray("-rw-r--r--   1 u g 5000000000 Jan  1  2020 big.iso") << QByteArray("big.iso")
        << "f" << qint64(5000000000LL) << 3 << utc(2020, 1, 1);
    QTest::newRow("unix single-digit hour")
        << QByteArray("-rw-r--r-- 1 u g 1 Jun 10 9:05 a") << QByteArray("a") << "f" << qint64(1)
        << 2 << utc(2013, 6, 10, 9, 5);
    // Nearly five days ahead still counts as this year. Together with the September row this puts
    // the limit for going back a year somewhere between 5 and 91 days.
    QTest::newRow("unix five days ahead")
        << QByteArray("-rw-r--r-- 1 u g 1 Jun 20 10:00 a") << QByteArray("a") << "f" << qint64(1)
        << 2 << utc(2013, 6, 20, 10, 0);
    QTest::newRow("unix two days ahead")
        << QByteArray("-rw-r--r-- 1 u g 1 Jun 17 10:00 a") << QByteArray("a") << "f" << qint64(1)
        << 2 << utc(2013, 6, 17, 10, 0);
    QTest::newRow("unix last december")
        << QByteArray("-rw-r--r-- 1 u g 1 Dec 20 10:00 a") << QByteArray("a") << "f" << qint64(1)
        << 2 << utc(2012, 12, 20, 10, 0);
    // The name runs to the end of the given length, blanks and carriage return included; removing
    // a line end is left to the caller.
    QTest::newRow("unix name with blanks")
        << QByteArray("-rw-r--r-- 1 u g 7 Jan  1  2001 my file.txt\r")
        << QByteArray("my file.txt\r") << "f" << qint64(7) << 3 << utc(2001, 1, 1);
    // The version after the semicolon is dropped, and the 12 is not reported as a size.
    QTest::newRow("vms file") << QByteArray(
        "SITE.LOG;3         12  5-AUG-2011 09:41 [WEB] (RWED,RWED,RE,)")
                              << QByteArray("SITE.LOG") << "f" << qint64(-1) << 2
                              << utc(2011, 8, 5, 9, 41);
    // An upper-case .DIR makes it a folder and is cut from the name; the next row shows that a
    // lower-case .dir does neither.
    QTest::newRow("vms folder") << QByteArray(
        "ASSETS.DIR;1        1 17-JAN-2012 13:05 [WEB] (RWE,RWE,RE,RE)")
                                << QByteArray("ASSETS") << "d" << qint64(-1) << 2
                                << utc(2012, 1, 17, 13, 5);
    QTest::newRow("vms lower-case dir is a file")
        << QByteArray("notes.dir;1        1 17-JAN-2012 13:05 [WEB]") << QByteArray("notes.dir")
        << "f" << qint64(-1) << 2 << utc(2012, 1, 17, 13, 5);
    // The month comes first: 07-04-11 is 4 July 2011. Two-digit years fall into either century, as
    // 98 in the next row gives 1998.
    QTest::newRow("dos folder") << QByteArray("07-04-11  11:15AM       <DIR>          scripts")
                                << QByteArray("scripts") << "d" << qint64(-1) << 2
                                << utc(2011, 7, 4, 11, 15);
    QTest::newRow("dos file pm") << QByteArray("12-31-98  12:30PM                 2450 style.css")
                                 << QByteArray("style.css") << "f" << qint64(2450) << 2
                                 << utc(1998, 12, 31, 12, 30);
    // 12 AM is hour 0, while 12:30PM in the row above stays 12:30.
    QTest::newRow("dos midnight") << QByteArray("01-02-2013  12:00AM   10 a.txt")
                                  << QByteArray("a.txt") << "f" << qint64(10) << 2
                                  << utc(2013, 1, 2, 0, 0);
}

void tst_FtpListParser::parsesLines()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, name);
    QFETCH(QString, kind);
    QFETCH(qint64, size);
    QFETCH(int, timeKind);
    QFETCH(qint64, time);

    FtpListEntry entry;
    QCOMPARE(parseFtpListLine(entry, line.constData(), int(line.size())), 1);
    // The name is read by its length, without relying on a terminating zero.
    QCOMPARE(QByteArray(entry.name, entry.nameLength), name);
    QCOMPARE(entry.isDirectory, kind == "d" ? 1 : 0);
    QCOMPARE(entry.mayEnter, kind == "d" || kind == "l" ? 1 : 0);
    QCOMPARE(entry.isFile, kind == "f" || kind == "l" ? 1 : 0);
    QCOMPARE(entry.mayDownload, kind == "f" || kind == "l" ? 1 : 0);
    QCOMPARE(entry.isLink, kind == "l" ? 1 : 0);
    QCOMPARE(entry.sizeKind, size >= 0 ? 1 : 0);
    if (size >= 0)
        QCOMPARE(entry.size, size);
    QCOMPARE(entry.timeKind, timeKind);
    // Compared for lines without a time as well, where it has to be 0.
    QCOMPARE(entry.time, time);
}

void tst_FtpListParser::rejectsLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << QByteArray("-");
    QTest::newRow("total") << QByteArray("total 1234");
    // Without the tab nothing tells where the name begins.
    QTest::newRow("eplf without tab") << QByteArray("+s2048,r,index.html");
    QTest::newRow("unix ends before time") << QByteArray("-rw-r--r-- 1 u g 1536 Mar  3");
    QTest::newRow("unix no name after year") << QByteArray("-rw-r--r-- 1 u g 1536 Mar  3 2001");
    // "1:5" has three characters; the shortest time accepted above is "9:05" with four.
    QTest::newRow("unix short time word") << QByteArray("-rw-r--r-- 1 u g 1536 Mar  3 1:5 a");
    QTest::newRow("mlsd line") << QByteArray("modify=20130101120000;type=dir; up");
    QTest::newRow("vms bad month") << QByteArray("A.TXT;1  1 5-XYZ-2011 09:41 [WEB]");
    QTest::newRow("dos without name") << QByteArray("07-04-11  11:15AM       <DIR>");
    QTest::newRow("status text") << QByteArray("226 Transfer complete");
}

void tst_FtpListParser::rejectsLines()
{
    QFETCH(QByteArray, line);
    FtpListEntry entry;
    QCOMPARE(parseFtpListLine(entry, line.constData(), int(line.size())), 0);
}

void tst_FtpListParser::monthNames_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("month");
    // Months count from 0, so March is 2 and December 11. Case does not matter, but the length
    // must be exactly three.
    QTest::newRow("capitals") << QByteArray("MAR") << 2;
    QTest::newRow("title") << QByteArray("Mar") << 2;
    QTest::newRow("mixed") << QByteArray("mAr") << 2;
    QTest::newRow("december") << QByteArray("dec") << 11;
    QTest::newRow("four letters") << QByteArray("Marc") << -1;
    QTest::newRow("two letters") << QByteArray("Ma") << -1;
    QTest::newRow("unknown") << QByteArray("Xyz") << -1;
}

void tst_FtpListParser::monthNames()
{
    QFETCH(QByteArray, text);
    QFETCH(int, month);
    QCOMPARE(monthFromName(text.constData(), int(text.size())), month);
}

void tst_FtpListParser::dateToSecondsMatchesCalendar()
{
    // 2000 is a leap year, 1900 and 2100 are not. 1900 gives negative seconds, and 2040 goes past
    // what 32 signed bits can hold.
    for (const QDate &date :
         {QDate(1970, 1, 1), QDate(2000, 2, 29), QDate(2000, 3, 1), QDate(1900, 3, 1),
          QDate(2100, 2, 28), QDate(2100, 3, 1), QDate(2013, 12, 31), QDate(2040, 7, 4)}) {
        QCOMPARE(dateToSeconds(date.year(), date.month() - 1, date.day()),
                 utc(date.year(), date.month(), date.day()));
    }
    // Days and months outside their ranges run on into the neighbours.
    QCOMPARE(dateToSeconds(2013, 5, 0), utc(2013, 5, 31));
    // Month -1 is the December before, and month 12 the January after. In the line above, day 0 of
    // month 5, June, is 31 May.
    QCOMPARE(dateToSeconds(2013, -1, 1), utc(2012, 12, 1));
    QCOMPARE(dateToSeconds(2013, 12, 1), utc(2014, 1, 1));
}

void tst_FtpListParser::readsNothingBeyondLength()
{
    // The bytes after the given length would make a valid name; the parser must stop before.
    const QByteArray line("-rw-r--r-- 1 u g 1 Jan  1  2001 name");
    FtpListEntry entry;
    // Five bytes less ends the line at "2001", where the blank after the year is missing. Four
    // bytes less keeps that blank, and the line is accepted with an empty name.
    QCOMPARE(parseFtpListLine(entry, line.constData(), int(line.size()) - 5), 0);
    QCOMPARE(parseFtpListLine(entry, line.constData(), int(line.size()) - 4), 1);
    QCOMPARE(entry.nameLength, 0);
}

VELLORIA_TEST_GUILESS_MAIN(tst_FtpListParser)
#include "tst_FtpListParser.moc"
