#pragma once

#include <QDialog>
#include <QVariantMap>

class PrestaShopNetworkManager;
class QNetworkReply;
class QUrl;

namespace Ui {
class PrestaShopImagesImportDialog;
}

// Drives the store's product picture import batch by batch: each reply of the shop interface
// says whether more remains (51) or the import is done (52); the dialog posts the next request
// until then, logging one line per batch, and stops at the next reply when the user cancels.
class PrestaShopImagesImportDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int moreToImport = 51;
    static constexpr int importDone = 52;
    // A server that never answers ends the import instead of leaving Cancel without effect.
    static constexpr int requestTimeout = 60000;

    explicit PrestaShopImagesImportDialog(QWidget *parent = nullptr);
    ~PrestaShopImagesImportDialog() override;

    // Posts the first request and runs the dialog modally; does nothing while an import runs.
    void startImport(const QUrl &url);

public slots:
    // While a request is outstanding, only asks the import to stop at its reply.
    void reject() override;

protected slots:
    void manager_jsonFinished(QNetworkReply *reply, const QVariantMap &json,
                              const QByteArray &content);

private:
    bool post(const QUrl &url);

    Ui::PrestaShopImagesImportDialog *ui;
    PrestaShopNetworkManager *m_manager;
    bool m_running = false;
    bool m_cancelled = false;
};
