#pragma once

#include <QPointer>
#include <QStyle>
#include <QUuid>
#include <QVariantMap>
#include <QWidget>

namespace Ui {
class PSImporterWidget;
}

class PSImporter;
class PSInstallerWidget;

// The import page of the shop manager: discovers the shops installed on the web space without
// the program and imports the chosen one. The installer form of the same window gives the
// connection settings and records the imported shop as the site's installation.
class PSImporterWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PSImporterWidget(QWidget *parent = nullptr);
    // Aborts a run; the importer waits for its end when it is destroyed with the page.
    ~PSImporterWidget() override;

    // Back to the first step, unless a run goes on.
    void reset();

    PSImporter *importer() const { return m_importer; }

signals:
    void started();
    // The imported shop needs the program's interface.
    void apiUpgradeRequested();
    void finished(bool shopImported);

private slots:
    void importer_started();
    void importer_message(const QString &message);
    void importer_error(const QString &error);
    void importer_tasksStarted();
    void importer_tasksProgress(int current, int total);
    void importer_taskProgress(const QString &uri, qint64 transferred, qint64 contentlength);
    void importer_tasksFinished();
    void importer_requestUserForResume(bool *resume);
    void importer_shopsDiscovered(const QVariantMap &shops);
    void importer_shopImported(const QVariantMap &shop);
    void importer_finished(bool success);
    void on_pbDiscover_clicked();
    void on_pbInstall_clicked();
    void on_lMessage_linkActivated(const QString &link);

private:
    // The installer form of this page's window; reports its absence.
    PSInstallerWidget *installerWidget();
    void abortImporter();
    void showMessage(QStyle::StandardPixmap icon, const QString &text);

    Ui::PSImporterWidget *m_ui;
    QPointer<PSImporter> m_importer;
    // The token the discover run left on the server, for the import run.
    QUuid m_discoverToken;
};
