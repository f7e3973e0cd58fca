#pragma once

#include "core/util/AppVersion.h"
#include "app/UIUpdate.h"

#include <QObject>
#include <QPointer>

class QWidget;

// One check for a newer program version: downloads the published version list, compares its
// first valid entry with the installed one and tells the user through the update notice. A
// check asked for by the user shows its progress and every outcome; an automatic one speaks
// only of a newer version that may be announced. Accepting the notice asks the window to
// close for the download.
class AppVersionManager : public QObject
{
    Q_OBJECT

public:
    explicit AppVersionManager(QWidget *parent);

    void start(bool showDialog);
    // True from start() until the answer of the server was handled.
    bool isPending() const { return m_pending; }
    AppVersion newestVersion() const { return m_newest; }
    UIUpdate *notice() const { return m_notice; }

    // The first valid entry of the installed version list.
    static bool cachedVersion(AppVersion *out);
    // Read once per process; empty when the installed list has no valid entry.
    static QString installedVersionNumber();
    // "datas/products/version_changes/" + the file name of the published list's address.
    static QString installedListPath();

signals:
    void sig_have_to_close_app();

public slots:
    void downloadFinished(bool ok, const QByteArray &data);

private:
    void createNotice();

    bool m_showDialog = false;
    bool m_pending = false;
    QPointer<QWidget> m_parentWindow;
    QPointer<UIUpdate> m_notice;
    AppVersion m_newest;
};
