#pragma once

#include "core/util/UnnamedFile.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class QFile;

// One page file being written. It is written unnamed and named at the end: a page never shows
// half written, over an earlier one or new, even when the pass is killed. Where the file system
// makes no unnamed files, a page new to its folder is made in place (one that fails or is
// discarded is removed as a temporary file would be), and over an earlier page it is written
// beside it and renamed over it at the end. The earlier page stays whole until then, and a file
// linked elsewhere is never written into.
class PageFile
{
public:
    PageFile();
    ~PageFile();
    PageFile(const PageFile &) = delete;
    PageFile &operator=(const PageFile &) = delete;

    // Makes the file's folders when missing and opens it; false, with the reason in
    // errorString(), when it cannot be made.
    bool open(const QString &path);
    bool isOpen() const { return m_unnamed.isOpen() || m_file; }
    // Writes bytes as the whole file and puts it in place; false, the file removed and the
    // earlier one intact, with the reason in errorString(), when it cannot be written whole.
    bool finish(const QByteArray &bytes);
    // Removes what was written: the earlier page stays.
    void discard();
    QString errorString() const { return m_errorString; }

    // A whole file written as open() and finish() write it.
    static bool write(const QString &path, const QByteArray &bytes, QString *errorString);

private:
    // Opens the file by its name, or beside it over an earlier page.
    bool openByName(const QString &path);

    QString m_path;
    UnnamedFile m_unnamed;
    std::unique_ptr<QFile> m_file;
    bool m_inPlace = false;
    QString m_errorString;
};

// The page files of a pass, and the files its pages publish beside them, made a few at a time.
// The pages of a site mostly share one folder, to which the file system adds one entry at a time:
// every thread of a pass making files there at once spun on the folder's lock, a good part of the
// pass's processor time, while one thread making them all fell behind the pages. Each file goes
// to one of a few lanes by its path, and each lane is written by one thread at a time: a thread
// that finds its file's lane taken leaves the file there and goes on with its next page, so that
// none waits; the one writing the lane takes the files left, in the order they came, before its
// own and before it stops. A thread finding its lane full writes its file itself. Every file is
// written by the time the call that gave it to the queue of the last thread to write has returned;
// the files of one path are written in the order given.
class PageFileQueue
{
public:
    // Told the reason, on the thread that wrote the file, when it could not be written whole.
    using Failure = std::function<void(const QString &reason)>;
    // Writes bytes as the whole file at path; false, with the reason, when it cannot.
    using Writer = bool (*)(const QString &path, const QByteArray &bytes, QString *reason);

    PageFileQueue() = default;
    PageFileQueue(const PageFileQueue &) = delete;
    PageFileQueue &operator=(const PageFileQueue &) = delete;

    // Writes the bytes as the whole file at path through writer, now or by the thread writing
    // its lane already. False when this call wrote the file and could not (failed told so too).
    bool write(const QString &path, QByteArray bytes, Failure failed,
               Writer writer = &PageFile::write);

private:
    struct Item
    {
        QString path;
        QByteArray bytes;
        Failure failed;
        Writer writer = nullptr;
    };
    struct Lane
    {
        std::mutex mutex;
        std::deque<Item> items;
        // The path of the file being written.
        QString current;
        std::atomic<bool> writing{false};
    };
    static bool writeItem(const Item &item);
    // Writes the items left in the lane, its writing already taken.
    static void writeLeft(Lane &lane);
    // Gives the lane's writing up; true when files were left in it meanwhile.
    static bool stopWriting(Lane &lane);
    // Takes the lane's writing when no thread has it and writes the items left, until none is.
    static void writeLeftIfIdle(Lane &lane);

    // Files made at once: a few threads in a folder's lock spin little.
    static constexpr size_t laneCount = 3;
    // Files a lane holds for its writer at most; a thread finding it full writes its own.
    static constexpr size_t maximumLeft = 16;
    std::array<Lane, laneCount> m_lanes;
};
