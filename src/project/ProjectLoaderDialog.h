#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <memory>

class QMovie;
class ProjectLoaderThread;
class WebProject;

namespace Ui {
class ProjectLoaderDialog;
}

// The modal progress window of the page loader. It starts the loader at once, cannot be
// closed while the loader runs and closes itself when the loader has finished.
class ProjectLoaderDialog : public QDialog
{
    Q_OBJECT

public:
    ProjectLoaderDialog(QWidget *parent, WebProject *project, bool refresh,
                        const QString &defaultMessageLanguage);
    ~ProjectLoaderDialog() override;

public slots:
    void reject() override;

protected slots:
    void onThreadFinished();
    void onLoadingProgress(int n, int total);
    void onMessageProgress(const QString &text);

private:
    std::unique_ptr<Ui::ProjectLoaderDialog> m_ui;
    QPointer<ProjectLoaderThread> m_thread;
    QPointer<QMovie> m_movie;
};
