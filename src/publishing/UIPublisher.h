#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTextCursor>
#include <QTimer>

#include <optional>

class DetailledView;
class PublisherThread;
class QAbstractButton;
class QCloseEvent;
class QDialogButtonBox;
class QLabel;
class QMovie;
class QProgressBar;
class QTextEdit;
struct PublisherInformations;

// The modal dialog behind every publication and preview build: it starts the publication on
// construction, shows its progress and console while step 2 runs on the worker thread, lets the
// user abort, and at the end shows the outcome. A finished preview closes the dialog by itself
// and asks the owner to open the generated pages through openWebSite().
class UIPublisher : public QDialog
{
    Q_OBJECT

public:
    // infos is not owned and must outlive the dialog.
    UIPublisher(QWidget *parent, PublisherInformations *infos);
    ~UIPublisher() override;

    PublisherThread *publisherThread() const;
    QLabel *informationLabel() const { return m_lInformations; }
    QProgressBar *progressBar() const { return m_pbProgress; }
    QTextEdit *console() const { return m_teConsole; }
    QAbstractButton *abortButton() const;
    QAbstractButton *closeButton() const;
    bool isFinished() const { return m_finished; }

signals:
    void openWebSite();

public slots:
    void appendLog(const QString &msg, bool newline = true);
    void lInformations_linkActivated(const QString &url);
    void internal_publisherStarted();
    void internal_publisherFinished(bool success);
    void internal_ThreadTimer();
    void internal_busyChanged(bool busy);
    void internal_stateChanged(int state);
    void internal_transfertStarted(const QString &filename);
    void internal_bytesUploaded(const QString &url, qint64 transferred, qint64 total);
    void internal_transfertFinished(const QString &filename, bool b_success);
    void internal_resourceRemoved(const QString &filename, bool b_success);
    void internal_message(const QString &message);
    void internal_generalInformations(const QString &msg);
    void internal_informations(const QString &msg);
    void internal_consoleInformations(const QString &msg);
    void internal_generationProgress(const QString &msg, int current, int total);
    void on_dbbButtons_clicked(QAbstractButton *button);
    void updateGeometryRequested();
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setupForm();
    void connectPublisher();
    void folderLine(const QString &filename);
    // Shows the reports given since the last showing: ends the console's edit block and puts the
    // latest file name in its label.
    void showLatestReports();
    void showReportsSoon();
    // A finished preview is shown in the browser; its ends are statuses 0, 3 and 4.
    bool opensPreview() const;
    // Byte counts go into the progress bar in bytes, or in KiB once they pass an int.
    int barValue(qint64 bytes) const;

    QLabel *m_lInformations = nullptr;
    QProgressBar *m_pbProgress = nullptr;
    QLabel *m_lLoading = nullptr;
    QLabel *m_lCurrentFile = nullptr;
    QLabel *m_lCurrentFileState = nullptr;
    DetailledView *m_dvDetails = nullptr;
    QTextEdit *m_teConsole = nullptr;
    QDialogButtonBox *m_dbbButtons = nullptr;

    PublisherInformations *m_infos;
    QPointer<PublisherThread> m_thread;
    QString m_lastUploadUrl;
    qint64 m_lastTransferred = 0;
    qint64 m_lastTotal = 0;
    // Bytes sent over all files since the upload began.
    qint64 m_sentBytes = 0;
    int m_barShift = 0;
    QMovie *m_loadingMovie = nullptr;
    bool m_finished = false;
    int m_finalStatus = 0;
    // The owner opens the site once per dialog.
    bool m_openWebSiteEmitted = false;
    QString m_currentFolder;
    QTimer m_threadTimer;
    // A pass reports every file it writes, a large site's tens of thousands in a few seconds:
    // each console line laid out, and each file name put in its label, which has the dialog
    // laid out again, took the GUI thread several times as long as the pass, whose processors
    // it shared. Reports are shown a twentieth of a second at most after they come.
    QTimer m_reportsTimer;
    // The console's open edit block, which the lines given since the last showing went into;
    // null when none is open. The console's text holds each line as soon as it is given.
    QTextCursor m_logBlock;
    // The file name to show in its label, when one came since the last showing.
    std::optional<QString> m_pendingFile;
};
