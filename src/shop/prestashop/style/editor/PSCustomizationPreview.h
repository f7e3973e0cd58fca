#pragma once

#include <QPointer>
#include <QWebEngineView>

class CustomWebPage;
class QLabel;
class QWebEngineProfile;

// The live preview of one shop block in the style customisation dialog: the store's rendering
// in a page of the synchroniser's shop profile (same origin limit and sandbox as the blocks),
// which the mouse cannot reach, and which can be held on its last picture while the page is
// reloaded and restyled.
class PSCustomizationPreview : public QWebEngineView
{
    Q_OBJECT

public:
    explicit PSCustomizationPreview(QWidget *parent = nullptr);
    ~PSCustomizationPreview() override;

    CustomWebPage *shopPage() const { return m_page; }
    // Loads the address with the shop client's cookies.
    void loadShopUrl(const QUrl &url);
    // Runs the script in the page's main world; scripts run in call order.
    void evaluate(const QString &script);
    // Runs the script, then drops the still picture once the page ran it.
    void evaluateThenThaw(const QString &script);

    // Shows the page's current picture over it until thaw.
    void freeze();
    void thaw();
    bool isFrozen() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void childEvent(QChildEvent *event) override;

private:
    void raiseOverlays();

    QWebEngineProfile *m_profile;
    CustomWebPage *m_page;
    QLabel *m_still;
    QWidget *m_shield;
};
