/*
 * Shows the result of an update check and the change log. The caller drives picture, message and
 * Download button through the setters, while loadChanges picks the source of the log; the local
 * copy and the download both end in downloadChangesFinished, which decides what the details show.
 * The link table must be filled before the dialog is built, as the constructor and loadChanges
 * read addresses from it.
 */
#include "app/UIUpdate.h"

#include "ui_UIUpdate.h"

#include "core/util/AsyncUrlDownload.h"
#include "project/ApplicationSettings.h"
#include "widgets/GUI_WidgetUtils.h"
#include "widgets/QvAdvancedTextBrowser.h"

#include <QFile>
#include <QMovie>
#include <QPushButton>
#include <QUrl>

UIUpdate::UIUpdate(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::UIUpdate>())
{
    m_ui->setupUi(this);
    // Closing deletes the object, so it has to be created with new, and a pointer kept by the
    // caller dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    m_ui->dvDetails->setDetailWidget(m_ui->teDetails);
    m_ui->lDownloadHomepage->setText(
        QStringLiteral("<a href=\"%1\">%2</a>")
            .arg(QvAdvancedTextBrowser::linkUrl(QStringLiteral("download_url")),
                 tr("Click here to access the downloads home page.")));
    QPushButton *download = m_ui->dbbButtons->button(QDialogButtonBox::Ok);
    download->setText(tr("Download"));
    // Download stays disabled until setDownloadEnabled(true) is called.
    download->setEnabled(false);
    m_loadingMovie = new QMovie(QStringLiteral(":/images/loading.gif"), QByteArray(), this);
    m_loadingMovie->start();
    // Texts set above can need more width than the form has. The dialog is only widened, never
    // narrowed, and centred again because resizing keeps its top left corner.
    if (minimumSizeHint().width() > width()) {
        resize(minimumSizeHint().width(), height());
        GUI_WidgetUtils::centerOnParent(this);
    }
}

UIUpdate::~UIUpdate() = default;

void UIUpdate::setImage(bool loading, const QPixmap &picture)
{
    // Clearing drops the earlier movie or picture, so a null picture leaves the label empty.
    m_ui->lLoading->clear();
    if (loading)
        m_ui->lLoading->setMovie(m_loadingMovie);
    else if (!picture.isNull())
        m_ui->lLoading->setPixmap(picture);
}

void UIUpdate::setMessage(const QString &text)
{
    m_ui->lMessage->setText(text);
}

QString UIUpdate::message() const
{
    return m_ui->lMessage->text();
}

void UIUpdate::setDownloadEnabled(bool enabled)
{
    m_ui->dbbButtons->button(QDialogButtonBox::Ok)->setEnabled(enabled);
}

bool UIUpdate::isDownloadEnabled() const
{
    return m_ui->dbbButtons->button(QDialogButtonBox::Ok)->isEnabled();
}

void UIUpdate::loadChanges(bool useLocalCopy)
{
    const QString address = QvAdvancedTextBrowser::linkUrl(QStringLiteral("changelog"));
    // The local copy has the file name of the web address, for example
    // "version_changes/velloria4-changes_en.html". The path is set whichever source is used.
    m_changesFilePath = ApplicationSettings::productsFolder() + QStringLiteral("version_changes/")
                        + QUrl(address).fileName();
    if (useLocalCopy && QFile::exists(m_changesFilePath)) {
        QFile file(m_changesFilePath);
        const bool opened = file.open(QIODevice::ReadOnly);
        // A copy that exists but cannot be opened counts as a failure; the network is not tried
        // then.
        downloadChangesFinished(opened, opened ? file.readAll() : QByteArray());
        return;
    }
    // The slot is named as text, so a change to the signature of downloadChangesFinished has to be
    // repeated here.
    auto *download
        = new AsyncUrlDownload(this, SLOT(downloadChangesFinished(bool, const QByteArray &)), true);
    download->download(QUrl(address));
}

QString UIUpdate::changesText() const
{
    return m_ui->teDetails->toPlainText();
}

void UIUpdate::downloadChangesFinished(bool succeeded, const QByteArray &data)
{
    const qsizetype end = data.indexOf('\0');
    const QString text = QString::fromUtf8(end < 0 ? data : data.left(end));
    // A transfer can succeed and still bring another page, such as a server's error page; only
    // text with one of the markers is shown.
    if (succeeded
        && (text.contains(QLatin1String("tolvex marker"), Qt::CaseInsensitive)
            || text.contains(QLatin1String("changes marker"), Qt::CaseInsensitive)))
        m_ui->teDetails->setHtml(text);
    else
        m_ui->teDetails->setHtml(tr("Can't get the changes file."));
}
