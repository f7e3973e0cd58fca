#pragma once

#include "core/util/FileCopier.h"
#include "vfs/VirtualFileSystem.h"

#include <atomic>

// The backend of kind 0: a folder of the local file system, reached by local file paths. Files
// of up to 102400 bytes are copied in one call; larger ones go through the file copier, with
// progress and abort.
class VFSLocal : public VirtualFileSystem
{
    Q_OBJECT

public:
    explicit VFSLocal(QObject *parent = nullptr);
    ~VFSLocal() override;

    bool connect(const VFSSettings &settings) override;
    void disconnect() override;
    bool connect() override;
    VFSInformations getInformations() override;
    VirtualFileList list(const QString &path) override;
    VirtualFileList listRemote(const QString &path) override;
    bool resourceExists(const QString &path) override;
    // Writes the whole array through a temporary file that replaces target only once complete.
    bool putData(const QByteArray &data, const QString &target, bool force) override;
    bool putFile(const QString &source, const QString &target, bool force) override;
    QByteArray getData(const QString &source) override;
    bool removeResource(const QString &path) override;
    void abort() override;
    virtual bool createDirectory(const QString &path);

protected slots:
    void internal_dataTransferProgress(int id, qint64 progress);
    void internal_done(bool error);

private:
    // Files of this size or less are copied in one call.
    static constexpr qint64 plainCopyLimit = 102400;

    // Refuses an existing target without force; creates the target's missing folders.
    bool prepareTarget(const QString &target, bool force);
    bool copyThroughCopier(const QString &source, const QString &target);

    FileCopier m_copier;
    std::atomic<qint64> m_totalSize{0};
    std::atomic<bool> m_copyDone{false};
    std::atomic<bool> m_copyFailed{false};
};
