#pragma once

#include <QString>

// The outcome of one server check-up run.
struct AsyncConnectionTestInfo
{
    bool connectionOk = false;
    bool uploadOk = false;
    bool webAccessOk = false;
    // Every test file was removed again; does not count as an error.
    bool removalOk = false;
    // The reply's PHP version could be compared; does not count as an error.
    bool phpVersionRead = false;
    bool phpVersionOk = false;
    bool sqlOk = false;
    bool aborted = false;
    // The final text: the last error text, the abort text, or empty.
    QString message;
    // The identity the server presented when the file system refused it as not verified (the
    // TLS public-key pin or the SSH host-key fingerprint), for the caller to offer trusting it;
    // empty otherwise.
    QString presentedIdentity;

    bool hasError(bool checkSql) const
    {
        return aborted || !phpVersionOk || !connectionOk || !uploadOk || !webAccessOk
               || (checkSql && !sqlOk);
    }
};
