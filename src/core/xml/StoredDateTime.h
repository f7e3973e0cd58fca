#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// A date-time field kept as the text its file gave until the date-time is asked for: a local
// time's conversion goes through the C library, which takes its time-zone lock and looks at the
// zone's file each time, and most files read on many threads at once are never written back.
// Where the file gives no date-time, or one that does not convert, it stands for the moment it
// was read.
class StoredDateTime
{
public:
    StoredDateTime() = default;
    StoredDateTime &operator=(const QDateTime &value);

    // Takes the text read at the moment now (milliseconds since the epoch); an empty text keeps
    // the value as it was.
    void read(const QString &text, qint64 now);
    QDateTime value() const;

private:
    QDateTime m_value;
    QString m_text;
    std::optional<qint64> m_readAt;
};
