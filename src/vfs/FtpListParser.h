#pragma once

#include <QString>

// One line of an FTP or SFTP folder listing, parsed. The name and identifier point into the
// parsed line and are not terminated. Sizes and times are 64-bit so that large files and dates
// after 2038 keep their values.
struct FtpListEntry
{
    const char *name = nullptr;
    int nameLength = 0;
    int mayEnter = 0;
    int mayDownload = 0;
    // 0 no size known, 1 size in bytes known.
    int sizeKind = 0;
    qint64 size = 0;
    // 0 no time, 1 exact time from the server, 2 date and clock time to the minute, 3 date only.
    int timeKind = 0;
    // Seconds since 1970-01-01 00:00 UTC; the listing's clock time is taken as UTC.
    qint64 time = 0;
    int idKind = 0;
    const char *id = nullptr;
    int idLength = 0;
    int isDirectory = 0;
    int isFile = 0;
    int isLink = 0;
};

// 1 when the line (EPLF, UNIX, VMS or MS-DOS layout) describes an entry, 0 otherwise. Reads
// at most length bytes; the entry is reset first and filled as far as the layout provides.
int parseFtpListLine(FtpListEntry &entry, const char *line, int length);
// The entry's name, decoded as UTF-8 when its bytes are valid UTF-8, else as Latin-1, and
// trimmed. Empty for "." and "..", and for a name holding "/", CR or NUL: such a name would lead
// an operation outside the listed folder.
QString listedEntryName(const FtpListEntry &entry);
// Month index 0..11 of a three-letter English month name in any letter case, else -1.
int monthFromName(const char *text, int length);
// Seconds from 1970-01-01 00:00 UTC to 00:00 UTC of that date (month 0..11); days and months
// outside their ranges run on into the neighbouring months and years.
qint64 dateToSeconds(int year, int month, int day);
// dateToSeconds of that month and day in the year a listing without year means: the latest
// occurrence less than 350 days before now, else the next one.
qint64 guessDateSeconds(int month, int day);

// The clock that year guesses read (seconds since 1970 UTC); null restores the system clock.
// Tests set a fixed "now".
using FtpListClock = qint64 (*)();
void setFtpListClock(FtpListClock clock);
