#include "editor/ComponentRenderView.h"

#include "editor/ComponentRenderPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QWebEngineSettings>

namespace {

// A load that never ends frees its view after this time.
constexpr int stallDelay = 15000;

} // namespace

ComponentRenderView::ComponentRenderView(QWebEngineProfile *profile)
    : m_capture(new WebViewFrameCapture(this))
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
    connect(m_capture, &WebViewFrameCapture::pictureDue, this, &ComponentRenderView::takePicture);
    connect(&m_stallTimer, &QTimer::timeout, this, &ComponentRenderView::onStalled);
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
    setPage(m_page);
    delete previous;
}

void ComponentRenderView::start(const ComponentRenderJob &job)
{
    m_job = job;
    m_busy = true;
    m_loaded = false;
    m_failed = false;
    if (m_page->profile() != job.profile)
        usePage(job.profile);
    resize(job.size);
    m_stallTimer.start();
    m_page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls,
                                     job.remoteContent);
    const QByteArray utf8 = job.html.toUtf8();
    if (utf8.size() * 3 > inMemoryPageLimit
        && utf8.toPercentEncoding().size() > inMemoryPageLimit) {
        if (!loadThroughFile()) {
            m_failed = true;
            m_loaded = true;
            QTimer::singleShot(0, this, &ComponentRenderView::takePicture);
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
    m_capture->followPaintedWidget();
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
    if (!m_busy || m_loaded)
        return;
    m_loaded = true;
    removeWorkingFile();
    m_capture->watch();
}

// A page that is still loading after the limit is most likely held by a script that never ends;
// such a script keeps the page's renderer process busy for good, and every later job of this
// view would stall behind it. The page is replaced by a fresh one, in a renderer process of its
// own, and the stalled job ends without a picture.
void ComponentRenderView::onStalled()
{
    usePage(m_page->profile());
    m_failed = true;
    m_loaded = true;
    takePicture();
}

void ComponentRenderView::takePicture()
{
    if (!m_busy || !m_loaded)
        return;
    m_capture->stop();
    m_stallTimer.stop();
    const QPixmap picture = m_failed ? QPixmap() : m_capture->grab();
    removeWorkingFile();
    emit finished(this, picture);
}

ComponentRenderJob ComponentRenderView::takeJob()
{
    ComponentRenderJob job = std::move(m_job);
    m_job = ComponentRenderJob();
    m_busy = false;
    m_loaded = false;
    m_failed = false;
    return job;
}
