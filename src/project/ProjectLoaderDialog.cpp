/*
 * Runs the page loader on its own thread and shows its progress. The constructor starts the
 * thread, its signals update the label and the bar, and its end accepts the dialog.
 */
#include "project/ProjectLoaderDialog.h"

#include "project/ProjectLoaderThread.h"
#include "ui_ProjectLoaderDialog.h"
#include "widgets/GUI_WidgetUtils.h"

#include <QMovie>

ProjectLoaderDialog::ProjectLoaderDialog(QWidget *parent, WebProject *project, bool refresh,
                                         const QString &defaultMessageLanguage)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_ui(std::make_unique<Ui::ProjectLoaderDialog>())
{
    Q_INIT_RESOURCE(project_loader);
    m_ui->setupUi(this);
    GUI_WidgetUtils::fixDialogSize(this);

    m_thread = new ProjectLoaderThread(project, refresh, defaultMessageLanguage);
    // Connected before start(), so that no early message or finish is missed.
    connect(m_thread, &QThread::finished, this, &ProjectLoaderDialog::onThreadFinished);
    connect(m_thread, &ProjectLoaderThread::loadingProgress, this,
            &ProjectLoaderDialog::onLoadingProgress);
    connect(m_thread, &ProjectLoaderThread::messageProgress, this,
            &ProjectLoaderDialog::onMessageProgress);

    m_movie = new QMovie(QStringLiteral(":/images/loading.gif"), QByteArray(), this);
    m_ui->label_movie->setMovie(m_movie);
    m_movie->start();
    m_thread->start();
}

// The loader is kept until the dialog goes, so that its results can be read after exec.
ProjectLoaderDialog::~ProjectLoaderDialog()
{
    if (m_thread) {
        // A QThread must not be destroyed while it runs, so its end is awaited first.
        m_thread->wait();
        delete m_thread;
    }
}

void ProjectLoaderDialog::reject()
{
    // Escape also arrives here and is ignored during loading.
    if (m_thread && m_thread->isRunning())
        return;
    QDialog::reject();
}

void ProjectLoaderDialog::onThreadFinished()
{
    accept();
}

void ProjectLoaderDialog::onLoadingProgress(int n, int total)
{
    // With 50 pages, (50, 51) gives the range 0 to 50 and a full bar; (0, 1) gives 0 to 0, which
    // Qt shows as a busy bar.
    m_ui->progressBar->setRange(0, total - 1);
    m_ui->progressBar->setValue(n);
}

void ProjectLoaderDialog::onMessageProgress(const QString &text)
{
    m_ui->label->setText(text);
}
