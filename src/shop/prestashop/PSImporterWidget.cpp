/*
 * Runs the import of an existing shop from one page in two steps: the discover button starts a run
 * whose result fills the shop list, and the install button starts a second run for the chosen
 * entry. Both runs use the same PSImporter, which works on its own thread and answers through
 * signals that reach these slots through the event loop. Each click reads the connection settings
 * from the installer form, while the token kept from the discover click ties the second run to the
 * first. An imported shop is handed to the installer form, and the page is disabled between a
 * run's start and end signals.
 */
#include "shop/prestashop/PSImporterWidget.h"

#include "ui_PSImporterWidget.h"

#include "core/util/DebugWidget.h"
#include "shop/prestashop/PSImporter.h"
#include "shop/prestashop/PSInstallerWidget.h"

#include <QStyle>

PSImporterWidget::PSImporterWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::PSImporterWidget)
    , m_importer(new PSImporter(this))
{
    m_ui->setupUi(this);
    // Texts of the importer and the interface come escaped.
    m_ui->lMessage->setTextFormat(Qt::RichText);
    m_ui->pbUpload->hide();
    m_ui->wMiddle->hide();
    m_ui->wMessage->hide();

    PSImporter *importer = m_importer;
    connect(importer, &PSBaseBlockingThread::started, this, &PSImporterWidget::importer_started);
    connect(importer, &PSBaseBlockingThread::message, this, &PSImporterWidget::importer_message);
    connect(importer, &PSBaseBlockingThread::error, this, &PSImporterWidget::importer_error);
    connect(importer, &PSBaseBlockingThread::tasksStarted, this,
            &PSImporterWidget::importer_tasksStarted);
    connect(importer, &PSBaseBlockingThread::tasksProgress, this,
            &PSImporterWidget::importer_tasksProgress);
    connect(importer, &PSBaseBlockingThread::taskProgress, this,
            &PSImporterWidget::importer_taskProgress);
    connect(importer, &PSBaseBlockingThread::tasksFinished, this,
            &PSImporterWidget::importer_tasksFinished);
    connect(importer, &PSBaseBlockingThread::requestUserForResume, this,
            &PSImporterWidget::importer_requestUserForResume);
    connect(importer, &PSImporter::shopsDiscovered, this,
            &PSImporterWidget::importer_shopsDiscovered);
    connect(importer, &PSImporter::shopImported, this, &PSImporterWidget::importer_shopImported);
    connect(importer, &PSBaseBlockingThread::finished, this, &PSImporterWidget::importer_finished);
}

PSImporterWidget::~PSImporterWidget()
{
    abortImporter();
    delete m_ui;
}

void PSImporterWidget::reset()
{
    if (m_importer && m_importer->isRunning())
        return;
    m_ui->pbUpload->hide();
    m_ui->wMiddle->hide();
    m_ui->wMessage->hide();
}

PSInstallerWidget *PSImporterWidget::installerWidget()
{
    // Looked up at each use in the whole window, so the page keeps no pointer to the form. Callers
    // must stop on null; the user has seen the error by then.
    PSInstallerWidget *installer = window()->findChild<PSInstallerWidget *>();
    if (!installer)
        importer_error(tr("The installer form is missing."));
    return installer;
}

void PSImporterWidget::abortImporter()
{
    if (m_importer && m_importer->isRunning())
        m_importer->abort();
}

void PSImporterWidget::showMessage(QStyle::StandardPixmap icon, const QString &text)
{
    const QIcon standard = style()->standardIcon(icon, nullptr, this);
    // The pixmap takes the first size the style's icon offers; an icon that lists none is asked
    // for an empty size.
    const QList<QSize> sizes = standard.availableSizes();
    m_ui->lIcon->setPixmap(standard.pixmap(sizes.isEmpty() ? QSize() : sizes.constFirst()));
    m_ui->lMessage->setText(text);
    m_ui->wMessage->show();
}

void PSImporterWidget::on_pbDiscover_clicked()
{
    m_ui->pbUpload->show();
    m_ui->wMiddle->hide();
    m_ui->wMessage->hide();
    if (!m_importer || m_importer->isRunning())
        return;
    PSInstallerWidget *installer = installerWidget();
    if (!installer)
        return;
    const MapStringString map = PSBaseBlockingThread::buildParameters(
        installer->connexionSettings(),
        PSBaseBlockingThread::ModeDiscover | PSBaseBlockingThread::ModeImporter);
    // Noted before the run starts, because the import click builds a new parameter map and puts
    // this token into it.
    m_discoverToken = QUuid::fromString(map.value(QStringLiteral("token")));
    m_importer->execute(map);
}

void PSImporterWidget::on_pbInstall_clicked()
{
    m_ui->wMessage->hide();
    if (!m_importer)
        return;
    const QString key = m_ui->cbInstalls->currentData().toString();
    PSInstallerWidget *installer = installerWidget();
    if (!installer)
        return;
    MapStringString map = PSBaseBlockingThread::buildParameters(
        installer->connexionSettings(),
        PSBaseBlockingThread::ModeImport | PSBaseBlockingThread::ModeImporter);
    // The scripts on the server accept only the token the discover run wrote.
    map.insert(QStringLiteral("token"), m_discoverToken.toString(QUuid::WithBraces));
    map.insert(QStringLiteral("shop_name"), key);
    m_importer->execute(map);
}

void PSImporterWidget::on_lMessage_linkActivated(const QString &link)
{
    if (link == QLatin1String("open_debug_widget"))
        DebugWidget::showView();
}

void PSImporterWidget::importer_started()
{
    emit started();
    setEnabled(false);
}

void PSImporterWidget::importer_message(const QString &message)
{
    showMessage(QStyle::SP_MessageBoxInformation, message);
}

void PSImporterWidget::importer_error(const QString &error)
{
    showMessage(QStyle::SP_MessageBoxCritical, error);
}

void PSImporterWidget::importer_tasksStarted()
{}

void PSImporterWidget::importer_tasksProgress(int current, int total)
{
    // The range must come first, as QProgressBar ignores a value outside its current range. A
    // total of 0 gives the range 0 to 0, which shows a busy indicator.
    m_ui->pbUpload->setRange(0, total);
    m_ui->pbUpload->setValue(current);
}

void PSImporterWidget::importer_taskProgress(const QString &uri, qint64 transferred,
                                             qint64 contentlength)
{
    Q_UNUSED(uri)
    Q_UNUSED(transferred)
    Q_UNUSED(contentlength)
}

void PSImporterWidget::importer_tasksFinished()
{}

void PSImporterWidget::importer_requestUserForResume(bool *resume)
{
    Q_UNUSED(resume)
}

void PSImporterWidget::importer_shopsDiscovered(const QVariantMap &shops)
{
    m_ui->cbInstalls->clear();
    for (auto it = shops.constBegin(); it != shops.constEnd(); ++it) {
        const QString version = it.value().toMap().value(QStringLiteral("_PS_VERSION_")).toString();
        // Folder "shop" with version "1.7" is shown as "shop / 1.7", while the item's data keeps
        // the bare "shop" that on_pbInstall_clicked() sends as shop_name.
        m_ui->cbInstalls->addItem(QStringLiteral("%1 / %2").arg(it.key(), version), it.key());
    }
    m_ui->pbUpload->hide();
    m_ui->wMiddle->setVisible(!shops.isEmpty());
}

void PSImporterWidget::importer_shopImported(const QVariantMap &shop)
{
    const QString path = shop.value(QStringLiteral("_FILE_PATH_")).toString();
    // The current entry is taken for the imported shop: the page was disabled during the run, so
    // the user could not select another one.
    m_ui->cbInstalls->removeItem(m_ui->cbInstalls->currentIndex());
    if (m_ui->cbInstalls->count() == 0)
        m_ui->wMiddle->hide();
    PSInstallerWidget *installer = installerWidget();
    if (!installer)
        return;
    installer->updatePrestashopInstallations(path, false, MapStringString());
    emit apiUpgradeRequested();
}

void PSImporterWidget::importer_finished(bool success)
{
    // The job announces its end just before its thread returns: waiting for that return lets the
    // next button start the next job at once.
    if (m_importer)
        m_importer->wait();
    // Read after the wait, when the thread has stopped working with its settings.
    const int mode = m_importer ? m_importer->settings().value(QStringLiteral("_Mode")).toInt() : 0;
    // A message stays after a failure or when no shop is left to choose. After a discover run that
    // found two shops it makes way for the list; after the import of the last one it remains.
    m_ui->wMessage->setVisible(!success || m_ui->cbInstalls->count() == 0);
    setEnabled(true);
    // A successful discover run is reported as false too, since listeners are told whether a shop
    // was imported.
    emit finished(success && (mode & PSBaseBlockingThread::ModeImport));
}
