#include "vfs/FtpListParser.h"

#include <QDateTime>
#include <QStringDecoder>

#include <atomic>

namespace {

std::atomic<FtpListClock> listClock{nullptr};

qint64 listNow()
{
    const FtpListClock clock = listClock.load();
    return clock ? clock() : QDateTime::currentSecsSinceEpoch();
}

// Numeric fields are read without checking their characters, as listings are free-form. The
// server chooses how long a field is: the sum runs unsigned, so an oversized one wraps instead of
// overflowing.
qint64 readNumber(const char *text, int length)
{
    quint64 value = 0;
    for (int i = 0; i < length; ++i)
        value = value * 10 + quint64(qint64(text[i] - '0'));
    return qint64(value);
}

int parseEplf(FtpListEntry &entry, const char *line, int length)
{
    int factStart = 1;
    for (int i = 1; i < length; ++i) {
        if (line[i] == '\t') {
            entry.name = line + i + 1;
            entry.nameLength = length - i - 1;
            return 1;
        }
        if (line[i] != ',')
            continue;
        const char *value = line + factStart + 1;
        const int valueLength = i - factStart - 1;
        switch (i > factStart ? line[factStart] : '\0') {
        case '/':
            entry.mayEnter = 1;
            entry.isDirectory = 1;
            break;
        case 'r':
            entry.mayDownload = 1;
            entry.isFile = 1;
            break;
        case 's':
            entry.sizeKind = 1;
            entry.size = readNumber(value, valueLength);
            break;
        case 'm':
            entry.timeKind = 1;
            entry.time = readNumber(value, valueLength);
            break;
        case 'i':
            entry.idKind = 1;
            entry.id = value;
            entry.idLength = valueLength;
            break;
        default:
            break;
        }
        factStart = i + 1;
    }
    return 0;
}

// The clock-time word of a UNIX line ("9:05", "19:05") or a year ("2009"); false when it is
// neither.
bool readUnixTime(FtpListEntry &entry, const char *word, int length, int month, int day)
{
    int hour = -1;
    int minute = 0;
    if (length == 4 && word[1] == ':') {
        hour = int(readNumber(word, 1));
        minute = int(readNumber(word + 2, 2));
    } else if (length == 5 && word[2] == ':') {
        hour = int(readNumber(word, 2));
        minute = int(readNumber(word + 3, 2));
    } else if (length >= 4) {
        entry.timeKind = 3;
        entry.time = dateToSeconds(int(readNumber(word, length)), month, day);
        return true;
    } else {
        return false;
    }
    entry.timeKind = 2;
    entry.time = guessDateSeconds(month, day) + hour * 3600 + minute * 60;
    return true;
}

int parseUnix(FtpListEntry &entry, const char *line, int length)
{
    switch (line[0]) {
    case 'd':
        entry.mayEnter = 1;
        entry.isDirectory = 1;
        break;
    case '-':
        entry.mayDownload = 1;
        entry.isFile = 1;
        break;
    case 'l':
        entry.mayEnter = 1;
        entry.mayDownload = 1;
        entry.isFile = 1;
        entry.isLink = 1;
        break;
    default:
        break;
    }
    int state = 1;
    int wordStart = 0;
    int month = 0;
    int day = 0;
    qint64 size = 0;
    for (int j = 1; j < length; ++j) {
        if (line[j] != ' ' || line[j - 1] == ' ')
            continue;
        const char *word = line + wordStart;
        const int wordLength = j - wordStart;
        switch (state) {
        case 1:
            state = 2;
            break;
        case 2:
            state = (wordLength == 6 && word[0] == 'f') ? 4 : 3;
            break;
        case 3:
            state = 4;
            break;
        case 4:
            size = readNumber(word, wordLength);
            state = 5;
            break;
        case 5:
            month = monthFromName(word, wordLength);
            if (month >= 0)
                state = 6;
            else
                size = readNumber(word, wordLength);
            break;
        case 6:
            day = int(readNumber(word, wordLength));
            state = 7;
            break;
        case 7:
            if (!readUnixTime(entry, word, wordLength, month, day))
                return 0;
            entry.name = line + j + 1;
            entry.nameLength = length - j - 1;
            state = 8;
            break;
        default:
            break;
        }
        wordStart = j + 1;
        while (wordStart < length && line[wordStart] == ' ')
            ++wordStart;
    }
    if (state != 8)
        return 0;
    entry.sizeKind = 1;
    entry.size = size;
    if (line[0] == 'l') {
        for (int i = 0; i + 4 <= entry.nameLength; ++i) {
            if (qstrncmp(entry.name + i, " -> ", 4) == 0) {
                entry.nameLength = i;
                break;
            }
        }
    }
    if ((line[1] == ' ' || line[1] == '[') && entry.nameLength > 3
        && qstrncmp(entry.name, "   ", 3) == 0) {
        entry.name += 3;
        entry.nameLength -= 3;
    }
    return 1;
}

// A cursor over a line for the layouts that are read field by field; every step fails once it
// runs off the end of the line.
class FieldReader
{
public:
    FieldReader(const char *line, int length)
        : m_line(line)
        , m_length(length)
    {}

    bool atEnd() const { return m_pos >= m_length; }
    char current() const { return m_line[m_pos]; }
    int position() const { return m_pos; }
    void advance() { ++m_pos; }

    // The field up to the first of the stop bytes; false when none follows.
    bool fieldUntil(const char *stops, const char **field, int *fieldLength)
    {
        const int start = m_pos;
        while (!atEnd() && !isStop(current(), stops))
            ++m_pos;
        *field = m_line + start;
        *fieldLength = m_pos - start;
        return !atEnd();
    }
    qint64 numberUntil(const char *stops, bool *ok)
    {
        const char *field = nullptr;
        int fieldLength = 0;
        *ok = *ok && fieldUntil(stops, &field, &fieldLength);
        return readNumber(field, fieldLength);
    }
    void skip(char separator)
    {
        while (!atEnd() && current() == separator)
            ++m_pos;
    }
    void skipTo(char separator)
    {
        while (!atEnd() && current() != separator)
            ++m_pos;
    }

private:
    static bool isStop(char c, const char *stops)
    {
        for (; *stops; ++stops) {
            if (c == *stops)
                return true;
        }
        return false;
    }

    const char *m_line;
    int m_length;
    int m_pos = 0;
};

int parseVms(FtpListEntry &entry, const char *line, int length)
{
    FieldReader reader(line, length);
    const char *name = nullptr;
    int nameLength = 0;
    reader.fieldUntil(";", &name, &nameLength);
    if (nameLength > 4 && qstrncmp(name + nameLength - 4, ".DIR", 4) == 0) {
        nameLength -= 4;
        entry.mayEnter = 1;
        entry.isDirectory = 1;
    } else {
        entry.mayDownload = 1;
        entry.isFile = 1;
    }
    entry.name = name;
    entry.nameLength = nameLength;
    reader.skipTo(' ');
    reader.skip(' ');
    reader.skipTo(' ');
    reader.skip(' ');
    bool ok = true;
    const int day = int(reader.numberUntil("-", &ok));
    reader.skip('-');
    const char *monthName = nullptr;
    int monthLength = 0;
    ok = ok && reader.fieldUntil("-", &monthName, &monthLength);
    const int month = ok ? monthFromName(monthName, monthLength) : -1;
    if (month < 0)
        return 0;
    reader.skip('-');
    const int year = int(reader.numberUntil(" ", &ok));
    reader.skip(' ');
    const int hour = int(reader.numberUntil(":", &ok));
    reader.skip(':');
    const int minute = int(reader.numberUntil(": ", &ok));
    if (!ok)
        return 0;
    entry.timeKind = 2;
    entry.time = dateToSeconds(year, month, day) + hour * 3600 + minute * 60;
    return 1;
}

int parseMsDos(FtpListEntry &entry, const char *line, int length)
{
    FieldReader reader(line, length);
    bool ok = true;
    const int month = int(reader.numberUntil("-", &ok)) - 1;
    reader.skip('-');
    const int day = int(reader.numberUntil("-", &ok));
    reader.skip('-');
    int year = int(reader.numberUntil(" ", &ok));
    reader.skip(' ');
    int hour = int(reader.numberUntil(":", &ok));
    reader.skip(':');
    const int minute = int(reader.numberUntil("AP", &ok));
    if (!ok)
        return 0;
    if (year < 50)
        year += 2000;
    if (year < 1000)
        year += 1900;
    if (hour == 12)
        hour = 0;
    if (reader.current() == 'P')
        hour += 12;
    reader.advance();
    if (!reader.atEnd() && reader.current() == 'M')
        reader.advance();
    reader.skip(' ');
    if (reader.atEnd())
        return 0;
    if (reader.current() == '<') {
        entry.mayEnter = 1;
        entry.isDirectory = 1;
        reader.skipTo(' ');
    } else {
        entry.sizeKind = 1;
        entry.size = reader.numberUntil(" ", &ok);
        entry.mayDownload = 1;
        entry.isFile = 1;
    }
    reader.skip(' ');
    if (!ok || reader.atEnd())
        return 0;
    entry.name = line + reader.position();
    entry.nameLength = length - reader.position();
    entry.timeKind = 2;
    entry.time = dateToSeconds(year, month, day) + hour * 3600 + minute * 60;
    return 1;
}

} // namespace

int monthFromName(const char *text, int length)
{
    static const char names[] = "janfebmaraprmayjunjulaugsepoctnovdec";
    if (length != 3)
        return -1;
    for (int month = 0; month < 12; ++month) {
        bool match = true;
        for (int i = 0; i < 3 && match; ++i) {
            const char expected = names[month * 3 + i];
            match = text[i] == expected || text[i] == expected - 32;
        }
        if (match)
            return month;
    }
    return -1;
}

qint64 dateToSeconds(int year, int month, int day)
{
    qint64 y = month >= 2 ? year : year - 1;
    const qint64 m = month >= 2 ? month - 2 : month + 10;
    qint64 d = (306 * m + 10 * (qint64(day) - 1) + 5) / 10;
    if (d == 365) {
        y -= 3;
        d = 1460;
    } else {
        d += 365 * (y % 4);
    }
    y /= 4;
    d += 1461 * (y % 25);
    y /= 25;
    if (d == 36524) {
        y -= 3;
        d = 146096;
    } else {
        d += 36524 * (y % 4);
    }
    y /= 4;
    d += 146097 * (y - 5) + 11017;
    return d * 86400;
}

qint64 guessDateSeconds(int month, int day)
{
    const qint64 now = listNow();
    const int currentYear = QDateTime::fromSecsSinceEpoch(now, Qt::UTC).date().year();
    for (int year = currentYear - 1; year < currentYear + 100; ++year) {
        const qint64 seconds = dateToSeconds(year, month, day);
        if (now - seconds < 350 * 86400)
            return seconds;
    }
    return dateToSeconds(currentYear, month, day);
}

void setFtpListClock(FtpListClock clock)
{
    listClock.store(clock);
}

int parseFtpListLine(FtpListEntry &entry, const char *line, int length)
{
    entry = FtpListEntry();
    if (length < 2)
        return 0;
    switch (line[0]) {
    case '+':
        return parseEplf(entry, line, length);
    case 'b':
    case 'c':
    case 'd':
    case 'l':
    case 'p':
    case 's':
    case '-':
        return parseUnix(entry, line, length);
    default:
        break;
    }
    for (int i = 0; i < length; ++i) {
        if (line[i] == ';')
            return parseVms(entry, line, length);
    }
    if (line[0] >= '0' && line[0] <= '9')
        return parseMsDos(entry, line, length);
    return 0;
}

QString listedEntryName(const FtpListEntry &entry)
{
    const QByteArray bytes(entry.name, entry.nameLength);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString name = decoder.decode(bytes);
    if (decoder.hasError())
        name = QString::fromLatin1(bytes);
    name = name.trimmed();
    if (name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/'))
        || name.contains(QChar(0)) || name.contains(QLatin1Char('\r')))
        return QString();
    return name;
}
