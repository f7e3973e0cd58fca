#pragma once

#include "core/util/FileCopier.h"

#include <QDialog>

#include <atomic>

class QDialogButtonBox;
class QLabel;
class QProgressBar;

// Shows the progress of a file copier: the file being copied and its progress, with a button
// that cancels every request. Interactive requests ask here what to do with an existing file or
// a failed copy. The dialog ends Accepted when the copier finished without error, Rejected after
// a cancel or a failure; with automatic closing it ends as soon as the copier is done.
class CopyDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool autoClose READ autoClose WRITE setAutoClose)

public:
    explicit CopyDialog(FileCopier *copier, QWidget *parent = nullptr,
                        Qt::WindowFlags flags = Qt::WindowFlags());

    void setAutoClose(bool autoClose);
    bool autoClose() const { return m_autoClose; }

public slots:
    // While copying: cancels every request (the dialog ends when the copier is done). After it:
    // ends the dialog.
    void reject() override;

private slots:
    void copyStarted(int id);
    void copyProgress(int id, qint64 progress);
    void copierDone(bool error);
    void questionAsked(int id, FileCopier::Question question);

private:
    FileCopier *m_copier;
    QLabel *m_fileLabel;
    QProgressBar *m_progress;
    QDialogButtonBox *m_buttons;
    bool m_autoClose = false;
    bool m_finished = false;
    bool m_failed = false;
    qint64 m_currentSize = 0;
    // Set on the copier's thread as soon as it starts a request after the dialog was made: its
    // own report of the end is then on its way, and the dialog waits for it.
    std::atomic_bool m_copierWorked{false};
};
