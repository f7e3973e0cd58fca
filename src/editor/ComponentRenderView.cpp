#include "editor/ComponentRenderView.h"

#include "editor/ComponentRenderPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QSaveFile>
#include <QWebEngineSettings>

namespace {

// A load that never ends frees its view after this time.
constexpr int stallDelay = 15000;

} // namespace

ComponentRenderView::ComponentRenderView(QWebEngineProfile *profile)
{
    // The view paints for pictures only. It must count as shown, or the page would paint no
    // frame, yet it never reaches the screen, takes no input and never keeps the program running
    // once its windows are closed.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
                   | Qt::WindowTransparentForInput);
    setAttribute(Qt::WA_DontShowOnScreen);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    usePage(profile);
    m_stallTimer.setSingleShot(true);
    m_stallTimer.setInterval(stallDelay);
    m_checkTimer.setSingleShot(true);
    m_checkTimer.setInterval(0);
    connect(&m_stallTimer, &QTimer::timeout, this, &ComponentRenderView::onStalled);
    connect(&m_checkTimer, &QTimer::timeout, this, &ComponentRenderView::checkPicture);
}

ComponentRenderView::~ComponentRenderView()
{
    removeWorkingFile();
    // The page goes first, while the view still holds its painting widget.
    delete m_page;
}

void ComponentRenderView::usePage(QWebEngineProfile *profile)
{
    ComponentRenderPage *previous = m_page;
    m_page = new ComponentRenderPage(profile, this);
    connect(m_page, &QWebEnginePage::loadFinished, this, &ComponentRenderView::onLoadFinished);
    connect(m_page, &ComponentRenderPage::paintDone, this, &ComponentRenderView::onPaintDone);
    setPage(m_page);
    delete previous;
}

void ComponentRenderView::start(const ComponentRenderJob &job)
{
    m_job = job;
    m_busy = true;
    m_paintDone = false;
    // A page of no size paints no frame.
    if (job.size.isEmpty()) {
        QTimer::singleShot(0, this, [this] { finish(QPixmap()); });
        return;
    }
    if (m_page->profile() != job.profile)
        usePage(job.profile);
    m_mark = PaintDoneMark::next(job.size);
    m_page->setPaintDoneMark(m_mark);
    resize(m_mark.loadingViewSize());
    m_stallTimer.start();
    m_page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls,
                                     job.remoteContent);
    const QByteArray utf8 = job.html.toUtf8();
    if (utf8.size() * 3 > inMemoryPageLimit
        && utf8.toPercentEncoding().size() > inMemoryPageLimit) {
        if (!loadThroughFile()) {
            QTimer::singleShot(0, this, [this] { finish(QPixmap()); });
            return;
        }
    } else {
        m_page->allowNextNavigation();
        m_page->setHtml(job.html, job.baseUrl);
    }
    showOffScreen();
}

// The view is shown once the load has given the page its painting widget: a window created
// before that widget exists is created anew when it comes, and on some platforms the new
// window goes on screen whatever the view's attributes say.
void ComponentRenderView::showOffScreen()
{
    if (!isVisible())
        show();
    followPaintedWidget();
}

void ComponentRenderView::followPaintedWidget()
{
    QWidget *proxy = focusProxy();
    if (!proxy || proxy == m_paintedWidget)
        return;
    if (m_paintedWidget)
        m_paintedWidget->removeEventFilter(this);
    m_paintedWidget = proxy;
    proxy->installEventFilter(this);
}

bool ComponentRenderView::loadThroughFile()
{
    static int counter = 0;
    const QString folder = m_job.baseUrl.isLocalFile() ? m_job.baseUrl.toLocalFile() : QString();
    if (folder.isEmpty() || !QDir(folder).exists())
        return false;
    const QString path = QDir(folder).filePath(QStringLiteral("$component_preview_%1_%2.html")
                                                   .arg(QCoreApplication::applicationPid())
                                                   .arg(++counter));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(m_job.html.toUtf8()) < 0 || !file.commit())
        return false;
    m_workingFile = path;
    m_page->allowNextNavigation();
    m_page->load(QUrl::fromLocalFile(path));
    return true;
}

void ComponentRenderView::removeWorkingFile()
{
    if (m_workingFile.isEmpty())
        return;
    QFile::remove(m_workingFile);
    m_workingFile.clear();
}

void ComponentRenderView::onLoadFinished()
{
    if (!m_busy)
        return;
    removeWorkingFile();
    followPaintedWidget();
}

void ComponentRenderView::onPaintDone()
{
    if (!m_busy)
        return;
    followPaintedWidget();
    m_paintDone = true;
    // The frame of the new size is taken whole.
    resize(m_mark.finalViewSize());
    // Looked at from the event loop: the job may end there, and the next one replace the page
    // that is reporting.
    m_checkTimer.start();
}

bool ComponentRenderView::eventFilter(QObject *watched, QEvent *event)
{
    // A frame arrived after the page's report: it may be the first to show the mark.
    if (watched == m_paintedWidget && event->type() == QEvent::Paint && m_paintDone && !m_grabbing)
        m_checkTimer.start();
    return QWebEngineView::eventFilter(watched, event);
}

void ComponentRenderView::checkPicture()
{
    if (!m_busy || !m_paintDone)
        return;
    // Grabbing paints the view; that paint is no new frame.
    m_grabbing = true;
    const QPixmap picture = grab();
    m_grabbing = false;
    if (m_mark.isShownIn(picture.toImage()))
        finish(m_mark.picture(picture));
}

// A page that is still loading after the limit is most likely held by a script that never ends;
// such a script keeps the page's renderer process busy for good, and every later job of this
// view would stall behind it. The page is replaced by a fresh one, in a renderer process of its
// own, and the stalled job ends without a picture.
void ComponentRenderView::onStalled()
{
    if (!m_busy)
        return;
    usePage(m_page->profile());
    finish(QPixmap());
}

void ComponentRenderView::finish(const QPixmap &picture)
{
    if (!m_busy)
        return;
    m_stallTimer.stop();
    m_checkTimer.stop();
    m_paintDone = false;
    removeWorkingFile();
    emit finished(this, picture);
}

ComponentRenderJob ComponentRenderView::takeJob()
{
    ComponentRenderJob job = std::move(m_job);
    m_job = ComponentRenderJob();
    m_busy = false;
    m_paintDone = false;
    return job;
}
