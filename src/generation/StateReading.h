#pragma once

#include "core/util/FileIdentity.h"
#include "generation/WebSiteSynchronizationStatus.h"

#include <QString>

#include <future>
#include <optional>

// The synchronisation state a work folder holds, read on a thread of its own while its caller
// goes on: a large site's state takes a good part of a second to read, which the program spends
// saving the page shown before a Preview, and gen_site opening the site.
class StateReading
{
public:
    enum class Outcome { Absent, Read, Unreadable };

    // Starts reading the state file at path.
    explicit StateReading(const QString &path);
    // Waits for the reading.
    ~StateReading();
    StateReading(const StateReading &) = delete;
    StateReading &operator=(const StateReading &) = delete;

    QString path() const { return m_path; }
    // Waits for the reading and gives it to state, which holds nothing yet, as loading the file
    // into it would: when the file changed since it was read, it is read again. Once only.
    Outcome takeInto(WebSiteSynchronizationStatus &state);

private:
    static Outcome read(const QString &path, WebSiteSynchronizationStatus &state,
                        std::optional<FileIdentity> *identity);
    static std::optional<FileIdentity> identityOf(int descriptor);
    // Gives the memory freed meanwhile back to the system.
    static void giveBackFreedMemory();

    QString m_path;
    WebSiteSynchronizationStatus m_state;
    // The file read, none when it was absent.
    std::optional<FileIdentity> m_identity;
    std::future<Outcome> m_reading;
};
