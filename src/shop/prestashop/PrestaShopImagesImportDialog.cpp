#include "shop/prestashop/PrestaShopImagesImportDialog.h"
#include "ui_PrestaShopImagesImportDialog.h"

#include "core/util/DebugWidget.h"
#include "shop/prestashop/PrestaShopNetworkManager.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

PrestaShopImagesImportDialog::PrestaShopImagesImportDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::PrestaShopImagesImportDialog)
    , m_manager(new PrestaShopNetworkManager(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PrestaShopImagesImportDialog"));
    ui->setupUi(this);
    connect(m_manager,
            qOverload<QNetworkReply *, const QVariantMap &, const QByteArray &>(
                &PrestaShopNetworkManager::jsonFinished),
            this, &PrestaShopImagesImportDialog::manager_jsonFinished);
    // A transport failure's text ends with a link to the debug view.
    connect(ui->lInformations, &QLabel::linkActivated, this, [](const QString &link) {
        if (link == QLatin1String("open_debug_widget"))
            DebugWidget::showView();
    });
}

PrestaShopImagesImportDialog::~PrestaShopImagesImportDialog()
{
    delete ui;
}

void PrestaShopImagesImportDialog::startImport(const QUrl &url)
{
    if (m_running)
        return;
    m_running = true;
    m_cancelled = false;
    ui->pbProgress->show();
    // Without a request under way Cancel could never end the import.
    if (!post(url)) {
        m_running = false;
        ui->lInformations->setText(failureText(tr("no request was sent")));
        ui->dbbButtons->setStandardButtons(QDialogButtonBox::Close);
    }
    exec();
}

bool PrestaShopImagesImportDialog::post(const QUrl &url)
{
    if (url.isEmpty())
        return false;
    QNetworkRequest request(url);
    request.setTransferTimeout(m_requestTimeout);
    return m_manager->getToPostJson(request) != nullptr;
}

QString PrestaShopImagesImportDialog::failureText(const QString &message)
{
    return tr("An error occurs while importing the images: %1").arg(message);
}

void PrestaShopImagesImportDialog::reject()
{
    if (m_running)
        m_cancelled = true;
    else
        QDialog::reject();
}

void PrestaShopImagesImportDialog::manager_jsonFinished(QNetworkReply *, const QVariantMap &json,
                                                        const QByteArray &)
{
    QDialogButtonBox::StandardButtons buttons = ui->dbbButtons->standardButtons();
    QString text = ui->lInformations->text();
    QString logLine;
    const auto fail = [&](const QString &message) {
        m_running = false;
        text = failureText(message);
        buttons = QDialogButtonBox::Close;
    };

    if (!json.value(QStringLiteral("success")).toBool()) {
        fail(json.value(QStringLiteral("message")).toString());
    } else {
        const int count = json.value(QStringLiteral("data"))
                              .toMap()
                              .value(QStringLiteral("importedItemsCount"))
                              .toInt();
        if (count > 0)
            logLine = tr("%1 products images have been imported.").arg(count);
        const int messageId = json.value(QStringLiteral("messageId")).toInt();
        if (messageId == moreToImport) {
            PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
            if (!m_cancelled
                && !post(QUrl(synchronizer ? synchronizer->importImagesUrl() : QString())))
                fail(tr("the shop is not available"));
        } else if (messageId == importDone) {
            m_running = false;
            text = tr("The import was done successfully.");
            buttons = QDialogButtonBox::Close;
            ui->pbProgress->hide();
        } else {
            // Nothing more would come: end instead of waiting with no request outstanding.
            const QString message = json.value(QStringLiteral("message")).toString();
            fail(message.isEmpty() ? tr("unexpected reply #%1").arg(messageId) : message);
        }
    }
    if (m_cancelled) {
        m_running = false;
        text = tr("The import was cancelled by the user.");
        buttons = QDialogButtonBox::Close;
        ui->pbProgress->hide();
    }

    ui->lInformations->setText(text);
    ui->pteLog->appendPlainText(logLine);
    ui->dbbButtons->setStandardButtons(buttons);
}
