#pragma once

#include <QList>
#include <QNetworkCookie>
#include <QWebEngineView>

#include <functional>

class PSInstallerWebPage;
class QWebEngineProfile;

// Shows the shop's web installer, trimmed down to its progress area and blending into the
// widget behind it, and judges the loaded page: does it show an error, is it the installer's
// first page again. The view keeps its own off-the-record profile: the installer's session
// cookie never reaches another view or the disk.
class PSInstallerWebView : public QWebEngineView
{
    Q_OBJECT

public:
    using Answer = std::function<void(bool)>;

    explicit PSInstallerWebView(QWidget *parent = nullptr);
    ~PSInstallerWebView() override;

    // Hands the cookies to the profile, then loads the page; navigation stays on its host.
    void showPage(const QUrl &url, const QList<QNetworkCookie> &cookies);

    // Answered once the page has run the check: true without jQuery, or with an element of
    // class "fail" or "errorTxt".
    void pageHasError(const Answer &answer);
    // True with jQuery and the element "#set_license" of the first page.
    void pageIsHomePage(const Answer &answer);

    static QString trimmingScript();
    static QString errorCheckScript();
    static QString homePageCheckScript();

signals:
    // A load ended: true when it succeeded.
    void pageLoaded(bool ok);

private slots:
    void _q_activity();

private:
    void evaluate(const QString &script, const Answer &answer);

    QWebEngineProfile *m_profile;
    PSInstallerWebPage *m_page;
};
